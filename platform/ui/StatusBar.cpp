/*
 * Shows texts in sunken labels placed side by side in the bar. addPanel appends each label to
 * panels_ and hands back its number; the other methods find it again through panel, which turns
 * that number, counted from 1, into a list position.
 */
#include "ui/StatusBar.h"

#include <QLabel>

#include "ui/Twips.h"

namespace ui {

StatusBar::StatusBar(QWidget* parent) : QStatusBar(parent) {
    setSizeGripEnabled(false);
}

int StatusBar::addPanel(int widthTwips, const QString& text) {
    auto* label = new QLabel(text, this);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setContentsMargins(2, 0, 2, 0);
    // Zero or a negative width gives a panel that stretches into the free room.
    if (widthTwips > 0) {
        label->setFixedWidth(twipsToPx(widthTwips));
        addPermanentWidget(label, 0);
    } else {
        addPermanentWidget(label, 1);
    }
    panels_.append(label);
    return static_cast<int>(panels_.size());
}

// Any number outside 1 to the count gives null, so panelText then returns an empty string and
// setPanelText does nothing.
QLabel* StatusBar::panel(int number) const {
    return number >= 1 && number <= panels_.size() ? panels_.at(number - 1) : nullptr;
}

QString StatusBar::panelText(int number) const {
    QLabel* label = panel(number);
    return label ? label->text() : QString();
}

void StatusBar::setPanelText(int number, const QString& text) {
    if (QLabel* label = panel(number)) {
        label->setText(text);
    }
}

}  // namespace ui
