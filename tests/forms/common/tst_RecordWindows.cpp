// The kit's record windows as a clerk meets them in every component: the list built from its
// column table, the chosen record read through typed accessors whatever the columns' order, the
// delete confirmation and the new-record dialog driven from the keyboard, on a real database.
#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QtTest/QTest>
#include <optional>

#include "ComponentFixture.h"
#include "InsertStation.h"
#include "TestEnv.h"
#include "TestHelpers.h"
#include "formkit/Consultas.h"
#include "formkit/Controls.h"
#include "formkit/NewRecordDialog.h"
#include "formkit/RecordDeletion.h"
#include "formkit/RecordList.h"
#include "formkit/TimeKeyedInsert.h"
#include "ui/DialogScript.h"
#include "ui/FlexGrid.h"
#include "ui/MsgBox.h"

using automation::Object;

// Named, not anonymous: compiled inside a unity unit, the test class below would otherwise
// draw GCC's warning about holding types of an anonymous namespace.
namespace record_windows_test {

// The database of the fixture windows, and what they were asked to do.
struct Fixture {
    Object db;
    QStringList opened;
    // Raised by Nueva::openEntry, which opens nothing, so the tests can tell that the entry window
    // was asked for.
    int entriesOpened = 0;
    int creates = 0;
    // Read once, in Lista's constructor: set it before the list is first made, since a loaded list
    // does not look at it again.
    bool doubleClick = false;
    // Makes Lista::refill give up before its query, so the rows already in the grid stay as they
    // are.
    bool listFails = false;
    bool deleteFails = false;
    bool refuseNew = false;
};
// The windows are made by ui::defaultInstance without arguments, so they reach the running test's
// state through this pointer. init sets it before a window is made, and cleanup clears it once the
// windows are unloaded.
Fixture* fixture = nullptr;

// The field reader passed to fill. It looks a field up by name, so the order of the query's fields
// need not match the order of the grid's columns.
QString read(const Object& rs, const QString& column) {
    return rs.call(QStringLiteral("Collect"), {column}).variant().toString();
}

// A list whose columns are not in the table's order, with an empty one and one aligned right.
class Lista : public forms::RecordList {
public:
    // The key, description and state columns are given by field name, not by position; here they
    // sit in columns 1, 3 and 0. The third column has neither heading nor field and must stay
    // blank in every row.
    Lista()
        : forms::RecordList(
              {.name = "Frm_Lista",
               .title = QStringLiteral("Fichas"),
               .width = 8000,
               .height = 5400,
               .controlBox = true,
               .version = QStringLiteral("Versión: 1.2.3"),
               .versionComments = QStringLiteral("de prueba"),
               .versionLeft = 4500,
               .versionWidth = 3300,
               .columns = {{"Estado", 900, "Estado"},
                           {"Clave", 1395, "Clave"},
                           {"", 600},
                           {"Nombre Descriptivo", 3000, "Nombre", Qt::AlignRight}},
               .keyColumn = "Clave",
               .descriptionColumn = "Nombre",
               .stateColumn = "Estado",
               .keyLine = QStringLiteral("[INS]  Nuevo  -  [DEL]  Borrar  -  [ESC]  Salir"),
               .keyLineTop = 4960,
               .keyLineHeight = 270,
               .keyLineName = "Lbl_Opciones",
               .openOnDoubleClick = fixture->doubleClick,
               .trapKeyErrors = true}) {}

