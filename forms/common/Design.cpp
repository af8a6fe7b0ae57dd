/*
 * Turns a table of control descriptions into live widgets. For each row, build asks create for the
 * widget its kind calls for, then sets its tag and binds it to the record's column where the row
 * names them. One-line boxes also get an event filter that counts characters as the clerk types or
 * pastes, so text set by code never passes through the limit.
 */
#include "formkit/Design.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "formkit/Controls.h"
#include "formkit/RecordFields.h"
#include "ui/Fonts.h"
#include "ui/MultiLineBox.h"
#include "ui/Tag.h"
#include "ui/Twips.h"

namespace forms {

namespace {

// Stops a clerk's typing and pasting at the limit. A Qt maximum length would also cut
// whatever code puts in the box; a validator cannot tell code from typing either.
class TypingLimit : public QObject {
public:
    TypingLimit(QLineEdit* box, int length) : QObject(box), box_(box), length_(length) {}

    // Returning true swallows the key press; false lets the box handle it as usual. A read-only
    // box keeps its own key handling.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != box_ || event->type() != QEvent::KeyPress || box_->isReadOnly())
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // Selected text is about to be replaced, so it does not count. With a limit of 10, a full
        // box and 3 characters selected, room is 10 - (10 - 3) = 3. A stored text of 12 with no
        // selection gives -2.
        const qsizetype room = length_ - (box_->text().size() - box_->selectedText().size());
        if (key->matches(QKeySequence::Paste)) {
            const QString pasted = QGuiApplication::clipboard()->text();
            // The clamp matters because left() with a negative count returns the whole string.
            // With no room, the insert still removes the selection, as a paste would.
            box_->insert(pasted.left(qMax<qsizetype>(0, room)));
            return true;
        }
        // Backspace, Enter and the like carry no text or an unprintable character, so they pass
        // even when the box is full.
        const QString typed = key->text();
        return !typed.isEmpty() && typed.at(0).isPrint() && typed.size() > room;
    }

private:
    QLineEdit* box_;
    int length_;
};

QLabel* caption(QWidget* parent, const Control& c) {
    return etiqueta(parent, QString::fromUtf8(c.caption), c.left, c.top, c.width, c.height, c.name);
}

QWidget* create(QWidget* parent, const Control& c) {
    switch (c.kind) {
        case Control::Label:
            return caption(parent, c);
        case Control::Heading: {
            QLabel* label = caption(parent, c);
            label->setFont(ui::vbFont(QStringLiteral("Tahoma"), 8.25, true));
            return label;
        }
        case Control::Bold: {
            QLabel* label = caption(parent, c);
            label->setFont(ui::vbFont(QStringLiteral("MS Sans Serif"), 8.25, true));
            return label;
        }
        case Control::Band: {
            QLabel* label = caption(parent, c);
            label->setFont(ui::vbFont(QStringLiteral("MS Sans Serif"), 8.25, true));
            label->setAlignment(Qt::AlignCenter);
            label->setAutoFillBackground(true);
            ui::setBackColor(label, 0xE0E0E0);
            return label;
        }
        case Control::Box: {
            QLineEdit* box = caja(parent, c.name, c.left, c.top, c.width, c.height);
            limitTyping(box, c.maxLength);
            return box;
        }
        case Control::MultiLine: {
            auto* box = new ui::MultiLineBox(parent);
            box->setObjectName(QString::fromLatin1(c.name));
            ui::setGeometryTwips(box, c.left, c.top, c.width, c.height);
            if (c.maxLength > 0)
                box->setMaxLength(c.maxLength);
            return box;
        }
        case Control::Check:
            return casilla(parent, c.name, QString::fromUtf8(c.caption), c.left, c.top, c.width,
                           c.height);
    }
    return nullptr;
}

}  // namespace

void build(QWidget* parent, std::initializer_list<Control> design, RecordFields* fields) {
    for (const Control& c : design) {
        QWidget* control = create(parent, c);
        if (c.tag)
            ui::setTag(control, QString::fromLatin1(c.tag));
        // Both are needed: a row may name a column while the caller passes no fields, and then the
        // control is created unbound.
        if (c.column && fields)
            fields->bind(QString::fromLatin1(c.column), control);
    }
}

void limitTyping(QLineEdit* box, int length) {
    // The filter is a child of the box and is destroyed with it.
    if (length > 0)
        box->installEventFilter(new TypingLimit(box, length));
}

}  // namespace forms
