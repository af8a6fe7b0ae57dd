// The private request as the launcher reaches it (database path, forms folder, modal list) on
// a data tree the installation's first run made: its storage, its windows driven from the
// keyboard, its pages recorded and printed to a real PDF.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest/QTest>

#include "ComponentFixture.h"
#include "DialogDriver.h"
#include "LayoutCheck.h"
#include "OtherProgram.h"
#include "PdfProbe.h"
#include "TestHelpers.h"
#include "brovel/clsABMBrovenza.h"
#include "brovel/frmFormularioBrovenza.h"
#include "brovel/modGlobal.h"
#include "brovel/modImprimir.h"
#include "ini/Ini.h"
#include "paths/Paths.h"
#include "printing/Recorder.h"
#include "ui/DialogScript.h"
#include "ui/MsgBox.h"
#include "ui/Twips.h"
#include "vb/VbError.h"

using automation::Object;
using brovel::clsABMBrovenza;
using brovel::clsBrovenza;

namespace {

// Finds a descendant at any depth by object name and type; a control with that name but another
// widget class counts as not found. qFatal ends the whole test program, so callers use the result
// without a null check.
template <class T>
T* child(QWidget* window, const char* name) {
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// Call it before the action that opens the window. Modal windows return control only once they are
// closed, so steps registered after that action would come too late.
void onShown(const char* window, std::function<void(QWidget*)> steps) {
    whenActive(window, std::move(steps));
}

void key(QWidget* window, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    typeKey(window, k, m);
}

// Types into the control with the focus, then Enter.
void typeEnter(QWidget* window, const QString& text) {
    // The text goes to whichever control has the focus now, not to a named one. A chain of these
    // calls therefore also tests the Enter order: a wrong jump puts text in the wrong box and
    // shows in the later comparisons.
    QTest::keyClicks(QApplication::focusWidget(), text);
    key(window, Qt::Key_Return);
}

// What a clerk could not read on the windows looked at, gathered while they are up.
QStringList& layoutProblems() {
    // One list for the whole run, not emptied between tests. What emptyListKeys notes is first
    // checked in newRequestByKeys, since Qt Test runs the slots in the order they are declared.
    static QStringList found;
    return found;
}

// Call it while the window is still up, before the Escape, Enter or Ctrl+S that closes it.
void lookAt(QWidget* window, const QString& name) {
    testing::saveScreenshot(window, name);
    layoutProblems() << LayoutCheck().problems(window);
}

// The build supplies FORMS_STATION as a string literal. It names the separate program that
// twoStations and stationAlone start to play a second workstation on the same database.
const QString kStation = QStringLiteral(FORMS_STATION);
// Compared in full by twoStations, so a change to the wording in the component must be made here
// too.
const QString kChangedElsewhere =
    QStringLiteral("El registro fue modificado en otro puesto; no se guarda.");

// With no focus it gives an empty string, so a comparison fails with readable names and
// QTRY_COMPARE can go on polling until the focus arrives, with no null pointer to follow.
QString focusName() {
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

}  // namespace

// Each test, and each row of a data-driven one, runs between its own init and cleanup on a new
// fixture. The tests come in at three levels: the storage class directly, the editor through View,
// or the whole component through its automation object. The database is then read with plain SQL
// to confirm what was stored.
class TestBrovelComponent : public QObject {
    Q_OBJECT
private:
    // Exists only between init and cleanup; db() dereferences it without a check.
    std::unique_ptr<ComponentFixture> fixture_;

    static QString database() {
        return paths::join(paths::launcherFolder(), QStringLiteral("db/database.mdb"));
    }
    static QString formsFolder() {
        return paths::withTrailingSeparator(
            paths::join(paths::launcherFolder(), QStringLiteral("forms")));
    }
    // Reads and changes the tables without passing through clsABMBrovenza, so a mistake shared by
    // its Save and GetById cannot cancel itself out.
    SqlProbe& db() { return fixture_->database(database()); }

    // The component as the launcher starts it; `atList` acts on the list and must close it.
    void run(std::function<void(QWidget*)> atList) {
        // The steps are registered before Show, because the third argument, true, makes the list
        // modal: Show returns only when the steps have closed it.
        Object form = fixture_->create(QStringLiteral("Brovel.clsMain"));
        onShown("frmGrillaBrovenza", std::move(atList));
        try {
            form.call(QStringLiteral("Show"), {database(), formsFolder(), true});
        } catch (const vb::Error& e) {
            // QFAIL returns from this helper, not from the test that called it. The test is marked
            // as failed but its remaining lines still run.
            QFAIL(qPrintable(e.description()));
        }
    }

    // Builds an unsaved request with items numbered from 1, and with 0 it has none. Item 3, for
    // example, gets mark M3, gross weight 31.5 and net weight 30. Tests rely on the distinct marks
    // to find or refuse a single item, and on the dates and other texts being left unset.
    static clsBrovenza request(const QString& numero, int items) {
        clsBrovenza b;
        b.NumeroInterno = numero;
        b.ImportadorNombre = QStringLiteral("IMPORTADORA S.A.");
        for (int i = 1; i <= items; ++i)
            b.AgregarItem(i, QStringLiteral("CAJA"), QStringLiteral("M%1").arg(i),
                          QStringLiteral("ARTICULO %1").arg(i), 10.5 * i, 10.0 * i);
        return b;
    }

private Q_SLOTS:
    void init() {
        // The comma is the decimal separator unless a test changes it, which is why typed weights
        // are expected back as 12,50.
        fixture_ = std::make_unique<ComponentFixture>(u',');
        // When this check fails, Qt Test skips the test function, so no test works on a half-made
        // data tree.
        QVERIFY2(fixture_->ready(), qPrintable(fixture_->problems().join(u'\n')));
        // The storage and printing this test calls directly read the settings Show stores.
        brovel::settings().gAccessDBPath = database();
        brovel::settings().gFormImagePath = formsFolder();
    }
    void cleanup() {
        // Connections are closed while the fixture that owns the probes still exists; after the
        // reset there is nothing left to reach them through.
        fixture_->closeDatabases();
        fixture_.reset();
    }

    void showWithoutDatabasePath() {
        Object form = fixture_->create(QStringLiteral("Brovel.clsMain"));
        // Show is called directly and not through run(), which would turn the expected error into
        // a failure.
        const vb::Error e = testing::raised([&] {
            form.call(QStringLiteral("Show"), {QString(), formsFolder(), true});
        });
        QCOMPARE(e.number(), 1L);
        // The source is part of what the caller receives through automation, so number, source and
        // text are all fixed here.
        QCOMPARE(e.source(), QStringLiteral("Brovel.clsMain->Show()"));
        QCOMPARE(e.description(),
                 QStringLiteral("Debe indicar el path de la base de datos Access"));
    }

    void showWithMissingDatabaseOpensNoWindow() {
        Object form = fixture_->create(QStringLiteral("Brovel.clsMain"));
        const vb::Error e = testing::raised([&] {
            form.call(QStringLiteral("Show"),
                      {paths::join(paths::launcherFolder(), QStringLiteral("db/none.mdb")),
                       formsFolder(), true});
        });
        // Any error number will do; the point is that the failure reaches the caller and leaves no
        // list on the screen.
        QVERIFY(e.number() != 0);
        // A list window that was created but is hidden is accepted; only a visible one fails.
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY(!(w->objectName() == QLatin1String("frmGrillaBrovenza") && w->isVisible()));
    }

    void saveAndReload_data() {
        // The whole save and reload runs once with each separator. A weight put into SQL or read
        // back as local text would go wrong with one of them, 12.5 becoming 12,5.
        QTest::addColumn<QChar>("separator");
        QTest::newRow("comma") << QChar(u',');
        QTest::newRow("point") << QChar(u'.');
    }
    void saveAndReload() {
        QFETCH(QChar, separator);
        fixture_->env().setDecimalSeparator(separator);
        // The apostrophes, here and in the importer's name, would end an SQL text literal early if
        // the values were pasted into the statement unescaped.
        clsBrovenza b = request(QStringLiteral("A'1"), 3);
        b.ImportadorNombre = QStringLiteral("O'Brien & Hijos");
        // Replaces the 10.5 that request() gave, so the figure looked for below can come only from
        // this line.
        b.Items[0].PesoBruto = 12.5;
        b.ResolucionCustodia = QStringLiteral("0");
        clsABMBrovenza storage;
        const qint32 id = storage.Save(b);
        QVERIFY(id > 0);
        // Save writes the new id into the object it was given. Saving that object again then
        // updates the same request, and other tests read the id from there.
        QCOMPARE(b.Id, id);
        // The raw column is read so that a weight stored wrongly and converted back by GetById
        // would still be noticed.
        QCOMPARE(
            db().value<double>(
                QStringLiteral(
                    "SELECT pesoBruto FROM solicitudesparticularesdetalle WHERE brovenzaId = ? "
                    "ORDER BY renglon LIMIT 1"),
                {id}),
            12.5);
        QCOMPARE(db().count(QStringLiteral("solicitudesparticulares"),
                            QStringLiteral("id = ? AND Fecha IS NULL AND ResolucionFecha IS NULL "
                                           "AND GuardaFecha IS NULL"),
                            {id}),
                 1);
        const clsBrovenza back = storage.GetById(id);
        QCOMPARE(back.ImportadorNombre, QStringLiteral("O'Brien & Hijos"));
        QCOMPARE(back.NumeroInterno, QStringLiteral("A'1"));
        QCOMPARE(back.Fecha, QDate(1900, 1, 1));
        // This date is a text field in the class, unlike Fecha, so its empty value comes back as
        // formatted text.
        QCOMPARE(back.GuardaFecha, QStringLiteral("01/01/1900"));
        QCOMPARE(back.ResolucionCustodia, QStringLiteral("0"));
        QCOMPARE(back.Items.size(), 3);
        QCOMPARE(back.Items.at(0).PesoBruto, 12.5);
        QCOMPARE(back.Items.at(2).Marca, QStringLiteral("M3"));

        // Saved again with one item: exactly one detail row, and still Null dates.
        clsBrovenza again = back;
        // Only the item list is replaced. The id from the first save stays, so the next Save must
        // update the header and drop the two detail rows that are gone.
        again.Items = {again.Items.at(1)};
        QCOMPARE(storage.Save(again), id);
        QCOMPARE(db().count(QStringLiteral("solicitudesparticularesdetalle"),
                            QStringLiteral("brovenzaId = ?"), {id}),
                 1);
        QCOMPARE(db().count(QStringLiteral("solicitudesparticulares")), 1);
        // The object saved last carried the 1 January 1900 that GetById had filled in. Save has to
        // turn it back into Null, or a plain reload and save would invent a date.
        QCOMPARE(
            db().count(QStringLiteral("solicitudesparticulares"), QStringLiteral("Fecha IS NULL")),
            1);
    }

    // NumeroInterno is text, so "10" sorts before "9" by its first character. The 9 is saved
    // first, so a list in order of entry would fail as well.
    void listIsInTextOrder() {
        clsABMBrovenza storage;
        clsBrovenza nine = request(QStringLiteral("9"), 0), ten = request(QStringLiteral("10"), 0);
        storage.Save(nine);
        storage.Save(ten);
        db::Recordset rs = storage.List();
        QCOMPARE(rs.recordCount(), 2);
        QCOMPARE(rs.value(QStringLiteral("NumeroInterno")).toString(), QStringLiteral("10"));
    }

    void unknownRequest() {
        clsABMBrovenza storage;
        const vb::Error e = testing::raised([&] { storage.GetById(4711); });
        QCOMPARE(e.number(), 1L);
        QCOMPARE(e.description(), QStringLiteral("La solicitud particular no existe."));
        // Deleting an id that does not exist, or 0, is not an error, unlike GetById. An exception
        // from either call would fail the test.
        storage.Delete(4711);
        storage.Delete(0);
    }

    void failedItemLeavesNothing() {
        // The trigger refuses item M2 alone, while the header and M1 are acceptable. A Save that
        // did not treat the request as one unit could leave those two behind.
        db().exec(
            QStringLiteral("CREATE TRIGGER falla BEFORE INSERT ON solicitudesparticularesdetalle "
                           "WHEN NEW.marca = 'M2' BEGIN SELECT RAISE(ABORT, 'disco lleno'); END"));
        // The probe gives up its connection before the storage works on the same file. db() can be
        // used again afterwards, as the counts below do.
        db().close();
        clsABMBrovenza storage;
        clsBrovenza b = request(QStringLiteral("1"), 2);
        QVERIFY(testing::raised([&] { storage.Save(b); }).number() != 0);
        QCOMPARE(db().count(QStringLiteral("solicitudesparticulares")), 0);
        QCOMPARE(db().count(QStringLiteral("solicitudesparticularesdetalle")), 0);
    }

    // A delete that fails half-way leaves the request with all its items.
    void deleteIsAllOrNothing() {
        clsABMBrovenza storage;
        clsBrovenza b = request(QStringLiteral("1"), 2);
        const qint32 id = storage.Save(b);
        // Only the header's deletion is blocked, so the detail rows could be deleted. Finding both
        // still there shows that the failure also undid or prevented their removal.
        db().exec(
            QStringLiteral("CREATE TRIGGER falla BEFORE DELETE ON solicitudesparticulares "
                           "BEGIN SELECT RAISE(ABORT, 'bloqueado'); END"));
        db().close();
        QVERIFY(testing::raised([&] { storage.Delete(id); }).number() != 0);
        QCOMPARE(db().count(QStringLiteral("solicitudesparticularesdetalle"),
                            QStringLiteral("brovenzaId = ?"), {id}),
                 2);
        // With the trigger gone the same Delete succeeds, so the failed attempt did not leave the
        // request impossible to remove.
        db().exec(QStringLiteral("DROP TRIGGER falla"));
        db().close();
        storage.Delete(id);
        QCOMPARE(db().count(QStringLiteral("solicitudesparticulares")), 0);
        QCOMPARE(db().count(QStringLiteral("solicitudesparticularesdetalle")), 0);
    }

    void guardDateThatIsNoDateWritesNothing() {
        clsABMBrovenza storage;
        clsBrovenza b = request(QStringLiteral("1"), 1);
        // The field is text and accepts anything, so it falls to Save to reject a value that is no
        // date, and to do so without leaving a header row.
        b.GuardaFecha = QStringLiteral("mañana");
        QVERIFY(testing::raised([&] { storage.Save(b); }).number() != 0);
        QCOMPARE(db().count(QStringLiteral("solicitudesparticulares")), 0);
    }

    // An empty list: every key that needs a row says so.
    void emptyListKeys() {
        ui::DialogScript script;
        // One OK for each of the five keys pressed below. The prompts are later compared in the
        // order of those keys, so both lists must change together.
        for (int i = 0; i < 5; ++i)
            script.answer(ui::vbOK);
        run([](QWidget* list) {
            auto* grid = child<QTableWidget>(list, "grdRecords");
            // The focus arrives through the event loop some time after the window is shown, so it
            // is polled for; keys sent earlier could miss the grid.
            QTRY_COMPARE(QApplication::focusWidget(), grid);
            key(list, Qt::Key_Return);
            key(list, Qt::Key_Delete);
            key(list, Qt::Key_C, Qt::ControlModifier);
            key(list, Qt::Key_P, Qt::ControlModifier);
            key(list, Qt::Key_V, Qt::ControlModifier);
            lookAt(list, QStringLiteral("brovel-list-empty"));
            // Closing the list ends the modal Show, which lets run() return to the checks below.
            key(list, Qt::Key_Escape);
        });
        QStringList prompts;
        for (const ui::ShownDialog& d : script.shown())
            prompts << d.prompt;
        QCOMPARE(prompts, QStringList({QStringLiteral("Debe seleccionar la solicitud a modificar."),
                                       QStringLiteral("Debe seleccionar la solicitud a eliminar."),
                                       QStringLiteral("Debe seleccionar la solicitur a copiar."),
                                       QStringLiteral("Debe seleccionar la solicitud a imprimir."),
                                       QStringLiteral("No ha copiado ninguna solicitud.")}));
        QCOMPARE(script.last().title, QStringLiteral("Error"));
        QCOMPARE(script.last().icon, int(ui::vbCritical));
    }

    // The clerk's road: Insert, the header by Enter, an item through the dialog, Ctrl+S; the
    // row appears at the end of the list; reopened, everything is there.
    void newRequestByKeys() {
        clsABMBrovenza storage;
        // This earlier request shows where the new row goes. In text order 10 would stand before
        // 9, yet after the save it is expected below it, because the open list appends the row and
        // does not sort again.
        clsBrovenza first = request(QStringLiteral("9"), 0);
        storage.Save(first);
        ui::DialogScript script;
        run([](QWidget* list) {
            // Registered before Insert is pressed on the list, since that key press returns only
            // after the editor has closed.
            onShown("frmFormularioBrovenza", [](QWidget* editor) {
                QTRY_COMPARE(focusName(), QStringLiteral("txtNumeroInterno"));
                typeEnter(editor, QStringLiteral("10"));
                // Eight digits without separators are read as day, month and year: the list shows
                // 05/03/2024 and the stored date is 5 March.
                typeEnter(editor, QStringLiteral("05032024"));
                typeEnter(editor, QStringLiteral("O'Brien"));
                typeEnter(editor, QStringLiteral("IMP-1"));
                typeEnter(editor, QStringLiteral("Despachante"));
                typeEnter(editor, QStringLiteral("DES-2"));
                // Six Enters have led through the single-line boxes of the header. Checking the
                // focus here stops a wrong order before more text is typed.
                QCOMPARE(focusName(), QStringLiteral("txtSolicita"));
                // In this box the first Enter starts a second line and the next one leaves the
                // box, so both calls below look alike but end differently.
                typeEnter(editor, QStringLiteral("primera linea"));
                typeEnter(editor, QStringLiteral("segunda"));
                QCOMPARE(focusName(), QStringLiteral("txtMotivoSolicitud"));
                // Seven single-line boxes lie between here and the item grid; one box added or
                // taken away changes this count.
                for (int i = 0; i < 7; ++i)
                    typeEnter(editor, QStringLiteral("dato%1").arg(i));
                QCOMPARE(focusName(), QStringLiteral("grdItems"));
                // The grid is on the second page, so the move by Enter must also have turned the
                // page.
                QCOMPARE(child<QTabWidget>(editor, "SSTab1")->currentIndex(), 1);
                lookAt(editor, QStringLiteral("brovel-editor-datos"));
                // The item dialog opens from within the editor, so its steps too are registered
                // before the Insert that shows it.
                onShown("frmFormularioBrovenzaItems", [](QWidget* dialog) {
                    QTRY_COMPARE(focusName(), QStringLiteral("txtCantidad"));
                    typeEnter(dialog, QStringLiteral("3"));
                    typeEnter(dialog, QStringLiteral("  CAJAS "));
                    typeEnter(dialog, QStringLiteral("M1"));
                    typeEnter(dialog, QStringLiteral("ROPA"));
                    // Typed without Enter so that the box can be read while it still has the
                    // focus. The point typed must appear as the configured comma at once, and the
                    // two decimals are added only on leaving, giving 12,50.
                    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12.5"));
                    QCOMPARE(child<QLineEdit>(dialog, "txtBruto")->text(), QStringLiteral("12,5"));
                    key(dialog, Qt::Key_Return);
                    QCOMPARE(child<QLineEdit>(dialog, "txtBruto")->text(), QStringLiteral("12,50"));
                    typeEnter(dialog, QStringLiteral("11"));
                    lookAt(dialog, QStringLiteral("brovel-item-dialog"));
                    QCOMPARE(focusName(), QStringLiteral("cmdAceptar"));
                    key(dialog, Qt::Key_Return);
                });
                key(editor, Qt::Key_Insert);
                // Row 0 of the grid holds the headings, so the first item is in row 1. It must be
                // there as soon as the Insert key press returns.
                QCOMPARE(child<QTableWidget>(editor, "grdItems")->item(1, 4)->text(),
                         QStringLiteral("12,50"));
                key(editor, Qt::Key_S, Qt::ControlModifier);
            });
            key(list, Qt::Key_Insert);
            auto* grid = child<QTableWidget>(list, "grdRecords");
            // The heading row plus two requests.
            QCOMPARE(grid->rowCount(), 3);
            QCOMPARE(grid->item(2, 1)->text(), QStringLiteral("10"));
            QCOMPARE(grid->item(2, 2)->text(), QStringLiteral("05/03/2024"));
            lookAt(list, QStringLiteral("brovel-list"));
            key(list, Qt::Key_Escape);
        });
        // No answer was queued because the whole path must raise no message.
        QCOMPARE(script.shown().size(), 0);
        QVERIFY2(layoutProblems().isEmpty(), qPrintable(layoutProblems().join(u'\n')));
        // The editor gave the request its id, so the test has to look it up by the number typed.
        const qint32 id = db().value<qint32>(
            QStringLiteral("SELECT id FROM solicitudesparticulares WHERE NumeroInterno = '10'"));
        const clsBrovenza saved = storage.GetById(id);
        QCOMPARE(saved.Fecha, QDate(2024, 3, 5));
        QCOMPARE(saved.ImportadorNombre, QStringLiteral("O'Brien"));
        // The editor's line break is stored as carriage return and line feed.
        QCOMPARE(saved.Solicita, QStringLiteral("primera linea\r\nsegunda"));
        QCOMPARE(saved.Items.size(), 1);
        // Typed with two spaces before and one after, which must be gone once stored.
        QCOMPARE(saved.Items.at(0).TipoBulto, QStringLiteral("CAJAS"));
        QCOMPARE(saved.Items.at(0).PesoBruto, 12.5);
        QCOMPARE(saved.Items.at(0).PesoNeto, 11.0);
    }

    // Copy and paste make a new request of the same content; delete asks first.
    void copyPasteAndDelete() {
        clsABMBrovenza storage;
        clsBrovenza b = request(QStringLiteral("7"), 2);
        storage.Save(b);
        ui::DialogScript script;
        // Answers are used in the order queued, so the four must match the order of the messages
        // raised by the steps below.
        script.answer(ui::vbOK);   // the copy has no number yet
        script.answer(ui::vbNo);   // do not delete
        script.answer(ui::vbYes);  // delete
        script.answer(ui::vbOK);   // deleted
        run([](QWidget* list) {
            auto* grid = child<QTableWidget>(list, "grdRecords");
            QTRY_COMPARE(QApplication::focusWidget(), grid);
            key(list, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
            key(list, Qt::Key_C, Qt::ControlModifier);
            onShown("frmFormularioBrovenza", [](QWidget* editor) {
                QTRY_COMPARE(focusName(), QStringLiteral("txtNumeroInterno"));
                // The number is left out of the paste so that the clerk has to give the copy one
                // of its own; the two items below the heading row do come along.
                QCOMPARE(child<QLineEdit>(editor, "txtNumeroInterno")->text(), QString());
                QCOMPARE(child<QTableWidget>(editor, "grdItems")->rowCount(), 3);
                // Saving without a number is refused with the first message. The editor must stay
                // open and put the focus back on the number box, where the 8 is then typed.
                key(editor, Qt::Key_S, Qt::ControlModifier);
                QTRY_COMPARE(focusName(), QStringLiteral("txtNumeroInterno"));
                lookAt(editor, QStringLiteral("brovel-editor-general"));
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("8"));
                key(editor, Qt::Key_S, Qt::ControlModifier);
            });
            key(list, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(grid->rowCount(), 3);
            // Back on the list (the offscreen platform does not hand activation back by
            // itself), the clerk clicks the first request.
            QApplication::setActiveWindow(list);
            QTRY_VERIFY(list->isActiveWindow());
            // The item's rectangle is in viewport coordinates, so the click goes to the viewport
            // and not to the grid itself. Row 1 is request 7, the original and not the copy.
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                              grid->visualItemRect(grid->item(1, 1)).center());
            // The same key is pressed twice. The first question is answered No and the row count
            // stays at 3; the second is answered Yes, the deletion is confirmed by a message, and
            // one row goes.
            key(list, Qt::Key_Delete);
            QCOMPARE(grid->rowCount(), 3);
            key(list, Qt::Key_Delete);
            QCOMPARE(grid->rowCount(), 2);
            key(list, Qt::Key_Escape);
        });
        // Zero pending means that all four messages did appear, none skipped.
        QCOMPARE(script.pending(), 0);
        QVERIFY2(layoutProblems().isEmpty(), qPrintable(layoutProblems().join(u'\n')));
        QCOMPARE(script.shown().at(0).prompt, QStringLiteral("Debe ingresar el número interno."));
        QCOMPARE(script.shown().at(1).prompt,
                 QStringLiteral("¿Desea eliminar la solicitud particular N° 7?"));
        QCOMPARE(script.shown().at(3).prompt, QStringLiteral("La solicitud 7 ha sido eliminada."));
        QCOMPARE(db().count(QStringLiteral("solicitudesparticulares")), 1);
        // Both remaining rows belong to request 8. The copy therefore has detail rows of its own,
        // and deleting 7 took only the two of the original.
        QCOMPARE(db().count(QStringLiteral("solicitudesparticularesdetalle")), 2);
        QCOMPARE(db().value<QString>(
                     QStringLiteral("SELECT NumeroInterno FROM solicitudesparticulares")),
                 QStringLiteral("8"));
    }

    // Without pShowModal the list stays open after Show returns; modifying a request rewrites
    // its own row, in place.
    void modelessListAndModify() {
        clsABMBrovenza storage;
        clsBrovenza a = request(QStringLiteral("1"), 1), b = request(QStringLiteral("2"), 0);
        storage.Save(a);
        storage.Save(b);
        Object form = fixture_->create(QStringLiteral("Brovel.clsMain"));
        // With the third argument left out, Show returns while the list is still up, so the steps
        // can follow in line without run().
        form.call(QStringLiteral("Show"), {database(), formsFolder()});
        // Show hands back no window, so the list is looked for among the visible top-level windows
        // by its object name.
        QWidget* list = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmGrillaBrovenza") && w->isVisible())
                list = w;
        QVERIFY(list);
        QApplication::setActiveWindow(list);
        QTRY_VERIFY(list->isActiveWindow());
        auto* grid = child<QTableWidget>(list, "grdRecords");
        QTRY_COMPARE(QApplication::focusWidget(), grid);
        // The first request, below the heading row, is selected from the start, so Return opens
        // request 1 with no movement. Taking the range with value(0) makes an empty selection a
        // failed comparison and not an index error.
        QCOMPARE(grid->selectedRanges().value(0).topRow(), 1);
        onShown("frmFormularioBrovenza", [](QWidget* editor) {
            auto* importador = child<QLineEdit>(editor, "txtImportador");
            // The list is later expected to show OTRO alone, so receiving the focus must select
            // the stored name for the typing to replace it.
            importador->setFocus();
            QTest::keyClicks(importador, QStringLiteral("OTRO"));
            key(editor, Qt::Key_S, Qt::ControlModifier);
        });
        key(list, Qt::Key_Return);
        QCOMPARE(grid->rowCount(), 3);
        QCOMPARE(grid->item(1, 3)->text(), QStringLiteral("OTRO"));
        // The other request keeps its name and its place, which shows that only the edited row was
        // rewritten.
        QCOMPARE(grid->item(2, 3)->text(), QStringLiteral("IMPORTADORA S.A."));
        // Only the header was edited, yet Save writes the details again as well; the item must
        // come through unchanged.
        QCOMPARE(storage.GetById(a.Id).Items.size(), 1);
        key(list, Qt::Key_Escape);
        QTRY_VERIFY(!list->isVisible());
    }

    // The line limits of "Solicita": the 72nd character of line 0 is refused with 71 shown,
    // Backspace too at the limit, Enter starts line 1, and on line 1 moves on.
    void solicitaLineLimits() {
        ui::DialogScript script;
        script.answer(ui::vbNo);  // leave without saving
        auto* editor = new brovel::frmFormularioBrovenza;
        onShown("frmFormularioBrovenza", [](QWidget* w) {
            auto* box = child<QPlainTextEdit>(w, "txtSolicita");
            auto* count = child<QLabel>(w, "lblSolictaCaracteres");
            box->setFocus();
            // One character more than the line takes: 72 typed, 71 kept, and the label counts
            // those kept.
            QTest::keyClicks(box, QString(72, u'a'));
            QCOMPARE(box->toPlainText(), QString(71, u'a'));
            QCOMPARE(count->text(), QStringLiteral("71"));
            QTest::keyClick(box, Qt::Key_Backspace);
            QCOMPARE(box->toPlainText(), QString(71, u'a'));
            // Delete still works at the limit when the cursor stands before a character, so this
            // is how the line gets shorter: 71 becomes 70.
            QTest::keyClick(box, Qt::Key_Left);
            QTest::keyClick(box, Qt::Key_Delete);
            QCOMPARE(box->toPlainText().size(), 70);
            // Brings the cursor back to the end, so the Enter that follows opens an empty second
            // line and does not split the first.
            QTest::keyClick(box, Qt::Key_End);
            QTest::keyClick(box, Qt::Key_Return);
            // The second line has a limit of its own: 81 typed, 80 kept.
            QTest::keyClicks(box, QString(81, u'b'));
            QCOMPARE(box->toPlainText(), QString(70, u'a') + u'\n' + QString(80, u'b'));
            QTest::keyClick(box, Qt::Key_Return);
            QCOMPARE(focusName(), QStringLiteral("txtMotivoSolicitud"));
            QCOMPARE(box->toPlainText().count(u'\n'), 1);
            key(w, Qt::Key_Escape);
        });
        // An id of 0 opens the editor on a new, empty request. View returns only after the steps
        // above have closed the window, so the script can be read right after it.
        editor->View(0, false);
        QCOMPARE(script.last().prompt, QStringLiteral("¿Desea guardar los cambios?"));
        QCOMPARE(script.last().title, QStringLiteral("Atención"));
    }

    // Dates normalised on leaving their box, the custody boxes exclusive, the focus painted
    // in the component's colours, the page following the focus.
    void editorBoxes() {
        ui::DialogScript script;
        script.answer(ui::vbNo);
        auto* editor = new brovel::frmFormularioBrovenza;
        onShown("frmFormularioBrovenza", [](QWidget* w) {
            auto* numero = child<QLineEdit>(w, "txtNumeroInterno");
            QTRY_COMPARE(QApplication::focusWidget(), numero);
            // Visual Basic colour values hold blue in the highest byte and red in the lowest, so
            // 0xC0E0FF is a pale orange and not a pale blue.
            QCOMPARE(numero->palette().color(QPalette::Base), ui::vbColor(0xC0E0FF));
            key(w, Qt::Key_Return);
            QCOMPARE(numero->palette().color(QPalette::Base), ui::vbColor(0xFFFFFF));
            // The same date as in newRequestByKeys, now with dashes; both forms must end up with
            // slashes.
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("05-03-2024"));
            key(w, Qt::Key_Return);
            QCOMPARE(child<QLineEdit>(w, "txtFecha")->text(), QStringLiteral("05/03/2024"));
            auto* resolucion = child<QLineEdit>(w, "txtResolucionFecha");
            // The focus is set by code here, not by Enter, and the page that holds the box must
            // still come to the front.
            resolucion->setFocus();
            QCOMPARE(child<QTabWidget>(w, "SSTab1")->currentIndex(), 1);
            QTest::keyClicks(resolucion, QStringLiteral("ayer"));
            key(w, Qt::Key_Return);
            // Text that is no date is emptied on leaving the box. No message goes with it, as the
            // single dialog counted at the end confirms.
            QCOMPARE(resolucion->text(), QString());
            auto* si = child<QCheckBox>(w, "chkCustodiaSi");
            auto* no = child<QCheckBox>(w, "chkCustodiaNo");
            si->setFocus();
            QTest::keyClick(si, Qt::Key_Space);
            QVERIFY(si->isChecked());
            // The first box is left ticked on purpose: ticking the second must clear it.
            no->setFocus();
            QTest::keyClick(no, Qt::Key_Space);
            QVERIFY(no->isChecked());
            QVERIFY(!si->isChecked());
            // Enter on the last line of the additional data moves on.
            auto* datos = child<QPlainTextEdit>(w, "txtDatosAdicionales");
            datos->setFocus();
            QTest::keyClicks(datos, QStringLiteral("uno"));
            QTest::keyClick(datos, Qt::Key_Return);
            QTest::keyClicks(datos, QStringLiteral("dos"));
            QTest::keyClick(datos, Qt::Key_Return);
            // The third line keeps 81 of the 82 characters. The label counts the current line
            // only; the whole text would be 89 with its two line breaks.
            QTest::keyClicks(datos, QString(82, u'c'));
            QCOMPARE(child<QLabel>(w, "lblDatosAdicCaracteres")->text(), QStringLiteral("81"));
            QTest::keyClick(datos, Qt::Key_Return);
            QCOMPARE(focusName(), QStringLiteral("txtResolucionFecha"));
            QCOMPARE(datos->toPlainText(), QStringLiteral("uno\ndos\n") + QString(81, u'c'));
            key(w, Qt::Key_Escape);
        });
        editor->View(0, false);
        // The one dialog is the question on leaving with unsaved changes, answered No.
        QCOMPARE(script.shown().size(), 1);
    }

    // A save the database refuses keeps the window open with what was typed; a failure of the
    // list's update after a good save is told, the window closes, and nothing is stored twice.
    void failedSaveAndFailedUpdate() {
        // Only the number X is refused, so the same window can fail first and succeed after a
        // small correction.
        db().exec(QStringLiteral(
            "CREATE TRIGGER falla BEFORE INSERT ON solicitudesparticulares "
            "WHEN NEW.NumeroInterno = 'X' BEGIN SELECT RAISE(ABORT, 'disco lleno'); END"));
        db().close();
        ui::DialogScript script;
        script.answer(ui::vbOK);  // the refused save
        script.answer(ui::vbOK);  // the failed update
        auto* editor = new brovel::frmFormularioBrovenza;
        int updates = 0;
        // The editor calls this after a successful save, where the list would refresh its row.
        // Throwing here stands for a list that cannot do so.
        editor->onSave = [&updates](qint32, qint32) {
            ++updates;
            throw vb::Error(5, QStringLiteral("La lista no pudo actualizarse."));
        };
        onShown("frmFormularioBrovenza", [](QWidget* w) {
            QTRY_COMPARE(focusName(), QStringLiteral("txtNumeroInterno"));
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("X"));
            key(w, Qt::Key_S, Qt::ControlModifier);
            // The window and its text must outlast the refused save, because the correction below
            // is made in the same box.
            QVERIFY(w->isVisible());
            auto* numero = child<QLineEdit>(w, "txtNumeroInterno");
            QCOMPARE(numero->text(), QStringLiteral("X"));
            numero->setFocus();
            QTest::keyClick(numero, Qt::Key_Backspace);
            QTest::keyClicks(numero, QStringLiteral("Y"));
            // Now the row is stored and the callback fails. The window has to close all the same:
            // left open, it would invite a second save of a request already in the database.
            key(w, Qt::Key_S, Qt::ControlModifier);
        });
        editor->View(0, false);
        // Once and not twice: the refused save must not have told the list anything.
        QCOMPARE(updates, 1);
        QCOMPARE(script.shown().size(), 2);
        // The trigger's own text reaches the clerk unchanged.
        QCOMPARE(script.shown().at(0).prompt, QStringLiteral("disco lleno"));
        QCOMPARE(script.shown().at(1).prompt, QStringLiteral("La lista no pudo actualizarse."));
        QCOMPARE(db().count(QStringLiteral("solicitudesparticulares")), 1);
    }

