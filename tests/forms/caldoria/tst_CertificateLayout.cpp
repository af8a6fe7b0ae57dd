// The certificate's print layout and its small rules, on their own: article lines, cuts,
// line kinds and pages, page ranges, number fitting, paths and positions.
#include <QLineEdit>
#include <QtTest/QTest>

#include "TestEnv.h"
#include "caldoria/Frm_CalibraCeo.h"
#include "caldoria/Frm_ConfigProvisorio.h"
#include "caldoria/Mod_Main.h"
#include "caldoria/Mod_PrePrint.h"
#include "caldoria/Mod_Render.h"
#include "caldoria/Mod_ToDll.h"
#include "caldoria/frmDsdHst.h"
#include "ui/DialogScript.h"
#include "ui/MsgBox.h"

using namespace caldoria;

namespace {

// Articles of one line each, with the NCMs given (one letter an NCM) and numbered as the
// certificate numbers them: one order number per NCM.
QVector<LineaListado> listado(const QString& ncms) {
    // Each article gets a single description line, so it makes one line of the listing and that
    // line is also its last. This lets the page tests look at grouping alone.
    QVector<ArticuloImpresion> articles;
    int order = 0;
    QChar previous;
    for (QChar c : ncms) {
        // A null QChar differs from any letter, so the first one always opens order 1. "BAAAC" is
        // numbered 1, 2, 2, 2, 3. Only neighbours are compared: a letter that comes back after
        // another one would get a new number.
        if (c != previous)
            ++order, previous = c;
        articles << ArticuloImpresion{QString::number(order),   QString(c),
                                      {QStringLiteral("desc")}, QStringLiteral("1"),
                                      QStringLiteral("KG"),     QStringLiteral("2")};
    }
    return GenerarListadoGeneralArticulos(articles);
}

// Each line of each page as its kind shows it: "O" when order and NCM show, "." when blank;
// then "V" when quantity and value show, "." when blank. Pages separated by "|".
QString shape(const QVector<QString>& pages) {
    QStringList out;
    // Pages are counted from 1, so entry 0 of the list is passed over.
    for (int p = 1; p < pages.size(); ++p) {
        QStringList lines = pages.at(p).split(QStringLiteral("\r\n"));
        // Splitting after the last CR LF leaves one empty piece. If it stayed, each page would
        // seem to end in an extra ".." line.
        lines.removeLast();  // every line ends in CR LF
        QString page;
        for (const QString& l : lines) {
            // The order column (6 characters from 2) stands for order and NCM together, and the
            // quantity column (10 from 61) for quantity and value. blankingByKind looks at all
            // four columns.
            page += l.mid(2, 6).trimmed().isEmpty() ? u'.' : u'O';
            page += l.mid(61, 10).trimmed().isEmpty() ? u'.' : u'V';
            page += u' ';
        }
        // Trimming drops the blank added after the last line, so the expected texts need one blank
        // between lines and " | " between pages. An extra page with no lines would still show, as
        // a separator with nothing after it.
        out << page.trimmed();
    }
    return out.join(QStringLiteral(" | "));
}

}  // namespace

