// Two clerks' stations on the host's client register at once: each a program of its own
// (forms_station) on the databases the first run made, opened as the host opens it, both
// pressing their last key together. Whichever station comes first, one saves and the other is
// told why not in the register's own words; and each program ends by itself when it is done.
#include <QtTest/QTest>
#include <memory>

#include "ComponentFixture.h"
#include "OtherProgram.h"

namespace {

const QString kStation = QStringLiteral(FORMS_STATION);
const QString kCuit = QStringLiteral("30908301664");      // no distribution, no advantages
const QString kFullCuit = QStringLiteral("30526018156");  // two jurisdictions, one advantage
const QString kDeleteQuestion = QStringLiteral("Confirma eliminar el Cliente Seleccionado");
const QString kGone = QStringLiteral("El registro fue eliminado en otro puesto.");

// What one station said after its last key, and the rows its list held at the end.
struct Said {
    QString message;
    QString rows;
};

}  // namespace

class TestTandrellStations : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<ComponentFixture> f_;

    QString ini() { return f_->env().path(QStringLiteral("Corvane/GrendwallConfig.ini")); }
    SqlProbe& db() {
        return f_->database(f_->env().path(QStringLiteral("Corvane/DB/personal.mdb")));
    }
    int count(const QString& sql, const QVariantList& values) {
        return db().value(sql, values).toInt();
    }

    std::unique_ptr<OtherProgram> station(QStringList arguments) {
        arguments.insert(1, ini());
        return std::make_unique<OtherProgram>(kStation, arguments);
    }

    // Two stations brought up to their last key, then let go together; both must end by
    // themselves (a program that stays after its work would hang the clerk's session).
    QList<Said> together(const QStringList& first, const QStringList& second) {
        std::vector<std::unique_ptr<OtherProgram>> stations;
        for (const QStringList& arguments : {first, second})
            stations.push_back(station(arguments));
        QList<Said> said;
        for (auto& s : stations)
            if (!s->waitForLine(QStringLiteral("ready")))
                return {{QStringLiteral("not ready: ") + s->lines().join(u'|') + s->errors(), {}}};
        for (auto& s : stations)
            s->closeInput();
        for (auto& s : stations) {
            const int ended = s->finish();
            const QStringList lines = s->lines();
            if (ended != 0)
                return {
                    {QStringLiteral("ended %1: ").arg(ended) + lines.join(u'|') + s->errors(), {}}};
            said << Said{lines.value(lines.indexOf(QStringLiteral("ready")) + 1),
                         lines.filter(QStringLiteral("rows ")).value(0)};
        }
        return said;
    }

    // The two messages, the saving station's first.
    static QStringList messages(const QList<Said>& said, const QString& saved) {
        QStringList m;
        for (const Said& s : said)
            m << s.message;
        if (m.size() == 2 && m.at(1) == saved)
            m.swapItemsAt(0, 1);
        return m;
    }

