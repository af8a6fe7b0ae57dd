#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include "ui/Form.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace forms {
class ClCntrl;
}

namespace tandrell {

// What the twin client editors share: the boxes of one `clientes` row, the tax options and
// codes, F11 and Esc, the dependent boxes and the value forms of the statements. Each twin
// gives its checks and statement (save) and its leaving (leave); the differences of design are
// the parameters of this base.
class FrmCliente : public ui::Form {
    Q_OBJECT
public:
    struct Design {
        const char* name;       // "FrmNewCliente", "FrmModCliente"
        const char* heading;    // the left panel's heading
        int height;             // twips
        const char* exemptAt3;  // billing position 3: "Excento" or "Exento"
        bool temporalEditable;  // the "Temporal" boxes follow SI / NO
        bool feeHelper;         // a control helper on the fee box
    };

    // The combo codes by list position (Part of the client record).
    static QString condivaCode(int position);
    static QString condivafactCode(int position);

protected:
    explicit FrmCliente(const Design& design);

    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;

    virtual void save() = 0;
    virtual void leave() = 0;

    // Value forms of the statements.
    static QString flag(const QCheckBox* box);
    QDate startDate() const;                          // 01/01/1900 when the box holds no date
    static QString numberText(const QLineEdit* box);  // gf_NumeroEntidad for "PERSONAL"
    static QVariant numberParam(const QLineEdit* box);
    // The checks of a box that must hold a number above zero when its option is chosen:
    // false (after the message, the focus back in the box when asked) when it fails.
    static bool positiveNumber(QLineEdit* box, const QString& notNumber, const QString& zero,
                               bool focusBack);
    // The CUIT checks of the new window: not empty, 11 characters.
    bool cuitAccepted();
    // Whether a stored client has the CUIT of the box.
    bool cuitTaken() const;
    static void warn(const QString& text);

    const Design design_;
    QLineEdit* TxtCuit;
    QLineEdit* TxtNombre;
    QLineEdit* TxtDomicilio;
    QLineEdit* txtLocalidad;
    QLineEdit* txtCP;
    QLineEdit* TxtEmail;
    QLineEdit* TxtTelefonos;
    QLineEdit* TxtIniactiv;
    QLineEdit* TxtContact;
    QLineEdit* txtRegalias;
    QLineEdit* txtAjxVinc_4102;
    QCheckBox* chkCVDI;
    QComboBox* cboIVAMARIA;
    QGroupBox* fraEximGan;
    QRadioButton* EXIMGANS;
    QRadioButton* EXIMGANN;
    QLineEdit* TxtEximGan;
    QLineEdit* TxtTemp;
    QGroupBox* fraIvaReduccion;
    QRadioButton* OpIVAREDS;
    QRadioButton* OpIVAREDN;
    QLineEdit* TxtIvaReduccion;
    QLineEdit* TxtIvaTemp;
    QCheckBox* chExecLAPI;
    QComboBox* cboIVAFACTU;
    QLabel* lbIvaExento;
    QLineEdit* txtIvaExcento;
    QLabel* lbHonorario;
    QLineEdit* txtHonorario;
    QLineEdit* txtINGBRU;
    QLabel* lblVentajas;
    QList<forms::ClCntrl*> helpers_;

private:
    void exemptionChosen(bool si);
    void reductionChosen(bool si);
    void startDateLeft();
};

}  // namespace tandrell
