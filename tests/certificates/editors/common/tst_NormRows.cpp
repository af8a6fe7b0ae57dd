#include <QtTest/QTest>

#include "EditorDatabase.h"
#include "editorkit/NormRows.h"
#include "vb/VbError.h"

using editors::NormRows;

namespace {

const QString kCert = QStringLiteral("9/3");

void norm(EditorDatabase& db, const QString& orden, int page, const QVariant& text = QVariant()) {
    db.connection().execute(
        "INSERT INTO DETALLE_NORMAS (NRO_CERTIFICADO, NRO_ORDEN, DESCRIPCION, PAGINA) "
        "VALUES (?, ?, ?, ?)",
        {kCert, orden, text.isValid() ? db::Param(text.toString()) : db::Param(db::Null), page});
}

QStringList ordenes(const QList<NormRows::Norm>& norms) {
    QStringList result;
    for (const NormRows::Norm& n : norms) {
        result << n.orden;
    }
    return result;
}

const QString kSql =
    QStringLiteral("SELECT NRO_ORDEN, DESCRIPCION, PAGINA FROM DETALLE_NORMAS ORDER BY INGRESO");

}  // namespace

class TestNormRows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pageInOrderOfLeadingNumber();
    void groupKeepsFirstRowTextAndPage();
    void ungroupSplitsEveryMatchingRow();
    void ungroupOfNonNumberWritesNothing();
    void applyTextGrowsLibraryOnce();
    void afterItemDeleted_data();
    void afterItemDeleted();
};

void TestNormRows::pageInOrderOfLeadingNumber() {
    EditorDatabase db;
    norm(db, "10", 1);
    norm(db, "3/4", 1);
    norm(db, "2", 1);
    norm(db, "5", 2);
    NormRows norms(db.connection(), kCert);
    QCOMPARE(ordenes(norms.page(1)), (QStringList{"2", "3/4", "10"}));
    QCOMPARE(ordenes(norms.page(2.5)), QStringList());
    QCOMPARE(ordenes(NormRows(db.connection(), "9/4").page(1)), QStringList());
}

void TestNormRows::groupKeepsFirstRowTextAndPage() {
    EditorDatabase db;
    norm(db, "1", 1, "uno");
    norm(db, "2", 1, "dos");
    norm(db, "3/4", 1, "tres");
    norm(db, "5", 1, "cinco");
    NormRows norms(db.connection(), kCert);
    const QList<NormRows::Norm> page = norms.page(1);
    norms.group({page.at(0), page.at(1), page.at(2)});
    QCOMPARE(db.rows(kSql), (QStringList{"1/2/3/4|uno|1", "5|cinco|1"}));
}

void TestNormRows::ungroupSplitsEveryMatchingRow() {
    EditorDatabase db;
    norm(db, "1/2/3", 2, "texto");
    norm(db, "4/05", 2);
    norm(db, "4/05", 3);
    NormRows norms(db.connection(), kCert);
    norms.ungroup(2, "1/2/3");
    norms.ungroup(2, "4/05");
    QCOMPARE(db.rows(kSql),
             (QStringList{"4/05|<null>|3", "1|texto|2", "2|texto|2", "3|texto|2", "4||2", "5||2"}));
}

void TestNormRows::ungroupOfNonNumberWritesNothing() {
    EditorDatabase db;
    norm(db, "1/x/3", 1, "t");
    NormRows norms(db.connection(), kCert);
    QVERIFY_THROWS_EXCEPTION(vb::Error, norms.ungroup(1, "1/x/3"));
    QCOMPARE(db.rows(kSql), (QStringList{"1/x/3|t|1"}));
}

void TestNormRows::applyTextGrowsLibraryOnce() {
    EditorDatabase db;
    norm(db, "1", 1);
    norm(db, "2", 1);
    NormRows norms(db.connection(), kCert);
    const int before = db.count("SELECT COUNT(*) FROM DESCRIPCION_NORMAS");
    const QList<NormRows::Norm> page = norms.page(1);
    norms.applyText(page.at(0).ingreso, "Decisión 01/09 Art. 3");
    norms.applyText(page.at(1).ingreso, "Decisión 01/09 Art. 3");
    QCOMPARE(db.count("SELECT COUNT(*) FROM DESCRIPCION_NORMAS"), before + 1);
    QVERIFY(norms.library().contains("Decisión 01/09 Art. 3"));
    // An empty text clears the row and adds nothing.
    norms.applyText(page.at(1).ingreso, "");
    QCOMPARE(db.count("SELECT COUNT(*) FROM DESCRIPCION_NORMAS"), before + 1);
    QCOMPARE(db.rows(kSql), (QStringList{"1|Decisión 01/09 Art. 3|1", "2||1"}));
    const QStringList library = norms.library();
    QStringList sorted = library;
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    QCOMPARE(library, sorted);
}

void TestNormRows::afterItemDeleted_data() {
    QTest::addColumn<QString>("orden");
    QTest::addColumn<int>("deleted");
    QTest::addColumn<QString>("after");  // "-" the row goes

    QTest::newRow("the item itself") << "3" << 3 << "-";
    QTest::newRow("a later item") << "4" << 3 << "3";
    QTest::newRow("an earlier item") << "2" << 3 << "2";
    QTest::newRow("group losing a number") << "3/4" << 3 << "3";
    QTest::newRow("group moving down") << "4/6" << 3 << "3/5";
    QTest::newRow("group around the deleted one") << "2/3/4" << 3 << "2/3";
    QTest::newRow("group with nothing left") << "3" << 3 << "-";
    QTest::newRow("earlier numbers kept as written") << "01/5" << 3 << "01/4";
}

void TestNormRows::afterItemDeleted() {
    QFETCH(QString, orden);
    QFETCH(int, deleted);
    QFETCH(QString, after);
    const std::optional<QString> got = NormRows::afterItemDeleted(orden, deleted);
    QCOMPARE(got.value_or(QStringLiteral("-")), after);
}

QTEST_GUILESS_MAIN(TestNormRows)
#include "tst_NormRows.moc"
