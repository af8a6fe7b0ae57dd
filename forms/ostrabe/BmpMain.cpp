/*
 * Shows the stored slip picture in a window and writes what is shown to a bitmap file. LOAD reads
 * the "preprint.crn" that Form1 writes when it prints, and SAVE passes Picture1 to SaveNewBMP
 * under the chosen name. The two steps share nothing but the image in Picture1, so SAVE works on
 * whatever it holds at that moment.
 */
#include "ostrabe/BmpMain.h"

#include <QFileDialog>
#include <QPushButton>

#include "formkit/Controls.h"
#include "ostrabe/Mod_BmpOneBit.h"
#include "ostrabe/PictureBox.h"
#include "paths/Paths.h"
#include "ui/Twips.h"
#include "vb/VbError.h"

namespace ostrabe {

namespace {

// Top and size are fixed, so the buttons form one row: a left of 120 plus the width 1215 ends at
// 1335, 105 twips before the next button at 1440.
QPushButton* botonConversor(QWidget* parent, const char* name, const QString& caption, int left) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    ui::setGeometryTwips(button, left, 9120, 1215, 375);
    return button;
}

}  // namespace

BmpMain::BmpMain() {
    setObjectName(QStringLiteral("BmpMain"));
    setCaption(QStringLiteral("Picture Depth Converter"));
    setClientSizeTwips(15240, 9540);
    forms::fuenteVentana(this);
    Picture1 = new PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    ui::setGeometryTwips(Picture1, 0, 0, 15180, 9075);
    // The geometry is set first because the blank image takes its size from the widget.
    Picture1->setImage(QImage(Picture1->size(), QImage::Format_RGB32));
    Picture1->clear();
    Picture2 = new PictureBox(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->hide();
    Command2 = botonConversor(this, "Command2", QStringLiteral("LOAD"), 120);
    Command1 = botonConversor(this, "Command1", QStringLiteral("SAVE"), 1440);
    Command3 = botonConversor(this, "Command3", QStringLiteral("CLEAR"), 2760);
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void BmpMain::Form_Load() {
    Picture2->resize(Picture1->size());
}

void BmpMain::Command2_Click() {
    Picture1->loadPicture(paths::ownFolder(QStringLiteral("Ostrabe")) +
                          QStringLiteral("/preprint.crn"));
}

void BmpMain::Command1_Click() {
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("Image Files (*.bmp)"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // value(0) answers an empty string when the list is empty, where at(0) would need an entry;
    // nothing is written in that case.
    const QString chosen = dialog.selectedFiles().value(0);
    if (chosen.isEmpty())
        return;
    try {
        SaveNewBMP(Picture1, chosen, 1);
    } catch (const vb::Error& e) {
        // The clerk must know the picture was not saved.
        forms::mostrarError(e.description(), QStringLiteral(" BmpMain[Command1_Click] "));
    }
}

}  // namespace ostrabe
