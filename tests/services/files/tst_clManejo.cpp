/*
 * Checks reading, writing and creating text files through clManejo, and the TextStream writer
 * directly. The tests follow one path: set Ubicacion_Archivo, open with a mode (1 reads, 2 writes,
 * 8 appends) or create, use the stream, close it, then compare the raw bytes on disk. Data-driven
 * tests pair a _data() method, which fills a table, with the method of the same name, which runs
 * once for each row. A fresh TestEnv surrounds each run, so files left by one row cannot reach the
 * next.
 */
#include <QDir>
#include <QFile>
#include <QObject>
#include <QtTest/QTest>

#include <sys/wait.h>
#include <unistd.h>
#include <functional>

#include "TestEnv.h"
#include "TestHelpers.h"
#include "files/TextStream.h"
#include "files/clManejo.h"
#include "vb/VbError.h"

using murrowin::clManejo;

namespace {

// The path as the system's callers write it: backslashes, and the folder in other letters.
QString windowsStyle(const QString& path) {
    // Works on a copy, because replace() changes the string it is called on.
    QString p = path;
    return p.replace(QLatin1Char('/'), QLatin1Char('\\'));
}

}  // namespace

// The Qt test runner calls the private slots in the order they are declared; a slot ending in
// _data is not a test itself but supplies the rows for its namesake.
class TestClManejo : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { env_.reset(new TestEnv); }
    // Destroys the environment before init() builds the next one; reset(new TestEnv) alone would
    // construct the new one while the old still existed.
    void cleanup() { env_.reset(); }

    void newObjectIsQuiet();
    void readingAMissingFileCreatesItEmpty();
    void findeArchivoTellsALineBreakIsNext_data();
    void findeArchivoTellsALineBreakIsNext();
    void readsLineByLine();
    void readsEitherEncoding_data();
    void readsEitherEncoding();
    void writingModes_data();
    void writingModes();
    void writerEncodings_data();
    void writerEncodings();
    void crearArchivoReplacesTheFile();
    void closeMakesTheObjectQuietAndItCanReopen();
    void openErrors_data();
    void openErrors();
    void streamErrorsReachTheCaller_data();
    void streamErrorsReachTheCaller();

private:
    // Valid just between init() and cleanup(), since env_ is null outside a test run.
    QString file(const QString& name) const { return env_->path(name); }
    std::unique_ptr<TestEnv> env_;
};

// With no path and no stream, reads give empty strings, writes are dropped and closing does
// nothing, all without raising an error. The last check makes sure the ignored writes left no file
// in the home folder.
void TestClManejo::newObjectIsQuiet() {
    clManejo f;
    QVERIFY(!f.Archivo_Estado());
    QVERIFY(!f.FindeArchivo());
    QCOMPARE(f.LeerLinea(), QString());
    QCOMPARE(f.LeerTodo(), QString());
    QCOMPARE(f.Ubicacion_Archivo(), QString());
    f.Escribir(QStringLiteral("abc"));
    f.EscribirCR(QStringLiteral("abc"));
    f.Cerrar_Archivo();
    QVERIFY(!f.Archivo_Estado());
    QCOMPARE(QDir(env_->home()).entryList(QDir::Files), QStringList());
}

void TestClManejo::readingAMissingFileCreatesItEmpty() {
    QDir().mkpath(file("Datos"));
    clManejo f;
    // The folder on disk is Datos, while this path says DATOS and uses backslashes, so the open
    // has to resolve both before it can create the file in the existing folder.
    const QString asWritten = windowsStyle(env_->home() + "/DATOS/nuevo.txt");
    f.setUbicacion_Archivo(asWritten);
    f.Abrir_Archivo(1);
    QVERIFY(f.Archivo_Estado());
    // Reading all of an empty file gives an empty string and raises no error.
    QCOMPARE(f.LeerTodo(), QString());
    QVERIFY(QFile::exists(file("Datos/nuevo.txt")));
    QCOMPARE(QFileInfo(file("Datos/nuevo.txt")).size(), 0);
    // The path is kept as the caller wrote it.
    QCOMPARE(f.property("Ubicacion_Archivo").toString(), asWritten);
}

