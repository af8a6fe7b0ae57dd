#pragma once

#include <QObject>
#include <QVariant>

#include "automation/Object.h"
#include "quillan2/Cls_PrinterUtilities.h"

namespace quillan2 {

// The same text layout on a picture box ("Quillan2.Cls_PictureBoxUtilities"), which can also
// draw a picture over what the box shows.
class Cls_PictureBoxUtilities : public QObject {
    Q_OBJECT
public:
    // Write-only: the picture box to draw on; any object whose type is not "PictureBox" is
    // ignored.
    Q_INVOKABLE void ClientPictureBox(const automation::Object& pictureBox);
    Q_INVOKABLE void PutText(float X, float Y, QString& s,
                             const QVariant& AlignmentPointX = QVariant(),
                             const QVariant& AlignmentPointY = QVariant());
    Q_INVOKABLE qint32 PrintParagraph(float ParagraphLeft, float ParagraphTop, float ParagraphWidth,
                                      float ParagraphHeight, QString Text,
                                      const QVariant& TextJustify = QVariant());
    // Draws the picture (an image or a file name) at its own size with its top-left corner at
    // the point, ANDed with what the box shows; false when it cannot be drawn (with a message
    // when ShowError is true).
    Q_INVOKABLE bool PutImage(float& ImageLeft, float& ImageTop, QVariant& Image,
                              const QVariant& ShowError = QVariant());
    Q_INVOKABLE void PrintPage(float& ParagraphLeft, float& ParagraphTop, float& ParagraphWidth,
                               float& ParagraphHeight, QString& Text,
                               const QVariant& TextJustify = QVariant());

private:
    const TextLayout& layout() const;
    TextLayout layout_;
};

}  // namespace quillan2