    // Keys begin with two digits each of year, month and day, so descending text order is newest
    // first: 260301-090000, 260201-090000, 260101-090000. The fields are selected in an order that
    // differs from the grid's on purpose, to show that they are matched by name.
    bool refill() override {
        if (fixture->listFails)
            return false;
        return fill(
            forms::consulta(fixture->db, QStringLiteral("SELECT Nombre, Estado, Clave FROM Fichas "
                                                        "ORDER BY Clave DESC")),
            read);
    }

protected:
    // The list fills itself as it loads, which is why shownList stores its records first and then
    // shows the window without a refill of its own.
    void loaded() override { refill(); }
    void openRecord(const QString& key) override { fixture->opened << key; }
    void createRecord() override;
    void confirmDeletion() override;
};

class Borra : public forms::RecordDeletion {
public:
    Borra()
        : forms::RecordDeletion({"Frm_Borra", QStringLiteral("Fichas"), 6000, 3000,
                                 QRect(120, 780, 5700, 240), nullptr, false,
                                 QRect(120, 1080, 2000, 240), QRect(2400, 1080, 2000, 240),
                                 QRect(120, 1680, 2000, 240), QRect(120, 1320, 2160, 300),
                                 QRect(2400, 1320, 2160, 300), QRect(120, 1920, 5700, 300), 0,
                                 QRect(120, 2400, 5700, 270), "Lbl_Opciones"}) {}

protected:
    forms::RecordList& list() override { return ui::defaultInstance<Lista>(); }
    // An empty optional means that the delete itself failed, and the window then adds no message.
    // A statement that runs but finds no record passes on ejecutar's result instead, and the
    // window answers that with "vacio".
    std::optional<qint32> deleteRecord(const QString& key) override {
        if (fixture->deleteFails)
            return std::nullopt;
        return forms::ejecutar(fixture->db, QStringLiteral("DELETE FROM Fichas WHERE Clave = ?"),
                               {key});
    }
};

class Nueva : public forms::NewRecordDialog {
public:
    Nueva()
        : forms::NewRecordDialog({"Frm_Nueva", QStringLiteral("Fichas"), 4600, 2400, false,
                                  QRect(120, 2000, 4360, 270), "Lbl_Opciones"}) {
        name = forms::caja(this, "Txt_Descripcion", 120, 900, 4000, 300);
    }
    QLineEdit* name;

    // Inserts under a fixed moment, 9 June 2026 at 08:00:00, so the test knows the key beforehand:
    // 260609-080000. The values follow the order of kColumns, description and then state, and the
    // result is true only when the insert gave back a key.
    bool NuevoRegistro(QString& descripcion) override {
        if (fixture->refuseNew)
            return false;
        return forms::TimeKeyedInsert(fixture->db, insertstation::kTable, insertstation::kKey,
                                      insertstation::kColumns)
            .insertFrom(QDateTime(QDate(2026, 6, 9), QTime(8, 0)),
                        {descripcion, QStringLiteral("Creando")})
            .has_value();
    }

protected:
    QString typedDescription() const override { return name->text(); }
    forms::RecordList& list() override { return ui::defaultInstance<Lista>(); }
    void openEntry() override { ++fixture->entriesOpened; }
};

// Defined after Nueva because it needs the complete class. The request is counted before the modal
// Show, which returns only when the dialog closes, so a dialog dismissed with Esc counts as well.
void Lista::createRecord() {
    ++fixture->creates;
    ui::defaultInstance<Nueva>().Show(ui::vbModal);
}

// Blocks until the confirmation is closed, so a test has to queue its answers with onNextModal
// before it presses Delete.
void Lista::confirmDeletion() {
    ui::defaultInstance<Borra>().Show(ui::vbModal);
}

// Sends the key to the focused widget when it lies inside the window, otherwise to the window
// itself. Focus that is still in the list underneath therefore does not draw away a key meant for
// the dialog.
void press(QWidget* window, Qt::Key k) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus && window->isAncestorOf(focus) ? focus : window, k);
}

// The box must exist under that name: findChild gives null for an unknown one, and the result is
// used at once.
QString text(QWidget* window, const char* box) {
    return window->findChild<QLineEdit*>(QString::fromLatin1(box))->text();
}

}  // namespace record_windows_test

using namespace record_windows_test;

