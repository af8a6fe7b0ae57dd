// Two clerks' programs on one certificates database: the test process is one station, the
// program puesto the other, each with its own connection.
#include <QDeadlineTimer>
#include <QSet>
#include <QtTest/QTest>

#include "EditorDatabase.h"
#include "OtherProgram.h"
#include "TestEnv.h"
#include "db/Connection.h"
#include "db/Maintenance.h"
#include "editorkit/HeaderStore.h"
#include "editorkit/ItemRows.h"
#include "editorkit/NormRows.h"
#include "editorkit/VersionCertificado.h"
#include "mercosur/EditorMercosur.h"
#include "shell/FirstRun.h"
#include "shell/InboxImport.h"
#include "shell/ModIni.h"
#include "vb/VbError.h"

namespace {

const QString kPuesto = QStringLiteral(COMEX_PUESTO);
const QString kCert = QStringLiteral("1/7");

editors::ItemValues item(const QString& code, const QString& text) {
    return {{QStringLiteral("CODIGOS"), code},
            {QStringLiteral("DENOMINACION"), text},
            {QStringLiteral("PESO"), 1.0},
            {QStringLiteral("VALOR"), 2.0},
            {QStringLiteral("UNIDAD"), QStringLiteral("KG")}};
}

// SQLite answers with the single row "ok" when it finds no damage; otherwise the joined rows put
// every reported problem into the failure message.
QString integrity(EditorDatabase& db) {
    return db.rows(QStringLiteral("PRAGMA integrity_check")).join(QLatin1Char(';'));
}

// Everything a write to the certificate may touch.
QStringList snapshot(EditorDatabase& db) {
    // The rows are sorted so that two snapshots can be compared as lists. The version table
    // belongs here too: a refused write that still raised the version would otherwise go
    // unnoticed.
    return db.rows(QStringLiteral("SELECT * FROM CERTIFICADOS ORDER BY NRO_CERTIFICADO")) +
           db.rows(QStringLiteral("SELECT * FROM CERTIFICADOS_VERSION")) +
           db.rows(QStringLiteral("SELECT * FROM DETALLE_DENOMINACION ORDER BY INGRESO")) +
           db.rows(QStringLiteral("SELECT * FROM DETALLE_NORMAS ORDER BY INGRESO"));
}

// A saved certificate with three one-row items and their norm rows.
void seedCertificate(EditorDatabase& db) {
    db.connection().execute(
        QStringLiteral("INSERT INTO CERTIFICADOS (NRO_CERTIFICADO, COD_TIPO, DESCRIPCION, "
                       "CAMPO_1) VALUES (?, 1, 'Embarque', 'Exportadora')"),
        {kCert});
    // No version is passed, so seeding is not checked against one. The items get the numbers 1 to
    // 3, and the tests rely on "B" being number 2.
    editors::ItemRows items(db.connection(), mercosur::layoutDenominaciones(25), kCert);
    items.add(item(QStringLiteral("A"), QStringLiteral("uno")));
    items.add(item(QStringLiteral("B"), QStringLiteral("dos")));
    items.add(item(QStringLiteral("C"), QStringLiteral("tres")));
}

}  // namespace

// Each test works on a database of its own and runs the other station as a separate process, so
// the two meet through the file's locks and commits, not through shared memory.
class TestConcurrency : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void twoStationsAddingItemsNeverShareANumber();
    void staleWriteWritesNothing_data();
    void staleWriteWritesNothing();
    void inboxImportKeepsRowsWrittenMeanwhile();
    void emptyInboxDoesNotWaitForAnotherStation();
    void compactionLosesNoCommittedRow();
};

