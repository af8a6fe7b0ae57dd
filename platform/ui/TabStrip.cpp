/*
 * Remembers the current tab in previous_, so that when Qt reports a change the handler can still
 * tell which tab was shown before.
 */
#include "ui/TabStrip.h"

namespace ui {

TabStrip::TabStrip(QWidget* parent) : QTabWidget(parent) {
    connect(this, &QTabWidget::currentChanged, this, [this](int index) {
        const int before = previous_;
        previous_ = index;
        // The first page to become current has no predecessor (before is -1), so it raises no
        // Click.
        if (before >= 0 && index >= 0 && before != index) {
            Q_EMIT Click(before);
        }
    });
}

QWidget* TabStrip::addPage(const QString& caption) {
    auto* page = new QWidget(this);
    addTab(page, caption);
    if (previous_ < 0) {
        previous_ = currentIndex();
    }
    return page;
}

}  // namespace ui
