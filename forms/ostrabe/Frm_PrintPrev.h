#pragma once

#include "ui/Form.h"

class QLabel;
class QPushButton;

namespace ostrabe {

class PictureBox;

// The hidden window that holds the on-screen slip: the drawing box the drawing module draws
// into, and the button that opens the calibration window over it. It is loaded, never shown.
class Frm_PrintPrev : public ui::Form {
    Q_OBJECT
public:
    Frm_PrintPrev();

    PictureBox* Pct_Edit;
    PictureBox* Pct_Text;
    QLabel* Img_Preview;
    QLabel* Image1;
    QPushButton* Command1;

    // Reads the field positions, draws the slip and opens the calibration window over it.
    void Command1_Click();
};

}  // namespace ostrabe
