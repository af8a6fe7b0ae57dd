// The deposit slip through its component, as the launcher creates it: the connection of entity
// BOLDEP lent by the data-access manager, the windows driven from the keyboard.
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest/QTest>

#include "ComponentFixture.h"
#include "LayoutCheck.h"
#include "OstrabeManager.h"
#include "PdfProbe.h"
#include "PireldaDriver.h"
#include "TestHelpers.h"
#include "paths/Paths.h"
#include "printing/Printers.h"
#include "ui/DialogScript.h"
#include "ui/MsgBox.h"
#include "vb/VbError.h"

using automation::Arg;
using automation::Object;
using pireldadriver::child;
using pireldadriver::key;
using pireldadriver::onShown;

namespace {

// A picture of the window to look at, when OSTRABE_SCREENSHOTS names a folder.
void keepPicture(QWidget* window, const QString& suffix = QString()) {
    // An unset or empty variable gives an empty folder, so an ordinary run saves nothing. The file
    // is named after the window's object name plus `suffix`; two pictures of one window need
    // different suffixes, as "-I" and "-II" below, or the second overwrites the first.
    const QString folder = qEnvironmentVariable("OSTRABE_SCREENSHOTS");
    if (!folder.isEmpty())
        window->grab().save(folder + u'/' + window->objectName() + suffix + QStringLiteral(".png"));
}

}  // namespace

// Each test starts one or more list sessions with run() and nests its steps: a window's steps are
// registered with onShown before the key that opens it, and run inside that key press. When run()
// returns the list is closed, so the locals captured by reference are filled and can be compared.
class TestOstrabeComponent : public QObject {
    Q_OBJECT
private:
    // Declared before manager_, so even the implicit destruction, which goes in reverse order,
    // releases the manager ahead of the fixture that created it.
    std::unique_ptr<ComponentFixture> fixture_;
    Object manager_;

    QString database() const {
        return fixture_->env().path(QStringLiteral("Formularios/db/boldep.mdb"));
    }
    // Asked of the fixture at each use, never kept by a test, because tests close the databases
    // half-way and then query again.
    SqlProbe& db() { return fixture_->database(database()); }

    // Builds a new component object for each session and sets its connection, forms folder and
    // printer before IniciaProyecto opens the list. The object is local, so it is released when
    // the session ends, while manager_ stays for the next one.
    void run(std::function<void(QWidget*)> atList) {
        try {
            Object slip = fixture_->create(QStringLiteral("Ostrabe.Cls_Main"));
            const Object conn =
                manager_
                    .call(QStringLiteral("getDataConnectionByEntity"), {QStringLiteral("BOLDEP")})
                    .toObject();
            slip.call(QStringLiteral("setCorvaneConn"), {Arg(conn)});
            slip.let(QStringLiteral("FRMDIR"), fixture_->env().path(QStringLiteral("Formularios")) +
                                                   QStringLiteral("\\Forms"));
            slip.let(QStringLiteral("PRGPRINTER"), printing::pdfPrinterName());
            // Must come before IniciaProyecto, since the list is shown during that call. The move
            // leaves `atList` unusable afterwards.
            onShown("Frm_NotaCreditoListado", std::move(atList));
            slip.call(QStringLiteral("IniciaProyecto"));
        } catch (const vb::Error& e) {
            // QFAIL returns from run() only. The failure is recorded, but the test that called
            // run() goes on with its next statement.
            QFAIL(qPrintable(e.source() + QStringLiteral(": ") + e.description()));
        }
    }