    // Two clerks on one request: this process opens it and types a new reason while another
    // does something to the stored request; then this one saves. A real change elsewhere is
    // kept and this save refused with what was typed still on screen; a save elsewhere that
    // changed nothing does not stand in the way.
    void twoStations_data() {
        QTest::addColumn<QString>("elsewhere");
        // An empty refusal means that the save must go through; otherwise it is the exact message
        // expected.
        QTest::addColumn<QString>("refusal");
        QTest::newRow("importer by another station") << "station" << kChangedElsewhere;
        QTest::newRow("same importer saved again by another station") << "same" << QString();
        QTest::newRow("items replaced") << "items" << kChangedElsewhere;
        QTest::newRow("request deleted")
            << "deleted" << QStringLiteral("La solicitud particular no existe.");
    }
    void twoStations() {
        QFETCH(QString, elsewhere);
        QFETCH(QString, refusal);
        clsABMBrovenza storage;
        clsBrovenza original = request(QStringLiteral("1"), 2);
        storage.Save(original);
        const qint32 id = original.Id;

        auto* editor = new brovel::frmFormularioBrovenza;
        int saves = 0;
        // Counts the successful saves only, in place of the list's refresh.
        editor->onSave = [&saves](qint32, qint32) { ++saves; };
        ui::DialogScript script;
        // Capturing by reference works because View does not return until these steps are over, so
        // the locals are still alive.
        onShown("frmFormularioBrovenza", [&](QWidget* w) {
            auto* motivo = child<QLineEdit>(w, "txtMotivoSolicitud");
            motivo->setFocus();
            // Typed before the request is touched elsewhere. The editor thus holds the older state
            // when it saves, which is the conflict under test.
            QTest::keyClicks(motivo, QStringLiteral("MOTIVO B"));

            if (elsewhere == QLatin1String("station") || elsewhere == QLatin1String("same")) {
                // The "same" case writes back the name already stored. The row is saved again but
                // its content does not differ, so a check that looked only at whether someone had
                // saved would wrongly refuse.
                const QString importer = elsewhere == QLatin1String("same")
                                             ? original.ImportadorNombre
                                             : QStringLiteral("IMPORTADOR A");
                // A real second process edits and saves through the named control. It has to
                // finish before this station saves, hence the wait and the exit code.
                OtherProgram station(kStation,
                                     {QStringLiteral("request"), database(), QString::number(id),
                                      QStringLiteral("txtImportador"), importer});
                QVERIFY2(station.finish(60000) == 0,
                         qPrintable(station.errors() + station.lines().join(u'|')));
                QCOMPARE(station.lines(), QStringList{QStringLiteral("(no message)")});
            } else if (elsewhere == QLatin1String("items")) {
                // Here only the detail rows change while the header stays equal, so comparing
                // headers alone would miss it.
                clsBrovenza other = storage.GetById(id);
                other.Items.removeLast();
                storage.Save(other);
            } else {
                storage.Delete(id);
            }

            // Queued in the accepted case too, where it stays unused; the empty list of shown
            // dialogs is what proves that no message came up.
            script.answer(ui::vbOK);
            key(w, Qt::Key_S, Qt::ControlModifier);
            if (refusal.isEmpty()) {
                QVERIFY(script.shown().isEmpty());
                QVERIFY(!w->isVisible());
                // Leaves these steps only; the checks after View still run.
                return;
            }
            QCOMPARE(script.shown().size(), 1);
            QCOMPARE(script.last().prompt, refusal);
            QVERIFY(w->isVisible());
            QCOMPARE(motivo->text(), QStringLiteral("MOTIVO B"));
            // The screen keeps the values this station read, also when the other one has changed
            // the importer: a refusal does not reload the request.
            QCOMPARE(child<QLineEdit>(w, "txtImportador")->text(), original.ImportadorNombre);
            QCOMPARE(editor->itemRowCount(), 2);
            // Queued only now, after the refusal has used the OK, so that it answers the question
            // raised by Escape.
            script.answer(ui::vbNo);  // leave without saving
            key(w, Qt::Key_Escape);
        });
        editor->View(id, false);

        QCOMPARE(saves, refusal.isEmpty() ? 1 : 0);
        if (elsewhere == QLatin1String("deleted")) {
            // Saving must not bring the deleted request back. The test ends here because GetById
            // would raise an error for this id.
            QCOMPARE(db().count(QStringLiteral("solicitudesparticulares")), 0);
            return;
        }
        const clsBrovenza stored = storage.GetById(id);
        QCOMPARE(stored.ImportadorNombre, elsewhere == QLatin1String("station")
                                              ? QStringLiteral("IMPORTADOR A")
                                              : original.ImportadorNombre);
        // request() sets no reason, so after a refusal the stored one must still be empty.
        QCOMPARE(stored.MotivoSolicitud,
                 refusal.isEmpty() ? QStringLiteral("MOTIVO B") : QString());
        QCOMPARE(stored.Items.size(), elsewhere == QLatin1String("items") ? 1 : 2);
    }

