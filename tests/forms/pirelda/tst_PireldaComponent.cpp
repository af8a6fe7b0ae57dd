// The multi-purpose note through its component, as the launcher creates it: the connection of
// entity PLANILLAS lent by the data-access manager, the windows driven from the keyboard, the
// note printed to a real PDF over the background pictures.
#include <QCheckBox>
#include <QDateTime>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest/QTest>
#include <algorithm>
#include <cmath>

#include "ComponentFixture.h"
#include "LayoutCheck.h"
#include "OtherProgram.h"
#include "PdfProbe.h"
#include "PireldaDriver.h"
#include "TestHelpers.h"
#include "paths/Paths.h"
#include "printing/Printers.h"
#include "printing/Recorder.h"
#include "ui/DialogScript.h"
#include "ui/MsgBox.h"
#include "vb/VbError.h"

using automation::Arg;
using automation::Object;
using pireldadriver::child;
using pireldadriver::key;
using pireldadriver::onShown;

namespace {

// FORMS_STATION must be a string literal supplied by the build. OtherProgram runs it as a separate
// process, which gives the second station its own connection and its own message boxes.
const QString kStation = QStringLiteral(FORMS_STATION);
// This text is compared with the box shown in this process and also with the line the other
// station prints, so both depend on the same exact wording.
const QString kSaved = QStringLiteral("La Información ha sido guardada con exito");
const QString kChangedElsewhere =
    QStringLiteral("El registro fue modificado en otro puesto; no se guarda.");

QString lines(int n, int width = 0) {
    QStringList list;
    for (int i = 1; i <= n; ++i)
        list << QStringLiteral("renglon%1").arg(i).leftJustified(width, u'.');
    return list.join(QStringLiteral("\r\n"));
}

}  // namespace

