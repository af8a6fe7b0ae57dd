#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QComboBox;
class QWidget;

// One uniform keyboard and focus behaviour for a box of the certificate editors: painted and
// selected on entry, Enter and Down move on, Up moves back, the keypad's decimal key types the
// locale's separator. The box's Tag refines it (read at every event): ending in "#F6" a
// numeric box (own colour; exactly "#F6": leaving needs an empty text or a number), exactly
// "#NCM" a tariff code (keypad decimal stays "."; commas become points on leaving), starting
// with "BB" no painting.
class clsCtrl : public QObject {
    Q_OBJECT
public:
    explicit clsCtrl(QObject* parent = nullptr);

    // Binds a text box (QLineEdit or QPlainTextEdit, ui::MultiLineBox included).
    void sLinkText(QWidget* vTextBox);
    // Binds a combo box: the same colours, Enter and the arrows (light blue when left).
    void sLinkCBoBox(QComboBox* comboBox);

    QWidget* vTextCtrl() const { return box_; }
    const QString& separadorDecimal() const { return decimal_; }

    // The locale's decimal separator ("" with a message when it cannot be read).
    static QString ObtenerDecimal();

private:
    void gotFocus();
    void lostFocus();
    void keyDown(int& keyCode, int shift);
    void keyUp(int& keyCode, int shift);
    void keyPress(int& keyAscii);
    void validate(bool& cancel);
    QString text() const;
    void setText(const QString& text);
    void bind(QWidget* control);

    QPointer<QWidget> box_;
    bool combo_ = false;
    QString decimal_;
    bool keypadDecimal_ = false;
};
