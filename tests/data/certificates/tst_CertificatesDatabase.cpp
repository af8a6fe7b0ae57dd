// The certificates database a new installation starts from: data/certificates/schema.sql and
// seed.sql loaded into a real SQLite file through Qt's SQLite driver, as the program will
// open it.

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QtTest/QTest>

#include <memory>

#include "TestEnv.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Loads the schema and the seed into a fresh SQLite file before each test and checks what the
// program relies on: menu texts, column order, types, constraints, sorting and indexes. The
// scripts pass through readUtf8 and splitStatements into runScript, which applies each as one
// transaction. Tests then work through scalar and execute on a connection looked up by name, so no
// handle outlives its database. Because init builds the database anew for each data row, a test
// may insert, delete or break things without undoing them. The sqlite3 program loads the same
// files separately, as a second opinion on their syntax.
QString dataFile(const QString& name) {
    return QStringLiteral(COMEX_TEST_DATA_DIR "/certificates/") + name;
}

// Gives an empty text both when the file cannot be opened and when its bytes are not valid UTF-8,
// so a caller has one case to test. An empty file looks the same, which suits runScript: it takes
// all three as a failure.
QString readUtf8(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringDecoder decode(QStringDecoder::Utf8);
    // The decoding happens in this assignment, so hasError has to be asked after it and not
    // before.
    QString text = decode(f.readAll());
    return decode.hasError() ? QString() : text;
}

// Cuts a script into its statements: ";" ends one unless it stands in a quoted text, a quoted
// name or a comment. Comments are dropped, since the driver runs one statement per call and
// refuses a call that holds only a comment.
QStringList splitStatements(const QString& script) {
    // One pass with a single index: each branch below consumes a comment or a quoted stretch
    // whole, leaves the index on its last character and lets the loop step past it. A semicolon
    // met by the loop itself is therefore outside quotes and comments.
    QStringList out;
    QString current;
    const qsizetype n = script.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = script[i];
        // The inner loop stops on the line end, which the outer step then skips, so a line break
        // is added by hand. Without it the words on both sides would join: "a--x" followed by a
        // line "b" would become "ab".
        if (c == u'-' && i + 1 < n && script[i + 1] == u'-') {
            while (i < n && script[i] != u'\n')
                ++i;
            current += u'\n';
            continue;
        }
        if (c == u'/' && i + 1 < n && script[i + 1] == u'*') {
            i += 2;
            // Stops on the star of the closing mark; the extra step below moves to the slash. For
            // a comment that is not closed the bound ends the loop at the last character, and the
            // rest of the script is dropped.
            while (i + 1 < n && !(script[i] == u'*' && script[i + 1] == u'/'))
                ++i;
            ++i;
            current += u' ';
            continue;
        }
        if (c == u'\'' || c == u'"' || c == u'[') {
            // Quotes close with the character that opened them; a bracketed name closes with the
            // other bracket.
            const QChar close = c == u'[' ? QChar(u']') : c;
            current += c;
            for (++i; i < n; ++i) {
                current += script[i];
                if (script[i] == close) {
                    // A doubled quote inside a quoted text is one quote character and does not end
                    // it. In 'it''s; ok' the pair is copied whole and the semicolon stays part of
                    // the text. Brackets have no such doubling, so the first closing one ends the
                    // name.
                    if (close != u']' && i + 1 < n && script[i + 1] == close) {
                        current += script[++i];
                        continue;
                    }
                    break;
                }
            }
            continue;
        }
        if (c == u';') {
            // Blank pieces, such as those between two semicolons or after a dropped comment, are
            // left out, since there is nothing to run.
            if (!current.trimmed().isEmpty())
                out << current.trimmed();
            current.clear();
            continue;
        }
        current += c;
    }
    // The last statement may lack its semicolon and still counts.
    if (!current.trimmed().isEmpty())
        out << current.trimmed();
    return out;
}

// Runs a script as one unit: everything or, on the first failing statement, nothing.
bool runScript(QSqlDatabase db, const QString& path, QString* error) {
    const QString script = readUtf8(path);
    if (script.isEmpty()) {
        *error = QStringLiteral("cannot read %1 as UTF-8").arg(path);
        return false;
    }
    // SQLite takes CREATE TABLE into a transaction too, so the rollback below undoes tables as
    // well as rows.
    if (!db.transaction()) {
        *error = db.lastError().text();
        return false;
    }
    const QStringList statements = splitStatements(script);
    for (const QString& statement : statements) {
        QSqlQuery q(db);
        if (!q.exec(statement)) {
            *error = q.lastError().text() + QStringLiteral(" in: ") + statement.left(120);
            // The failed statement is reset before the rollback, so that it is no longer active on
            // the connection when the transaction is undone.
            q.finish();
            db.rollback();
            return false;
        }
    }
    if (!db.commit()) {
        *error = db.lastError().text();
        return false;
    }
    return true;
}

// Gives an invalid QVariant when the statement fails or finds no row, which numbersRefuseText uses
// to see that nothing was stored. Converted to a number, that value reads 0, so a count that fails
// shows up as 0 and not as an error. Values are bound to the question marks in order.
QVariant scalar(QSqlDatabase db, const QString& sql, const QVariantList& args = {}) {
    QSqlQuery q(db);
    q.prepare(sql);
    for (const QVariant& a : args)
        q.addBindValue(a);
    if (!q.exec() || !q.next())
        return {};
    return q.value(0);
}

// Returns false both for a statement that does not compile and for one the database refuses when
// it runs, such as a broken constraint. The error text is written on failure alone and may be left
// out by callers that just expect a refusal.
bool execute(QSqlDatabase db, const QString& sql, const QVariantList& args = {},
             QString* error = nullptr) {
    QSqlQuery q(db);
    if (!q.prepare(sql)) {
        if (error)
            *error = q.lastError().text();
        return false;
    }
    for (const QVariant& a : args)
        q.addBindValue(a);
    const bool ok = q.exec();
    if (!ok && error)
        *error = q.lastError().text();
    return ok;
}