class TestRecordWindows : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestEnv> env_;
    // Replaced by a fresh one in init, so the flags and counts of one test or data row do not
    // reach the next.
    Fixture fixture_;

    void store(const QString& key, const QString& name, const QString& state) {
        forms::ejecutar(
            fixture_.db,
            QStringLiteral("INSERT INTO Fichas (Clave, Nombre, Estado) VALUES (?, ?, ?)"),
            {key, name, state});
    }
    int count() {
        const Object rs =
            forms::consulta(fixture_.db, QStringLiteral("SELECT COUNT(*) AS n FROM Fichas"));
        return rs.call(QStringLiteral("Collect"), {QStringLiteral("n")}).variant().toInt();
    }
    // The list of the three stored records, shown and active.
    Lista& shownList() {
        // March is stored before February, out of key order, so the order seen in the grid has to
        // come from the query. February has no state, which gives the delete confirmation an empty
        // box to show.
        store(QStringLiteral("260101-090000"), QStringLiteral("Enero"), QStringLiteral("Creando"));
        store(QStringLiteral("260301-090000"), QStringLiteral("Marzo"), QStringLiteral("Impreso"));
        store(QStringLiteral("260201-090000"), QStringLiteral("Febrero"), QString());
        Lista& list = ui::defaultInstance<Lista>();
        list.Show();
        // A warning instead of QVERIFY, whose plain return does not compile in a function that
        // gives back a reference.
        if (!testing::showActive(list))
            qWarning("the list did not become active");
        return list;
    }

