/*
 * Builds the common parts of the form windows and wires their keyboard handling. The builders
 * place controls in twips and give them to a parent widget, which owns them. Once a window's
 * controls exist, enlazarControles gives each supported one its own ClCntrl helper.
 * siguienteSolapa has the signature-like result that ClCntrl expects of nextTab: true when the tab
 * moved, false on the last one.
 */
#include "formkit/Controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <QTabBar>
#include "ui/ControlEvents.h"
#include "ui/Fonts.h"
#include "ui/MsgBox.h"
#include "ui/SendKeys.h"
#include "ui/TabStrip.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"

namespace forms {

void fuenteVentana(QWidget* window) {
    // The windows' design font; its controls take it unless they name their own.
    window->setFont(ui::vbFont(QStringLiteral("MS Sans Serif"), 8.25));
}

// A null name leaves the label without an object name, so it cannot be found by name later.
QLabel* etiqueta(QWidget* parent, const QString& caption, int left, int top, int width, int height,
                 const char* name) {
    auto* label = new QLabel(caption, parent);
    if (name)
        label->setObjectName(QString::fromLatin1(name));
    ui::setGeometryTwips(label, left, top, width, height);
    return label;
}

QLineEdit* caja(QWidget* parent, const char* name, int left, int top, int width, int height,
                int maxLength) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    ui::setGeometryTwips(box, left, top, width, height);
    // Zero or a negative length keeps the line edit's own default limit.
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    return box;
}

QCheckBox* casilla(QWidget* parent, const char* name, const QString& caption, int left, int top,
                   int width, int height) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    // The caption stands left of the box, as on the printed form.
    box->setLayoutDirection(Qt::RightToLeft);
    ui::setGeometryTwips(box, left, top, width, height);
    return box;
}

void bandaTitulo(QWidget* window, int width, const QString& title, const QString& section,
                 quint32 sectionColor) {
    fuenteVentana(window);
    auto* band = new QFrame(window);
    band->setObjectName(QStringLiteral("Shape_Titulo"));
    ui::setBackColor(band, ui::kWhite);
    ui::setGeometryTwips(band, 0, 0, width, 705);
    // The positions are relative to the band. The heading runs from 60 to 360 twips, where the
    // section line starts; that ends at 600, inside the band's height of 705.
    QLabel* heading = etiqueta(band, title, 150, 60, 4200, 300, "Lbl_Titulo");
    heading->setFont(ui::vbFont(QStringLiteral("Tahoma"), 9.75, true));
    QLabel* part = etiqueta(band, section, 150, 360, 4000, 240, "Lbl_Seccion");
    part->setFont(ui::vbFont(QStringLiteral("Tahoma"), 9));
    ui::setForeColor(part, sectionColor);
}

QLabel* lineaTeclas(QWidget* window, const QString& keys, int left, int top, int width,
                    quint32 color, int height, const char* name) {
    QLabel* legend = etiqueta(window, keys, left, top, width, height, name);
    legend->setFont(ui::vbFont(QStringLiteral("Tahoma"), 8.25, true));
    legend->setAlignment(Qt::AlignCenter);
    ui::setForeColor(legend, color);
    return legend;
}

bool siguienteSolapa(ui::TabStrip* tabs) {
    // Tabs count from 0: with three tabs, tab 1 moves to 2, but at tab 2 the sum 3 reaches the
    // count and nothing changes.
    if (tabs->Tab() + 1 >= tabs->Tabs())
        return false;
    tabs->setTab(tabs->Tab() + 1);
    QWidget* page = tabs->currentWidget();
    // Focus already inside the new page is left where it is. Otherwise the first child that takes
    // Tab, is enabled and is not hidden within the page gets it, in the order of the object tree
    // rather than the tab order.
    if (!page->isAncestorOf(QApplication::focusWidget())) {
        const QList<QWidget*> children = page->findChildren<QWidget*>();
        for (QWidget* w : children) {
            if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(page)) {
                w->setFocus(Qt::TabFocusReason);
                break;
            }
        }
    }
    return true;
}

// Click focus keeps the Tab key from stopping on the tab row, while the mouse still reaches it.
// Enter there sends a Tab, so the user gets back to the fields.
void tabRowOffTheTabChain(ui::TabStrip* tabs) {
    tabs->setFocusPolicy(Qt::ClickFocus);
    tabs->tabBar()->setFocusPolicy(Qt::ClickFocus);
    QObject::connect(ui::events(tabs->tabBar()), &ui::ControlEvents::KeyPress, tabs,
                     [](int& keyAscii) {
                         if (keyAscii == ui::vbKeyReturn)
                             ui::sendKeys(QStringLiteral("{TAB}"));
                     });
}

// Call it after the controls are created and only once per window: a second call would add a
// second helper to each box, and its events would be handled twice. The window owns the helpers,
// so the pointers in the list are valid only while it lives.
void enlazarControles(QWidget* window, const ClCntrl::Options& options, QList<ClCntrl*>& helpers) {
    const QList<QWidget*> controls = window->findChildren<QWidget*>();
    for (QWidget* control : controls) {
        if (auto* combo = qobject_cast<QComboBox*>(control)) {
            helpers << new ClCntrl(options, window);
            // With comboEvents off this only stores the combo for BuscarCBO.
            helpers.last()->sLinkCBoBox(combo);
        } else if (auto* check = qobject_cast<QCheckBox*>(control)) {
            helpers << new ClCntrl(options, window);
            // Options without check boxes, such as older(), raise 438 here when the window
            // contains one, and the controls after it stay unlinked.
            helpers.last()->sLinkCheckBox(check);
        } else if ((qobject_cast<QLineEdit*>(control) &&
                    !qobject_cast<QComboBox*>(control->parentWidget())) ||
                   qobject_cast<QPlainTextEdit*>(control)) {
            helpers << new ClCntrl(options, window);
            helpers.last()->sLinkText(control);
        }
    }
}

void mostrarError(const QString& description, const QString& place) {
    ui::MsgBox(QStringLiteral("Error ") + description + QStringLiteral("\r\n") + place,
               ui::vbOKOnly);
}

}  // namespace forms
