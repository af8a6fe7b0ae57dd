#pragma once

#include <QList>
#include <QString>

#include "automation/Object.h"
#include "ui/Form.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace forms {
class ClCntrl;
}

namespace fenwold {

// What the import and export windows share: the client boxes and their picker, the preview
// object kept from load to unload, the version label, the F12 / F11 / Esc keys, and the flag
// that the amounts shown belong to the inputs shown.
class EstimateWindow : public ui::Form {
    Q_OBJECT
public:
    // Whether the amounts on the window were worked out from the inputs now in it.
    bool calculado() const;

protected:
    EstimateWindow();

    virtual void calcular() = 0;
    virtual void generarInforme() = 0;

    void Form_KeyDown(int& keyCode, int shift) override;
    // Links the control helper to the boxes, in the order given; creates the preview object
    // and shows the version.
    void cargar(const QList<QLineEdit*>& boxes);

    // A calculation completed with the inputs now in the window.
    void marcarCalculado();
    // Any input of the calculation that the clerk changes makes the amounts stale.
    void vigilar(const QList<QLineEdit*>& boxes, const QList<QCheckBox*>& checks);
    // The special-goods dialog, modally.
    void abrirEspeciales();

    QLabel* etiquetaImporte(const char* name, int left, int top, int width = 1095,
                            const QString& text = QStringLiteral("00.00"));

    QLineEdit* txtCliente = nullptr;
    QPushButton* cmdCliente = nullptr;
    QLineEdit* txtEMAIL = nullptr;
    QLabel* lbVersion = nullptr;
    automation::Object mPreview;
    bool mCalculado = false;

private:
    void elegirCliente();

    int especialesDelCalculo_ = -1;
    QList<forms::ClCntrl*> helpers_;
};

}  // namespace fenwold
