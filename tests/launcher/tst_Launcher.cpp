// The forms launcher on a freshly installed data tree, driven by keys as a clerk drives it,
// starting the recording stand-ins of the form components with the real data-access manager
// lending connections to real SQLite files.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QPushButton>
#include <QtTest/QTest>
#include <memory>

#include "TestEnv.h"
#include "TestHelpers.h"
#include "automation/Registry.h"
#include "db/Connection.h"
#include "formularios/Configuracion.h"
#include "formularios/Form1.h"
#include "formularios/Formularios.h"
#include "formularios/Instalacion.h"
#include "formularios/Texto.h"
#include "paths/Paths.h"
#include "settings/Settings.h"
#include "ui/ControlEvents.h"
#include "ui/DialogScript.h"
#include "ui/FlexGrid.h"
#include "ui/MsgBox.h"
#include "ui/VbKeys.h"
#include "vb/VbError.h"

namespace {

// Drives the launcher's window with simulated keys and checks the calls recorded, the boxes shown
// and the files left behind. Before a test, init builds a new directory tree, registers the
// plugins, replaces the hooks that end the launcher or start programs, and installs data; the test
// then opens the window with start and usually launches a row with launchByKeys. State is shared
// through the application's "launchCalls" and "launchFail" properties and the default form
// instances, so cleanup unloads the forms before the tree goes. A DialogScript has to exist before
// the action whose box it answers.
const QStringList kRecorders = {QStringLiteral("Wendrick"), QStringLiteral("Halvorne"),
                                QStringLiteral("Ostrabe"),  QStringLiteral("Pirelda"),
                                QStringLiteral("Brovel"),   QStringLiteral("Mineria"),
                                QStringLiteral("Fenwold"),  QStringLiteral("Mendrix")};

// RECORDER_DIR is a string literal supplied by the build and joined to the rest at compile time.
// Registering and unregistering both use this path, so they name the same library.
QString recorder(const QString& name) {
    return QStringLiteral(RECORDER_DIR "/comex_test_recorder_%1.so").arg(name);
}

// A database whose table "ident" names it, so a component can tell which one it was lent.
void makeDatabase(const QString& file, const QString& name) {
    QDir().mkpath(QFileInfo(file).absolutePath());
    // Any earlier file is removed and an empty one put in its place. A zero-length file is a valid
    // empty SQLite database, so CREATE TABLE cannot meet an old "ident".
    QFile::remove(file);
    TestEnv::writeFile(file, QByteArray());
    db::Connection c;
    c.open(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + file);
    c.execute(QStringLiteral("CREATE TABLE ident (nombre TEXT)"));
    c.execute(QStringLiteral("INSERT INTO ident VALUES ('%1')").arg(name));
}

// Returns a copy of the list as it stands now; call it again after a further launch to see new
// entries.
QStringList calls() {
    return qApp->property("launchCalls").toStringList();
}

void key(QWidget* w, Qt::Key k) {
    QTest::keyClick(w, k);
}

}  // namespace

// QtTest runs init and cleanup around each test function and each of its data rows, so every row
// gets a tree, settings and registrations of its own.
class TestLauncher : public QObject {
    Q_OBJECT

private:
    // Owns the directory tree the paths below point into. It is null until init runs, so the
    // helpers that use it cannot be called from a _data function.
    std::unique_ptr<TestEnv> env_;
    // Set by the replaced terminator, so a test can see that the launcher asked to end while the
    // test process keeps running.
    bool terminated_ = false;

    Form1& window() { return ui::defaultInstance<Form1>(); }
    QString launcherFile(const QString& relative) const {
        return paths::resolve(env_->path(QStringLiteral("Formularios/") + relative));
    }
    QString hostCopy() const {
        return env_->path(QStringLiteral("Archivos de programa/Veltrosa/GrendwallConfig.ini"));
    }

    // A fresh installation: the defaults in place, the forms' databases, the host product's
    // own INI serving INTERNOS from a database of its own, the launcher's settings.
    void install() {
        QString problem;
        // The checks in these helpers return from the helper alone, not from the test that called
        // it; QtTest still records the failure.
        QVERIFY2(launcher::PrepararInstalacion(&problem), qPrintable(problem));
        // The suffix tells the launcher's databases from the host's: a component lent INTERNOS
        // logs "conn:internos-forms" or "conn:internos-host", depending on the INI in force.
        for (const char* db : {"personal", "systablas", "internos", "planillas"})
            makeDatabase(env_->path(QStringLiteral("Corvane/DB/%1.mdb").arg(QLatin1String(db))),
                         QLatin1String(db) + QStringLiteral("-forms"));
        // These two databases lie in the launcher's own db folder rather than under Corvane/DB.
        for (const char* db : {"boldep", "fenwold"})
            makeDatabase(launcherFile(QStringLiteral("db/%1.mdb").arg(QLatin1String(db))),
                         QLatin1String(db) + QStringLiteral("-forms"));
        makeDatabase(env_->path(QStringLiteral("Corvane/host-internos.mdb")),
                     QStringLiteral("internos-host"));
        // This INI declares one connection and gives it the entity INTERNOS alone. A mining launch
        // must log "internos-host", which proves that the manager was switched to this file.
        TestEnv::writeFile(hostCopy(),
                           "[dataconfig]\r\nConnectionCount=1\r\n"
                           "ConnectionString1=Provider=Microsoft.Jet.OLEDB.4.0;Data "
                           "Source=Corvane\\host-internos.mdb\r\n"
                           "Entity1=INTERNOS\r\nDateFormat1='<<fecha>>'|yyyy-mm-"
                           "dd\r\nNumberFormat1=<<numero>>|0|.\r\n"
                           "MidFormat1=\r\nTagDB1=\r\n");
        // Form_Load reads the printer and font size, so they are stored before the window is
        // shown. They return as "Oficina 2" and 12 in the expected calls.
        settings::SaveSetting(QStringLiteral("VELTROPOPUP"), QStringLiteral("CONFIGURACION"),
                              QStringLiteral("IMPRESORA"), QStringLiteral("Oficina 2"));
        settings::SaveSetting(QStringLiteral("VELTROPOPUP"), QStringLiteral("CONFIGURACION"),
                              QStringLiteral("TAMFUENT"), QStringLiteral("12"));
    }

