#include <QtTest/QTest>

#include "EditorDatabase.h"
#include "editorkit/HeaderStore.h"
#include "editorkit/TextLines.h"
#include "vb/VbError.h"

using editors::StoredRow;

namespace {

const QString kCert = QStringLiteral("2/5");

QList<StoredRow> certificate(const QString& name, const db::Param& fob) {
    return {
        StoredRow{"CERTIFICADOS",
                  {"NRO_CERTIFICADO", "COD_TIPO", "DESCRIPCION", "FECHA"},
                  {kCert, 2, name, QDate(2026, 12, 17)}},
        StoredRow{
            "DETALLE_DDJJ", {"NRO_CERTIFICADO", "FACTURA_NRO", "VALOR_FOB"}, {kCert, "A-1", fob}},
        StoredRow{"DETALLE_ANEXOII", {"NRO_CERTIFICADO", "ACUERDO"}, {kCert, "ACE 18"}}};
}

QString repeat(QChar c, int n) {
    return QString(n, c);
}

}  // namespace

class TestHeaderStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void savingTwiceKeepsOneRowEach();
    void failedInsertKeepsStoredRows();
    void sacaEnter_data();
    void sacaEnter();
    void unaLinea();
};

void TestHeaderStore::savingTwiceKeepsOneRowEach() {
    EditorDatabase db;
    editors::replaceRows(db.connection(), kCert, certificate("primero", 1.5));
    editors::replaceRows(db.connection(), kCert, certificate("segundo", 2.5));
    QCOMPARE(db.rows("SELECT DESCRIPCION, FECHA FROM CERTIFICADOS"),
             QStringList{"segundo|2026-12-17"});
    QCOMPARE(db.rows("SELECT FACTURA_NRO, VALOR_FOB FROM DETALLE_DDJJ"), QStringList{"A-1|2.5"});
    QCOMPARE(db.count("SELECT COUNT(*) FROM DETALLE_ANEXOII"), 1);
    QCOMPARE(editors::readRow(db.connection(), "CERTIFICADOS", {"DESCRIPCION", "COD_TIPO"}, kCert),
             (QVariantList{"segundo", 2}));
    QVERIFY(editors::readRow(db.connection(), "CERTIFICADOS", {"DESCRIPCION"}, "2/6").isEmpty());
}

void TestHeaderStore::failedInsertKeepsStoredRows() {
    EditorDatabase db;
    editors::replaceRows(db.connection(), kCert, certificate("guardado", 1.5));
    // The annex insert fails after the header was deleted and inserted again.
    QVERIFY_THROWS_EXCEPTION(
        vb::Error, editors::replaceRows(db.connection(), kCert, certificate("nuevo", "doce")));
    QCOMPARE(db.rows("SELECT DESCRIPCION FROM CERTIFICADOS"), QStringList{"guardado"});
    QCOMPARE(db.rows("SELECT VALOR_FOB FROM DETALLE_DDJJ"), QStringList{"1.5"});
    QCOMPARE(db.count("SELECT COUNT(*) FROM DETALLE_ANEXOII"), 1);
}

void TestHeaderStore::sacaEnter_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("linea1");
    QTest::addColumn<QString>("linea2");
    QTest::addColumn<QString>("linea3");

    QString hundred;
    for (int i = 0; i < 100; ++i) {
        hundred += QChar(QLatin1Char('0' + i % 10));
    }
    QTest::newRow("100 characters")
        << hundred << hundred.left(45) << hundred.mid(45, 45) << hundred.mid(90);
    QTest::newRow("two lines") << "ab\r\ncd"
                               << "ab"
                               << "cd"
                               << "";
    const QString longSecond = repeat('x', 100);
    QTest::newRow("short first line, long second")
        << repeat('a', 10) + "\r\n" + longSecond << repeat('a', 10) << longSecond.left(78)
        << longSecond.mid(78, 22);
    QTest::newRow("135 without breaks")
        << repeat('z', 140) << repeat('z', 45) << repeat('z', 45) << repeat('z', 45);
    QTest::newRow("break right at position 46")
        << repeat('a', 45) + "\r\n" + "bb\r\ncc" << repeat('a', 45) << "bb"
        << "cc";
    QTest::newRow("break right at position 91") << repeat('a', 45) + repeat('b', 45) + "\r\n" + "cc"
                                                << repeat('a', 45) << repeat('b', 45) << "cc";
    const QString invoice = QStringLiteral("Factura ") + repeat('0', 33);
    QTest::newRow("a date the cut would split goes whole to the next line")
        << invoice + " 12/03/26 y otras" << invoice << "12/03/26 y otras"
        << "";
    // Lines the clerk ended with Enter right before the limit are kept as typed.
    QTest::newRow("lines ended by their breaks, with blanks")
        << "uno dos " + repeat('a', 35) + "\r\ntres " + repeat('b', 38) + "\r\ncuatro cinco"
        << "uno dos " + repeat('a', 35) << "tres " + repeat('b', 38) << "cuatro cinco";
    QTest::newRow("a word longer than the line is cut at the limit")
        << "Av " + repeat('x', 60) << "Av " + repeat('x', 42) << repeat('x', 18) << "";
    QTest::newRow("the last line is cut where it ends")
        << repeat('a', 45) + repeat('b', 45) + repeat('c', 40) + " 12/03/26" << repeat('a', 45)
        << repeat('b', 45) << repeat('c', 40) + " 12/0";
    QTest::newRow("three empty lines") << "\r\n\r\n"
                                       << ""
                                       << ""
                                       << "";
    QTest::newRow("empty") << ""
                           << ""
                           << ""
                           << "";
}

void TestHeaderStore::sacaEnter() {
    QFETCH(QString, text);
    QFETCH(QString, linea1);
    QFETCH(QString, linea2);
    QFETCH(QString, linea3);
    const editors::TresLineas lines = editors::SacaEnter(text);
    QCOMPARE(lines.linea1, linea1);
    QCOMPARE(lines.linea2, linea2);
    QCOMPARE(lines.linea3, linea3);
}

void TestHeaderStore::unaLinea() {
    QCOMPARE(editors::unaLinea("uno\r\ndos"), QStringLiteral("uno dos"));
    QCOMPARE(editors::unaLinea("uno\ndos\n"), QStringLiteral("unodos"));
    QCOMPARE(editors::unaLinea("fin\r\n"), QStringLiteral("fin "));
}

QTEST_GUILESS_MAIN(TestHeaderStore)
#include "tst_HeaderStore.moc"
