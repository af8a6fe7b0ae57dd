// The certificate-of-origin component as the host customs product starts it: created by
// identifier over the host stand-in's demo databases, its folders and printer handed over,
// its windows driven from the keyboard, its pages recorded or printed to PDF.
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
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
#include "FormBoxes.h"
#include "LayoutCheck.h"
#include "OtherProgram.h"
#include "PdfProbe.h"
#include "PireldaDriver.h"
#include "TestHelpers.h"
#include "TypedNumberCases.h"
#include "host/HostSetup.h"
#include "ini/Ini.h"
#include "paths/Paths.h"
#include "printing/Printers.h"
#include "printing/Recorder.h"
#include "settings/Settings.h"
#include "ui/DialogScript.h"
#include "ui/MsgBox.h"
#include "vb/VbError.h"

using automation::Arg;
using automation::Object;
using pireldadriver::child;
using pireldadriver::key;
using pireldadriver::onShown;

namespace {

// Starts Caldoria.Cls_Main through automation, works its windows with keys and clicks, and then
// checks the databases, the INI file, the recorded pages or the PDF files. The handler of a window
// is registered with onShown() before the key or click that opens it, because the checks after
// that key count on the window having come and gone. Message boxes take their answers from a
// DialogScript, queued beforehand in the order the boxes come. The tests' own SQL connections are
// closed before the component goes to work on the same files.
const QString kSaved = QStringLiteral("La Información ha sido guardada con exito");
// The prompt of a save in which both stations changed the same box;
// twoStationsSaveOneCertificate() compares it whole.
const QString kChangedElsewhere =
    QStringLiteral("El registro fue modificado en otro puesto; no se guarda.");
// Path of the program that plays the other station, a string the build defines as FORMS_STATION.
const QString kStation = QStringLiteral(FORMS_STATION);

// Looks a window up by object name among the top-level widgets. A hidden one does not count, so a
// window that is closed but not yet destroyed is already gone for the callers that wait for a null
// result.
QWidget* shownWindow(const char* name) {
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows)
        if (w->objectName() == QLatin1String(name) && w->isVisible())
            return w;
    return nullptr;
}

// A cell without an item and a cell with an empty text both give an empty string. Row 0 is the
// heading row, so data starts at row 1.
QString cell(QWidget* window, const char* grid, int row, int col) {
    const QTableWidgetItem* item = child<QTableWidget>(window, grid)->item(row, col);
    return item ? item->text() : QString();
}

// Counts the heading row too: an empty list has one row and a list of one certificate has two.
int rows(QWidget* window, const char* grid) {
    return child<QTableWidget>(window, grid)->rowCount();
}

QString boxText(QWidget* window, const char* name) {
    // Tried first because a box of several lines is no QLineEdit. Its text comes back with a bare
    // line feed between lines, also where the database holds carriage return and line feed.
    if (auto* many = window->findChild<QPlainTextEdit*>(QString::fromLatin1(name)))
        return many->toPlainText();
    return child<QLineEdit>(window, name)->text();
}

// Replaces the content of a box. An empty text just clears it, which is how keys() asks for a
// generated key. The name must belong to a QLineEdit or a QPlainTextEdit, as the last branch takes
// the latter for granted. A failed QVERIFY2 marks the test as failed but returns from this helper
// alone, not from the caller.
void typeInto(QWidget* window, const char* name, const QString& text) {
    QWidget* box = window->findChild<QWidget*>(QString::fromLatin1(name));
    QVERIFY2(box, name);
    box->setFocus();
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->clear();
    else if (auto* many = qobject_cast<QPlainTextEdit*>(box))
        many->clear();
    bool ascii = true;
    for (QChar c : text)
        ascii = ascii && c.unicode() < 128;
    // One accented letter is enough to send the whole text through insert(), which raises no key
    // events. A test about what the keys themselves do therefore has to type plain ASCII.
    if (ascii)
        QTest::keyClicks(box, text);
    else if (auto* line = qobject_cast<QLineEdit*>(box))
        line->insert(text);  // the test keyboard types ASCII only
    else
        qobject_cast<QPlainTextEdit*>(box)->insertPlainText(text);
}

}  // namespace

// articleAmounts_data() has a column of this type. The macro has to stand at global scope, outside
// the unnamed namespace, and ahead of the first use.
Q_DECLARE_METATYPE(std::optional<double>)

class TestCaldoriaComponent : public QObject {
    Q_OBJECT
private:
    // Made new in init() and dropped in cleanup(), so each test and each data row begins with a
    // component that has not yet been started.
    std::unique_ptr<ComponentFixture> fixture_;
    // Borrowed from fixture_ and valid just as long as it; cleanup() clears it before the fixture
    // goes.
    TestEnv* env_ = nullptr;

    // Takes the folder of the host's second database and puts its own file name there, so it still
    // finds the certificates when the personal database goes by another name.
    QString planillas() const {
        return QFileInfo(host::databasePath(host::databases().at(1))).absolutePath() +
               QStringLiteral("/planillas.mdb");
    }
    // The host's first database, from which the operations are imported. Tests add goods lines to
    // it and lend it to the component as a connection.
    QString internos() const { return host::databasePath(host::databases().at(0)); }
    // The INI file with one section per model, such as CEO2, for the offsets, the lines per page
    // and the description width.
    QString ceoFrm() const {
        return paths::resolve(host::folder() + QStringLiteral("Cfg/CeoFrm.ini"));
    }

    // Question marks in the statement take the values in order, which keeps apostrophes and line
    // breaks out of the SQL text. The connection it opens stays open until closeSql(), so call
    // that before the component touches the file again.
    QSqlQuery sql(const QString& file, const QString& statement, const QVariantList& values = {}) {
        return fixture_->database(file).exec(statement, values);
    }
    // Reads from the certificate database alone; what lies in the host's own files goes through
    // sql() with a file name.
    QVariant value(const QString& statement, const QVariantList& values = {}) {
        return fixture_->database(planillas()).value(statement, values);
    }
    // The component finds no other reader of its files.
    void closeSql() { fixture_->closeDatabases(); }

    // The entry class as the host creates it, with its folders and printer; `interno` empty:
    // the list alone.
    Object component(const QString& interno = QString()) {
        Object cls = fixture_->create(QStringLiteral("Caldoria.Cls_Main"));
        // The folders are derived from the host's own setting and joined in its notation, with a
        // trailing backslash, as the component receives them from the host.
        const QString base = host::folderSetting();
        cls.let(QStringLiteral("DBCorvane"), base);
        cls.let(QStringLiteral("FRMDIR"), paths::concat(base, QStringLiteral("forms\\")));
        cls.let(QStringLiteral("PRGPRINTER"), printing::pdfPrinterName());
        cls.let(QStringLiteral("DBDIR"), paths::concat(base, QStringLiteral("DB\\")));
        // An empty operation is not passed at all, rather than passed as an empty text, so the
        // component starts with its property untouched.
        if (!interno.isEmpty())
            cls.let(QStringLiteral("CdoData"), interno);
        return cls;
    }
    // With an operation the entry window opens during this call and has to be closed by its
    // handler before the call returns, so register that handler first. Without one the call
    // returns with the list still open.
    void start(const QString& interno = QString()) {
        closeSql();
        try {
            // The object is a temporary that is released at the end of this statement, while the
            // list window stays; that is why list() looks the window up by name instead of asking
            // the object.
            component(interno).call(QStringLiteral("IniciaProyecto"));
        } catch (const vb::Error& e) {
            QFAIL(qPrintable(e.source() + QStringLiteral(": ") + e.description()));
        }
    }
    // The list the component leaves open; closed with Esc by the test.
    QWidget* list() {
        QWidget* w = nullptr;
        // On failure the QTRY macro expands to a plain return, which a function that returns a
        // pointer cannot contain. The lambda returns nothing, so the macro compiles there, and w
        // stays null on a timeout.
        [&] {
            QTRY_VERIFY_WITH_TIMEOUT((w = shownWindow("Frm_CaldoriaLista")) != nullptr, 30000);
        }();
        // Activated by hand so that the focus and the keys that follow belong to the list,
        // whatever window was active before.
        QApplication::setActiveWindow(w);
        return w;
    }
    void closeList() {
        // Without an open list no key is sent and the wait below ends at once, which lets
        // cleanup() call this after a test that has already closed its list.
        if (QWidget* w = shownWindow("Frm_CaldoriaLista"))
            key(w, Qt::Key_Escape);
        QTRY_VERIFY(!shownWindow("Frm_CaldoriaLista"));
    }

    // A certificate typed in from the list; `inEntry` acts in its entry window and closes it.
    void createFromList(const QString& interno, const QString& name,
                        std::function<void(QWidget*)> inEntry) {
        // The captures are copies, so the handler does not depend on the caller's strings. It is
        // registered ahead of Insert, and the entry window's handler in turn ahead of the Return
        // that opens that window.
        onShown("Frm_GuardaDatos", [=](QWidget* dialog) {
            typeInto(dialog, "txtInterno", interno);
            typeInto(dialog, "Txt_Descripcion", name);
            // Registered from inside the first dialog, when the keys for its own boxes have been
            // sent, so that the two handlers run in the order of the windows.
            onShown("Frm_CargaDatos", inEntry);
            key(dialog, Qt::Key_Return);
        });
        key(list(), Qt::Key_Insert);
    }

    // Every shown heading of a grid's fixed row fits its column.
    static void headingsFit(QTableWidget* grid) {
        // The heading is an ordinary row of cells, number 0, so its texts are measured as items
        // and not through a header view.
        for (int c = 0; c < grid->columnCount(); ++c) {
            const QTableWidgetItem* item = grid->item(0, c);
            // A column of width zero is hidden on purpose, and its heading has nothing to fit
            // into.
            if (!item || grid->columnWidth(c) == 0)
                continue;
            // A cell can carry a font of its own, bold for example, which is wider than the
            // grid's; measuring with the wrong one would let a cut heading pass.
            const QFont font = item->data(Qt::FontRole).isValid() ? item->font() : grid->font();
            // Eight pixels are added to the bare text width, so a heading 92 pixels wide needs a
            // column of at least 100.
            const int needed = QFontMetrics(font).horizontalAdvance(item->text()) + 8;
            QVERIFY2(needed <= grid->columnWidth(c),
                     qPrintable(QStringLiteral("%1: \"%2\" needs %3 px, has %4")
                                    .arg(grid->objectName(), item->text())
                                    .arg(needed)
                                    .arg(grid->columnWidth(c))));
        }
    }