// Checks the layout functions mostly through pairs of slots: QtTest runs each test once per row
// that its "_data" slot fills in. Paging leaves its result in PaginasArticulos() and the page
// dialog stores its range in rango(). Both outlive a row, so each test that reads them sets them
// up again first. Messages are caught by a DialogScript whose answers are queued before the call
// that raises them.
class TestCertificateLayout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cuts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("lines");
        const QString a32(32, u'a'), b32(32, u'b'), c6(6, u'c');
        // Empty text still takes up a line. Qt compares a null and an empty QString as equal, so
        // these rows do not tell the two apart.
        QTest::newRow("empty is one empty line") << QString() << 32 << QStringList{QString()};
        QTest::newRow("exactly the width") << a32 << 32 << QStringList{a32};
        QTest::newRow("70 at 32") << a32 + b32 + c6 << 32 << QStringList{a32, b32, c6};
        // With a width of 4 each blank is the fourth character of its piece, so it stays at the
        // end of "abc " and "def " and is not dropped.
        QTest::newRow("cut at exact counts, not blanks")
            << QStringLiteral("abc def ghi") << 4
            << QStringList{QStringLiteral("abc "), QStringLiteral("def "), QStringLiteral("ghi")};
        // CR LF counts as one break: neither character may stay in a piece, nor may the pair give
        // two breaks.
        QTest::newRow("line break keeps both parts")
            << QStringLiteral("uno\r\ndos") << 32
            << QStringList{QStringLiteral("uno"), QStringLiteral("dos")};
        QTest::newRow("empty middle line stays")
            << QStringLiteral("uno\r\n\r\ndos") << 32
            << QStringList{QStringLiteral("uno"), QString(), QStringLiteral("dos")};
        QTest::newRow("trailing break adds an empty line")
            << QStringLiteral("uno\r\n") << 32 << QStringList{QStringLiteral("uno"), QString()};
    }
    void cuts() {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QStringList, lines);
        // The lists are compared whole, so a missing, extra or misplaced piece fails as well as a
        // wrong one.
        QCOMPARE(DividirTexto(text, width), lines);
    }

    // Kinds 1 to 4 on articles of one line each (so each line is its article's last): the
    // order and NCM open each group and come back at the top of a page.
    void pages_data() {
        QTest::addColumn<QString>("ncms");
        QTest::addColumn<int>("perPage");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one line") << "A" << 18 << "OV";
        QTest::newRow("group of two") << "AA" << 18 << "OV .V";
        // B is a group of its own, the three A lines show their order once, and C opens a new
        // group: OV, then OV .V .V, then OV.
        QTest::newRow("group of three between singles") << "BAAAC" << 18 << "OV OV .V .V OV";
        // The fourth A belongs to a group already open, but it is the first line of page 2, so its
        // order and NCM are printed again.
        QTest::newRow("group across a page") << "AAAA" << 3 << "OV .V .V | OV";
        // Only the top line of the new page repeats the order. The fifth A follows it on the same
        // page and is blank there again.
        QTest::newRow("group reopened at a page top, going on")
            << "AAAAA" << 3 << "OV .V .V | OV .V";
        // A listing that fills the page exactly must not open a second one. The next row adds one
        // line and must open it.
        QTest::newRow("18 lines, one page")
            << "ABCDEFGHIJKLMNOPQR" << 18 << QString("OV ").repeated(18).trimmed();
        QTest::newRow("19 lines, two pages")
            << "ABCDEFGHIJKLMNOPQRS" << 18
            << QString("OV ").repeated(18).trimmed() + QStringLiteral(" | OV");
    }
    void pages() {
        QFETCH(QString, ncms);
        QFETCH(int, perPage);
        QFETCH(QString, expected);
        GenerarPaginadoArticulos(listado(ncms), qint16(perPage));
        QCOMPARE(shape(PaginasArticulos()), expected);
    }

    // An article of several description lines: its quantity and value on its last line only.
    void quantityOnLastLineOfItsArticle() {
        const QVector<ArticuloImpresion> articles = {
            {QStringLiteral("1"), QStringLiteral("0101"), DividirTexto(QString(70, u'x'), 32),
             QStringLiteral("12,5"), QStringLiteral("KG"), QStringLiteral("100")},
            {QStringLiteral("1"),
             QStringLiteral("0101"),
             {QStringLiteral("y")},
             QStringLiteral("3"),
             QStringLiteral("U"),
             QStringLiteral("7")}};
        GenerarPaginadoArticulos(GenerarListadoGeneralArticulos(articles), 18);
        QCOMPARE(shape(PaginasArticulos()), QStringLiteral("O. .. .V .V"));
        const QStringList lines = PaginasArticulos().at(1).split(QStringLiteral("\r\n"));
        // Number and unit are joined by a blank, and the 7 characters of "12,5 KG" are padded on
        // the right to the column's 10.
        QCOMPARE(lines.at(2).mid(61, 10), QStringLiteral("12,5 KG   "));
    }

    // Every line is 89 characters, whatever its columns hold; numbers give up decimals, never
    // integer digits; no message per line.
    void columns_data() {
        QTest::addColumn<QString>("ncm");
        QTest::addColumn<QString>("cantidad");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("ncmColumn");
        QTest::addColumn<QString>("quantityColumn");
        QTest::addColumn<QString>("valueColumn");
        QTest::addColumn<int>("length");
        QTest::newRow("plain") << "0805.50.00"
                               << "12,5 KG"
                               << "17100"
                               << "0805.50.00"
                               << "12,5 KG"
                               << "17100" << 89;
        QTest::newRow("long NCM cut to its column") << "8413.70.10.100"
                                                    << "30 U"
                                                    << "5"
                                                    << "8413.70.10"
                                                    << "30 U"
                                                    << "5" << 89;
        // The value column holds 14 characters. "12345678901,256" has 15, so one decimal goes, and
        // it is rounded, not cut: ,256 becomes ,26.
        QTest::newRow("value loses decimals") << "0101"
                                              << "1 U"
                                              << "12345678901,256"
                                              << "0101"
                                              << "1 U"
                                              << "12345678901,26" << 89;
        // Even with one decimal the value would take 15 characters, so the comma goes too and the
        // 13 integer digits remain.
        QTest::newRow("value drops every decimal") << "0101"
                                                   << "1 U"
                                                   << "1234567890123,45"
                                                   << "0101"
                                                   << "1 U"
                                                   << "1234567890123" << 89;
        // "123456,789 KGS" has 14 characters for a column of 10. One decimal would still need 12,
        // so all go: 123456,789 rounds to 123457, which with its unit fills the column exactly.
        QTest::newRow("quantity loses decimals, then the unit gives way") << "0101"
                                                                          << "123456,789 KGS"
                                                                          << "1"
                                                                          << "0101"
                                                                          << "123457 KGS"
                                                                          << "1" << 89;
        // There are no decimals to give up and the number takes 9 of the 10 places, so the unit is
        // lost and every digit is kept.
        QTest::newRow("unit cut when the number fills the column") << "0101"
                                                                   << "123456789 KG"
                                                                   << "1"
                                                                   << "0101"
                                                                   << "123456789"
                                                                   << "1" << 89;
        // 18 digits are 4 more than the value column holds. They are printed whole and the line
        // grows by the same 4, from 89 to 93.
        QTest::newRow("integer digits stay") << "0101"
                                             << "1 U"
                                             << "123456789012345678"
                                             << "0101"
                                             << "1 U"
                                             << "123456789012345678" << 93;
    }
    void columns() {
        QFETCH(QString, ncm);
        QFETCH(QString, cantidad);
        QFETCH(QString, valor);
        QFETCH(QString, ncmColumn);
        QFETCH(QString, quantityColumn);
        QFETCH(QString, valueColumn);
        QFETCH(int, length);
        ui::DialogScript none;  // a message box would stop the test
        // Kind 4 on an article's last line blanks nothing, so every column can be read back.
        const QString line = ArmarLineaArticulo(QStringLiteral("1"), ncm, QStringLiteral("desc"),
                                                cantidad, valor, 4, true);
        QCOMPARE(line.size(), length);
        QCOMPARE(line.left(8), QStringLiteral("  1     "));
        QCOMPARE(line.mid(12, 10).trimmed(), ncmColumn);
        QCOMPARE(line.mid(26, 32).trimmed(), QStringLiteral("desc"));
        QCOMPARE(line.mid(61, 10).trimmed(), quantityColumn);
        // Read to the end of the line, not for 14 characters, so that a value wider than its
        // column is seen whole.
        QCOMPARE(line.mid(74).trimmed(), valueColumn);
        QVERIFY(none.shown().isEmpty());
    }

    // Kinds 1 and 3 are opposites on a line that is not the last: 1 shows only order and NCM, 3
    // only quantity and value. For kinds 1 and 2 the quantity and value wait for the last line,
    // while 3 and 4 show them even when it is not the last.
    void blankingByKind_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("last");
        QTest::addColumn<QString>("expected");  // order/NCM shown, quantity/value shown
        QTest::newRow("1 not last") << 1 << false << "O.";
        QTest::newRow("1 last") << 1 << true << "OV";
        QTest::newRow("2 not last") << 2 << false << "..";
        QTest::newRow("2 last") << 2 << true << ".V";
        QTest::newRow("3") << 3 << false << ".V";
        QTest::newRow("4") << 4 << false << "OV";
        QTest::newRow("0 blanks nothing") << 0 << false << "OV";
    }
    void blankingByKind() {
        QFETCH(int, kind);
        QFETCH(bool, last);
        QFETCH(QString, expected);
        const QString l =
            ArmarLineaArticulo(QStringLiteral("1"), QStringLiteral("0101"), QStringLiteral("d"),
                               QStringLiteral("2 KG"), QStringLiteral("3"), qint16(kind), last);
        QString got;
        // A dot needs both columns of the pair blank. One column left filled by mistake turns the
        // mark into a letter and fails the row.
        got += l.mid(2, 6).trimmed().isEmpty() && l.mid(12, 10).trimmed().isEmpty() ? u'.' : u'O';
        got += l.mid(61, 10).trimmed().isEmpty() && l.mid(74, 14).trimmed().isEmpty() ? u'.' : u'V';
        QCOMPARE(got, expected);
        // The description is printed whatever the kind.
        QCOMPARE(l.mid(26, 32).trimmed(), QStringLiteral("d"));
    }

    // Alignment 1 puts the blanks after the text and 3 before it. Text longer than the width comes
    // back whole, so cutting is left to the caller. Alignment 2 answers with a message and an
    // empty text.
    void padding() {
        QCOMPARE(RellenarTexto(QStringLiteral("12"), 6, 1), QStringLiteral("12    "));
        QCOMPARE(RellenarTexto(QStringLiteral("12"), 6, 3), QStringLiteral("    12"));
        QCOMPARE(RellenarTexto(QStringLiteral("1234567"), 6, 1), QStringLiteral("1234567"));
        ui::DialogScript script;
        script.answer(ui::vbOK);
        QCOMPARE(RellenarTexto(QStringLiteral("x"), 6, 2), QString());
        QCOMPARE(script.last().prompt, QStringLiteral("sin centrado aun!!!"));
    }

    // The certificate database lies beside the host's personal database, whatever the case of
    // its name: never the personal database itself.
    void certificateDatabasePath_data() {
        QTest::addColumn<QString>("personal");
        QTest::addColumn<QString>("planillas");
        QTest::newRow("lower case") << "C:\\Corvane\\DB\\personal.mdb"
                                    << "C:\\Corvane\\DB\\planillas.mdb";
        // The file name is matched without regard to case and replaced by a lower-case one, while
        // the folder keeps its own case.
        QTest::newRow("capital P") << "C:\\Corvane\\DB\\Personal.mdb"
                                   << "C:\\Corvane\\DB\\planillas.mdb";
        QTest::newRow("upper case") << "C:\\CORVANE\\DB\\PERSONAL.MDB"
                                    << "C:\\CORVANE\\DB\\planillas.mdb";
        // No setting gives no path, not a bare file name that would be looked for in the current
        // folder.
        QTest::newRow("empty setting") << ""
                                       << "";
    }
    void certificateDatabasePath() {
        QFETCH(QString, personal);
        QFETCH(QString, planillas);
        QCOMPARE(rutaPlanillas(personal), planillas);
    }

    void fobInDollars_data() {
        QTest::addColumn<double>("fob");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("expected");
        QTest::newRow("5.5") << 5.0 << 1.1 << 5.5;
        QTest::newRow("two decimals") << 11000.0 << 1.0845 << 11929.5;
        // 3900 x 1.08456 is 4229.784, rounded to cents.
        QTest::newRow("rounded") << 3900.0 << 1.08456 << 4229.78;
        // A rate of zero gives zero dollars, not the unconverted amount.
        QTest::newRow("no rate") << 17100.0 << 0.0 << 0.0;
    }
    void fobInDollars() {
        QFETCH(double, fob);
        QFETCH(double, rate);
        QFETCH(double, expected);
        // QCOMPARE on doubles allows only a tiny relative difference, so 4229.784 left unrounded
        // would fail.
        QCOMPARE(fobEx(fob, rate), expected);
    }

    void scaleMarks() {
        QCOMPARE(Frm_CalibraCeo::MarcaEscala(QStringLiteral("5"), 1),
                 QStringLiteral("5\r\n|\r\n|"));
        QCOMPARE(Frm_CalibraCeo::MarcaEscala(QStringLiteral("5"), 2),
                 QStringLiteral("5\r\n-\r\n-"));
        // A scale other than 1 or 2 gives no mark at all, not even the number.
        QCOMPARE(Frm_CalibraCeo::MarcaEscala(QStringLiteral("5"), 3), QString());
    }

    // The page range: the first failing check speaks; a valid range is stored rounded.
    void pageRange_data() {
        QTest::addColumn<QString>("desde");
        QTest::addColumn<QString>("hasta");
        QTest::addColumn<QString>("message");  // empty: accepted
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("whole range") << "1"
                                     << "5"
                                     << "" << 1 << 5;
        QTest::newRow("2 to 3") << "2"
                                << "3"
                                << "" << 2 << 3;
        QTest::newRow("desde empty") << ""
                                     << "3"
                                     << "El campo DESDE debe tener un valor númerico" << 1 << 5;
        QTest::newRow("hasta letters") << "1"
                                       << "x"
                                       << "El campo HASTA debe tener un valor númerico" << 1 << 5;
        // Both numbers lie within 1 to 5, so only their order can be refused.
        QTest::newRow("reversed") << "4"
                                  << "2"
                                  << "El campo DESDE no puede ser mayor que HASTA" << 1 << 5;
        QTest::newRow("below first") << "0"
                                     << "2"
                                     << "El campo DESDE no puede ser menor a 1" << 1 << 5;
        QTest::newRow("beyond last") << "1"
                                     << "9"
                                     << "El campo HASTA no puede ser mayor a 5" << 1 << 5;
    }
    void pageRange() {
        QFETCH(QString, desde);
        QFETCH(QString, hasta);
        QFETCH(QString, message);
        QFETCH(int, from);
        QFETCH(int, to);
        // An accepted row stores its own range, such as 2 to 3, so the full one is put back first.
        // It must be set before the dialog is created, because the boxes are checked to open with
        // 1 and 5.
        rango() = RangoPaginas{1, 5};
        // A failed QCOMPARE leaves the test at once and skips the unload at its end, so a dialog
        // left by an earlier row is dropped here too.
        ui::unload<frmDsdHst>();
        frmDsdHst& dialog = ui::defaultInstance<frmDsdHst>();
        QCOMPARE(dialog.txtDesde->text(), QStringLiteral("1"));
        QCOMPARE(dialog.txtHasta->text(), QStringLiteral("5"));
        dialog.txtDesde->setText(desde);
        dialog.txtHasta->setText(hasta);
        ui::DialogScript script;
        // An answer is queued only where a message is expected.
        if (!message.isEmpty())
            script.answer(ui::vbOK);
        QCOMPARE(dialog.Validar_Guardar(), message.isEmpty());
        if (!message.isEmpty())
            QCOMPARE(script.last().prompt, message);
        // After a refusal the stored range must still be 1 to 5: nothing typed may reach it.
        QCOMPARE(int(rango().PaginaDesde), from);
        QCOMPARE(int(rango().PaginaHasta), to);
        ui::unload<frmDsdHst>();
    }

private:
    // The comma is the decimal sign of the numbers in these tests, such as "12345678901,256". As a
    // member it lasts as long as the test object, through every row.
    TestEnv env_{u','};
};

// The class with Q_OBJECT is declared in this source and not in a header, so its moc output has to
// be included after it.
QTEST_MAIN(TestCertificateLayout)
#include "tst_CertificateLayout.moc"
