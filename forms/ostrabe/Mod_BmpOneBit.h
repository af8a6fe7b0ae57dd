#pragma once

#include <QImage>
#include <QString>

namespace ostrabe {

class PictureBox;

// Writes what the box shows as an uncompressed Windows bitmap of 1, 4 or 8 bits a pixel (any
// other count is 1): the 14-byte file header, the 40-byte information header, 2, 16 or 256
// colours (black and white; the 16 standard colours; a 6 x 6 x 6 colour cube and 40 greys),
// then the rows, bottom row first, each padded to 4 bytes. Each pixel takes the nearest
// colour of the table. The file is written beside `path` and renamed into place, so a failure
// leaves what was there; it raises 75 then. Errors reach the caller.
void SaveNewBMP(PictureBox* box, const QString& path, qint16 bits);
void SaveNewBMP(const QImage& image, const QString& path, qint16 bits);

}  // namespace ostrabe