void TestConcurrency::twoStationsAddingItemsNeverShareANumber() {
    EditorDatabase db;
    seedCertificate(db);
    const int each = 40;
    // Both programs are started before either is waited for, so that their additions overlap.
    OtherProgram first(kPuesto, {QStringLiteral("add"), db.file(), kCert, QString::number(each)});
    OtherProgram second(kPuesto, {QStringLiteral("add"), db.file(), kCert, QString::number(each)});
    QCOMPARE(first.finish(), 0);
    QCOMPARE(second.finish(), 0);
    QStringList numbers = first.lines() + second.lines();
    // After its item numbers each program prints a closing "ok", which is not a number and must go
    // before counting.
    numbers.removeAll(QStringLiteral("ok"));
    QSet<int> distinct;
    for (const QString& n : numbers) {
        distinct.insert(n.toInt());
    }
    QCOMPARE(numbers.size(), 2 * each);
    // The size alone would not show a repeat: a number given to both stations keeps 80 lines but
    // leaves 79 distinct values.
    QCOMPARE(distinct.size(), 2 * each);
    // Three seeded items and 80 new ones must read "1|83|83|83": lowest 1, highest 83, 83 distinct
    // and 83 in all, hence no gap and no repeat. COUNT over the column skips rows whose number is
    // null.
    QCOMPARE(db.rows("SELECT MIN(NRO_ORDEN), MAX(NRO_ORDEN), COUNT(DISTINCT NRO_ORDEN), "
                     "COUNT(NRO_ORDEN) FROM DETALLE_DENOMINACION WHERE NRO_CERTIFICADO = ?",
                     {kCert}),
             QStringList{QStringLiteral("1|%1|%1|%1").arg(2 * each + 3)});
    // Deleting one item deletes that one only.
    editors::ItemRows(db.connection(), mercosur::layoutDenominaciones(25), kCert).remove(5);
    // 83 less the one removed is 82; a removal that matched too much would leave fewer.
    QCOMPARE(db.count("SELECT COUNT(NRO_ORDEN) FROM DETALLE_DENOMINACION WHERE NRO_CERTIFICADO = ?",
                      {kCert}),
             2 * each + 2);
    QCOMPARE(integrity(db), QStringLiteral("ok"));
}

void TestConcurrency::staleWriteWritesNothing_data() {
    // First the puesto command, then the arguments that follow the certificate number; the test
    // itself puts the file and certificate in between.
    QTest::addColumn<QStringList>("other");  // what the other station does
    QTest::addColumn<QString>("mine");       // what this station then tries
    QTest::addColumn<bool>("deleted");
    const QString grown = QString(85, QLatin1Char('x'));
    QTest::newRow("item grown there, modified here")
        << QStringList{"modify", "2", grown} << "modify" << false;
    // Here the stations touch different items, 1 there and 2 here. The write must still be
    // refused, since the version covers the whole certificate and not a single row.
    QTest::newRow("item deleted there, modified here")
        << QStringList{"remove", "1"} << "modify" << false;
    QTest::newRow("item deleted there, deleted here")
        << QStringList{"remove", "1"} << "remove" << false;
    QTest::newRow("norm text there, item deleted here")
        << QStringList{"norm", "Decisión 01/09"} << "remove" << false;
    QTest::newRow("header saved there, norm text here")
        << QStringList{"header", "Otra SA"} << "norm" << false;
    QTest::newRow("item modified there, header saved here")
        << QStringList{"modify", "3", "cambiado"} << "header" << false;
    // With the header row gone, the exception must say deleted, not merely changed; the editor can
    // tell the two apart through eliminado().
    QTest::newRow("certificate deleted there, header saved here")
        << QStringList{"delete"} << "header" << true;
    QTest::newRow("certificate deleted there, item added here")
        << QStringList{"delete"} << "add" << true;
}

