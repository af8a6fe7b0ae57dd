// The first run of the host product's stand-in on a fresh data tree: its schemas against the
// tables and columns the form components read and write, the integrity of its demo data, a
// second run that changes nothing, failures reported by path with nothing half-made, and the
// data-access manager serving the three host entities from these very files.
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <QtTest/QTest>
#include <memory>

#include "TestEnv.h"
#include "automation/CreateObject.h"
#include "automation/Registry.h"
#include "db/Connection.h"
#include "host/HostSetup.h"
#include "paths/Paths.h"
#include "settings/Settings.h"
#include "vb/VbError.h"

using automation::Object;

namespace {

struct Column {
    const char* database;
    const char* table;
    const char* column;
    const char* kind;  // declared type: TEXT, REAL, INTEGER, DATE
};

// Every table and column that the form components read or write in the host databases.
const Column kColumns[] = {
    {"INTERNOS", "Caratula", "Interno", "TEXT"},
    {"INTERNOS", "Caratula", "CuitCliente", "TEXT"},
    {"INTERNOS", "Caratula", "IdVendedor", "TEXT"},
    {"INTERNOS", "Caratula", "IdCondicionDeVenta", "TEXT"},
    {"INTERNOS", "Caratula", "IdPaisDestino", "INTEGER"},
    {"INTERNOS", "Caratula", "fobdivcambio", "REAL"},
    {"INTERNOS", "Caratula", "fobdivisas", "REAL"},
    {"INTERNOS", "Caratula", "fobcoddivisas", "TEXT"},
    {"INTERNOS", "Caratula", "fletedivisas", "REAL"},
    {"INTERNOS", "Caratula", "fletecoddivisas", "TEXT"},
    {"INTERNOS", "Caratula", "segurodivisas", "REAL"},
    {"INTERNOS", "Caratula", "segurocoddivisas", "TEXT"},
    {"INTERNOS", "Caratula", "valoraprorratear", "REAL"},
    {"INTERNOS", "SubItems", "id", "INTEGER"},
    {"INTERNOS", "SubItems", "Interno", "TEXT"},
    {"INTERNOS", "SubItems", "Cantidad", "REAL"},
    {"INTERNOS", "SubItems", "Descripcion", "TEXT"},
    {"INTERNOS", "SubItems", "IdArticulo", "TEXT"},
    {"INTERNOS", "SubItems", "Ncm", "TEXT"},
    {"INTERNOS", "SubItems", "PrecioUnitario", "REAL"},
    {"INTERNOS", "SubItems", "Fob", "REAL"},
    {"INTERNOS", "SubItems", "IdPais", "INTEGER"},
    {"INTERNOS", "groupSubItems", "Interno", "TEXT"},
    {"INTERNOS", "groupSubItems", "Ncm", "TEXT"},
    {"INTERNOS", "groupSubItems", "Cantidad", "REAL"},
    {"INTERNOS", "groupSubItems", "idarticulo", "TEXT"},
    {"INTERNOS", "groupSubItems", "idcatalogo", "TEXT"},
    {"INTERNOS", "groupSubItems", "Descripcion", "TEXT"},
    {"INTERNOS", "groupSubItems", "IdUnidad", "TEXT"},
    {"INTERNOS", "groupSubItems", "Fob", "REAL"},
    {"INTERNOS", "catarticulos", "idcatalogo", "TEXT"},
    {"INTERNOS", "catarticulos", "idarticulo", "TEXT"},
    {"INTERNOS", "catarticulos", "descripcion", "TEXT"},
    {"INTERNOS", "prorrateo", "interno", "TEXT"},
    {"INTERNOS", "prorrateo", "Valor", "REAL"},
    {"INTERNOS", "liqcero", "interno", "TEXT"},
    {"INTERNOS", "liqcero", "idconcepto", "TEXT"},
    {"INTERNOS", "liqcero", "valor", "REAL"},
    {"INTERNOS", "Pais", "Id", "INTEGER"},
    {"INTERNOS", "Pais", "Descripcion", "TEXT"},
    {"INTERNOS", "Divisas", "ID", "TEXT"},
    {"INTERNOS", "Divisas", "Descripcion", "TEXT"},
    {"INTERNOS", "unidades", "id", "TEXT"},
    {"INTERNOS", "unidades", "simple", "TEXT"},

    {"PERSONAL", "Clientes", "cuit", "TEXT"},
    {"PERSONAL", "Clientes", "nombre", "TEXT"},
    {"PERSONAL", "Clientes", "domicilio", "TEXT"},
    {"PERSONAL", "Clientes", "localidad", "TEXT"},
    {"PERSONAL", "Clientes", "codpost", "TEXT"},
    {"PERSONAL", "Clientes", "email", "TEXT"},
    {"PERSONAL", "Clientes", "telefonos", "TEXT"},
    {"PERSONAL", "Clientes", "finitactiv", "DATE"},
    {"PERSONAL", "Clientes", "cvdi", "TEXT"},
    {"PERSONAL", "Clientes", "condiva", "TEXT"},
    {"PERSONAL", "Clientes", "condivafact", "TEXT"},
    {"PERSONAL", "Clientes", "eximgan", "TEXT"},
    {"PERSONAL", "Clientes", "eximganvalor", "REAL"},
    {"PERSONAL", "Clientes", "eximganvalortemp", "REAL"},
    {"PERSONAL", "Clientes", "ivaareduccion", "TEXT"},
    {"PERSONAL", "Clientes", "ivaareduccionvalor", "REAL"},
    {"PERSONAL", "Clientes", "ivaareduccionvalortemp", "REAL"},
    {"PERSONAL", "Clientes", "Regalias", "REAL"},
    {"PERSONAL", "Clientes", "ingbru", "REAL"},
    {"PERSONAL", "Clientes", "contacto", "TEXT"},
    {"PERSONAL", "Clientes", "ExcepLAPIAEC", "TEXT"},
    {"PERSONAL", "Clientes", "honorario", "REAL"},
    {"PERSONAL", "Clientes", "ivaexento", "REAL"},
    {"PERSONAL", "Clientes", "ajxvinc_4102", "REAL"},
    {"PERSONAL", "Clientes", "CIB", "TEXT"},
    {"PERSONAL", "Clientes", "CML", "TEXT"},
    {"PERSONAL", "Clientes", "NIN", "TEXT"},
    {"PERSONAL", "vendedor", "codigo", "TEXT"},
    {"PERSONAL", "vendedor", "Nombre", "TEXT"},
    {"PERSONAL", "vendedor", "Domicilio", "TEXT"},
    {"PERSONAL", "DIB", "CLICUI", "TEXT"},
    {"PERSONAL", "DIB", "JRDNRO", "TEXT"},
    {"PERSONAL", "DIB", "DIBVALOR", "REAL"},
    {"PERSONAL", "DIB", "DIBEXENTO", "INTEGER"},
    {"PERSONAL", "VentajasRel", "cuit", "TEXT"},
    {"PERSONAL", "VentajasRel", "IdVentaja", "TEXT"},
    {"PERSONAL", "VentajasRel", "IdSubRegimen", "TEXT"},
    {"PERSONAL", "VentajasRel", "NCM", "TEXT"},

    {"SYSTABLAS", "hval", "interno", "TEXT"},
    {"SYSTABLAS", "hval", "1nivel", "TEXT"},
    {"SYSTABLAS", "hval", "2nivel", "TEXT"},
    {"SYSTABLAS", "hval", "3factura", "TEXT"},
    {"SYSTABLAS", "hval", "3fecha", "TEXT"},
    {"SYSTABLAS", "hval", "3descuentos", "TEXT"},
    {"SYSTABLAS", "hval", "4numero", "TEXT"},
    {"SYSTABLAS", "hval", "4fecha", "TEXT"},
    {"SYSTABLAS", "hval", "4lugar", "TEXT"},
    {"SYSTABLAS", "hval", "4revisable", "TEXT"},
    {"SYSTABLAS", "hval", "6consulta", "TEXT"},
    {"SYSTABLAS", "hval", "6res", "TEXT"},
    {"SYSTABLAS", "hval", "7numero", "TEXT"},
    {"SYSTABLAS", "hval", "7fecha", "TEXT"},
    {"SYSTABLAS", "hval", "7embarque", "TEXT"},
    {"SYSTABLAS", "hval", "7disp", "TEXT"},
    {"SYSTABLAS", "hval", "cod1", "INTEGER"},
    {"SYSTABLAS", "hval", "cod2", "INTEGER"},
    {"SYSTABLAS", "hval", "8a", "TEXT"},
    {"SYSTABLAS", "hval", "8b", "TEXT"},
    {"SYSTABLAS", "hval", "8c", "TEXT"},
    {"SYSTABLAS", "hval", "9a", "TEXT"},
    {"SYSTABLAS", "hval", "9b", "TEXT"},
    {"SYSTABLAS", "hval", "10a", "TEXT"},
    {"SYSTABLAS", "hval", "10b", "TEXT"},
    {"SYSTABLAS", "hval", "11", "TEXT"},
    {"SYSTABLAS", "hval", "LFech", "TEXT"},
    {"SYSTABLAS", "hval", "FReg", "TEXT"},
    {"SYSTABLAS", "hval", "LIMPO", "TEXT"},
    {"SYSTABLAS", "hval", "decl", "TEXT"},
    {"SYSTABLAS", "HVALEXP", "interno", "TEXT"},
    {"SYSTABLAS", "HVALEXP", "NIVEL01", "TEXT"},
    {"SYSTABLAS", "HVALEXP", "NROFC02", "TEXT"},
    {"SYSTABLAS", "HVALEXP", "EMITD02", "TEXT"},
    {"SYSTABLAS", "HVALEXP", "PROCO02", "TEXT"},
    {"SYSTABLAS", "HVALEXP", "CONSU04", "TEXT"},
    {"SYSTABLAS", "HVALEXP", "RESOL04", "TEXT"},
    {"SYSTABLAS", "HVALEXP", "CORRESP", "TEXT"},
    {"SYSTABLAS", "HVALEXP", "NROFE06", "TEXT"},
    {"SYSTABLAS", "HVALEXP", "CONFI06", "TEXT"},
    {"SYSTABLAS", "HVALEXP", "FINBK06", "TEXT"},
    {"SYSTABLAS", "HVALEXP", "RESOL07", "TEXT"},
    {"SYSTABLAS", "HVALEXP", "EMBES08", "TEXT"},
    {"SYSTABLAS", "HVALEXP", "DISPO08", "TEXT"},
    {"SYSTABLAS", "HVALEXP", "EMBAR08", "TEXT"},
    {"SYSTABLAS", "HVALEXP", "FECIN08", "TEXT"},
    {"SYSTABLAS", "HVALEXP", "FECES08", "TEXT"},
    {"SYSTABLAS", "HVALEXP", "PRECA09", "TEXT"},
    {"SYSTABLAS", "HVALEXP", "PRECB09", "TEXT"},
    {"SYSTABLAS", "HVALEXP", "PRECA10", "TEXT"},
    {"SYSTABLAS", "HVALEXP", "PRECB10", "TEXT"},
    {"SYSTABLAS", "HVALEXP", "PRECC10", "TEXT"},
    {"SYSTABLAS", "HVALEXP", "PRECD10", "TEXT"},
    {"SYSTABLAS", "HVALEXP", "PRECE10", "TEXT"},
    {"SYSTABLAS", "HVALEXP", "PRECF10", "TEXT"},
    {"SYSTABLAS", "HVALEXP", "PRECG10", "TEXT"},
    {"SYSTABLAS", "HVALEXP", "COMEXT", "TEXT"},
    {"SYSTABLAS", "HVALEXP", "LUGFEC", "TEXT"},
    {"SYSTABLAS", "JRD", "JRDNRO", "TEXT"},
    {"SYSTABLAS", "JRD", "JRDPRV", "TEXT"},
    {"SYSTABLAS", "sta", "id", "TEXT"},
    {"SYSTABLAS", "sta", "descripcion", "TEXT"},
    {"SYSTABLAS", "aduana", "id", "TEXT"},
    {"SYSTABLAS", "aduana", "descripcion", "TEXT"},
};

const QString kJet = QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=");

host::Database databaseOf(const QString& entity) {
    for (const host::Database& d : host::databases()) {
        if (d.entity == entity)
            return d;
    }
    return {};
}

// One value of the first row of a query on a host database.
QVariant scalar(const QString& entity, const QString& sql, const db::Params& params = {}) {
    db::Connection c;
    c.open(kJet + host::databasePath(databaseOf(entity)), db::Mode::Read);
    db::Recordset rs = c.openRecordset(sql, params);
    return rs.eof() ? QVariant() : rs.value(0);
}

QStringList column(const QString& entity, const QString& sql) {
    db::Connection c;
    c.open(kJet + host::databasePath(databaseOf(entity)), db::Mode::Read);
    QStringList out;
    for (db::Recordset rs = c.openRecordset(sql); !rs.eof(); rs.moveNext())
        out << rs.value(0).toString();
    return out;
}

bool cuitValid(const QString& cuit) {
    static const int weights[] = {5, 4, 3, 2, 7, 6, 5, 4, 3, 2};
    if (cuit.size() != 11)
        return false;
    int sum = 0;
    for (int i = 0; i < 10; ++i) {
        if (!cuit[i].isDigit())
            return false;
        sum += cuit[i].digitValue() * weights[i];
    }
    const int r = 11 - sum % 11;
    const int digit = r == 11 ? 0 : r;
    return r != 10 && cuit[10].digitValue() == digit;
}

// Every file under the folders, with a hash of its content and its modification time.
QMap<QString, QString> snapshot(const QStringList& folders) {
    QMap<QString, QString> out;
    for (const QString& folder : folders) {
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            QFile f(file);
            f.open(QIODevice::ReadOnly);
            out.insert(
                file, QString::fromLatin1(
                          QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1).toHex()) +
                          u' ' +
                          QString::number(QFileInfo(file).lastModified().toMSecsSinceEpoch()));
        }
    }
    return out;
}