    // Found by type and not by name, which relies on the list window holding a single table.
    static QTableWidget* grid(QWidget* list) { return list->findChild<QTableWidget*>(); }
    // A position without an item reads as an empty string, so a missing row shows up as a failed
    // comparison instead of a null access. Slips start at row 1: the tests count one row more than
    // there are slips.
    static QString cell(QWidget* list, int row, int col) {
        const QTableWidgetItem* item = grid(list)->item(row, col);
        return item ? item->text() : QString();
    }
    // Selecting everything first makes the first typed character replace the old text. With an
    // empty `text` no key is sent, so the old contents stay in the box, merely selected.
    static void type(QWidget* entry, const char* box, const QString& text) {
        auto* edit = child<QLineEdit>(entry, box);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

private Q_SLOTS:
    // Qt Test calls this before each test and before each data row, so files removed or rows
    // inserted by one case are not carried into the next fixture.
    void init() {
        fixture_ = std::make_unique<ComponentFixture>(u',');
        QVERIFY2(fixture_->ready(), qPrintable(fixture_->problems().join(u'\n')));
        // startManager gives back a null object when the parameters could not be read; stopping
        // here keeps run() from asking it for a connection.
        manager_ = ostrabedriver::startManager(*fixture_);
        QVERIFY(!manager_.isNothing());
    }

    void cleanup() {
        manager_.reset();
        fixture_.reset();
    }

    // F12 prints every slip, oldest key first, whichever is chosen, on the default printer
    // without a dialog; with no slips it prints nothing.
    void listReport() {
        ui::DialogScript script;  // no box may show
        // The first session runs on an empty table. Its lack of output is checked at once, and the
        // single file expected after the second session confirms it again.
        run([](QWidget* list) {
            key(list, Qt::Key_F12);
            key(list, Qt::Key_Escape);
        });
        QCOMPARE(pdfprobe::files(fixture_->env().pdfDir()).size(), 0);
        // Stored in neither ascending nor descending order (260102, 260101, 260103), so a report
        // that follows the insertion or simply reverses the sort cannot pass.
        const QStringList keys = {QStringLiteral("260102-090000"), QStringLiteral("260101-100000"),
                                  QStringLiteral("260103-080000")};
        // The name carries only the six leading digits, as in "Boleta 260102". The search below
        // compares whole words with the full key "260102-090000", so the name is not counted as a
        // second hit.
        for (const QString& k : keys)
            db().exec(QStringLiteral("INSERT INTO NotaCredito (IdOperacion, NombreDescr, Estado, "
                                     "Fecha, NroDestinacion) VALUES (?, ?, 'Creando', '01/01/26', "
                                     "'26001IC04000123A')"),
                      {k, QStringLiteral("Boleta ") + k.left(6)});
        db().close();
        run([](QWidget* list) {
            QCOMPARE(grid(list)->rowCount(), 4);
            key(list, Qt::Key_F12);
            key(list, Qt::Key_Escape);
        });
        QCOMPARE(script.shown().size(), 0);
        const QStringList pdfs = pdfprobe::files(fixture_->env().pdfDir());
        QCOMPARE(pdfs.size(), 1);
        QList<double> tops;
        QStringList words;
        // The probe yields single words, so the title can only be looked for in the joined text,
        // while a key, having no blanks, is matched as one word.
        for (const pdfprobe::Word& w : pdfprobe::words(pdfs.first())) {
            words << w.text;
            if (keys.contains(w.text))
                tops << w.yMin;
        }
        QVERIFY2(words.join(u' ').contains(QStringLiteral("BOLETAS EMITIDAS / EN PROCESO")),
                 qPrintable(words.join(u' ')));
        // Three hits mean each slip was printed, and they also guard the fixed indexes used on
        // `tops` below.
        QCOMPARE(tops.size(), 3);
        // In the page's order: 260101, then 260102, then 260103.
        QList<QString> order;
        // Walks the words in the same sequence as the loop above, so entry i of `order` belongs to
        // entry i of `tops`. The names alone would only show the order of extraction; the growing
        // yMin shows that the lines really stand one under another.
        for (const pdfprobe::Word& w : pdfprobe::words(pdfs.first()))
            if (keys.contains(w.text))
                order << w.text;
        QCOMPARE(order, (QList<QString>{keys.at(1), keys.at(0), keys.at(2)}));
        QVERIFY(tops.at(0) < tops.at(1) && tops.at(1) < tops.at(2));
        // Only for looking at: with -singlefile, pdftoppm writes the first page alone and adds no
        // page number to the name.
        if (!qEnvironmentVariableIsEmpty("COMEX_SCREENSHOTS"))
            pdfprobe::run(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                           QStringLiteral("-singlefile"), pdfs.first(),
                           QStringLiteral(COMEX_TEST_SCREENSHOT_DIR "/ostrabe-DataReport2")});
    }

