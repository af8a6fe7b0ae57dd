// The GSP Form A window as a clerk meets it: opened from the menu and the list, its header boxes
// in both languages, the three-line dialog, the saves of its keys and tabs, and the list of
// saved certificates; with the Form B and extra-zone windows where the route is the same.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include "LayoutCheck.h"
#include "SgpFixture.h"
#include "TestHelpers.h"
#include "editorkit/TextLines.h"
#include "sgp/Certificado_Extrazona.h"
#include "sgp/Certificado_SGP_A.h"
#include "sgp/SCO_Formulario_B.h"
#include "sgp/SgpItemsPanel.h"
#include "shell/BarraEspera.h"
#include "shell/CertificateTypes.h"
#include "shell/ConsultaFormularios.h"
#include "shell/EditorRegistry.h"
#include "shell/Gestion.h"
#include "shell/ModIni.h"
#include "shell/frmPeticionDatos.h"
#include "shell/frmPeticionInterno.h"
#include "ui/DialogScript.h"
#include "ui/FlexGrid.h"
#include "ui/ListView.h"
#include "ui/MsgBox.h"
#include "ui/MultiLineBox.h"
#include "ui/TabStrip.h"
#include "ui/VbKeys.h"

namespace {

const QString kSql = QStringLiteral("x'); DELETE FROM FORMULARIOA; --");

void settle() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
    }
}

// Shows every page of the window's tab controls in turn and collects the layout problems.
QStringList allPages(QWidget* window) {
    const LayoutCheck check;
    QStringList found = check.problems(window);
    for (ui::TabStrip* tabs : window->findChildren<ui::TabStrip*>()) {
        const int shown = tabs->Tab();
        for (int i = 0; i < tabs->Tabs(); ++i) {
            const QSignalBlocker quiet(tabs);  // looking at a page saves nothing
            tabs->setTab(i);
            found << check.problems(window);
        }
        const QSignalBlocker quiet(tabs);
        tabs->setTab(shown);
    }
    found.removeDuplicates();
    return found;
}

// Clipboard data whose owner answers only once asked, after the event loop has turned (a slow
// program on the other end); or never, though it announced text.
class LateText : public QMimeData {
public:
    explicit LateText(const QString& text, bool answers) : text_(text), answers_(answers) {}
    QStringList formats() const override { return {QStringLiteral("text/plain")}; }

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override {
        Q_UNUSED(type);
        if (mimeType != QLatin1String("text/plain") || !answers_) {
            return {};
        }
        bool answered = false;
        QTimer::singleShot(0, [&answered] { answered = true; });
        while (!answered) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
        return text_;
    }

private:
    QString text_;
    bool answers_;
};

}  // namespace

class TestCertificadoSgpA : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { f_ = std::make_unique<SgpFixture>(); }
    void cleanup() { f_.reset(); }

    void menuAndListOpenEachType_data();
    void menuAndListOpenEachType();
    void headerOfBothLanguagesSavedAndLoaded();
    void enterInTheNameAndAddressBoxes_data();
    void enterInTheNameAndAddressBoxes();
    void placeAndDateLeadsToTheItems_data();
    void placeAndDateLeadsToTheItems();
    void tabChangesSave_data();
    void tabChangesSave();
    void aSaveWhileSavingStartsNoOther();
    void aFailedSaveKeepsTheRowAndTheWindow();
    void theListDeletesByNumber();
    void layoutAndScreenshots_data();
    void layoutAndScreenshots();
    void enterInTheNameBoxMovesOn();
    void threeLineDialogKeepsWhatTheCutKeeps_data();
    void threeLineDialogKeepsWhatTheCutKeeps();
    void escapeLeavesTheBoxAsItWas();
    void pasteTakesOnlyText_data();
    void pasteTakesOnlyText();

private:
    std::unique_ptr<SgpFixture> f_;
};