// Plays out a lost-update case: this station reads, the other one writes, and then this one writes
// from what it read. The write must raise CertificadoModificado and leave the database just as the
// other station left it.
void TestConcurrency::staleWriteWritesNothing() {
    QFETCH(QStringList, other);
    QFETCH(QString, mine);
    QFETCH(bool, deleted);
    EditorDatabase db;
    seedCertificate(db);

    // This station loads the certificate and picks item 2, as the editor does.
    editors::VersionCertificado version;
    // Has to happen before the other program runs; loaded afterwards, the version would be current
    // and nothing would be refused.
    version.cargar(db.connection(), kCert);
    editors::ItemRows items(db.connection(), mercosur::layoutDenominaciones(25), kCert, &version);
    const editors::ItemRows::Picked picked = items.pick(2);
    const QList<editors::NormRows::Norm> norms = editors::NormRows(db.connection(), kCert).all();

    QStringList lines;
    // Splits the command from its arguments: "modify", "2", text is run as modify, file,
    // certificate, 2, text.
    const QString command = other.takeFirst();
    QCOMPARE(OtherProgram::run(kPuesto, QStringList{command, db.file(), kCert} + other, &lines), 0);
    QCOMPARE(lines.value(0), QStringLiteral("ok"));
    // Taken after the other station's write, so its change is part of the state that must survive.
    const QStringList before = snapshot(db);

    bool raised = false;
    bool wasDeleted = false;
    try {
        if (mine == QLatin1String("modify")) {
            items.modify(picked, item(QStringLiteral("B"), QString(50, QLatin1Char('y'))));
        } else if (mine == QLatin1String("remove")) {
            items.remove(2);
        } else if (mine == QLatin1String("add")) {
            items.add(item(QStringLiteral("D"), QStringLiteral("cuatro")));
        } else if (mine == QLatin1String("norm")) {
            editors::NormRows(db.connection(), kCert, &version)
                .applyText(norms.at(1).ingreso, QStringLiteral("Aquí"));
        } else {
            // The remaining case, "header": saves the certificate's main row with a different
            // CAMPO_1.
            editors::StoredRow header;
            header.table = QStringLiteral("CERTIFICADOS");
            header.columns = QStringList{QStringLiteral("NRO_CERTIFICADO"),
                                         QStringLiteral("COD_TIPO"), QStringLiteral("CAMPO_1")};
            header.values = {kCert, 1, QStringLiteral("Mía SA")};
            editors::replaceRows(db.connection(), kCert, {header}, &version);
        }
    } catch (const editors::CertificadoModificado& e) {
        // This exception alone counts as a refusal; a write that simply succeeds leaves raised
        // false and fails below.
        raised = true;
        wasDeleted = e.eliminado();
    }
    QVERIFY(raised);
    QCOMPARE(wasDeleted, deleted);
    QCOMPARE(snapshot(db), before);
    // The refusal must also have closed its transaction, or this connection would go on holding
    // locks.
    QVERIFY(!db.connection().inTransaction());

    // Loaded again, the same write goes through.
    if (!deleted) {
        // items keeps a pointer to this same version object, so reloading it is enough and items
        // need not be built again. A deleted certificate has nothing to reload.
        version.cargar(db.connection(), kCert);
        const qint64 stored = db.scalar("SELECT VERSION FROM CERTIFICADOS_VERSION").toLongLong();
        items.add(item(QStringLiteral("D"), QStringLiteral("cuatro")));
        // One accepted write raises the stored version by exactly one.
        QCOMPARE(db.scalar("SELECT VERSION FROM CERTIFICADOS_VERSION").toLongLong(), stored + 1);
    }
    QCOMPARE(integrity(db), QStringLiteral("ok"));
}

void TestConcurrency::inboxImportKeepsRowsWrittenMeanwhile() {
    EditorDatabase db;
    // ImportarCertificados takes no connection, so the test database has to be made the program's
    // own first.
    db.connectProgram();
    const int n = 80;
    OtherProgram writer(kPuesto, {QStringLiteral("inbox"), db.file(), QString::number(n)});
    // Waits for the first committed certificate, so that the imports below run while the writer is
    // still adding others.
    QVERIFY(writer.waitForLine(QStringLiteral("ok 1")));
    const QDeadlineTimer deadline(120000);
    // The bare "ok" comes after the last certificate; the progress lines, such as "ok 7", do not
    // match it because whole lines are compared. The deadline keeps a stuck writer from looping
    // here for ever.
    while (!writer.lines().contains(QStringLiteral("ok")) && !deadline.hasExpired()) {
        ModIni::ImportarCertificados();
    }
    QCOMPARE(writer.finish(), 0);
    // Picks up what was committed after the loop's last import had looked.
    ModIni::ImportarCertificados();
    QCOMPARE(db.count("SELECT COUNT(*) FROM AUX_CERTIFICADOS"), 0);
    QCOMPARE(db.count("SELECT COUNT(*) FROM AUX_DENOMINACION"), 0);
    // Every inbox certificate arrived once, with both its goods.
    QCOMPARE(db.count("SELECT COUNT(DISTINCT DESCRIPCION) FROM CERTIFICADOS"), n);
    // Together with the distinct count this rules out both faults: a lost certificate lowers both
    // figures, and one imported twice gives 81 rows for 80 names.
    QCOMPARE(db.count("SELECT COUNT(*) FROM CERTIFICADOS"), n);
    QCOMPARE(db.count("SELECT COUNT(*) FROM DETALLE_DENOMINACION"), 2 * n);
    // The total of 160 goods would also fit one certificate with a single row and another with
    // three; grouping proves that each has two.
    QCOMPARE(db.count("SELECT COUNT(*) FROM (SELECT c.NRO_CERTIFICADO FROM CERTIFICADOS c JOIN "
                      "DETALLE_DENOMINACION d ON d.NRO_CERTIFICADO = c.NRO_CERTIFICADO "
                      "GROUP BY c.NRO_CERTIFICADO HAVING COUNT(*) = 2)"),
             n);
    QCOMPARE(integrity(db), QStringLiteral("ok"));
}