    // The list's corner pictures from the forms folder: a missing one leaves its corner empty
    // and the list opens all the same; a click on the close picture closes the list.
    void cornerPictures_data() {
        QTest::addColumn<bool>("closeMissing");
        QTest::newRow("all three") << false;
        QTest::newRow("cls.crn missing") << true;
    }
    void cornerPictures() {
        QFETCH(bool, closeMissing);
        // Done before the session starts, so the list never sees the file. The removal itself is
        // verified, because with a wrong path the row would otherwise run with all three pictures
        // in place.
        if (closeMissing)
            QVERIFY(QFile::remove(
                paths::resolve(fixture_->env().path(QStringLiteral("Formularios/FORMS/cls.crn")))));
        ui::DialogScript script;  // no box may show
        // Starts false and is set only inside the steps, so the check after run() also fails when
        // the list was never shown.
        bool closed = false;
        run([&](QWidget* list) {
            QCOMPARE(child<QLabel>(list, "Img_Min")->pixmap().isNull(), false);
            QCOMPARE(child<QLabel>(list, "Img_Rest")->pixmap().isNull(), false);
            QCOMPARE(child<QLabel>(list, "Img_Close")->pixmap().isNull(), closeMissing);
            QVERIFY(!child<QLabel>(list, "Lbl_DisplayFecha")->text().isEmpty());
            QCOMPARE(grid(list)->rowCount(), 1);
            QCOMPARE(LayoutCheck().problems(list), QStringList());
            testing::saveScreenshot(list, QStringLiteral("ostrabe-Frm_NotaCreditoListado"));
            // The label is clicked in both data rows: without its picture it must still close the
            // list.
            QTest::mouseClick(child<QLabel>(list, "Img_Close"), Qt::LeftButton);
            closed = !list->isVisible();
            // Closes a list that ignored the click, so that run() can return and the failure is
            // reported by the check on `closed`.
            if (!closed)
                key(list, Qt::Key_Escape);
        });
        QVERIFY(closed);
        QCOMPARE(script.shown().size(), 0);
    }

