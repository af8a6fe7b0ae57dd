/*
 * Checks the parsers for report formulas, record selections and page templates, comparing parsed
 * results field by field and refused input by error code and message. The tests that work through
 * many inputs are driven by tables: a slot ending in _data declares typed columns and rows, and Qt
 * Test runs the slot of the same base name once per row, which reads the row back with QFETCH.
 * Refusals go through errorOf, which runs the parse in a lambda and hands back the code and the
 * text of the error. The last test loads real template files from the test data directory, so it
 * depends on that directory as well as on the parser.
 */
#include <QtTest/QTest>

#include "TestEnv.h"
#include "TestHelpers.h"
#include "report/Formula.h"
#include "report/ReportErrors.h"
#include "report/Selection.h"
#include "report/Template.h"

using namespace report;

namespace {

using testing::errorOf;

// Counts from 1, so numbered("OBS", 4) gives OBS1, OBS2, OBS3 and OBS4; a count of 0 gives an
// empty list.
QStringList numbered(const QString& stem, int count) {
    QStringList list;
    for (int i = 1; i <= count; ++i)
        list << stem + QString::number(i);
    return list;
}

}  // namespace

// Qt Test finds the tests through the meta-object, so a new one must be declared as a private slot
// to run at all. A data slot must carry the exact name of its test plus _data, and its column
// names and types must agree with the QFETCH lines there.
class ReportParsingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void formula_data();
    void formula();
    void formulaRoundTrip();
    void selection_data();
    void selection();
    void invalidSelection_data();
    void invalidSelection();
    void templateItems();
    void invalidTemplate_data();
    void invalidTemplate();
    void defaultTemplates_data();
    void defaultTemplates();
};

void ReportParsingTest::formula_data() {
    QTest::addColumn<QString>("text");
    // This column also chooses the branch in formula(): with an empty name the value column is
    // never compared.
    QTest::addColumn<QString>("name");  // empty: refused
    QTest::addColumn<QString>("value");
    QTest::newRow("plain") << "CAMPO1_1 = 'EXPORTADORA SA'"
                           << "CAMPO1_1"
                           << "EXPORTADORA SA";
    // Inside the quotes two apostrophes stand for one. The three at the end are therefore one
    // doubled apostrophe belonging to the value, followed by the closing one.
    QTest::newRow("doubled apostrophes") << "DEN1 = 'O''Higgins ''99'''"
                                         << "DEN1"
                                         << "O'Higgins '99'";
    // An empty value is legal and differs from a refusal: the name is still expected, so this row
    // takes the success branch.
    QTest::newRow("empty value") << "PESO3 = ''"
                                 << "PESO3"
                                 << "";
    QTest::newRow("single blank") << "PESO4 = ' '"
                                  << "PESO4"
                                  << " ";
    QTest::newRow("no blanks") << "OBS1='x'"
                               << "OBS1"
                               << "x";
    // Double quotes delimit a value too, and then it is the double quote that is doubled: "say
    // ""hi""" yields say "hi".
    QTest::newRow("double quotes") << "X = \"say \"\"hi\"\"\""
                                   << "X"
                                   << "say \"hi\"";
    QTest::newRow("line break kept") << "CAMPO7_1 = 'a\r\nb'"
                                     << "CAMPO7_1"
                                     << "a\r\nb";
    QTest::newRow("unquoted value") << "X = abc"
                                    << ""
                                    << "";
    QTest::newRow("no name") << "= 'a'"
                             << ""
                             << "";
    QTest::newRow("unclosed") << "X = 'a"
                              << ""
                              << "";
    // An apostrophe that isn't doubled ends the value, so this reads as 'a' followed by stray
    // text, and the whole formula must be refused rather than cut short to a.
    QTest::newRow("lone apostrophe inside") << "X = 'a'b'"
                                            << ""
                                            << "";
    QTest::newRow("text after the value") << "X = 'a' + 'b'"
                                          << ""
                                          << "";
    QTest::newRow("name starting with a digit") << "1X = 'a'"
                                                << ""
                                                << "";
}

