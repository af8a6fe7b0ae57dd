#pragma once

#include "ui/Form.h"

class QPushButton;

namespace ostrabe {

class PictureBox;

// "Picture Depth Converter": shows the one-bit picture of the on-screen slip's last print
// ("preprint.crn" in the component's folder) and saves what it shows as a one-bit bitmap
// under a name the clerk chooses. No window of the component opens it.
class BmpMain : public ui::Form {
    Q_OBJECT
public:
    BmpMain();

    PictureBox* Picture1;
    PictureBox* Picture2;
    QPushButton* Command2;  // LOAD
    QPushButton* Command1;  // SAVE
    QPushButton* Command3;  // CLEAR

    void Command2_Click();
    void Command1_Click();

protected:
    void Form_Load() override;
};

}  // namespace ostrabe
