// The certificates program on a database server shared by several machines (PostgreSQL
// through its ODBC driver): the server's schema in step with the file's, the first start on an
// empty database, two programs numbering at once, and a clerk's session on the server.
#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QtTest/QTest>
#include <thread>

#include "OtherProgram.h"
#include "PgServer.h"
#include "ShellFixture.h"
#include "db/Connection.h"
#include "editorkit/ItemRows.h"
#include "impresion/ImpresionCertificado.h"
#include "ini/Ini.h"
#include "mercosur/Certificados.h"
#include "mercosur/EditorMercosur.h"
#include "paths/Paths.h"
#include "printing/Printers.h"
#include "report/ReportJob.h"
#include "shell/FirstRun.h"
#include "shell/InboxImport.h"
#include "shell/MDI.h"
#include "shell/ModIni.h"
#include "shell/Numbering.h"
#include "shell/Windows.h"
#include "shell/frmImpresora.h"
#include "ui/Form.h"
#include "vb/VbError.h"

namespace {

// The path comes from the build through the COMEX_PUESTO macro. Both concurrency tests that start
// OtherProgram run this executable, one with the "number" command and one with "add".
const QString kPuesto = QStringLiteral(COMEX_PUESTO);

// What a column holds, the same words for both engines.
QString kindOf(const QString& declared, bool nocase, bool autonumber) {
    // SQLite gives back a type as it was written in CREATE TABLE, while PostgreSQL's udt_name is
    // lower case ("int4", "citext"), so both are raised to capitals before comparing.
    const QString t = declared.toUpper();
    // This test comes before the integer one, because an autonumber column is an integer too and
    // would lose the distinction.
    if (autonumber)
        return QStringLiteral("autonumber");
    // The prefix covers SQLite's INTEGER as well as PostgreSQL's int4 and int8, so a difference in
    // width does not show.
    if (t.startsWith(QLatin1String("INT")))
        return QStringLiteral("integer");
    if (t == QLatin1String("REAL") || t.startsWith(QLatin1String("DOUBLE")) ||
        t == QLatin1String("FLOAT8"))
        return QStringLiteral("number");
    if (t.contains(QLatin1String("DATE")) || t.startsWith(QLatin1String("TIMESTAMP")))
        return QStringLiteral("date");
    // PostgreSQL carries the case rule in the type (citext), SQLite in the column's collation,
    // which the caller passes as nocase.
    if (t == QLatin1String("CITEXT") || nocase)
        return QStringLiteral("text without case");
    // Whatever no branch above recognised ends here, so lengths such as those of a varchar are not
    // compared, and a new kind of column needs its own branch to be told apart from text.
    return QStringLiteral("text");
}

// A column's default as both engines would write it: no casts, no quotes, no parentheses.
QString defaultOf(const QVariant& stored) {
    // No default gives an empty string, so the column's line gets no " default" part at all.
    if (stored.isNull())
        return {};
    QString d = stored.toString();
    // PostgreSQL writes a text default with its cast, for example 'kg'::character varying. Cutting
    // at the first "::" leaves 'kg', and the steps below turn that into " default KG", the same as
    // SQLite's plain 'kg'.
    d = d.section(QStringLiteral("::"), 0, 0);
    d.remove(QLatin1Char('(')).remove(QLatin1Char(')')).remove(QLatin1Char('\''));
    return QStringLiteral(" default ") + d.trimmed().toUpper();
}

// What else a column line says: NOT NULL (key columns aside, which are never null on either
// engine) and the default.
QString constraintsOf(bool notNull, bool key, const QVariant& stored) {
    return (notNull && !key ? QStringLiteral(" not null") : QString()) + defaultOf(stored);
}

// Table -> "column kind" lines in column order, and the indexes (unique or not), of an SQLite
// file.
QStringList describeFile(db::Connection& c) {
    QStringList out;
    // The pattern leaves out SQLite's own tables, such as sqlite_sequence, which AUTOINCREMENT
    // brings with it. The CREATE text is fetched as well because the column loop searches it.
    db::Recordset tables = c.openRecordset(
        "SELECT name, sql FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' "
        "ORDER BY name");
    for (; !tables.eof(); tables.moveNext()) {
        const QString table = tables.value(0).toString().toLower();
        const QString create = tables.value(1).toString();
        for (db::Recordset col = c.openRecordset(
                 "SELECT name, type, [notnull], dflt_value, pk FROM pragma_table_info(?)",
                 {tables.value(0).toString()});
             !col.eof(); col.moveNext()) {
            const QString name = col.value(0).toString();
            const QRegularExpression line("\\b" + name + "\\b([^,\\n]*)");
            const QString definition = line.match(create).captured(1);
            out << table + "." + name.toLower() + " " +
                       kindOf(col.value(1).toString(), definition.contains("NOCASE"),
                              definition.contains("AUTOINCREMENT")) +
                       constraintsOf(col.value(2).toInt() != 0, col.value(4).toInt() != 0,
                                     col.value(3));
        }
    }
    for (db::Recordset ix = c.openRecordset(
             "SELECT m.name, i.name, i.[unique] FROM sqlite_master m, pragma_index_list(m.name) i "
             "WHERE m.type = 'table' ORDER BY 1, 2");
         !ix.eof(); ix.moveNext()) {
        const QString name = ix.value(1).toString();
        // SQLite makes these indexes itself for UNIQUE and PRIMARY KEY constraints. The server
        // query drops its counterparts by their suffixes.
        if (!name.startsWith(QLatin1String("sqlite_autoindex")))
            out << (ix.value(2).toInt() ? "unique " : "index ") + name.toLower();
    }
    return out;
}

// Builds the same lines as describeFile from the server's catalogue. The two lists are compared
// position by position, so any change to the wording or the sort order here must be made there
// too.
QStringList describeServer(db::Connection& c) {
    QStringList out;
    // The EXISTS column tells whether the column belongs to the primary key, which constraintsOf
    // needs. Constraint names are matched together with their schema, and current_schema() keeps
    // the system tables out.
    for (db::Recordset col = c.openRecordset(
             "SELECT c.table_name, c.column_name, c.udt_name, c.is_identity, c.is_nullable, "
             "c.column_default, EXISTS (SELECT 1 FROM information_schema.table_constraints t "
             "JOIN information_schema.key_column_usage k ON k.constraint_name = "
             "t.constraint_name AND k.table_schema = t.table_schema WHERE t.constraint_type = "
             "'PRIMARY KEY' AND k.table_schema = c.table_schema AND k.table_name = c.table_name "
             "AND k.column_name = c.column_name) FROM information_schema.columns c WHERE "
             "c.table_schema = current_schema() ORDER BY c.table_name, c.ordinal_position");
         !col.eof(); col.moveNext()) {
        // nocase is passed as false because citext already shows in the type name. Only identity
        // columns count as autonumber; a serial one would appear as an integer with a nextval
        // default.
        out << col.value(0).toString() + "." + col.value(1).toString() + " " +
                   kindOf(col.value(2).toString(), false,
                          col.value(3).toString() == QLatin1String("YES")) +
                   constraintsOf(col.value(4).toString() == QLatin1String("NO"),
                                 col.value(6).toBool(), col.value(5));
    }
    // PostgreSQL names the indexes behind constraints with the endings _pkey and _key by default,
    // so an index the schema creates by name must not end that way or it drops out of the
    // comparison.
    for (db::Recordset ix = c.openRecordset(
             "SELECT tablename, indexname, indexdef LIKE 'CREATE UNIQUE%' FROM pg_indexes WHERE "
             "schemaname = current_schema() AND indexname NOT LIKE '%_pkey' AND indexname NOT "
             "LIKE '%_key' ORDER BY 1, 2");
         !ix.eof(); ix.moveNext()) {
        out << (ix.value(2).toBool() ? "unique " : "index ") + ix.value(1).toString();
    }
    return out;
}

// Returns the first column of the first row as an integer, so the statement must yield a row. It
// also serves to read a single stored value, such as ULTIMO_NRO_EMITIDO.
int count(db::Connection& c, const QString& sql, const db::Params& params = {}) {
    return c.openRecordset(sql, params).value(0).toInt();
}

}  // namespace