void TestCertificadoSgpA::menuAndListOpenEachType_data() {
    QTest::addColumn<int>("typeRow");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("newTitle");
    QTest::addColumn<QString>("savedTitle");
    QTest::addColumn<int>("emptyItemLists");
    QTest::newRow("Form A") << 3 << 4 << "FORMULARIOA"
                            << "Sistema Generalizado de Preferencias - Formulario A"
                            << "Sistema Generalizado de Preferencias - Formulario A" << 2;
    QTest::newRow("Form B") << 4 << 5 << "FORMULARIOB"
                            << "Solicitud de Certificado de Origen - Formulario B"
                            << "Solicitud de Certificado de Origen - Formulario B" << 1;
    QTest::newRow("extra-zone") << 5 << 6 << "CERTIFICADOS_EXTRAZONA"
                                << "Certificado Extrazona"
                                << "Certificado de Origen Extra Zona" << 0;
}

// The menu, the list's Insert and the name dialog start a certificate in the type's real
// window; saved, it is in the list, and Enter there opens it again with its name.
void TestCertificadoSgpA::menuAndListOpenEachType() {
    QFETCH(int, typeRow);
    QFETCH(int, tipo);
    QFETCH(QString, table);
    QFETCH(QString, newTitle);
    QFETCH(QString, savedTitle);
    QFETCH(int, emptyItemLists);
    const QString number = QStringLiteral("%1/1").arg(tipo);
    const auto choose = [typeRow] {
        Gestion& menu = ui::defaultInstance<Gestion>();
        QVERIFY(testing::showActive(menu));
        menu.gridCamaras->setFocus();
        menu.gridCamaras->setRow(1);
        QTest::keyClick(menu.gridCamaras, Qt::Key_Return);
        menu.gridExportadores->setRow(typeRow);
        QTest::keyClick(menu.gridExportadores, Qt::Key_Return);
    };
    choose();
    QCOMPARE(ModIni::gTipo, tipo);
    ConsultaFormularios& list = ui::defaultInstance<ConsultaFormularios>();
    QTRY_VERIFY(list.isVisible());
    list.Cancela->setFocus();
    QTest::keyClick(list.Cancela, Qt::Key_Insert);
    frmPeticionInterno& dialog = ui::defaultInstance<frmPeticionInterno>();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.txtInterno->setFocus();
    QTest::keyClicks(dialog.txtInterno, QStringLiteral("Lote 7"));
    QTest::keyClick(dialog.txtInterno, Qt::Key_Return);

    ui::Form* window = nullptr;
    QTRY_VERIFY((window = shell::accesoEditor(shell::datosTipo(tipo).ventana).instancia()) &&
                window->isVisible());
    auto* editor = qobject_cast<editors::EditorWindow*>(window);
    QVERIFY(editor);
    QCOMPARE(ModIni::gNroCertificado, number);
    QCOMPARE(editor->campoTexto(0), QStringLiteral("Lote 7"));
    QCOMPARE(editor->lblTitulo->text(), newTitle);
    editor->activateWindow();
    QTRY_VERIFY(editor->activada());
    editor->Ok->click();
    QCOMPARE(f_->cabecera(table, "DESCRIPCION", number).toString(), QStringLiteral("Lote 7"));
    QCOMPARE(f_->cabecera(table, "COD_TIPO", number).toInt(), tipo);
    editor->Cancela->click();
    QTRY_VERIFY(!shell::accesoEditor(shell::datosTipo(tipo).ventana).cargada());

    choose();
    QTRY_VERIFY(ui::isLoaded<ConsultaFormularios>() &&
                ui::defaultInstance<ConsultaFormularios>().isVisible());
    ConsultaFormularios& saved = ui::defaultInstance<ConsultaFormularios>();
    QCOMPARE(saved.lvFormularios->itemCount(), 1);
    saved.lvFormularios->setSelectedItem(saved.lvFormularios->listItem(1));
    saved.lvFormularios->setFocus();
    ui::DialogScript script;
    for (int i = 0; i < emptyItemLists; ++i) {
        script.answer(ui::vbOK);
    }
    QTest::keyClick(saved.lvFormularios, Qt::Key_Return);
    QTRY_VERIFY((window = shell::accesoEditor(shell::datosTipo(tipo).ventana).instancia()) &&
                window->isVisible());
    editor = qobject_cast<editors::EditorWindow*>(window);
    editor->activateWindow();
    QTRY_VERIFY(editor->activada());
    QCOMPARE(editor->lblTitulo->text(), savedTitle);
    QCOMPARE(editor->campoTexto(0), QStringLiteral("Lote 7"));
    QCOMPARE(script.shown().size(), emptyItemLists);
    for (const ui::ShownDialog& shown : script.shown()) {
        QCOMPARE(shown.prompt,
                 QStringLiteral("No se encontraron detalles cargados para este certificado"));
    }
}