private Q_SLOTS:
    void init() {
        env_ = std::make_unique<TestEnv>();
        const QStringList problems = registerDeclaredPlugins();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        fixture_ = Fixture();
        // Has to precede the first window of the test, because Lista's constructor already reads
        // the fixture.
        fixture = &fixture_;
        const QString file = env_->path(QStringLiteral("fichas.mdb"));
        TestEnv::writeFile(file, QByteArray());  // an empty database file
        fixture_.db = insertstation::connect(file);
        insertstation::createTable(fixture_.db);
    }
    // Qt Test runs this after a failed test too, so a window left open does not pass to the next
    // one. The windows go first, as they use the fixture; then the connection, before the
    // environment that holds its file.
    void cleanup() {
        ui::unload<Nueva>();
        ui::unload<Borra>();
        ui::unload<Lista>();
        fixture_.db.reset();
        fixture = nullptr;
        env_.reset();
    }

    // The grid follows its column table; the chosen record is read by meaning, whatever the
    // columns' order, and follows the clerk's arrow keys.
    void columnTableAndChosenRecord() {
        Lista& list = shownList();
        ui::FlexGrid* grid = list.Msfg_ListadoPrl;
        QCOMPARE(grid->Cols(), 4);
        const QStringList headings = {"Estado", "Clave", "", "Nombre Descriptivo"};
        const QList<int> widths = {900, 1395, 600, 3000};
        for (int c = 0; c < 4; ++c) {
            QCOMPARE(grid->TextMatrix(0, c), headings[c]);
            QCOMPARE(grid->ColWidth(c), widths[c]);
        }
        // Three records and the heading row.
        QCOMPARE(grid->Rows(), 4);
        QCOMPARE(grid->TextMatrix(1, 1), QStringLiteral("260301-090000"));  // newest first
        QCOMPARE(grid->TextMatrix(1, 2), QString());                        // the empty column
        QVERIFY(grid->item(1, 3)->textAlignment() & Qt::AlignRight);

        // Nobody has touched the grid yet: after the fill the first record is already the chosen
        // one.
        QVERIFY(list.hasChosen());
        QCOMPARE(list.chosenKey(), QStringLiteral("260301-090000"));
        QCOMPARE(list.chosenDescription(), QStringLiteral("Marzo"));
        QCOMPARE(list.chosenState(), QStringLiteral("Impreso"));
        // Two steps down lead from March past February to January. All three accessors must move
        // with the row, and Enter must open that same key.
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Down);
        QTest::keyClick(grid, Qt::Key_Down);
        QCOMPARE(list.chosenKey(), QStringLiteral("260101-090000"));
        QCOMPARE(list.chosenDescription(), QStringLiteral("Enero"));
        QCOMPARE(list.chosenState(), QStringLiteral("Creando"));
        press(&list, Qt::Key_Return);
        QCOMPARE(fixture_.opened, QStringList{QStringLiteral("260101-090000")});

        // Without records the accessors give empty strings, not the texts of the heading row that
        // is left.
        list.clearRecords();
        QVERIFY(!list.hasChosen());
        QCOMPARE(list.chosenKey(), QString());
        QCOMPARE(list.chosenDescription(), QString());
    }

    // With the headings alone Enter and Delete do nothing, Insert still creates, Esc closes.
    void emptyListKeys() {
        Lista& list = ui::defaultInstance<Lista>();
        QVERIFY(testing::showActive(list));
        QCOMPARE(list.Msfg_ListadoPrl->Rows(), 1);
        press(&list, Qt::Key_Return);
        press(&list, Qt::Key_Delete);  // no confirmation comes: a modal window would hang here
        QVERIFY(fixture_.opened.isEmpty());
        // Queued before Insert is pressed, since that key press returns only after the dialog has
        // closed. The count then shows that the dialog was asked for, and the empty table that Esc
        // stored nothing.
        testing::onNextModal([](QWidget* dialog) { press(dialog, Qt::Key_Escape); });
        press(&list, Qt::Key_Insert);
        QCOMPARE(fixture_.creates, 1);
        QCOMPARE(count(), 0);
        press(&list, Qt::Key_Escape);
        QVERIFY(!ui::isLoaded<Lista>());
    }

    void doubleClickOpens_data() {
        QTest::addColumn<bool>("designed");
        QTest::newRow("where the design says so") << true;
        QTest::newRow("not elsewhere") << false;
    }
    void doubleClickOpens() {
        QFETCH(bool, designed);
        // Set before shownList, which makes the list whose constructor reads it.
        fixture_.doubleClick = designed;
        Lista& list = shownList();
        QTableWidget* grid = list.Msfg_ListadoPrl;
        // Row 2 is February, while the list opens with row 1 chosen, so the key that is opened
        // also proves that the clicks moved the choice.
        const QRect cell = grid->visualItemRect(grid->item(2, 1));
        // The view takes a double click on the row its first click pressed.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(fixture_.opened,
                 designed ? QStringList{QStringLiteral("260201-090000")} : QStringList());
    }

    // The confirmation shows the chosen record and answers the clerk's Enter and Esc.
    void deleteConfirmation_data() {
        QTest::addColumn<QList<int>>("keys");  // pressed in the confirmation, in order
        QTest::addColumn<bool>("vanished");    // another station deleted the record meanwhile
        QTest::addColumn<bool>("fails");       // the delete fails (and says so itself)
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("left");    // records stored afterwards
        QTest::addColumn<int>("listed");  // rows of the list afterwards, headings included
        QTest::newRow("Esc keeps the record")
            << QList<int>{Qt::Key_Escape} << false << false << "" << 3 << 4;
        QTest::newRow("Enter deletes it and refills the list")
            << QList<int>{Qt::Key_Return} << false << false << "" << 2 << 3;
        // Two records are left in the table but four rows in the list: when nothing was deleted
        // here, the list is not refilled and still shows the record that is gone.
        QTest::newRow("a record gone meanwhile: vacio, and the window stays")
            << QList<int>{Qt::Key_Return, Qt::Key_Escape} << true << false << "vacio" << 2 << 4;
        QTest::newRow("a failed delete: the window stays, nothing more said")
            << QList<int>{Qt::Key_Return, Qt::Key_Escape} << false << true << "" << 3 << 4;
    }
    void deleteConfirmation() {
        QFETCH(QList<int>, keys);
        QFETCH(bool, vanished);
        QFETCH(bool, fails);
        QFETCH(QString, message);
        QFETCH(int, left);
        QFETCH(int, listed);
        Lista& list = shownList();
        QTest::keyClick(list.Msfg_ListadoPrl, Qt::Key_Down);  // "Febrero", no state
        fixture_.deleteFails = fails;
        ui::DialogScript script;
        // An answer is queued only where a box is expected; the number of boxes shown is compared
        // below in either case.
        if (!message.isEmpty())
            script.answer(ui::vbOK);
        QStringList shown;
        bool stayed = false;
        // The steps use locals of the test by reference. That holds because the press of Delete
        // further down returns only after the confirmation has closed.
        testing::onNextModal([&](QWidget* confirm) {
            QTRY_COMPARE(text(confirm, "txt_IdOperacion"), QStringLiteral("260201-090000"));
            shown << text(confirm, "txt_Descripcion") << text(confirm, "txt_Estado");
            // Deleted behind the window's back, after it has shown the record and before Enter
            // asks for the same delete.
            if (vanished)
                forms::ejecutar(fixture_.db, QStringLiteral("DELETE FROM Fichas WHERE Clave = ?"),
                                {QStringLiteral("260201-090000")});
            for (int i = 0; i < keys.size(); ++i) {
                // Looks just before the last key, when Enter has already been handled. With Enter
                // and Esc that is at i = 1, so a window still visible there has survived Enter;
                // with a single key nothing is looked at and stayed remains false.
                if (i == keys.size() - 1 && keys.size() > 1)
                    stayed = confirm->isVisible();
                press(confirm, Qt::Key(keys[i]));
            }
        });
        press(&list, Qt::Key_Delete);
        QVERIFY(!ui::isLoaded<Borra>());
        // The window puts a blank before the description, so " Febrero" is expected with it.
        QCOMPARE(shown, (QStringList{QStringLiteral(" Febrero"), QString()}));
        QCOMPARE(stayed, keys.size() > 1);
        QCOMPARE(script.shown().size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty())
            QCOMPARE(script.last().prompt, message);
        QCOMPARE(count(), left);
        QCOMPARE(list.Msfg_ListadoPrl->Rows(), listed);
    }

    // The new-record dialog: a refused record keeps it open, a created one refills the list and
    // opens the entry window, a list that cannot be refilled is said.
    void newRecordDialog_data() {
        QTest::addColumn<bool>("refuse");
        QTest::addColumn<bool>("listFails");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("entries");
        QTest::newRow("created") << false << false << "" << 1 << 1;
        QTest::newRow("refused: the dialog stays") << true << false << "" << 0 << 0;
        // The record is stored all the same: the message concerns the list alone, and the entry
        // window is not opened.
        QTest::newRow("list not refilled: the dialog stays")
            << false << true << "Error Cargando Lista Registro" << 1 << 0;
    }
    void newRecordDialog() {
        QFETCH(bool, refuse);
        QFETCH(bool, listFails);
        QFETCH(QString, message);
        QFETCH(int, stored);
        QFETCH(int, entries);
        // The list is opened before the flags are set, so its first fill succeeds and listFails
        // strikes only the refill that follows the insert.
        Lista& list = ui::defaultInstance<Lista>();
        QVERIFY(testing::showActive(list));
        fixture_.refuseNew = refuse;
        fixture_.listFails = listFails;
        ui::DialogScript script;
        if (!message.isEmpty())
            script.answer(ui::vbOK);
        bool stayed = false;
        testing::onNextModal([&](QWidget* dialog) {
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("Txt_Descripcion"));
            name->setFocus();
            QTest::keyClicks(name, QStringLiteral("Abril"));
            press(dialog, Qt::Key_Return);
            // Asks whether the dialog is still loaded instead of touching its pointer, since Enter
            // may have closed and destroyed it.
            stayed = ui::isLoaded<Nueva>();
            if (stayed)
                press(dialog, Qt::Key_Escape);
        });
        press(&list, Qt::Key_Insert);
        QVERIFY(!ui::isLoaded<Nueva>());
        // In these rows the dialog either stays or gives way to the entry window, never both.
        QCOMPARE(stayed, entries == 0);
        QCOMPARE(fixture_.entriesOpened, entries);
        QCOMPARE(count(), stored);
        QCOMPARE(script.shown().size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty())
            QCOMPARE(script.last().prompt, message);
        // After the refill the new record is the chosen one, under the key made from Nueva's fixed
        // moment.
        if (entries) {
            QCOMPARE(list.chosenKey(), QStringLiteral("260609-080000"));
            QCOMPARE(list.chosenDescription(), QStringLiteral("Abril"));
        }
    }
};

QTEST_MAIN(TestRecordWindows)
#include "tst_RecordWindows.moc"
