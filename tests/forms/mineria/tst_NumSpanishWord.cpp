// Amounts and whole numbers in Spanish words, under both decimal separators a clerk's locale
// may have; the formatting component gives the separator as it gives it to the forms.
#include <QtTest/QTest>

#include "ComponentFixture.h"
#include "automation/CreateObject.h"
#include "formkit/cls_NumSpanishWord.h"
#include "formkit/mod_Sahred.h"
#include "ui/DialogScript.h"
#include "ui/MsgBox.h"

using automation::Object;
using forms::cls_NumSpanishWord;

namespace {

// Currency names are handed over in the plural, and the expected strings show the singular being
// derived for an amount of one: "Pesos" comes back as "Un Peso".
const QString kPesos = QStringLiteral("Pesos");
const QString kDolares = QStringLiteral("Dolares Estadounidenses");

}  // namespace

// Each test builds its converter from a formatting object that formatting() creates after setting
// the separator on the one shared environment. Qt Test runs the private slots: initTestCase first,
// cleanupTestCase last, and a slot ending in _data fills the table for the slot of the same name,
// whose QFETCH calls must match the table's column names and types. The strings are compared
// exactly, so trailing and double spaces in the expected words count.
class TestNumSpanishWord : public QObject {
    Q_OBJECT
private:
    // Lives from initTestCase to cleanupTestCase. formatting() dereferences it unchecked, so it
    // can only be called between those two.
    std::unique_ptr<TestEnv> env_;

    // Sets the separator before creating the object, so a converter built from the result starts
    // under that separator. The setting stays on the shared environment after the call, so a test
    // that mixes separators depends on the order of its calls.
    Object formatting(QChar separator) {
        env_->setDecimalSeparator(separator);
        return automation::CreateObject(QStringLiteral("Jessamy.MAIN"));
    }

private Q_SLOTS:
    void initTestCase() {
        env_ = std::make_unique<TestEnv>(u',');
        // The environment has to exist before the plugins are registered, and registration has to
        // succeed before CreateObject is used. A problem here fails initTestCase, which makes Qt
        // Test skip the test functions, and the joined list tells which registrations went wrong.
        const QStringList problems = registerDeclaredPlugins();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }
    void cleanupTestCase() { env_.reset(); }

    void amounts_data() {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("words");
        // The rows sit on the edges of the wording. The name turns singular for exactly 1, while
        // 101 gives "Ciento Un Pesos", and "Centavos" stays plural even for 0.01. A half is fifty
        // cents, not five, whereas 12000000.05 gives "Cinco". "de" appears when nothing follows
        // the millions, so 2000000 has it and 1500000 does not; cents do not remove it. A negative
        // amount loses its sign.
        const struct {
            double amount;
            const char* words;
        } cases[] = {
            {0, "Cero Pesos con Cero Centavos"},
            {0.5, "Cero Pesos con Cincuenta Centavos"},
            {0.01, "Cero Pesos con Un Centavos"},
            {1, "Un Peso con Cero Centavos"},
            {15, "Quince Pesos con Cero Centavos"},
            {21, "Veintiun Pesos con Cero Centavos"},
            {100, "Cien Pesos con Cero Centavos"},
            {101, "Ciento Un Pesos con Cero Centavos"},
            {1000, "Mil Pesos con Cero Centavos"},
            {21000, "Veintiun Mil Pesos con Cero Centavos"},
            {100000, "Cien Mil Pesos con Cero Centavos"},
            {101000, "Ciento Un Mil Pesos con Cero Centavos"},
            {100100, "Cien Mil Cien Pesos con Cero Centavos"},
            {101101, "Ciento Un Mil Ciento Un Pesos con Cero Centavos"},
            {1000000, "Un Millón de Pesos con Cero Centavos"},
            {1500000, "Un Millón Quinientos Mil Pesos con Cero Centavos"},
            {2000000, "Dos Millones de Pesos con Cero Centavos"},
            {2345678,
             "Dos Millones Trescientos Cuarenta y Cinco Mil Seiscientos Setenta y Ocho "
             "Pesos con Cero Centavos"},
            {12000000.05, "Doce Millones de Pesos con Cinco Centavos"},
            {1234.5, "Mil Doscientos Treinta y Cuatro Pesos con Cincuenta Centavos"},
            {26, "Veintiseis Pesos con Cero Centavos"},
            {-35, "Treinta y Cinco Pesos con Cero Centavos"},
        };
        // Each case runs once per separator with the same expected words: 22 cases make 44 rows.
        // The separator may change how the amount is split into units and cents, but never the
        // result.
        for (QChar separator : {QChar(u','), QChar(u'.')})
            for (const auto& c : cases)
                QTest::addRow("%s under '%c'", QByteArray::number(c.amount, 'f', 2).constData(),
                              separator.toLatin1())
                    << separator << c.amount << QString::fromUtf8(c.words);
    }
    void amounts() {
        QFETCH(QChar, separator);
        QFETCH(double, amount);
        QFETCH(QString, words);
        cls_NumSpanishWord n(formatting(separator));
        // Checked before the wording, so a separator that was not picked up fails here and is not
        // mistaken for an error in the words.
        QCOMPARE(n.decimalSeparator(), QString(separator));
        // The cents and name order arguments are left out; the expected strings rely on the
        // defaults writing the cents in words and the name after the number.
        QCOMPARE(n.ConvertCurrencyToSpanish(amount, kPesos, false), words);
    }

