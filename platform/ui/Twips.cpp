/*
 * Turns twip measures into pixels and VB colour numbers into Qt colours, and applies both to
 * widgets. Colours pass through vbColor on the way in and toVbColor on the way out; setBackColor
 * and backColor sort widgets into the same two groups, so what one writes the other reads.
 */
#include "ui/Twips.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>
#include <cmath>

namespace ui {

int twipsToPx(int twips) {
    // Rounds to the nearest pixel: 22 twips give 1 and 23 give 2. Integer division would cut both
    // to 1.
    return static_cast<int>(std::lround(twips / static_cast<double>(kTwipsPerPixel)));
}

int pxToTwips(int px) {
    return px * kTwipsPerPixel;
}

QRect twipsRect(int left, int top, int width, int height) {
    // Position and size are rounded separately, so the right edge can differ by a pixel from left
    // + width rounded together: left 7 and width 7 give 0 and 0, though 14 twips round to 1.
    return QRect(twipsToPx(left), twipsToPx(top), twipsToPx(width), twipsToPx(height));
}

void setGeometryTwips(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(twipsRect(left, top, width, height));
}

namespace {

QColor systemColor(quint32 index) {
    const QPalette palette = QApplication::palette();
    switch (index) {
        case 5:  // window background
            return palette.color(QPalette::Base);
        case 8:   // window text
        case 18:  // button text
            return palette.color(QPalette::Text);
        case 13:  // highlight
            return palette.color(QPalette::Highlight);
        case 14:  // highlight text
            return palette.color(QPalette::HighlightedText);
        case 16:  // button shadow
            return palette.color(QPalette::Mid);
        case 10:  // active border
        case 15:  // button face
        // Indexes without a case of their own take the button colour too.
        default:
            return palette.color(QPalette::Button);
    }
}

}  // namespace

QColor vbColor(quint32 bgr) {
    // With the high bit set the low byte is an index, not a red value: 0x8000000F asks for system
    // colour 15.
    if (bgr & 0x80000000u) {
        return systemColor(bgr & 0xFFu);
    }
    // 0xD6E4FE gives red 0xFE, green 0xE4 and blue 0xD6.
    return QColor(static_cast<int>(bgr & 0xFFu), static_cast<int>((bgr >> 8) & 0xFFu),
                  static_cast<int>((bgr >> 16) & 0xFFu));
}

// The result is a plain colour without the high bit, so a system colour that went through vbColor
// comes back as the RGB value it had then. Alpha is dropped.
quint32 toVbColor(const QColor& colour) {
    return static_cast<quint32>(colour.red()) | (static_cast<quint32>(colour.green()) << 8) |
           (static_cast<quint32>(colour.blue()) << 16);
}

void setBackColor(QWidget* widget, quint32 bgr) {
    const QColor colour = vbColor(bgr);
    QPalette palette = widget->palette();
    // Boxes, lists and grids paint their text area in Base; windows, frames, labels and check
    // boxes their face in Window. Setting only the role that applies keeps a window's colour
    // from spreading into the boxes it holds.
    const bool textArea =
        qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractScrollArea*>(widget) ||
        qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractSpinBox*>(widget);
    // This grouping must match the one in backColor, or a colour set here would be read back from
    // another role.
    if (textArea) {
        palette.setColor(QPalette::Base, colour);
    } else {
        palette.setColor(QPalette::Window, colour);
        palette.setColor(QPalette::Button, colour);
        // A plain widget does not paint its Window colour unless it fills its own background.
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
}

void setForeColor(QWidget* widget, quint32 bgr) {
    const QColor colour = vbColor(bgr);
    QPalette palette = widget->palette();
    // Widgets draw their text in different roles, so all three get the colour.
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

quint32 backColor(const QWidget* widget) {
    const bool textArea = qobject_cast<const QLineEdit*>(widget) ||
                          qobject_cast<const QAbstractScrollArea*>(widget) ||
                          qobject_cast<const QComboBox*>(widget) ||
                          qobject_cast<const QAbstractSpinBox*>(widget);
    return toVbColor(widget->palette().color(textArea ? QPalette::Base : QPalette::Window));
}

}  // namespace ui
