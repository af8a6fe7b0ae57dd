#include "ui/LastResortCatch.h"

#include <QApplication>
#include <QThread>
#include <exception>

#include "ui/MsgBox.h"
#include "ui/UiLog.h"
#include "vb/VbError.h"

namespace ui {

namespace {

void report(long number, const QString& description, const QString& source) {
    qCCritical(lcUi).noquote() << "untrapped error" << number << description
                               << "source:" << (source.isEmpty() ? QStringLiteral("-") : source);
    QString text = QStringLiteral("Error %1 (%2)").arg(number).arg(description);
    if (!source.isEmpty()) {
        text += QStringLiteral("\r\n") + source;
    }
    MsgBox(text, vbCritical);
}

// Qt asks this callback before delivering each event; answering true means it delivered the
// event itself, so the delivery runs inside our try block. Only the user-interface thread's
// events are taken: the others keep Qt's own route.
bool deliver(void** data) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) {
        return false;
    }
    auto* receiver = static_cast<QObject*>(data[0]);
    auto* event = static_cast<QEvent*>(data[1]);
    bool& result = *static_cast<bool*>(data[2]);
    result = true;
    LastResortCatch::run([&] { result = app->notify(receiver, event); });
    return true;
}

bool g_installed = false;

}  // namespace

void LastResortCatch::run(const std::function<void()>& hook) {
    try {
        hook();
    } catch (const vb::Error& e) {
        report(e.number(), e.description(), e.source());
    } catch (const std::exception& e) {
        report(0, QString::fromLocal8Bit(e.what()), QString());
    } catch (...) {
        report(0, QStringLiteral("Error desconocido"), QString());
    }
}

void LastResortCatch::install() {
    if (g_installed || !QCoreApplication::instance()) {
        return;
    }
    g_installed = QInternal::registerCallback(QInternal::EventNotifyCallback, deliver);
}

}  // namespace ui
