// The context every form component holds: the folders and printer its caller hands over, its
// service objects, and the database access object a caller may lend.
#include <QtTest/QTest>

#include "ComponentFixture.h"
#include "TestEnv.h"
#include "automation/CreateObject.h"
#include "formkit/ComponentContext.h"
#include "vb/VbError.h"

using automation::Object;
using forms::ComponentContext;

class TestComponentContext : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestEnv> env_;

    void createServices(ComponentContext& context) {
        context.createServices(forms::kDatabaseAccessId, QStringLiteral("Jessamy.MAIN"),
                               forms::kFileSystemId);
    }

private Q_SLOTS:
    void init() {
        env_ = std::make_unique<TestEnv>();
        const QStringList problems = registerDeclaredPlugins();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    void cleanup() { env_.reset(); }

    // Each setter after an earlier value: the text stored, and the empty text keeping it.
    void setters_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("stored");
        const QString earlier = QStringLiteral("antes");
        QTest::newRow("FRMDIR gets its backslash")
            << "FRMDIR" << QStringLiteral("C:\\Formularios\\Forms")
            << QStringLiteral("C:\\Formularios\\Forms\\");
        QTest::newRow("FRMDIR keeps its backslash")
            << "FRMDIR" << QStringLiteral("C:\\Forms\\") << QStringLiteral("C:\\Forms\\");
        QTest::newRow("FRMDIR empty") << "FRMDIR" << QString() << earlier;
        QTest::newRow("DBDIR as given") << "DBDIR" << QStringLiteral("C:\\db") << "C:\\db";
        QTest::newRow("DBDIR with backslash")
            << "DBDIR\\" << QStringLiteral("C:\\db") << QStringLiteral("C:\\db\\");
        QTest::newRow("DBDIR empty") << "DBDIR\\" << QString() << earlier;
        QTest::newRow("PRGPRINTER")
            << "PRGPRINTER" << QStringLiteral("HP Laser ") << QStringLiteral("HP Laser ");
        QTest::newRow("PRGPRINTER empty") << "PRGPRINTER" << QString() << earlier;
    }

    void setters() {
        QFETCH(QString, setting);
        QFETCH(QString, value);
        QFETCH(QString, stored);
        ComponentContext context;
        createServices(context);
        context.formsFolder = context.dbFolder = context.printerName = QStringLiteral("antes");
        const auto form = setting.endsWith(u'\\') ? ComponentContext::FolderForm::WithBackslash
                                                  : ComponentContext::FolderForm::AsGiven;
        if (setting == QLatin1String("FRMDIR")) {
            context.setFormsFolder(value);
            QCOMPARE(context.formsFolder, stored);
        } else if (setting.startsWith(QLatin1String("DBDIR"))) {
            context.setDbFolder(value, form);
            QCOMPARE(context.dbFolder, stored);
        } else {
            context.setPrinterName(value);
            QCOMPARE(context.printerName, stored);
        }
    }

    // A folder set before any service exists creates the file system object it needs.
    void folderBeforeServices() {
        ComponentContext context;
        QVERIFY(context.fs.isNothing());
        context.setFormsFolder(QStringLiteral("C:\\x"));
        QCOMPARE(context.formsFolder, QStringLiteral("C:\\x\\"));
        QVERIFY(!context.fs.isNothing());
    }

    // The own object until a caller lends one; Nothing lends nothing; the services' release
    // lets the caller's object go without closing it.
    void lentConnection() {
        ComponentContext context;
        createServices(context);
        const Object own = context.db;
        QVERIFY(!own.isNothing());
        QVERIFY(!context.connectionLent());
        context.lendConnection(Object());
        QVERIFY((context.db == own));
        QVERIFY(!context.connectionLent());

        const QString file = env_->path(QStringLiteral("lent.mdb"));
        TestEnv::writeFile(file, QByteArray());  // an empty file is an empty database
        const Object lent = forms::ownConnection(forms::jetConnectionString(file));
        QVERIFY(lent.get(QStringLiteral("EstadoConexion")).toBool());
        context.lendConnection(lent);
        QVERIFY(context.connectionLent());
        QVERIFY((context.db == lent));
        context.releaseServices();
        QVERIFY(context.db.isNothing() && context.fmt.isNothing() && context.fs.isNothing());
        QVERIFY(lent.get(QStringLiteral("EstadoConexion")).toBool());
        // New services: the component's own object again.
        createServices(context);
        QVERIFY(!context.connectionLent());
        QVERIFY(!(context.db == lent));
    }

    // A service nobody registered fails with 429 and leaves the objects already held.
    void unregisteredService() {
        ComponentContext context;
        createServices(context);
        const Object fmt = context.fmt;
        try {
            context.createServices(QString(), QStringLiteral("Nadie.Registrado"), QString());
            QFAIL("no error");
        } catch (const vb::Error& e) {
            QCOMPARE(e.number(), 429);
        }
        QVERIFY((context.fmt == fmt));
    }
};

QTEST_MAIN(TestComponentContext)
#include "tst_ComponentContext.moc"