// Every start looks into the inbox: with nothing there, a station starting while another is
// in the middle of a save neither waits for it nor fails with "database is locked".
void TestConcurrency::emptyInboxDoesNotWaitForAnotherStation() {
    EditorDatabase db;
    db.connectProgram();
    seedCertificate(db);
    const QStringList before = snapshot(db);
    // The other station holds SQLite's write lock but still lets others read, so an import that
    // began a write before looking into the inbox would be stopped here.
    OtherProgram saving(kPuesto, {QStringLiteral("reserve"), db.file()});
    QVERIFY(saving.waitForLine(QStringLiteral("reserved")));
    try {
        ModIni::ImportarCertificados();
    } catch (const vb::Error& e) {
        QFAIL(qPrintable(e.description()));
    }
    // The other program waits on its input; closing it makes that program roll back and end.
    saving.closeInput();
    QCOMPARE(saving.finish(), 0);
    QCOMPARE(snapshot(db), before);
}

void TestConcurrency::compactionLosesNoCommittedRow() {
    TestEnv env;
    const QString file = env.path(QStringLiteral("compactar.db"));
    QVERIFY(shell::CrearBaseDeDatos(file));
    // The other station writes short transactions, each on a connection of its own, until
    // told to stop; this one compacts the file again and again meanwhile.
    const QString stop = env.path(QStringLiteral("basta"));
    // Each write opens and closes its own connection, and the writer pauses between bursts, which
    // leaves moments when the file is free to compact.
    OtherProgram writer(kPuesto, {QStringLiteral("rows"), file, stop});
    QVERIFY(writer.waitForLine(QStringLiteral("ok 1")));
    int compacted = 0;
    int refused = 0;
    const QDeadlineTimer deadline(90000);
    // Twelve compactions are the aim, but a busy machine may run into the deadline first; the
    // check below asks for at least one.
    while (compacted < 12 && !deadline.hasExpired()) {
        try {
            db::compactDatabase(file);
            ++compacted;
        } catch (const vb::Error&) {
            ++refused;  // the file was open: nothing was touched
        }
    }
    // Must come before finish(): the writer goes on until this file exists.
    TestEnv::writeFile(stop, "basta");
    QCOMPARE(writer.finish(), 0);
    QVERIFY2(compacted > 0, qPrintable(QStringLiteral("refused %1 times").arg(refused)));
    int committed = 0;
    for (const QString& line : writer.lines()) {
        // The space after "ok" matters: it picks lines such as "ok 5", while "failed 6 ..." and
        // the closing "end" are left out.
        committed += line.startsWith(QLatin1String("ok ")) ? 1 : 0;
    }
    // Without this, a writer that never managed to commit would let 0 equal 0 below.
    QVERIFY(committed > 0);
    db::Connection c;
    c.open(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + file);
    // The filter counts the writer's rows alone. Fewer than committed means a compaction dropped a
    // row already reported as stored; more means a write reported as failed was stored after all.
    QCOMPARE(c.openRecordset(QStringLiteral("SELECT COUNT(*) FROM DESCRIPCION_NORMAS WHERE "
                                            "DESCRIPCION LIKE 'fila %'"))
                 .value(0)
                 .toInt(),
             committed);
    QCOMPARE(c.openRecordset(QStringLiteral("PRAGMA integrity_check")).value(0).toString(),
             QStringLiteral("ok"));
}

QTEST_MAIN(TestConcurrency)
#include "tst_Concurrency.moc"