    // Insert, a name, Enter; amounts typed and formatted by Enter, the total and its words
    // computed, the office found by its code; F11 saves, the list shows it, Enter reopens it
    // with everything in place, Delete removes it.
    void createSaveReloadDelete() {
        // Six answers are queued although one box is expected. A surplus box is then answered and
        // turns up by its text in the comparison of prompts, instead of halting the session.
        ui::DialogScript script;
        for (int i = 0; i < 6; ++i)
            script.answer(ui::vbOK);
        QString created;
        run([&](QWidget* list) {
            QCOMPARE(grid(list)->rowCount(), 1);
            onShown("Frm_NotaCreditoGuardar", [&](QWidget* create) {
                auto* name = child<QLineEdit>(create, "txt_NombDescr");
                name->setFocus();
                QTest::keyClicks(name, QStringLiteral("Boleta de prueba"));
                onShown("Frm_NotaCredito", [&](QWidget* entry) {
                    // The key is given when the slip is created, so it is read here to recognise
                    // the slip's row in the list later.
                    created = child<QLineEdit>(entry, "txt_IdOperacion")->text();
                    QCOMPARE(child<QLineEdit>(entry, "txt_Estado")->text(),
                             QStringLiteral("Creando"));
                    type(entry, "txt_Codigo", QStringLiteral("073"));
                    key(entry, Qt::Key_Return);
                    QCOMPARE(child<QComboBox>(entry, "cbx_Aduanade")->currentText(),
                             QStringLiteral("EZEIZA"));
                    type(entry, "txt_ImporteEfectivo", QStringLiteral("12,5"));
                    key(entry, Qt::Key_Return);
                    QCOMPARE(child<QLineEdit>(entry, "txt_ImporteEfectivo")->text(),
                             QStringLiteral("12,50"));
                    // The total must follow from both amounts: 12,50 + 100 = 112,50, although the
                    // second was typed without decimals.
                    type(entry, "txt_ImporteOtros", QStringLiteral("100"));
                    key(entry, Qt::Key_Return);
                    QCOMPARE(child<QLineEdit>(entry, "txt_ImporteTotal")->text(),
                             QStringLiteral("112,50"));
                    QVERIFY(!child<QPlainTextEdit>(entry, "txt_ImporteLetras")
                                 ->toPlainText()
                                 .isEmpty());
                    // Both pages of the tab are pictured, and the first one is brought back before
                    // saving.
                    child<QTabWidget>(entry, "SSTab1")->setCurrentIndex(1);
                    keepPicture(entry, QStringLiteral("-II"));
                    child<QTabWidget>(entry, "SSTab1")->setCurrentIndex(0);
                    keepPicture(entry, QStringLiteral("-I"));
                    key(entry, Qt::Key_F11);
                    key(entry, Qt::Key_Escape);
                });
                // Runs before the entry steps written above it: those were only registered, and
                // wait for the Enter on the next line to open their window.
                keepPicture(create);
                key(create, Qt::Key_Return);
            });
            // Returns once the name dialog and the entry window are both closed, so the list can
            // be checked straight away.
            key(list, Qt::Key_Insert);
            QCOMPARE(grid(list)->rowCount(), 2);
            QCOMPARE(cell(list, 1, 0), created);
            QCOMPARE(cell(list, 1, 3), QStringLiteral("Creando"));
            // The date the slip was created with survives the first save.
            QCOMPARE(cell(list, 1, 2), QDate::currentDate().toString(QStringLiteral("dd/MM/yy")));
            // Opens the slip again from the list, so the amounts and the office compared here are
            // those that were stored, not those still standing in the boxes typed into.
            onShown("Frm_NotaCredito", [](QWidget* entry) {
                QCOMPARE(child<QLineEdit>(entry, "txt_ImporteEfectivo")->text(),
                         QStringLiteral("12,50"));
                QCOMPARE(child<QLineEdit>(entry, "txt_ImporteTotal")->text(),
                         QStringLiteral("112,50"));
                QCOMPARE(child<QComboBox>(entry, "cbx_Aduanade")->currentText(),
                         QStringLiteral("EZEIZA"));
                key(entry, Qt::Key_Escape);
            });
            key(list, Qt::Key_Return);
            onShown("Frm_NotaCreditoBorra", [](QWidget* confirm) {
                keepPicture(confirm);
                key(confirm, Qt::Key_Return);
            });
            keepPicture(list);
            key(list, Qt::Key_Delete);
            QCOMPARE(grid(list)->rowCount(), 1);
            key(list, Qt::Key_Escape);
        });
        QStringList prompts;
        for (const auto& shown : script.shown())
            prompts << shown.prompt;
        // Saving gives the only box of the whole round; creating, reopening and deleting must stay
        // silent, since any further prompt would be joined after a "|".
        QCOMPARE(prompts.join(u'|'), QStringLiteral("La Información ha sido guardada con exito"));
        QCOMPARE(db().count(QStringLiteral("NotaCredito")), 0);
    }

    // The new-slip dialog shows the slip's own key legend, whole.
    void newSlipDialogLegend() {
        ui::DialogScript script;  // no box may show
        run([&](QWidget* list) {
            onShown("Frm_NotaCreditoGuardar", [&](QWidget* create) {
                QCOMPARE(child<QLabel>(create, "lbl_Opciones")->text(),
                         QStringLiteral("[ENTER] Aceptar / Guardar  -  [ESC]  Salir / Cancelar"));
                QCOMPARE(LayoutCheck().problems(create), QStringList());
                // Leaving with Escape must create nothing, which the count of stored rows confirms
                // at the end.
                key(create, Qt::Key_Escape);
            });
            key(list, Qt::Key_Insert);
            key(list, Qt::Key_Escape);
        });
        QCOMPARE(script.shown().size(), 0);
        QCOMPARE(db().count(QStringLiteral("NotaCredito")), 0);
    }

