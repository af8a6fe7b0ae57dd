/*
 * Walks the visible controls of a window and reports in words what does not fit. For each control
 * walk() picks the measuring function for its kind, compares its place with the parent's area,
 * descends into its children and then compares siblings in pairs. The measuring functions return
 * an empty string when they find nothing, and otherwise a text that walk() puts behind the
 * control's description. Sizes come from the font metrics of the control itself, so results depend
 * on the fonts and style in use. The window has to be shown first, because controls that are not
 * visible are passed over.
 */
#include "LayoutCheck.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTreeWidget>

namespace {

// Names a control by its object name, or by its class when it has none, and adds the caption of
// labels and buttons. The caption is cut to 40 characters and its line breaks become blanks, so
// that a problem stays on one line.
QString describe(const QWidget* w) {
    QString text;
    if (auto* label = qobject_cast<const QLabel*>(w)) {
        text = label->text();
    } else if (auto* button = qobject_cast<const QAbstractButton*>(w)) {
        text = button->text();
    }
    QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                             : w->objectName();
    if (!text.isEmpty()) {
        name += QStringLiteral(" \"%1\"").arg(text.left(40).replace(QLatin1Char('\n'), u' '));
    }
    return name + QStringLiteral(" in ") + w->window()->objectName();
}

// Gives the caption as it is drawn. A doubled ampersand is parked as a control character while the
// single ones are removed, then put back as one: \"A && &B\" becomes \"A & B\". Removing the
// single ones first would lose both.
QString withoutMnemonic(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// Tells what may lie under other controls. The class is compared exactly, since labels and many
// other controls derive from QFrame and QWidget and would otherwise count as background too.
bool isBackground(const QWidget* w) {
    if (auto* label = qobject_cast<const QLabel*>(w)) {
        return label->text().isEmpty() && (!label->pixmap() || label->pixmap().isNull());
    }
    return w->metaObject() == &QFrame::staticMetaObject ||
           w->metaObject() == &QWidget::staticMetaObject;
}

// A label's text needs its lines' width and height within the label.
QString labelProblem(const QLabel* label) {
    // Rich text is left out because plain font metrics would measure its tags as if they were
    // drawn.
    if (label->text().isEmpty() || label->textFormat() == Qt::RichText) {
        return {};
    }
    const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                      -label->margin(), -label->margin());
    const QFontMetrics fm(label->font());
    if (label->wordWrap()) {
        // The text is wrapped at the width of the room, so just the height can be too small. One
        // pixel over is tolerated.
        const int needed =
            fm.boundingRect(room, Qt::TextWordWrap | int(label->alignment()), label->text())
                .height();
        return needed > room.height() + 1 ? QStringLiteral("text needs %1 px of height, has %2")
                                                .arg(needed)
                                                .arg(room.height())
                                          : QString();
    }
    const QStringList lines = label->text().split(QLatin1Char('\n'));
    int widest = 0;
    for (const QString& line : lines) {
        widest = qMax(widest, fm.horizontalAdvance(withoutMnemonic(line)));
    }
    // Trailing blanks lay out nothing a clerk reads.
    int widestVisible = 0;
    for (const QString& line : lines) {
        // Width is judged on the line without its trailing blanks, so a caption padded with blanks
        // is not reported for them.
        QString trimmed = withoutMnemonic(line);
        while (trimmed.endsWith(QLatin1Char(' '))) {
            trimmed.chop(1);
        }
        widestVisible = qMax(widestVisible, fm.horizontalAdvance(trimmed));
    }
    Q_UNUSED(widest);
    const int height = int(lines.size()) * fm.height();
    if (widestVisible > room.width() + 1) {
        return QStringLiteral("text needs %1 px of width, has %2")
            .arg(widestVisible)
            .arg(room.width());
    }
    // Applies to labels of several lines, with two pixels of tolerance. Two lines of 15 px need
    // 30: a room of 28 passes and one of 27 is reported.
    if (height > room.height() + 2 && lines.size() > 1) {
        return QStringLiteral("text needs %1 px of height, has %2").arg(height).arg(room.height());
    }
    // A single line is held to its ascent alone, the part above the baseline, so a label slightly
    // lower than the full line height still passes.
    if (fm.ascent() > room.height() + 1) {
        return QStringLiteral("text needs %1 px of height, has %2")
            .arg(fm.ascent())
            .arg(room.height());
    }
    return {};
}

QString buttonProblem(const QAbstractButton* button) {
    if (button->text().isEmpty()) {
        return {};
    }
    const QFontMetrics fm(button->font());
    const int text = fm.horizontalAdvance(withoutMnemonic(button->text()));
    int room = button->width();
    // Check boxes and radio buttons give up the width of their indicator and the gap beside it,
    // both asked of the style. With 13 px and 6 px, a button 100 px wide leaves 81 for its
    // caption.
    if (qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button)) {
        QStyleOptionButton option;
        option.initFrom(button);
        const QStyle::PixelMetric indicator = qobject_cast<const QCheckBox*>(button)
                                                  ? QStyle::PM_IndicatorWidth
                                                  : QStyle::PM_ExclusiveIndicatorWidth;
        room -= button->style()->pixelMetric(indicator, &option, button) +
                button->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, button);
    } else {
        room -= 4;  // the button's frame
    }
    if (text > room) {
        return QStringLiteral("caption needs %1 px, has %2").arg(text).arg(room);
    }
    if (fm.ascent() > button->height()) {
        return QStringLiteral("caption needs %1 px of height, has %2")
            .arg(fm.ascent())
            .arg(button->height());
    }
    return {};
}

