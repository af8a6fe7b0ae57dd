/*
 * Checks the MAIN class directly, without the plug-in layer: swapping decimal separators in text,
 * reading values as numbers or text, and working out percentages and proportions. Most tests are
 * tables, where a function ending in _data fills the rows and its namesake runs once for each row.
 * Every test builds its TestEnv before its MAIN, because the object takes the decimal separator
 * from the regional settings when it is constructed. Input that is no number mostly gives zero,
 * while objects without text and results too large for a double raise vb::Error.
 */
#include <QObject>
#include <QtTest/QTest>
#include <cmath>
#include <functional>

#include "TestEnv.h"
#include "formatting/MAIN.h"
#include "vb/Null.h"
#include "vb/VbError.h"

using jessamy::MAIN;

namespace {

// What a text box hands over when passed as a value: its text.
class FakeTextBox : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Text MEMBER text)
public:
    // MAIN cannot know this local class, so it can reach the text only through the Text property
    // of the meta-object.
    QString text;
};

// A null that still carries the QString type. It must be treated like vb::Null(), and not like a
// plain QVariant(), which the tables call Empty.
QVariant typedNull() {
    return QVariant(QMetaType::fromType<QString>());
}

}  // namespace

class TestMain : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void separatorIsReadAtConstruction_data();
    void separatorIsReadAtConstruction();
    void ponerPuntoDecimal_data();
    void ponerPuntoDecimal();
    void ponerSepDecimal_data();
    void ponerSepDecimal();
    void separatorWrittenByCallerIsUsed();
    void esNumero_data();
    void esNumero();
    void esNumeroReadsATextBoxByItsText();
    void esNull_data();
    void esNull();
    void errors_data();
    void errors();
    void calcularPorcent_data();
    void calcularPorcent();
    void calcularRegla_data();
    void calcularRegla();
    void overflowRaises_data();
    void overflowRaises();
};

void TestMain::separatorIsReadAtConstruction_data() {
    QTest::addColumn<QChar>("separator");
    QTest::newRow("comma") << QChar(',');
    QTest::newRow("point") << QChar('.');
}

void TestMain::separatorIsReadAtConstruction() {
    QFETCH(QChar, separator);
    TestEnv env(separator);
    MAIN main;
    QCOMPARE(main.gv_SEPDEC(), QString(separator));
    // The separator is also a Qt property, so callers by name see the same value.
    QCOMPARE(main.property("gv_SEPDEC").toString(), QString(separator));
    // A later change of the regional settings does not reach an existing object.
    env.setDecimalSeparator(separator == QLatin1Char(',') ? QChar('.') : QChar(','));
    QCOMPARE(main.gv_SEPDEC(), QString(separator));
    // A new object does pick up the changed setting, which proves that the change took effect and
    // the older object kept its own copy.
    QCOMPARE(MAIN().gv_SEPDEC(), separator == QLatin1Char(',') ? QString(".") : QString(","));
}

void TestMain::ponerPuntoDecimal_data() {
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow(", double") << QChar(',') << QVariant(12.5) << "12.5";
    QTest::newRow(", text") << QChar(',') << QVariant("12,5") << "12.5";
    // Only the decimal separator is replaced. The group point stays, so 1.234,5 becomes 1.234.5.
    QTest::newRow(", grouped text") << QChar(',') << QVariant("1.234,5") << "1.234.5";
    QTest::newRow(", negative") << QChar(',') << QVariant("-0,75") << "-0.75";
    QTest::newRow(", integer") << QChar(',') << QVariant(7) << "7";
    QTest::newRow(", letters") << QChar(',') << QVariant("abc") << "0";
    QTest::newRow(", Null") << QChar(',') << vb::Null() << "0";
    QTest::newRow(", typed Null") << QChar(',') << typedNull() << "0";
    QTest::newRow(", empty text") << QChar(',') << QVariant("") << "0";
    // Empty gives empty text, whereas both kinds of Null give 0.
    QTest::newRow(", Empty") << QChar(',') << QVariant() << "";
    QTest::newRow(". double") << QChar('.') << QVariant(12.5) << "12.5";
    QTest::newRow(". text") << QChar('.') << QVariant("12.5") << "12.5";
    QTest::newRow(". small") << QChar('.') << QVariant(0.001) << "0.001";
    // Text has to be a number as a whole; the leading 1 is not picked out.
    QTest::newRow(". letters") << QChar('.') << QVariant("1x") << "0";
}

void TestMain::ponerPuntoDecimal() {
    QFETCH(QChar, separator);
    QFETCH(QVariant, value);
    QFETCH(QString, expected);
    TestEnv env(separator);
    MAIN main;
    // Kept to show that the argument is left alone, unlike in PonerSepDecimal, which writes to it.
    const QVariant before = value;
    QCOMPARE(main.PonerPuntoDecimal(value), expected);
    QCOMPARE(value, before);
}