// Row counts of every table, to see that a failed load changed nothing.
QMap<QString, qlonglong> rowCounts(QSqlDatabase db) {
    QMap<QString, qlonglong> counts;
    const QStringList tables = db.tables();
    for (const QString& t : tables) {
        // Tables named sqlite_ are SQLite's own bookkeeping, such as the last autonumbers given
        // out, and not data of the program.
        if (!t.startsWith(QLatin1String("sqlite_")))
            counts[t] = scalar(db, QStringLiteral("SELECT COUNT(*) FROM ") + t).toLongLong();
    }
    return counts;
}

// The tables that hold one row per certificate. The date, uniqueness and index tests run over this
// list, so a table added here must have NRO_CERTIFICADO, COD_TIPO, DESCRIPCION, FECHA and CAMPO_1
// and follow the same rules.
const QStringList kHeaderTables = {
    QStringLiteral("CERTIFICADOS"), QStringLiteral("FORMULARIOA"), QStringLiteral("FORMULARIOB"),
    QStringLiteral("CERTIFICADOS_EXTRAZONA"), QStringLiteral("CERTIFICADOS_CAN")};

}  // namespace

// The object lives through the whole run while its database does not: init and cleanup replace the
// file and the connection around each test function and each of its data rows.
class TestCertificatesDatabase : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestEnv> env_;
    // The connection is kept by name and not as a handle, because Qt wants no copy of a
    // QSqlDatabase left when its connection is removed.
    QString connection_;
    QString file_;
    // Rises with each init, so connection names do not repeat: certdb1, certdb2 and so on.
    int counter_ = 0;

    // Hands out a short-lived handle; do not store it in a member, or cleanup would remove a
    // connection still in use.
    QSqlDatabase db() const { return QSqlDatabase::database(connection_); }

    // The menu as the main window builds it: rows in SUB_ITEM order, columns by position.
    void menuGrids(QStringList* chambers, QStringList* exporters, QStringList* commerce) {
        QSqlQuery q(db());
        // A QVERIFY that fails here ends this helper and not the test calling it; the failure is
        // recorded, and the lists stay empty.
        QVERIFY(q.exec(QStringLiteral("SELECT * FROM MENU ORDER BY SUB_ITEM")));
        while (q.next()) {
            const QString item = q.value(0).toString();
            const QString sub = q.value(1).toString();
            const QString text = q.value(2).toString();
            // Both R0 and R1 may hold a chamber row, which is why the sub-item is tested first.
            // Sub-item 1 of R0 goes to the chambers, while 01 is a different text and goes to the
            // exporters. A row with another item goes to no list.
            const bool chamber = item == u"R0" || item == u"R1";
            if ((sub == u"0" || sub == u"1") && chamber)
                *chambers << text;
            else if (item == u"R1")
                *commerce << text;
            else if (item == u"R0")
                *exporters << text;
        }
    }

