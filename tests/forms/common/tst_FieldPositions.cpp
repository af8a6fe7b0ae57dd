// The one reader of printed field positions: a table of the database and an INI section give
// the same positions, either decimal mark reads alike, and a field without a usable position
// is told apart from one that has none.
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest/QTest>

#include "ComponentFixture.h"
#include "TestEnv.h"
#include "automation/CreateObject.h"
#include "formkit/ComponentContext.h"
#include "formkit/FieldPositions.h"
#include "ini/Ini.h"
#include "vb/VbError.h"

using automation::Object;
using forms::FieldPositions;

Q_DECLARE_METATYPE(QVariant)

namespace {

const QString kConnection = QStringLiteral("positions-test");

}  // namespace

class TestFieldPositions : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestEnv> env_;

    QString database() const { return env_->path(QStringLiteral("positions.mdb")); }
    QString iniFile() const { return env_->path(QStringLiteral("CFG/POSICIONES.INI")); }

    void sql(const QString& statement, const QVariantList& values = {}) {
        QSqlQuery q(QSqlDatabase::database(kConnection));
        q.prepare(statement);
        for (const QVariant& v : values)
            q.addBindValue(v);
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    }

    Object connection() const {
        return forms::ownConnection(forms::jetConnectionString(database()));
    }

    // The field's row in a table shaped as FormConfig (REAL columns, as the schema declares
    // them: a text that is no number stays text) and its keys in an INI section.
    void store(const QString& field, const QVariant& x, const QVariant& y) {
        sql(QStringLiteral("INSERT INTO FormConfig (Campo, ValorX, ValorY) VALUES (?, ?, ?)"),
            {field, x, y});
        if (!x.isNull())
            QVERIFY(
                ini::writeString(iniFile(), QStringLiteral("IMPO"), field + u'X', x.toString()));
        if (!y.isNull())
            QVERIFY(
                ini::writeString(iniFile(), QStringLiteral("IMPO"), field + u'Y', y.toString()));
    }

    FieldPositions fromTable() {
        return FieldPositions::fromTable(connection(), {QStringLiteral("FormConfig")});
    }
    FieldPositions fromIni() {
        return FieldPositions::fromIni({iniFile(), QStringLiteral("IMPO"), {}, {}});
    }

