#pragma once

#include "formkit/RecordList.h"

class QFrame;
class QLabel;
class QPushButton;

namespace ostrabe {

// The slip list, the component's first window: every slip, newest first; Enter opens the
// selected slip, Insert creates one, Delete removes one, F6 opens the paper settings, F12
// prints the list of slips, Esc ends the
// component's work.
class Frm_NotaCreditoListado : public forms::RecordList {
    Q_OBJECT
public:
    Frm_NotaCreditoListado();

    bool refill() override;
    // F12: every slip printed as the list report.
    void ArmarReporte();
    // Makes the slip with `key` the chosen one, its cells up to the state selected; false
    // when the list does not show it.
    bool chooseSlip(const QString& key);

    QFrame* Fram_WinSizes;
    QLabel* Img_Min;
    QLabel* Img_Rest;
    QLabel* Img_Close;
    // Never shown nor enabled: its click asks the print system for the current printer.
    QPushButton* Cmb_Test;

protected:
    void Form_KeyDown(int& keyCode, int shift) override;
    void loaded() override;
    void openRecord(const QString& key) override;
    void createRecord() override;
    void confirmDeletion() override;
};

}  // namespace ostrabe