void ReportParsingTest::formula() {
    QFETCH(QString, text);
    QFETCH(QString, name);
    QFETCH(QString, value);
    if (name.isEmpty()) {
        QString why;
        QCOMPARE(errorOf([&] { parseFormula(text); }, &why), long(kFormulaInvalid));
        // The message has to quote the formula as it was passed in, so that whoever reads the
        // error can find it.
        QVERIFY(why.contains(text));
        return;
    }
    const Formula f = parseFormula(text);
    QCOMPARE(f.name, name);
    QCOMPARE(f.value, value);
}

// formulaText must double what parseFormula halves. The value already holds doubled apostrophes
// around twice, so a writer that took them for escaped ones and left them alone would get single
// ones back and fail here.
void ReportParsingTest::formulaRoundTrip() {
    const QString value = QStringLiteral("It's 'quoted' ''twice''");
    const Formula f = parseFormula(formulaText(QStringLiteral("NORMA1"), value));
    QCOMPARE(f.value, value);
}

void ReportParsingTest::selection_data() {
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("table");
    // The type is part of the expected text because 5 and '5' print alike but must stay apart as
    // qlonglong and QString.
    QTest::addColumn<QStringList>("conditions");  // column op value(type)
    QTest::addColumn<bool>("nothing");
    QTest::newRow("certificate") << "{Certificados.NRO_CERTIFICADO} = '1/125'"
                                 << "Certificados"
                                 << QStringList{"NRO_CERTIFICADO = 1/125 (QString)"} << false;
    // Comparing with an empty text is still parsed into a condition, but selectsNothing must be
    // set. The two blanks before (QString) are the separators on either side of the empty value.
    QTest::newRow("continuation sheet")
        << "{Certificados.NRO_CERTIFICADO} = ''"
        << "Certificados" << QStringList{"NRO_CERTIFICADO =  (QString)"} << true;
    QTest::newRow("items of Form B")
        << "{FormularioB_Detalle.NRO_CERTIFICADO} = '5/3'  AND {FormularioB_Detalle.NRO_ORDEN} > 0"
        << "FormularioB_Detalle"
        << QStringList{"NRO_CERTIFICADO = 5/3 (QString)", "NRO_ORDEN > 0 (qlonglong)"} << false;
    // T and t count as one table and the first spelling is kept; the keyword may be in lower case
    // as well. A number with a decimal point becomes a double, one without becomes a qlonglong.
    QTest::newRow("number, and in lower case")
        << "{T.A} = 5 and {t.B} <= -2.5"
        << "T" << QStringList{"A = 5 (qlonglong)", "B <= -2.5 (double)"} << false;
    QTest::newRow("apostrophe in the value")
        << "{T.A} <> 'O''Higgins'"
        << "T" << QStringList{"A <> O'Higgins (QString)"} << false;
    // A blank formula is no error: it gives no table and no conditions, and it must not be
    // confused with a selection that selects nothing.
    QTest::newRow("empty formula") << "  "
                                   << "" << QStringList{} << false;
}

void ReportParsingTest::selection() {
    QFETCH(QString, formula);
    QFETCH(QString, table);
    QFETCH(QStringList, conditions);
    QFETCH(bool, nothing);
    const Selection s = parseSelection(formula);
    QCOMPARE(s.table, table);
    QStringList got;
    // The four-argument arg() fills the places in one pass, so a value that itself contained %1
    // would not be substituted again, as it could be with chained calls.
    for (const Condition& c : s.conditions)
        got << QStringLiteral("%1 %2 %3 (%4)")
                   .arg(c.column, c.op, c.value.toString(),
                        QString::fromLatin1(c.value.typeName()));
    QCOMPARE(got, conditions);
    QCOMPARE(s.selectsNothing, nothing);
}

