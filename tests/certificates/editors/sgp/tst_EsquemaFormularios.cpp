// A certificates database written before Form A and Form B numbered their items once per
// certificate is brought up to date at the next start, its rows untouched.

#include <QtTest/QTest>

#include "EditorDatabase.h"
#include "shell/FirstRun.h"

namespace {

// Tables whose item index the test drops and expects back. Each name also fills the UX_%1_ITEM
// pattern, so an entry needs an index of that name in a fresh database, plus the columns the
// INSERT below lists.
const QStringList kTablas = {"FORMULARIOA_DETALLE", "FORMULARIOA_DETALLE_E", "FORMULARIOB_DETALLE"};

bool hasIndex(EditorDatabase& db, const QString& table) {
    return db.count(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'UX_%1_ITEM'")
                        .arg(table)) == 1;
}

}  // namespace

// Each data row turns a fresh database back into a version 1 one, runs the schema update and
// compares indexes, rows and version.
class TestEsquemaFormularios : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void upgradeAddsTheItemIndexes_data();
    void upgradeAddsTheItemIndexes();
};

void TestEsquemaFormularios::upgradeAddsTheItemIndexes_data() {
    QTest::addColumn<QString>("repeatedIn");  // empty: every number once
    QTest::newRow("numbers once each") << QString();
    QTest::newRow("Form B repeats a number") << "FORMULARIOB_DETALLE";
}

void TestEsquemaFormularios::upgradeAddsTheItemIndexes() {
    QFETCH(QString, repeatedIn);
    EditorDatabase db;
    db::Connection& c = db.connection();
    for (const QString& table : kTablas) {
        // Dropped before the inserts, since the unique index would refuse the repeated number.
        c.execute(QStringLiteral("DROP INDEX UX_%1_ITEM").arg(table));
        // Items come out as 1, 2, 3, or as 1, 2, 2 in the table named by repeatedIn.
        for (const int n : {1, 2, table == repeatedIn ? 2 : 3}) {
            c.execute(QStringLiteral("INSERT INTO %1 (NRO_CERTIFICADO, NRO_ORDEN, DESCRIPCION, "
                                     "GRUPO_ORDEN, PAGINA) VALUES ('4/1', ?, 'x', ?, 1)")
                          .arg(table),
                      {n, n});
        }
    }
    c.execute(QStringLiteral("PRAGMA user_version = 1"));
    QStringList before;
    for (const QString& table : kTablas) {
        before << db.rows(QStringLiteral("SELECT * FROM %1 ORDER BY INGRESO").arg(table));
    }

    QCOMPARE(shell::ActualizarEsquema(c), 1);
    QStringList after;
    for (const QString& table : kTablas) {
        after << db.rows(QStringLiteral("SELECT * FROM %1 ORDER BY INGRESO").arg(table));
        // A repeated number costs only its own table the index; the other two still get theirs.
        QCOMPARE(hasIndex(db, table), table != repeatedIn);
    }
    QCOMPARE(after, before);
    // The version stays at 1 while an index is missing, so a later start tries again.
    QCOMPARE(db.scalar("PRAGMA user_version").toInt(), repeatedIn.isEmpty() ? 2 : 1);
    // Finding the index by name does not show that it is unique; a second item 2 for certificate
    // 4/1 must be refused.
    if (repeatedIn.isEmpty()) {
        QVERIFY_THROWS_EXCEPTION(
            vb::Error, c.execute(QStringLiteral("INSERT INTO FORMULARIOB_DETALLE "
                                                "(NRO_CERTIFICADO, NRO_ORDEN) VALUES ('4/1', 2)")));
    }
    // The next start finds nothing more to do, or tries the index again.
    shell::ActualizarEsquema(c);
    QCOMPARE(db.rows("PRAGMA integrity_check"), QStringList{"ok"});
}

QTEST_MAIN(TestEsquemaFormularios)
#include "tst_EsquemaFormularios.moc"
