#pragma once

#include <QString>

namespace ui {
class FlexGrid;
}

// The launcher's text files: the menu files and its two-line Config.ini.
namespace Texto {

// The two values of Config.ini.
struct Valores {
    QString ini;  // line 1 without every "ENTIDADES = "
    QString out;  // line 2 without every "Out = "
};

// Reads Config.ini; `step` tells how far it got (30 open, 40 line 1, 50 line 2). Raises 53
// for a missing file and 62 for a file of fewer than two lines. Nothing is trimmed: a line
// without its prefix is taken whole.
Valores leerConfiguracion(const QString& file, int& step);
// The files are read by the suite's INI rule: UTF-8 when they start with its byte-order mark,
// Windows-1252 otherwise.

// The file's content for the two values: each line behind its prefix, ended by CR LF; in
// UTF-8 with its mark when `utf8` or when a value cannot be held by Windows-1252, else in
// Windows-1252.
QByteArray textoConfiguracion(const Valores& valores, bool utf8 = false);
// Replaces the content of an existing Config.ini (30 open, 40 line 1, 50 line 2), keeping its
// encoding; values equal to the stored ones leave the file untouched, byte for byte. Raises 53
// when the file is missing (it is never created) and 75 when it cannot be written.
void escribirConfiguracion(const QString& file, const Valores& valores, int& step);

// Fills the category grid from Rubros.txt; a missing file is reported and created empty.
void CargarRubros(ui::FlexGrid* grid, const QString& path);
// Fills the forms grid from a category file; the grid holds exactly the file's lines.
void CargarFormularios(ui::FlexGrid* grid, const QString& path);
// Reads Config.ini into the configuration window's boxes and remembers the connection INI
// path. Errors show the procedure error box.
void CargarConfiguracion();
// Writes the configuration window's boxes to Config.ini; the remembered path is not changed.
void GuardarConfiguracion();

}  // namespace Texto