    // One station alone modifies a request as before.
    void stationAlone() {
        clsABMBrovenza storage;
        clsBrovenza original = request(QStringLiteral("1"), 1);
        storage.Save(original);
        QStringList said;
        // The exit code tells whether the program ran to its end, and its output which messages
        // the editor raised; both are needed to call the save good.
        QCOMPARE(
            OtherProgram::run(kStation,
                              {QStringLiteral("request"), database(), QString::number(original.Id),
                               QStringLiteral("txtBuque"), QStringLiteral("DON MATIAS")},
                              &said, 60000),
            0);
        QCOMPARE(said, QStringList{QStringLiteral("(no message)")});
        const clsBrovenza stored = storage.GetById(original.Id);
        QCOMPARE(stored.BuqueAvion, QStringLiteral("DON MATIAS"));
        QCOMPARE(stored.ImportadorNombre, original.ImportadorNombre);
        QCOMPARE(stored.Items.size(), 1);
    }

    // Pages on the recording back end: eight items a page, at least one page, row j at the
    // first row's Y plus 5 mm, the custody mark in its box.
    void pages_data() {
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("custody");
        // No items still gives one page, as the form itself has to be printed. Nine is the first
        // number to need a second page, and sixteen fills exactly two.
        QTest::newRow("none") << 0 << 1 << "1";
        QTest::newRow("eight") << 8 << 1 << "0";
        QTest::newRow("nine") << 9 << 2 << "";
        QTest::newRow("sixteen") << 16 << 2 << "1";
    }
    void pages() {
        QFETCH(int, items);
        QFETCH(int, pages);
        QFETCH(QString, custody);
        // Nothing is passed to printRequest: while this object is alive, it takes the printing in
        // place of a printer.
        printing::Recorder recorder;
        const clsBrovenza b = request(QStringLiteral("1"), items);
        // Twenty-two texts and then the items, all told apart by position alone. The custody value
        // is the nineteenth; two texts swapped would still compile.
        brovel::printRequest(QStringLiteral("05/03/2024"), b.ImportadorNombre, QString(), QString(),
                             QString(), QStringLiteral("uno\r\ndos\r\ntres"), QString(), QString(),
                             QString(), QString(), QString(), QString(), QString(),
                             QStringLiteral("adicional"), QString(), QString(), QString(),
                             QString(), custody, QString(), QString(), QString(), b.Items);
        QCOMPARE(recorder.documents().size(), 1);
        const printing::PrintedDocument& doc = recorder.last();
        QCOMPARE(doc.pages.size(), pages);
        // Taken from the calibration settings, so the test holds for other positions of the form.
        const double firstY =
            brovel::readCalibration(QStringLiteral("ItemsPrimeroMarcaY")).toDouble();
        for (int i = 1; i <= items; ++i) {
            // Item 9 falls on the second page in row 0, at the first row's height again; item 16
            // is on the same page in row 7, 35 mm lower.
            const auto& page = doc.pages.at((i - 1) / 8);
            const printing::PrintedItem* marca =
                printing::Recorder::find(page, QStringLiteral("M%1").arg(i));
            QVERIFY2(marca, qPrintable(QStringLiteral("M%1").arg(i)));
            QCOMPARE(marca->rect.top(), firstY + 5 * ((i - 1) % 8));
        }
        // The header is repeated on each page, so a continuation page is checked like the first.
        for (const auto& page : doc.pages) {
            const QStringList texts = printing::Recorder::texts(page);
            QVERIFY(texts.contains(QStringLiteral("IMPORTADORA S.A.")));
            QVERIFY(texts.contains(QStringLiteral("uno")));
            QVERIFY(texts.contains(QStringLiteral("dos")));
            // The form has room for two lines of this text, and the third is dropped.
            QVERIFY(!texts.contains(QStringLiteral("tres")));
            // The year is printed as a text of its own, apart from the rest of the date.
            QVERIFY(texts.contains(QStringLiteral("2024")));
            const printing::PrintedItem* mark = printing::Recorder::find(page, QStringLiteral("X"));
            if (custody.isEmpty()) {
                QVERIFY(!mark);
            } else {
                QVERIFY(mark);
                const QString box =
                    custody == QLatin1String("1") ? QStringLiteral("Si") : QStringLiteral("No");
                // The setting's name is put together from the box, for example
                // ResolucionConcedeCustodiaSiY for the value "1".
                QCOMPARE(mark->rect.top(),
                         brovel::readCalibration(QStringLiteral("ResolucionConcedeCustodia") + box +
                                                 u'Y')
                             .toDouble());
            }
        }
    }

