#pragma once

#include <QString>
#include <optional>

namespace pirelda {

class Frm_CargaDatos;

// A field's place on the printed form, in millimetres from the background picture's corner.
struct Posicion {
    QString Campo;
    float X = 0;
    float Y = 0;
};

// Fills the positions table from FormConfig; an empty FormConfig keeps the last one read.
void TraerConfig();
// The first entry of the field; none when FormConfig has no row for it or its row's position
// is not a number (either told once per print in the status window, and the field is not
// printed).
std::optional<Posicion> UbicacionCampo(const QString& campo);
// Reads the note's printed columns.
void TraerRegistro(const QString& key);
// Builds every page and copy (uncollated: 1, 1, 2, 2) on one document and prints it.
void CrearFormulario(qint16& pages, qint16 copies);
QString MarcaCasilla(const QString& code);

// A position as it crosses to the print library: up to seven significant digits, "." as the
// point, no leading zero, a leading blank when not negative (" 12.5", " .5").
QString textoPosicion(float value);

// The background picture of a page: the installation's in the forms folder, or the default
// drawn for the official note when the installation has none.
QString fondo(const QString& formsFolder, const QString& name);

// The print of a note, run by the status window's timer: the questions, the save, the pages.
void imprimirNota(Frm_CargaDatos& window, QString& key);

}  // namespace pirelda
