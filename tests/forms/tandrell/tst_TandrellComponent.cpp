// The client register through its programmatic identifiers, as the storage-cost estimate
// (Seleccionar, MostrarListado) and the host product (OrigenCorvane, SetDataConnection,
// MostrarListadoEx, clModificar) reach it, over the host stand-in's databases that the first
// run made; every window driven from the keyboard.
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTreeWidget>
#include <QtTest/QTest>

#include "ComponentFixture.h"
#include "LayoutCheck.h"
#include "OtherProgram.h"
#include "PdfProbe.h"
#include "TandrellDriver.h"
#include "TestHelpers.h"
#include "automation/Value.h"
#include "first_run/FirstRun.h"
#include "ui/DialogScript.h"
#include "ui/MsgBox.h"
#include "vb/VbError.h"

using automation::Arg;
using automation::Object;
using tandrelldriver::child;
using tandrelldriver::focusOn;
using tandrelldriver::key;
using tandrelldriver::onShown;
using tandrelldriver::type;

namespace {

// The client that the scenarios work on. It has to be in the first run's data, be the one that
// typing "hidra" finds, and start with a gross-income rate of 1.5, which grossIncomeSum() expects
// to find unchanged.
const QString kCuit = QStringLiteral("30908301664");  // HIDRAULICA RIOPLATENSE S.R.L.
// The build has to define the macro as a string literal, because QStringLiteral pastes its prefix
// onto it.
const QString kStation = QStringLiteral(FORMS_STATION);
// The refusal expected when the row still exists but no longer holds what the window loaded.
const QString kChangedElsewhere =
    QStringLiteral("El registro fue modificado en otro puesto; no se guarda.");
// The refusal expected when the row is gone: the save must not put it back.
const QString kRemovedElsewhere =
    QStringLiteral("El registro fue eliminado en otro puesto; no se guarda.");

// What a caller can read from the register once the list has closed. After a list left without a
// choice the texts are empty and both numbers are 0.
struct Picked {
    QString nombre, cuit, domicilio, email;
    double regalias = 0, ajuste = 0;
};

// The order of the values must follow the order of the members. The first four are all strings, so
// two of them swapped would still compile.
Picked picked(const Object& listado) {
    return {listado.get(QStringLiteral("Cliente_Nombre")).toString(),
            listado.get(QStringLiteral("Cliente_Cuit")).toString(),
            listado.get(QStringLiteral("Cliente_Domicilio")).toString(),
            listado.get(QStringLiteral("Cliente_EMail")).toString(),
            listado.get(QStringLiteral("Cliente_Regalias")).toDouble(),
            listado.get(QStringLiteral("Cliente_AjustexVinculacion")).toDouble()};
}

QTreeWidget* clientList(QWidget* w) {
    return child<QTreeWidget>(w, "Lst");
}

// Column 0 of the list is the name and column 1 the CUIT. With nothing selected the result is
// empty, so a comparison fails instead of the test crashing.
QString selectedCuit(QWidget* w) {
    const QList<QTreeWidgetItem*> rows = clientList(w)->selectedItems();
    return rows.isEmpty() ? QString() : rows.first()->text(1);
}

// Types into the search box until the client's row is the chosen one.
void chooseClient(QWidget* w, const QString& name) {
    // The keys are added to whatever the box already holds, so a second call on the same open list
    // would search for both texts joined.
    auto* search = child<QLineEdit>(w, "txtBuscar");
    search->setFocus();
    QTest::keyClicks(search, name);
}

}  // namespace

// Each test builds a fresh world with start(), drives the windows from callbacks and compares
// afterwards. A QVERIFY or QCOMPARE that fails inside a callback returns from that callback only,
// before the Esc that closes its window, so results are better carried out in captured locals and
// checked once the list or editor has closed.
class TestTandrellComponent : public QObject {
    Q_OBJECT
private:
    // Null until start() has run and again after cleanup(). The helpers below dereference it
    // without asking, so start() has to be the first step of a test.
    std::unique_ptr<ComponentFixture> f_;

    // Whatever the extension suggests, the tests treat this file as SQLite: they create triggers
    // with RAISE and read sqlite_master.
    QString personal() const { return f_->env().path(QStringLiteral("Corvane/DB/personal.mdb")); }
    SqlProbe& db() { return f_->database(personal()); }
    // Reads through the test's own probe and not through the component, so a check shows what is
    // really stored and not what a window still holds.
    QVariant value(const QString& sql, const QVariantList& values = {}) {
        return db().value(sql, values);
    }
    // For preparing data, where the result is not needed. Tests that care whether a statement was
    // accepted call db().exec() themselves and look at isActive().
    void exec(const QString& sql, const QVariantList& values = {}) {
        QSqlQuery q = db().exec(sql, values);
        Q_UNUSED(q);
    }

    // The separator is the decimal sign that the windows read and show. With the default comma the
    // tests type "1,5" for 1.5; grossIncomeSum() runs with the point as well.
    void start(QChar separator = u',') {
        // The old world goes first: its end restores the separator the new one sets.
        f_.reset();
        f_ = std::make_unique<ComponentFixture>(separator);
        QVERIFY2(f_->ready(), qPrintable(f_->problems().join(u'\n')));
    }

    // A picker as the storage-cost estimate makes it; `atList` must close the list.
    Object showPicker(std::function<void(QWidget*)> atList, bool seleccionar = true) {
        Object listado = f_->create(QStringLiteral("TANDRELL.clListado"));
        listado.let(QStringLiteral("Seleccionar"), seleccionar);
        // The host's flag outlives its caller in the process: the estimate's picker has it off.
        listado.let(QStringLiteral("OrigenCorvane"), false);
        // The steps have to be registered before the call that opens the list. They usually
        // capture the caller's locals by reference, so the list has to be closed before this
        // function returns.
        onShown("FrmABMClientes", std::move(atList));
        listado.call(QStringLiteral("MostrarListado"), {Arg(QVariant()), Arg::missing()});
        return listado;
    }

    // The client register as the host product starts it, with its own loaded manager.
    Object hostRegister() {
        Object listado = f_->create(QStringLiteral("TANDRELL.clListado"));
        Object gvm = f_->create(QStringLiteral("Grendwall.GVMMain"));
        // The path has to be set before LoadParameters, which reads the settings from it.
        gvm.let(QStringLiteral("setParametersPath"),
                f_->env().path(QStringLiteral("Corvane/GrendwallConfig.ini")));
        gvm.call(QStringLiteral("LoadParameters"));
        listado.let(QStringLiteral("OrigenCorvane"), true);
        // Passing by reference needs a named variant; a temporary would not do.
        QVariant manager = QVariant::fromValue(gvm);
        listado.call(QStringLiteral("SetDataConnection"), {Arg::byRef(manager)});
        return listado;
    }

    // The modify window of one client as the host opens it; `atWindow` must close it.
    void hostModify(const QString& cuit, std::function<void(QWidget*)> atWindow) {
        // Held in a local for as long as the window is open, although it is not used again: the
        // modify object is given only a CUIT, and this is what set the register up with the host's
        // manager.
        Object listado = hostRegister();
        Object modificar = f_->create(QStringLiteral("TANDRELL.clModificar"));
        modificar.let(QStringLiteral("CLICUIT"), cuit);
        onShown("FrmModCliente", std::move(atWindow));
        modificar.call(QStringLiteral("Mostrar"));
    }

private Q_SLOTS:
    // Qt Test calls this after every data row, failed ones included, so no row inherits windows or
    // databases from the one before.
    void cleanup() { f_.reset(); }
    // Qt Test finds the slots by reflection and runs them in the order declared here. A slot with
    // the suffix _data supplies the rows of the slot of the same name, so both have to be renamed
    // together.
    void picker_data();
    void picker();
    void enterPicksOnlyInPickerModeWithoutModifiers();
    void searchBoxMovesTheSelection();
    void headerSortsAscendingAndThePopupSwitchesTheView();
    void newClientChecks_data();
    void newClientChecks();
    void newClientInsert_data();
    void newClientInsert();
    void twinDifferences();
    void modifyWindowChecks_data();
    void modifyWindowChecks();
    void modifyWindowSaves();
    void modifyWindowChangedCuitMovesTheRows();
    void modifyWindowKeepsTheGrossIncomeRate();
    void twoStationsModifyOneClient_data();
    void twoStationsModifyOneClient();
    void escapeClearsTheEditorValues_data();
    void escapeClearsTheEditorValues();
    void deleteTakesTheDistributionRows();
    void failedDeleteKeepsTheClient();
    void failedCuitMoveKeepsEverything();
    void grossIncomeSum_data();
    void grossIncomeSum();
    void jurisdictions();
    void jurisdictionChangedMeanwhile_data();
    void jurisdictionChangedMeanwhile();
    void advantages();
    void keysRefuseDuplicates();
    void olderDatabaseKeepsItsIndexes();
    void failureLabels();
    void unknownClientOpensNothing();
    void failureBoxes_data();
    void failureBoxes();
    void nullNameListsEmpty();
    void clientListReport();
    void everyWindowLaysOut();
};

void TestTandrellComponent::picker_data() {
    QTest::addColumn<QString>("search");
    QTest::addColumn<bool>("enter");
    QTest::addColumn<QString>("cuit");
    // An empty CUIT stands for "nothing picked", and picker() then expects the other fields to be
    // empty or zero too.
    QTest::newRow("Esc") << QString() << false << QString();
    QTest::newRow("Enter on the searched client") << QStringLiteral("hidra") << true << kCuit;
}

void TestTandrellComponent::picker() {
    QFETCH(QString, search);
    QFETCH(bool, enter);
    QFETCH(QString, cuit);
    start();
    // Written before the list opens, with two different values, so that royalties and adjustment
    // swapped on the way out would be noticed.
    exec(QStringLiteral("UPDATE Clientes SET Regalias = 2.5, ajxvinc_4102 = 7.25 WHERE cuit = ?"),
         {kCuit});
    const Object listado = showPicker([&](QWidget* w) {
        // The Esc row leaves the list as it opened, with whatever row is chosen by default; that
        // row must not come back as picked.
        if (!search.isEmpty())
            chooseClient(w, search);
        key(w, enter ? Qt::Key_Return : Qt::Key_Escape);
    });
    const Picked p = picked(listado);
    QCOMPARE(p.cuit, cuit);
    // Esc must leave no trace in any of the six properties, not only in the CUIT.
    if (cuit.isEmpty()) {
        QVERIFY(p.nombre.isEmpty() && p.domicilio.isEmpty() && p.email.isEmpty());
        QCOMPARE(p.regalias, 0.0);
        QCOMPARE(p.ajuste, 0.0);
    } else {
        QCOMPARE(p.nombre, QStringLiteral("HIDRAULICA RIOPLATENSE S.R.L."));
        QCOMPARE(p.email, QStringLiteral("compras@hidrioplatense.com.ar"));
        QCOMPARE(p.regalias, 2.5);
        QCOMPARE(p.ajuste, 7.25);
    }
}