// Every header box of both page sets goes into its column as typed (apostrophes, line breaks,
// statement-like text, 135 characters) and comes back into its box; a second save keeps one row.
void TestCertificadoSgpA::headerOfBothLanguagesSavedAndLoaded() {
    auto& w = f_->nuevo<sgp::Certificado_SGP_A>(4, QStringLiteral("O'Brien & Cía"));
    const QString box135 = QString(45, QLatin1Char('a')) + QString(45, QLatin1Char('b')) +
                           QString(45, QLatin1Char('c'));
    const QList<QPair<QString, QString>> typed = {
        {"CAMPO_1", "Exportadora del Sur SA\r\nAv. Corrientes 1234\r\nJuan Pérez"},
        {"CAMPO_2", kSql},
        {"CAMPO_3", "Marítimo: Buenos Aires - Hamburgo"},
        {"CAMPO_4", box135},
        {"CAMPO_5", "Certifico que la declaración\r\nes correcta"},
        {"CAMPO_6", "Southern Exporters Ltd\r\n1234 Corrientes Ave\r\nJohn Perez"},
        {"CAMPO_7", "Hamburg Importers GmbH"},
        {"CAMPO_8", "By sea"},
        {"CAMPO_9", "Official"},
        {"CAMPO_10", "It's certified"},
    };
    for (int i = 0; i < typed.size(); ++i) {
        w.setCampoTexto(i + 1, typed.at(i).second);
    }
    const QList<QPair<QLineEdit*, QString>> lines = {
        {w.PaisExpedido[0], "Argentina"},
        {w.FechaOficial[0], "12/03/2026"},
        {w.PaisProducido[0], "Argentina"},
        {w.PaisImportador[0], "Alemania"},
        {w.LugarFecha[0], "Buenos Aires, 12/03/2026"},
        {w.PaisExpedido[1], "Argentine"},
        {w.FechaOficial[1], "Mar 12 2026"},
        {w.PaisProducido[1], "Argentine"},
        {w.PaisImportador[1], "Germany'"},
        {w.LugarFecha[1], kSql.left(50)},
    };
    for (const auto& line : lines) {
        line.first->setText(line.second);
    }
    w.Campo(1)->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), w.Campo(1));
    f_->press(Qt::Key_F11);
    QCOMPARE(f_->shell().count("SELECT COUNT(*) FROM FORMULARIOA"), 1);
    w.Campo(2)->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), w.Campo(2));
    f_->press(Qt::Key_F11);
    QCOMPARE(f_->shell().count("SELECT COUNT(*) FROM FORMULARIOA"), 1);
    const QString n = ModIni::gNroCertificado;
    for (const auto& column : typed) {
        QCOMPARE(f_->cabecera("FORMULARIOA", column.first, n).toString(), column.second);
    }
    QCOMPARE(f_->cabecera("FORMULARIOA", "DESCRIPCION", n).toString(), "O'Brien & Cía");
    QCOMPARE(f_->cabecera("FORMULARIOA", "PAIS_IMPORTADOR_E", n).toString(), "Germany'");
    QCOMPARE(f_->cabecera("FORMULARIOA", "LUGAR_FECHA_E", n).toString(), kSql.left(50));
    QCOMPARE(f_->cabecera("FORMULARIOA", "FECHA", n).toDate(), QDate::currentDate());

    w.Unload();
    ui::DialogScript script;
    script.answer(ui::vbOK).answer(ui::vbOK);  // no goods in either page set
    auto& again = f_->abrir<sgp::Certificado_SGP_A>(4, n);
    for (int i = 0; i < typed.size(); ++i) {
        QCOMPARE(again.campoTexto(i + 1), typed.at(i).second);
    }
    QCOMPARE(again.campoTexto(0), QStringLiteral("O'Brien & Cía"));
    QCOMPARE(again.PaisImportador[1]->text(), QStringLiteral("Germany'"));
    QCOMPARE(again.LugarFecha[1]->text(), kSql.left(50));
    QCOMPARE(again.FechaOficial[1]->text(), QStringLiteral("Mar 12 2026"));
    QCOMPARE(again.TabCarga->Tab(), 0);
}

