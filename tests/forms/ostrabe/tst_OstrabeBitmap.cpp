// The slip's bitmap writer: files of 1, 4 and 8 bits a pixel read back by Qt's own reader, pixel
// by pixel, and their headers against the layout every bitmap reader expects.
#include <sys/resource.h>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest/QTest>
#include <csignal>

#include "LayoutCheck.h"
#include "TestEnv.h"
#include "TestHelpers.h"
#include "ostrabe/BmpMain.h"
#include "ostrabe/Mod_BmpOneBit.h"
#include "ostrabe/PictureBox.h"
#include "paths/Paths.h"
#include "ui/DialogScript.h"
#include "ui/MsgBox.h"
#include "vb/VbError.h"

namespace {

quint32 u32(const QByteArray& data, int at) {
    return qFromLittleEndian<quint32>(data.constData() + at);
}
quint16 u16(const QByteArray& data, int at) {
    return qFromLittleEndian<quint16>(data.constData() + at);
}

// A picture whose pixels all lie in the colour table of `bits`, different on every row and
// column, so that a row written upside down or a pixel packed in the wrong place shows.
QImage picture(int width, int height, int bits) {
    const QList<QRgb> colours =
        bits == 1   ? QList<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255)}
        : bits == 4 ? QList<QRgb>{qRgb(0, 0, 0),      qRgb(128, 0, 0),     qRgb(0, 128, 0),
                                  qRgb(0, 0, 255),    qRgb(192, 192, 192), qRgb(255, 255, 0),
                                  qRgb(255, 255, 255)}
                    : QList<QRgb>{qRgb(0, 0, 0),      qRgb(51, 102, 153),  qRgb(255, 0, 204),
                                  qRgb(204, 255, 51), qRgb(255, 255, 255), qRgb(153, 51, 0),
                                  qRgb(0, 204, 102),  qRgb(102, 102, 255), qRgb(255, 153, 51),
                                  qRgb(0, 51, 255)};
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, colours.at((x * 3 + y * 5 + x * y) % colours.size()));
    return image;
}

}  // namespace

