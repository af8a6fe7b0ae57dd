// The Form B window as a clerk meets it: a double click on the tab strip saves and a change of tab
// does not, F12 only brings the print tab forward, Enter moves nothing, and the print button's
// check boxes choose the reports.

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QtTest/QTest>

#include "SgpFixture.h"
#include "TestHelpers.h"
#include "printing/Printers.h"
#include "sgp/SCO_Formulario_B.h"
#include "sgp/SgpItemsPanel.h"
#include "shell/Gestion.h"
#include "shell/ModIni.h"
#include "shell/frmImpresora.h"
#include "ui/DialogScript.h"
#include "ui/ListView.h"
#include "ui/MsgBox.h"
#include "ui/MultiLineBox.h"
#include "ui/TabStrip.h"
#include "ui/Twips.h"

class TestScoFormularioB : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void tabChangesSaveNothingADoubleClickSaves();
    void f12OnlyBringsThePrintTab();
    void enterMovesNothing();
    void headerAndItemsSavedAndLoaded();
    void checkBoxesChooseTheReports_data();
    void checkBoxesChooseTheReports();
    void leavingAsksAboutUnsavedHeader_data();
    void leavingAsksAboutUnsavedHeader();
    void afterAnAddShiftTabReachesTheMarks();

private:
    int headerRows() const { return f_->shell().count("SELECT COUNT(*) FROM FORMULARIOB"); }
    std::unique_ptr<SgpFixture> f_;
    sgp::SCO_Formulario_B* w_ = nullptr;
};

void TestScoFormularioB::init() {
    f_ = std::make_unique<SgpFixture>();
    w_ = &f_->nuevo<sgp::SCO_Formulario_B>(5, QStringLiteral("Solicitud"));
}

void TestScoFormularioB::cleanup() {
    w_ = nullptr;
    f_.reset();
}

void TestScoFormularioB::tabChangesSaveNothingADoubleClickSaves() {
    w_->Campo(0)->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), w_->Campo(0));
    f_->press(Qt::Key_PageDown);
    QTRY_COMPARE(w_->TabCarga->Tab(), 1);
    w_->TabCarga->setTab(2);
    w_->TabCarga->setTab(0);
    QCOMPARE(headerRows(), 0);
    QTabBar* bar = w_->TabCarga->tabBar();
    QTest::mouseDClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    QTRY_COMPARE(headerRows(), 1);
    QCOMPARE(f_->cabecera("FORMULARIOB", "COD_TIPO", ModIni::gNroCertificado).toInt(), 5);
    QCOMPARE(f_->cabecera("FORMULARIOB", "DESCRIPCION", ModIni::gNroCertificado).toString(),
             QStringLiteral("Solicitud"));
}

// F12 is the main window's here: it selects "&3. Control de Impresión" and neither saves nor
// prints (a message or a print dialog would stop the test).
void TestScoFormularioB::f12OnlyBringsThePrintTab() {
    ui::DialogScript script;
    w_->Campo(0)->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), w_->Campo(0));
    f_->press(Qt::Key_F12);
    QTRY_COMPARE(w_->TabCarga->Tab(), 2);
    QCOMPARE(headerRows(), 0);
    QCOMPARE(script.shown().size(), 0);
    w_->Check1->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), w_->Check1);
    f_->press(Qt::Key_F11);
    QCOMPARE(headerRows(), 1);
}

// No control helpers: Enter is a line break in the header boxes and a blank in the description,
// the focus stays, the boxes keep their colours; a comma in the invoices is a point.
void TestScoFormularioB::enterMovesNothing() {
    w_->TabCarga->setTab(1);
    QTest::mouseClick(w_->Campo1->viewport(), Qt::LeftButton);
    QTRY_COMPARE(QApplication::focusWidget(), w_->Campo1);
    QTest::keyClicks(w_->Campo1, QStringLiteral("uno"));
    QTest::keyClick(w_->Campo1, Qt::Key_Return);
    QTest::keyClicks(w_->Campo1, QStringLiteral("dos"));
    QCOMPARE(w_->Campo1->Text(), QStringLiteral("uno\r\ndos"));
    QCOMPARE(QApplication::focusWidget(), w_->Campo1);
    QCOMPARE(ui::backColor(w_->Campo1), quint32(0xFFE1C4));

    w_->TabCarga->setTab(0);
    sgp::SgpItemsPanel& p = *w_->items;
    p.Descripcion->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), p.Descripcion);
    QTest::keyClicks(p.Descripcion, QStringLiteral("ab"));
    QTest::keyClick(p.Descripcion, Qt::Key_Return);
    QTest::keyClicks(p.Descripcion, QStringLiteral("cd"));
    QCOMPARE(p.Descripcion->Text(), QStringLiteral("ab cd"));
    QCOMPARE(QApplication::focusWidget(), p.Descripcion);
    p.NroFechaFac->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), p.NroFechaFac);
    QTest::keyClicks(p.NroFechaFac, QStringLiteral("2,5"));
    QCOMPARE(p.NroFechaFac->Text(), QStringLiteral("2.5"));
    QCOMPARE(ui::backColor(p.NroFechaFac), ui::kWhite);
}

