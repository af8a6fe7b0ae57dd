// The certificate's text laid out in Columnas columns and cut into pages of Lineas lines.
#include <QLineEdit>
#include <QtTest/QTest>

#include "mineria/CertificatePages.h"
#include "mineria/CertificateText.h"
#include "mineria/Mod_Main.h"
#include "mineria/ParagraphLayout.h"
#include "ui/DialogScript.h"
#include "ui/MsgBox.h"
#include "ui/MultiLineBox.h"

using mineria::module;

namespace {

// Checks how text becomes justified lines and how those lines are split into pages. The functions
// under test share the state behind module(): the width, the lines per page, the current page, the
// page total and the certificate's lines. That state outlives a test, so the tests set the fields
// they depend on before calling anything. Element 0 of the line list is an empty placeholder, and
// real lines start at index 1. Small helpers build expected strings, lay out one paragraph or fill
// a certificate with numbered lines.
QString sp(int n) {
    return QString(n, u' ');
}
QString dots(int n) {
    return QString(n, u'.');
}

// The lines a paragraph appends to an empty certificate.
QStringList layout(const QString& text, int width, const QString& mode) {
    // The width is set twice: AgregarParrafo receives it as an argument, while JustificarLinea
    // takes no width and reads Columnas. Different values would mix two widths in one paragraph.
    module().Columnas = width;
    module().TextoCertificado = QStringList(QString());
    mineria::AgregarParrafo(text, width, mode);
    QStringList lines = module().TextoCertificado;
    // A paragraph must append after the placeholder and never write into it. If it did, this
    // marker list is returned, which matches no expected row.
    if (lines.value(0) != QString())
        return {QStringLiteral("<placeholder changed>")};
    lines.removeFirst();
    return lines;
}

void certificateOf(int lines) {
    // Starting again from the placeholder puts "renglon i" at index i, so a page range of 41 to 45
    // names exactly the lines whose text says 41 to 45.
    module().TextoCertificado = QStringList(QString());
    for (int i = 1; i <= lines; ++i)
        module().TextoCertificado << QStringLiteral("renglon %1").arg(i);
}

}  // namespace

class TestCertificateLayout : public QObject {
    Q_OBJECT
private:
    // The editor's page view, as the page steps see it.
    struct View {
        ui::MultiLineBox page;
        QLineEdit number;
        QLineEdit count;
        // The result points at this object's own widgets, so it is valid only as long as the View
        // lives. The order of the pointers is page text, page number, page count.
        mineria::PageView view() { return {&page, &number, &count}; }
    };

private Q_SLOTS:
    void paragraphs_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("lines");
        const QString pedido =
            QStringLiteral("EL PRESENTE CERTIFICADO SE EXTIENDE A PEDIDO DEL INTERESADO");
        // These three lines are full lines and come out the same in the three modes. "EXTIENDE A
        // PEDIDO" has 17 characters, and adding " DEL" would make 21, so the line breaks there and
        // 3 blanks are added: 2 in the first gap and 1 in the second.
        const QStringList pedidoLines = {
            QStringLiteral("EL") + sp(10) + QStringLiteral("PRESENTE"),
            QStringLiteral("CERTIFICADO") + sp(7) + QStringLiteral("SE"),
            QStringLiteral("EXTIENDE") + sp(3) + QStringLiteral("A") + sp(2) +
                QStringLiteral("PEDIDO")};
        // The mode decides the last line alone. CCP fills it with dots: "DEL INTERESADO" has 14
        // characters, so 6 dots reach 20.
        QTest::newRow("CCP") << pedido << 20 << "CCP"
                             << pedidoLines +
                                    QStringList{QStringLiteral("DEL INTERESADO") + dots(6)};
        QTest::newRow("NOJUS") << pedido << 20 << "NOJUS"
                               << pedidoLines + QStringList{QStringLiteral("DEL INTERESADO")};
        // With an empty mode the last line is justified like the others: 3 + 7 + 10 = 20.
        QTest::newRow("empty mode") << pedido << 20 << ""
                                    << pedidoLines + QStringList{QStringLiteral("DEL") + sp(7) +
                                                                 QStringLiteral("INTERESADO")};