    static void layoutFits(QWidget* window) {
        // All problems of the window go into one failure message, a line each, so a single run
        // shows the whole list.
        const QStringList problems = LayoutCheck().problems(window);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

private Q_SLOTS:
    void init() {
        // The comma locale is the default here; tests that vary the separator change it through
        // env_ before they start the component.
        fixture_ = std::make_unique<ComponentFixture>(u',');
        QVERIFY2(fixture_->ready(), qPrintable(fixture_->problems().join(u'\n')));
        env_ = &fixture_->env();
    }

    void cleanup() {
        // Runs after a failed test too. The list is closed while the fixture still stands, because
        // its window works on the fixture's databases, and so that the next test does not find a
        // list left over from this one.
        closeList();
        env_ = nullptr;
        fixture_.reset();
    }

    // A first start makes the certificate database beside the personal one; a certificate is
    // typed in, saved with an apostrophe, listed, opened again and deleted.
    void listNewSaveReopenDelete() {
        // Takes over the message boxes for as long as it lives: answer() queues a reply, shown()
        // keeps what appeared. A test that expects no box queues nothing and checks that shown()
        // is empty.
        ui::DialogScript script;
        start();
        QWidget* w = list();
        // Just the heading row: the database has been made by this start and holds no certificate
        // yet.
        QCOMPARE(rows(w, "Msfg_ListadoPrl"), 1);
        QCOMPARE(cell(w, "Msfg_ListadoPrl", 0, 0), QStringLiteral("Id_Operación"));
        layoutFits(w);
        testing::saveScreenshot(w, QStringLiteral("caldoria_list"));
        QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM CeoConfig")).toInt(), 45);
        // Where the file system ignores case, both spellings find the one file. The capital
        // spelling is therefore accepted as long as the lower-case name is there as well.
        QVERIFY(!QFileInfo::exists(QFileInfo(planillas()).absolutePath() +
                                   QStringLiteral("/Planillas.mdb")) ||
                QFileInfo(planillas()).exists());
        script.answer(ui::vbOK);  // saved
        createFromList(QStringLiteral("A-77"), QStringLiteral("Exportación de l'Huerta"),
                       [](QWidget* entry) {
                           QCOMPARE(boxText(entry, "Txt_Estado"), QStringLiteral("Creando"));
                           QCOMPARE(child<QComboBox>(entry, "cboPais")->currentText(),
                                    QStringLiteral("Chile"));
                           auto* tabs = child<QTabWidget>(entry, "SSTab1");
                           // Counting down leaves the first tab current when the typing below
                           // begins.
                           for (int t = tabs->count() - 1; t >= 0; --t) {
                               tabs->setCurrentIndex(t);
                               layoutFits(entry);
                               testing::saveScreenshot(
                                   entry, QStringLiteral("caldoria_entry_tab%1").arg(t + 1));
                           }
                           typeInto(entry, "Txt_Importador", QStringLiteral("O'Higgins S.A."));
                           typeInto(entry, "Txt_FCFecha", QStringLiteral("12/03/2026"));
                           // F11 saves and raises the box answered above; Esc then closes the
                           // window. In the other order nothing would be saved.
                           key(entry, Qt::Key_F11);
                           key(entry, Qt::Key_Escape);
                       });
        w = list();
        QCOMPARE(rows(w, "Msfg_ListadoPrl"), 2);
        QCOMPARE(cell(w, "Msfg_ListadoPrl", 1, 0), QStringLiteral("A-77"));
        QCOMPARE(cell(w, "Msfg_ListadoPrl", 1, 1), QStringLiteral("Exportación de l'Huerta"));
        QCOMPARE(cell(w, "Msfg_ListadoPrl", 1, 3), QStringLiteral("Creando"));
        // The save is the one step that spoke: neither the new certificate nor closing its window
        // raised a box.
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.last().prompt, kSaved);
        QCOMPARE(script.last().title, QStringLiteral("Guardar Certificado de Origen"));
        onShown("Frm_CargaDatos", [](QWidget* entry) {
            QCOMPARE(boxText(entry, "Txt_Importador"), QStringLiteral("O'Higgins S.A."));
            QCOMPARE(boxText(entry, "Txt_FCFecha"), QStringLiteral("12/03/2026"));
            // Esc leaves at once, unasked, and keeps nothing typed.
            typeInto(entry, "Txt_Importador", QStringLiteral("otro"));
            key(entry, Qt::Key_Escape);
        });
        key(w, Qt::Key_Return);
        // Two checks in one: the importer typed before Esc was dropped, and 'a-77' finds A-77, so
        // keys compare without regard to case.
        QCOMPARE(value(QStringLiteral("SELECT Importador FROM CeoMercosur WHERE IdCeo = 'a-77'"))
                     .toString(),
                 QStringLiteral("O'Higgins S.A."));
        // Deleting asks in a window of its own and not in a message box. The description stands
        // there with a blank in front, and Return confirms.
        onShown("Frm_CeoBorra", [](QWidget* confirm) {
            QCOMPARE(boxText(confirm, "txt_Descripcion"),
                     QStringLiteral(" Exportación de l'Huerta"));
            QCOMPARE(boxText(confirm, "txt_IdOperacion"), QStringLiteral("A-77"));
            layoutFits(confirm);
            key(confirm, Qt::Key_Return);
        });
        key(list(), Qt::Key_Delete);
        QCOMPARE(rows(list(), "Msfg_ListadoPrl"), 1);
        QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM CeoMercosur")).toInt(), 0);
        // Still the one box of the save, so the delete raised no message.
        QCOMPARE(script.shown().size(), 1);
    }

    // The certificate of an operation: imported from the host's demo data (client, country,
    // goods with a catalogue miss), its FOB in dollars and quantities stored as numbers in
    // either locale; the next call opens it without importing again.
    void importOperation_data() {
        QTest::addColumn<QChar>("separator");
        QTest::newRow("comma locale") << QChar(u',');
        QTest::newRow("point locale") << QChar(u'.');
    }
    void importOperation() {
        QFETCH(QChar, separator);
        // Set before start(), over the comma from init(), so that the import runs in the row's
        // locale from its first statement.
        env_->setDecimalSeparator(separator);
        // A second line with a code the operation already has, but with an article the catalogue
        // lacks. Its fractional quantity and its value of 5 give amounts whose stored type and
        // rounding can be checked below.
        sql(internos(),
            QStringLiteral("INSERT INTO groupSubItems (Interno, Ncm, Cantidad, idarticulo, "
                           "idcatalogo, Descripcion, IdUnidad, Fob) VALUES ('10002', "
                           "'8481.80.99.900', 5.5, 'ZZ-9', 'C02', 'sin catalogo', '07', 5)"));
        closeSql();
        ui::DialogScript script;  // no box may show
        onShown("Frm_CargaDatos", [](QWidget* entry) {
            QCOMPARE(boxText(entry, "Txt_Descripcion"), QStringLiteral("[ 10002 ] - [ Corvane ]"));
            // The producer box holds three lines even if some are blank, so the split gives three
            // parts whatever the client record lacks; the first of them must be filled.
            const QStringList producer = boxText(entry, "Txt_ProdFinExp").split(u'\n');
            QCOMPARE(producer.size(), 3);
            QVERIFY(!producer.at(0).isEmpty());
            QVERIFY(!boxText(entry, "Txt_PaisDest").isEmpty());
            QCOMPARE(rows(entry, "MsfgParteI"), 5);  // header and four goods lines
            key(entry, Qt::Key_Escape);
        });
        start(QStringLiteral("10002"));
        QCOMPARE(
            value(QStringLiteral("SELECT COUNT(*) FROM Articulos WHERE IdCeo = '10002'")).toInt(),
            4);
        // The code was inserted as 8481.80.99.900 and is searched as 8481.80.99, since the import
        // keeps its first ten characters. Two lines then share it, and NroOrden puts the added one
        // second.
        QSqlQuery q =
            sql(planillas(),
                QStringLiteral("SELECT DenoMerc, typeof(PesoCant), PesoCant, "
                               "typeof(ValorFobUsd), ValorFobUsd, Unidad FROM Articulos "
                               "WHERE IdCeo = '10002' AND NCM = '8481.80.99' ORDER BY NroOrden"));
        QVERIFY(q.next());
        QVERIFY(q.next());  // the second line of the same code: the one missing in the catalogue
        QCOMPARE(q.value(0).toString(), QStringLiteral("articulo ZZ-9 no encontrado"));
        QCOMPARE(q.value(1).toString(), QStringLiteral("real"));
        QCOMPARE(q.value(2).toDouble(), 5.5);
        QCOMPARE(q.value(3).toString(), QStringLiteral("real"));
        // The exact product is 5.4225, stored with two decimals.
        QCOMPARE(q.value(4).toDouble(), 5.42);  // 5 x 1.0845
        QVERIFY(script.shown().isEmpty());
        // Numbered in NCM order.
        QCOMPARE(value(QStringLiteral(
                           "SELECT NCM FROM Articulos WHERE IdCeo = '10002' AND NroOrden = 1"))
                     .toString(),
                 QStringLiteral("4016.93.00"));

        // Again: the stored certificate opens; nothing is imported twice.
        onShown("Frm_CargaDatos", [](QWidget* entry) {
            QCOMPARE(rows(entry, "MsfgParteI"), 5);
            key(entry, Qt::Key_Escape);
        });
        // A new object for the same operation. The count below has no condition, so a second
        // import under any key would raise it above 4.
        start(QStringLiteral("10002"));
        QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM Articulos")).toInt(), 4);
        // A second object forgets the operation: the list alone.
        start();
        // The heading and 10002: the certificate stays in the list although this start names no
        // operation.
        QCOMPARE(rows(list(), "Msfg_ListadoPrl"), 2);
        QVERIFY(!shownWindow("Frm_CargaDatos"));
    }