void ReportParsingTest::invalidSelection_data() {
    QTest::addColumn<QString>("formula");
    QTest::newRow("OR") << "{T.C} = 'x' OR {T.C} = 'y'";
    QTest::newRow("LIKE") << "{T.C} LIKE 'x'";
    // Blanks and punctuation inside the braces must make the parse fail instead of ending up in
    // the column name of a condition.
    QTest::newRow("statement in a name") << "{T.C; DROP TABLE T} = 'x'";
    QTest::newRow("statement after the value") << "{T.C} = 'x'; DROP TABLE T";
    // A Selection holds a single table name, so conditions on two different tables can't be
    // represented.
    QTest::newRow("two tables") << "{A.C} = 'x' AND {B.C} = 'y'";
    QTest::newRow("unquoted text") << "{T.C} = x";
    QTest::newRow("unterminated text") << "{T.C} = 'x";
    QTest::newRow("no braces") << "T.C = 'x'";
    QTest::newRow("dangling AND") << "{T.C} = 'x' AND";
    QTest::newRow("function") << "{T.C} = Date(2001,1,1)";
}

void ReportParsingTest::invalidSelection() {
    QFETCH(QString, formula);
    QString why;
    QCOMPARE(errorOf([&] { parseSelection(formula); }, &why), long(kSelectionInvalid));
    QVERIFY2(why.contains(formula), qPrintable(why));
}

void ReportParsingTest::templateItems() {
    // One text covers the whole grammar, with CRLF line ends; the rows of invalidTemplate_data use
    // a bare LF. A font line applies to the items after it until the next font line, and options
    // on an item override it.
    const Template t = Template::parse(
        QStringLiteral("# comment\r\n"
                       "page legal landscape\r\n"
                       "font \"Arial\" 10 bold\r\n"
                       "text 10 12.5 \"A \"\"quoted\"\" title\" size=14 align=center width=100\r\n"
                       "field 20 30 @ROW# repeat=3 dy=4 align=right width=15\r\n"
                       "font \"Courier New\" 8\r\n"
                       "field 5 6 {Certificados.CAMPO_1} wrap width=80 lines=3 italic font=\"Times "
                       "New Roman\"\r\n"
                       "field 5 60 @BOX#_1 @BOX#_2 {Certificados.CAMPO_2} repeat=2 dy=20 width=50 "
                       "height=14.5 min=6\r\n"
                       "detail FORMULARIOB_DETALLE top=100 height=5 rows=2 order=INGRESO "
                       "group=NRO_CERTIFICADO,GRUPO_ORDEN grouporder=INGRESO\r\n"
                       "  column 15 {FormularioB_Detalle.DESCRIPCION} width=90\r\n"
                       "  column 110 {FormularioB_Detalle.PESO} sum\r\n"
                       "end\r\n"),
        QStringLiteral("t.rpt"));
    QCOMPARE(t.paperSize, 5);
    QCOMPARE(t.orientation, 2);
    // One title, three repeats of ROW#, one column field and two repeats of the box make 7. The
    // detail band and its columns are kept in t.detail and don't count here.
    QCOMPARE(t.items.size(), 7);
    const TemplateItem& title = t.items[0];
    QCOMPARE(title.source, TemplateItem::Literal);
    QCOMPARE(title.text, QStringLiteral("A \"quoted\" title"));
    QCOMPARE(title.fontName, QStringLiteral("Arial"));
    // size=14 wins over the 10 of the font line, while the typeface and bold still come from that
    // line.
    QCOMPARE(title.fontSize, 14.0);
    QVERIFY(title.bold);
    QCOMPARE(title.align, TemplateItem::Center);
    QCOMPARE(title.y, 12.5);
    // The # is replaced by the repeat number, counted from 1, and names come in item order, a
    // box's further parts right after its first. Columns in braces are not formulas and stay out.
    // The extra parentheses keep the preprocessor from splitting the list at its commas.
    QCOMPARE(t.formulaNames(),
             (QStringList{"ROW1", "ROW2", "ROW3", "BOX1_1", "BOX1_2", "BOX2_1", "BOX2_2"}));
    // Third repeat of a field at y=30 with dy=4: 30 + 2 * 4 = 38.
    QCOMPARE(t.items[3].y, 38.0);
    QCOMPARE(t.items[3].align, TemplateItem::Right);
    const TemplateItem& column = t.items[4];
    QCOMPARE(column.source, TemplateItem::Column);
    QCOMPARE(column.table, QStringLiteral("Certificados"));
    QCOMPARE(column.text, QStringLiteral("CAMPO_1"));
    QCOMPARE(column.fontName, QStringLiteral("Times New Roman"));
    // The second font line doesn't say bold, so the bold of the first must not carry over.
    QVERIFY(column.italic && !column.bold);
    QCOMPARE(column.lines, 3);
    // A box printed from several values, one under the other, repeated down the sheet.
    const TemplateItem& second = t.items[6];
    // The item itself holds the first source of the box; parts holds only the remaining ones, here
    // two of three.
    QCOMPARE(second.text, QStringLiteral("BOX2_1"));
    QCOMPARE(second.parts.size(), 2);
    QCOMPARE(second.parts[0].text, QStringLiteral("BOX2_2"));
    QCOMPARE(second.parts[1].source, TemplateItem::Column);
    QCOMPARE(second.parts[1].text, QStringLiteral("CAMPO_2"));
    // Second repeat: 60 + 20 = 80. The step is also kept as pitch.
    QCOMPARE(second.y, 80.0);
    QCOMPARE(second.height, 14.5);
    QCOMPARE(second.pitch, 20.0);
    QCOMPARE(second.minSize, 6.0);
    // QVERIFY leaves the slot when it fails, so the lines below dereference the band only if there
    // is one.
    QVERIFY(t.detail);
    QCOMPARE(t.detail->rows, 2);
    QCOMPARE(t.detail->order, QStringLiteral("INGRESO"));
    QCOMPARE(t.detail->group, (QStringList{"NRO_CERTIFICADO", "GRUPO_ORDEN"}));
    QCOMPARE(t.detail->groupOrder, QStringLiteral("INGRESO"));
    QCOMPARE(t.detail->columns.size(), 2);
    QVERIFY(!t.detail->columns[0].sum);
    QVERIFY(t.detail->columns[1].sum);
}

