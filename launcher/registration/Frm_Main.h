#pragma once

#include "ui/Form.h"

class QLineEdit;
class QListWidget;
class QPushButton;

// The registration utility's window: the folder of the component files, a button that
// registers every one of them, a button that backs them up, unregisters them and removes
// them from the folder, and the log of what was done.
class Frm_Main : public ui::Form {
    Q_OBJECT
public:
    Frm_Main();

    // The program's whole run: the window until it is unloaded (Alt+F4, the close box), which
    // ends the event loop: a hidden window must not keep the process alive.
    static int Ejecutar();

    QLineEdit* Txt_CLPath;
    QPushButton* Cmd_BackAndUnReg;
    QPushButton* Cmd_Reg;
    QListWidget* Lst_Log;

    void Cmd_Reg_Click();
    void Cmd_BackAndUnReg_Click();

    void RegistrarCarpeta();
    void RespaldarCarpeta();
    void AgregarLog(const QString& texto);

private:
    // The component files of the folder typed in the box; logs and gives none when it has none.
    QStringList ComponentesDeLaCarpeta();
    // Runs the registration tool on one file of the folder and logs it; whether it succeeded.
    bool Registrar(const QString& name, bool desregistrar);
    bool faltaCarpeta();
    QString carpeta_;
};
