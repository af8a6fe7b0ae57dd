/*
 * Puts a test into a temporary environment, starts the certificates program there and gives the
 * test its own way into the database. The constructor sets up the environment and, on the
 * PostgreSQL engine, creates a database whose connection string stays in server_; start() writes
 * that string into Config.ini before Main runs. An empty server_ means the database file: scalar()
 * and exec() then open a SQLite connection for the one statement, and otherwise share a single
 * server connection. count() and the inbox helpers are built on those two. The destructor closes
 * that connection, stops the program and only then drops the environment.
 */
#include "ShellFixture.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QWidget>
#include <QtTest/QTest>
#include <cstdio>
#include <cstdlib>

#include "PgServer.h"
#include "aladi/RegistroEditores.h"
#include "db/Connection.h"
#include "ini/Ini.h"
#include "mercosur/RegistroEditores.h"
#include "paths/Paths.h"
#include "sgp/RegistroEditores.h"
#include "shell/FirstRun.h"
#include "shell/MDI.h"
#include "shell/ModIni.h"
#include "shell/Startup.h"
#include "ui/Timer.h"

namespace {

// Runs f on a SQLite connection that lives for this call alone. The connection is closed before
// the result is returned, so f must hand back a plain value, not a query, and it cannot return
// void because the result is held in a variable.
template <class F>
auto withDatabase(const QString& file, F&& f) {
    // Qt replaces a connection when another is added under the same name, so a new UUID for each
    // call keeps this one apart from those already open.
    const QString name = QStringLiteral("outside-") + QUuid::createUuid().toString();
    // Declared before db so that it is destroyed after it: Qt wants no QSqlDatabase or query still
    // using a connection when removeDatabase is called.
    struct Remove {
        QString name;
        ~Remove() { QSqlDatabase::removeDatabase(name); }
    } remove{name};
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(file);
    // The program may hold a lock on the same file; the statement waits up to 5000 ms for it
    // instead of failing at once as busy.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open()) {
        qFatal("cannot open %s", qPrintable(file));
    }
    auto result = f(db);
    db.close();
    return result;
}

// Binds the values to the question marks in order, and ends the test process with the SQL text and
// the driver's message on failure. The query comes back standing before its first row, so a reader
// must call next() first.
QSqlQuery run(QSqlDatabase& db, const QString& sql, const QVariantList& params) {
    QSqlQuery q(db);
    q.prepare(sql);
    for (const QVariant& p : params) {
        q.addBindValue(p);
    }
    if (!q.exec()) {
        qFatal("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
    }
    return q;
}

}  // namespace

bool ShellFixture::onServer() {
    return qEnvironmentVariable("COMEX_TEST_ENGINE") == QLatin1String("postgresql");
}

ShellFixture::ShellFixture(bool withDriver) {
    env_ = std::make_unique<TestEnv>();
    TestEnv::resetOdbc(withDriver);
    if (onServer()) {
        PgServer* server = PgServer::shared();
        if (!server) {
            const QByteArray why = PgServer::unavailableReason().toLocal8Bit();
            if (PgServer::required()) {
                qFatal("PostgreSQL is required here but %s", why.constData());
            }
            std::fprintf(stderr, "SKIP: no PostgreSQL server for this run: %s\n", why.constData());
            std::exit(77);
        }
        server_ = server->createDatabase(QStringLiteral("certificados"));
    }
}

QString ShellFixture::connectionString() const {
    return server_.isEmpty()
               ? QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + databaseFile()
               : server_;
}

// Opened at the first statement and kept until the destructor. Call it only when server_ holds a
// connection string.
db::Connection& ShellFixture::serverConnection() const {
    if (!serverConnection_) {
        serverConnection_ = std::make_unique<db::Connection>();
        serverConnection_->open(server_);
    }
    return *serverConnection_;
}

ShellFixture::~ShellFixture() {
    // The test's own connection goes first, then the program; env_ is last because stop() still
    // runs program code that needs its environment.
    serverConnection_.reset();
    stop();
    env_.reset();
}

QString ShellFixture::odbcSysIni() const {
    return TestEnv::odbcSysIni();
}
QString ShellFixture::odbcUserIni() const {
    return TestEnv::odbcUserIni();
}

