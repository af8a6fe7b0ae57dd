#pragma once

#include <QString>

namespace ui {
class MultiLineBox;
}

namespace mendrix {

// Places one printed field on the print document being built (ModuleState::gv_Impresion), at
// the position, font, size and orientation that the host folder's "CFG\MENDRIX.INI" gives its
// key: section `seccion` ("IMPO", "EXPO") holds "<key>X" and "<key>Y" in millimetres, the
// sections `seccion` + "FONT", "SIZE" and "ORIENT" hold the font name, size and orientation
// under "<key>X". A missing key places the field at 0 with no font, size 0 and orientation 0.
// A failure is told in a box ("[Mod_PreImpresion] ...") and costs this field only.
void mp_AgregarCampo(const QString& texto, const QString& clave, const QString& seccion);

// Each line of `caja` as the box displays it (a wrapped line counts as several), placed under
// `clave` followed by the line's number from 0, without its line break.
void mp_AgregarLineas(ui::MultiLineBox* caja, const QString& clave, const QString& seccion);

// The lines `caja` displays, from the first.
QStringList lineasMostradas(const ui::MultiLineBox* caja);

}  // namespace mendrix