// Covers both conditions on Enter: with Shift held it must not pick, and in a list opened without
// picker mode it must not pick even when pressed plainly.
void TestTandrellComponent::enterPicksOnlyInPickerModeWithoutModifiers() {
    start();
    bool stillOpen = false;
    showPicker([&](QWidget* w) {
        chooseClient(w, QStringLiteral("hidra"));
        clientList(w)->setFocus();
        key(w, Qt::Key_Return, Qt::ShiftModifier);
        // Read between the two keys: Shift+Enter must have left the list open.
        stillOpen = w->isVisible();
        // There is no Esc in this callback, so Ctrl+C is the key that has to close the list.
        key(w, Qt::Key_C, Qt::ControlModifier);
    });
    QVERIFY(stillOpen);
    // A second world in the same test, so that nothing chosen in the first half can reach the
    // second.
    start();
    const Object listado = showPicker(
        [&](QWidget* w) {
            chooseClient(w, QStringLiteral("hidra"));
            key(w, Qt::Key_Return);
            stillOpen = w->isVisible();
            QCOMPARE(w->windowTitle(),
                     QStringLiteral("Clientes (Versión: 3.0.1) Registro de Clientes"));
            // Enter did nothing in this mode, so the list still has to be closed here or the call
            // would not return.
            key(w, Qt::Key_Escape);
        },
        false);
    QVERIFY(stillOpen);
    // The row was chosen on screen, yet the caller gets no CUIT.
    QCOMPARE(picked(listado).cuit, QString());
}

void TestTandrellComponent::searchBoxMovesTheSelection() {
    start();
    // The CUIT chosen after each step: 0 as opened, 1 after Up, 2 after Down, 3 after a text that
    // matches nothing, 4 after many Downs. Entry 5 is the CUIT of the bottom row, to compare with
    // entry 4.
    QStringList seen;
    showPicker([&](QWidget* w) {
        auto* search = child<QLineEdit>(w, "txtBuscar");
        search->setFocus();
        seen << selectedCuit(w);
        QTest::keyClick(search, Qt::Key_Up);  // already on the first row
        seen << selectedCuit(w);
        QTest::keyClick(search, Qt::Key_Down);
        seen << selectedCuit(w);
        // A search without a match must leave the selection where Down had put it, and not clear
        // it or jump to the top.
        QTest::keyClicks(search, QStringLiteral("zzz"));  // begins no name
        seen << selectedCuit(w);
        QTest::keyClick(search, Qt::Key_End, Qt::ControlModifier);
        // The presses left over once the bottom row is reached must do nothing, as Up did on the
        // first row.
        for (int i = 0; i < 30; ++i)
            QTest::keyClick(search, Qt::Key_Down);
        seen << selectedCuit(w);
        const QTreeWidget* list = clientList(w);
        seen << list->topLevelItem(list->topLevelItemCount() - 1)->text(1);
        key(w, Qt::Key_Escape);
    });
    QCOMPARE(seen.at(0), seen.at(1));
    // Shows that Down really moves; without it the other comparisons would also hold for a
    // selection that never changes.
    QVERIFY(seen.at(2) != seen.at(1));
    QCOMPARE(seen.at(3), seen.at(2));
    QCOMPARE(seen.at(4), seen.at(5));
}

// Goes through one open list in order: two clicks on the CUIT caption, a client inserted into the
// sorted list, then the two views of the popup menu. The orders are collected on the way and
// compared at the end.
void TestTandrellComponent::headerSortsAscendingAndThePopupSwitchesTheView() {
    start();
    QList<QStringList> orders;
    QString added;
    bool icons = false, details = false;
    showPicker([&](QWidget* w) {
        QTreeWidget* list = clientList(w);
        // The texts of one column from top to bottom, as the list shows them at that moment.
        auto column = [list](int c) {
            QStringList texts;
            for (int i = 0; i < list->topLevelItemCount(); ++i)
                texts << list->topLevelItem(i)->text(c);
            return texts;
        };
        QHeaderView* header = list->header();
        // A point five pixels inside the second caption, in the coordinates of the header's
        // viewport, where the click is sent.
        const QPoint cuit(header->sectionViewportPosition(1) + 5, header->height() / 2);
        // The second click on the same caption must not turn the order round, so both recorded
        // orders are compared with the same ascending one.
        for (int i = 0; i < 2; ++i) {
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, cuit);
            orders << column(1);
        }
        // The list stays sorted: a client Insert adds lands among the CUITs, chosen.
        onShown("FrmNewCliente", [&](QWidget* n) {
            type(n, "TxtCuit", QStringLiteral("30000000001"));
            type(n, "TxtNombre", QStringLiteral("NUEVO CLIENTE SA"));
            type(n, "TxtDomicilio", QStringLiteral("Calle 1"));
            type(n, "TxtIniactiv", QStringLiteral("5/3/2001"));
            key(n, Qt::Key_F11);
        });
        // Focus goes back to the list first, so that Insert is not typed into another control.
        focusOn(list);
        key(w, Qt::Key_Insert);
        orders << column(1);
        // Taken before the menu is used, because the row just added must be the chosen one
        // straight after Insert.
        added = selectedCuit(w);
        // The popup menu of the list: "Iconos", then "Detalles".
        auto* menu = child<QMenu>(w, "mnMenu");
        for (const char* choice : {"Iconos", "Detalles"}) {
            QTest::mouseClick(list->viewport(), Qt::RightButton, {}, QPoint(20, 20));
            // The entry's geometry is of use only once the menu is on screen, so the click waits
            // for it.
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            for (QAction* a : menu->actions())
                if (a->text() == QString::fromLatin1(choice))
                    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
            // The icon view is recognised by its hidden header. Going back to details must bring
            // back both the header and the CUIT column.
            if (QLatin1String(choice) == QLatin1String("Iconos"))
                icons = list->isHeaderHidden();
            else
                details = !list->isHeaderHidden() && !list->isColumnHidden(1);
        }
        key(w, Qt::Key_Escape);
    });
    // The expected order is made from the recorded texts themselves, so the test does not depend
    // on which clients the first run creates.
    QStringList sorted = orders.value(0);
    sorted.sort();
    QCOMPARE(orders.value(0), sorted);
    QCOMPARE(orders.value(1), sorted);
    // The expected list with the new CUIT added and sorted again: a row simply appended at the
    // bottom would fail unless it belonged there.
    sorted << QStringLiteral("30000000001");
    sorted.sort();
    QCOMPARE(orders.value(2), sorted);
    QCOMPARE(added, QStringLiteral("30000000001"));
    QVERIFY(icons);
    QVERIFY(details);
}

// Each row breaks one rule and keeps the others, so the box that shows can only come from that
// rule. An empty message means that the window refuses without saying anything.
void TestTandrellComponent::newClientChecks_data() {
    QTest::addColumn<QString>("cuit");
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("regalias");
    QTest::addColumn<QString>("message");
    // Eleven digits and not registered, so it gets past every check on the CUIT and leaves the
    // refusal to the other box.
    const QString ok = QStringLiteral("20111111112");
    QTest::newRow("royalties not a number") << ok << "A"
                                            << "x"
                                            << "El campo REGALIAS debe tener un valor numerico";
    QTest::newRow("no CUIT") << ""
                             << "A"
                             << "0"
                             << "Debe ingresar el número de cuit";
    QTest::newRow("ten digits") << "2011111111"
                                << "A"
                                << "0"
                                << "El número de CUIT debe tener 11 digitos";
    // The missing name is the silent case: F11 does nothing visible and the window stays.
    QTest::newRow("no name") << ok << ""
                             << "0"
                             << "";
    QTest::newRow("taken") << kCuit << "A"
                           << "0"
                           << "El número de Cuit 30908301664 ya existe.";
}

// A refused save has to show three things: the window is still open after F11, the expected box
// (or none) was shown, and the number of clients is unchanged.
void TestTandrellComponent::newClientChecks() {
    QFETCH(QString, cuit);
    QFETCH(QString, nombre);
    QFETCH(QString, regalias);
    QFETCH(QString, message);
    start();
    const int before = value(QStringLiteral("SELECT COUNT(*) FROM Clientes")).toInt();
    ui::DialogScript script;
    // An answer is queued only when a box is expected; the number of boxes shown is checked below
    // in both cases.
    if (!message.isEmpty())
        script.answer(ui::vbOK);
    bool stayed = false;
    showPicker([&](QWidget* list) {
        onShown("FrmNewCliente", [&](QWidget* w) {
            type(w, "TxtCuit", cuit);
            type(w, "TxtNombre", nombre);
            type(w, "txtRegalias", regalias);
            key(w, Qt::Key_F11);
            // Recorded before Esc, which closes the window whatever F11 did.
            stayed = w->isVisible();
            key(w, Qt::Key_Escape);
        });
        clientList(list)->setFocus();
        key(list, Qt::Key_Insert);
        key(list, Qt::Key_Escape);
    });
    QVERIFY(stayed);
    QCOMPARE(script.shown().size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty()) {
        QCOMPARE(script.last().prompt, message);
        QCOMPARE(script.last().icon, int(ui::vbExclamation));
    }
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM Clientes")).toInt(), before);
}

// The same insert by both callers. They differ in the fee box, shown only to the estimate, and in
// the key that leaves the list afterwards.
void TestTandrellComponent::newClientInsert_data() {
    QTest::addColumn<bool>("host");
    QTest::newRow("estimate") << false;
    QTest::newRow("host product") << true;
}

