// The menu of certificate types, the list of saved certificates and the numbering, driven as a
// clerk drives them: by keys, on a freshly installed program.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTreeWidgetItem>
#include <QtTest/QTest>
#include <thread>

#include "ShellFixture.h"
#include "aladi/Certificado_ALADI.h"
#include "aladi/Certificado_CAN.h"
#include "mercosur/Certificados.h"
#include "mercosur/CertificadosComercio.h"
#include "sgp/Certificado_Extrazona.h"
#include "shell/CertificateTypes.h"
#include "shell/ConsultaFormularios.h"
#include "shell/EditorRegistry.h"
#include "shell/Gestion.h"
#include "shell/MDI.h"
#include "shell/ModIni.h"
#include "shell/Numbering.h"
#include "shell/Windows.h"
#include "shell/frmPeticionInterno.h"
#include "ui/DialogScript.h"
#include "ui/FlexGrid.h"
#include "ui/KeyPoll.h"
#include "ui/ListView.h"
#include "ui/MsgBox.h"
#include "ui/TabStrip.h"
#include "ui/Tag.h"
#include "ui/Twips.h"

namespace {

// The press and release go straight to the widget before the call returns, so a check on the next
// line sees what the key handler did. Work that is left to the event loop still needs a QTRY_
// check.
void key(QWidget* target, Qt::Key k) {
    QTest::keyClick(target, k);
}

// In the menu: a chamber row, then the type's row, chosen with arrows and Enter.
void chooseByKeys(int chamberRow, int typeRow) {
    Gestion& menu = ui::defaultInstance<Gestion>();
    menu.gridCamaras->setFocus();
    // Starting from row 0 makes the argument equal to the number of Down presses: chamberRow 1 is
    // one press, chamberRow 0 none.
    menu.gridCamaras->setRow(0);
    for (int i = 0; i < chamberRow; ++i) {
        key(menu.gridCamaras, Qt::Key_Down);
    }
    key(menu.gridCamaras, Qt::Key_Return);
    // The first chamber's types are in gridComercio, those of the exporters' row in
    // gridExportadores. A failed QVERIFY in a helper returns from the helper alone, so the type's
    // row is then never pressed and the calling test goes on from there.
    ui::FlexGrid* types = chamberRow == 0 ? menu.gridComercio : menu.gridExportadores;
    QVERIFY(types->isVisible());
    // The grid may still stand on a row from an earlier choice in the same test, so the count of
    // Down presses needs a known start here too.
    types->setRow(0);
    for (int i = 0; i < typeRow; ++i) {
        key(types, Qt::Key_Down);
    }
    key(types, Qt::Key_Return);
}

// Forgets the keys typed so far, as the main window's poll (stopped in tests) would long have
// passed over them, so that a tick sees only the key typed next.
void forgetTypedKeys() {
    // If the main window has no KeyPoll child there is nothing to forget, and the call does
    // nothing.
    if (ui::KeyPoll* keys = ui::defaultInstance<MDI>().findChild<ui::KeyPoll*>()) {
        keys->clear();
    }
}

// The label is found by its object name, not through a member, so this works for editor classes
// that have nothing in common but a control named lblTitulo.
QString editorTitle(ui::Form& editor) {
    return shell::textoDe(shell::controlDe(&editor, QStringLiteral("lblTitulo")));
}

// An editor window built elsewhere, known to the shell only by its registration.
class OtroCAN : public ui::Form {
public:
    // The object names matter more than the members: the shell finds the title and the name box by
    // "lblTitulo" and "Campo0", as it knows nothing of this class. Renaming either would leave the
    // shell without a control to fill.
    OtroCAN() {
        setMdiChild(true);
        titulo = new QLabel(this);
        titulo->setObjectName(QStringLiteral("lblTitulo"));
        nombre = new QLineEdit(this);
        nombre->setObjectName(QStringLiteral("Campo0"));
    }
    // Both controls have the form as their Qt parent and are deleted with it, so their texts must
    // be read before the window is unloaded.
    QLabel* titulo;
    QLineEdit* nombre;
};

}  // namespace

// QTest calls init() and cleanup() around each test slot, and again for each row of its _data
// slot, so a test starts from a fresh program and database. The tests reach the windows through
// ui::defaultInstance and judge the result by the windows, the ModIni globals and direct SQL on
// the fixture's database.
class TestMenuAndList : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void chamberRowsShowTheirTypes();
    void choosingATypeOpensItsList_data();
    void choosingATypeOpensItsList();
    void emptyRowDoesNothing();
    void newCertificateThroughTheNameDialog();
    void newCertificatesOfSeveralTypes();
    void longListFetchedAsTheClerkScrolls();
    void endGoesToTheNewestAtOnce_data();
    void endGoesToTheNewestAtOnce();
    void openSavedCertificate_data();
    void openSavedCertificate();
    void deleteByNumberNotByName();
    void deleteAnsweredNoKeepsEverything();
    void deletingTheLastEmptiesAndDisablesTheList();
    void twoProgramsNeverShareANumber();
    void typeWithoutCounterRowReportsTheError();
    void escapeBackToTheMenu();
    void escapeInTheMenuEndsTheProgram();
    void registeredEditorReplacesTheStandIn();
    void insertInTheListTakesOneNumber();
    void insertOnTheMenuStartsNothing();
    void deleteTakesEveryRowOfTheCertificate_data();
    void deleteTakesEveryRowOfTheCertificate();

private:
    // Holds the running program and its database for one test. It is a pointer so that cleanup()
    // can destroy the fixture completely before the next init() builds another.
    std::unique_ptr<ShellFixture> f_;
};

// When the start fails, the QVERIFY here makes QTest skip the test function, so no test runs
// against a half-started program.
void TestMenuAndList::init() {
    f_ = std::make_unique<ShellFixture>();
    QVERIFY(f_->start());
}

// QTest calls this after a failed test too, so windows and rows left by a test that returned early
// do not reach the next one.
void TestMenuAndList::cleanup() {
    f_.reset();
}