void TestMain::ponerSepDecimal_data() {
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow(", point text") << QChar(',') << QVariant("12.5") << "12,5";
    QTest::newRow(", double") << QChar(',') << QVariant(12.5) << "12,5";
    // Every point becomes the separator, group points included, so 1.234,5 turns into 1,234,5.
    QTest::newRow(", grouped") << QChar(',') << QVariant("1.234,5") << "1,234,5";
    QTest::newRow(", letters") << QChar(',') << QVariant("abc") << "0";
    QTest::newRow(", Null") << QChar(',') << vb::Null() << "0";
    // A list counts as no number here and gives 0, while EsNull raises error 13 for one.
    QTest::newRow(", list") << QChar(',') << QVariant(QVariantList{1, 2}) << "0";
    // The comma is replaced, not dropped as a group mark: the result is 12.5 and not 125.
    QTest::newRow(". comma text") << QChar('.') << QVariant("12,5") << "12.5";
    QTest::newRow(". double") << QChar('.') << QVariant(12.5) << "12.5";
    QTest::newRow(". integer") << QChar('.') << QVariant(42) << "42";
}

void TestMain::ponerSepDecimal() {
    QFETCH(QChar, separator);
    QFETCH(QVariant, value);
    QFETCH(QString, expected);
    TestEnv env(separator);
    MAIN main;
    QCOMPARE(main.PonerSepDecimal(value), expected);
    // The caller's variable always ends up holding the text.
    QCOMPARE(value.metaType().id(), int(QMetaType::QString));
    QCOMPARE(value.toString(), expected);
}

void TestMain::separatorWrittenByCallerIsUsed() {
    TestEnv env(QChar(','));
    MAIN main;
    // The letter x is no separator in either locale, so it shows which steps use the property and
    // which use the regional settings. setProperty returns true only when the declared property
    // accepts the value.
    QVERIFY(main.setProperty("gv_SEPDEC", QStringLiteral("x")));
    QVariant value(QStringLiteral("1.5"));
    // In the comma locale 1.5 passes as a number, its point being a group mark, and the point is
    // then replaced by the x.
    QCOMPARE(main.PonerSepDecimal(value), QStringLiteral("1x5"));
    // Whether text is a number is decided by the locale, not by the property, so 2x5 is refused
    // and gives 0.
    QCOMPARE(main.PonerPuntoDecimal(QVariant(QStringLiteral("2x5"))), QStringLiteral("0"));
    // 2,5 reads as a number in the locale; its text holds no "x" to replace.
    QCOMPARE(main.PonerPuntoDecimal(QVariant(QStringLiteral("2,5"))), QStringLiteral("2,5"));
    // With an empty separator there is nothing to replace and the text comes back unchanged.
    main.setGv_SEPDEC(QString());
    QCOMPARE(main.PonerPuntoDecimal(QVariant(QStringLiteral("2,5"))), QStringLiteral("2,5"));
}

void TestMain::esNumero_data() {
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<double>("expected");

    // These rows give the same result under either separator. The separator starts each row name,
    // which keeps the names distinct between the two passes.
    for (const QChar sep : {QChar(','), QChar('.')}) {
        const QByteArray s(1, char(sep.unicode()));
        QTest::newRow(s + " Null") << sep << vb::Null() << 0.0;
        QTest::newRow(s + " typed Null") << sep << typedNull() << 0.0;
        QTest::newRow(s + " letters") << sep << QVariant("abc") << 0.0;
        QTest::newRow(s + " empty text") << sep << QVariant("") << 0.0;
        QTest::newRow(s + " blanks around") << sep << QVariant("  7 ") << 7.0;
        QTest::newRow(s + " Empty") << sep << QVariant() << 0.0;
        // True counts as -1, as in Visual Basic.
        QTest::newRow(s + " True") << sep << QVariant(true) << -1.0;
        QTest::newRow(s + " integer") << sep << QVariant(qint64(123456789)) << 123456789.0;
        QTest::newRow(s + " currency") << sep << QVariant("$ 10") << 10.0;
        // A date is not turned into a day number; it gives 0.
        QTest::newRow(s + " date") << sep << QVariant(QDate(2024, 1, 2)) << 0.0;
        QTest::newRow(s + " two signs") << sep << QVariant("--1") << 0.0;
    }
    QTest::newRow(", decimal") << QChar(',') << QVariant("-3,5") << -3.5;
    QTest::newRow(", grouped") << QChar(',') << QVariant("1.234,5") << 1234.5;
    // Points are dropped as group marks even where the digits do not form groups of three, so 12.5
    // reads as 125.
    QTest::newRow(", point groups") << QChar(',') << QVariant("12.5") << 125.0;
    QTest::newRow(", exponent") << QChar(',') << QVariant("1,5E3") << 1500.0;
    QTest::newRow(". decimal") << QChar('.') << QVariant("-3.5") << -3.5;
    QTest::newRow(". grouped") << QChar('.') << QVariant("1,234.5") << 1234.5;
    // Trailing text spoils the whole value: the result is 0, not 3.5.
    QTest::newRow(". trailing text") << QChar('.') << QVariant("3.5 kg") << 0.0;
    QTest::newRow(". two points") << QChar('.') << QVariant("1.2.3") << 0.0;
}

