// Records keyed by the moment of their creation: a key already taken moves on to the next free
// second in the same format, and two stations creating records in the same second both keep
// theirs.
#include <QSet>
#include <QtTest/QTest>

#include "ComponentFixture.h"
#include "InsertStation.h"
#include "OtherProgram.h"
#include "TestEnv.h"
#include "TestHelpers.h"
#include "formkit/Consultas.h"
#include "formkit/TimeKeyedInsert.h"
#include "vb/VbError.h"

using automation::Object;
using forms::TimeKeyedInsert;

namespace {

const QDateTime kNoon(QDate(2026, 6, 8), QTime(14, 5, 9));

}  // namespace

class TestTimeKeyedInsert : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestEnv> env_;
    Object db_;

    QString file() const { return env_->path(QStringLiteral("fichas.mdb")); }
    TimeKeyedInsert fichas() const {
        return TimeKeyedInsert(db_, insertstation::kTable, insertstation::kKey,
                               insertstation::kColumns);
    }
    void store(const QString& key, const QString& name) {
        forms::ejecutar(db_,
                        QStringLiteral("INSERT INTO Fichas (Clave, Nombre, Estado) VALUES (?, ?, "
                                       "'Antes')"),
                        {key, name});
    }
    QString nameOf(const QString& key) {
        const Object rs = forms::consulta(
            db_, QStringLiteral("SELECT Nombre FROM Fichas WHERE Clave = ?"), {key});
        return rs.isNothing() ? QString()
                              : rs.call(QStringLiteral("Collect"), {QStringLiteral("Nombre")})
                                    .variant()
                                    .toString();
    }
    int count() {
        const Object rs = forms::consulta(db_, QStringLiteral("SELECT COUNT(*) AS n FROM Fichas"));
        return rs.call(QStringLiteral("Collect"), {QStringLiteral("n")}).variant().toInt();
    }

