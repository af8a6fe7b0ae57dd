#pragma once

#include <QList>

#include "formkit/RecordFields.h"
#include "ui/Form.h"

class QCheckBox;
class QLineEdit;

namespace forms {
class ClCntrl;
}
namespace ui {
class MultiLineBox;
class TabStrip;
}  // namespace ui

namespace pirelda {

// The entry window of one note: three tabs of boxes and the note's free text, whose lines are
// held to the widths of the printed form. F11 saves, F12 prints, Esc leaves without saving.
class Frm_CargaDatos : public ui::Form {
    Q_OBJECT
public:
    Frm_CargaDatos();

    ui::TabStrip* SSTab1;
    ui::MultiLineBox* Txt_PireldaText;

    // The boxes of the columns of table Pirelda (Multitexto: the note text), the note they
    // show and its save.
    forms::RecordFields& fields() { return fields_; }
    QString texto(const QString& column) const;
    void setTexto(const QString& column, const QString& value);

    // The 1-based line and column of the caret of a multi-line box.
    int GetCurrentLine(ui::MultiLineBox* box) const;
    int GetCurrentColumn(ui::MultiLineBox* box) const;

    void GuardarCambios();
    // Prints the note (run by the print status window).
    void Imprimiendo(QString& IdReg);

    // Moves the tab control to its next tab; false on the last one.
    bool siguienteSolapa();

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_KeyUp(int& keyCode, int shift) override;

private:
    void PireldaTextChange(int& keyAscii);
    QList<forms::ClCntrl*> Cntrl;
    forms::RecordFields fields_;
};

}  // namespace pirelda