    // The certificate's form: the name first, the cents over 100, and no "de" after millions.
    void options_data() {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<bool>("feminine");
        QTest::addColumn<bool>("centsNum");
        QTest::addColumn<bool>("nameFirst");
        QTest::addColumn<QString>("words");
        // With the name first, two spaces stand before "con", and callers get them as they are.
        // The singular still applies in that position: 1 gives "Dolar Estadounidense Un  con
        // 00/100". "PESOS" stays unchanged for 1, because the singular leaves capitals alone, as
        // the singular test also expects. The feminine flag reaches the hundreds too: 200 gives
        // "Doscientas Libras".
        const struct {
            double amount;
            const char* currency;
            bool feminine, centsNum, nameFirst;
            const char* words;
        } cases[] = {
            {1234.5, "Pesos", false, true, true,
             "Pesos Mil Doscientos Treinta y Cuatro  con 50/100"},
            {1234.5, "Pesos", false, true, false,
             "Mil Doscientos Treinta y Cuatro Pesos con 50/100"},
            {1234.5, "Pesos", false, false, true,
             "Pesos Mil Doscientos Treinta y Cuatro  con Cincuenta Centavos"},
            {1, "Libras", true, false, false, "Una Libra con Cero Centavos"},
            {200, "Libras", true, false, false, "Doscientas Libras con Cero Centavos"},
            {1, "PESOS", false, false, false, "Un PESOS con Cero Centavos"},
            {16, "Dolares Estadounidenses", false, false, false,
             "Dieciseis Dolares Estadounidenses con Cero Centavos"},
            {26, "Dolares Estadounidenses", false, false, false,
             "Veintiseis Dolares Estadounidenses con Cero Centavos"},
            {1, "Dolares Estadounidenses", false, false, false,
             "Un Dolar Estadounidense con Cero Centavos"},
            {1, "Dolares Estadounidenses", false, true, true,
             "Dolar Estadounidense Un  con 00/100"},
            {1000000, "Dolares Estadounidenses", false, false, false,
             "Un Millón de Dolares Estadounidenses con Cero Centavos"},
            {1000000, "Dolares Estadounidenses", false, true, true,
             "Dolares Estadounidenses Un Millón  con 00/100"},
            {12000000, "Dolares Estadounidenses", false, true, true,
             "Dolares Estadounidenses Doce Millones  con 00/100"},
        };
        for (QChar separator : {QChar(u','), QChar(u'.')})
            for (const auto& c : cases)
                QTest::addRow("%s %s%s%s under '%c'",
                              QByteArray::number(c.amount, 'f', 2).constData(), c.currency,
                              c.centsNum ? " /100" : "", c.nameFirst ? " name first" : "",
                              separator.toLatin1())
                    << separator << c.amount << QString::fromLatin1(c.currency) << c.feminine
                    << c.centsNum << c.nameFirst << QString::fromUtf8(c.words);
    }
    void options() {
        QFETCH(QChar, separator);
        QFETCH(double, amount);
        QFETCH(QString, currency);
        QFETCH(bool, feminine);
        QFETCH(bool, centsNum);
        QFETCH(bool, nameFirst);
        QFETCH(QString, words);
        cls_NumSpanishWord n(formatting(separator));
        QCOMPARE(n.ConvertCurrencyToSpanish(amount, currency, feminine, centsNum, nameFirst),
                 words);
    }

