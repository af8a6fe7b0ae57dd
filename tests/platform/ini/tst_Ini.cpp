/*
 * Checks the ini functions on real files: what a read returns, that a write changes its own key
 * and leaves other bytes alone, which encoding is used, and that writers in threads and processes
 * do not lose each other's work. A typical test builds its own TestEnv, puts a file there with
 * fixture, calls ini and compares either the raw bytes or what is read back. The process tests
 * start a helper program through the INI_WRITER macro, which writes many keys or holds the file's
 * lock. Malformed and random files follow, and the last test covers vb's Windows-1252 conversion
 * by itself.
 */
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest/QTest>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "TestEnv.h"
#include "ini/Ini.h"
#include "vb/Text1252.h"

namespace {

// A file in the test's tree holding the given bytes; returns its path.
QString fixture(const TestEnv& env, const QByteArray& bytes,
                const QString& name = QStringLiteral("CFG/test.ini")) {
    // Calls that give no name share CFG/test.ini, so a second fixture in the same env overwrites
    // the first.
    const QString path = env.path(name);
    TestEnv::writeFile(path, bytes);
    return path;
}

// Makes the file look untouched for a while, as a settings file normally is.
void age(const QString& path) {
    // ReadWrite, because setFileTime needs an open file and WriteOnly alone would empty it.
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                          QFileDevice::FileModificationTime));
}

}  // namespace

