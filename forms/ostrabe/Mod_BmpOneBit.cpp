/*
 * Encodes an image as a palette bitmap in memory and then writes it in one go. The box overload
 * only fetches the image; the other builds the colour table, the headers and the rows, matching
 * each pixel to its nearest table entry. Table, row size and headers all derive from the same bit
 * count and must agree, or a reader would misplace the pixels.
 */
#include "ostrabe/Mod_BmpOneBit.h"

#include <QHash>
#include <QSaveFile>
#include <QVector>
#include <QtEndian>

#include "ostrabe/PictureBox.h"
#include "paths/Paths.h"
#include "vb/VbError.h"

namespace ostrabe {

namespace {

QVector<QRgb> tablaColores(int bits) {
    QVector<QRgb> table;
    if (bits == 1) {
        table = {qRgb(0, 0, 0), qRgb(255, 255, 255)};
    } else if (bits == 4) {
        table = {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
                 qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
                 qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
                 qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
    } else {
        // The cube takes 6 * 6 * 6 = 216 entries in steps of 51, from 0 to 255. The greys fill the
        // other 40, with i from 1 to 40 giving levels 6 to 248.
        for (int r = 0; r < 6; ++r)
            for (int g = 0; g < 6; ++g)
                for (int b = 0; b < 6; ++b)
                    table << qRgb(r * 51, g * 51, b * 51);
        // Greys between the cube's own, for the scanned forms.
        for (int i = 1; table.size() < 256; ++i)
            table << qRgb(i * 255 / 41, i * 255 / 41, i * 255 / 41);
    }
    return table;
}

// Least sum of squared channel differences. The strict comparison keeps the lower index on a tie;
// the largest sum, 3 * 255 * 255 = 195075, fits an int.
int masCercano(const QVector<QRgb>& table, QRgb pixel) {
    int best = 0;
    int bestDistance = INT_MAX;
    for (int i = 0; i < table.size(); ++i) {
        const int dr = qRed(pixel) - qRed(table[i]);
        const int dg = qGreen(pixel) - qGreen(table[i]);
        const int db = qBlue(pixel) - qBlue(table[i]);
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

void agregar16(QByteArray& out, quint16 value) {
    const quint16 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), 2);
}

void agregar32(QByteArray& out, quint32 value) {
    const quint32 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), 4);
}

}  // namespace

void SaveNewBMP(PictureBox* box, const QString& path, qint16 bits) {
    SaveNewBMP(box->image(), path, bits);
}

void SaveNewBMP(const QImage& source, const QString& path, qint16 bits) {
    const int b = (bits == 4 || bits == 8) ? bits : 1;
    // One 32-bit value per pixel with a fixed alpha, which lets the loop below read a line as QRgb
    // and use it as a hash key.
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const quint32 w = quint32(image.width());
    const quint32 h = quint32(image.height());
    const QVector<QRgb> table = tablaColores(b);
    // Bits rounded up to whole 32-bit words: 33 pixels at 1 bit give (33 + 31) / 32 = 2 words, 8
    // bytes.
    const quint32 rowSize = 4 * ((w * b + 31) / 32);
    const quint32 imageSize = h * rowSize;
    const quint32 infoSize = 40 + 4 * quint32(table.size());

    QByteArray out;
    out.reserve(int(14 + infoSize + imageSize));
    out.append("BM", 2);
    agregar32(out, 14 + infoSize + imageSize);
    agregar16(out, 0);
    agregar16(out, 0);
    // Offset of the pixel rows: 14 + 40 + 2 * 4 = 62 for 1 bit, 118 for 4 bits.
    agregar32(out, 14 + infoSize);
    agregar32(out, 40);
    agregar32(out, w);
    // A positive height means bottom-up rows, which is why the loop below runs from the last line
    // to the first.
    agregar32(out, h);
    agregar16(out, 1);
    agregar16(out, quint16(b));
    agregar32(out, 0);
    agregar32(out, imageSize);
    // Two resolutions left unstated and two colour counts; a zero count stands for the full table
    // of that bit depth.
    for (int i = 0; i < 4; ++i)
        agregar32(out, 0);
    for (QRgb colour : table) {
        out.append(char(qBlue(colour)));
        out.append(char(qGreen(colour)));
        out.append(char(qRed(colour)));
        out.append(char(0));
    }
    const int perByte = 8 / b;
    QHash<QRgb, int> known;  // a scanned form has few colours and many pixels
    for (int y = int(h) - 1; y >= 0; --y) {
        QByteArray row(int(rowSize), '\0');
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (quint32 x = 0; x < w; ++x) {
            auto found = known.constFind(line[x]);
            if (found == known.constEnd())
                found = known.insert(line[x], masCercano(table, line[x]));
            const int index = found.value();
            // The leftmost pixel takes the highest bits: at 4 bits, x = 0 shifts by 4 and x = 1 by
            // 0; at 1 bit the shifts run from 7 to 0.
            const int shift = 8 - b * (int(x % perByte) + 1);
            row[int(x / perByte)] = char(quint8(row[int(x / perByte)]) | quint8(index << shift));
        }
        out.append(row);
    }

    QSaveFile file(paths::toLocal(path));
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.commit())
        throw vb::Error::standard(75);
}

}  // namespace ostrabe
