/*
 * Checks a data-access component through calls made by member name, with its answers and its error
 * texts compared exactly. Small builders turn Conn records into the text of a connection INI; a
 * test writes that text, hands its path to a new manager, calls LoadParameters and then asks for
 * connections, tags or SQL fragments by entity name. The load has to come first, since requests on
 * an unloaded manager raise errors, which the error table also covers. The data tree and the
 * registered components last for the whole run, while the two main databases are rebuilt before
 * each test row. The INI file is not cleared between rows, so a test that loads from it writes its
 * own text or removes the file first.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QtTest/QTest>
#include <memory>

#include "TestEnv.h"
#include "TestHelpers.h"
#include "automation/CreateObject.h"
#include "automation/Registry.h"
#include "db/Connection.h"
#include "paths/Paths.h"
#include "vb/VbError.h"

using automation::Arg;
using automation::Object;
using automation::Value;

namespace {

// The data source follows directly: a path relative to the data tree in the INI texts, a full path
// in makeDatabase. The error tests also search for the opening word Provider= to see whether a
// connection string got into a message.
const QString kJet = QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=");

// One connection of a connection INI.
struct Conn {
    // The fields stand in the order that the brace lists rely on, so a new one belongs at the end.
    // A list that stops early keeps the defaults of the remaining fields.
    QString connectionString;
    QString entity;
    // The template comes before the bar and the date mask after it; the marker is replaced by the
    // date written in that mask.
    QString dateFormat = QStringLiteral("'<<fecha>>'|yyyy-mm-dd");
    // The decimal separator that the manager reports is the part after the second bar, here a
    // point.
    QString numberFormat = QStringLiteral("<<numero>>|0|.");
    QString midFormat = QStringLiteral("SUBSTR(<<campo>>, <<inicio>>, <<len>>)");
    QString tag;
};

// The count is passed as text and apart from the list, so that a test can announce 0, 40000 or a
// word whatever the list holds.
QByteArray iniText(const QString& count, const QList<Conn>& conns) {
    QString text =
        QStringLiteral("[dataconfig]\r\nConnectionCount=") + count + QStringLiteral("\r\n");
    for (int i = 0; i < conns.size(); ++i) {
        // The keys are numbered from 1: the first record gives ConnectionString1, Entity1 and so
        // on.
        const QString n = QString::number(i + 1);
        const Conn& c = conns[i];
        // Both values go into one arg call, which fills the places in a single pass; a percent
        // sign with a digit inside a connection string is therefore not taken for another place.
        text += QStringLiteral("ConnectionString%1=%2\r\n").arg(n, c.connectionString);
        text += QStringLiteral("Entity%1=%2\r\n").arg(n, c.entity);
        text += QStringLiteral("DateFormat%1=%2\r\n").arg(n, c.dateFormat);
        text += QStringLiteral("NumberFormat%1=%2\r\n").arg(n, c.numberFormat);
        text += QStringLiteral("MidFormat%1=%2\r\n").arg(n, c.midFormat);
        text += QStringLiteral("TagDB%1=%2\r\n").arg(n, c.tag);
    }
    return text.toUtf8();
}

// PERSONAL and planillas on one database, BOLDEP on another; files named relative to the
// data tree, as the suite's connection INIs name them.
QByteArray twoConnections() {
    // The entity list has a blank and a lower-case name on purpose: PLANILLAS must still be found.
    // The first record also blanks the substring template and sets a tag, while the second keeps
    // the default formats and an empty tag.
    return iniText(
        QStringLiteral("2"),
        {{kJet + QStringLiteral("db\\personal.mdb"), QStringLiteral("PERSONAL, planillas"),
          QStringLiteral("#<<fecha>>#|mm/dd/yyyy"), QStringLiteral("<<numero>>|0|,"), QString(),
          QStringLiteral("ACCESS")},
         {kJet + QStringLiteral("db\\boldep.mdb"), QStringLiteral("BOLDEP")}});
}

// The second connection has no entity: the load stops there.
QByteArray stoppedLoad() {
    // The count says 3 and all three records are written, so it is the empty entity of the second
    // that ends the load, and FENWOLD behind it is not reached.
    return iniText(QStringLiteral("3"), {{kJet + QStringLiteral("db\\personal.mdb"), "PERSONAL"},
                                         {kJet + QStringLiteral("db\\boldep.mdb"), QString()},
                                         {kJet + QStringLiteral("db\\boldep.mdb"), "FENWOLD"}});
}

// The caller removes an old file first: the CREATE TABLE has no IF NOT EXISTS and fails where the
// table is already there.
void makeDatabase(const QString& file) {
    QDir().mkpath(QFileInfo(file).absolutePath());
    // SQLite takes a file of zero bytes as an empty database, so no template file is needed.
    TestEnv::writeFile(file, QByteArray());
    db::Connection c;
    c.open(kJet + file);
    c.execute(
        QStringLiteral("CREATE TABLE boletas (id TEXT PRIMARY KEY, importe REAL, "
                       "fecha DATE, aduana TEXT)"));
}

// The recordset comes back through the by-reference argument and the return value only tells
// success; a variable used for an earlier recordset can be passed again.
bool crearRs(const Object& manejo, QVariant& rs) {
    return manejo.call(QStringLiteral("CrearRs"), {Arg::byRef(rs)}).toBool();
}

// Reads Fields(0).Value of the current row. The recordset must have a row, as a COUNT or a
// matching SELECT gives.
QVariant firstValue(const QVariant& rs) {
    QVariant v = Value(rs)
                     .toObject()
                     .call(QStringLiteral("Fields"), {0})
                     .toObject()
                     .get(QStringLiteral("Value"))
                     .variant();
    // The value may arrive as a variant inside a variant, and the typed conversions of the tests
    // need the innermost one. The inner value is copied out before the assignment because the
    // pointer leads into the storage of v itself.
    while (v.typeId() == QMetaType::QVariant) {
        const QVariant inner = *static_cast<const QVariant*>(v.constData());
        v = inner;
    }
    return v;
}

// What a row of the error table does to the manager. The table stores it as an int column, and the
// test casts it back for its switch.
enum Action { Lend, Tag, CloseEntity, CloseAll, Load, Date, Number, LendAfterCloseAll };

}  // namespace

// The data-access manager as the launcher and the forms meet it: created by identifier, reading
// a connection INI through the INI library and lending the database access object of each
// entity's connection, on real SQLite files.
class TestGVMMain : public QObject {
    Q_OBJECT

private:
    // One data tree for the whole run, created in initTestCase; the paths of the other helpers are
    // taken from it, so it must exist before they are called.
    std::unique_ptr<TestEnv> env_;
    QString ini_;

    // Works only after initTestCase has registered the components, since the object is looked up
    // by its identifier.
    static Object manager() {
        return automation::CreateObject(QStringLiteral("Grendwall.GVMMain"));
    }

    // Writes the INI, points a manager at it and loads it. A load that ends otherwise than
    // expected only gives a warning: QVERIFY returns without a value and so cannot stand in a
    // function that returns an object. The test then has to fail on its own checks.
    Object loaded(const QByteArray& text, bool expected = true) {
        TestEnv::writeFile(ini_, text);
        Object m = manager();
        m.let(QStringLiteral("setParametersPath"), ini_);
        const bool result = m.call(QStringLiteral("LoadParameters")).toBool();
        if (result != expected)
            qWarning("LoadParameters gave %d", int(result));
        return m;
    }

    // The INI under the programs folder that the manager reads when no path was set, and under
    // some conditions even when one was; iniPathResolution lists the cases.
    QString hostCopy() const {
        return env_->path(QStringLiteral("Archivos de programa/Veltrosa/GrendwallConfig.ini"));
    }

private Q_SLOTS:
    void initTestCase() {
        env_ = std::make_unique<TestEnv>(QLatin1Char(','));
        // The variable must name the folder of the built components. When it is unset the path
        // becomes /Grendwall.so, and the run stops at the check below with the registration error.
        const QString plugins = qEnvironmentVariable("COMEX_PLUGIN_DIR");
        for (const char* name : {"Grendwall", "Plimsoy", "Murrowin", "Kettrin"}) {
            const auto r = automation::registerComponent(
                plugins + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".so"));
            QVERIFY2(r.ok, qPrintable(r.error));
        }
        ini_ = env_->path(QStringLiteral("Formularios/Entidades.ini"));
    }
    // Runs before each data row too, so every row starts with two databases holding an empty
    // boletas table and cannot see what an earlier row inserted.
    void init() {
        for (const char* name : {"personal", "boldep"}) {
            const QString file = env_->path(QStringLiteral("db/%1.mdb").arg(QLatin1String(name)));
            QFile::remove(file);
            makeDatabase(file);
        }
        // The host copy and the marker file beside it decide which INI is read. Left over from a
        // row of iniPathResolution, they could turn a later test away from the INI it wrote.
        QFile::remove(hostCopy());
        QFile::remove(QFileInfo(hostCopy()).absolutePath() +
                      QStringLiteral("/GrendwallConfigForms.ini"));
    }
    void cleanupTestCase() { env_.reset(); }

    // Every entity of a connection gets that connection's one object, connected on first
    // demand; a statement set by one borrower is there for the next.
    void lendsOneSharedObjectPerConnection() {
        const Object m = loaded(twoConnections());
        const Object personal =
            m.call(QStringLiteral("getDataConnectionByEntity"), {"PERSONAL"}).toObject();
        const Object planillas =
            m.call(QStringLiteral("getDataConnectionByEntity"), {"PLANILLAS"}).toObject();
        const Object boldep =
            m.call(QStringLiteral("getDataConnectionByEntity"), {"BOLDEP"}).toObject();
        QVERIFY(!personal.isNothing());
        QVERIFY(personal == planillas);
        QVERIFY(!(personal == boldep));
        QVERIFY(personal.get(QStringLiteral("EstadoConexion")).toBool());
        QVERIFY(m.call(QStringLiteral("getDataConnectionByEntity"), {"BOLDEP"}).toObject() ==
                boldep);

        boldep.let(QStringLiteral("SQL"),
                   QStringLiteral("INSERT INTO boletas (id, importe, aduana) VALUES (?, ?, ?)"));
        boldep.call(QStringLiteral("AgregarParametro"), {QStringLiteral("081225-1")});
        boldep.call(QStringLiteral("AgregarParametro"), {1234.5});
        // The quote and the dashes would end a literal and start a comment if the value were
        // pasted into the statement. Bound as a parameter it is plain text, and the SELECT further
        // down must give it back unchanged.
        boldep.call(QStringLiteral("AgregarParametro"), {QStringLiteral("Ezeiza'--")});
        QCOMPARE(boldep.call(QStringLiteral("Ejecutar")).toLong(), 1);

        // One borrower sets the statement, another runs it: the object is the same.
        personal.let(QStringLiteral("SQL"), QStringLiteral("SELECT COUNT(*) FROM boletas"));
        QVariant rs;
        QVERIFY(crearRs(planillas, rs));
        // The row went into the BOLDEP database, so the count in the PERSONAL one is still 0.
        QCOMPARE(firstValue(rs).toLongLong(), 0LL);

        const Object again =
            m.call(QStringLiteral("getDataConnectionByEntity"), {"BOLDEP"}).toObject();
        // This statement has one mark where the INSERT had three. The row is found only if 1234.5
        // is bound to it, and not 081225-1 left from the earlier parameters.
        again.let(QStringLiteral("SQL"),
                  QStringLiteral("SELECT aduana FROM boletas WHERE importe = ?"));
        again.call(QStringLiteral("AgregarParametro"), {1234.5});
        QVERIFY(crearRs(again, rs));
        QCOMPARE(firstValue(rs).toString(), QStringLiteral("Ezeiza'--"));

        // A lent object whose connection went away is connected again on the next request.
        boldep.call(QStringLiteral("GetAssemblyConnection"))
            .toObject()
            .call(QStringLiteral("Close"));
        // The connection was closed underneath the lending object, which must notice it. The
        // request that follows gives back the same object, so borrowers who already hold it are
        // connected again as well.
        QVERIFY(!boldep.get(QStringLiteral("EstadoConexion")).toBool());
        QVERIFY(m.call(QStringLiteral("getDataConnectionByEntity"), {"BOLDEP"}).toObject() ==
                boldep);
        QVERIFY(boldep.get(QStringLiteral("EstadoConexion")).toBool());

        QCOMPARE(m.call(QStringLiteral("getDataConnectionTAG"), {"PLANILLAS"}).toString(),
                 QStringLiteral("ACCESS"));
        QCOMPARE(m.call(QStringLiteral("getDataConnectionTAG"), {"BOLDEP"}).toString(), QString());
        // An entity that no connection serves gives an empty tag, the same as a connection without
        // a tag, whereas asking to lend for such an entity raises an error.
        QCOMPARE(m.call(QStringLiteral("getDataConnectionTAG"), {"OTRA"}).toString(), QString());
    }

    void errorsReachTheCallerChained_data() {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<qlonglong>("number");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("description");

        const QString subscript = QStringLiteral("Subscript out of range");
        // The cast through qint32 keeps the sign that the error number carries: 0x80040457 becomes
        // -2147220393. Widened without it, the value would be 2147746903 and no row would match.
        const qlonglong lendError = qint32(0x80040457u);
        const qlonglong loadError = qint32(0x80042B67u);
        // An empty text marks a row that never loads. The missing file needs a mark of its own,
        // the text "-", because its row does call LoadParameters.
        const QByteArray none;
        QTest::newRow("lend before any load")
            << none << int(Lend) << "PERSONAL" << lendError
            << "GVM.GetConnectionByEntity::Grendwall nro 20" << subscript;
        QTest::newRow("tag before any load") << none << int(Tag) << "PERSONAL" << lendError
                                             << "GVM.getDataConnectionTAG::Grendwall" << subscript;
        QTest::newRow("close entity before any load")
            << none << int(CloseEntity) << "PERSONAL" << lendError
            << "GVM.CloseDataConnectionByEntity::Grendwall" << subscript;
        QTest::newRow("close all before any load")
            << none << int(CloseAll) << "" << lendError << "GVM.CloseAllDataConnection::Grendwall"
            << subscript;
        // The date request passes the runtime error on as it is, number 9 and the bare source,
        // where lending, tags and closing replace the number and put their own name before the
        // source.
        QTest::newRow("date before any load")
            << none << int(Date) << "PERSONAL" << qlonglong(9) << "Grendwall" << subscript;
        // The names in the INI are matched without regard to case, but the requested name is not:
        // PLANILLAS is served and planillas is not.
        QTest::newRow("entity served by none (lower case)")
            << twoConnections() << int(Lend) << "planillas" << lendError
            << "GVM.GetConnectionByEntity::Entidades Conexion nro 40"
            << "No se encuentra la entidad planillas";
        // The source reads from the outside in: the method called, then the inner step in
        // brackets, then the place where the error began. Here that is the Conectar of the access
        // object, reached because the file does not exist.
        QTest::newRow("database that cannot be opened")
            << iniText("1", {{kJet + QStringLiteral("db\\falta.mdb"), "FALTA"}}) << int(Lend)
            << "FALTA" << lendError
            << "GVM.GetConnectionByEntity::[ getDataConnection.ObjectConnection.Grendwall Linea "
               "30 ]PlimsoyxDLL.clManejo.Conectar nro 30"
            << "falta.mdb";
        QTest::newRow("lend after closing all")
            << twoConnections() << int(LendAfterCloseAll) << "BOLDEP" << lendError
            << "GVM.GetConnectionByEntity::[ getDataConnection.ObjectConnection.Grendwall Linea "
               "10 ]Grendwall nro 30"
            << "Object variable or With block variable not set";
        // After a complete load an unknown entity ends in the message that it was not found. After
        // a stopped one the search runs into the entries that were not filled, and the subscript
        // error of the entity test comes out instead.
        QTest::newRow("entity beyond a stopped load")
            << stoppedLoad() << int(Lend) << "FENWOLD" << lendError
            << "GVM.GetConnectionByEntity::Grendwall.isExistEntity nro 30"
            << "Subscript out of range::Grendwall.isExistEntity";
        QTest::newRow("tag beyond a stopped load")
            << stoppedLoad() << int(Tag) << "FENWOLD" << lendError
            << "GVM.getDataConnectionTAG::Grendwall.isExistEntity"
            << "Subscript out of range::Grendwall.isExistEntity";
        QTest::newRow("date beyond a stopped load passes the entity test's error")
            << stoppedLoad() << int(Date) << "FENWOLD" << qlonglong(11111)
            << "Grendwall.isExistEntity"
            << "Subscript out of range::Grendwall.isExistEntity";
        QTest::newRow("count 0") << iniText("0", {}) << int(Load) << "" << loadError
                                 << "Grendwall.GVMMain.LoadParameters::Grendwall nro 50"
                                 << subscript;
        QTest::newRow("count not a number")
            << iniText("tres", {}) << int(Load) << "" << loadError
            << "Grendwall.GVMMain.LoadParameters::Grendwall nro 50" << subscript;
        // 40000 is above 32767, the largest signed 16-bit value, so the load fails while
        // converting the count, a step before the place where 0 and a word fail.
        QTest::newRow("count beyond 16 bits")
            << iniText("40000", {}) << int(Load) << "" << loadError
            << "Grendwall.GVMMain.LoadParameters::Grendwall nro 40"
            << "Overflow";
        QTest::newRow("missing INI file")
            << QByteArray("-") << int(Load) << "" << loadError
            << "Grendwall.GVMMain.LoadParameters::Grendwall nro 50" << subscript;
        // The formats are split during the load, so a missing bar is reported there and not at the
        // first request for an expression; the step numbers 150 and 160 tell the date from the
        // number format.
        Conn noDateBar{kJet + QStringLiteral("db\\personal.mdb"), "PERSONAL"};
        noDateBar.dateFormat = QStringLiteral("'<<fecha>>'");
        QTest::newRow("date format without bar")
            << iniText("1", {noDateBar}) << int(Load) << "" << loadError
            << "Grendwall.GVMMain.LoadParameters::Grendwall nro 150" << subscript;
        // A single bar is enough for a number format to load, as the separator row of
        // expressions_data shows with <<numero>>|0.
        Conn noNumberBar{kJet + QStringLiteral("db\\personal.mdb"), "PERSONAL"};
        noNumberBar.numberFormat = QStringLiteral("<<numero>>");
        QTest::newRow("number format without bar")
            << iniText("1", {noNumberBar}) << int(Load) << "" << loadError
            << "Grendwall.GVMMain.LoadParameters::Grendwall nro 160" << subscript;
        // February has no day 31, so the text has the shape of a date but is refused. The error
        // keeps its own number, 1111, and is not wrapped.
        QTest::newRow("not a date")
            << twoConnections() << int(Date) << "31/02/2008" << qlonglong(1111)
            << "Grendwall.ObjectConnection.getDateFormated"
            << QString::fromUtf8("Fecha no válida 31/02/2008");
        QTest::newRow("not a number")
            << twoConnections() << int(Number) << "doce" << qlonglong(13) << "Grendwall"
            << "Type mismatch";
    }
    void errorsReachTheCallerChained() {
        QFETCH(QByteArray, ini);
        QFETCH(int, action);
        QFETCH(QString, argument);
        QFETCH(qlonglong, number);
        QFETCH(QString, source);
        QFETCH(QString, description);

        Object m = manager();
        // init leaves this file alone, so without the removal the missing-file row would read the
        // INI of the row before it.
        QFile::remove(ini_);
        if (ini != "-")
            TestEnv::writeFile(ini_, ini);
        m.let(QStringLiteral("setParametersPath"), ini_);
        // The preparing load stands outside the guarded call, so that only the error of the action
        // itself is compared. Its result is ignored because the stopped loads return false here.
        if (!ini.isEmpty() && action != Load)
            m.call(QStringLiteral("LoadParameters"));
        const vb::Error e = testing::raised([&] {
            switch (Action(action)) {
                case Lend:
                    m.call(QStringLiteral("getDataConnectionByEntity"), {argument});
                    break;
                // The first request opens the connection, so that there is something to close; the
                // expected error is the one of the second request.
                case LendAfterCloseAll:
                    m.call(QStringLiteral("getDataConnectionByEntity"), {argument});
                    m.call(QStringLiteral("CloseAllDataConnection"));
                    m.call(QStringLiteral("getDataConnectionByEntity"), {argument});
                    break;
                case Tag:
                    m.call(QStringLiteral("getDataConnectionTAG"), {argument});
                    break;
                case CloseEntity:
                    m.call(QStringLiteral("CloseDataConnectionByEntity"), {argument});
                    break;
                case CloseAll:
                    m.call(QStringLiteral("CloseAllDataConnection"));
                    break;
                case Load:
                    m.call(QStringLiteral("LoadParameters"));
                    break;
                case Date:
                    // The argument column serves two purposes. The row with 31/02/2008 gives the
                    // date and uses PERSONAL as the entity; the other date rows give the entity,
                    // such as FENWOLD, and use 25/12/2008.
                    m.call(QStringLiteral("getDateFormatbyEntity"),
                           {argument == "31/02/2008" ? QStringLiteral("PERSONAL") : argument,
                            argument == "31/02/2008" ? argument : QStringLiteral("25/12/2008")});
                    break;
                case Number:
                    m.call(QStringLiteral("getNumberFormatbyEntity"), {"PERSONAL", argument, 2});
                    break;
            }
        });
        QCOMPARE(qlonglong(e.number()), number);
        QCOMPARE(e.source(), source);
        // Most rows compare the whole description. A failed opening only has to name the database
        // file, since the rest of the text is the driver's. Step 50 must begin with the expected
        // text and name the INI; step 150 does not match this ending and is compared whole.
        if (e.number() == qint32(0x80040457u) && source.contains("Conectar"))
            QVERIFY2(e.description().contains(description), qPrintable(e.description()));
        else if (source.endsWith(QLatin1String(" nro 50")))  // names the INI file it read
            QVERIFY2(e.description().startsWith(description) &&
                         e.description().contains(QFileInfo(ini_).fileName()),
                     qPrintable(e.description()));
        else
            QCOMPARE(e.description(), description);
        // Every connection string of these tests begins with this word, so finding it would mean
        // that the string was carried into the error.
        QVERIFY(!e.description().contains(QStringLiteral("Provider=")));
        QVERIFY(!e.source().contains(QStringLiteral("Provider=")));
    }

    // Loading opens no database: a connection is opened on the first request for it.
    void loadingOpensNothing() {
        const QString file = env_->path(QStringLiteral("db/personal.mdb"));
        const Object m = loaded(twoConnections());
        QVERIFY(QFile::remove(file));
        // The proof is this error, not the removal above, since Unix lets a file be removed while
        // it is open. The same manager must then serve PERSONAL once the file is back, so a failed
        // request does not spoil the entry.
        QVERIFY(testing::raised([&] {
                    m.call(QStringLiteral("getDataConnectionByEntity"), {"PERSONAL"});
                }).number() != 0);
        makeDatabase(file);
        QVERIFY(!m.call(QStringLiteral("getDataConnectionByEntity"), {"PERSONAL"})
                     .toObject()
                     .isNothing());
    }

    void stoppedLoadKeepsTheConnectionsBeforeIt() {
        const Object m = loaded(stoppedLoad(), false);
        // Loading again stops at the same entry, and PERSONAL must still be served afterwards.
        QVERIFY(!m.call(QStringLiteral("LoadParameters")).toBool());
        QVERIFY(!m.call(QStringLiteral("getDataConnectionByEntity"), {"PERSONAL"})
                     .toObject()
                     .isNothing());
    }

    void firstServingConnectionWinsAndCloseReachesAll() {
        // INTERNOS is listed by the first two connections, the second time in lower case and
        // between blanks. The second and third use the same file but are separate entries, which
        // the closing below depends on.
        const Object m =
            loaded(iniText("3", {{kJet + QStringLiteral("db\\personal.mdb"), "PERSONAL,INTERNOS"},
                                 {kJet + QStringLiteral("db\\boldep.mdb"), " internos , BOLDEP"},
                                 {kJet + QStringLiteral("db\\boldep.mdb"), "FENWOLD"}}));
        const Object personal =
            m.call(QStringLiteral("getDataConnectionByEntity"), {"PERSONAL"}).toObject();
        QVERIFY(m.call(QStringLiteral("getDataConnectionByEntity"), {"INTERNOS"}).toObject() ==
                personal);
        const Object fenwold =
            m.call(QStringLiteral("getDataConnectionByEntity"), {"FENWOLD"}).toObject();

        // Lending takes the first connection that serves INTERNOS, but closing reaches both that
        // list it. PERSONAL and BOLDEP therefore fail afterwards, while FENWOLD keeps its object
        // although its file is the one BOLDEP used.
        m.call(QStringLiteral("CloseDataConnectionByEntity"), {"INTERNOS"});
        for (const char* entity : {"PERSONAL", "BOLDEP"}) {
            const vb::Error e = testing::raised([&] {
                m.call(QStringLiteral("getDataConnectionByEntity"), {QString::fromLatin1(entity)});
            });
            QCOMPARE(e.number(), long(qint32(0x80040457u)));
        }
        QVERIFY(m.call(QStringLiteral("getDataConnectionByEntity"), {"FENWOLD"}).toObject() ==
                fenwold);
        // An object already lent stays with its borrower.
        QVERIFY(personal.get(QStringLiteral("EstadoConexion")).toBool());

        // A new load replaces the entries, including FENWOLD, which was never closed. The old
        // objects are still held here, so the comparisons show that the new ones are different.
        QVERIFY(m.call(QStringLiteral("LoadParameters")).toBool());
        const Object fresh =
            m.call(QStringLiteral("getDataConnectionByEntity"), {"PERSONAL"}).toObject();
        QVERIFY(!(fresh == personal));
        QVERIFY(!(m.call(QStringLiteral("getDataConnectionByEntity"), {"FENWOLD"}).toObject() ==
                  fenwold));
    }

    // The expected rule: the caller's path holds when there is no host copy or when the marker
    // file stands beside it; in the other cases the host path is read, even if no file is there.
    void iniPathResolution_data() {
        QTest::addColumn<bool>("callerPath");
        QTest::addColumn<bool>("hostCopy");
        QTest::addColumn<bool>("marker");
        QTest::addColumn<bool>("hostRead");
        QTest::newRow("empty path, no host copy") << false << false << false << true;
        QTest::newRow("empty path, host copy") << false << true << false << true;
        QTest::newRow("caller's path, host copy, no marker") << true << true << false << true;
        QTest::newRow("caller's path, host copy and marker") << true << true << true << false;
        QTest::newRow("caller's path, no host copy") << true << false << false << false;
    }
    void iniPathResolution() {
        QFETCH(bool, callerPath);
        QFETCH(bool, hostCopy);
        QFETCH(bool, marker);
        QFETCH(bool, hostRead);
        TestEnv::writeFile(ini_, twoConnections());
        if (hostCopy) {
            // The host copy serves only HOST and the caller's INI has no such entity, so the
            // entity that can be lent at the end tells which file was read. The call needs this->
            // because the local flag has the same name.
            TestEnv::writeFile(this->hostCopy(),
                               iniText("1", {{kJet + QStringLiteral("db\\boldep.mdb"), "HOST"}}));
        }
        if (marker) {
            TestEnv::writeFile(QFileInfo(this->hostCopy()).absolutePath() +
                                   QStringLiteral("/GrendwallConfigForms.ini"),
                               "");
        }
        const Object m = manager();
        if (callerPath)
            m.let(QStringLiteral("setParametersPath"), ini_);
        const vb::Error e = testing::raised([&] { m.call(QStringLiteral("LoadParameters")); });
        // Read after the load, when the property holds the path that was really used and not just
        // the one that was set.
        const QString path = m.get(QStringLiteral("setParametersPath")).toString();
        if (hostRead) {
            QVERIFY2(path.endsWith(QStringLiteral("\\Veltrosa\\GrendwallConfig.ini")),
                     qPrintable(path));
            QVERIFY(path.startsWith(paths::programsFolder()));
        } else {
            QCOMPARE(path, ini_);
        }
        // With neither a caller's path nor a host copy the load fails on the missing file, and
        // there is no connection left to ask for.
        if (hostRead && !hostCopy) {
            QCOMPARE(e.source(),
                     QStringLiteral("Grendwall.GVMMain.LoadParameters::Grendwall nro 50"));
            return;
        }
        QCOMPARE(e.number(), 0L);
        const QString served = hostRead ? QStringLiteral("HOST") : QStringLiteral("BOLDEP");
        QVERIFY(
            !m.call(QStringLiteral("getDataConnectionByEntity"), {served}).toObject().isNothing());
    }

    // The arguments go by position: date text and entity for a date; number text, decimals and
    // entity for a number; field, start and length for a substring. A missing entity means
    // PERSONAL.
    void expressions_data() {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");
        QTest::newRow("date, Jet literal month first")
            << "date"
            << "#<<fecha>>#|mm/dd/yyyy" << QStringList{"25/12/2008"} << "#12/25/2008#";
        // The text is read day first: 05/01/2009 is 5 January, which the mask turns into
        // 2009-01-05. Both markers get the same value.
        QTest::newRow("date, every marker")
            << "date"
            << "<<fecha>> AND <<fecha>>|yyyy-mm-dd" << QStringList{"05/01/2009"}
            << "2009-01-05 AND 2009-01-05";
        QTest::newRow("date, entity served by none: no date test")
            << "date"
            << "#<<fecha>>#|mm/dd/yyyy" << QStringList{"no es fecha", "OTRA"} << "";
        // The blank in front holds the place of the minus sign, and the decimals count of 0 does
        // not round 1234.5. The point is used although the format names a comma: that part only
        // answers the separator request.
        QTest::newRow("number typed with the locale's comma")
            << "number"
            << "<<numero>>|0|," << QStringList{"1234,5", "0"} << " 1234.5";
        QTest::newRow("negative number") << "number"
                                         << "<<numero>>|0|," << QStringList{"-0,25", "0"} << "-.25";
        // The count 3 fills two markers, as three zeros in the mask and as the digit itself; the
        // number is written as it was typed, apart from its sign place and its point.
        QTest::newRow("decimals count and mask")
            << "number"
            << "FORMAT(<<numero>>, '0.<<decimalsmask>>') <<decimalscount>>|0|,"
            << QStringList{"999,999", "3"} << "FORMAT( 999.999, '0.000') 3";
        // The entity is looked up before the number is converted: doce raises a type mismatch for
        // PERSONAL, but gives an empty text here.
        QTest::newRow("number, entity served by none")
            << "number"
            << "<<numero>>|0|," << QStringList{"doce", "2", "OTRA"} << "";
        QTest::newRow("decimal separator after the second bar")
            << "separator"
            << "<<numero>>|#|;" << QStringList{} << ";";
        QTest::newRow("decimal separator: whole value without a second bar")
            << "separator"
            << "<<numero>>|0" << QStringList{} << "<<numero>>|0";
        QTest::newRow("substring") << "mid"
                                   << "MID(<<campo>>, <<inicio>>, <<len>>)"
                                   << QStringList{"cuit", "3", "8"} << "MID(cuit, 3, 8)";
        QTest::newRow("substring, empty template") << "mid"
                                                   << "" << QStringList{"cuit", "3", "8"} << "";
    }
    void expressions() {
        QFETCH(QString, member);
        QFETCH(QString, format);
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        // Only the format under test is replaced; the others keep their defaults, so the load does
        // not fail on them.
        Conn c{kJet + QStringLiteral("db\\personal.mdb"), "PERSONAL"};
        if (member == "date")
            c.dateFormat = format;
        else if (member == "mid")
            c.midFormat = format;
        else
            c.numberFormat = format;
        const Object m = loaded(iniText("1", {c}));
        QString result;
        if (member == "date") {
            result = m.call(QStringLiteral("getDateFormatbyEntity"),
                            {arguments.value(1, "PERSONAL"), arguments[0]})
                         .toString();
        } else if (member == "number") {
            result = m.call(QStringLiteral("getNumberFormatbyEntity"),
                            {arguments.value(2, "PERSONAL"), arguments[0], arguments[1].toInt()})
                         .toString();
        } else if (member == "separator") {
            result = m.call(QStringLiteral("getDecimalSeparatorbyEntity"), {"PERSONAL"}).toString();
        } else {
            result = m.call(QStringLiteral("getMidFormatbyEntity"),
                            {"PERSONAL", arguments[0], arguments[1], arguments[2]})
                         .toString();
        }
        QCOMPARE(result, expected);
    }

    // The connection INI a new installation starts with serves every entity from its own
    // SQLite file of the data tree, and its expressions are SQL that SQLite runs.
    void defaultConnectionIniServesEveryEntity() {
        // init has removed the host copy and no path is set below, so the load can succeed only
        // with the INI that this call puts in place.
        QVERIFY(paths::ensureDataTree());
        const QStringList files = {"Corvane/DB/personal.mdb",   "Corvane/DB/systablas.mdb",
                                   "Corvane/DB/internos.mdb",   "Corvane/DB/planillas.mdb",
                                   "Formularios/db/boldep.mdb", "Formularios/db/fenwold.mdb"};
        for (const QString& file : files) {
            // CREATE TABLE needs a file without the table, and init cleans only the two databases
            // directly under db.
            QFile::remove(env_->path(file));
            makeDatabase(env_->path(file));
        }
        const Object m = manager();
        QVERIFY(m.call(QStringLiteral("LoadParameters")).toBool());
        QList<Object> lent;
        for (const char* entity :
             {"PERSONAL", "SYSTABLAS", "INTERNOS", "PLANILLAS", "BOLDEP", "FENWOLD"}) {
            const Object o =
                m.call(QStringLiteral("getDataConnectionByEntity"), {QString::fromLatin1(entity)})
                    .toObject();
            QVERIFY(o.get(QStringLiteral("EstadoConexion")).toBool());
            // Each entity must have a connection of its own, so an object that was already lent to
            // an earlier name is an error.
            QVERIFY(!lent.contains(o));
            lent << o;
        }

        // Index 4 is BOLDEP in the order of the list above; a change to that list has to be
        // followed here.
        const Object boldep = lent[4];
        boldep.let(
            QStringLiteral("SQL"),
            QStringLiteral("INSERT INTO boletas (id, importe, fecha, aduana) VALUES (?, ?, ?, ?)"));
        boldep.call(QStringLiteral("AgregarParametro"), {QStringLiteral("1")});
        boldep.call(QStringLiteral("AgregarParametro"), {1234.5});
        boldep.call(QStringLiteral("AgregarParametro"), {QDate(2008, 12, 25)});
        boldep.call(QStringLiteral("AgregarParametro"), {QStringLiteral("073 EZEIZA")});
        QCOMPARE(boldep.call(QStringLiteral("Ejecutar")).toLong(), 1);

        const auto text = [&](const char* member, const QList<Arg>& args) {
            return m.call(QString::fromLatin1(member), args).toString();
        };
        // The row is found only if the date and number fragments equal what was stored through
        // parameters. SUBSTR counts from 1, so 6 characters from position 5 of 073 EZEIZA are
        // EZEIZA.
        const QString sql =
            QStringLiteral("SELECT %1 FROM boletas WHERE fecha = %2 AND importe = %3")
                .arg(text("getMidFormatbyEntity", {"BOLDEP", "aduana", "5", "6"}),
                     text("getDateFormatbyEntity", {"BOLDEP", "25/12/2008"}),
                     text("getNumberFormatbyEntity", {"BOLDEP", "1234,5", 2}));
        boldep.let(QStringLiteral("SQL"), sql);
        QVariant rs;
        QVERIFY2(crearRs(boldep, rs), qPrintable(sql));
        QCOMPARE(firstValue(rs).toString(), QStringLiteral("EZEIZA"));
        QCOMPARE(text("getDecimalSeparatorbyEntity", {"BOLDEP"}), QStringLiteral("."));
    }
};

// No widgets are used, so the test runs on a core application and needs no display.
QTEST_GUILESS_MAIN(TestGVMMain)

#include "tst_GVMMain.moc"
