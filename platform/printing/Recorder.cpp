#include "printing/Recorder.h"

#include <QCoreApplication>
#include <QStringList>
#include <QVariant>

namespace printing {

// Each component plugin carries its own copy of this library, so a static here would hide a
// test's recorder from the printers of the plugins it loads. The installed recorder is kept
// where every copy looks: a property of the application object (a process has one). Without
// an application object the copy's own variable stands in.
namespace {

constexpr char kProperty[] = "printing_recorder";
Recorder* gWithoutApplication = nullptr;

void install(Recorder* recorder) {
    if (QCoreApplication* app = QCoreApplication::instance()) {
        app->setProperty(kProperty,
                         recorder ? QVariant::fromValue(static_cast<void*>(recorder)) : QVariant());
    } else {
        gWithoutApplication = recorder;
    }
}

}  // namespace

Recorder::Recorder() : previous_(installed()) {
    install(this);
}

Recorder::~Recorder() {
    install(previous_);
}

Recorder* Recorder::installed() {
    if (const QCoreApplication* app = QCoreApplication::instance())
        return static_cast<Recorder*>(app->property(kProperty).value<void*>());
    return gWithoutApplication;
}

QStringList Recorder::texts(const PrintedPage& page) {
    QStringList list;
    for (const PrintedItem& item : page.items) {
        if (item.kind == PrintedItem::Text)
            list.append(item.text);
    }
    return list;
}

const PrintedItem* Recorder::find(const PrintedPage& page, const QString& text) {
    for (const PrintedItem& item : page.items) {
        if (item.kind == PrintedItem::Text && item.text == text)
            return &item;
    }
    return nullptr;
}

}  // namespace printing
