/*
 * Lets a header box be typed line by line and puts the joined lines back into it. The opener names
 * the target with destinar, may fill the lines with mostrarLineas and hides Text3 for two lines.
 * Enter then steps through the boxes and, on the last one, finishes and closes, while Esc closes
 * without writing. Each change of text runs limitar, which shares the room among the lines when
 * limits are set. The target boxes lie in another window and are held by QPointer, so one
 * destroyed meanwhile reads as null.
 */
#include "shell/frmPeticionDatos.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

#include "shell/EditorRegistry.h"
#include "shell/OwnKeys.h"
#include "ui/ControlEvents.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The box receives the text; the box after it gets the focus.
void escribirEn(QWidget* caja, QWidget* siguiente, const QString& text) {
    // Without a target neither text nor focus moves; without a next box the text is written and
    // the focus is left alone.
    if (!caja) {
        return;
    }
    shell::setTextoDe(caja, text);
    if (siguiente) {
        // The box lies in another window: that window becomes the active one.
        siguiente->window()->activateWindow();
        siguiente->setFocus();
    }
}

}  // namespace

frmPeticionDatos::frmPeticionDatos() {
    setObjectName(QStringLiteral("frmPeticionDatos"));
    setBorderStyle(BorderNone);
    setControlBox(false);
    setStartUpPosition(CenterScreen);
    ui::setBackColor(this, 0xE0E0E0);
    setClientSizeTwips(6300, 3090);
    const auto band = [this](int l, int t, int w, int h) {
        auto* f = new QFrame(this);
        f->setAutoFillBackground(true);
        ui::setBackColor(f, 0xC0C0C0);
        ui::setGeometryTwips(f, l, t, w, h);
    };
    band(0, 0, 6375, 255);
    band(0, 240, 375, 2895);
    band(360, 2760, 6135, 375);
    band(6000, 240, 375, 2535);

    Label1 = new QLabel(QStringLiteral("Nombre comercial :"), this);
    ui::setGeometryTwips(Label1, 600, 720, 1575, 375);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    ui::setGeometryTwips(Text1, 2160, 600, 3255, 375);
    Label2 = new QLabel(QStringLiteral("Direccion :"), this);
    ui::setGeometryTwips(Label2, 600, 1440, 1500, 375);
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    ui::setGeometryTwips(Text2, 2160, 1320, 3255, 375);
    Label3 = new QLabel(QStringLiteral("Signatario :"), this);
    ui::setGeometryTwips(Label3, 600, 2160, 1500, 375);
    Text3 = new QLineEdit(this);
    Text3->setObjectName(QStringLiteral("Text3"));
    ui::setGeometryTwips(Text3, 2160, 2040, 3255, 375);
    // The callers' captions run longer than the design's labels ("Pais del consignatario"):
    // each label takes the room up to its box and two lines, centred on the box.
    for (QLabel* label : {Label1, Label2, Label3}) {
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    // This replaces the geometry given above. For Label1, 548 plus half of 480 is 788, the middle
    // of its box, which runs from 600 to 975.
    ui::setGeometryTwips(Label1, 600, 548, 1545, 480);
    ui::setGeometryTwips(Label2, 600, 1268, 1545, 480);
    ui::setGeometryTwips(Label3, 600, 1988, 1545, 480);
    setTabOrder(Text1, Text2);
    setTabOrder(Text2, Text3);
    ui::setBackColor(Text1, ui::kFocusColor);

    for (QLineEdit* box : {Text1, Text2, Text3}) {
        connect(ui::events(box), &ui::ControlEvents::GotFocus, this,
                [this, box] { colorear(box); });
    }
    for (QLineEdit* box : {Text1, Text2, Text3}) {
        connect(ui::events(box), &ui::ControlEvents::KeyDown, this, [this](int& keyCode, int) {
            if (keyCode == ui::vbKeyEscape) {
                keyCode = 0;
                cancelar();
            }
        });
        connect(box, &QLineEdit::textChanged, this, [this] { limitar(); });
    }
    // Esc closes the dialog only: the main window's key poll must not also leave the editor.
    shell::setOwnKeys(this, {ui::vbKeyEscape});
    connect(ui::events(Text1), &ui::ControlEvents::KeyPress, this, [this](int& keyAscii) {
        if (keyAscii == ui::vbKeyReturn) {
            keyAscii = 0;
            enterEnText1();
        }
    });
    connect(ui::events(Text2), &ui::ControlEvents::KeyPress, this, [this](int& keyAscii) {
        if (keyAscii == ui::vbKeyReturn) {
            keyAscii = 0;
            enterEnText2();
        }
    });
    connect(ui::events(Text3), &ui::ControlEvents::KeyPress, this, [this](int& keyAscii) {
        if (keyAscii == ui::vbKeyReturn) {
            keyAscii = 0;
            enterEnText3();
        }
    });
}

void frmPeticionDatos::mostrarLineas(const QStringList& lineas, const QList<int>& fines) {
    // The old limits go first: with them in place setText would cut the new lines to the previous
    // lengths. The setText calls also run limitar through textChanged, which finds no limits yet.
    fines_.clear();
    limitar();
    Text1->setText(lineas.value(0));
    Text2->setText(lineas.value(1));
    Text3->setText(lineas.value(2));
    // Read back from the boxes, since sinCambios compares with what they hold; a line missing from
    // the list shows as empty.
    mostradas_ = {Text1->text(), Text2->text(), Text3->text()};
    fines_ = fines;
    limitar();
}

void frmPeticionDatos::limitar() {
    if (fines_.size() < 3) {
        for (QLineEdit* box : {Text1, Text2, Text3}) {
            box->setMaxLength(32767);
        }
        return;
    }
    // The box is cut at absolute positions, each line break taking two: line 1 ends by
    // fines_[0], line 2 by fines_[1] less one break, line 3 by fines_[2] less two. Each line
    // gets the room the others leave, so no line is ever shortened by another's growing.
    const int l1 = static_cast<int>(Text1->text().size());
    const int l2 = static_cast<int>(Text2->text().size());
    const int l3 = static_cast<int>(Text3->text().size());
    // With fines_ 35, 72 and 109 these are 70 and 105. Lines of 30, 10 and 5 characters then get
    // caps of 35, 40 and 65. The current length is the floor of each cap, because setMaxLength
    // cuts a text that is longer.
    const int hasta2 = fines_.at(1) - 2;
    const int hasta3 = fines_.at(2) - 4;
    Text1->setMaxLength(qMax(l1, std::min({fines_.at(0), hasta2 - l2, hasta3 - l2 - l3})));
    Text2->setMaxLength(qMax(l2, qMin(hasta2 - l1, hasta3 - l1 - l3)));
    Text3->setMaxLength(qMax(l3, hasta3 - l1 - l2));
}

bool frmPeticionDatos::sinCambios() const {
    // Until mostrarLineas has run the stored list is empty and cannot equal three texts, so the
    // lines count as changed.
    return mostradas_ == QStringList{Text1->text(), Text2->text(), Text3->text()};
}

void frmPeticionDatos::cancelar() {
    // Copied before Unload, since the member goes with the form if that destroys it.
    QPointer<QWidget> caja = caja_;
    Unload();
    if (caja) {
        caja->window()->activateWindow();
        caja->setFocus();
    }
}

void frmPeticionDatos::destinar(QWidget* caja, QWidget* siguiente) {
    caja_ = caja;
    siguiente_ = siguiente;
}

void frmPeticionDatos::escribir(const QString& text) {
    if (caja_) {
        escribirEn(caja_, siguiente_, text);
        return;
    }
    if (formularioAbierto == QLatin1String("Certificado_SGP_A")) {
        // Without a target box the captions pick the field, tested in this order: Label3, then
        // Label1, and 2 when nothing matches. With 6, Campo6 gets the text and Campo7 the focus.
        int box = 2;
        if (Label3->text() == QLatin1String("Signatario")) {
            box = 1;
        } else if (Label1->text() == QLatin1String("Exporter's")) {
            box = 6;
        } else if (Label1->text() == QLatin1String("Consignee's name")) {
            box = 7;
        }
        ui::Form* editor = shell::accesoEditor(formularioAbierto).instancia();
        escribirEn(shell::controlDe(editor, QStringLiteral("Campo%1").arg(box)),
                   shell::controlDe(editor, QStringLiteral("Campo%1").arg(box + 1)), text);
    }
}

bool frmPeticionDatos::tresLineas() const {
    // isHidden tells whether Text3 itself was hidden; isVisible would also be false while the form
    // is not yet shown.
    return !Text3->isHidden();
}

void frmPeticionDatos::colorear(QLineEdit* focused) {
    for (QLineEdit* box : {Text1, Text2, Text3}) {
        ui::setBackColor(box, box == focused ? ui::kFocusColor : ui::kWhite);
    }
}

void frmPeticionDatos::enterEnText1() {
    Text2->setFocus(Qt::TabFocusReason);
    colorear(Text2);
}

void frmPeticionDatos::enterEnText2() {
    ui::setBackColor(Text2, ui::kWhite);
    if (tresLineas()) {
        Text3->setFocus(Qt::TabFocusReason);
        colorear(Text3);
        return;
    }
    // With Text3 hidden this Enter is the last one. The text goes to caja_ alone; the caption
    // lookup in escribir serves the three-line mode.
    escribirEn(caja_, siguiente_, Text1->text() + kCrLf + Text2->text());
    Unload();
}

void frmPeticionDatos::enterEnText3() {
    ui::setBackColor(Text3, ui::kWhite);
    if (caja_ && sinCambios()) {
        // Nothing typed: the box keeps its text as it is, line breaks and all.
        QPointer<QWidget> siguiente = siguiente_;
        Unload();
        if (siguiente) {
            siguiente->window()->activateWindow();
            siguiente->setFocus();
        }
        return;
    }
    // Empty lines keep their breaks: A, nothing and C give A, CR LF, CR LF, C.
    escribir(Text1->text() + kCrLf + Text2->text() + kCrLf + Text3->text());
    Unload();
}
