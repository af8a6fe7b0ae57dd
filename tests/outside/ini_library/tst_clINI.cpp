/*
 * Writes INI values with GuardarINI and reads them back with LeerINI through late-bound calls,
 * then compares the results with what the ini:: functions see in the same file. Every test works
 * on the environment, object and file path that init() prepares, and the data rows feed the test
 * of the same name. The tests cover round trips, name matching, absent entries, argument passing,
 * error numbers with their sources, and creation after the library is unregistered.
 */
#include <QDir>
#include <QFile>
#include <QtTest/QTest>

#include "TestEnv.h"
#include "TestHelpers.h"
#include "automation/CreateObject.h"
#include "automation/Registry.h"
#include "ini/Ini.h"
#include "vb/VbError.h"

using automation::Arg;
using automation::Object;

namespace {}  // namespace

// The INI library as its callers meet it: registered, created by identifier and called by
// member name with text arguments.
class TestIniLibrary : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before each test function and again before each data row. The environment
    // has to exist before the component is registered and before any path is built. The comma
    // shows up later: the number 12.5 is expected to be stored as "12,5".
    void init() {
        env_.reset(new TestEnv(QLatin1Char(',')));
        const automation::RegistrationResult r = automation::registerComponent(KETTRIN_PLUGIN);
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(r.progIds, QStringList{"Kettrin.clINI"});
        // The spelling differs in case from the registered "Kettrin.clINI" on purpose, so every
        // test also depends on identifiers matching without regard to case.
        ini_ = automation::CreateObject(QStringLiteral("kettrin.CLINI"));
        file_ = env_->path(QStringLiteral("cfg/Mineria.ini"));
        // Only the folder is made. Writing into a missing folder raises error 76, while the file
        // itself must stay absent for the "no file" row.
        QDir().mkpath(env_->path(QStringLiteral("cfg")));
    }
    // The object is released first, while the environment it was created in still exists.
    void cleanup() {
        ini_.reset();
        env_.reset();
    }

    // The rows hold text that a bare key=value line could lose or split: outer blanks, quotes,
    // line breaks. Others merely look like escapes or a marker, and must come back literally
    // instead of being decoded.
    void valuesComeBackAsWritten_data() {
        QTest::addColumn<QString>("value");
        QTest::newRow("plain") << "Impresora Oficina";
        QTest::newRow("empty") << "";
        QTest::newRow("surrounding blanks") << "  centrado  ";
        QTest::newRow("surrounding quotes") << "\"entre comillas\"";
        QTest::newRow("equals sign") << "a=b=c";
        QTest::newRow("backslashes") << "C:\\Formularios\\";
        QTest::newRow("accents") << "Tamaño de letra: 12,5 ó más";
        QTest::newRow("lines, CR LF") << "Señores:\r\n\r\n  Por la presente\r\ncertificamos";
        QTest::newRow("lines, LF") << "uno\ndos\n";
        QTest::newRow("escapes with lines") << "\\n no es salto\r\n\\\\";
        QTest::newRow("marker without lines") << "{ml}uno\\n";
        QTest::newRow("long") << QString(5000, QLatin1Char('x'));
    }
    void valuesComeBackAsWritten() {
        QFETCH(QString, value);
        ini_.call(QStringLiteral("GuardarINI"), {"Data", "Encabezado", value, file_});
        // A second key written after the tested value shows whether that value has spilled over
        // into its neighbours.
        ini_.call(QStringLiteral("GuardarINI"), {"Data", "Pie", "pie", file_});
        QCOMPARE(ini_.call(QStringLiteral("LeerINI"), {"Data", "Encabezado", file_}).toString(),
                 value);
        // Another object, as a later run of the caller would make, reads the same.
        const Object again = automation::CreateObject(QStringLiteral("Kettrin.clINI"));
        QCOMPARE(again.call(QStringLiteral("LeerINI"), {"DATA", "encabezado", file_}).toString(),
                 value);
        // The file stays one the suite's INI engine reads: the next key is untouched.
        QCOMPARE(ini::readString(file_, QStringLiteral("Data"), QStringLiteral("Pie")), "pie");
        // Exactly two keys may exist. If "uno\ndos\n" were stored with raw line breaks, its second
        // line would fall outside the value and could disturb this list.
        QCOMPARE(ini::readKeys(file_, QStringLiteral("Data")), QStringList({"Encabezado", "Pie"}));
    }

    void plainValuesAreSharedWithTheIniEngine() {
        // A caller reads some sections through the engine directly, others through here.
        ini_.call(QStringLiteral("GuardarINI"), {"PRINTER", "OffsetX", "12,5", file_});
        // Section and key are asked for in another case than they were written, here and in the
        // opposite direction below.
        QCOMPARE(ini::readString(file_, QStringLiteral("printer"), QStringLiteral("offsetx")),
                 "12,5");
        QVERIFY(ini::writeString(file_, QStringLiteral("FONT"), QStringLiteral("Name"),
                                 QStringLiteral("Arial")));
        QCOMPARE(ini_.call(QStringLiteral("LeerINI"), {"Font", "NAME", file_}).toString(), "Arial");
    }

    void namesMatchWithoutRegardToCase() {
        ini_.call(QStringLiteral("GuardarINI"), {"TextBloqCfg", "Columnas", "60", file_});
        ini_.call(QStringLiteral("GuardarINI"), {"TEXTBLOQCFG", "columnas", "72", file_});
        QCOMPARE(ini_.call(QStringLiteral("LeerINI"), {"TextBloqCFG", "Columnas", file_}).toLong(),
                 72);
        // The second write must replace 60 with 72 under the existing entry. One key remains, and
        // it keeps the spelling of the first write.
        QCOMPARE(ini::readKeys(file_, QStringLiteral("textbloqcfg")), QStringList{"Columnas"});
    }

    void missingThingsReadEmpty_data() {
        QTest::addColumn<bool>("fileExists");
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::newRow("no file") << false << QByteArray() << "Data"
                                 << "Pie";
        QTest::newRow("empty file") << true << QByteArray() << "DATOS"
                                    << "Exportador";
        QTest::newRow("no section") << true << QByteArray("[Printer]\r\nName=X\r\n") << "Data"
                                    << "Pie";
        QTest::newRow("no key") << true << QByteArray("[Data]\r\nEncabezado=X\r\n") << "Data"
                                << "Pie";
    }
    void missingThingsReadEmpty() {
        QFETCH(bool, fileExists);
        QFETCH(QByteArray, contents);
        QFETCH(QString, section);
        QFETCH(QString, key);
        // An empty file and no file are separate cases: the "empty file" row still creates one,
        // with zero bytes.
        if (fileExists)
            TestEnv::writeFile(file_, contents);
        const automation::Value v = ini_.call(QStringLiteral("LeerINI"), {section, key, file_});
        // The type is checked apart from the text, so that a result which merely converts to an
        // empty string does not pass.
        QCOMPARE(v.variant().metaType(), QMetaType::fromType<QString>());
        QCOMPARE(v.toString(), QString());
        QCOMPARE(QFile::exists(file_), fileExists);  // reading creates nothing
    }

    // Variables passed by reference could be changed by the called method, so both are compared
    // with their original contents after the calls.
    void argumentsPassedAsVariablesAndNumbers() {
        QString section = QStringLiteral("CoordXY");
        QString file = file_;
        ini_.call(QStringLiteral("GuardarINI"),
                  {Arg::byRef(section), "TextBloqX", 12.5, Arg::byRef(file)});
        QCOMPARE(file, file_);  // the caller goes on using its variable
        QCOMPARE(section, "CoordXY");
        QCOMPARE(ini_.call(QStringLiteral("LeerINI"), {"CoordXY", "TextBloqX", Arg::byRef(file)})
                     .toString(),
                 "12,5");
        QCOMPARE(file, file_);
    }

    void callErrorsCarryNumberAndSource_data() {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QList<QVariant>>("args");  // an invalid QVariant: argument left out
        QTest::addColumn<int>("number");
        // The expected source depends on the kind of error: 449 (argument not optional) and 438
        // (member not supported) carry the bare class name, while the errors about files and keys
        // carry the full identifier.
        QTest::addColumn<QString>("source");
        const QString file = QStringLiteral("<file>");
        QTest::newRow("read without file")
            << "LeerINI" << QList<QVariant>{"Data", "Pie"} << 449 << "clINI";
        // The gap keeps the file in fourth place, so only the value is missing. In the row above,
        // the list simply ends early.
        QTest::newRow("write without value")
            << "GuardarINI" << QList<QVariant>{"Data", "Pie", QVariant(), file} << 449 << "clINI";
        QTest::newRow("folder missing")
            << "GuardarINI"
            << QList<QVariant>{"Data", "Pie", "x", QStringLiteral("<home>/nada/Mineria.ini")} << 76
            << "Kettrin.clINI";
        QTest::newRow("file is a folder")
            << "GuardarINI" << QList<QVariant>{"Data", "Pie", "x", QStringLiteral("<home>/cfg")}
            << 75 << "Kettrin.clINI";
        QTest::newRow("empty file name")
            << "GuardarINI" << QList<QVariant>{"Data", "Pie", "x", ""} << 52 << "Kettrin.clINI";
        QTest::newRow("empty key")
            << "GuardarINI" << QList<QVariant>{"Data", "", "x", file} << 5 << "Kettrin.clINI";
        QTest::newRow("key with line break")
            << "GuardarINI" << QList<QVariant>{"Data", "a\nb", "x", file} << 5 << "Kettrin.clINI";
        QTest::newRow("no such member") << "BorrarINI" << QList<QVariant>{"Data"} << 438 << "clINI";
    }
    void callErrorsCarryNumberAndSource() {
        QFETCH(QString, member);
        QFETCH(QList<QVariant>, args);
        QFETCH(int, number);
        QFETCH(QString, source);
        QList<Arg> call;
        for (QVariant a : args) {
            // An empty string is a valid QVariant and is passed on as text, so the "empty key" row
            // differs from an omitted argument.
            if (!a.isValid()) {
                call.append(Arg::missing());
                continue;
            }
            QString text = a.toString();
            text.replace(QLatin1String("<file>"), file_);
            text.replace(QLatin1String("<home>"), env_->home());
            call.append(text);
        }
        const vb::Error e = testing::raised([&] { ini_.call(member, call); });
        QCOMPARE(e.number(), number);
        QCOMPARE(e.source(), source);
        QVERIFY(!e.description().isEmpty());
        // A failed write must not create the missing folder on its way to error 76.
        QVERIFY(!QFile::exists(env_->path(QStringLiteral("nada"))));
    }

    void unregisteredLibraryCannotBeCreated() {
        QVERIFY(automation::unregisterComponent(KETTRIN_PLUGIN).ok);
        // 429 is the Visual Basic error for an object that cannot be created. Its source is the
        // identifier that was asked for.
        const vb::Error e =
            testing::raised([] { automation::CreateObject(QStringLiteral("Kettrin.clINI")); });
        QCOMPARE(e.number(), 429);
        QCOMPARE(e.source(), "Kettrin.clINI");
        // An object made before goes on working.
        ini_.call(QStringLiteral("GuardarINI"), {"Data", "Pie", "sigue", file_});
        QCOMPARE(ini_.call(QStringLiteral("LeerINI"), {"Data", "Pie", file_}).toString(), "sigue");
    }

private:
    // Declared before ini_ because members are destroyed in reverse order, which lets the object
    // go before its environment even without cleanup().
    std::unique_ptr<TestEnv> env_;
    Object ini_;
    QString file_;
};

// Runs the tests under a QCoreApplication, so no display is needed. The moc include that follows
// is required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestIniLibrary)
#include "tst_clINI.moc"
