#pragma once

#include <QHash>
#include <QImage>
#include <QString>
#include <QVector>

namespace ostrabe {

class PictureBox;

// One field's place on the on-screen slip, in millimetres, as table FormConfig keeps it.
struct CampoConfig {
    QString Campo;
    float ValorX = 0;
    float ValorY = 0;
};

// What the drawing of the slip is laid out on: a slip this wide and high, in millimetres, its
// amounts ending at the same X whatever their own.
inline constexpr float kAnchoBoleta = 177;
inline constexpr float kAltoBoleta = 145;
inline constexpr float kFinImportes = 118;

// How a field is drawn: "Tahoma" 8 at its place, "Tahoma" 8 ending at kFinImportes, or the
// slip's number in "Arial" 20 bold.
enum EstiloCampo : qint16 { Texto = 0, Importe = 1, Numero = 10 };

// The rows of FormConfig as last read: entry 0 empty, then the rows in the database's order.
QVector<CampoConfig>& camposConfig();
// The text each field is drawn with, by field name; none is filled by the slip's windows, so
// the drawing shows the blank slip and its number.
QHash<QString, QString>& textosCampos();

// Reads FormConfig into camposConfig(); a table without rows leaves the list as it was.
void TraerConfig();
// The first entry named exactly `campo`; an empty entry at 0, 0 when none is.
CampoConfig UbicacionCampo(const QString& campo);
// Draws the slip into the hidden preview's drawing box: the blank slip "tp01.crn" of the
// forms folder, every field at its place, `numero` at "BoletaImpar".
void CrearFormulario(qint16& numero);
bool IsPar(qint16 numero);
// Places `texto` on `target` at x, y of a slip `ancho` by `alto` mm, scaled to the box.
void DibujarAPicture(const QString& texto, PictureBox* target, float x, float y, float ancho,
                     float alto, qint16 estilo);
// `texto` rendered in the style's font, stretched by sx, sy; its width in millimetres goes
// to `ancho`.
QImage InsertaTexto(const QString& texto, double sx, double sy, qint16 estilo, double& ancho);

}  // namespace ostrabe
