// The slip's three parts, printed by the print library over the picture of the blank slip.
#include "ostrabe/Mod_Imprimir.h"

#include <cmath>
#include <optional>

#include "automation/CreateObject.h"
#include "formkit/Controls.h"
#include "formkit/basGlobal.h"
#include "ostrabe/Frm_NotaCredito.h"
#include "ostrabe/Mod_Main.h"
#include "printing/Printer.h"
#include "vb/Conversions.h"
#include "vb/VbError.h"

namespace ostrabe {

using automation::Arg;
using automation::Object;

namespace {

// Fields are numbered from 1 as in the INI keys, so the arrays hold kCampos + 1 strings and slot 0
// stays unused.
constexpr int kCampos = 37;
const QString kPrograma = QStringLiteral("Boleta de Deposito");

// The relative path is appended as it is, so TraerUbicacion() has to end in a separator.
QString archivoFormato() {
    return TraerUbicacion() + QStringLiteral("cfg\\BolDep.INI");
}

QString leer(const QString& section, const QString& key) {
    return forms::gf_LeerINI(section, key, archivoFormato());
}

// Builds a layout key with the field number padded to three digits: clave("p", 7, "x") is "p007x"
// and clave("f", 31) is "f031".
QString clave(const char* prefix, int field, const char* suffix = "") {
    return QLatin1String(prefix) + QStringLiteral("%1").arg(field, 3, 10, QLatin1Char('0')) +
           QLatin1String(suffix);
}

// The document of one copy and the out-parameters every call of it shares.
class Copia {
public:
    Copia() : doc_(automation::CreateObject(QStringLiteral("Quillan2.Cls_Main"))) {}
    void impresora() {
        // Passed by reference from a local copy, so anything the library writes back does not
        // reach the module's setting.
        QString printer = module().printerName;
        doc_.call(QStringLiteral("SET_Printer"),
                  {Arg::byRef(printer), Arg::byRef(error_), Arg::byRef(flag_)});
    }
    void pagina() { doc_.call(QStringLiteral("SET_NewPage")); }
    void area(double ancho, double alto) {
        doc_.call(QStringLiteral("SET_AreaImpresion"),
                  {Arg::byRef(ancho), Arg::byRef(alto), Arg::byRef(error_), Arg::byRef(flag_)});
    }
    // The text is the caller's own string, here a slot of camposImpresion(), while the other
    // arguments are copies. A value written back into the text would therefore stay in the field
    // for the next part.
    void texto(QString& text, QString x, QString y, QString font, QString size,
               QString orientation) {
        doc_.call(
            QStringLiteral("SET_AgregoTexto"),
            {Arg::byRef(text), Arg::byRef(x), Arg::byRef(y), Arg::byRef(font), Arg::byRef(size),
             Arg::byRef(orientation), Arg::byRef(error_), Arg::byRef(flag_)});
    }
    void fondo() {
        QString path = module().formsFolder + QStringLiteral("Bdp.Crn");
        QString x = QStringLiteral("0"), y = QStringLiteral("0"), w = QStringLiteral("177"),
                h = QStringLiteral("274");
        doc_.call(QStringLiteral("SET_AgregarImagen"),
                  {Arg::byRef(path), Arg::byRef(x), Arg::byRef(y), Arg::byRef(w), Arg::byRef(h),
                   Arg::byRef(error_), Arg::byRef(flag_)});
    }
    void imprimir() {
        QString programa = kPrograma;
        bool dialogo = true;
        doc_.call(QStringLiteral("ImprimirINICFGPROG"),
                  {Arg::byRef(programa), Arg::byRef(dialogo)});
    }
    void liberar() { doc_.reset(); }

private:
    Object doc_;
    QString error_;
    bool flag_ = false;
};

// Chooses the reader by whether the value may carry a point or a comma as its decimal mark. Sizes
// and offsets ask for that; COUNT does not.
double numeroIni(const QString& section, const QString& key, bool eitherMark) {
    QVariant value = leer(section, key);
    return eitherMark ? forms::gf_VALORex(value, 0) : forms::gf_NUMEROex(value);
}

// Fields 1 to `count` of one part; `desplazar` moves every Y down by the second part's offset,
// `titulo` prints the part's title in the small fixed font of the depositor's copy.
void parte(Copia& copia, int count, std::optional<double> desplazar, bool tituloFijo, int& linea) {
    QVector<QString>& campos = camposImpresion();
    for (int i = 1; i <= count; ++i) {
        // linea belongs to ImprimirNew() and survives an exception, so a failure in field 12 is
        // reported as 212.
        linea = 200 + i;
        // Without an offset the Y goes on exactly as the text in the INI. With one it becomes a
        // number and back: 20 and an offset of 148.5 give 168.5.
        QString y = leer(QStringLiteral("CFG"), clave("p", i, "y"));
        if (desplazar)
            y = vb::Str(vb::Val(y) + *desplazar);
        const bool fijo = tituloFijo && i == 36;
        copia.texto(campos[i], leer(QStringLiteral("CFG"), clave("p", i, "x")), y,
                    fijo ? QStringLiteral("Tahoma") : leer(QStringLiteral("Font"), clave("f", i)),
                    fijo ? QStringLiteral("6") : leer(QStringLiteral("Size"), clave("s", i)),
                    leer(QStringLiteral("ALINEA"), clave("a", i)));
    }
}

// Copies the entry window's current texts, saved or not, into the numbered fields. Fields 34 and
// 36 get the values of the first part; ImprimirNew() changes them for the other two.
void llenarCampos() {
    const Frm_NotaCredito& w = ui::defaultInstance<Frm_NotaCredito>();
    QVector<QString>& f = camposImpresion();
    const char* const textos[] = {"txt_CuentaNro",
                                  "cbx_Aduanade",
                                  "txt_Codigo",
                                  "txt_ImportExport",
                                  "txt_CuitImpExp",
                                  "txt_Despachante",
                                  "txt_CuitDespach",
                                  "txt_ApellidoYNombre",
                                  "txt_DocuTipo",
                                  "txt_DocuNumero",
                                  "txt_DocuPaisEmisor",
                                  "txt_Efectivo",
                                  "txt_ImporteEfectivo",
                                  "txt_ChequeCertNro",
                                  "txt_ImporteChequeCert",
                                  "txt_ChequeOGiroNro",
                                  "txt_ImporteChequeOGiro",
                                  "txt_DescLineaBlanca",
                                  "txt_ImporteLineaBlanca",
                                  "txt_Cheque24hs",
                                  "txt_ImporteCheque24hs",
                                  "txt_Bco24hs"};
    // The position in textos decides the field: the first name goes to field 1 and the
    // twenty-second to field 22. Inserting a name would shift the fields after it, including the
    // amounts picked by number below.
    for (int i = 0; i < int(std::size(textos)); ++i)
        f[i + 1] = w.texto(textos[i]);
    for (int amount : {13, 15, 17, 19, 21})
        f[amount] = BlancoSiCero(f[amount]);
    f[23] = QStringLiteral(" ");
    f[24] = w.texto("txt_Cheque48hs");
    f[25] = BlancoSiCero(w.texto("txt_ImporteCheque48hs"));
    f[26] = w.texto("txt_Bco48hs");
    f[27] = QStringLiteral(" ");
    f[28] = w.texto("txt_Otros");
    f[29] = BlancoSiCero(w.texto("txt_ImporteOtros"));
    const QString total = BlancoSiCero(w.texto("txt_ImporteTotal"));
    // A single blank is how BlancoSiCero() marks a zero amount; the total, its words and their
    // second line are then all left blank.
    if (total == QLatin1String(" ")) {
        f[30] = f[31] = f[32] = QStringLiteral(" ");
    } else {
        f[30] = total;
        f[31] = w.texto("txt_ImporteLetras");
        // Set before the split, because PartirTexto() leaves field 32 alone when it finds no place
        // to cut.
        f[32] = QStringLiteral(" ");
        PartirTexto(f[31], 75);
    }
    f[33] = QStringLiteral(" ");
    f[34] = QStringLiteral("1");
    f[35] = QString();
    f[36] = QStringLiteral("PARA EL BANCO");
    f[37] = w.texto("Txt_Fecha");
}

}  // namespace

// One array for the whole program, created at the first call. ImprimirNew() assigns a new content
// to it and does not replace the object, so references to it remain valid.
QVector<QString>& camposImpresion() {
    static QVector<QString> campos(kCampos + 1);
    return campos;
}

// Prints one copy as a single document of two pages: parts one and two on the first, part three on
// the second. Gives false only for a COUNT above the field limit, which would fail again for each
// further copy. Other vb errors are shown and still give true, so the caller goes on to its next
// copy.
bool ImprimirNew() {
    // Number of the step under way, declared outside the try so that the handler can add it to the
    // error's place.
    int linea = 0;
    bool formatoValido = true;
    try {
        linea = 10;
        Copia copia;
        linea = 20;
        // Drops the texts of the previous copy, so none of them can show up in this one.
        camposImpresion() = QVector<QString>(kCampos + 1);
        linea = 30;
        copia.impresora();
        linea = 40;
        copia.pagina();
        linea = 50;
        const double ancho =
            numeroIni(QStringLiteral("PRINTER"), QStringLiteral("HOJACARTAX"), true);
        const double alto =
            numeroIni(QStringLiteral("PRINTER"), QStringLiteral("HOJACARTAY"), true);
        copia.area(ancho, alto);
        linea = 60;
        llenarCampos();
        linea = 70;
        // COUNT is rounded to a whole number. A count of 0 passes the check: the parts then add no
        // text and only the pictures are printed.
        const int count =
            int(vb::Round(numeroIni(QStringLiteral("GENERAL"), QStringLiteral("COUNT"), false)));
        // The slip has 37 fields: a larger count would print part of the copy and stop at the
        // first field past them, so the copy is refused before anything is added.
        formatoValido = count <= kCampos;
        // Caught by the handler below, which shows the message; formatoValido is already false by
        // then and becomes the result.
        if (!formatoValido)
            throw vb::Error(9, QStringLiteral("El archivo BolDep.INI indica COUNT=%1; la boleta "
                                              "tiene %2 campos, no se imprime")
                                   .arg(count)
                                   .arg(kCampos));
        linea = 80;
        parte(copia, count, std::nullopt, false, linea);
        linea = 90;
        QVector<QString>& campos = camposImpresion();
        // Only the part number and the title differ between the parts; the other fields keep their
        // texts.
        campos[34] = QStringLiteral("2");
        campos[36] = QStringLiteral("PARA LA AFIP");
        // Read with either decimal mark, like the printable area: "148.5" is never 1485.
        const double offset =
            numeroIni(QStringLiteral("FORMPARTE2"), QStringLiteral("OFFSET"), true);
        parte(copia, count, offset, false, linea);
        linea = 100;
        // Added once for the first page, after the texts of both its parts.
        copia.fondo();
        linea = 110;
        // Second page: the printer and the printable area are given again, with the sizes read for
        // the first.
        copia.pagina();
        copia.impresora();
        copia.area(ancho, alto);
        linea = 120;
        campos[34] = QStringLiteral("3");
        campos[36] = QStringLiteral("PARA EL DEPOSITANTE");
        // Uses the first part's positions without an offset, since it stands alone on its page.
        parte(copia, count, std::nullopt, true, linea);
        linea = 130;
        copia.fondo();
        linea = 140;
        // The only print call, made once both pages are complete; an error earlier on skips it.
        copia.imprimir();
        linea = 150;
        copia.liberar();
    } catch (const vb::Error& e) {
        forms::mostrarError(e.description(), QStringLiteral(" Frm_NotaCredito [ImprimirNew] ") +
                                                 QString::number(linea));
    }
    return formatoValido;
}

// Cuts the amount in words between fields 31 and 32 at the last space whose prefix fits in
// anchoMm. Text meant to stay whole has to end in a space: the first try is then the full text,
// and field 32 gets just that space. If no prefix fits, both fields stay as they are.
void PartirTexto(QString& texto, int anchoMm) {
    printing::Printer& printer = printing::CurrentPrinter();
    printing::SetCurrentPrinter(module().printerName);
    // textWidth() then answers in millimetres, the unit of anchoMm.
    printer.setScaleMode(printing::Printer::Millimetres);
    // Measured as it prints: in the words' own font and size.
    const QString font = leer(QStringLiteral("Font"), clave("f", 31));
    const double size = vb::Val(leer(QStringLiteral("Size"), clave("s", 31)));
    // A font or size absent from the INI leaves the printer's own in use.
    if (!font.isEmpty())
        printer.setFontName(font);
    if (size > 0)
        printer.setFontSize(size);
    for (int n = int(texto.size()); n >= 0; --n) {
        const QString prefix = texto.left(n);
        if (!prefix.endsWith(u' '))
            continue;
        // The width is rounded to whole millimetres first, so with a limit of 75 a prefix of 75.4
        // still fits.
        if (std::nearbyint(std::fabs(printer.textWidth(prefix))) <= anchoMm) {
            QVector<QString>& campos = camposImpresion();
            // Taken before field 31 is assigned: the caller passes that field as texto, so the
            // assignment shortens texto too. The space at the cut goes to both lines: "CIEN MIL"
            // cut at n = 5 gives "CIEN " and " MIL".
            const QString resto = texto.mid(n - 1);
            campos[31] = prefix;
            campos[32] = resto;
            return;
        }
    }
}

}  // namespace ostrabe