        // The window is exactly the width: a word ending at the last column moves on.
        const QString numeros = QStringLiteral("CUATRO CINCO SEIS SIETE OCHO");
        // "CUATRO CINCO" is exactly 12 characters, but the blank after CINCO falls outside the
        // window, so the break goes back to the blank after CUATRO. That line is then a single
        // word with no gap to widen and stays at 6 characters.
        const QStringList numerosLines = {QStringLiteral("CUATRO"),
                                          QStringLiteral("CINCO") + sp(3) + QStringLiteral("SEIS")};
        QTest::newRow("window NOJUS")
            << numeros << 12 << "NOJUS" << numerosLines + QStringList{QStringLiteral("SIETE OCHO")};
        QTest::newRow("window empty mode")
            << numeros << 12 << ""
            << numerosLines + QStringList{QStringLiteral("SIETE") + sp(3) + QStringLiteral("OCHO")};
        QTest::newRow("window CCP")
            << numeros << 12 << "CCP" << numerosLines + QStringList{QStringLiteral("SIETE OCHO..")};

        // A window without any blank is cut at the width, so 25 letters give 10, 10 and 5. The 5
        // left over share the last line with Z, and 4 blanks bring it to 10.
        QTest::newRow("word longer than the width")
            << QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY Z") << 10 << ""
            << QStringList{QStringLiteral("ABCDEFGHIJ"), QStringLiteral("KLMNOPQRST"),
                           QStringLiteral("UVWXY") + sp(4) + QStringLiteral("Z")};
        // The window rule does not apply once the remaining text fits: 6 characters at width 6 are
        // the last line as they stand. One character more, in the next row, brings the search for
        // a blank back.
        QTest::newRow("exactly the width")
            << QStringLiteral("ABC DE") << 6 << "NOJUS" << QStringList{QStringLiteral("ABC DE")};
        QTest::newRow("one more than the width")
            << QStringLiteral("ABC DEF") << 6 << "NOJUS"
            << QStringList{QStringLiteral("ABC"), QStringLiteral("DEF")};
        // An empty paragraph still takes one line, which is how blank lines get into a
        // certificate; in CCP mode that line is all dots.
        QTest::newRow("empty NOJUS") << QString() << 8 << "NOJUS" << QStringList{QString()};
        QTest::newRow("empty, empty mode") << QString() << 8 << "" << QStringList{QString()};
        QTest::newRow("empty CCP") << QString() << 8 << "CCP" << QStringList{dots(8)};
        // NOJUS keeps the last line's blanks untouched, while the empty mode trims them away.
        QTest::newRow("five spaces NOJUS") << sp(5) << 10 << "NOJUS" << QStringList{sp(5)};
        QTest::newRow("five spaces, empty mode") << sp(5) << 10 << "" << QStringList{QString()};
        // The blanks disappear, yet they still count towards the length when the dots are worked
        // out: 10 - 5 = 5 dots, not 10.
        QTest::newRow("five spaces CCP") << sp(5) << 10 << "CCP" << QStringList{dots(5)};
        // Each blank character counts, not each gap. The text has 6 characters and needs 4 more: a
        // first pass adds 2 to the double gap and 1 to the single one, and the last blank goes to
        // the first gap, giving 5 and 2.
        QTest::newRow("wide gap widened")
            << QStringLiteral("A  B C") << 10 << ""
            << QStringList{QStringLiteral("A") + sp(5) + QStringLiteral("B") + sp(2) +
                           QStringLiteral("C")};
        // The window holds five blanks and ABCDE, so the break falls on the fifth blank and the
        // first line is trimmed to nothing. The ten letters then fill a window without a blank and
        // are cut at 10. What remains is " KL", and justifying drops its leading blank.
        QTest::newRow("leading spaces")
            << sp(5) + QStringLiteral("ABCDEFGHIJ KL") << 10 << ""
            << QStringList{QString(), QStringLiteral("ABCDEFGHIJ"), QStringLiteral("KL")};
        // The break uses up one blank. The second one then starts the next window, " BBBB", where
        // it is the only blank, so the text before it gives an empty line.
        QTest::newRow("double space at a break")
            << QStringLiteral("AAAA  BBBB CC") << 5 << ""
            << QStringList{QStringLiteral("AAAA"), QString(), QStringLiteral("BBBB"),
                           QStringLiteral("CC")};
        // Only the blank is a gap: a line end inside a paragraph is two ordinary characters.
        QTest::newRow("line end inside")
            << QStringLiteral("LINEA UNO\r\nLINEA DOS") << 12 << "CCP"
            << QStringList{QStringLiteral("LINEA"), QStringLiteral("UNO\r\nLINEA"),
                           QStringLiteral("DOS") + dots(9)};
        // The first line stays at 5 characters of 6, because without a blank there is nothing to
        // widen.
        QTest::newRow("tab is no gap")
            << QStringLiteral("AB\tCD EF") << 6 << ""
            << QStringList{QStringLiteral("AB\tCD"), QStringLiteral("EF")};
        // The 45 characters hold no blank, so they are cut after 40: S, 21 underscores, the slash
        // and 17 more. The other 4 underscores and the D go to the next line.
        QTest::newRow("signature rule at 40")
            << QStringLiteral("S") + QString(21, u'_') + u'/' + QString(21, u'_') + u'D' << 40
            << "NOJUS"
            << QStringList{QStringLiteral("S") + QString(21, u'_') + u'/' + QString(17, u'_'),
                           QString(4, u'_') + u'D'};
    }
    void paragraphs() {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QString, mode);
        QFETCH(QStringList, lines);
        QCOMPARE(layout(text, width, mode), lines);
    }

    void justification_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("justified");
        // Spare blanks are not shared out evenly. The expected strings follow passes from the left
        // that add one blank for every blank met, including those added by earlier passes, until
        // the width is reached. Here 8 are spare: the gaps go from 1 and 1 to 2 and 2, then 4 and
        // 4, and the last 2 go to the first gap, giving 6 and 4.
        QTest::newRow("three words") << "UNO DOS TRES" << 20
                                     << QStringLiteral("UNO") + sp(6) + QStringLiteral("DOS") +
                                            sp(4) + QStringLiteral("TRES");
        // By the same passes 5 spare blanks give 2, 2, 2 and then 4, 2, 2. At width 9 the 2 spare
        // ones run out in the first pass, leaving 2, 2, 1.
        QTest::newRow("four letters at 12")
            << "A B C D" << 12
            << QStringLiteral("A") + sp(4) + QStringLiteral("B") + sp(2) + QStringLiteral("C") +
                   sp(2) + QStringLiteral("D");
        QTest::newRow("four letters at 9") << "A B C D" << 9 << QStringLiteral("A  B  C D");
        // The line is trimmed before anything else, and a single word has no gap to widen.
        QTest::newRow("one word stays short") << "  PALABRA  " << 20 << "PALABRA";
        // Text beyond the width is returned whole: justifying never cuts.
        QTest::newRow("already wider") << "UNO DOS TRES" << 5 << "UNO DOS TRES";
    }
    void justification() {
        QFETCH(QString, line);
        QFETCH(int, width);
        QFETCH(QString, justified);
        // JustificarLinea has no width parameter, so Columnas is the one way to give it the row's
        // width.
        module().Columnas = width;
        QCOMPARE(mineria::JustificarLinea(line), justified);
    }

    // Appending keeps what came before: the second paragraph goes after the first.
    void paragraphsAppend() {
        module().Columnas = 10;
        module().TextoCertificado = QStringList(QString());
        mineria::AgregarParrafo(QStringLiteral("UNO"), 10, QStringLiteral("NOJUS"));
        mineria::AgregarParrafo(QStringLiteral("DOS"), 10, QStringLiteral("CCP"));
        QCOMPARE(module().TextoCertificado,
                 (QStringList{QString(), QStringLiteral("UNO"), QStringLiteral("DOS.......")}));
    }

    // A width below 1 cannot advance: nothing is appended, and the call returns.
    void widthBelowOne() {
        // The empty list means the placeholder is still the sole element, since layout() removes
        // it before returning.
        QCOMPARE(layout(QStringLiteral("UNA LINEA QUE NO CABE"), 0, QStringLiteral("CCP")),
                 QStringList());
        QCOMPARE(layout(QStringLiteral("UNA LINEA"), -3, QString()), QStringList());
    }

    void pageRanges_data() {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("perPage");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        // The count is lines divided by perPage, rounded up. A page starts at (page - 1) * perPage
        // + 1 and ends at page * perPage or at the last line, whichever is smaller: page 3 of 45
        // lines at 20 gives 41 to 45.
        QTest::newRow("45 at 20, first") << 45 << 20 << 1 << 3 << 1 << 20;
        QTest::newRow("45 at 20, last") << 45 << 20 << 3 << 3 << 41 << 45;
        QTest::newRow("40 at 20, last full") << 40 << 20 << 2 << 2 << 21 << 40;
        // No lines means 0 pages, and page 1 gets the range 1 to 0. An end below the start is how
        // an empty page is expressed.
        QTest::newRow("none") << 0 << 20 << 1 << 0 << 1 << 0;
        QTest::newRow("7 at 20") << 7 << 20 << 1 << 1 << 1 << 7;
        // The page number is not clamped to the count: page 4 starts at 61 and ends at 7, which is
        // again an empty range.
        QTest::newRow("7 at 20, beyond") << 7 << 20 << 4 << 1 << 61 << 7;
        QTest::newRow("one a page") << 3 << 1 << 2 << 3 << 2 << 2;
    }
    void pageRanges() {
        QFETCH(int, lines);
        QFETCH(int, perPage);
        QFETCH(int, page);
        QFETCH(int, count);
        QFETCH(int, from);
        QFETCH(int, to);
        module().Lineas = perPage;
        certificateOf(lines);
        // contarPaginas is given the number of lines, while RangoDePagina works from the
        // certificate in module(), so both must describe the same text.
        QCOMPARE(mineria::contarPaginas(lines), count);
        const mineria::udtRangoPagina r = mineria::RangoDePagina(page);
        QCOMPARE(r.Pagina, page);
        QCOMPARE(r.Desde, from);
        QCOMPARE(r.Hasta, to);
    }

    void pageSteps() {
        module().Columnas = 40;
        module().Lineas = 20;
        module().PaginaActual = 1;
        module().TotalPaginas = 0;
        certificateOf(45);
        View v;
        v.page.setText(QStringLiteral("antes"));
        // The return value is the resulting enabled state, not success: locking gives false and
        // unlocking gives true.
        QVERIFY(!mineria::BloquearCuadroPagina(&v.page, true));

        // Disabled until the first preview: the steps do nothing at all.
        mineria::PaginaSiguiente(v.view());
        mineria::PaginaAnterior(v.view());
        QCOMPARE(module().PaginaActual, 1);
        QCOMPARE(module().TotalPaginas, 0);
        QCOMPARE(v.page.Text(), QStringLiteral("antes"));
        QCOMPARE(v.number.text(), QString());

        QVERIFY(mineria::BloquearCuadroPagina(&v.page, false));
        QVERIFY(mineria::CuadroPaginaHabilitado(&v.page));
        // On page 1 the step back cannot move, but it still fills the box, the page number and the
        // count, so it serves to draw the current page.
        mineria::PaginaAnterior(v.view());  // as the preview shows its page
        QCOMPARE(module().PaginaActual, 1);
        QCOMPARE(v.number.text(), QStringLiteral("1"));
        QCOMPARE(v.count.text(), QStringLiteral("3"));
        QStringList first;
        for (int i = 1; i <= 20; ++i)
            first << QStringLiteral("renglon %1").arg(i);
        // Lines are joined by "\r\n" with none after the last, and the placeholder does not appear
        // on the page.
        QCOMPARE(v.page.Text(), first.join(QStringLiteral("\r\n")));

        mineria::PaginaSiguiente(v.view());
        mineria::PaginaSiguiente(v.view());
        // The three steps go from page 1 to 2, to 3 and stay at 3, because 45 lines at 20 make 3
        // pages.
        mineria::PaginaSiguiente(v.view());  // the last page again
        QCOMPARE(module().PaginaActual, 3);
        QCOMPARE(v.page.Text(), QStringLiteral("renglon 41\r\nrenglon 42\r\nrenglon 43\r\n"
                                               "renglon 44\r\nrenglon 45"));

        // Rebuilt shorter while page 5 was shown: empty pages until page 2 is reached.
        module().PaginaActual = 5;
        // 30 lines at 20 make 2 pages, so page 5 now lies beyond the end. The step forward neither
        // advances nor jumps back to the last page; it just refreshes the text and the count.
        certificateOf(30);
        mineria::PaginaSiguiente(v.view());
        QCOMPARE(module().PaginaActual, 5);
        QCOMPARE(v.page.Text(), QString());
        QCOMPARE(v.count.text(), QStringLiteral("2"));
        mineria::PaginaAnterior(v.view());
        mineria::PaginaAnterior(v.view());
        QCOMPARE(v.page.Text(), QString());
        mineria::PaginaAnterior(v.view());
        QCOMPARE(module().PaginaActual, 2);
        QVERIFY(v.page.Text().startsWith(QStringLiteral("renglon 21\r\n")));

        // No lines: page 1 shows an empty box and a count of 0.
        module().PaginaActual = 1;
        // With a count of 0 the step forward must leave the page at 1 and not pull it down to 0.
        certificateOf(0);
        mineria::PaginaSiguiente(v.view());
        QCOMPARE(v.page.Text(), QString());
        QCOMPARE(v.number.text(), QStringLiteral("1"));
        QCOMPARE(v.count.text(), QStringLiteral("0"));
    }

    // Lineas or Columnas below 1 would divide by zero or never advance: the steps and the
    // assembly say so and leave everything as it was.
    void unusableConfiguration_data() {
        QTest::addColumn<int>("columnas");
        QTest::addColumn<int>("lineas");
        // One value at a time is made unusable in the first two rows, so each of the two has to be
        // tested by itself; the last row makes both negative.
        QTest::newRow("no lines") << 40 << 0;
        QTest::newRow("no columns") << 0 << 20;
        QTest::newRow("negative") << -1 << -1;
    }
    void unusableConfiguration() {
        QFETCH(int, columnas);
        QFETCH(int, lineas);
        const QString message = QStringLiteral(
            "Columnas y Lineas deben ser numeros enteros mayores que 0 (Configuracion)");
        module().Columnas = columnas;
        module().Lineas = lineas;
        // Page 2 of 3 leaves room to move both ways, so a step that went ahead despite the
        // configuration would change the page number.
        module().PaginaActual = 2;
        module().TotalPaginas = 3;
        certificateOf(45);
        View v;
        // The box must be enabled, or the steps would return without doing anything and the
        // message would never be reached.
        mineria::BloquearCuadroPagina(&v.page, false);
        v.page.setText(QStringLiteral("pagina vista"));

        ui::DialogScript script;
        // One answer for each of the three calls that follow; the size check below makes sure that
        // each box was really shown.
        script.answer(ui::vbOK).answer(ui::vbOK).answer(ui::vbOK);
        mineria::PaginaSiguiente(v.view());
        mineria::PaginaAnterior(v.view());
        // The refusal must come before the text is rebuilt, or the 45 lines checked further down
        // would be gone.
        QVERIFY(!mineria::ProcesarDatos());
        QCOMPARE(script.shown().size(), 3);
        for (const ui::ShownDialog& box : script.shown()) {
            QCOMPARE(box.prompt, message);
            QCOMPARE(box.icon, int(ui::vbExclamation));
        }
        QCOMPARE(module().PaginaActual, 2);
        QCOMPARE(module().TotalPaginas, 3);
        // 46 is the 45 lines plus the placeholder.
        QCOMPARE(module().TextoCertificado.size(), 46);
        QCOMPARE(v.page.Text(), QStringLiteral("pagina vista"));
    }
};

// The tests create widgets, which need a QApplication; this macro sets one up before running them
// when Qt Widgets is in use.
QTEST_MAIN(TestCertificateLayout)
#include "tst_CertificateLayout.moc"
