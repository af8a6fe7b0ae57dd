#pragma once

#include <QColor>
#include <QRect>

#include "PlatformExport.h"

class QWidget;

namespace COMEX_PLATFORM_EXPORT ui {

// Window designs give sizes in twips (1440 to the inch). We lay windows out at 96 logical dots
// to the inch, so 15 twips make one pixel whatever the screen's real density.
constexpr int kTwipsPerPixel = 15;

int twipsToPx(int twips);
int pxToTwips(int px);
QRect twipsRect(int left, int top, int width, int height);
// Places a control (relative to its parent) with left, top, width and height in twips.
void setGeometryTwips(QWidget* widget, int left, int top, int width, int height);

// Colours are written &HBBGGRR (red in the low byte). Values with the high bit set name a
// system colour (&H8000000F is the button face), resolved from the application palette.
QColor vbColor(quint32 bgr);
quint32 toVbColor(const QColor& colour);

constexpr quint32 kWhite = 0xFFFFFF;
constexpr quint32 kButtonFace = 0x8000000F;
// The keyboard-driven windows paint the box with the focus in these colours.
constexpr quint32 kFocusColor = 0xC0FFC0;
constexpr quint32 kNumericFocusColor = 0xD6E4FE;
constexpr quint32 kCheckFocusColor = 0xE0E0E0;

// Background of a control or window (the text area of boxes, the face of check boxes).
void setBackColor(QWidget* widget, quint32 bgr);
void setForeColor(QWidget* widget, quint32 bgr);
quint32 backColor(const QWidget* widget);

}  // namespace ui
