// Amounts and positions as a clerk types them: either separator, in a point locale and in a
// comma locale alike.
#include <QtTest/QTest>

#include "TestEnv.h"
#include "common/NumeroTecleado.h"

// Runs numeroTecleado over a table of typed texts, once per decimal separator, so that the same
// text has to give the same number in both environments. Qt Test calls typed once for each row
// that typed_data adds, and each call sets up a TestEnv of its own.
class TestNumeroTecleado : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void typed_data() {
        QTest::addColumn<QChar>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("number");
        for (const QChar locale : {QChar(u'.'), QChar(u',')}) {
            const QByteArray place = locale == u'.' ? "C" : "es_AR";
            QTest::newRow(place + " comma") << locale << "12,5" << 12.5;
            QTest::newRow(place + " point") << locale << "12.5" << 12.5;
            QTest::newRow(place + " blanks") << locale << " 250,5 " << 250.5;
            QTest::newRow(place + " whole") << locale << "7" << 7.0;
            QTest::newRow(place + " empty") << locale << "" << 0.0;
            QTest::newRow(place + " letters") << locale << "abc" << 0.0;
            // Text after the number does not spoil it: 3,25 kg gives 3.25, while abc, with no
            // number to begin with, gives 0.
            QTest::newRow(place + " trailing") << locale << "3,25 kg" << 3.25;
        }
    }
    void typed() {
        QFETCH(QChar, locale);
        QFETCH(QString, text);
        QFETCH(double, number);
        TestEnv env(locale);
        QCOMPARE(forms::numeroTecleado(text), number);
    }
};

QTEST_GUILESS_MAIN(TestNumeroTecleado)
#include "tst_NumeroTecleado.moc"