void TestMain::esNumero() {
    QFETCH(QChar, separator);
    QFETCH(QVariant, value);
    QFETCH(double, expected);
    TestEnv env(separator);
    MAIN main;
    QCOMPARE(main.EsNumero(value), expected);
}

void TestMain::esNumeroReadsATextBoxByItsText() {
    TestEnv env(QChar(','));
    MAIN main;
    FakeTextBox box;
    box.text = QStringLiteral("2,5");
    QCOMPARE(main.EsNumero(QVariant::fromValue<QObject*>(&box)), 2.5);
    QCOMPARE(main.EsNull(QVariant::fromValue<QObject*>(&box), QVariant()), QStringLiteral("2,5"));
}

void TestMain::esNull_data() {
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QVariant>("value");
    // An invalid QVariant stands for an argument left out, and then blanks are kept.
    QTest::addColumn<QVariant>("trim");
    QTest::addColumn<QString>("expected");

    QTest::newRow("Null") << QChar(',') << vb::Null() << QVariant() << "";
    QTest::newRow("Null trimmed") << QChar(',') << vb::Null() << QVariant(true) << "";
    QTest::newRow("typed Null") << QChar(',') << typedNull() << QVariant(false) << "";
    QTest::newRow("blanks kept") << QChar(',') << QVariant(" ab ") << QVariant() << " ab ";
    QTest::newRow("blanks kept, false")
        << QChar(',') << QVariant(" ab ") << QVariant(false) << " ab ";
    QTest::newRow("trimmed") << QChar(',') << QVariant(" ab ") << QVariant(true) << "ab";
    QTest::newRow("non-zero trims") << QChar(',') << QVariant("  ab") << QVariant(1) << "ab";
    // Trimming removes spaces only: the trailing space goes and the leading tab stays.
    QTest::newRow("tab is no blank") << QChar(',') << QVariant("\tab ") << QVariant(true) << "\tab";
    QTest::newRow("integer") << QChar(',') << QVariant(3) << QVariant() << "3";
    // Numbers are written with the regional separator, so the same 2.5 gives 2,5 here and 2.5 in
    // the next row.
    QTest::newRow("double ,") << QChar(',') << QVariant(2.5) << QVariant() << "2,5";
    QTest::newRow("double .") << QChar('.') << QVariant(2.5) << QVariant() << "2.5";
    QTest::newRow("Empty") << QChar(',') << QVariant() << QVariant() << "";
    QTest::newRow("Boolean") << QChar(',') << QVariant(false) << QVariant() << "False";
    // Dates are written day first: 9 March 2024 becomes 09/03/2024.
    QTest::newRow("date") << QChar(',') << QVariant(QDate(2024, 3, 9)) << QVariant()
                          << "09/03/2024";
}

void TestMain::esNull() {
    QFETCH(QChar, separator);
    QFETCH(QVariant, value);
    QFETCH(QVariant, trim);
    QFETCH(QString, expected);
    TestEnv env(separator);
    MAIN main;
    QCOMPARE(main.EsNull(value, trim), expected);
}

void TestMain::errors_data() {
    QTest::addColumn<int>("member");  // 0 EsNull, 1 PonerPuntoDecimal, 2 EsNumero
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("number");

    QTest::newRow("EsNull of a list") << 0 << QVariant(QVariantList{1}) << 13;
    // The row stores only a pointer. Making the test object the parent keeps the QObject alive
    // until the row runs and frees it at the end.
    QTest::newRow("EsNull of an object without text")
        << 0 << QVariant::fromValue<QObject*>(new QObject(this)) << 13;
    QTest::newRow("PonerPuntoDecimal of an object without text")
        << 1 << QVariant::fromValue<QObject*>(new QObject(this)) << 13;
    // EsNumero gives 0 for text it cannot read, but an object that has no text to offer is an
    // error.
    QTest::newRow("EsNumero of an object without text")
        << 2 << QVariant::fromValue<QObject*>(new QObject(this)) << 13;
}

