/*
 * Checks how the VB-style date functions read text, build dates from parts, convert to and from
 * serial numbers and take dates apart. Valid and invalid inputs mostly share a table, where an
 * invalid QDateTime or a nonzero error number marks the rows that must fail. Slots ending in _data
 * supply rows to the slot of the same name, and failing calls are turned into numbers by
 * vbErrorOf. Two rules recur across the tables: day zero is 30 December 1899, and a year from 0 to
 * 99 is placed between 1930 and 2029.
 */
#include <QDate>
#include <QDateTime>
#include <QtTest/QTest>

#include "TestEnv.h"
#include "VbTestSupport.h"
#include "vb/Dates.h"
#include "vb/Null.h"

// No state is kept between slots. The typed-date table is run under both decimal separators, each
// row with its own TestEnv; the other slots build none.
class TestDates : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Typed dates read the same under either decimal separator. An invalid expected date
    // means the text is no date.
    void parse_data() {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("expected");
        // A date typed without a time is expected at 00:00, so the rows compare full QDateTime
        // values and would notice a stray time.
        const QTime midnight(0, 0);
        const QDateTime dec5(QDate(2024, 12, 5), midnight);
        // The order is day, month, year, and it is not switched to rescue a text: "12/25/2024"
        // would need a month 25 and is refused. Only a leading four-digit year changes it. Spanish
        // and English month names are both read. A time alone falls on day zero. Points may
        // separate the three parts of a date, yet "1.5" stays a decimal number and is no date.
        const QList<std::tuple<const char*, const char*, QDateTime>> cases = {
            {"two-digit day and month", "05/12/2024", dec5},
            {"one-digit day", "5/12/2024", dec5},
            {"blanks around", "  05/12/2024 ", dec5},
            {"two-digit year", "1/2/04", QDateTime(QDate(2004, 2, 1), midnight)},
            {"last year of the 2000s window", "01/02/29", QDateTime(QDate(2029, 2, 1), midnight)},
            {"first year of the 1900s window", "01/02/30", QDateTime(QDate(1930, 2, 1), midnight)},
            {"year 99", "31/12/99", QDateTime(QDate(1999, 12, 31), midnight)},
            {"hyphens", "5-12-2024", dec5},
            {"points", "05.12.2024", dec5},
            {"month abbreviation in capitals", "05-DIC-2024", dec5},
            {"month abbreviation in lower case", "05-dic-2024", dec5},
            {"month name with blanks", "5 diciembre 2024", dec5},
            {"English abbreviation", "05-Dec-2024", dec5},
            {"September as sept", "1-sept-2024", QDateTime(QDate(2024, 9, 1), midnight)},
            {"January", "02-ENE-24", QDateTime(QDate(2024, 1, 2), midnight)},
            {"year first", "2024-12-05", dec5},
            {"leap day", "29/02/2024", QDateTime(QDate(2024, 2, 29), midnight)},
            {"with time", "05/12/2024 14:30", QDateTime(QDate(2024, 12, 5), QTime(14, 30))},
            {"with seconds", "05/12/2024 14:30:05",
             QDateTime(QDate(2024, 12, 5), QTime(14, 30, 5))},
            {"afternoon mark", "05/12/2024 2:30 PM", QDateTime(QDate(2024, 12, 5), QTime(14, 30))},
            {"midnight mark", "05/12/2024 12:10 am", QDateTime(QDate(2024, 12, 5), QTime(0, 10))},
            {"time alone", "14:30:05", QDateTime(QDate(1899, 12, 30), QTime(14, 30, 5))},
            {"31 February", "31/02/2024", QDateTime()},
            {"29 February of a common year", "29/02/2023", QDateTime()},
            {"day 32", "32/01/2024", QDateTime()},
            {"day 0", "00/01/2024", QDateTime()},
            {"month 13", "13/13/2024", QDateTime()},
            {"month first is not read", "12/25/2024", QDateTime()},
            {"unknown month", "05-XYZ-2024", QDateTime()},
            {"hour 25", "05/12/2024 25:00", QDateTime()},
            {"empty", "", QDateTime()},
            {"blank", "   ", QDateTime()},
            {"letters", "abc", QDateTime()},
            {"number", "5", QDateTime()},
            {"decimal number", "1.5", QDateTime()},
            {"five-digit year", "05/12/20245", QDateTime()},
            {"trailing text", "05/12/2024x", QDateTime()},
        };
        // The texts are not passed through forSeparator. A point in "05.12.2024" divides the date
        // and is no decimal sign, so it has to work unchanged under both settings.
        for (const QChar separator : kSeparators) {
            for (const auto& [name, text, expected] : cases) {
                QTest::addRow("%s [%c]", name, char(separator.unicode()))
                    << separator << QString::fromUtf8(text) << expected;
            }
        }
    }
    void parse() {
        QFETCH(QChar, separator);
        QFETCH(QString, text);
        QFETCH(QDateTime, expected);
        TestEnv env(separator);
        // IsDate and CDate are held to the same verdict on every text: where IsDate says no, CDate
        // must raise a type mismatch, and where it says yes, CDate must return the date.
        QCOMPARE(vb::IsDate(text), expected.isValid());
        if (expected.isValid()) {
            QCOMPARE(vb::CDate(text), expected);
        } else {
            QCOMPARE(vbErrorOf([&] { vb::CDate(text); }), vb::kTypeMismatch);
        }
    }

    // A text of two parts is day and month, so "5/12" is 5 December. The missing year comes from
    // the clock, which is why the expected date is computed and not written out.
    void dayAndMonthTakeTheCurrentYear() {
        const int year = QDate::currentDate().year();
        QCOMPARE(vb::CDate(QStringLiteral("5/12")), QDateTime(QDate(year, 12, 5), QTime(0, 0)));
    }

    // IsDate asks what a value is, not whether CDate could convert it: 45000 and Empty both
    // convert to dates, yet neither is one. The typed null shows that looking at the type is not
    // enough, since its type is QDate but it holds no date. Null gives False here and no error.
    void isDateOfValues_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("expected");
        QTest::newRow("date") << QVariant(QDate(2024, 1, 1)) << true;
        QTest::newRow("date and time") << QVariant(QDateTime::currentDateTime()) << true;
        QTest::newRow("number") << QVariant(45000) << false;
        QTest::newRow("empty") << QVariant() << false;
        QTest::newRow("null") << vb::Null() << false;
        QTest::newRow("typed null") << QVariant(QMetaType::fromType<QDate>()) << false;
    }
    void isDateOfValues() {
        QFETCH(QVariant, value);
        QFETCH(bool, expected);
        QCOMPARE(vb::IsDate(value), expected);
    }

    void cdateOfValues_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QDateTime>("expected");
        // The column is of type long and the streamed values must have exactly that type, hence
        // the 0L and the casts to long in the rows.
        QTest::addColumn<long>("error");
        QTest::newRow("date") << QVariant(QDate(2024, 12, 5))
                              << QDateTime(QDate(2024, 12, 5), QTime(0, 0)) << 0L;
        // The whole part of a serial counts days and the fraction is the share of a day: 45631 is
        // 5 December 2024 and .5 is noon. Empty counts as 0 and gives day zero.
        QTest::newRow("serial number")
            << QVariant(45631.5) << QDateTime(QDate(2024, 12, 5), QTime(12, 0)) << 0L;
        QTest::newRow("empty") << QVariant() << QDateTime(QDate(1899, 12, 30), QTime(0, 0)) << 0L;
        QTest::newRow("null") << vb::Null() << QDateTime() << long(vb::kInvalidUseOfNull);
        QTest::newRow("text not a date")
            << QVariant(QStringLiteral("abc")) << QDateTime() << long(vb::kTypeMismatch);
        // A boolean is refused, although CDbl takes True as -1 and -1 would be a usable serial.
        QTest::newRow("boolean") << QVariant(true) << QDateTime() << long(vb::kTypeMismatch);
        // The last day of year 9999 has the serial 2958465, so 3000000 lies beyond the range and
        // overflows.
        QTest::newRow("serial beyond 9999") << QVariant(3e6) << QDateTime() << long(vb::kOverflow);
    }
    void cdateOfValues() {
        QFETCH(QVariant, value);
        QFETCH(QDateTime, expected);
        QFETCH(long, error);
        QDateTime actual;
        QCOMPARE(vbErrorOf([&] { actual = vb::CDate(value); }), error);
        if (error == 0)
            QCOMPARE(actual, expected);
    }

    // Parts outside their usual range carry into the next or previous unit. Month 0 is December of
    // the year before, and month -12 lies 13 months before January 2024, in December 2022. Days
    // count from the first of the month reached: day 0 is the last day of the month before, and
    // day 366 of January 2024 is 31 December, as the year is a leap year. Year 100 is the first
    // one taken as written.
    void dateSerial_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<QDate>("expected");
        QTest::newRow("plain") << 2024 << 12 << 5 << QDate(2024, 12, 5);
        QTest::newRow("month 13") << 2024 << 13 << 1 << QDate(2025, 1, 1);
        QTest::newRow("month 25") << 2024 << 25 << 1 << QDate(2026, 1, 1);
        QTest::newRow("month 0") << 2024 << 0 << 1 << QDate(2023, 12, 1);
        QTest::newRow("month -1") << 2024 << -1 << 1 << QDate(2023, 11, 1);
        QTest::newRow("month -12") << 2024 << -12 << 1 << QDate(2022, 12, 1);
        QTest::newRow("day 0") << 2024 << 1 << 0 << QDate(2023, 12, 31);
        QTest::newRow("day 0 of March in a leap year") << 2024 << 3 << 0 << QDate(2024, 2, 29);
        QTest::newRow("day 0 of March") << 2023 << 3 << 0 << QDate(2023, 2, 28);
        QTest::newRow("day -1") << 2024 << 2 << -1 << QDate(2024, 1, 30);
        QTest::newRow("day 32 of January") << 2024 << 1 << 32 << QDate(2024, 2, 1);
        QTest::newRow("day 366") << 2024 << 1 << 366 << QDate(2024, 12, 31);
        QTest::newRow("month and day carry") << 2024 << 13 << 32 << QDate(2025, 2, 1);
        QTest::newRow("two-digit year") << 24 << 5 << 1 << QDate(2024, 5, 1);
        QTest::newRow("year 29") << 29 << 1 << 1 << QDate(2029, 1, 1);
        QTest::newRow("year 30") << 30 << 1 << 1 << QDate(1930, 1, 1);
        QTest::newRow("year 99") << 99 << 1 << 1 << QDate(1999, 1, 1);
        QTest::newRow("year 0") << 0 << 1 << 1 << QDate(2000, 1, 1);
        QTest::newRow("year 100") << 100 << 1 << 1 << QDate(100, 1, 1);
    }
    void dateSerial() {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(QDate, expected);
        QCOMPARE(vb::DateSerial(year, month, day), expected);
    }

    // The limits, years 100 to 9999, apply to the date after carrying. 32 December 9999 would be 1
    // January 10000, and day 0 of January 100 would be 31 December 99, so both raise although
    // their year arguments are in range. The huge month must raise as well and not wrap round to
    // some valid date.
    void dateSerialOutOfRange_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::newRow("year 10000") << 10000 << 1 << 1;
        QTest::newRow("carried past 9999") << 9999 << 12 << 32;
        QTest::newRow("carried before 100") << 100 << 1 << 0;
        QTest::newRow("huge month") << 2024 << 2000000000 << 1;
    }
    void dateSerialOutOfRange() {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QCOMPARE(vbErrorOf([&] { vb::DateSerial(year, month, day); }), vb::kInvalidProcedureCall);
    }

    void serials_data() {
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<double>("serial");
        QTest::newRow("day zero") << QDateTime(QDate(1899, 12, 30), QTime(0, 0)) << 0.0;
        QTest::newRow("noon of day zero") << QDateTime(QDate(1899, 12, 30), QTime(12, 0)) << 0.5;
        QTest::newRow("1 January 1900") << QDateTime(QDate(1900, 1, 1), QTime(0, 0)) << 2.0;
        QTest::newRow("5 December 2024") << QDateTime(QDate(2024, 12, 5), QTime(0, 0)) << 45631.0;
        QTest::newRow("evening") << QDateTime(QDate(2024, 12, 5), QTime(18, 0)) << 45631.75;
        // Before day zero the fraction still counts forward from midnight while the whole part is
        // negative. 29 December 1899 at 06:00 is day -1 and a quarter, written -1.25; a plain
        // count of elapsed days would give -0.75.
        QTest::newRow("before day zero") << QDateTime(QDate(1899, 12, 29), QTime(6, 0)) << -1.25;
    }
    // Each row is checked in both directions, so toSerial and fromSerial have to stay inverses of
    // each other, including below zero.
    void serials() {
        QFETCH(QDateTime, date);
        QFETCH(double, serial);
        QCOMPARE(vb::toSerial(date), serial);
        QCOMPARE(vb::fromSerial(serial), date);
    }

    // The part functions accept text and convert it themselves, day first, so 05/12 gives day 5
    // and month 12. Null raises an error instead of yielding a number.
    void partsOfADate() {
        const QVariant text(QStringLiteral("05/12/2024 14:30:07"));
        QCOMPARE(vb::Day(text), 5);
        QCOMPARE(vb::Month(text), 12);
        QCOMPARE(vb::Year(text), 2024);
        QCOMPARE(vb::Hour(text), 14);
        QCOMPARE(vb::Minute(text), 30);
        QCOMPARE(vb::Second(text), 7);
        QCOMPARE(vbErrorOf([] { vb::Day(vb::Null()); }), vb::kInvalidUseOfNull);
    }

    void nowIsToTheSecond() {
        // Now drops the milliseconds and can therefore be earlier than a clock reading taken just
        // before it: at 10:00:00.900 it returns 10:00:00.000. Moving the lower bound back by one
        // second allows for that.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        const QDateTime now = vb::Now();
        QCOMPARE(now.time().msec(), 0);
        QVERIFY(now >= before && now <= QDateTime::currentDateTime());
        QCOMPARE(vb::Date(), QDate::currentDate());
    }

    // Tests the century rule directly, on both sides of each edge: 29 goes to 2029 and 30 to 1930,
    // 99 goes to 1999 and 100 stays 100. The parsing and DateSerial tables expect the same window.
    void fullYear_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("expected");
        QTest::newRow("0") << 0 << 2000;
        QTest::newRow("29") << 29 << 2029;
        QTest::newRow("30") << 30 << 1930;
        QTest::newRow("99") << 99 << 1999;
        QTest::newRow("100") << 100 << 100;
        QTest::newRow("2024") << 2024 << 2024;
    }
    void fullYear() {
        QFETCH(int, year);
        QFETCH(int, expected);
        QCOMPARE(vb::fullYear(year), expected);
    }
};

// Dates need no window system, so a QCoreApplication is enough. The included moc output supplies
// the meta-object through which QtTest finds the slots.
QTEST_GUILESS_MAIN(TestDates)
#include "tst_Dates.moc"