// Moving the selection between chambers is enough to swap the two type grids. Enter then takes the
// focus into the visible grid, and Backspace gives it back to the chambers.
void TestMenuAndList::chamberRowsShowTheirTypes() {
    Gestion& menu = ui::defaultInstance<Gestion>();
    menu.gridCamaras->setFocus();
    menu.gridCamaras->setRow(1);
    QVERIFY(menu.gridExportadores->isVisible());
    QVERIFY(!menu.gridComercio->isVisible());
    key(menu.gridCamaras, Qt::Key_Up);
    QVERIFY(menu.gridComercio->isVisible());
    QVERIFY(!menu.gridExportadores->isVisible());
    // QRect::bottom() is the last pixel row inside the rectangle, so one is added to get the lower
    // edge: a line with top 230 and height 2 has bottom() 231 and its edge at 232.
    QCOMPARE(menu.Line2->geometry().bottom() + 1, ui::twipsToPx(3480));
    key(menu.gridCamaras, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), menu.gridComercio);
    key(menu.gridComercio, Qt::Key_Backspace);
    QCOMPARE(QApplication::focusWidget(), menu.gridCamaras);
}

// The first two columns are what chooseByKeys presses, the last two what must come of it. In these
// tests the exporters' grid gives type = row + 1 (row 2 is type 3) and the chamber's grid type =
// row + 9 (row 3 is type 12).
void TestMenuAndList::choosingATypeOpensItsList_data() {
    QTest::addColumn<int>("chamber");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("title");
    QTest::newRow("Chile") << 1 << 2 << 3 << "Certificado de Origen de la República de Chile";
    QTest::newRow("Form A") << 1 << 3 << 4 << "Sistema Generalizado de Preferencias - Formulario A";
    QTest::newRow("CAN") << 1 << 7 << 8 << "Certificado de Origen - CAN";
    QTest::newRow("chamber Bolivia")
        << 0 << 1 << 10 << "Cámara de Comercio - Certificado de Origen República de Bolivia";
    QTest::newRow("chamber ALADI") << 0 << 3 << 12 << "Cámara de Comercio - ALADI";
}

void TestMenuAndList::choosingATypeOpensItsList() {
    QFETCH(int, chamber);
    QFETCH(int, row);
    QFETCH(int, tipo);
    QFETCH(QString, title);
    chooseByKeys(chamber, row);
    QCOMPARE(ModIni::gTipo, tipo);
    QVERIFY(ui::isLoaded<ConsultaFormularios>());
    ConsultaFormularios& list = ui::defaultInstance<ConsultaFormularios>();
    QVERIFY(list.isVisible());
    QCOMPARE(list.Label1(1)->text(), title);
    // The fresh database holds no certificates, and a list without rows is disabled, not merely
    // empty.
    QCOMPARE(list.lvFormularios->itemCount(), 0);
    QVERIFY(!list.lvFormularios->isEnabled());
}

void TestMenuAndList::emptyRowDoesNothing() {
    Gestion& menu = ui::defaultInstance<Gestion>();
    // Row 1 of the chambers brings up gridExportadores, which has to be visible before it can take
    // the focus.
    menu.gridCamaras->setRow(1);
    menu.gridExportadores->setFocus();
    menu.gridExportadores->setRow(8);  // the empty last row
    key(menu.gridExportadores, Qt::Key_Return);
    // gTipo is compared as well as the window, so the row must neither open a list nor leave a
    // type chosen for later steps.
    QCOMPARE(ModIni::gTipo, 0);
    QVERIFY(!ui::isLoaded<ConsultaFormularios>());
}

