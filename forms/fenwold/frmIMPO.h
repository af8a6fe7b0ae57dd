#pragma once

#include <QMap>

#include "fenwold/EstimateWindow.h"

namespace fenwold {

// The import estimate: client, dates, weight and exchange rate, the charges that apply; F11
// works the charges out in dollars and pesos, F12 shows them as a page.
class frmIMPO : public EstimateWindow {
    Q_OBJECT
public:
    frmIMPO();

    // The dollar amounts of the last calculation, for the page.
    double mDescargaManipuleo = 0;
    double mEstadia = 0;
    double mDispFinalResiduos = 0;
    double mCanalRojo = 0;
    double mManipuleoDAP = 0;
    double mTomaContenido = 0;
    double mTransito = 0;
    double mFueraPlazo = 0;
    double mAdicionTransito = 0;
    double mCouriers = 0;

protected:
    void Form_Load() override;
    void calcular() override;
    void generarInforme() override;

private:
    void lpCalcular();
    void p_GenerarInformeImpo();
    // A dollar label and its peso twin.
    void importes(QLabel* dolares, double valor, double cambio);

    QLineEdit* txtDesde;
    QLineEdit* txtHasta;
    QLineEdit* txtKgBrutos;
    QLineEdit* txtPASE;
    QCheckBox* chSANHUMA;
    QCheckBox* chMERCPEL;
    QCheckBox* chTRANSIT;
    QCheckBox* chADITRAN;
    QCheckBox* chFUEPLAZ;
    QCheckBox* chCOURIER;
    QCheckBox* chkManipuleoDAP;
    QCheckBox* Chk_TomaContenido;
    QCheckBox* chkCanalRojo;
    QCheckBox* chkIngBrutos;
    QLineEdit* txtIngBrutPorc;
    QLineEdit* txt_VerifCargCant;
    QPushButton* cmdME;
    QLabel* lbDESMAN;
    QLabel* lbDESMANDAP;
    QLabel* lbDispFinRes;
    QLabel* lbESTADIA;
    QLabel* lbTransito;
    QLabel* lbFPlazo;
    QLabel* lbADTran;
    QLabel* lbCouriers;
    QLabel* lbME;
    QLabel* lbTomaContenido;
    QLabel* lbCanalRojo;
    QLabel* lbTOTALP;
    QLabel* lbIVA;
    QLabel* lbINGBRU;
    QLabel* lbIVAEST;
    QLabel* lbTOTALG;
    QLabel* lbGastoSDFR;
    QLabel* lbGasto8207;
    QMap<QLabel*, QLabel*> pesos_;
};

}  // namespace fenwold
