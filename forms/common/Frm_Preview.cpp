#include "formkit/Frm_Preview.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include "formkit/Controls.h"
#include "ui/Fonts.h"
#include "ui/Timer.h"
#include "ui/Twips.h"
#include "vb/VbError.h"

namespace forms {

Frm_Preview::Frm_Preview(const QString& title) {
    setObjectName(QStringLiteral("Frm_Preview"));
    setCaption(QStringLiteral("Impresión"));
    setBorderStyle(FixedDialog);
    setControlBox(false);
    setMinMaxButtons(false, false);
    setShowInTaskbar(false);
    setStartUpPosition(CenterOwner);
    setClientSizeTwips(4545, 3180);
    fuenteVentana(this);
    ui::setBackColor(this, 0x8000000A);
    auto* shape = new QFrame(this);
    shape->setObjectName(QStringLiteral("Shape1"));
    ui::setBackColor(shape, ui::kWhite);
    ui::setGeometryTwips(shape, -15, -15, 4575, 705);
    QLabel* heading = etiqueta(this, title, 150, 45, 4200, 300, "Label33");
    heading->setFont(ui::vbFont(QStringLiteral("Tahoma"), 9.75, true));
    etiqueta(this, QStringLiteral("Impresión "), 150, 345, 2610, 195, "Label32");
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    ui::setGeometryTwips(frame, 15, 720, 4500, 1785);
    txt_Status = new QPlainTextEdit(frame);
    txt_Status->setObjectName(QStringLiteral("txt_Status"));
    txt_Status->setReadOnly(true);
    txt_Status->setLineWrapMode(QPlainTextEdit::NoWrap);
    txt_Status->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Nobody edits the log; an undo history would only keep a second copy of every line.
    txt_Status->setUndoRedoEnabled(false);
    txt_Status->setTabChangesFocus(true);
    ui::setGeometryTwips(txt_Status, 90, 195, 4320, 1485);
    Cmd_Close = new QPushButton(QStringLiteral("Cerrar"), this);
    Cmd_Close->setObjectName(QStringLiteral("Cmd_Close"));
    ui::setGeometryTwips(Cmd_Close, 1215, 2640, 1965, 375);
    connect(Cmd_Close, &QPushButton::clicked, this, &Frm_Preview::Cmd_Close_Click);
    Timer1 = new ui::Timer(this);
    Timer1->setEnabled(false);
    Timer1->setInterval(2000);
    connect(Timer1, &ui::Timer::Tick, this, &Frm_Preview::Timer1_Timer);
}

void Frm_Preview::AgregaStatus(const QString& Texto) {
    try {
        // Only the new line is laid out: the certificate of origin keeps its log loaded for
        // as long as the host runs, and rewriting it all made every print slower than the last.
        // An empty log takes the line without a break before it.
        txt_Status->appendPlainText(Texto);
        // The newest line stays in view.
        txt_Status->moveCursor(QTextCursor::End);
        txt_Status->ensureCursorVisible();
    } catch (const vb::Error& e) {
        mostrarError(e.description(), QStringLiteral(" Frm_Preview[AgregaStatus] "));
    }
}

void Frm_Preview::Form_Load() {
    Cmd_Close->setEnabled(false);
    Timer1->setEnabled(true);
}

void Frm_Preview::Timer1_Timer() {
    if (!Timer1->Enabled())
        return;
    // Never again for this showing: the questions of the print run nested event loops.
    Timer1->setEnabled(false);
    try {
        alVencerTimer();
    } catch (const vb::Error& e) {
        mostrarError(e.description(), QStringLiteral(" Frm_Preview[Timer1] "));
    }
    Cmd_Close->setEnabled(true);
    // The clerk closes it from the keyboard: Enter, where the focus would otherwise stay in the
    // log that nobody types into.
    Cmd_Close->setFocus();
}

void Frm_Preview::Cmd_Close_Click() {
    Unload();
}

}  // namespace forms
