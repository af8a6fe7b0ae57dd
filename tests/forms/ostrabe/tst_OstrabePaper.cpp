// The paper settings opened with F6 from the slip list: the entry chosen is written at once to
// the slip's layout file and shown again at the next opening.
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest/QTest>

#include "ComponentFixture.h"
#include "LayoutCheck.h"
#include "OstrabeDriver.h"
#include "TestHelpers.h"
#include "host/HostSetup.h"
#include "ini/Ini.h"
#include "paths/Paths.h"
#include "ui/DialogScript.h"

using pireldadriver::child;
using pireldadriver::key;
using pireldadriver::onShown;

namespace {

QString layout() {
    return paths::resolve(host::folder() + QStringLiteral("CFG\\BolDep.INI"));
}

// The entry `text` of `list` chosen with the arrow keys and Enter.
void elegir(QWidget* window, const char* list, const QString& text) {
    auto* l = child<QListWidget>(window, list);
    l->setFocus();
    QTest::keyClick(l, Qt::Key_Home);
    while (l->currentItem()->text() != text && l->currentRow() < l->count() - 1)
        QTest::keyClick(l, Qt::Key_Down);
    QCOMPARE(l->currentItem()->text(), text);
    key(window, Qt::Key_Return);
}

}  // namespace

class TestOstrabePaper : public QObject {
    Q_OBJECT
    std::unique_ptr<ComponentFixture> fixture_;
    std::unique_ptr<ostrabedriver::Slip> slip_;

    // F6 in the list, `steps` on the paper settings, Esc there and in the list.
    void ajustes(std::function<void(QWidget*)> steps) {
        slip_->run([&](QWidget* list) {
            onShown("Frm_ConfPapel", [&](QWidget* papel) {
                steps(papel);
                key(papel, Qt::Key_Escape);
            });
            key(list, Qt::Key_F6);
            key(list, Qt::Key_Escape);
        });
    }

private Q_SLOTS:
    void init() {
        fixture_ = std::make_unique<ComponentFixture>(u',');
        QVERIFY2(fixture_->ready(), qPrintable(fixture_->problems().join(u'\n')));
        slip_ = std::make_unique<ostrabedriver::Slip>(*fixture_);
        QVERIFY(slip_->ready());
    }
    void cleanup() {
        slip_.reset();
        fixture_.reset();
    }

    // What the file holds and what the window shows at its opening: the first entry whose text
    // contains the stored value, in list order (vbPRPSA4 is also inside vbPRPSA4Small).
    void abrir_data() {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("shownSize");
        QTest::addColumn<int>("sizeRow");
        QTest::newRow("nothing stored") << QString() << "1 Carta, 216 x 279 mm -vbPRPSLetter" << 0;
        QTest::newRow("A4") << "vbPRPSA4"
                            << "9 A4, 210 x 297 mm -vbPRPSA4" << 8;
        QTest::newRow("edited by hand") << "vbPRPSNinguno" << QString() << 41;
    }
    void abrir() {
        QFETCH(QString, size);
        QFETCH(QString, shownSize);
        QFETCH(int, sizeRow);
        if (!size.isNull())
            QVERIFY(ini::writeString(layout(), QStringLiteral("PRINTERINFO"),
                                     QStringLiteral("PAPERSIZE"), size));
        ui::DialogScript script;  // no box may show
        ajustes([&](QWidget* papel) {
            QCOMPARE(child<QLineEdit>(papel, "Txt_TPCurrentSelected")->text(), shownSize);
            QCOMPARE(child<QListWidget>(papel, "Lst_TamPaper")->currentRow(), sizeRow);
            QCOMPARE(child<QListWidget>(papel, "Lst_TamPaper")->count(), 42);
            QCOMPARE(child<QListWidget>(papel, "Lst_BanPaper")->count(), 12);
            QCOMPARE(child<QLineEdit>(papel, "Txt_BPCurrentSelected")->text(),
                     QStringLiteral("1 Bandeja superior. -vbPRBNUpper"));
            QCOMPARE(LayoutCheck().problems(papel), QStringList());
            testing::saveScreenshot(papel, QStringLiteral("ostrabe-Frm_ConfPapel"));
        });
        QCOMPARE(script.shown().size(), 0);
    }

    // Enter on an entry writes its value under the key in upper case at once; the next
    // opening shows it. The printing's own layout keys are left alone.
    void elegirEntradas() {
        ui::DialogScript script;  // no box may show
        ajustes([](QWidget* papel) {
            elegir(papel, "Lst_TamPaper", QStringLiteral("9 A4, 210 x 297 mm -vbPRPSA4"));
            QCOMPARE(child<QLineEdit>(papel, "Txt_TPCurrentSelected")->text(),
                     QStringLiteral("9 A4, 210 x 297 mm -vbPRPSA4"));
            elegir(papel, "Lst_BanPaper",
                   QStringLiteral("14 Cartucho de cassette adjunto. -vbPRBNCassette"));
        });
        QCOMPARE(
            ini::readString(layout(), QStringLiteral("PRINTERINFO"), QStringLiteral("PaperSize")),
            QStringLiteral("vbPRPSA4"));
        QCOMPARE(
            ini::readString(layout(), QStringLiteral("PRINTERINFO"), QStringLiteral("PaperBin")),
            QStringLiteral("vbPRBNCassette"));
        QFile file(layout());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.contains("PAPERSIZE=vbPRPSA4"));
        QVERIFY(text.contains("COUNT=37"));
        ajustes([](QWidget* papel) {
            QCOMPARE(child<QLineEdit>(papel, "Txt_TPCurrentSelected")->text(),
                     QStringLiteral("9 A4, 210 x 297 mm -vbPRPSA4"));
            QCOMPARE(child<QLineEdit>(papel, "Txt_BPCurrentSelected")->text(),
                     QStringLiteral("14 Cartucho de cassette adjunto. -vbPRBNCassette"));
        });
        QCOMPARE(script.shown().size(), 0);
    }
};

QTEST_MAIN(TestOstrabePaper)
#include "tst_OstrabePaper.moc"