// Fills in the new-client window through either caller, then checks the list, the stored row and
// what the register hands back. The steps live in one callback, so the two callers cannot drift
// apart; `host` switches only what is meant to differ.
void TestTandrellComponent::newClientInsert() {
    QFETCH(bool, host);
    start();
    const QString cuit = QStringLiteral("20111111112");
    ui::DialogScript script;
    int rowsAfter = 0;
    QString lastRow;
    auto atList = [&](QWidget* list) {
        onShown("FrmNewCliente", [&](QWidget* w) {
            QCOMPARE(child<QLineEdit>(w, "txtHonorario")->isVisible(), !host);
            // "-" is refused in the CUIT.
            auto* box = child<QLineEdit>(w, "TxtCuit");
            box->setFocus();
            script.answer(ui::vbOK);
            // The two digits go in and the hyphen is turned away with a box, leaving "20". The
            // answer was queued just before, since the box shows while the keys are being typed.
            QTest::keyClicks(box, QStringLiteral("20-"));
            QCOMPARE(box->text(), QStringLiteral("20"));
            QCOMPARE(script.last().prompt,
                     QStringLiteral("No debe ingresar guiones ( - ) en el CUIT"));
            type(w, "TxtCuit", cuit);
            type(w, "TxtNombre", QStringLiteral("NUEVO CLIENTE SA"));
            type(w, "TxtDomicilio", QStringLiteral("Calle 1"));
            type(w, "TxtEmail", QStringLiteral("a@b.com"));
            // The day comes first: this is the fifth of March, stored as 2001-03-05. A date with a
            // day above 12 would not show the two being swapped.
            type(w, "TxtIniactiv", QStringLiteral("5/3/2001"));
            type(w, "txtRegalias", QStringLiteral("1,5"));
            type(w, "txtAjxVinc_4102", QStringLiteral("2,25"));
            if (!host)
                type(w, "txtHonorario", QStringLiteral("3"));
            auto* si = child<QRadioButton>(w, "EXIMGANS");
            // Space on the focused option chooses it, as a clerk without a mouse would. This comes
            // before the exemption value is typed.
            si->setFocus();
            QTest::keyClick(si, Qt::Key_Space);
            type(w, "TxtEximGan", QStringLiteral("10"));
            auto* billing = child<QComboBox>(w, "cboIVAFACTU");
            billing->setFocus();
            // Five steps down reach the billing condition that brings up the exempt-VAT box and is
            // stored as "X". A change in the order of the entries would break this.
            for (int i = 0; i < 5; ++i)
                QTest::keyClick(billing, Qt::Key_Down);
            QVERIFY(child<QLineEdit>(w, "txtIvaExcento")->isVisible());
            type(w, "txtIvaExcento", QStringLiteral("4"));
            testing::saveScreenshot(w, QStringLiteral("tandrell-FrmNewCliente"));
            key(w, Qt::Key_F11);
        });
        clientList(list)->setFocus();
        key(list, Qt::Key_Insert);
        // Counted while the list is still open, to be compared with the table: the list must show
        // the new row without being reopened.
        rowsAfter = clientList(list)->topLevelItemCount();
        lastRow = selectedCuit(list);
        // The estimate picks the row Insert added; the host only leaves.
        focusOn(clientList(list));
        key(list, host ? Qt::Key_Escape : Qt::Key_Return);
    };
    // The host's register is made first and its list shown below; for the estimate the object
    // stays empty until showPicker() returns it.
    Object listado = host ? hostRegister() : Object();
    if (host) {
        onShown("FrmABMClientes", atList);
        listado.call(QStringLiteral("MostrarListadoEx"));
    } else {
        listado = showPicker(atList);
    }
    QCOMPARE(lastRow, cuit);
    QCOMPARE(rowsAfter, value(QStringLiteral("SELECT COUNT(*) FROM Clientes")).toInt());
    QSqlQuery q = db().exec(QStringLiteral("SELECT nombre, finitactiv, Regalias, ajxvinc_4102, "
                                           "honorario, eximgan, eximganvalor, condivafact, "
                                           "ivaexento, ingbru, cvdi FROM Clientes WHERE cuit = ?"),
                            {cuit});
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("NUEVO CLIENTE SA"));
    // Only the date is compared; the stored text may carry a time after the first ten characters.
    QCOMPARE(q.value(1).toString().left(10), QStringLiteral("2001-03-05"));
    QCOMPARE(q.value(2).toDouble(), 1.5);
    QCOMPARE(q.value(3).toDouble(), 2.25);
    // The host never sees the fee box, so the column must stay Null and not become 0.
    if (host)
        QVERIFY(q.value(4).isNull());
    else
        QCOMPARE(q.value(4).toDouble(), 3.0);
    QCOMPARE(q.value(5).toString(), QStringLiteral("S"));
    QCOMPARE(q.value(6).toDouble(), 10.0);
    QCOMPARE(q.value(7).toString(), QStringLiteral("X"));
    QCOMPARE(q.value(8).toDouble(), 4.0);
    // Neither this column nor the next was typed: a new client starts with rate 0 and "N".
    QCOMPARE(q.value(9).toDouble(), 0.0);
    QCOMPARE(q.value(10).toString(), QStringLiteral("N"));
    // The picker hands back what the new window saved; the added row carries no royalties
    // or adjustment, so picking it gives 0 for both.
    const Picked p = picked(listado);
    // This holds for the host too, although its list was left with Esc: a saved insert counts as
    // the choice.
    QCOMPARE(p.cuit, cuit);
    QCOMPARE(p.email, QStringLiteral("a@b.com"));
    QCOMPARE(p.regalias, 0.0);
    QCOMPARE(p.ajuste, 0.0);
}

// The new and the modify window look alike but differ in three details, and each difference is
// expected as it stands. One routine looks at both windows, and its findings are kept under the
// window's name.
void TestTandrellComponent::twinDifferences() {
    start();
    // The flags start false, so a window that was never looked at fails the checks that expect
    // true.
    struct Seen {
        QString exemptAt3;
        bool temporalFollowsSi = false;
        bool hyphenRefused = false;
    };
    QMap<QString, Seen> seen;
    ui::DialogScript script;
    // Only one answer is queued, because the modify window must take the hyphen without a box; the
    // count at the end confirms it.
    script.answer(ui::vbOK);  // the new window's "-" message
    auto look = [&](QWidget* w) {
        Seen s;
        s.exemptAt3 = child<QComboBox>(w, "cboIVAFACTU")->itemText(3);
        auto* si = child<QRadioButton>(w, "EXIMGANS");
        si->setFocus();
        QTest::keyClick(si, Qt::Key_Space);
        // Whether choosing "yes" for the exemption also enables the temporary box: only the modify
        // window does so.
        s.temporalFollowsSi = child<QLineEdit>(w, "TxtTemp")->isEnabled();
        auto* cuit = child<QLineEdit>(w, "TxtCuit");
        cuit->setFocus();
        cuit->end(false);
        // The modify window opens with a full CUIT. With one character taken off, a hyphen that
        // does not appear was refused for what it is and not for want of room. In the new window
        // the box is empty and this key does nothing.
        QTest::keyClick(cuit, Qt::Key_Backspace);  // room for one more character
        const QString before = cuit->text();
        QTest::keyClicks(cuit, QStringLiteral("-"));
        s.hyphenRefused = cuit->text() == before;
        seen.insert(w->objectName(), s);
        key(w, Qt::Key_Escape);
    };
    showPicker([&](QWidget* list) {
        onShown("FrmNewCliente", look);
        focusOn(clientList(list));
        key(list, Qt::Key_Insert);
        onShown("FrmModCliente", look);
        // The first editor has just closed over the list, so the list is made active again before
        // F6 is sent.
        focusOn(clientList(list));
        key(list, Qt::Key_F6);
        key(list, Qt::Key_Escape);
    });
    // The two windows spell this entry differently, and a shared list of entries would break one
    // of them.
    QCOMPARE(seen.value(QStringLiteral("FrmNewCliente")).exemptAt3, QStringLiteral("Excento"));
    QCOMPARE(seen.value(QStringLiteral("FrmModCliente")).exemptAt3, QStringLiteral("Exento"));
    QVERIFY(!seen.value(QStringLiteral("FrmNewCliente")).temporalFollowsSi);
    QVERIFY(seen.value(QStringLiteral("FrmModCliente")).temporalFollowsSi);
    QVERIFY(seen.value(QStringLiteral("FrmNewCliente")).hyphenRefused);
    QVERIFY(!seen.value(QStringLiteral("FrmModCliente")).hyphenRefused);
    QCOMPARE(script.shown().size(), 1);
}

void TestTandrellComponent::modifyWindowChecks_data() {
    QTest::addColumn<QString>("box");      // the box emptied or filled
    QTest::addColumn<QString>("text");     // what it gets
    QTest::addColumn<QString>("option");   // an option chosen first, or ""
    QTest::addColumn<QString>("message");  // the message, "" for none
    QTest::addColumn<int>("answer");       // the answer given to it
    // The silent refusal again; the answer 0 is not used because no box is expected.
    QTest::newRow("no name") << "TxtNombre"
                             << ""
                             << ""
                             << "" << 0;
    // The address and the start date may be left out if the clerk insists. Answering No has to go
    // back to the window without saving.
    QTest::newRow("no address, No") << "TxtDomicilio"
                                    << ""
                                    << ""
                                    << "Debe ingresar DOMICILIO, desea continuar" << int(ui::vbNo);
    QTest::newRow("no start date, No")
        << "TxtIniactiv"
        << ""
        << ""
        << "Debe Ingresar FECHA INICIO DE ACTIVIDADES\r\n\r\ndesea continuar?.." << int(ui::vbNo);
    // Choosing the option makes its value compulsory, so 0 is refused here.
    QTest::newRow("exemption zero") << "TxtEximGan"
                                    << "0"
                                    << "EXIMGANS"
                                    << "Debe ingresar un valor mayor a CERO" << int(ui::vbOK);
    QTest::newRow("exemption not a number")
        << "TxtEximGan"
        << "x"
        << "EXIMGANS"
        << "Debe Ingresar un valor numerico en EXIMICIÓN DE GANACIAS" << int(ui::vbOK);
    QTest::newRow("reduction zero")
        << "TxtIvaReduccion"
        << "0"
        << "OpIVAREDS"
        << "Debe ingresar un valor mayor a CERO en IVA A REDUCCIÓN" << int(ui::vbOK);
}

// One refusal at a time in the modify window. The stored client is read before and after, so a
// save that went through in spite of the box would show.
void TestTandrellComponent::modifyWindowChecks() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, option);
    QFETCH(QString, message);
    QFETCH(int, answer);
    start();
    // Five columns are joined into one text to be compared at once. The || operator gives Null as
    // soon as one part is Null, so the comparison needs all five filled for this client.
    const QString before =
        value(QStringLiteral("SELECT nombre || domicilio || finitactiv || eximgan || ivaareduccion "
                             "FROM Clientes WHERE cuit = ?"),
              {kCuit})
            .toString();
    ui::DialogScript script;
    if (!message.isEmpty())
        script.answer(answer);
    bool stayed = false;
    QString focused;
    hostModify(kCuit, [&](QWidget* w) {
        // The option comes first because its value box belongs to it; typing before choosing would
        // not be what a clerk can do.
        if (!option.isEmpty()) {
            auto* si = child<QRadioButton>(w, option.toLatin1().constData());
            si->setFocus();
            QTest::keyClick(si, Qt::Key_Space);
        }
        type(w, box.toLatin1().constData(), text);
        key(w, Qt::Key_F11);
        stayed = w->isVisible();
        // Asked before Esc, while the window still has the focus to give. With no focused control
        // the name is empty.
        focused =
            QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        key(w, Qt::Key_Escape);
    });
    QVERIFY(stayed);
    QCOMPARE(script.shown().size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QCOMPARE(script.last().prompt, message);
    // Only the rows with an option are held to this.
    if (!option.isEmpty())
        QCOMPARE(focused, box);  // the focus goes back to the offending box
    QCOMPARE(value(QStringLiteral("SELECT nombre || domicilio || finitactiv || eximgan || "
                                  "ivaareduccion FROM Clientes WHERE cuit = ?"),
                   {kCuit})
                 .toString(),
             before);
}

