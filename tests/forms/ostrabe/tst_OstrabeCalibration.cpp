// The on-screen slip and its calibration window, reached as the component's code reaches them:
// the hidden preview's button draws the slip from FormConfig over the blank slip the first
// start installed, and opens the calibration window over the drawing. The component runs in
// this process through its library, on the BOLDEP connection the data-access manager lends.
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest/QTest>

#include "ComponentFixture.h"
#include "LayoutCheck.h"
#include "OstrabeManager.h"
#include "PdfProbe.h"
#include "PireldaDriver.h"
#include "TestHelpers.h"
#include "ostrabe/Cls_Main.h"
#include "ostrabe/Form1.h"
#include "ostrabe/Frm_Preview.h"
#include "ostrabe/Frm_PrintPrev.h"
#include "ostrabe/Mod_Render.h"
#include "ostrabe/PictureBox.h"
#include "paths/Paths.h"
#include "printing/Printers.h"
#include "ui/DialogScript.h"
#include "ui/MsgBox.h"

using automation::Object;
using pireldadriver::child;
using pireldadriver::onShown;

namespace {

QString prompts(const ui::DialogScript& script) {
    QStringList list;
    for (const ui::ShownDialog& shown : script.shown())
        list << shown.prompt;
    return list.join(u'|').replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

void click(QWidget* window, const char* control) {
    QTest::mouseClick(child<QWidget>(window, control), Qt::LeftButton);
}

// Chooses `field` in the list with the arrow keys, as a clerk does.
void chooseField(QWidget* window, const QString& field) {
    auto* list = child<QComboBox>(window, "Combo1");
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    while (list->currentText() != field && list->currentIndex() < list->count() - 1)
        QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentText(), field);
}

void typeInto(QWidget* window, const char* box, const QString& text) {
    auto* edit = child<QLineEdit>(window, box);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// The box of the image's dark pixels inside `area`; empty when there are none.
QRect ink(const QImage& image, const QRect& area) {
    QRect found;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                found |= QRect(x, y, 1, 1);
    return found;
}

// The box of the dark pixels `image` has inside `area` that `blank` has not.
QRect newInk(const QImage& image, const QImage& blank, const QRect& area) {
    QRect found;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128 && image.pixel(x, y) != blank.pixel(x, y))
                found |= QRect(x, y, 1, 1);
    return found;
}

ostrabe::PictureBox* drawing(QWidget* window) {
    return child<ostrabe::PictureBox>(window, "Picture1");
}

}  // namespace

class TestOstrabeCalibration : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<ComponentFixture> fixture_;
    Object manager_;
    std::unique_ptr<ostrabe::Cls_Main> slips_;

    SqlProbe& db() {
        return fixture_->database(
            fixture_->env().path(QStringLiteral("Formularios/db/boldep.mdb")));
    }
    QPointF stored(const QString& field) {
        const QVariantList row = {field};
        const QPointF at(db().value<double>(
                             QStringLiteral("SELECT ValorX FROM FormConfig WHERE Campo = ?"), row),
                         db().value<double>(
                             QStringLiteral("SELECT ValorY FROM FormConfig WHERE Campo = ?"), row));
        fixture_->closeDatabases();
        return at;
    }
    QImage blankSlip() {
        return QImage(paths::resolve(
                          fixture_->env().path(QStringLiteral("Formularios/FORMS/tp01.crn"))))
            .convertToFormat(QImage::Format_RGB32);
    }

    // The calibration window opened by the hidden preview's button, `steps` driving it.
    static void calibrate(std::function<void(QWidget*)> steps) {
        onShown("Form1", std::move(steps));
        ui::defaultInstance<ostrabe::Frm_PrintPrev>().Command1->click();
    }