void TestClManejo::findeArchivoTellsALineBreakIsNext_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("expected");
    QTest::newRow("first line empty, CR LF") << QByteArray("\r\nabc") << true;
    QTest::newRow("first line empty, LF") << QByteArray("\nabc") << true;
    QTest::newRow("first line with text") << QByteArray("abc\r\n") << false;
    // With nothing left to read the answer is also true, so true means either a line break comes
    // next or the end has been reached.
    QTest::newRow("empty file") << QByteArray() << true;
}

void TestClManejo::findeArchivoTellsALineBreakIsNext() {
    QFETCH(QByteArray, content);
    QFETCH(bool, expected);
    TestEnv::writeFile(file("f.txt"), content);
    clManejo f;
    f.setUbicacion_Archivo(file("f.txt"));
    f.Abrir_Archivo(1);
    // Asked straight after opening, before any read, so the answer concerns the very start of the
    // file.
    QCOMPARE(f.FindeArchivo(), expected);
}

void TestClManejo::readsLineByLine() {
    // CR LF and a bare LF both end a line, but a lone CR does not. The content therefore splits
    // into "uno", "dos", an empty line and "cuatro\rcinco".
    TestEnv::writeFile(file("lines.txt"), "uno\r\ndos\n\r\ncuatro\rcinco");
    clManejo f;
    f.setUbicacion_Archivo(file("lines.txt"));
    f.Abrir_Archivo(1);
    QCOMPARE(f.LeerLinea(), QStringLiteral("uno"));
    QCOMPARE(f.LeerLinea(), QStringLiteral("dos"));
    // After "dos" the next bytes are the CR LF of the empty line, so this is true in the middle of
    // the file; once that line is read, "cuatro" comes next and it turns false. A loop that stops
    // on FindeArchivo() would stop at the first empty line.
    QVERIFY(f.FindeArchivo());
    QCOMPARE(f.LeerLinea(), QString());
    QVERIFY(!f.FindeArchivo());
    QCOMPARE(f.LeerTodo(), QStringLiteral("cuatro\rcinco"));
    // At the end the two readers differ: LeerTodo() goes on giving an empty string, while
    // LeerLinea() raises 62.
    QCOMPARE(f.LeerTodo(), QString());
    const vb::Error e = testing::raised([&] { f.LeerLinea(); });
    QCOMPARE(e.number(), 62L);
    QCOMPARE(e.source(), QStringLiteral("MurrowinxDLL"));
}

void TestClManejo::readsEitherEncoding_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");
    // The literal is split after \xbf because a hex escape takes in every hex digit that follows,
    // and the "a" would become part of it. The literals broken before CHILE are split for the same
    // reason, C being a hex digit.
    QTest::newRow("UTF-8 with mark") << QByteArray(
                                            "\xef\xbb\xbf"
                                            "a\xc3\xb1o\r\n")
                                     << QString::fromUtf8("año\r\n");
    // Byte F1 is ñ and byte 80 is € in Windows-1252.
    QTest::newRow("Windows-1252") << QByteArray("a\xf1o \x80") << QString::fromUtf8("año €");
    // Windows-1252 bytes that happen to be valid UTF-8 are still Windows-1252.
    QTest::newRow("Windows-1252 looking like UTF-8") << QByteArray(
                                                            "PER\xda\x96"
                                                            "CHILE")
                                                     << QString::fromUtf8("PERÚ–CHILE");
    // The mark alone decides for UTF-8: without it, the bytes C3 B1 are read as the two characters
    // Ã and ±, not as ñ.
    QTest::newRow("UTF-8 without mark is Windows-1252")
        << QByteArray("a\xc3\xb1o") << QString::fromUtf8("aÃ±o");
}

void TestClManejo::readsEitherEncoding() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    TestEnv::writeFile(file("enc.txt"), bytes);
    clManejo f;
    f.setUbicacion_Archivo(file("enc.txt"));
    f.Abrir_Archivo(1);
    QCOMPARE(f.LeerTodo(), expected);
}

