#pragma once

#include <QString>

#include "automation/Object.h"

namespace quillan2 {

// Where a text goes relative to a point (enmPutText).
enum enmPutText : int {
    enmLeftToPoint = 0,    // horizontally: the text ends at the point
    enmCenterPoint = 1,    // the text is centred on the point
    enmRightToPoint = 2,   // horizontally: the text starts at the point
    enmBootomOfPoint = 3,  // vertically: the text's top is at the point
    enmTopOfPoint = 4      // vertically: the text's bottom is at the point
};

// How the lines of a paragraph sit in its width (enmTextJustify).
enum enmTextJustify : int { enmLeft = 0, enmRight = 1, enmCenter = 2, enmComplete = 3 };

// Lays text out on a drawing surface that it drives by member name, the way the surface's own
// callers would: CurrentX and CurrentY, TextWidth and TextHeight in the surface's present font
// and scale, and Print. It never changes the surface's scale, font or colours.
class TextLayout {
public:
    void setClient(const automation::Object& client) { client_ = client; }
    const automation::Object& client() const { return client_; }

    void PutText(float x, float y, const QString& s, int alignX = enmRightToPoint,
                 int alignY = enmBootomOfPoint) const;
    // Word-wraps one paragraph into the box; the number of lines printed (at least 1).
    qint32 PrintParagraph(float left, float top, float width, float height, const QString& text,
                          int justify = enmLeft) const;
    // The paragraphs of `text` (split at CR LF) one below the other.
    void PrintPage(float left, float top, float width, float height, const QString& text,
                   int justify = enmLeft) const;

private:
    float textWidth(const QString& s) const;
    float textHeight(const QString& s) const;
    void PrintLine(const QString& line, float left, float top, float width, int justify,
                   bool last) const;
    void SpreadWords(const QString& line, float left, float top, float spare) const;
    QString CutWord(const QString& word, float width) const;

    automation::Object client_;
};

// The last part of a class name ("quillan2::Printer" gives "Printer"), as VB's TypeName has it.
QString typeName(const QObject* object);

}  // namespace quillan2