private Q_SLOTS:
    void init() {
        fixture_ = std::make_unique<ComponentFixture>(u',');
        QVERIFY2(fixture_->ready(), qPrintable(fixture_->problems().join(u'\n')));
        manager_ = ostrabedriver::startManager(*fixture_);
        QVERIFY(!manager_.isNothing());
        slips_ = std::make_unique<ostrabe::Cls_Main>();
        slips_->setCorvaneConn(
            manager_.call(QStringLiteral("getDataConnectionByEntity"), {QStringLiteral("BOLDEP")})
                .toObject());
        slips_->FRMDIR(fixture_->env().path(QStringLiteral("Formularios")) +
                       QStringLiteral("\\Forms"));
        slips_->PRGPRINTER(printing::pdfPrinterName());
        ostrabe::textosCampos().clear();
    }

    void cleanup() {
        ui::unload<ostrabe::Frm_PrintPrev>();
        slips_.reset();
        manager_.reset();
        fixture_.reset();
    }

    // "Calibrar" arms the pointer; the pointer over the drawing shows its place in the
    // drawing's millimetres and, armed, fills the two boxes; a click there stores the chosen
    // field's place in FormConfig, and the slip is drawn again with the field where the
    // click was. The list holds each field once, after the refresh too.
    void clickSetsPosition() {
        ui::DialogScript script;        // no box may show
        const QPoint target(250, 468);  // empty paper inside the box of the words
        QImage before;
        calibrate([&](QWidget* window) {
            QCOMPARE(window->windowTitle(), QStringLiteral("Scrolling Picture"));
            QCOMPARE(child<QComboBox>(window, "Combo1")->count(), 33);
            ostrabe::PictureBox* picture = drawing(window);
            before = picture->image();
            QCOMPARE(before.size(), blankSlip().size());
            QCOMPARE(LayoutCheck().problems(window).join(u'\n'), QString());
            testing::saveScreenshot(window, QStringLiteral("ostrabe-Form1"));
            chooseField(window, QStringLiteral("BoletaImpar"));
            QCOMPARE(child<QLineEdit>(window, "Text1")->text(), QStringLiteral("103,00"));
            QCOMPARE(child<QLineEdit>(window, "Text2")->text(), QStringLiteral("3,00"));
            click(window, "Cmb_Calibrar");
            QTest::mouseMove(picture, target);
            const double mmX = target.x() / (picture->width() / 177.0);
            const double mmY = target.y() / (picture->height() / 145.0);
            const QString shownX = QString::number(mmX, 'f', 2).replace(u'.', u',');
            const QString shownY = QString::number(mmY, 'f', 2).replace(u'.', u',');
            QCOMPARE(child<QLabel>(window, "lbl_Xpos")->text(), shownX);
            QCOMPARE(child<QLineEdit>(window, "Text1")->text(), shownX);
            QCOMPARE(child<QLineEdit>(window, "Text2")->text(), shownY);
            QTest::mouseClick(picture, Qt::LeftButton, {}, target);
            const QPointF at = stored(QStringLiteral("BoletaImpar"));
            QCOMPARE(QString::number(at.x(), 'f', 2).replace(u'.', u','), shownX);
            QCOMPARE(QString::number(at.y(), 'f', 2).replace(u'.', u','), shownY);
            // The number is drawn from the click on; its old place shows the blank slip.
            const QImage after = drawing(window)->image();
            const QRect number = ink(after, QRect(target, QSize(40, 36)));
            QVERIFY(!number.isEmpty());
            // " 1": the number's leading blank, then its digit, from the point clicked on.
            const QPoint offset = number.topLeft() - target;
            QVERIFY2(
                offset.x() >= 0 && offset.x() <= 15 && offset.y() >= 0 && offset.y() <= 10,
                qPrintable(QStringLiteral("number at %1,%2").arg(number.left()).arg(number.top())));
            QVERIFY(ink(blankSlip(), QRect(target, QSize(40, 36))).isEmpty());
            const QRect oldPlace(before.width() * 103 / 177, before.height() * 3 / 145, 40, 40);
            QCOMPARE(after.copy(oldPlace), blankSlip().copy(oldPlace));
            QVERIFY(before.copy(oldPlace) != blankSlip().copy(oldPlace));
            QCOMPARE(child<QComboBox>(window, "Combo1")->count(), 33);
            click(window, "Cmb_Cerrar");
        });
        QCOMPARE(script.shown().size(), 0);
    }

    // The scroll bars slide the drawing under its frame, the whole way at their ends; the
    // pointer still reads the drawing's own millimetres where the drawing was slid to.
    void scrollBarsSlideTheDrawing() {
        ui::DialogScript script;  // no box may show
        calibrate([&](QWidget* window) {
            ostrabe::PictureBox* picture = drawing(window);
            QWidget* frame = child<QWidget>(window, "Picture2");
            const int hiddenX = picture->width() - frame->width();
            QVERIFY(hiddenX > 0);
            auto* across = child<QScrollBar>(window, "HScroll1");
            across->setFocus();
            QTest::keyClick(across, Qt::Key_End);
            QCOMPARE(picture->x(), -hiddenX);
            const QPoint right(picture->width() - 20, 100);
            QVERIFY(frame->rect().contains(picture->mapTo(frame, right)));
            QTest::mouseMove(picture, right);
            QCOMPARE(child<QLabel>(window, "lbl_Xpos")->text(),
                     QString::number(right.x() / (picture->width() / 177.0), 'f', 2)
                         .replace(u'.', u','));
            QTest::keyClick(across, Qt::Key_Home);
            QCOMPARE(picture->x(), 0);
            auto* down = child<QScrollBar>(window, "VScroll1");
            down->setFocus();
            QTest::keyClick(down, Qt::Key_End);
            QCOMPARE(picture->y(), -qMax(0, picture->height() - frame->height()));
            click(window, "Cmb_Cerrar");
        });
        QCOMPARE(script.shown().size(), 0);
    }

    // A position typed in the boxes is stored by "Calibrar" pressed a second time; an amount
    // ends at 118 mm of the slip whatever its own X. A position that is not a number, a name
    // that matches no row and a write the database refuses say so and leave FormConfig as it
    // was.
    void typedPosition_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<bool>("refused");  // the database refuses every update
        QTest::addColumn<QString>("said");
        QTest::newRow("stored") << "ImporteTotal"
                                << "40"
                                << "60,5" << false << "";
        QTest::newRow("not a number")
            << "ImporteTotal"
            << "40"
            << "6o" << false << "Las coordenadas deben ser numeros en milimetros";
        QTest::newRow("no such field")
            << ""
            << "40"
            << "60" << false << "No se encontro el campo \"\", la posicion no fue guardada";
        QTest::newRow("write refused")
            << "ImporteTotal"
            << "40"
            << "60" << true << "Error sin lugar\n Form1[GuardarCalibrado] ";
    }
    void typedPosition() {
        QFETCH(QString, field);
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(bool, refused);
        QFETCH(QString, said);
        if (refused)
            db().exec(
                QStringLiteral("CREATE TRIGGER lleno BEFORE UPDATE ON FormConfig "
                               "BEGIN SELECT RAISE(ABORT, 'sin lugar'); END"));
        const QString allBefore =
            db().value<QString>(QStringLiteral("SELECT group_concat(Campo || ValorX || ValorY) "
                                               "FROM FormConfig"));
        fixture_->closeDatabases();
        const QPointF was = stored(QStringLiteral("ImporteTotal"));
        ostrabe::textosCampos().insert(QStringLiteral("ImporteTotal"), QStringLiteral("1234,56"));
        ui::DialogScript script;
        if (!said.isEmpty())
            script.answer(ui::vbOK);
        calibrate([&](QWidget* window) {
            if (!field.isEmpty())
                chooseField(window, field);
            click(window, "Cmb_Calibrar");
            typeInto(window, "Text1", x);
            typeInto(window, "Text2", y);
            click(window, "Cmb_Calibrar");
            QVERIFY(!qobject_cast<ostrabe::Form1*>(window)->armed());
            const QImage image = drawing(window)->image();
            const QPointF at = stored(QStringLiteral("ImporteTotal"));
            const double sx = image.width() / 177.0;
            const double sy = image.height() / 145.0;
            // The amount's ink: its right edge at 118 mm, its top at the stored Y.
            const QRect amount =
                newInk(image, blankSlip(),
                       QRect(int(60 * sx), int(at.y() * sy) - 2, int(70 * sx), int(6 * sy)));
            QVERIFY2(!amount.isEmpty(),
                     qPrintable(QStringLiteral("no amount at Y %1").arg(at.y())));
            QVERIFY2(qAbs(amount.right() - 118 * sx) <= 3,
                     qPrintable(QStringLiteral("ends at %1 px").arg(amount.right())));
            click(window, "Cmb_Cerrar");
        });
        QCOMPARE(prompts(script), said);
        QCOMPARE(script.pending(), 0);
        const QString allAfter =
            db().value<QString>(QStringLiteral("SELECT group_concat(Campo || ValorX || ValorY) "
                                               "FROM FormConfig"));
        fixture_->closeDatabases();
        if (said.isEmpty()) {
            QCOMPARE(stored(QStringLiteral("ImporteTotal")), QPointF(40, 60.5));
        } else {
            QCOMPARE(allAfter, allBefore);
            QCOMPARE(stored(QStringLiteral("ImporteTotal")), was);
        }
    }

    // "Imprimir" writes the drawing as a one-bit picture in the component's folder and prints
    // it on the slip's printer, 176 mm across, centred; the print status window gets the
    // printer's line and starts no print of its own; the calibration window closes.
    void printsTheDrawing() {
        ui::DialogScript script;  // no box may show
        calibrate([&](QWidget* window) { click(window, "Cmb_Print"); });
        QCOMPARE(script.shown().size(), 0);
        QVERIFY(!ui::isLoaded<ostrabe::Form1>());
        QVERIFY(!ui::isLoaded<ostrabe::Frm_Preview>());
        QFile bitmap(paths::ownFolder(QStringLiteral("Ostrabe")) + QStringLiteral("/preprint.crn"));
        QVERIFY(bitmap.open(QIODevice::ReadOnly));
        const QByteArray header = bitmap.read(30);
        QCOMPARE(header.left(2), QByteArray("BM"));
        QCOMPARE(int(header.at(28)), 1);
        const QStringList pdfs = pdfprobe::files(fixture_->env().pdfDir());
        QCOMPARE(pdfs.size(), 1);
        const QList<pdfprobe::PageSize> pages = pdfprobe::pageSizes(pdfs.first());
        QCOMPARE(pages.size(), 1);
        const QString png = fixture_->env().path(QStringLiteral("page"));
        pdfprobe::run(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"),
                       QStringLiteral("-singlefile"), pdfs.first(), png});
        const QImage page(png + QStringLiteral(".png"));
        QVERIFY(!page.isNull());
        if (!qEnvironmentVariableIsEmpty("COMEX_SCREENSHOTS"))
            page.save(QStringLiteral(COMEX_TEST_SCREENSHOT_DIR "/ostrabe-Form1-printed.png"));
        // The slip's frame across 176 mm, centred on the sheet.
        const QRect drawn = ink(page, page.rect());
        const double pxPerMm = 50 / 25.4;
        QVERIFY2(qAbs(drawn.width() / pxPerMm - 176 * 173.0 / 177) <= 4,
                 qPrintable(QStringLiteral("%1 mm across").arg(drawn.width() / pxPerMm)));
        QVERIFY(qAbs((drawn.left() + drawn.right()) / 2.0 - page.width() / 2.0) <= 4 * pxPerMm);
    }
};

QTEST_MAIN(TestOstrabeCalibration)
#include "tst_OstrabeCalibration.moc"
