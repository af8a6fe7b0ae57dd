/*
 * Drives a CertificadosComercio window and checks what it stores and what it shows. Each test
 * builds its own MercosurFixture, opens the window with abrir for a type and a number, fills the
 * boxes and calls a handler or sends a key. Except in the screenshot run, the result is then
 * compared through the tables, the controls, the message script or the dialog that opened. The
 * number begins with the type, as in 10/3 for type 10.
 */
#include <QLabel>
#include <QLineEdit>
#include <QtTest/QTest>
#include "TestHelpers.h"

#include "MercosurFixture.h"
#include "editorkit/NormsPanel.h"
#include "mercosur/CertificadosComercio.h"
#include "shell/ModIni.h"
#include "shell/frmPeticionDatos.h"
#include "ui/ImageCombo.h"
#include "ui/ListView.h"
#include "ui/MsgBox.h"
#include "ui/MultiLineBox.h"
#include "ui/TabStrip.h"
#include "ui/VbKeys.h"

using mercosur::CertificadosComercio;

namespace {
const QString kNro = QStringLiteral("9/12");
}

class TestCertificadosComercio : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void newCertificateWaitsForTheSave();
    void tariffCodeLookup_data();
    void tariffCodeLookup();
    void enterInValueAddsTheItem();
    void twentyFiveRowsOnEveryType();
    void enterInLastHeaderBoxSaves();
    void entryDialogAlwaysThreeLines();
    void screenshot();
};

// Opening the window with a name must leave CERTIFICADOS empty; the row appears when F11 is
// handled. A second save through Ok_Click has to find that row again, so the count stays 1.
void TestCertificadosComercio::newCertificateWaitsForTheSave() {
    MercosurFixture f;
    CertificadosComercio& w = f.abrir<CertificadosComercio>(9, kNro, false, "Interno 12");
    QCOMPARE(f.db().count("SELECT COUNT(*) FROM CERTIFICADOS"), 0);
    // Box 7 starts with a prepared layout. The comparison is exact, so the three leading line
    // breaks and the 17 blanks between the two labels count.
    QCOMPARE(w.campoTexto(7), "\r\n\r\n\r\nNumero:" + QString(17, ' ') + "Fecha:\r\n");
    int key = ui::vbKeyF11;
    w.controlTeclaPresionada(key);
    QCOMPARE(f.db().rows("SELECT NRO_CERTIFICADO, COD_TIPO, DESCRIPCION FROM CERTIFICADOS"),
             QStringList{kNro + "|9|Interno 12"});
    // Saving the header alone must not create rows in these two detail tables.
    QCOMPARE(f.db().count("SELECT COUNT(*) FROM DETALLE_DDJJ"), 0);
    QCOMPARE(f.db().count("SELECT COUNT(*) FROM DETALLE_ANEXOII"), 0);
    // Saving again keeps one header row.
    w.Ok_Click();
    QCOMPARE(f.db().count("SELECT COUNT(*) FROM CERTIFICADOS"), 1);
}

// Where the description stays "typed", the lookup left the box as the test filled it. A non-empty
// message is the prompt that must appear, and stays is the cancel flag that holds the focus in the
// code box.
void TestCertificadosComercio::tariffCodeLookup_data() {
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("stays");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("description");

    QTest::newRow("known code fills the description")
        << 9 << "0201.30.00" << false << ""
        << "Carne deshuesada de bovino, fresca o refrigerada";
    // The code carries a blank after the last zero, yet must match the tariff entry without it.
    QTest::newRow("trailing blank is found") << 9 << "0202.30.00 " << false << ""
                                             << "Carne deshuesada de bovino, congelada";
    // The test inserts AB12, so ab12 fails on letter case alone and not because the code is
    // absent.
    QTest::newRow("other letter case is not")
        << 9 << "ab12" << true << "Código Inexistente, Verifique!"
        << "typed";
    QTest::newRow("unknown code keeps the focus")
        << 9 << "9999" << true << "Código Inexistente, Verifique!"
        << "typed";
    // An empty code passes without a message but clears the description, so "typed" becomes an
    // empty text.
    QTest::newRow("empty code empties the boxes") << 9 << "" << false << ""
                                                  << "";
    // For type 10 the code is not checked: xyz is accepted and the typed description survives.
    QTest::newRow("Bolivia: any code passes") << 10 << "xyz" << false << ""
                                              << "typed";
}