    // Without AreaX the library warns on every page and prints; a value that is no number
    // stops the print with the conversion's message.
    void printableArea() {
        const QString ini = brovel::calibrationFile();
        QVERIFY(ini::deleteKey(ini, QStringLiteral("Brovenza"), QStringLiteral("AreaX")));
        // Nine items make two pages, which is why two warnings are answered below.
        const QList<brovel::clsBrovenzaItem> items = request(QStringLiteral("1"), 9).Items;
        auto print = [&items] {
            brovel::printRequest(QString(), QString(), QString(), QString(), QString(), QString(),
                                 QString(), QString(), QString(), QString(), QString(), QString(),
                                 QString(), QString(), QString(), QString(), QString(), QString(),
                                 QString(), QString(), QString(), QString(), items);
        };
        {
            // The inner block ends this recorder and script before the second pair is made, so
            // each print is counted by itself.
            printing::Recorder recorder;
            ui::DialogScript script;
            script.answer(ui::vbOK).answer(ui::vbOK);
            print();
            QCOMPARE(recorder.documents().size(), 1);
            QCOMPARE(script.shown().at(0).prompt,
                     QStringLiteral("Area de impresion no establecido, la impresion no saldra "
                                    "correctamente"));
            QCOMPARE(script.shown().at(1).prompt, script.shown().at(0).prompt);
        }
        QVERIFY(ini::writeString(ini, QStringLiteral("Brovenza"), QStringLiteral("AreaX"),
                                 QStringLiteral("abc")));
        printing::Recorder recorder;
        ui::DialogScript script;
        script.answer(ui::vbOK);
        print();
        // The wrong value is noticed before anything is recorded, so not even a partial document
        // appears.
        QCOMPARE(recorder.documents().size(), 0);
        QCOMPARE(script.last().title, QStringLiteral("Error"));
        // Error 13 is Visual Basic's type mismatch. Its text comes from the library and is not
        // repeated here.
        QCOMPARE(script.last().prompt, vb::Error::standard(13).description());
    }