private Q_SLOTS:
    void init() {
        env_ = std::make_unique<TestEnv>();
        const QStringList problems = registerDeclaredPlugins();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        TestEnv::writeFile(file(), QByteArray());  // an empty database file
        db_ = insertstation::connect(file());
        insertstation::createTable(db_);
    }
    void cleanup() {
        db_.reset();
        env_.reset();
    }

    void nextFreeSecond_data() {
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<QList<int>>("takenSeconds");  // seconds after `when` already used
        QTest::addColumn<QString>("expected");
        QTest::newRow("free key") << kNoon << QList<int>{} << "260608-140509";
        QTest::newRow("taken second") << kNoon << QList<int>{0} << "260608-140510";
        QTest::newRow("several taken seconds") << kNoon << QList<int>{0, 1, 2} << "260608-140512";
        QTest::newRow("a later second taken, this one free")
            << kNoon << QList<int>{1, 2} << "260608-140509";
        QTest::newRow("gap after the taken ones")
            << kNoon << QList<int>{0, 1, 3} << "260608-140511";
        QTest::newRow("minute rollover")
            << QDateTime(QDate(2026, 6, 8), QTime(14, 5, 59)) << QList<int>{0} << "260608-140600";
        QTest::newRow("day and year rollover") << QDateTime(QDate(2026, 12, 31), QTime(23, 59, 58))
                                               << QList<int>{0, 1} << "270101-000000";
    }
    void nextFreeSecond() {
        QFETCH(QDateTime, when);
        QFETCH(QList<int>, takenSeconds);
        QFETCH(QString, expected);
        for (int s : takenSeconds)
            store(when.addSecs(s).toString(QStringLiteral("yyMMdd-HHmmss")),
                  QStringLiteral("antes %1").arg(s));
        const std::optional<QString> key =
            fichas().insertFrom(when, {QStringLiteral("nueva"), QStringLiteral("Creando")});
        QCOMPARE(key.value_or(QStringLiteral("(none)")), expected);
        QCOMPARE(nameOf(expected), QStringLiteral("nueva"));
        QCOMPARE(count(), int(takenSeconds.size()) + 1);
        for (int s : takenSeconds)  // nothing stored before is touched
            QCOMPARE(nameOf(when.addSecs(s).toString(QStringLiteral("yyMMdd-HHmmss"))),
                     QStringLiteral("antes %1").arg(s));
    }

    // A key the clerk typed is taken as it is: a taken one is refused, the stored row intact.
    void typedKeyTakenIsRefused() {
        store(QStringLiteral("A-77"), QStringLiteral("primera"));
        QVERIFY(!fichas().insertUnder(QStringLiteral("A-77"),
                                      {QStringLiteral("segunda"), QStringLiteral("Creando")}));
        QVERIFY(fichas().insertUnder(QStringLiteral("A-78"),
                                     {QStringLiteral("tercera"), QStringLiteral("Creando")}));
        QCOMPARE(nameOf(QStringLiteral("A-77")), QStringLiteral("primera"));
        QCOMPARE(nameOf(QStringLiteral("A-78")), QStringLiteral("tercera"));
        QCOMPARE(count(), 2);
    }

    // A refusal that is not the key is the caller's to hear: raised at once, never taken for a
    // taken key and tried again a second later.
    void otherRefusalIsRaised() {
        const long number = testing::errorOf([&] {
            fichas().insertFrom(kNoon, {QVariant(), QStringLiteral("Creando")});  // NOT NULL
        });
        QVERIFY(number != 0);
        QCOMPARE(count(), 0);
    }

    // Values travel as parameters: quotes and statement text stay text.
    void valuesAreParameters() {
        const QString name = QStringLiteral("l'Huerta'); DROP TABLE Fichas; --");
        const std::optional<QString> key =
            fichas().insertFrom(kNoon, {name, QStringLiteral("Creando")});
        QVERIFY(key);
        QCOMPARE(nameOf(*key), name);
    }

    // Without a database nothing goes in and nothing is claimed.
    void noDatabase() {
        const TimeKeyedInsert none(Object(), insertstation::kTable, insertstation::kKey,
                                   insertstation::kColumns);
        QVERIFY(!none.insertFrom(kNoon, {QStringLiteral("x"), QString()}));
        QVERIFY(!none.insertUnder(QStringLiteral("k"), {QStringLiteral("x"), QString()}));
    }

    // Two stations create records in the same second, on one database file: every record goes
    // in, each under a key of its own, the keys the seconds from that one on.
    void twoStationsOneSecond() {
        db_.reset();  // the test's own connection holds no lock while the stations write
        const int each = 15;
        auto args = [&](const QString& name) {
            return QStringList{QStringLiteral("insert"), file(), insertstation::moment(kNoon),
                               QString::number(each), name};
        };
        OtherProgram first(QStringLiteral(FORMS_STATION), args(QStringLiteral("primera")));
        OtherProgram second(QStringLiteral(FORMS_STATION), args(QStringLiteral("segunda")));
        QVERIFY2(first.waitForLine(QStringLiteral("ready")), qPrintable(first.errors()));
        QVERIFY2(second.waitForLine(QStringLiteral("ready")), qPrintable(second.errors()));
        first.closeInput();
        second.closeInput();
        QCOMPARE(first.finish(), 0);
        QCOMPARE(second.finish(), 0);

        QStringList keys = first.lines().mid(1) + second.lines().mid(1);
        QCOMPARE(keys.size(), 2 * each);
        QSet<QString> expected;
        for (int s = 0; s < 2 * each; ++s)
            expected << kNoon.addSecs(s).toString(QStringLiteral("yyMMdd-HHmmss"));
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()), expected);

        db_ = insertstation::connect(file());
        QCOMPARE(count(), 2 * each);
        for (const QString& key : first.lines().mid(1))
            QCOMPARE(nameOf(key), QStringLiteral("primera"));
        for (const QString& key : second.lines().mid(1))
            QCOMPARE(nameOf(key), QStringLiteral("segunda"));
    }
};

QTEST_MAIN(TestTimeKeyedInsert)
#include "tst_TimeKeyedInsert.moc"
