/*
 * Answers message and input boxes from a queue filled in advance, and lets a test act on a real
 * modal window. The queue holds functions, fixed answers being functions that ignore the box, so
 * respond treats all of them alike: it decodes the box, records it, takes the first function and
 * checks what it returns. The watcher at the end works apart from the queue, through an event
 * filter on the application.
 */
#include "ui/DialogScript.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "ui/MsgBox.h"

namespace ui {

namespace {

DialogScript* gInstalled = nullptr;

}  // namespace

// Remembers the script in use before, so that when an inner script ends the outer one answers
// again.
DialogScript::DialogScript() : previous_(gInstalled) {
    gInstalled = this;
}

DialogScript::~DialogScript() {
    if (gInstalled == this)
        gInstalled = previous_;
}

DialogScript* DialogScript::installed() {
    return gInstalled;
}

DialogScript& DialogScript::answer(int vbAnswer) {
    answers_.append([vbAnswer](const ShownDialog&) { return QVariant(vbAnswer); });
    return *this;
}

DialogScript& DialogScript::type(const QString& text) {
    answers_.append([text](const ShownDialog&) { return QVariant(text); });
    return *this;
}

DialogScript& DialogScript::cancelInput() {
    // A cancelled box is answered with a null string, which still has the text type that respond
    // demands of input boxes.
    return type(QString());
}

DialogScript& DialogScript::answerWith(std::function<QVariant(const ShownDialog&)> responder) {
    answers_.append(std::move(responder));
    return *this;
}

QVariant DialogScript::respond(const QVariantMap& box) {
    ShownDialog shown;
    shown.kind = box.value(QStringLiteral("kind")).toString() == u"InputBox" ? ShownDialog::Input
                                                                             : ShownDialog::Message;
    shown.prompt = box.value(QStringLiteral("prompt")).toString();
    shown.title = box.value(QStringLiteral("title")).toString();
    const int style = box.value(QStringLiteral("style")).toInt();
    // The style packs several choices into one number: 36 gives buttons 4 and icon 32.
    shown.buttons = style & 7;
    shown.icon = style & 0x70;
    shown.defaultButton = (style & vbDefaultButton3) ? 3 : ((style & vbDefaultButton2) ? 2 : 1);
    shown.systemModal = (style & vbSystemModal) != 0;
    shown.defaultText = box.value(QStringLiteral("default")).toString();
    // Recorded before the answer is taken, so a function given to answerWith already finds this
    // box in last().
    shown_.append(shown);

    const QByteArray what = (shown.kind == ShownDialog::Input ? "input box \"" : "message box \"") +
                            shown.prompt.toUtf8() + "\" titled \"" + shown.title.toUtf8() + '"';
    if (answers_.isEmpty()) {
        qFatal("DialogScript: no answer queued for the %s", what.constData());
    }
    // The function leaves the queue before it runs, so a box raised from inside it takes the next
    // answer and not this one again.
    const QVariant answer = answers_.takeFirst()(shown);
    if (shown.kind == ShownDialog::Message) {
        // The answer must be an int exactly, and one of the buttons this style shows; a text such
        // as "6" is refused.
        if (answer.typeId() != QMetaType::Int || !msgBoxButtons(style).contains(answer.toInt())) {
            qFatal("DialogScript: answer %s does not fit the %s",
                   answer.toString().toUtf8().constData(), what.constData());
        }
    } else if (answer.typeId() != QMetaType::QString) {
        qFatal("DialogScript: the %s needs a text answer", what.constData());
    }
    return answer;
}

namespace {

// Belongs to the application until it has caught one modal window, then removes itself.
class ModalWatcher : public QObject {
public:
    explicit ModalWatcher(std::function<void(QWidget*)> f) : QObject(qApp), f_(std::move(f)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType() && !done_) {
            auto* window = static_cast<QWidget*>(watched);
            if (window->isWindow() && window->isModal()) {
                done_ = true;
                qApp->removeEventFilter(this);
                QPointer<QWidget> shown(window);
                // The Show event arrives before the window's modal loop runs. A zero timer fires
                // once events are processed again, by then inside that loop. The function is
                // copied because the watcher may be deleted first, and with the window as context
                // the call is dropped if the window goes.
                QTimer::singleShot(0, window, [shown, f = f_] {
                    if (shown) {
                        f(shown);
                    }
                });
                // The watcher is still inside its own eventFilter here, so it cannot be deleted at
                // once.
                deleteLater();
            }
        }
        return false;
    }

private:
    std::function<void(QWidget*)> f_;
    bool done_ = false;
};

}  // namespace

void onNextModalWindow(std::function<void(QWidget*)> f) {
    new ModalWatcher(std::move(f));
}

}  // namespace ui
