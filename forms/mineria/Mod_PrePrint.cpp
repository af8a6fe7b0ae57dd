/*
 * Prints a range of certificate pages through the print object. ImprimirPaginas first checks the
 * page layout, the range and the numeric settings, and returns false after a message if one of
 * them fails, so no page is started with values known to be unusable. It then builds each page
 * from its lines in TextoCertificado, with agregarTexto placing each text by its settings, and
 * calls Imprimir once at the end. An error raised on the way is not caught here and passes to the
 * caller.
 */
#include "mineria/Mod_PrePrint.h"

#include <QRegularExpression>
#include <QStringList>

#include "automation/CreateObject.h"
#include "formkit/HostSettings.h"
#include "mineria/CertificatePages.h"
#include "mineria/Mod_Main.h"
#include "ui/MsgBox.h"
#include "vb/Constants.h"
#include "vb/Conversions.h"

namespace mineria {

using automation::Arg;

namespace {

struct Clave {
    const char* section;
    const char* key;
};

// Every value the print library reads as a number, in the order the print reads them.
const Clave kNumericas[] = {
    {"Printer", "AreaX"},       {"Printer", "AreaY"},   {"CoordXY", "HojaNroX"},
    {"CoordXY", "HojaNroY"},    {"Size", "HojaNro"},    {"CoordXY", "HojasTotalX"},
    {"CoordXY", "HojasTotalY"}, {"Size", "HojasTotal"}, {"CoordXY", "TextBloqX"},
    {"CoordXY", "TextBloqY"},   {"Size", "TextBloq"},
};

QString leer(const char* section, const char* key) {
    return leerIni(QString::fromLatin1(section), QString::fromLatin1(key));
}

// The item name selects the settings: HojaNro reads HojaNroX and HojaNroY in CoordXY, and HojaNro
// in Font and in Size. The values sit in local variables because they are passed by reference.
void agregarTexto(const automation::Object& doc, const QString& text, const char* item,
                  QString& errorName, bool& errorFlag) {
    const QString name = QString::fromLatin1(item);
    QString texto = text;
    QString x = leerIni(QStringLiteral("CoordXY"), name + u'X');
    QString y = leerIni(QStringLiteral("CoordXY"), name + u'Y');
    QString font = leerIni(QStringLiteral("Font"), name);
    QString size = leerIni(QStringLiteral("Size"), name);
    QString orientation = QStringLiteral("Orientacion");
    doc.call(QStringLiteral("SET_AgregoTexto"),
             {Arg::byRef(texto), Arg::byRef(x), Arg::byRef(y), Arg::byRef(font), Arg::byRef(size),
              Arg::byRef(orientation), Arg::byRef(errorName), Arg::byRef(errorFlag)});
}

}  // namespace

bool esNumeroDeImpresion(const QString& text) {
    // Accepts 12, 12., .5, -3 and surrounding blanks; refuses an empty text, 1,5 and 1e3. The
    // decimal sign is the point, as Val expects: Val would read 1,5 as 1.
    static const QRegularExpression number(
        QStringLiteral("^\\s*[+-]?(\\d+(\\.\\d*)?|\\.\\d+)\\s*$"));
    return number.match(text).hasMatch();
}

std::optional<RangoImpresion> rangoAImprimir(qint32 desde, qint32 hasta, qint32 totalPaginas) {
    // With 5 pages, 2 to 0 and 2 to 9 both become 2 to 5, while 0 to 3 and 4 to 3 are refused.
    // With no pages the end becomes 0, so every range is refused.
    if (hasta == 0 || hasta > totalPaginas)
        hasta = totalPaginas;
    if (desde < 1 || desde > hasta)
        return std::nullopt;
    return RangoImpresion{desde, hasta};
}

QString claveNoNumerica() {
    // Stops at the first value that fails, so the user is told of one key at a time, such as
    // "AreaX (Printer)". An empty result means that all of them are numbers.
    for (const Clave& c : kNumericas)
        if (!esNumeroDeImpresion(leer(c.section, c.key)))
            return QString::fromLatin1(c.key) + QStringLiteral(" (") +
                   QString::fromLatin1(c.section) + u')';
    return QString();
}

bool ImprimirPaginas(qint32& PaginaDesde, qint32& PaginaHasta) {
    if (!configuracionValida())
        return false;
    ModuleState& m = module();
    // Entry 0 of the text is blank and not counted. The total is stored even if the range is then
    // refused, and the page range dialog offers it when it next loads.
    m.TotalPaginas = contarPaginas(qint32(m.TextoCertificado.size() - 1));
    const std::optional<RangoImpresion> rango =
        rangoAImprimir(PaginaDesde, PaginaHasta, m.TotalPaginas);
    if (!rango) {
        ui::MsgBox(QStringLiteral("Rango de paginas incorrecto: indique paginas de 1 a ") +
                       QString::number(m.TotalPaginas) +
                       QStringLiteral(", la primera no mayor que la ultima."),
                   ui::vbExclamation);
        return false;
    }
    // The caller gets the corrected last page back through the reference. The first page needs no
    // correction, since it is either valid or refused.
    PaginaHasta = rango->hasta;
    const QString clave = claveNoNumerica();
    if (!clave.isEmpty()) {
        ui::MsgBox(QStringLiteral("El valor de ") + clave +
                       QStringLiteral(" en Mineria.ini falta o no es un numero; no se imprime."),
                   ui::vbExclamation);
        return false;
    }

    // The object is released after each finished job, so the next one starts with a new object
    // that holds no earlier pages.
    if (m.print.isNothing())
        m.print = automation::CreateObject(QStringLiteral("Quillan2.Cls_Main"));
    const automation::Object doc = m.print;
    QString errorName;
    bool errorFlag = false;
    QString blank = forms::launcherFolder() + QStringLiteral("FORMS\\blank.crn");
    for (qint32 p = PaginaDesde; p <= PaginaHasta; ++p) {
        doc.call(QStringLiteral("SET_NewPage"));
        // A copy is passed by reference, so whatever the object writes back does not reach the
        // stored printer name.
        QString printer = m.NombreImpresora;
        doc.call(QStringLiteral("SET_Printer"),
                 {Arg::byRef(printer), Arg::byRef(errorName), Arg::byRef(errorFlag), Arg(9)});
        // claveNoNumerica has already checked this value, so Val does not turn a missing setting
        // into 0 unnoticed.
        double areaX = vb::Val(leerIni(QStringLiteral("Printer"), QStringLiteral("AreaX")));
        double areaY = vb::Val(leerIni(QStringLiteral("Printer"), QStringLiteral("AreaY")));
        doc.call(
            QStringLiteral("SET_AreaImpresion"),
            {Arg::byRef(areaX), Arg::byRef(areaY), Arg::byRef(errorName), Arg::byRef(errorFlag)});
        const udtRangoPagina lines = RangoDePagina(p);
        QStringList text;
        // Both ends are included, and the indexes count from 1 like the lines of the text.
        for (qint32 i = lines.Desde; i <= lines.Hasta; ++i)
            text << m.TextoCertificado.at(i);
        agregarTexto(doc, QString::number(p), "HojaNro", errorName, errorFlag);
        // This is the last page of the job: printing 2 to 3 of 5 pages puts 3 here on both.
        agregarTexto(doc, QString::number(PaginaHasta), "HojasTotal", errorName, errorFlag);
        agregarTexto(doc, text.join(vb::vbCrLf), "TextBloq", errorName, errorFlag);
        QString x = QStringLiteral("0");
        QString y = QStringLiteral("0");
        QString width = QStringLiteral("190");
        QString height = QStringLiteral("278");
        doc.call(QStringLiteral("SET_AgregarImagen"),
                 {Arg::byRef(blank), Arg::byRef(x), Arg::byRef(y), Arg::byRef(width),
                  Arg::byRef(height), Arg::byRef(errorName), Arg::byRef(errorFlag)});
    }
    QString printer = m.NombreImpresora;
    // Called once, after all the pages have been added, so the whole range goes out as one job.
    doc.call(QStringLiteral("Imprimir"),
             {Arg::byRef(printer), Arg::byRef(errorName), Arg::byRef(errorFlag), Arg(9)});
    m.print.reset();
    return true;
}

}  // namespace mineria