// The header row holds the three boxes as typed; a second save keeps one row; opening the
// application again brings back the boxes and the items, and the counter goes on.
void TestScoFormularioB::headerAndItemsSavedAndLoaded() {
    const QString n = ModIni::gNroCertificado;
    const QString sql = QStringLiteral("x'); DELETE FROM FORMULARIOB; --");
    w_->Campo1->setText(QStringLiteral("Producidas en el país\r\n") + sql);
    w_->Campo2->setText(QStringLiteral("Factura 'A' 0001-00001234"));
    w_->LugarFecha->setText(QStringLiteral("Rosario, 12/03/2026"));
    SgpFixture::agregar(*w_->items, "MK1", QString(45, QLatin1Char('d')), "F1", "P", "1,5");
    w_->Ok->click();
    w_->Ok->click();
    QCOMPARE(headerRows(), 1);
    QCOMPARE(f_->cabecera("FORMULARIOB", "CAMPO_1", n).toString(),
             QStringLiteral("Producidas en el país\r\n") + sql);
    QCOMPARE(f_->filas("FORMULARIOB_DETALLE", n),
             QStringList({"1|MK1|" + QString(40, QLatin1Char('d')) + "||0.0|F1||1|1",
                          "<null>||ddddd|P|1.5||KG|1|1"}));
    w_->Unload();
    w_ = &f_->abrir<sgp::SCO_Formulario_B>(5, n);
    QCOMPARE(w_->Campo1->Text(), QStringLiteral("Producidas en el país\r\n") + sql);
    QCOMPARE(w_->Campo2->Text(), QStringLiteral("Factura 'A' 0001-00001234"));
    QCOMPARE(w_->LugarFecha->text(), QStringLiteral("Rosario, 12/03/2026"));
    QCOMPARE(w_->campoTexto(0), QStringLiteral("Solicitud"));
    QCOMPARE(w_->items->lvDetalles->itemCount(), 2);
    QCOMPARE(w_->items->contadorItems(), QStringLiteral("1"));
    QCOMPARE(w_->TabCarga->Tab(), 0);
    SgpFixture::agregar(*w_->items, "MK2", "second");
    testing::saveScreenshot(w_->window(), QStringLiteral("formulario_b_items"));
    QVERIFY(f_->filas("FORMULARIOB_DETALLE", n).last().startsWith("2|MK2|second|"));
}

void TestScoFormularioB::checkBoxesChooseTheReports_data() {
    QTest::addColumn<bool>("check1");
    QTest::addColumn<bool>("check2");
    QTest::addColumn<int>("dialogs");
    QTest::addColumn<QStringList>("documents");
    QTest::newRow("both") << true << true << 2
                          << QStringList{"Certificado 5-1 Solicitud",
                                         "Certificado 5-1 Solicitud SGP"};
    QTest::newRow("pages only") << true << false << 1 << QStringList{"Certificado 5-1 Solicitud"};
    QTest::newRow("SGP only") << false << true << 1 << QStringList{"Certificado 5-1 Solicitud SGP"};
    QTest::newRow("none") << false << false << 0 << QStringList{};
}