// Saves two changed boxes through the estimate's list and checks that values the window cannot
// show as a choice, or that look unusual, come through untouched.
void TestTandrellComponent::modifyWindowSaves() {
    start();
    // A code that matches no entry of the combo box, and a very early date that must still be
    // shown as a date.
    exec(QStringLiteral(
             "UPDATE Clientes SET condiva = 'Q', finitactiv = '1900-01-01' WHERE cuit = ?"),
         {kCuit});
    QString listedName;
    const Object listado = showPicker([&](QWidget* list) {
        onShown("FrmModCliente", [&](QWidget* w) {
            // No entry is chosen for the unknown code. Saving with index -1 has to keep the stored
            // "Q" and not write an empty or first entry.
            QCOMPARE(child<QComboBox>(w, "cboIVAMARIA")->currentIndex(), -1);
            QCOMPARE(child<QLineEdit>(w, "TxtIniactiv")->text(), QStringLiteral("01/01/1900"));
            // Opened from the estimate's list, the window keeps the gross-income button disabled;
            // hostModify() opens it with the button in use.
            QVERIFY(!child<QPushButton>(w, "cmdINGBRU")->isEnabled());
            type(w, "TxtNombre", QStringLiteral("HIDRAULICA NUEVA"));
            type(w, "txtRegalias", QStringLiteral("3,5"));
            testing::saveScreenshot(w, QStringLiteral("tandrell-FrmModCliente"));
            // No Esc follows: an accepted save closes the window by itself.
            key(w, Qt::Key_F11);
        });
        chooseClient(list, QStringLiteral("hidra"));
        clientList(list)->setFocus();
        key(list, Qt::Key_F6);
        // The chosen row must show the new name at once, without the list being read again by
        // hand.
        listedName = clientList(list)->selectedItems().first()->text(0);
        key(list, Qt::Key_Escape);
    });
    QCOMPARE(listedName, QStringLiteral("HIDRAULICA NUEVA"));
    QSqlQuery q = db().exec(
        QStringLiteral("SELECT nombre, condiva, finitactiv, Regalias FROM Clientes WHERE cuit = ?"),
        {kCuit});
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("HIDRAULICA NUEVA"));
    QCOMPARE(q.value(1).toString(), QStringLiteral("Q"));  // no choice: left as stored
    QCOMPARE(q.value(2).toString().left(10), QStringLiteral("1900-01-01"));
    QCOMPARE(q.value(3).toDouble(), 3.5);
    // The list was left with Esc, but the saved modification is what the caller gets.
    const Picked p = picked(listado);
    QCOMPARE(p.nombre, QStringLiteral("HIDRAULICA NUEVA"));
    QCOMPARE(p.regalias, 3.5);
}

// Changing the CUIT has to carry the distribution and advantage rows along. Two refused attempts
// come first in the same window, to show that they move nothing and that the window can still save
// afterwards.
void TestTandrellComponent::modifyWindowChangedCuitMovesTheRows() {
    start();
    exec(QStringLiteral(
             "INSERT INTO DIB (CLICUI, JRDNRO, DIBVALOR, DIBEXENTO) VALUES (?, '901', 1, 0)"),
         {kCuit});
    exec(QStringLiteral("INSERT INTO VentajasRel (cuit, IdVentaja, IdSubRegimen, NCM) VALUES (?, "
                        "'BK', '', '')"),
         {kCuit});
    // A client of the new CUIT, deleted long ago, left the same advantage behind: it is held
    // once after the move.
    exec(QStringLiteral("INSERT INTO VentajasRel (cuit, IdVentaja, IdSubRegimen, NCM) VALUES (?, "
                        "'BK', '', '')"),
         {QStringLiteral("30000000001")});
    // The counts under the old CUIT are taken after the inserts, so each is at least 1 and the
    // comparison after the move is never between two zeros.
    const int dib =
        value(QStringLiteral("SELECT COUNT(*) FROM DIB WHERE CLICUI = ?"), {kCuit}).toInt();
    const int ventajas =
        value(QStringLiteral("SELECT COUNT(*) FROM VentajasRel WHERE cuit = ?"), {kCuit}).toInt();
    ui::DialogScript script;
    // A CUIT that is taken, then one too short, then a free one.
    script.answer(ui::vbOK).answer(ui::vbOK);
    hostModify(kCuit, [&](QWidget* w) {
        // The first CUIT belongs to another client, the second is the same number with its last
        // digit missing, and the third is free and moves the client.
        type(w, "TxtCuit", QStringLiteral("30526018156"));
        key(w, Qt::Key_F11);
        type(w, "TxtCuit", QStringLiteral("3052601815"));
        key(w, Qt::Key_F11);
        type(w, "TxtCuit", QStringLiteral("30000000001"));
        key(w, Qt::Key_F11);
    });
    QCOMPARE(script.shown().size(), 2);
    QCOMPARE(script.shown().at(0).prompt,
             QStringLiteral("El número de Cuit 30526018156 ya existe."));
    QCOMPARE(script.shown().at(1).prompt,
             QStringLiteral("El número de CUIT debe tener 11 digitos"));
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM Clientes WHERE cuit = ?"), {kCuit}).toInt(),
             0);
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM DIB WHERE CLICUI = ?"),
                   {QStringLiteral("30000000001")})
                 .toInt(),
             dib);
    // The old CUIT's advantages and the leftover share one relation. With n rows before the move
    // the new CUIT must hold n, not n + 1, and the shared row must not make the move fail.
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM VentajasRel WHERE cuit = ?"),
                   {QStringLiteral("30000000001")})
                 .toInt(),
             ventajas);
}

// The editor loads the rate when it opens, and the gross-income window then changes it in the
// database. Saving the editor afterwards must not write the loaded 1.5 over the new 0.
void TestTandrellComponent::modifyWindowKeepsTheGrossIncomeRate() {
    start();
    // A rate other than 0 is needed to see the change, and "0" puts the condition on the first
    // entry, from where the steps below count.
    exec(QStringLiteral("UPDATE Clientes SET ingbru = 1.5, CIB = '0' WHERE cuit = ?"), {kCuit});
    hostModify(kCuit, [&](QWidget* w) {
        // The gross-income window saves "Exento" (rate 0) while the editor is open.
        onShown("FrmIngresosBrutos", [&](QWidget* g) {
            auto* condition = child<QComboBox>(g, "cboExento");
            condition->setFocus();
            // From entry 0 two steps lead to entry 2, the exempt one, which is also the "2"
            // expected in CIB at the end.
            QTest::keyClick(condition, Qt::Key_Down);
            QTest::keyClick(condition, Qt::Key_Down);
            QCOMPARE(condition->currentIndex(), 2);
            // Leaving this window is what saves it.
            key(g, Qt::Key_Escape);
        });
        QTest::mouseClick(child<QPushButton>(w, "cmdINGBRU"), Qt::LeftButton);
        // Checked while the editor is still open: the 0 is already stored before F11, so the last
        // check really tests the editor's save.
        QCOMPARE(
            value(QStringLiteral("SELECT ingbru FROM Clientes WHERE cuit = ?"), {kCuit}).toDouble(),
            0.0);
        key(w, Qt::Key_F11);
    });
    QCOMPARE(
        value(QStringLiteral("SELECT ingbru FROM Clientes WHERE cuit = ?"), {kCuit}).toDouble(),
        0.0);
    QCOMPARE(value(QStringLiteral("SELECT CIB FROM Clientes WHERE cuit = ?"), {kCuit}).toString(),
             QStringLiteral("2"));
}

// Two clerks open the same client; the other station saves first. The later save would write
// back every box as this station loaded it, so it is refused whichever box the other changed,
// the clerk's text stays on screen and the other's in the database; a client removed meanwhile
// is not made again.
void TestTandrellComponent::twoStationsModifyOneClient_data() {
    QTest::addColumn<QString>("theirBox");  // empty: the client is deleted instead
    QTest::addColumn<QString>("theirText");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("storedName");
    QTest::addColumn<QString>("storedAddress");
    QTest::newRow("same box") << "TxtNombre"
                              << "NOMBRE SUYO" << kChangedElsewhere << "NOMBRE SUYO"
                              << "(as loaded)";
    // A box this clerk never touched is enough for a refusal: the name stays as the first run made
    // it and the other station's address survives.
    QTest::newRow("other box") << "TxtDomicilio"
                               << "DOMICILIO SUYO" << kChangedElsewhere
                               << "HIDRAULICA RIOPLATENSE S.R.L."
                               << "DOMICILIO SUYO";
    // There is no row left to compare, so the expected name and address stay empty and are not
    // used.
    QTest::newRow("client removed") << ""
                                    << "" << kRemovedElsewhere << ""
                                    << "";
}

// The other clerk acts inside the callback, after this window has loaded the client and before
// F11. That order is what makes the later save stale.
void TestTandrellComponent::twoStationsModifyOneClient() {
    QFETCH(QString, theirBox);
    QFETCH(QString, theirText);
    QFETCH(QString, prompt);
    QFETCH(QString, storedName);
    QFETCH(QString, storedAddress);
    start();
    // A related row that a refused save must leave alone; it is counted at the end.
    exec(QStringLiteral(
             "INSERT INTO DIB (CLICUI, JRDNRO, DIBVALOR, DIBEXENTO) VALUES (?, '901', 1, 0)"),
         {kCuit});
    const QString loadedAddress =
        value(QStringLiteral("SELECT domicilio FROM Clientes WHERE cuit = ?"), {kCuit}).toString();
    // The data row cannot know the address the first run gave the client, so a marker is replaced
    // by the value read here.
    if (storedAddress == QStringLiteral("(as loaded)"))
        storedAddress = loadedAddress;
    ui::DialogScript script;
    script.answer(ui::vbOK);
    QString shownAfter;
    hostModify(kCuit, [&](QWidget* w) {
        if (theirBox.isEmpty()) {
            // The removal goes straight to the table and leaves the distribution row behind, so
            // only the client itself is missing.
            exec(QStringLiteral("DELETE FROM Clientes WHERE cuit = ?"), {kCuit});
        } else {
            // A real second process, on the same settings INI. Its mode is plain "client", which
            // clientstation::handles() does not accept because it lacks the hyphen.
            OtherProgram other(
                kStation, {QStringLiteral("client"),
                           f_->env().path(QStringLiteral("Corvane/GrendwallConfig.ini")), kCuit,
                           theirBox, theirText});
            // The other program has to end before the typing goes on, so its save is complete by
            // then. Its output is read only after that.
            const int ended = other.finish(60000);
            const QStringList said = other.lines();
            QVERIFY2(ended == 0, qPrintable(said.join(u'|') + other.errors()));
            // The other station's save must have gone through without a box; otherwise the refusal
            // below would prove nothing.
            QCOMPARE(said, QStringList{QStringLiteral("(no message)")});
        }
        type(w, "TxtNombre", QStringLiteral("NOMBRE MIO"));
        key(w, Qt::Key_F11);
        // Read after the refusal and before Esc: the clerk must not lose what was typed.
        shownAfter = child<QLineEdit>(w, "TxtNombre")->text();
        key(w, Qt::Key_Escape);
    });
    QCOMPARE(script.shown().size(), 1);
    QCOMPARE(script.last().prompt, prompt);
    QCOMPARE(shownAfter, QStringLiteral("NOMBRE MIO"));
    QSqlQuery q =
        db().exec(QStringLiteral("SELECT nombre, domicilio FROM Clientes WHERE cuit = ?"), {kCuit});
    if (theirBox.isEmpty()) {
        QVERIFY(!q.next());
        // Looked up by name and not by CUIT, so a client written again under another key would be
        // found too.
        QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM Clientes WHERE nombre = ?"),
                       {QStringLiteral("NOMBRE MIO")})
                     .toInt(),
                 0);
        return;
    }
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), storedName);
    QCOMPARE(q.value(1).toString(), storedAddress);
    // One row as before: the refused save neither removed nor doubled it.
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM DIB WHERE CLICUI = ?"), {kCuit}).toInt(),
             1);
}

