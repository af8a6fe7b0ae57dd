// The INI and number helpers: the same number whichever decimal mark the clerk typed and
// whichever the locale uses, the INI key rules, the right-aligned field and the host folder.
#include <QtTest/QTest>

#include "TestEnv.h"
#include "formkit/basGlobal.h"
#include "ini/Ini.h"
#include "settings/Settings.h"
#include "ui/DialogScript.h"
#include "ui/MsgBox.h"
#include "vb/Null.h"

// Exercises the number, text, INI and path helpers of the forms namespace as Qt Test slots. A slot
// with a matching _data slot runs once for each row of its table, and the others run once. Where a
// helper may open a message box, a DialogScript supplies the answer beforehand and records what
// was shown. The number helpers take a QVariant and write the cleaned value back into it, so the
// argument is checked as well as the result.
class TestBasGlobal : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void valorex_data() {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("decimals");
        // QTest matches a cell's C++ type against its column, so whole numbers in this column are
        // written 0.0 or 1250.0; a plain 0 would be an int and abort the run.
        QTest::addColumn<double>("number");
        QTest::addColumn<QString>("rewritten");  // the argument afterwards
        // Both separators run the same typed texts, which shows that the result does not depend on
        // the separator while the rewritten text does.
        for (const QChar sep : {QChar(u','), QChar(u'.')}) {
            const QString s(sep);
            const QByteArray tag = "[" + QByteArray(1, char(sep.unicode())) + "] ";
            QTest::newRow(tag + "point") << sep << "12.5" << 0 << 12.5 << "12" + s + "5";
            QTest::newRow(tag + "comma") << sep << "12,5" << 0 << 12.5 << "12" + s + "5";
            // Rounding touches the returned number alone: with 2 decimals the result is 3.14, yet
            // the argument keeps all its digits and changes just its decimal mark.
            QTest::newRow(tag + "rounded") << sep << "3.14159" << 2 << 3.14 << "3" + s + "14159";
            // A count of 0 decimals means no rounding, not rounding to a whole number: 3.14159
            // comes back in full.
            QTest::newRow(tag + "unrounded")
                << sep << "3.14159" << 0 << 3.14159 << "3" + s + "14159";
            // Rounding half to even would give 12.34 here, so this row tells the two rules apart.
            QTest::newRow(tag + "half up") << sep << "12.345" << 2 << 12.35 << "12" + s + "345";
            // Empty text and text that is no number both give 0 and leave "0" in the argument,
            // without a message box.
            QTest::newRow(tag + "empty") << sep << "" << 0 << 0.0 << "0";
            QTest::newRow(tag + "word") << sep << "abc" << 2 << 0.0 << "0";
            QTest::newRow(tag + "whole") << sep << "1250" << 2 << 1250.0 << "1250";
            QTest::newRow(tag + "negative") << sep << "-7.5" << 0 << -7.5 << "-7" + s + "5";
        }
    }
    void valorex() {
        QFETCH(QChar, separator);
        QFETCH(QString, typed);
        QFETCH(int, decimals);
        QFETCH(double, number);
        QFETCH(QString, rewritten);
        TestEnv env(separator);
        forms::gf_SetSeparadorDecimal(QString(separator));
        ui::DialogScript script;
        // The helper rewrites its argument, so it needs a variable of its own; typed stays as
        // fetched.
        QVariant value = typed;
        QCOMPARE(forms::gf_VALORex(value, qint16(decimals)), number);
        QCOMPARE(value.toString(), rewritten);
        QCOMPARE(script.shown().size(), 0);
    }

    // A thousands mark and a decimal mark together are no number: told, and 0.
    void valorexBothMarks_data() {
        QTest::addColumn<QChar>("separator");
        QTest::newRow("comma locale") << QChar(u',');
        QTest::newRow("point locale") << QChar(u'.');
    }
    void valorexBothMarks() {
        QFETCH(QChar, separator);
        TestEnv env(separator);
        forms::gf_SetSeparadorDecimal(QString(separator));
        ui::DialogScript script;
        // The answer has to be queued before the call that opens the box.
        script.answer(ui::vbOK);
        // The text follows the locale's own habit, thousands mark first and decimal mark second,
        // and is still refused.
        QVariant value = separator == u',' ? QStringLiteral("1.250,5") : QStringLiteral("1,250.5");
        QCOMPARE(forms::gf_VALORex(value, 0), 0.0);
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.last().icon, int(ui::vbCritical));
        QVERIFY(script.last().prompt.endsWith(
            QStringLiteral("\r\n\r\nSección [MendrixDLL.basGlobal.gf_VALORex]")));
    }

    void nullexAndNumeroex() {
        TestEnv env(u',');
        QVariant value = vb::Null();
        // Null becomes an empty string in the result and in the argument, so later code can treat
        // the variable as text.
        QCOMPARE(forms::gf_NULLex(value), QString());
        QCOMPARE(value, QVariant(QString()));
        value = QStringLiteral("  texto con blancos  ");
        // Blanks are trimmed at both ends; those between the words stay.
        QCOMPARE(forms::gf_NULLex(value), QStringLiteral("texto con blancos"));
        QCOMPARE(value.toString(), QStringLiteral("texto con blancos"));
        value = QStringLiteral("no es");
        QCOMPARE(forms::gf_NUMEROex(value), 0.0);
        QCOMPARE(value.toString(), QStringLiteral("0"));
        value = QStringLiteral("2,25");
        QCOMPARE(forms::gf_NUMEROex(value), 2.25);
        // A variant that already holds a double passes through with its value intact, although the
        // locale's decimal mark is the comma.
        value = 18450.5;
        QCOMPARE(forms::gf_NUMEROex(value), 18450.5);
    }

    void alinearex_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("aligned");
        QTest::newRow("shorter") << "ab" << 5 << "   ab";
        // Text that is too long loses its right end: "abcdef" at width 4 keeps "abcd". Short text
        // is padded on the left instead, so the result has exactly the width asked for.
        QTest::newRow("longer") << "abcdef" << 4 << "abcd";
        QTest::newRow("equal") << "abcd" << 4 << "abcd";
        QTest::newRow("empty") << "" << 3 << "   ";
    }
    void alinearex() {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QString, aligned);
        QCOMPARE(forms::gf_ALINEARex(text, width), aligned);
    }

    // Keys are written in upper case, looked up in lower case, found whatever their case;
    // a missing file reads as empty and is not created; values are cut at 749 characters.
    void iniKeys() {
        TestEnv env;
        const QString file = env.path(QStringLiteral("datos.ini"));
        // This read must come before the first write, because the next check needs the file to be
        // still absent.
        QCOMPARE(forms::gf_LeerINI(QStringLiteral("IMPO"), QStringLiteral("sc01aX"), file),
                 QString());
        QVERIFY(!QFileInfo::exists(file));
        QVERIFY(forms::gf_GrabarINI(QStringLiteral("IMPO"), QStringLiteral("sc01aX"),
                                    QStringLiteral("12,5"), file));
        QVERIFY(TestEnv::readFile(file).contains("SC01AX=12,5"));
        // The section is also given in another case than it was written in, so neither section nor
        // key depends on case.
        QCOMPARE(forms::gf_LeerINI(QStringLiteral("impo"), QStringLiteral("SC01AX"), file),
                 QStringLiteral("12,5"));
        // 800 characters go in and 749 come back; the write itself still reports success.
        QVERIFY(forms::gf_GrabarINI(QStringLiteral("IMPO"), QStringLiteral("largo"),
                                    QString(800, u'x'), file));
        QCOMPARE(forms::gf_LeerINI(QStringLiteral("IMPO"), QStringLiteral("LARGO"), file),
                 QString(749, u'x'));
        // The folders no/existe do not exist, so the write cannot create the file and reports that
        // by returning false.
        QVERIFY(!forms::gf_GrabarINI(QStringLiteral("IMPO"), QStringLiteral("k"),
                                     QStringLiteral("a"),
                                     env.path(QStringLiteral("no/existe/datos.ini"))));
    }

    void ubicacion() {
        TestEnv env;
        ui::DialogScript script;
        // One answer serves the whole test: the first call finds no setting and shows a box, and
        // the second must show none.
        script.answer(ui::vbOK);
        QCOMPARE(forms::gf_Ubicacion(), QString());
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.last().prompt,
                 QStringLiteral("Error, No se ha podido establecer la ruta de acceso al programa"));
        QVERIFY(settings::SaveSetting(QStringLiteral("CORVANE"), QStringLiteral("DEFAULT"),
                                      QStringLiteral("UBICACION"),
                                      QStringLiteral("C:\\Corvane\\")));
        // The stored path comes back unchanged, with its closing backslash, and the box count
        // stays at 1.
        QCOMPARE(forms::gf_Ubicacion(), QStringLiteral("C:\\Corvane\\"));
        QCOMPARE(script.shown().size(), 1);
    }
};

// Supplies main(). The moc include has to follow the class, because Q_OBJECT is used in a source
// file and the generated code needs the full definition.
QTEST_MAIN(TestBasGlobal)
#include "tst_basGlobal.moc"
