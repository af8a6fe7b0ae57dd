#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QList>
#include <QListWidget>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

namespace forms {

// The control helper of the keyboard-driven form windows: one object per box. Once a box is
// linked the helper handles its events: focus colours and a full selection on entry, the colour
// back on leaving, Enter and the Up and Down arrows moving through the tab order, the keypad's
// decimal key typing the locale's separator, a numeric check on leaving, and a search that picks
// the first combo item beginning with a text. The box's Tag steers it, read at every event
// (comparisons exact and case-sensitive): ending in "#F6" a numeric box (own colour; exactly
// "#F6" is validated), starting with "BB" an unpainted box (exactly "BB": Enter and the arrows
// act inside it), exactly "NTab" the last box of a tab (Enter also moves the window's tab
// control on).
//
// The components carry builds of different ages; each is a set of Options, not a copy.
class ClCntrl : public QObject {
    Q_OBJECT
public:
    struct Options {
        bool checkBoxes = true;   // sLinkCheckBox and the check box's events
        bool comboEvents = true;  // a linked combo box's focus, Enter and leaving
        bool tagKeys = true;      // "BB" keeps Enter and the arrows, "NTab" moves the tab
        bool validation = true;   // a box tagged exactly "#F6" must be empty or numeric
        bool textKeys = true;     // Enter, arrows and the keypad's decimal character
        bool listBox = false;     // sLinkListBox, LstBuscarStr, the list's tooltips
        // "NTab": moves the data-entry window's tab control to its next tab; false when it
        // cannot (already on the last tab).
        std::function<bool()> nextTab;
    };

    // The build of the note form and of the certificate-of-origin component.
    static Options full(std::function<bool()> nextTab);
    // The older build: no check boxes, a combo box only kept for BuscarCBO, Enter and arrows
    // always moving, no validation (value declaration). With the list box members for the
    // client register, storage-cost estimate, SENASA and OM1993 copies.
    static Options older(bool withListBox = false);
    // The deposit slip's build: the older one, plus the combo box's events and the validation;
    // the slip's windows handle Enter, the arrows and the keypad's character themselves.
    static Options depositSlip();

    explicit ClCntrl(Options options, QObject* parent = nullptr);

    // Queries the locale again; "" (after the message) when it cannot be read.
    QString Separador_Decimal();
    QString Obtener_Sep_Decim() { return Separador_Decimal(); }
    void ObtenerDecimal();

    void vTextCtrl_GotFocus();
    void vTextCtrl_LostFocus();
    void vTextCtrl_KeyPress(int& keyAscii);
    void vTextCtrl_KeyDown(int& keyCode, int shift);

    // A QLineEdit or a multi-line box.
    void sLinkText(QWidget* textBox);
    void sLinkCheckBox(QCheckBox* checkBox);  // vb::Error 438 in the builds without it
    void BuscarCBO(const QString& valor);
    void sLinkCBoBox(QComboBox* comboBox);

    void sLinkListBox(QListWidget* listBox);  // vb::Error 438 in the builds without it
    int LstBuscarStr(const QString& valor);
    // Empties every text box of a window.
    static void VaciarTxt(QWidget* window);

    QWidget* vTextCtrl() const { return text_; }
    QComboBox* vCboBox() const { return combo_; }
    QCheckBox* vChkBox() const { return check_; }
    const QString& sSepDecimal() const { return separator_; }
    // Held from the key-down of the keypad's decimal key to its key-up; the deposit slip's own
    // key handlers set it.
    bool bTeclaDecimal() const { return keypadDecimal_; }
    void setTeclaDecimal(bool down) { keypadDecimal_ = down; }

private:
    void textKeyUp(int& keyCode, int shift);
    void textValidate(bool& cancel);
    void comboGotFocus();
    void comboLostFocus();
    void enterMovesOn(int& keyAscii);
    void checkGotFocus();
    void checkLostFocus();
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Disconnects what an earlier link of the same kind connected.
    static void drop(QList<QMetaObject::Connection>& links);

    Options options_;
    QList<QMetaObject::Connection> textLinks_, comboLinks_, checkLinks_;
    QPointer<QWidget> text_;
    QPointer<QComboBox> combo_;
    QPointer<QCheckBox> check_;
    QPointer<QListWidget> list_;
    QString separator_;
    bool keypadDecimal_ = false;
};

}  // namespace forms