    // The host lends its connections, one of them Nothing: the statements on it fail with
    // the import's message and the certificate is still made from what was read.
    void hostConnectionsOneNothing() {
        // Stands for the host's side of the call: an open connection object that the host owns and
        // lends out.
        Object interno = fixture_->create(QStringLiteral("Plimsoy.clManejo"));
        interno.let(QStringLiteral("CadenaConexion"),
                    QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + internos());
        interno.call(QStringLiteral("Conectar"));
        Object cls = component(QStringLiteral("10005"));
        // Lent between creating the object and starting it, which is why this test does not use
        // start(). An empty Object is Nothing; it goes first and the working connection second.
        cls.call(QStringLiteral("Coneccion"),
                 {Arg(QVariant::fromValue(Object())), Arg(QVariant::fromValue(interno))});
        ui::DialogScript script;
        script.answer(ui::vbOK);
        onShown("Frm_CargaDatos", [](QWidget* entry) {
            // Three empty lines: the producer's texts could not be read, yet the box keeps its
            // form. The country checked further down did come through.
            QCOMPARE(boxText(entry, "Txt_ProdFinExp"), QStringLiteral("\n\n"));
            key(entry, Qt::Key_Escape);
        });
        closeSql();
        cls.call(QStringLiteral("IniciaProyecto"));
        // One message for the import, however many of its statements needed the connection that is
        // Nothing.
        QCOMPARE(script.shown().size(), 1);
        QVERIFY(script.last().prompt.startsWith(QStringLiteral("Error ")));
        QVERIFY(script.last().prompt.endsWith(QStringLiteral(" Mod_Main [LoadFromCorvane] ")));
        QCOMPARE(value(QStringLiteral("SELECT Estado FROM CeoMercosur WHERE IdCeo = '10005'"))
                     .toString(),
                 QStringLiteral("Creando"));
        QVERIFY(!value(QStringLiteral("SELECT PaisDest FROM CeoMercosur WHERE IdCeo = '10005'"))
                     .toString()
                     .isEmpty());
        // The connections stay with the component until the host lends others.
        cls.call(QStringLiteral("Coneccion"),
                 {Arg(QVariant::fromValue(Object())), Arg(QVariant::fromValue(Object()))});
        // The component has let go of the connection but not closed it; the host's object is still
        // connected and remains the host's to close.
        QCOMPARE(interno.get(QStringLiteral("EstadoConexion")).toBool(), true);
    }

    // A typed key in use is refused and the dialog stays; a generated key already taken
    // moves on to the next free second, same format.
    void keys() {
        // Started first because the table that the keys go into is made by the component. The list
        // stays open throughout.
        start();
        const QDateTime now = QDateTime::currentDateTime();
        QStringList taken;
        // The second in which the key will be made is not known beforehand, so this one and the
        // next three are all taken. The generator is bound to meet one of them as long as the
        // dialog is reached within that time.
        for (int s = 0; s < 4; ++s) {
            taken << now.addSecs(s).toString(QStringLiteral("yyMMdd-HHmmss"));
            sql(planillas(),
                QStringLiteral("INSERT INTO CeoMercosur (IdCeo, Descripcion) VALUES (?, 'antes')"),
                {taken.last()});
        }
        sql(planillas(),
            QStringLiteral("INSERT INTO CeoMercosur (IdCeo, Descripcion) VALUES ('B-1', 'otro')"));
        closeSql();
        ui::DialogScript script;
        script.answer(ui::vbOK);  // the key in use
        script.answer(ui::vbOK);  // the generated key
        // Captures by reference, which works because the handler runs while key(list(), ...) below
        // is still on the stack.
        onShown("Frm_GuardaDatos", [&](QWidget* dialog) {
            typeInto(dialog, "txtInterno", QStringLiteral("b-1"));
            typeInto(dialog, "Txt_Descripcion", QStringLiteral("nuevo"));
            key(dialog, Qt::Key_Return);
            // Stored as B-1 and typed as b-1, and still refused: the check for a key in use
            // ignores case, like the table.
            QVERIFY(dialog->isVisible());
            QVERIFY(script.last().prompt.contains(QStringLiteral("b-1")));
            // With the key left empty the component makes one itself; the description is still in
            // its box from the first attempt.
            typeInto(dialog, "txtInterno", QString());
            onShown("Frm_CargaDatos", [](QWidget* entry) { key(entry, Qt::Key_Escape); });
            key(dialog, Qt::Key_Return);
        });
        key(list(), Qt::Key_Insert);
        QCOMPARE(script.shown().size(), 2);
        const QString generated =
            value(QStringLiteral("SELECT IdCeo FROM CeoMercosur WHERE Descripcion = 'nuevo'"))
                .toString();
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{6}-\\d{6}$")).match(generated).hasMatch());
        // Comparing the texts compares the times, as the format has a fixed width and runs from
        // year to second. If ...-120003 is the last one taken, the result is ...-120004 or later.
        QVERIFY2(generated > taken.last(), qPrintable(generated));
        QCOMPARE(script.last().prompt,
                 QStringLiteral("Se genero automáticamente el interno número ") + generated);
        // The certificate whose key was refused is still the old one, not overwritten by the
        // attempt.
        QCOMPARE(value(QStringLiteral("SELECT Descripcion FROM CeoMercosur WHERE IdCeo = 'B-1'"))
                     .toString(),
                 QStringLiteral("otro"));
    }

    // Goods lines and norms from the entry window's grids: a new line takes the largest
    // number of the whole table plus one; checks before writing; a norm's order is unique
    // within its certificate.
    void articlesAndNorms() {
        ui::DialogScript script;
        // This start is there to make the tables. The list is closed again so that the next one is
        // read with the rows inserted below.
        start();
        closeList();
        sql(planillas(),
            QStringLiteral(
                "INSERT INTO CeoMercosur (IdCeo, Descripcion) VALUES ('G-1', 'g'), ('H-1', 'h')"));
        // Number 57 belongs to another certificate. If numbers were counted per certificate, the
        // first line of G-1 would get 1; taken over the whole table it gets 58.
        sql(planillas(), QStringLiteral("INSERT INTO Articulos (NroOrden, NCM, DenoMerc, IdCeo) "
                                        "VALUES (57, '0101', 'otro', 'H-1')"));
        // The same order number that G-1 will use. It must not block G-1, because the order has to
        // be unique within one certificate and not in the table.
        sql(planillas(), QStringLiteral("INSERT INTO CeoNormas (IdCeo, NroOrden, NormasOrig) "
                                        "VALUES ('H-1', '1', 'ajena ')"));
        closeSql();
        start();
        QWidget* w = list();
        // H-1 stands above G-1, so the row is checked before it is selected; on the wrong row all
        // that follows would work on the other certificate.
        QCOMPARE(cell(w, "Msfg_ListadoPrl", 2, 0), QStringLiteral("G-1"));
        child<QTableWidget>(w, "Msfg_ListadoPrl")->setCurrentCell(2, 0);
        // Queued in the order the boxes come: the missing quantity, the order in use, the question
        // before the delete. The last needs Yes, as any other answer would keep the line.
        script.answer(ui::vbOK);   // the quantity is not a number
        script.answer(ui::vbOK);   // the order in use
        script.answer(ui::vbYes);  // delete the line
        onShown("Frm_CargaDatos", [&](QWidget* entry) {
            child<QTabWidget>(entry, "SSTab1")->setCurrentIndex(1);
            auto* goods = child<QTableWidget>(entry, "MsfgParteI");
            // Insert, Return and Delete act on the grid that has the focus, so the right grid is
            // focused before each of these keys.
            goods->setFocus();
            onShown("frm_AMArticulos", [&](QWidget* dialog) {
                QCOMPARE(child<QLabel>(dialog, "lbMensaje")->text(),
                         QStringLiteral("AGREGAR NUEVO ARTICULO"));
                layoutFits(dialog);
                typeInto(dialog, "txtNCM", QStringLiteral("0805,10"));
                typeInto(dialog, "txtDenoMerc", QStringLiteral("  Limones  "));
                // Pressed with the quantity still empty. The dialog has to refuse and stay open,
                // or the boxes filled next would no longer be there.
                key(dialog, Qt::Key_F11);
                QCOMPARE(
                    script.last().prompt,
                    QStringLiteral("El campo Peso Liquido o Cantidad debe ser un valor númerico"));
                typeInto(dialog, "txtPesoCant", QStringLiteral("12,5"));
                typeInto(dialog, "txtValorFobUsd", QStringLiteral("100,25"));
                key(dialog, Qt::Key_F11);
            });
            key(entry, Qt::Key_Insert);
            QCOMPARE(goods->rowCount(), 2);
            // 57 is the largest number in the table, so the new line gets 58.
            QCOMPARE(cell(entry, "MsfgParteI", 1, 0), QStringLiteral("58"));
            QCOMPARE(cell(entry, "MsfgParteI", 1, 4), QStringLiteral("12,5  "));
            onShown("frm_AMArticulos", [](QWidget* dialog) {
                QCOMPARE(child<QLabel>(dialog, "lbMensaje")->text(),
                         QStringLiteral("MODIFICAR ARTICULO"));
                QCOMPARE(boxText(dialog, "txtPesoCant"), QStringLiteral("12,5"));
                typeInto(dialog, "Txt_Unidad", QStringLiteral("KG"));
                key(dialog, Qt::Key_F11);
            });
            // The entry window is active again once the dialog has gone.
            QApplication::setActiveWindow(entry);
            goods->setFocus();
            // Return on the line opens the same dialog in its other mode, with the stored values
            // in the boxes. Just the unit is changed, and the cell must then show it beside the
            // old quantity.
            key(entry, Qt::Key_Return);
            QCOMPARE(cell(entry, "MsfgParteI", 1, 4), QStringLiteral("12,5 KG"));
            auto* norms = child<QTableWidget>(entry, "MsfgParteII");
            // Closing a dialog can leave no window active, and setFocus() gives the keyboard to a
            // grid in the active window alone; hence the activation before each change of grid.
            QApplication::setActiveWindow(entry);
            norms->setFocus();
            onShown("frmNuevaNorma", [](QWidget* dialog) {
                layoutFits(dialog);
                typeInto(dialog, "txtOrden", QStringLiteral("1"));
                typeInto(dialog, "txtNorma", QStringLiteral("Dec. 35/96"));
                key(dialog, Qt::Key_F11);
            });
            key(entry, Qt::Key_Insert);
            QCOMPARE(norms->rowCount(), 2);
            QApplication::setActiveWindow(entry);
            norms->setFocus();
            // Order 1 is now taken within G-1. The refusal leaves the dialog open, so Esc has to
            // close it, and the grid still has two rows.
            onShown("frmNuevaNorma", [&](QWidget* dialog) {
                typeInto(dialog, "txtOrden", QStringLiteral("1"));
                typeInto(dialog, "txtNorma", QStringLiteral("otra"));
                key(dialog, Qt::Key_F11);
                QVERIFY(dialog->isVisible());
                key(dialog, Qt::Key_Escape);
            });
            key(entry, Qt::Key_Insert);
            QCOMPARE(norms->rowCount(), 2);
            QApplication::setActiveWindow(entry);
            goods->setFocus();
            // The goods grid has the focus, so the article goes and the norm stays. The question
            // that follows takes the queued Yes.
            key(entry, Qt::Key_Delete);
            QCOMPARE(goods->rowCount(), 1);
            key(entry, Qt::Key_Escape);
        });
        key(w, Qt::Key_Return);
        QCOMPARE(script.shown().size(), 3);
        QCOMPARE(script.shown().at(1).prompt, QStringLiteral("El numero de orden ya existe"));
        QCOMPARE(script.last().prompt,
                 QStringLiteral("Confirma eliminar el articulo seleccionado?"));
        QCOMPARE(
            value(QStringLiteral("SELECT COUNT(*) FROM Articulos WHERE IdCeo = 'G-1'")).toInt(), 0);
        // The norm is stored with one blank after it, which the printed line later shows as well.
        QCOMPARE(value(QStringLiteral("SELECT NormasOrig FROM CeoNormas WHERE IdCeo = 'G-1'"))
                     .toString(),
                 QStringLiteral("Dec. 35/96 "));
        // The delete in G-1 left the line of the other certificate alone.
        QCOMPARE(
            value(QStringLiteral("SELECT COUNT(*) FROM Articulos WHERE IdCeo = 'H-1'")).toInt(), 1);
    }

