/*
 * Pins down the text vb::Format gives for numbers, dates and plain text under a comma and under a
 * point as decimal mark. The data functions pair each case with each separator; the test function
 * of the same name then opens a TestEnv that forces the separator and compares one Format call
 * with the expected text. Number expectations are written once, for the comma, and converted by
 * forSeparator, while date expectations are used as they stand. The TestEnv has to exist before
 * Format runs, because it supplies the separator. Two further tests cover non-finite input and the
 * agreement between Format and formatNumber.
 */
#include <QDate>
#include <QDateTime>
#include <QtTest/QTest>

#include "TestEnv.h"
#include "VbTestSupport.h"
#include "vb/Format.h"
#include "vb/Null.h"

// Qt Test pairs a slot with the slot of the same name plus "_data" and runs it once for each row,
// so renaming one of a pair means renaming the other.
class TestFormat : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Expected texts (and text values) are written for ","; the "." rows swap the separators.
    void numbers_data() {
        // Columns must be declared before the first row, and the values streamed into a row must
        // follow this order and these exact types. QFETCH later looks them up by name.
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        // The rounding rows require halves to go away from zero and the choice to rest on the
        // decimal text: 1.005 is stored as a double slightly below 1.005, so rounding the binary
        // value would give 1,00 where 1,01 is expected. The sign is settled after rounding, so
        // -0.001 in "0.00" gives 0,00. Zeros in a pattern are a minimum, so "00.00" keeps the four
        // integer digits of 1234.5. A comma after the last digit place divides by 1000: 1234567
        // becomes 1234.567 and then 1235. True counts as -1.
        const QList<std::tuple<const char*, QVariant, const char*, QString>> cases = {
            {"two integer digits", 7.5, "00.00", QStringLiteral("07,50")},
            {"negative keeps its sign in front", -7.5, "00.00", QStringLiteral("-07,50")},
            {"more integer digits than places", 1234.5, "00.00", QStringLiteral("1234,50")},
            {"zero with zero places", 0, "00.00", QStringLiteral("00,00")},
            {"half away from zero", 0.125, "0.00", QStringLiteral("0,13")},
            {"negative half away from zero", -0.125, "0.00", QStringLiteral("-0,13")},
            {"decimal text rounds up", 1.005, "0.00", QStringLiteral("1,01")},
            {"decimal text rounds up again", 2.675, "0.00", QStringLiteral("2,68")},
            {"carry into the integer", 9.999, "0.00", QStringLiteral("10,00")},
            {"negative rounding to zero has no sign", -0.001, "0.00", QStringLiteral("0,00")},
            {"unit price", 7, "0.00", QStringLiteral("7,00")},
            {"grouping", 1234567.891, "#,##0.00", QStringLiteral("1.234.567,89")},
            {"grouping after a carry", 999.995, "#,##0.00", QStringLiteral("1.000,00")},
            {"grouping of zero", 0, "#,##0.00", QStringLiteral("0,00")},
            {"grouping of a negative", -1234.5, "#,##0.00", QStringLiteral("-1.234,50")},
            {"grouping of a fraction", 0.5, "#,##0.00", QStringLiteral("0,50")},
            {"weight of zero", 0, "##0.00", QStringLiteral("0,00")},
            {"weight without grouping", 12345.678, "##0.00", QStringLiteral("12345,68")},
            {"four decimals", 0.12345, "0.0000", QStringLiteral("0,1235")},
            {"one whole for four decimals", 1, "0.0000", QStringLiteral("1,0000")},
            {"exchange rate", 12.3456789, "00.000000", QStringLiteral("12,345679")},
            {"three decimals", 3.14159, "00.000", QStringLiteral("03,142")},
            {"version number", 1, "00", QStringLiteral("01")},
            {"two digits round half away", 2.5, "00", QStringLiteral("03")},
            {"long number in two places", 123, "00", QStringLiteral("123")},
            {"one digit", 3.5, "0", QStringLiteral("4")},
            {"hash of zero is empty", 0, "#", QString()},
            {"hash of a number", 5, "#", QStringLiteral("5")},
            {"optional decimals used", 1.123456, "0.0####", QStringLiteral("1,12346")},
            {"optional decimals dropped", 1.5, "0.0####", QStringLiteral("1,5")},
            {"required decimal kept", 2, "0.0####", QStringLiteral("2,0")},
            {"no integer digit", 0.5, "#.##", QStringLiteral(",5")},
            {"percent", 0.25, "0%", QStringLiteral("25%")},
            {"scaling comma", 1234567, "0,", QStringLiteral("1235")},
            {"literal text", 5, "\"US$ \"0.00", QStringLiteral("US$ 5,00")},
            {"escaped literal", 5, "\\#0", QStringLiteral("#5")},
            {"negative section", -5, "0.00;(0.00)", QStringLiteral("(5,00)")},
            {"zero section", 0, "0.00;(0.00);\"cero\"", QStringLiteral("cero")},
            {"positive with sections", 5, "0.00;(0.00);\"cero\"", QStringLiteral("5,00")},
            {"Fixed", 1234.5, "Fixed", QStringLiteral("1234,50")},
            {"Standard", 1234.5, "Standard", QStringLiteral("1.234,50")},
            {"Percent", 0.5, "Percent", QStringLiteral("50,00%")},
            {"General Number", 1234.5, "General Number", QStringLiteral("1234,5")},
            {"integer value", 42, "0.00", QStringLiteral("42,00")},
            {"boolean value", true, "0", QStringLiteral("-1")},
            {"text read in the locale", QStringLiteral("7,5"), "00.00", QStringLiteral("07,50")},
            {"whole text", QStringLiteral("5"), "00.00", QStringLiteral("05,00")},
            {"grouped text", QStringLiteral("1.234,5"), "#,##0.00", QStringLiteral("1.234,50")},
            {"text not a number is kept", QStringLiteral("abc"), "00.00", QStringLiteral("abc")},
            {"empty text is kept", QString(), "00.00", QString()},
            {"empty value counts as 0", QVariant(), "00.00", QStringLiteral("00,00")},
            {"null gives nothing", vb::Null(), "00.00", QString()},
            {"no pattern", 0.5, "", QStringLiteral("0,5")},
        };
        // Running the whole list once per separator shows that the mark comes from the setting and
        // not from the pattern, where "." stands for the decimal mark and "," for grouping in both
        // runs.
        for (const QChar separator : kSeparators) {
            for (const auto& [name, value, pattern, expected] : cases) {
                // Only text values depend on the locale: "1.234,5" has to become "1,234.5" for the
                // point rows, or it would no longer mean the same number. Numbers, the boolean,
                // the empty value and Null pass through unchanged.
                const QVariant v = value.typeId() == QMetaType::QString
                                       ? QVariant(forSeparator(value.toString(), separator))
                                       : value;
                // The separator is part of the row name so that the two runs of a case can be told
                // apart in the results.
                QTest::addRow("%s [%c]", name, char(separator.unicode()))
                    << separator << v << QString::fromUtf8(pattern)
                    << forSeparator(expected, separator);
            }
        }
    }
    void numbers() {
        QFETCH(QChar, separator);
        QFETCH(QVariant, value);
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        // The forced separator applies while env is in scope, so it must be a named local that
        // outlives the Format call below.
        TestEnv env(separator);
        QCOMPARE(vb::Format(value, pattern), expected);
    }

    // Date patterns give the same text under either decimal separator.
    void dates_data() {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        // The two moments are chosen to tell the letters apart. At 14:30:05 on 5 December the hour
        // shows whether the clock is 24 or 12 hours, and month 12 cannot be mistaken for minute
        // 30. The morning one has a single digit in hour, minute and second, so missing zero
        // padding would show.
        const QDateTime afternoon(QDate(2024, 12, 5), QTime(14, 30, 5));
        const QDateTime morning(QDate(2006, 11, 10), QTime(9, 5, 3));
        // The letter m depends on its neighbours: beside hours or seconds it is minutes ("mm:ss"
        // gives 30:05), otherwise month ("dd/mm/yy" gives 12). Letter case does not matter. Month
        // and day names are Spanish. Counting rows: 2024 is a leap year, so 335 days precede
        // December and the 5th is day 340; counting from Sunday, Thursday is weekday 5. Serial
        // numbers count from 30 December 1899, so 2 is 1 January 1900. Text that is no real date,
        // such as 31/02/2024, comes back unchanged instead of raising an error.
        const QList<std::tuple<const char*, QVariant, const char*, QString>> cases = {
            {"key date", afternoon, "yymmdd", QStringLiteral("241205")},
            {"key time upper case", afternoon, "HHMMSS", QStringLiteral("143005")},
            {"key time lower case", afternoon, "hhmmss", QStringLiteral("143005")},
            {"whole key", morning, "yymmdd-HHMMSS", QStringLiteral("061110-090503")},
            {"short year", afternoon, "dd/mm/yy", QStringLiteral("05/12/24")},
            {"upper-case letters", afternoon, "DD/MM/YYYY", QStringLiteral("05/12/2024")},
            {"lower-case letters", afternoon, "dd/mm/yyyy", QStringLiteral("05/12/2024")},
            {"capital M is month", afternoon, "dd/MM/yyyy", QStringLiteral("05/12/2024")},
            {"month abbreviation", afternoon, "DD-MMM-YYYY", QStringLiteral("05-dic-2024")},
            {"January abbreviation", QDate(2024, 1, 2), "DD-MMM-YYYY",
             QStringLiteral("02-ene-2024")},
            {"August abbreviation", QDate(2024, 8, 2), "mmm", QStringLiteral("ago")},
            {"month name", afternoon, "mmmm", QStringLiteral("diciembre")},
            {"day and month without zeros", QDate(2024, 2, 1), "d/m/yyyy",
             QStringLiteral("1/2/2024")},
            {"day name", afternoon, "dddd", QStringLiteral("jueves")},
            {"day abbreviation", QDate(2024, 12, 4), "ddd", QStringLiteral("mié")},
            {"minutes after hours", afternoon, "hh:mm", QStringLiteral("14:30")},
            {"minutes before seconds", afternoon, "mm:ss", QStringLiteral("30:05")},
            {"n is minutes", afternoon, "h:nn", QStringLiteral("14:30")},
            {"twelve hours", afternoon, "hh:nn AM/PM", QStringLiteral("02:30 PM")},
            {"twelve hours lower case", morning, "h:nn am/pm", QStringLiteral("9:05 am")},
            {"one-letter marks", afternoon, "h a/p", QStringLiteral("2 p")},
            {"midnight in twelve hours", QDateTime(QDate(2024, 1, 1), QTime(0, 15)), "h:nn AM/PM",
             QStringLiteral("12:15 AM")},
            {"quoted literal", afternoon, "\"Fecha: \"dd", QStringLiteral("Fecha: 05")},
            {"escaped literal", afternoon, "yyyy\\-mm", QStringLiteral("2024-12")},
            {"quarter", afternoon, "q", QStringLiteral("4")},
            {"day of year", afternoon, "y", QStringLiteral("340")},
            {"weekday from Sunday", afternoon, "w", QStringLiteral("5")},
            {"week of year from Sunday", afternoon, "ww", QStringLiteral("49")},
            {"Short Date", afternoon, "Short Date", QStringLiteral("05/12/2024")},
            {"Long Date", afternoon, "Long Date", QStringLiteral("jueves, 5 de diciembre de 2024")},
            {"Short Time", afternoon, "Short Time", QStringLiteral("14:30")},
            {"Long Time", afternoon, "Long Time", QStringLiteral("14:30:05")},
            {"General Date", afternoon, "General Date", QStringLiteral("05/12/2024 14:30:05")},
            {"date value", QDate(2024, 12, 5), "dd/mm/yyyy hh:nn",
             QStringLiteral("05/12/2024 00:00")},
            {"date text", QStringLiteral("5/12/24"), "dd/mm/yyyy", QStringLiteral("05/12/2024")},
            {"impossible date text is kept", QStringLiteral("31/02/2024"), "dd/mm/yyyy",
             QStringLiteral("31/02/2024")},
            {"number as serial date", 2, "dd/mm/yyyy", QStringLiteral("01/01/1900")},
            {"null gives nothing", vb::Null(), "dd/mm/yyyy", QString()},
        };
        for (const QChar separator : kSeparators) {
            for (const auto& [name, value, pattern, expected] : cases) {
                // Unlike in numbers_data, neither value nor expected text goes through
                // forSeparator: a slash, colon or dash in a date must not change with the decimal
                // mark.
                QTest::addRow("%s [%c]", name, char(separator.unicode()))
                    << separator << value << QString::fromUtf8(pattern) << expected;
            }
        }
    }
    void dates() {
        QFETCH(QChar, separator);
        QFETCH(QVariant, value);
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        TestEnv env(separator);
        QCOMPARE(vb::Format(value, pattern), expected);
    }

    // Infinity and NaN have no digits to lay out, so Format must raise the overflow error and not
    // return text such as "inf". No TestEnv is needed, since no separator reaches a result.
    void nonFiniteNumbersOverflow() {
        QCOMPARE(vbErrorOf([] { vb::Format(qInf(), QStringLiteral("0.00")); }), vb::kOverflow);
        QCOMPARE(vbErrorOf([] { vb::Format(qQNaN(), QStringLiteral("0.00")); }), vb::kOverflow);
    }

    // A value rounded by formatting it and reading it back, as the estimate windows do.
    void roundTripThroughTheLocale_data() {
        QTest::addColumn<QChar>("separator");
        for (const QChar separator : kSeparators)
            QTest::addRow("[%c]", char(separator.unicode())) << separator;
    }
    // The same number goes through both entry points, which must agree on the rounding: 1234.5678
    // becomes 1234,57 without grouping from Format and 1.234,57 with grouping from formatNumber.
    void roundTripThroughTheLocale() {
        QFETCH(QChar, separator);
        TestEnv env(separator);
        const QString text = vb::Format(1234.5678, QStringLiteral("00.00"));
        QCOMPARE(text, forSeparator(QStringLiteral("1234,57"), separator));
        QCOMPARE(vb::formatNumber(1234.5678, QStringLiteral("#,##0.00")),
                 forSeparator(QStringLiteral("1.234,57"), separator));
    }
};

// Runs the tests under a core application without a GUI. The moc include after it is needed
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestFormat)
#include "tst_Format.moc"