private Q_SLOTS:
    void init() {
        env_ = std::make_unique<TestEnv>();
        file_ = env_->path(QStringLiteral("Certificados.mdb"));
        // A new name for each database keeps a connection left from a failed test from being taken
        // for the new one.
        connection_ = QStringLiteral("certdb%1").arg(++counter_);
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
        d.setDatabaseName(file_);
        QVERIFY2(d.open(), qPrintable(d.lastError().text()));
        QString error;
        QVERIFY2(runScript(d, dataFile(QStringLiteral("schema.sql")), &error), qPrintable(error));
        // The seed comes second because it fills the tables the schema has just made.
        QVERIFY2(runScript(d, dataFile(QStringLiteral("seed.sql")), &error), qPrintable(error));
    }

    // The order matters: the connection is closed, then removed by name, and the folder holding
    // the file is given up last, when nothing has it open.
    void cleanup() {
        // The false keeps a connection that init could not open from being opened here. The handle
        // is a temporary that is gone by the next line, so removeDatabase finds no copy in use.
        QSqlDatabase::database(connection_, false).close();
        QSqlDatabase::removeDatabase(connection_);
        env_.reset();
    }

    void filesLoadWithTheSqliteShell() {
        const QString shell = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
        if (shell.isEmpty())
            QSKIP("sqlite3 is not installed");
        const QString target = env_->path(QStringLiteral("shell.db"));
        // Each script goes to a process of its own on the same file, the schema first. With -bail
        // the shell stops at the first error and ends with a code other than 0, which is what the
        // check below looks at.
        for (const QString& name : {QStringLiteral("schema.sql"), QStringLiteral("seed.sql")}) {
            QProcess p;
            p.setStandardInputFile(dataFile(name));
            p.start(shell, {QStringLiteral("-bail"), target});
            QVERIFY(p.waitForFinished(30000));
            QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
        }
        QProcess p;
        p.start(shell, {target, QStringLiteral("SELECT COUNT(*) FROM TIPO_CERTIFICADOS")});
        QVERIFY(p.waitForFinished(30000));
        // The shell's count proves that both scripts reached the file: twelve certificate types.
        QCOMPARE(p.readAllStandardOutput().trimmed(), QByteArray("12"));
    }

    // Type 0 marks a row that opens no certificate type, the two chambers, and makes the test skip
    // the lookup of the type.
    void menuCaptions_data() {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("type");
        QTest::newRow("chamber of commerce") << "chambers" << 0 << u"Cámara de Comercio"_s << 0;
        QTest::newRow("exporters' chamber") << "chambers" << 1 << u"Cámara de Exportadores"_s << 0;
        const QStringList exporters = {u"Mercosur"_s,
                                       u"República de Bolivia"_s,
                                       u"República de Chile"_s,
                                       u"SGP (Formulario 'A')"_s,
                                       u"SCO (Formulario 'B')"_s,
                                       u"Extrazona - (Rosa)"_s,
                                       u"ALADI - (Amarillo)"_s,
                                       u"CAN - (Apendice 1)"_s};
        // In this grid the type is the row plus 1: Mercosur in row 0 is type 1 and CAN in row 7 is
        // type 8. Moving a caption would therefore open the wrong type.
        for (int i = 0; i < exporters.size(); ++i)
            QTest::addRow("type %d", i + 1) << "exporters" << i << exporters[i] << i + 1;
        const QStringList commerce = {u"Mercosur"_s, u"República de Bolivia"_s,
                                      u"República de Chile"_s, u"ALADI"_s};
        // The commerce types go on where the exporters' stop, row plus 9: Mercosur is 9 and ALADI
        // in row 3 is 12. The same caption can stand in both grids with different types.
        for (int i = 0; i < commerce.size(); ++i)
            QTest::addRow("type %d", i + 9) << "commerce" << i << commerce[i] << i + 9;
    }

    // Each caption stands, letter for letter, in the grid and row that give its type.
    void menuCaptions() {
        QFETCH(QString, grid);
        QFETCH(int, row);
        QFETCH(QString, caption);
        QFETCH(int, type);
        QStringList chambers, exporters, commerce;
        menuGrids(&chambers, &exporters, &commerce);
        const QStringList& rows = grid == u"chambers"    ? chambers
                                  : grid == u"exporters" ? exporters
                                                         : commerce;
        // Checked before the list is indexed, so that a missing row is a failed test and not a
        // crash.
        QVERIFY(row < rows.size());
        QCOMPARE(rows[row], caption);
        if (type != 0) {
            QCOMPARE(scalar(db(),
                            QStringLiteral("SELECT COUNT(*) FROM TIPO_CERTIFICADOS "
                                           "WHERE COD_TIPO = ?"),
                            {type})
                         .toInt(),
                     1);
        }
    }

    void menuHoldsNothingElse() {
        QStringList chambers, exporters, commerce;
        menuGrids(&chambers, &exporters, &commerce);
        // 2 + 8 + 4 = 14 rows. menuCaptions finds each expected text in its place; these sizes add
        // that no further row has slipped into a grid.
        QCOMPARE(chambers.size(), 2);
        QCOMPARE(exporters.size(), 8);
        QCOMPARE(commerce.size(), 4);
        QSqlQuery q(db());
        QVERIFY(q.exec(QStringLiteral("SELECT * FROM MENU ORDER BY SUB_ITEM")));
        const QSqlRecord r = q.record();
        // menuGrids reads the columns by position, so their order in the table counts as much as
        // their names.
        QCOMPARE(r.fieldName(0), QStringLiteral("ITEM"));
        QCOMPARE(r.fieldName(1), QStringLiteral("SUB_ITEM"));
        QCOMPARE(r.fieldName(2), QStringLiteral("TEXTO"));
        // The chamber rows are told apart by SUB_ITEM being the text "0" or "1": a code stored
        // as a number would read "1" for "01" as well.
        while (q.next())
            QCOMPARE(q.value(1).typeId(), QMetaType::QString);
    }

    void typesStartWithNoNumberIssued() {
        QSqlQuery q(db());
        QVERIFY(q.exec(QStringLiteral(
            "SELECT COD_TIPO, ULTIMO_NRO_EMITIDO FROM TIPO_CERTIFICADOS ORDER BY COD_TIPO")));
        // Runs along with the codes, so a gap, a repeat or a start other than 1 fails in the loop.
        // After twelve rows it stands at 13; an empty table would leave it at 1 and fail the check
        // after the loop.
        int expected = 1;
        while (q.next()) {
            QCOMPARE(q.value(0).toInt(), expected++);
            QCOMPARE(q.value(1).toInt(), 0);
        }
        QCOMPARE(expected, 13);
        // The number for the next certificate is worked out in SQL from a stored 0, so the first
        // one issued is 1. A NULL counter would give NULL here, which reads as 0.
        QCOMPARE(scalar(db(), QStringLiteral("SELECT ULTIMO_NRO_EMITIDO + 1 FROM "
                                             "TIPO_CERTIFICADOS WHERE COD_TIPO = 12"))
                     .toInt(),
                 1);
    }

    void tariffCodes_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("knownCode");
        QTest::addColumn<QString>("knownDescription");
        // One known row per table shows that the texts came through the UTF-8 reading and stand
        // beside the right code.
        QTest::newRow("NCM") << "NCM"
                             << "0201.30.00"
                             << "Carne deshuesada de bovino, fresca o refrigerada";
        QTest::newRow("NALADISA") << "NALADISA"
                                  << "0409.00.00"
                                  << "Miel natural";
    }

    // The code lookup compares the typed code (trimmed, commas turned into points) with the
    // first field and takes the description from the fourth.
    void tariffCodes() {
        QFETCH(QString, table);
        QFETCH(QString, knownCode);
        QFETCH(QString, knownDescription);
        // Static, so the expression is built once and serves both tables.
        static const QRegularExpression format(QStringLiteral("^\\d{4}\\.\\d{2}\\.\\d{2}$"));
        QSqlQuery q(db());
        QVERIFY(q.exec(QStringLiteral("SELECT * FROM ") + table));
        int rows = 0;
        bool known = false;
        while (q.next()) {
            ++rows;
            const QString code = q.value(0).toString();
            QVERIFY2(format.match(code).hasMatch(), qPrintable(code));
            // The next two fields repeat the start of the code: 0201.30.00 must carry 02 and then
            // 02.01.
            QCOMPARE(q.value(1).toString(), code.left(2));
            QCOMPARE(q.value(2).toString(), code.left(2) + u'.' + code.mid(2, 2));
            const QString description = q.value(3).toString();
            QVERIFY2(!description.trimmed().isEmpty(), qPrintable(code));
            if (code == knownCode) {
                known = true;
                QCOMPARE(description, knownDescription);
            }
        }
        // The checks in the loop pass on an empty table too, so a minimum number of rows and the
        // known code are asked for separately.
        QVERIFY(rows >= 20);
        QVERIFY(known);
    }

    // The unit lists show the second field and store the third, both matched exactly.
    void unitsReadByPosition() {
        QSqlQuery q(db());
        QVERIFY(q.exec(QStringLiteral("SELECT * FROM UNIDADES")));
        QSet<QString> names, codes;
        QStringList order;
        while (q.next()) {
            const QString name = q.value(1).toString();
            const QString code = q.value(2).toString();
            QVERIFY(!name.isEmpty() && name == name.trimmed());
            QVERIFY(!code.isEmpty() && code == code.trimmed() && !code.contains(u' '));
            // Names and codes are gathered in small letters because the columns compare without
            // case: two units differing only in capitals would be the same to a lookup.
            QVERIFY2(!names.contains(name.toLower()), qPrintable(name));
            QVERIFY2(!codes.contains(code.toLower()), qPrintable(code));
            names << name.toLower();
            codes << code.toLower();
            order << name;
        }
        QVERIFY(order.size() >= 8);
        // The first row in reading order is the first entry of the unit list, so its place in the
        // seed matters.
        QCOMPARE(order.first(), QStringLiteral("Kilogramos"));
    }

    // An empty insert means that the seed already holds the row looked for; otherwise the row is
    // added first and then sought in different capitals.
    void textComparesWithoutCase_data() {
        QTest::addColumn<QString>("insert");
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QString>("lookup");
        QTest::addColumn<QVariantList>("probe");
        // The é stays small among the capitals on purpose: SQLite's built-in comparison without
        // case folds the ASCII letters alone, so É would not equal é.
        QTest::newRow("norm library") << QString() << QVariantList()
                                      << "SELECT COUNT(*) FROM DESCRIPCION_NORMAS WHERE "
                                         "DESCRIPCION = ?"
                                      << QVariantList{
                                             u"ACE Nº 35 MERCOSUR - CHILE, RéGIMEN DE "
                                             u"ORIGEN: PRODUCTO TOTALMENTE OBTENIDO"_s};
        QTest::newRow("unit code")
            << QString() << QVariantList() << "SELECT COUNT(*) FROM UNIDADES WHERE UNIDAD = ?"
            << QVariantList{QStringLiteral("kg")};
        QTest::newRow("header number") << "INSERT INTO CERTIFICADOS (NRO_CERTIFICADO, COD_TIPO) "
                                          "VALUES (?, 1)"
                                       << QVariantList{QStringLiteral("1/7a")}
                                       << "SELECT COUNT(*) FROM CERTIFICADOS WHERE "
                                          "NRO_CERTIFICADO = ?"
                                       << QVariantList{QStringLiteral("1/7A")};
        QTest::newRow("inbox goods of a header")
            << "INSERT INTO AUX_DENOMINACION (COD_TIPO, DESCRIPCION, NRO_ORDEN) VALUES (1, ?, 1)"
            << QVariantList{QStringLiteral("Lote Marzo")}
            << "SELECT COUNT(*) FROM AUX_DENOMINACION WHERE COD_TIPO = 1 AND DESCRIPCION = ?"
            << QVariantList{QStringLiteral("LOTE MARZO")};
        // No letters here: the point is that 2/3 is kept and compared as text, as a group of goods
        // items shares one norm under such a number.
        QTest::newRow("grouped norm number")
            << "INSERT INTO DETALLE_NORMAS (NRO_CERTIFICADO, NRO_ORDEN, PAGINA) VALUES ('1/1', ?, "
               "1)"
            << QVariantList{QStringLiteral("2/3")}
            << "SELECT COUNT(*) FROM DETALLE_NORMAS WHERE NRO_CERTIFICADO = '1/1' AND "
               "NRO_ORDEN = ?"
            << QVariantList{QStringLiteral("2/3")};
    }

    void textComparesWithoutCase() {
        QFETCH(QString, insert);
        QFETCH(QVariantList, values);
        QFETCH(QString, lookup);
        QFETCH(QVariantList, probe);
        QString error;
        if (!insert.isEmpty())
            QVERIFY2(execute(db(), insert, values, &error), qPrintable(error));
        // Exactly 1, so a duplicate in the seed would fail as much as a text that is not found.
        QCOMPARE(scalar(db(), lookup, probe).toInt(), 1);
    }

    // The list of saved certificates: oldest first across years (a day before the moments of
    // that day), then by name as Jet sorts.
    void listSortsByDateThenName() {
        const QString insert = QStringLiteral(
            "INSERT INTO CERTIFICADOS (NRO_CERTIFICADO, COD_TIPO, DESCRIPCION, FECHA) "
            "VALUES (?, ?, ?, ?)");
        // The rows go in out of order, so the order of entry cannot pass for the sorted one. Dates
        // compare as text, and a day is the beginning of its own moments: 2026-01-02 sorts before
        // 2026-01-02 08:00:00.
        QVERIFY(execute(db(), insert, {"1/1", 1, "zeta", "2026-01-02"}));
        QVERIFY(execute(db(), insert, {"1/2", 1, "Beta", "2026-01-02"}));
        QVERIFY(execute(db(), insert, {"1/3", 1, "alfa", "2026-01-02"}));
        QVERIFY(execute(db(), insert, {"1/4", 1, "Omega", "2025-12-31 17:45:00"}));
        QVERIFY(execute(db(), insert, {"1/5", 1, "Delta", "2026-01-02 08:00:00"}));
        // Older than the rest but of another type: it would head the list if the type were not
        // filtered.
        QVERIFY(execute(db(), insert, {"2/1", 2, "aaa", "2020-01-01"}));
        QSqlQuery q(db());
        QVERIFY(q.exec(QStringLiteral(
            "SELECT DESCRIPCION, CAMPO_1, CAMPO_2, FECHA, NRO_CERTIFICADO FROM CERTIFICADOS "
            "WHERE COD_TIPO = 1 ORDER BY FECHA, DESCRIPCION")));
        QStringList names;
        while (q.next())
            names << q.value(0).toString();
        // Omega comes first by its year. Then the three entries of 2 January go by name without
        // case, alfa before Beta, where a comparison by bytes would put Beta first. Delta has a
        // time on that day and closes the list although its name would sort earlier.
        QCOMPARE(names, QStringList({"Omega", "alfa", "Beta", "zeta", "Delta"}));
    }

    void datesHaveOneForm_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("a day") << QVariant("2026-12-17") << true;
        QTest::newRow("a moment") << QVariant("2026-12-17 09:30:05") << true;
        QTest::newRow("no date") << QVariant() << true;
        // The driver binds a QDate as the text 2026-12-17, the accepted form for a day.
        QTest::newRow("a QDate as the driver binds it") << QVariant(QDate(2026, 12, 17)) << true;
        // Refused because the day alone already says it. With both forms allowed, equal dates
        // would compare as different and sort apart.
        QTest::newRow("midnight spelt out") << QVariant("2026-12-17 00:00:00") << false;
        QTest::newRow("ISO with T and ms") << QVariant("2026-12-17T09:30:05.000") << false;
        // The driver writes a QDateTime with a T and milliseconds, 2026-12-17T09:30:00.000, so
        // code that stores a moment has to format the text itself.
        QTest::newRow("a QDateTime as the driver binds it")
            << QVariant(QDateTime(QDate(2026, 12, 17), QTime(9, 30))) << false;
        QTest::newRow("day first") << QVariant("17/12/2026") << false;
        QTest::newRow("a number") << QVariant(2461392.5) << false;
    }

    // Every header table keeps its issue date in the one form that sorts by date.
    void datesHaveOneForm() {
        QFETCH(QVariant, value);
        QFETCH(bool, accepted);
        // The same value goes into each header table, and the message names the table that
        // disagrees.
        for (const QString& table : kHeaderTables) {
            QString error;
            const bool ok = execute(db(),
                                    QStringLiteral("INSERT INTO %1 (NRO_CERTIFICADO, COD_TIPO, "
                                                   "FECHA) VALUES ('9/1', 9, ?)")
                                        .arg(table),
                                    {value}, &error);
            QVERIFY2(ok == accepted, qPrintable(table + u' ' + error));
        }
    }

    // The stored column is what must be read back. An invalid value there means that the insert
    // was refused and the table must still be empty.
    void numbersRefuseText_data() {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("read");
        QTest::addColumn<QVariant>("stored");
        const QString weight = QStringLiteral(
            "INSERT INTO DETALLE_DENOMINACION (NRO_CERTIFICADO, PESO) VALUES ('1/1', ?)");
        const QString readWeight = QStringLiteral("SELECT PESO FROM DETALLE_DENOMINACION");
        // Text that reads as a number is converted by the column: 12.5 comes back as a double and
        // not as text.
        QTest::newRow("weight as text with a point")
            << weight << QVariant("12.5") << true << readWeight << QVariant(12.5);
        // The whole number 3 comes back as the double 3.0, so code reading a weight meets one
        // type.
        QTest::newRow("whole weight")
            << weight << QVariant(3) << true << readWeight << QVariant(3.0);
        // This is what NumeroSQL makes of 1.234,5: it turns the first comma into a point and keeps
        // the thousands point. The column refuses it instead of keeping a part of it.
        QTest::newRow("weight with two points")
            << weight << QVariant("1.234.5") << false << readWeight << QVariant();
        // An empty text is neither taken as 0 nor turned into NULL; the row is refused.
        QTest::newRow("empty weight")
            << weight << QVariant("") << false << readWeight << QVariant();
        QTest::newRow("annex value in letters")
            << "INSERT INTO DETALLE_DDJJ (NRO_CERTIFICADO, VALOR_FOB) VALUES ('1/1', ?)"
            << QVariant("doce") << false << "SELECT VALOR_FOB FROM DETALLE_DDJJ" << QVariant();
        // The opposite direction: the double 2.0 is stored as the whole number 2, so a page
        // computed in floating point still equals one written as an integer.
        QTest::newRow("page computed as a double")
            << "INSERT INTO FORMULARIOB_DETALLE (NRO_CERTIFICADO, PAGINA) VALUES ('5/1', ?)"
            << QVariant(2.0) << true << "SELECT PAGINA FROM FORMULARIOB_DETALLE"
            << QVariant(qlonglong(2));
        // This column is text, since it also holds grouped numbers such as 2/3; the number 4 is
        // therefore read back as the text 4.
        QTest::newRow("norm item number written as a number")
            << "INSERT INTO DETALLE_NORMAS (NRO_CERTIFICADO, NRO_ORDEN) VALUES ('1/1', ?)"
            << QVariant(4) << true << "SELECT NRO_ORDEN FROM DETALLE_NORMAS" << QVariant("4");
        // The refused update must leave the old counter, so here a value is expected afterwards
        // although the statement fails.
        QTest::newRow("empty counter")
            << "UPDATE TIPO_CERTIFICADOS SET ULTIMO_NRO_EMITIDO = ? WHERE COD_TIPO = 1"
            << QVariant("") << false
            << "SELECT ULTIMO_NRO_EMITIDO FROM TIPO_CERTIFICADOS WHERE COD_TIPO = 1"
            << QVariant(qlonglong(0));
    }

    // Like Jet, a number column takes numbers (also written as text) and refuses anything
    // else; stored, when given, is what the column holds afterwards.
    void numbersRefuseText() {
        QFETCH(QString, statement);
        QFETCH(QVariant, value);
        QFETCH(bool, accepted);
        QFETCH(QString, read);
        QFETCH(QVariant, stored);
        QString error;
        QVERIFY2(execute(db(), statement, {value}, &error) == accepted, qPrintable(error));
        if (stored.isValid()) {
            const QVariant back = scalar(db(), read);
            // The type is compared first because QVariant finds a whole 3 and a double 3.0 equal,
            // and the difference is what this test is about.
            QCOMPARE(back.typeId(), stored.typeId());
            QCOMPARE(back, stored);
        } else {
            QVERIFY(!scalar(db(), read).isValid());
        }
    }

    void autonumberRisesInEntryOrder_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("insert");
        for (const char* t : {"DETALLE_DENOMINACION", "DETALLE_NORMAS", "FORMULARIOA_DETALLE",
                              "FORMULARIOA_DETALLE_E", "FORMULARIOB_DETALLE"}) {
            QTest::newRow(t) << t
                             << QStringLiteral("INSERT INTO %1 (NRO_CERTIFICADO) VALUES ('1/1')")
                                    .arg(QLatin1String(t));
        }
        // The inbox tables have no certificate number yet, so their rows are made with a
        // description instead.
        for (const char* t : {"AUX_CERTIFICADOS", "AUX_DENOMINACION"}) {
            QTest::newRow(t) << t
                             << QStringLiteral("INSERT INTO %1 (DESCRIPCION) VALUES ('x')")
                                    .arg(QLatin1String(t));
        }
    }

    // Goods rows keep their order of entry through the key, also after the newest was
    // deleted: a key is never handed out twice.
    void autonumberRisesInEntryOrder() {
        QFETCH(QString, table);
        QFETCH(QString, insert);
        // The keys start at 1 because the seed puts nothing into these tables; three inserts give
        // 1, 2 and 3.
        for (int i = 0; i < 3; ++i)
            QVERIFY(execute(db(), insert));
        const QString maxKey = QStringLiteral("SELECT MAX(INGRESO) FROM ") + table;
        const qlonglong last = scalar(db(), maxKey).toLongLong();
        QCOMPARE(last, 3);
        QVERIFY(
            execute(db(), QStringLiteral("DELETE FROM %1 WHERE INGRESO = ?").arg(table), {last}));
        QVERIFY(execute(db(), insert));
        // After 3 is deleted the next key is 4. A plain integer key in SQLite takes the highest
        // present plus 1 and would give 3 again, so a new row could be mistaken for the deleted
        // one.
        QCOMPARE(scalar(db(), maxKey).toLongLong(), 4);
        QSqlQuery q(db());
        QVERIFY(q.exec(QStringLiteral("SELECT INGRESO FROM %1").arg(table)));
        QList<qlonglong> keys;
        while (q.next())
            keys << q.value(0).toLongLong();
        QCOMPARE(keys, QList<qlonglong>({1, 2, 4}));
    }

    void headerNumberIsUnique_data() {
        QTest::addColumn<QString>("table");
        for (const QString& t : kHeaderTables)
            QTest::newRow(qPrintable(t)) << t;
    }

    // A save deletes a certificate's header and inserts it again; two inserts in a row (a
    // second save started halfway through the first) must not leave two headers.
    void headerNumberIsUnique() {
        QFETCH(QString, table);
        const QString insert =
            QStringLiteral("INSERT INTO %1 (NRO_CERTIFICADO, COD_TIPO) VALUES ('3/42', 3)")
                .arg(table);
        QVERIFY(execute(db(), insert));
        // The second insert has to be refused by the table itself, without help from the program.
        QVERIFY(!execute(db(), insert));
        QCOMPARE(scalar(db(), QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt(), 1);
    }

    // A second load into a database that has its tables fails, and neither a load as one
    // unit nor one that goes on after each failing statement adds a row anywhere.
    void loadingTwiceAddsNothing() {
        const QMap<QString, qlonglong> before = rowCounts(db());
        // Makes sure that there is something to compare: two sets of zero counts would be equal as
        // well.
        QVERIFY(before.value(QStringLiteral("NCM")) > 0);
        QString error;
        QVERIFY(!runScript(db(), dataFile(QStringLiteral("schema.sql")), &error));
        QVERIFY2(error.contains(u"already exists"_s), qPrintable(error));
        // The error text is not checked here, just that the seed is refused as a whole; the counts
        // below show that the rollback took back whatever had gone in before the failing
        // statement.
        QVERIFY(!runScript(db(), dataFile(QStringLiteral("seed.sql")), &error));
        QCOMPARE(rowCounts(db()), before);
        const QStringList statements =
            splitStatements(readUtf8(dataFile(QStringLiteral("seed.sql"))));
        // Guards the loop below: a file that cannot be read gives no statements, and the counts
        // would stay the same without anything having been tried.
        QVERIFY(statements.size() > 50);
        for (const QString& statement : statements) {
            QSqlQuery q(db());
            // Runs outside a transaction and ignores the result on purpose. A statement that went
            // through would stay in the table and change the counts, so each one has to be refused
            // by a constraint of its own.
            q.exec(statement);
        }
        QCOMPARE(rowCounts(db()), before);
    }

    void statementsOfTheProgramCompile_data() {
        QTest::addColumn<QString>("sql");
        // A change to a statement in the program belongs here too. Inserts without a column list
        // count on the width of the table: CERTIFICADOS takes 14 values and DETALLE_ANEXOII 7, so
        // adding a column to either makes the short form fail here.
        const QStringList statements = {
            // start-up, menu and numbering
            "SELECT * FROM MENU ORDER BY SUB_ITEM",
            "SELECT ULTIMO_NRO_EMITIDO FROM TIPO_CERTIFICADOS WHERE COD_TIPO = 1",
            "SELECT ULTIMO_NRO_EMITIDO + 1 FROM TIPO_CERTIFICADOS WHERE COD_TIPO = 1",
            "UPDATE TIPO_CERTIFICADOS SET ULTIMO_NRO_EMITIDO = 2 WHERE COD_TIPO = 1",
            // inbox import
            "SELECT COD_TIPO, DESCRIPCION, FECHA, Campo_1, Campo_2, Campo_3, Campo_4, Campo_5, "
            "Campo_6, Campo_7, OBSERVACIONES, PAIS_DECLARACION, FECHA_DECLARACION FROM "
            "AUX_CERTIFICADOS ORDER BY COD_TIPO, DESCRIPCION",
            "SELECT COD_TIPO, DESCRIPCION, NRO_ORDEN, CODIGO, Denominacion, Peso, Valor, UNIDAD "
            "FROM AUX_DENOMINACION WHERE COD_TIPO = 1 AND DESCRIPCION = ? ORDER BY NRO_ORDEN",
            "DELETE FROM AUX_CERTIFICADOS",
            "DELETE FROM AUX_DENOMINACION",
            // lists of saved certificates and their delete
            "SELECT DESCRIPCION, CAMPO_1, CAMPO_2, FECHA, NRO_CERTIFICADO FROM CERTIFICADOS "
            "WHERE COD_TIPO = 1 ORDER BY FECHA, DESCRIPCION",
            "SELECT DESCRIPCION, CAMPO_1, CAMPO_2, FECHA, NRO_CERTIFICADO FROM FORMULARIOA "
            "WHERE COD_TIPO = 4 ORDER BY FECHA, DESCRIPCION",
            "SELECT DESCRIPCION, CAMPO_1, CAMPO_2, FECHA, NRO_CERTIFICADO FROM FORMULARIOB "
            "WHERE COD_TIPO = 5 ORDER BY FECHA, DESCRIPCION",
            "SELECT DESCRIPCION, CAMPO_1, ENVIADO_POR, FECHA, NRO_CERTIFICADO FROM "
            "CERTIFICADOS_EXTRAZONA WHERE COD_TIPO = 6 ORDER BY FECHA, DESCRIPCION",
            "SELECT DESCRIPCION, CAMPO_1, CAMPO_2, FECHA, NRO_CERTIFICADO FROM CERTIFICADOS_CAN "
            "WHERE COD_TIPO = 8 ORDER BY FECHA, DESCRIPCION",
            "DELETE FROM CERTIFICADOS_EXTRAZONA WHERE NRO_CERTIFICADO = ?",
            // Mercosur and ALADI headers and annexes
            "INSERT INTO CERTIFICADOS (NRO_CERTIFICADO, COD_TIPO, DESCRIPCION, FECHA, CAMPO_1, "
            "CAMPO_2, CAMPO_3, CAMPO_4, CAMPO_5, CAMPO_6, CAMPO_7, OBSERVACIONES, "
            "PAIS_DECLARACION, FECHA_DECLARACION) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
            "INSERT INTO CERTIFICADOS VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
            "INSERT INTO DETALLE_DDJJ (NRO_CERTIFICADO, FACTURA_NRO, FACTURA_FECHA, ACUERDO, "
            "NOMBRE_PRODUCTO, IDENT_ARANCELARIA, LUGAR_PRODUCCION, VALOR_FOB, BREVE_DESCRIPCION, "
            "A_DESCRIPCION, B_DESCRIPCION, B_PAIS, B_CODIGO, B_VALOR, B_PORCENTAJE, "
            "C_DESCRIPCION, C_PAIS, C_CODIGO, C_VALOR, C_PORCENTAJE) "
            "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
            "INSERT INTO DETALLE_DDJJ VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
            "INSERT INTO DETALLE_ANEXOII (NRO_CERTIFICADO, ACUERDO, PAIS_DESTINO, "
            "FECHA_PRESENTACION, FECHA_VTO, FACTURA_NRO, FACTURA_FECHA) VALUES (?,?,?,?,?,?,?)",
            "INSERT INTO DETALLE_ANEXOII VALUES (?,?,?,?,?,?,?)",
            // goods and norms of the itemised certificates
            "INSERT INTO DETALLE_DENOMINACION (NRO_CERTIFICADO, NRO_ORDEN, CODIGOS, "
            "DENOMINACION, PESO, VALOR, PAGINA, GRUPO_ORDEN, UNIDAD) VALUES (?,?,?,?,?,?,?,?,?)",
            "SELECT * FROM DETALLE_DENOMINACION WHERE NRO_CERTIFICADO = '1/1' "
            "ORDER BY GRUPO_ORDEN, INGRESO",
            "SELECT MAX(NRO_ORDEN) FROM DETALLE_DENOMINACION WHERE NRO_CERTIFICADO = '1/1'",
            "SELECT MAX(PAGINA) FROM DETALLE_DENOMINACION WHERE NRO_CERTIFICADO = '1/1'",
            "UPDATE DETALLE_DENOMINACION SET PAGINA = 2 WHERE INGRESO = 7",
            "INSERT INTO DETALLE_NORMAS (NRO_CERTIFICADO, NRO_ORDEN, DESCRIPCION, PAGINA) "
            "VALUES (?,?,?,?)",
            "UPDATE DETALLE_NORMAS SET PAGINA = 2 WHERE NRO_CERTIFICADO = '1/1' AND "
            "NRO_ORDEN = '3'",
            "SELECT INGRESO, NRO_CERTIFICADO, NRO_ORDEN, DESCRIPCION, PAGINA FROM DETALLE_NORMAS "
            "WHERE NRO_CERTIFICADO = ? AND PAGINA = ?",
            "SELECT DESCRIPCION FROM DESCRIPCION_NORMAS ORDER BY DESCRIPCION",
            "INSERT INTO DESCRIPCION_NORMAS (DESCRIPCION) VALUES (?)",
            "SELECT * FROM NCM",
            "SELECT * FROM NALADISA",
            "SELECT * FROM UNIDADES",
            // Form A, Form B, extra-zone and CAN
            "INSERT INTO FORMULARIOA VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
            "SELECT DESCRIPCION, FECHA, PAIS_EXPEDIDO, CAMPO_1, CAMPO_2, CAMPO_3, CAMPO_4, "
            "CAMPO_5, FECHA_OFICIAL, PAIS_PRODUCIDO, PAIS_IMPORTADOR, LUGAR_FECHA, "
            "PAIS_EXPEDIDO_E, CAMPO_6, CAMPO_7, CAMPO_8, CAMPO_9, CAMPO_10, FECHA_OFICIAL_E, "
            "PAIS_PRODUCIDO_E, PAIS_IMPORTADOR_E, LUGAR_FECHA_E FROM FORMULARIOA "
            "WHERE NRO_CERTIFICADO = ?",
            "INSERT INTO FORMULARIOA_DETALLE (NRO_CERTIFICADO, PAGINA, NRO_ORDEN, MARCAS_NUMEROS, "
            "DESCRIPCION, CRITERIO_ORIGEN, PESO, NRO_FECHA_FAC, GRUPO_ORDEN, UNIDAD) "
            "VALUES (?,?,?,?,?,?,?,?,?,?)",
            "SELECT MARCAS_NUMEROS, DESCRIPCION, CRITERIO_ORIGEN, PESO, NRO_FECHA_FAC, INGRESO, "
            "UNIDAD FROM FORMULARIOA_DETALLE_E WHERE NRO_CERTIFICADO = ? AND GRUPO_ORDEN = ? "
            "ORDER BY INGRESO",
            "INSERT INTO FORMULARIOB (NRO_CERTIFICADO, COD_TIPO, DESCRIPCION, FECHA, CAMPO_1, "
            "CAMPO_2, LUGAR_FECHA) VALUES (?,?,?,?,?,?,?)",
            "SELECT * FROM FORMULARIOB_DETALLE WHERE NRO_CERTIFICADO = ? "
            "ORDER BY GRUPO_ORDEN, INGRESO",
            "INSERT INTO CERTIFICADOS_EXTRAZONA (NRO_CERTIFICADO, COD_TIPO, DESCRIPCION, FECHA, "
            "NRO, CAMPO_1, ENVIADO_POR, ORIGEN, DESTINO, REMITENTE, CONSIGNATARIO, LUGAR_FECHA) "
            "VALUES (?,?,?,?,?,?,?,?,?,?,?,?)",
            "INSERT INTO CERTIFICADOS_CAN (NRO_CERTIFICADO, COD_TIPO, DESCRIPCION, FECHA, "
            "CAMPO_1, CAMPO_2, CAMPO_3, CAMPO_4, CAMPO_5, CAMPO_6, CAMPO_7, CAMPO_8, CAMPO_9, "
            "CAMPO_10, CAMPO_11, OBSERVACIONES) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
        };
        // The start of the statement names the row in the test report; the whole text is what gets
        // compiled.
        for (const QString& s : statements)
            QTest::newRow(qPrintable(s.left(70))) << s;
    }

    // Every table and column the program's statements name exists, and the inserts that
    // give no column list match the tables' column count.
    void statementsOfTheProgramCompile() {
        QFETCH(QString, sql);
        QSqlQuery q(db());
        // Preparing compiles the statement against the schema without running it, so the question
        // marks need no values and the deletes and updates in the list change nothing.
        QVERIFY2(q.prepare(sql), qPrintable(q.lastError().text()));
    }

    void listsAndPagesUseIndexes_data() {
        QTest::addColumn<QString>("sql");
        // Two questions for each header table: the list of a type, which needs an index covering
        // both the filter and the order, and a single certificate by its number.
        for (const QString& t : kHeaderTables) {
            QTest::newRow(qPrintable(t + QStringLiteral(" list")))
                << QStringLiteral(
                       "SELECT DESCRIPCION, CAMPO_1, FECHA, NRO_CERTIFICADO FROM %1 "
                       "WHERE COD_TIPO = 1 ORDER BY FECHA, DESCRIPCION")
                       .arg(t);
            QTest::newRow(qPrintable(t + QStringLiteral(" header")))
                << QStringLiteral("SELECT * FROM %1 WHERE NRO_CERTIFICADO = '1/1'").arg(t);
        }
        // Goods are read either as a whole in group order or one page at a time; the two orders
        // differ, so one index does not have to serve both.
        for (const char* t : {"DETALLE_DENOMINACION", "FORMULARIOA_DETALLE",
                              "FORMULARIOA_DETALLE_E", "FORMULARIOB_DETALLE"}) {
            QTest::addRow("%s items", t) << QStringLiteral(
                                                "SELECT * FROM %1 WHERE NRO_CERTIFICADO = '1/1' "
                                                "ORDER BY GRUPO_ORDEN, INGRESO")
                                                .arg(QLatin1String(t));
            QTest::addRow("%s page", t) << QStringLiteral(
                                               "SELECT * FROM %1 WHERE NRO_CERTIFICADO = '1/1' "
                                               "AND PAGINA = 2 ORDER BY INGRESO")
                                               .arg(QLatin1String(t));
        }
        QTest::newRow("norms of a page") << QStringLiteral(
            "SELECT * FROM DETALLE_NORMAS WHERE NRO_CERTIFICADO = '1/1' AND PAGINA = 1");
        QTest::newRow("norm of an item") << QStringLiteral(
            "UPDATE DETALLE_NORMAS SET PAGINA = 2 WHERE NRO_CERTIFICADO = '1/1' AND "
            "NRO_ORDEN = '3'");
        // This list has no filter and reads all the rows, which is allowed as long as it walks an
        // index already in order.
        QTest::newRow("norm library")
            << QStringLiteral("SELECT DESCRIPCION FROM DESCRIPCION_NORMAS ORDER BY DESCRIPCION");
        QTest::newRow("norm text lookup")
            << QStringLiteral("SELECT COUNT(*) FROM DESCRIPCION_NORMAS WHERE DESCRIPCION = 'x'");
        QTest::newRow("annex I") << QStringLiteral(
            "SELECT * FROM DETALLE_DDJJ WHERE NRO_CERTIFICADO = '1/1'");
        QTest::newRow("annex II") << QStringLiteral(
            "SELECT * FROM DETALLE_ANEXOII WHERE NRO_CERTIFICADO = '1/1'");
        QTest::newRow("inbox goods") << QStringLiteral(
            "SELECT * FROM AUX_DENOMINACION WHERE COD_TIPO = 1 AND DESCRIPCION = 'x' "
            "ORDER BY NRO_ORDEN");
    }

    // Opening a certificate or the list of a type among thousands must not read every row
    // nor sort them afterwards.
    void listsAndPagesUseIndexes() {
        QFETCH(QString, sql);
        QSqlQuery q(db());
        // EXPLAIN QUERY PLAN reports how SQLite would go about the statement and does not carry it
        // out, so the UPDATE among the rows changes nothing. The plan can be had on tables with
        // few rows or none.
        QVERIFY2(q.exec(QStringLiteral("EXPLAIN QUERY PLAN ") + sql),
                 qPrintable(q.lastError().text()));
        QStringList plan;
        while (q.next())
            plan << q.value(3).toString();
        QVERIFY(!plan.isEmpty());
        for (const QString& step : plan) {
            // SQLite names a temporary B-tree when it has to sort the rows after reading them; an
            // index in the right order makes that step disappear.
            QVERIFY2(!step.contains(u"TEMP B-TREE"_s), qPrintable(plan.join(u" | ")));
            // SEARCH steps pass, as they go straight to the matching rows. A SCAN passes only when
            // it goes through an index, as for the norm library; a SCAN of the bare table is the
            // full read to be avoided.
            QVERIFY2(!step.startsWith(u"SCAN"_s) || step.contains(u"INDEX"_s),
                     qPrintable(plan.join(u" | ")));
        }
    }

    void configNamesTheDatabase() {
        // Read as bytes, so that the line ends are seen as they are in the file.
        const QByteArray ini = TestEnv::readFile(dataFile(QStringLiteral("Config.ini")));
        QVERIFY(ini.contains("[Opciones]\r\n"));
        // With the CR LF pairs taken out, any line feed left over would be a line ended in another
        // way.
        QVERIFY(!QByteArray(ini).replace("\r\n", "").contains('\n'));
        // The leading line end in these searches ties each key to the start of its line, so that
        // ODBC= cannot be found inside another entry.
        QVERIFY(ini.contains("\r\nODBC=\r\n"));
        // The value ends in a single backslash, which must stay: the program puts the file name
        // right behind it, and without it Datos and Certificados.mdb would run together.
        QVERIFY(ini.contains("\r\nRUTA_BASE=Datos\\\r\n"));
        QVERIFY(ini.contains("\r\nBASE=Certificados.mdb\r\n"));
    }
};

// Runs without a graphical application, as nothing here opens a window; the SQL driver and the
// processes need just the core one.
QTEST_GUILESS_MAIN(TestCertificatesDatabase)
#include "tst_CertificatesDatabase.moc"