    // Brings the window up and makes it active, since focus checks and key handling depend on an
    // active window.
    void start() {
        window().Show(ui::vbModeless);
        QTRY_VERIFY_WITH_TIMEOUT(window().isVisible(), 10000);
        window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window()));
        // Cleared last, so that a test's list holds just what happens after start-up and index 0
        // is the first entry of the first launch.
        qApp->setProperty("launchCalls", QStringList());
    }

    // Chooses the category row and then the form row with the arrow keys, and presses Enter.
    void launchByKeys(int category, const QString& row) {
        Form1& w = window();
        w.Grid1->setFocus();
        // Starting from row 0 makes the number of Down presses equal to the row wanted: category 2
        // takes two presses and ends on Senasa.
        w.Grid1->setRow(0);
        for (int i = 0; i < category; ++i)
            key(w.Grid1, Qt::Key_Down);
        key(w.Grid1, Qt::Key_Return);
        // Enter has to move the focus to the forms grid, which by now holds the rows of the chosen
        // category.
        QVERIFY(w.Grid2->hasFocus() || QApplication::focusWidget() == w.Grid2);
        // Column 1 holds the text. If a text occurs twice, the last row wins; if it is absent,
        // found stays -1 and the failure message names the row.
        int found = -1;
        for (int r = 0; r < w.Grid2->Rows(); ++r)
            if (w.Grid2->TextMatrix(r, 1) == row)
                found = r;
        QVERIFY2(found >= 0, qPrintable(row));
        w.Grid2->setRow(0);
        for (int i = 0; i < found; ++i)
            key(w.Grid2, Qt::Key_Down);
        // Confirms that the arrow keys reached the intended row before Enter launches it, so a
        // navigation error is not mistaken for a wrong launch.
        QCOMPARE(w.Grid2->Text(), row);
        key(w.Grid2, Qt::Key_Return);
    }

    // Finds a row's category by reading the installed menu files, so the tests need not repeat
    // where each form is listed. The names here must stand in the order of the category grid,
    // because the index becomes a number of key presses.
    int categoryOf(const QString& row) {
        const QStringList categories = {QStringLiteral("Aduana"), QStringLiteral("Certificados"),
                                        QStringLiteral("Senasa"), QStringLiteral("Terminales"),
                                        QStringLiteral("Varios")};
        for (int c = 0; c < categories.size(); ++c) {
            QFile f(paths::resolve(launcherFile(QStringLiteral("Forms/Carga/") + categories[c] +
                                                QStringLiteral(".txt"))));
            // Whole lines are compared, so "Exportacion" does not match "Exportacion Fenwold". A
            // file that cannot be opened is passed over, and the first category holding the row is
            // returned.
            if (f.open(QIODevice::ReadOnly) &&
                QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n")).contains(row))
                return c;
        }
        return -1;
    }

private Q_SLOTS:
    // Registers the object type with Qt's meta-type system once, before any component member that
    // takes such an object is invoked.
    void initTestCase() { qRegisterMetaType<automation::Object>(); }

    void init() {
        // The tree comes first, because the installation at the end of this method writes into it.
        env_ = std::make_unique<TestEnv>();
        const QString plugins = qEnvironmentVariable("COMEX_PLUGIN_DIR");
        // These libraries come from the program's plugin folder and not from the recorders; the
        // connections that the components receive come through them.
        for (const char* name : {"Grendwall", "Plimsoy", "Murrowin", "Kettrin"}) {
            const auto r = automation::registerComponent(
                plugins + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".so"));
            QVERIFY2(r.ok, qPrintable(r.error));
        }
        for (const QString& name : kRecorders) {
            const auto r = automation::registerComponent(recorder(name));
            QVERIFY2(r.ok, qPrintable(r.error));
        }
        terminated_ = false;
        // Replaces the launcher's way of ending, so that Esc sets a flag instead of closing the
        // test program.
        Formularios::setTerminador([this] { terminated_ = true; });
        // Starting an outside program is replaced by a line in the same list, such as "start
        // Grendwall in" and the folder. Returning true tells the launcher that the start
        // succeeded.
        Formularios::setIniciador([](const QString& program, const QString& folder) {
            QStringList c = calls();
            c << QStringLiteral("start %1 in %2").arg(program, folder);
            qApp->setProperty("launchCalls", c);
            return true;
        });
        // An empty value disables forced failures: a member's full name contains at least a dot,
        // so it cannot equal the empty string.
        qApp->setProperty("launchFail", QString());
        install();
    }

    // Takes things down from the outside in: the windows first, then the launcher's shared state,
    // and last the tree whose files they work with.
    void cleanup() {
        ui::unload<Configuracion>();
        ui::unload<Form1>();
        // Unloading may finish only once events are processed, so the form is waited for before
        // the state it uses is reset.
        QTRY_VERIFY(!ui::isLoaded<Form1>());
        Formularios::Reiniciar();
        env_.reset();
    }

    // The two lines of Config.ini: every prefix removed wherever it stands, nothing trimmed.
    void readsConfigLines_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("ini");
        QTest::addColumn<QString>("out");
        // A failingStep of 0 means that the read must succeed; another value is the step at which
        // it must raise.
        QTest::addColumn<int>("failingStep");
        QTest::newRow("both prefixes")
            << QByteArray("ENTIDADES = C:\\e.ini\r\nOut = C:\\out\r\n") << "C:\\e.ini"
            << "C:\\out" << 0;
        // The second "ENTIDADES = " is cut out of the middle as well, so "C:\aENTIDADES = b.ini"
        // becomes "C:\a" plus "b.ini", that is "C:\ab.ini".
        QTest::newRow("prefix twice")
            << QByteArray("ENTIDADES = C:\\aENTIDADES = b.ini\r\nOut = o\r\n") << "C:\\ab.ini"
            << "o" << 0;
        QTest::newRow("no prefixes") << QByteArray("C:\\e.ini\r\nC:\\out\r\n") << "C:\\e.ini"
                                     << "C:\\out" << 0;
        // The prefix ends with one blank, so the second blank before e.ini belongs to the value,
        // as does the one after it.
        QTest::newRow("blanks kept")
            << QByteArray("ENTIDADES =  e.ini \r\nOut = o \r\n") << " e.ini "
            << "o " << 0;
        // The prefix is matched with its case, so a lower-case one is not recognised and the whole
        // line becomes the value.
        QTest::newRow("case of prefix")
            << QByteArray("entidades = e.ini\r\nout = o\r\n") << "entidades = e.ini"
            << "out = o" << 0;
        QTest::newRow("empty prefixes") << QByteArray("ENTIDADES = \r\nOut = \r\n") << ""
                                        << "" << 0;
        QTest::newRow("extra lines ignored")
            << QByteArray("ENTIDADES = a\r\nOut = b\r\nc\r\n") << "a"
            << "b" << 0;
        // The first line is read and the second is not there, which stops the read at step 50;
        // with an empty file the first line already fails, at step 40.
        QTest::newRow("one line") << QByteArray("ENTIDADES = a\r\n") << ""
                                  << "" << 50;
        QTest::newRow("empty file") << QByteArray() << ""
                                    << "" << 40;
    }
    void readsConfigLines() {
        QFETCH(QByteArray, content);
        QFETCH(QString, ini);
        QFETCH(QString, out);
        QFETCH(int, failingStep);
        const QString file = launcherFile(QStringLiteral("Config.ini"));
        TestEnv::writeFile(file, content);
        // Passed by reference, so it still tells how far the read had come after an exception has
        // thrown the result away.
        int step = 0;
        try {
            const Texto::Valores v = Texto::leerConfiguracion(file, step);
            // Reached when nothing was raised, so a row that expects a failure is caught here.
            QCOMPARE(failingStep, 0);
            QCOMPARE(v.ini, ini);
            QCOMPARE(v.out, out);
        } catch (const vb::Error& e) {
            QCOMPARE(step, failingStep);
            // Both failing rows carry the same error number, so it is the step that shows which
            // line was lacking.
            QCOMPARE(e.number(), 62L);
        }
        // Writing gives back the same values.
        if (failingStep == 0) {
            // The round trip proves that writing puts back the prefixes that reading removes; for
            // " e.ini " it also shows that the outer blanks survive.
            Texto::escribirConfiguracion(file, {ini, out}, step);
            QCOMPARE(Texto::leerConfiguracion(file, step).out, out);
            QCOMPARE(Texto::leerConfiguracion(file, step).ini, ini);
        }
    }

    // A fresh tree: categories on the left, settings written, the manager loaded.
    void startsOnAFreshTree() {
        // Created before start, so that a box raised while the window loads would be counted by
        // the check for none below.
        ui::DialogScript script;
        start();
        Form1& w = window();
        QCOMPARE(w.Grid1->Rows(), 5);
        QCOMPARE(w.Grid1->TextMatrix(0, 1), QStringLiteral("Aduana"));
        // The line stays hidden until a category's forms have been loaded, which happens on the
        // first arrow key and not at start.
        QVERIFY(!w.Line2->isVisible());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.Grid1));
        QCOMPARE(script.shown().size(), 0);
        const QString folder = paths::withTrailingSeparator(paths::launcherFolder());
        // The stored folders end with a separator, so the components can append a file name
        // directly.
        QCOMPARE(settings::GetSetting("VELTROPOPUP", "DEFAULT", "UBICACION"), folder);
        QCOMPARE(settings::GetSetting("VELTROPOPUP", "BASES", "UBICACION"), folder + "db/");
        QCOMPARE(Formularios::estado().gv_IMPRESORA, QStringLiteral("Oficina 2"));
        // The setting was saved as the text "12"; the state holds it as a number.
        QCOMPARE(Formularios::estado().gv_TAMFUENTE, 12);
        QVERIFY(!Formularios::estado().gvm.isNothing());
        QVERIFY(!Formularios::estado().clINI.isNothing());
        QVERIFY(Formularios::estado().rutaINI.endsWith(QStringLiteral("GrendwallConfigForms.ini")));
    }

    // Without Config.ini the launcher still starts, after one procedure error box.
    void startsWithoutConfigIni() {
        QFile::remove(launcherFile(QStringLiteral("Config.ini")));
        ui::DialogScript script;
        // Queued before start, because the box appears while the window is loading and would
        // otherwise have no answer.
        script.answer(ui::vbOK);
        start();
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.last().title, QStringLiteral("Formularios - v.1.0.21"));
        // The number closing the prompt is the step reached: 30 is where the file is opened, ahead
        // of steps 40 and 50, which read its lines.
        QCOMPARE(script.last().prompt,
                 QStringLiteral("Error 53 (File not found)\r\nin procedure CargarConfiguracion of "
                                "Módulo Texto - 30"));
        QCOMPARE(script.last().icon, int(ui::vbExclamation));
        // The menu does not depend on Config.ini, so the five categories are there while the INI
        // path remains empty.
        QCOMPARE(window().Grid1->Rows(), 5);
        QVERIFY(Formularios::estado().rutaINI.isEmpty());
    }

    // A font size that is no number: the function error box of Form_Load, step 40.
    void badFontSize() {
        settings::SaveSetting("VELTROPOPUP", "CONFIGURACION", "TAMFUENT", "doce");
        // Removes the stored folders, so that a value found under DEFAULT afterwards could only
        // have come from this start.
        settings::DeleteSetting("VELTROPOPUP", "DEFAULT");
        ui::DialogScript script;
        script.answer(ui::vbOK);
        start();
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.last().title, QStringLiteral("Formularios"));
        // The prompt is checked in pieces, leaving the error's own description and its origin
        // open; the number, the procedure and the step are fixed.
        QVERIFY2(script.last().prompt.startsWith(QStringLiteral("Error 13 (")),
                 qPrintable(script.last().prompt));
        QVERIFY(script.last().prompt.contains(
            QStringLiteral(") Function Form_Load de Formulario frmMain\r\nOrigen: ")));
        QVERIFY(script.last().prompt.endsWith(QStringLiteral(" - Linea: 40")));
        // Still empty: the error at step 40 left Form_Load before the folders were written.
        QCOMPARE(settings::GetSetting("VELTROPOPUP", "DEFAULT", "UBICACION"), QString());
    }

    // Arrows in the categories reload the forms without moving the focus; Enter moves it,
    // Backspace brings it back; the forms grid holds exactly the lines of the file.
    void movesThroughBothGridsByKeys() {
        // Five rows here against two in Certificados make every reload visible in the row count.
        // The file is written before start so that the window finds it.
        TestEnv::writeFile(launcherFile("Forms/Carga/Aduana.txt"), "a\r\nb\r\nc\r\nd\r\ne\r\n");
        ui::DialogScript script;
        start();
        Form1& w = window();
        w.Grid1->setFocus();
        key(w.Grid1, Qt::Key_Down);
        QCOMPARE(w.Grid1->Text(), QStringLiteral("Certificados"));
        QCOMPARE(w.Grid2->Rows(), 2);
        QVERIFY(w.Line2->isVisible());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.Grid1));
        key(w.Grid1, Qt::Key_Up);
        // Going back up reloads five rows, and the next Down returns to two, so a shorter list
        // must leave no rows of the longer one behind.
        QCOMPARE(w.Grid2->Rows(), 5);
        key(w.Grid1, Qt::Key_Down);
        QCOMPARE(w.Grid2->Rows(), 2);
        QCOMPARE(w.Grid2->TextMatrix(1, 1), QStringLiteral("Mineria"));
        key(w.Grid1, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.Grid2));
        key(w.Grid2, Qt::Key_Backspace);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.Grid1));

        // An empty category file empties the forms; a missing one is reported and created.
        TestEnv::writeFile(launcherFile("Forms/Carga/Senasa.txt"), QByteArray());
        // The selected category is still Certificados, so one Down lands on Senasa and the next on
        // Terminales.
        key(w.Grid1, Qt::Key_Down);
        QCOMPARE(w.Grid2->Rows(), 0);
        QFile::remove(paths::resolve(launcherFile("Forms/Carga/Terminales.txt")));
        script.answer(ui::vbOK);
        key(w.Grid1, Qt::Key_Down);
        QCOMPARE(script.shown().size(), 1);
        QVERIFY(script.last().prompt.startsWith(QStringLiteral("No se encontro el archivo/")));
        QVERIFY(script.last().prompt.endsWith(QStringLiteral("Terminales.txt")));
        // The missing file is created after the box, and the forms grid stays empty.
        QVERIFY(QFileInfo::exists(paths::resolve(launcherFile("Forms/Carga/Terminales.txt"))));
        QCOMPARE(w.Grid2->Rows(), 0);

        // Esc in the category grid asks the launcher to end, which the replaced terminator turns
        // into the flag.
        key(w.Grid1, Qt::Key_Escape);
        QVERIFY(terminated_);
    }

    // Every row of the default menu, through its keys, against the recording components: the
    // identifier created, the members called in order with the values passed, the release.
    void launchesEveryRowOfTheDefaultMenu_data() {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QStringList>("expected");
        // <dir> stands for the launcher's folder of the test's own tree.
        const QString dir = QStringLiteral("<dir>/");
        // One component receives the folder without a closing separator, so it needs this second
        // form of the placeholder.
        const QString bare = QStringLiteral("<dir>");
        // The font size arrives as a short, and the output folder is the one written in the
        // default Config.ini.
        QTest::newRow("SENASA") << "SENASA 19/02"
                                << QStringList{"create Wendrick.Aplicacion",
                                               "TamanoFuente 12(short)",
                                               "Impresora Oficina 2(QString)",
                                               "Ubicacion C:\\Formularios\\out(QString)",
                                               "Mostrar",
                                               "release Wendrick.Aplicacion"};
        QTest::newRow("OM1993") << "OM1993"
                                << QStringList{"create Halvorne.clMain",
                                               "Conexion conn:systablas-forms",
                                               "UbicacionPath " + dir + "(QString)", "Mostrar",
                                               "release Halvorne.clMain"};
        // The lines are compared with their case, so "forms/" here and "Forms/" in the note below
        // are two distinct expectations.
        QTest::newRow("deposit slip") << "Boleta de Deposito"
                                      << QStringList{"create Ostrabe.Cls_Main",
                                                     "setCorvaneConn conn:boldep-forms",
                                                     "FRMDIR " + dir + "forms/(QString)",
                                                     "PRGPRINTER Oficina 2(QString)",
                                                     "IniciaProyecto",
                                                     "release Ostrabe.Cls_Main"};
        QTest::newRow("multi-purpose note") << "Pirelda"
                                            << QStringList{"create Pirelda.Cls_Main",
                                                           "setCorvaneConn conn:planillas-forms",
                                                           "FRMDIR " + dir + "Forms/(QString)",
                                                           "PRGPRINTER Oficina 2(QString)",
                                                           "IniciaProyecto",
                                                           "release Pirelda.Cls_Main"};
        // This row creates no component; it starts a program, and the single line comes from the
        // replaced starter.
        QTest::newRow("certificates")
            << "Certif Origen - MERCOSUR"
            << QStringList{"start Certificados in <dir>/FORMS/Certificados de Origen/"};
        // The modal flag is passed as true and both colours are omitted, which the recorder shows
        // as its missing marker.
        QTest::newRow("private request")
            << "Solicitud Particular"
            << QStringList{"create Brovel.clsMain",
                           "Show " + dir + "db/database.mdb(QString) " + dir +
                               "forms/(QString) true(bool) <missing>(QString) <missing>(QString)",
                           "release Brovel.clsMain"};
        // The connection must come from the host's INTERNOS database; "internos-forms" here would
        // mean that the manager had kept the launcher's INI.
        QTest::newRow("mining") << "Mineria"
                                << QStringList{"create Mineria.cls_Main",
                                               "sCorvaneConn conn:internos-host", "Main",
                                               "release Mineria.cls_Main"};
        QTest::newRow("import estimate")
            << "Importacion Fenwold"
            << QStringList{"create oFenwold.clIMPO", "setCorvaneConn conn:fenwold-forms",
                           "ConectarDB", "Mostrar", "release oFenwold.clIMPO"};
        QTest::newRow("export estimate")
            << "Exportacion Fenwold"
            << QStringList{"create oFenwold.clEXPO", "setCorvaneConn conn:fenwold-forms",
                           "ConectarDB", "Mostrar", "release oFenwold.clEXPO"};
        // The database path is passed as an empty string, hence nothing before "(QString)". The
        // font size is an int here, where the SENASA form gets a short.
        QTest::newRow("export value declaration") << "Exportacion"
                                                  << QStringList{"create Mendrix.clMain",
                                                                 "DBAPath (QString)",
                                                                 "INIPath " + bare + "(QString)",
                                                                 "NROInte VELTROPOPUP(QString)",
                                                                 "Impresora Oficina 2(QString)",
                                                                 "TamFuente 12(int)",
                                                                 "Vinculado 0(short)",
                                                                 "TipoDespacho 1(short)",
                                                                 "Mostrar",
                                                                 "release Mendrix.clMain"};
    }
    void launchesEveryRowOfTheDefaultMenu() {
        QFETCH(QString, row);
        QFETCH(QStringList, expected);
        // QtTest builds the data table before init runs, when the tree does not exist yet, so the
        // real folder is filled in here.
        expected.replaceInStrings(QStringLiteral("<dir>"), paths::launcherFolder());
        ui::DialogScript script;
        start();
        const int category = categoryOf(row);
        QVERIFY2(category >= 0, qPrintable(row));
        launchByKeys(category, row);
        // The full list is compared, so an extra call, a changed order, a different argument type
        // or a lacking release fails the row.
        QCOMPARE(calls(), expected);
        QCOMPARE(script.shown().size(), 0);
    }

    // Texts that differ from a known row in case or by a blank, and "Importacion", do nothing.
    void unknownRowsLaunchNothing() {
        // The last of the four entries is an empty line; the line break that ends the file does
        // not add a fifth row.
        TestEnv::writeFile(launcherFile("Forms/Carga/Varios.txt"),
                           "pirelda\r\nPirelda \r\nImportacion\r\n\r\n");
        ui::DialogScript script;
        start();
        Form1& w = window();
        w.Grid1->setFocus();
        // Four presses from the first category lead to Varios, whose file was just replaced.
        for (int i = 0; i < 4; ++i)
            key(w.Grid1, Qt::Key_Down);
        key(w.Grid1, Qt::Key_Return);
        QCOMPARE(w.Grid2->Rows(), 4);
        for (int r = 0; r < 4; ++r) {
            // The row is set directly, since this test concerns what Enter does with the text and
            // not the way to it.
            w.Grid2->setRow(r);
            key(w.Grid2, Qt::Key_Return);
        }
        QCOMPARE(calls(), QStringList());
        QCOMPARE(script.shown().size(), 0);
    }

    // The launcher's folders written for the components at start: a write the settings store
    // refused (its folder cannot be made, or its lock was not had in time) is told, naming
    // the file, instead of leaving the components on stale folders without a word.
    void refusedSettingsWriteIsTold() {
        // A regular file stands where a folder would be needed, so the settings folder beneath it
        // cannot be created.
        const QString blocked = env_->path(QStringLiteral("bloqueo"));
        TestEnv::writeFile(blocked, "x");
        const QByteArray settingsDir = qgetenv("COMEX_SETTINGS_DIR");
        qputenv("COMEX_SETTINGS_DIR", (blocked + QStringLiteral("/config")).toUtf8());
        ui::DialogScript script;
        script.answer(ui::vbOK);
        Formularios::LeerConfiguracionRegistro();
        // Put back before the checks, because a failing check leaves the function at once and
        // later tests would inherit the blocked folder.
        qputenv("COMEX_SETTINGS_DIR", settingsDir);
        // The refusal is told in a single box, even though start-up stores more than one folder.
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.last().title, QStringLiteral("Formularios"));
        QCOMPARE(script.last().prompt,
                 QString::fromUtf8("No se pudo guardar la configuración de Formularios en %1.")
                     .arg(QDir::toNativeSeparators(blocked +
                                                   QStringLiteral("/config/VELTROPOPUP.ini"))));
    }

    // A component this installation lacks: one box that says so, as the host console does,
    // and the launcher goes on to launch the next row.
    void missingComponentSaysItIsNotInstalled() {
        // Undoes one registration made by init; the next init registers the recorder again.
        QVERIFY(automation::unregisterComponent(recorder(QStringLiteral("Wendrick"))).ok);
        ui::DialogScript script;
        script.answer(ui::vbOK);
        start();
        launchByKeys(categoryOf("SENASA 19/02"), QStringLiteral("SENASA 19/02"));
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.last().title, QStringLiteral("Formularios"));
        // The box names the full program identifier, so the user can tell which component is
        // lacking.
        QCOMPARE(script.last().prompt,
                 QString::fromUtf8("El componente Wendrick.Aplicacion no está instalado."));
        launchByKeys(categoryOf("OM1993"), QStringLiteral("OM1993"));
        // Index 0 is the creation of the OM1993 component, so index 1 is its first member call.
        // This also shows that the launch of the absent component left no entry.
        QCOMPARE(calls().value(1), QStringLiteral("Conexion conn:systablas-forms"));
    }

    // An error that nothing in the component traps, raised by a key in the note component's
    // list: the error box, and the launcher lives on to launch the next row.
    void untrappedErrorInAComponentLeavesTheLauncherRunning() {
        // The recorder is swapped for the component itself, because this test needs a form with a
        // list and a modal loop.
        QVERIFY(automation::unregisterComponent(recorder(QStringLiteral("Pirelda"))).ok);
        const QString plugins = qEnvironmentVariable("COMEX_PLUGIN_DIR");
        for (const char* name : {"Pirelda", "Jessamy", "Quillan2"}) {
            const auto r = automation::registerComponent(
                plugins + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".so"));
            QVERIFY2(r.ok, qPrintable(r.error));
        }
        ui::DialogScript script;
        script.answer(ui::vbOK);
        start();
        // The error is expected in the log as a critical message. QtTest fails the test if no
        // message matching the pattern arrives.
        QTest::ignoreMessage(QtCriticalMsg,
                             QRegularExpression(QStringLiteral("untrapped error 5 .*Nota")));
        bool listShown = false;
        // Installed before the launch, because Enter on the row does not return until the
        // component's modal window has closed.
        testing::onNextModal([&listShown](QWidget* list) {
            listShown = true;
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus && focus->window() == list);
            // A handler of the component's own that lets an error out.
            QObject::connect(ui::events(focus), &ui::ControlEvents::KeyDown, focus,
                             [](int& keyCode, int) {
                                 // Other keys must pass through without an error, since the Esc
                                 // sent below has to close the list normally.
                                 if (keyCode == ui::vbKeyF2) {
                                     throw vb::Error(5, QStringLiteral("Llamada no válida"),
                                                     QStringLiteral("Nota::Lista"));
                                 }
                             });
            // The key goes to the native window, and Qt delivers it to the focused widget, as it
            // does with a real key press.
            QTest::keyClick(list->windowHandle(), Qt::Key_F2);
            // The error must leave the list open; Esc then closes it and lets the launch return.
            QVERIFY(list->isVisible());
            QTest::keyClick(list->windowHandle(), Qt::Key_Escape);
        });
        launchByKeys(categoryOf("Pirelda"), QStringLiteral("Pirelda"));
        // Without this, a list that did not appear would skip the checks inside the callback
        // unnoticed.
        QVERIFY(listShown);
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.last().prompt,
                 QStringLiteral("Error 5 (Llamada no válida)\r\nNota::Lista"));
        QCOMPARE(script.last().icon, int(ui::vbCritical));

        // The closed modal window may have left the launcher inactive, so it is activated again
        // before further keys.
        window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window()));
        launchByKeys(categoryOf("OM1993"), QStringLiteral("OM1993"));
        QVERIFY(calls().contains(QStringLiteral("create Halvorne.clMain")));
    }

    // The rows that share one reference: a launch that failed releases its object before the
    // next one is made, so the old object's termination never runs after the new one's start.
    void launchAfterAFailedLaunch_data() {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("progId");
        QTest::addColumn<QString>("failing");
        QTest::newRow("note") << "Pirelda"
                              << "Pirelda.Cls_Main"
                              << "IniciaProyecto";
        QTest::newRow("deposit slip") << "Boleta de Deposito"
                                      << "Ostrabe.Cls_Main"
                                      << "IniciaProyecto";
    }
    void launchAfterAFailedLaunch() {
        QFETCH(QString, row);
        QFETCH(QString, progId);
        QFETCH(QString, failing);
        ui::DialogScript script;
        script.answer(ui::vbOK);
        start();
        // Set after start, so that the failure is met by the launch and not by the preparation.
        qApp->setProperty("launchFail", progId + QLatin1Char('.') + failing);
        launchByKeys(categoryOf(row), row);
        QCOMPARE(script.shown().size(), 1);
        // Although the member raised, the object has gone by the time the launch returns.
        QCOMPARE(calls().last(), QStringLiteral("release ") + progId);
        qApp->setProperty("launchFail", QString());
        // Emptied between the launches, so a late release of the first object would appear in the
        // second list.
        qApp->setProperty("launchCalls", QStringList());
        launchByKeys(categoryOf(row), row);
        // Still one box in total, so the second launch raised none.
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(calls().first(), QStringLiteral("create ") + progId);
        // Exactly one release, and it comes last. A second one, or one ahead of the creation,
        // would belong to the object of the failed launch.
        QCOMPARE(calls().filter(QStringLiteral("release ")),
                 QStringList{QStringLiteral("release ") + progId});
        QCOMPARE(calls().last(), QStringLiteral("release ") + progId);
    }

    // The launcher's text files by the suite's rule: a Windows-1252 menu shows its accents and
    // dashes and finds its category file; a Windows-1252 Config.ini saved unchanged through the
    // configuration window keeps every byte, and a value Windows-1252 cannot hold is kept too.
    void textFilesKeepTheirCharacters() {
        // The literal is split after \x96 because a hex escape takes as many hex digits as follow,
        // and the C of CHILE would be read as one of them.
        const QByteArray config =
            "ENTIDADES = C:\\PER\xDA\x96"
            "CHILE\\x.ini\r\nOut = C:\\out\r\n";
        const QString file = launcherFile(QStringLiteral("Config.ini"));
        TestEnv::writeFile(file, config);
        // The connection INI it names, so the manager loads.
        const QString named = env_->path(QString::fromUtf8("PERÚ–CHILE/x.ini"));
        QDir().mkpath(QFileInfo(named).absolutePath());
        QVERIFY(QFile::copy(
            paths::resolve(paths::join(paths::programsFolder(),
                                       QStringLiteral("Veltrosa/GrendwallConfigForms.ini"))),
            named));
        // Rubros.txt lists the categories, and each entry is also the name of the file that holds
        // its forms. Two entries make the accented one row 1.
        TestEnv::writeFile(launcherFile(QStringLiteral("Forms/Carga/Rubros.txt")),
                           "Aduana\r\nPER\xDA\x96"
                           "CHILE\r\n");
        TestEnv::writeFile(launcherFile(QString::fromUtf8("Forms/Carga/PERÚ–CHILE.txt")),
                           "Pirelda\r\n");
        ui::DialogScript script;
        start();
        Form1& w = window();
        QCOMPARE(w.Grid1->TextMatrix(1, 1), QString::fromUtf8("PERÚ–CHILE"));
        w.Grid1->setFocus();
        w.Grid1->setRow(0);
        key(w.Grid1, Qt::Key_Down);
        key(w.Grid1, Qt::Key_Return);
        QCOMPARE(w.Grid2->TextMatrix(0, 1), QStringLiteral("Pirelda"));
        QCOMPARE(script.shown().size(), 0);

        // Opens the configuration with F8 and accepts it. An empty argument leaves the INI box
        // untouched, which makes the save an unchanged one.
        const auto acceptWith = [&](const QString& ini) {
            ui::onNextModalWindow([ini](QWidget* shown) {
                auto* c = qobject_cast<Configuracion*>(shown);
                QVERIFY(c);
                // Holds in both uses, because the first one saves the value as it was shown.
                QCOMPARE(c->txtINI->text(), QString::fromUtf8("C:\\PERÚ–CHILE\\x.ini"));
                if (!ini.isEmpty())
                    c->txtINI->setText(ini);
                QTest::mouseClick(c->Command1, Qt::LeftButton);
            });
            w.Grid1->setFocus();
            key(w.Grid1, Qt::Key_F8);
            // The window has to be unloaded before the second F8, so that it opens anew and reads
            // the file again.
            QTRY_VERIFY(!ui::isLoaded<Configuracion>());
        };
        acceptWith(QString());
        // Compared as bytes, so a change of encoding would show even if the text looked the same.
        QCOMPARE(TestEnv::readFile(file), config);
        // Ł and ź have no code in Windows-1252, so this value survives only if the file is stored
        // in another encoding that the reader recognises.
        acceptWith(QString::fromUtf8("C:\\Łódź\\x.ini"));
        int step = 0;
        QCOMPARE(Texto::leerConfiguracion(file, step).ini, QString::fromUtf8("C:\\Łódź\\x.ini"));
        QCOMPARE(Texto::leerConfiguracion(file, step).out, QStringLiteral("C:\\out"));
        QCOMPARE(script.shown().size(), 0);
    }

    // The mining launch failing after the switch to the host's INI still points the manager
    // back at the launcher's own: the next deposit slip gets the forms' BOLDEP.
    void miningFailureStillRestoresTheConnectionIni() {
        // Set before start, which clears the call list but leaves this property alone.
        qApp->setProperty("launchFail", QStringLiteral("Mineria.cls_Main.Main"));
        ui::DialogScript script;
        script.answer(ui::vbOK);
        start();
        launchByKeys(categoryOf("Mineria"), QStringLiteral("Mineria"));
        QCOMPARE(script.shown().size(), 1);
        // The start and the end of the prompt are checked, which fixes the error, the procedure,
        // its origin and the step.
        QVERIFY(script.last().prompt.startsWith(
            QStringLiteral("Error 5 (Falla de prueba) Function mnu_mineria")));
        QVERIFY(script.last().prompt.endsWith(
            QStringLiteral("Origen: Mineria.cls_Main.Main - Linea: 40")));
        QCOMPARE(calls().last(), QStringLiteral("release Mineria.cls_Main"));
        qApp->setProperty("launchCalls", QStringList());
        launchByKeys(categoryOf("Boleta de Deposito"), QStringLiteral("Boleta de Deposito"));
        // The host's INI offers INTERNOS alone, so a deposit slip that receives "boldep-forms"
        // shows that the launcher's own INI is in force again. Index 1 follows the creation entry.
        QCOMPARE(calls().value(1), QStringLiteral("setCorvaneConn conn:boldep-forms"));
        QCOMPARE(script.shown().size(), 1);
    }

    // Without the host product's INI the mining entry says so and calls nothing.
    void miningWithoutTheHostProduct() {
        // The copy was written by install, so it is removed here to look like a machine without
        // the host product.
        QFile::remove(hostCopy());
        ui::DialogScript script;
        script.answer(ui::vbOK);
        start();
        launchByKeys(categoryOf("Mineria"), QStringLiteral("Mineria"));
        QCOMPARE(script.last().prompt,
                 QStringLiteral("Para usar este formulario debe tener el Corvane instalado"));
        QCOMPARE(script.last().title, QStringLiteral("Formularios"));
        // The object is created before the host's INI is looked for, so its creation and release
        // are logged with no member between them.
        QCOMPARE(calls(), (QStringList{"create Mineria.cls_Main", "release Mineria.cls_Main"}));
    }

    // F8 opens the configuration; Enter in the output box saves both lines; Esc leaves the
    // file as it was; the SENASA entry then passes the saved folder.
    void configurationWindowSavesConfigIni() {
        ui::DialogScript script;
        start();
        Form1& w = window();
        const QString file = launcherFile(QStringLiteral("Config.ini"));
        const QByteArray before = TestEnv::readFile(file);
        // The callback must be in place before F8 is pressed, because the configuration runs
        // modally inside that key press.
        testing::onNextModal([](QWidget* shown) {
            auto* c = qobject_cast<Configuracion*>(shown);
            QVERIFY(c);
            c->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(c));
            c->txtOut->setFocus();
            c->txtOut->setText(QStringLiteral("abandonado"));
            QTest::keyClick(c->txtOut, Qt::Key_Escape);
        });
        w.Grid1->setFocus();
        key(w.Grid1, Qt::Key_F8);
        QCOMPARE(TestEnv::readFile(file), before);
        // The next F8 has to open a new window, so the first one must be fully unloaded.
        QTRY_VERIFY(!ui::isLoaded<Configuracion>());
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));

        testing::onNextModal([](QWidget* shown) {
            auto* c = qobject_cast<Configuracion*>(shown);
            QVERIFY(c);
            c->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(c));
            // The text typed before Esc is gone: the reopened window shows the file's value again.
            QCOMPARE(c->txtOut->text(), QStringLiteral("C:\\Formularios\\out"));
            c->txtINI->setFocus();
            c->txtINI->setText(QStringLiteral("D:\\otra.ini"));
            // Enter in the first box moves on to the second and does not save; the Enter in the
            // second one does.
            QTest::keyClick(c->txtINI, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(c->txtOut));
            c->txtOut->setText(QString());
            QTest::keyClick(c->txtOut, Qt::Key_Return);
        });
        key(w.Grid1, Qt::Key_F8);
        // An empty output folder is accepted and leaves its prefix with nothing after it.
        QCOMPARE(TestEnv::readFile(file), QByteArray("ENTIDADES = D:\\otra.ini\r\nOut = \r\n"));
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Saving a different INI does not redirect the running launcher, which keeps the path it
        // took at start.
        QVERIFY(Formularios::estado().rutaINI.endsWith(QStringLiteral("GrendwallConfigForms.ini")));

        launchByKeys(categoryOf("SENASA 19/02"), QStringLiteral("SENASA 19/02"));
        // The empty folder just saved reaches the component without a restart, whereas the INI
        // path above did not change.
        QVERIFY(calls().contains(QStringLiteral("Ubicacion (QString)")));
    }

    // Saving to a Config.ini that vanished fails at step 30 and creates nothing.
    void savingToAMissingConfigIniFails() {
        ui::DialogScript script;
        start();
        const QString file = launcherFile(QStringLiteral("Config.ini"));
        QFile::remove(file);
        script.answer(ui::vbOK);
        // The button's handler is called directly, without keys or a visible window, because only
        // the failing save matters here.
        ui::defaultInstance<Configuracion>().Command1_Click();
        QCOMPARE(script.last().prompt,
                 QStringLiteral("Error 53 (File not found)\r\nin procedure GuardarConfiguracion of "
                                "Módulo Texto - 30"));
        // The failed save must not leave a new file behind, and the window closes in spite of the
        // error.
        QVERIFY(!QFileInfo::exists(file));
        QVERIFY(!ui::isLoaded<Configuracion>());
    }

    // F9 starts the data-access configuration program in the launcher's folder and minimises.
    void f9StartsTheDataAccessConfiguration() {
        ui::DialogScript script;
        start();
        Form1& w = window();
        w.Grid1->setFocus();
        key(w.Grid1, Qt::Key_F9);
        // The folder ends with a separator here, and the line comes from the replaced starter, so
        // no program runs.
        QCOMPARE(calls(), QStringList{"start Grendwall in " +
                                      paths::withTrailingSeparator(paths::launcherFolder())});
        // The window system may carry out the minimising later, so the state is waited for.
        QTRY_VERIFY(w.isMinimized());
    }
};

// Creates the application object that holds the shared properties, then runs the test functions.
QTEST_MAIN(TestLauncher)
#include "tst_Launcher.moc"
