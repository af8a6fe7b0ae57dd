/*
 * Checks the runtime services behind the vb layer: where the separators come from, when DoEvents
 * runs queued work, and what Timer counts. Separator tests go through a TestEnv, with or without a
 * forced mark, while the DoEvents tests post a callback to this object and watch a local flag.
 */
#include <QLocale>
#include <QTime>
#include <QtTest/QTest>
#include <thread>

#include "TestEnv.h"
#include "vb/DoEvents.h"
#include "vb/Locale.h"

class TestRuntime : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void separators_data() {
        QTest::addColumn<QChar>("forced");
        QTest::addColumn<QChar>("decimal");
        QTest::addColumn<QChar>("thousands");
        QTest::newRow("comma") << QChar(u',') << QChar(u',') << QChar(u'.');
        QTest::newRow("point") << QChar(u'.') << QChar(u'.') << QChar(u',');
    }
    void separators() {
        QFETCH(QChar, forced);
        QFETCH(QChar, decimal);
        QFETCH(QChar, thousands);
        TestEnv env(forced);
        QCOMPARE(vb::decimalSeparator(), decimal);
        QCOMPARE(vb::thousandsSeparator(), thousands);
    }

    // With no forced mark the decimal separator must equal the system's. The thousands mark is
    // only required to differ from it, which holds on any machine's locale.
    void withoutOverrideTheLocaleDecides() {
        TestEnv env;
        QCOMPARE(QString(vb::decimalSeparator()), QLocale::system().decimalPoint());
        QVERIFY(vb::thousandsSeparator() != vb::decimalSeparator());
    }

    // Changing the setting within one TestEnv catches a separator that was cached on first use.
    void overrideIsReadEveryTime() {
        TestEnv env(QLatin1Char(','));
        QCOMPARE(vb::decimalSeparator(), QChar(u','));
        env.setDecimalSeparator(QLatin1Char('.'));
        QCOMPARE(vb::decimalSeparator(), QChar(u'.'));
    }

    void doEventsRunsPendingWork() {
        bool ran = false;
        // A queued call waits for this object's thread to process events, so the flag stays false
        // until DoEvents runs there.
        QMetaObject::invokeMethod(
            this, [&ran] { ran = true; }, Qt::QueuedConnection);
        QVERIFY(!ran);
        vb::DoEvents();
        QVERIFY(ran);
    }

    void doEventsOffTheUiThreadLeavesItsWork() {
        bool ran = false;
        QMetaObject::invokeMethod(
            this, [&ran] { ran = true; }, Qt::QueuedConnection);
        std::thread worker([] { vb::DoEvents(); });
        // Joining first guarantees that the worker's DoEvents has finished before the flag is
        // read.
        worker.join();
        QVERIFY(!ran);
        vb::DoEvents();
        QVERIFY(ran);
    }

    void timerCountsSecondsSinceMidnight() {
        const double before = QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
        const double timer = vb::Timer();
        const double after = QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
        // The clock falls back to 0 at midnight, which would make the bracket below meaningless.
        if (after < before)
            QSKIP("midnight passed during the test");
        QVERIFY(timer >= before && timer <= after);
    }
};

QTEST_GUILESS_MAIN(TestRuntime)
#include "tst_Runtime.moc"