    // The feminine flag of the last amount stays for the whole numbers written after it.
    void feminineFlagKept() {
        cls_NumSpanishWord n(formatting(u','));
        // A new converter starts out masculine, before any amount has set the flag.
        QCOMPARE(n.IntNumToSpanish(201), QStringLiteral("Doscientos Un "));
        // Called only for its effect on the flag, so the result is dropped. The flag comes from
        // the argument, not from the currency name: a masculine currency passed with true still
        // makes 201 "Doscientas Una".
        n.ConvertCurrencyToSpanish(16, kDolares, true);
        QCOMPARE(n.IntNumToSpanish(201), QStringLiteral("Doscientas Una "));
        QCOMPARE(n.ConvertCurrencyToSpanish(1, QStringLiteral("Libras"), true),
                 QStringLiteral("Una Libra con Cero Centavos"));
        QCOMPARE(n.IntNumToSpanish(1), QStringLiteral("Una "));
        // Passing false is what brings the masculine forms back; the whole number calls in between
        // leave the flag as it was.
        n.ConvertCurrencyToSpanish(1, kDolares, false);
        QCOMPARE(n.IntNumToSpanish(201), QStringLiteral("Doscientos Un "));
    }

    void wholeNumbers_data() {
        QTest::addColumn<qint32>("number");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("splitWords");
        // Zero gives no words at all here, whereas an amount of 0 reads "Cero Pesos". Code that
        // uses the whole number methods directly has to handle zero itself.
        QTest::newRow("zero") << 0 << QString() << QString();
        QTest::newRow("negative") << -35 << QStringLiteral("Treinta y Cinco ")
                                  << QStringLiteral("Treinta y Cinco ");
        QTest::newRow("seven digits") << 2345678
                                      << QStringLiteral(
                                             "Dos Millones Trescientos Cuarenta y Cinco "
                                             "Mil Seiscientos Setenta y Ocho ")
                                      << QStringLiteral(
                                             "Dos Millones Trescientos Cuarenta y "
                                             "Cinco Mil Seiscientos Setenta y Ocho ");
        // Eight digits repeat the scale word; cut at the millions they read as Spanish.
        QTest::newRow("twelve million") << 12000000 << QStringLiteral("Diez Millones Dos Millones ")
                                        << QStringLiteral("Doce Millones ");
        QTest::newRow("twelve million and some")
            << 12000500 << QStringLiteral("Diez Millones Dos Millones Quinientos ")
            << QStringLiteral("Doce Millones Quinientos ");
        // The top of the qint32 range. The first form names 2, 1, 4 and 7 each with its own scale
        // word; the second cuts 2147483647 into 2147 and 483647 and writes "Millones" once, after
        // "Dos Mil Ciento Cuarenta y Siete".
        QTest::newRow("largest") << 2147483647
                                 << QStringLiteral(
                                        "Dos Billones Cien Millones Cuarenta Millones Siete "
                                        "Millones Cuatrocientos Ochenta y Tres Mil Seiscientos "
                                        "Cuarenta y Siete ")
                                 << QStringLiteral(
                                        "Dos Mil Ciento Cuarenta y Siete Millones Cuatrocientos "
                                        "Ochenta y Tres Mil Seiscientos Cuarenta y Siete ");
    }
    void wholeNumbers() {
        QFETCH(qint32, number);
        QFETCH(QString, words);
        QFETCH(QString, splitWords);
        cls_NumSpanishWord n(formatting(u','));
        QCOMPARE(n.IntNumToSpanish(number), words);
        // This method takes the digits as text, so the negative row also checks that a leading
        // minus sign is dropped.
        QCOMPARE(n.wordsSplitAtMillions(QString::number(number)), splitWords);
        // A Spanish billón is a million millions, far beyond 32 bits, so the word can't be right
        // for any number in this table. Checking it apart from the expected text also covers rows
        // added later.
        QVERIFY(
            !n.wordsSplitAtMillions(QString::number(number)).contains(QLatin1String("Billones")));
    }