private Q_SLOTS:
    void init() {
        // A comma locale: the point must not be read as a thousands separator, nor the comma
        // dropped.
        env_ = std::make_unique<TestEnv>(u',');
        const QStringList problems = registerDeclaredPlugins();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        QDir().mkpath(env_->path(QStringLiteral("CFG")));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
        db.setDatabaseName(database());
        QVERIFY(db.open());
        sql(
            QStringLiteral("CREATE TABLE FormConfig (Campo VARCHAR(50) NOT NULL PRIMARY KEY, "
                           "ValorX REAL, ValorY REAL)"));
    }

    void cleanup() {
        QSqlDatabase::database(kConnection).close();
        QSqlDatabase::removeDatabase(kConnection);
        env_.reset();
    }

    // One field as a table row and as INI keys: the same position, or the same refusal.
    void oneField_data() {
        QTest::addColumn<QVariant>("x");
        QTest::addColumn<QVariant>("y");
        QTest::addColumn<bool>("placed");
        QTest::addColumn<double>("expectedX");
        QTest::addColumn<double>("expectedY");
        QTest::addColumn<QString>("problem");

        QTest::newRow("point") << QVariant(QStringLiteral("12.5")) << QVariant(QStringLiteral("30"))
                               << true << 12.5 << 30.0 << QString();
        QTest::newRow("comma decimal")
            << QVariant(QStringLiteral("12,5")) << QVariant(QStringLiteral("7,25")) << true << 12.5
            << 7.25 << QString();
        QTest::newRow("negative, blanks")
            << QVariant(QStringLiteral(" -3,5 ")) << QVariant(QStringLiteral("0")) << true << -3.5
            << 0.0 << QString();
        QTest::newRow("bad number")
            << QVariant(QStringLiteral("12a")) << QVariant(QStringLiteral("30")) << false << 0.0
            << 0.0 << QStringLiteral("la posición X (\"12a\") no es un número");
        QTest::newRow("thousands are not guessed")
            << QVariant(QStringLiteral("1.250,5")) << QVariant(QStringLiteral("30")) << false << 0.0
            << 0.0 << QStringLiteral("la posición X (\"1.250,5\") no es un número");
        QTest::newRow("missing Y") << QVariant(QStringLiteral("12")) << QVariant() << false << 0.0
                                   << 0.0 << QStringLiteral("falta la posición Y");
        QTest::newRow("blank X") << QVariant(QStringLiteral(" ")) << QVariant(QStringLiteral("3"))
                                 << false << 0.0 << 0.0 << QStringLiteral("falta la posición X");
    }

    void oneField() {
        QFETCH(QVariant, x);
        QFETCH(QVariant, y);
        QFETCH(bool, placed);
        QFETCH(double, expectedX);
        QFETCH(double, expectedY);
        QFETCH(QString, problem);
        store(QStringLiteral("PresCuit"), x, y);
        const FieldPositions sources[] = {fromTable(), fromIni()};
        for (const FieldPositions& read : sources) {
            QVERIFY(!read.isEmpty());
            const std::optional<forms::FieldPosition> p = read.find(QStringLiteral("PresCuit"));
            QCOMPARE(p.has_value(), placed);
            if (placed) {
                QCOMPARE(p->x, expectedX);
                QCOMPARE(p->y, expectedY);
                QVERIFY(!read.problemOf(QStringLiteral("PresCuit")));
            } else {
                QCOMPARE(read.problemOf(QStringLiteral("PresCuit")).value_or(QString()), problem);
            }
        }
    }

    // A whole form: the table (numbers stored as numbers) and the INI section give the same
    // entries in the same order; a field neither holds has no position and no problem.
    void tableAndIniAgree() {
        const struct {
            const char* field;
            double x, y;
        } rows[] = {{"PresCuit", 14, 29}, {"PresTel", 120.5, 29}, {"AnxLine1", 0.5, 250.25}};
        for (const auto& r : rows)
            store(QString::fromLatin1(r.field), r.x, r.y);
        const FieldPositions table = fromTable();
        const FieldPositions section = fromIni();
        QCOMPARE(table.entries().size(), 3);
        QCOMPARE(section.entries().size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(table.entries().at(i).field, QString::fromLatin1(rows[i].field));
            QCOMPARE(section.entries().at(i).field, table.entries().at(i).field);
            QCOMPARE(section.entries().at(i).x, table.entries().at(i).x);
            QCOMPARE(section.entries().at(i).y, table.entries().at(i).y);
            QCOMPARE(table.entries().at(i).x, rows[i].x);
            QCOMPARE(table.entries().at(i).y, rows[i].y);
        }
        for (const FieldPositions& read : {table, section}) {
            QVERIFY(!read.find(QStringLiteral("Aduana")));
            QVERIFY(!read.problemOf(QStringLiteral("Aduana")));
            QVERIFY(read.problems().isEmpty());
        }
        // A table's fields are its own spelling, as the forms always looked them up; INI names
        // go without regard to case, as every INI name does.
        QVERIFY(!table.find(QStringLiteral("prescuit")));
        QVERIFY(section.find(QStringLiteral("prescuit")));
    }

    // Nothing stored: the reader says so, so a caller can keep what it read before.
    void emptySources() {
        QVERIFY(fromTable().isEmpty());
        QVERIFY(fromIni().isEmpty());
        ini::writeString(iniFile(), QStringLiteral("IMPO"), QStringLiteral("Notas"),
                         QStringLiteral("sin posiciones"));
        QVERIFY(fromIni().isEmpty());
    }

    // A model's rows by the prefix of their field, with the row count told before each row.
    void prefixAndProgress() {
        store(QStringLiteral("CEO2Fecha"), 19, 266);
        store(QStringLiteral("CEO3Fecha"), 20, 260);
        store(QStringLiteral("CEO2Importador"), 2, 27);
        QStringList told;
        const FieldPositions read = FieldPositions::fromTable(
            connection(), {QStringLiteral("FormConfig"), QStringLiteral("CEO2")},
            [&told](qint32 row, qint32 count) {
                told << QStringLiteral("%1/%2").arg(row).arg(count);
            });
        QCOMPARE(told, (QStringList{"1/2", "2/2"}));
        QCOMPARE(read.entries().size(), 2);
        QVERIFY(!read.find(QStringLiteral("CEO3Fecha")));
        QCOMPARE(read.find(QStringLiteral("CEO2Fecha"))->y, 266.0);
    }

    // Font and size, where a source keeps them: from the table's named columns, or from the
    // INI's font and size sections under the field's X key. A size that is no number is a
    // problem like a bad position; a missing one is the caller's.
    void fontAndSize() {
        sql(QStringLiteral("ALTER TABLE FormConfig ADD COLUMN Fuente TEXT"));
        sql(QStringLiteral("ALTER TABLE FormConfig ADD COLUMN Tamano TEXT"));
        sql(QStringLiteral("INSERT INTO FormConfig VALUES ('SC01A', 10, 20, ' Arial ', '9,5')"));
        sql(QStringLiteral("INSERT INTO FormConfig VALUES ('SC02', 10, 30, NULL, 'grande')"));
        sql(QStringLiteral("INSERT INTO FormConfig VALUES ('SC03', 10, 40, NULL, NULL)"));
        const QString file = iniFile();
        for (const auto& [section, key, value] : {std::tuple{"IMPO", "SC01AX", "10"},
                                                  {"IMPO", "SC01AY", "20"},
                                                  {"IMPOFONT", "SC01AX", " Arial "},
                                                  {"IMPOSIZE", "SC01AX", "9,5"},
                                                  {"IMPO", "SC02X", "10"},
                                                  {"IMPO", "SC02Y", "30"},
                                                  {"IMPOSIZE", "SC02X", "grande"},
                                                  {"IMPO", "SC03X", "10"},
                                                  {"IMPO", "SC03Y", "40"}})
            QVERIFY(ini::writeString(file, QString::fromLatin1(section), QString::fromLatin1(key),
                                     QString::fromLatin1(value)));
        FieldPositions::Table table{QStringLiteral("FormConfig")};
        table.font = QStringLiteral("Fuente");
        table.size = QStringLiteral("Tamano");
        const FieldPositions sources[] = {
            FieldPositions::fromTable(connection(), table),
            FieldPositions::fromIni({file, QStringLiteral("IMPO"), QStringLiteral("IMPOFONT"),
                                     QStringLiteral("IMPOSIZE")})};
        for (const FieldPositions& read : sources) {
            QCOMPARE(read.find(QStringLiteral("SC01A"))->font, QStringLiteral("Arial"));
            QCOMPARE(read.find(QStringLiteral("SC01A"))->size, 9.5);
            QVERIFY(read.problemOf(QStringLiteral("SC02"))
                        .value_or(QString())
                        .contains(QStringLiteral("grande")));
            QCOMPARE(read.find(QStringLiteral("SC03"))->font, QString());
            QCOMPARE(read.find(QStringLiteral("SC03"))->size, 0.0);
        }
    }

    // A table the database lacks is the database's error, raised to the caller.
    void missingTableRaises() {
        QVERIFY_THROWS_EXCEPTION(
            vb::Error, FieldPositions::fromTable(connection(), {QStringLiteral("CeoConfig")}));
    }
};

QTEST_MAIN(TestFieldPositions)
#include "tst_FieldPositions.moc"
