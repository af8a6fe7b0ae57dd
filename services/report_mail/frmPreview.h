#pragma once

#include "ui/Form.h"

class QAction;
class QTextBrowser;
class QToolBar;

namespace sorvenna {

// The preview window: the HTML file of the thread's mail values in a browser under a
// toolbar whose buttons print the page (through the print dialog) and send it by mail. On
// load it takes the sender's address, name and server from the user's settings ("GENERAL",
// "DATOS": "EMAIL", "NMEML", "SERVER") and disables sending when the account or the
// recipient is incomplete. A window without title bar: Esc closes it, and a press on its own
// surface drags it.
class frmPreview : public ui::Form {
    Q_OBJECT

public:
    frmPreview();

    QTextBrowser* browser() const { return Wb_; }
    QToolBar* toolbar() const { return TbMenu_; }
    // The toolbar's buttons by position: 1 (no action), 2 "Imprimir", 3 "Enviar".
    QAction* button(int index) const;

    // The toolbar's commands.
    void Imprimir();
    void Enviar();

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_Resize() override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void navigate(const QString& path);

    QToolBar* TbMenu_;
    QTextBrowser* Wb_;
    QAction* buttons_[3];
};

}  // namespace sorvenna