    // The entry window opens on the account number, the first box, for a new slip as for one
    // opened from the list.
    void entryOpensOnTheAccountNumber() {
        ui::DialogScript script;  // no box may show
        QString first;
        QString reopened;
        run([&](QWidget* list) {
            onShown("Frm_NotaCreditoGuardar", [&](QWidget* create) {
                QTest::keyClicks(child<QLineEdit>(create, "txt_NombDescr"), QStringLiteral("k"));
                onShown("Frm_NotaCredito", [&](QWidget* entry) {
                    // Read before any key is sent to the window, since a key could move the focus.
                    first = QApplication::focusWidget()->objectName();
                    key(entry, Qt::Key_Escape);
                });
                key(create, Qt::Key_Return);
            });
            key(list, Qt::Key_Insert);
            // The entry was left with Escape and never saved with F11, yet the slip can be opened
            // from the list: its row is stored on creation.
            onShown("Frm_NotaCredito", [&](QWidget* entry) {
                reopened = QApplication::focusWidget()->objectName();
                key(entry, Qt::Key_Escape);
            });
            key(list, Qt::Key_Return);
            key(list, Qt::Key_Escape);
        });
        QCOMPARE(first, QStringLiteral("txt_CuentaNro"));
        QCOMPARE(reopened, QStringLiteral("txt_CuentaNro"));
        QCOMPARE(script.shown().size(), 0);
    }

    // Enter in an empty amount leaves it empty and still sums; a cleared total has no words and
    // shows no box; Up goes back one box.
    void entryKeys() {
        ui::DialogScript script;  // any box would fail the test
        run([&](QWidget* list) {
            onShown("Frm_NotaCreditoGuardar", [&](QWidget* create) {
                QTest::keyClicks(child<QLineEdit>(create, "txt_NombDescr"), QStringLiteral("k"));
                onShown("Frm_NotaCredito", [&](QWidget* entry) {
                    // A widget on a hidden tab page cannot hold the focus, so the second page is
                    // brought up before the focus is compared.
                    child<QTabWidget>(entry, "SSTab1")->setCurrentIndex(1);
                    type(entry, "txt_ImporteEfectivo", QStringLiteral("3"));
                    key(entry, Qt::Key_Return);
                    auto* cheque = child<QLineEdit>(entry, "txt_ImporteChequeCert");
                    QCOMPARE(QApplication::focusWidget(),
                             child<QWidget>(entry, "txt_ChequeCertNro"));
                    // Enter on the cash amount went to the certified cheque's number and not to
                    // its amount, so this box is focused by hand. Left empty, it must not be
                    // turned into a zero amount, and the total stays 3,00.
                    cheque->setFocus();
                    key(entry, Qt::Key_Return);
                    QCOMPARE(cheque->text(), QString());
                    QCOMPARE(child<QLineEdit>(entry, "txt_ImporteTotal")->text(),
                             QStringLiteral("3,00"));
                    auto* letras = child<QPlainTextEdit>(entry, "txt_ImporteLetras");
                    QVERIFY(letras->toPlainText().contains(QStringLiteral("Tres")));
                    // Typing an empty text only focuses and selects the box; the clear() on the
                    // next line is what empties it.
                    type(entry, "txt_ImporteTotal", QString());
                    child<QLineEdit>(entry, "txt_ImporteTotal")->clear();
                    QCOMPARE(letras->toPlainText(), QString());
                    // Text that is no number must give neither words nor an error box.
                    type(entry, "txt_ImporteTotal", QStringLiteral("abc"));
                    QCOMPARE(letras->toPlainText(), QString());
                    child<QLineEdit>(entry, "txt_Cheque24hs")->setFocus();
                    key(entry, Qt::Key_Up);
                    // Retries until the focus has arrived or the time runs out, so the check does
                    // not depend on the move being finished when the key press returns.
                    QTRY_COMPARE(QApplication::focusWidget(),
                                 child<QWidget>(entry, "txt_ImporteLineaBlanca"));
                    key(entry, Qt::Key_Escape);
                });
                key(create, Qt::Key_Return);
            });
            key(list, Qt::Key_Insert);
            key(list, Qt::Key_Escape);
        });
        QCOMPARE(script.shown().size(), 0);
    }