QString tabBarProblem(const QTabBar* bar) {
    const QFontMetrics fm(bar->font());
    for (int i = 0; i < bar->count(); ++i) {
        const int needed = fm.horizontalAdvance(withoutMnemonic(bar->tabText(i)));
        const QRect rect = bar->tabRect(i);
        // A tab is reported when its text is wider than the tab less 4 px, or when the tab reaches
        // beyond the bar. The check ends at the first such tab.
        if (needed > rect.width() - 4 || !bar->rect().contains(rect)) {
            // The room named is the smaller of the tab's own and what the bar still shows of it. A
            // tab 80 px wide at x 150 in a bar of 200 has 76 of its own but 50 within the bar, so
            // 50 is told.
            return QStringLiteral("tab \"%1\" needs %2 px, has %3")
                .arg(withoutMnemonic(bar->tabText(i)))
                .arg(needed)
                .arg(qMin(rect.width() - 4, bar->width() - rect.x()));
        }
    }
    return {};
}

QString headerProblem(const QHeaderView* header) {
    if (header->isHidden() || !header->model()) {
        return {};
    }
    const QFontMetrics fm(header->font());
    for (int i = 0; i < header->count(); ++i) {
        const int size = header->sectionSize(i);
        // A section without width shows no caption that could be cut, so it is skipped like a
        // hidden one.
        if (size <= 0 || header->isSectionHidden(i)) {
            continue;
        }
        const QString text =
            header->model()->headerData(i, header->orientation(), Qt::DisplayRole).toString();
        // Eight pixels are added for the space around the text. A caption of 55 px needs 63 and is
        // reported in a column of 60. As with tabs, the first one found ends the check.
        const int needed = fm.horizontalAdvance(text) + 8;
        if (needed > size) {
            return QStringLiteral("column \"%1\" needs %2 px, has %3")
                .arg(text)
                .arg(needed)
                .arg(size);
        }
    }
    return {};
}

// A multi-line box shows its text whole: its lines break at its width, unless the design gave
// it a horizontal scroll bar to scroll them.
QString multiLineProblem(const QPlainTextEdit* box) {
    // This looks at the box's settings and not at its present text, so an empty box that does not
    // wrap is reported as well.
    if (box->lineWrapMode() == QPlainTextEdit::NoWrap &&
        box->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOn) {
        return QStringLiteral("lines run past the right edge instead of wrapping");
    }
    return {};
}

}  // namespace

QStringList LayoutCheck::problems(QWidget* window) const {
    QStringList found;
    walk(window, found);
    return found;
}

// The pair is matched in either order, because walk() meets siblings in the order of the child
// list, not in that of the design.
bool LayoutCheck::designedOverlap(const QWidget* a, const QWidget* b) const {
    for (const Overlap& o : designed_) {
        if ((o.first == a->objectName() && o.second == b->objectName()) ||
            (o.first == b->objectName() && o.second == a->objectName())) {
            return true;
        }
    }
    return false;
}

// Works on one level of the tree and calls itself for each child shown there. Problems are
// appended to the one list passed down, so those inside a control come before the overlaps of the
// control with its siblings.
void LayoutCheck::walk(QWidget* widget, QStringList& found) const {
    QList<QWidget*> shown;
    for (QObject* child : widget->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        // Child windows are skipped because their geometry is relative to the screen and not to
        // this parent.
        if (!w || w->isWindow() || !w->isVisible()) {
            continue;
        }
        shown << w;
    }
    for (QWidget* w : shown) {
        QString problem;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            problem = labelProblem(label);
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            problem = buttonProblem(button);
        } else if (auto* bar = qobject_cast<QTabBar*>(w)) {
            problem = tabBarProblem(bar);
        } else if (auto* header = qobject_cast<QHeaderView*>(w)) {
            problem = headerProblem(header);
        } else if (auto* text = qobject_cast<QPlainTextEdit*>(w)) {
            problem = multiLineProblem(text);
        }
        if (!problem.isEmpty()) {
            found << describe(w) + QStringLiteral(": ") + problem;
        }
        // Controls placed by the window, not by a container's own layout.
        if (!widget->layout() && !widget->rect().contains(w->geometry()) &&
            !qobject_cast<QAbstractScrollArea*>(widget) && !isBackground(w)) {
            // The report gives areas. A control of 100 by 20 at x 150 in a parent 200 px wide
            // shows 50 by 20, so 1000 of 2000 px; one wholly outside shows 0.
            const QRect visible = widget->rect().intersected(w->geometry());
            found << describe(w) + QStringLiteral(": lies outside its parent (%1 of %2 px shown)")
                                       .arg(visible.width() * visible.height())
                                       .arg(w->width() * w->height());
        }
        walk(w, found);
    }
    // Controls covering each other, backgrounds aside.
    for (int i = 0; i < shown.size(); ++i) {
        // Starting after i compares each pair once and no control with itself.
        for (int j = i + 1; j < shown.size(); ++j) {
            QWidget* a = shown.at(i);
            QWidget* b = shown.at(j);
            // A parent with a layout places its children itself, and a scroll area arranges its
            // own parts, so neither is checked for overlaps.
            if (isBackground(a) || isBackground(b) || widget->layout() ||
                qobject_cast<QAbstractScrollArea*>(widget) || designedOverlap(a, b)) {
                continue;
            }
            const QRect both = a->geometry().intersected(b->geometry());
            // Controls that share a strip one pixel wide or high, as with adjoining borders, do
            // not count as overlapping.
            if (both.width() > 1 && both.height() > 1) {
                found << describe(a) + QStringLiteral(" and ") + describe(b) +
                             QStringLiteral(": overlap %1x%2 px")
                                 .arg(both.width())
                                 .arg(both.height());
            }
        }
    }
}
