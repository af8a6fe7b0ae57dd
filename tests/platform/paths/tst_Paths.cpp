/*
 * Checks the path functions: turning drive-letter and backslash paths into local ones, finding
 * files whatever their letter case, joining names, locating named folders, reserving temporary
 * files and filling a data tree from defaults. Table tests read a row, create a TestEnv where the
 * result depends on the data tree, and compare the function's answer with the expected text. The
 * executable plays two parts: run normally it is the test suite, and with a special argument it is
 * a small second process that one test starts from a copy of itself.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest/QTest>
#include <array>

#include "OtherProgram.h"
#include "TestEnv.h"
#include "paths/Paths.h"

// "<H>" in a table stands for the test's data tree.
static QString expand(const QString& s) {
    // QString::replace edits in place, so the work is done on a copy and the table's text stays
    // untouched.
    QString out = s;
    return out.replace(QStringLiteral("<H>"), paths::home());
}

// Qt Test runs the private slots and pairs each test with the slot of the same name plus "_data".
// The test body runs once per row, so a TestEnv declared in it is built anew for every row.
class TestPaths : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Rows carry "<H>" instead of a real path because this slot runs before the TestEnv of the
    // test exists; toLocal() expands it once that object is there.
    void toLocal_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("drive path") << "C:\\datos\\x.ini"
                                    << "<H>/datos/x.ini";
        QTest::newRow("programs folder") << "C:\\Archivos de programa\\Veltrosa\\Grendwall.ini"
                                         << "<H>/Archivos de programa/Veltrosa/Grendwall.ini";
        // C: maps to the data tree itself, while other letters get a "drive_" folder with the
        // letter in lower case. The rest of the path keeps its spelling, since this conversion
        // does not look at the disk.
        QTest::newRow("drive letter any case") << "d:\\Datos"
                                               << "<H>/drive_d/Datos";
        QTest::newRow("drive root") << "C:\\"
                                    << "<H>/";
        QTest::newRow("bare drive") << "E:"
                                    << "<H>/drive_e";
        // The drive's folder is a floor for "..": the first one cancels "a", the second has
        // nothing left to remove and is dropped, so the result stays inside drive_d instead of
        // climbing to "<H>/b/c/".
        QTest::newRow("dots under a drive") << "D:\\a\\..\\..\\b\\.\\c\\"
                                            << "<H>/drive_d/b/c/";
        QTest::newRow("absolute dots") << "/a/./b//c/../d"
                                       << "/a/b/d";
        QTest::newRow("above the root") << "/../a"
                                        << "/a";
        QTest::newRow("relative stays relative") << "FORMS\\Carga\\Rubros.txt"
                                                 << "FORMS/Carga/Rubros.txt";
        // A relative path has no floor: the first ".." cancels "a" and the second must survive,
        // giving "../b". Dropping it, as is done for "/../a", would name a different file.
        QTest::newRow("relative climbing") << "a\\..\\..\\b"
                                           << "../b";
        // Removing "." segments must not leave an empty string here.
        QTest::newRow("only a dot") << "."
                                    << ".";
        QTest::newRow("trailing separator kept") << "a\\b\\"
                                                 << "a/b/";
        // The two leading separators are kept, although repeated ones inside a path collapse, as
        // in "b//c" above.
        QTest::newRow("network path") << "\\\\server\\share\\x"
                                      << "//server/share/x";
    }
    void toLocal() {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        TestEnv env;
        QCOMPARE(paths::toLocal(input), expand(expected));
    }

    // Each segment that exists takes the spelling found on disk. From the first missing segment
    // on, the caller's spelling stays, so a path for a file about to be created is still usable.
    void resolve_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("exact") << "<H>/Forms/carga/rubros.txt"
                               << "<H>/Forms/carga/rubros.txt";
        QTest::newRow("other case, backslashes") << "<H>\\FORMS\\Carga\\Rubros.txt"
                                                 << "<H>/Forms/carga/rubros.txt";
        QTest::newRow("missing leaf keeps its spelling") << "<H>/forms/CARGA/Nuevo.TXT"
                                                         << "<H>/Forms/carga/Nuevo.TXT";
        // "Rubros.txt" is not corrected to "rubros.txt": its folder "Nada" does not exist, so
        // there is no directory to search for a match.
        QTest::newRow("missing folder keeps the rest") << "<H>/FORMS/Nada/Rubros.txt"
                                                       << "<H>/Forms/Nada/Rubros.txt";
        QTest::newRow("trailing separator") << "<H>/forms/CARGA/"
                                            << "<H>/Forms/carga/";
        QTest::newRow("dots") << "<H>/Forms/../FORMS/./carga/RUBROS.TXT"
                              << "<H>/Forms/carga/rubros.txt";
        QTest::newRow("drive letter into the tree") << "C:\\DATOS\\X.INI"
                                                    << "<H>/Datos/x.ini";
        // Dup, DUP and dup all match when case is ignored; the exact one has to be preferred,
        // whatever order the directory lists them in. Having all three side by side needs a
        // case-sensitive file system.
        QTest::newRow("exact spelling wins") << "<H>/Dup/new.txt"
                                             << "<H>/Dup/new.txt";
        // Case matching has to cover letters outside ASCII: "Ñ" must find "ñ" and "Ú" must find
        // "ú".
        QTest::newRow("accented name") << "<H>/AÑO/ÚLTIMO.TXT"
                                       << "<H>/año/último.txt";
    }
    void resolve() {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        TestEnv env;
        TestEnv::writeFile(env.path(QStringLiteral("Forms/carga/rubros.txt")), "x");
        TestEnv::writeFile(env.path(QStringLiteral("Datos/x.ini")), "x");
        TestEnv::writeFile(env.path(QStringLiteral("año/último.txt")), "x");
        QDir(env.home()).mkpath(QStringLiteral("Dup"));
        QDir(env.home()).mkpath(QStringLiteral("DUP"));
        QDir(env.home()).mkpath(QStringLiteral("dup"));
        QCOMPARE(paths::resolve(expand(input)), expand(expected));
    }

    // A relative input is looked up from the current folder and the answer stays relative, with no
    // folder put in front.
    void resolveRelativeFromTheCurrentFolder() {
        TestEnv env;
        TestEnv::writeFile(env.path(QStringLiteral("Forms/carga/rubros.txt")), "x");
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(env.home()));
        const QString found = paths::resolve(QStringLiteral("FORMS\\Carga\\Rubros.txt"));
        // Restored before the comparison, because a failing QCOMPARE returns from the function at
        // once and would leave later tests in the wrong folder.
        QDir::setCurrent(before);
        QCOMPARE(found, QStringLiteral("Forms/carga/rubros.txt"));
    }

    // Contrasts two ways of putting a name after a folder: concat glues the texts as they are,
    // even into "C:\datosx.ini", while join makes sure a separator stands between them.
    void concatenation_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("concat");
        QTest::addColumn<QString>("join");
        QTest::newRow("no separator") << "C:\\datos"
                                      << "x.ini"
                                      << "C:\\datosx.ini"
                                      << "C:\\datos/x.ini";
        QTest::newRow("backslash") << "C:\\datos\\"
                                   << "x.ini"
                                   << "C:\\datos\\x.ini"
                                   << "C:\\datos\\x.ini";
        QTest::newRow("slash") << "/a/"
                               << "b"
                               << "/a/b"
                               << "/a/b";
        // join does not double the separator: the name's leading backslash gives way to "/", and
        // the later one in "CFG\m.ini" is left alone.
        QTest::newRow("name with separators") << "/a"
                                              << "\\CFG\\m.ini"
                                              << "/a\\CFG\\m.ini"
                                              << "/a/CFG\\m.ini";
        // With an empty folder join adds nothing; a "/" here would turn the relative name "b" into
        // the absolute path "/b".
        QTest::newRow("empty folder") << ""
                                      << "b"
                                      << "b"
                                      << "b";
    }
    void concatenation() {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(QString, concat);
        QFETCH(QString, join);
        QCOMPARE(paths::concat(folder, name), concat);
        QCOMPARE(paths::join(folder, name), join);
    }

    // Either kind of separator counts as already present, so nothing is added after a backslash.
    // Unlike join, an empty folder does yield "/".
    void trailingSeparator_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("expected");
        QTest::newRow("added") << "/a/b"
                               << "/a/b/";
        QTest::newRow("slash kept") << "/a/b/"
                                    << "/a/b/";
        QTest::newRow("backslash kept") << "C:\\datos\\"
                                        << "C:\\datos\\";
        QTest::newRow("empty") << ""
                               << "/";
    }
    void trailingSeparator() {
        QFETCH(QString, folder);
        QFETCH(QString, expected);
        QCOMPARE(paths::withTrailingSeparator(folder), expected);
    }

    void namedFolders_data() {
        // Index into the array of functions in namedFolders(); the numbers here and the order
        // there must change together.
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("expected");
        QTest::newRow("launcher") << 0 << "<H>/Formularios";
        QTest::newRow("certificates") << 1 << "<H>/Formularios/FORMS/Certificados de Origen";
        QTest::newRow("programs") << 2 << "<H>/Archivos de programa";
        QTest::newRow("windows") << 3 << "<H>/Windows";
        QTest::newRow("system") << 4 << "<H>/Windows/System32";
        QTest::newRow("temp") << 5 << "<H>/tmp";
        QTest::newRow("registry") << 6 << "<H>/registry";
    }
    void namedFolders() {
        QFETCH(int, which);
        QFETCH(QString, expected);
        TestEnv env;
        // The array holds function pointers, its type deduced from them, so all entries need the
        // same signature. Only the chosen one is called, after TestEnv is set up. The index is not
        // range-checked, so a new row needs its entry in the array.
        const QString folder =
            std::array{paths::launcherFolder, paths::certificatesFolder, paths::programsFolder,
                       paths::windowsFolder,  paths::systemFolder,       paths::tempFolder,
                       paths::registryFolder}[which]();
        QCOMPARE(folder, expand(expected));
        // The right text is not enough: callers get a folder that already exists on disk.
        QVERIFY(QFileInfo(folder).isDir());
    }

    // Creates the folder in another spelling first; the lookup must return that one.
    void certificatesFolderFollowsTheTreesSpelling() {
        TestEnv env;
        QDir(env.home()).mkpath(QStringLiteral("Formularios/Forms/certificados de origen"));
        QCOMPARE(paths::certificatesFolder(),
                 env.path(QStringLiteral("Formularios/Forms/certificados de origen")));
        // Catches a second "FORMS" tree created beside the existing "Forms". The check relies on a
        // case-sensitive file system, as elsewhere "FORMS" would be found as "Forms".
        QVERIFY(!QFileInfo::exists(env.path(QStringLiteral("Formularios/FORMS"))));
    }

    void specialFolders_data() {
        QTest::addColumn<int>("csidl");
        QTest::addColumn<QString>("expected");
        QTest::newRow("program files") << 0x26 << "<H>/Archivos de programa";
        // Bits above the folder number are ignored: 0x26 | 0x4000 is 0x4026, which must give the
        // same folder as 0x26.
        QTest::newRow("program files, flag bits") << (0x26 | 0x4000) << "<H>/Archivos de programa";
        QTest::newRow("windows") << 0x24 << "<H>/Windows";
        QTest::newRow("system") << 0x25 << "<H>/Windows/System32";
        QTest::newRow("desktop directory") << 0x10 << "<H>/Usuario/Escritorio";
        QTest::newRow("start menu") << 0x0b << "<H>/Usuario/Menu Inicio";
        QTest::newRow("startup") << 0x07 << "<H>/Usuario/Menu Inicio/Programas/Inicio";
        QTest::newRow("common documents") << 0x2e << "<H>/Todos los usuarios/Documentos";
        // Folders that have no place on disk answer with an empty string, and so does an unknown
        // number, so a caller cannot tell the two cases apart.
        QTest::newRow("drives: no path") << 0x11 << "";
        QTest::newRow("printers: no path") << 0x04 << "";
        QTest::newRow("recycle bin: no path") << 0x0a << "";
        QTest::newRow("unknown") << 0x7f << "";
    }
    void specialFolders() {
        QFETCH(int, csidl);
        QFETCH(QString, expected);
        TestEnv env;
        const QString folder = paths::specialFolder(csidl);
        QCOMPARE(folder, expand(expected));
        // An empty answer is a valid result in some rows and names no directory to check.
        if (!folder.isEmpty())
            QVERIFY(QFileInfo(folder).isDir());
    }

    // Getting a name also creates the file, which keeps a later call from handing out the same
    // name.
    void tempFileNamesAreFreshAndReserved() {
        TestEnv env;
        const QRegularExpression shape(QStringLiteral("^rad[0-9A-F]{5}\\.tmp$"));
        QSet<QString> seen;
        // Five hex digits allow 1,048,576 names, so 300 purely random picks would repeat in
        // roughly 4% of runs. The loop therefore also checks that each name is reserved on disk,
        // which does not depend on luck.
        for (int i = 0; i < 300; ++i) {
            const QString name = paths::tempFileName();
            QVERIFY2(shape.match(name).hasMatch(), qPrintable(name));
            QVERIFY2(!seen.contains(name), qPrintable(name));
            seen.insert(name);
            QVERIFY(QFileInfo::exists(paths::tempFolder() + QLatin1Char('/') + name));
        }
        // The variant that returns the whole path must reserve its file in the same way.
        const QString path = paths::tempFilePath();
        QVERIFY(path.startsWith(paths::tempFolder() + QLatin1Char('/')));
        QVERIFY(QFileInfo::exists(path));
    }

    // Existing files are left alone, missing ones are copied in, and a second call changes nothing
    // the user has edited.
    void dataTreeCopiesWhatIsMissingOnly() {
        TestEnv env;
        QTemporaryDir defaults;
        const QString tree = defaults.path() + QStringLiteral("/tree");
        TestEnv::writeFile(tree + QStringLiteral("/FORMS/Carga/Rubros.txt"), "default");
        TestEnv::writeFile(tree + QStringLiteral("/CFG/Mineria.ini"), "[Printer]\r\n");
        // Stands for an otherwise empty folder: "out" must appear in the data tree, but the marker
        // itself must not.
        TestEnv::writeFile(tree + QStringLiteral("/out/.keep"), "");
        // QFile::copy carries permissions over, so a read-only default would give the user a file
        // that cannot be saved; the copy is checked for write permission further down.
        QFile::setPermissions(tree + QStringLiteral("/CFG/Mineria.ini"), QFileDevice::ReadOwner);
        // The user's own copy, spelled differently, is the same file.
        TestEnv::writeFile(env.path(QStringLiteral("Forms/carga/rubros.txt")), "mine");
        // Names the folder that contains "tree", not the tree itself, and must be set before
        // ensureDataTree() runs.
        qputenv("COMEX_DATA_DIR", defaults.path().toUtf8());

        QVERIFY(paths::ensureDataTree());
        QCOMPARE(TestEnv::readFile(env.path(QStringLiteral("Forms/carga/rubros.txt"))),
                 QByteArray("mine"));
        QVERIFY(!QFileInfo::exists(env.path(QStringLiteral("FORMS"))));
        const QString ini = env.path(QStringLiteral("CFG/Mineria.ini"));
        QCOMPARE(TestEnv::readFile(ini), QByteArray("[Printer]\r\n"));
        QVERIFY(QFileInfo(ini).permissions() & QFileDevice::WriteOwner);
        QVERIFY(QFileInfo(env.path(QStringLiteral("out"))).isDir());
        QVERIFY(!QFileInfo::exists(env.path(QStringLiteral("out/.keep"))));

        // An edit made after the first copy has to survive the next call.
        TestEnv::writeFile(ini, "[Printer]\r\nName=PDF\r\n");
        QVERIFY(paths::ensureDataTree());
        QCOMPARE(TestEnv::readFile(ini), QByteArray("[Printer]\r\nName=PDF\r\n"));
    }

    // An upgrade replaces a program's file while clerks still run it: the running copy goes on
    // finding its installation (its defaults, templates and components).
    void installFolderOfAProgramWhoseFileWasReplaced() {
        QTemporaryDir install;
        QVERIFY(QDir(install.path()).mkpath(QStringLiteral("bin")));
        // The copy sits in "bin" because the expected installation folder is the parent of the one
        // holding the executable.
        const QString copy = install.path() + QStringLiteral("/bin/test_paths");
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copy));
        OtherProgram running(copy, {QStringLiteral("--install-folder-after-input")});
        // Waits until the copy is really running; removing its file earlier could make the start
        // itself fail.
        QVERIFY(running.waitForLine(QStringLiteral("ready")));
        // QFile::copy does not overwrite, so the old file goes first. On Linux the running process
        // keeps the deleted file, and the system's link to its executable then ends in "
        // (deleted)", a path that must not upset the answer.
        QVERIFY(QFile::remove(copy));
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copy));  // the new version
        // End of input is the signal for the second process to report its folder, now that the
        // file has been replaced.
        running.closeInput();
        QCOMPARE(running.finish(), 0);
        QCOMPARE(running.lines().value(1), QFileInfo(install.path()).canonicalFilePath());
    }

    // Sets up no defaults of its own, and checks exact spellings after the tree is filled. A
    // failure prints the folder concerned.
    void shippedTreeHasTheSystemsFolders() {
        TestEnv env;
        QVERIFY(paths::ensureDataTree());
        for (const char* folder :
             {"Formularios/FORMS/Certificados de Origen", "Formularios/db", "Formularios/out",
              "Formularios/CFG", "Archivos de programa/Quillan", "Windows/System32", "registry",
              "tmp"})
            QVERIFY2(QFileInfo(env.path(QLatin1String(folder))).isDir(), folder);
    }
};

// As a second program: reports where it is installed once its input is closed, so that the
// test can replace its file first.
int main(int argc, char** argv) {
    // Has to exist before either role runs, since applicationFilePath() needs an application
    // object.
    QCoreApplication app(argc, argv);
    // Handled before qExec, which parses the arguments itself and does not know this one.
    if (argc > 1 && QByteArray(argv[1]) == "--install-folder-after-input") {
        QTextStream out(stdout);
        out << "ready\n";
        // Output to a pipe is buffered; without the flush the test would wait for "ready" while
        // this process waits for its input to close.
        out.flush();
        // Blocks until the input is closed; the text read is not used. The folder is asked for
        // only after this, so the answer is worked out with the file already replaced.
        QTextStream(stdin).readAll();
        out << paths::installFolder() << "\n";
        return 0;
    }
    TestPaths test;
    // qExec returns the number of failed tests, so the exit status is zero only when none failed.
    return QTest::qExec(&test, argc, argv);
}
#include "tst_Paths.moc"