// Follows one certificate the whole way: number taken from the counter, name typed in the dialog,
// editor opened and saved, and the row read back by a newly opened list.
void TestMenuAndList::newCertificateThroughTheNameDialog() {
    // A counter at 41 makes the expected number 42, which could not come from counting the stored
    // certificates, as there are none, or from starting again at 1.
    f_->exec("UPDATE TIPO_CERTIFICADOS SET ULTIMO_NRO_EMITIDO = 41 WHERE COD_TIPO = 3");
    chooseByKeys(1, 2);
    ConsultaFormularios& list = ui::defaultInstance<ConsultaFormularios>();
    // The list is empty and disabled: Insert on a button asks the name all the same.
    QVERIFY(!list.lvFormularios->isEnabled());
    list.Cancela->setFocus();
    key(list.Cancela, Qt::Key_Insert);
    QVERIFY(ui::isLoaded<frmPeticionInterno>());
    frmPeticionInterno& dialog = ui::defaultInstance<frmPeticionInterno>();
    QVERIFY(dialog.isVisible());
    QVERIFY(list.isVisible());  // stays open behind the dialog
    // A widget gets the focus only when its window is active, so the test waits for the dialog's
    // activation before it sets the focus and types.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.txtInterno->setFocus();
    // The apostrophe would end an SQL string literal if the name were pasted into a statement as
    // it is. The later comparison with DESCRIPCION shows that the name is stored whole.
    QTest::keyClicks(dialog.txtInterno, QStringLiteral("Lote O'Brien"));
    key(dialog.txtInterno, Qt::Key_Return);

    // The number is made of the type and the raised counter: type 3 and 41 + 1 give "3/42". QTRY_
    // runs the event loop until the value arrives or the wait times out.
    QTRY_COMPARE(ModIni::gNroCertificado, QStringLiteral("3/42"));
    QCOMPARE(
        f_->scalar("SELECT ULTIMO_NRO_EMITIDO FROM TIPO_CERTIFICADOS WHERE COD_TIPO = 3").toInt(),
        42);
    // The list stayed open behind the dialog while the name was asked. Once the certificate
    // starts, both windows must go and leave the editor.
    QTRY_VERIFY(!ui::isLoaded<ConsultaFormularios>());
    QTRY_VERIFY(!ui::isLoaded<frmPeticionInterno>());
    auto& editor = ui::defaultInstance<mercosur::Certificados>();
    QTRY_VERIFY(editor.isVisible());
    QCOMPARE(editorTitle(editor), QStringLiteral("Certificado de Origen de la República de Chile"));
    // The heading over the goods depends on the type: type 3 shows the NALADISA heading, while
    // type 9, in newCertificatesOfSeveralTypes, shows the NCM one in a label of the same name.
    QCOMPARE(editor.labTitDen->text(), shell::encabezadoNALADISA());
    QCOMPARE(editor.campoTexto(0), QStringLiteral("Lote O'Brien"));
    QCOMPARE(editor.campoTag(0), QString());

    // Saved, it is in the list of its type.
    editor.Ok->click();
    QCOMPARE(f_->scalar("SELECT DESCRIPCION FROM CERTIFICADOS WHERE NRO_CERTIFICADO = '3/42'")
                 .toString(),
             QStringLiteral("Lote O'Brien"));
    // Saving leaves the editor open, so it is closed by its own button. The list opened next is a
    // new one and has to read the certificate from the database.
    editor.Cancela->click();
    QTRY_VERIFY(!ui::isLoaded<mercosur::Certificados>());
    chooseByKeys(1, 2);
    ConsultaFormularios& again = ui::defaultInstance<ConsultaFormularios>();
    // List items are counted from 1, while the columns of an item are counted from 0: column 3 is
    // the date, column 4 the certificate's number.
    QCOMPARE(again.lvFormularios->itemCount(), 1);
    QCOMPARE(again.lvFormularios->listItem(1)->text(4), QStringLiteral("3/42"));
    QCOMPARE(again.lvFormularios->listItem(1)->text(3),
             QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
}

// Years of certificates: the list shows its first screen without reading them all, and the
// rest arrive in order, none twice, as the clerk goes down the list with the keys.
void TestMenuAndList::longListFetchedAsTheClerkScrolls() {
    // The dates repeat every 400 rows, so several certificates share a day and the name has to
    // settle their order. Remainder 0 gives i = 400, 800 and 1200 the first day, 2020-01-01, and i
    // = 1 the day after.
    const int total = 1500;
    // Date arithmetic is written differently on the server and in SQLite; both expressions give
    // the same day for the same i.
    const QString dia = ShellFixture::onServer()
                            ? QStringLiteral("DATE '2020-01-01' + (i % 400)")
                            : QStringLiteral("date('2020-01-01', '+' || (i % 400) || ' days')");
    // Adding 10000 and cutting the first digit pads the name to four digits: i = 7 gives 10007 and
    // then "0007", so names sort as text in the order of their numbers. The date expression is
    // filled in last, so its own % sign is never looked at as a place marker.
    f_->exec(QStringLiteral(
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                 "INSERT INTO CERTIFICADOS (NRO_CERTIFICADO, COD_TIPO, DESCRIPCION, FECHA, "
                 "CAMPO_1) SELECT '3/' || i, 3, 'Exportación Nº ' || substr(CAST(10000 + i AS "
                 "TEXT), 2), %2, 'Compañía Añil' FROM n")
                 .arg(total)
                 .arg(dia));
    chooseByKeys(1, 2);
    ConsultaFormularios& list = ui::defaultInstance<ConsultaFormularios>();
    QVERIFY(list.lvFormularios->isEnabled());
    const int first = list.lvFormularios->itemCount();
    // Both bounds count: no rows would mean that nothing was shown, and the full 1500 that the
    // whole table was read at once, leaving nothing for the scrolling to fetch.
    QVERIFY2(first > 0 && first < total, qPrintable(QString::number(first)));
    // The list opens with its first row selected, which is where the keys below start from.
    QCOMPARE(list.lvFormularios->listItem(1), list.lvFormularios->selectedItem());

    list.lvFormularios->setFocus();
    // The loop ends when the last certificate is selected. The bound on i stops it when the list
    // no longer grows, so that shows up as a wrong count below and not as an endless loop.
    for (int i = 0;
         i < total && list.lvFormularios->selectedItem() != list.lvFormularios->listItem(total);
         ++i) {
        key(list.lvFormularios, Qt::Key_End);
    }
    QCOMPARE(list.lvFormularios->itemCount(), total);
    QSet<QString> numbers;
    QString previous;
    for (int i = 1; i <= total; ++i) {
        const QTreeWidgetItem* item = list.lvFormularios->listItem(i);
        // The shown dd/MM/yyyy does not sort as text: "02/01/2020" would come after "01/02/2021".
        // Turned to ISO form, with the name added, it gives a key that follows the list's order,
        // by date and then by name.
        const QString fecha =
            QDate::fromString(item->text(3), QStringLiteral("dd/MM/yyyy")).toString(Qt::ISODate) +
            item->text(0);
        QVERIFY2(fecha >= previous, qPrintable(fecha + " < " + previous));
        previous = fecha;
        numbers.insert(item->text(4));
    }
    // A set keeps equal numbers once, so it reaches 1500 only if no certificate was fetched twice.
    // Together with the item count this also shows that none was left out.
    QCOMPARE(numbers.size(), total);
    // End has taken the selection to the last certificate.
    QCOMPARE(list.lvFormularios->selectedItem(), list.lvFormularios->listItem(total));
}

// End alone and End with Ctrl must do the same, so the one test body runs once for each.
void TestMenuAndList::endGoesToTheNewestAtOnce_data() {
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("End") << Qt::KeyboardModifiers(Qt::NoModifier);
    QTest::newRow("Ctrl+End") << Qt::KeyboardModifiers(Qt::ControlModifier);
}

// One press of End reaches the newest of thousands of certificates: the rows not yet loaded
// come at once, each once, and the keys go on from the last row.
void TestMenuAndList::endGoesToTheNewestAtOnce() {
    QFETCH(Qt::KeyboardModifiers, modifiers);
    // The number of rows and the 700 days are tied to the numbers expected below: changing either
    // moves the last certificate away from 3/3499.
    const int total = 4000;
    const QString dia = ShellFixture::onServer()
                            ? QStringLiteral("DATE '2020-01-01' + (i % 700)")
                            : QStringLiteral("date('2020-01-01', '+' || (i % 700) || ' days')");
    f_->exec(QStringLiteral(
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                 "INSERT INTO CERTIFICADOS (NRO_CERTIFICADO, COD_TIPO, DESCRIPCION, FECHA, "
                 "CAMPO_1) SELECT '3/' || i, 3, 'Exportación Nº ' || substr(CAST(10000 + i AS "
                 "TEXT), 2), %2, 'Compañía Añil' FROM n")
                 .arg(total)
                 .arg(dia));
    chooseByKeys(1, 2);
    ConsultaFormularios& list = ui::defaultInstance<ConsultaFormularios>();
    // Part of the rows must still be unread at this point, otherwise the End below would have
    // nothing to load and the test would show nothing.
    QVERIFY(list.lvFormularios->itemCount() < total);
    list.lvFormularios->setFocus();
    QTest::keyClick(list.lvFormularios, Qt::Key_End, modifiers);
    // The count is compared without waiting, so the remaining rows must have been loaded within
    // the key press itself.
    QCOMPARE(list.lvFormularios->itemCount(), total);
    QSet<QString> numbers;
    for (int i = 1; i <= total; ++i)
        numbers.insert(list.lvFormularios->listItem(i)->text(4));
    QCOMPARE(numbers.size(), total);
    // Day 699 holds i = 699, 1399, 2099, 2799 and 3499; the highest name of them is last.
    QCOMPARE(list.lvFormularios->selectedItem(), list.lvFormularios->listItem(total));
    QCOMPARE(list.lvFormularios->selectedItem()->text(4), QStringLiteral("3/3499"));
    // Up goes to the neighbour on the same day: 2799 % 700 is 699 as well, and its name sorts just
    // before that of 3499. The selection and the order of the rows loaded at once must both be
    // right for this.
    key(list.lvFormularios, Qt::Key_Up);
    QCOMPARE(list.lvFormularios->selectedItem()->text(4), QStringLiteral("3/2799"));
    // With everything loaded a second End must add no rows and only bring the selection back to
    // the last one.
    QTest::keyClick(list.lvFormularios, Qt::Key_End, modifiers);
    QCOMPARE(list.lvFormularios->itemCount(), total);
    QCOMPARE(list.lvFormularios->selectedItem(), list.lvFormularios->listItem(total));
}

// Starts certificates of different types one after another in the same program and leaves each
// without saving, then looks at what the counters and the table kept.
void TestMenuAndList::newCertificatesOfSeveralTypes() {
    struct Case {
        int chamber, row, tipo;
        QString number, title;
    };
    // Type 1 comes twice on purpose. Its first certificate is abandoned, and the second still gets
    // "1/2", so a number once taken is not given out again.
    const QList<Case> cases = {
        {1, 0, 1, "1/1", "Certificado de Origen del Mercosur"},
        {1, 5, 6, "6/1", "Certificado Extrazona"},
        {1, 6, 7, "7/1", "Certificado ALADI"},
        {0, 0, 9, "9/1", "Cámara de Comercio - Certificado de Origen Mercosur"},
        {1, 0, 1, "1/2", "Certificado de Origen del Mercosur"},
    };
    for (const Case& c : cases) {
        chooseByKeys(c.chamber, c.row);
        QCOMPARE(ModIni::gTipo, c.tipo);
        // The list's own button starts the certificate at once; the name dialog is not answered
        // here.
        ui::defaultInstance<ConsultaFormularios>().Ok->click();
        QTRY_COMPARE(ModIni::gNroCertificado, c.number);
        QTRY_VERIFY(!ui::isLoaded<ConsultaFormularios>());
        // Types share window classes, so the class to look at is chosen by type. Type 1 falls to
        // the default branch, while type 9 has a class of its own with the same kind of members.
        switch (c.tipo) {
            case 6:
                QCOMPARE(editorTitle(ui::defaultInstance<sgp::Certificado_Extrazona>()), c.title);
                ui::defaultInstance<sgp::Certificado_Extrazona>().Cancela->click();
                break;
            case 7: {
                Certificado_ALADI& aladi = ui::defaultInstance<Certificado_ALADI>();
                QCOMPARE(editorTitle(aladi), c.title);
                // Types 7 and 12 use the same window and differ in the picture shown: Picture1
                // here, Picture2 for type 12 in openSavedCertificate.
                QVERIFY(!aladi.Picture1->isHidden());
                QVERIFY(aladi.Picture2->isHidden());
                aladi.Cancela->click();
                break;
            }
            case 9:
                QCOMPARE(editorTitle(ui::defaultInstance<mercosur::CertificadosComercio>()),
                         c.title);
                QCOMPARE(ui::defaultInstance<mercosur::CertificadosComercio>().labTitDen->text(),
                         shell::encabezadoNCM());
                ui::defaultInstance<mercosur::CertificadosComercio>().Cancela->click();
                break;
            default:
                QCOMPARE(editorTitle(ui::defaultInstance<mercosur::Certificados>()), c.title);
                ui::defaultInstance<mercosur::Certificados>().Cancela->click();
                break;
        }
        // The editor must be gone before the next round, as the last case opens the same window
        // class as the first and must not find the old one. The class is looked up from the type,
        // so this line serves each case.
        QTRY_VERIFY(!shell::accesoEditor(shell::datosTipo(c.tipo).ventana).cargada());
        QVERIFY(ui::defaultInstance<Gestion>().isVisible());
    }
    // Numbers abandoned without saving stay used; the extra-zone stand-in saved nothing, while
    // the ALADI window stores a new certificate's header as its first activation turns to it.
    QCOMPARE(f_->count("SELECT COUNT(*) FROM CERTIFICADOS WHERE COD_TIPO = 6"), 0);
    QCOMPARE(f_->count("SELECT COUNT(*) FROM CERTIFICADOS WHERE COD_TIPO = 7"), 1);
    // Two certificates of type 1 were started and none saved, yet the counter stands at 2: it
    // moves when a number is taken, not when a certificate is saved.
    QCOMPARE(
        f_->scalar("SELECT ULTIMO_NRO_EMITIDO FROM TIPO_CERTIFICADOS WHERE COD_TIPO = 1").toInt(),
        2);
}

// The table is where the type keeps its certificates' headers. The title is that of a saved
// certificate and can differ from a new one's: type 6 opens as "Certificado de Origen Extra Zona"
// here and as "Certificado Extrazona" when new.
void TestMenuAndList::openSavedCertificate_data() {
    QTest::addColumn<int>("chamber");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("title");
    QTest::newRow("Mercosur") << 1 << 0 << 1 << "CERTIFICADOS"
                              << "Certificado de Origen del Mercosur";
    QTest::newRow("extra zone") << 1 << 5 << 6 << "CERTIFICADOS_EXTRAZONA"
                                << "Certificado de Origen Extra Zona";
    QTest::newRow("chamber ALADI") << 0 << 3 << 12 << "CERTIFICADOS"
                                   << "Cámara de Comercio - Certificado de Origen ALADI";
    QTest::newRow("CAN") << 1 << 7 << 8 << "CERTIFICADOS_CAN"
                         << "Certificado de Origen CAN";
}

void TestMenuAndList::openSavedCertificate() {
    QFETCH(int, chamber);
    QFETCH(int, row);
    QFETCH(int, tipo);
    QFETCH(QString, table);
    QFETCH(QString, title);
    // The list's second text column comes from CAMPO_2, except for type 6, whose table keeps it in
    // ENVIADO_POR.
    const QString second = tipo == 6 ? "ENVIADO_POR" : "CAMPO_2";
    const QString number = QStringLiteral("%1/5").arg(tipo);
    // Table and column names cannot be bound as parameters, so they are put into the text, while
    // the number and type are bound. The spaces around the name are deliberate: the editor must
    // show it without them.
    f_->exec(QStringLiteral("INSERT INTO %1 (NRO_CERTIFICADO, COD_TIPO, DESCRIPCION, FECHA, "
                            "CAMPO_1, %2) VALUES (?, ?, '  Embarque 12  ', '2026-03-01', "
                            "'Exportadora', 'Importadora')")
                 .arg(table, second),
             {number, tipo});
    chooseByKeys(chamber, row);
    ConsultaFormularios& list = ui::defaultInstance<ConsultaFormularios>();
    QCOMPARE(list.lvFormularios->itemCount(), 1);
    QTreeWidgetItem* item = list.lvFormularios->listItem(1);
    QCOMPARE(item->text(1), QStringLiteral("Exportadora"));
    QCOMPARE(item->text(2), QStringLiteral("Importadora"));
    // The stored 2026-03-01 must come out day first. Day and month differ, so a swap would show as
    // 03/01/2026.
    QCOMPARE(item->text(3), QStringLiteral("01/03/2026"));
    list.lvFormularios->setFocus();
    list.lvFormularios->setSelectedItem(item);
    key(list.lvFormularios, Qt::Key_Return);
    QTRY_VERIFY(!ui::isLoaded<ConsultaFormularios>());
    QCOMPARE(ModIni::gNroCertificado, number);
    // The type gives the name of its window and the name gives access to the instance, so the test
    // needs no branch for the different editor classes.
    ui::Form* editor = shell::accesoEditor(shell::datosTipo(tipo).ventana).instancia();
    QTRY_VERIFY(editor->isVisible());
    QCOMPARE(editorTitle(*editor), title);
    // The activation took the number from the Tag and loaded the stored name.
    QWidget* name = shell::controlDe(editor, QStringLiteral("Campo0"));
    QTRY_COMPARE(ui::tag(name), QString());
    // Stored as "  Embarque 12  ", the name is shown trimmed.
    QCOMPARE(shell::textoDe(name), QStringLiteral("Embarque 12"));
    // The extra-zone window keeps its second listed column in its "Enviados por" box.
    QCOMPARE(shell::textoDe(shell::controlDe(
                 editor, tipo == 6 ? QStringLiteral("EnviadoPor") : QStringLiteral("Campo2"))),
             QStringLiteral("Importadora"));
    if (tipo == 12) {
        // The cast is unchecked and relies on type 12 being opened in a Certificado_ALADI window.
        // The pictures are the reverse of type 7's.
        QVERIFY(!static_cast<Certificado_ALADI*>(editor)->Picture2->isHidden());
        QVERIFY(static_cast<Certificado_ALADI*>(editor)->Picture1->isHidden());
    }
}

void TestMenuAndList::deleteByNumberNotByName() {
    // Three certificates get the same name: two of type 1 and, below, one of type 9 in the same
    // table. A deletion that went by the name would take more than the chosen one.
    for (const char* n : {"1/1", "1/2"}) {
        f_->exec(
            "INSERT INTO CERTIFICADOS (NRO_CERTIFICADO, COD_TIPO, DESCRIPCION, FECHA) "
            "VALUES (?, 1, 'Duplicado', '2026-01-02')",
            {QString::fromLatin1(n)});
    }
    f_->exec(
        "INSERT INTO CERTIFICADOS (NRO_CERTIFICADO, COD_TIPO, DESCRIPCION, FECHA) "
        "VALUES ('9/1', 9, 'Duplicado', '2026-01-02')");
    for (const char* n : {"1/1", "1/2"}) {
        f_->exec(
            "INSERT INTO DETALLE_DENOMINACION (NRO_CERTIFICADO, DENOMINACION) "
            "VALUES (?, 'mercaderia')",
            {QString::fromLatin1(n)});
    }
    chooseByKeys(1, 0);
    ConsultaFormularios& list = ui::defaultInstance<ConsultaFormularios>();
    QCOMPARE(list.lvFormularios->itemCount(), 2);
    QTreeWidgetItem* second = list.lvFormularios->listItem(2);
    // The two rows have the same date and name, so the test does not assume which comes second but
    // reads the number from the row it is about to delete.
    const QString number = second->text(4);
    list.lvFormularios->setFocus();
    list.lvFormularios->setSelectedItem(second);
    // The question comes up inside the key press below, so the script and its answer must be in
    // place before the key is sent.
    ui::DialogScript script;
    script.answer(ui::vbYes);
    key(list.lvFormularios, Qt::Key_Delete);
    QCOMPARE(script.shown().size(), 1);
    QCOMPARE(script.last().prompt,
             QStringLiteral("Esta seguro que desea eliminar el certificado Duplicado?"));
    QCOMPARE(script.last().title, QStringLiteral("Borrar certificado"));
    QCOMPARE(script.last().buttons, int(ui::vbYesNo));
    QCOMPARE(script.last().icon, int(ui::vbExclamation));
    QCOMPARE(f_->count("SELECT COUNT(*) FROM CERTIFICADOS WHERE NRO_CERTIFICADO = ?", {number}), 0);
    // Of the three with this name two remain: the other one of type 1 and 9/1.
    QCOMPARE(f_->count("SELECT COUNT(*) FROM CERTIFICADOS WHERE DESCRIPCION = 'Duplicado'"), 2);
    QCOMPARE(f_->count("SELECT COUNT(*) FROM CERTIFICADOS WHERE NRO_CERTIFICADO = '9/1'"), 1);
    QCOMPARE(
        f_->count("SELECT COUNT(*) FROM DETALLE_DENOMINACION WHERE NRO_CERTIFICADO = ?", {number}),
        0);
    // The neighbour's detail row must survive, so the details too are deleted by number.
    QCOMPARE(f_->count("SELECT COUNT(*) FROM DETALLE_DENOMINACION"), 1);
    QCOMPARE(list.lvFormularios->itemCount(), 1);
    // The focus returns to the list after the question, so the clerk can go on with the keys.
    QCOMPARE(QApplication::focusWidget(), list.lvFormularios);
}

void TestMenuAndList::deleteAnsweredNoKeepsEverything() {
    f_->exec(
        "INSERT INTO CERTIFICADOS (NRO_CERTIFICADO, COD_TIPO, DESCRIPCION, FECHA) "
        "VALUES ('2/1', 2, 'Uno', '2026-01-02')");
    chooseByKeys(1, 1);
    ConsultaFormularios& list = ui::defaultInstance<ConsultaFormularios>();
    list.lvFormularios->setFocus();
    list.lvFormularios->setSelectedItem(list.lvFormularios->listItem(1));
    ui::DialogScript script;
    // After No, the table and the list must both still hold the certificate; either could be
    // changed without the other.
    script.answer(ui::vbNo);
    key(list.lvFormularios, Qt::Key_Delete);
    QCOMPARE(f_->count("SELECT COUNT(*) FROM CERTIFICADOS"), 1);
    QCOMPARE(list.lvFormularios->itemCount(), 1);
}

// Type 5 keeps its certificates in FORMULARIOB, so this also covers a deletion outside the
// CERTIFICADOS table.
void TestMenuAndList::deletingTheLastEmptiesAndDisablesTheList() {
    f_->exec(
        "INSERT INTO FORMULARIOB (NRO_CERTIFICADO, COD_TIPO, DESCRIPCION, FECHA) "
        "VALUES ('5/3', 5, 'Solo', '2026-01-02')");
    chooseByKeys(1, 4);
    ConsultaFormularios& list = ui::defaultInstance<ConsultaFormularios>();
    QVERIFY(list.lvFormularios->isEnabled());
    list.lvFormularios->setFocus();
    list.lvFormularios->setSelectedItem(list.lvFormularios->listItem(1));
    ui::DialogScript script;
    script.answer(ui::vbYes);
    key(list.lvFormularios, Qt::Key_Delete);
    QCOMPARE(f_->count("SELECT COUNT(*) FROM FORMULARIOB"), 0);
    QCOMPARE(list.lvFormularios->itemCount(), 0);
    QVERIFY(!list.lvFormularios->isEnabled());
    // An empty list still starts a new certificate.
    list.Ok->click();
    // The next number is 5/1 although 5/3 had been stored: it comes from the type's counter, which
    // the direct INSERT did not move, and not from the highest stored number.
    QTRY_COMPARE(ModIni::gNroCertificado, QStringLiteral("5/1"));
}

void TestMenuAndList::twoProgramsNeverShareANumber() {
    // Two programs on one database, each with its own connection, taking numbers at once.
    const QString cs = f_->connectionString();
    constexpr int kEach = 40;
    QList<qint64> taken[2];
    QString failure[2];
    // Each thread writes only to its own element of taken and failure, so the arrays need no lock.
    // The lambda holds references to this function's locals, which therefore have to outlive both
    // threads.
    const auto program = [&](int who) {
        try {
            db::Connection c;
            c.open(cs);
            for (int i = 0; i < kEach; ++i) {
                taken[who] << ModIni::TomarNumero(c, 4);
            }
        } catch (const vb::Error& e) {
            // An exception that leaves a thread's function ends the whole process, so the error is
            // kept as text and checked in the main thread.
            failure[who] = e.description();
        }
    };
    std::thread a(program, 0);
    std::thread b(program, 1);
    // Both threads must have finished before their results are read; this also keeps the
    // referenced locals alive while they run.
    a.join();
    b.join();
    QVERIFY2(failure[0].isEmpty(), qPrintable(failure[0]));
    QVERIFY2(failure[1].isEmpty(), qPrintable(failure[1]));
    QSet<qint64> all;
    for (const auto& list : taken) {
        for (qint64 n : list) {
            all.insert(n);
        }
    }
    // Equal numbers fall together in the set, so 2 * 40 = 80 entries mean that no number was given
    // to both programs.
    QCOMPARE(all.size(), 2 * kEach);
    // The counter started at 0 and ends at 80, the count of numbers taken, so no increase was lost
    // or made twice.
    QCOMPARE(
        f_->scalar("SELECT ULTIMO_NRO_EMITIDO FROM TIPO_CERTIFICADOS WHERE COD_TIPO = 4").toInt(),
        2 * kEach);
}

void TestMenuAndList::typeWithoutCounterRowReportsTheError() {
    // Without its row in TIPO_CERTIFICADOS the type has no counter to raise, so taking a number
    // must fail.
    f_->exec("DELETE FROM TIPO_CERTIFICADOS WHERE COD_TIPO = 2");
    chooseByKeys(1, 1);
    ui::DialogScript script;
    script.answer(ui::vbOK);
    ui::defaultInstance<ConsultaFormularios>().Ok->click();
    QCOMPARE(script.shown().size(), 1);
    // Only the start and the end of the message are compared; the error's description between them
    // is left open.
    QVERIFY(script.last().prompt.startsWith(QStringLiteral("Error 3021 (")));
    QVERIFY(script.last().prompt.endsWith(
        QStringLiteral("in procedure Ok_Click of Formulario ConsultaFormularios - 0")));
    // The failure must come before an editor is opened, and the list stays, so the clerk is back
    // where the button was pressed.
    QVERIFY(!ui::isLoaded<mercosur::Certificados>());
    QVERIFY(ui::isLoaded<ConsultaFormularios>());
}

void TestMenuAndList::escapeBackToTheMenu() {
    chooseByKeys(1, 0);
    ConsultaFormularios& list = ui::defaultInstance<ConsultaFormularios>();
    // With the focus on a button, the test shows that Escape works from there and not just from
    // the list of certificates.
    list.Cancela->setFocus();
    key(list.Cancela, Qt::Key_Escape);
    QTRY_VERIFY(!ui::isLoaded<ConsultaFormularios>());
    QVERIFY(ui::defaultInstance<Gestion>().isVisible());
}

void TestMenuAndList::escapeInTheMenuEndsTheProgram() {
    Gestion& menu = ui::defaultInstance<Gestion>();
    // The first chamber's types are shown at start.
    ui::FlexGrid* types =
        menu.gridComercio->isVisible() ? menu.gridComercio : menu.gridExportadores;
    types->setFocus();
    // The script holds no answers; it is there to count dialogs, and the count of 0 below shows
    // that the program ended without asking.
    ui::DialogScript script;  // no question is asked
    key(types, Qt::Key_Escape);
    QTRY_VERIFY(!ui::isLoaded<MDI>());
    QVERIFY(!ui::isLoaded<Gestion>());
    QCOMPARE(script.shown().size(), 0);
}

void TestMenuAndList::registeredEditorReplacesTheStandIn() {
    // The registration is kept by name outside the fixture, so it would last into later tests. It
    // has to be undone below.
    shell::registrarEditor(QStringLiteral("Certificado_CAN"), shell::accesoDe<OtroCAN>());
    chooseByKeys(1, 7);
    // The name is put straight into the dialog's box and the list's button pressed: the new
    // certificate takes its name from that box, so "Andino" must arrive in the editor's Campo0.
    ui::defaultInstance<frmPeticionInterno>().txtInterno->setText(QStringLiteral("Andino"));
    ui::defaultInstance<ConsultaFormularios>().Ok->click();
    // Waiting for either window lets the checks below say which one opened, instead of running
    // into a timeout when it is the wrong one.
    QTRY_VERIFY(ui::isLoaded<OtroCAN>() || ui::isLoaded<Certificado_CAN>());
    // From here the findings go into locals and are checked after the registration is restored. A
    // QVERIFY that failed in between would return at once and leave OtroCAN registered.
    const bool standIn = ui::isLoaded<Certificado_CAN>();
    const bool registered = ui::isLoaded<OtroCAN>();
    OtroCAN* other = registered ? &ui::defaultInstance<OtroCAN>() : nullptr;
    // The texts are copied before the unloading below, since the labels go with their window.
    const QString title = other ? other->titulo->text() : QString();
    const QString name = other ? other->nombre->text() : QString();
    shell::descargarListaYEditores();
    const bool unloaded = !ui::isLoaded<OtroCAN>();
    // Gives the name back to Certificado_CAN, so the tests that follow open the usual window.
    shell::registrarEditor(QStringLiteral("Certificado_CAN"), shell::accesoDe<Certificado_CAN>());
    QVERIFY(!standIn);
    QVERIFY(registered);
    QCOMPARE(title, QStringLiteral("Certificado CAN"));
    QCOMPARE(name, QStringLiteral("Andino"));
    QVERIFY(unloaded);
}

// Insert in the list asks the certificate's name once, and the certificate takes one number
// when the name is given: the main window's key poll does not also start one.
void TestMenuAndList::insertInTheListTakesOneNumber() {
    // Asks the database anew at each call, so the same lambda gives the counter before, during and
    // after the insertion.
    const auto last = [this] {
        return f_->scalar("SELECT ULTIMO_NRO_EMITIDO FROM TIPO_CERTIFICADOS WHERE COD_TIPO = 7")
            .toInt();
    };
    const int before = last();
    chooseByKeys(1, 6);
    ConsultaFormularios& list = ui::defaultInstance<ConsultaFormularios>();
    QTRY_VERIFY(list.isVisible());
    list.Cancela->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), list.Cancela);
    // chooseByKeys has typed arrows and Enter, which the poll would still report. After clearing,
    // the tick below sees just the Insert.
    forgetTypedKeys();
    key(list.Cancela, Qt::Key_Insert);
    // The poll's timer is stopped in tests, so its tick is called by hand. The key has by now
    // reached both places that could act on it, the list and the main window.
    f_->mdi().Timer1_Timer();
    QTRY_VERIFY(ui::isLoaded<frmPeticionInterno>());
    // Opening the name dialog must not use up a number; it is taken when the name is confirmed.
    QCOMPARE(last(), before);
    QVERIFY(!ui::isLoaded<Certificado_ALADI>());
    frmPeticionInterno& dialog = ui::defaultInstance<frmPeticionInterno>();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.txtInterno->setFocus();
    QTest::keyClicks(dialog.txtInterno, QStringLiteral("Uno solo"));
    key(dialog.txtInterno, Qt::Key_Return);
    // A second tick after Enter gives the poll another chance to start a certificate of its own.
    // The counter below must still have gone up by exactly one.
    f_->mdi().Timer1_Timer();
    QTRY_VERIFY(ui::isLoaded<Certificado_ALADI>());
    QCOMPARE(last(), before + 1);
    QCOMPARE(ModIni::gNroCertificado, QStringLiteral("7/%1").arg(before + 1));
    QCOMPARE(ui::defaultInstance<Certificado_ALADI>().campoTexto(0), QStringLiteral("Uno solo"));
}