void TestCertificadoSgpA::enterInTheNameAndAddressBoxes_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<int>("next");
    QTest::newRow("1") << 1 << QStringList{"Nombre comercial", "Dirección", "Signatario"} << 2;
    QTest::newRow("2") << 2 << QStringList{"Nombre", "Dirección", "Pais del consignatario"} << 3;
    QTest::newRow("6") << 6 << QStringList{"Exporter's", "Bussiness name", "Adress"} << 7;
    QTest::newRow("7") << 7 << QStringList{"Consignee's name", "Address", "Country"} << 8;
}

// Enter in boxes 1, 2, 6 and 7 opens the three-line dialog on the box's lines; its third Enter
// writes the lines into that box (never the name) and moves on to the next box.
void TestCertificadoSgpA::enterInTheNameAndAddressBoxes() {
    QFETCH(int, box);
    QFETCH(QStringList, captions);
    QFETCH(int, next);
    auto& w = f_->nuevo<sgp::Certificado_SGP_A>(4, QStringLiteral("Embarque"));
    w.TabCarga->setTab(box <= 5 ? 0 : 2);
    w.setCampoTexto(box, QString(50, QLatin1Char('x')));
    w.Campo(box)->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), w.Campo(box));
    QTest::keyClick(w.Campo(box), Qt::Key_Return);
    frmPeticionDatos& d = ui::defaultInstance<frmPeticionDatos>();
    QTRY_VERIFY(d.isVisible());
    QCOMPARE(QStringList({d.Label1->text(), d.Label2->text(), d.Label3->text()}), captions);
    QCOMPARE(d.Text1->text(), QString(45, QLatin1Char('x')));
    QCOMPARE(d.Text2->text(), QString(5, QLatin1Char('x')));
    QCOMPARE(d.Text3->text(), QString());
    QVERIFY(QTest::qWaitForWindowActive(&d));
    // The callers' captions are longer than the design's labels: each reads whole.
    const QStringList problems = LayoutCheck().problems(&d);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    testing::saveScreenshot(&d, QStringLiteral("peticion_datos_%1").arg(box));
    const QStringList typed{"Uno", "Dos", "Tres"};
    QLineEdit* texts[] = {d.Text1, d.Text2, d.Text3};
    for (int i = 0; i < 3; ++i) {
        texts[i]->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), texts[i]);
        texts[i]->selectAll();
        QTest::keyClicks(texts[i], typed.at(i));
        QTest::keyClick(texts[i], Qt::Key_Return);
    }
    QTRY_VERIFY(!ui::isLoaded<frmPeticionDatos>());
    QCOMPARE(w.campoTexto(box), QStringLiteral("Uno\r\nDos\r\nTres"));
    QCOMPARE(w.campoTexto(0), QStringLiteral("Embarque"));
    QTRY_COMPARE(QApplication::focusWidget(), w.Campo(next));
}

void TestCertificadoSgpA::placeAndDateLeadsToTheItems_data() {
    QTest::addColumn<int>("pageSet");
    QTest::newRow("Spanish") << 0;
    QTest::newRow("English") << 1;
}

// Enter in the place and date saves the header (a change of tab) and puts the focus in the
// page set's marks box on its items tab.
void TestCertificadoSgpA::placeAndDateLeadsToTheItems() {
    QFETCH(int, pageSet);
    auto& w = f_->nuevo<sgp::Certificado_SGP_A>(4, QStringLiteral("Lugar"));
    w.TabCarga->setTab(pageSet == 0 ? 0 : 2);
    QLineEdit* box = w.LugarFecha[size_t(pageSet)];
    box->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), box);
    QTest::keyClicks(box, QStringLiteral("Rosario"));
    QTest::keyClick(box, Qt::Key_Return);
    QTRY_COMPARE(w.TabCarga->Tab(), pageSet == 0 ? 1 : 3);
    sgp::SgpItemsPanel* items = pageSet == 0 ? w.items : w.items_e;
    QTRY_COMPARE(QApplication::focusWidget(), items->MarcaBulto);
    QCOMPARE(f_->cabecera("FORMULARIOA", pageSet == 0 ? "LUGAR_FECHA" : "LUGAR_FECHA_E",
                          ModIni::gNroCertificado)
                 .toString(),
             QStringLiteral("Rosario"));
}

