/*
 * Links recorders through previous_, with a global pointer to the newest, and searches recorded
 * pages for text.
 */
#include "printing/Recorder.h"

#include <QStringList>

namespace printing {

namespace {

Recorder* gInstalled = nullptr;

}  // namespace

Recorder::Recorder() : previous_(gInstalled) {
    gInstalled = this;
}

Recorder::~Recorder() {
    // Recorders must go in the reverse order of their creation, or this could bring back one
    // already destroyed.
    gInstalled = previous_;
}

Recorder* Recorder::installed() {
    return gInstalled;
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
        // The pointer leads into the page's own list.
        if (item.kind == PrintedItem::Text && item.text == text)
            return &item;
    }
    return nullptr;
}

}  // namespace printing
