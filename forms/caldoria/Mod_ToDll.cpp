#include "caldoria/Mod_ToDll.h"

#include <QCoreApplication>

#include "automation/CreateObject.h"
#include "caldoria/Mod_CertCfg.h"
#include "caldoria/Mod_Main.h"
#include "caldoria/Mod_Render.h"
#include "caldoria/frmDsdHst.h"
#include "printing/Backend.h"
#include "printing/FontMap.h"
#include "printing/PrintedDocument.h"
#include "ui/MsgBox.h"
#include "vb/Constants.h"
#include "vb/VbError.h"

namespace caldoria {

using automation::Arg;
using automation::Object;

namespace {

// The fifteen printed fields in the order the form is filled: thirteen columns of the
// certificate's row, among them the article block and the norms, which no column holds.
// A box's room runs from its text's place to the box's right and bottom rules (less a margin,
// and the half millimetre the library may round the place by); 0 for the article block and
// the norms, which are laid out in lines of their own.
struct Texto {
    const char* campo;
    const char* columna;   // nullptr: the article page or the norms
    double width, height;  // millimetres
};
constexpr Texto kTextos[] = {{"ProdFinExp", "ProdFinExp", 96.5, 16},
                             {"Importador", "Importador", 96.5, 14},
                             {"Consignatario", "Consignatario", 96.5, 14},
                             {"PuertoEmbarque", "PuertoEmbarque", 44.5, 15},
                             {"PaisDest", "Paisdest", 43.5, 15},
                             {"MedioTransp", "MedioTransp", 43.5, 15},
                             {"FactComer", "FactComer", 44.5, 5},
                             {"FcNro", "FcNro", 36.5, 4.5},
                             {"FcFecha", "FcFecha", 32.5, 5},
                             {"SubGlobalPag", nullptr, 0, 0},
                             {"NroOrden", nullptr, 0, 0},
                             {"Observaciones", "Observaciones", 186.5, 19},
                             {"DeclProdFin", "DeclProdFin", 91.5, 5},
                             {"DeclAcuerdo", "DeclAcuerdo", 91.5, 11},
                             {"Fecha", "Fecha", 77.5, 4.5}};

const QString kFont = QStringLiteral("Courier");
constexpr double kPoints = 10;

struct Fitted {
    QString text;
    QString points;
};

// A box's text as it goes on the form: its lines broken at blanks to the box's width, in the
// form's size, or smaller when that is what it takes to keep every typed character inside
// the box and off its neighbours.
Fitted fitToBox(const QString& text, double width, double height) {
    QString plain = text;
    plain.replace(vb::vbCrLf, QStringLiteral("\n"));
    plain.replace(u'\r', u'\n');
    QStringList paragraphs = plain.split(u'\n');
    while (paragraphs.size() > 1 && paragraphs.last().trimmed().isEmpty())
        paragraphs.removeLast();
    Fitted result;
    for (double points = kPoints; points >= 1; points -= 0.5) {
        const printing::TextMeasure measure(printing::makeFont(kFont, points));
        const int perLine = std::max(1, int(width / measure.widthMm(QStringLiteral("M"))));
        QStringList lines;
        for (const QString& paragraph : std::as_const(paragraphs))
            lines << partirEnPalabras(paragraph, perLine);
        bool fits = double(lines.size()) * measure.lineHeightMm() <= height;
        for (const QString& line : std::as_const(lines))
            fits = fits && measure.widthMm(line) <= width;
        result = {lines.join(vb::vbCrLf), QString::number(points)};
        if (fits)
            break;
    }
    return result;
}

// A position as the print library reads it: "." as the decimal point in every locale.
QString posicion(double millimetres) {
    return QString::number(millimetres, 'g', 12);
}

// Raises the failure the print library reported through its out-parameters.
void comprobar(const QString& errorName, bool errorOccurred) {
    if (errorOccurred)
        throw vb::Error(5, errorName.isEmpty() ? vb::standardDescription(5) : errorName,
                        QStringLiteral("Quillan.Cls_Main"));
}

// One page: a new document, the printer, the area and the fifteen texts, printed only once
// every text is in place.
void imprimirPagina(const QString& codigo, const QStringList& textos) {
    const ConfCalibrado& c = ConfCalibradoGlobal();
    QString errorName;
    bool errorOccurred = false;
    QString printer = module().gPrgPrinter;
    Object doc = nuevaPagina(errorName, errorOccurred);
    comprobar(errorName, errorOccurred);
    for (int i = 0; i < textos.size(); ++i) {
        const ConfigCampo where = UbicacionCampo(codigo + QString::fromLatin1(kTextos[i].campo));
        QString text = textos.at(i), x = posicion(where.ValorX + c.XOffset),
                y = posicion(where.ValorY + c.YOffset), font = kFont,
                size = QString::number(kPoints), orientation;
        if (kTextos[i].width > 0) {
            Fitted fitted = fitToBox(text, kTextos[i].width, kTextos[i].height);
            text = fitted.text;
            size = fitted.points;
        }
        doc.call(
            QStringLiteral("SET_AgregoTexto"),
            {Arg::byRef(text), Arg::byRef(x), Arg::byRef(y), Arg::byRef(font), Arg::byRef(size),
             Arg::byRef(orientation), Arg::byRef(errorName), Arg::byRef(errorOccurred)});
        comprobar(errorName, errorOccurred);
    }
    doc.call(QStringLiteral("Imprimir"),
             {Arg::byRef(printer), Arg::byRef(errorName), Arg::byRef(errorOccurred)});
    comprobar(errorName, errorOccurred);
}

}  // namespace

Object nuevaPagina(QString& errorName, bool& errorOccurred) {
    Object doc = automation::CreateObject(QStringLiteral("Quillan.Cls_Main"));
    QString printer = module().gPrgPrinter;
    doc.call(QStringLiteral("SET_Printer"),
             {Arg::byRef(printer), Arg::byRef(errorName), Arg::byRef(errorOccurred)});
    double width = 190, height = 278;
    doc.call(
        QStringLiteral("SET_AreaImpresion"),
        {Arg::byRef(width), Arg::byRef(height), Arg::byRef(errorName), Arg::byRef(errorOccurred)});
    return doc;
}

RangoPaginas& rango() {
    static RangoPaginas range;
    return range;
}

QString textoNormas(const QString& idCeo) {
    QString text;
    const Object rs = consulta(module().gDbPlanillas,
                               QStringLiteral("SELECT * FROM CeoNormas WHERE IdCeo = ? ORDER BY "
                                              "NroOrden"),
                               {idCeo});
    while (!rs.isNothing() && !fin(rs)) {
        // An order longer than its six places is printed whole. A long norm goes on under its
        // first line. The norms box starts a millimetre right of the article block, so its
        // lines are one character shorter than an article line: none runs off the form.
        const QString order =
            RellenarTexto(columna(rs, QStringLiteral("NroOrden")), 6, 1) + QStringLiteral("     ");
        const QStringList lines = partirEnPalabras(columna(rs, QStringLiteral("normasorig")),
                                                   kAnchoLinea - 1 - int(order.size()));
        for (int i = 0; i < lines.size(); ++i)
            text += (i == 0 ? order : QString(order.size(), u' ')) + lines.at(i) + vb::vbCrLf;
        siguiente(rs);
    }
    return text;
}

void EnviaImpresion(qint16& indice) {
    QString& codigo = CodigoModelo();
    if (indice == 0)
        codigo.clear();
    else if (indice == 1)
        codigo = QStringLiteral("CEO2");
    else if (indice == 2)
        codigo = QStringLiteral("CEO3");
    if (!TraerConfig(codigo))
        return;
    // A field without its position would land in the form's corner, over the printed boxes.
    QStringList unplaced;
    for (const Texto& t : kTextos)
        if (!modelPositions().find(codigo + QString::fromLatin1(t.campo)))
            unplaced << QString::fromLatin1(t.campo);
    if (!unplaced.isEmpty()) {
        ui::MsgBox(QStringLiteral("Faltan las posiciones de impresion de ") +
                       unplaced.join(QStringLiteral(", ")) + QStringLiteral(" para el id [ ") +
                       codigo + QStringLiteral(" ]; no se imprime."),
                   ui::vbExclamation);
        return;
    }
    CargaConfCalibradoGlobal(codigo);
    QStringList fijos;  // the texts of kTextos; the article page's place is filled per page
    try {
        const QString key = module().gIdCeo;
        const Object rs =
            consulta(module().gDbPlanillas,
                     QStringLiteral("SELECT * FROM CeoMercosur WHERE IdCeo = ?"), {key});
        if (rs.isNothing())
            throw vb::Error::standard(3021);
        const QString normas = textoNormas(key);
        for (const Texto& t : kTextos) {
            if (t.columna)
                fijos << columna(rs, QString::fromLatin1(t.columna));
            else
                fijos << (qstrcmp(t.campo, "NroOrden") == 0 ? normas : QString());
        }
        PaginasArticulos() = QVector<QString>(1);
        Getarticulos(ConfCalibradoGlobal().LineasxPag, ConfCalibradoGlobal().AnchoDesc);
    } catch (const vb::Error& e) {
        ui::MsgBox(e.description() + QStringLiteral("\r\n\r\n") + QString::number(e.number()) +
                       QStringLiteral(" seccion [mod_todll.EnviaImpresion]::") + e.source(),
                   ui::vbCritical);
        return;
    }
    const QVector<QString>& pages = PaginasArticulos();
    const qint16 last = qint16(std::min<qsizetype>(pages.size() - 1, 32767));
    rango().PaginaDesde = 1;
    rango().PaginaHasta = last > 0 ? last : 1;
    ui::unload<frmDsdHst>();
    ui::defaultInstance<frmDsdHst>().Show(ui::vbModal);
    if (rango().PaginaDesde == 0 && rango().PaginaHasta == 0)
        return;
    const int article = 9;  // "SubGlobalPag" among kTextos
    // Each page stays an order of its own on a printer; pages that go to PDF make one file,
    // with one set-up and its fonts embedded once, instead of a file per page.
    printing::PrintCommand comando(QCoreApplication::applicationName());
    for (qint16 p = rango().PaginaDesde; p <= rango().PaginaHasta && p > 0; ++p) {
        QStringList texts = fijos;
        texts[article] = p < pages.size() ? pages.at(p) : QString();
        try {
            imprimirPagina(codigo, texts);
        } catch (const vb::Error& e) {
            ui::MsgBox(QStringLiteral("No se pudo imprimir la página %1; la impresión se "
                                      "interrumpe.")
                               .arg(p) +
                           vb::vbCrLf + vb::vbCrLf + e.description(),
                       ui::vbCritical);
            return;
        }
        if (p == 32767)
            break;
    }
    // A file that cannot be written is the entry window's error to report.
    comando.finish();
}

}  // namespace caldoria