    // The deposit slip's build keeps one separator for all its instances: the newest wins.
    void sharedSeparator() {
        cls_NumSpanishWord first(formatting(u','), cls_NumSpanishWord::SeparatorScope::Shared);
        // Built with the default scope between the two shared instances, to show that such a
        // converter keeps its own separator. This is also why the other tests, which use the
        // default scope, don't disturb one another.
        cls_NumSpanishWord own(formatting(u','));
        QCOMPARE(first.decimalSeparator(), QStringLiteral(","));
        // Creating the second shared instance changes what the first one reports, although nothing
        // is called on the first.
        cls_NumSpanishWord second(formatting(u'.'), cls_NumSpanishWord::SeparatorScope::Shared);
        QCOMPARE(first.decimalSeparator(), QStringLiteral("."));
        QCOMPARE(second.decimalSeparator(), QStringLiteral("."));
        QCOMPARE(own.decimalSeparator(), QStringLiteral(","));
        // Converts under the new shared separator: 2.5 has to split into "Dos" and fifty cents.
        QCOMPARE(second.ConvertCurrencyToSpanish(2.5, kPesos, false),
                 QStringLiteral("Dos Pesos con Cincuenta Centavos"));
    }

    void withoutFormattingObject() {
        const Object nothing;
        // The braces matter: with parentheses the macro's statement would declare a new variable
        // called nothing instead of passing the empty object to the constructor.
        QVERIFY_THROWS_EXCEPTION(vb::Error, cls_NumSpanishWord{nothing});
    }

    void singular_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("singular");
        // The ending removed depends on the word: "Reales" loses "es", but "Libras" and
        // "Estadounidenses" lose only the "s". In a name of two words both change. A lone "s"
        // becomes empty, so the result can be empty even when the name was not.
        QTest::newRow("pesos") << "Pesos"
                               << "Peso";
        QTest::newRow("dollars") << "Dolares Estadounidenses"
                                 << "Dolar Estadounidense";
        QTest::newRow("reais") << "Reales"
                               << "Real";
        QTest::newRow("pounds") << "Libras"
                                << "Libra";
        QTest::newRow("capitals") << "PESOS"
                                  << "PESOS";
        QTest::newRow("no plural") << "Yen"
                                   << "Yen";
        QTest::newRow("one letter") << "s"
                                    << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void singular() {
        QFETCH(QString, name);
        QFETCH(QString, singular);
        QCOMPARE(forms::Singular(name), singular);
    }

    void replaceHelpers() {
        QString text = QStringLiteral("xaab");
        // The first replacement turns "xaab" into "xab", which holds "ab" again across the join; a
        // single pass would stop there instead of reaching "xb".
        forms::ReplaceAll(text, QStringLiteral("ab"), QStringLiteral("b"));
        QCOMPARE(text, QStringLiteral("xb"));  // searched again from the start

        text = QStringLiteral("Un Un");
        // The replacement contains the searched text, so looking again from the start without a
        // guard would find "Un" inside "Una" for ever.
        forms::ReplaceAll(text, QStringLiteral("Un"), QStringLiteral("Una"));
        QCOMPARE(text, QStringLiteral("Una Una"));  // no endless search

        text = QStringLiteral("abcdef");
        // The position counts from 1, and the searched text only supplies the length to remove:
        // two characters from position 2 are "bc", replaced by "Z" although "xy" occurs nowhere.
        forms::ReplaceStringFrom(text, QStringLiteral("xy"), QStringLiteral("Z"), 2);
        QCOMPARE(text, QStringLiteral("aZdef"));  // whatever stands at the position

        ui::DialogScript script;
        // The answer is queued before the call, because position 0 makes ReplaceStringFrom show a
        // message box.
        script.answer(ui::vbOK);
        text = QStringLiteral("abc");
        forms::ReplaceStringFrom(text, QStringLiteral("a"), QStringLiteral("Z"), 0);
        // Position 0 lies before the first character, so the text stays as it was even though "a"
        // is there to be found. The message ends with the procedure's name, and only that ending
        // is compared.
        QCOMPARE(text, QStringLiteral("abc"));
        QVERIFY(script.last().prompt.endsWith(QStringLiteral(" Mod_SahRed[ReplaceStringFrom] ")));
    }
};

// Supplies main() and runs the slots. The class is declared in a .cpp file, so the moc output has
// to be included after it to define what Q_OBJECT declares.
QTEST_MAIN(TestNumSpanishWord)
#include "tst_NumSpanishWord.moc"