void TestCertificadoSgpA::tabChangesSave_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("rows");
    QTest::newRow("Page Down") << 0 << int(Qt::Key_PageDown) << 1 << 1;
    QTest::newRow("Page Up") << 2 << int(Qt::Key_PageUp) << 1 << 1;
    QTest::newRow("Page Up on the first tab") << 0 << int(Qt::Key_PageUp) << 0 << 0;
    QTest::newRow("Page Down on the last tab") << 4 << int(Qt::Key_PageDown) << 4 << 0;
}

// Every change of tab saves the header; a key that changes no tab saves nothing.
void TestCertificadoSgpA::tabChangesSave() {
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    QFETCH(int, rows);
    auto& w = f_->nuevo<sgp::Certificado_SGP_A>(4, QStringLiteral("Tabs"));
    {
        const QSignalBlocker quiet(w.TabCarga);
        w.TabCarga->setTab(from);
    }
    w.Ok->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), w.Ok);
    f_->press(key);
    QTRY_COMPARE(w.TabCarga->Tab(), to);
    QCOMPARE(f_->shell().count("SELECT COUNT(*) FROM FORMULARIOA"), rows);
}

// The save lets waiting events run while its progress window shows: F11, a tab change or the
// key poll met there start no second save, and one row stays.
void TestCertificadoSgpA::aSaveWhileSavingStartsNoOther() {
    auto& w = f_->nuevo<sgp::Certificado_SGP_A>(4, QStringLiteral("Doble"));
    w.Ok->click();
    bool ran = false;
    bool ranInside = false;
    bool innerSaved = true;
    QTimer::singleShot(0, &w, [&] {
        ranInside = w.guardando();
        innerSaved = w.Ok_Click();
        ran = true;
    });
    QVERIFY(w.Ok_Click());
    QTRY_VERIFY(ran);
    // Whether the waiting event runs inside the save depends on when the progress window
    // paints; when it does, the second save is refused.
    if (ranInside) {
        QVERIFY(!innerSaved);
    }
    QCOMPARE(f_->shell().count("SELECT COUNT(*) FROM FORMULARIOA"), 1);
    QVERIFY(w.isVisible());
}