    // Amounts typed with either separator are stored as typed, in a point locale as in a
    // comma locale: "250,5" is never 2505. What every number box makes of the same texts; an
    // empty box is refused here.
    void articleAmounts_data() {
        QTest::addColumn<QChar>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<std::optional<double>>("stored");
        // Each typed text is tried in both locales with the same expected number, which is what
        // makes the result independent of the separator.
        for (const QChar locale : {QChar(u'.'), QChar(u',')}) {
            const char* place = locale == u'.' ? "C" : "es_AR";
            for (const TypedNumberCase& c : typedNumberCases()) {
                // The shared cases say what a number box makes of a text. This dialog refuses an
                // empty quantity, so blank texts get no value here, and a row without a value
                // stands for a refusal.
                const std::optional<double> stored =
                    c.text.trimmed().isEmpty() ? std::nullopt : c.whole;
                QTest::addRow("%s %s", place, c.name) << locale << c.text << stored;
            }
        }
    }
    void articleAmounts() {
        QFETCH(QChar, locale);
        QFETCH(QString, typed);
        QFETCH(std::optional<double>, stored);
        // Has to come before certificate(), because that already starts the component once.
        env_->setDecimalSeparator(locale);
        certificate(QStringLiteral("M-1"), 0);
        ui::DialogScript script;
        // An answer is queued just for the rows that end in a refusal; with a valid number the
        // dialog closes without a word.
        if (!stored) {
            script.answer(ui::vbOK);
        }
        start();
        onShown("Frm_CargaDatos", [&](QWidget* entry) {
            child<QTabWidget>(entry, "SSTab1")->setCurrentIndex(1);
            child<QTableWidget>(entry, "MsfgParteI")->setFocus();
            onShown("frm_AMArticulos", [&](QWidget* dialog) {
                typeInto(dialog, "txtNCM", QStringLiteral("0805.10"));
                typeInto(dialog, "txtDenoMerc", QStringLiteral("Limones"));
                typeInto(dialog, "txtPesoCant", typed);
                typeInto(dialog, "txtValorFobUsd", QStringLiteral("212,5"));
                key(dialog, Qt::Key_F11);
                // After a refusal the dialog is still open and would block the entry window, so it
                // is closed here. After a success it is already gone.
                if (!stored) {
                    QCOMPARE(script.last().prompt,
                             QStringLiteral(
                                 "El campo Peso Liquido o Cantidad debe ser un valor númerico"));
                    key(dialog, Qt::Key_Escape);
                }
            });
            key(entry, Qt::Key_Insert);
            key(entry, Qt::Key_Escape);
        });
        key(list(), Qt::Key_Return);
        // A refused text must leave no trace, neither as zero nor as Null.
        if (!stored) {
            QCOMPARE(
                value(QStringLiteral("SELECT COUNT(*) FROM Articulos WHERE IdCeo = 'M-1'")).toInt(),
                0);
            return;
        }
        QCOMPARE(
            value(QStringLiteral("SELECT PesoCant FROM Articulos WHERE IdCeo = 'M-1'")).toDouble(),
            *stored);
        // The value is typed with a comma in both locales. In the point locale a reader that took
        // the comma for a thousands mark would store 2125.
        QCOMPARE(value(QStringLiteral("SELECT ValorFobUsd FROM Articulos WHERE IdCeo = 'M-1'"))
                     .toDouble(),
                 212.5);
    }

    // The entry window opens with the focus in the first box of its first tab, the producer,
    // whether the host opens an operation or the clerk opens a certificate from the list.
    void entryOpensOnTheFirstBox_data() {
        QTest::addColumn<bool>("fromList");
        QTest::newRow("operation from the host") << false;
        QTest::newRow("certificate from the list") << true;
    }
    void entryOpensOnTheFirstBox() {
        QFETCH(bool, fromList);
        if (fromList)
            certificate(QStringLiteral("F-1"), 1);
        // Noted while the window is open and compared after it has closed, so a wrong focus cannot
        // leave the window standing.
        QString reached;
        onShown("Frm_CargaDatos", [&](QWidget* entry) {
            // The focus may be nowhere, which gives an empty name and fails the comparison instead
            // of crashing.
            reached =
                QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
            key(entry, Qt::Key_Escape);
        });
        if (fromList) {
            start();
            key(list(), Qt::Key_Return);
        } else {
            // Here the entry window opens and closes inside start() itself; in the other case it
            // opens from the list with Return.
            start(QStringLiteral("10002"));
        }
        closeList();
        QCOMPARE(reached, QStringLiteral("Txt_ProdFinExp"));
    }

    // Tab leaves a grid for the next control instead of walking its cells.
    void gridTakesNoTab() {
        // Two goods lines, so that a Tab which walked the cells would have somewhere to go and
        // would keep the focus in the grid.
        certificate(QStringLiteral("K-1"), 2);
        start();
        QWidget* reached = nullptr;
        onShown("Frm_CargaDatos", [&](QWidget* entry) {
            child<QTabWidget>(entry, "SSTab1")->setCurrentIndex(1);
            child<QTableWidget>(entry, "MsfgParteI")->setFocus();
            key(entry, Qt::Key_Tab);
            reached = QApplication::focusWidget();
            key(entry, Qt::Key_Escape);
        });
        key(list(), Qt::Key_Return);
        QVERIFY(reached);
        // The norms grid comes next after the goods grid on that tab.
        QCOMPARE(reached->objectName(), QStringLiteral("MsfgParteII"));
    }

