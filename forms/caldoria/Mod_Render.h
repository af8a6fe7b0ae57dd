#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include "formkit/FieldPositions.h"

namespace caldoria {

// One printed field's position of the chosen model, in millimetres, as the print job uses it.
struct ConfigCampo {
    QString Campo;
    double ValorX = 0;
    double ValorY = 0;
};

// One article prepared for printing: its order number counts the distinct NCMs.
struct ArticuloImpresion {
    QString Orden;
    QString Ncm;
    QStringList Lineas;  // the description cut into lines
    QString Cantidad;
    QString Unidad;
    QString Valor;
};

// The print state of the component: the model code of the last print or settings window,
// the positions last loaded and the article block's page texts (entry 0 unused).
QString& CodigoModelo();
const forms::FieldPositions& modelPositions();
QVector<QString>& PaginasArticulos();

// The columns of an article line: margin, order, gap, NCM, gap, description, gap, quantity
// and unit, gap, value, end; 89 characters.
inline constexpr int kAnchoLinea = 89;

// Loads modelPositions with the rows of CeoConfig whose Campo begins with `codigo` (every
// row for the empty code). False, after a message, when there are none or when a row's
// position is missing or not a number (the message names them all).
bool TraerConfig(const QString& codigo);
// The first loaded entry whose Campo equals `campo` exactly; an empty record when none does.
ConfigCampo UbicacionCampo(const QString& campo);
// Alignment 1: the text, then blanks to `ancho`; 2: not supported ("sin centrado aun!!!");
// other: blanks, then the text. A text already as wide as `ancho` or wider comes back whole.
QString RellenarTexto(const QString& texto, qint16 ancho, qint16 alineacion);
// One article line of exactly 89 characters, its columns blanked by the line's kind and
// whether it is its article's last line. A text longer than its column is cut; a number
// gives up decimals first, never integer digits.
QString ArmarLineaArticulo(QString orden, QString ncm, QString descripcion, QString cantidad,
                           QString valor, qint16 tipo, bool ultima);
// The description cut at every CR LF (empty pieces kept), each piece at exact counts of
// `ancho` characters. An empty description is one empty line.
QStringList DividirTexto(const QString& texto, qint32 ancho);
QStringList DividirLinea(const QString& linea, qint32 ancho);
// A line of text broken into lines of at most `ancho` characters at its blanks (the blank at
// a break goes); a word wider than that is cut, never inside a character.
QStringList partirEnPalabras(const QString& texto, int ancho);
// A number as text in a column: decimals dropped (rounded) until it fits.
QString numeroEnColumna(const QString& texto, int ancho);
// Reads the articles of the open certificate and rebuilds PaginasArticulos.
void Getarticulos(qint32 LineasxPag, qint32 AnchoDesc);

}  // namespace caldoria
