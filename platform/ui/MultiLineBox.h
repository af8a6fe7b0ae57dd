#pragma once

#include <QPlainTextEdit>
#include <QVector>

#include "PlatformExport.h"

namespace COMEX_PLATFORM_EXPORT ui {

// A multi-line text box as the windows' code sees it: its text has CR LF line ends, and
// character positions (SelStart, the line services) count each line end as two characters.
// The line services answer for the lines as displayed: with word wrap on, a paragraph wider
// than the box makes several lines (a wrapped line keeps its trailing blank, and a word wider
// than the box is cut); without it, one line per paragraph. A new box wraps, as a multi-line
// box without a horizontal scroll bar does; a box that scrolls sideways turns wrapping off.
// Tab moves to the next control.
class MultiLineBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MultiLineBox(QWidget* parent = nullptr);

    void setWordWrap(bool wrap);
    bool wordWrap() const;

    QString Text() const;
    void setText(const QString& text);  // CR LF, LF or CR line ends
    int SelStart() const;
    void setSelStart(int position);
    int SelLength() const;
    void setSelLength(int length);
    QString SelText() const;
    void setSelText(const QString& text);

    // The most characters the user may type or paste (line ends count two); 0: no limit. Text
    // set by code is not cut.
    void setMaxLength(int length) { maxLength_ = length; }
    int maxLength() const { return maxLength_; }

    // The number of displayed lines (at least 1).
    int lineCount() const;
    // The 0-based line holding a character position; -1: the line of the caret (or of the
    // selection's start). A position past the end gives the last line.
    int lineFromChar(int position = -1) const;
    // The position of the first character of a line; -1: the caret's line. -1 for a line past
    // the last.
    int lineIndex(int line = -1) const;
    // The length of the line holding a position, line end excluded. -1: with nothing selected
    // the caret's line; with a selection, the characters not selected on the lines it touches.
    int lineLength(int position = -1) const;
    // The text of a line without its line end; "" past the last line.
    QString line(int line) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    // A paste takes the data's text as plain text (rich text without its formatting), what
    // fits under the limit; data without text (an image, nothing) pastes nothing.
    void insertFromMimeData(const QMimeData* source) override;

private:
    int room() const;
    int maxLength_ = 0;
    struct Line {
        int start;
        int length;
    };
    QVector<Line> lines() const;
    int toVb(int qtPosition) const;
    int fromVb(int vbPosition) const;
    int lineAt(const QVector<Line>& all, int position) const;
};

}  // namespace ui
