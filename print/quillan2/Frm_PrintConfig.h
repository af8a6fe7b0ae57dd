#pragma once

#include "ui/Form.h"

class QComboBox;
class QFrame;
class QLabel;
class QRadioButton;

namespace quillan2 {

struct LibraryState;

// The printer and paper dialog shown before a print run when the caller asks for it: it
// offers the printer and paper type stored for the calling program, makes the chosen printer
// the library's printer, leaves the chosen paper type in the run state and stores the choice
// for the program. Esc cancels, Enter continues.
class Frm_PrintConfig : public ui::Form {
    Q_OBJECT
public:
    explicit Frm_PrintConfig(LibraryState& state);

    void Cancelar_Click();
    void Continuar_Click();
    void cbx_PrinterList_Click();

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void LlenarListaImpresoras();
    void checkPrintersPaper();
    void CargarConfiguracionPrograma(const QString& program);
    void showCurrentPrinter();
    void selectListLine(const QString& text);
    QLabel* label(const QString& name, const QString& text, int left, int top, int width = -1,
                  int height = -1);
    QFrame* shape(const QString& name, int left, int top, int width, int height);

    LibraryState& state_;
    QLabel* lblAppCalled_ = nullptr;
    QLabel* lblVersion_ = nullptr;
    QLabel* lblActualPrinter_ = nullptr;
    QComboBox* cbxPrinterList_ = nullptr;
    QRadioButton* optCarta_ = nullptr;
    QRadioButton* optA4_ = nullptr;
    QRadioButton* optOficio_ = nullptr;
    QFrame* shaCancelar_ = nullptr;
    QFrame* shaContinuar_ = nullptr;
    QLabel* lblCancelar_ = nullptr;
    QLabel* lblContinuar_ = nullptr;
    bool loading_ = false;
};

}  // namespace quillan2
