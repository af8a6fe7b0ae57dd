/*
 * Runs the VB-style conversions over tables of texts and values and compares each outcome with the
 * result or error number a row expects. A slot named with _data fills the rows, and QtTest then
 * calls the slot of the same name once per row. Tables that could depend on the decimal separator
 * are repeated for every entry of kSeparators, and their slots build a TestEnv with that separator
 * before converting. Calls expected to fail go through vbErrorOf, which turns a vb::Error into its
 * number and gives 0 when nothing is raised.
 */
#include <QDate>
#include <QDateTime>
#include <QtTest/QTest>

#include "TestEnv.h"
#include "VbTestSupport.h"
#include "vb/Conversions.h"
#include "vb/Null.h"

// A typed null, as QSqlQuery returns for a NULL column.
static QVariant sqlNull() {
    // The QVariant has a type but no value, so it is valid and null at once. QVariant() has no
    // type at all and stands for Empty in these tests, which converts to 0 or to empty text
    // instead of raising.
    return QVariant(QMetaType::fromType<QString>());
}

// Holds no members, so rows share nothing through the object and can be run singly. QFETCH finds a
// column by the name of its variable and insists on the same type, so a column and the matching
// fetch have to be changed together.
class TestConversions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Val takes only the point as decimal sign, whatever the locale, so texts and results are the
    // same for both separators: "1,5" stops at the comma and gives 1 even when the comma is the
    // decimal sign. Hexadecimal is signed by its size: &HFFFF fits 16 bits and reads as 65535 -
    // 65536 = -1, while &H10000 needs a 17th bit and stays 65536. Text with no leading number
    // gives 0 and no error.
    void val_data() {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        const struct {
            const char* name;
            const char* text;
            double expected;
        } cases[] = {
            {"blanks anywhere", " 1 2", 12},
            {"tab and line feed", "\t4\n2", 42},
            {"carriage return stops", "3\r4", 3},
            {"slash stops", "2/3", 2},
            {"comma stops", "1,5", 1},
            {"second point stops", "1.2.3", 1.2},
            {"hexadecimal", "&H1F", 31},
            {"hexadecimal lower case", "&hff", 255},
            {"hexadecimal 16-bit is signed", "&HFFFF", -1},
            {"hexadecimal beyond 16 bits", "&H10000", 65536},
            {"hexadecimal 32-bit is signed", "&HFFFFFFFF", -1},
            {"hexadecimal without digits", "&H", 0},
            {"octal", "&O17", 15},
            {"octal without O", "&17", 15},
            {"exponent", "1e3", 1000},
            {"exponent D", "2D2", 200},
            {"negative exponent", "25E-1", 2.5},
            {"exponent without digits", "1e", 1},
            {"exponent sign without digits", "1e+x", 1},
            {"underflow", "1e-400", 0},
            {"empty", "", 0},
            {"letters", "abc", 0},
            {"trailing letters", "-3.5abc", -3.5},
            {"digits after letters ignored", "12abc34", 12},
            {"leading point", ".5", 0.5},
            {"negative leading point", "-.5", -0.5},
            {"plus sign", "+7", 7},
            {"blank after sign", "- 3", -3},
            {"double sign", "--3", 0},
            {"trailing point", "4.", 4},
            {"currency sign", "$5", 0},
        };
        // The texts go in unswapped, unlike in the CDbl table, because the rows have to prove that
        // the separator makes no difference here.
        for (const QChar separator : kSeparators) {
            for (const auto& c : cases) {
                // The separator is part of the row name, which keeps the two rows of one case
                // apart and tells from a failure which setting broke.
                QTest::addRow("%s [%c]", c.name, char(separator.unicode()))
                    << separator << QString::fromUtf8(c.text) << c.expected;
            }
        }
    }
    void val() {
        QFETCH(QChar, separator);
        QFETCH(QString, text);
        QFETCH(double, expected);
        // Built before the call and kept in a named local, so it lives until the row ends. A
        // temporary would be gone before Val runs.
        TestEnv env(separator);
        // QCOMPARE allows doubles a tiny relative difference, so 1.2 need not match to the last
        // bit. Around 0 that allowance vanishes, so the underflow row really demands 0.
        QCOMPARE(vb::Val(text), expected);
    }

    // The failing side of Val. 1e400 is above the largest double, about 1.8e308, and raises, while
    // 1e-400 in the table above quietly becomes 0. &H1FFFFFFFF needs 33 bits, one more than the
    // widest hexadecimal value Val accepts.
    void valOverflow_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("exponent") << QStringLiteral("1e400");
        QTest::newRow("hexadecimal beyond 32 bits") << QStringLiteral("&H1FFFFFFFF");
    }
    void valOverflow() {
        QFETCH(QString, text);
        QCOMPARE(vbErrorOf([&] { vb::Val(text); }), vb::kOverflow);
    }

    // Str always writes a point, keeps a blank where a minus sign would stand and drops the zero
    // before the point, so 0.5 gives " .5" and -0.5 gives "-.5". At most 15 significant digits
    // appear: 0.1 + 0.2 is held as 0.30000000000000004 and comes out as " .3". A whole number of
    // 15 digits is written in full, and 1e15, which has 16, switches to the exponent form.
    void str_data() {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        const struct {
            const char* name;
            double value;
            const char* expected;
        } cases[] = {
            {"positive", 5, " 5"},
            {"negative", -1.5, "-1.5"},
            {"fraction drops the zero", 0.5, " .5"},
            {"negative fraction", -0.5, "-.5"},
            {"zero", 0, " 0"},
            {"no grouping", 1234567.25, " 1234567.25"},
            {"fifteen digits", 123456789012345, " 123456789012345"},
            {"large", 1e15, " 1E+15"},
            {"small", 1e-5, " 1E-05"},
            {"binary noise hidden", 0.1 + 0.2, " .3"},
        };
        // The expected text is not passed through forSeparator, since Str has to give a point
        // under both settings.
        for (const QChar separator : kSeparators) {
            for (const auto& c : cases) {
                QTest::addRow("%s [%c]", c.name, char(separator.unicode()))
                    << separator << c.value << QString::fromUtf8(c.expected);
            }
        }
    }
    void str() {
        QFETCH(QChar, separator);
        QFETCH(double, value);
        QFETCH(QString, expected);
        TestEnv env(separator);
        QCOMPARE(vb::Str(value), expected);
    }

    // Expected texts are written for ","; the "." rows swap the separators.
    void cstr_data() {
        // CStr differs from Str in three ways seen here: it follows the decimal separator, keeps
        // the zero before it and puts no blank before a positive number. Neither function writes
        // grouping signs.
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("expected");
        // The variants keep their C++ types, because CStr chooses by type. 0.1f widened to double
        // is about 0.100000001490116, so it has to be written with the precision of a float to
        // give "0,1". 18000000000000000000 is above the signed 64-bit maximum and would turn
        // negative if read as qlonglong. A date without a time shows no time, and a time alone
        // shows no date.
        const QList<std::tuple<const char*, QVariant, QString>> cases = {
            {"fraction keeps the zero", 0.5, QStringLiteral("0,5")},
            {"negative", -1.25, QStringLiteral("-1,25")},
            {"no grouping", 1234567.5, QStringLiteral("1234567,5")},
            {"whole double", 3.0, QStringLiteral("3")},
            {"integer", 5, QStringLiteral("5")},
            {"64-bit integer", qlonglong(-9000000000), QStringLiteral("-9000000000")},
            {"single precision", 0.1f, QStringLiteral("0,1")},
            {"small integer type", QVariant::fromValue<signed char>(-5), QStringLiteral("-5")},
            {"unsigned", QVariant::fromValue<quint64>(18000000000000000000ULL),
             QStringLiteral("18000000000000000000")},
            {"large", 1e20, QStringLiteral("1E+20")},
            {"small", 1.5e-7, QStringLiteral("1,5E-07")},
            {"true", true, QStringLiteral("True")},
            {"false", false, QStringLiteral("False")},
            {"empty", QVariant(), QString()},
            {"text", QStringLiteral("abc"), QStringLiteral("abc")},
            {"date", QDate(2024, 12, 5), QStringLiteral("05/12/2024")},
            {"date and time", QDateTime(QDate(2024, 12, 5), QTime(14, 30, 5)),
             QStringLiteral("05/12/2024 14:30:05")},
            {"time alone", QTime(6, 0), QStringLiteral("06:00:00")},
        };
        // Only the expected text is swapped. The values are typed and hold no separator, apart
        // from the text "abc", which has none to swap.
        for (const QChar separator : kSeparators) {
            for (const auto& [name, value, expected] : cases) {
                QTest::addRow("%s [%c]", name, char(separator.unicode()))
                    << separator << value << forSeparator(expected, separator);
            }
        }
    }
    void cstr() {
        QFETCH(QChar, separator);
        QFETCH(QVariant, value);
        QFETCH(QString, expected);
        TestEnv env(separator);
        QCOMPARE(vb::CStr(value), expected);
    }

    // Null reaches the conversions in two forms, the VB value itself and the typed null of an
    // empty database field, and both have to behave alike.
    void nullIsInvalidUse_data() {
        QTest::addColumn<QVariant>("null");
        QTest::newRow("vb::Null") << vb::Null();
        QTest::newRow("typed null of a database field") << sqlNull();
    }
    // Null and Empty must stay distinct: Empty converts to 0, False or empty text, whereas Null
    // makes each of these conversions raise. IsNumeric is the exception, as it answers False for
    // Null without raising.
    void nullIsInvalidUse() {
        QFETCH(QVariant, null);
        QVERIFY(vb::isNull(null));
        QVERIFY(!vb::isEmpty(null));
        QCOMPARE(vbErrorOf([&] { vb::CStr(null); }), vb::kInvalidUseOfNull);
        QCOMPARE(vbErrorOf([&] { vb::CDbl(null); }), vb::kInvalidUseOfNull);
        QCOMPARE(vbErrorOf([&] { vb::CInt(null); }), vb::kInvalidUseOfNull);
        QCOMPARE(vbErrorOf([&] { vb::CLng(null); }), vb::kInvalidUseOfNull);
        QCOMPARE(vbErrorOf([&] { vb::CBool(null); }), vb::kInvalidUseOfNull);
        QVERIFY(!vb::IsNumeric(null));
    }

    // Callers pass plain literals; they must reach the locale parsing like any text.
    void literalArguments() {
        // The separator is fixed to a comma because the literals are written for it: "1.234,5"
        // gives 1234.5 only when the point is the grouping sign. C++ ranks the built-in conversion
        // from a char pointer to bool above one to a string class, so an added bool overload could
        // capture such literals and read them as True.
        TestEnv env(QLatin1Char(','));
        QCOMPARE(vb::CDbl("1.234,5"), 1234.5);
        QCOMPARE(vb::CInt("2,5"), 2);
        QVERIFY(vb::IsNumeric("-3"));
        QCOMPARE(vb::CStr(QStringLiteral("x")), QStringLiteral("x"));
    }

    // Catches the error itself instead of using vbErrorOf, which would return the number and lose
    // the description. The number is written out as 13, so a changed constant would not slip
    // through.
    void errorsCarryTheStandardDescription() {
        try {
            vb::CDbl(QStringLiteral("abc"));
            // Reached only when CDbl returns normally. Without it a conversion that raised nothing
            // would pass, since the comparisons sit in the handler.
            QFAIL("no error raised");
        } catch (const vb::Error& e) {
            QCOMPARE(e.number(), 13);
            QCOMPARE(e.description(), QStringLiteral("Type mismatch"));
        }
    }

    // Texts are written for ","; the "." rows swap the separators. error 0: no error.
    void cdbl_data() {
        // CDbl takes the whole text or raises, while Val stops at the first character it can't
        // use: "12abc" is a type mismatch here and 12 there. Grouping signs are dropped wherever
        // they stand before the decimal sign, without checking for groups of three, so "1.5" reads
        // as 15 under a comma. After the decimal sign they are refused, as in "1,2.3".
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<double>("expected");
        QTest::addColumn<long>("error");
        // When the error is not 0 the expected value is only a filler. Dates convert to days since
        // 30 December 1899, so 1 January 1900 is 2 and noon of day zero is 0.5. QVariant() is
        // Empty and gives 0, but QString() is a text without characters and raises a type
        // mismatch.
        const QList<std::tuple<const char*, QVariant, double, long>> cases = {
            {"grouping and decimals", QStringLiteral("1.234,5"), 1234.5, 0},
            {"several groups", QStringLiteral("1.234.567"), 1234567, 0},
            {"grouping sign taken anywhere", QStringLiteral("1.5"), 15, 0},
            {"blanks around", QStringLiteral("  12 "), 12, 0},
            {"negative", QStringLiteral("-3,5"), -3.5, 0},
            {"plus sign", QStringLiteral("+2"), 2, 0},
            {"leading separator", QStringLiteral(",5"), 0.5, 0},
            {"exponent", QStringLiteral("1,5E3"), 1500, 0},
            {"hexadecimal", QStringLiteral("&H1F"), 31, 0},
            {"double", 2.5, 2.5, 0},
            {"integer", 7, 7, 0},
            {"true", true, -1, 0},
            {"false", false, 0, 0},
            {"empty", QVariant(), 0, 0},
            {"date", QDate(1900, 1, 1), 2, 0},
            {"date and time", QDateTime(QDate(1899, 12, 30), QTime(12, 0)), 0.5, 0},
            {"empty text", QString(), 0, vb::kTypeMismatch},
            {"blank text", QStringLiteral("  "), 0, vb::kTypeMismatch},
            {"letters", QStringLiteral("abc"), 0, vb::kTypeMismatch},
            {"trailing letters", QStringLiteral("12abc"), 0, vb::kTypeMismatch},
            {"blank inside", QStringLiteral("1 2"), 0, vb::kTypeMismatch},
            {"separator alone", QStringLiteral(","), 0, vb::kTypeMismatch},
            {"sign alone", QStringLiteral("-"), 0, vb::kTypeMismatch},
            {"exponent without digits", QStringLiteral("1E"), 0, vb::kTypeMismatch},
            {"two decimal separators", QStringLiteral("1,2,3"), 0, vb::kTypeMismatch},
            {"grouping after decimals", QStringLiteral("1,2.3"), 0, vb::kTypeMismatch},
            {"too large", QStringLiteral("1E400"), 0, vb::kOverflow},
        };
        for (const QChar separator : kSeparators) {
            for (const auto& [name, value, expected, error] : cases) {
                // Only texts are swapped. Turning the double 2.5 into text first would test the
                // parser in place of the numeric path, and a date would lose its type.
                const QVariant v = value.typeId() == QMetaType::QString
                                       ? QVariant(forSeparator(value.toString(), separator))
                                       : value;
                QTest::addRow("%s [%c]", name, char(separator.unicode()))
                    << separator << v << expected << error;
            }
        }
    }
    void cdbl() {
        QFETCH(QChar, separator);
        QFETCH(QVariant, value);
        QFETCH(double, expected);
        QFETCH(long, error);
        TestEnv env(separator);
        double actual = 0;
        // The lambda writes the result into a local outside it, so one call yields both the error
        // number and the value. If CDbl raises, the assignment never happens and the 0 remains.
        QCOMPARE(vbErrorOf([&] { actual = vb::CDbl(value); }), error);
        // The value is compared only for rows that convert, since there is no result to check
        // after an error.
        if (error == 0)
            QCOMPARE(actual, expected);
        // IsNumeric agrees with CDbl on texts (dates convert but are not numeric).
        if (value.typeId() == QMetaType::QString)
            QCOMPARE(vb::IsNumeric(value), error == 0);
    }

    // The same value goes through both conversions because they differ only in range: CInt ends at
    // 32767 and CLng at 2147483647. Each has its own error column, so a row can overflow in one
    // and succeed in the other, as 40000 does.
    void cintAndClng_data() {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("cint");
        QTest::addColumn<long>("cintError");
        QTest::addColumn<qint32>("clng");
        QTest::addColumn<long>("clngError");
        // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The range applies to the
        // rounded number, so 32767.5 becomes 32768 and overflows CInt, while -32768.5 becomes
        // -32768 and still fits. Text is parsed first and then rounded the same way:
        // "-1.234.567,5" is -1234567.5 and gives -1234568.
        const QList<std::tuple<const char*, QVariant, int, long, qint32, long>> cases = {
            {"half to even down", 2.5, 2, 0, 2, 0},
            {"half to even up", 3.5, 4, 0, 4, 0},
            {"negative half", -2.5, -2, 0, -2, 0},
            {"negative half up", -3.5, -4, 0, -4, 0},
            {"half of zero", 0.5, 0, 0, 0, 0},
            {"below half", 2.4999, 2, 0, 2, 0},
            {"above half", 2.5001, 3, 0, 3, 0},
            {"text in the locale", QStringLiteral("2,5"), 2, 0, 2, 0},
            {"grouped text", QStringLiteral("-1.234.567,5"), 0, vb::kOverflow, -1234568, 0},
            {"largest integer", QStringLiteral("32767"), 32767, 0, 32767, 0},
            {"rounds past the largest integer", 32767.5, 0, vb::kOverflow, 32768, 0},
            {"smallest integer", -32768.5, -32768, 0, -32768, 0},
            {"beyond integer", QStringLiteral("40000"), 0, vb::kOverflow, 40000, 0},
            {"largest long", 2147483647.0, 0, vb::kOverflow, 2147483647, 0},
            {"beyond long", 2147483648.0, 0, vb::kOverflow, 0, vb::kOverflow},
            {"true", true, -1, 0, -1, 0},
            {"empty", QVariant(), 0, 0, 0, 0},
            {"not a number", QStringLiteral("abc"), 0, vb::kTypeMismatch, 0, vb::kTypeMismatch},
            {"empty text", QString(), 0, vb::kTypeMismatch, 0, vb::kTypeMismatch},
        };
        for (const QChar separator : kSeparators) {
            for (const auto& [name, value, cint, cintError, clng, clngError] : cases) {
                // A text such as "2,5" has to be swapped, or under a point its comma would be a
                // grouping sign and the value 25.
                const QVariant v = value.typeId() == QMetaType::QString
                                       ? QVariant(forSeparator(value.toString(), separator))
                                       : value;
                QTest::addRow("%s [%c]", name, char(separator.unicode()))
                    << separator << v << cint << cintError << clng << clngError;
            }
        }
    }
    // Checks CInt and then CLng on one value, each with its own error, so an overflow in the first
    // does not keep the second from being tested.
    void cintAndClng() {
        QFETCH(QChar, separator);
        QFETCH(QVariant, value);
        QFETCH(int, cint);
        QFETCH(long, cintError);
        QFETCH(qint32, clng);
        QFETCH(long, clngError);
        TestEnv env(separator);
        int i = 0;
        QCOMPARE(vbErrorOf([&] { i = vb::CInt(value); }), cintError);
        if (cintError == 0)
            QCOMPARE(i, cint);
        // A VB Long has 32 bits. The C++ long has 64 on some platforms, so the fixed-width type is
        // used for the column and the result.
        qint32 l = 0;
        QCOMPARE(vbErrorOf([&] { l = vb::CLng(value); }), clngError);
        if (clngError == 0)
            QCOMPARE(l, clng);
    }

    // Texts are written for ","; the "." rows swap the separators.
    void isNumeric_data() {
        // IsNumeric reports whether a value counts as a number and never raises in these rows.
        // Empty is numeric because it converts to 0, while a text without characters is not. A
        // date is not numeric either, although CDbl converts one. ".5" fails under a comma because
        // a grouping sign may not come before the first digit, whereas the CDbl table accepts
        // ",5", which begins with the decimal sign.
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("expected");
        const QList<std::tuple<const char*, QVariant, bool>> cases = {
            {"grouped decimal", QStringLiteral("1.234,5"), true},
            {"blanks around", QStringLiteral(" 12 "), true},
            {"leading sign", QStringLiteral("-3"), true},
            {"blank after sign", QStringLiteral("- 3"), true},
            {"hexadecimal", QStringLiteral("&H1F"), true},
            {"octal", QStringLiteral("&O17"), true},
            {"hexadecimal without digits", QStringLiteral("&H"), false},
            {"hexadecimal with junk", QStringLiteral("&H1G"), false},
            {"exponent", QStringLiteral("1,5e3"), true},
            {"empty text", QString(), false},
            {"letters", QStringLiteral("abc"), false},
            {"trailing letters", QStringLiteral("12abc"), false},
            {"separator alone", QStringLiteral(","), false},
            {"grouping before digits", QStringLiteral(".5"), false},
            {"date text", QStringLiteral("05/12/2024"), false},
            {"empty", QVariant(), true},
            {"number", 5, true},
            {"boolean", true, true},
            {"date", QDate(2024, 1, 1), false},
        };
        for (const QChar separator : kSeparators) {
            for (const auto& [name, value, expected] : cases) {
                const QVariant v = value.typeId() == QMetaType::QString
                                       ? QVariant(forSeparator(value.toString(), separator))
                                       : value;
                QTest::addRow("%s [%c]", name, char(separator.unicode()))
                    << separator << v << expected;
            }
        }
    }
    void isNumeric() {
        QFETCH(QChar, separator);
        QFETCH(QVariant, value);
        QFETCH(bool, expected);
        TestEnv env(separator);
        QCOMPARE(vb::IsNumeric(value), expected);
    }

    // CBool accepts the words True and False in any case, and otherwise a number, where everything
    // but 0 is True. The number is not rounded first: "0,5" is True, although CInt would make it
    // 0.
    void cbool_data() {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("expected");
        QTest::addColumn<long>("error");
        const QList<std::tuple<const char*, QVariant, bool, long>> cases = {
            {"True text", QStringLiteral("True"), true, 0},
            {"false text any case", QStringLiteral("fALSE"), false, 0},
            {"zero text", QStringLiteral("0"), false, 0},
            {"fraction text", QStringLiteral("0,5"), true, 0},
            {"zero", 0, false, 0},
            {"negative", -2.0, true, 0},
            {"empty", QVariant(), false, 0},
            {"letters", QStringLiteral("abc"), false, vb::kTypeMismatch},
        };
        for (const QChar separator : kSeparators) {
            for (const auto& [name, value, expected, error] : cases) {
                const QVariant v = value.typeId() == QMetaType::QString
                                       ? QVariant(forSeparator(value.toString(), separator))
                                       : value;
                QTest::addRow("%s [%c]", name, char(separator.unicode()))
                    << separator << v << expected << error;
            }
        }
    }
    void cbool() {
        QFETCH(QChar, separator);
        QFETCH(QVariant, value);
        QFETCH(bool, expected);
        QFETCH(long, error);
        TestEnv env(separator);
        bool actual = false;
        // As with CDbl, the error number is checked first and the value only when there was none,
        // because the false set before the call would otherwise pass for a result.
        QCOMPARE(vbErrorOf([&] { actual = vb::CBool(value); }), error);
        if (error == 0)
            QCOMPARE(actual, expected);
    }

    // The three functions part ways on negative halves: for -2.5, Int goes down to -3, Fix cuts
    // towards zero to -2, and Round picks the even neighbour, -2. For 3.5 Int and Fix both give 3
    // and Round gives 4. Only doubles are involved, so no separator is needed.
    void intFixRound_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("intPart");
        QTest::addColumn<double>("fixPart");
        QTest::addColumn<double>("rounded");
        QTest::newRow("positive half") << 2.5 << 2.0 << 2.0 << 2.0;
        QTest::newRow("odd half") << 3.5 << 3.0 << 3.0 << 4.0;
        QTest::newRow("negative half") << -2.5 << -3.0 << -2.0 << -2.0;
        QTest::newRow("negative fraction") << -0.5 << -1.0 << 0.0 << 0.0;
        QTest::newRow("whole") << 7.0 << 7.0 << 7.0 << 7.0;
        QTest::newRow("just below whole") << 6.9999 << 6.0 << 6.0 << 7.0;
    }
    void intFixRound() {
        QFETCH(double, value);
        QFETCH(double, intPart);
        QFETCH(double, fixPart);
        QFETCH(double, rounded);
        QCOMPARE(vb::Int(value), intPart);
        QCOMPARE(vb::Fix(value), fixPart);
        QCOMPARE(vb::Round(value), rounded);
    }

    // 0.125 and 0.375 are exact in binary, so they are true ties: 12.5 hundredths go to the even
    // 12 and 37.5 to the even 38. A decimal such as 0.145 has no exact double and would not test
    // the tie rule. A negative digit count raises an error.
    void roundToDigits() {
        QCOMPARE(vb::Round(0.125, 2), 0.12);
        QCOMPARE(vb::Round(0.375, 2), 0.38);
        QCOMPARE(vb::Round(1.2346, 3), 1.235);
        QCOMPARE(vbErrorOf([] { vb::Round(1.5, -1); }), vb::kInvalidProcedureCall);
    }
};

// The guiless main creates a QCoreApplication, so the test needs no display. The moc output is
// included after it because a class with Q_OBJECT declared in a .cpp has its generated code
// compiled in the same unit.
QTEST_GUILESS_MAIN(TestConversions)
#include "tst_Conversions.moc"