// Insert on the menu's empty last row starts nothing, whatever type was chosen before: the row
// names no type.
void TestMenuAndList::insertOnTheMenuStartsNothing() {
    chooseByKeys(0, 3);  // type 12
    QTRY_VERIFY(ui::isLoaded<ConsultaFormularios>());
    ConsultaFormularios& list = ui::defaultInstance<ConsultaFormularios>();
    list.Cancela->setFocus();
    key(list.Cancela, Qt::Key_Escape);
    QTRY_VERIFY(!ui::isLoaded<ConsultaFormularios>());
    // The type chosen earlier is still set. That is the state the test needs, as an Insert that
    // relied on gTipo alone would now start a certificate of type 12.
    QCOMPARE(ModIni::gTipo, 12);
    // The sum over the types' counters changes whichever type a number is taken for, so the test
    // need not guess which one a wrong Insert would use.
    const QString counters =
        QStringLiteral("SELECT SUM(ULTIMO_NRO_EMITIDO) FROM TIPO_CERTIFICADOS");
    const QString before = f_->scalar(counters).toString();
    Gestion& menu = ui::defaultInstance<Gestion>();
    menu.gridCamaras->setFocus();
    menu.gridCamaras->setRow(0);
    key(menu.gridCamaras, Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), menu.gridComercio);
    // Rows are counted from 0, so the last one is Rows() - 1.
    menu.gridComercio->setRow(menu.gridComercio->Rows() - 1);  // the empty last row
    forgetTypedKeys();
    ui::DialogScript script;  // nothing is asked either
    key(menu.gridComercio, Qt::Key_Insert);
    // The tick is what would act on the Insert in the main window; without this call the test
    // would cover just the grid's own handling.
    f_->mdi().Timer1_Timer();
    shell::descargarListaYEditores();
    QCOMPARE(f_->scalar(counters).toString(), before);
    QCOMPARE(f_->count("SELECT COUNT(*) FROM CERTIFICADOS"), 0);
    QVERIFY(!ui::isLoaded<ConsultaFormularios>());
    QVERIFY(!ui::isLoaded<frmPeticionInterno>());
    QCOMPARE(script.shown().size(), 0);
}