    // Esc on the entry window brings the list back to the front, over the host's console, to
    // go on with.
    void escBringsListBack() {
        certificate(QStringLiteral("K-2"), 1);
        // A plain window in place of the host's console. It is shown after the list and activated,
        // so the list is not in front when the certificate is opened.
        QWidget console;
        console.setObjectName(QStringLiteral("console"));
        console.resize(300, 200);
        start();
        QWidget* w = list();
        console.show();
        QApplication::setActiveWindow(&console);
        // Activation can take a while to arrive, and without the wait the last check could pass
        // with the console never having been in front.
        QTRY_COMPARE(QApplication::activeWindow(), &console);
        onShown("Frm_CargaDatos", [](QWidget* entry) { key(entry, Qt::Key_Escape); });
        key(w, Qt::Key_Return);
        QTRY_VERIFY(!shownWindow("Frm_CargaDatos"));
        // Compared with the pointer taken at the start: the same list window must return, not a
        // new one built in its place.
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), w, 10000);
    }

    // The headings of an opened certificate's grids fit their columns.
    void gridHeadingsFit() {
        certificate(QStringLiteral("K-3"), 1);
        start();
        onShown("Frm_CargaDatos", [&](QWidget* entry) {
            child<QTabWidget>(entry, "SSTab1")->setCurrentIndex(1);
            // A heading that does not fit returns from headingsFit() alone, so the second grid is
            // still measured and Esc still closes the window.
            headingsFit(child<QTableWidget>(entry, "MsfgParteI"));
            headingsFit(child<QTableWidget>(entry, "MsfgParteII"));
            key(entry, Qt::Key_Escape);
        });
        key(list(), Qt::Key_Return);
    }

    // A delete that fails halfway leaves the certificate whole and says so.
    void deleteIsAllOrNothing() {
        start();
        closeList();
        sql(planillas(), QStringLiteral("INSERT INTO CeoMercosur (IdCeo, Descripcion, Estado) "
                                        "VALUES ('C-1', 'c', 'Creando')"));
        sql(planillas(), QStringLiteral("INSERT INTO Articulos (NroOrden, NCM, DenoMerc, IdCeo) "
                                        "VALUES (1, '0101', 'x', 'C-1')"));
        sql(planillas(),
            QStringLiteral(
                "INSERT INTO CeoNormas (IdCeo, NroOrden, NormasOrig) VALUES ('C-1', '1', 'n ')"));
        // The trigger makes the delete on CeoMercosur fail while those on the goods and the norms
        // would succeed. Whichever runs first, all of it has to be undone.
        sql(planillas(), QStringLiteral("CREATE TRIGGER bloqueo BEFORE DELETE ON CeoMercosur BEGIN "
                                        "SELECT RAISE(ABORT, 'bloqueado'); END"));
        start();
        ui::DialogScript script;
        script.answer(ui::vbOK);
        onShown("Frm_CeoBorra", [](QWidget* confirm) {
            key(confirm, Qt::Key_Return);
            // The window stays after the failure, so the clerk can try again or leave; here it is
            // left with Esc.
            QVERIFY(confirm->isVisible());
            key(confirm, Qt::Key_Escape);
        });
        key(list(), Qt::Key_Delete);
        QCOMPARE(script.shown().size(), 1);
        QVERIFY(script.last().prompt.startsWith(
            QStringLiteral("No se pudo eliminar el certificado C-1")));
        QCOMPARE(
            value(QStringLiteral("SELECT COUNT(*) FROM Articulos WHERE IdCeo = 'C-1'")).toInt(), 1);
        QCOMPARE(
            value(QStringLiteral("SELECT COUNT(*) FROM CeoNormas WHERE IdCeo = 'C-1'")).toInt(), 1);
        // The heading and C-1: the list shows the certificate just as the database still has it.
        QCOMPARE(rows(list(), "Msfg_ListadoPrl"), 2);
    }

    // Whatever the host's personal database file is called, the certificates go into
    // "planillas.mdb" beside it, never into it.
    void personalDatabaseNamedOtherwise_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("capitals") << QStringLiteral("Personal.MDB");
        QTest::newRow("other name") << QStringLiteral("clientes.db");
    }
    void personalDatabaseNamedOtherwise() {
        QFETCH(QString, name);
        const QString setting = settings::GetSetting(
            QStringLiteral("CORVANE"), QStringLiteral("BASES"), QStringLiteral("PERSONAL"));
        // The replacement below relies on this ending. With another name in the setting it would
        // change nothing and the test would start on the old file.
        QVERIFY(setting.endsWith(QStringLiteral("personal.mdb")));
        QString other = setting;
        other.replace(QStringLiteral("personal.mdb"), name);
        const QString hostFile = host::databasePath(host::databases().at(1));
        const QString renamed = QFileInfo(hostFile).absolutePath() + u'/' + name;
        // For Personal.MDB on a file system that ignores case, the file already exists under its
        // old spelling and QFile::copy would refuse to write over it.
        if (!QFileInfo::exists(renamed))
            QVERIFY(QFile::copy(hostFile, renamed));
        QVERIFY(settings::SaveSetting(QStringLiteral("CORVANE"), QStringLiteral("BASES"),
                                      QStringLiteral("PERSONAL"), other));
        start();
        closeList();
        QVERIFY(QFileInfo::exists(planillas()));
        QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM CeoConfig")).toInt(), 45);
        // Asks the renamed file whether it got the certificate table. It belongs to the host, so
        // the answer has to be none.
        QSqlQuery q =
            sql(renamed,
                QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'CeoMercosur'"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 0);
    }

private:
    // Fills a certificate of `lines` goods lines of distinct codes and one norm.
    void certificate(const QString& id, int lines) {
        // The tables exist only after a first start. The list is closed again, and callers start
        // anew, so that they see the certificate inserted here.
        start();
        closeList();
        sql(planillas(),
            QStringLiteral(
                "INSERT INTO CeoMercosur (IdCeo, Descripcion, Estado, ProdFinExp, Importador, "
                "Consignatario, PuertoEmbarque, PaisDest, MedioTransp, FactComer, FcNro, "
                "FcFecha, Observaciones, DeclProdFin, DeclAcuerdo, Fecha) VALUES (?, 'd', "
                "'Creando', 'Productor', 'Importador', 'Consignatario', 'Puerto', 'Chile', "
                "'Camion', 'Factura', 'F-1', '01/02/2026', 'Obs', 'Argentina', 'ACE 35', "
                "'03/02/2026')"),
            {id});
        // The codes are padded to four digits, 0001, 0002 and so on, so sorting them as text gives
        // the same order as the numbers in NroOrden and in the names.
        for (int i = 1; i <= lines; ++i)
            sql(planillas(),
                QStringLiteral(
                    "INSERT INTO Articulos (NroOrden, NCM, DenoMerc, PesoCant, ValorFobUsd, "
                    "IdCeo, Unidad) VALUES (?, ?, ?, 12.5, 1000.25, ?, 'KG')"),
                {i, QStringLiteral("%1").arg(i, 4, 10, QChar(u'0')),
                 QStringLiteral("Articulo %1").arg(i), id});
        sql(planillas(),
            QStringLiteral("INSERT INTO CeoNormas (IdCeo, NroOrden, NormasOrig) VALUES (?, '1', "
                           "'Dec. 35/96 ')"),
            {id});
        closeSql();
    }

    // Opens the certificate from the list and presses F12 there with the model `model`; the
    // page range `from` to `to` is typed into the range window (0: cancelled).
    void printFromEntry(int model, int from, int to) {
        start();
        // Everything is captured by value, because the handler inside this one runs later, from
        // the F12 below.
        onShown("Frm_CargaDatos", [=](QWidget* entry) {
            // The country box also picks the model: index 1 prints with the settings and positions
            // of CEO2.
            child<QComboBox>(entry, "cboPais")->setCurrentIndex(model);
            onShown("frmDsdHst", [=](QWidget* range) {
                // Page numbers start at 1, so 0 is free to mean that the window is left with Esc.
                if (from == 0) {
                    key(range, Qt::Key_Escape);
                    return;
                }
                typeInto(range, "txtDesde", QString::number(from));
                typeInto(range, "txtHasta", QString::number(to));
                key(range, Qt::Key_Return);
            });
            // F12 saves the certificate before it asks for the range, so each caller has to queue
            // one OK for the saved message, even when the range is cancelled.
            key(entry, Qt::Key_F12);
            key(entry, Qt::Key_Escape);
        });
        key(list(), Qt::Key_Return);
    }

private Q_SLOTS:
    // Five pages printed 2 to 3: two jobs, each one page carrying the fifteen texts at the
    // model's positions plus its offsets; a position with decimals prints alike in a comma
    // locale.
    void printPageRangeRecorded() {
        // Eighteen lines go on a page by default, so 90 lines make five pages.
        certificate(QStringLiteral("P-1"), 5 * 18);
        // A position with decimals is the one that a comma locale could misread, as 127 or as 12;
        // the other positions used here stay as the component made them.
        sql(planillas(),
            QStringLiteral("UPDATE CeoConfig SET ValorX = 12.7 WHERE Campo = 'CEO2ProdFinExp'"));
        closeSql();
        // The offsets move the whole form: 3 to the right and 2 up. They are written before the
        // start that prints.
        ini::writeString(ceoFrm(), QStringLiteral("CEO2"), QStringLiteral("XOffset"),
                         QStringLiteral("3"));
        ini::writeString(ceoFrm(), QStringLiteral("CEO2"), QStringLiteral("YOffset"),
                         QStringLiteral("-2"));
        // Catches the print jobs for as long as it lives, so it is declared before the first F12;
        // nothing reaches the PDF printer meanwhile.
        printing::Recorder recorder;
        ui::DialogScript script;
        script.answer(ui::vbOK);  // saved
        printFromEntry(1, 2, 3);
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(recorder.documents().size(), 2);
        // Thirteen of the fifteen texts; the article block and the norm are checked further down.
        // Where no sum is written the offsets are already included, so the consignee's 5 is 2 + 3.
        const struct {
            const char* text;
            double x, y;
        } expected[] = {{"Productor", 12.7 + 3, 5 - 2},
                        {"Importador", 2 + 3, 27 - 2},
                        {"Consignatario", 5, 45},
                        {"Puerto", 5, 66},
                        {"Chile", 53, 66},
                        {"Camion", 100, 66},
                        {"Factura", 147, 66},
                        {"F-1", 155, 71.5},
                        {"01/02/2026", 159, 76.5},
                        {"Obs", 5, 208},
                        {"Argentina", 5, 244},
                        {"ACE 35", 5, 255},
                        {"03/02/2026", 19, 266}};
        for (int d = 0; d < 2; ++d) {
            const printing::PrintedPage& page = recorder.documents().at(d).pages.first();
            QCOMPARE(recorder.documents().at(d).pages.size(), 1);
            // Both jobs are held against the same table, since the head and the foot of the form
            // are printed alike on each page.
            for (const auto& e : expected) {
                const printing::PrintedItem* item =
                    printing::Recorder::find(page, QString::fromLatin1(e.text));
                QVERIFY2(item, e.text);
                QCOMPARE(item->rect.left(),
                         std::nearbyint(e.x));  // whole millimetres, halves to even
                // For example 71.5 becomes 72 and 76.5 becomes 76, while the producer's 12.7 + 3 =
                // 15.7 is printed at 16.
                QCOMPARE(item->rect.top(), std::nearbyint(e.y));
                QCOMPARE(item->fontSize, 10.0);
            }
            const QStringList texts = printing::Recorder::texts(page);
            // The article block of page 2 starts with article 19; of page 3 with 37.
            const QString first = QStringLiteral("Articulo %1").arg(d == 0 ? 19 : 37);
            // With 18 lines to a page, page 2 begins at 18 + 1 = 19 and page 3 at 36 + 1 = 37, so
            // finding these names shows that the range skipped whole pages.
            const auto line = std::find_if(texts.begin(), texts.end(),
                                           [&](const QString& t) { return t.contains(first); });
            QVERIFY2(line != texts.end(), qPrintable(first));
            // An article line is padded or cut to the same 89 characters whatever its columns
            // hold, which keeps the columns under each other.
            QCOMPARE(line->size(), 89);
            QVERIFY(line->contains(QStringLiteral("12,5 KG")));
            // The order number fills a column of eleven characters, here the digit and ten blanks,
            // and the norm's text follows with its stored blank at the end.
            QVERIFY(texts.contains(QStringLiteral("1          Dec. 35/96 ")));
        }
    }

    // A step that fails before the pages is reported once and ends the job: no range
    // window, no page.
    void failingStepReportsOnce() {
        certificate(QStringLiteral("P-2"), 3);
        printing::Recorder recorder;
        ui::DialogScript script;
        script.answer(ui::vbOK);  // saved
        script.answer(ui::vbOK);  // the failure
        start();
        onShown("Frm_CargaDatos", [&](QWidget* entry) {
            // Renamed while the entry window is open: the certificate could still be loaded and
            // saved, and the first step that fails is the one that reads the norms for printing.
            sql(planillas(), QStringLiteral("ALTER TABLE CeoNormas RENAME TO CeoNormasAparte"));
            // The connection used for the rename has to go before F12, or the component would
            // share the file with it.
            closeSql();
            key(entry, Qt::Key_F12);
            key(entry, Qt::Key_Escape);
        });
        key(list(), Qt::Key_Return);
        // The saved message and one failure. A second report from an outer handler would make it
        // three.
        QCOMPARE(script.shown().size(), 2);
        QVERIFY(
            script.last().prompt.contains(QStringLiteral("seccion [mod_todll.EnviaImpresion]")));
        QVERIFY(recorder.documents().isEmpty());
    }

    // Over-long columns and norm orders: lines stay 89 characters and no box per line.
    void longTextsPrintWithoutBoxes() {
        certificate(QStringLiteral("P-3"), 1);
        // Each value is wider than its column: a code of 14 characters, a quantity of nine digits
        // and an amount of eleven digits before the decimals.
        sql(planillas(),
            QStringLiteral("UPDATE Articulos SET NCM = '8413.70.10.100', PesoCant = 123456.789, "
                           "ValorFobUsd = 12345678901.256, Unidad = 'KGS' WHERE IdCeo = 'P-3'"));
        // An order of seven digits, where the other tests have one, beside the certificate's own
        // norm.
        sql(planillas(), QStringLiteral("INSERT INTO CeoNormas (IdCeo, NroOrden, NormasOrig) "
                                        "VALUES ('P-3', '1234567', 'larga ')"));
        closeSql();
        printing::Recorder recorder;
        ui::DialogScript script;
        script.answer(ui::vbOK);  // saved, and nothing else
        printFromEntry(0, 1, 1);
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(recorder.documents().size(), 1);
        const QStringList texts =
            printing::Recorder::texts(recorder.documents().first().pages.first());
        const auto line = std::find_if(texts.begin(), texts.end(), [](const QString& t) {
            return t.contains(QStringLiteral("Articulo 1"));
        });
        QVERIFY(line != texts.end());
        QCOMPARE(line->size(), 89);
        // The code is cut to ten characters, so .100 is dropped.
        QVERIFY(line->contains(QStringLiteral("8413.70.10 ")));
        // The quantity gives up its decimals to fit: 123456.789 is rounded to 123457.
        QVERIFY(line->contains(QStringLiteral("123457 KGS")));
        // The amount keeps two decimals, 256 thousandths rounding up to 26 hundredths, and its
        // digits before the comma stay complete.
        QVERIFY(line->contains(QStringLiteral("12345678901,26")));
        QVERIFY(texts.contains(QStringLiteral("1234567     larga ")));
    }

    // A norm longer than its box goes on under its first line, broken at blanks and never
    // inside a character: on every model no printed line is wider than an article line and
    // nothing runs past the right edge of the form.
    void longNormsStayOnTheForm() {
        // Twenty articles make two pages of 18 and 2, so the long norm is checked below a full
        // block and below a short one.
        certificate(QStringLiteral("N-1"), 20);
        QString norm = QStringLiteral("Decreto");
        // Twenty-five short words, so several lines can be broken at blanks before the two hard
        // words come.
        for (int i = 0; i < 25; ++i)
            norm += QStringLiteral(" palabra%1").arg(i);
        // A word wider than the box, and one whose cut would fall inside a character.
        norm += u' ' + QString(100, u'A') + QStringLiteral(" B");
        // Each of these takes two 16-bit units. The single B in front shifts them to odd offsets,
        // units 1-2, 3-4 and so on, so a cut after an even number of units falls in the middle of
        // one.
        for (int i = 0; i < 60; ++i)
            norm += QString::fromUtf8("\xF0\x9D\x94\xB8");  // outside the 16-bit plane
        sql(planillas(), QStringLiteral("UPDATE CeoNormas SET NormasOrig = ? WHERE IdCeo = 'N-1'"),
            {norm + u' '});
        closeSql();
        ui::DialogScript script;
        for (int model = 0; model < 3; ++model) {
            // A recorder for each model, so the count of two documents below starts from zero each
            // time.
            printing::Recorder recorder;
            script.answer(ui::vbOK);  // saved
            printFromEntry(model, 1, 2);
            QCOMPARE(recorder.documents().size(), 2);
            for (const printing::PrintedDocument& doc : recorder.documents()) {
                const printing::PrintedPage& page = doc.pages.first();
                for (const printing::PrintedItem& item : page.items) {
                    QVERIFY2(item.text.size() <= 89, qPrintable(item.text));
                    // The form is 190 mm wide, measured from its left edge. A line may be short
                    // enough in characters and still run over if it is set too far to the right.
                    QVERIFY2(
                        item.rect.right() <= 190.0,
                        qPrintable(
                            QStringLiteral("%1 mm: %2").arg(item.rect.right()).arg(item.text)));
                    // Half of a character cut in two is not valid UTF-16, so a break in the wrong
                    // place shows here.
                    QVERIFY2(item.text.isValidUtf16(), qPrintable(item.text));
                }
                const QStringList texts = printing::Recorder::texts(page);
                // The whole text has to match: the order, at least one blank, and the first word
                // of the norm.
                qsizetype at = texts.indexOf(QRegularExpression(QStringLiteral("1 +Decreto.*")));
                QVERIFY(at >= 0);
                QString printed = texts.at(at).mid(11);
                // A continuation line leaves the order column empty, so eleven blanks in front
                // mark it; the first text without them ends the norm.
                while (++at < texts.size() && texts.at(at).startsWith(QString(11, u' ')))
                    printed += u' ' + texts.at(at).mid(11);
                // Breaks fall at blanks and also inside the long word, so blanks are dropped on
                // both sides before comparing; what remains shows that no letter was lost. The
                // copy leaves norm whole for the next model.
                QCOMPARE(printed.remove(u' '), QString(norm).remove(u' '));
            }
        }
    }

    // Cancelling the range prints nothing.
    void cancelledRangePrintsNothing() {
        certificate(QStringLiteral("P-4"), 2);
        printing::Recorder recorder;
        ui::DialogScript script;
        // The certificate is saved before the range is asked for, so this box comes even though
        // nothing is printed.
        script.answer(ui::vbOK);
        printFromEntry(2, 0, 0);
        QVERIFY(recorder.documents().isEmpty());
    }

    // The settings window: a model's INI section with its defaults, saved and read back;
    // the position editor reads back what it shows (12,5 stays 12.5) and names the fields it
    // could not save; the templates list.
    void settingsWindows() {
        certificate(QStringLiteral("S-1"), 1);
        ini::writeString(ceoFrm(), QStringLiteral("CEO3"), QStringLiteral("LineasxPag"),
                         QStringLiteral("0"));
        sql(planillas(),
            QStringLiteral("UPDATE CeoConfig SET ValorX = 12.5 WHERE Campo = 'CEO2ProdFinExp'"));
        // Takes away the row of one field, so the position editor has a box it can neither fill
        // nor save.
        sql(planillas(), QStringLiteral("DELETE FROM CeoConfig WHERE Campo = 'CEO2Fecha'"));
        closeSql();
        // The file is begun again with a single entry. The other settings the window shows must
        // then come from its defaults, and a later save has to add them.
        QFile::remove(ceoFrm());
        ini::writeString(ceoFrm(), QStringLiteral("CEO3"), QStringLiteral("LineasxPag"),
                         QStringLiteral("0"));
        ui::DialogScript script;
        script.answer(ui::vbOK);  // "Datos guardados"
        script.answer(ui::vbOK);  // the field without a row
        start();
        onShown("Frm_CargaDatos", [&](QWidget* entry) {
            onShown("Frm_Config", [&](QWidget* config) {
                layoutFits(config);
                testing::saveScreenshot(config, QStringLiteral("caldoria_config"));
                auto* models = child<QListWidget>(config, "lstCEO");
                QCOMPARE(models->currentRow(), 0);
                // Model 1 has no section in the file, so these are the defaults: no offset either
                // way, 18 lines to a page and a description 32 characters wide.
                const QStringList defaults = {boxText(config, "txtX"), boxText(config, "txtY"),
                                              boxText(config, "Txt_LineasXPag"),
                                              boxText(config, "Txt_AnchoDesc")};
                QCOMPARE(defaults, (QStringList{"0", "0", "18", "32"}));
                models->setCurrentRow(2);  // stored 0 lines: shown as 18
                QCOMPARE(boxText(config, "Txt_LineasXPag"), QStringLiteral("18"));
                models->setCurrentRow(1);
                // Two of the four boxes are changed. The other two serve the checks below: one was
                // missing in the file, the other is changed by someone else.
                typeInto(config, "txtX", QStringLiteral("4"));
                typeInto(config, "Txt_LineasXPag", QStringLiteral("20"));
                // Meanwhile another station saved the description width this clerk leaves
                // alone: F11 keeps it.
                QStringList said;
                // A process of its own writes to the file while this window still holds the old
                // value. Its exit code of 0 shows that it was written before F11 is pressed.
                QCOMPARE(OtherProgram::run(QStringLiteral(INI_WRITER),
                                           {QStringLiteral("set"), ceoFrm(), QStringLiteral("CEO2"),
                                            QStringLiteral("AnchoDesc"), QStringLiteral("40")},
                                           &said),
                         0);
                key(config, Qt::Key_F11);
                onShown("Frm_ConfigProvisorio", [&](QWidget* editor) {
                    layoutFits(editor);
                    testing::saveScreenshot(editor, QStringLiteral("caldoria_positions"));
                    // Stored as 12.5 and shown with the locale's comma. Saving reads this text
                    // again, so the database must still have 12.5 afterwards, not 125.
                    QCOMPARE(boxText(editor, "Txt_XProd"), QStringLiteral("12,5"));
                    // No row, so the box is empty instead of showing a zero that could be taken
                    // for a position.
                    QCOMPARE(boxText(editor, "Txt_XFecha"), QString());
                    // Typed with a point in the comma locale; it must be stored as 30.25 and not
                    // as 3025.
                    typeInto(editor, "Txt_YImp", QStringLiteral("30.25"));
                    // One field without a row does not stop the others: the new position is
                    // stored, and the message names the field that was left out.
                    key(editor, Qt::Key_F11);
                    key(editor, Qt::Key_Escape);
                });
                QTest::mouseClick(child<QPushButton>(config, "Cmd_AdvCfg"), Qt::LeftButton);
                onShown("Frm_Templates", [](QWidget* templates) {
                    layoutFits(templates);
                    QCOMPARE(rows(templates, "MsFgTemplates"), 5);
                    QCOMPARE(cell(templates, "MsFgTemplates", 2, 0),
                             QStringLiteral("MERCOSUR Bolivia"));
                    QCOMPARE(cell(templates, "MsFgTemplates", 4, 1), QStringLiteral("N"));
                    QTest::mouseClick(child<QPushButton>(templates, "Cmd_Cerrar"), Qt::LeftButton);
                });
                QTest::mouseClick(child<QPushButton>(config, "Cmd_Templates"), Qt::LeftButton);
                // Esc leaves the settings window once its two inner windows have been through; the
                // entry window is closed after it by the outer handler.
                key(config, Qt::Key_Escape);
            });
            QTest::mouseClick(child<QPushButton>(entry, "Cmd_Config"), Qt::LeftButton);
            key(entry, Qt::Key_Escape);
        });
        key(list(), Qt::Key_Return);
        QCOMPARE(script.shown().size(), 2);
        QCOMPARE(script.shown().at(0).prompt, QStringLiteral("Datos guardados"));
        QVERIFY2(script.shown().at(1).prompt.contains(QStringLiteral("16) Fecha")),
                 qPrintable(script.shown().at(1).prompt));
        QCOMPARE(ini::readString(ceoFrm(), QStringLiteral("CEO2"), QStringLiteral("XOffset")),
                 QStringLiteral("4"));
        QCOMPARE(ini::readString(ceoFrm(), QStringLiteral("CEO2"), QStringLiteral("LineasxPag")),
                 QStringLiteral("20"));
        // The width from the other station survives. Had F11 written every box, the 32 still on
        // screen would have replaced the 40.
        QCOMPARE(ini::readString(ceoFrm(), QStringLiteral("CEO2"), QStringLiteral("AnchoDesc")),
                 QStringLiteral("40"));
        // A setting the file lacked is written as shown.
        QCOMPARE(ini::readString(ceoFrm(), QStringLiteral("CEO2"), QStringLiteral("YOffset")),
                 QStringLiteral("0"));
        QCOMPARE(
            value(QStringLiteral("SELECT ValorX FROM CeoConfig WHERE Campo = 'CEO2ProdFinExp'"))
                .toDouble(),
            12.5);
        QCOMPARE(
            value(QStringLiteral("SELECT ValorY FROM CeoConfig WHERE Campo = 'CEO2Importador'"))
                .toDouble(),
            30.25);
        // The editor updates rows and adds none, so the deleted one stays missing.
        QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM CeoConfig WHERE Campo = 'CEO2Fecha'"))
                     .toInt(),
                 0);
    }

    // Real PDFs: a two-page certificate on each model, and the scale page over the blank form.
    void printsToPdf() {
        // Twenty articles give two pages, so each print shows whether a second page repeats the
        // fonts of the first.
        certificate(QStringLiteral("PDF-1"), 20);
        sql(planillas(),
            QStringLiteral("UPDATE CeoNormas SET NormasOrig = ? WHERE IdCeo = 'PDF-1'"),
            {QStringLiteral("Acuerdo de Complementación Económica N° 35, Capítulo IV, artículos "
                            "14 a 18, y su Régimen de Origen con las modificaciones del Protocolo "
                            "Adicional vigente a la fecha de emisión ")});
        closeSql();
        ui::DialogScript script;
        // There is no recorder in this test, so the jobs go to the PDF printer and leave files in
        // the fixture's folder.
        for (int model = 0; model < 3; ++model) {
            script.answer(ui::vbOK);
            printFromEntry(model, 1, 2);
        }
        start();
        // The printed scale page is preceded by a warning, and no saved message comes because the
        // certificate is not printed here.
        script.answer(ui::vbOK);  // the calibration warning
        onShown("Frm_CargaDatos", [](QWidget* entry) {
            onShown("Frm_Config", [](QWidget* config) {
                onShown("Frm_CalibraCeo", [](QWidget* calibration) {
                    QTest::mouseClick(child<QPushButton>(calibration, "Cmd_PrintPaginaCalibracion"),
                                      Qt::LeftButton);
                    // The calibration window is closed through close() and not by a key; the
                    // settings window behind it is left with Esc as usual.
                    calibration->close();
                });
                QTest::mouseClick(child<QPushButton>(config, "Cmd_UpgradeCalibra"), Qt::LeftButton);
                key(config, Qt::Key_Escape);
            });
            QTest::mouseClick(child<QPushButton>(entry, "Cmd_Config"), Qt::LeftButton);
            key(entry, Qt::Key_Escape);
        });
        key(list(), Qt::Key_Return);
        // QDir::Time puts the newest first and Reversed turns that round, so the list follows the
        // order of printing, which numbers the kept copies below.
        const QStringList pdfs =
            QDir(env_->pdfDir())
                .entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time | QDir::Reversed);
        // One file per print: the three certificates of two pages each, and the scale page.
        QCOMPARE(pdfs.size(), 4);
        QList<int> pages;
        for (const QString& name : pdfs) {
            const QString file = QDir(env_->pdfDir()).filePath(name);
            pages << int(pdfprobe::pageSizes(file).size());
            // The file's fonts are embedded once, not once per page.
            QStringList fonts = pdfprobe::fonts(file).split(u'\n').mid(2);
            // The listing's first two lines were skipped as its heading; the line break at its end
            // leaves an empty entry, which would otherwise count as a font.
            fonts.removeAll(QString());
            QSet<QString> names;
            // The first word of a row is the font's name. An embedded subset has a tag and a plus
            // sign in front, so ABCDEF+Name and GHIJKL+Name both give Name, and the set comes out
            // smaller than the list.
            for (const QString& row : std::as_const(fonts))
                names.insert(row.section(u' ', 0, 0).section(u'+', -1));  // without the subset tag
            QVERIFY2(!fonts.isEmpty() && names.size() == fonts.size(),
                     qPrintable(fonts.join(u'\n')));
        }
        // Sorted because the file times need not tell the prints apart; the check is about how
        // many pages there are, not which file came first.
        std::sort(pages.begin(), pages.end());
        QCOMPARE(pages, (QList<int>{1, 2, 2, 2}));
        const QString keep = qEnvironmentVariable("COMEX_SCREENSHOTS");
        // The copies are kept just on request, through an environment variable, so an ordinary run
        // leaves nothing outside the fixture.
        if (!keep.isEmpty()) {
            const QString folder = QStringLiteral(COMEX_TEST_SCREENSHOT_DIR "/caldoria");
            QDir().mkpath(folder);
            for (int i = 0; i < pdfs.size(); ++i)
                QFile::copy(QDir(env_->pdfDir()).filePath(pdfs.at(i)),
                            folder + QStringLiteral("/%1.pdf").arg(i));
        }
    }

    // Two stations have one certificate open; the other station saves first. A box only one
    // of them changed is kept from each; a box both changed is refused at the later save,
    // which keeps the clerk's text on screen and the other station's in the database.
    void twoStationsSaveOneCertificate_data() {
        QTest::addColumn<QString>("theirBox");
        QTest::addColumn<QString>("theirText");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("storedImporter");
        QTest::addColumn<QString>("storedConsignee");
        // The other station changes the consignee and this clerk the importer, so the row ends
        // with both new texts and the save reports success.
        QTest::newRow("other boxes") << "Txt_Consignatario"
                                     << "Cons suyo" << kSaved << "Imp mio"
                                     << "Cons suyo";
        // Both change the importer. The first save stands, the second is refused whole, and the
        // consignee, which nobody touched, keeps its old text.
        QTest::newRow("same box") << "Txt_Importador"
                                  << "Imp suyo" << kChangedElsewhere << "Imp suyo"
                                  << "Cons viejo";
    }
    void twoStationsSaveOneCertificate() {
        QFETCH(QString, theirBox);
        QFETCH(QString, theirText);
        QFETCH(QString, prompt);
        QFETCH(QString, storedImporter);
        QFETCH(QString, storedConsignee);
        start();  // the tables
        closeList();
        sql(planillas(),
            QStringLiteral("INSERT INTO CeoMercosur (IdCeo, Descripcion, Estado, Importador, "
                           "Consignatario) VALUES ('B-1', 'compartido', 'Creando', 'Imp viejo', "
                           "'Cons viejo')"));
        ui::DialogScript script;
        // One answer serves both rows, since a save ends in one box either way; which of the two
        // it was is checked by its prompt.
        script.answer(ui::vbOK);
        start();
        onShown("Frm_CargaDatos", [&](QWidget* entry) {
            QStringList said;
            // Runs inside the handler, when this window has already loaded the certificate, and
            // ends before this clerk saves. That order makes the other station the first to save
            // and leaves this window with old values.
            QCOMPARE(OtherProgram::run(kStation,
                                       {QStringLiteral("origin"), planillas(),
                                        QStringLiteral("B-1"), theirBox, theirText},
                                       &said),
                     0);
            // The other program prints the prompts it was shown, so this also rules out a conflict
            // on its side.
            QCOMPARE(said, QStringList{kSaved});
            typeInto(entry, "Txt_Importador", QStringLiteral("Imp mio"));
            key(entry, Qt::Key_F11);
            // The clerk's text stays in the box after a refusal as after a success, so nothing
            // typed is lost.
            QCOMPARE(boxText(entry, "Txt_Importador"), QStringLiteral("Imp mio"));
            key(entry, Qt::Key_Escape);
        });
        key(list(), Qt::Key_Return);
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.last().prompt, prompt);
        // No condition is needed, as the database holds a single certificate.
        QCOMPARE(value(QStringLiteral("SELECT Importador FROM CeoMercosur")).toString(),
                 storedImporter);
        QCOMPARE(value(QStringLiteral("SELECT Consignatario FROM CeoMercosur")).toString(),
                 storedConsignee);
        // Neither station touched the description. A save that wrote back more than the changed
        // boxes could have damaged it.
        QCOMPARE(value(QStringLiteral("SELECT Descripcion FROM CeoMercosur")).toString(),
                 QStringLiteral("compartido"));
    }

    // Ctrl+Enter breaks the line in a box of several lines, where Enter and Shift+Enter move
    // on; the break is saved with the box and printed as two lines, one under the other.
    void ctrlEnterBreaksTheLine() {
        certificate(QStringLiteral("L-1"), 1);
        printing::Recorder recorder;
        ui::DialogScript script;
        script.answer(ui::vbOK);  // saved by F11
        script.answer(ui::vbOK);  // saved by F12
        start();
        // Looked at once the window is closed, so that a fault cannot leave it open.
        QString typed;
        bool stayed = false;
        QStringList movedOn;
        onShown("Frm_CargaDatos", [&](QWidget* entry) {
            auto* port = child<QPlainTextEdit>(entry, "Txt_PuertoEmbarque");
            port->setFocus();
            // The box still holds Puerto from certificate() and is not cleared here. The
            // comparison further down expects typing after setFocus() to replace it, as it does
            // for a clerk who enters the box.
            QTest::keyClicks(port, QStringLiteral("Rosario"));
            QTest::keyClick(port, Qt::Key_Return, Qt::ControlModifier);
            QTest::keyClicks(port, QStringLiteral("Santa Fe"));
            typed = port->toPlainText();
            // Read straight after the break and the second line, before the loop below moves the
            // focus away.
            stayed = QApplication::focusWidget() == port;
            for (const Qt::KeyboardModifiers moveOn : {Qt::NoModifier, Qt::ShiftModifier}) {
                port->setFocus();
                // The cursor goes to the end, with nothing selected, so a break inserted by
                // mistake would lengthen the text and not replace it.
                port->moveCursor(QTextCursor::End);
                QTest::keyClick(port, Qt::Key_Return, moveOn);
                // Two facts in one entry: if the focus moved, the text shows whether a break
                // slipped in; if not, the word takes its place and fails the comparison.
                movedOn << (QApplication::focusWidget() != port ? port->toPlainText()
                                                                : QStringLiteral("stayed"));
            }
            key(entry, Qt::Key_F11);
            // The range is accepted as the window proposes it, which for one article is a single
            // page.
            onShown("frmDsdHst", [](QWidget* range) { key(range, Qt::Key_Return); });
            key(entry, Qt::Key_F12);
            key(entry, Qt::Key_Escape);
        });
        key(list(), Qt::Key_Return);
        QCOMPARE(typed, QStringLiteral("Rosario\nSanta Fe"));
        QVERIFY(stayed);
        QCOMPARE(movedOn, QStringList(2, QStringLiteral("Rosario\nSanta Fe")));
        // Both queued answers were used, so F11 and F12 each saved and said so.
        QCOMPARE(script.pending(), 0);
        // On screen the break is one line feed; in the database it is carriage return and line
        // feed.
        QCOMPARE(value(QStringLiteral("SELECT PuertoEmbarque FROM CeoMercosur WHERE IdCeo = 'L-1'"))
                     .toString(),
                 QStringLiteral("Rosario\r\nSanta Fe"));
        QCOMPARE(recorder.documents().size(), 1);
        const printing::PrintedPage& page = recorder.documents().first().pages.first();
        const printing::PrintedItem* first = printing::Recorder::find(page, "Rosario");
        const printing::PrintedItem* second = printing::Recorder::find(page, "Santa Fe");
        QVERIFY(first && second);
        // The two lines were printed as separate texts. They start at the same left edge, and the
        // second begins exactly where the first ends, with neither a gap nor an overlap.
        QCOMPARE(second->rect.left(), first->rect.left());
        QCOMPARE(second->rect.top(), first->rect.bottom());
    }

    // Boxes 1 to 7 and 14 to 15 of the form, as a clerk fills them (an address on three
    // lines, a port name) and filled to the most each takes at the form's size in the widest
    // letters: on every model each value prints whole inside its box, no text over another.
    void everyBoxStaysInside_data() {
        QTest::addColumn<QStringList>("values");  // in the order of the boxes below
        QTest::addColumn<bool>("formSize");       // all printed at the form's 10 points
        QTest::newRow("as typed")
            << QStringList{QStringLiteral("EXPORTADORA DEL SUR S.A.\r\nAv. Corrientes 1234, "
                                          "piso 5\r\nBuenos Aires - Argentina"),
                           QStringLiteral("IMPORTADORA PAULISTA LTDA.\r\nRua Augusta 500\r\n"
                                          "Sao Paulo - Brasil"),
                           QStringLiteral("A la orden"),
                           QStringLiteral("Puerto de Buenos Aires, Argentina"),
                           QStringLiteral("República Federativa del Brasil"),
                           QStringLiteral("Camión, Ruta Nacional 14"),
                           QStringLiteral("A-0001-00012345"),
                           QStringLiteral("00012345"),
                           QStringLiteral("15/03/2026"),
                           QStringLiteral("Mercadería embarcada en dos camiones."),
                           QStringLiteral("Argentina"),
                           QStringLiteral("ACE 18 - Mercosur"),
                           QStringLiteral("Buenos Aires, 15/03/2026")}
            << true;
        // Characters a line takes at 10 points times the lines the box has room for.
        const int most[] = {45 * 4, 45 * 3, 45 * 3, 21 * 3, 20 * 3, 20 * 3, 21,
                            17,     15,     88 * 4, 43,     43 * 2, 36};
        QStringList full;
        // Box 1, for example, gets 45 x 4 = 180 letters at first. The index goes along with the
        // count, so that the boxes need not share one text.
        for (int b = 0; b < 13; ++b)
            full << testing::wideText(most[b], b);
        // The first box is filled as an address instead: three full lines of 45 letters with real
        // breaks between them, which tests broken lines at their greatest width.
        full[0] = testing::wideText(45, 1) + QStringLiteral("\r\n") + testing::wideText(45, 2) +
                  QStringLiteral("\r\n") + testing::wideText(45, 3);
        // The size is not checked for this row, so text that full may be set smaller than 10
        // points as long as it stays inside.
        QTest::newRow("full") << full << false;
    }
    void everyBoxStaysInside() {
        QFETCH(QStringList, values);
        QFETCH(bool, formSize);
        // In the order of the values. The areas meet edge to edge: boxes 4 to 7 are 48 + 47 + 47 +
        // 48 = 190 mm, the whole width, so text that leaves one of them lands in its neighbour or
        // off the form.
        const struct {
            const char* name;
            const char* column;
            QRectF mm;  // the area of the form the box's text owns
        } boxes[] = {{"1", "ProdFinExp", testing::mmRect(0, 0, 100, 22)},
                     {"2", "Importador", testing::mmRect(0, 22, 100, 20)},
                     {"3", "Consignatario", testing::mmRect(0, 42, 100, 20)},
                     {"4", "PuertoEmbarque", testing::mmRect(0, 62, 48, 22)},
                     {"5", "PaisDest", testing::mmRect(48, 62, 47, 22)},
                     {"6", "MedioTransp", testing::mmRect(95, 62, 47, 22)},
                     {"7", "FactComer", testing::mmRect(142, 62, 48, 11.5)},
                     {"7, Nº", "FcNro", testing::mmRect(142, 73.5, 48, 4.5)},
                     {"7, fecha", "FcFecha", testing::mmRect(142, 78, 48, 6)},
                     {"14", "Observaciones", testing::mmRect(0, 205, 190, 25)},
                     {"15, producidas en", "DeclProdFin", testing::mmRect(0, 241, 95, 10.5)},
                     {"15, acuerdo", "DeclAcuerdo", testing::mmRect(0, 253.5, 95, 15)},
                     {"15, fecha", "Fecha", testing::mmRect(0, 268, 95, 5)}};
        certificate(QStringLiteral("F-1"), 1);
        QList<testing::FormBox> expected;
        for (int b = 0; b < 13; ++b) {
            // A column name cannot be bound as a value, so it is put into the statement from the
            // fixed table above; the text itself is bound, breaks and accents included.
            sql(planillas(),
                QStringLiteral("UPDATE CeoMercosur SET %1 = ? WHERE IdCeo = 'F-1'")
                    .arg(QLatin1String(boxes[b].column)),
                {values.at(b)});
            expected << testing::FormBox{QString::fromUtf8(boxes[b].name), boxes[b].mm,
                                         values.at(b)};
        }
        closeSql();
        // The goods and the norms have their own lines and tests.
        const QRectF goodsAndNorms = testing::mmRect(0, 84, 190, 121);
        ui::DialogScript script;
        for (int model = 0; model < 3; ++model) {
            printing::Recorder recorder;
            script.answer(ui::vbOK);  // saved
            printFromEntry(model, 1, 1);
            QCOMPARE(recorder.documents().size(), 1);
            // A copy, because the items that do not belong to these boxes are taken out of it.
            printing::PrintedPage page = recorder.documents().first().pages.first();
            // The excluded area runs from 84 to 84 + 121 = 205 mm, from the foot of boxes 4 to 7
            // to the top of box 14. An item is judged by its centre, so one that just touches the
            // border is still checked.
            page.items.removeIf([&](const printing::PrintedItem& item) {
                return goodsAndNorms.contains(item.rect.center());
            });
            const QString fault = testing::checkBoxes(page, expected);
            QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("model %1: ").arg(model) + fault));
            // Text a clerk would really type has to keep the form's own size; printing it smaller
            // to make it fit would pass checkBoxes() but fail here.
            if (formSize)
                for (const printing::PrintedItem& item : std::as_const(page.items))
                    QVERIFY2(item.fontSize == 10.0, qPrintable(item.text));
        }
        const QString keep = qEnvironmentVariable("COMEX_SCREENSHOTS");
        if (!keep.isEmpty()) {
            // The recorders of the loop are gone by now, so this print goes to the PDF printer and
            // leaves a file to look at.
            script.answer(ui::vbOK);  // saved
            printFromEntry(0, 1, 1);
            // Newest first, so the first entry is the page just printed.
            const QStringList pdfs =
                QDir(env_->pdfDir()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time);
            QVERIFY(!pdfs.isEmpty());
            const QString folder = QStringLiteral(COMEX_TEST_SCREENSHOT_DIR "/caldoria");
            QDir().mkpath(folder);
            const QString name =
                folder + QStringLiteral("/boxes %1.pdf").arg(QTest::currentDataTag());
            // QFile::copy does not write over an existing file, so the picture of an earlier run
            // has to go first.
            QFile::remove(name);
            QFile::copy(QDir(env_->pdfDir()).filePath(pdfs.first()), name);
        }
    }
};

// The component's windows need a QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(TestCaldoriaComponent)
#include "tst_CaldoriaComponent.moc"