    // A slip another station deleted meanwhile: Delete says "vacio" and the list shows the
    // slips still stored.
    void deleteOfAGoneSlipReloadsTheList() {
        // The insert is checked for an SQL error, since without both rows the counts below would
        // fail for a misleading reason.
        QVERIFY(db().exec(QStringLiteral("INSERT INTO NotaCredito (IdOperacion, NombreDescr) "
                                         "VALUES ('200101-000000', 'queda'), "
                                         "('300101-000000', 'borrada')"))
                    .lastError()
                    .type() == QSqlError::NoError);
        fixture_->closeDatabases();
        ui::DialogScript script;
        script.answer(ui::vbOK);  // "vacio"
        run([&](QWidget* list) {
            // Two slips and the extra row make three. The list puts the newest key first, the
            // reverse of the printed report, so row 1 is the slip about to vanish.
            QCOMPARE(grid(list)->rowCount(), 3);
            QCOMPARE(cell(list, 1, 0), QStringLiteral("300101-000000"));
            // Deleted behind the open list, which still shows the row; the Delete key below
            // therefore acts on a slip that is no longer stored.
            db().exec(
                QStringLiteral("DELETE FROM NotaCredito WHERE IdOperacion = '300101-000000'"));
            fixture_->closeDatabases();
            // Enter meets the missing row and raises the box; Escape then leaves the confirmation,
            // a step that an ordinary deletion does not need.
            onShown("Frm_NotaCreditoBorra", [](QWidget* confirm) {
                key(confirm, Qt::Key_Return);
                key(confirm, Qt::Key_Escape);
            });
            key(list, Qt::Key_Delete);
            QCOMPARE(grid(list)->rowCount(), 2);
            QCOMPARE(cell(list, 1, 0), QStringLiteral("200101-000000"));
            key(list, Qt::Key_Escape);
        });
        QCOMPARE(script.last().prompt, QStringLiteral("vacio"));
    }

    // A slip another station deleted meanwhile: F11 says the typing was not kept.
    void saveReachingNoRowSaysSo() {
        ui::DialogScript script;
        script.answer(ui::vbOK);
        run([&](QWidget* list) {
            onShown("Frm_NotaCreditoGuardar", [&](QWidget* create) {
                QTest::keyClicks(child<QLineEdit>(create, "txt_NombDescr"), QStringLiteral("x"));
                onShown("Frm_NotaCredito", [&](QWidget* entry) {
                    // The new slip's row already exists while its entry window is open. Emptying
                    // the table here leaves F11 with no row to write to.
                    db().exec(QStringLiteral("DELETE FROM NotaCredito"));
                    fixture_->closeDatabases();
                    child<QTabWidget>(entry, "SSTab1")->setCurrentIndex(1);
                    keepPicture(entry, QStringLiteral("-II"));
                    child<QTabWidget>(entry, "SSTab1")->setCurrentIndex(0);
                    keepPicture(entry, QStringLiteral("-I"));
                    key(entry, Qt::Key_F11);
                    key(entry, Qt::Key_Escape);
                });
                keepPicture(create);
                key(create, Qt::Key_Return);
            });
            key(list, Qt::Key_Insert);
            key(list, Qt::Key_Escape);
        });
        // No answer left over proves that the box was really shown, before its text is compared.
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.last().prompt, QStringLiteral("La Información no fue guardada"));
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// after it, or the program does not link.
QTEST_MAIN(TestOstrabeComponent)
#include "tst_OstrabeComponent.moc"