// A refused statement shows the error box, writes nothing (the stored row stays as it was) and
// leaves the window open.
void TestCertificadoSgpA::aFailedSaveKeepsTheRowAndTheWindow() {
    auto& w = f_->nuevo<sgp::Certificado_SGP_A>(4, QStringLiteral("bien"));
    w.setCampoTexto(1, QStringLiteral("primero"));
    QVERIFY(w.Ok_Click());
    f_->shell().exec(
        "CREATE TRIGGER FALLA BEFORE INSERT ON FORMULARIOA WHEN NEW.DESCRIPCION = 'falla' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    w.setCampoTexto(0, QStringLiteral("falla"));
    w.setCampoTexto(1, QStringLiteral("segundo"));
    ui::DialogScript script;
    script.answer(ui::vbOK);
    QVERIFY(!w.Ok_Click());
    QCOMPARE(script.shown().size(), 1);
    QVERIFY2(script.last().prompt.contains(QStringLiteral("Certificado_SGP_A")),
             qPrintable(script.last().prompt));
    QCOMPARE(f_->cabecera("FORMULARIOA", "DESCRIPCION", ModIni::gNroCertificado).toString(),
             QStringLiteral("bien"));
    QCOMPARE(f_->cabecera("FORMULARIOA", "CAMPO_1", ModIni::gNroCertificado).toString(),
             QStringLiteral("primero"));
    QVERIFY(ui::isLoaded<sgp::Certificado_SGP_A>());
    QVERIFY(w.isVisible());
}

// Two certificates of one name: deleting one from the list deletes that one only.
void TestCertificadoSgpA::theListDeletesByNumber() {
    for (const char* number : {"4/1", "4/2"}) {
        f_->shell().exec(
            "INSERT INTO FORMULARIOA (NRO_CERTIFICADO, COD_TIPO, DESCRIPCION, FECHA) "
            "VALUES (?, 4, 'Igual', '2026-03-05')",
            {QString::fromLatin1(number)});
    }
    ModIni::gTipo = 4;
    ConsultaFormularios& list = ui::defaultInstance<ConsultaFormularios>();
    list.Show();
    QTRY_VERIFY(list.isVisible());
    QCOMPARE(list.lvFormularios->itemCount(), 2);
    QTreeWidgetItem* second = nullptr;
    for (int i = 1; i <= 2; ++i) {
        QTreeWidgetItem* item = list.lvFormularios->listItem(i);
        for (int c = 0; c < item->columnCount(); ++c) {
            if (item->text(c) == QLatin1String("4/2")) {
                second = item;
            }
        }
    }
    QVERIFY(second);
    list.lvFormularios->setSelectedItem(second);
    list.lvFormularios->setFocus();
    ui::DialogScript script;
    script.answer(ui::vbYes);
    QTest::keyClick(list.lvFormularios, Qt::Key_Delete);
    QTRY_COMPARE(f_->shell().count("SELECT COUNT(*) FROM FORMULARIOA"), 1);
    QCOMPARE(f_->shell().scalar("SELECT NRO_CERTIFICADO FROM FORMULARIOA").toString(),
             QStringLiteral("4/1"));
}

void TestCertificadoSgpA::layoutAndScreenshots_data() {
    QTest::addColumn<int>("tipo");
    QTest::newRow("Form A") << 4;
    QTest::newRow("Form B") << 5;
    QTest::newRow("extra-zone") << 6;
}

// Every caption of every page fits its control, nothing lies outside its parent or covers what
// the design does not lay over it.
void TestCertificadoSgpA::layoutAndScreenshots() {
    QFETCH(int, tipo);
    editors::EditorWindow* w = nullptr;
    switch (tipo) {
        case 4:
            w = &f_->nuevo<sgp::Certificado_SGP_A>(4, QStringLiteral("Diseño"));
            break;
        case 5:
            w = &f_->nuevo<sgp::SCO_Formulario_B>(5, QStringLiteral("Diseño"));
            break;
        default:
            w = &f_->nuevo<sgp::Certificado_Extrazona>(6, QStringLiteral("Diseño"));
            break;
    }
    settle();
    const QStringList found = allPages(w);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    if (w->TabCarga) {
        for (int i = 0; i < w->TabCarga->Tabs(); ++i) {
            const QSignalBlocker quiet(w->TabCarga);
            w->TabCarga->setTab(i);
            settle();
            testing::saveScreenshot(w->window(),
                                    QStringLiteral("%1-tab%2").arg(w->nombreVentana()).arg(i));
        }
    } else {
        testing::saveScreenshot(w->window(), w->nombreVentana());
    }
}

// Enter in the name box moves on to box 1, as Tab does.
void TestCertificadoSgpA::enterInTheNameBoxMovesOn() {
    auto& w = f_->nuevo<sgp::Certificado_SGP_A>(4, QStringLiteral("Embarque"));
    QVERIFY(clicEnCaja(w.Campo(0)));
    QTRY_COMPARE(QApplication::focusWidget(), w.Campo(0));
    f_->press(Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), w.Campo(1));
    QCOMPARE(w.campoTexto(0), QStringLiteral("Embarque"));
    QVERIFY(!ui::isLoaded<frmPeticionDatos>());
}

