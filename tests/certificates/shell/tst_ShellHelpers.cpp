// The module's small helpers, the certificate types and the error box.

#include <QtTest/QTest>

#include "shell/CertificateTypes.h"
#include "shell/ErrorBox.h"
#include "shell/ModIni.h"
#include "ui/DialogScript.h"
#include "ui/MsgBox.h"

// Pins the exact results of helpers whose output ends up in SQL, in fixed-width print headings and
// in message boxes. The _data methods feed numeroSql and alinear one row at a time, while the
// other tests hold their expected values inline. Nothing is shared between tests, so they can run
// in any order or alone. The error box test answers its dialog through a script, so no box waits
// for a click.
class TestShellHelpers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void numeroSql_data();
    void numeroSql();
    void alinear_data();
    void alinear();
    void headingsKeepTheirColumns();
    void typeTable();
    void errorBoxTextAndTitle();
};

// The expected column is a QVariant because the result changes type: text for typed numbers, an
// int for the empty text.
void TestShellHelpers::numeroSql_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("comma") << "1,5" << QVariant(QStringLiteral("1.5"));
    // A thousands point is kept, so 1.234,5 turns into 1.234.5, which is no longer a number; the
    // database tests check that a weight written so is refused.
    QTest::newRow("only the first comma") << "1.234,5" << QVariant(QStringLiteral("1.234.5"));
    QTest::newRow("two commas") << "1,2,3" << QVariant(QStringLiteral("1.2,3"));
    QTest::newRow("leading comma") << ",5" << QVariant(QStringLiteral(".5"));
    QTest::newRow("empty is the number 0") << "" << QVariant(0);
}

void TestShellHelpers::numeroSql() {
    QFETCH(QString, text);
    QFETCH(QVariant, expected);
    const QVariant got = ModIni::NumeroSQL(text);
    // QVariant counts numbers of different types as equal, an int 0 and a double 0 for instance,
    // so the type is compared on its own.
    QCOMPARE(got.typeId(), expected.typeId());
    QCOMPARE(got, expected);
}

void TestShellHelpers::alinear_data() {
    QTest::addColumn<QString>("alignment");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("fill");
    QTest::addColumn<QString>("expected");
    // ANEXO III has 9 characters, which leaves 11 of the 20 to fill; the odd blank goes to the
    // right, hence 5 before and 6 after.
    QTest::newRow("centred") << "C"
                             << "ANEXO III" << 20 << " "
                             << QString(5, u' ') + "ANEXO III" + QString(6, u' ');
    QTest::newRow("cut") << "R"
                         << "abc" << 2 << " "
                         << "ab";
    QTest::newRow("blanks count in the cut") << "R"
                                             << " ab " << 6 << "*"
                                             << " ab **";
    QTest::newRow("left pads before") << "L"
                                      << "ab" << 5 << "."
                                      << "...ab";
    QTest::newRow("right pads after") << "R"
                                      << "ab" << 5 << " "
                                      << "ab   ";
    // An unknown letter gives an empty text when filling would be needed, yet a text longer than
    // the width is still cut, as the next row shows.
    QTest::newRow("other letter needing fill") << "X"
                                               << "ab" << 5 << " "
                                               << "";
    QTest::newRow("other letter, long text") << "X"
                                             << "abcdef" << 3 << " "
                                             << "abc";
}

void TestShellHelpers::alinear() {
    QFETCH(QString, alignment);
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QString, fill);
    QFETCH(QString, expected);
    QCOMPARE(ModIni::Alinear(alignment, text, width, fill), expected);
}

// Columns are counted from 1 here, so 1 is added to each indexOf. A heading that is missing gives
// -1 + 1 = 0 and fails as well.
void TestShellHelpers::headingsKeepTheirColumns() {
    const QString ncm = shell::encabezadoNCM();
    QCOMPARE(ncm.size(), 161);
    QCOMPARE(ncm.indexOf("(A)") + 1, 9);
    QCOMPARE(ncm.indexOf("NCM") + 1, 31);
    QCOMPARE(ncm.indexOf("(B)") + 1, 84);
    QCOMPARE(ncm.indexOf("o Cantidad") + 1, 132);
    QCOMPARE(ncm.indexOf("en U$S") + 1, 156);
    const QString naladisa = shell::encabezadoNALADISA();
    QCOMPARE(naladisa.size(), 157);
    QCOMPARE(naladisa.indexOf("NALADISA") + 1, 27);
    QCOMPARE(naladisa.indexOf("(B)") + 1, 80);
    QCOMPARE(naladisa.indexOf("en U$S") + 1, 152);
}

void TestShellHelpers::typeTable() {
    QCOMPARE(shell::datosTipo(6).tablaCabecera, QStringLiteral("CERTIFICADOS_EXTRAZONA"));
    QCOMPARE(shell::datosTipo(6).columnaImportador, QStringLiteral("ENVIADO_POR"));
    QCOMPARE(shell::datosTipo(6).tituloGuardado,
             QStringLiteral("Certificado de Origen Extra Zona"));
    QCOMPARE(shell::datosTipo(6).tituloNuevo, QStringLiteral("Certificado Extrazona"));
    QCOMPARE(shell::datosTipo(12).ventana, QStringLiteral("Certificado_ALADI"));
    QCOMPARE(shell::datosTipo(10).encabezado, shell::Encabezado::NALADISA);
    // Codes just outside the table, 0 and 13, come back as an entry whose codigo is 0, which is
    // how a caller can tell that there is no such type.
    QCOMPARE(shell::datosTipo(0).codigo, 0);
    QCOMPARE(shell::datosTipo(13).codigo, 0);
    QCOMPARE(shell::numeroCertificado(10, 7), QStringLiteral("10/7"));
}

void TestShellHelpers::errorBoxTextAndTitle() {
    ui::DialogScript script;
    script.answer(ui::vbOK);
    // trapped returns false when the body throws, after showing the box; the error does not reach
    // the test.
    QVERIFY(!shell::trapped(QStringLiteral("Timer1_Timer"), shell::Place::Form,
                            QStringLiteral("MDI"),
                            [] { throw vb::Error(3021, QStringLiteral("No current record")); }));
    QCOMPARE(script.shown().size(), 1);
    const ui::ShownDialog& box = script.last();
    QCOMPARE(box.prompt, QStringLiteral("Error 3021 (No current record)\r\n"
                                        "in procedure Timer1_Timer of Formulario MDI - 0"));
    QCOMPARE(box.title, QStringLiteral("Certificados - v.1.0.26"));
    QCOMPARE(box.icon, int(ui::vbExclamation));
    QCOMPARE(box.buttons, int(ui::vbOKOnly));
    // The same text built directly: a module reads Módulo where a form reads Formulario, and the
    // last argument, 7, closes the message.
    QCOMPARE(
        shell::errorBoxText(5, "x", "ImportarCertificados", shell::Place::Module, "ModIni", 7),
        QStringLiteral("Error 5 (x)\r\nin procedure ImportarCertificados of Módulo ModIni - 7"));
}

QTEST_MAIN(TestShellHelpers)
#include "tst_ShellHelpers.moc"