// Each row gives the file's bytes before, the open mode, the text and the bytes expected after
// closing. Mode 2 drops the old content, mode 8 keeps it, and both create a file that is missing.
void TestClManejo::writingModes_data() {
    QTest::addColumn<QByteArray>("before");  // empty: no file
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("withBreak");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("after");

    const QString abc = QStringLiteral("abc");
    const QString accented = QString::fromUtf8("PERÚ–CHILE €");
    QTest::newRow("writing empties")
        << QByteArray("old\r\n") << 2 << true << abc << QByteArray("abc\r\n");
    QTest::newRow("writing creates") << QByteArray() << 2 << false << abc << QByteArray("abc");
    QTest::newRow("appending keeps")
        << QByteArray("old\r\n") << 8 << true << abc << QByteArray("old\r\nabc\r\n");
    QTest::newRow("appending creates") << QByteArray() << 8 << false << abc << QByteArray("abc");
    // Text files are Windows-1252, for the programs that read them.
    QTest::newRow("new text is Windows-1252") << QByteArray() << 2 << false << accented
                                              << QByteArray(
                                                     "PER\xda\x96"
                                                     "CHILE \x80");
    // The existing byte F1 must come through untouched, with the new text added after it in the
    // same encoding.
    QTest::newRow("appending to Windows-1252") << QByteArray("a\xf1o ") << 8 << false << accented
                                               << QByteArray(
                                                      "a\xf1o PER\xda\x96"
                                                      "CHILE \x80");
    QTest::newRow("appending to plain ASCII is Windows-1252")
        << QByteArray("old ") << 8 << false << accented
        << QByteArray(
               "old PER\xda\x96"
               "CHILE \x80");
    // An append follows the mark at the start of the file: the new text goes in as UTF-8, and no
    // second mark is written between old and new.
    QTest::newRow("appending to UTF-8 with mark stays UTF-8")
        << QByteArray("\xef\xbb\xbfold ") << 8 << false << accented
        << QByteArray("\xef\xbb\xbfold PERÚ–CHILE €");
    // 𝄞 takes two UTF-16 units in a QString but must give one "?", so the replacement counts
    // characters, not units: four characters in, four bytes out.
    QTest::newRow("outside Windows-1252 becomes ?")
        << QByteArray() << 2 << false << QString::fromUtf8("a→b𝄞") << QByteArray("a?b?");
}

void TestClManejo::writingModes() {
    QFETCH(QByteArray, before);
    QFETCH(int, mode);
    QFETCH(bool, withBreak);
    QFETCH(QString, text);
    QFETCH(QByteArray, after);
    // A row with empty bytes makes no file, which is how the "creates" rows get their missing one.
    if (!before.isEmpty())
        TestEnv::writeFile(file("w.txt"), before);
    clManejo f;
    f.setUbicacion_Archivo(file("w.txt"));
    f.Abrir_Archivo(mode);
    if (withBreak)
        f.EscribirCR(text);
    else
        f.Escribir(text);
    // Closing comes before the comparison because written text need not be in the file until then.
    f.Cerrar_Archivo();
    QCOMPARE(TestEnv::readFile(file("w.txt")), after);
    // And it reads back as written.
    f.Abrir_Archivo(1);
    // Compares the end of the text, since the appending rows still have their old content in
    // front. The two characters that Windows-1252 lacks are expected back as "?".
    QVERIFY(f.LeerTodo().endsWith(QString(text)
                                      .replace(QString::fromUtf8("→"), QStringLiteral("?"))
                                      .replace(QString::fromUtf8("𝄞"), QStringLiteral("?")) +
                                  (withBreak ? QStringLiteral("\r\n") : QString())));
}

// The encodings a caller may ask the shared writer for: an HTML page that declares
// iso-8859-1 is written in it.
void TestClManejo::writerEncodings_data() {
    // The encoding travels through the table as an int and is cast back to the enum in
    // writerEncodings().
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QByteArray>("bytes");
    using murrowin::encoding::Encoding;
    // Windows-1252 has € and the curly quotes at 80, 93 and 94; ISO-8859-1 has none of them, so
    // the next row expects "?" in each place. 𝄞 is in neither.
    QTest::newRow("Windows-1252") << int(Encoding::Windows1252)
                                  << QByteArray("Pe\xf1\xf3n \x80 \x93x\x94 ?");
    QTest::newRow("ISO-8859-1") << int(Encoding::Latin1) << QByteArray("Pe\xf1\xf3n ? ?x? ?");
    // The expected bytes start with "P": a new UTF-8 file gets no mark.
    QTest::newRow("UTF-8") << int(Encoding::Utf8) << QString::fromUtf8("Peñón € “x” 𝄞").toUtf8();
}

