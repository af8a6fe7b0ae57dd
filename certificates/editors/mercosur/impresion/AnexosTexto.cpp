#include "impresion/AnexosTexto.h"

#include "db/Recordset.h"
#include "printing/Printer.h"
#include "shell/ModIni.h"
#include "vb/Conversions.h"
#include "vb/DoEvents.h"

namespace mercosur {

namespace {

// Doubles as the default fill and as the whole content of a blank line.
const QString kBlanco = QStringLiteral(" ");
// Same indent as the one typed into the fixed sentences, so stored values start in the same column
// as the text around them.
const QString kSangria = QStringLiteral("            ");          // twelve blanks
// Twelve blanks plus the three characters of "A) ", so long texts line up under the words of their
// heading and not under its letter.
const QString kSangriaTexto = QStringLiteral("               ");  // fifteen blanks
// Characters in a 14 point title line. The font is monospaced, so the width in characters has to
// shrink as the size grows: 68 at 14 points covers nearly the same paper as the 84 used at 11
// points.
constexpr int kAnchoTitulo = 68;
// The line where the closing paragraph of Anexo I starts is 62: it follows 61 lines.
constexpr int kLineasAntesDelCierre = 61;
// Counts below this are padded up to kLineasAntesDelCierre. The highest one, 59, still gets 61 -
// 59 = 2 blank lines, so the closing paragraph never touches the text above it.
constexpr int kLimiteRelleno = 60;

// A stored value as printed: Null as nothing, numbers in the user's notation.
QString texto(const QVariant& value) {
    // Tested before the type, so a Null in a numeric column prints as nothing and does not reach
    // vb::CStr.
    if (!value.isValid() || value.isNull()) {
        return {};
    }
    switch (value.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Int:
        case QMetaType::LongLong:
            return vb::CStr(value);
        // Text passes unchanged. A date value would come out in Qt's ISO form, not in the user's
        // notation.
        default:
            return value.toString();
    }
}

QString centrado(const QString& text, int width, const QString& fill = kBlanco) {
    return ModIni::Alinear(QStringLiteral("C"), text, width, fill);
}

// Trims before aligning, so blanks stored around a value give way to the fill and leave no gap in
// a dotted line. centrado does not trim.
QString relleno(const QString& text, int width, const QString& fill) {
    return ModIni::Alinear(QStringLiteral("R"), text.trimmed(), width, fill);
}

// A long text in lines of `width` characters (line breaks count as characters), each trimmed
// and filled; one more line than whole widths, so an exact multiple ends in a line of fill.
QStringList trozos(const QString& text, int width, const QString& fill) {
    QStringList lines;
    // A text of 100 characters at width 80 gives 100 / 80 + 1 = 2 lines, of 80 and 20 characters.
    // An empty text gives 0 / 80 + 1 = 1 line, so its place on the form is kept.
    const qsizetype count = text.size() / width + 1;
    for (qsizetype k = 0; k < count; ++k) {
        // The cut goes by position alone, so a word that crosses the width is split between two
        // lines.
        lines << relleno(text.mid(k * width, width), width, fill);
    }
    return lines;
}

// Collects the lines of one or more documents. Each line takes the font size in force when it is
// added; a later tamano does not alter lines already there, and the size carries over when a
// document is closed.
class Redaccion {
public:
    void tamano(double points) { tamano_ = points; }
    void linea(const QString& text) { actual_.append({tamano_, text}); }
    void lineas(const QStringList& texts) {
        for (const QString& t : texts) {
            linea(t);
        }
    }
    // Zero or a negative count adds nothing.
    void blancos(int n) {
        for (int i = 0; i < n; ++i) {
            linea(kBlanco);
        }
    }
    // Counts the open document only and starts again from zero after cerrarDocumento. Lines count
    // alike whatever their font size.
    int contadas() const { return int(actual_.size()); }
    void cerrarDocumento() {
        documentos_.append(actual_);
        actual_.clear();
    }
    // Closes the open document first, so this is the last call on a Redaccion: a second one would
    // append an empty document, which would then be printed too.
    QList<DocumentoAnexo> documentos() {
        cerrarDocumento();
        return documentos_;
    }

private:
    double tamano_ = 9;
    DocumentoAnexo actual_;
    QList<DocumentoAnexo> documentos_;
};

// A position past the end gives an invalid value, which texto prints as nothing. A short or empty
// row therefore yields the form with its gaps unfilled instead of an access out of range.
QVariant columna(const QVariantList& fila, int index) {
    return index < fila.size() ? fila.at(index) : QVariant();
}

// Fifteen blanks plus 80 characters end at column 95, the same right edge as the dotted lines of
// Anexo I.
void textoLargo(Redaccion& r, const QString& text) {
    const QStringList pieces = trozos(text, 80, kBlanco);
    for (const QString& piece : pieces) {
        r.linea(kSangriaTexto + piece);
    }
}

// Reads four consecutive columns starting at `pais`: country, code, value and percentage. The B_
// and C_ groups must each keep that order in columnasAnexoI.
void materiales(Redaccion& r, const QVariantList& fila, int pais) {
    r.linea(QStringLiteral("             - País de Procedencia:  ") + texto(columna(fila, pais)));
    r.linea(QStringLiteral("             - Código N.C.M. / NALADISA:  ") +
            texto(columna(fila, pais + 1)));
    r.linea(QStringLiteral("             - VALOR CIF puerto de embarque en U$S:  ") +
            texto(columna(fila, pais + 2)));
    r.linea(QStringLiteral("             - Porcentaje de perticipación en el total:  ") +
            texto(columna(fila, pais + 3)));
}

// Returns the values in the order of `columnas`, or an empty list when the certificate has no row;
// only the first row found is read. Table and column names are pasted into the statement because
// they cannot be bound, so they must come from constants in the code; the certificate number is
// bound.
QList<QVariant> leerFila(const QString& tabla, const QStringList& columnas, const QString& nro) {
    const db::Recordset rs =
        ModIni::AbrirRecordset(QStringLiteral("SELECT %1 FROM %2 WHERE NRO_CERTIFICADO = ?")
                                   .arg(columnas.join(QStringLiteral(", ")), tabla),
                               false, {nro});
    QVariantList fila;
    if (rs.eof()) {
        return fila;
    }
    for (int i = 0; i < columnas.size(); ++i) {
        fila << rs.value(i);
    }
    return fila;
}

}  // namespace

// The order is the contract with documentosAnexoI, which asks for values by position: FACTURA_NRO
// is 0, B_PAIS is 10, C_PAIS is 15 and C_PORCENTAJE is 18. A column added in the middle shifts
// every position after it, so a new one belongs at the end.
const QStringList& columnasAnexoI() {
    static const QStringList columns = {QStringLiteral("FACTURA_NRO"),
                                        QStringLiteral("FACTURA_FECHA"),
                                        QStringLiteral("ACUERDO"),
                                        QStringLiteral("NOMBRE_PRODUCTO"),
                                        QStringLiteral("IDENT_ARANCELARIA"),
                                        QStringLiteral("LUGAR_PRODUCCION"),
                                        QStringLiteral("VALOR_FOB"),
                                        QStringLiteral("BREVE_DESCRIPCION"),
                                        QStringLiteral("A_DESCRIPCION"),
                                        QStringLiteral("B_DESCRIPCION"),
                                        QStringLiteral("B_PAIS"),
                                        QStringLiteral("B_CODIGO"),
                                        QStringLiteral("B_VALOR"),
                                        QStringLiteral("B_PORCENTAJE"),
                                        QStringLiteral("C_DESCRIPCION"),
                                        QStringLiteral("C_PAIS"),
                                        QStringLiteral("C_CODIGO"),
                                        QStringLiteral("C_VALOR"),
                                        QStringLiteral("C_PORCENTAJE")};
    return columns;
}

// documentosAnexoII reads these by position, from ACUERDO at 0 to FACTURA_FECHA at 5.
const QStringList& columnasAnexoII() {
    static const QStringList columns = {QStringLiteral("ACUERDO"),
                                        QStringLiteral("PAIS_DESTINO"),
                                        QStringLiteral("FECHA_PRESENTACION"),
                                        QStringLiteral("FECHA_VTO"),
                                        QStringLiteral("FACTURA_NRO"),
                                        QStringLiteral("FACTURA_FECHA")};
    return columns;
}

// Gives one document, or two when the long texts push the closing block off the first. Every line
// added before that test counts towards it, so adding or removing a fixed line changes how much
// stored text fits on the first document.
QList<DocumentoAnexo> documentosAnexoI(const QVariantList& fila) {
    const auto valor = [&fila](int index) { return texto(columna(fila, index)); };
    Redaccion r;
    r.tamano(14);
    r.blancos(3);
    r.linea(centrado(QStringLiteral("ANEXO I"), kAnchoTitulo));
    r.blancos(1);
    r.linea(centrado(QStringLiteral("DECLARACION JURADA"), kAnchoTitulo));

    r.tamano(11);
    r.blancos(1);
    r.linea(QStringLiteral(
        "          PARA CONOCIMIENTO DE LA ASOCIACION DE IMPORTADORES Y EXPORTADORES DE"));
    r.linea(QStringLiteral("          LA REPUBLICA ARGENTINA, A.I.E.R.A.:"));
    r.blancos(1);

    r.tamano(9);
    r.linea(
        QStringLiteral("            Declaramos bajo juramento que los datos que se consignan "
                       "a continuación son el fiel"));
    r.linea(
        QStringLiteral("            reflejo de la verdad y se corresponden con los de la "
                       "factura comercial Nº.........."));
    // The invoice numbers may take several lines. Each is 12 blanks plus 83 characters, ending at
    // column 95.
    const QStringList factura = trozos(valor(0), 83, QStringLiteral("."));
    for (const QString& piece : factura) {
        r.linea(kSangria + piece);
    }
    // The 21 characters of the label plus 74 also end at column 95; a change of wording needs the
    // opposite change of width.
    r.linea(QStringLiteral("            de fecha ") + relleno(valor(1), 74, QStringLiteral(".")));
    r.linea(
        QStringLiteral("            mencionado, el que  cumple con los requisitos y "
                       "condiciones de las normas de origen"));
    r.linea(QStringLiteral("            del Acuerdo ") +
            centrado(valor(2), 20, QStringLiteral(".")));
    r.blancos(2);
    r.linea(QStringLiteral("            NOMBRE DEL PRODUCTO:  ") + valor(3));
    r.linea(QStringLiteral("            IDENTIFICACIÓN ARANCELARIA:  ") + valor(4));
    // The value, position 6, is printed before the place of production, position 5: the form does
    // not follow the column order here.
    r.linea(QStringLiteral("            VALOR FOB:  ") + valor(6));
    r.linea(QStringLiteral("            LUGAR DE PRODUCCIÓN:  ") + valor(5));
    r.linea(QStringLiteral("            BREVE DESCRIPCIÓN DEL PROCESO PRODUCTIVO:"));
    r.blancos(1);
    textoLargo(r, valor(7));

    r.blancos(1);
    r.linea(
        QStringLiteral("            A) DENOMINACIÓN  DE  LOS  MATERIALES, COMPONENTES  Y/O  "
                       "PARTES Y PIEZAS NACIONALES:"));
    r.blancos(1);
    textoLargo(r, valor(8));

    r.blancos(1);
    r.linea(
        QStringLiteral("            B) MATERIALES,  COMPONENTES  Y/O  PARTES  Y  PIEZAS "
                       "ORIGINARIOS  DEL  PAIS O PAISES"));
    r.linea(QStringLiteral("               SIGNATARIOS DEL ACUERDO:"));
    r.blancos(1);
    textoLargo(r, valor(9));
    r.blancos(1);
    // Positions 10 to 13, the B_ columns.
    materiales(r, fila, 10);
    r.blancos(2);

    r.linea(
        QStringLiteral("            C) MATERIALES,  COMPONENTES  Y/O  PARTES  Y  PIEZAS NO "
                       "ORIGINARIOS DEL O LOS PAISES"));
    r.linea(
        QStringLiteral("               SIGNATARIOS (incluiso los adquiridos en el mercado "
                       "local):"));
    r.blancos(1);
    textoLargo(r, valor(14));
    r.blancos(1);
    // Positions 15 to 18, the C_ columns; 14 is the description printed just above.
    materiales(r, fila, 15);
    r.blancos(2);

    // The closing block stands at the foot of the page; when the declaration leaves no room
    // for it there, it goes on a document of its own.
    if (r.contadas() < kLimiteRelleno) {
        r.blancos(kLineasAntesDelCierre - r.contadas());
    } else {
        // From here on the lines belong to a second document, which imprimirDocumentos sends as a
        // separate job under the same name.
        r.cerrarDocumento();
        r.tamano(9);
        r.blancos(10);
    }
    r.linea(
        QStringLiteral("            Asimismo, declaramos que la certificación que  se  "
                       "solicita  no  ha  sido rechazada"));
    r.linea(
        QStringLiteral("            con  motivo  de  presentaciones  anteriores ante otras "
                       "entidades habilitadas, y que"));
    r.linea(
        QStringLiteral("            hemos tomado conocimiento  de  las condiciones  para los "
                       "Porcesos de Verificación y"));
    r.linea(
        QStringLiteral("            Control y del Régimen de Procedimientos y Sanciones "
                       "Administrativas."));
    r.blancos(3);
    r.linea(QStringLiteral("            Sello de la Empresa:"));
    r.blancos(2);
    r.linea(QStringLiteral("            Firma y Aclaración:"));
    r.blancos(2);
    r.linea(QStringLiteral("            Lugar y Fecha:"));
    return r.documentos();
}

// Always gives a single document. Nothing is anchored to the foot of the page: extra invoice lines
// simply push the rest down, from 37 lines in all when the invoice numbers take one.
QList<DocumentoAnexo> documentosAnexoII(const QVariantList& fila) {
    const auto valor = [&fila](int index) { return texto(columna(fila, index)); };
    Redaccion r;
    r.tamano(14);
    r.blancos(3);
    r.linea(centrado(QStringLiteral("ANEXO II"), kAnchoTitulo));
    r.blancos(1);
    r.linea(centrado(QStringLiteral("PRODUCTOS EXPORTADOS REGULARMENTE"), kAnchoTitulo));

    r.tamano(11);
    r.blancos(1);
    r.linea(centrado(QStringLiteral("PARA CONOCIMIENTO DE LA CAMARA DE EXPORTADORES DE LA"), 84));
    r.linea(centrado(QStringLiteral("REPUBLICA ARGENTINA - C.E.R.A."), 84));
    r.blancos(2);

    r.tamano(10);
    r.linea(QStringLiteral("            ACUERDO N°:  ") + valor(0));
    r.blancos(1);
    r.linea(QStringLiteral("            PAIS DE DESTINO:  ") + valor(1));
    r.blancos(2);
    r.linea(QStringLiteral(
        "            Declaramos  bajo  juramento  que  la  certificación  que  se  solicita"));
    r.linea(QStringLiteral(
        "            se ajusta a  la  Declaración  Jurada  presentada  a  esa  entidad  el:"));
    // The dotted lines of this annex end at column 82: 12 + 70 here, 31 + 50 and the comma in the
    // next one, 18 + 64 for the invoice date.
    r.linea(kSangria + relleno(valor(2), 70, QStringLiteral(".")));
    r.linea(QStringLiteral("            y con vencimiento: ") +
            relleno(valor(3), 50, QStringLiteral(".")) + QLatin1Char(','));
    r.linea(QStringLiteral(
        "            copia de la cual se acompaña y que además, tanto el proceso productivo"));
    r.linea(QStringLiteral(
        "            como los  materiales  intervinientes  y  origenes de los mismos no han"));
    r.linea(QStringLiteral("            sufrido modificaciones"));
    r.blancos(1);
    r.linea(QStringLiteral(
        "            Declaramos asimismo que la certificación que  se solicita  no ha  sido"));
    r.linea(QStringLiteral(
        "            rechazada con motivo de presentaciones anteriores ante otras entidades"));
    r.linea(QStringLiteral("            habilitadas."));
    r.blancos(1);
    r.linea(QStringLiteral(
        "            La presente  Declaración  se  corresponde  con la factura comercial Nº"));
    const QStringList factura = trozos(valor(4), 70, QStringLiteral("."));
    for (const QString& piece : factura) {
        r.linea(kSangria + piece);
    }
    r.linea(QStringLiteral("            fecha ") + relleno(valor(5), 64, QStringLiteral(".")));
    r.blancos(5);
    r.linea(QStringLiteral("            Lugar y Fecha:"));
    return r.documentos();
}

// Takes no row because nothing in it depends on the certificate. The layout is fixed at 61 lines,
// with the blanks before each label leaving room to fill it in by hand.
QList<DocumentoAnexo> documentosAnexoIII() {
    Redaccion r;
    r.tamano(14);
    r.blancos(9);
    r.linea(centrado(QStringLiteral("ANEXO III"), kAnchoTitulo));
    r.blancos(1);
    r.linea(centrado(QStringLiteral("ACUERDOS MERCOSUR - ALADI"), kAnchoTitulo));

    r.tamano(11);
    r.blancos(2);
    r.linea(QStringLiteral(
        "          PARA CONOCIMIENTO DE LA ASOCIACION DE IMPORTADORES Y EXPORTADORES DE"));
    r.linea(QStringLiteral("          LA REPUBLICA ARGENTINA, A.I.E.R.A.:"));
    r.blancos(2);

    r.tamano(9);
    r.lineas(
        {QStringLiteral("            Hemos tomado conocimiento fehaciente del  Régimen  de  "
                        "Procedimientos  y  Sanciones"),
         QStringLiteral("            Administrativas establecido en los Acuerdos referidos "
                        "aceptando los términos de los"),
         QStringLiteral("            mismos y sujetándonos a las disposiciones establecidas.")});
    r.blancos(2);
    r.lineas({QStringLiteral("            Por otra parte nos comprometemos a suministrar a  esa "
                             "Entidad toda  la  información"),
              QStringLiteral("            que nos sea solicitada, en los plazos requeridos, "
                             "vinculada a los Procedimientos de"),
              QStringLiteral("            Verificación y Control establecidos en el Régimen de "
                             "Origen de los Acuerdos citados"),
              QStringLiteral("            y facultamos a que se realicen visitas de verificación  "
                             "con el  objeto  de examinar"),
              QStringLiteral("            los procesos productivos, las instalaciones utilizadas "
                             "en la producción del bien en"),
              QStringLiteral("            cuestión, como así también otras acciones que "
                             "contribuyan  a  la  verificación  del"),
              QStringLiteral("            origen.")});
    r.blancos(2);
    r.lineas({QStringLiteral("            Asimismo facultamos a esa  Entidad  a  realizar  "
                             "inspecciones  para  confrontar  la"),
              QStringLiteral("            información  de  la  declaración  correspondiente  a  la"
                             "   presente  certificación,"),
              QStringLiteral("            asumiendo los costos correspondientes a dicha acción.")});
    r.blancos(2);
    r.lineas({QStringLiteral("            Por otra parte, se deja constancia  que  en  virtud  de  "
                             "la  documentación  que  se"),
              QStringLiteral("            acompaña, el que suscribe el presente documento se "
                             "encuentra legalmente  habilitado"),
              QStringLiteral("            para hacerlo en nombre de la empresa a quien "
                             "representa.")});
    r.blancos(4);
    r.linea(QStringLiteral("            Lugar y Fecha:"));
    r.blancos(3);
    r.linea(QStringLiteral("            Razón Social:"));
    r.blancos(3);
    r.linea(QStringLiteral("            Firma Autorizada:"));
    r.blancos(3);
    r.linea(QStringLiteral("            Aclaración de la Firma:"));
    r.blancos(3);
    r.linea(QStringLiteral("            Sello de la Empresa:"));
    return r.documentos();
}

// Prints each document as its own job on the given printer. The name and font are set again for
// every document, so none depends on what the previous job or another caller left in the printer.
void imprimirDocumentos(printing::Printer& printer, const QList<DocumentoAnexo>& documentos,
                        const QString& nombre) {
    for (const DocumentoAnexo& documento : documentos) {
        printer.setDocumentName(nombre);
        // The layouts count characters to centre titles and align dotted edges, which only works
        // in a monospaced font.
        printer.setFontName(QStringLiteral("Courier New"));
        printer.setFontBold(false);
        printer.setFontItalic(false);
        for (const LineaAnexo& linea : documento) {
            // Set before the test below, because textHeight depends on the font size in force. The
            // test on currentY keeps a line at the very top of a sheet from asking for yet another
            // sheet.
            printer.setFontSize(linea.tamano);
            // A line that would run past the foot of the sheet starts the next one, as the
            // printer object does on its own when lines are printed one under the other.
            if (printer.currentY() > 0 &&
                printer.currentY() + printer.textHeight() > printer.scaleHeight()) {
                printer.newPage();
            }
            printer.print(linea.texto);
        }
        // The page opened here is never drawn on, so no empty sheet comes out.
        printer.newPage();
        printer.endDoc();
    }
    // Lets pending events run before returning, so other handlers of the program may execute
    // before the caller goes on.
    vb::DoEvents();
}

void ImprimeAnexoI(const QString& nroCertificado) {
    const QVariantList fila =
        leerFila(QStringLiteral("DETALLE_DDJJ"), columnasAnexoI(), nroCertificado);
    // No stored declaration means nothing is printed, and the caller is not told.
    if (fila.isEmpty()) {
        return;
    }
    imprimirDocumentos(printing::CurrentPrinter(), documentosAnexoI(fila),
                       QStringLiteral("Anexo I"));
}

// Like ImprimeAnexoI, prints nothing when the certificate has no row in its table.
void ImprimeAnexoII(const QString& nroCertificado) {
    const QVariantList fila =
        leerFila(QStringLiteral("DETALLE_ANEXOII"), columnasAnexoII(), nroCertificado);
    if (fila.isEmpty()) {
        return;
    }
    imprimirDocumentos(printing::CurrentPrinter(), documentosAnexoII(fila),
                       QStringLiteral("Anexo II"));
}

// Prints unconditionally, having no stored row to look for; whether the annex is wanted is for the
// caller to decide.
void ImprimeAnexoIII() {
    imprimirDocumentos(printing::CurrentPrinter(), documentosAnexoIII(),
                       QStringLiteral("Anexo III"));
}

}  // namespace mercosur
