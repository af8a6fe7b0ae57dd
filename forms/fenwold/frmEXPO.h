#pragma once

#include "fenwold/EstimateWindow.h"

namespace fenwold {

// The export estimate: client, dates and weight and the administrative fees that apply; F11
// works the charges out in dollars, F12 shows them as a page.
class frmEXPO : public EstimateWindow {
    Q_OBJECT
public:
    frmEXPO();

    // The amounts of the last calculation, for the page.
    double mGastosAdm = 0;
    double mGastosPesaje = 0;
    double mEstadia = 0;
    double mGAReingreso = 0;
    double mGAFueraPlazo = 0;
    double mGATransferencia = 0;

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_Unload(bool& cancel) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void calcular() override;
    void generarInforme() override;

private:
    void p_Calcular();
    void p_GenerarInforme();

    // Set once the window is going: a date box it takes with it is not being left by the clerk.
    bool descargando_ = false;

    QLineEdit* txtEntrada;
    QLineEdit* txtSalida;
    QLineEdit* txtKGBrutos;
    QCheckBox* chGAReingreso;
    QCheckBox* chGAfueraplazo;
    QCheckBox* chGATransferencia;
    QPushButton* Command1;
    QLabel* lbGastosAdm;
    QLabel* lbGastosPesaje;
    QLabel* lbEstadia;
    QLabel* lbGAReingeso;
    QLabel* lbGAplazo;
    QLabel* lbGATransf;
    QLabel* lbGastosME;
    QLabel* lbTOTALPARC;
    QLabel* lbTOTALIVA;
    QLabel* lbTotalGeneral;
};

}  // namespace fenwold