void TestMain::errors() {
    QFETCH(int, member);
    QFETCH(QVariant, value);
    QFETCH(int, number);
    TestEnv env(QChar(','));
    MAIN main;
    try {
        if (member == 0)
            main.EsNull(value, QVariant());
        else if (member == 1)
            main.PonerPuntoDecimal(value);
        else
            main.EsNumero(value);
        // Reached only if the call returned normally; QFAIL then ends the test as failed.
        QFAIL("no error raised");
    } catch (const vb::Error& e) {
        QCOMPARE(e.number(), long(number));
        // Conversion errors carry the name twice in their source, whereas the overflow errors
        // tested below carry it once.
        QCOMPARE(e.source(), QStringLiteral("JessamyxDLL -JessamyxDLL"));
        QCOMPARE(e.description(), vb::standardDescription(number));
    }
}

void TestMain::calcularPorcent_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("percent");
    QTest::addColumn<bool>("rest");
    QTest::addColumn<double>("expected");

    // The part is value x percent / 100, here 200 x 10 / 100 = 20, and the rest is the value less
    // that part, 180.
    QTest::newRow("part") << 200.0 << 10.0 << false << 20.0;
    QTest::newRow("rest") << 200.0 << 10.0 << true << 180.0;
    // A zero percent gives 0 even for the rest, where plain subtraction would give 200.
    QTest::newRow("zero percent, rest") << 200.0 << 0.0 << true << 0.0;
    QTest::newRow("zero percent") << 200.0 << 0.0 << false << 0.0;
    QTest::newRow("zero value, rest") << 0.0 << 10.0 << true << 0.0;
    QTest::newRow("fraction") << 33.0 << 2.5 << false << 0.825;
    // The sign carries through: the part is -10, and -50 less -10 is -40.
    QTest::newRow("negative rest") << -50.0 << 20.0 << true << -40.0;
}

void TestMain::calcularPorcent() {
    QFETCH(double, value);
    QFETCH(double, percent);
    QFETCH(bool, rest);
    QFETCH(double, expected);
    TestEnv env;
    MAIN main;
    QCOMPARE(main.CalcularPorcent(value, percent, rest), expected);
}

void TestMain::calcularRegla_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("total");
    QTest::addColumn<double>("reference");
    QTest::addColumn<bool>("rest");
    QTest::addColumn<double>("expected");

    // The share is value x reference / total, here 50 x 1000 / 200 = 250. The rest is taken from
    // the reference, 1000 - 250 = 750.
    QTest::newRow("share") << 50.0 << 200.0 << 1000.0 << false << 250.0;
    QTest::newRow("rest") << 50.0 << 200.0 << 1000.0 << true << 750.0;
    // A zero total gives 0 instead of a division by zero.
    QTest::newRow("zero total") << 50.0 << 0.0 << 1000.0 << false << 0.0;
    QTest::newRow("zero total, rest") << 50.0 << 0.0 << 1000.0 << true << 0.0;
    QTest::newRow("zero reference, rest") << 50.0 << 200.0 << 0.0 << true << 0.0;
    // A zero value gives 0 for the rest too, not the whole reference of 1000.
    QTest::newRow("zero value, rest") << 0.0 << 200.0 << 1000.0 << true << 0.0;
    // Multiplying first keeps 1 x 3 / 3 exact.
    QTest::newRow("multiplication first") << 1.0 << 3.0 << 3.0 << false << 1.0;
}

void TestMain::calcularRegla() {
    QFETCH(double, value);
    QFETCH(double, total);
    QFETCH(double, reference);
    QFETCH(bool, rest);
    QFETCH(double, expected);
    TestEnv env;
    MAIN main;
    QCOMPARE(main.CalcularRegla(value, total, reference, rest), expected);
}

void TestMain::overflowRaises_data() {
    QTest::addColumn<int>("which");
    QTest::newRow("percentage") << 0;
    QTest::newRow("rule of three") << 1;
    QTest::newRow("rule of three, rest") << 2;
}

void TestMain::overflowRaises() {
    QFETCH(int, which);
    TestEnv env;
    MAIN main;
    // The row's number picks the call. A double ends near 1.8e308, so the first two already
    // overflow in the product, 1e318 and 1e309. The third overflows only in the last step: the
    // share is -1e308, and 1e308 less that is 2e308.
    const std::function<double()> calls[] = {
        [&] { return main.CalcularPorcent(1e308, 1e10, false); },
        [&] { return main.CalcularRegla(1e308, 0.5, 10, false); },
        [&] { return main.CalcularRegla(1, -1, 1e308, true); },
    };
    try {
        // The result is ignored, since only the raised error counts; an infinity returned quietly
        // would lead to the failure below.
        calls[which]();
        QFAIL("no overflow raised");
    } catch (const vb::Error& e) {
        QCOMPARE(e.number(), long(vb::kOverflow));
        QCOMPARE(e.source(), QStringLiteral("JessamyxDLL"));
    }
}

// No window system is needed, because the fake text box is a plain QObject and not a widget.
QTEST_GUILESS_MAIN(TestMain)

#include "tst_MAIN.moc"