void TestClManejo::writerEncodings() {
    QFETCH(int, encoding);
    QFETCH(QByteArray, bytes);
    const QString path = file("pagina.htm");
    {
        // The enclosing block drops this stream before the same path is opened again below.
        auto stream =
            murrowin::TextStream::create(path, static_cast<murrowin::encoding::Encoding>(encoding));
        stream->write(QString::fromUtf8("Peñón € “x” 𝄞"));
        stream->close();
    }
    QCOMPARE(TestEnv::readFile(path), bytes);
    // Opening for writing with the encoding asked for does the same.
    auto stream = murrowin::TextStream::open(path, murrowin::TextStream::Writing,
                                             static_cast<murrowin::encoding::Encoding>(encoding));
    // The file already holds these same bytes, so a Writing open that failed to replace them would
    // leave the text there twice.
    stream->write(QString::fromUtf8("Peñón € “x” 𝄞"));
    stream->close();
    QCOMPARE(TestEnv::readFile(path), bytes);
}

// The new file takes the old one's place when it is closed: until then, and when the program
// ends before (a crash, a power cut), the old document stays whole instead of emptied.
void TestClManejo::crearArchivoReplacesTheFile() {
    TestEnv::writeFile(file("c.txt"), "viejo");
    clManejo f;
    f.setUbicacion_Archivo(file("c.txt"));
    // Called by value from automation, the method gives back an invalid QVariant, that is, no
    // result.
    const QVariant result = f.Crear_Archivo();
    QVERIFY(!result.isValid());
    QVERIFY(f.Archivo_Estado());
    f.Escribir(QStringLiteral("nuevo"));
    // While the new stream is open, readers of the path still get the old content.
    QCOMPARE(TestEnv::readFile(file("c.txt")), QByteArray("viejo"));
    f.Cerrar_Archivo();
    QCOMPARE(TestEnv::readFile(file("c.txt")), QByteArray("nuevo"));

    const QByteArray name = QFile::encodeName(file("c.txt"));
    const pid_t child = ::fork();
    // The child leaves through _exit(), which runs no destructors, so neither cut nor the child's
    // copy of env_ is torn down. It also keeps the child from returning into the test runner and
    // carrying on with the remaining tests.
    if (child == 0) {
        clManejo cut;
        cut.setUbicacion_Archivo(QFile::decodeName(name));
        cut.Abrir_Archivo(2);
        cut.Escribir(QStringLiteral("a medias"));
        ::_exit(0);  // ends as a crash would: no close
    }
    int status = 0;
    // Waits for the child to end before looking at the file; otherwise the check could pass before
    // anything had been written.
    QCOMPARE(::waitpid(child, &status, 0), child);
    QCOMPARE(TestEnv::readFile(file("c.txt")), QByteArray("nuevo"));
}

void TestClManejo::closeMakesTheObjectQuietAndItCanReopen() {
    TestEnv::writeFile(file("r.txt"), "linea\r\n");
    clManejo f;
    f.setUbicacion_Archivo(file("r.txt"));
    f.Abrir_Archivo(8);
    f.EscribirCR(QStringLiteral("otra"));
    f.Cerrar_Archivo();
    QVERIFY(!f.Archivo_Estado());
    // After closing, the object behaves like a new one: this write vanishes, and the later reads
    // find just "linea" and "otra".
    f.Escribir(QStringLiteral("ignorado"));
    QCOMPARE(f.LeerLinea(), QString());
    QVERIFY(!f.FindeArchivo());
    // Opening again while open replaces the stream; what was written is on disk.
    f.Abrir_Archivo(1);
    f.Abrir_Archivo(1);
    // The second open starts again from the first line. The path outlives Cerrar_Archivo(), so it
    // is not set again.
    QCOMPARE(f.LeerLinea(), QStringLiteral("linea"));
    QCOMPARE(f.LeerLinea(), QStringLiteral("otra"));
}