void ReportParsingTest::invalidTemplate_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    QTest::newRow("no page line") << "field 1 2 @A" << 1;
    QTest::newRow("unknown keyword") << "page A4\nbox 1 2 3" << 2;
    QTest::newRow("unknown paper") << "page B7" << 1;
    // Coordinates take a decimal point; a comma is refused whatever the habits of the locale.
    QTest::newRow("position not a number") << "page A4\nfield 1,5 2 @A" << 2;
    QTest::newRow("unknown option") << "page A4\n\nfield 1 2 @A colour=red" << 3;
    QTest::newRow("text without quotes") << "page A4\ntext 1 2 hello" << 2;
    QTest::newRow("field with a literal") << "page A4\nfield 1 2 \"hello\"" << 2;
    QTest::newRow("bad source") << "page A4\nfield 1 2 NAME" << 2;
    QTest::newRow("unclosed quote") << "page A4\ntext 1 2 \"hello" << 2;
    QTest::newRow("bad alignment") << "page A4\nfield 1 2 @A align=justify" << 2;
    QTest::newRow("column outside a band") << "page A4\ncolumn 1 {T.C}" << 2;
    QTest::newRow("band without end") << "page A4\ndetail T top=5\ncolumn 1 {T.C}" << 3;
    QTest::newRow("column of another table") << "page A4\ndetail T top=5\ncolumn 1 {U.C}\nend" << 3;
    QTest::newRow("band without top") << "page A4\ndetail T rows=3\nend" << 2;
    QTest::newRow("repeat without a step") << "page A4\nfield 1 2 @A repeat=3" << 2;
    QTest::newRow("header without end") << "page A4\nheader height=5\ntext 1 2 \"T\"" << 3;
    QTest::newRow("second header") << "page A4\nheader\nend\nheader\nend" << 4;
    QTest::newRow("column in a header") << "page A4\nheader\ncolumn 1 {T.C}\nend" << 3;
    QTest::newRow("detail in a header") << "page A4\nheader\ndetail T top=5\nend" << 3;
    QTest::newRow("header in a band") << "page A4\ndetail T top=5\nheader\nend" << 3;
    QTest::newRow("header height below 0") << "page A4\nheader height=-2\nend" << 2;
    QTest::newRow("unknown header setting") << "page A4\nheader rows=2\nend" << 2;
    QTest::newRow("end without a section") << "page A4\nend" << 2;
    QTest::newRow("binary file") << QString::fromLatin1("\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1\x00\x00")
                                 << 1;
}