// Has no fields; a test keeps its state in locals, so tests can be run singly.
class TestIni : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void read_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("bufferSize");
        QTest::addColumn<QString>("expected");
        // One file with many traps: a key before any section, a key repeated in another case,
        // blanks inside a header, and a second [printer] further down.
        const QByteArray base =
            "; configuracion\r\n"
            "Suelta=antes de toda seccion\r\n"
            "[Printer]\r\n"
            "Name = HP LaserJet  \r\n"
            "\tQuoted=\"  con blancos  \"\r\n"
            "Single=' simple '\r\n"
            "Mixed=\"abre y no cierra'\r\n"
            "Half=\"\r\n"
            "Formula={campo}=\"x\"\r\n"
            ";Comentada=1\r\n"
            "SinIgual\r\n"
            "Vacio=\r\n"
            "Repetida=primera\r\n"
            "repetida=segunda\r\n"
            "[ TextBloqCfg ]\r\n"
            "Columnas=80\r\n"
            "[printer]\r\n"
            "Name=segunda seccion\r\n"
            "Otra=de la repetida\r\n";
        // The rows share `base`. read() passes "dflt" as default, so an expected "dflt" stands for
        // "not found".
        auto row = [&](const char* name, const char* section, const char* key, int size,
                       const QString& expected) {
            QTest::newRow(name) << base << QString::fromUtf8(section) << QString::fromUtf8(key)
                                << size << expected;
        };
        row("trimmed", "Printer", "Name", 255, QStringLiteral("HP LaserJet"));
        row("names without case", "PRINTER", "nAmE", 255, QStringLiteral("HP LaserJet"));
        // One pair of quotes goes and the blanks inside stay; this is how a value can keep blanks
        // at its ends.
        row("double quotes removed", "Printer", "Quoted", 255, QStringLiteral("  con blancos  "));
        row("single quotes removed", "Printer", "Single", 255, QStringLiteral(" simple "));
        row("unmatched quotes kept", "Printer", "Mixed", 255,
            QStringLiteral("\"abre y no cierra'"));
        // The lone quote is both first and last character of the value and must not be taken for a
        // pair.
        row("lone quote kept", "Printer", "Half", 255, QStringLiteral("\""));
        // Key and value part at the first '='. The value ends in a quote but does not start with
        // one, so nothing is stripped.
        row("equals sign in the value", "Printer", "Formula", 255, QStringLiteral("{campo}=\"x\""));
        row("comment ignored", "Printer", ";Comentada", 255, QStringLiteral("dflt"));
        row("line without = ignored", "Printer", "SinIgual", 255, QStringLiteral("dflt"));
        // The key exists, so its empty value wins over the default.
        row("empty value is not the default", "Printer", "Vacio", 255, QString());
        row("first repetition counts", "Printer", "Repetida", 255, QStringLiteral("primera"));
        row("blanks around section name", "textbloqcfg", "columnas", 255, QStringLiteral("80"));
        // Otra stands in the second [printer], and a lookup stops at the first section of that
        // name.
        row("repeated section ignored", "Printer", "Otra", 255, QStringLiteral("dflt"));
        row("before the first section", "", "Suelta", 255, QStringLiteral("dflt"));
        row("missing section", "Nada", "Name", 255, QStringLiteral("dflt"));
        row("missing key", "Printer", "Nada", 255, QStringLiteral("dflt"));
        // The size counts the closing NUL of a C buffer, so 5 leaves room for four characters, "HP
        // L". The default is cut in the same way: 3 gives "df".
        row("cut to the buffer", "Printer", "Name", 5, QStringLiteral("HP L"));
        row("default cut too", "Printer", "Nada", 3, QStringLiteral("df"));
        row("no limit", "Printer", "Name", ini::NoLimit, QStringLiteral("HP LaserJet"));

        const QByteArray longValue(2000, 'x');
        QTest::newRow("749 of a long value") << QByteArray("[S]\nk=" + longValue + "\n") << "S"
                                             << "k" << 750 << QString(749, QLatin1Char('x'));
        QTest::newRow("999 of a long value") << QByteArray("[S]\nk=" + longValue + "\n") << "S"
                                             << "k" << 1000 << QString(999, QLatin1Char('x'));
        QTest::newRow("LF line ends") << QByteArray("[S]\nk=v\nj=w") << "S"
                                      << "j" << 255 << "w";
        QTest::newRow("CR line ends") << QByteArray("[S]\rk=v\rj=w\r") << "S"
                                      << "j" << 255 << "w";
        // The literal is split because "\xF1a" would be read as one longer hex escape. The lookup
        // in capitals also shows that case is ignored for Ñ and Í, not just for ASCII.
        QTest::newRow("Windows-1252") << QByteArray(
                                             "[A\xF1o]\r\nPa\xEDs=Espa\xF1"
                                             "a \x80\r\n")
                                      << QString::fromUtf8("AÑO") << QString::fromUtf8("PAÍS")
                                      << 255 << QString::fromUtf8("España €");
        QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF[S]\r\nk=ñandú\r\n") << "S"
                                        << "k" << 255 << QString::fromUtf8("ñandú");
        // The length 12 is given because the array would otherwise end at the NUL.
        QTest::newRow("NUL ends the value") << QByteArray("[S]\nk=ab\0cd\n", 12) << "S"
                                            << "k" << 255 << "ab";
        // Without a ']' the name runs to the end of the line, so j belongs to T. The next row asks
        // the same file for j in S and must not find it.
        QTest::newRow("header without ] opens its section")
            << QByteArray("[S]\nk=1\n[T\nj=2\n") << "T"
            << "j" << 255 << "2";
        QTest::newRow("header without ] closes the one before")
            << QByteArray("[S]\nk=1\n[T\nj=2\n") << "S"
            << "j" << 255 << "dflt";
        QTest::newRow("section name stops at the first ]") << QByteArray("[U]]\nk=u\n") << "U"
                                                           << "k" << 255 << "u";
        // Blanks before the '=' are trimmed away, which leaves the empty string as the key.
        QTest::newRow("=value is the empty key") << QByteArray("[S]\nk=1\n = vacia\n") << "S"
                                                 << "" << 255 << "vacia";
        // The bytes DA 96 happen to form a valid UTF-8 pair, so guessing by content would give one
        // wrong letter. As Windows-1252 they are Ú and an en dash.
        QTest::newRow("PERU-CHILE looks like UTF-8 but is Windows-1252")
            << QByteArray(
                   "[S]\r\nPais=PER\xDA\x96"
                   "CHILE\r\n")
            << "S"
            << "Pais" << 255 << QString::fromUtf8("PERÚ–CHILE");
        // In UTF-8 ñ is the two bytes C3 B1; with no BOM they are read singly, as Ã and ±.
        QTest::newRow("UTF-8 without BOM is Windows-1252") << QByteArray("[S]\r\nk=ñ\r\n") << "S"
                                                           << "k" << 255 << QString::fromUtf8("Ã±");
        // The byte F1 is not valid UTF-8 here, yet the BOM still decides. Falling back to
        // Windows-1252 would put the three BOM bytes in front of [S] as text, and the section
        // would not be found.
        QTest::newRow("BOM plus a Windows-1252 byte keeps the first section")
            << QByteArray("\xEF\xBB\xBF[S]\r\nk=ñ\r\nx=\xF1\r\n") << "S"
            << "k" << 255 << QString::fromUtf8("ñ");
    }
    void read() {
        QFETCH(QByteArray, content);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(int, bufferSize);
        QFETCH(QString, expected);
        TestEnv env;
        const QString path = fixture(env, content);
        QCOMPARE(ini::readString(path, section, key, QStringLiteral("dflt"), bufferSize), expected);
    }

    // Blanks at the end of a default are dropped and those at its start kept.
    void defaultLosesTrailingBlanks_data() {
        QTest::addColumn<QString>("defaultValue");
        QTest::addColumn<QString>("expected");
        QTest::newRow("spaces") << "C:\\Formularios   "
                                << "C:\\Formularios";
        QTest::newRow("tab") << "x\t"
                             << "x";
        QTest::newRow("leading kept") << "  x "
                                      << "  x";
        QTest::newRow("only blanks") << "   "
                                     << "";
    }
    void defaultLosesTrailingBlanks() {
        QFETCH(QString, defaultValue);
        QFETCH(QString, expected);
        TestEnv env;
        const QString path = fixture(env, "[S]\r\nk=1\r\n");
        // Asked twice, because the default is returned for a missing key as well as for a missing
        // section.
        QCOMPARE(ini::readString(path, QStringLiteral("S"), QStringLiteral("nada"), defaultValue),
                 expected);
        QCOMPARE(ini::readString(path, QStringLiteral("nada"), QStringLiteral("k"), defaultValue),
                 expected);
    }

    // A write or delete never changes how the rest of the file reads: the encoding is decided
    // by the BOM alone, not by whether the bytes left happen to be valid UTF-8.
    void encodingNeverFlips_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("change");  // "delete" or a value for Otro
        QTest::addColumn<QString>("pais");    // what Pais reads before and after
        QTest::addColumn<QByteArray>("after");
        // The F1 in Otro is the one byte that is not valid UTF-8. Once Otro is deleted or
        // overwritten, what is left would pass as UTF-8, and a reader that judged by content would
        // see Pais change.
        const QByteArray cp1252 =
            "[S]\r\nPais=PER\xDA\x96"
            "CHILE\r\nOtro=Espa\xF1"
            "a\r\n";
        const QString peru = QString::fromUtf8("PERÚ–CHILE");
        QTest::newRow("delete of the last non-UTF-8 byte") << cp1252 << "delete" << peru
                                                           << QByteArray(
                                                                  "[S]\r\nPais=PER\xDA\x96"
                                                                  "CHILE\r\n");
        QTest::newRow("write over the last non-UTF-8 byte") << cp1252 << "Chile" << peru
                                                            << QByteArray(
                                                                   "[S]\r\nPais=PER\xDA\x96"
                                                                   "CHILE\r\nOtro=Chile\r\n");
        // The new value is written as UTF-8, while the stray F1 in another line has to come
        // through as the same single byte.
        QTest::newRow("BOM file keeps a stray byte elsewhere")
            << QByteArray("\xEF\xBB\xBF[S]\r\nPais=PERÚ–CHILE\r\nRaro=\xF1\r\nOtro=x\r\n")
            << QString::fromUtf8("Perú") << peru
            << QByteArray("\xEF\xBB\xBF[S]\r\nPais=PERÚ–CHILE\r\nRaro=\xF1\r\nOtro=Perú\r\n");
    }
    void encodingNeverFlips() {
        QFETCH(QByteArray, before);
        QFETCH(QString, change);
        QFETCH(QString, pais);
        QFETCH(QByteArray, after);
        TestEnv env;
        const QString path = fixture(env, before);
        // Reads from the file path at each call, so the same check serves before and after the
        // change.
        const auto paisNow = [&] {
            return ini::readString(path, QStringLiteral("S"), QStringLiteral("Pais"));
        };
        QCOMPARE(paisNow(), pais);
        if (change == u"delete")
            QVERIFY(ini::deleteKey(path, QStringLiteral("S"), QStringLiteral("Otro")));
        else
            QVERIFY(ini::writeString(path, QStringLiteral("S"), QStringLiteral("Otro"), change));
        QCOMPARE(TestEnv::readFile(path), after);
        QCOMPARE(paisNow(), pais);
        // A wrong encoding would also show here, as BOM characters stuck to the first header.
        QCOMPARE(ini::readSectionNames(path), QStringList{QStringLiteral("S")});
    }

    void missingFileReadsAsDefaultAndCreatesNothing() {
        TestEnv env;
        const QString path = env.path(QStringLiteral("CFG/nada.ini"));
        QCOMPARE(
            ini::readString(path, QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("d")),
            QStringLiteral("d"));
        QCOMPARE(ini::readString(env.path(QStringLiteral("sin/carpeta/x.ini")), QStringLiteral("S"),
                                 QStringLiteral("k")),
                 QString());
        QVERIFY(ini::readSectionNames(path).isEmpty());
        // Deleting from a file that does not exist counts as done, and must not create the file
        // either.
        QVERIFY(ini::deleteKey(path, QStringLiteral("S"), QStringLiteral("k")));
        QVERIFY(ini::deleteSection(path, QStringLiteral("S")));
        QVERIFY(!QFileInfo::exists(path));
        // A path that names a folder reads like a missing file.
        QCOMPARE(ini::readString(env.home(), QStringLiteral("S"), QStringLiteral("k"),
                                 QStringLiteral("d")),
                 QStringLiteral("d"));
    }

    void windowsSpelledPathsFindTheFile() {
        TestEnv env;
        fixture(env, "[Printer]\r\nName=PDF\r\n", QStringLiteral("Formularios/CFG/Mineria.ini"));
        // The same file spelled the Windows way: backslashes for separators and other letter cases
        // in folders and name.
        const QString windowsPath =
            QDir::toNativeSeparators(env.home()).replace(QLatin1Char('/'), QLatin1Char('\\')) +
            QStringLiteral("\\formularios\\cfg\\MINERIA.INI");
        QCOMPARE(ini::readString(windowsPath, QStringLiteral("printer"), QStringLiteral("name")),
                 QStringLiteral("PDF"));
        // A name without a folder is looked for in the Windows folder.
        fixture(env, "[S]\nk=win\n", QStringLiteral("Windows/win.ini"));
        QCOMPARE(
            ini::readString(QStringLiteral("WIN.INI"), QStringLiteral("S"), QStringLiteral("k")),
            QStringLiteral("win"));
    }

    void writeKeepsEverythingElse_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("after");
        // The blank line before [Data] shows where a new Printer key goes. The "; no es
        // comentario" is part of the value, since a ';' opens a comment at the start of a line
        // only.
        const QByteArray file =
            "; cabecera\r\n"
            "\r\n"
            "[Printer]\r\n"
            "Name = Vieja ; no es comentario\r\n"
            "; comentario\r\n"
            "Size=10\r\n"
            "\r\n"
            "[Data]\r\n"
            "Pie=fin\r\n";
        // The lookup ignores case, but the line keeps its own "Name = "; just the value after it
        // is exchanged.
        QTest::newRow("replace keeps spelling and spacing")
            << file << "PRINTER"
            << "NAME"
            << "Nueva"
            << QByteArray(
                   "; cabecera\r\n\r\n[Printer]\r\nName = Nueva\r\n; comentario\r\nSize=10\r\n"
                   "\r\n[Data]\r\nPie=fin\r\n");
        // The new key follows Size=10, the last filled line of the section, so the blank line
        // still parts it from [Data].
        QTest::newRow("new key at the end of its section")
            << file << "printer"
            << "Font"
            << "Courier"
            << QByteArray(
                   "; cabecera\r\n\r\n[Printer]\r\nName = Vieja ; no es comentario\r\n"
                   "; comentario\r\nSize=10\r\nFont=Courier\r\n\r\n[Data]\r\nPie=fin\r\n");
        // A new section goes to the end of the file with a blank line before it.
        QTest::newRow("new section at the end")
            << file << "CoordXY"
            << "TextBloqX"
            << "12,5" << QByteArray(file + "\r\n[CoordXY]\r\nTextBloqX=12,5\r\n");
        // Reading trims blanks and takes off one pair of quotes, so the write adds a pair to save
        // the blanks.
        QTest::newRow("blanks kept by quoting")
            << file << "Data"
            << "Pie"
            << "  fin  "
            << QByteArray(
                   "; cabecera\r\n\r\n[Printer]\r\nName = Vieja ; no es comentario\r\n"
                   "; comentario\r\nSize=10\r\n\r\n[Data]\r\nPie=\"  fin  \"\r\n");
        // The line "j=2" first gets the end it lacked, or the new key would be joined to it. The
        // file has LF ends, so the added ones are LF as well.
        QTest::newRow("LF file stays LF, last line without end")
            << QByteArray("[S]\nk=1\nj=2") << "S"
            << "n"
            << "3" << QByteArray("[S]\nk=1\nj=2\nn=3\n");
        QTest::newRow("new section in a file without end of line")
            << QByteArray("[S]\nk=1") << "T"
            << "n"
            << "3" << QByteArray("[S]\nk=1\n\n[T]\nn=3\n");
        // With no keys in S, the new one goes straight under its header and ahead of [T].
        QTest::newRow("into an empty section") << QByteArray("[S]\r\n[T]\r\nx=1\r\n") << "S"
                                               << "k"
                                               << "v" << QByteArray("[S]\r\nk=v\r\n[T]\r\nx=1\r\n");
        QTest::newRow("Windows-1252 stays Windows-1252")
            << QByteArray("[A\xF1o]\r\nk=\xE1\r\n") << QString::fromUtf8("AÑO") << "n"
            << QString::fromUtf8("Peñón €")
            << QByteArray("[A\xF1o]\r\nk=\xE1\r\nn=Pe\xF1\xF3n \x80\r\n");
        // The arrow has no Windows-1252 byte. The write still reports success and puts '?' in its
        // place.
        QTest::newRow("outside Windows-1252 becomes ?")
            << QByteArray("[S]\r\nk=\xE1\r\n") << "S"
            << "k" << QString::fromUtf8("a→b") << QByteArray("[S]\r\nk=a?b\r\n");
        QTest::newRow("UTF-8 with BOM stays UTF-8")
            << QByteArray("\xEF\xBB\xBF[S]\r\nk=ñ\r\n") << "S"
            << "k" << QString::fromUtf8("→") << QByteArray("\xEF\xBB\xBF[S]\r\nk=→\r\n");
        // Lines that are neither header, key nor comment go through with their bytes untouched.
        QTest::newRow("garbage lines kept")
            << QByteArray("\x01\x02 basura\r\n[S]\r\n\x7F\x7F\r\nk=1\r\n") << "S"
            << "k"
            << "2" << QByteArray("\x01\x02 basura\r\n[S]\r\n\x7F\x7F\r\nk=2\r\n");
    }
    void writeKeepsEverythingElse() {
        QFETCH(QByteArray, before);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QByteArray, after);
        TestEnv env;
        const QString path = fixture(env, before);
        QVERIFY(ini::writeString(path, section, key, value));
        QCOMPARE(TestEnv::readFile(path), after);
    }

    void newFileIsWindows1252WithCrLf() {
        TestEnv env;
        // The folder is made beforehand because a write creates the file but not its folder.
        QDir(env.home()).mkpath(QStringLiteral("CFG"));
        const QString path = env.path(QStringLiteral("CFG/nuevo.ini"));
        QVERIFY(ini::writeString(path, QStringLiteral("Data"), QStringLiteral("SC01AX"),
                                 QString::fromUtf8("ñ")));
        QVERIFY(ini::writeString(path, QStringLiteral("Data"), QStringLiteral("Pie"),
                                 QStringLiteral("x")));
        QCOMPARE(TestEnv::readFile(path), QByteArray("[Data]\r\nSC01AX=\xF1\r\nPie=x\r\n"));
        QCOMPARE(ini::readString(path, QStringLiteral("Data"), QStringLiteral("SC01AX")),
                 QString::fromUtf8("ñ"));
    }

    // Covers values that the reading rules would change if they were written bare, such as blanks
    // or quotes at the ends.
    void valuesReadBackAsWritten_data() {
        QTest::addColumn<QString>("value");
        QTest::newRow("plain") << QStringLiteral("HP LaserJet 1020");
        QTest::newRow("empty") << QString();
        QTest::newRow("surrounding blanks") << QStringLiteral("  a b  ");
        QTest::newRow("tab") << QStringLiteral("\ta");
        // Reading removes one pair of quotes, so this value needs a second pair around it in the
        // file.
        QTest::newRow("quoted") << QStringLiteral("\"entre comillas\"");
        QTest::newRow("single quoted") << QStringLiteral("'x'");
        QTest::newRow("lone quote") << QStringLiteral("\"");
        QTest::newRow("equals and semicolon") << QStringLiteral("a=b;c");
        QTest::newRow("brackets") << QStringLiteral("[no es seccion]");
        QTest::newRow("accents") << QString::fromUtf8("Cañuelas, Córdoba €");
        QTest::newRow("Windows path") << QStringLiteral("C:\\Archivos de programa\\");
        QTest::newRow("long") << QString(5000, QLatin1Char('z'));
    }
    void valuesReadBackAsWritten() {
        QFETCH(QString, value);
        TestEnv env;
        // Each value is tried in a UTF-8 file with a BOM and in a Windows-1252 file. The second
        // round writes over the first at the same path.
        for (const QByteArray& start :
             {QByteArray("\xEF\xBB\xBF[S]\r\nk=viejo\r\n"), QByteArray("[S]\r\nk=\xF1\r\n")}) {
            const QString path = fixture(env, start);
            QVERIFY(ini::writeString(path, QStringLiteral("S"), QStringLiteral("k"), value));
            // NoLimit, so the row of 5000 characters is not cut on the way back.
            QCOMPARE(ini::readString(path, QStringLiteral("s"), QStringLiteral("K"), QString(),
                                     ini::NoLimit),
                     value);
        }
    }

    // These names and values could not be read back as given, so the write must refuse them rather
    // than store something else.
    void refusedWritesLeaveTheFileAlone_data() {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        // Written as it stands, this value would add a second line, "dos=tres", and with it a key
        // nobody asked for.
        QTest::newRow("line break in value") << "S"
                                             << "k"
                                             << "uno\r\ndos=tres";
        QTest::newRow("LF in value") << "S"
                                     << "k"
                                     << "uno\n[T]";
        QTest::newRow("NUL in value") << "S"
                                      << "k" << QString(QStringLiteral("a") + QChar(0));
        QTest::newRow("empty key") << "S"
                                   << ""
                                   << "v";
        QTest::newRow("blank key") << "S"
                                   << "  "
                                   << "v";
        // The line would be "a=b=v", which reads as key a with the value "b=v".
        QTest::newRow("= in key") << "S"
                                  << "a=b"
                                  << "v";
        // The line ";k=v" would be a comment. The '[' of the next row would likewise turn its line
        // into a section header.
        QTest::newRow("; key") << "S"
                               << ";k"
                               << "v";
        QTest::newRow("[ key") << "S"
                               << "[k"
                               << "v";
        QTest::newRow("empty section") << ""
                                       << "k"
                                       << "v";
        QTest::newRow("line break in section") << "S\nT"
                                               << "k"
                                               << "v";
        // A header "[S]T]" ends at its first ']' and would name section S.
        QTest::newRow("] in section") << "S]T"
                                      << "k"
                                      << "v";
    }
    void refusedWritesLeaveTheFileAlone() {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        TestEnv env;
        const QByteArray content("[S]\r\nk=1\r\n");
        const QString path = fixture(env, content);
        QVERIFY(!ini::writeString(path, section, key, value));
        QCOMPARE(TestEnv::readFile(path), content);
    }

    void failedWritesAreReported() {
        TestEnv env;
        // The folder is missing: the write has to fail without creating "sin".
        QVERIFY(!ini::writeString(env.path(QStringLiteral("sin/carpeta/x.ini")),
                                  QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v")));
        QVERIFY(!QFileInfo::exists(env.path(QStringLiteral("sin"))));
        QVERIFY(!ini::writeString(QString(), QStringLiteral("S"), QStringLiteral("k"),
                                  QStringLiteral("v")));
        QVERIFY(!ini::writeString(env.home(), QStringLiteral("S"), QStringLiteral("k"),
                                  QStringLiteral("v")));
        // Root may write whatever the mode bits say, so the rest would prove nothing. The checks
        // above have run by then.
        if (::geteuid() == 0)
            QSKIP("permissions do not bind the superuser");
        const QString path = fixture(env, "[S]\r\nk=1\r\n");
        // Write permission is taken from the folder and not from the file, which is enough to make
        // the write fail.
        QFile::setPermissions(QFileInfo(path).absolutePath(),
                              QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        // The result is kept and checked later, because a failing QVERIFY returns at once and
        // would leave the folder without write permission.
        const bool written =
            ini::writeString(path, QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("2"));
        QFile::setPermissions(QFileInfo(path).absolutePath(), QFileDevice::ReadOwner |
                                                                  QFileDevice::WriteOwner |
                                                                  QFileDevice::ExeOwner);
        QVERIFY(!written);
        QCOMPARE(TestEnv::readFile(path), QByteArray("[S]\r\nk=1\r\n"));
    }

    void deleting() {
        TestEnv env;
        const QString path = fixture(env,
                                     "[A]\r\nk=1\r\nj=2\r\nk=otra\r\n\r\n[B]\r\n; nota\r\nx=1\r\n"
                                     "[C]\r\ny=1\r\n[b]\r\nz=1\r\n");
        // k stands twice in [A]. Both lines have to go, or the read below would now find "otra".
        QVERIFY(ini::deleteKey(path, QStringLiteral("a"), QStringLiteral("K")));
        QCOMPARE(ini::readString(path, QStringLiteral("A"), QStringLiteral("k"),
                                 QStringLiteral("ninguno")),
                 QStringLiteral("ninguno"));
        // Removes [B] with its comment and also the later [b]. The blank line above [B] counts as
        // part of [A] and stays.
        QVERIFY(ini::deleteSection(path, QStringLiteral("B")));
        QCOMPARE(TestEnv::readFile(path), QByteArray("[A]\r\nj=2\r\n\r\n[C]\r\ny=1\r\n"));
        QCOMPARE(ini::readSectionNames(path),
                 QStringList({QStringLiteral("A"), QStringLiteral("C")}));
        // Deleting a key or section that is not there reports success.
        QVERIFY(ini::deleteKey(path, QStringLiteral("A"), QStringLiteral("nada")));
        QVERIFY(ini::deleteSection(path, QStringLiteral("nada")));
    }

    void listsSectionsAndKeys() {
        TestEnv env;
        const QString path =
            fixture(env,
                    "x=0\r\n[Printer]\r\nName=a\r\nSize=1\r\nname=b\r\n[Data]\r\nPie=\r\n"
                    "[PRINTER]\r\nOtra=1\r\n");
        // x=0 comes before the first header and adds no name. [PRINTER] repeats the first section
        // and is not listed again; the first spelling is the one given.
        QCOMPARE(ini::readSectionNames(path),
                 QStringList({QStringLiteral("Printer"), QStringLiteral("Data")}));
        // The keys come from the first [Printer] alone, so Otra is missing, and "name" counts as a
        // repetition of Name.
        QCOMPARE(ini::readKeys(path, QStringLiteral("printer")),
                 QStringList({QStringLiteral("Name"), QStringLiteral("Size")}));
        QVERIFY(ini::readKeys(path, QStringLiteral("nada")).isEmpty());
    }

    void fileChangedByAnotherProcessIsReadAfresh() {
        TestEnv env;
        const QString path = fixture(env, "[S]\r\nk=1\r\n");
        QCOMPARE(ini::readString(path, QStringLiteral("S"), QStringLiteral("k")),
                 QStringLiteral("1"));
        // Size and time may be equal for both versions, so a file changed this recently must not
        // be answered from a cache that checks those two alone.
        TestEnv::writeFile(path, "[S]\r\nk=2\r\n");  // in place, same size, same moment
        QCOMPARE(ini::readString(path, QStringLiteral("S"), QStringLiteral("k")),
                 QStringLiteral("2"));

        // A settled file is cached; replacing it (a new file renamed over it) shows.
        age(path);
        // Read twice, so that the second read can be answered from what the first one cached.
        QCOMPARE(ini::readString(path, QStringLiteral("S"), QStringLiteral("k")),
                 QStringLiteral("2"));
        QCOMPARE(ini::readString(path, QStringLiteral("S"), QStringLiteral("k")),
                 QStringLiteral("2"));
        const QString other = fixture(env, "[S]\r\nk=3\r\n", QStringLiteral("CFG/otro.ini"));
        // Aged like the old file and of equal size, so the replacement can hardly be told by size
        // or time.
        age(other);
        // QFile::rename does not overwrite an existing file, so the old one has to go first.
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::rename(other, path));
        QCOMPARE(ini::readString(path, QStringLiteral("S"), QStringLiteral("k")),
                 QStringLiteral("3"));
    }

    void concurrentWritersLoseNothing() {
        TestEnv env;
        const QString path = fixture(env, "[Comun]\r\nx=1\r\n");
        // The threads just count failures; the checks are made in the test's own thread after
        // joining.
        std::atomic<int> failures = 0;
        std::vector<std::thread> writers;
        for (int w = 0; w < 4; ++w) {
            // `w` is captured by value because the loop changes it while the threads run. The rest
            // is shared by reference, so the threads must be joined before this function ends.
            writers.emplace_back([&, w] {
                for (int i = 0; i < 25; ++i) {
                    if (!ini::writeString(path, QStringLiteral("W%1").arg(w),
                                          QStringLiteral("k%1").arg(i), QString::number(i)))
                        ++failures;
                }
            });
        }
        for (std::thread& t : writers)
            t.join();
        QCOMPARE(failures.load(), 0);
        // Every thread wrote 25 keys to a section of its own in the one file. Two writers working
        // from the same old content would drop keys, and a count would fall short.
        for (int w = 0; w < 4; ++w) {
            QCOMPARE(ini::readKeys(path, QStringLiteral("W%1").arg(w)).size(), 25);
        }
        QCOMPARE(ini::readString(path, QStringLiteral("comun"), QStringLiteral("X")),
                 QStringLiteral("1"));
    }

    // Writers in separate programs, half of them with another temporary folder (another
    // user's session), share the lock that lives beside the file.
    void writersWithOtherTempFoldersLoseNothing() {
        TestEnv env;
        const QString path = fixture(env, "[Comun]\r\nx=1\r\n");
        constexpr int kWriters = 4;
        constexpr int kKeys = 100;
        std::vector<std::unique_ptr<QProcess>> writers;
        for (int w = 0; w < kWriters; ++w) {
            // Writers 0 and 2 get tmp0, writers 1 and 3 get tmp1. A lock kept in the temporary
            // folder would not hold between the two pairs.
            const QString tmp = env.path(QStringLiteral("tmp%1").arg(w % 2));
            QVERIFY(QDir().mkpath(tmp));
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("TMPDIR"), tmp);
            auto writer = std::make_unique<QProcess>();
            writer->setProcessEnvironment(environment);
            // Passes the writers' error output on to the test log, where a failed write can be
            // traced.
            writer->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            // INI_WRITER must be a string literal holding the program's path, since QStringLiteral
            // is applied to it directly.
            writer->start(QStringLiteral(INI_WRITER),
                          {QStringLiteral("write"), path, QStringLiteral("W%1").arg(w),
                           QString::number(kKeys)});
            writers.push_back(std::move(writer));
        }
        // The writers are all started before the first wait, so they run at the same time.
        for (auto& writer : writers) {
            QVERIFY(writer->waitForFinished(120000));
            QCOMPARE(writer->exitStatus(), QProcess::NormalExit);
            QCOMPARE(writer->exitCode(), 0);  // no write failed
        }
        for (int w = 0; w < kWriters; ++w)
            QCOMPARE(ini::readKeys(path, QStringLiteral("W%1").arg(w)).size(), kKeys);
        QCOMPARE(ini::readString(path, QStringLiteral("comun"), QStringLiteral("X")),
                 QStringLiteral("1"));
        // Hidden files are included because the lock file's name starts with a dot.
        QCOMPARE(QDir(QFileInfo(path).absolutePath())
                     .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("test.ini")});  // no lock file left behind
    }

    // A file another program keeps locked is not written, and the caller is told.
    void lockedFileIsNotWritten() {
        TestEnv env;
        const QByteArray content = "[S]\r\nk=1\r\n";
        const QString path = fixture(env, content);
        QProcess holder;
        holder.start(QStringLiteral(INI_WRITER), {QStringLiteral("hold"), path});
        QVERIFY(holder.waitForStarted());
        // Collected over several reads, since "held" may arrive in pieces.
        QByteArray said;
        // Also stops waiting when the holder has exited, for instance because it could not get the
        // lock; the check below then fails at once instead of after 30 seconds.
        QTRY_VERIFY_WITH_TIMEOUT((said += holder.readAllStandardOutput()).contains("held") ||
                                     holder.state() == QProcess::NotRunning,
                                 30000);
        QCOMPARE(holder.state(), QProcess::Running);
        const QRegularExpression warning(QStringLiteral("test\\.ini stayed locked"));
        // Each call accounts for one message, and an expected message that does not come fails the
        // test. So the write and the delete below must each warn once.
        QTest::ignoreMessage(QtWarningMsg, warning);
        QTest::ignoreMessage(QtWarningMsg, warning);
        QVERIFY(
            !ini::writeString(path, QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("2")));
        QVERIFY(!ini::deleteKey(path, QStringLiteral("S"), QStringLiteral("k")));
        QCOMPARE(TestEnv::readFile(path), content);
        // The holder reads its input until it closes, then exits and gives up the lock.
        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished(30000));
        QCOMPARE(holder.exitCode(), 0);
        // The same write now succeeds, so the refusal above was due to the lock alone.
        QVERIFY(
            ini::writeString(path, QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("2")));
        QCOMPARE(TestEnv::readFile(path), QByteArray("[S]\r\nk=2\r\n"));
    }

    // A writer that died holding the lock does not block the file.
    void lockOfADeadWriterIsPassedOver() {
        TestEnv env;
        const QString path = fixture(env, "[S]\r\nk=1\r\n");
        QProcess holder;
        holder.start(QStringLiteral(INI_WRITER), {QStringLiteral("hold"), path});
        QVERIFY(holder.waitForStarted());
        QByteArray said;
        QTRY_VERIFY_WITH_TIMEOUT((said += holder.readAllStandardOutput()).contains("held"), 30000);
        // Killed, the holder has no chance to remove its lock file, which stays behind in the name
        // of a dead process.
        holder.kill();
        // The process has to be gone before the write, or the lock would still have a living
        // owner.
        QVERIFY(holder.waitForFinished(30000));
        QVERIFY(
            ini::writeString(path, QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("2")));
        QCOMPARE(ini::readString(path, QStringLiteral("S"), QStringLiteral("k")),
                 QStringLiteral("2"));
    }

    // A value read and the writes that depend on it, all under one FileLock, never interleave
    // with another holder's: no count is lost, the writes under the lock do not wait for it,
    // and a lock in a missing folder is not had.
    void readAndWritesUnderOneLock() {
        TestEnv env;
        const QString path = fixture(env, "[S]\r\nn=0\r\n");
        constexpr int kThreads = 4;
        constexpr int kRounds = 25;
        std::atomic<int> failures = 0;
        std::vector<std::thread> holders;
        for (int t = 0; t < kThreads; ++t) {
            holders.emplace_back([&, t] {
                for (int i = 0; i < kRounds; ++i) {
                    // Taken anew in each round and released at its end, so the threads take turns
                    // between rounds.
                    const ini::FileLock lock(path);
                    // Read while the lock is held. Without it two threads could read the same n,
                    // both write n + 1, and one count would be lost.
                    const int n =
                        ini::readString(path, QStringLiteral("S"), QStringLiteral("n")).toInt();
                    // Both writes run while this thread already holds the lock, so writeString has
                    // to recognise that and not wait for it. An unlocked round counts as a failure
                    // too.
                    if (!lock.locked() ||
                        !ini::writeString(path, QStringLiteral("S"), QStringLiteral("n"),
                                          QString::number(n + 1)) ||
                        !ini::writeString(path, QStringLiteral("T%1").arg(t),
                                          QStringLiteral("k%1").arg(i), QString::number(n)))
                        ++failures;
                }
            });
        }
        for (std::thread& t : holders)
            t.join();
        QCOMPARE(failures.load(), 0);
        // Four threads of 25 rounds, each adding one, must end at 100.
        QCOMPARE(ini::readString(path, QStringLiteral("S"), QStringLiteral("n")),
                 QString::number(kThreads * kRounds));
        for (int t = 0; t < kThreads; ++t)
            QCOMPARE(ini::readKeys(path, QStringLiteral("T%1").arg(t)).size(), kRounds);
        QCOMPARE(QDir(QFileInfo(path).absolutePath())
                     .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("test.ini")});
        // No folder means no place for the lock file: locked() is false, and the constructor does
        // not throw.
        QVERIFY(!ini::FileLock(env.path(QStringLiteral("missing/x.ini"))).locked());
    }

    void manyReadsOfOneFileAreFast() {
        TestEnv env;
        QByteArray content;
        for (int s = 0; s < 40; ++s) {
            // 40 sections of 10 keys. The loop below asks for the last key of the last section,
            // the longest way through the file, whose value is 39 * 9 = 351.
            content += "[Campo" + QByteArray::number(s) + "]\r\n";
            for (int k = 0; k < 10; ++k)
                content += "K" + QByteArray::number(k) + "=" + QByteArray::number(s * k) + "\r\n";
        }
        const QString path = fixture(env, content);
        // Makes the file old enough to count as settled, so that the repeated reads can use the
        // cache.
        age(path);
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < 2000; ++i) {
            QCOMPARE(ini::readString(path, QStringLiteral("campo39"), QStringLiteral("k9")),
                     QStringLiteral("351"));
        }
        // 2000 reads in under 2000 ms, so less than a millisecond for each on average.
        QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
    }

    void malformedFiles_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("no section header") << QByteArray("k=1\r\nj=2\r\n");
        QTest::newRow("only a bracket") << QByteArray("[");
        QTest::newRow("empty header") << QByteArray("[]\r\n=1\r\n");
        // The length is given so that the NULs inside the content are kept.
        QTest::newRow("NUL bytes") << QByteArray("[S\0]\r\nk\0=\0\r\n\0\0\0", 16);
        QTest::newRow("lone CR") << QByteArray("\r\r\r[S]\rk=1");
        // 1 << 20 bytes make one value of 1 MiB.
        QTest::newRow("very long line") << QByteArray("[S]\r\nk=" + QByteArray(1 << 20, 'a'));
        QTest::newRow("truncated UTF-8") << QByteArray("[S]\r\nk=\xC3");
        // 7919 is odd, so the low byte runs through all 256 values before it repeats. The 4096
        // bytes hold each value 16 times, with a fixed order in every run.
        QTest::newRow("binary") << [] {
            QByteArray b(4096, 0);
            for (int i = 0; i < b.size(); ++i)
                b[i] = char((i * 7919) & 0xFF);
            return b;
        }();
    }
    void malformedFiles() {
        QFETCH(QByteArray, content);
        TestEnv env;
        const QString path = fixture(env, content);
        // The results of these two reads are not looked at; they merely have to return, whatever
        // the content.
        ini::readSectionNames(path);
        ini::readString(path, QStringLiteral("S"), QStringLiteral("k"));
        // The first write has to add the section and the second has to find it again, even behind
        // broken content.
        QVERIFY(ini::writeString(path, QStringLiteral("Nueva"), QStringLiteral("a"),
                                 QStringLiteral("1")));
        QVERIFY(ini::writeString(path, QStringLiteral("Nueva"), QStringLiteral("b"),
                                 QStringLiteral("2")));
        QCOMPARE(ini::readString(path, QStringLiteral("nueva"), QStringLiteral("A")),
                 QStringLiteral("1"));
        QCOMPARE(ini::readString(path, QStringLiteral("nueva"), QStringLiteral("B")),
                 QStringLiteral("2"));
        // What was there is still there, byte for byte, in front of the new section.
        QVERIFY(TestEnv::readFile(path).startsWith(content));
    }

    // Random files and random writes: a write changes its own key and nothing else.
    void fuzzWritesNeverLoseOtherKeys() {
        TestEnv env;
        // A fixed seed gives the same files and changes in every run, so a failure can be
        // repeated.
        QRandomGenerator rng(20261217);
        // Parts of INI lines, whole and broken, in several spellings. Line ends appear more than
        // once in the list to be drawn more often, or most files would be one long line.
        const QList<QByteArray> pieces = {"[S1]",
                                          "[s1]",
                                          "[S2]",
                                          "[ S3 ]",
                                          "[",
                                          "]",
                                          "k1=v1",
                                          "K1 = \"q\"",
                                          "k2='a'",
                                          "k3=a=b",
                                          ";k1=comentado",
                                          "=sin",
                                          "sin igual",
                                          "\xF1\xE1",
                                          "ñ",
                                          "\x80",
                                          "\0",
                                          " ",
                                          "\t",
                                          "\r\n",
                                          "\n",
                                          "\r",
                                          "\r\n",
                                          "\n"};
        // Nueva is not among the pieces, and neither is the key k4, so some writes have to add a
        // section or key. The other names differ in case from some of the pieces.
        const QStringList sections = {QStringLiteral("S1"), QStringLiteral("s2"),
                                      QStringLiteral("S3"), QStringLiteral("Nueva")};
        const QStringList keys = {QStringLiteral("k1"), QStringLiteral("K2"), QStringLiteral("k3"),
                                  QStringLiteral("k4")};
        const QString path = env.path(QStringLiteral("fuzz.ini"));
        for (int round = 0; round < 300; ++round) {
            QByteArray content;
            const int count = rng.bounded(60);
            for (int i = 0; i < count; ++i) {
                // About one part in eight is a single random byte, which may be a NUL or half of a
                // UTF-8 character.
                if (rng.bounded(8) == 0)
                    content += char(rng.bounded(256));
                else
                    content += pieces[rng.bounded(int(pieces.size()))];
            }
            TestEnv::writeFile(path, content);
            // Four changes in a row on one file, so the later ones work on content that ini has
            // already rewritten.
            for (int step = 0; step < 4; ++step) {
                // What each listed key reads before the change. Section and key are case-folded
                // because ini treats S1 and s1 as the same name.
                QHash<QPair<QString, QString>, QString> before;
                for (const QString& s : ini::readSectionNames(path)) {
                    for (const QString& k : ini::readKeys(path, s))
                        before.insert({s.toCaseFolded(), k.toCaseFolded()},
                                      ini::readString(path, s, k, QString(), ini::NoLimit));
                }
                const QString section = sections[rng.bounded(int(sections.size()))];
                const QString key = keys[rng.bounded(int(keys.size()))];
                const bool remove = rng.bounded(4) == 0;
                // Kept for the failure message, which needs the file as it was before the change.
                const QByteArray snapshot = TestEnv::readFile(path);
                QString value;
                // Characters every encoding the file may have can hold.
                for (int i = rng.bounded(12); i > 0; --i) {
                    // c runs from 0x20 to 0xDF, and from 0x80 on it is moved up by 0x20: 0x7F
                    // stays, 0x80 becomes 0xA0, 0xDF becomes 0xFF. This leaves out control
                    // characters below 0x20, among them the line breaks a write refuses, and the
                    // range 0x80 to 0x9F.
                    const int c = 0x20 + rng.bounded(0xC0);
                    value += QChar(char16_t(c < 0x80 ? c : c + 0x20));
                }
                if (remove) {
                    QVERIFY(ini::deleteKey(path, section, key));
                } else {
                    QVERIFY(ini::writeString(path, section, key, value));
                    QCOMPARE(
                        ini::readString(path, section, key, QStringLiteral("<none>"), ini::NoLimit),
                        value);
                }
                // Folded like the keys of `before`; otherwise a write to K2 would not match the
                // stored k2 and would be reported as a loss.
                const QPair<QString, QString> changed{section.toCaseFolded(), key.toCaseFolded()};
                for (auto it = before.cbegin(); it != before.cend(); ++it) {
                    if (it.key() == changed)
                        continue;
                    const QString now = ini::readString(path, it.key().first, it.key().second,
                                                        QStringLiteral("<lost>"), ini::NoLimit);
                    // The message gives the file before and after with odd bytes percent-encoded,
                    // so a failing case can be rebuilt from the log.
                    QVERIFY2(
                        now == it.value(),
                        qPrintable(QStringLiteral("%1 %2/%3=%4: %5 -> %6")
                                       .arg(remove ? "delete" : "write", section, key, value,
                                            QString::fromLatin1(snapshot.toPercentEncoding()),
                                            QString::fromLatin1(
                                                TestEnv::readFile(path).toPercentEncoding()))));
                }
            }
        }
    }

    void cp1252RoundTripsEveryByte() {
        QByteArray all(256, 0);
        for (int i = 0; i < 256; ++i)
            all[i] = char(i);
        // Windows-1252 leaves five byte values, such as 0x81, without a character. They too must
        // decode to something that encodes back to the same byte.
        QCOMPARE(vb::encode1252(vb::decode1252(all)), all);
        QCOMPARE(vb::decode1252("\x80\x9F\xF1"), QString::fromUtf8("€Ÿñ"));
        // The clef lies outside the 16-bit range and takes two QChars, yet it must become one '?'
        // and not two.
        QCOMPARE(vb::encode1252(QString::fromUtf8("𝄞x")), QByteArray("?x"));
    }
};

// The generated main sets up a QCoreApplication without any GUI, so the tests run without a
// display.
QTEST_GUILESS_MAIN(TestIni)
#include "tst_Ini.moc"