void TestCertificadoSgpA::threeLineDialogKeepsWhatTheCutKeeps_data() {
    QTest::addColumn<QString>("stored");     // box 1 as saved before
    QTest::addColumn<QStringList>("typed");  // typed over each line; empty: Enter only
    QTest::addColumn<QStringList>("shown");  // the lines as the dialog keeps them
    QTest::addColumn<QString>("saved");
    const QString three = QStringLiteral("Exportadora SA\r\nAv. Corrientes 1234\r\nJuan Perez");
    QTest::newRow("reopened, left with Enter: nothing changes")
        << three << QStringList{}
        << QStringList{"Exportadora SA", "Av. Corrientes 1234", "Juan Perez"} << three;
    const QString unbroken = QString(40, QLatin1Char('n')) + QStringLiteral(" Calle Larga 1234 ") +
                             QString(30, QLatin1Char('d')) + QStringLiteral(" Firmante");
    QTest::newRow("reopened text without breaks: not rewritten")
        << unbroken << QStringList{}
        << QStringList{QString(40, QLatin1Char('n')),
                       QStringLiteral("Calle Larga 1234 ") + QString(30, QLatin1Char('d')),
                       QStringLiteral("Firmante")}
        << unbroken;
    QTest::newRow("long lines take what the cut keeps; the signatory stays")
        << QString()
        << QStringList{QString(50, QLatin1Char('N')), QString(50, QLatin1Char('D')), "Firmante"}
        << QStringList{QString(45, QLatin1Char('N')), QString(43, QLatin1Char('D')), "Firmante"}
        << QString(45, QLatin1Char('N')) + "\r\n" + QString(43, QLatin1Char('D')) + "\r\nFirmante";
    QTest::newRow("a short first line leaves the second more room")
        << QString()
        << QStringList{"SA", QString(90, QLatin1Char('D')), QString(50, QLatin1Char('S'))}
        << QStringList{"SA", QString(86, QLatin1Char('D')), QString(43, QLatin1Char('S'))}
        << "SA\r\n" + QString(86, QLatin1Char('D')) + "\r\n" + QString(43, QLatin1Char('S'));
}

// Enter in box 1 shows its three print lines; the dialog's lines take only what the box's cut
// keeps, so what comes back is what prints, and going through the dialog without typing
// changes nothing. The clerk's keys all the way: the box clicked, Enter, the lines typed, Enter
// after each, F11.
void TestCertificadoSgpA::threeLineDialogKeepsWhatTheCutKeeps() {
    QFETCH(QString, stored);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, shown);
    QFETCH(QString, saved);
    f_->shell().exec(
        "INSERT INTO FORMULARIOA (NRO_CERTIFICADO, COD_TIPO, DESCRIPCION, FECHA, CAMPO_1) "
        "VALUES ('4/7', 4, 'Lineas', '2026-03-05', ?)",
        {stored});
    ui::DialogScript script;
    script.answer(ui::vbOK).answer(ui::vbOK);  // no goods in either page set
    auto& w = f_->abrir<sgp::Certificado_SGP_A>(4, QStringLiteral("4/7"));
    QCOMPARE(w.campoTexto(1), stored);
    QVERIFY(clicEnCaja(w.Campo(1)));
    QTRY_COMPARE(QApplication::focusWidget(), w.Campo(1));
    f_->press(Qt::Key_Return);
    frmPeticionDatos& d = ui::defaultInstance<frmPeticionDatos>();
    QTRY_VERIFY(d.isVisible());
    QLineEdit* texts[] = {d.Text1, d.Text2, d.Text3};
    for (int i = 0; i < 3; ++i) {
        QTRY_COMPARE(QApplication::focusWidget(), texts[i]);
        if (!typed.isEmpty()) {
            texts[i]->selectAll();
            QTest::keyClicks(texts[i], typed.at(i));
        }
        QCOMPARE(texts[i]->text(), shown.at(i));
        f_->press(Qt::Key_Return);
    }
    QTRY_VERIFY(!ui::isLoaded<frmPeticionDatos>());
    QCOMPARE(w.campoTexto(1), saved);
    const editors::TresLineas printed = editors::SacaEnter(saved);
    QCOMPARE(QStringList({printed.linea1, printed.linea2, printed.linea3}), shown);
    QTRY_COMPARE(QApplication::focusWidget(), w.Campo(2));
    f_->press(Qt::Key_F11);
    QTRY_COMPARE(f_->cabecera("FORMULARIOA", "CAMPO_1", "4/7").toString(), saved);
    QCOMPARE(script.shown().size(), 2);
}

