/*
 * Exercises clSistema against a real temporary tree: path joining, existence checks, copying and
 * deleting, special folders, version lookup and the two folder and file dialogs. Most tests build
 * a few files, call the method with Windows-style paths and then look at the disk. Failures reach
 * the caller in two ways: copying and deleting raise vb::Error, while CrearDirectorio() shows a
 * message box, which a DialogScript answers. The dialog tests register a callback before the call
 * that opens the window, because that call does not return until the window closes.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QObject>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>

#include "TestEnv.h"
#include "TestHelpers.h"
#include "files/clSistema.h"
#include "paths/Paths.h"
#include "ui/DialogScript.h"
#include "ui/MsgBox.h"
#include "vb/VbError.h"

using murrowin::clSistema;

namespace {

// Takes the path by value, so replace() changes this copy and not the caller's string.
QString backslashed(QString path) {
    return path.replace(QLatin1Char('/'), QLatin1Char('\\'));
}

// Leaves read permission for the owner and removes every write bit, which is what the delete and
// copy tests treat as read-only.
void setReadOnly(const QString& path) {
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadUser);
}

}  // namespace

// Works through the private slots in order, with init() and cleanup() around each data row, so a
// row may delete or overwrite files freely.
class TestClSistema : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { env_.reset(new TestEnv); }
    void cleanup() { env_.reset(); }

    void ponerBarra_data();
    void ponerBarra();
    void existence_data();
    void existence();
    void crearDirectorio_data();
    void crearDirectorio();
    void copiesFiles();
    void copiesFolders();
    void deletes();
    void errors_data();
    void errors();
    void specialFolders();
    void temporaryNames();
    void fileVersion_data();
    void fileVersion();
    void showOpen();
    void obtenerDirectorio();

private:
    QString at(const QString& relative) const { return env_->path(relative); }
    std::unique_ptr<TestEnv> env_;
};

void TestClSistema::ponerBarra_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("folder") << "C:\\datos"
                            << "C:\\datos\\";
    QTest::newRow("with backslash") << "C:\\datos\\"
                                    << "C:\\datos\\";
    // An empty path gains a backslash too; it does not stay empty.
    QTest::newRow("empty") << ""
                           << "\\";
    // Only a backslash counts as the trailing one; the paths layer reads "/\" as one.
    QTest::newRow("slash") << "/datos/"
                           << "/datos/\\";
}

void TestClSistema::ponerBarra() {
    QFETCH(QString, input);
    QFETCH(QString, expected);
    clSistema s;
    // Keeps the value from before the call, to show that PonerBarra() returns a new string and
    // does not alter its argument.
    const QString before = input;
    QCOMPARE(s.PonerBarra(input), expected);
    QCOMPARE(input, before);
}

void TestClSistema::existence_data() {
    QTest::addColumn<QString>("path");  // relative to the data tree; "" for an empty path
    QTest::addColumn<bool>("file");
    QTest::addColumn<bool>("folder");
    QTest::newRow("file") << "Datos/a.txt" << true << false;
    QTest::newRow("file, other letters") << "DATOS/A.TXT" << true << false;
    QTest::newRow("folder") << "Datos" << false << true;
    // A trailing separator does not hide a folder, and neither do the other letters.
    QTest::newRow("folder with trailing separator") << "datos/" << false << true;
    QTest::newRow("missing") << "Datos/b.txt" << false << false;
    QTest::newRow("empty") << "" << false << false;
}

void TestClSistema::existence() {
    QFETCH(QString, path);
    QFETCH(bool, file);
    QFETCH(bool, folder);
    TestEnv::writeFile(at("Datos/a.txt"), "x");
    // The empty row bypasses at(), so both methods receive a truly empty string instead of a path
    // into the data tree.
    const QString full = path.isEmpty() ? QString() : backslashed(at(path));
    clSistema s;
    // Both questions are put for the same path: a folder is not a file, nor a file a folder.
    QCOMPARE(s.ExisteArchivo(full), file);
    QCOMPARE(s.ExisteCarpeta(full), folder);
}

// An empty "shown" means the folder is made silently; otherwise it is the exact text of the
// message box, the error number and its description joined by " / ".
void TestClSistema::crearDirectorio_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("shown");  // empty: no message
    QTest::newRow("new") << "Datos/nueva"
                         << "";
    QTest::newRow("parent in other letters") << "DATOS/nueva"
                                             << "";
    QTest::newRow("existing") << "Datos"
                              << "58 / File already exists";
    // A plain file of that name blocks the folder just as an existing folder does, with the same
    // 58.
    QTest::newRow("existing file") << "Datos/a.txt"
                                   << "58 / File already exists";
    QTest::newRow("missing parent") << "falta/nueva"
                                    << "76 / Path not found";
}

void TestClSistema::crearDirectorio() {
    QFETCH(QString, path);
    QFETCH(QString, shown);
    TestEnv::writeFile(at("Datos/a.txt"), "x");
    // Has to exist before the call so that a message box is recorded and answered instead of
    // waiting for a person.
    ui::DialogScript script;
    if (!shown.isEmpty())
        script.answer(ui::vbOK);
    clSistema s;
    s.CrearDirectorio(backslashed(at(path)));  // raises nothing
    if (shown.isEmpty()) {
        QVERIFY(script.shown().isEmpty());
        // Both silent rows check the same path, so "DATOS/nueva" must land inside the existing
        // Datos and not in a second folder beside it.
        QVERIFY(QFileInfo(at("Datos/nueva")).isDir());
        return;
    }
    QCOMPARE(script.shown().size(), 1);
    const ui::ShownDialog& box = script.last();
    QCOMPARE(box.prompt, shown);
    QCOMPARE(box.icon, int(ui::vbCritical));
    QCOMPARE(box.buttons, int(ui::vbOKOnly));
    QCOMPARE(box.title, QStringLiteral("Murrowin"));
    // The missing parent is not made along the way: one call creates one level at most.
    QVERIFY(!QFileInfo::exists(at("falta")));
}

// The form of the destination decides what happens: a plain name is the new file, a trailing
// backslash names a folder to copy into, and a wildcard source makes the destination a folder even
// without one.
void TestClSistema::copiesFiles() {
    TestEnv::writeFile(at("orig/a.txt"), "A");
    TestEnv::writeFile(at("orig/b.txt"), "B");
    TestEnv::writeFile(at("orig/c.dat"), "C");
    QDir().mkpath(at("dest"));
    clSistema s;
    // To a file name.
    s.CopiarArchivo(backslashed(at("ORIG/a.txt")), backslashed(at("dest/copia.txt")), false);
    QCOMPARE(TestEnv::readFile(at("dest/copia.txt")), QByteArray("A"));
    // Replacing only when asked.
    s.CopiarArchivo(at("orig/b.txt"), at("dest/copia.txt"), true);
    QCOMPARE(TestEnv::readFile(at("dest/copia.txt")), QByteArray("B"));
    // Into a folder named with its trailing backslash.
    s.CopiarArchivo(at("orig/c.dat"), backslashed(at("dest/")), false);
    QCOMPARE(TestEnv::readFile(at("dest/c.dat")), QByteArray("C"));
    // A wildcard copies what it matches into the folder.
    QDir().mkpath(at("txt"));
    // The pattern is in capitals yet matches a.txt and b.txt; c.dat stays behind.
    s.CopiarArchivo(backslashed(at("orig/*.TXT")), at("txt"), false);
    QCOMPARE(QDir(at("txt")).entryList(QDir::Files), QStringList({"a.txt", "b.txt"}));
}

void TestClSistema::copiesFolders() {
    TestEnv::writeFile(at("orig/a.txt"), "A");
    TestEnv::writeFile(at("orig/sub/b.txt"), "B");
    clSistema s;
    // copia does not exist yet, so it becomes the copy itself and the content sits directly under
    // it: copia/sub/b.txt. With the trailing backslash further down, the result is dest/orig/a.txt
    // instead.
    s.CopiarCarpeta(backslashed(at("orig")), backslashed(at("copia")), false);
    QCOMPARE(TestEnv::readFile(at("copia/sub/b.txt")), QByteArray("B"));
    // Into an existing folder with a trailing backslash: a folder of the same name inside.
    QDir().mkpath(at("dest"));
    s.CopiarCarpeta(at("orig"), backslashed(at("dest/")), false);
    QCOMPARE(TestEnv::readFile(at("dest/orig/a.txt")), QByteArray("A"));
    // Merging over an existing copy replaces its files only when asked.
    TestEnv::writeFile(at("orig/a.txt"), "A2");
    // copia already holds a.txt, so without permission to replace, the merge raises 58 and the old
    // "A" stays.
    const vb::Error e = testing::raised([&] { s.CopiarCarpeta(at("orig"), at("copia"), false); });
    QCOMPARE(e.number(), 58L);
    QCOMPARE(TestEnv::readFile(at("copia/a.txt")), QByteArray("A"));
    // No trailing backslash, so an existing copia is merged into, not given an orig folder inside.
    s.CopiarCarpeta(at("orig"), at("copia"), true);
    QCOMPARE(TestEnv::readFile(at("copia/a.txt")), QByteArray("A2"));
}

void TestClSistema::deletes() {
    TestEnv::writeFile(at("d/a.txt"), "A");
    TestEnv::writeFile(at("d/b.txt"), "B");
    TestEnv::writeFile(at("d/c.dat"), "C");
    TestEnv::writeFile(at("d/ro.txt"), "R");
    setReadOnly(at("d/ro.txt"));
    clSistema s;
    // The path differs in case from d/a.txt on disk and is still found.
    s.EliminarArchivo(backslashed(at("D/A.TXT")), false);
    QVERIFY(!QFile::exists(at("d/a.txt")));
    // Read-only files go only when forced.
    s.EliminarArchivo(at("d/ro.txt"), true);
    QVERIFY(!QFile::exists(at("d/ro.txt")));
    // By now a.txt and ro.txt are gone, so the pattern takes b.txt alone. ro.txt has to go first,
    // since an unforced delete refuses read-only files with 70.
    s.EliminarArchivo(at("d/*.txt"), false);
    QCOMPARE(QDir(at("d")).entryList(QDir::Files), QStringList({"c.dat"}));

    TestEnv::writeFile(at("f/sub/ro.txt"), "R");
    setReadOnly(at("f/sub/ro.txt"));
    // Forcing reaches down the tree: the read-only file is one level below, in f/sub.
    s.EliminarCarpeta(backslashed(at("F")), true);
    QVERIFY(!QFileInfo::exists(at("f")));
    // A trailing backslash is accepted, and no force is needed because c.dat, the one file left,
    // is writable.
    s.EliminarCarpeta(at("d\\"), false);
    QVERIFY(!QFileInfo::exists(at("d")));
}

// Every row must be refused. Its number is the one raised, and errors() then checks that the files
// are as they were.
void TestClSistema::errors_data() {
    QTest::addColumn<int>("member");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("other");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<long>("number");
    QTest::addColumn<QString>("source");

    // The order has to match the case numbers in errors(): CopyFile is 0 and DeleteFolder is 3,
    // while SystemFolder takes the default branch.
    enum { CopyFile, CopyFolder, DeleteFile, DeleteFolder, SystemFolder };
    const QString dll = QStringLiteral("MurrowinxDLL");
    QTest::newRow("copy a missing file") << int(CopyFile) << "no.txt"
                                         << "x.txt" << true << 53L << dll;
    QTest::newRow("copy over a file") << int(CopyFile) << "a.txt"
                                      << "b.txt" << false << 58L << dll;
    QTest::newRow("copy into a missing folder") << int(CopyFile) << "a.txt"
                                                << "no/x.txt" << true << 76L << dll;
    QTest::newRow("copy into a missing folder, backslash") << int(CopyFile) << "a.txt"
                                                           << "no\\" << true << 76L << dll;
    // A.TXT and a.txt are the same file here, so copying with replace allowed must be refused
    // before the destination is emptied, or the source would be lost with it.
    QTest::newRow("copy a file onto itself") << int(CopyFile) << "a.txt"
                                             << "A.TXT" << true << 70L << dll;
    QTest::newRow("copy onto a read-only file") << int(CopyFile) << "a.txt"
                                                << "ro.txt" << true << 70L << dll;
    QTest::newRow("copy a missing folder") << int(CopyFolder) << "no"
                                           << "x" << true << 76L << dll;
    // sub/dentro does not exist yet; the refusal rests on its lying inside the source, where a
    // copy could go on finding its own output.
    QTest::newRow("copy a folder into itself") << int(CopyFolder) << "sub"
                                               << "sub/dentro" << true << 70L << dll;
    // The answer is 58 even with replacing allowed, so a file is not swapped for a folder.
    QTest::newRow("copy a folder onto a file") << int(CopyFolder) << "sub"
                                               << "a.txt" << true << 58L << dll;
    QTest::newRow("delete a missing file") << int(DeleteFile) << "no.txt"
                                           << "" << true << 53L << dll;
    // A folder's name does not count as a file, so this gives the same 53 as a missing file.
    QTest::newRow("delete a folder as a file") << int(DeleteFile) << "sub"
                                               << "" << true << 53L << dll;
    QTest::newRow("delete a read-only file") << int(DeleteFile) << "ro.txt"
                                             << "" << false << 70L << dll;
    // Deleting a missing folder gives 53, where copying a missing one gives 76.
    QTest::newRow("delete a missing folder") << int(DeleteFolder) << "no"
                                             << "" << true << 53L << dll;
    QTest::newRow("delete a folder with read-only content") << int(DeleteFolder) << "sub"
                                                            << "" << false << 70L << dll;
    QTest::newRow("unknown system folder") << int(SystemFolder) << ""
                                           << "" << false << 5L << dll;
}

void TestClSistema::errors() {
    QFETCH(int, member);
    QFETCH(QString, path);
    QFETCH(QString, other);
    QFETCH(bool, flag);
    QFETCH(long, number);
    QFETCH(QString, source);
    // The same tree is built for every row, so the checks at the end can be the same whatever the
    // row tried.
    TestEnv::writeFile(at("a.txt"), "A");
    TestEnv::writeFile(at("b.txt"), "B");
    TestEnv::writeFile(at("ro.txt"), "R");
    TestEnv::writeFile(at("sub/keep.txt"), "K");
    TestEnv::writeFile(at("sub/inner/ro.txt"), "R");
    setReadOnly(at("ro.txt"));
    setReadOnly(at("sub/inner/ro.txt"));
    const QString from = backslashed(at(path));
    // Destinations ending in a backslash are turned to backslashes throughout; the others keep
    // forward slashes, so both styles get tested.
    const QString to = other.endsWith(QLatin1Char('\\')) ? backslashed(at(other)) : at(other);
    clSistema s;
    const vb::Error e = testing::raised([&] {
        switch (member) {
            case 0:
                s.CopiarArchivo(from, to, flag);
                break;
            case 1:
                s.CopiarCarpeta(from, to, flag);
                break;
            case 2:
                s.EliminarArchivo(from, flag);
                break;
            case 3:
                s.EliminarCarpeta(from, flag);
                break;
            default:
                // Folder numbers 0 to 2 are used in specialFolders(); 7 is refused with 5.
                s.ObtenerDirectorioSitema(7);
                break;
        }
    });
    QCOMPARE(e.number(), number);
    QCOMPARE(e.source(), source);
    QCOMPARE(e.description(), vb::standardDescription(number));
    // A refusal loses nothing.
    QCOMPARE(TestEnv::readFile(at("a.txt")), QByteArray("A"));
    // Also guards the "copy over a file" row: b.txt must not have taken the content of a.txt.
    QCOMPARE(TestEnv::readFile(at("b.txt")), QByteArray("B"));
    QCOMPARE(TestEnv::readFile(at("ro.txt")), QByteArray("R"));
    // Matters most when deleting sub fails on inner/ro.txt: keep.txt is writable, and a deletion
    // that removed files as it went could have taken it before the refusal.
    QCOMPARE(TestEnv::readFile(at("sub/keep.txt")), QByteArray("K"));
    QVERIFY(!QFileInfo::exists(at("sub/dentro")));
}

// Each folder must lie under the test home, so the test touches nothing of the real user's, and
// must already exist when its name is handed out.
void TestClSistema::specialFolders() {
    clSistema s;
    const QString programs = s.getDirectorioProgramFiles();
    QCOMPARE(programs, paths::programsFolder());
    QVERIFY(programs.startsWith(env_->home()));
    const QStringList folders = {programs,
                                 s.getDirectorioEscritorio(),
                                 s.getDirectorioMenuInicio(),
                                 s.getDirectorioInicioWindows(),
                                 s.ObtenerDirectorioSitema(0),
                                 s.ObtenerDirectorioSitema(1),
                                 s.ObtenerDirectorioSitema(2)};
    for (const QString& folder : folders) {
        QVERIFY2(folder.startsWith(env_->home()), qPrintable(folder));
        // Callers add their own separator, as the INI path below does, so a trailing one here
        // would be doubled.
        QVERIFY2(!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')),
                 qPrintable(folder));
        QVERIFY2(s.ExisteCarpeta(folder), qPrintable(folder));
    }
    QCOMPARE(s.ObtenerDirectorioSitema(2), paths::tempFolder());
    QCOMPARE(s.GetDirectorios(clSistema::CSIDL_PROGRAM_FILES), programs);
    // CSIDL_DRIVES stands for no folder on disk, and the answer is an empty string instead of an
    // error.
    QCOMPARE(s.GetDirectorios(clSistema::CSIDL_DRIVES), QString());
    // The data-access manager joins the programs folder and its INI the system's way.
    TestEnv::writeFile(programs + "/Veltrosa/GrendwallConfig.ini", "[dataconfig]\n");
    // Mixes the system's own slashes with backslashes in one path, and the file is still found.
    QVERIFY(s.ExisteArchivo(programs + "\\Veltrosa\\GrendwallConfig.ini"));
}

void TestClSistema::temporaryNames() {
    clSistema s;
    // The name is "rad", five capital hex digits and ".tmp". The anchors leave no room for a
    // folder in front, so joining it to one is up to the caller.
    const QRegularExpression form(QStringLiteral("^rad[0-9A-F]{5}\\.tmp$"));
    const QString first = s.ObtenerArchivoTEMP();
    const QString second = s.ObtenerArchivoTEMP();
    QVERIFY2(form.match(first).hasMatch(), qPrintable(first));
    QVERIFY2(form.match(second).hasMatch(), qPrintable(second));
    // Two calls in a row must not give the same name.
    QVERIFY(first != second);
}

void TestClSistema::fileVersion_data() {
    QTest::addColumn<QString>("version");  // in the version table; empty: not listed
    QTest::addColumn<QString>("expected");
    QTest::newRow("5.2.0.7") << "5.2.0.7"
                             << "5.02.00.07";
    QTest::newRow("1.1.0.0") << "1.1.0.0"
                             << "1.01.0000";
    QTest::newRow("2.0.3.0") << "2.0.3.0"
                             << "2.00.03.00";
    // Padding never cuts: 65535, the largest 16-bit value, is kept whole.
    QTest::newRow("1.65535.0.1") << "1.65535.0.1"
                                 << "1.65535.00.01";
    QTest::newRow("build 40000") << "3.1.40000.2"
                                 << "3.01.40000.02";
    // A missing fourth part counts as zero, so 1.0.0 ends in 0000.
    QTest::newRow("three parts") << "1.0.0"
                                 << "1.00.0000";
    // 70000 is above 65535, so the whole version is rejected and the result is empty, not
    // shortened.
    QTest::newRow("part beyond 16 bits") << "1.70000.0.0"
                                         << "";
    QTest::newRow("not listed") << ""
                                << "";
}

void TestClSistema::fileVersion() {
    QFETCH(QString, version);
    QFETCH(QString, expected);
    // The program holds the word "binary" and no version data, so the expected value has to come
    // from versions.txt in the same folder.
    TestEnv::writeFile(at("bin/Programa.exe"), "binary");
    TestEnv::writeFile(at("bin/notas.txt"), "text");
    // Begins with a comment line and an entry that has no "=" or version; neither may upset the
    // lookup of the line after them.
    QByteArray table = "; versions of the programs in this folder\nnotas.txt\n";
    if (!version.isEmpty())
        table += "PROGRAMA.EXE = " + version.toUtf8() + "\n";
    TestEnv::writeFile(at("bin/versions.txt"), table);
    clSistema s;
    // The name is spelt three ways: Programa.exe on disk, PROGRAMA.EXE in the table and
    // programa.exe in the call.
    QCOMPARE(s.GetFileVersion(backslashed(at("BIN/programa.exe"))), expected);
    // Listed without a version, so the answer is empty; the same goes for the file below that does
    // not exist.
    QCOMPARE(s.GetFileVersion(at("bin/notas.txt")), QString());
    QCOMPARE(s.GetFileVersion(at("bin/missing.exe")), QString());
}

// Opens the dialog three times on the same object: cancelled, answered with a typed name, then
// cancelled again to see which filter was remembered.
void TestClSistema::showOpen() {
    clSistema s;

    QString title;
    QStringList filters;
    // Title and filters are copied out inside the callback, while the dialog is still open.
    // Cancelling makes ShowOpen() return an empty string.
    testing::onNextModal([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        QVERIFY(dialog != nullptr);
        title = dialog->windowTitle();
        filters = dialog->nameFilters();
        dialog->reject();
    });
    QCOMPARE(s.ShowOpen(QStringLiteral("Guardar como"), 0, QStringLiteral("htm"),
                        QStringLiteral("Paginas")),
             QString());
    QCOMPARE(title, QStringLiteral("Guardar como"));
    // The first filter is built from the description and the extension, and "All Files (*.*)" is
    // added after it.
    QCOMPARE(filters, QStringList({"Paginas (*.htm)", "All Files (*.*)"}));

    // A typed name, which need not exist, comes back with its folder; the filter chosen
    // stays chosen for the next call.
    QString directory;
    testing::onNextModal([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        QVERIFY(dialog != nullptr);
        directory = dialog->directory().absolutePath();
        // Picks the second filter so that the next call has something other than the default to
        // remember.
        dialog->selectNameFilter(QStringLiteral("All Files (*.*)"));
        // fileNameEdit is the object name Qt's own file dialog gives its name box, so this finds
        // nothing in a native dialog.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name != nullptr);
        QTest::keyClicks(name, QStringLiteral("informe.htm"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    const QString chosen =
        s.ShowOpen(QStringLiteral("Guardar"), 0, QStringLiteral("htm"), QStringLiteral("Paginas"));
    // "C:\" is the data tree itself.
    QCOMPARE(directory, QFileInfo(env_->home()).absoluteFilePath());
    // informe.htm was never created; the typed name came back joined to the dialog's folder.
    QCOMPARE(chosen, at("informe.htm"));

    QString selected;
    testing::onNextModal([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        QVERIFY(dialog != nullptr);
        selected = dialog->selectedNameFilter();
        dialog->reject();
    });
    // The arguments are the same as before, so the selected filter can differ from the first one
    // just because the earlier choice was kept.
    s.ShowOpen(QStringLiteral("Guardar"), 0, QStringLiteral("htm"), QStringLiteral("Paginas"));
    QCOMPARE(selected, QStringLiteral("All Files (*.*)"));
}

void TestClSistema::obtenerDirectorio() {
    QDir().mkpath(at("elegida"));
    clSistema s;
    // Cancelling needs no more than QDialog, and gives an empty string.
    testing::onNextModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    QCOMPARE(s.ObtenerDirectorio(0, QStringLiteral("Elija una carpeta")), QString());

    QString title;
    testing::onNextModal([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        QVERIFY(dialog != nullptr);
        title = dialog->windowTitle();
        QCOMPARE(dialog->fileMode(), QFileDialog::Directory);
        // The name box has the focus, so the folder is typed there, as a clerk would.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name != nullptr);
        QVERIFY(name->hasFocus());
        // Anything already in the box would be mixed with the typed path, so it is emptied first.
        name->clear();
        QTest::keyClicks(name, at("elegida"));
        // Called by name because QFileDialog makes accept() protected; the meta-object still
        // reaches it.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    QCOMPARE(s.ObtenerDirectorio(0, QStringLiteral("Elija una carpeta")), at("elegida"));
    QCOMPARE(title, QStringLiteral("Elija una carpeta"));
}

// QTEST_MAIN sets up a full application, which the dialogs need; the guiless variant has no
// windows.
QTEST_MAIN(TestClSistema)

#include "tst_clSistema.moc"
