#pragma once

#include <QObject>
#include <QVariant>

#include "automation/Object.h"
#include "quillan2/TextLayout.h"

namespace quillan2 {

// Text layout on the printer object ("Quillan2.Cls_PrinterUtilities"): a text placed relative
// to a point, a paragraph word-wrapped into a box, a text of paragraphs one below the other.
// Positions and sizes are in the printer's present scale; nothing of its scale, font or
// colours is changed.
class Cls_PrinterUtilities : public QObject {
    Q_OBJECT
public:
    // Write-only: the printer to draw on; any object whose type is not "Printer" is ignored.
    Q_INVOKABLE void ClientPrinter(const automation::Object& printer);
    Q_INVOKABLE void PutText(float X, float Y, QString& s,
                             const QVariant& AlignmentPointX = QVariant(),
                             const QVariant& AlignmentPointY = QVariant());
    Q_INVOKABLE qint32 PrintParagraph(float ParagraphLeft, float ParagraphTop, float ParagraphWidth,
                                      float ParagraphHeight, QString Text,
                                      const QVariant& TextJustify = QVariant());
    Q_INVOKABLE void PrintPage(float& ParagraphLeft, float& ParagraphTop, float& ParagraphWidth,
                               float& ParagraphHeight, QString& Text,
                               const QVariant& TextJustify = QVariant());

protected:
    // Raises 91 when no client has been set.
    const TextLayout& layout() const;
    TextLayout layout_;
};

// The optional enumeration arguments: their value, or `fallback` when left out.
int enumArgument(const QVariant& value, int fallback);

}  // namespace quillan2
