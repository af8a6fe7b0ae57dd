// Two clerks on one slip: the test's entry window and another station's, a process of its own
// on the same database, each saving with F11.
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableWidget>
#include <QtTest/QTest>

#include "ComponentFixture.h"
#include "OstrabeDriver.h"
#include "OtherProgram.h"
#include "ui/DialogScript.h"
#include "ui/MsgBox.h"

using ostrabedriver::escribir;
using pireldadriver::child;
using pireldadriver::key;
using pireldadriver::onShown;

namespace {

// FORMS_STATION has to be defined by the build as a string literal, since QStringLiteral accepts
// nothing else. OtherProgram starts the program it names as the second station.
const QString kStation = QStringLiteral(FORMS_STATION);
const QString kSaved = QStringLiteral("La Información ha sido guardada con exito");
// The prompt is compared whole, accents and full stop included, so a new wording in the component
// has to be copied here.
const QString kChangedElsewhere =
    QStringLiteral("El registro fue modificado en otro puesto; no se guarda.");
const QString kKey = QStringLiteral("260101-100000");

}  // namespace

class TestOstrabeStations : public QObject {
    Q_OBJECT
    std::unique_ptr<ComponentFixture> fixture_;
    // Built on a reference to the fixture and declared after it, so it is destroyed first even
    // where cleanup has not run.
    std::unique_ptr<ostrabedriver::Slip> slip_;

    QString database() const {
        return fixture_->env().path(QStringLiteral("Formularios/db/boldep.mdb"));
    }
    // SQL cannot bind a column name, so it is pasted in and callers pass literals; the key is
    // bound. Reading the value as text keeps an amount such as 12,5 in its stored form.
    QString stored(const QString& column) {
        return fixture_->database(database())
            .value<QString>(
                QStringLiteral("SELECT %1 FROM NotaCredito WHERE IdOperacion = ?").arg(column),
                {kKey});
    }

private Q_SLOTS:
    void init() {
        fixture_ = std::make_unique<ComponentFixture>(u',');
        QVERIFY2(fixture_->ready(), qPrintable(fixture_->problems().join(u'\n')));
        slip_ = std::make_unique<ostrabedriver::Slip>(*fixture_);
        QVERIFY(slip_->ready());
    }
    void cleanup() {
        slip_.reset();
        fixture_.reset();
    }

    // Both stations have the slip open; the other one saves first. Each save keeps what the
    // other wrote in other boxes, amounts included; a box both changed is refused at the
    // later save, which keeps the clerk's text on screen and the other station's stored.
    void twoStationsSaveOneSlip_data() {
        QTest::addColumn<QString>("theirBox");
        QTest::addColumn<QString>("theirText");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("storedCuenta");
        QTest::addColumn<QString>("storedEfectivo");
        // The station writes 250,5 over the inserted 12,5 and this clerk writes 2950/13 over
        // 0001/01. Different columns, so both new values must be in the row at the end.
        QTest::newRow("other boxes") << "txt_ImporteEfectivo"
                                     << "250,5" << kSaved << "2950/13"
                                     << "250,5";
        // Both change the account from 0001/01. The station's 1111/11 is stored first, so the
        // later 2950/13 is refused, and the cash amount stays at the inserted 12,5.
        QTest::newRow("same box") << "txt_CuentaNro"
                                  << "1111/11" << kChangedElsewhere << "1111/11"
                                  << "12,5";
    }
    void twoStationsSaveOneSlip() {
        QFETCH(QString, theirBox);
        QFETCH(QString, theirText);
        QFETCH(QString, prompt);
        QFETCH(QString, storedCuenta);
        QFETCH(QString, storedEfectivo);
        fixture_->database(database())
            .exec(QStringLiteral("INSERT INTO NotaCredito (IdOperacion, NombreDescr, Estado, "
                                 "CuentaNro, ImporteEfectivo, ImporteTotal) VALUES (?, "
                                 "'compartida', 'Creando', '0001/01', '12,5', '12,5')"),
                  {kKey});
        // The test's own connection is closed here so that it is not left open on the file while
        // the two stations write to it.
        fixture_->database(database()).close();
        ui::DialogScript script;
        script.answer(ui::vbOK);
        slip_->run([&](QWidget* list) {
            auto* grid = list->findChild<QTableWidget*>();
            grid->setFocus();
            // The slip is opened from row 1 on. The loop relies on the list having such a row, for
            // on a shorter list Down would never reach it.
            while (grid->currentRow() < 1)
                QTest::keyClick(grid, Qt::Key_Down);
            // The steps are handed over before Return opens the window. When they run, the entry
            // window has already loaded the row, so its idea of the old values dates from before
            // the other station's save.
            onShown("Frm_NotaCredito", [&](QWidget* entry) {
                OtherProgram station(
                    kStation, {QStringLiteral("slip"), database(), kKey, theirBox, theirText});
                // Waiting for the process to end guarantees that its save is complete before F11
                // is pressed here.
                QVERIFY2(station.finish(60000) == 0,
                         qPrintable(station.errors() + station.lines().join(u'|')));
                QCOMPARE(station.lines(), QStringList{kSaved});
                escribir(entry, "txt_CuentaNro", QStringLiteral("2950/13"));
                key(entry, Qt::Key_F11);
                QCOMPARE(child<QLineEdit>(entry, "txt_CuentaNro")->text(),
                         QStringLiteral("2950/13"));
                key(entry, Qt::Key_Escape);
            });
            key(list, Qt::Key_Return);
            key(list, Qt::Key_Escape);
        });
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.last().prompt, prompt);
        QCOMPARE(stored(QStringLiteral("CuentaNro")), storedCuenta);
        QCOMPARE(stored(QStringLiteral("ImporteEfectivo")), storedEfectivo);
        QCOMPARE(stored(QStringLiteral("NombreDescr")), QStringLiteral("compartida"));
    }

    // Two stations creating slips at the same moment: every slip gets a key of its own.
    void twoStationsCreateSlips() {
        slip_->run([](QWidget* list) { key(list, Qt::Key_Escape); });
        const QStringList args = {QStringLiteral("new-slip"), database(), QStringLiteral("5"),
                                  QStringLiteral("a la vez")};
        OtherProgram one(kStation, args);
        OtherProgram two(kStation, args);
        // Both processes must report ready before either input is closed. Closing the inputs is
        // the signal to go on, so the slow start of one program cannot keep their work apart.
        QVERIFY(one.waitForLine(QStringLiteral("ready")));
        QVERIFY(two.waitForLine(QStringLiteral("ready")));
        one.closeInput();
        two.closeInput();
        QVERIFY2(one.finish(60000) == 0, qPrintable(one.errors() + one.lines().join(u'|')));
        QVERIFY2(two.finish(60000) == 0, qPrintable(two.errors() + two.lines().join(u'|')));
        // The first line of each is its "ready"; the five after it are keys, ten in all. If two
        // were equal, removeDuplicates would leave fewer than ten.
        QStringList keys = one.lines().mid(1) + two.lines().mid(1);
        QCOMPARE(keys.size(), 10);
        keys.removeDuplicates();
        QCOMPARE(keys.size(), 10);
        for (const QString& k : std::as_const(keys))
            QVERIFY2(QRegularExpression(QStringLiteral("^\\d{6}-\\d{6}$")).match(k).hasMatch(),
                     qPrintable(k));
        QCOMPARE(fixture_->database(database()).count(QStringLiteral("NotaCredito")), 10);
    }
};

QTEST_MAIN(TestOstrabeStations)
#include "tst_OstrabeStations.moc"
