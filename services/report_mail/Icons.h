#pragma once

#include <QIcon>
#include <QPixmap>

// The pictures of the component's windows, from the desktop's icon theme when it has them,
// else drawn here (a headless or minimal desktop has no theme).
namespace sorvenna::icons {

QIcon preview();
QIcon print();
QIcon send();
// The envelope of the sending window, `size` pixels square.
QPixmap mail(int size);

}  // namespace sorvenna::icons