// Each test row gets a fresh data tree, and a data-access manager loaded on it, from init. The
// tests drive the windows through nested callbacks and check the database after the component has
// returned.
class TestPireldaComponent : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<ComponentFixture> fixture_;
    // Borrowed from the fixture, which owns it, so it is valid from init until cleanup releases
    // the fixture.
    TestEnv* env_ = nullptr;
    Object manager_;

    QString database() const { return env_->path(QStringLiteral("Corvane/DB/planillas.mdb")); }

    // Statements run on the fixture's connection, apart from the component's. A failed statement
    // is not reported here; a test that cares has to look at the query's lastError.
    QSqlQuery sql(const QString& statement, const QVariantList& values = {}) {
        return fixture_->database(database()).exec(statement, values);
    }
    QVariant value(const QString& statement, const QVariantList& values = {}) {
        return fixture_->database(database()).value(statement, values);
    }

    // Creates the component as the launcher does and runs it; `atList` acts on the note list
    // and must end by pressing Esc there.
    void run(std::function<void(QWidget*)> atList) {
        // An error thrown by the component is turned into a test failure that names its source and
        // description. QFAIL leaves just this function, so the caller still goes on to its own
        // checks and may report more failures after the first.
        try {
            runComponent(std::move(atList));
        } catch (const vb::Error& e) {
            QFAIL(qPrintable(e.source() + QStringLiteral(": ") + e.description()));
        }
    }
    // The connection, the forms folder and the printer are set before IniciaProyecto, which uses
    // them. That call returns once the list has been closed, so the steps for the list have to be
    // registered before it; registered afterwards, they would come too late.
    void runComponent(std::function<void(QWidget*)> atList) {
        Object note = fixture_->create(QStringLiteral("Pirelda.Cls_Main"));
        const Object conn =
            manager_
                .call(QStringLiteral("getDataConnectionByEntity"), {QStringLiteral("PLANILLAS")})
                .toObject();
        note.call(QStringLiteral("setCorvaneConn"), {Arg(conn)});
        note.let(QStringLiteral("FRMDIR"),
                 env_->path(QStringLiteral("Formularios")) + QStringLiteral("\\Forms"));
        note.let(QStringLiteral("PRGPRINTER"), printing::pdfPrinterName());
        onShown("Frm_PireldaLista", std::move(atList));
        note.call(QStringLiteral("IniciaProyecto"));
    }

    // From the list: Insert, a name, Enter; `inEntry` acts on the entry window of the new note
    // and must close it.
    static void createNote(QWidget* list, const QString& name,
                           std::function<void(QWidget*)> inEntry) {
        // Each window's steps are registered before the key that opens it: first those for the
        // name window, then, from inside it, those for the entry window. The name and the steps
        // are captured by value, so the callbacks own what they need.
        onShown("Frm_GuardaDatos", [name, inEntry](QWidget* create) {
            auto* box = child<QLineEdit>(create, "Txt_Descripcion");
            box->setFocus();
            QTest::keyClicks(box, name);
            // The customs office is typed here, in the first window, and must appear again in the
            // entry window, where createSaveReloadDelete looks for 073.
            QTest::keyClicks(child<QLineEdit>(create, "Txt_Aduana"), QStringLiteral("073"));
            onShown("Frm_CargaDatos", inEntry);
            key(create, Qt::Key_Return);
        });
        key(list, Qt::Key_Insert);
    }

    // The component's windows are its own classes; the test sees them as Qt's widgets.
    // Every caption of a window fits its control.
    static void captionsFit(QWidget* window) {
        // Labels and check boxes are measured; other widgets leave the text empty and are passed
        // over. The width is taken in each control's own font, and the first caption that is too
        // wide ends the check with the window's name and the caption.
        const QList<QWidget*> all = window->findChildren<QWidget*>();
        for (QWidget* w : all) {
            QString text;
            int room = w->width();
            if (auto* label = qobject_cast<QLabel*>(w)) {
                text = label->text();
            } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
                text = box->text();
                room -= 24;  // the box itself
            }
            if (!text.isEmpty())
                QVERIFY2(w->fontMetrics().horizontalAdvance(text) <= room,
                         qPrintable(window->objectName() + QStringLiteral(": ") + text));
        }
    }

    static QTableWidget* grid(QWidget* list) {
        return child<QTableWidget>(list, "Msfg_ListadoPrl");
    }
    // A cell without an item reads as empty text instead of a null pointer. Row 0 holds the
    // headings, so the first note is in row 1.
    static QString cell(QWidget* list, int row, int col) {
        const QTableWidgetItem* item = grid(list)->item(row, col);
        return item ? item->text() : QString();
    }
    static QPlainTextEdit* noteText(QWidget* entry) {
        return child<QPlainTextEdit>(entry, "Txt_PireldaText");
    }
    // Qt separates lines with a single LF, while the component works with CR LF. Converting here
    // lets the tests compare with the same text they would find in the database.
    static QString textOf(QWidget* entry) {
        return noteText(entry)->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
    }
    // The text is copied first because replace changes the string it is called on. The breaks are
    // reduced to LF, so the box holds one block for each line.
    static void setTextOf(QWidget* entry, const QString& text) {
        noteText(entry)->setPlainText(
            QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }
    // Caret and selection in the window's positions, where a line end counts two.
    static void select(QWidget* entry, int start, int length) {
        QPlainTextEdit* box = noteText(entry);
        const QString vb = textOf(entry);
        // One is taken off for each line break before the position. In "a", CR LF, "bbb", position
        // 3 is the first b; one LF lies before it, so Qt's position is 2.
        auto qt = [&vb](int position) { return position - int(vb.left(position).count(u'\n')); };
        QTextCursor c = box->textCursor();
        c.setPosition(qt(start));
        // The first setPosition moves caret and anchor together; this one leaves the anchor
        // behind, which makes the selection. With length 0 both stay at the same place and nothing
        // is selected.
        c.setPosition(qt(start + length), QTextCursor::KeepAnchor);
        box->setTextCursor(c);
    }

private Q_SLOTS:
    // The fixture comes first, since the data tree and the manager both come from it. If a check
    // fails here, QtTest does not run the test function, so the tests can rely on a loaded
    // manager.
    void init() {
        fixture_ = std::make_unique<ComponentFixture>(u',');
        QVERIFY2(fixture_->ready(), qPrintable(fixture_->problems().join(u'\n')));
        env_ = &fixture_->env();
        // The manager as the launcher loads it: on the connection INI its first start made.
        manager_ = fixture_->create(QStringLiteral("Grendwall.GVMMain"));
        // The path has to be set before LoadParameters, which reads the connections from that
        // file. getDataConnectionByEntity finds PLANILLAS later through what was loaded.
        manager_.let(QStringLiteral("setParametersPath"),
                     paths::join(paths::programsFolder(),
                                 QStringLiteral("Veltrosa/GrendwallConfigForms.ini")));
        QVERIFY(manager_.call(QStringLiteral("LoadParameters")).toBool());
    }

    void cleanup() {
        // The manager was created through the fixture, so it is released while the fixture still
        // exists. The borrowed environment pointer is cleared before its owner goes.
        manager_.reset();
        env_ = nullptr;
        fixture_.reset();
    }

    // On the database the first start made, a note is created, filled in, saved, listed, opened
    // again with everything in place, and deleted.
    void createSaveReloadDelete() {
        ui::DialogScript script;
        script.answer(ui::vbOK);  // "La Información ha sido guardada con exito"
        QString createdKey;
        run([&](QWidget* list) {
            QCOMPARE(grid(list)->rowCount(), 1);  // headings alone
            captionsFit(list);
            // An apostrophe ends a text in SQL, so this name shows whether the component passes
            // its values correctly on creating, listing and deleting the note.
            createNote(list, QStringLiteral("Nota de l'Aduana"), [&](QWidget* entry) {
                captionsFit(entry);
                QCOMPARE(child<QLineEdit>(entry, "Txt_Estado")->text(), QStringLiteral("Creando"));
                QCOMPARE(child<QLineEdit>(entry, "Txt_Aduana")->text(), QStringLiteral("073"));
                auto* cuit = child<QLineEdit>(entry, "Txt_PresCuit");
                cuit->setFocus();
                // Seventeen characters are typed and the box stops at 13, so "20-12345678-9" is
                // what must come back when the note is opened again.
                QTest::keyClicks(cuit, QStringLiteral("20-12345678-99999"));  // 13 at most
                child<QCheckBox>(entry, "Chk_ChCertOrig")->setCheckState(Qt::Checked);
                // The boxes have three states. One is checked, one half checked and a third left
                // alone, so that the reopened note proves that the half state is not stored as
                // either of the others.
                child<QCheckBox>(entry, "Chk_ChFactComp")->setTristate(true);
                child<QCheckBox>(entry, "Chk_ChFactComp")->setCheckState(Qt::PartiallyChecked);
                setTextOf(entry, lines(30));
                key(entry, Qt::Key_F11);
                key(entry, Qt::Key_Escape);
            });
            QCOMPARE(grid(list)->rowCount(), 2);
            // The key is kept outside the callbacks because its format is checked after the run,
            // when the list and the note itself are gone.
            createdKey = cell(list, 1, 0);
            QCOMPARE(cell(list, 1, 1), QStringLiteral("Nota de l'Aduana"));
            QCOMPARE(cell(list, 1, 5), QStringLiteral("Creando"));
            // These steps belong to the second opening, by Return on the list. The window is
            // filled from the database this time, so what it shows is what F11 stored.
            onShown("Frm_CargaDatos", [](QWidget* entry) {
                QCOMPARE(child<QLineEdit>(entry, "Txt_PresCuit")->text(),
                         QStringLiteral("20-12345678-9"));
                QCOMPARE(child<QCheckBox>(entry, "Chk_ChCertOrig")->checkState(), Qt::Checked);
                QCOMPARE(child<QCheckBox>(entry, "Chk_ChFactComp")->checkState(),
                         Qt::PartiallyChecked);
                QCOMPARE(child<QCheckBox>(entry, "Chk_ChDocTransp")->checkState(), Qt::Unchecked);
                QCOMPARE(textOf(entry), lines(30));
                key(entry, Qt::Key_Escape);
            });
            key(list, Qt::Key_Return);
            // The confirmation puts a blank before the description, so the expected text begins
            // with one. Return confirms, and the list must be back to its headings.
            onShown("Frm_PireldaBorra", [](QWidget* confirm) {
                QCOMPARE(child<QLineEdit>(confirm, "txt_Descripcion")->text(),
                         QStringLiteral(" Nota de l'Aduana"));
                QCOMPARE(child<QLineEdit>(confirm, "txt_Estado")->text(),
                         QStringLiteral("Creando"));
                key(confirm, Qt::Key_Return);
            });
            key(list, Qt::Key_Delete);
            QCOMPARE(grid(list)->rowCount(), 1);
            key(list, Qt::Key_Escape);
        });
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{6}-\\d{6}$")).match(createdKey).hasMatch());
        QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM Pirelda")).toInt(), 0);
        QVERIFY(value(QStringLiteral("SELECT COUNT(*) FROM FormConfig")).toInt() > 60);
        // The save is the one step that shows a message box. Creating, reopening and deleting go
        // through windows of the component and must not add another.
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.last().prompt, QStringLiteral("La Información ha sido guardada con exito"));
        // The key is declared unique.
        sql(QStringLiteral("INSERT INTO Pirelda (IdPirelda) VALUES ('010101-000000')"));
        // The same key is inserted twice by plain statements, without the component's search for a
        // free second. The second insert must fail in the database itself, which shows as a
        // non-empty error text.
        QVERIFY(!sql(QStringLiteral("INSERT INTO Pirelda (IdPirelda) VALUES ('010101-000000')"))
                     .lastError()
                     .text()
                     .isEmpty());
    }

    // Notes of one second: the second takes the next free second, in the same format.
    void notesOfOneSecondGetTheirOwnKeys() {
        run([](QWidget* list) { key(list, Qt::Key_Escape); });  // the tables
        const QDateTime now = QDateTime::currentDateTime();
        QStringList taken;
        // Keys for this second and the next three are taken beforehand, because starting the
        // component takes time. A note created within that span has to move past the last of them;
        // one created later gets a later key anyway, so the comparison below holds in both cases.
        for (int s = 0; s < 4; ++s) {
            taken << now.addSecs(s).toString(QStringLiteral("yyMMdd-HHmmss"));
            sql(QStringLiteral("INSERT INTO Pirelda (IdPirelda, Descripcion) VALUES (?, 'antes')"),
                {taken.last()});
        }
        run([](QWidget* list) {
            createNote(list, QStringLiteral("otra"),
                       [](QWidget* entry) { key(entry, Qt::Key_Escape); });
            key(list, Qt::Key_Escape);
        });
        const QString key = value(QStringLiteral("SELECT IdPirelda FROM Pirelda WHERE "
                                                 "Descripcion = 'otra'"))
                                .toString();
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{6}-\\d{6}$")).match(key).hasMatch());
        // Keys have fixed widths and run from year to second, so comparing them as text compares
        // their times, as long as the century does not change.
        QVERIFY2(key > taken.last(), qPrintable(key));
        QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM Pirelda")).toInt(), 5);
    }

    // The text box holds each line to the printed width, measured before the key; the counters
    // describe the text as it was.
    void lineFilterAndCounters_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");      // -1: the end
        QTest::addColumn<int>("selection");  // characters selected from the caret
        QTest::addColumn<int>("typed");      // Qt key
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("counters");  // characters, lines, pages
        // The limits are 78 characters on the first line and 89 on later ones. These strings stand
        // at one below the limit and at the limit, so one more key is accepted in the first case
        // and dropped in the second.
        const QString a77(77, u'a'), a78(78, u'a'), b88(88, u'b'), b89(89, u'b');
        const QString crlf = QStringLiteral("\r\n");
        // The x is accepted and the line becomes 78 long, yet the counters say 77, because they
        // were filled before the key took effect.
        QTest::newRow("first line of 77 takes one more")
            << a77 << -1 << 0 << int(Qt::Key_X) << a77 + u'x' << "77 1 1";
        QTest::newRow("first line of 78 is full")
            << a78 << -1 << 0 << int(Qt::Key_X) << a78 << "78 1 1";
        QTest::newRow("later line of 88 takes one more")
            << u'a' + crlf + b88 << -1 << 0 << int(Qt::Key_X) << u'a' + crlf + b88 + u'x'
            << "88 2 1";
        QTest::newRow("later line of 89 is full")
            << u'a' + crlf + b89 << -1 << 0 << int(Qt::Key_X) << u'a' + crlf + b89 << "89 2 1";
        // The limit applies to keys that add to the line. Backspace and Enter must pass on a full
        // line, or a clerk could neither correct it nor go on to the next.
        QTest::newRow("Backspace on a full line")
            << a78 << -1 << 0 << int(Qt::Key_Backspace) << QString(77, u'a') << "78 1 1";
        QTest::newRow("Enter on a full line")
            << a78 << -1 << 0 << int(Qt::Key_Return) << a78 + crlf << "78 1 1";
        // With a selection the first line decides, wherever the selection lies.
        QTest::newRow("selection on a short later line, first full")
            << a78 + crlf + QStringLiteral("cc") << 80 << 2 << int(Qt::Key_X)
            << a78 + crlf + QStringLiteral("cc") << "78 2 1";
        // Position 3 is the start of the second line: the a is at 0 and the break at 1 and 2. The
        // two selected b's give way to the x, so 88 characters remain. The counter shows 1, the
        // length of the first line, not 89.
        QTest::newRow("selection on a full later line, first short")
            << QStringLiteral("a") + crlf + b89 << 3 << 2 << int(Qt::Key_X)
            << QStringLiteral("a") + crlf + QStringLiteral("x") + b89.mid(2) << "1 2 1";
        // Pages by lines: 15 one page, 16 two, 40 two, 41 three.
        QTest::newRow("15 lines") << lines(15) << -1 << 0 << int(Qt::Key_X) << lines(15) + u'x'
                                  << "9 15 1";
        // The counters still show 15 lines on one page although the text now has a sixteenth,
        // empty line. The next row starts from that text and counts 16 lines and two pages.
        QTest::newRow("Enter after line 15")
            << lines(15) << -1 << 0 << int(Qt::Key_Return) << lines(15) + crlf << "9 15 1";
        QTest::newRow("16 lines") << lines(15) + crlf << -1 << 0 << int(Qt::Key_X)
                                  << lines(15) + crlf + u'x' << "0 16 2";
        QTest::newRow("40 lines") << lines(40) << -1 << 0 << int(Qt::Key_X) << lines(40) + u'x'
                                  << "9 40 2";
        QTest::newRow("41 lines") << lines(41) << -1 << 0 << int(Qt::Key_X) << lines(41) + u'x'
                                  << "9 41 3";
        QTest::newRow("66 lines") << lines(66) << -1 << 0 << int(Qt::Key_X) << lines(66) + u'x'
                                  << "9 66 4";
    }

    void lineFilterAndCounters() {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(int, selection);
        QFETCH(int, typed);
        QFETCH(QString, after);
        QFETCH(QString, counters);
        QString seen, counted, place;
        run([&](QWidget* list) {
            createNote(list, QStringLiteral("texto"), [&](QWidget* entry) {
                auto* tabs = child<QTabWidget>(entry, "SSTab1");
                // The text is on the third tab, which has to be in front before the box can take
                // the keyboard focus.
                tabs->setCurrentIndex(2);
                QPlainTextEdit* box = noteText(entry);
                box->setFocus();
                setTextOf(entry, text);
                // A caret of -1 stands for the end. The size is counted with two characters for
                // each break, which is the counting that select expects.
                select(entry, caret < 0 ? int(text.size()) : caret, selection);
                QTest::keyClick(box, Qt::Key(typed));
                // Text and counters are read before the caret is moved for the position check,
                // since the next key would fill the counters again for another place.
                seen = textOf(entry);
                counted = child<QLineEdit>(entry, "Txt_Caracteres")->text() + u' ' +
                          child<QLineEdit>(entry, "Txt_TotalLineas")->text() + u' ' +
                          child<QLineEdit>(entry, "Txt_TotPages")->text();
                select(entry, 0, 0);
                // Shift types nothing, but it is a key event and makes the window work out the
                // caret's place. At position 0 it must read "1 - 1", so line and column are
                // counted from 1.
                QTest::keyClick(box, Qt::Key_Shift);
                place = child<QLineEdit>(entry, "Txt_PosXY")->text();
                key(entry, Qt::Key_Escape);
            });
            key(list, Qt::Key_Escape);
        });
        QCOMPARE(seen, after);
        QCOMPARE(counted, counters);
        QCOMPARE(place, QStringLiteral("1 - 1"));
        // Esc left without saving.
        QCOMPARE(value(QStringLiteral("SELECT COALESCE(Multitexto, '') FROM Pirelda")).toString(),
                 QString());
    }

    // A save that finds its note gone says so instead of losing the edit silently.
    void savingAVanishedNoteSaysSo() {
        ui::DialogScript script;
        script.answer(ui::vbOK);
        run([&](QWidget* list) {
            createNote(list, QStringLiteral("borrada"), [&](QWidget* entry) {
                // The note is deleted behind the open window, as another station might do it. The
                // save then finds no row for its key, which is no error to the database, so the
                // component has to notice it by itself.
                sql(QStringLiteral("DELETE FROM Pirelda"));
                key(entry, Qt::Key_F11);
                key(entry, Qt::Key_Escape);
            });
            key(list, Qt::Key_Escape);
        });
        QCOMPARE(script.shown().size(), 1);
        // Just the beginning is compared; the rest of the message is free to change. The
        // exclamation icon sets the refusal apart from an ordinary notice.
        QVERIFY2(
            script.last().prompt.startsWith(QStringLiteral("La Información no ha sido guardada")),
            qPrintable(script.last().prompt));
        QCOMPARE(script.last().icon, int(ui::vbExclamation));
    }

    // A write the database refuses shows the database's error, and only that: the note is
    // there, so no "not found" follows it.
    void aRefusedWriteIsReportedOnce() {
        ui::DialogScript script;
        script.answer(ui::vbOK);
        run([&](QWidget* list) {
            createNote(list, QStringLiteral("rechazada"), [&](QWidget* entry) {
                // The trigger aborts each UPDATE on the table with its own text. It is made after
                // the note exists, so creating the note is not affected, and it disappears with
                // this test's database.
                sql(
                    QStringLiteral("CREATE TRIGGER rechazo BEFORE UPDATE ON Pirelda "
                                   "BEGIN SELECT RAISE(ABORT, 'escritura rechazada'); END"));
                // A box is changed before F11 so that the save has a new value to write and runs
                // into the trigger.
                QTest::keyClicks(child<QLineEdit>(entry, "Txt_PresCuit"),
                                 QStringLiteral("20123456789"));
                key(entry, Qt::Key_F11);
                key(entry, Qt::Key_Escape);
            });
            key(list, Qt::Key_Escape);
        });
        QCOMPARE(script.shown().size(), 1);
        QVERIFY2(script.last().prompt.contains(QStringLiteral("escritura rechazada")),
                 qPrintable(script.last().prompt));
    }

    // A note of two pages in two copies prints to one PDF in the order 1, 1, 2, 2, over the
    // pictures, with the fields where FormConfig puts them; a field FormConfig lacks is
    // reported once and not printed.
    void printsTwoPagesTwoCopies() {
        ui::DialogScript script;
        // The answers are used up in the order the boxes appear: saved, no second save, then an
        // entry and an OK for each refused count, the cancelled entry with its OK, and at last the
        // accepted count.
        script.answer(ui::vbOK);  // saved
        script.answer(ui::vbNo);  // no save before printing
        // Refused counts of copies are asked again; 2.5 rounds to 2 (halves to even).
        env_->setDecimalSeparator(u'.');
        // The count must lie between 1 and 9 after rounding. So 0.4 is refused as 0 and 9.6 as 10,
        // while text that is no number, or none at all, is refused as well.
        const QStringList refused = {QStringLiteral("0"),   QStringLiteral("10"),
                                     QStringLiteral("abc"), QString(),
                                     QStringLiteral("0.4"), QStringLiteral("9.6")};
        for (const QString& answer : refused)
            script.type(answer).answer(ui::vbOK);
        // Cancelling does not leave the print; it brings the same warning and the question comes
        // again.
        script.cancelInput().answer(ui::vbOK);
        script.type(QStringLiteral("2.5"));
        QString status;
        bool closeWasDisabled = false;
        run([&](QWidget* list) {
            createNote(list, QStringLiteral("impresa"), [&](QWidget* entry) {
                child<QLineEdit>(entry, "Txt_PresCuit")->setText(QStringLiteral("20-11111111-2"));
                // With this variable set, each of the three tabs is saved as a picture under the
                // given prefix, so "x" gives x1.png to x3.png. The first tab is put back in front
                // afterwards, and without the variable nothing is written.
                const QString keep = qEnvironmentVariable("PIRELDA_KEEP_ENTRY");
                if (!keep.isEmpty()) {
                    for (int tab = 0; tab < 3; ++tab) {
                        child<QTabWidget>(entry, "SSTab1")->setCurrentIndex(tab);
                        entry->grab().save(keep + QString::number(tab + 1) +
                                           QStringLiteral(".png"));
                    }
                    child<QTabWidget>(entry, "SSTab1")->setCurrentIndex(0);
                }
                child<QLineEdit>(entry, "Txt_PresTel")->setText(QStringLiteral("TELEFONO"));
                child<QCheckBox>(entry, "Chk_ChCertOrig")->setCheckState(Qt::Checked);
                setTextOf(entry, lines(20));
                key(entry, Qt::Key_F11);
                // The telephone was filled in and saved, so its absence from the paper can come
                // from this deletion alone. It has to happen before F12, because printing reads
                // the places from this table.
                sql(QStringLiteral("DELETE FROM FormConfig WHERE Campo = 'PresTel'"));
                onShown("Frm_Preview", [&](QWidget* preview) {
                    closeWasDisabled = !child<QPushButton>(preview, "Cmd_Close")->isEnabled();
                    // The print dialog opens while the preview is working, so the steps for it are
                    // registered as soon as the preview is up. The wait that follows lets events
                    // run, and the dialog is answered during it.
                    pireldadriver::acceptPrintDialog(printing::pdfPrinterName());
                    auto* close = child<QPushButton>(preview, "Cmd_Close");
                    QTRY_VERIFY_WITH_TIMEOUT(close->isEnabled(), 60000);
                    // The status is copied before the click that closes the window, and the checks
                    // are made once the run is over.
                    status = child<QPlainTextEdit>(preview, "txt_Status")->toPlainText();
                    close->click();
                });
                key(entry, Qt::Key_F12);
                key(entry, Qt::Key_Escape);
            });
            key(list, Qt::Key_Escape);
        });
        QVERIFY(closeWasDisabled);
        QCOMPARE(script.pending(), 0);
        // Box 0 is the saved message, 1 the question about saving before printing, 2 the first
        // question for copies and 3 the first warning. The indexes depend on this order.
        QCOMPARE(script.shown().at(1).title, QStringLiteral("Imprimir"));
        QCOMPARE(script.shown().at(2).prompt, QStringLiteral("¿Cuantas copias desea realizar?"));
        int warnings = 0;
        for (const ui::ShownDialog& box : script.shown())
            warnings += box.title == QLatin1String("Error al Imprimir. ") ? 1 : 0;
        // Six refused entries and the cancelled one give seven warnings. Each carries the same
        // title, by which they are told apart from the questions.
        QCOMPARE(warnings, int(refused.size()) + 1);
        QCOMPARE(script.shown().at(3).prompt,
                 QStringLiteral("El valor ingresado no es correcto,\r\ndebe ser un valor entre 1 "
                                "y 9 inclusive"));
        QCOMPARE(script.shown().at(3).icon, int(ui::vbExclamation));
        const QStringList statusLines = status.split(u'\n');
        QCOMPARE(statusLines.first(), QStringLiteral("Leyendo configuracion..."));
        // Twenty lines make two pages: 15 on the first and 5 on the continuation. With two copies
        // the form is loaded four times, yet the field without a place is reported once and not
        // for each sheet.
        QVERIFY(statusLines.contains(QStringLiteral("Paginas a procesar = 2")));
        QCOMPARE(statusLines.filter(QStringLiteral("Cargando diseño pirelda")).size(), 4);
        QCOMPARE(statusLines.filter(QStringLiteral("PresTel")).size(), 1);
        QVERIFY(statusLines.last().startsWith(QStringLiteral("Tiempo de proceso: ")));

        const QStringList pdfs = pdfprobe::files(env_->pdfDir());
        QCOMPARE(pdfs.size(), 1);
        QCOMPARE(pdfprobe::pageSizes(pdfs.first()).size(), 4);
        const QList<pdfprobe::Word> words = pdfprobe::words(pdfs.first());
        QMap<int, QStringList> byPage;
        // Keeps the first place found for each word, so a text that is printed on several sheets
        // is measured once.
        QMap<QString, pdfprobe::Word> first;
        for (const pdfprobe::Word& w : words) {
            byPage[w.page] << w.text;
            if (!first.contains(w.text))
                first.insert(w.text, w);
        }
        // Sheets 1 and 2 are the copies of the first page. The lists hold whole words and contains
        // compares whole entries, so renglon1 is not found by mistake inside renglon15. The X is
        // the mark of the checked box.
        for (int page : {1, 2}) {
            QVERIFY(byPage[page].contains(QStringLiteral("renglon1")));
            QVERIFY(byPage[page].contains(QStringLiteral("renglon15")));
            QVERIFY(!byPage[page].contains(QStringLiteral("renglon16")));
            QVERIFY(byPage[page].contains(QStringLiteral("X")));
        }
        // Sheets 3 and 4 are the copies of the continuation page. It carries the rest of the text
        // and repeats the CUIT.
        for (int page : {3, 4}) {
            QVERIFY(byPage[page].contains(QStringLiteral("renglon16")));
            QVERIFY(byPage[page].contains(QStringLiteral("renglon20")));
            QVERIFY(!byPage[page].contains(QStringLiteral("renglon1")));
            QVERIFY(byPage[page].contains(QStringLiteral("20-11111111-2")));
        }
        QVERIFY(!byPage[1].join(u' ').contains(QLatin1String("TELEFONO")));
        // Fields at their FormConfig places, shifted with the picture centred in 204 mm:
        // (204 - 177) / 2 = 13.5, whole millimetres.
        const QList<std::tuple<QString, QString>> fields = {
            {QStringLiteral("20-11111111-2"), QStringLiteral("PresCuit")},
            {QStringLiteral("renglon1"), QStringLiteral("AnxLine1")},
            {QStringLiteral("renglon16"), QStringLiteral("AnxContLine1")}};
        // Each text is paired with the field that places it. The places are read from the database
        // instead of being written here, so the check follows the layout that the first start
        // made.
        for (const auto& [text, field] : fields) {
            const double x =
                value(QStringLiteral("SELECT ValorX FROM FormConfig WHERE Campo = ?"), {field})
                    .toDouble();
            const double y =
                value(QStringLiteral("SELECT ValorY FROM FormConfig WHERE Campo = ?"), {field})
                    .toDouble();
            const pdfprobe::Word w = first.value(text);
            QVERIFY2(std::abs(w.xMin - (std::round(x) + 13.5)) < 1.0,
                     qPrintable(QStringLiteral("%1 at %2").arg(text).arg(w.xMin)));
            // The height has no shift, as the picture is centred across the sheet and not down it.
            // For a place of 30 mm the word must begin below 29.5 mm and end above 35 mm.
            QVERIFY2(w.yMin > std::round(y) - 0.5 && w.yMax < std::round(y) + 5,
                     qPrintable(QStringLiteral("%1 at %2").arg(text).arg(w.yMin)));
        }
        // The background picture is there: the first page's frames are dark lines.
        const QString png = env_->path(QStringLiteral("hoja"));
        // The first sheet alone is drawn, at 50 dots per inch. With -singlefile the page number is
        // left out of the name, so the result is hoja.png, which is read next.
        pdfprobe::run(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"),
                       QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                       QStringLiteral("1"), QStringLiteral("-singlefile"), pdfs.first(), png});
        const QImage page(png + QStringLiteral(".png"));
        QVERIFY(!page.isNull());
        // Set this variable to a path to keep the PDF after the test's folder is gone. QFile::copy
        // does not replace an existing file, so an old copy there stays as it was.
        const QString keep = qEnvironmentVariable("PIRELDA_KEEP_PDF");
        if (!keep.isEmpty())
            QFile::copy(pdfs.first(), keep);
        int dark = 0;
        const double dpm = 50 / 25.4;
        // At 50 dots per inch a millimetre is about 1.97 pixels. The frame's line lies half a
        // millimetre inside the picture, so at 13.5 + 0.5 = 14 mm, which is pixel column 28.
        const int frameX = int(std::lround((13.5 + 0.5) * dpm));
        for (int y = int(30 * dpm); y < int(250 * dpm); ++y) {
            // The line may fall up to two pixels to either side after rounding. The break counts a
            // row once, however many of its five pixels are dark.
            for (int dx = -2; dx <= 2; ++dx) {
                if (qGray(page.pixel(frameX + dx, y)) < 160) {
                    ++dark;
                    break;
                }
            }
        }
        // About 433 rows are searched, from 30 to 250 mm, and more than 295 of them, or 150 mm,
        // must be dark. Text alone could not fill that much of one narrow column, while gaps in
        // the frame are allowed.
        QVERIFY2(dark > int(150 * dpm), qPrintable(QString::number(dark)));
        // Each form's picture is held once, whatever the pages and copies that show it.
        QSet<QString> objects;
        int shown = 0;
        const QStringList rows =
            pdfprobe::run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdfs.first()})
                .split(u'\n');
        for (const QString& row : rows) {
            const QStringList columns = row.simplified().split(u' ');
            // In the listing of pdfimages the third column is the kind and the eleventh the object
            // number. The heading, the rule below it and masks fail this test and are not counted.
            if (columns.size() > 10 && columns.at(2) == QLatin1String("image")) {
                objects.insert(columns.at(10));
                ++shown;
            }
        }
        // Four sheets show a picture each, but there are two objects: one for the first page's
        // form and one for the continuation's. Four objects would mean that each copy had brought
        // its own.
        QCOMPARE(shown, 4);
        QCOMPARE(objects.size(), 2);
    }

    // Two stations have one note open; the other station saves first. Each save keeps what
    // the other wrote in other boxes; a box both changed is refused at the later save, which
    // keeps the clerk's text on screen and the other station's in the database.
    void twoStationsSaveOneNote_data() {
        QTest::addColumn<QString>("theirBox");
        QTest::addColumn<QString>("theirText");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("storedDom");
        QTest::addColumn<QString>("storedTel");
        // The station changes the telephone from 011-1234 and this clerk the address from Calle
        // Vieja. No column is written by both, so both new values must be stored.
        QTest::newRow("other boxes") << "Txt_PresTel"
                                     << "4444-5555" << kSaved << "Calle Mia 1"
                                     << "4444-5555";
        // Both change the address. The station's Calle Suya 2 is stored first and stays, and the
        // telephone, which neither touched, keeps 011-1234.
        QTest::newRow("same box") << "Txt_PresDom"
                                  << "Calle Suya 2" << kChangedElsewhere << "Calle Suya 2"
                                  << "011-1234";
    }
    void twoStationsSaveOneNote() {
        QFETCH(QString, theirBox);
        QFETCH(QString, theirText);
        QFETCH(QString, prompt);
        QFETCH(QString, storedDom);
        QFETCH(QString, storedTel);
        run([](QWidget* list) { key(list, Qt::Key_Escape); });  // the tables
        sql(
            QStringLiteral("INSERT INTO Pirelda (IdPirelda, Descripcion, Estado, PresDom, PresTel) "
                           "VALUES ('260101-100000', 'compartida', 'Creando', 'Calle Vieja', "
                           "'011-1234')"));
        ui::DialogScript script;
        script.answer(ui::vbOK);
        run([&](QWidget* list) {
            onShown("Frm_CargaDatos", [&](QWidget* entry) {
                // The other program starts once this window has loaded the note, and it is waited
                // for until it ends. The save below therefore starts from values that are out of
                // date, which is the case under test.
                OtherProgram station(
                    kStation, {QStringLiteral("note"), database(), QStringLiteral("260101-100000"),
                               theirBox, theirText});
                QVERIFY2(station.finish(60000) == 0,
                         qPrintable(station.errors() + station.lines().join(u'|')));
                const QStringList said = station.lines();
                QCOMPARE(said, QStringList{kSaved});
                auto* dom = child<QLineEdit>(entry, "Txt_PresDom");
                dom->setFocus();
                // Selecting everything makes the typing replace the old address; without it the
                // new text would be added to Calle Vieja.
                dom->selectAll();
                QTest::keyClicks(dom, QStringLiteral("Calle Mia 1"));
                key(entry, Qt::Key_F11);
                QCOMPARE(dom->text(), QStringLiteral("Calle Mia 1"));
                key(entry, Qt::Key_Escape);
            });
            key(list, Qt::Key_Return);
            key(list, Qt::Key_Escape);
        });
        // One box is expected here although two saves take place, because the other station shows
        // its own in its own process and reports it as a line.
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.last().prompt, prompt);
        QCOMPARE(value(QStringLiteral("SELECT PresDom FROM Pirelda")).toString(), storedDom);
        QCOMPARE(value(QStringLiteral("SELECT PresTel FROM Pirelda")).toString(), storedTel);
        QCOMPARE(value(QStringLiteral("SELECT Descripcion FROM Pirelda")).toString(),
                 QStringLiteral("compartida"));
    }

    // F11 saves the note the window shows, even when the list's first row is another note
    // (a later key, another station's).
    void saveKeysOnTheNoteShown() {
        run([](QWidget* list) { key(list, Qt::Key_Escape); });  // the tables
        // This key is the last second of a year 99, so it sorts after the key of a note made now.
        // A save that took its key from the list instead of the open window could then write to
        // this row.
        sql(
            QStringLiteral("INSERT INTO Pirelda (IdPirelda, Descripcion, Estado) "
                           "VALUES ('991231-235959', 'posterior', 'Creando')"));
        ui::DialogScript script;
        script.answer(ui::vbOK);
        run([&](QWidget* list) {
            createNote(list, QStringLiteral("mia"), [&](QWidget* entry) {
                auto* dom = child<QLineEdit>(entry, "Txt_PresDom");
                dom->setFocus();
                QTest::keyClicks(dom, QStringLiteral("Calle Mia 1"));
                key(entry, Qt::Key_F11);
                key(entry, Qt::Key_Escape);
            });
            key(list, Qt::Key_Escape);
        });
        QCOMPARE(script.last().prompt, kSaved);
        // COALESCE turns a NULL address into empty text, so the check passes whether the untouched
        // column was NULL or empty. What matters is that the clerk's address did not get there.
        QCOMPARE(value(QStringLiteral("SELECT COALESCE(PresDom, '') FROM Pirelda WHERE "
                                      "IdPirelda = '991231-235959'"))
                     .toString(),
                 QString());
        QCOMPARE(value(QStringLiteral("SELECT PresDom FROM Pirelda WHERE Descripcion = 'mia'"))
                     .toString(),
                 QStringLiteral("Calle Mia 1"));
    }

    // A box's length limits what a clerk types; a stored text longer than its box is shown
    // whole, and saving another box leaves it as stored.
    void longerStoredTextsStayWhole_data() {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("stored");
        // The stored text has 25 characters against the 13 the box accepts from the keyboard. The
        // other rows exceed their boxes in the same way: 3 against 2, and 68 against 60.
        QTest::newRow("CUIT of 13") << "PresCuit"
                                    << "Txt_PresCuit"
                                    << "20-12345678-9 y otro CUIT";
        QTest::newRow("sheets of 2") << "CntFsAdj"
                                     << "Txt_CntFsAdj"
                                     << "120";
        QTest::newRow("other papers of 60")
            << "TxtOtraDoc"
            << "Txt_OtraDoc" << QString(60, u'x') + QStringLiteral("-y sigue");
    }
    void longerStoredTextsStayWhole() {
        QFETCH(QString, column);
        QFETCH(QString, box);
        QFETCH(QString, stored);
        run([](QWidget* list) { key(list, Qt::Key_Escape); });  // the tables
        // The column name is filled in by arg, since it cannot be bound, and comes from the rows
        // above. The long text itself is bound as a value.
        sql(QStringLiteral("INSERT INTO Pirelda (IdPirelda, Descripcion, %1) "
                           "VALUES ('260101-100000', 'larga', ?)")
                .arg(column),
            {stored});
        ui::DialogScript script;
        script.answer(ui::vbOK);
        run([&](QWidget* list) {
            onShown("Frm_CargaDatos", [&](QWidget* entry) {
                auto* longBox = child<QLineEdit>(entry, qPrintable(box));
                QCOMPARE(longBox->text(), stored);
                longBox->setFocus();
                // The caret goes to the end without selecting anything. Had the text been
                // selected, the typed letters would replace it, and the box would have room for
                // them.
                longBox->end(false);
                QTest::keyClicks(longBox, QStringLiteral("zz"));
                QCOMPARE(longBox->text(), stored);  // no room to type
                auto* dom = child<QLineEdit>(entry, "Txt_PresDom");
                dom->setFocus();
                // Another box is changed so that the save has something to write. The long text
                // must not be written back cut to the length of its box.
                QTest::keyClicks(dom, QStringLiteral("Calle Mia 1"));
                key(entry, Qt::Key_F11);
                key(entry, Qt::Key_Escape);
            });
            key(list, Qt::Key_Return);
            key(list, Qt::Key_Escape);
        });
        QCOMPARE(script.last().prompt, kSaved);
        QCOMPARE(value(QStringLiteral("SELECT %1 FROM Pirelda").arg(column)).toString(), stored);
        QCOMPARE(value(QStringLiteral("SELECT PresDom FROM Pirelda")).toString(),
                 QStringLiteral("Calle Mia 1"));
    }

    // Every window of the note, each tab of the entry window shown in turn, reads whole.
    void windowsReadWhole() {
        // The picture is taken after the check, and a failed check leaves the lambda, so a window
        // with problems gets no screenshot from here.
        const auto fits = [](QWidget* window, const QString& shot) {
            const QStringList problems = LayoutCheck().problems(window);
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
            testing::saveScreenshot(window, shot);
        };
        ui::DialogScript script;
        run([&](QWidget* list) {
            onShown("Frm_GuardaDatos", [&](QWidget* create) {
                fits(create, QStringLiteral("pirelda_new"));
                QTest::keyClicks(child<QLineEdit>(create, "Txt_Descripcion"),
                                 QStringLiteral("vista"));
                onShown("Frm_CargaDatos", [&](QWidget* entry) {
                    auto* tabs = child<QTabWidget>(entry, "SSTab1");
                    // The tabs are shown from last to first, so the window ends on the first one.
                    // Index 2 is saved under the name ending in tab3.
                    for (int t = tabs->count() - 1; t >= 0; --t) {
                        tabs->setCurrentIndex(t);
                        fits(entry, QStringLiteral("pirelda_entry_tab%1").arg(t + 1));
                    }
                    key(entry, Qt::Key_Escape);
                });
                key(create, Qt::Key_Return);
            });
            key(list, Qt::Key_Insert);
            // The list is measured after the note has been created, so that a filled row is judged
            // too and not the headings alone. Escape in the confirmation below leaves that note in
            // place.
            fits(list, QStringLiteral("pirelda_list"));
            onShown("Frm_PireldaBorra", [&](QWidget* confirm) {
                fits(confirm, QStringLiteral("pirelda_delete"));
                key(confirm, Qt::Key_Escape);
            });
            key(list, Qt::Key_Delete);
            key(list, Qt::Key_Escape);
        });
    }

    // Enter on the last box of Part II lands on the note's text, past the counters above it.
    void enterFromOtherPapersGoesToTheText() {
        run([](QWidget* list) {
            createNote(list, QStringLiteral("foco"), [](QWidget* entry) {
                child<QTabWidget>(entry, "SSTab1")->setCurrentIndex(1);
                auto* otherPapers = child<QLineEdit>(entry, "Txt_OtraDoc");
                otherPapers->setFocus();
                key(entry, Qt::Key_Return);
                // The focus moves to a box on another tab and may arrive after the key has been
                // handled, so the comparison is repeated until it holds or the time runs out.
                QTRY_COMPARE(QApplication::focusWidget()->objectName(),
                             QStringLiteral("Txt_PireldaText"));
                key(entry, Qt::Key_Escape);
            });
            key(list, Qt::Key_Escape);
        });
    }

    // Enter on the description moves to the first box of Part I, so what the clerk types next
    // lands there and not on the tabs.
    void enterFromDescriptionGoesToTheFirstBox() {
        run([](QWidget* list) {
            createNote(list, QStringLiteral("desde la descripcion"), [](QWidget* entry) {
                auto* description = child<QLineEdit>(entry, "Txt_Descripcion");
                description->setFocus();
                key(entry, Qt::Key_End);
                key(entry, Qt::Key_Return);
                // The digits go to whatever has the focus, not to a box named here. If Enter had
                // led to the tabs or another box, PresCuit would stay empty and the next check
                // would fail.
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("20123456789"));
                QCOMPARE(child<QLineEdit>(entry, "Txt_PresCuit")->text(),
                         QStringLiteral("20123456789"));
                QCOMPARE(child<QTabWidget>(entry, "SSTab1")->currentIndex(), 0);
                key(entry, Qt::Key_Escape);
            });
            key(list, Qt::Key_Escape);
        });
    }

    // The state of a new note is legible on its grey band, and the list shows keys whole.
    void stateAndKeysReadWhole() {
        run([](QWidget* list) {
            createNote(list, QStringLiteral("legible"), [](QWidget* entry) {
                auto* state = child<QLineEdit>(entry, "Txt_Estado");
                QCOMPARE(state->text(), QStringLiteral("Creando"));
                // The box is drawn to a picture because its text property cannot tell whether the
                // letters can be read. Pale letters on grey would leave few pixels under 96; more
                // than 20 are needed.
                const QImage picture = state->grab().toImage();
                int dark = 0;
                for (int y = 0; y < picture.height(); ++y)
                    for (int x = 0; x < picture.width(); ++x)
                        dark += qGray(picture.pixel(x, y)) < 96 ? 1 : 0;
                QVERIFY2(dark > 20, qPrintable(QString::number(dark)));
                key(entry, Qt::Key_Escape);
            });
            QTableWidget* keys = grid(list);
            // The key's width in the list's own font plus 8 pixels for the margins has to fit the
            // first column, or its end would be cut off.
            const int needed = keys->fontMetrics().horizontalAdvance(cell(list, 1, 0)) + 8;
            QVERIFY2(
                needed <= keys->columnWidth(0),
                qPrintable(QStringLiteral("%1 px in %2").arg(needed).arg(keys->columnWidth(0))));
            key(list, Qt::Key_Escape);
        });
    }

    // The note's text lines where a first start puts them, on the first page and on a
    // continuation page: evenly spaced, and none touching the next.
    void textLinesEvenlySpaced() {
        ui::DialogScript script;
        script.answer(ui::vbOK);  // saved
        script.answer(ui::vbNo);  // no save before printing
        script.type(QStringLiteral("1"));
        // The recorder must exist before printing starts. It notes each item with its rectangle,
        // which gives exact places without measuring a drawn page.
        printing::Recorder recorder;
        run([&](QWidget* list) {
            createNote(list, QStringLiteral("renglones"), [&](QWidget* entry) {
                // Forty lines fill both pages to the end, 15 and 25, so each line place of the two
                // layouts is checked. One copy is asked for, which gives two recorded pages.
                setTextOf(entry, lines(40));
                key(entry, Qt::Key_F11);
                onShown("Frm_Preview", [&](QWidget* preview) {
                    pireldadriver::acceptPrintDialog(printing::pdfPrinterName());
                    auto* close = child<QPushButton>(preview, "Cmd_Close");
                    QTRY_VERIFY_WITH_TIMEOUT(close->isEnabled(), 60000);
                    close->click();
                });
                key(entry, Qt::Key_F12);
                key(entry, Qt::Key_Escape);
            });
            key(list, Qt::Key_Escape);
        });
        QCOMPARE(script.pending(), 0);
        QCOMPARE(recorder.documents().size(), 1);
        const QList<printing::PrintedPage>& pages = recorder.documents().first().pages;
        QCOMPARE(pages.size(), 2);
        for (int p = 0; p < 2; ++p) {
            QList<QRectF> cells;
            // Other fields on the page are left out by kind and by the beginning of the text, so
            // what remains are the note's own lines.
            for (const printing::PrintedItem& item : pages.at(p).items)
                if (item.kind == printing::PrintedItem::Text &&
                    item.text.startsWith(QStringLiteral("renglon")))
                    cells << item.rect;
            QCOMPARE(cells.size(), p == 0 ? 15 : 25);
            std::sort(cells.begin(), cells.end(),
                      [](const QRectF& a, const QRectF& b) { return a.top() < b.top(); });
            // The distance between the first two lines is the measure for the rest. Comparing each
            // pair with it finds a single line that is out of place, even if the page as a whole
            // has the right height.
            const double pitch = cells.at(1).top() - cells.at(0).top();
            for (qsizetype i = 1; i < cells.size(); ++i) {
                const QString where = QStringLiteral("page %1, line %2 at %3 mm, line %4 at %5 mm")
                                          .arg(p + 1)
                                          .arg(i)
                                          .arg(cells.at(i - 1).top())
                                          .arg(i + 1)
                                          .arg(cells.at(i).top());
                QVERIFY2(std::abs(cells.at(i).top() - cells.at(i - 1).top() - pitch) < 1e-6,
                         qPrintable(where));
                // Even spacing alone would allow lines that overlap by the same amount throughout,
                // so the bottom of each must also lie above the top of the next.
                QVERIFY2(cells.at(i - 1).bottom() < cells.at(i).top(), qPrintable(where));
            }
        }
    }
};

QTEST_MAIN(TestPireldaComponent)
#include "tst_PireldaComponent.moc"