// Each test works in a database of its own name on one shared server, so rows written by one test
// do not alter the counts in another.
class TestServerDatabase : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void schemaInStepWithTheFile();
    void firstStartsTogetherCreateTheDatabaseOnce();
    void twoProgramsNumberingNeverShareANumber();
    void twoProgramsAddingItemsNeverShareANumber();
    void clerkSessionOnTheServer();
    void importLeavesAnotherProgramsUncommittedGoods();

private:
    QString freshDatabase(const QString& name);
    PgServer* server_ = nullptr;
};

// The macro introduces the local name server; the member keeps the pointer for the tests, and this
// class never deletes it.
void TestServerDatabase::initTestCase() {
    COMEX_NEED_POSTGRES(server);
    server_ = server;
}

// QtTest calls this after each test function, failed ones included, so the connection string set
// for the child programs does not reach a later test.
void TestServerDatabase::cleanup() {
    qunsetenv("COMEX_PUESTO_CONEXION");
}

// An empty database with the program's tables made as the program's first start makes them.
QString TestServerDatabase::freshDatabase(const QString& name) {
    const QString cs = server_->createDatabase(name);
    db::Connection c;
    c.open(cs);
    shell::PrepararBaseEnServidor(c);
    return cs;
}

// The server's schema and the file's are two texts: the same tables, columns, kinds (text
// keys without regard to case on both), NOT NULL and defaults, indexes, and the same seed rows.
void TestServerDatabase::schemaInStepWithTheFile() {
    TestEnv env;
    const QString file = env.path("cert.mdb");
    QString error;
    QVERIFY2(shell::CrearBaseDeDatos(file, &error), qPrintable(error));
    db::Connection sqlite;
    // The connection string has the Jet form, but the file behind it is SQLite, as describeFile's
    // queries on sqlite_master require.
    sqlite.open("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + file);
    db::Connection pg;
    pg.open(freshDatabase("schema"));
    const QStringList fileSide = describeFile(sqlite);
    const QStringList serverSide = describeServer(pg);
    // Two empty descriptions would compare equal, so this first makes sure that the schema was
    // really read.
    QVERIFY(fileSide.size() > 100);
    QCOMPARE(serverSide, fileSide);
    for (const char* table :
         {"MENU", "TIPO_CERTIFICADOS", "NCM", "NALADISA", "UNIDADES", "DESCRIPCION_NORMAS"}) {
        // A table name cannot be a bound parameter, so it goes into the text; the names come from
        // the fixed list above. Only the numbers of seed rows are compared, not their contents.
        const QString sql = QStringLiteral("SELECT COUNT(*) FROM %1").arg(table);
        QCOMPARE(count(pg, sql), count(sqlite, sql));
    }
    // Loading the seed again changes nothing: the program found its tables.
    shell::PrepararBaseEnServidor(pg);
    QCOMPARE(count(pg, "SELECT COUNT(*) FROM MENU"), count(sqlite, "SELECT COUNT(*) FROM MENU"));
}

void TestServerDatabase::firstStartsTogetherCreateTheDatabaseOnce() {
    TestEnv env;
    const QString cs = server_->createDatabase("first_start");
    // Sized before the threads start, so each one writes only its own element and the list never
    // grows meanwhile.
    QStringList errors(3);
    std::vector<std::thread> starts;
    for (int i = 0; i < 3; ++i) {
        starts.emplace_back([&, i] {
            // An exception leaving a thread's function would end the whole test program, so the
            // error's text is kept and checked on the main thread.
            try {
                db::Connection c;
                c.open(cs);
                shell::PrepararBaseEnServidor(c);
            } catch (const vb::Error& e) {
                errors[i] = e.description();
            }
        });
    }
    // All threads are joined before the first check: a failing QCOMPARE returns at once, and
    // destroying a thread that is still joinable terminates the program.
    for (std::thread& t : starts)
        t.join();
    QCOMPARE(errors, QStringList(3));
    db::Connection c;
    c.open(cs);
    // A seed loaded by more than one of the three starts would show here as extra rows or, with a
    // unique key, as an error in the list above.
    QCOMPARE(count(c, "SELECT COUNT(*) FROM TIPO_CERTIFICADOS"), 12);
    QCOMPARE(count(c, "SELECT COUNT(*) FROM MENU WHERE ITEM = 'r1'"), 5);  // without case
}

void TestServerDatabase::twoProgramsNumberingNeverShareANumber() {
    const QString cs = freshDatabase("numbering");
    // Set before the two programs are created, because a child process takes its environment at
    // its start.
    qputenv("COMEX_PUESTO_CONEXION", cs.toUtf8());
    const int each = 100;
    // Both programs are created before either is waited for, so that their runs can overlap;
    // waiting for the first one sooner would put them in sequence.
    OtherProgram first(kPuesto, {"number", "-", "4", QString::number(each)});
    OtherProgram second(kPuesto, {"number", "-", "4", QString::number(each)});
    QCOMPARE(first.finish(), 0);
    QCOMPARE(second.finish(), 0);
    const QStringList numbers = first.lines() + second.lines();
    QSet<QString> distinct(numbers.begin(), numbers.end());
    QCOMPARE(numbers.size(), 2 * each);
    // The total of 200 shows that no number is missing from the output, and 200 distinct ones that
    // none was given twice. The counter standing at 200 afterwards shows that no increment was
    // lost.
    QCOMPARE(distinct.size(), 2 * each);
    db::Connection c;
    c.open(cs);
    QCOMPARE(count(c, "SELECT ULTIMO_NRO_EMITIDO FROM TIPO_CERTIFICADOS WHERE COD_TIPO = 4"),
             2 * each);
}

void TestServerDatabase::twoProgramsAddingItemsNeverShareANumber() {
    const QString cs = freshDatabase("items");
    db::Connection c;
    c.open(cs);
    c.execute("INSERT INTO CERTIFICADOS (NRO_CERTIFICADO, COD_TIPO, DESCRIPCION) VALUES (?, 1, ?)",
              {"1/7", "Embarque"});
    qputenv("COMEX_PUESTO_CONEXION", cs.toUtf8());
    const int each = 40;
    OtherProgram first(kPuesto, {"add", "-", "1/7", QString::number(each)});
    OtherProgram second(kPuesto, {"add", "-", "1/7", QString::number(each)});
    QCOMPARE(first.finish(), 0);
    QCOMPARE(second.finish(), 0);
    QStringList numbers = first.lines() + second.lines();
    // The programs also print "ok" lines, which are not item numbers and would spoil both counts.
    numbers.removeAll("ok");
    QSet<QString> distinct(numbers.begin(), numbers.end());
    QCOMPARE(numbers.size(), 2 * each);
    QCOMPARE(distinct.size(), 2 * each);
    db::Recordset rs = c.openRecordset(
        "SELECT MIN(NRO_ORDEN), MAX(NRO_ORDEN), COUNT(DISTINCT NRO_ORDEN) FROM "
        "DETALLE_DENOMINACION WHERE NRO_CERTIFICADO = ?",
        {"1/7"});
    // Lowest 1, highest 80 and 80 distinct values together mean that the stored order numbers are
    // exactly 1 to 80, without a gap.
    QCOMPARE(rs.value(0).toInt(), 1);
    QCOMPARE(rs.value(1).toInt(), 2 * each);
    QCOMPARE(rs.value(2).toInt(), 2 * each);
}

// The program started on a server database: the inbox imported at start, the menu, a new
// certificate numbered and saved in its editor, an item added, the certificate printed.
void TestServerDatabase::clerkSessionOnTheServer() {
    const QString cs = freshDatabase("session");
    {
        db::Connection c;
        c.open(cs);
        // With 41 as the last number issued, the imported certificate must become 1/42 and the one
        // started later by hand 1/43.
        c.execute("UPDATE TIPO_CERTIFICADOS SET ULTIMO_NRO_EMITIDO = 41 WHERE COD_TIPO = 1");
        c.execute(
            "INSERT INTO AUX_CERTIFICADOS (COD_TIPO, DESCRIPCION, FECHA, Campo_1) VALUES "
            "(1, ?, ?, ?)",
            {"Entrada", QDate(2026, 3, 5), "Exportadora SA"});
        // The goods row says "entrada" where its header says "Entrada": the import has to match
        // them without regard to case, and the check on DETALLE_DENOMINACION below fails if it
        // does not.
        c.execute(
            "INSERT INTO AUX_DENOMINACION (COD_TIPO, DESCRIPCION, NRO_ORDEN, CODIGO, "
            "Denominacion, Peso, Valor, UNIDAD) VALUES (1, ?, 1, '0201.30.00', ?, 10, 20, "
            "'KG')",
            {"entrada", "Carne bovina deshuesada"});
    }
    ShellFixture fx;
    // The office's settings name the server before the program's first start.
    QVERIFY(QDir().mkpath(fx.programFolder()));
    QVERIFY(QFile::copy(QStringLiteral(COMEX_TEST_DATA_DIR "/certificates/Config.ini"),
                        fx.configFile()));
    // QFile::copy carries over the source's permissions, and a read-only test file would make the
    // next write fail.
    QFile(fx.configFile()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ini::writeString(fx.configFile(), "Opciones", "CONEXION", cs);
    QVERIFY(fx.start());
    QCOMPARE(ModIni::gConexion.dialect(), db::SqlDialect::PostgreSql);
    // No database file was made beside the program, and no data source registered for one.
    QVERIFY(!QFileInfo::exists(fx.databaseFile()));
    QVERIFY(ModIni::gMenu.recordCount() >= 14);

    db::Connection c;
    c.open(cs);
    // The import takes the header out of the inbox once it has become a certificate.
    QCOMPARE(count(c, "SELECT COUNT(*) FROM AUX_CERTIFICADOS"), 0);
    QCOMPARE(count(c, "SELECT COUNT(*) FROM CERTIFICADOS WHERE NRO_CERTIFICADO = '1/42'"), 1);
    QCOMPARE(count(c,
                   "SELECT COUNT(*) FROM DETALLE_DENOMINACION WHERE NRO_CERTIFICADO = '1/42' "
                   "AND CODIGOS = '0201.30.00'"),
             1);

    // The type is set before the call because it decides the series: type 1 gives the "1/" in
    // front of the number.
    ModIni::gTipo = 1;
    ModIni::IniciarCertificado("Lote del servidor");
    QCOMPARE(ModIni::gNroCertificado, QStringLiteral("1/43"));
    auto& editor = ui::defaultInstance<mercosur::Certificados>();
    QTRY_VERIFY(editor.isVisible());
    editor.Ok->click();
    // The check reads through the test's own connection, so it sees the row only once the editor's
    // save is committed. The description typed in mixed case is stored in capitals.
    QTRY_COMPARE(count(c,
                       "SELECT COUNT(*) FROM CERTIFICADOS WHERE NRO_CERTIFICADO = '1/43' AND "
                       "DESCRIPCION = 'LOTE DEL SERVIDOR'"),
                 1);
    editors::ItemRows(ModIni::gConexion, mercosur::layoutDenominaciones(25), "1/43")
        .add({{"CODIGOS", "0201.30.00"},
              {"DENOMINACION", "Cortes de carne"},
              {"PESO", 1.5},
              {"VALOR", 2.0},
              {"UNIDAD", "KG"}});
    // The test never writes to DETALLE_NORMAS itself, so this row comes from the program's own
    // saving or adding.
    QCOMPARE(count(c, "SELECT COUNT(*) FROM DETALLE_NORMAS WHERE NRO_CERTIFICADO = '1/43'"), 1);

    // Printed to a PDF file: the report reads the goods rows from the server.
    const QDir folder(printing::pdfFolder());
    // The options are filled in directly, so that no print dialog has to be answered.
    OpcionesImpresion o;
    o.cancelado = false;
    o.impresora = printing::pdfPrinterName();
    mercosur::CertificadoEnPantalla datos;
    datos.nroCertificado = "1/43";
    datos.nombre = "Lote del servidor";
    datos.tipo = 1;
    report::ReportJob report;
    mercosur::ImprimirPaginas(datos, o, report);
    QVERIFY(QFileInfo::exists(report.lastOutputFile()));
    QProcess text;
    // pdftotext must be installed and on the path, or the wait below fails. The "-" sends the text
    // to standard output, where the test reads it.
    text.start("pdftotext", {report.lastOutputFile(), "-"});
    QVERIFY(text.waitForFinished(60000));
    QVERIFY2(QString::fromUtf8(text.readAllStandardOutput()).contains("Cortes de carne"),
             qPrintable(report.lastOutputFile()));
    fx.stop();
}

// The macro needs only the class declaration, so the test defined below it runs like the others.
QTEST_MAIN(TestServerDatabase)
// Another program writing the inbox while the import runs: a goods row it has not committed
// yet (with a lower key than one already there) is neither imported nor removed.
void TestServerDatabase::importLeavesAnotherProgramsUncommittedGoods() {
    const QString cs = freshDatabase("inbox");
    const QString goods =
        "INSERT INTO AUX_DENOMINACION (COD_TIPO, DESCRIPCION, NRO_ORDEN, CODIGO, Denominacion, "
        "Peso, Valor, UNIDAD) VALUES (1, ?, 1, ?, 'Carne', 1, 2, 'KG')";
    db::Connection writer;
    writer.open(cs);
    writer.beginTransaction();
    // Inserted first, inside a transaction left open, so it takes the lower key while staying
    // invisible to the other connections.
    writer.execute(goods, {"Pendiente", "9999.99.99"});
    {
        // A second connection without a transaction of its own, so these rows are already there
        // for the import to find. Only "Entrada" gets a header row.
        db::Connection c;
        c.open(cs);
        c.execute("INSERT INTO AUX_CERTIFICADOS (COD_TIPO, DESCRIPCION, FECHA) VALUES (1, ?, ?)",
                  {"Entrada", QDate(2026, 3, 5)});
        c.execute(goods, {"Entrada", "0201.30.00"});
    }
    // The import works on the program's global connection, which is opened by hand here because no
    // program is started.
    ModIni::gConexion.open(cs);
    ModIni::ImportarCertificados();
    ModIni::gConexion.close();
    // Committed only after the import has finished. From here on the pending row is visible, and
    // the counts below can tell whether it survived.
    writer.commitTransaction();
    db::Connection c;
    c.open(cs);
    QCOMPARE(count(c, "SELECT COUNT(*) FROM AUX_CERTIFICADOS"), 0);
    QCOMPARE(count(c, "SELECT COUNT(*) FROM DETALLE_DENOMINACION WHERE CODIGOS = '0201.30.00'"), 1);
    QCOMPARE(count(c, "SELECT COUNT(*) FROM DETALLE_DENOMINACION WHERE CODIGOS = '9999.99.99'"), 0);
    // One row in all, and the next check shows that it is the pending one: the imported goods left
    // the inbox and the other program's stayed.
    QCOMPARE(count(c, "SELECT COUNT(*) FROM AUX_DENOMINACION"), 1);
    QCOMPARE(count(c, "SELECT COUNT(*) FROM AUX_DENOMINACION WHERE CODIGO = '9999.99.99'"), 1);
}

#include "tst_ServerDatabase.moc"
