/*
 * Draws texts and pictures on a picture box that the caller sets first with ClientPictureBox. The
 * drawing methods reach the box through layout(), which raises an error while no box is set. Texts
 * are handed to the shared TextLayout, while PutImage calls the box's own PaintPicture.
 */
#include "quillan2/Cls_PictureBoxUtilities.h"

#include "automation/Value.h"
#include "ui/MsgBox.h"
#include "vb/VbError.h"

namespace quillan2 {

namespace {
// A bitwise AND of picture and box: a white picture pixel has all bits set and leaves the box as
// it is, a black one turns it black.
constexpr int kSrcAnd = 0x8800C6;
}

const TextLayout& Cls_PictureBoxUtilities::layout() const {
    if (layout_.client().isNothing())
        throw vb::Error::standard(vb::kObjectVariableNotSet, QStringLiteral("Quillan2"));
    return layout_;
}

void Cls_PictureBoxUtilities::ClientPictureBox(const automation::Object& pictureBox) {
    // A refused object raises no error and leaves the client set before it in place.
    if (typeName(pictureBox.qobject()) == QLatin1String("PictureBox"))
        layout_.setClient(pictureBox);
}

void Cls_PictureBoxUtilities::PutText(float X, float Y, QString& s, const QVariant& AlignmentPointX,
                                      const QVariant& AlignmentPointY) {
    layout().PutText(X, Y, s, enumArgument(AlignmentPointX, enmRightToPoint),
                     enumArgument(AlignmentPointY, enmBootomOfPoint));
}

qint32 Cls_PictureBoxUtilities::PrintParagraph(float ParagraphLeft, float ParagraphTop,
                                               float ParagraphWidth, float ParagraphHeight,
                                               QString Text, const QVariant& TextJustify) {
    return layout().PrintParagraph(ParagraphLeft, ParagraphTop, ParagraphWidth, ParagraphHeight,
                                   Text, enumArgument(TextJustify, enmLeft));
}

bool Cls_PictureBoxUtilities::PutImage(float& ImageLeft, float& ImageTop, QVariant& Image,
                                       const QVariant& ShowError) {
    try {
        // layout() is called inside the try, so a missing client also ends as false here instead
        // of reaching the caller as an error. The two missing arguments are the width and height,
        // which leaves the picture unscaled.
        layout().client().call(QStringLiteral("PaintPicture"),
                               {automation::Arg(Image), double(ImageLeft), double(ImageTop),
                                automation::Arg::missing(), automation::Arg::missing(), kSrcAnd});
        return true;
    } catch (const vb::Error& e) {
        // With ShowError omitted the failure is silent and the return value is its one sign.
        if (ShowError.isValid() && automation::Value(ShowError).toBool())
            ui::MsgBox(QStringLiteral("Error in Procedire PutImage: ") + QStringLiteral("\r\n") +
                           e.description(),
                       ui::vbInformation);
        return false;
    }
}

void Cls_PictureBoxUtilities::PrintPage(float& ParagraphLeft, float& ParagraphTop,
                                        float& ParagraphWidth, float& ParagraphHeight,
                                        QString& Text, const QVariant& TextJustify) {
    layout().PrintPage(ParagraphLeft, ParagraphTop, ParagraphWidth, ParagraphHeight, Text,
                       enumArgument(TextJustify, enmLeft));
}

}  // namespace quillan2