void TestClManejo::openErrors_data() {
    QTest::addColumn<QString>("path");  // relative to the data tree
    QTest::addColumn<int>("mode");      // 0: Crear_Archivo
    QTest::addColumn<long>("number");
    QTest::addColumn<QString>("source");

    // Errors from opening carry a longer source than errors from a stream already open, and it
    // differs between Abrir_Archivo() and Crear_Archivo().
    const QString open = QStringLiteral("murrowinxdll.clManejo.abrir_archivo::MurrowinxDLL");
    const QString create = QStringLiteral("CLASSFILE.CREARARCHIVO::MurrowinxDLL");
    QTest::newRow("missing folder, reading") << "no/x.txt" << 1 << 76L << open;
    QTest::newRow("missing folder, writing") << "no/x.txt" << 2 << 76L << open;
    QTest::newRow("a folder") << "sub" << 1 << 70L << open;
    // The known modes are 1, 2 and 8; 3 is refused with 5 even though the folder is there.
    QTest::newRow("unknown mode") << "x.txt" << 3 << 5L << open;
    QTest::newRow("create, missing folder") << "no/x.txt" << 0 << 76L << create;
    QTest::newRow("create, a folder") << "sub" << 0 << 70L << create;
}

void TestClManejo::openErrors() {
    QFETCH(QString, path);
    QFETCH(int, mode);
    QFETCH(long, number);
    QFETCH(QString, source);
    // Makes the folder for the "a folder" rows; "no" is left out on purpose for the missing-folder
    // rows.
    QDir().mkpath(file("sub"));
    TestEnv::writeFile(file("ok.txt"), "x");
    clManejo f;
    // A stream open before a failed open does not survive it.
    f.setUbicacion_Archivo(file("ok.txt"));
    f.Abrir_Archivo(1);
    f.setUbicacion_Archivo(file(path));
    const vb::Error e = testing::raised([&] {
        if (mode == 0)
            f.Crear_Archivo();
        else
            f.Abrir_Archivo(mode);
    });
    QCOMPARE(e.number(), number);
    QCOMPARE(e.source(), source);
    QCOMPARE(e.description(), vb::standardDescription(number));
    // The stream on ok.txt was open before the call, so false here shows that a failed open also
    // lets go of the earlier stream.
    QVERIFY(!f.Archivo_Estado());
    // A failed open or create must not make the missing folder either.
    QVERIFY(!QFile::exists(file("no")));
}

// Each row uses a stream against the direction it was opened in.
void TestClManejo::streamErrorsReachTheCaller_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("member");  // 0 LeerLinea, 1 LeerTodo, 2 FindeArchivo, 3 Escribir
    QTest::newRow("reading a writing stream") << 2 << 0;
    QTest::newRow("reading all of an appending stream") << 8 << 1;
    QTest::newRow("testing the line of a writing stream") << 2 << 2;
    QTest::newRow("writing a reading stream") << 1 << 3;
}

void TestClManejo::streamErrorsReachTheCaller() {
    QFETCH(int, mode);
    QFETCH(int, member);
    TestEnv::writeFile(file("s.txt"), "abc");
    clManejo f;
    f.setUbicacion_Archivo(file("s.txt"));
    f.Abrir_Archivo(mode);
    const vb::Error e = testing::raised([&] {
        // The numbers match the member column; 3 falls to the default, which writes through
        // EscribirCR().
        switch (member) {
            case 0:
                f.LeerLinea();
                break;
            case 1:
                f.LeerTodo();
                break;
            case 2:
                f.FindeArchivo();
                break;
            default:
                f.EscribirCR(QStringLiteral("x"));
                break;
        }
    });
    QCOMPARE(e.number(), 54L);
    QCOMPARE(e.description(), QStringLiteral("Bad file mode"));
    QCOMPARE(e.source(), QStringLiteral("MurrowinxDLL"));
    // Unlike a failed open, a refused read or write leaves the stream open, so the caller can
    // still close it.
    QVERIFY(f.Archivo_Estado());
}

QTEST_GUILESS_MAIN(TestClManejo)

#include "tst_clManejo.moc"