// Esc in the dialog closes it: the box keeps its text as it was, with the focus back in it,
// and the main window's key poll neither asks to leave nor saves.
void TestCertificadoSgpA::escapeLeavesTheBoxAsItWas() {
    auto& w = f_->nuevo<sgp::Certificado_SGP_A>(4, QStringLiteral("Esc"));
    const QString before = QStringLiteral("Exportadora SA\r\nAv. Corrientes 1234\r\nJuan Perez");
    w.setCampoTexto(1, before);
    QVERIFY(clicEnCaja(w.Campo(1)));
    QTRY_COMPARE(QApplication::focusWidget(), w.Campo(1));
    f_->press(Qt::Key_Return);
    frmPeticionDatos& d = ui::defaultInstance<frmPeticionDatos>();
    QTRY_VERIFY(d.isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), d.Text1);
    QTest::keyClicks(d.Text1, QStringLiteral("Otra"));
    f_->press(Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), d.Text2);
    f_->press(Qt::Key_Escape);
    QTRY_VERIFY(!ui::isLoaded<frmPeticionDatos>());
    QCOMPARE(w.campoTexto(1), before);
    QTRY_COMPARE(QApplication::focusWidget(), w.Campo(1));
    QVERIFY(ui::isLoaded<sgp::Certificado_SGP_A>());
    QCOMPARE(f_->shell().count("SELECT COUNT(*) FROM FORMULARIOA"), 0);
}

void TestCertificadoSgpA::pasteTakesOnlyText_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("marks");  // into the 50-character marks box, else the description
    QTest::addColumn<QString>("result");
    QTest::newRow("nothing on the clipboard") << "empty" << false << "Naranjas ";
    QTest::newRow("an image only") << "image" << false << "Naranjas ";
    QTest::newRow("rich text only") << "html" << false << "Naranjas frescas";
    QTest::newRow("text given late by a slow owner") << "late" << false << "Naranjas tardías";
    QTest::newRow("text announced and never given") << "never" << false << "Naranjas ";
    QTest::newRow("lines of another program") << "lines" << false << "Naranjas uno\r\ndos";
    QTest::newRow("more than the box takes")
        << "long" << true << "Naranjas " + QString(41, QLatin1Char('m'));
}

// Ctrl+V in a multi-line box takes the clipboard's plain text, whatever else another program
// put there or however late it hands it over: what has no text pastes nothing, and the program
// goes on.
void TestCertificadoSgpA::pasteTakesOnlyText() {
    QFETCH(QString, kind);
    QFETCH(bool, marks);
    QFETCH(QString, result);
    auto& w = f_->nuevo<sgp::Certificado_SGP_A>(4, QStringLiteral("Pegar"));
    f_->press(Qt::Key_PageDown);
    QTRY_COMPARE(w.TabCarga->Tab(), 1);
    ui::MultiLineBox* box = marks ? w.items->MarcaBulto : w.items->Descripcion;
    QVERIFY(clicEnCaja(box));
    QTRY_COMPARE(QApplication::focusWidget(), box);
    QTest::keyClicks(box, QStringLiteral("Naranjas "));

    auto* data = new QMimeData;
    if (kind == QLatin1String("image")) {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        data->setImageData(picture);
    } else if (kind == QLatin1String("html")) {
        data->setHtml(QStringLiteral("<b>frescas</b>"));
    } else if (kind == QLatin1String("lines")) {
        data->setText(QStringLiteral("uno\r\ndos"));
    } else if (kind == QLatin1String("long")) {
        data->setText(QString(60, QLatin1Char('m')));
    } else if (kind == QLatin1String("late") || kind == QLatin1String("never")) {
        delete data;
        data = new LateText(QStringLiteral("tardías"), kind == QLatin1String("late"));
    }
    QGuiApplication::clipboard()->setMimeData(data);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->Text(), result);
    QCOMPARE(QApplication::focusWidget(), box);
    QGuiApplication::clipboard()->clear();
}

QTEST_MAIN(TestCertificadoSgpA)
#include "tst_Certificado_SGP_A.moc"