// Also false, with a warning, when the installation cannot be prepared, and when the main window
// is not visible within 5 seconds.
bool ShellFixture::start(bool prepare) {
    // The program's own editor windows, as its main registers them.
    mercosur::registrarEditores();
    aladi::registrarEditores();
    sgp::registrarEditores();
    if (!server_.isEmpty()) {
        // The office's settings name the server before the first start.
        QDir().mkpath(programFolder());
        // A Config.ini already there is kept, so another start on the same tree changes only its
        // CONEXION entry.
        if (!QFile::exists(configFile())) {
            QFile::copy(QStringLiteral(COMEX_TEST_DATA_DIR "/certificates/Config.ini"),
                        configFile());
            // QFile::copy carries the source's permissions over; from a read-only source the entry
            // below could not be written.
            QFile(configFile()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        ini::writeString(configFile(), QStringLiteral("Opciones"), QStringLiteral("CONEXION"),
                         server_);
    }
    if (prepare) {
        QString error;
        if (!shell::PrepararInstalacion(&error)) {
            qWarning("%s", qPrintable(error));
            return false;
        }
    }
    if (!ModIni::Main()) {
        return false;
    }
    mdi().Timer1->setEnabled(false);
    return QTest::qWaitFor([this] { return mdi().isVisible(); }, 5000);
}

void ShellFixture::stop() {
    ModIni::CerrarPrograma();
    // The windows unloaded go now, not at some later test's event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

MDI& ShellFixture::mdi() {
    return ui::defaultInstance<MDI>();
}

QString ShellFixture::programFolder() const {
    return paths::certificatesFolder();
}
QString ShellFixture::configFile() const {
    return programFolder() + "/Config.ini";
}
QString ShellFixture::databaseFile() const {
    return programFolder() + "/Datos/Certificados.mdb";
}

namespace {

db::Params paramsOf(const QVariantList& values) {
    db::Params params;
    for (const QVariant& v : values) {
        params << db::Param::fromVariant(v);
    }
    return params;
}

}  // namespace

QVariant ShellFixture::scalar(const QString& sql, const QVariantList& params) const {
    if (!server_.isEmpty()) {
        db::Recordset rs = serverConnection().openRecordset(sql, paramsOf(params));
        // No row gives a null QVariant on both engines, so a test need not know which one it runs
        // on.
        return rs.eof() ? QVariant() : rs.value(0);
    }
    return withDatabase(databaseFile(), [&](QSqlDatabase& db) {
        QSqlQuery q = run(db, sql, params);
        return q.next() ? q.value(0) : QVariant();
    });
}

// A missing row or a NULL counts as 0, since toInt() of a null QVariant is 0.
int ShellFixture::count(const QString& sql, const QVariantList& params) const {
    return scalar(sql, params).toInt();
}

void ShellFixture::exec(const QString& sql, const QVariantList& params) const {
    if (!server_.isEmpty()) {
        serverConnection().execute(sql, paramsOf(params));
        return;
    }
    withDatabase(databaseFile(), [&](QSqlDatabase& db) {
        run(db, sql, params);
        // Only there because withDatabase needs a value to return.
        return 0;
    });
}

void ShellFixture::inboxHeader(int tipo, const QString& nombre, const QVariant& fecha,
                               const QString& campo1, const QString& campo2) const {
    QVariant stored = fecha;
    // A QDate is bound as ISO text, so QDate(2026, 3, 5) is stored as 2026-03-05. Other variants,
    // such as a null or a text of the test's own, pass unchanged.
    if (fecha.typeId() == QMetaType::QDate) {
        stored = fecha.toDate().toString(Qt::ISODate);
    }
    exec(QStringLiteral("INSERT INTO AUX_CERTIFICADOS (COD_TIPO, DESCRIPCION, FECHA, Campo_1, "
                        "Campo_2, Campo_3, Campo_4, Campo_5, Campo_6, Campo_7, OBSERVACIONES, "
                        "PAIS_DECLARACION, FECHA_DECLARACION) "
                        "VALUES (?, ?, ?, ?, ?, 'c3', 'c4', 'c5', 'c6', 'c7', 'obs', 'Argentina', "
                        "'05/03/2026')"),
         {tipo, nombre, stored, campo1, campo2});
}

void ShellFixture::inboxItem(int tipo, const QString& nombre, const QVariant& orden,
                             const QString& codigo, const QString& denominacion,
                             const QVariant& peso, const QVariant& valor,
                             const QString& unidad) const {
    exec(QStringLiteral("INSERT INTO AUX_DENOMINACION (COD_TIPO, DESCRIPCION, NRO_ORDEN, CODIGO, "
                        "Denominacion, Peso, Valor, UNIDAD) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
         {tipo, nombre, orden, codigo, denominacion, peso, valor, unidad});
}

QWidget* clicEnCaja(QWidget* caja) {
    QWidget* top = caja->window();
    const QRect visible = caja->visibleRegion().boundingRect();
    // A box with no visible part falls back to its whole rectangle, so there is still a point to
    // look up.
    const QPoint centre = caja->mapTo(top, (visible.isEmpty() ? caja->rect() : visible).center());
    QWidget* hit = top->childAt(centre);
    // childAt returns the deepest widget at the point, so an inner part of the box counts as the
    // box.
    if (!hit || (hit != caja && !caja->isAncestorOf(hit))) {
        qWarning("the click meant for %s reached %s %s", qPrintable(caja->objectName()),
                 hit ? hit->metaObject()->className() : "nothing",
                 hit ? qPrintable(hit->objectName()) : "");
        return nullptr;
    }
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(top, centre));
    return hit;
}
