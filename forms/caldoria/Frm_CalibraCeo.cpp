/*
 * Builds a fixed-size window and, from its one connected button, prints a calibration page. The
 * click handler gets a page object from nuevaPagina, puts the image blank.crn on it, adds numbered
 * marks along both axes and then prints. The page's methods are called by name with arguments
 * passed by reference, so the values have to live in named variables, and the same pair of error
 * variables goes to each call.
 */
#include "caldoria/Frm_CalibraCeo.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include "automation/CreateObject.h"
#include "caldoria/Controls.h"
#include "caldoria/Mod_Main.h"
#include "caldoria/Mod_ToDll.h"
#include "ui/Twips.h"
#include "vb/Constants.h"

namespace caldoria {

using automation::Arg;

namespace {}

Frm_CalibraCeo::Frm_CalibraCeo() {
    setObjectName(QStringLiteral("Frm_CalibraCeo"));
    setCaption(QStringLiteral("Form2"));
    setBorderStyle(FixedSingle);
    setMinMaxButtons(false, false);
    setStartUpPosition(CenterScreen);
    setClientSizeTwips(8400, 5400);
    forms::fuenteVentana(this);
    etiqueta(this, QStringLiteral("Configuracion Avanzada para "), 120, 120, 4000, 240);
    etiqueta(this, QStringLiteral("Campos disponibles"), 120, 480, 2400, 240);
    auto* fields = new QListWidget(this);
    fields->setObjectName(QStringLiteral("lstCampos"));
    ui::setGeometryTwips(fields, 120, 720, 2400, 3600);
    auto* frame = new QGroupBox(QStringLiteral("Calibracion del campo"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    ui::setGeometryTwips(frame, 2640, 420, 5640, 2880);
    auto* picture = new QLabel(frame);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setAutoFillBackground(true);
    ui::setBackColor(picture, 0xFFFFFF);
    ui::setGeometryTwips(picture, 120, 300, 4800, 1800);
    auto* hs = new QScrollBar(Qt::Horizontal, frame);
    ui::setGeometryTwips(hs, 120, 2100, 4800, 240);
    auto* vs = new QScrollBar(Qt::Vertical, frame);
    ui::setGeometryTwips(vs, 4920, 300, 240, 1800);
    etiqueta(frame, QStringLiteral("Coord X"), 120, 2460, 900, 240);
    caja(frame, "txtCoordX", 1020, 2430, 900, 300);
    etiqueta(frame, QStringLiteral("Coord Y"), 2160, 2460, 900, 240);
    caja(frame, "txtCoordY", 3060, 2430, 900, 300);
    const std::pair<const char*, const char*> sizes[] = {{"Ancho Linea", "txtAncho"},
                                                         {"Alto Filas", "txtAlto"}};
    // The two frames are 2760 wide and start 2880 apart, at 2640 and 5520; the second ends at
    // 8280, within the client width of 8400.
    int left = 2640;
    for (const auto& [caption, name] : sizes) {
        auto* size = new QGroupBox(QStringLiteral("Tamaño de campo"), this);
        ui::setGeometryTwips(size, left, 3420, 2760, 900);
        etiqueta(size, QString::fromLatin1(caption), 120, 420, 1200, 240);
        caja(size, name, 1380, 390, 1200, 300);
        left += 2880;
    }
    auto* print = new QPushButton(QStringLiteral("Imprimir Pagina de Calibracion"), this);
    print->setObjectName(QStringLiteral("Cmd_PrintPaginaCalibracion"));
    ui::setGeometryTwips(print, 2640, 4560, 3000, 420);
    connect(print, &QPushButton::clicked, this, &Frm_CalibraCeo::Cmd_PrintPaginaCalibracion_Click);
}

// For texto 25, tipo 1 gives three lines: 25, | and |. With tipo 2 the bars become dashes. Any
// other tipo gives an empty string.
QString Frm_CalibraCeo::MarcaEscala(const QString& texto, qint16 tipo) {
    if (tipo == 1)
        return texto + vb::vbCrLf + u'|' + vb::vbCrLf + u'|';
    if (tipo == 2)
        return texto + vb::vbCrLf + u'-' + vb::vbCrLf + u'-';
    return QString();
}

void Frm_CalibraCeo::Cmd_PrintPaginaCalibracion_Click() {
    // A copy of the printer name: it is passed by reference below, and the shared module value
    // must not change through that call.
    QString errorName, printer = module().gPrgPrinter;
    bool errorOccurred = false;
    // The printer and the area of the certificate's pages, so the scale lies where they do.
    automation::Object doc = nuevaPagina(errorName, errorOccurred);
    QString image = module().gFrmDir + QStringLiteral("blank.crn"), zero = QStringLiteral("0"),
            w = QStringLiteral("190"), h = QStringLiteral("278");
    // The y coordinate gets its own variable, since two references to one string would let a
    // change to x show up in y.
    QString zeroY = zero;
    doc.call(QStringLiteral("SET_AgregarImagen"),
             {Arg::byRef(image), Arg::byRef(zero), Arg::byRef(zeroY), Arg::byRef(w), Arg::byRef(h),
              Arg::byRef(errorName), Arg::byRef(errorOccurred)});
    // Each mark gets fresh copies of its text, coordinates and font settings, so anything written
    // back through the references cannot reach the next mark.
    auto add = [&](const QString& text, int x, int y) {
        QString t = text, sx = QString::number(x), sy = QString::number(y),
                font = QStringLiteral("Courier"), size = QStringLiteral("8"), orientation;
        doc.call(QStringLiteral("SET_AgregoTexto"),
                 {Arg::byRef(t), Arg::byRef(sx), Arg::byRef(sy), Arg::byRef(font), Arg::byRef(size),
                  Arg::byRef(orientation), Arg::byRef(errorName), Arg::byRef(errorOccurred)});
    };
    // The 39 marks from 0 to 190, all at y 1, span the full width of 190 given to the image.
    for (int x = 0; x <= 190; x += 5)
        add(MarcaEscala(QString::number(x), 1), x, 1);
    // The 53 marks from 0 to 260, all at x 1, end 18 short of the image's height of 278.
    for (int y = 0; y <= 260; y += 5)
        add(MarcaEscala(QString::number(y), 2), 1, y);
    // Printing comes last, once the image and both scales are on the page.
    doc.call(QStringLiteral("Imprimir"),
             {Arg::byRef(printer), Arg::byRef(errorName), Arg::byRef(errorOccurred)});
}

}  // namespace caldoria
