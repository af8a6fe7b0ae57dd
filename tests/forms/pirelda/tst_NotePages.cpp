// How the note text is cut into printed pages, how positions cross to the print library, and
// the stopwatch that times a print.
#include <QtTest/QTest>

#include "TestEnv.h"
#include "pirelda/Mod_Main.h"
#include "pirelda/Mod_Render.h"
#include "pirelda/cGetTimer.h"

using namespace pirelda;

namespace {

// Lines are joined by CR LF with no break after the last, so lines(2) is "linea 1", a break and
// "linea 2". A closing break would count as one more line and could add a page.
QString lines(int n) {
    QStringList list;
    for (int i = 1; i <= n; ++i)
        list << QStringLiteral("linea %1").arg(i);
    return list.join(QStringLiteral("\r\n"));
}

}  // namespace

class TestNotePages : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestEnv> env_;

private Q_SLOTS:
    void init() { env_ = std::make_unique<TestEnv>(u','); }
    void cleanup() {
        // The stopwatch tests install clocks that refer to their own local variables. The clock is
        // held outside the test object, so it has to be removed before another test could call it.
        cGetTimer::setClock(nullptr);
        env_.reset();
    }

    void pagesOfText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pages");
        // (text line, page, line on the page); 0 for a line that must not be anywhere
        QTest::addColumn<QList<QList<int>>>("placed");
        QTest::newRow("empty text") << QString() << 1 << QList<QList<int>>{};
        QTest::newRow("15 lines") << lines(15) << 1 << QList<QList<int>>{{1, 1, 1}, {15, 1, 15}};
        QTest::newRow("16 lines") << lines(16) << 2 << QList<QList<int>>{{16, 2, 1}};
        QTest::newRow("40 lines") << lines(40) << 2 << QList<QList<int>>{{40, 2, 25}};
        QTest::newRow("41 lines") << lines(41) << 3 << QList<QList<int>>{{41, 3, 1}};
        QTest::newRow("65 lines") << lines(65) << 3 << QList<QList<int>>{{65, 3, 25}};
        QTest::newRow("66 lines") << lines(66) << 4 << QList<QList<int>>{{66, 4, 1}};
        // A closing line break leaves an empty last line, which counts.
        QTest::newRow("15 lines and a break")
            << lines(15) + QStringLiteral("\r\n") << 2 << QList<QList<int>>{{15, 1, 15}};
    }

    void pagesOfText() {
        QFETCH(QString, text);
        QFETCH(int, pages);
        QFETCH(QList<QList<int>>, placed);
        QCOMPARE(int(RepartirLineas(text)), pages);
        // Pages and their lines are counted from 1, with entry 0 of the list left over. That is
        // why two pages give a size of three.
        QCOMPARE(Paginas().size(), pages + 1);
        // Splitting an empty text would still give one empty piece, so it is counted as 0 lines
        // here. paginasDeLineas must answer one page for 0, as an empty note still prints a sheet.
        const int n = text.isEmpty() ? 0 : int(text.split(QStringLiteral("\r\n")).size());
        QCOMPARE(paginasDeLineas(n), n == 0 ? 1 : pages);
        for (const QList<int>& where : placed)
            QCOMPARE(Paginas().at(where[1]).Linea[where[2]],
                     QStringLiteral("linea %1").arg(where[0]));
        // A shorter text cut afterwards leaves nothing of the longer one.
        RepartirLineas(QStringLiteral("sola"));
        QCOMPARE(Paginas().size(), 2);
        QCOMPARE(Paginas().at(1).Linea[2], QString());
    }

    // A number that is not negative gets a blank where the sign would be, and a zero before the
    // point is dropped: 0.5 gives " .5". The digits must be those of single precision, for 0.1f
    // widened to double would show as 0.10000000149.
    void positionText_data() {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 30.0f << " 30";
        QTest::newRow("half") << 12.5f << " 12.5";
        QTest::newRow("below one") << 0.5f << " .5";
        QTest::newRow("zero") << 0.0f << " 0";
        QTest::newRow("single precision") << 0.1f << " .1";
        QTest::newRow("seven digits") << 123.4567f << " 123.4567";
        QTest::newRow("negative") << -2.5f << "-2.5";
    }

    void positionText() {
        QFETCH(float, value);
        QFETCH(QString, text);
        QCOMPARE(textoPosicion(value), text);  // whatever the locale's separator
    }

    void checkMarks() {
        QCOMPARE(MarcaCasilla(QStringLiteral("S")), QStringLiteral("X"));
        for (const char* code : {"N", "D", "s", "", "L"})
            QCOMPARE(MarcaCasilla(QString::fromLatin1(code)), QStringLiteral(" "));
    }

    // The text is the elapsed milliseconds divided by the interval: (2234 - 1000) / 1000 gives
    // 1,234 and 1500 / 100 gives 15,0. An interval of 0 or less is replaced by 1000 and handed
    // back through the argument. Differences are unsigned, so from 0xFFFFFFF0 to 0x10 is 32 ms,
    // not a negative time.
    void stopwatch_data() {
        QTest::addColumn<quint32>("start");
        QTest::addColumn<quint32>("stop");
        QTest::addColumn<qint32>("interval");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint32>("intervalAfter");
        QTest::newRow("seconds by default") << 1000u << 2234u << 0 << "1,234" << 1000;
        QTest::newRow("negative interval") << 0u << 2000u << -5 << "2,0" << 1000;
        QTest::newRow("five milliseconds") << 10u << 15u << 0 << "0,005" << 1000;
        QTest::newRow("own unit") << 0u << 1500u << 100 << "15,0" << 100;
        QTest::newRow("across the sign boundary") << 0x7FFFFFF0u << 0x80000010u << 1 << "32,0" << 1;
        QTest::newRow("across the wrap") << 0xFFFFFFF0u << 0x10u << 1 << "32,0" << 1;
    }

    void stopwatch() {
        QFETCH(quint32, start);
        QFETCH(quint32, stop);
        QFETCH(qint32, interval);
        QFETCH(QString, text);
        QFETCH(qint32, intervalAfter);
        quint32 now = start;
        // The clock reads the variable by reference, so assigning to it moves the time forward
        // without waiting.
        cGetTimer::setClock([&now](qint32) { return now; });
        cGetTimer watch;
        watch.StartTimer();
        now = stop;
        QCOMPARE(watch.ElapsedTime(interval), text);
        QCOMPARE(interval, intervalAfter);
        // Stopped: a later reading gives the same measurement.
        now = stop + 5000;
        QCOMPARE(watch.ElapsedTime(interval), text);
    }

    void stopwatchClocks() {
        QList<qint32> asked;
        quint32 now = 100;
        cGetTimer::setClock([&](qint32 type) {
            asked << type;
            return now;
        });
        cGetTimer watch;  // the multimedia timer until told otherwise
        watch.StartTimer();
        // A measurement of 0 ms counts as not stopped: the next reading measures again.
        watch.StopTimer();
        now = 300;
        qint32 interval = 1000;
        QCOMPARE(watch.ElapsedTime(interval), QStringLiteral("0,2"));
        for (qint32 type : {0, 2, -1}) {
            watch.TimerType(type);
            watch.StartTimer();
        }
        // The first three readings, by start, stop and elapsed time, ask for the default type 1.
        // Then each start asks for the type just set, and even -1 is passed on unchanged.
        QCOMPARE(asked, (QList<qint32>{1, 1, 1, 0, 2, -1}));
    }
};

QTEST_MAIN(TestNotePages)
#include "tst_NotePages.moc"