void TestTandrellComponent::escapeClearsTheEditorValues_data() {
    QTest::addColumn<QString>("editor");
    QTest::newRow("new window") << QStringLiteral("FrmNewCliente");
    QTest::newRow("modify window") << QStringLiteral("FrmModCliente");
}

// An editor left with Esc must clear what the register would hand back, including values of the
// client chosen in the list. Both editors go through the same steps.
void TestTandrellComponent::escapeClearsTheEditorValues() {
    QFETCH(QString, editor);
    start();
    const bool modify = editor == QStringLiteral("FrmModCliente");
    // A client picked, then an editor left with Esc: no e-mail nobody saved comes back.
    const Object listado = showPicker([&](QWidget* list) {
        onShown(modify ? "FrmModCliente" : "FrmNewCliente", [&](QWidget* w) {
            // An address that is never saved, so finding it afterwards could only come from the
            // abandoned editor.
            type(w, "TxtEmail", QStringLiteral("nunca@guardado.com"));
            key(w, Qt::Key_Escape);
        });
        chooseClient(list, QStringLiteral("hidra"));
        clientList(list)->setFocus();
        // F6 opens the chosen client and Insert an empty window; the callback registered above
        // waits for the matching one.
        key(list, modify ? Qt::Key_F6 : Qt::Key_Insert);
        key(list, Qt::Key_Escape);
    });
    const Picked p = picked(listado);
    // All four texts are checked, because the values of the highlighted client could come back as
    // well as the typed address.
    QCOMPARE(p.nombre, QString());
    QCOMPARE(p.cuit, QString());
    QCOMPARE(p.domicilio, QString());
    QCOMPARE(p.email, QString());
}

// Deleting a client takes its distribution rows with it but leaves its advantages. Those leftovers
// are the case that a later move onto the same CUIT has to cope with.
void TestTandrellComponent::deleteTakesTheDistributionRows() {
    start();
    exec(QStringLiteral(
             "INSERT INTO DIB (CLICUI, JRDNRO, DIBVALOR, DIBEXENTO) VALUES (?, '902', 1, 0)"),
         {kCuit});
    exec(QStringLiteral("INSERT INTO VentajasRel (cuit, IdVentaja) VALUES (?, 'BK')"), {kCuit});
    ui::DialogScript script;
    // The first Delete is answered No and the second Yes.
    script.answer(ui::vbNo).answer(ui::vbYes);
    int rowsBefore = 0, rowsAfter = 0;
    showPicker([&](QWidget* list) {
        chooseClient(list, QStringLiteral("hidra"));
        rowsBefore = clientList(list)->topLevelItemCount();
        key(list, Qt::Key_Delete);  // typed in the search box: the same question
        clientList(list)->setFocus();
        key(list, Qt::Key_Delete);
        rowsAfter = clientList(list)->topLevelItemCount();
        key(list, Qt::Key_Escape);
    });
    QCOMPARE(script.shown().at(0).prompt,
             QStringLiteral("Confirma eliminar el Cliente Seleccionado"));
    // Exactly one row fewer after two Deletes: the one answered No removed nothing.
    QCOMPARE(rowsAfter, rowsBefore - 1);
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM Clientes WHERE cuit = ?"), {kCuit}).toInt(),
             0);
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM DIB WHERE CLICUI = ?"), {kCuit}).toInt(),
             0);
    // The advantage stays although its client is gone.
    QCOMPARE(
        value(QStringLiteral("SELECT COUNT(*) FROM VentajasRel WHERE cuit = ?"), {kCuit}).toInt(),
        1);
}

// The two deletes have to succeed or fail together. The failure is caused by a trigger, so the
// component meets it as an ordinary database error.
void TestTandrellComponent::failedDeleteKeepsTheClient() {
    start();
    // The distribution rows cannot be deleted: the client's delete goes back too.
    exec(
        QStringLiteral("CREATE TRIGGER no_dib_delete BEFORE DELETE ON DIB "
                       "BEGIN SELECT RAISE(ABORT, 'bloqueado'); END"));
    // The trigger fires once for each row deleted, so without a distribution row it would never
    // run and the delete would succeed.
    exec(QStringLiteral(
             "INSERT INTO DIB (CLICUI, JRDNRO, DIBVALOR, DIBEXENTO) VALUES (?, '902', 1, 0)"),
         {kCuit});
    ui::DialogScript script;
    // Yes to the confirmation, then OK to the error box.
    script.answer(ui::vbYes).answer(ui::vbOK);
    int rowsBefore = 0, rowsAfter = 0;
    showPicker([&](QWidget* list) {
        chooseClient(list, QStringLiteral("hidra"));
        rowsBefore = clientList(list)->topLevelItemCount();
        focusOn(clientList(list));
        key(list, Qt::Key_Delete);
        rowsAfter = clientList(list)->topLevelItemCount();
        key(list, Qt::Key_Escape);
    });
    QCOMPARE(script.shown().size(), 2);
    // Only the start is compared, since what follows is the database's own wording.
    QVERIFY2(script.last().prompt.startsWith(QStringLiteral("[Clientes.Eliminar] ")),
             qPrintable(script.last().prompt));
    QCOMPARE(rowsAfter, rowsBefore);
    // Client and distribution row are both still there: the part that had worked was rolled back.
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM Clientes WHERE cuit = ?"), {kCuit}).toInt(),
             1);
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM DIB WHERE CLICUI = ?"), {kCuit}).toInt(),
             1);
}

// The same rule for a move to another CUIT: three tables change together or not at all.
void TestTandrellComponent::failedCuitMoveKeepsEverything() {
    start();
    exec(QStringLiteral(
             "INSERT INTO DIB (CLICUI, JRDNRO, DIBVALOR, DIBEXENTO) VALUES (?, '901', 1, 0)"),
         {kCuit});
    // Needed for the trigger to fire, as it acts only when an advantage row is updated.
    exec(QStringLiteral("INSERT INTO VentajasRel (cuit, IdVentaja) VALUES (?, 'BK')"), {kCuit});
    // The advantages cannot move: the client and its distribution stay under the old CUIT.
    exec(
        QStringLiteral("CREATE TRIGGER no_move BEFORE UPDATE ON VentajasRel "
                       "BEGIN SELECT RAISE(ABORT, 'bloqueado'); END"));
    ui::DialogScript script;
    script.answer(ui::vbOK);
    bool stayed = false;
    hostModify(kCuit, [&](QWidget* w) {
        type(w, "TxtCuit", QStringLiteral("30000000001"));
        key(w, Qt::Key_F11);
        // After a failed save the window stays open, so the clerk can try again or leave.
        stayed = w->isVisible();
        key(w, Qt::Key_Escape);
    });
    QVERIFY(stayed);
    // Here the section's name comes at the end of the box, after the database's wording.
    QVERIFY2(script.last().prompt.endsWith(
                 QStringLiteral("\r\n\r\nSeccion TANDRELLXDLL.FRMMODCLIENTE.lpGuardar")),
             qPrintable(script.last().prompt));
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM Clientes WHERE cuit = ?"), {kCuit}).toInt(),
             1);
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM DIB WHERE CLICUI = ?"), {kCuit}).toInt(),
             1);
    QCOMPARE(
        value(QStringLiteral("SELECT COUNT(*) FROM VentajasRel WHERE cuit = ?"), {kCuit}).toInt(),
        1);
}

// Four sets of shares, each with both decimal signs, which makes eight rows. The sum has to be 1;
// otherwise leaving the window asks first and quotes the sum with the sign in use.
void TestTandrellComponent::grossIncomeSum_data() {
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QList<double>>("shares");
    QTest::addColumn<bool>("exempt");
    QTest::addColumn<QString>("asked");  // "" when the sum is not asked about
    for (QChar sep : {u',', u'.'}) {
        const QString s = sep == u',' ? QStringLiteral(" (,)") : QStringLiteral(" (.)");
        const QString nine = sep == u',' ? QStringLiteral("0,9999") : QStringLiteral("0.9999");
        QTest::newRow(qPrintable(QStringLiteral("0.9999") + s))
            << sep << QList<double>{0.5, 0.4999} << false << nine;
        QTest::newRow(qPrintable(QStringLiteral("1") + s))
            << sep << QList<double>{0.25, 0.75} << false << QString();
        QTest::newRow(qPrintable(QStringLiteral("no rows") + s))
            << sep << QList<double>{} << false << QStringLiteral("0");
        QTest::newRow(qPrintable(QStringLiteral("exempt rows count") + s))
            << sep << QList<double>{0.5, 0.5} << true << QString();
    }
}

// Enters the shares directly in the table, opens the gross-income window and leaves it. What
// counts is whether the question comes up, what it says, and that No really keeps the window.
void TestTandrellComponent::grossIncomeSum() {
    QFETCH(QChar, separator);
    QFETCH(QList<double>, shares);
    QFETCH(bool, exempt);
    QFETCH(QString, asked);
    start(separator);
    // The first run's own shares would spoil the sum, so they go first.
    exec(QStringLiteral("DELETE FROM DIB WHERE CLICUI = ?"), {kCuit});
    exec(QStringLiteral("UPDATE Clientes SET CIB = '0', CML = '0' WHERE cuit = ?"), {kCuit});
    // Each share gets the next code, 901, 902 and so on, because a client holds a code only once.
    int code = 901;
    for (double share : shares)
        exec(QStringLiteral(
                 "INSERT INTO DIB (CLICUI, JRDNRO, DIBVALOR, DIBEXENTO) VALUES (?, ?, ?, ?)"),
             {kCuit, QString::number(code++), share, exempt ? 1 : 0});
    ui::DialogScript script;
    if (!asked.isEmpty())
        script.answer(ui::vbNo).answer(ui::vbYes);
    QString total;
    quint32 colourWasGrey = 0;
    hostModify(kCuit, [&](QWidget* w) {
        onShown("FrmIngresosBrutos", [&](QWidget* g) {
            total = child<QLabel>(g, "lbTotal")->text();
            // The row is touched only when `exempt` is true, so the case without rows never
            // reaches for a first item that is not there.
            colourWasGrey =
                exempt &&
                child<QTreeWidget>(g, "lstConceptos")->topLevelItem(0)->foreground(0).color() ==
                    QColor(0x80, 0x80, 0x80);
            key(g, Qt::Key_Escape);
            if (!asked.isEmpty()) {
                QVERIFY(g->isVisible());  // No: nothing saved, the window stays
                key(g, Qt::Key_Escape);
            }
        });
        QTest::mouseClick(child<QPushButton>(w, "cmdINGBRU"), Qt::LeftButton);
        key(w, Qt::Key_Escape);
    });
    if (asked.isEmpty()) {
        QCOMPARE(script.shown().size(), 0);
    } else {
        QCOMPARE(script.shown().size(), 2);
        QCOMPARE(script.shown().at(0).prompt,
                 QStringLiteral("La suma total da %1 para transferir al maria debe sumar 1 "
                                "(uno)\r\n\r\ndesea salir?")
                     .arg(asked));
    }
    QCOMPARE(total.left(15), QStringLiteral("Total cargado: "));
    if (exempt)
        QVERIFY(colourWasGrey);
    // The rate the client started with: looking at the shares and leaving must not change it,
    // whatever was asked on the way.
    QCOMPARE(
        value(QStringLiteral("SELECT ingbru FROM Clientes WHERE cuit = ?"), {kCuit}).toDouble(),
        1.5);
}