class TestOstrabeBitmap : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The file header, the 40-byte information header, the colour table and the rows, bottom
    // row first, each padded with zeros to 4 bytes; Qt reads back every pixel as written.
    void layout_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("rowBytes");
        QTest::addColumn<int>("tableBytes");  // the information header and the colour table
        const int table[] = {0, 48, 0, 0, 104, 0, 0, 0, 1064};
        const int rows[][3] = {{1, 1, 4}, {7, 1, 4}, {8, 1, 4}, {33, 1, 8},
                               {1, 4, 4}, {7, 4, 4}, {8, 4, 4}, {33, 4, 20},
                               {1, 8, 4}, {7, 8, 8}, {8, 8, 8}, {33, 8, 36}};
        for (const auto& r : rows)
            QTest::addRow("%d px, %d bits", r[0], r[1]) << r[0] << r[1] << r[2] << table[r[1]];
    }
    void layout() {
        QFETCH(int, width);
        QFETCH(int, bits);
        QFETCH(int, rowBytes);
        QFETCH(int, tableBytes);
        const int height = 5;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("preprint.bmp"));
        const QImage source = picture(width, height, bits);
        ostrabe::SaveNewBMP(source, path, qint16(bits));

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray data = file.readAll();
        const int imageBytes = height * rowBytes;
        QCOMPARE(data.size(), 14 + tableBytes + imageBytes);
        QCOMPARE(data.left(2), QByteArray("BM"));
        QCOMPARE(u32(data, 2), quint32(14 + tableBytes + imageBytes));
        QCOMPARE(u16(data, 6), quint16(0));
        QCOMPARE(u16(data, 8), quint16(0));
        QCOMPARE(u32(data, 10), quint32(14 + tableBytes));
        QCOMPARE(u32(data, 14), quint32(40));
        QCOMPARE(u32(data, 18), quint32(width));
        QCOMPARE(u32(data, 22), quint32(height));
        QCOMPARE(u16(data, 26), quint16(1));
        QCOMPARE(u16(data, 28), quint16(bits));
        QCOMPARE(u32(data, 30), quint32(0));
        QCOMPARE(u32(data, 34), quint32(imageBytes));
        for (int at : {38, 42, 46, 50})
            QCOMPARE(u32(data, at), quint32(0));
        for (int entry = 0; entry < (1 << bits); ++entry)
            QCOMPARE(int(data.at(54 + entry * 4 + 3)), 0);
        // The bits after the last pixel of each row are zero.
        const int used = width * bits;
        for (int row = 0; row < height; ++row) {
            const int start = 14 + tableBytes + row * rowBytes;
            for (int bit = used; bit < rowBytes * 8; ++bit)
                QVERIFY2(!(quint8(data.at(start + bit / 8)) & (0x80 >> (bit % 8))),
                         qPrintable(QStringLiteral("row %1, bit %2").arg(row).arg(bit)));
        }

        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("bmp"));
        const QImage back = reader.read();
        QVERIFY2(!back.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(back.size(), source.size());
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                QVERIFY2(back.pixel(x, y) == source.pixel(x, y),
                         qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
    }

    // Grey and coloured pixels of a scanned form take the nearest colour of a one-bit file:
    // black or white.
    void oneBitTakesTheNearest() {
        QImage source(4, 1, QImage::Format_RGB32);
        const QRgb in[] = {qRgb(40, 40, 40), qRgb(215, 215, 215), qRgb(200, 30, 30),
                           qRgb(250, 250, 120)};
        for (int x = 0; x < 4; ++x)
            source.setPixel(x, 0, in[x]);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("x.bmp"));
        ostrabe::SaveNewBMP(source, path, 3);  // any other count is one bit
        const QImage back(path);
        QCOMPARE(back.depth(), 1);
        const QRgb out[] = {qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(255, 255, 255)};
        for (int x = 0; x < 4; ++x)
            QCOMPARE(back.pixel(x, 0), out[x]);
    }

    // A save over an existing file replaces it whole; a save that fails half-way (the disk
    // refuses more bytes) leaves the file that was there, and no other file beside it.
    void replacedWholeOrNotAtAll() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("preprint.crn"));
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write(QByteArray(5000, 'x'));
        }
        ostrabe::SaveNewBMP(picture(8, 2, 1), path, 1);
        QCOMPARE(QFileInfo(path).size(), qint64(14 + 48 + 2 * 4));
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        const QByteArray before = kept.readAll();
        kept.close();

        // A file size limit makes the write fail after its first bytes, as a full disk does.
        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        small.rlim_cur = 1000;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        long number = 0;
        try {
            ostrabe::SaveNewBMP(picture(200, 200, 8), path, 8);
        } catch (const vb::Error& e) {
            number = e.number();
        }
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
        QCOMPARE(number, 75L);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), before);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("preprint.crn")});
    }

    // The depth converter: LOAD shows the last one-bit print picture of the component's folder,
    // SAVE writes what it shows as a one-bit bitmap under the name typed in the file dialog;
    // a cancelled dialog writes nothing, a save that fails says so.
    void depthConverter_data() {
        QTest::addColumn<QString>("typed");  // empty: the dialog is cancelled
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("said");
        QTest::newRow("saved") << "copia.bmp" << true << "";
        QTest::newRow("cancelled") << "" << false << "";
        QTest::newRow("no such folder")
            << "falta/copia.bmp" << false
            << "Error Path/File access error\n BmpMain[Command1_Click] ";
    }
    void depthConverter() {
        QFETCH(QString, typed);
        QFETCH(bool, written);
        QFETCH(QString, said);
        TestEnv env;
        const QImage source = picture(33, 5, 1);
        const QString folder = paths::ownFolder(QStringLiteral("Ostrabe"));
        ostrabe::SaveNewBMP(source, folder + QStringLiteral("/preprint.crn"), 1);
        ui::DialogScript script;
        if (!said.isEmpty())
            script.answer(ui::vbOK);
        ostrabe::BmpMain& window = ui::defaultInstance<ostrabe::BmpMain>();
        window.Show();
        QCOMPARE(window.windowTitle(), QStringLiteral("Picture Depth Converter"));
        QCOMPARE(LayoutCheck().problems(&window).join(u'\n'), QString());
        QTest::mouseClick(window.Command2, Qt::LeftButton);
        QCOMPARE(window.Picture1->image().size(), source.size());
        QCOMPARE(window.Picture1->image(), source);
        testing::saveScreenshot(&window, QStringLiteral("ostrabe-BmpMain"));
        testing::onNextModal<QFileDialog>([&](QFileDialog* dialog) {
            if (typed.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->setDirectory(folder);
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            QTest::keyClicks(name, typed);
            QTest::keyClick(name, Qt::Key_Return);
        });
        QTest::mouseClick(window.Command1, Qt::LeftButton);
        window.Unload();
        QStringList prompts;
        for (const ui::ShownDialog& shown : script.shown())
            prompts << shown.prompt;
        QCOMPARE(prompts.join(u'|').replace(QStringLiteral("\r\n"), QStringLiteral("\n")), said);
        const QString saved = folder + QStringLiteral("/copia.bmp");
        QCOMPARE(QFile::exists(saved), written);
        if (written) {
            const QImage back(saved);
            QCOMPARE(back.depth(), 1);
            QCOMPARE(back.convertToFormat(QImage::Format_RGB32), source);
        }
    }
};

QTEST_MAIN(TestOstrabeBitmap)
#include "tst_OstrabeBitmap.moc"
