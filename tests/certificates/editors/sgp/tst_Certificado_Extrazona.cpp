// The extra-zone certificate window as a clerk meets it: its header row saved and loaded, Enter
// moving on, Esc leaving without a row, and its print.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include "SgpFixture.h"
#include "TestHelpers.h"
#include "sgp/Certificado_Extrazona.h"
#include "shell/ConsultaFormularios.h"
#include "shell/ModIni.h"
#include "shell/frmImpresora.h"
#include "ui/DialogScript.h"
#include "ui/MsgBox.h"
#include "ui/MultiLineBox.h"

// Drives one editor window against a real data tree and checks both the screen and the stored row.
// QtTest calls init before each test function and data row and cleanup after it, so a test starts
// with an unsaved certificate of type 6 and an empty table. Tests act through w_, send polled keys
// through f_, and read the database back through rows() and cabecera(). Dialog answers are queued
// before the action that raises the dialog.
class TestCertificadoExtrazona : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void savedAndLoaded();
    void enterMovesOnAndTypesNothing_data();
    void enterMovesOnAndTypesNothing();
    void escBeforeAnySaveLeavesNoRow();
    void aCancelledPrintStillEnds();

private:
    // Counts the whole table, not one certificate; the fixture's fresh data tree is what makes 0
    // mean "never saved" and 1 "saved once".
    int rows() const { return f_->shell().count("SELECT COUNT(*) FROM CERTIFICADOS_EXTRAZONA"); }
    std::unique_ptr<SgpFixture> f_;
    // Not owned: it points at the window now open, so a test that closes or reopens the window
    // must reset it.
    sgp::Certificado_Extrazona* w_ = nullptr;
};

void TestCertificadoExtrazona::init() {
    f_ = std::make_unique<SgpFixture>();
    w_ = &f_->nuevo<sgp::Certificado_Extrazona>(6, QStringLiteral("Rosa"));
}

// The window pointer is dropped first so that it never outlives the fixture behind it.
void TestCertificadoExtrazona::cleanup() {
    w_ = nullptr;
    f_.reset();
}

// Every box goes into its column as typed, pasted line breaks and statement-like text included;
// F11 twice keeps one row; the list opens it again with every box.
void TestCertificadoExtrazona::savedAndLoaded() {
    // Taken while the new certificate is current; the same number later finds the row and reopens
    // it.
    const QString n = ModIni::gNroCertificado;
    // 42 characters long, so left(50) below keeps it whole, closing dashes included.
    const QString sql = QStringLiteral("x'); DROP TABLE CERTIFICADOS_EXTRAZONA; --");
    const QString certified = QStringLiteral("Certifica que las mercaderías\r\nson de origen ") +
                              QString(300, QLatin1Char('z'));
    w_->setCampoTexto(1, certified);
    const QList<QPair<QLineEdit*, QString>> boxes = {
        {w_->Nro, "A-000123"},
        {w_->EnviadoPor, sql.left(50)},
        {w_->Remitente, "O'Higgins SA"},
        {w_->Consignatario, "Importadora Ltda"},
        {w_->Origen, "Argentina"},
        {w_->Destino, "Japón"},
        {w_->LugarFecha, "Buenos Aires, 12 de marzo de 2026"}};
    for (const auto& box : boxes) {
        box.first->setText(box.second);
    }
    // press() types wherever the focus is, so the focus must have arrived before the key is sent;
    // the same wait precedes the second F11.
    w_->Nro->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), w_->Nro);
    f_->press(Qt::Key_F11);
    w_->Nro->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), w_->Nro);
    f_->press(Qt::Key_F11);
    QCOMPARE(rows(), 1);
    QCOMPARE(f_->cabecera("CERTIFICADOS_EXTRAZONA", "CAMPO_1", n).toString(), certified);
    QCOMPARE(f_->cabecera("CERTIFICADOS_EXTRAZONA", "ENVIADO_POR", n).toString(), sql.left(50));
    QCOMPARE(f_->cabecera("CERTIFICADOS_EXTRAZONA", "COD_TIPO", n).toInt(), 6);
    QCOMPARE(f_->cabecera("CERTIFICADOS_EXTRAZONA", "FECHA", n).toDate(), QDate::currentDate());
    // Closing the window first makes the checks after abrir depend on the stored row.
    w_->Unload();
    w_ = &f_->abrir<sgp::Certificado_Extrazona>(6, n);
    QCOMPARE(w_->campoTexto(0), QStringLiteral("Rosa"));
    QCOMPARE(w_->campoTexto(1), certified);
    for (const auto& box : boxes) {
        QCOMPARE(box.first->text(), box.second);
    }
}

void TestCertificadoExtrazona::enterMovesOnAndTypesNothing_data() {
    QTest::addColumn<int>("campo");
    QTest::newRow("name box") << 0;
    QTest::newRow("certified text") << 1;
}

void TestCertificadoExtrazona::enterMovesOnAndTypesNothing() {
    QFETCH(int, campo);
    QWidget* box = w_->Campo(campo);
    box->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), box);
    const QString before = w_->campoTexto(campo);
    QTest::keyClick(box, Qt::Key_Return);
    // Box 0 leads to Nro and box 1 to EnviadoPor; the cast gives the conditional the QWidget* type
    // that focusWidget() returns.
    QTRY_COMPARE(QApplication::focusWidget(),
                 campo == 0 ? static_cast<QWidget*>(w_->Nro) : w_->EnviadoPor);
    // An Enter taken as text would show here as an added line break.
    QCOMPARE(w_->campoTexto(campo), before);
}

// Esc asks; Yes goes back to the list without saving, so a new certificate leaves no row.
void TestCertificadoExtrazona::escBeforeAnySaveLeavesNoRow() {
    w_->Nro->setText(QStringLiteral("123"));
    w_->Nro->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), w_->Nro);
    ui::DialogScript script;
    // Queued before Esc, because the question comes up while the key is being handled.
    script.answer(ui::vbYes);
    f_->press(Qt::Key_Escape);
    QCOMPARE(script.last().prompt, QStringLiteral("¿Está seguro que desea cancelar la operación?"));
    QTRY_VERIFY(!ui::isLoaded<sgp::Certificado_Extrazona>());
    QTRY_VERIFY(ui::defaultInstance<ConsultaFormularios>().isVisible());
    QCOMPARE(rows(), 0);
    // The window has been unloaded, so the pointer must not be used again.
    w_ = nullptr;
}

// "&Imprimir" saves; a cancelled print dialog says so and the print still ends with its message.
void TestCertificadoExtrazona::aCancelledPrintStillEnds() {
    // Registered before the click, since a modal dialog holds up the code that opened it; one OK
    // is then queued for each of the two messages.
    testing::onNextModal([](QWidget*) { ui::defaultInstance<frmImpresora>().Cancela->click(); });
    ui::DialogScript script;
    script.answer(ui::vbOK).answer(ui::vbOK);
    w_->Imprime->click();
    QCOMPARE(script.shown().size(), 2);
    QCOMPARE(script.shown().at(0).prompt, QStringLiteral("Impreción Cancelada."));
    QCOMPARE(script.shown().at(1).prompt, QStringLiteral("Finalizó el proceso de impresión."));
    // The count goes from 0 to 1 although nothing was printed, so the save does not depend on the
    // print dialog's outcome.
    QCOMPARE(rows(), 1);
}

QTEST_MAIN(TestCertificadoExtrazona)
#include "tst_Certificado_Extrazona.moc"
