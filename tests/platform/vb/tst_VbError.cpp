#include <QtTest/QTest>

#include "vb/VbError.h"

class TestVbError : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void chainingPutsThePlaceInFront() {
        const vb::Error inner(1111, QStringLiteral("No hay conexión"), QStringLiteral("Plimsoy"));
        const vb::Error outer = inner.chained(QStringLiteral("Grendwall.GVMMain.GetConn"));
        QCOMPARE(outer.number(), 1111);
        QCOMPARE(outer.description(), QStringLiteral("No hay conexión"));
        QCOMPARE(outer.source(), QStringLiteral("Grendwall.GVMMain.GetConn::Plimsoy"));
        QCOMPARE(QString::fromStdString(outer.what()), QStringLiteral("No hay conexión"));
    }
};

QTEST_GUILESS_MAIN(TestVbError)
#include "tst_VbError.moc"
