/*
 * Checks the printed text of the three annexes line by line, and the command that prints a
 * selection of them through the printer dialog. Each test puts values into the annex rows of one
 * certificate, calls a print function while a printing::Recorder is in place, and compares the
 * recorded documents with lines built here. The rows are emptied and written again before every
 * test and every data row, so a test only sets the field it is about. Line positions count from 0
 * in the code, while the comments count sheet lines from 1.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QtTest/QtTest>

#include "ShellFixture.h"
#include "TestHelpers.h"
#include "impresion/AnexosTexto.h"
#include "impresion/ImpresionAnexos.h"
#include "printing/Printer.h"
#include "printing/Printers.h"
#include "printing/Recorder.h"
#include "shell/frmImpresora.h"
#include "ui/DialogScript.h"
#include "ui/ImageCombo.h"
#include "ui/MsgBox.h"

namespace {

QString sp(int n) {
    return QString(n, QLatin1Char(' '));
}
QString dots(int n) {
    return QString(n, QLatin1Char('.'));
}
// A blank line is recorded as a single space, not as an empty string, so the expected lists must
// hold spaces too.
QStringList blancos(int n) {
    return QStringList(n, QStringLiteral(" "));
}

const QString kNro = QStringLiteral("1/20");

// The lines of Anexo I for a row saved with every box empty, as the declaration is laid out.
QStringList anexoIVacio() {
    // The text before the page fill takes 52 lines, at positions 0 to 51. The line numbers in
    // anexoIFields_data and the arithmetic in anexoIPageFill both depend on this layout, so a line
    // added here shifts them.
    QStringList l;
    l << blancos(3) << sp(30) + "ANEXO I" + sp(31) << blancos(1)
      << sp(25) + "DECLARACION JURADA" + sp(25);
    l << blancos(1)
      << "          PARA CONOCIMIENTO DE LA ASOCIACION DE IMPORTADORES Y EXPORTADORES DE"
      << "          LA REPUBLICA ARGENTINA, A.I.E.R.A.:" << blancos(1);
    l << "            Declaramos bajo juramento que los datos que se consignan a continuación "
         "son el fiel"
      << "            reflejo de la verdad y se corresponden con los de la factura comercial "
         "Nº..........";
    // The invoice number has a field of 83 characters and the date one of 74; an empty field
    // prints as dots over its full width.
    l << sp(12) + dots(83) << "            de fecha " + dots(74)
      << "            mencionado, el que  cumple con los requisitos y condiciones de las normas "
         "de origen"
      << "            del Acuerdo " + dots(20) << blancos(2);
    // An empty text leaves the label with its two trailing blanks, whereas the numeric VALOR_FOB
    // of 0.0 prints as 0. The description is a block of 80 characters behind an indent of 15, so
    // an empty one is still a line of 95 blanks.
    l << "            NOMBRE DEL PRODUCTO:  "
      << "            IDENTIFICACIÓN ARANCELARIA:  "
      << "            VALOR FOB:  0"
      << "            LUGAR DE PRODUCCIÓN:  "
      << "            BREVE DESCRIPCIÓN DEL PROCESO PRODUCTIVO:" << blancos(1) << sp(95);
    l << blancos(1)
      << "            A) DENOMINACIÓN  DE  LOS  MATERIALES, COMPONENTES  Y/O  PARTES Y PIEZAS "
         "NACIONALES:"
      << blancos(1) << sp(95);
    l << blancos(1)
      << "            B) MATERIALES,  COMPONENTES  Y/O  PARTES  Y  PIEZAS ORIGINARIOS  DEL  "
         "PAIS O PAISES"
      << "               SIGNATARIOS DEL ACUERDO:" << blancos(1) << sp(95);
    // Sections B and C carry the same four lines, which is why one list serves both. In the whole
    // text they stand at positions 35 to 38 and 46 to 49.
    const QStringList materiales = {
        "             - País de Procedencia:  ", "             - Código N.C.M. / NALADISA:  ",
        "             - VALOR CIF puerto de embarque en U$S:  0",
        "             - Porcentaje de perticipación en el total:  "};
    l << blancos(1) << materiales << blancos(2);
    l << "            C) MATERIALES,  COMPONENTES  Y/O  PARTES  Y  PIEZAS NO ORIGINARIOS DEL O "
         "LOS PAISES"
      << "               SIGNATARIOS (incluiso los adquiridos en el mercado local):" << blancos(1)
      << sp(95);
    l << blancos(1) << materiales << blancos(2);
    // 52 lines of text and 9 blank ones make 61, which puts the closing paragraph at position 61.
    l << blancos(9);  // page fill: the closing paragraph starts on line 62
    l << "            Asimismo, declaramos que la certificación que  se  solicita  no  ha  sido "
         "rechazada"
      << "            con  motivo  de  presentaciones  anteriores ante otras entidades "
         "habilitadas, y que"
      << "            hemos tomado conocimiento  de  las condiciones  para los Porcesos de "
         "Verificación y"
      << "            Control y del Régimen de Procedimientos y Sanciones Administrativas.";
    l << blancos(3) << "            Sello de la Empresa:" << blancos(2)
      << "            Firma y Aclaración:" << blancos(2) << "            Lugar y Fecha:";
    return l;
}

// Joins the pages of a document into one list, so a position counts on across a page break.
QStringList textos(const printing::PrintedDocument& document) {
    QStringList all;
    for (const printing::PrintedPage& page : document.pages) {
        all << printing::Recorder::texts(page);
    }
    return all;
}

}  // namespace

class TestImpresionAnexos : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs initTestCase once before the tests and init before each test function, and
    // again before each row of a _data function. That is what lets the data rows change the same
    // certificate without disturbing one another.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void anexoIEmptyRow();
    void anexoIFields_data();
    void anexoIFields();
    void anexoIPageFill_data();
    void anexoIPageFill();
    void anexoII();
    void anexoIII();
    void printCommand_data();
    void printCommand();
    void cancelledPrintsNothing();
    void missingRowsAreSkipped();

private:
    // The certificate's annex rows as a save leaves them with every box empty.
    void filasVacias(const QString& nro) const;
    void poner(const QString& tabla, const QString& columna, const QVariant& valor) const;

    ShellFixture fixture_;
};

void TestImpresionAnexos::initTestCase() {
    // The expected amounts are written with a decimal comma, as in 12,5 and 1234,5, so the
    // separator has to be fixed whatever the machine's own settings are.
    fixture_.env().setDecimalSeparator(QLatin1Char(','));
    QVERIFY(fixture_.start());
}

void TestImpresionAnexos::cleanupTestCase() {
    fixture_.stop();
}

void TestImpresionAnexos::init() {
    // Both tables are emptied completely, not just for kNro, so no other certificate has annex
    // rows while a test runs.
    fixture_.exec(QStringLiteral("DELETE FROM DETALLE_DDJJ"));
    fixture_.exec(QStringLiteral("DELETE FROM DETALLE_ANEXOII"));
    filasVacias(kNro);
}

void TestImpresionAnexos::filasVacias(const QString& nro) const {
    // There is no column list, so the values must match the table's columns in number and order.
    // The three 0.0 are the numeric columns; the rest are empty strings, not NULL.
    fixture_.exec(QStringLiteral("INSERT INTO DETALLE_DDJJ VALUES (?, '', '', '', '', '', '', 0.0, "
                                 "'', '', '', '', '', 0.0, '', '', '', '', 0.0, '')"),
                  {nro});
    fixture_.exec(QStringLiteral("INSERT INTO DETALLE_ANEXOII VALUES (?, '', '', '', '', '', '')"),
                  {nro});
}

// Changes one column of the row that init wrote for kNro. An UPDATE that finds no row changes
// nothing, so the row has to exist first.
void TestImpresionAnexos::poner(const QString& tabla, const QString& columna,
                                const QVariant& valor) const {
    // Table and column names come from the test's own table of cases.
    fixture_.exec(
        QStringLiteral("UPDATE %1 SET %2 = ? WHERE NRO_CERTIFICADO = ?").arg(tabla, columna),
        {valor, kNro});
}

void TestImpresionAnexos::anexoIEmptyRow() {
    printing::Recorder recorder;
    mercosur::ImprimeAnexoI(kNro);
    QCOMPARE(recorder.documents().size(), 1);
    const printing::PrintedDocument& doc = recorder.last();
    QCOMPARE(doc.pages.size(), 1);  // the closing new page leaves no empty sheet
    QCOMPARE(textos(doc), anexoIVacio());
    // The expected font sizes go by position: 14 points for the heading at 0 to 5, 11 for the
    // addressee at 6 to 9, and 9 from the declaration at 10 on.
    const QList<printing::PrintedItem>& items = doc.pages.at(0).items;
    for (int i = 0; i < items.size(); ++i) {
        QCOMPARE(items.at(i).fontName, QStringLiteral("Courier New"));
        QVERIFY(!items.at(i).bold && !items.at(i).italic);
        QCOMPARE(items.at(i).fontSize, i < 6 ? 14.0 : i < 10 ? 11.0 : 9.0);
        // The indent is made of blanks inside the text, so each line starts at the left edge. That
        // works because the font has a fixed width.
        QCOMPARE(items.at(i).rect.left(), 0.0);
        if (i > 0) {
            // Strictly growing tops show that no line is printed over the one before it, also
            // where the font size changes.
            QVERIFY(items.at(i).rect.top() > items.at(i - 1).rect.top());
        }
    }
}

void TestImpresionAnexos::anexoIFields_data() {
    QTest::addColumn<QString>("columna");
    QTest::addColumn<QVariant>("valor");
    // The position of the first expected line in the recorded text, counted from 0 as in
    // anexoIVacio.
    QTest::addColumn<int>("linea");
    QTest::addColumn<QStringList>("esperadas");  // from that line on

    // 13 characters leave 70 of the field's 83 to be filled with dots.
    const QString inv13 = QStringLiteral("0001-00001234");
    QTest::newRow("invoice of 13")
        << "FACTURA_NRO" << QVariant(inv13) << 12
        << QStringList{sp(12) + inv13 + dots(70), "            de fecha " + dots(74)};
    // A number that exactly fills the field still gets a second, fully dotted line, since 83 / 83
    // + 1 is 2. The date therefore moves from position 13 to 14, and the page fill shrinks by one
    // line.
    const QString inv83 = QString(83, QLatin1Char('F'));
    QTest::newRow("invoice of 83")
        << "FACTURA_NRO" << QVariant(inv83) << 12
        << QStringList{sp(12) + inv83, sp(12) + dots(83), "            de fecha " + dots(74)};
    // The blanks around the date are trimmed before the dots are added: 10 characters and 64 dots
    // make 74.
    QTest::newRow("invoice date filled")
        << "FACTURA_FECHA" << QVariant(" 05/03/2026 ") << 13
        << QStringList{"            de fecha 05/03/2026" + dots(64)};
    // The agreement is centred in 20 characters. Five characters leave 15 dots, 7 on the left and
    // 8 on the right, so the odd one goes to the right.
    QTest::newRow("agreement of 5") << "ACUERDO" << QVariant("ACE18") << 15
                                    << QStringList{"            del Acuerdo .......ACE18........"};
    // 25 characters do not fit the field of 20; the text is cut there and not continued on another
    // line.
    QTest::newRow("agreement of 25") << "ACUERDO" << QVariant("ACE 36 MERCOSUR - BOLIVIA") << 15
                                     << QStringList{"            del Acuerdo ACE 36 MERCOSUR - BO"};
    QTest::newRow("product") << "NOMBRE_PRODUCTO" << QVariant("Vino tinto") << 18
                             << QStringList{"            NOMBRE DEL PRODUCTO:  Vino tinto"};
    QTest::newRow("FOB in the user's notation")
        << "VALOR_FOB" << QVariant(12.5) << 20 << QStringList{"            VALOR FOB:  12,5"};
    QTest::newRow("place") << "LUGAR_PRODUCCION" << QVariant("Mendoza") << 21
                           << QStringList{"            LUGAR DE PRODUCCIÓN:  Mendoza"};
    // As with the invoice number, exactly 80 characters give a second piece, here all blanks. The
    // single space after it is the blank line before section A.
    const QString d80 = QString(80, QLatin1Char('x'));
    QTest::newRow("description of 80")
        << "BREVE_DESCRIPCION" << QVariant(d80) << 24 << QStringList{sp(15) + d80, sp(95), " "};
    // The text is split every 80 characters and each piece is trimmed and padded again. The first
    // piece is 78 letters and the two blanks, the second is bb with 78 blanks after it.
    QTest::newRow("description trimmed per line")
        << "A_DESCRIPCION" << QVariant(QString(78, 'a') + "  bb") << 28
        << QStringList{sp(15) + QString(78, 'a') + sp(2), sp(15) + "bb" + sp(78)};
    QTest::newRow("B country") << "B_PAIS" << QVariant("Brasil") << 35
                               << QStringList{"             - País de Procedencia:  Brasil"};
    QTest::newRow("B value") << "B_VALOR" << QVariant(1234.5) << 37
                             << QStringList{
                                    "             - VALOR CIF puerto de embarque en U$S:  "
                                    "1234,5"};
    QTest::newRow("C share") << "C_PORCENTAJE" << QVariant("12%") << 49
                             << QStringList{
                                    "             - Porcentaje de perticipación en el "
                                    "total:  12%"};
}

void TestImpresionAnexos::anexoIFields() {
    QFETCH(QString, columna);
    QFETCH(QVariant, valor);
    QFETCH(int, linea);
    QFETCH(QStringList, esperadas);
    poner(QStringLiteral("DETALLE_DDJJ"), columna, valor);
    printing::Recorder recorder;
    mercosur::ImprimeAnexoI(kNro);
    QCOMPARE(recorder.documents().size(), 1);
    const QStringList lines = textos(recorder.last());
    // mid stops at the number of expected lines, so a row may check one line or a few in sequence.
    QCOMPARE(lines.mid(linea, esperadas.size()), esperadas);
    // Whatever the fields hold, the closing paragraph starts on line 62.
    QVERIFY(lines.at(61).startsWith(QStringLiteral("            Asimismo, declaramos")));
}

void TestImpresionAnexos::anexoIPageFill_data() {
    QTest::addColumn<int>("largo");
    QTest::addColumn<int>("relleno");     // blank lines before the closing paragraph
    QTest::addColumn<int>("documentos");  // 2: the closing block is a document of its own
    // The text before the fill is 51 lines plus the pieces of the description. 639 characters make
    // 639 / 80 + 1 = 8 pieces, so 59 lines, and 2 blank ones bring the closing paragraph to
    // position 61.
    QTest::newRow("639 characters: count 59") << 639 << 2 << 1;
    // One more character makes 9 pieces and 60 lines. From there on the closing block is printed
    // as a document of its own, headed by 10 blank lines.
    QTest::newRow("640 characters: count 60") << 640 << 10 << 2;
    QTest::newRow("a long description") << 2000 << 10 << 2;
    QTest::newRow("a description longer than a sheet") << 8000 << 10 << 2;
}

void TestImpresionAnexos::anexoIPageFill() {
    QFETCH(int, largo);
    QFETCH(int, relleno);
    QFETCH(int, documentos);
    poner(QStringLiteral("DETALLE_DDJJ"), QStringLiteral("BREVE_DESCRIPCION"),
          QString(largo, QLatin1Char('d')));
    printing::Recorder recorder;
    mercosur::ImprimeAnexoI(kNro);
    QCOMPARE(recorder.documents().size(), documentos);
    // The closing block is the same whatever the description holds, so it is taken from the empty
    // form, where it starts at position 61.
    const QStringList closing = anexoIVacio().mid(61);
    // The same count as the printed split: integer division plus one, which gives an extra blank
    // piece when the length is a multiple of 80.
    const int piezas = largo / 80 + 1;
    const QStringList first = textos(recorder.documents().at(0));
    const QStringList last = textos(recorder.last());
    // Nothing runs past the foot of a sheet: a line that would goes on the next sheet.
    for (const printing::PrintedDocument& doc : recorder.documents()) {
        for (const printing::PrintedPage& page : doc.pages) {
            const double height = page.pageSize.size(QPageSize::Millimeter).height();
            for (const printing::PrintedItem& item : page.items) {
                QVERIFY(item.rect.bottom() <= height);
            }
        }
    }
    // 2000 characters make 26 pieces and 77 lines, which still fit one sheet. 8000 make 101 pieces
    // and 152 lines, which need a second.
    QCOMPARE(recorder.documents().at(0).pages.size(), largo > 2000 ? 2 : 1);
    if (documentos == 1) {
        // The 52 lines include one line for an empty description; it is taken off before the real
        // pieces are added. For 639 characters that is 51 + 8 + 2 + 14 = 75 lines.
        QCOMPARE(first.size(), 52 - 1 + piezas + relleno + closing.size());
        QCOMPARE(first.mid(52 - 1 + piezas, relleno), blancos(relleno));
        QCOMPARE(first.mid(61), closing);
    } else {
        QCOMPARE(first.size(), 52 - 1 + piezas);
        QCOMPARE(last, blancos(10) + closing);
        // The second document has to start in the 9 points of the body text, not in the 14 of the
        // heading that opens the first.
        QCOMPARE(recorder.last().pages.at(0).items.at(0).fontSize, 9.0);
    }
}

void TestImpresionAnexos::anexoII() {
    // One character more than the 70 that a line of this annex holds, so the Z has to appear alone
    // on the next line, followed by 69 dots.
    const QString inv71 = QString(70, QLatin1Char('F')) + QLatin1Char('Z');
    // The other values show the dotted widths: a presentation date of 10 characters gets 60 dots,
    // and an invoice date of 10 gets 54. The 50 characters of FECHA_VTO leave no dots before the
    // comma.
    fixture_.exec(QStringLiteral("UPDATE DETALLE_ANEXOII SET ACUERDO = 'ACE 18', PAIS_DESTINO = "
                                 "'Brasil', FECHA_PRESENTACION = '01/02/2026', FECHA_VTO = ?, "
                                 "FACTURA_NRO = ?, FACTURA_FECHA = '05/03/2026' "
                                 "WHERE NRO_CERTIFICADO = ?"),
                  {QString(50, QLatin1Char('v')), inv71, kNro});
    printing::Recorder recorder;
    mercosur::ImprimeAnexoII(kNro);
    QCOMPARE(recorder.documents().size(), 1);
    QStringList l;
    l << blancos(3) << sp(30) + "ANEXO II" + sp(30) << blancos(1)
      << sp(17) + "PRODUCTOS EXPORTADOS REGULARMENTE" + sp(18);
    l << blancos(1) << sp(16) + "PARA CONOCIMIENTO DE LA CAMARA DE EXPORTADORES DE LA" + sp(16)
      << sp(27) + "REPUBLICA ARGENTINA - C.E.R.A." + sp(27) << blancos(2);
    l << "            ACUERDO N°:  ACE 18" << blancos(1) << "            PAIS DE DESTINO:  Brasil"
      << blancos(2);
    l << "            Declaramos  bajo  juramento  que  la  certificación  que  se  solicita"
      << "            se ajusta a  la  Declaración  Jurada  presentada  a  esa  entidad  el:"
      << sp(12) + "01/02/2026" + dots(60)
      << "            y con vencimiento: " + QString(50, QLatin1Char('v')) + ",";
    l << "            copia de la cual se acompaña y que además, tanto el proceso productivo"
      << "            como los  materiales  intervinientes  y  origenes de los mismos no han"
      << "            sufrido modificaciones" << blancos(1);
    l << "            Declaramos asimismo que la certificación que  se solicita  no ha  sido"
      << "            rechazada con motivo de presentaciones anteriores ante otras entidades"
      << "            habilitadas." << blancos(1);
    l << "            La presente  Declaración  se  corresponde  con la factura comercial Nº"
      << sp(12) + QString(70, QLatin1Char('F')) << sp(12) + "Z" + dots(69)
      << "            fecha 05/03/2026" + dots(54) << blancos(5) << "            Lugar y Fecha:";
    QCOMPARE(textos(recorder.last()), l);
    const QList<printing::PrintedItem>& items = recorder.last().pages.at(0).items;
    // Positions 5, 6 and 11 are the last line of the heading, the blank line after it and the
    // agreement line, that is, the places where the size has changed to 14, 11 and 10.
    QCOMPARE(items.at(5).fontSize, 14.0);
    QCOMPARE(items.at(6).fontSize, 11.0);
    QCOMPARE(items.at(11).fontSize, 10.0);
    QCOMPARE(items.last().fontSize, 10.0);
}

void TestImpresionAnexos::anexoIII() {
    printing::Recorder recorder;
    // This annex takes no certificate number: its text is fixed and needs no database row.
    mercosur::ImprimeAnexoIII();
    QCOMPARE(recorder.documents().size(), 1);
    QStringList l;
    l << blancos(9) << sp(29) + "ANEXO III" + sp(30) << blancos(1)
      << sp(21) + "ACUERDOS MERCOSUR - ALADI" + sp(22);
    l << blancos(2)
      << "          PARA CONOCIMIENTO DE LA ASOCIACION DE IMPORTADORES Y EXPORTADORES DE"
      << "          LA REPUBLICA ARGENTINA, A.I.E.R.A.:" << blancos(2);
    l << "            Hemos tomado conocimiento fehaciente del  Régimen  de  Procedimientos  y  "
         "Sanciones"
      << "            Administrativas establecido en los Acuerdos referidos aceptando los "
         "términos de los"
      << "            mismos y sujetándonos a las disposiciones establecidas." << blancos(2);
    l << "            Por otra parte nos comprometemos a suministrar a  esa Entidad toda  la  "
         "información"
      << "            que nos sea solicitada, en los plazos requeridos, vinculada a los "
         "Procedimientos de"
      << "            Verificación y Control establecidos en el Régimen de Origen de los "
         "Acuerdos citados"
      << "            y facultamos a que se realicen visitas de verificación  con el  objeto  de "
         "examinar"
      << "            los procesos productivos, las instalaciones utilizadas en la producción del "
         "bien en"
      << "            cuestión, como así también otras acciones que contribuyan  a  la  "
         "verificación  del"
      << "            origen." << blancos(2);
    l << "            Asimismo facultamos a esa  Entidad  a  realizar  inspecciones  para  "
         "confrontar  la"
      << "            información  de  la  declaración  correspondiente  a  la   presente  "
         "certificación,"
      << "            asumiendo los costos correspondientes a dicha acción." << blancos(2);
    l << "            Por otra parte, se deja constancia  que  en  virtud  de  la  documentación  "
         "que  se"
      << "            acompaña, el que suscribe el presente documento se encuentra legalmente  "
         "habilitado"
      << "            para hacerlo en nombre de la empresa a quien representa." << blancos(4);
    l << "            Lugar y Fecha:" << blancos(3) << "            Razón Social:" << blancos(3)
      << "            Firma Autorizada:" << blancos(3)
      << "            Aclaración de la Firma:" << blancos(3) << "            Sello de la Empresa:";
    QCOMPARE(textos(recorder.last()), l);
}

void TestImpresionAnexos::printCommand_data() {
    QTest::addColumn<bool>("i");
    QTest::addColumn<bool>("ii");
    QTest::addColumn<bool>("iii");
    QTest::addColumn<QStringList>("documentos");
    QTest::newRow("all three in order")
        << true << true << true << QStringList{"Anexo I", "Anexo II", "Anexo III"};
    QTest::newRow("only Anexo III") << false << false << true << QStringList{"Anexo III"};
    QTest::newRow("I and III") << true << false << true << QStringList{"Anexo I", "Anexo III"};
    QTest::newRow("none: no dialog") << false << false << false << QStringList{};
}

void TestImpresionAnexos::printCommand() {
    QFETCH(bool, i);
    QFETCH(bool, ii);
    QFETCH(bool, iii);
    QFETCH(QStringList, documentos);
    printing::Recorder recorder;
    ui::DialogScript script;
    // Answers the closing message, which comes up even when no annex was chosen.
    script.answer(ui::vbOK);
    bool reducido = false;
    bool mostrado = false;
    // The handler is set up only when the dialog is expected. It runs inside ImprimirAnexos, so
    // the locals it captures by reference are still alive.
    if (!documentos.isEmpty()) {
        testing::onNextModal([&](QWidget*) {
            frmImpresora& d = ui::defaultInstance<frmImpresora>();
            mostrado = true;
            // For the annexes the dialog must not offer a page range or margins; both boxes are
            // tested while it is open.
            reducido = !d.PagDesde->isEnabled() && !d.sldIzq->isEnabled();
            d.sldCopias->setValue(3);
            // The last entry of the list is taken to be the PDF printer; the device names compared
            // below confirm it.
            d.cmbImpre->setCurrentIndex(d.cmbImpre->count() - 1);
            d.Ok->click();
        });
    }
    mercosur::ImprimirAnexos(kNro, {i, ii, iii});
    QCOMPARE(mostrado, !documentos.isEmpty());
    QCOMPARE(reducido, !documentos.isEmpty());
    QStringList names;
    for (const printing::PrintedDocument& d : recorder.documents()) {
        names << d.name;
        QCOMPARE(d.copies, 1);  // the copies of the dialog are not used for the annexes
        QCOMPARE(d.deviceName, printing::pdfPrinterName());
    }
    // Comparing the names as a list checks the order of the documents as well as which ones were
    // printed.
    QCOMPARE(names, documentos);
    QCOMPARE(script.shown().size(), 1);
    QCOMPARE(script.last().prompt, QStringLiteral("Finalizó el proceso de impresión."));
    QCOMPARE(script.last().title, QStringLiteral("Control de Impresión"));
    QCOMPARE(script.last().icon, int(ui::vbInformation));
    QVERIFY(!ui::isLoaded<frmImpresora>());
}

void TestImpresionAnexos::cancelledPrintsNothing() {
    printing::Recorder recorder;
    ui::DialogScript script;
    // Cancelling shows two messages, the cancellation and then the usual closing one, so two
    // answers are queued.
    script.answer(ui::vbOK).answer(ui::vbOK);
    testing::onNextModal([](QWidget*) { ui::defaultInstance<frmImpresora>().Cancela->click(); });
    // The empty braces take the default selection. It has to hold at least one annex, since the
    // dialog does not open for none.
    mercosur::ImprimirAnexos(kNro, {});
    QVERIFY(recorder.documents().isEmpty());
    QCOMPARE(script.shown().size(), 2);
    QCOMPARE(script.shown().at(0).prompt, QStringLiteral("Impreción Cancelada."));
    QCOMPARE(script.shown().at(1).prompt, QStringLiteral("Finalizó el proceso de impresión."));
}

void TestImpresionAnexos::missingRowsAreSkipped() {
    printing::Recorder recorder;
    // init writes rows for kNro alone, so this number has none. Both functions must then return
    // without starting a document.
    mercosur::ImprimeAnexoI(QStringLiteral("1/404"));
    mercosur::ImprimeAnexoII(QStringLiteral("1/404"));
    QVERIFY(recorder.documents().isEmpty());
}

QTEST_MAIN(TestImpresionAnexos)
#include "tst_ImpresionAnexos.moc"