    // Nine items printed from the list to a real PDF: no printer is called "PDFCreator" here,
    // so the suite's PDF printer writes it and the clerk is told the file.
    void nineItemsToPdf() {
        clsABMBrovenza storage;
        // Every box filled to the length the editor lets through, widest characters.
        clsBrovenza b = request(QStringLiteral("1"), 9);
        b.NumeroInterno = QString(20, u'N');
        b.Fecha = QDate(2024, 3, 5);
        b.ImportadorNombre = QString(26, u'I');
        b.ImportadorRegistro = QString(22, u'R');
        b.DespachanteNombre = QString(20, u'D');
        b.DespachanteRegistro = QString(22, u'Q');
        // The two lines are as long as solicitaLineLimits shows the editor to allow, 71 and 80
        // characters.
        b.Solicita = QStringLiteral("%1\r\n%2").arg(QString(71, u'S'), QString(80, u'T'));
        b.MotivoSolicitud = QString(62, u'M');
        b.MercaderiaConocimiento = QString(8, u'K');
        b.MercaderiaRegistro = QString(19, u'W');
        b.BuqueAvion = QString(16, u'V');
        b.Bandera = QString(43, u'B');
        b.Arribo = QString(15, u'A');
        b.Zarpo = QString(37, u'Z');
        b.DatosAdicionales = QStringLiteral("%1\r\n%2\r\n%3")
                                 .arg(QString(66, u'D'), QString(81, u'E'), QString(81, u'F'));
        b.ResolucionFecha = QDate(2024, 12, 31);
        b.ResolucionDeniega = QStringLiteral("XX");
        b.ResolucionConcede = QStringLiteral("XX");
        b.ResolucionNumero = QString(9, u'9');
        b.ResolucionCustodia = QStringLiteral("1");
        b.GuardaFecha = QStringLiteral("28/02/2025");
        b.GuardaNombre = QString(43, u'G');
        b.GuardaLegajo = QString(14, u'L');
        for (brovel::clsBrovenzaItem& item : b.Items) {
            item.Cantidad = 9999999;
            item.TipoBulto = QString(8, u'T');
            item.Marca = QString(13, u'M');
            item.Contenido = QString(24, u'C');
            // As with the count above, the number is large to make its printed text wide.
            item.PesoBruto = 9999999999.0;
            item.PesoNeto = 9999999999.0;
        }
        storage.Save(b);
        ui::DialogScript script;
        script.answer(ui::vbOK);
        run([](QWidget* list) {
            // No row is chosen here: the list opens with its first request selected, so Ctrl+P
            // prints that one.
            QTRY_COMPARE(QApplication::focusWidget(), child<QTableWidget>(list, "grdRecords"));
            key(list, Qt::Key_P, Qt::ControlModifier);
            key(list, Qt::Key_Escape);
        });
        // The single message is the one naming the file, so the calibration was complete and no
        // area warning came up.
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.last().title, QStringLiteral("Atención"));
        const QStringList pdfs = pdfprobe::files(fixture_->env().pdfDir());
        QCOMPARE(pdfs.size(), 1);
        // Only the file name is looked for, so the message may word the folder as it likes.
        QVERIFY2(script.last().prompt.contains(QFileInfo(pdfs.first()).fileName()),
                 qPrintable(script.last().prompt));
        // One size per page: nine items at eight a page give two.
        QCOMPARE(pdfprobe::pageSizes(pdfs.first()).size(), 2);
        // The PDF is kept for looking at only on request. It goes to the working directory, and
        // QFile::copy does not replace a file already there, so an older one must be removed
        // first.
        if (!qEnvironmentVariableIsEmpty("COMEX_SCREENSHOTS"))
            QFile::copy(pdfs.first(), QStringLiteral("brovel-nine-items.pdf"));
    }
};

// Creates the QApplication the windows need and runs the slots. The moc file is included below
// because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(TestBrovelComponent)
#include "tst_BrovelComponent.moc"