// Adds two jurisdictions, tries to repeat the second by adding and by modifying, then deletes the
// first. One open window carries the whole sequence, so each step depends on the rows the earlier
// ones left.
void TestTandrellComponent::jurisdictions() {
    start();
    exec(QStringLiteral("DELETE FROM DIB WHERE CLICUI = ?"), {kCuit});
    exec(QStringLiteral("UPDATE Clientes SET CIB = '0', CML = '0' WHERE cuit = ?"), {kCuit});
    ui::DialogScript script;
    // Adds one row through the dialog. `downs` picks the province counted from the first entry, so
    // 0 gives code 901 and 1 gives 902.
    auto add = [&](QWidget* g, int downs, const QString& share) {
        // The number and the share are copied into the steps and the rest is captured by
        // reference.
        onShown("frmAMBIB", [&, downs, share](QWidget* d) {
            auto* province = child<QComboBox>(d, "cboProvincia");
            province->setFocus();
            for (int i = 0; i < downs; ++i)
                QTest::keyClick(province, Qt::Key_Down);
            type(d, "txtValor", share);
            key(d, Qt::Key_F11);
            // A refused row leaves the dialog open, and it has to be closed before the next step
            // can reach the window beneath.
            if (d->isVisible())
                key(d, Qt::Key_Escape);
        });
        key(g, Qt::Key_Insert);
    };
    QStringList totals;
    hostModify(kCuit, [&](QWidget* w) {
        onShown("FrmIngresosBrutos", [&](QWidget* g) {
            child<QTreeWidget>(g, "lstConceptos")->setFocus();
            add(g, 0, QStringLiteral("0,25"));
            add(g, 1, QStringLiteral("0,75"));
            totals << child<QLabel>(g, "lbTotal")->text();
            // The answer is queued just before the step that needs it, so the order of the answers
            // follows the order of the boxes.
            script.answer(ui::vbOK);
            add(g, 1, QStringLiteral("0,5"));  // the second code again
            // Modify the first row onto the second's code: refused as well.
            auto* list = child<QTreeWidget>(g, "lstConceptos");
            focusOn(list);
            // Row 0 is code 901 with 0.25, which the dialog shows with four decimals.
            list->setCurrentItem(list->topLevelItem(0));
            script.answer(ui::vbOK);
            onShown("frmAMBIB", [&](QWidget* d) {
                QCOMPARE(child<QLineEdit>(d, "txtValor")->text(), QStringLiteral("0,2500"));
                auto* province = child<QComboBox>(d, "cboProvincia");
                province->setFocus();
                // One step moves the row from 901 onto 902, which is taken.
                QTest::keyClick(province, Qt::Key_Down);
                key(d, Qt::Key_F11);
                // The refusal leaves the dialog open, so this Esc gives up the change and row 0
                // keeps its code.
                key(d, Qt::Key_Escape);
            });
            QTest::keyClick(list, Qt::Key_Return);
            // Delete the first row.
            script.answer(ui::vbYes);
            focusOn(list);
            list->setCurrentItem(list->topLevelItem(0));
            QTest::keyClick(list, Qt::Key_Delete);
            totals << child<QLabel>(g, "lbTotal")->text();
            // Only 0.75 is left, so leaving asks about the sum.
            script.answer(ui::vbYes);  // the sum question
            key(g, Qt::Key_Escape);
        });
        QTest::mouseClick(child<QPushButton>(w, "cmdINGBRU"), Qt::LeftButton);
        key(w, Qt::Key_Escape);
    });
    // 0.25 + 0.75, read before the refused attempts.
    QCOMPARE(totals.value(0), QStringLiteral("Total cargado: 1,0000"));
    // 1.0000 less the deleted 0.25. The refused 0.5 would have shown up here had it been added.
    QCOMPARE(totals.value(1), QStringLiteral("Total cargado: 0,7500"));
    QStringList prompts;
    for (const ui::ShownDialog& d : script.shown())
        prompts << d.prompt;
    QVERIFY2(prompts.contains(QStringLiteral("La jurisdicción 902 ya existe.")),
             qPrintable(prompts.join(u'|')));
    // Once for the added row and once for the modified one.
    QCOMPARE(prompts.count(QStringLiteral("La jurisdicción 902 ya existe.")), 2);
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM DIB WHERE CLICUI = ?"), {kCuit}).toInt(),
             1);
    // The row left over is 902 with its first share.
    QCOMPARE(value(QStringLiteral("SELECT DIBVALOR FROM DIB WHERE CLICUI = ?"), {kCuit}).toDouble(),
             0.75);
}

// A distribution row opened for modify and saved meanwhile from another connection (or
// removed): the later save is refused with its box and the other's row stays as it saved it.
void TestTandrellComponent::jurisdictionChangedMeanwhile_data() {
    // The statement the other connection runs; its one parameter is the client's CUIT.
    QTest::addColumn<QString>("theirs");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<int>("rows");
    QTest::addColumn<double>("stored");
    QTest::newRow("changed") << "UPDATE DIB SET DIBVALOR = 0.4 WHERE CLICUI = ?"
                             << kChangedElsewhere << 1 << 0.4;
    QTest::newRow("removed") << "DELETE FROM DIB WHERE CLICUI = ?" << kRemovedElsewhere << 0 << 0.0;
}

// The other change is made from inside the open dialog, so the dialog has already loaded the share
// 1 when the row changes or disappears under it.
void TestTandrellComponent::jurisdictionChangedMeanwhile() {
    QFETCH(QString, theirs);
    QFETCH(QString, prompt);
    QFETCH(int, rows);
    QFETCH(double, stored);
    start();
    // With exactly one row, the position in the list and the counts at the end leave no doubt
    // which row is meant.
    exec(QStringLiteral("DELETE FROM DIB WHERE CLICUI = ?"), {kCuit});
    exec(QStringLiteral(
             "INSERT INTO DIB (CLICUI, JRDNRO, DIBVALOR, DIBEXENTO) VALUES (?, '901', 1, 0)"),
         {kCuit});
    exec(QStringLiteral("UPDATE Clientes SET CIB = '0', CML = '0' WHERE cuit = ?"), {kCuit});
    ui::DialogScript script;
    QStringList prompts;
    hostModify(kCuit, [&](QWidget* w) {
        onShown("FrmIngresosBrutos", [&](QWidget* g) {
            auto* list = child<QTreeWidget>(g, "lstConceptos");
            focusOn(list);
            list->setCurrentItem(list->topLevelItem(0));
            script.answer(ui::vbOK);
            onShown("frmAMBIB", [&](QWidget* d) {
                exec(theirs, {kCuit});
                // Differs both from the loaded 1 and from the other's 0.4, so the value found in
                // the end tells whose save won.
                type(d, "txtValor", QStringLiteral("0,9"));
                key(d, Qt::Key_F11);
                if (d->isVisible())
                    key(d, Qt::Key_Escape);
            });
            QTest::keyClick(list, Qt::Key_Return);
            // Copied before the window is left, so the first prompt is the refusal and the sum
            // question is not among them.
            for (const ui::ShownDialog& shown : script.shown())
                prompts << shown.prompt;
            // The sum is now 0.4 or 0, so leaving asks in both cases.
            script.answer(ui::vbYes);  // the sum question
            key(g, Qt::Key_Escape);
        });
        QTest::mouseClick(child<QPushButton>(w, "cmdINGBRU"), Qt::LeftButton);
        key(w, Qt::Key_Escape);
    });
    QCOMPARE(prompts.value(0), prompt);
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM DIB WHERE CLICUI = ?"), {kCuit}).toInt(),
             rows);
    // A removed row has no share to compare; the count of 0 has already said everything.
    if (rows > 0)
        QCOMPARE(
            value(QStringLiteral("SELECT DIBVALOR FROM DIB WHERE CLICUI = ?"), {kCuit}).toDouble(),
            stored);
}

