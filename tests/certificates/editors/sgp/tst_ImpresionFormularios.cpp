// Form A, Form B and the extra-zone certificate printed from their windows to real PDF files
// through the default templates: every value lands inside its box of the official form.

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QRectF>
#include <QRegularExpression>
#include <QtTest/QTest>
#include <functional>
#include <optional>

#include "FormBoxes.h"
#include "SgpFixture.h"
#include "TestHelpers.h"
#include "printing/Printers.h"
#include "printing/Recorder.h"
#include "sgp/Certificado_Extrazona.h"
#include "sgp/Certificado_SGP_A.h"
#include "sgp/SCO_Formulario_B.h"
#include "sgp/SgpItemsPanel.h"
#include "shell/ModIni.h"
#include "shell/frmImpresora.h"
#include "ui/DialogScript.h"
#include "ui/MsgBox.h"
#include "ui/MultiLineBox.h"

namespace {

struct Word {
    QString text;
    QRectF mm;  // the word's box on the page, in millimetres from the top left
};

// The words of one page of a PDF with their boxes (pdftotext -bbox).
QList<Word> words(const QString& pdf, int page) {
    QProcess run;
    run.start(QStringLiteral("pdftotext"),
              {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
               QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
    if (!run.waitForFinished(30000)) {
        return {};
    }
    const QString html = QString::fromUtf8(run.readAllStandardOutput());
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    const double mm = 25.4 / 72.0;
    QList<Word> found;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        QString text = m.captured(5);
        text.replace(QStringLiteral("&apos;"), QStringLiteral("'"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        found << Word{
            text, QRectF(QPointF(m.captured(1).toDouble() * mm, m.captured(2).toDouble() * mm),
                         QPointF(m.captured(3).toDouble() * mm, m.captured(4).toDouble() * mm))};
    }
    return found;
}

int pages(const QString& pdf) {
    QProcess run;
    run.start(QStringLiteral("pdfinfo"), {pdf});
    run.waitForFinished(30000);
    const QString info = QString::fromUtf8(run.readAllStandardOutput());
    static const QRegularExpression count(QStringLiteral("Pages:\\s+(\\d+)"));
    return count.match(info).captured(1).toInt();
}

// A box of the form: its name and its rectangle in millimetres (left, top, right, bottom).
struct Box {
    QString name;
    QRectF mm;
};
Box box(const char* name, double left, double top, double right, double bottom) {
    return {QString::fromUtf8(name), QRectF(QPointF(left, top), QPointF(right, bottom))};
}

// Every value is found on the page, each of its occurrences inside its box.
void expectInBoxes(const QString& pdf, int page, const QList<QPair<Box, QString>>& table) {
    const QList<Word> all = words(pdf, page);
    QVERIFY2(!all.isEmpty(), qPrintable(pdf));
    for (const auto& [where, value] : table) {
        bool seen = false;
        for (const Word& w : all) {
            if (w.text != value) {
                continue;
            }
            seen = true;
            QVERIFY2(where.mm.adjusted(-0.5, -0.5, 0.5, 0.5).contains(w.mm),
                     qPrintable(QStringLiteral("page %1: \"%2\" at (%3, %4)-(%5, %6) mm lies "
                                               "outside box %7")
                                    .arg(page)
                                    .arg(value)
                                    .arg(w.mm.left())
                                    .arg(w.mm.top())
                                    .arg(w.mm.right())
                                    .arg(w.mm.bottom())
                                    .arg(where.name)));
        }
        QVERIFY2(seen,
                 qPrintable(QStringLiteral("page %1: \"%2\" not printed").arg(page).arg(value)));
    }
}

double topOf(const QString& pdf, int page, const QString& value) {
    for (const Word& w : words(pdf, page)) {
        if (w.text == value) {
            return w.mm.top();
        }
    }
    return -1;
}

// The print options dialogs the print shows, each accepted on the PDF printer.
void acceptPrintDialogs(int count) {
    if (count == 0) {
        return;
    }
    testing::onNextModal([count](QWidget*) {
        acceptPrintDialogs(count - 1);
        ui::defaultInstance<frmImpresora>().Ok->click();
    });
}

class PdfFolder {
public:
    PdfFolder() : before_(list()) {}
    // To look at them: the files made are copied into $SGP_PRINT_KEEP_DIR when it is set.
    ~PdfFolder() {
        const QString keep = qEnvironmentVariable("SGP_PRINT_KEEP_DIR");
        if (keep.isEmpty()) {
            return;
        }
        for (const QString& file : made()) {
            QFile::copy(QDir(printing::pdfFolder()).filePath(file), QDir(keep).filePath(file));
        }
    }
    // The files made since, by name.
    QStringList made() const {
        QStringList now = list();
        for (const QString& old : before_) {
            now.removeOne(old);
        }
        now.sort();
        return now;
    }
    // The file made for the print command named `document` (the printer may add a time
    // stamp to the name), or an empty path.
    QString path(const QString& document) const {
        const QRegularExpression name(
            QStringLiteral("^%1(-\\d{8}-.*)?\\.pdf$").arg(QRegularExpression::escape(document)));
        for (const QString& file : made()) {
            if (name.match(file).hasMatch()) {
                return QDir(printing::pdfFolder()).filePath(file);
            }
        }
        return {};
    }

private:
    static QStringList list() {
        return QDir(printing::pdfFolder()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    }
    QStringList before_;
};

const QString kSql = QStringLiteral("';DROP_TABLE_FORMULARIOA;--");

using testing::FormBox;
using testing::mmRect;
using testing::wideText;

// Line heights of the templates' fonts (Courier New), in millimetres.
constexpr double kLine9 = 3.6;
constexpr double kLine10 = 4.0;
constexpr double kLine11 = 4.4;

// A one-line box typed to the most it takes.
QString llenar(QLineEdit* box, int seed) {
    box->setText(wideText(box->maxLength() + 5, seed));
    return box->text();
}

// The goods rows of page 1 of a certificate (as SgpFixture::filas gives them) as boxes of the
// goods table: item number, marks, description, criterion (when the form prints it), weight
// with its unit, invoices; one row every `pitch` millimetres from `top`.
QList<FormBox> cajasDeFilas(const QStringList& filas, double top, double pitch) {
    QList<FormBox> cajas;
    const auto texto = [](QString v) {
        if (v == QLatin1String("<null>")) {
            return QString();
        }
        return v.replace(QStringLiteral("\\r"), QStringLiteral(" "))
            .replace(QStringLiteral("\\n"), QStringLiteral(" "));
    };
    for (int n = 0; n < filas.size(); ++n) {
        const QStringList c = filas[n].split(QLatin1Char('|'));
        if (c.value(7) != QLatin1String("1")) {
            continue;
        }
        const double y = top + n * pitch;
        const double kilos = c[4].toDouble();
        const QString peso = kilos == 0 ? QString() : QString::number(kilos, 'g', 15);
        cajas << FormBox{QStringLiteral("item number %1").arg(n + 1), mmRect(10, y, 7, pitch),
                         texto(c[0])}
              << FormBox{QStringLiteral("marks %1").arg(n + 1), mmRect(17, y, 20, pitch),
                         texto(c[1])}
              << FormBox{QStringLiteral("description %1").arg(n + 1), mmRect(37, y, 60, pitch),
                         texto(c[2])}
              << FormBox{QStringLiteral("criterion %1").arg(n + 1), mmRect(97, y, 54, pitch),
                         texto(c[3])}
              << FormBox{QStringLiteral("weight %1").arg(n + 1), mmRect(151, y, 25, pitch),
                         peso + texto(c[6])}
              << FormBox{QStringLiteral("invoices %1").arg(n + 1), mmRect(177, y, 23, pitch),
                         texto(c[5])};
    }
    return cajas;
}

// With $SGP_PRINT_KEEP_DIR set, the print run again to a PDF file kept there, to look at.
void guardarPdf(const std::function<void()>& imprimir) {
    if (qEnvironmentVariableIsEmpty("SGP_PRINT_KEEP_DIR")) {
        return;
    }
    PdfFolder folder;
    ui::DialogScript script;
    script.answer(ui::vbOK);
    imprimir();
}

// Five items of five rows each fill a page: every item box at the most it takes (marks and
// invoices of 50 characters cut into rows of 13, a description of five rows of 40, a
// criterion of 50 characters, the largest weight), the widest letters throughout. The first
// item's marks hold a line break, as a paste leaves it.
void cincoItemsLlenos(sgp::SgpItemsPanel& p) {
    for (int i = 0; i < 5; ++i) {
        QString marcas = wideText(50, i);
        if (i == 0) {
            marcas.replace(20, 2, QStringLiteral("\r\n"));
        }
        SgpFixture::agregar(p, marcas, wideText(199, i + 1), wideText(50, i + 2),
                            wideText(50, i + 3), QStringLiteral("999999999999999"));
    }
}

}  // namespace

class TestImpresionFormularios : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { f_ = std::make_unique<SgpFixture>(); }
    void cleanup() { f_.reset(); }

    void formAOfTwoPagesInBothLanguages();
    void anItemGrownAfterALaterOnePrintsWithItsItem();
    void formBWithItsItemReports();
    void extraZoneOnOneSheet();
    void formAWithEveryBoxFull();
    void formBWithEveryBoxFull();
    void extraZoneWithEveryBoxFull();

private:
    std::unique_ptr<SgpFixture> f_;
};

// Two pages of goods in each language: a PDF per page set, named after the certificate, each
// value inside its box of the GSP form.
void TestImpresionFormularios::formAOfTwoPagesInBothLanguages() {
    auto& w = f_->nuevo<sgp::Certificado_SGP_A>(4, QStringLiteral("Lote"));
    const QString n = ModIni::gNroCertificado;
    for (int i = 0; i < 2; ++i) {
        const QString l = i == 0 ? QStringLiteral("ES") : QStringLiteral("EN");
        const int b = 5 * i;
        w.setCampoTexto(b + 1, QStringLiteral("EXPORTADORA%1 SA\r\nCALLE%1\r\nFIRMANTE%1").arg(l));
        w.setCampoTexto(b + 2, QStringLiteral("IMPORTADORA%1\r\n").arg(l) + kSql);
        w.setCampoTexto(b + 3, QStringLiteral("MARITIMO%1").arg(l));
        w.setCampoTexto(b + 4, QStringLiteral("OFICIAL%1").arg(l));
        w.setCampoTexto(b + 5, QStringLiteral("CERTIFICO%1").arg(l));
        w.PaisExpedido[size_t(i)]->setText(QStringLiteral("EXPEDIDO%1").arg(l));
        w.FechaOficial[size_t(i)]->setText(QStringLiteral("FECHA%1").arg(l));
        w.PaisProducido[size_t(i)]->setText(QStringLiteral("PRODUCIDO%1").arg(l));
        w.PaisImportador[size_t(i)]->setText(QStringLiteral("IMPORTADOR%1").arg(l));
        w.LugarFecha[size_t(i)]->setText(QStringLiteral("LUGAR%1").arg(l));
        sgp::SgpItemsPanel& p = *(i == 0 ? w.items : w.items_e);
        for (int k = 1; k <= 26; ++k) {
            SgpFixture::agregar(p, QStringLiteral("MK%1%2").arg(l).arg(k),
                                QStringLiteral("DESC%1%2").arg(l).arg(k),
                                QStringLiteral("FAC%1%2").arg(l).arg(k),
                                QStringLiteral("C%1").arg(k), QString::number(k + 100));
        }
    }
    PdfFolder folder;
    ui::DialogScript script;
    script.answer(ui::vbOK);
    acceptPrintDialogs(2);
    w.Imprime->click();
    QCOMPARE(script.last().prompt, QStringLiteral("Finalizó el proceso de impresión."));
    QCOMPARE(folder.made().size(), 2);

    for (int i = 0; i < 2; ++i) {
        const QString l = i == 0 ? QStringLiteral("ES") : QStringLiteral("EN");
        const QString pdf = folder.path(i == 0 ? QStringLiteral("Certificado 4-1 Lote")
                                               : QStringLiteral("Certificado 4-1 Lote (Ingles)"));
        QVERIFY2(!pdf.isEmpty(), qPrintable(folder.made().join(u',')));
        QCOMPARE(pages(pdf), 2);
        const Box ref = box("reference number", 105, 12, 200, 30);
        const Box c1 = box("1", 10, 12, 105, 42);
        const Box c2 = box("2", 10, 42, 105, 72);
        const Box issued = box("issued in", 105, 55, 200, 72);
        const Box c3 = box("3", 10, 72, 105, 102);
        const Box c4 = box("4", 105, 72, 200, 102);
        const Box c5 = box("5", 10, 102, 17, 185);
        const Box c6 = box("6", 17, 102, 37, 185);
        const Box c7 = box("7", 37, 102, 97, 185);
        const Box c8 = box("8", 97, 102, 151, 185);
        const Box c9 = box("9", 151, 102, 177, 185);
        const Box c10 = box("10", 177, 102, 200, 185);
        const Box c11 = box("11", 10, 185, 105, 280);
        const Box c12 = box("12", 105, 185, 200, 280);
        expectInBoxes(pdf, 1,
                      {{ref, n},
                       {c1, "EXPORTADORA" + l},
                       {c1, "CALLE" + l},
                       {c1, "FIRMANTE" + l},
                       {c2, "IMPORTADORA" + l},
                       {c2, kSql},
                       {issued, "EXPEDIDO" + l},
                       {c3, "MARITIMO" + l},
                       {c4, "OFICIAL" + l},
                       {c5, "1"},
                       {c5, "25"},
                       {c6, "MK" + l + "1"},
                       {c7, "DESC" + l + "1"},
                       {c7, "DESC" + l + "25"},
                       {c8, "C25"},
                       {c9, "125"},
                       {c10, "FAC" + l + "1"},
                       {c11, "CERTIFICO" + l},
                       {c11, "FECHA" + l},
                       {c12, "PRODUCIDO" + l},
                       {c12, "IMPORTADOR" + l},
                       {c12, "LUGAR" + l}});
        expectInBoxes(pdf, 2,
                      {{ref, n},
                       {c1, "EXPORTADORA" + l},
                       {c5, "26"},
                       {c6, "MK" + l + "26"},
                       {c7, "DESC" + l + "26"},
                       {c8, "C26"},
                       {c10, "FAC" + l + "26"}});
        QCOMPARE(topOf(pdf, 2, "DESC" + l + "25"), -1.0);
    }
    QCOMPARE(f_->shell().count("SELECT COUNT(*) FROM FORMULARIOA"), 1);
    QCOMPARE(f_->cabecera("FORMULARIOA", "CAMPO_2", n).toString(),
             QStringLiteral("IMPORTADORAES\r\n") + kSql);
}

// Rows a modification added to item 1 after item 2 was entered print with item 1, above item 2.
void TestImpresionFormularios::anItemGrownAfterALaterOnePrintsWithItsItem() {
    auto& w = f_->nuevo<sgp::Certificado_SGP_A>(4, QStringLiteral("Orden"));
    sgp::SgpItemsPanel& p = *w.items;
    SgpFixture::agregar(p, "M1", "FIRST");
    SgpFixture::agregar(p, "M2", "SECOND");
    ui::DialogScript script;
    SgpFixture::elegir(p, script, 1);
    p.Descripcion->setText(QStringLiteral("FIRST") + QString(35, QLatin1Char('.')) +
                           QStringLiteral("EXTRA"));
    script.answer(ui::vbYes);
    p.btnModif->click();
    w.Check2->setChecked(false);
    PdfFolder folder;
    script.answer(ui::vbOK);
    acceptPrintDialogs(1);
    w.Imprime->click();
    QCOMPARE(folder.made().size(), 1);
    const QString pdf = folder.path(QStringLiteral("Certificado 4-1 Orden"));
    const double first = topOf(pdf, 1, "FIRST...................................");
    const double extra = topOf(pdf, 1, "EXTRA");
    const double second = topOf(pdf, 1, "SECOND");
    QVERIFY2(first > 0 && extra > first && second > extra,
             qPrintable(QStringLiteral("%1 %2 %3").arg(first).arg(extra).arg(second)));
}

// Form B: its page with the header and goods boxes and the item report of the items' first rows
// in one PDF, the GSP item report in another.
void TestImpresionFormularios::formBWithItsItemReports() {
    auto& w = f_->nuevo<sgp::SCO_Formulario_B>(5, QStringLiteral("Pedido"));
    const QString n = ModIni::gNroCertificado;
    w.Campo1->setText(QStringLiteral("RAZONES\r\n") + kSql);
    w.Campo2->setText(QStringLiteral("FACTURAS"));
    w.LugarFecha->setText(QStringLiteral("ROSARIO"));
    SgpFixture::agregar(
        *w.items, "MKB1",
        QStringLiteral("PRIMERO") + QString(33, QLatin1Char('.')) + QStringLiteral("CONTINUA"),
        "FACB1", "CB1", "3,5");
    SgpFixture::agregar(*w.items, "MKB2", "SEGUNDO", "FACB2", "CB2", "4");
    PdfFolder folder;
    ui::DialogScript script;
    script.answer(ui::vbOK);
    acceptPrintDialogs(2);
    w.Imprime->click();
    QCOMPARE(script.last().prompt, QStringLiteral("Finalizó el proceso de impresión."));
    QCOMPARE(folder.made().size(), 2);
    const QString form = folder.path(QStringLiteral("Certificado 5-1 Pedido"));
    QVERIFY2(!form.isEmpty(), qPrintable(folder.made().join(u',')));
    QCOMPARE(pages(form), 2);
    const Box number = box("number", 135, 10, 200, 25);
    const Box c1 = box("1", 10, 30, 200, 56);
    const Box c2 = box("2", 10, 58, 200, 82);
    const Box goods = box("5 to 10", 10, 95, 200, 185);
    const Box place = box("place and date", 10, 255, 110, 270);
    expectInBoxes(form, 1,
                  {{number, n},
                   {c1, "RAZONES"},
                   {c1, kSql},
                   {c2, "FACTURAS"},
                   {goods, "MKB1"},
                   {goods, "CONTINUA"},
                   {goods, "CB1"},
                   {goods, "CB2"},
                   {goods, "FACB2"},
                   {place, "ROSARIO"}});
    // The item report lists each item whole: the two rows of the first joined into its whole
    // description, with the weight, unit and criterion its last row carries.
    const QString whole =
        QStringLiteral("PRIMERO") + QString(33, QLatin1Char('.')) + QStringLiteral("CONTINUA");
    const Box list = box("items", 10, 55, 200, 215);
    const QString peso = QStringLiteral("3") + QLocale().decimalPoint() + QStringLiteral("5");
    expectInBoxes(form, 2,
                  {{list, "MKB1"},
                   {list, whole},
                   {list, "CB1"},
                   {list, peso},
                   {list, "KG"},
                   {list, "MKB2"},
                   {list, "SEGUNDO"}});
    QVERIFY(topOf(form, 2, "MKB2") > topOf(form, 2, whole));
    const QString sgp = folder.path(QStringLiteral("Certificado 5-1 Pedido SGP"));
    QVERIFY(!sgp.isEmpty());
    QCOMPARE(pages(sgp), 1);
    QVERIFY(topOf(sgp, 1, "MKB2") > topOf(sgp, 1, "MKB1"));
    for (const QString& word : {QStringLiteral("CB1"), peso, QStringLiteral("KG")}) {
        QVERIFY2(topOf(sgp, 1, word) > 0, qPrintable(word));
    }
    // The description, broken where the column ends: every character there.
    QString printed;
    for (const Word& palabra : words(sgp, 1)) {
        if (palabra.text.contains(QLatin1Char('.')) ||
            palabra.text.contains(QStringLiteral("PRIMERO")) ||
            palabra.text.contains(QStringLiteral("CONTINUA"))) {
            printed += palabra.text;
        }
    }
    QVERIFY2(printed.contains(whole), qPrintable(printed));
}

// The extra-zone certificate prints its row on one sheet through F12 (save, print, the end
// message), each box's value in its place.
void TestImpresionFormularios::extraZoneOnOneSheet() {
    auto& w = f_->nuevo<sgp::Certificado_Extrazona>(6, QStringLiteral("Rosa"));
    w.Nro->setText(QStringLiteral("A-000123"));
    w.setCampoTexto(1, QStringLiteral("CERTIFICA que las mercaderías\r\nson ORIGINARIAS ") + kSql);
    w.EnviadoPor->setText(QStringLiteral("ENVIADOS"));
    w.Remitente->setText(QStringLiteral("REMITENTE"));
    w.Consignatario->setText(QStringLiteral("CONSIGNATARIO"));
    w.Origen->setText(QStringLiteral("ORIGEN"));
    w.Destino->setText(QStringLiteral("DESTINO"));
    w.LugarFecha->setText(QStringLiteral("LUGARFECHA"));
    w.Nro->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), w.Nro);
    PdfFolder folder;
    ui::DialogScript script;
    script.answer(ui::vbOK);
    acceptPrintDialogs(1);
    f_->press(Qt::Key_F12);
    QCOMPARE(script.last().prompt, QStringLiteral("Finalizó el proceso de impresión."));
    QCOMPARE(folder.made().size(), 1);
    const QString pdf = folder.path(QStringLiteral("Certificado 6-1 Rosa"));
    QVERIFY(!pdf.isEmpty());
    QCOMPARE(pages(pdf), 1);
    expectInBoxes(pdf, 1,
                  {{box("number", 135, 28, 200, 42), "A-000123"},
                   {box("certified text", 10, 75, 200, 140), "CERTIFICA"},
                   {box("certified text", 10, 75, 200, 140), "ORIGINARIAS"},
                   {box("certified text", 10, 75, 200, 140), kSql},
                   {box("sent by", 48, 145, 200, 155), "ENVIADOS"},
                   {box("sender", 48, 159, 200, 169), "REMITENTE"},
                   {box("consignee", 48, 173, 200, 183), "CONSIGNATARIO"},
                   {box("origin", 48, 187, 105, 197), "ORIGEN"},
                   {box("destination", 135, 187, 200, 197), "DESTINO"},
                   {box("place and date", 48, 247, 160, 257), "LUGARFECHA"}});
    QCOMPARE(f_->cabecera("CERTIFICADOS_EXTRAZONA", "NRO", ModIni::gNroCertificado).toString(),
             QStringLiteral("A-000123"));
}

// Form A with every box filled to the most it takes, in the widest letters: each value printed
// whole inside its box of the form, no text over another.
void TestImpresionFormularios::formAWithEveryBoxFull() {
    auto& w = f_->nuevo<sgp::Certificado_SGP_A>(4, QStringLiteral("Lleno"));
    const QString n = ModIni::gNroCertificado;
    // Box 1 as the three-line dialog leaves it; box 2 with a short first line, so that its
    // second line runs long; the others in one piece.
    const QStringList cuadros{wideText(43, 1) + "\r\n" + wideText(43, 2) + "\r\n" + wideText(45, 3),
                              wideText(10, 4) + "\r\n" + wideText(123, 5), wideText(135, 6),
                              wideText(135, 7), wideText(135, 8)};
    for (int b = 0; b < 5; ++b) {
        w.setCampoTexto(b + 1, cuadros[b]);
    }
    const QString expedido = llenar(w.PaisExpedido[0], 9);
    const QString fecha = llenar(w.FechaOficial[0], 10);
    const QString producido = llenar(w.PaisProducido[0], 11);
    const QString importador = llenar(w.PaisImportador[0], 12);
    const QString lugar = llenar(w.LugarFecha[0], 13);
    QCOMPARE(lugar.size(), 50);
    cincoItemsLlenos(*w.items);
    w.Check2->setChecked(false);
    std::optional<printing::Recorder> recorder(std::in_place);
    ui::DialogScript script;
    script.answer(ui::vbOK);
    acceptPrintDialogs(1);
    w.Imprime->click();
    QCOMPARE(script.last().prompt, QStringLiteral("Finalizó el proceso de impresión."));
    QCOMPARE(recorder->documents().size(), 1);
    QCOMPARE(recorder->last().pages.size(), 1);
    QList<FormBox> cajas{{"reference number", mmRect(140, 16, 58, kLine11), n},
                         {"1", mmRect(12, 18, 91, 22), cuadros[0]},
                         {"2", mmRect(12, 46, 91, 24), cuadros[1]},
                         {"issued in", mmRect(140, 62, 58, 8), expedido},
                         {"3", mmRect(12, 76, 91, 24), cuadros[2]},
                         {"4", mmRect(107, 76, 91, 24), cuadros[3]},
                         {"11", mmRect(12, 196, 91, 24), cuadros[4]},
                         {"11, place", mmRect(12, 262, 28, kLine9), "Buenos Aires, "},
                         {"11, date", mmRect(40, 262, 60, kLine9), fecha},
                         {"12, country of production", mmRect(110, 212, 88, 8), producido},
                         {"12, importing country", mmRect(110, 232, 88, 8), importador},
                         {"12, place and date", mmRect(110, 262, 88, 8), lugar}};
    const QList<FormBox> filas = cajasDeFilas(f_->filas("FORMULARIOA_DETALLE", n), 114, 2.8);
    QCOMPARE(filas.size(), 25 * 6);
    cajas += filas;
    const QString falla = testing::checkBoxes(recorder->last().pages.first(), cajas);
    QVERIFY2(falla.isEmpty(), qPrintable(falla));
    recorder.reset();
    guardarPdf([&] {
        acceptPrintDialogs(1);
        w.Imprime->click();
    });
}

// Form B with every box filled to the most it takes: its page, and the two item reports, which
// print each item whole (every row's marks, description and invoices, and the weight, unit and
// criterion of its last row) in its own band of lines.
void TestImpresionFormularios::formBWithEveryBoxFull() {
    auto& w = f_->nuevo<sgp::SCO_Formulario_B>(5, QStringLiteral("Lleno"));
    const QString n = ModIni::gNroCertificado;
    const QString c1 = wideText(135, 1);
    const QString c2 = wideText(60, 2) + "\r\n" + wideText(73, 3);
    w.Campo1->setText(c1);
    w.Campo2->setText(c2);
    const QString lugar = llenar(w.LugarFecha, 4);
    cincoItemsLlenos(*w.items);
    std::optional<printing::Recorder> recorder(std::in_place);
    ui::DialogScript script;
    script.answer(ui::vbOK);
    acceptPrintDialogs(2);
    w.Imprime->click();
    QCOMPARE(script.last().prompt, QStringLiteral("Finalizó el proceso de impresión."));
    QList<printing::PrintedPage> paginas;
    for (const printing::PrintedDocument& d : recorder->documents()) {
        paginas += d.pages;
    }
    // The form's page, the list of items and the GSP report of two items a sheet (an item of
    // this size fills a sheet's half).
    QCOMPARE(paginas.size(), 1 + 1 + 3);
    QList<FormBox> cajas{{"number", mmRect(140, 16, 58, kLine11), n},
                         {"1", mmRect(14, 36, 184, 18), c1},
                         {"2", mmRect(14, 64, 184, 18), c2},
                         {"place and date", mmRect(14, 262, 90, 8), lugar}};
    cajas += cajasDeFilas(f_->filas("FORMULARIOB_DETALLE", n), 100, 3.4);
    QCOMPARE(cajas.size(), 4 + 25 * 6);
    QString falla = testing::checkBoxes(paginas[0], cajas);
    QVERIFY2(falla.isEmpty(), qPrintable(falla));

    // The item reports: each item's values as typed, in the columns of its band, the band from
    // its item number down to the next one's.
    struct Item {
        QString marcas, descripcion, criterio, factura;
    };
    QList<Item> items;
    for (int i = 0; i < 5; ++i) {
        QString marcas = wideText(50, i);
        if (i == 0) {
            marcas.replace(20, 2, QStringLiteral(" "));
        }
        items << Item{marcas, wideText(199, i + 1), wideText(50, i + 3), wideText(50, i + 2)};
    }
    const auto bandas = [&](const printing::PrintedPage& page, int primero, int ultimo,
                            double pie) {
        QList<double> tops;
        for (int k = primero; k <= ultimo; ++k) {
            const printing::PrintedItem* numero =
                printing::Recorder::find(page, QString::number(k));
            if (!numero) {
                return QStringLiteral("item %1 not printed").arg(k);
            }
            tops << numero->rect.top();
        }
        tops << pie;
        QList<FormBox> columnas;
        for (int k = primero; k <= ultimo; ++k) {
            const Item& it = items[k - 1];
            const double top = tops[k - primero];
            const double alto = tops[k - primero + 1] - top;
            columnas << FormBox{QStringLiteral("item %1 number").arg(k), mmRect(12, top, 9, alto),
                                QString::number(k)}
                     << FormBox{QStringLiteral("item %1 marks").arg(k), mmRect(23, top, 27, alto),
                                it.marcas}
                     << FormBox{QStringLiteral("item %1 description").arg(k),
                                mmRect(52, top, 72, alto), it.descripcion}
                     << FormBox{QStringLiteral("item %1 criterion").arg(k),
                                mmRect(126, top, 17, alto), it.criterio}
                     << FormBox{QStringLiteral("item %1 weight").arg(k), mmRect(145, top, 16, alto),
                                QStringLiteral("999999999999999")}
                     << FormBox{QStringLiteral("item %1 unit").arg(k), mmRect(162, top, 9, alto),
                                QStringLiteral("KG")}
                     << FormBox{QStringLiteral("item %1 invoices").arg(k),
                                mmRect(172, top, 26, alto), it.factura};
        }
        return testing::checkBoxes(page, columnas);
    };
    falla = bandas(paginas[1], 1, 5, 210);
    QVERIFY2(falla.isEmpty(), qPrintable(falla));
    falla = bandas(paginas[2], 1, 2, 285);
    QVERIFY2(falla.isEmpty(), qPrintable(falla));
    falla = bandas(paginas[3], 3, 4, 285);
    QVERIFY2(falla.isEmpty(), qPrintable(falla));
    falla = bandas(paginas[4], 5, 5, 285);
    QVERIFY2(falla.isEmpty(), qPrintable(falla));
    recorder.reset();
    guardarPdf([&] {
        acceptPrintDialogs(2);
        w.Imprime->click();
    });
}

// The extra-zone certificate with every box filled to the most it takes (the certified text,
// which takes any length, with two thousand characters and line breaks).
void TestImpresionFormularios::extraZoneWithEveryBoxFull() {
    auto& w = f_->nuevo<sgp::Certificado_Extrazona>(6, QStringLiteral("Lleno"));
    const QString nro = llenar(w.Nro, 1);
    QString certifica;
    for (int i = 0; i < 20; ++i) {
        certifica += wideText(98, i) + QStringLiteral("\r\n");
    }
    w.setCampoTexto(1, certifica);
    const QString enviado = llenar(w.EnviadoPor, 2);
    const QString remitente = llenar(w.Remitente, 3);
    const QString consignatario = llenar(w.Consignatario, 4);
    const QString origen = llenar(w.Origen, 5);
    const QString destino = llenar(w.Destino, 6);
    const QString lugar = llenar(w.LugarFecha, 7);
    std::optional<printing::Recorder> recorder(std::in_place);
    ui::DialogScript script;
    script.answer(ui::vbOK);
    acceptPrintDialogs(1);
    w.Imprime->click();
    QCOMPARE(script.last().prompt, QStringLiteral("Finalizó el proceso de impresión."));
    QCOMPARE(recorder->documents().size(), 1);
    QCOMPARE(recorder->last().pages.size(), 1);
    const QString falla = testing::checkBoxes(
        recorder->last().pages.first(), {{"number", mmRect(138, 31, 60, 10), nro},
                                         {"certified text", mmRect(15, 78, 180, 60), certifica},
                                         {"sent by", mmRect(52, 148, 143, 6), enviado},
                                         {"sender", mmRect(52, 162, 143, 6), remitente},
                                         {"consignee", mmRect(52, 176, 143, 6), consignatario},
                                         {"origin", mmRect(52, 188, 50, 8), origen},
                                         {"destination", mmRect(140, 188, 58, 8), destino},
                                         {"place and date", mmRect(52, 248, 100, 8), lugar}});
    QVERIFY2(falla.isEmpty(), qPrintable(falla));
    recorder.reset();
    guardarPdf([&] {
        acceptPrintDialogs(1);
        w.Imprime->click();
    });
}

QTEST_MAIN(TestImpresionFormularios)
#include "tst_ImpresionFormularios.moc"
