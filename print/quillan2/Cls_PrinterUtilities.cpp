/*
 * Lays out texts on a printer object that the caller sets first with ClientPrinter. The methods
 * fill in the defaults of omitted arguments with enumArgument and leave the drawing to TextLayout,
 * reached through layout().
 */
#include "quillan2/Cls_PrinterUtilities.h"

#include "automation/Value.h"
#include "vb/VbError.h"

namespace quillan2 {

// Only an omitted argument takes the fallback. A given 0 is a valid QVariant and is passed on as
// 0.
int enumArgument(const QVariant& value, int fallback) {
    return value.isValid() ? automation::Value(value).toLong() : fallback;
}

const TextLayout& Cls_PrinterUtilities::layout() const {
    // The test runs at each drawing call, so a call made before ClientPrinter stops here and
    // TextLayout is not asked to draw without a client.
    if (layout_.client().isNothing())
        throw vb::Error::standard(vb::kObjectVariableNotSet, QStringLiteral("Quillan2"));
    return layout_;
}

void Cls_PrinterUtilities::ClientPrinter(const automation::Object& printer) {
    // An object of another type is dropped without an error, and a printer set earlier stays the
    // client.
    if (typeName(printer.qobject()) == QLatin1String("Printer"))
        layout_.setClient(printer);
}

void Cls_PrinterUtilities::PutText(float X, float Y, QString& s, const QVariant& AlignmentPointX,
                                   const QVariant& AlignmentPointY) {
    layout().PutText(X, Y, s, enumArgument(AlignmentPointX, enmRightToPoint),
                     enumArgument(AlignmentPointY, enmBootomOfPoint));
}

qint32 Cls_PrinterUtilities::PrintParagraph(float ParagraphLeft, float ParagraphTop,
                                            float ParagraphWidth, float ParagraphHeight,
                                            QString Text, const QVariant& TextJustify) {
    return layout().PrintParagraph(ParagraphLeft, ParagraphTop, ParagraphWidth, ParagraphHeight,
                                   Text, enumArgument(TextJustify, enmLeft));
}

void Cls_PrinterUtilities::PrintPage(float& ParagraphLeft, float& ParagraphTop,
                                     float& ParagraphWidth, float& ParagraphHeight, QString& Text,
                                     const QVariant& TextJustify) {
    layout().PrintPage(ParagraphLeft, ParagraphTop, ParagraphWidth, ParagraphHeight, Text,
                       enumArgument(TextJustify, enmLeft));
}

}  // namespace quillan2
