/*
 * Checks how vb::Error carries its number, description and source, both when an error is passed up
 * through callers and when a standard one is built from its number alone. Chaining may change only
 * the source; the standard errors take their description from the number.
 */
#include <QtTest/QTest>

#include "vb/VbError.h"

class TestVbError : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void chainingPutsThePlaceInFront() {
        const vb::Error inner(1111, QStringLiteral("No hay conexión"), QStringLiteral("Plimsoy"));
        // The new place goes before the old source, joined by "::", so the outermost caller is
        // read first.
        const vb::Error outer = inner.chained(QStringLiteral("Grendwall.GVMMain.GetConn"));
        QCOMPARE(outer.number(), 1111);
        QCOMPARE(outer.description(), QStringLiteral("No hay conexión"));
        QCOMPARE(outer.source(), QStringLiteral("Grendwall.GVMMain.GetConn::Plimsoy"));
        // fromStdString reads UTF-8, so the accented ó also shows that what() is encoded that way.
        QCOMPARE(QString::fromStdString(outer.what()), QStringLiteral("No hay conexión"));
    }

    void standardErrorsCarryVbDescriptions_data() {
        QTest::addColumn<long>("number");
        QTest::addColumn<QString>("description");
        // The cast matches the column's declared type, long. Numbers without a text of their own,
        // like 1111 below, get the general description.
        QTest::newRow("5") << long(vb::kInvalidProcedureCall)
                           << QStringLiteral("Invalid procedure call or argument");
        QTest::newRow("6") << long(vb::kOverflow) << QStringLiteral("Overflow");
        QTest::newRow("13") << long(vb::kTypeMismatch) << QStringLiteral("Type mismatch");
        QTest::newRow("94") << long(vb::kInvalidUseOfNull) << QStringLiteral("Invalid use of Null");
        QTest::newRow("unknown") << 1111L
                                 << QStringLiteral("Application-defined or object-defined error");
    }
    void standardErrorsCarryVbDescriptions() {
        QFETCH(long, number);
        QFETCH(QString, description);
        const vb::Error error = vb::Error::standard(number, QStringLiteral("Proyecto"));
        QCOMPARE(error.number(), number);
        QCOMPARE(error.description(), description);
        QCOMPARE(error.source(), QStringLiteral("Proyecto"));
    }
};

QTEST_GUILESS_MAIN(TestVbError)
#include "tst_VbError.moc"
