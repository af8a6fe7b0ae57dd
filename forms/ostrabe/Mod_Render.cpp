/*
 * Draws the slip on the preview window's picture box, scaled from the slip's size to that of the
 * box. CrearFormulario loads the blank slip, looks up each field's place and text, and passes them
 * to DibujarAPicture, which has InsertaTexto render the text as a transparent image and then
 * places it. Places come from the list TraerConfig reads and texts from textosCampos; both must be
 * filled beforehand, since a missing place means 0, 0 and a missing text is empty.
 */
#include "ostrabe/Mod_Render.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "formkit/Consultas.h"
#include "formkit/ErrorTrap.h"
#include "ostrabe/Frm_PrintPrev.h"
#include "ostrabe/Mod_Main.h"
#include "ostrabe/PictureBox.h"
#include "ui/Fonts.h"
#include "vb/Conversions.h"

namespace ostrabe {

namespace {

struct CampoDibujado {
    // One name serves as key for both the place in FormConfig and the text in textosCampos, so it
    // has to be spelled alike in both.
    const char* campo;
    EstiloCampo estilo;
};

// The fields in the order they are drawn; the slip's number comes last.
constexpr CampoDibujado kCamposDibujados[] = {
    {"Aduanade", Texto},
    {"ApellidoYNombre", Texto},
    {"Bco24hs", Texto},
    {"Bco48hs", Texto},
    {"Cheque24hs", Texto},
    {"Cheque48hs", Texto},
    {"ChequeCertNro", Texto},
    {"ChequeOGiroNro", Texto},
    {"Codigo", Texto},
    {"CuentaNro", Texto},
    {"CuitDespachante", Texto},
    {"CuitImpExp", Texto},
    {"DescLineaBlanca", Texto},
    {"Despachante", Texto},
    {"DocuNumero", Texto},
    {"DocuPaisEmisor", Texto},
    {"DocuTipo", Texto},
    {"Efectivo", Texto},
    {"ImporteBco24hs", Importe},
    {"ImporteBco48hs", Importe},
    {"ImporteCheque24hs", Importe},
    {"ImporteCheque48hs", Importe},
    {"ImporteChequeCert", Importe},
    {"ImporteChequeOGiro", Importe},
    {"ImporteEfectivo", Importe},
    {"ImporteLetras", Texto},
    {"ImporteLetras2", Texto},
    {"ImporteLineaBlanca", Importe},
    {"ImporteOtros", Importe},
    {"ImporteTotal", Importe},
    {"ImportExport", Texto},
    {"Otros", Texto},
};

// Kept out of the table above because its text comes from CrearFormulario's parameter, not from
// textosCampos.
const QString kNumeroBoleta = QStringLiteral("BoletaImpar");

QString lugarRender(const char* procedure) {
    return QStringLiteral(" Mod_RENDER[%1] ").arg(QLatin1String(procedure));
}

// An image whose fonts measure as on the screen the slip is drawn for.
void escalaPantalla(QImage& image) {
    // Qt wants dots per metre, hence the factor 1000: 4 pixels per millimetre would give 4000.
    // Fonts sized in points are measured and drawn by this value.
    const int dpm = qRound(PictureBox::kPixelsPerMm * 1000);
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
}

}  // namespace

QVector<CampoConfig>& camposConfig() {
    static QVector<CampoConfig> list;
    return list;
}

QHash<QString, QString>& textosCampos() {
    static QHash<QString, QString> texts;
    return texts;
}

// The rows go into a local list that replaces the shared one at the end, so an error midway, or an
// empty table, leaves the earlier places whole.
void TraerConfig() {
    forms::trapErrors(lugarRender("TraerConfig"), [] {
        const automation::Object rs = consulta(QStringLiteral("SELECT * FROM FormConfig"));
        if (rs.isNothing() || forms::filas(rs) <= 0)
            return;
        // One entry more than there are rows, as the places are numbered from 1.
        QVector<CampoConfig> list(forms::filas(rs) + 1);
        for (int i = 1; i < list.size() && !rs.get(QStringLiteral("EOF")).toBool(); ++i) {
            const auto collect = [&rs](const char* column) {
                return rs.call(QStringLiteral("Collect"), {QString::fromLatin1(column)}).variant();
            };
            list[i].Campo = vb::CStr(collect("Campo"));
            list[i].ValorX = float(vb::CDbl(collect("ValorX")));
            list[i].ValorY = float(vb::CDbl(collect("ValorY")));
            rs.call(QStringLiteral("MoveNext"));
        }
        camposConfig() = list;
    });
}

// The comparison is case-sensitive, and the first entry with the name wins.
CampoConfig UbicacionCampo(const QString& campo) {
    // A list never read has no entry to find: the field stays at 0, 0, as a missing one does.
    for (const CampoConfig& entry : camposConfig())
        if (entry.Campo == campo)
            return entry;
    return {};
}

// Testing the lowest bit also works for zero, which is even, and for negative numbers: -3 is odd.
bool IsPar(qint16 numero) {
    return (numero & 1) == 0;
}

// An empty text or an error gives a null image and a width of 0. Otherwise ancho returns the drawn
// width in millimetres, which DibujarAPicture needs to align amounts by their right end.
QImage InsertaTexto(const QString& texto, double sx, double sy, qint16 estilo, double& ancho) {
    ancho = 0;
    QImage rendered;
    forms::trapErrors(lugarRender("InsertaTexto"), [&] {
        const QFont font = estilo == Numero ? ui::vbFont(QStringLiteral("Arial"), 20, true)
                                            : ui::vbFont(QStringLiteral("Tahoma"), 8);
        // The text must be measured before the real image can be sized, so a one-pixel image with
        // the same resolution stands in for it.
        QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
        escalaPantalla(probe);
        const QFontMetricsF metrics(font, &probe);
        const double width = metrics.horizontalAdvance(texto);
        const double height = metrics.height();
        if (texto.isEmpty() || width <= 0)
            return;
        // Rounded up so the last partial pixel is not cut off: a width of 40.3 at scale 1.5 is
        // 60.45 and gets 61 pixels.
        QImage image(int(std::ceil(width * sx)), int(std::ceil(height * sy)),
                     QImage::Format_ARGB32_Premultiplied);
        escalaPantalla(image);
        // A new QImage holds undefined pixels; clearing them to transparent lets the blank slip
        // show through around the letters.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.scale(sx, sy);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, 0, width, height), Qt::AlignLeft | Qt::AlignTop, texto);
        // Painting has to be finished before the image is handed on.
        painter.end();
        rendered = image;
        ancho = width * sx / PictureBox::kPixelsPerMm;
    });
    return rendered;
}

// Each axis has its own scale: on a box 105 wide, a slip 210 wide gives 0.5, and a field at x 40
// lands at 20.
void DibujarAPicture(const QString& texto, PictureBox* target, float x, float y, float ancho,
                     float alto, qint16 estilo) {
    forms::trapErrors(lugarRender("DibujarAPicture"), [&] {
        const double sx = target->scaleWidth() / ancho;
        const double sy = target->scaleHeight() / alto;
        const float currentX = float(x * sx);
        const float currentY = float(y * sy);
        double width = 0;
        const QImage picture =
            InsertaTexto(texto, sx, sy, estilo == Numero ? Numero : Texto, width);
        // Amounts ignore their configured x and end at a common right edge, so their digits line
        // up: with the edge at 90, a text 12 wide starts at 78.
        if (estilo == Importe)
            target->paintPicture(picture, sx * kFinImportes - width, currentY);
        else
            target->paintPicture(picture, currentX, currentY);
    });
}

void CrearFormulario(qint16& numero) {
    forms::trapErrors(lugarRender("CrearFormulario"), [&] {
        PictureBox* surface = ui::defaultInstance<Frm_PrintPrev>().Pct_Edit;
        // The blank slip has to be loaded before any field, as the texts are painted over it.
        surface->loadPicture(module().formsFolder + QStringLiteral("tp01.crn"));
        for (const CampoDibujado& field : kCamposDibujados) {
            const QString campo = QString::fromLatin1(field.campo);
            const CampoConfig at = UbicacionCampo(campo);
            DibujarAPicture(textosCampos().value(campo), surface, at.ValorX, at.ValorY,
                            kAnchoBoleta, kAltoBoleta, field.estilo);
        }
        // Drawn after the loop, so the number lies on top where it meets another field.
        const CampoConfig at = UbicacionCampo(kNumeroBoleta);
        DibujarAPicture(vb::Str(numero), surface, at.ValorX, at.ValorY, kAnchoBoleta, kAltoBoleta,
                        Numero);
    });
}

}  // namespace ostrabe