// Header is the table with one row per certificate, details the tables with further rows for it.
// Extra-zone certificates have no detail tables, so their list is empty.
void TestMenuAndList::deleteTakesEveryRowOfTheCertificate_data() {
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("chamberRow");
    QTest::addColumn<int>("typeRow");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QStringList>("details");
    const QStringList denominacion{"DETALLE_DENOMINACION", "DETALLE_NORMAS"};
    QTest::newRow("Mercosur, with its annexes")
        << 1 << 1 << 0 << "CERTIFICADOS"
        << (denominacion + QStringList{"DETALLE_DDJJ", "DETALLE_ANEXOII"});
    QTest::newRow("chamber Mercosur")
        << 9 << 0 << 0 << "CERTIFICADOS"
        << (denominacion + QStringList{"DETALLE_DDJJ", "DETALLE_ANEXOII"});
    QTest::newRow("Form A, both page sets")
        << 4 << 1 << 3 << "FORMULARIOA"
        << QStringList{"FORMULARIOA_DETALLE", "FORMULARIOA_DETALLE_E"};
    QTest::newRow("Form B") << 5 << 1 << 4 << "FORMULARIOB" << QStringList{"FORMULARIOB_DETALLE"};
    QTest::newRow("extra-zone") << 6 << 1 << 5 << "CERTIFICADOS_EXTRAZONA" << QStringList{};
    QTest::newRow("ALADI") << 7 << 1 << 6 << "CERTIFICADOS" << denominacion;
    QTest::newRow("CAN") << 8 << 1 << 7 << "CERTIFICADOS_CAN" << denominacion;
    QTest::newRow("chamber ALADI") << 12 << 0 << 3 << "CERTIFICADOS" << denominacion;
}

