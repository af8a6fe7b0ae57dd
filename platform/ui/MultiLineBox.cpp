#include "ui/MultiLineBox.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QPointer>
#include <QResizeEvent>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextLayout>

namespace ui {

MultiLineBox::MultiLineBox(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    // A multi-line box breaks its lines at its width unless the design gives it a horizontal
    // scroll bar: a long description or norm is read whole, not one line scrolled sideways.
    setWordWrap(true);
}

void MultiLineBox::setWordWrap(bool wrap) {
    setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(wrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
}

bool MultiLineBox::wordWrap() const {
    return lineWrapMode() != QPlainTextEdit::NoWrap;
}

QString MultiLineBox::Text() const {
    // The raw text, not toPlainText(): that one turns no-break spaces into blanks and line
    // separators into line breaks, and the box would hand back what it was not given.
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    return text;
}

void MultiLineBox::setText(const QString& text) {
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace(u'\r', u'\n');
    setPlainText(plain);
}

int MultiLineBox::toVb(int qtPosition) const {
    return qtPosition + document()->findBlock(qtPosition).blockNumber();
}

int MultiLineBox::fromVb(int vbPosition) const {
    // Each earlier paragraph adds one character (its LF) on our side of the count.
    for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next()) {
        const int vbStart = block.position() + block.blockNumber();
        const int length = block.length() - 1;
        if (vbPosition <= vbStart + length || !block.next().isValid()) {
            return block.position() + qBound(0, vbPosition - vbStart, length);
        }
    }
    return 0;
}

int MultiLineBox::SelStart() const {
    return toVb(textCursor().selectionStart());
}

void MultiLineBox::setSelStart(int position) {
    QTextCursor cursor = textCursor();
    cursor.setPosition(fromVb(position));
    setTextCursor(cursor);
}

int MultiLineBox::SelLength() const {
    const QTextCursor cursor = textCursor();
    return toVb(cursor.selectionEnd()) - toVb(cursor.selectionStart());
}

void MultiLineBox::setSelLength(int length) {
    QTextCursor cursor = textCursor();
    const int start = SelStart();
    cursor.setPosition(fromVb(start));
    cursor.setPosition(fromVb(start + qMax(0, length)), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

QString MultiLineBox::SelText() const {
    QString text = textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    return text;
}

void MultiLineBox::setSelText(const QString& text) {
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    textCursor().insertText(plain);
}

int MultiLineBox::room() const {
    const int length = document()->characterCount() - 1 + document()->blockCount() - 1;
    return maxLength_ - (length - SelLength());
}

void MultiLineBox::keyPressEvent(QKeyEvent* event) {
    if (maxLength_ > 0 && !isReadOnly()) {
        const bool newLine = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        const QString text = event->text();
        const bool types = newLine || (!text.isEmpty() && text.at(0).isPrint());
        if (types && (newLine ? 2 : static_cast<int>(text.size())) > room()) {
            event->accept();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

bool MultiLineBox::canInsertFromMimeData(const QMimeData* source) const {
    return source && (source->hasText() || source->hasHtml());
}

void MultiLineBox::insertFromMimeData(const QMimeData* source) {
    // The clipboard's owner is another program: its data may be gone, be no text at all, or
    // come late, and the clipboard may be replaced (its data freed) while it is being read.
    // Only text is taken (rich text as plain), read once, and nothing of the data is touched
    // after that.
    const QPointer<const QMimeData> data(source);
    if (!data || isReadOnly()) {
        return;
    }
    QString text;
    const bool plain = data->hasText();
    if (data && plain) {
        text = data->text();
    } else if (data && data->hasHtml()) {
        const QString html = data ? data->html() : QString();
        text = QTextDocumentFragment::fromHtml(html).toPlainText();
    }
    if (text.isEmpty()) {
        return;
    }
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    if (maxLength_ > 0) {
        // Keep what fits, a line end counting two.
        int left = room();
        qsizetype keep = 0;
        while (keep < text.size()) {
            const int cost = text.at(keep) == u'\n' ? 2 : 1;
            if (cost > left) {
                break;
            }
            left -= cost;
            ++keep;
        }
        text.truncate(keep);
    }
    textCursor().insertText(text);
    ensureCursorVisible();
}

QVector<MultiLineBox::Line> MultiLineBox::lines() const {
    const bool wrap = wordWrap();
    if (wrap && testAttribute(Qt::WA_PendingResizeEvent)) {
        // A box not shown yet has not laid its text out at its size.
        auto* self = const_cast<MultiLineBox*>(this);
        QResizeEvent resize(size(), QSize());
        QCoreApplication::sendEvent(self, &resize);
        self->setAttribute(Qt::WA_PendingResizeEvent, false);
        // Lay the text out again at the viewport's width now known.
        self->setLineWrapMode(QPlainTextEdit::NoWrap);
        self->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    }
    QVector<Line> all;
    int vbOffset = 0;
    QAbstractTextDocumentLayout* layout = document()->documentLayout();
    for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next()) {
        const int length = block.length() - 1;
        bool added = false;
        if (wrap) {
            layout->blockBoundingRect(block);  // lays the paragraph out when it is not yet
            const QTextLayout* text = block.layout();
            for (int i = 0; text && i < text->lineCount(); ++i) {
                const QTextLine l = text->lineAt(i);
                all.append({vbOffset + l.textStart(), l.textLength()});
                added = true;
            }
        }
        if (!added) {
            all.append({vbOffset, length});
        }
        vbOffset += length + 2;
    }
    if (all.isEmpty()) {
        all.append({0, 0});
    }
    return all;
}

int MultiLineBox::lineAt(const QVector<Line>& all, int position) const {
    int found = 0;
    for (int i = 0; i < all.size(); ++i) {
        if (all.at(i).start <= position) {
            found = i;
        } else {
            break;
        }
    }
    return found;
}

int MultiLineBox::lineCount() const {
    return static_cast<int>(lines().size());
}

int MultiLineBox::lineFromChar(int position) const {
    return lineAt(lines(), position < 0 ? SelStart() : position);
}

int MultiLineBox::lineIndex(int line) const {
    const QVector<Line> all = lines();
    const int n = line < 0 ? lineAt(all, SelStart()) : line;
    return n < all.size() ? all.at(n).start : -1;
}

int MultiLineBox::lineLength(int position) const {
    const QVector<Line> all = lines();
    if (position >= 0) {
        return all.at(lineAt(all, position)).length;
    }
    const int start = SelStart();
    const int length = SelLength();
    const Line& first = all.at(lineAt(all, start));
    if (length == 0) {
        return first.length;
    }
    const Line& last = all.at(lineAt(all, start + length));
    const int before = start - first.start;
    const int after = qMax(0, last.start + last.length - (start + length));
    return before + after;
}

QString MultiLineBox::line(int line) const {
    const QVector<Line> all = lines();
    if (line < 0 || line >= all.size()) {
        return QString();
    }
    return Text().mid(all.at(line).start, all.at(line).length);
}

}  // namespace ui