private Q_SLOTS:
    void init() {
        f_ = std::make_unique<ComponentFixture>(u',');
        QVERIFY2(f_->ready(), qPrintable(f_->problems().join(u'\n')));
    }
    void cleanup() { f_.reset(); }

    // Two new clients typed on two stations and saved together: different CUITs both go in; the
    // same CUIT goes in once, and the later station gets the box of a taken CUIT.
    void newClients_data() {
        QTest::addColumn<QString>("secondCuit");
        QTest::addColumn<QString>("secondMessage");
        QTest::newRow("different CUITs") << "30711111112"
                                         << "(no message)";
        QTest::newRow("the same CUIT") << "30711111119"
                                       << "El número de Cuit 30711111119 ya existe.";
    }
    void newClients() {
        QFETCH(QString, secondCuit);
        QFETCH(QString, secondMessage);
        const QString firstCuit = QStringLiteral("30711111119");
        const int before = count(QStringLiteral("SELECT COUNT(*) FROM Clientes"), {});
        const QList<Said> said =
            together({QStringLiteral("client-insert"), firstCuit, QStringLiteral("PRIMERA")},
                     {QStringLiteral("client-insert"), secondCuit, QStringLiteral("SEGUNDA")});
        QVERIFY2(said.size() == 2, qPrintable(said.value(0).message));
        QCOMPARE(messages(said, QStringLiteral("(no message)")),
                 (QStringList{QStringLiteral("(no message)"), secondMessage}));
        const int added = secondCuit == firstCuit ? 1 : 2;
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Clientes"), {}), before + added);
        // The station that saved lists its new client at once.
        for (const Said& s : said)
            if (s.message == QStringLiteral("(no message)"))
                QCOMPARE(s.rows, QStringLiteral("rows %1").arg(before + 1));
    }

    // A new client saved on one station while another changes a client's CUIT to the same one:
    // one CUIT, one client; the later station gets the box of a taken CUIT and its client
    // keeps the CUIT it had.
    void newCuitAndChangedCuit() {
        const QString cuit = QStringLiteral("30711111119");
        const int before = count(QStringLiteral("SELECT COUNT(*) FROM Clientes"), {});
        const QList<Said> said =
            together({QStringLiteral("client-insert"), cuit, QStringLiteral("PRIMERA")},
                     {QStringLiteral("client-modify"), kCuit, QStringLiteral("TxtCuit"), cuit});
        QVERIFY2(said.size() == 2, qPrintable(said.value(0).message));
        QCOMPARE(messages(said, QStringLiteral("(no message)")),
                 (QStringList{
                     QStringLiteral("(no message)"),
                     QStringLiteral("El número de Cuit ") + cuit + QStringLiteral(" ya existe.")}));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Clientes WHERE cuit = ?"), {cuit}), 1);
        const bool inserted = said.at(0).message == QStringLiteral("(no message)");
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Clientes WHERE cuit = ?"), {kCuit}),
                 inserted ? 1 : 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Clientes"), {}),
                 before + (inserted ? 1 : 0));
    }

    // One jurisdiction added to one client on two stations together: one row, and the later
    // station is told the client has it.
    void sameJurisdiction() {
        const QStringList add = {QStringLiteral("client-dib"), kCuit, QStringLiteral("904"),
                                 QStringLiteral("0,5")};
        const QList<Said> said = together(add, add);
        QVERIFY2(said.size() == 2, qPrintable(said.value(0).message));
        QCOMPARE(messages(said, QStringLiteral("(no message)")),
                 (QStringList{QStringLiteral("(no message)"),
                              QStringLiteral("La jurisdicción 904 ya existe.")}));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM DIB WHERE CLICUI = ? AND JRDNRO = ?"),
                       {kCuit, QStringLiteral("904")}),
                 1);
    }

    // A station keeps the gross-income window open (adding a jurisdiction) while another saves
    // the client's registration number there; leaving the first window saves what its clerk
    // changed and leaves the number the other station saved.
    void grossIncomeWindowLeftOpen() {
        const QString number = QStringLiteral("902-111111-1");
        auto open = station(
            {QStringLiteral("client-dib"), kCuit, QStringLiteral("904"), QStringLiteral("0,5")});
        QVERIFY2(open->waitForLine(QStringLiteral("ready")), qPrintable(open->errors()));
        auto other =
            station({QStringLiteral("client-gross"), kCuit, QStringLiteral("TxtNumIns"), number});
        other->closeInput();
        QCOMPARE(other->finish(), 0);
        open->closeInput();
        QCOMPARE(open->finish(), 0);
        QCOMPARE(open->lines().value(1), QStringLiteral("(no message)"));
        QCOMPARE(db().value(QStringLiteral("SELECT NIN FROM Clientes WHERE cuit = ?"), {kCuit})
                     .toString(),
                 number);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM DIB WHERE CLICUI = ? AND JRDNRO = ?"),
                       {kCuit, QStringLiteral("904")}),
                 1);
    }

    // An advantage the client already holds is refused, also when two stations add it together
    // or the stored one has blanks round its NCM; both lists show the one relation.
    void sameAdvantage_data() {
        QTest::addColumn<QString>("stored");  // the NCM of a relation stored before; empty: none
        QTest::addColumn<QString>("firstMessage");
        QTest::newRow("added together") << ""
                                        << "(no message)";
        QTest::newRow("already stored") << " 8703.23 "
                                        << "La relación Ventaja LAPI - SubRegimen X9 - NCM "
                                           "8703.23 ya existe.";
    }
    void sameAdvantage() {
        QFETCH(QString, stored);
        QFETCH(QString, firstMessage);
        const QString refused =
            QStringLiteral("La relación Ventaja LAPI - SubRegimen X9 - NCM 8703.23 ya existe.");
        if (!stored.isEmpty())
            (void)db().exec(QStringLiteral("INSERT INTO VentajasRel (cuit, IdVentaja, "
                                           "IdSubRegimen, NCM) VALUES (?, 'LAPI', 'X9', ?)"),
                            {kCuit, stored});
        const QStringList add = {QStringLiteral("client-advantage"), kCuit, QStringLiteral("LAPI"),
                                 QStringLiteral("X9"), QStringLiteral("8703.23")};
        const QList<Said> said = together(add, add);
        QVERIFY2(said.size() == 2, qPrintable(said.value(0).message));
        QCOMPARE(messages(said, firstMessage), (QStringList{firstMessage, refused}));
        for (const Said& s : said)
            QCOMPARE(s.rows, QStringLiteral("rows 1"));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM VentajasRel WHERE cuit = ?"), {kCuit}),
                 1);
    }

    // One relation deleted on two stations together: it goes once; the later station is told
    // nothing was deleted and its list no longer shows the relation.
    void sameAdvantageDeleted() {
        const QString question = QStringLiteral(
            "Confirma eliminar la relación Ventaja BK01 - SubRegimen IC04 - NCM 8413.70.10.100");
        const QStringList remove = {QStringLiteral("client-advantage-delete"), kFullCuit,
                                    QStringLiteral("BK01")};
        const QList<Said> said = together(remove, remove);
        QVERIFY2(said.size() == 2, qPrintable(said.value(0).message));
        QCOMPARE(
            messages(said, question),
            (QStringList{question, question + QStringLiteral("|No se elimino ningun registro.")}));
        for (const Said& s : said)
            QCOMPARE(s.rows, QStringLiteral("rows 0"));
        QCOMPARE(
            count(QStringLiteral("SELECT COUNT(*) FROM VentajasRel WHERE cuit = ?"), {kFullCuit}),
            0);
    }

    // One client deleted on two stations together: it goes once with its distribution (its
    // advantages stay); the later station is told it is gone and its list is read again.
    void sameClientDeleted() {
        const int before = count(QStringLiteral("SELECT COUNT(*) FROM Clientes"), {});
        const QStringList remove = {QStringLiteral("client-delete"), kFullCuit};
        const QList<Said> said = together(remove, remove);
        QVERIFY2(said.size() == 2, qPrintable(said.value(0).message));
        QCOMPARE(messages(said, kDeleteQuestion),
                 (QStringList{kDeleteQuestion, kDeleteQuestion + u'|' + kGone}));
        for (const Said& s : said)
            QCOMPARE(s.rows, QStringLiteral("rows %1").arg(before - 1));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Clientes WHERE cuit = ?"), {kFullCuit}),
                 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM DIB WHERE CLICUI = ?"), {kFullCuit}),
                 0);
        QCOMPARE(
            count(QStringLiteral("SELECT COUNT(*) FROM VentajasRel WHERE cuit = ?"), {kFullCuit}),
            1);
    }
};

QTEST_MAIN(TestTandrellStations)
#include "tst_TandrellStations.moc"