// Follows the advantages of one client through a single modify window: a save refused for want of
// an advantage, both pickers, an added relation, a delete refused and confirmed, and a delete of a
// row that is no longer there.
void TestTandrellComponent::advantages() {
    start();
    // Stored with blanks round its NCM: listed trimmed, deleted as stored.
    exec(QStringLiteral("INSERT INTO VentajasRel (cuit, IdVentaja, IdSubRegimen, NCM) VALUES (?, "
                        "'TF', 'S1', ' 8471.30 ')"),
         {kCuit});
    ui::DialogScript script;
    int rowsLeft = 0, lapiStored = 0;
    QStringList listed;
    hostModify(kCuit, [&](QWidget* w) {
        auto* list = child<QTreeWidget>(w, "lstVentajas");
        onShown("frmVentajas", [&](QWidget* d) {
            script.answer(ui::vbOK);
            // Refused because the advantage is compulsory; the dialog stays open and is filled in
            // below.
            key(d, Qt::Key_F11);  // no advantage yet
            // The advantage picker: typed to search, Enter.
            onShown("frmPickList", [&](QWidget* p) {
                QTest::keyClicks(child<QLineEdit>(p, "txtBuscar"), QStringLiteral("LAPI"));
                // Enter takes the advantage that the search has found into the dialog.
                key(p, Qt::Key_Return);
            });
            QTest::mouseClick(child<QPushButton>(d, "cmdVentaja"), Qt::LeftButton);
            // The sub-regime picker left with Esc keeps the box.
            type(d, "txtIdSubRegimen", QStringLiteral("X9"));
            // Leaving the picker without a choice must not empty the box that was typed by hand.
            onShown("frmPickList", [&](QWidget* p) { key(p, Qt::Key_Escape); });
            QTest::mouseClick(child<QPushButton>(d, "cmdSubReg"), Qt::LeftButton);
            QCOMPARE(child<QLineEdit>(d, "txtIdSubRegimen")->text(), QStringLiteral("X9"));
            type(d, "txtNCM", QStringLiteral("8703.23"));
            key(d, Qt::Key_F11);
        });
        // A CUIT typed and not saved does not move where the relation goes.
        type(w, "TxtCuit", QStringLiteral("20999999990"));
        QTest::mouseClick(child<QPushButton>(w, "cmdVentajasAdd"), Qt::LeftButton);
        // Each row as "advantage|sub-regime|NCM", so that one comparison covers the columns, the
        // order and the trimmed blanks.
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            listed << list->topLevelItem(i)->text(0) + u'|' + list->topLevelItem(i)->text(1) +
                          u'|' + list->topLevelItem(i)->text(2);
        // Delete the stored relation: No keeps it, Yes removes it.
        focusOn(list);
        // Row 0 is the relation with the blanks. Deleting by the trimmed text shown would match
        // nothing in the table.
        list->setCurrentItem(list->topLevelItem(0));
        script.answer(ui::vbNo).answer(ui::vbYes);
        QTest::keyClick(list, Qt::Key_Delete);
        QTest::keyClick(list, Qt::Key_Delete);
        // Counted under the stored CUIT: the added relation went there and not to the number typed
        // into the box.
        lapiStored = value(QStringLiteral("SELECT COUNT(*) FROM VentajasRel WHERE cuit = ? AND "
                                          "IdVentaja = 'LAPI'"),
                           {kCuit})
                         .toInt();
        // A relation another station deleted meanwhile: told, and the list read again.
        exec(QStringLiteral("DELETE FROM VentajasRel WHERE cuit = ?"), {kCuit});
        script.answer(ui::vbYes).answer(ui::vbOK);
        focusOn(list);
        // The first relation is gone by now, so row 0 is the one added through the dialog. The
        // screen still shows it although the table no longer holds it.
        list->setCurrentItem(list->topLevelItem(0));
        QTest::keyClick(list, Qt::Key_Delete);
        // The list must be empty after the message, so the row that could not be deleted is not
        // offered again.
        rowsLeft = list->topLevelItemCount();
        key(w, Qt::Key_Escape);
    });
    QCOMPARE(listed,
             (QStringList{QStringLiteral("TF|S1|8471.30"), QStringLiteral("LAPI|X9|8703.23")}));
    QCOMPARE(script.shown().at(0).prompt, QStringLiteral("Falta seleccionar una ventaja."));
    QCOMPARE(script.last().prompt, QStringLiteral("No se elimino ningun registro."));
    QCOMPARE(rowsLeft, 0);
    // Box 0 was the missing advantage, so box 1 is the first confirmation. It names the relation
    // with its NCM trimmed, as listed.
    QCOMPARE(
        script.shown().at(1).prompt,
        QStringLiteral("Confirma eliminar la relación Ventaja TF - SubRegimen S1 - NCM 8471.30"));
    // Gone from the table; since the rows were later cleared by hand, the listed count and the
    // messages carry the rest of the proof.
    QCOMPARE(value(QStringLiteral(
                       "SELECT COUNT(*) FROM VentajasRel WHERE cuit = ? AND IdVentaja = 'TF'"),
                   {kCuit})
                 .toInt(),
             0);
    QCOMPARE(lapiStored, 1);
}

// A database the first run made holds a jurisdiction once a client and a relation once; when
// the key refuses a row the dialog's test let through (here an advantage in other capitals),
// the clerk reads the system's duplicate answer, not the engine's words.
void TestTandrellComponent::keysRefuseDuplicates() {
    start();
    const QString holder = QStringLiteral("30518190934");  // BK01 / IC04 / 9026.20.90.000
    // The first run already gives this client code 901, so the statement must fail; a failed query
    // is not active.
    QVERIFY(!db().exec(QStringLiteral("INSERT INTO DIB (CLICUI, JRDNRO, DIBVALOR, DIBEXENTO) "
                                      "VALUES ('30526018156', '901', 0.1, 0)"))
                 .isActive());
    // Only the capitals differ from the stored relation, so the key has to compare without regard
    // to them.
    QVERIFY(!db().exec(QStringLiteral("INSERT INTO VentajasRel (cuit, IdVentaja, IdSubRegimen, "
                                      "NCM) VALUES (?, 'bk01', 'IC04', '9026.20.90.000')"),
                       {holder})
                 .isActive());
    // A different NCM is another relation.
    QVERIFY(db().exec(QStringLiteral("INSERT INTO VentajasRel (cuit, IdVentaja, IdSubRegimen, "
                                     "NCM) VALUES (?, 'BK01', 'IC04', '9026.20.90.001')"),
                      {holder})
                .isActive());

    ui::DialogScript script;
    script.answer(ui::vbOK);
    bool dialogOpen = false;
    hostModify(holder, [&](QWidget* w) {
        onShown("frmVentajas", [&](QWidget* d) {
            // Typed in small letters, which the dialog's own test for duplicates does not
            // recognise. The refusal then comes from the key.
            type(d, "txtIdVentaja", QStringLiteral("bk01"));
            type(d, "txtIdSubRegimen", QStringLiteral("ic04"));
            type(d, "txtNCM", QStringLiteral("9026.20.90.000"));
            key(d, Qt::Key_F11);
            // The clerk has to be able to correct the entry, so the dialog must not close on a
            // refusal.
            dialogOpen = d->isVisible();
            key(d, Qt::Key_Escape);
        });
        QTest::mouseClick(child<QPushButton>(w, "cmdVentajasAdd"), Qt::LeftButton);
        key(w, Qt::Key_Escape);
    });
    QVERIFY(dialogOpen);
    QCOMPARE(script.shown().size(), 1);
    QCOMPARE(script.shown().first().prompt,
             QStringLiteral(
                 "La relación Ventaja bk01 - SubRegimen ic04 - NCM 9026.20.90.000 ya existe."));
    // The first run's relation and the one with the other NCM; the refused one is not there.
    QCOMPARE(
        value(QStringLiteral("SELECT COUNT(*) FROM VentajasRel WHERE cuit = ?"), {holder}).toInt(),
        2);
}

// A personal database made before the keys is left as it is by every later start: its
// duplicate rows stay, and it gets no key.
void TestTandrellComponent::olderDatabaseKeepsItsIndexes() {
    start();
    // Puts the file back into its older shape. The order matters: the duplicate row can go in only
    // after the index that forbids it has been dropped.
    for (const char* statement : {"DROP INDEX DIB_CLICUI_JRDNRO", "DROP INDEX VentajasRel_relacion",
                                  "CREATE INDEX DIB_CLICUI ON DIB (CLICUI, JRDNRO)",
                                  "INSERT INTO DIB (CLICUI, JRDNRO, DIBVALOR, DIBEXENTO) "
                                  "VALUES ('30526018156', '901', 0.1, 0)"})
        QVERIFY2(db().exec(QString::fromLatin1(statement)).isActive(), statement);
    // Every index name in alphabetical order, so two lists can be compared directly.
    const auto indexes = [this] {
        QStringList names;
        QSqlQuery q = db().exec(
            QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' ORDER BY name"));
        while (q.next())
            names << q.value(0).toString();
        return names;
    };
    const QStringList before = indexes();
    // A database the start finds missing is made again: the start ran on this tree.
    const QString internos = f_->env().path(QStringLiteral("Corvane/DB/internos.mdb"));
    // Something has to be missing for the next start to have visible work. If the file comes back,
    // the start really looked at this folder, and unchanged indexes mean that it left them alone.
    QVERIFY(QFile::remove(internos));
    const QStringList problems = first_run::prepare().problems;
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    QVERIFY(QFileInfo::exists(internos));
    QCOMPARE(indexes(), before);
    // Makes sure that the drop took effect; otherwise equal lists would prove nothing.
    QVERIFY(!before.contains(QStringLiteral("DIB_CLICUI_JRDNRO")));
    // The first run's row and the duplicate are both kept.
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM DIB WHERE CLICUI = '30526018156' AND "
                                  "JRDNRO = '901'"))
                 .toInt(),
             2);
}

// MostrarListado wraps a failure in its own number, source and step, while MostrarListadoEx lets
// the original error through. The same missing table is used for both.
void TestTandrellComponent::failureLabels() {
    start();
    // The manager serves no client table: step 150 fails, reported as 11111.
    exec(QStringLiteral("ALTER TABLE Clientes RENAME TO ClientesViejos"));
    Object listado = f_->create(QStringLiteral("TANDRELL.clListado"));
    // No steps are registered, because the call fails before a list could open.
    const vb::Error e = testing::raised([&] {
        listado.call(QStringLiteral("MostrarListado"), {Arg(QVariant()), Arg::missing()});
    });
    // The suffix makes it a long, the type of number(): QCOMPARE needs both sides alike.
    QCOMPARE(e.number(), 11111L);
    QVERIFY2(e.description().endsWith(QStringLiteral(" - LINEA 150")), qPrintable(e.description()));
    QVERIFY(e.source().startsWith(QStringLiteral("TANDRELL.clListado.MostrarListado::")));
    // MostrarListadoEx passes the error on as raised.
    const vb::Error ex = testing::raised([&] { listado.call(QStringLiteral("MostrarListadoEx")); });
    // A real error number, but not the wrapped one.
    QVERIFY(ex.number() != 11111L && ex.number() != 0);
    QVERIFY(!ex.description().contains(QStringLiteral("LINEA")));
}

// Asking for a client that does not exist must end quietly: no window, no box and no error.
void TestTandrellComponent::unknownClientOpensNothing() {
    start();
    hostRegister();
    // Nothing is queued; the script is there to count the boxes.
    ui::DialogScript script;  // no box may show
    Object modificar = f_->create(QStringLiteral("TANDRELL.clModificar"));
    // A well-formed CUIT that is not registered, then an empty one.
    for (const QString& cuit : {QStringLiteral("20999999990"), QString()}) {
        modificar.let(QStringLiteral("CLICUIT"), cuit);
        modificar.call(QStringLiteral("Mostrar"));
    }
    QCOMPARE(script.shown().size(), 0);
    // Windows may stay alive while hidden, so only a visible one counts as opened.
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY(!(w->isVisible() && w->objectName() == QLatin1String("FrmModCliente")));
}

void TestTandrellComponent::failureBoxes_data() {
    QTest::addColumn<QString>("database");  // the file whose table goes missing
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("road");  // where the clerk meets it
    QTest::addColumn<QString>("label");
    QTest::newRow("sub-regime picker") << "systablas.mdb"
                                       << "sta"
                                       << "picker"
                                       << "seccion cmdSubReg_Click en Formulario frmVentajas :: ";
    QTest::newRow("advantage list")
        << "personal.mdb"
        << "VentajasRel"
        << "modify"
        << "seccion CargarListaVentajasRel en Formulario FrmModCliente :: ";
    QTest::newRow("distribution list") << "personal.mdb"
                                       << "DIB"
                                       << "gross income"
                                       << " seccion [tandrell.frmingresosbrutos.cargardib]";
}