// "&Imprimir" saves, prints what the boxes choose and always ends with the message.
void TestScoFormularioB::checkBoxesChooseTheReports() {
    QFETCH(bool, check1);
    QFETCH(bool, check2);
    QFETCH(int, dialogs);
    QFETCH(QStringList, documents);
    SgpFixture::agregar(*w_->items, "MK1", "uno");
    w_->Check1->setChecked(check1);
    w_->Check2->setChecked(check2);
    const QDir folder(printing::pdfFolder());
    const QStringList before = folder.entryList({QStringLiteral("*.pdf")}, QDir::Files);
    int accepted = 0;
    std::function<void(QWidget*)> accept = [&](QWidget*) {
        if (++accepted < dialogs) {
            testing::onNextModal(accept);
        }
        ui::defaultInstance<frmImpresora>().Ok->click();
    };
    if (dialogs > 0) {
        testing::onNextModal(accept);
    }
    ui::DialogScript script;
    script.answer(ui::vbOK);
    w_->Imprime->click();
    QCOMPARE(accepted, dialogs);
    QCOMPARE(script.last().prompt, QStringLiteral("Finalizó el proceso de impresión."));
    QCOMPARE(headerRows(), 1);
    QStringList made = folder.entryList({QStringLiteral("*.pdf")}, QDir::Files);
    for (const QString& old : before) {
        made.removeOne(old);
    }
    QCOMPARE(made.size(), documents.size());
    for (const QString& document : documents) {
        const bool found = std::any_of(made.begin(), made.end(), [&](const QString& file) {
            return file == document + ".pdf" || file.startsWith(document + "-2");
        });
        QVERIFY2(found, qPrintable(made.join(u',')));
    }
}

void TestScoFormularioB::leavingAsksAboutUnsavedHeader_data() {
    QTest::addColumn<QString>("typed");  // into box 1; empty: nothing edited
    QTest::addColumn<int>("answer");     // 0: no question
    QTest::addColumn<bool>("stays");
    QTest::addColumn<QString>("stored");  // CAMPO_1 afterwards; "<none>": no header row
    QTest::newRow("edited, Yes: saved, then leaves")
        << "Razones" << int(ui::vbYes) << false << "Razones";
    QTest::newRow("edited, No: dropped, leaves") << "Razones" << int(ui::vbNo) << false << "<none>";
    QTest::newRow("edited, Cancel: stays as it is")
        << "Razones" << int(ui::vbCancel) << true << "<none>";
    QTest::newRow("nothing edited: leaves without a question") << "" << 0 << false << "<none>";
}

// "&Salir" does not drop header edits without a word: changing tabs saves nothing here, so the
// clerk is asked, and the answer decides.
void TestScoFormularioB::leavingAsksAboutUnsavedHeader() {
    QFETCH(QString, typed);
    QFETCH(int, answer);
    QFETCH(bool, stays);
    QFETCH(QString, stored);
    const QString numero = ModIni::gNroCertificado;
    ui::DialogScript script;
    if (!typed.isEmpty()) {
        f_->press(Qt::Key_PageDown);
        QTRY_COMPARE(w_->TabCarga->Tab(), 1);
        QVERIFY(clicEnCaja(w_->Campo1));
        QTRY_COMPARE(QApplication::focusWidget(), w_->Campo1);
        QTest::keyClicks(w_->Campo1, typed);
    }
    if (answer != 0) {
        script.answer(answer);
    }
    QVERIFY(clicEnCaja(w_->Cancela));
    QCOMPARE(script.shown().size(), answer != 0 ? 1 : 0);
    if (answer != 0) {
        QCOMPARE(script.last().buttons, int(ui::vbYesNoCancel));
        QCOMPARE(script.last().icon, int(ui::vbQuestion));
    }
    QTRY_COMPARE(ui::isLoaded<sgp::SCO_Formulario_B>(), stays);
    if (stays) {
        QCOMPARE(w_->Campo1->Text(), typed);
    } else {
        w_ = nullptr;
        QTRY_VERIFY(ui::defaultInstance<Gestion>().isVisible());
    }
    const QVariant campo = f_->cabecera("FORMULARIOB", "CAMPO_1", numero);
    QCOMPARE(campo.isValid() ? campo.toString() : QStringLiteral("<none>"), stored);
}

// After "&Nueva" Shift+Tab walks back through the emptied boxes to the marks, the empty unit
// box letting the focus pass.
void TestScoFormularioB::afterAnAddShiftTabReachesTheMarks() {
    sgp::SgpItemsPanel& p = *w_->items;
    SgpFixture::tipear(p, QStringLiteral("S/M"), QStringLiteral("Naranjas"), QStringLiteral("F-1"),
                       QStringLiteral("P"), QStringLiteral("10"));
    QVERIFY(clicEnCaja(p.btnCarga));
    QTRY_COMPARE(p.lvDetalles->itemCount(), 1);
    QTRY_COMPARE(QApplication::focusWidget(), p.btnCarga);
    ui::DialogScript script;
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    }
    QTRY_COMPARE(QApplication::focusWidget(), p.MarcaBulto);
    QCOMPARE(script.shown().size(), 0);
}

QTEST_MAIN(TestScoFormularioB)
#include "tst_SCO_Formulario_B.moc"
