/*
 * Checks the VB-style settings calls against real files: values go in through SaveSetting, come
 * back through GetSetting and, where the format matters, the .ini bytes are read from disk. Each
 * test builds a TestEnv before its first settings call, because settings::folder() answers with
 * that environment's folder. An application has one file, with bracketed sections and key=value
 * lines inside. The tests share no state, so each can run alone or in another order.
 */
#include <QDir>
#include <QFileInfo>
#include <QtTest/QTest>

#include "TestEnv.h"
#include "settings/Settings.h"

using settings::DeleteSetting;
using settings::GetSetting;
using settings::SaveSetting;

class TestSettings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void storedInTheSettingsFolder() {
        TestEnv env;
        QCOMPARE(settings::folder(), env.settingsDir());
        QVERIFY(SaveSetting(QStringLiteral("VeltroPopup"), QStringLiteral("DEFAULT"),
                            QStringLiteral("UBICACION"), QStringLiteral("/srv/Formularios/")));
        // The file takes the application's name in upper case, so on a file system that tells case
        // apart VeltroPopup and VELTROPOPUP still meet in one file.
        QVERIFY(QFileInfo::exists(env.settingsDir() + QStringLiteral("/VELTROPOPUP.ini")));
        // Catches a save that reached the right folder but also left something in the home folder.
        QVERIFY(QDir(env.home()).isEmpty());
    }

    // Each row spells the same three names differently; the test saves under the upper-case ones
    // and must find that value through the row's.
    void namesWithoutRegardToCase_data() {
        QTest::addColumn<QString>("app");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::newRow("same") << "VELTROSA"
                              << "GENERAL"
                              << "PATHPRGS";
        QTest::newRow("lower") << "veltrosa"
                               << "general"
                               << "pathprgs";
        QTest::newRow("mixed") << "Veltrosa"
                               << "General"
                               << "PathPrgs";
    }
    void namesWithoutRegardToCase() {
        QFETCH(QString, app);
        QFETCH(QString, section);
        QFETCH(QString, key);
        TestEnv env;
        QVERIFY(SaveSetting(QStringLiteral("VELTROSA"), QStringLiteral("GENERAL"),
                            QStringLiteral("PATHPRGS"), QStringLiteral("/opt/programas")));
        QCOMPARE(GetSetting(app, section, key), QStringLiteral("/opt/programas"));
        // Saving under another spelling replaces the one value.
        QVERIFY(SaveSetting(app, section, key, QStringLiteral("/otra")));
        QCOMPARE(GetSetting(QStringLiteral("VELTROSA"), QStringLiteral("GENERAL"),
                            QStringLiteral("PATHPRGS")),
                 QStringLiteral("/otra"));
        // The bytes show what reading back cannot: there is one key line, still in the spelling of
        // the first save. For the row "lower", saving pathprgs changes the value and leaves
        // PATHPRGS as the name.
        QCOMPARE(TestEnv::readFile(env.settingsDir() + QStringLiteral("/VELTROSA.ini")),
                 QByteArray("[GENERAL]\r\nPATHPRGS=/otra\r\n"));
    }

    void missingReadsAsTheDefault() {
        TestEnv env;
        // CORVANE has no file yet, and with no default given the answer is an empty string.
        QCOMPARE(GetSetting(QStringLiteral("CORVANE"), QStringLiteral("DEFAULT"),
                            QStringLiteral("UBICACION")),
                 QString());
        QVERIFY(SaveSetting(QStringLiteral("CORVANE"), QStringLiteral("DEFAULT"),
                            QStringLiteral("UBICACION"), QStringLiteral("C:\\Corvane\\")));
        // Now the file and the section exist and only the key is missing; the next two checks miss
        // the section and then the application's name.
        QCOMPARE(GetSetting(QStringLiteral("CORVANE"), QStringLiteral("DEFAULT"),
                            QStringLiteral("OTRA"), QStringLiteral("0")),
                 QStringLiteral("0"));
        QCOMPARE(GetSetting(QStringLiteral("CORVANE"), QStringLiteral("OTRA"),
                            QStringLiteral("UBICACION"), QStringLiteral("x")),
                 QStringLiteral("x"));
        QCOMPARE(GetSetting(QString(), QStringLiteral("DEFAULT"), QStringLiteral("UBICACION"),
                            QStringLiteral("x")),
                 QStringLiteral("x"));
    }

    // Values that an ini reader commonly alters: QSettings, for one, splits at commas, treats a
    // backslash as an escape and gives a leading @ a meaning of its own, and others trim blanks or
    // strip quotes.
    void valuesComeBackUnchanged_data() {
        QTest::addColumn<QString>("value");
        QTest::newRow("empty") << QString();
        QTest::newRow("blanks") << QStringLiteral("  HP  ");
        QTest::newRow("commas") << QStringLiteral("1,5;2,5");
        QTest::newRow("quotes") << QStringLiteral("\"x\"");
        QTest::newRow("at sign") << QStringLiteral("@Variant(x)");
        QTest::newRow("backslashes") << QStringLiteral("C:\\Archivos de programa\\");
        QTest::newRow("accents") << QString::fromUtf8("Información €");
        QTest::newRow("long") << QString(3000, QLatin1Char('n'));
        QTest::newRow("outside Windows-1252") << QString::fromUtf8("/datos/Łódź/");
        // One character of four UTF-8 bytes, which a QString holds as two units; both must
        // survive.
        QTest::newRow("emoji") << QString::fromUtf8("Oficina \xF0\x9F\x93\xA6");
    }
    void valuesComeBackUnchanged() {
        QFETCH(QString, value);
        TestEnv env;
        QVERIFY(SaveSetting(QStringLiteral("GENERAL"), QStringLiteral("DATOS"),
                            QStringLiteral("EMAIL"), value));
        // The default differs from every row's value, so the row "empty" proves that a stored
        // empty value is told apart from a missing one.
        QCOMPARE(GetSetting(QStringLiteral("GENERAL"), QStringLiteral("DATOS"),
                            QStringLiteral("EMAIL"), QStringLiteral("<none>")),
                 value);
    }

    // A clerk's Windows-1252 file keeps what it held when a value it cannot hold joins it.
    void windows1252FileTakesAnyCharacter() {
        TestEnv env;
        const QString file = env.settingsDir() + QStringLiteral("/CORVANE.ini");
        QDir().mkpath(env.settingsDir());
        // The byte F1 is ñ in Windows-1252 and is not valid UTF-8 in this place, so the reader has
        // to recognise the older encoding by itself.
        TestEnv::writeFile(file, "[DEFAULT]\r\nUBICACION=C:\\Compa\xF1ia\\\r\n");
        QCOMPARE(GetSetting(QStringLiteral("CORVANE"), QStringLiteral("DEFAULT"),
                            QStringLiteral("UBICACION")),
                 QString::fromUtf8("C:\\Compañia\\"));
        QVERIFY(SaveSetting(QStringLiteral("CORVANE"), QStringLiteral("BASES"),
                            QStringLiteral("PERSONAL"), QString::fromUtf8("/datos/Łódź/p.mdb")));
        // Ł and ź have no Windows-1252 code, so the whole file turns to UTF-8 with a byte order
        // mark, and the ñ already there goes from F1 to C3 B1. The literal is split before the d
        // because d is a hex digit and would otherwise be read as part of the escape \xB3.
        QCOMPARE(TestEnv::readFile(file),
                 QByteArray("\xEF\xBB\xBF[DEFAULT]\r\nUBICACION=C:\\Compa\xC3\xB1ia\\\r\n\r\n"
                            "[BASES]\r\nPERSONAL=/datos/\xC5\x81\xC3\xB3"
                            "d\xC5\xBA/p.mdb\r\n"));
        QCOMPARE(GetSetting(QStringLiteral("CORVANE"), QStringLiteral("DEFAULT"),
                            QStringLiteral("UBICACION")),
                 QString::fromUtf8("C:\\Compañia\\"));
    }

    void deleting() {
        TestEnv env;
        const QString app = QStringLiteral("VELTROPOPUP");
        QVERIFY(SaveSetting(app, QStringLiteral("CONFIGURACION"), QStringLiteral("IMPRESORA"),
                            QStringLiteral("PDF")));
        QVERIFY(SaveSetting(app, QStringLiteral("CONFIGURACION"), QStringLiteral("TAMFUENT"),
                            QStringLiteral("10")));
        QVERIFY(SaveSetting(app, QStringLiteral("BASES"), QStringLiteral("UBICACION"),
                            QStringLiteral("/db/")));
        // Deleting ignores case as reading does, and takes only the named key: TAMFUENT in the
        // same section stays.
        QVERIFY(DeleteSetting(app, QStringLiteral("configuracion"), QStringLiteral("impresora")));
        QCOMPARE(GetSetting(app, QStringLiteral("CONFIGURACION"), QStringLiteral("IMPRESORA"),
                            QStringLiteral("-")),
                 QStringLiteral("-"));
        QCOMPARE(GetSetting(app, QStringLiteral("CONFIGURACION"), QStringLiteral("TAMFUENT")),
                 QStringLiteral("10"));
        // Without a key the whole section goes, while BASES in the same file is untouched.
        QVERIFY(DeleteSetting(app, QStringLiteral("Configuracion")));
        QCOMPARE(GetSetting(app, QStringLiteral("CONFIGURACION"), QStringLiteral("TAMFUENT"),
                            QStringLiteral("0")),
                 QStringLiteral("0"));
        QCOMPARE(GetSetting(app, QStringLiteral("BASES"), QStringLiteral("UBICACION")),
                 QStringLiteral("/db/"));
        // Deleting from an application that has no file counts as success and must not create one.
        QVERIFY(DeleteSetting(QStringLiteral("NADIE"), QStringLiteral("X")));
        QVERIFY(!QFileInfo::exists(env.settingsDir() + QStringLiteral("/NADIE.ini")));
    }

    void refusedSaves() {
        TestEnv env;
        // A save needs an application, a section and a key; an empty one of these makes it return
        // false.
        QVERIFY(
            !SaveSetting(QString(), QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v")));
        QVERIFY(
            !SaveSetting(QStringLiteral("A"), QString(), QStringLiteral("k"), QStringLiteral("v")));
        QVERIFY(
            !SaveSetting(QStringLiteral("A"), QStringLiteral("S"), QString(), QStringLiteral("v")));
        // A line end inside the value would split it over two lines of the file, so the save is
        // refused.
        QVERIFY(!SaveSetting(QStringLiteral("A"), QStringLiteral("S"), QStringLiteral("k"),
                             QStringLiteral("dos\r\nlineas")));
    }

    void applicationNameStaysInTheFolder() {
        TestEnv env;
        // The name climbs two folders up; each of its dots and slashes becomes an underscore, six
        // in all, before FUERA. Reading maps the name the same way and so finds the value.
        QVERIFY(SaveSetting(QStringLiteral("../../fuera"), QStringLiteral("S"), QStringLiteral("k"),
                            QStringLiteral("v")));
        QCOMPARE(
            GetSetting(QStringLiteral("../../fuera"), QStringLiteral("S"), QStringLiteral("k")),
            QStringLiteral("v"));
        // Hidden files are listed too, so a name that kept its leading dot would show up as well.
        const QStringList files = QDir(env.settingsDir()).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(files, QStringList(QStringLiteral("______FUERA.ini")));
    }
};

// Settings need no window, so the test runs with a core application and no display.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_Settings.moc"