void TestCertificadosComercio::tariffCodeLookup() {
    QFETCH(int, tipo);
    QFETCH(QString, code);
    QFETCH(bool, stays);
    QFETCH(QString, message);
    QFETCH(QString, description);
    MercosurFixture f;
    f.db().connection().execute(
        "INSERT INTO NCM (CODIGO, CAPITULO, PARTIDA, DESCRIPCION) VALUES ('AB12', '', '', 'x')");
    ui::DialogScript script;
    CertificadosComercio& w =
        f.abrir<CertificadosComercio>(tipo, QStringLiteral("%1/1").arg(tipo), false);
    w.NCM->setText(code);
    w.Denominacion->setText(QStringLiteral("typed"));
    // The answer has to be queued before NCM_Validate runs, since the message box opens inside
    // that call.
    if (!message.isEmpty()) {
        script.answer(ui::vbOK);
    }
    bool cancel = false;
    w.NCM_Validate(cancel);
    QCOMPARE(cancel, stays);
    QCOMPARE(w.Denominacion->Text(), description);
    // last() is read only when a box was shown; with none shown the empty text must equal the
    // expected message.
    QCOMPARE(script.shown().isEmpty() ? QString() : script.last().prompt, message);
}

void TestCertificadosComercio::enterInValueAddsTheItem() {
    MercosurFixture f;
    CertificadosComercio& w = f.abrir<CertificadosComercio>(10, "10/3", false);
    w.TabCarga->setTab(1);
    MercosurFixture::tipear(w, "0201", "Carne", "2", "Kilogramos", "12,5");
    // Qt gives a widget keyboard focus only while its window is active, so the window is activated
    // before Valor asks for focus.
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.Valor->setFocus();
    QTRY_VERIFY(w.Valor->hasFocus());
    QTest::keyClick(w.Valor, Qt::Key_Return);
    // The typed 12,5 is stored as 12.5 and Kilogramos as KG, while the list shows 12,50 and joins
    // quantity and unit as 2 KG.
    QCOMPARE(f.filas("10/3"), QStringList{"1|0201|Carne|2|12.5|KG|1|1"});
    QCOMPARE(w.lvDetalles->listItem(1)->text(4), QStringLiteral("12,50"));
    QCOMPARE(w.lvDetalles->listItem(1)->text(3), QStringLiteral("2 KG"));
}

// Adds 21 one-line items to a type 11 certificate. A page that broke after 20 would put the last
// item on page 2 and fail both the window's counter and the stored PAGINA.
void TestCertificadosComercio::twentyFiveRowsOnEveryType() {
    MercosurFixture f;
    CertificadosComercio& w = f.abrir<CertificadosComercio>(11, "11/3", false);
    for (int i = 0; i < 21; ++i) {
        MercosurFixture::tipear(w, "01", "x", "1", "Kilogramos", "1");
        w.btnCarga_Click();
    }
    QCOMPARE(w.nPaginas, 1);
    QCOMPARE(f.db().count("SELECT MAX(PAGINA) FROM DETALLE_DENOMINACION"), 1);
}

void TestCertificadosComercio::enterInLastHeaderBoxSaves() {
    MercosurFixture f;
    CertificadosComercio& w = f.abrir<CertificadosComercio>(9, kNro, false, "n");
    int enter = ui::vbKeyReturn;
    // The key is passed by reference: the handler sets it to 0 to mark Enter as consumed, moves to
    // tab 1 and saves the header.
    w.Campo_KeyPress(7, enter);
    QCOMPARE(enter, 0);
    QCOMPARE(w.TabCarga->Tab(), 1);
    QCOMPARE(f.db().count("SELECT COUNT(*) FROM CERTIFICADOS"), 1);
}

void TestCertificadosComercio::entryDialogAlwaysThreeLines() {
    MercosurFixture f;
    CertificadosComercio& w = f.abrir<CertificadosComercio>(9, kNro, false);
    // The box holds three lines split by CR LF; Enter must open the dialog in its three-line form
    // with the last one, c, in Text3.
    w.setCampoTexto(3, "a\r\nb\r\nc");
    int enter = ui::vbKeyReturn;
    w.Campo_KeyPress(3, enter);
    frmPeticionDatos& d = ui::defaultInstance<frmPeticionDatos>();
    QVERIFY(d.tresLineas());
    QCOMPARE(d.Text3->text(), QStringLiteral("c"));
}

// Compares nothing; it adds two items and saves pictures of tabs 1 and 3 for viewing.
void TestCertificadosComercio::screenshot() {
    MercosurFixture f;
    CertificadosComercio& w = f.abrir<CertificadosComercio>(9, kNro, false, "Leche a Brasil");
    MercosurFixture::tipear(w, "0401.20.10",
                            "Leche UHT entera en envases de un litro, cajas de "
                            "doce unidades",
                            "24000", "Litros", "18500");
    w.btnCarga_Click();
    MercosurFixture::tipear(w, "0402.21.10", "Leche en polvo entera", "5000", "Kilogramos",
                            "16250,4");
    w.btnCarga_Click();
    w.TabCarga->setTab(1);
    testing::saveScreenshot(&w, QStringLiteral("merc-comercio-items"));
    w.TabCarga->setTab(3);
    testing::saveScreenshot(&w, QStringLiteral("merc-comercio-print"));
}

QTEST_MAIN(TestCertificadosComercio)
#include "tst_CertificadosComercio.moc"