QStringList leftovers(const QString& folder) {
    QStringList out;
    QDirIterator it(folder, {QStringLiteral("*.new")}, QDir::Files | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next();
    return out;
}

void copyTree(const QString& from, const QString& to) {
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + file.mid(from.size());
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(file, target);
    }
}

}  // namespace

class HostSetupTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> env_;

private Q_SLOTS:
    void init() {
        env_ = std::make_unique<TestEnv>(QLatin1Char(','));
        QVERIFY(paths::ensureDataTree());
    }
    void cleanup() { env_.reset(); }

    // The three databases hold exactly the tables and columns of the table above, each of
    // its kind, in the host folder "C:\Corvane\DB\".
    void schemasHoldExactlyWhatTheComponentsUse() {
        const host::SetupReport report = host::prepare();
        QVERIFY2(report.ok(), qPrintable(report.problems.join(u'\n')));
        QCOMPARE(host::folder(), env_->path(QStringLiteral("Corvane/")));

        QMap<QString, QMap<QString, QString>> expected;  // "DB.table" -> column -> kind
        for (const Column& c : kColumns) {
            expected[QStringLiteral("%1.%2")
                         .arg(QLatin1String(c.database), QLatin1String(c.table))
                         .toUpper()][QString::fromLatin1(c.column).toUpper()] =
                QString::fromLatin1(c.kind);
        }
        QMap<QString, QMap<QString, QString>> actual;
        for (const host::Database& d : host::databases()) {
            QVERIFY(QFileInfo::exists(env_->path(QStringLiteral("Corvane/DB/") + d.fileName)));
            const QStringList tables = column(
                d.entity, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                         "AND name NOT LIKE 'sqlite_%'"));
            db::Connection c;
            c.open(kJet + host::databasePath(d), db::Mode::Read);
            for (const QString& table : tables) {
                db::Recordset rs = c.openRecordset(
                    QStringLiteral("SELECT name, type FROM pragma_table_info(?)"), {table});
                for (; !rs.eof(); rs.moveNext()) {
                    actual[(d.entity + u'.' + table).toUpper()][rs.value(0).toString().toUpper()] =
                        rs.value(1).toString();
                }
            }
        }
        QCOMPARE(actual.keys(), expected.keys());
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            QCOMPARE(actual.value(it.key()), it.value());
        }

        // Keys and codes compare without regard to case, as in the host's own databases.
        QCOMPARE(
            scalar("INTERNOS", "SELECT Descripcion FROM Divisas WHERE ID = ?", {"dol"}).toString(),
            QStringLiteral("DOLAR"));
        QCOMPARE(
            scalar("SYSTABLAS", "SELECT descripcion FROM sta WHERE id = ?", {"ic04"}).toString(),
            QStringLiteral("IMPORTACION A CONSUMO"));
    }

    // The demo set holds together: codes that exist, valid CUITs, amounts without Null, and
    // the variety the forms need to be tried on.
    void demoSetHoldsTogether() {
        QVERIFY(host::prepare().ok());
        const struct {
            const char* entity;
            const char* what;
            const char* sql;
        } orphans[] = {
            {"INTERNOS", "SubItems.IdPais without Pais",
             "SELECT COUNT(*) FROM SubItems s LEFT JOIN Pais p ON p.Id = s.IdPais WHERE p.Id IS "
             "NULL"},
            {"INTERNOS", "destination without Pais",
             "SELECT COUNT(*) FROM Caratula c LEFT JOIN Pais p ON p.Id = c.IdPaisDestino WHERE "
             "p.Id IS NULL"},
            {"INTERNOS", "currency code without Divisas",
             "SELECT COUNT(*) FROM Caratula c WHERE NOT EXISTS (SELECT 1 FROM Divisas d WHERE d.ID "
             "= c.fobcoddivisas) "
             "OR NOT EXISTS (SELECT 1 FROM Divisas d WHERE d.ID = c.fletecoddivisas) "
             "OR NOT EXISTS (SELECT 1 FROM Divisas d WHERE d.ID = c.segurocoddivisas)"},
            {"INTERNOS", "goods line without unit",
             "SELECT COUNT(*) FROM groupSubItems g LEFT JOIN unidades u ON u.id = g.IdUnidad WHERE "
             "u.id IS NULL"},
            {"INTERNOS", "goods line without catalogue article",
             "SELECT COUNT(*) FROM groupSubItems g LEFT JOIN catarticulos a ON a.idcatalogo = "
             "g.idcatalogo "
             "AND a.idarticulo = g.idarticulo WHERE a.idarticulo IS NULL"},
            {"INTERNOS", "goods of an unknown operation",
             "SELECT COUNT(*) FROM SubItems s WHERE NOT EXISTS (SELECT 1 FROM Caratula c WHERE "
             "c.Interno = s.Interno)"},
            {"INTERNOS", "Null amount",
             "SELECT COUNT(*) FROM Caratula WHERE fobdivcambio IS NULL OR fobdivisas IS NULL OR "
             "fletedivisas IS NULL OR segurodivisas IS NULL OR valoraprorratear IS NULL"},
            {"INTERNOS", "Null apportioned or settled value",
             "SELECT (SELECT COUNT(*) FROM prorrateo WHERE Valor IS NULL) + "
             "(SELECT COUNT(*) FROM liqcero WHERE valor IS NULL)"},
            {"INTERNOS", "Null goods amount",
             "SELECT COUNT(*) FROM SubItems WHERE Cantidad IS NULL OR PrecioUnitario IS NULL OR "
             "Fob IS NULL"},
        };
        for (const auto& o : orphans)
            QVERIFY2(scalar(o.entity, QString::fromLatin1(o.sql)).toInt() == 0, o.what);

        // Across databases: every operation's client and seller, every distribution's
        // jurisdiction.
        const QSet<QString> cuits = [] {
            const QStringList l = column("PERSONAL", "SELECT cuit FROM Clientes");
            return QSet<QString>(l.begin(), l.end());
        }();
        QVERIFY(cuits.size() >= 12);
        for (const QString& cuit : cuits)
            QVERIFY2(cuitValid(cuit), qPrintable(cuit));
        for (const QString& cuit : column("INTERNOS", "SELECT CuitCliente FROM Caratula"))
            QVERIFY2(cuits.contains(cuit), qPrintable(cuit));
        const QStringList sellers = column("PERSONAL", "SELECT codigo FROM vendedor");
        for (const QString& code : column("INTERNOS", "SELECT IdVendedor FROM Caratula"))
            QVERIFY2(sellers.contains(code), qPrintable(code));
        const QStringList jurisdictions = column("SYSTABLAS", "SELECT JRDNRO FROM JRD");
        QCOMPARE(jurisdictions.size(), 24);
        for (const QString& code : column("PERSONAL", "SELECT JRDNRO FROM DIB"))
            QVERIFY2(jurisdictions.contains(code), qPrintable(code));
        for (const QString& cuit : column("PERSONAL", "SELECT CLICUI FROM DIB"))
            QVERIFY2(cuits.contains(cuit), qPrintable(cuit));

        // The variety: dollars, euros and one other currency; one origin and several;
        // freight, insurance, apportioned values and settlement adjustments.
        const QStringList currencies = column("INTERNOS",
                                              "SELECT DISTINCT d.Descripcion FROM Caratula c JOIN "
                                              "Divisas d ON d.ID = c.fobcoddivisas");
        QVERIFY(currencies.contains(QStringLiteral("DOLAR")));
        QVERIFY(currencies.contains(QStringLiteral("EURO")));
        QVERIFY(currencies.size() >= 3);
        const QStringList origins =
            column("INTERNOS", "SELECT COUNT(DISTINCT IdPais) FROM SubItems GROUP BY Interno");
        QVERIFY(origins.contains(QStringLiteral("1")));
        QVERIFY(std::any_of(origins.begin(), origins.end(),
                            [](const QString& n) { return n.toInt() > 1; }));
        QVERIFY(scalar("INTERNOS",
                       "SELECT COUNT(*) FROM Caratula WHERE fletedivisas > 0 AND segurodivisas > 0")
                    .toInt() > 0);
        QVERIFY(scalar("INTERNOS", "SELECT COUNT(DISTINCT interno) FROM prorrateo").toInt() > 0);
        QVERIFY(scalar("INTERNOS",
                       "SELECT COUNT(*) FROM liqcero WHERE idconcepto IN ('###ajded', '###ajinc')")
                    .toInt() == 2);
        QCOMPARE(
            scalar("SYSTABLAS", "SELECT descripcion FROM aduana WHERE id = ?", {"073"}).toString(),
            QStringLiteral("EZEIZA"));
        QVERIFY(scalar("SYSTABLAS", "SELECT COUNT(*) FROM sta").toInt() > 0);
    }

    // The settings the components read, written by the first run.
    void firstRunWritesTheSettings() {
        QVERIFY(host::prepare().ok());
        const struct {
            const char* app;
            const char* section;
            const char* key;
            const char* value;
        } cases[] = {
            {"CORVANE", "DEFAULT", "UBICACION", "C:\\Corvane\\"},
            {"CORVANE", "BASES", "PERSONAL", "C:\\Corvane\\DB\\personal.mdb"},
            {"CORVANE", "BASES", "INTERNO", "C:\\Corvane\\DB\\internos.mdb"},
            {"CORVANE", "GENERAL", "HVALCAMBIO", "1"},
            {"CORVANE", "GENERAL", "HVALCAMBIOFLETE", "1"},
            {"CORVANE", "GENERAL", "HVALCAMBIOSEGURO", "1"},
            {"GENERAL", "DATOS", "EMAIL", ""},
            {"GENERAL", "DATOS", "NMEML", ""},
            {"GENERAL", "DATOS", "SERVER", ""},
            {"VELTROSA", "GENERAL", "PATHPRGS", "C:\\Archivos de programa"},
        };
        for (const auto& c : cases) {
            QCOMPARE(
                settings::GetSetting(QString::fromLatin1(c.app), QString::fromLatin1(c.section),
                                     QString::fromLatin1(c.key), QStringLiteral("(falta)")),
                QString::fromLatin1(c.value));
        }
        // The paths the components build from them name the files the first run made.
        QVERIFY(QFileInfo::exists(
            paths::resolve(settings::GetSetting("CORVANE", "BASES", "PERSONAL"))));
        QVERIFY(QFileInfo::exists(
            paths::resolve(settings::GetSetting("CORVANE", "DEFAULT", "UBICACION") +
                           QStringLiteral("DB\\INTERNOS.MDB"))));
        QVERIFY(
            QFileInfo::exists(paths::resolve(settings::GetSetting("CORVANE", "BASES", "PERSONAL")
                                                 .replace("personal.mdb", "systablas.mdb"))));
        QVERIFY(QFileInfo::exists(
            paths::resolve(settings::GetSetting("CORVANE", "DEFAULT", "UBICACION") +
                           QStringLiteral("GrendwallConfig.ini"))));
        for (const char* sub : {"Cfg", "forms"})
            QVERIFY(QFileInfo(env_->path(QStringLiteral("Corvane/") + QLatin1String(sub))).isDir());
    }

    // A second run changes nothing, and leaves what the office changed as it is.
    void secondRunChangesNothing() {
        QVERIFY(host::prepare().ok());
        QVERIFY(settings::SaveSetting("GENERAL", "DATOS", "EMAIL", "despachos@estudio.com.ar"));
        QVERIFY(settings::SaveSetting("CORVANE", "GENERAL", "HVALCAMBIO", ""));
        {
            db::Connection c;
            c.open(kJet + host::databasePath(databaseOf("PERSONAL")));
            QCOMPARE(c.execute("DELETE FROM vendedor WHERE codigo = ?", {"V008"}), 1);
        }
        const QStringList folders = {env_->path("Corvane"), env_->settingsDir()};
        const auto before = snapshot(folders);
        QVERIFY(host::prepare().ok());
        QCOMPARE(snapshot(folders), before);
        QCOMPARE(settings::GetSetting("CORVANE", "GENERAL", "HVALCAMBIO", "(falta)"), QString());
    }

    // What cannot be made is reported with its path, and nothing half-made stays: a demo
    // script that fails half-way leaves no database file at all.
    void failuresAreReportedByPathAndLeaveNothingHalfMade() {
        const QString data = env_->path(QStringLiteral("../defaults"));
        copyTree(QStringLiteral(COMEX_TEST_DATA_DIR), data);
        QFile demo(data + QStringLiteral("/host/internos.demo.sql"));
        QVERIFY(demo.open(QIODevice::Append));
        demo.write("INSERT INTO NoExiste (x) VALUES (1);\n");
        demo.close();
        qputenv("COMEX_DATA_DIR", data.toUtf8());
        // The host's code-table database cannot be made: a folder stands in its name.
        QVERIFY(QDir().mkpath(env_->path(QStringLiteral("Corvane/DB/systablas.mdb/x"))));

        const host::SetupReport report = host::prepare();
        qputenv("COMEX_DATA_DIR", COMEX_TEST_DATA_DIR);
        QCOMPARE(report.problems.size(), 2);
        for (const char* file : {"internos.mdb", "systablas.mdb"}) {
            const QString path = QDir::toNativeSeparators(
                env_->path(QStringLiteral("Corvane/DB/") + QLatin1String(file)));
            QVERIFY2(std::any_of(report.problems.begin(), report.problems.end(),
                                 [&](const QString& p) { return p.contains(path); }),
                     qPrintable(report.problems.join(u'\n')));
        }
        QVERIFY(!QFileInfo::exists(env_->path(QStringLiteral("Corvane/DB/internos.mdb"))));
        QVERIFY(QFileInfo::exists(env_->path(QStringLiteral("Corvane/DB/personal.mdb"))));
        QCOMPARE(leftovers(env_->path(QStringLiteral("Corvane"))), QStringList());

        // A settings folder that cannot be made: each setting is named with its file.
        const QString blocked = env_->path(QStringLiteral("bloqueo"));
        TestEnv::writeFile(blocked, "x");
        const QByteArray settingsDir = qgetenv("COMEX_SETTINGS_DIR");
        qputenv("COMEX_SETTINGS_DIR", (blocked + QStringLiteral("/config")).toUtf8());
        const host::SetupReport blockedReport = host::prepare();
        qputenv("COMEX_SETTINGS_DIR", settingsDir);
        QVERIFY(!blockedReport.ok());
        QVERIFY(std::any_of(blockedReport.problems.begin(), blockedReport.problems.end(),
                            [&](const QString& p) {
                                return p.contains(QStringLiteral("GENERAL\\DATOS\\SERVER")) &&
                                       p.contains(QStringLiteral("GENERAL.ini"));
                            }));
    }

    // The host folder as the office configured it, in the settings file's own encoding: an
    // existing folder is used whatever the encoding; a folder that is not there (missing, or
    // a UTF-8 name in a file without its mark, which reads as other characters) is reported
    // and nothing is made in its place.
    void configuredFolderIsUsedOrReported_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("folderExists");
        QTest::addColumn<bool>("used");
        const QByteArray w1252 = "[DEFAULT]\r\nUBICACION=C:\\Compa\xF1ia\\\r\n";
        const QByteArray utf8 = "[DEFAULT]\r\nUBICACION=C:\\Compa\xC3\xB1ia\\\r\n";
        QTest::newRow("Windows-1252") << w1252 << true << true;
        QTest::newRow("UTF-8 with its mark") << QByteArray("\xEF\xBB\xBF" + utf8) << true << true;
        QTest::newRow("UTF-8 without its mark") << utf8 << true << false;
        QTest::newRow("folder missing") << w1252 << false << false;
    }
    void configuredFolderIsUsedOrReported() {
        QFETCH(QByteArray, file);
        QFETCH(bool, folderExists);
        QFETCH(bool, used);
        QDir().mkpath(env_->settingsDir());
        TestEnv::writeFile(env_->settingsDir() + QStringLiteral("/CORVANE.ini"), file);
        const QString folder = env_->path(QString::fromUtf8("Compañia"));
        if (folderExists)
            QVERIFY(QDir().mkpath(folder));
        const QStringList before =
            QDir(env_->home()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

        const host::SetupReport report = host::prepare();

        QCOMPARE(QFileInfo::exists(env_->path(QStringLiteral("Corvane"))), false);
        if (used) {
            QVERIFY2(report.ok(), qPrintable(report.problems.join(u'\n')));
            QVERIFY(QFileInfo::exists(folder + QStringLiteral("/DB/personal.mdb")));
            QCOMPARE(settings::GetSetting("CORVANE", "BASES", "PERSONAL"),
                     QString::fromUtf8("C:\\Compañia\\DB\\personal.mdb"));
        } else {
            QCOMPARE(report.problems.size(), 1);
            QVERIFY2(report.problems.first().contains(QStringLiteral("no existe")),
                     qPrintable(report.problems.first()));
            QCOMPARE(QDir(env_->home()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
            QCOMPARE(settings::GetSetting("CORVANE", "BASES", "PERSONAL"), QString());
        }
    }

    // The suite's connection INI: the data-access manager serves the three host entities
    // from the files the first run made (a change through an entity is seen in the file).
    void dataAccessManagerServesTheHostFiles() {
        const QString plugins = qEnvironmentVariable("COMEX_PLUGIN_DIR");
        for (const char* name : {"Grendwall", "Plimsoy", "Murrowin", "Kettrin"}) {
            const auto r = automation::registerComponent(
                plugins + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".so"));
            QVERIFY2(r.ok, qPrintable(r.error));
        }
        QVERIFY(host::prepare().ok());
        const Object gvm = automation::CreateObject(QStringLiteral("Grendwall.GVMMain"));
        QVERIFY(gvm.call(QStringLiteral("LoadParameters")).toBool());
        const struct {
            const char* entity;
            const char* table;
        } cases[] = {{"INTERNOS", "Caratula"}, {"PERSONAL", "Clientes"}, {"SYSTABLAS", "aduana"}};
        for (const auto& c : cases) {
            const Object o = gvm.call(QStringLiteral("getDataConnectionByEntity"),
                                      {QString::fromLatin1(c.entity)})
                                 .toObject();
            QVERIFY(o.get(QStringLiteral("EstadoConexion")).toBool());
            o.let(QStringLiteral("SQL"),
                  QStringLiteral("UPDATE %1 SET rowid = rowid").arg(QLatin1String(c.table)));
            QCOMPARE(o.call(QStringLiteral("Ejecutar")).toLong(),
                     scalar(c.entity,
                            QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(c.table)))
                         .toInt());
        }
        const Object personal =
            gvm.call(QStringLiteral("getDataConnectionByEntity"), {QStringLiteral("PERSONAL")})
                .toObject();
        personal.let(
            QStringLiteral("SQL"),
            QStringLiteral("INSERT INTO vendedor (codigo, Nombre) VALUES ('V900', 'PRUEBA')"));
        QCOMPARE(personal.call(QStringLiteral("Ejecutar")).toLong(), 1);
        QCOMPARE(
            scalar("PERSONAL", "SELECT Nombre FROM vendedor WHERE codigo = ?", {"v900"}).toString(),
            QStringLiteral("PRUEBA"));
    }
};

QTEST_MAIN(HostSetupTest)
#include "tst_HostSetup.moc"
