#pragma once

#include <QIcon>
#include <QStyle>

#include "PlatformExport.h"

class QWidget;

namespace COMEX_PLATFORM_EXPORT ui {

// The standard picture `which` of `widget`'s style. The application's style
// makes each picture once per program: it reads the picture's files again for every request
// (a twentieth of opening a certificate), and the picture never changes. A widget with a style
// of its own gets a new picture every time.
QIcon standardIcon(const QWidget* widget, QStyle::StandardPixmap which);

}  // namespace ui