void ReportParsingTest::invalidTemplate() {
    QFETCH(QString, text);
    QFETCH(int, line);
    QString why;
    QCOMPARE(errorOf([&] { Template::parse(text, QStringLiteral("/x/BAD.RPT")); }, &why),
             long(kTemplateInvalid));
    QVERIFY2(why.contains(QStringLiteral("\"/x/BAD.RPT\", line %1").arg(line)), qPrintable(why));
}

void ReportParsingTest::defaultTemplates_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("names");
    QStringList common;
    // Gives the 21 names from CAMPO1_1 to CAMPO7_3.
    for (int f = 1; f <= 7; ++f)
        for (int l = 1; l <= 3; ++l)
            common << QStringLiteral("CAMPO%1_%2").arg(f).arg(l);
    common << numbered(QStringLiteral("OBS"), 4) << numbered(QStringLiteral("ORDEN"), 25)
           << numbered(QStringLiteral("COD"), 25) << numbered(QStringLiteral("DEN"), 25)
           << numbered(QStringLiteral("PESO"), 25) << numbered(QStringLiteral("VALOR"), 25)
           << numbered(QStringLiteral("ORDNOR"), 10) << numbered(QStringLiteral("NORMA"), 10);
    QTest::newRow("Mercosur") << "CERTIFICADOMERCOSUR.RPT" << common;
    // The stream operator changes the list on its left, so the two extra names go onto a copy;
    // otherwise the next row would expect them too.
    QTest::newRow("Bolivia and Chile") << "CERTIFICADO.RPT"
                                       << (QStringList(common) << "PaisDeclaracion"
                                                               << "FechaDeclaracion");
    QTest::newRow("chamber of commerce") << "CERTIFICADOCOMERCIO.RPT" << common;
    // With an empty list the test requires that the template uses no formulas at all.
    QTest::newRow("client list") << "Dr_ListadoClientes.RPT" << QStringList();
}

void ReportParsingTest::defaultTemplates() {
    QFETCH(QString, file);
    QFETCH(QStringList, names);
    // The directory macro must expand to a string literal, since it is joined to "/reports/" at
    // compile time.
    const Template t = Template::load(QStringLiteral(COMEX_TEST_DATA_DIR "/reports/") + file);
    QCOMPARE(t.paperSize, 9);
    QCOMPARE(t.orientation, 1);
    QStringList defined = t.formulaNames();
    // Names are struck off one by one, which checks both directions: a missing name fails here,
    // and one nobody expects remains in defined and fails below. removeOne takes out a single
    // occurrence, so a name listed twice would remain as well.
    for (const QString& name : names)
        QVERIFY2(defined.removeOne(name), qPrintable(name + " is not printed"));
    QVERIFY2(defined.isEmpty(), qPrintable(defined.join(',')));
    for (const TemplateItem& item : t.items) {  // everything lands on the A4 sheet
        // A4 measures 210 by 297 mm, so the bounds leave 5 mm at the left, right and top. For y
        // the item's starting position is tested; the message gives the template line of the item
        // that fails.
        QVERIFY2(item.x >= 5 && item.x + item.width <= 205 && item.y >= 5 && item.y <= 290,
                 qPrintable(QString::number(item.line)));
    }
}

// Supplies main(). The .moc include after it is needed because the Q_OBJECT class is defined in a
// .cpp file, and its name must follow that of the source file.
QTEST_MAIN(ReportParsingTest)
#include "tst_ReportParsing.moc"
