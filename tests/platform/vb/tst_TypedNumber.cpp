// What a clerk types into a number box, read the same in a comma locale and a point locale.
#include <QtTest/QTest>

#include "TestEnv.h"
#include "TypedNumberCases.h"
#include "vb/TypedNumber.h"

// Lets the optional travel through a QVariant, which the "whole" column and its QFETCH rely on.
Q_DECLARE_METATYPE(std::optional<double>)

class TestTypedNumber : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void typed_data() {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<double>>("whole");
        QTest::addColumn<double>("leading");
        QList<TypedNumberCase> cases = typedNumberCases();
        // "whole" is the result when the entire text must be a number, "leading" when a numeric
        // start is enough. For "1,500.50" the first mark is taken as the decimal one, so the whole
        // reading fails and the leading one stops at 1,5. Blanks count as 0 under both rules,
        // whereas a lone sign is 0 only under the leading rule.
        cases += {
            {"leading comma", QStringLiteral(",5"), 0.5, 0.5},
            {"trailing mark", QStringLiteral("12,"), 12.0, 12.0},
            {"plus sign", QStringLiteral("+4,5"), 4.5, 4.5},
            {"blanks only", QStringLiteral("   "), 0.0, 0.0},
            {"two commas", QStringLiteral("1,2,3"), std::nullopt, 1.2},
            {"thousands commas", QStringLiteral("1,500.50"), std::nullopt, 1.5},
            {"unit after", QStringLiteral("3,25 kg"), std::nullopt, 3.25},
            {"blank inside", QStringLiteral("1 500"), std::nullopt, 1.0},
            {"sign alone", QStringLiteral("-"), std::nullopt, 0.0},
            {"mark alone", QStringLiteral(","), std::nullopt, 0.0},
        };
        // The text is not converted for the separator: the same typing must give the same number
        // in both locales.
        for (const QChar separator : {QChar(u','), QChar(u'.')}) {
            for (const TypedNumberCase& c : cases) {
                QTest::addRow("%s, locale '%c'", c.name, separator.toLatin1())
                    << separator << c.text << c.whole << c.leading;
            }
        }
    }

    void typed() {
        QFETCH(QChar, separator);
        QFETCH(QString, text);
        QFETCH(std::optional<double>, whole);
        QFETCH(double, leading);
        TestEnv env(separator);
        QCOMPARE(vb::typedNumber(text), whole);
        QCOMPARE(vb::typedNumber(text, vb::TypedNumberRule::LeadingNumber),
                 std::optional<double>(leading));
    }
};

QTEST_GUILESS_MAIN(TestTypedNumber)
#include "tst_TypedNumber.moc"