// Deleting a certificate from the list takes all its rows, in every table, and no row of the
// certificate beside it.
void TestMenuAndList::deleteTakesEveryRowOfTheCertificate() {
    QFETCH(int, tipo);
    QFETCH(int, chamberRow);
    QFETCH(int, typeRow);
    QFETCH(QString, header);
    QFETCH(QStringList, details);
    const QString gone = QStringLiteral("%1/1").arg(tipo);
    const QString kept = QStringLiteral("%1/2").arg(tipo);
    // Both certificates get the same rows in the same tables and differ in number and name, so
    // whatever is taken from the wrong one shows in the counts.
    for (const QString& n : {gone, kept}) {
        f_->exec(QStringLiteral("INSERT INTO %1 (NRO_CERTIFICADO, COD_TIPO, DESCRIPCION, FECHA) "
                                "VALUES (?, ?, ?, '2026-01-02')")
                     .arg(header),
                 {n, tipo, n == gone ? QStringLiteral("Se va") : QStringLiteral("Queda")});
        for (const QString& table : details) {
            // Three rows per table, so that a deletion that stops after the first row is noticed.
            // A Mercosur certificate gets 4 tables with 3 rows, 12 detail rows in all.
            for (int row = 0; row < 3; ++row) {
                f_->exec(QStringLiteral("INSERT INTO %1 (NRO_CERTIFICADO) VALUES (?)").arg(table),
                         {n});
            }
        }
    }
    // Every table holding certificates' rows, as the database has them.
    QStringList tables{"CERTIFICADOS",        "CERTIFICADOS_CAN",      "CERTIFICADOS_EXTRAZONA",
                       "FORMULARIOA",         "FORMULARIOB",           "DETALLE_DENOMINACION",
                       "DETALLE_NORMAS",      "DETALLE_DDJJ",          "DETALLE_ANEXOII",
                       "FORMULARIOA_DETALLE", "FORMULARIOA_DETALLE_E", "FORMULARIOB_DETALLE"};
    // SQLite is asked which tables have a NRO_CERTIFICADO column, leaving out the three named in
    // the query. A table added to the schema fails here until it is put in the list above, and is
    // then covered by the counts below. The query uses SQLite's own catalogue, so it is not run on
    // the server.
    if (!ShellFixture::onServer()) {
        const QStringList all =
            f_->scalar(
                  "SELECT group_concat(m.name, ',') FROM sqlite_master m WHERE m.type = "
                  "'table' AND EXISTS (SELECT 1 FROM pragma_table_info(m.name) p WHERE "
                  "p.name = 'NRO_CERTIFICADO') AND m.name NOT IN ('CERTIFICADOS_VERSION', "
                  "'AUX_CERTIFICADOS', 'AUX_DENOMINACION')")
                .toString()
                .split(QLatin1Char(','));
        for (const QString& table : all) {
            QVERIFY2(tables.contains(table), qPrintable(table));
        }
    }
    const auto rows = [this](const QString& table, const QString& n) {
        return f_->count(
            QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NRO_CERTIFICADO = ?").arg(table), {n});
    };
    // Holds one count per table in the order of tables; the loop at the end pairs them by index.
    QList<int> keptBefore;
    for (const QString& table : tables) {
        keptBefore << rows(table, kept);
    }

    chooseByKeys(chamberRow, typeRow);
    ConsultaFormularios& list = ui::defaultInstance<ConsultaFormularios>();
    QTRY_COMPARE(list.lvFormularios->itemCount(), 2);
    // The two rows have the same date, so the one to delete is looked up by its number and not by
    // its place in the list.
    QTreeWidgetItem* target = nullptr;
    for (int i = 1; i <= 2; ++i) {
        if (list.lvFormularios->listItem(i)->text(4) == gone) {
            target = list.lvFormularios->listItem(i);
        }
    }
    QVERIFY(target);
    list.lvFormularios->setFocus();
    list.lvFormularios->setSelectedItem(target);
    ui::DialogScript script;
    script.answer(ui::vbYes);
    key(list.lvFormularios, Qt::Key_Delete);
    QCOMPARE(list.lvFormularios->itemCount(), 1);
    // Tables that the type does not use are counted too: they must hold 0 rows for both
    // certificates, before and after.
    for (qsizetype i = 0; i < tables.size(); ++i) {
        QVERIFY2(rows(tables.at(i), gone) == 0, qPrintable(tables.at(i)));
        QVERIFY2(rows(tables.at(i), kept) == keptBefore.at(i), qPrintable(tables.at(i)));
    }
    // Unchanged counts would also hold if the neighbour had never been stored. This makes sure
    // that its header row is really there.
    QCOMPARE(rows(header, kept), 1);
}

// Makes the main function with a QApplication and runs the test slots. The class with Q_OBJECT is
// declared in this .cpp, so its moc code is included after it.
QTEST_MAIN(TestMenuAndList)
#include "tst_MenuAndList.moc"
