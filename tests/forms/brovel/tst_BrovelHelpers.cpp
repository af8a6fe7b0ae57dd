// The private request's helpers: typed dates, Null defaults, the item dialog's number boxes
// and where the calibration is read from.
#include <QtTest/QTest>

#include "brovel/frmFormularioBrovenzaItems.h"
#include "brovel/modFunciones.h"
#include "brovel/modGlobal.h"
#include "brovel/modImprimir.h"
#include "vb/Locale.h"

using brovel::frmFormularioBrovenzaItems;

// Feeds texts a clerk could type, and folder names, to brovel's helpers and compares the results
// with exact strings or variants; no window is opened. The tests with a _data twin take their rows
// from it, while nullToDefault() states its cases directly. Two things outlive a row: the decimal
// separator in the environment, which init() puts back to a comma, and gFormImagePath in the
// settings, which calibrationFile() overwrites for each row.
class TestBrovelHelpers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each data row too, so the point that itemBoxes() sets for its last
    // row does not reach the test that follows.
    void init() { qputenv("COMEX_DECIMAL_SEPARATOR", ","); }

    void parseTypedDate_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("slashes") << "31/12/1900"
                                 << "31/12/1900";
        QTest::newRow("hyphens") << "05-03-2024"
                                 << "05/03/2024";
        QTest::newRow("eight digits") << "05032024"
                                      << "05/03/2024";
        QTest::newRow("day 32 carries") << "32/01/1900"
                                        << "01/02/1900";
        // Out-of-range parts roll over instead of being refused: month 13 of 2023 is January 2024,
        // as day 32 of January is 1 February above.
        QTest::newRow("month 13 carries") << "01/13/2023"
                                          << "01/01/2024";
        QTest::newRow("six digits, year 29") << "010229"
                                             << "01/02/2029";
        QTest::newRow("six digits, year 30") << "010230"
                                             << "01/02/1930";
        QTest::newRow("letters") << "abcdefgh"
                                 << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("five digits") << "01022"
                                     << "";
        QTest::newRow("ten digits") << "0102202400"
                                    << "";
        QTest::newRow("sign") << "-01022024"
                              << "01/02/2024";
        QTest::newRow("decimal mark") << "0102,2024"
                                      << "";
        QTest::newRow("exponent") << "01022e10"
                                  << "";
        // The digits are taken in pairs without regard to the slashes: 1/2/2024 leaves 122024,
        // read as day 12, month 20, year 24, and month 20 of 2024 carries to August 2025.
        QTest::newRow("one-digit day") << "1/2/2024"
                                       << "12/08/2025";
    }
    void parseTypedDate() {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QCOMPARE(brovel::parseTypedDate(typed), expected);
    }

    void nullToDefault() {
        QCOMPARE(brovel::nullToDefault(QVariant(), QStringLiteral("x"), true),
                 QVariant(QDate(1900, 1, 1)));
        QCOMPARE(brovel::nullToDefault(QVariant(), QStringLiteral("x"), false),
                 QVariant(QStringLiteral("x")));
        // Zero and an empty string are values, not Null, so they come back as they are.
        QCOMPARE(brovel::nullToDefault(0, 5, false), QVariant(0));
        QCOMPARE(brovel::nullToDefault(QString(""), QStringLiteral("x"), false),
                 QVariant(QString("")));
    }

    void itemBoxes_data() {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("weight");
        // The quantity stops at the comma, since Val takes a point alone as decimal mark, while
        // the weight follows the locale: 12 against 12,50.
        QTest::newRow("12,5") << QChar(u',') << "12,5"
                              << "12"
                              << "12,50";
        // In a comma locale the same point is a decimal mark for the quantity but a thousands mark
        // for the weight, hence 12,5 and 125,00.
        QTest::newRow("12.5 read by Val") << QChar(u',') << "12.5"
                                          << "12,5"
                                          << "125,00";
        QTest::newRow("letters") << QChar(u',') << "abc"
                                 << "0"
                                 << "0,00";
        QTest::newRow("empty") << QChar(u',') << ""
                               << "0"
                               << "0,00";
        // Above 32767, so a 16-bit integer could not hold the quantity.
        QTest::newRow("40000") << QChar(u',') << "40000"
                               << "40000"
                               << "40000,00";
        // Too large for a double: both boxes fall back to zero rather than raise an error.
        QTest::newRow("huge exponent") << QChar(u',') << "9e99999"
                                       << "0"
                                       << "0,00";
        QTest::newRow("point locale") << QChar(u'.') << "12.5"
                                      << "12.5"
                                      << "12.50";
    }
    void itemBoxes() {
        QFETCH(QChar, separator);
        QFETCH(QString, typed);
        QFETCH(QString, quantity);
        QFETCH(QString, weight);
        qputenv("COMEX_DECIMAL_SEPARATOR", QString(separator).toUtf8());
        QCOMPARE(frmFormularioBrovenzaItems::normalizedQuantity(typed), quantity);
        QCOMPARE(frmFormularioBrovenzaItems::normalizedWeight(typed), weight);
    }

    // Only the last folder "forms" of the form-image folder becomes "cfg".
    void calibrationFile_data() {
        QTest::addColumn<QString>("formsFolder");
        QTest::addColumn<QString>("expected");
        QTest::newRow("launcher") << "/home/u/Formularios/forms/"
                                  << "/home/u/Formularios/cfg/formularios.ini";
        QTest::newRow("upper case") << "C:\\Formularios\\FORMS\\"
                                    << "C:\\Formularios\\cfg\\formularios.ini";
        QTest::newRow("tree under forms") << "/srv/forms/Formularios/forms/"
                                          << "/srv/forms/Formularios/cfg/formularios.ini";
        // With no folder named forms nothing is replaced and the file is looked for in the folder
        // itself.
        QTest::newRow("no forms") << "/srv/planillas/"
                                  << "/srv/planillas/formularios.ini";
    }
    void calibrationFile() {
        QFETCH(QString, formsFolder);
        QFETCH(QString, expected);
        brovel::settings().gFormImagePath = formsFolder;
        QCOMPARE(brovel::calibrationFile(), expected);
    }
};

QTEST_MAIN(TestBrovelHelpers)
#include "tst_BrovelHelpers.moc"