// Takes one table away before the window opens and meets the failure on one of three roads. The
// clerk has to see a box that names the section, and the window has to survive it.
void TestTandrellComponent::failureBoxes() {
    QFETCH(QString, database);
    QFETCH(QString, table);
    QFETCH(QString, road);
    QFETCH(QString, label);
    start();
    // Table names cannot be bound as parameters, so the name is put into the text. Renaming makes
    // every read of the table fail and needs nothing else to be changed.
    QSqlQuery q = f_->database(f_->env().path(QStringLiteral("Corvane/DB/") + database))
                      .exec(QStringLiteral("ALTER TABLE %1 RENAME TO Aparte").arg(table));
    Q_UNUSED(q);
    ui::DialogScript script;
    // More answers than the one box looked at, since closing the windows may ask or fail again on
    // the way out.
    for (int i = 0; i < 4; ++i)
        script.answerWith([](const ui::ShownDialog& box) {
            return QVariant(box.buttons == ui::vbYesNo ? ui::vbYes : ui::vbOK);
        });
    bool stillOpen = false;
    hostModify(kCuit, [&](QWidget* w) {
        if (road == QStringLiteral("picker")) {
            onShown("frmVentajas", [&](QWidget* d) {
                QTest::mouseClick(child<QPushButton>(d, "cmdSubReg"), Qt::LeftButton);
                stillOpen = d->isVisible();
                key(d, Qt::Key_Escape);
            });
            QTest::mouseClick(child<QPushButton>(w, "cmdVentajasAdd"), Qt::LeftButton);
        } else if (road == QStringLiteral("gross income")) {
            onShown("FrmIngresosBrutos", [&](QWidget* g) {
                // The window is reached only after it has failed to load its rows, so being
                // visible here already shows that it survived.
                stillOpen = g->isVisible();
                key(g, Qt::Key_Escape);
            });
            QTest::mouseClick(child<QPushButton>(w, "cmdINGBRU"), Qt::LeftButton);
        } else {
            // The list is loaded with the modify window itself, so no further step is needed to
            // meet the failure.
            stillOpen = w->isVisible();
        }
        key(w, Qt::Key_Escape);
    });
    QVERIFY(stillOpen);
    QVERIFY(!script.shown().isEmpty());
    // Only the first box is compared, and only by its label, as the rest is the database's
    // wording.
    QVERIFY2(script.shown().first().prompt.contains(label),
             qPrintable(script.shown().first().prompt));
}

// A Null name or e-mail must not keep the client out of the list or stop it from loading; the name
// column is simply empty.
void TestTandrellComponent::nullNameListsEmpty() {
    start();
    exec(QStringLiteral("UPDATE Clientes SET nombre = NULL, email = NULL WHERE cuit = ?"), {kCuit});
    bool listed = false;
    showPicker([&](QWidget* w) {
        const QTreeWidget* list = clientList(w);
        // The client is recognised by its CUIT, since its name can no longer identify it. Its
        // place in the list does not matter.
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            listed = listed || (list->topLevelItem(i)->text(1) == kCuit &&
                                list->topLevelItem(i)->text(0).isEmpty());
        key(w, Qt::Key_Escape);
    });
    QVERIFY(listed);
}

// Prints a list long enough for several pages and reads the PDF back word by word, to check the
// paper, the margins, the headings and that no text was cut.
void TestTandrellComponent::clientListReport() {
    start();
    // Sixty clients, every printed column filled well past its width.
    exec(QStringLiteral("DELETE FROM Clientes"));
    for (int i = 1; i <= 60; ++i)
        exec(QStringLiteral("INSERT INTO Clientes (cuit, nombre, domicilio, email, telefonos) "
                            "VALUES (?, ?, ?, ?, ?)"),
             {QStringLiteral("2000000%1").arg(i, 4, 10, QChar(u'0')),
              QStringLiteral("CLIENTE%1 ").arg(i, 2, 10, QChar(u'0')) + QString(50, u'N'),
              QStringLiteral("DOMICILIO%1 ").arg(i, 2, 10, QChar(u'0')) + QString(29, u'D'),
              QStringLiteral("mail%1@").arg(i, 2, 10, QChar(u'0')) + QString(40, u'e') +
                  QStringLiteral(".com"),
              QStringLiteral("011 4%1 ").arg(i, 3, 10, QChar(u'0')) + QString(30, u'7')});
    showPicker([&](QWidget* list) {
        onShown("Dr_ListadoClientes", [&](QWidget* r) {
            testing::saveScreenshot(r, QStringLiteral("tandrell-Dr_ListadoClientes"));
            // Printed from the preview, which stays open and is then closed with Esc.
            QTest::mouseClick(child<QPushButton>(r, "cmdImprimir"), Qt::LeftButton);
            key(r, Qt::Key_Escape);
        });
        clientList(list)->setFocus();
        key(list, Qt::Key_F12);
        key(list, Qt::Key_Escape);
    });
    const QStringList pdfs = pdfprobe::files(f_->env().pdfDir());
    QCOMPARE(pdfs.size(), 1);
    const QList<pdfprobe::PageSize> pages = pdfprobe::pageSizes(pdfs.first());
    // At least two pages, or the check of repeated captions would say nothing.
    QVERIFY(pages.size() >= 2);
    // A4 upright, 210 by 297 millimetres, with a tolerance below one millimetre for rounding.
    QVERIFY(qAbs(pages.first().widthMm - 210) < 1 && qAbs(pages.first().heightMm - 297) < 1);
    const QList<pdfprobe::Word> words = pdfprobe::words(pdfs.first());
    QString all;
    int titles = 0;
    for (const pdfprobe::Word& w : words) {
        // The words are joined without a separator, so a run of letters broken over several lines
        // becomes countable again.
        all += w.text;
        titles += w.text == QStringLiteral("Listado");
        // Nothing runs past the page's printed width.
        QVERIFY2(w.xMin >= 14 && w.yMax <= 297 - 14, qPrintable(w.text));
    }
    QCOMPARE(titles, 1);
    // The column captions head every page, the title only the first.
    QList<int> captionPages, titlePages;
    for (const pdfprobe::Word& w : words) {
        if (w.text == QStringLiteral("C.U.I.T"))
            captionPages << w.page;
        if (w.text == QStringLiteral("Listado"))
            titlePages << w.page;
    }
    QList<int> everyPage;
    for (int page = 1; page <= pages.size(); ++page)
        everyPage << page;
    // Equal lists mean that the caption stands once on every page, in page order. A page without
    // it or with two would differ.
    QCOMPARE(captionPages, everyPage);
    QCOMPARE(titlePages, QList<int>{1});
    for (int i = 1; i <= 60; ++i) {
        // The number stands next to the word, before the blank, so it stays part of the same
        // printed word.
        QVERIFY(all.contains(QStringLiteral("CLIENTE%1").arg(i, 2, 10, QChar(u'0'))));
        QVERIFY(all.contains(QStringLiteral("2000000%1").arg(i, 4, 10, QChar(u'0'))));
    }
    // Every character typed into a column comes out (wrapped, not cut): the runs of N and D
    // beside the one N of each "CLIENTE", the D of each "DOMICILIO" and the captions' letters.
    QCOMPARE(all.count(u'N'), 60 * 50 + 60 + all.count(QStringLiteral("Nombre")));
    // 60 × 29 = 1740 and 60 more, so 1800 without the captions.
    QCOMPARE(all.count(u'D'), 60 * 29 + 60 + all.count(QStringLiteral("Dirección")));
    QCOMPARE(all.count(u'e'), 60 * 40 + 3 + all.count(QStringLiteral("Nombre")) +
                                  all.count(QStringLiteral("Dirección")) +
                                  all.count(QStringLiteral("Teléfono")));
    // The sevens of the telephones, and the six that the numbers 1 to 60 bring to each of the
    // five columns.
    QCOMPARE(all.count(u'7'), 60 * 30 + 5 * 6);
}

// Opens each window of the register once, collects layout problems from all of them and fails only
// at the end, so one run reports everything that is wrong.
void TestTandrellComponent::everyWindowLaysOut() {
    start();
    QStringList problems;
    auto look = [&problems](QWidget* w) {
        // The key help and the total share their line; the total is drawn at its right end.
        problems
            << LayoutCheck({{QStringLiteral("Label6"), QStringLiteral("lbTotal")}}).problems(w);
        // The file is named after the window, so each picture can be told apart.
        testing::saveScreenshot(w, QStringLiteral("tandrell-") + w->objectName());
    };
    // The list, both editors as the estimate opens them (fee shown), the report.
    showPicker([&](QWidget* list) {
        // The list comes first, while no other window covers it.
        look(list);
        onShown("FrmNewCliente", [&](QWidget* w) {
            look(w);
            key(w, Qt::Key_Escape);
        });
        focusOn(clientList(list));
        key(list, Qt::Key_Insert);
        onShown("FrmModCliente", [&](QWidget* w) {
            look(w);
            key(w, Qt::Key_Escape);
        });
        focusOn(clientList(list));
        key(list, Qt::Key_F6);
        onShown("Dr_ListadoClientes", [&](QWidget* r) {
            look(r);
            key(r, Qt::Key_Escape);
        });
        focusOn(clientList(list));
        key(list, Qt::Key_F12);
        key(list, Qt::Key_Escape);
    });
    // The host's modify window with its gross-income window, its dialog, the advantage dialog
    // and a picker.
    exec(QStringLiteral("UPDATE Clientes SET CIB = '0' WHERE cuit = ?"), {kCuit});
    ui::DialogScript script;
    // The answer to the question about the sum, should leaving the gross-income window ask it.
    script.answer(ui::vbYes);
    hostModify(kCuit, [&](QWidget* w) {
        look(w);
        onShown("FrmIngresosBrutos", [&](QWidget* g) {
            look(g);
            onShown("frmAMBIB", [&](QWidget* d) {
                look(d);
                key(d, Qt::Key_Escape);
            });
            // The dialog is opened over the window already looked at and closes itself before the
            // next Esc leaves that window.
            key(g, Qt::Key_Insert);
            key(g, Qt::Key_Escape);
        });
        QTest::mouseClick(child<QPushButton>(w, "cmdINGBRU"), Qt::LeftButton);
        onShown("frmVentajas", [&](QWidget* d) {
            look(d);
            onShown("frmPickList", [&](QWidget* p) {
                look(p);
                key(p, Qt::Key_Escape);
            });
            QTest::mouseClick(child<QPushButton>(d, "cmdSubReg"), Qt::LeftButton);
            key(d, Qt::Key_Escape);
        });
        // By now the gross-income window has closed, so the modify window can take the click for
        // the next dialog.
        QTest::mouseClick(child<QPushButton>(w, "cmdVentajasAdd"), Qt::LeftButton);
        key(w, Qt::Key_Escape);
    });
    // All problems are joined into the failure text, one to a line.
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

// Supplies main() with the QApplication that the windows need. The .moc file is included after it
// because the class with Q_OBJECT is declared in this source and not in a header.
QTEST_MAIN(TestTandrellComponent)
#include "tst_TandrellComponent.moc"
