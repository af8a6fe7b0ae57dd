#pragma once

#include <QList>
#include <QStringList>

#include "formkit/RecordFields.h"
#include "ui/Form.h"

class QComboBox;

namespace forms {
class ClCntrl;
}
namespace ui {
class FlexGrid;
class TabStrip;
}  // namespace ui

namespace caldoria {

// The entry window of one certificate: sections 1 to 7, the goods and norms grids, remarks
// and declaration. F11 saves, F12 saves and prints on the model chosen, Esc leaves at once
// without saving.
class Frm_CargaDatos : public ui::Form {
    Q_OBJECT
public:
    Frm_CargaDatos();

    ui::TabStrip* SSTab1;
    QComboBox* cboPais;
    ui::FlexGrid* MsfgParteI;
    ui::FlexGrid* MsfgParteII;

    // The boxes of the columns of CeoMercosur, the certificate they show and its save.
    forms::RecordFields& fields() { return fields_; }
    // The text of the box that holds a column (multi-line boxes with CR LF line ends).
    QString texto(const QString& column) const;
    void setTexto(const QString& column, const QString& value);

    void CargaNorma();
    // The norms grid's header: the one CargaNorma writes, or the list window's.
    void prepararGrillaNormas(bool deCargaNorma);
    void Articulo_Modificar();
    void Articulo_Nuevo();
    void Articulo_Eliminar();
    void Norma_Nuevo();
    void norma_Eliminar();
    bool siguienteSolapa();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_Unload(bool& cancel) override;

private:
    bool GuardarCambios();
    QList<forms::ClCntrl*> Cntrl;
    forms::RecordFields fields_;
    bool tabPendiente_ = false;
};

}  // namespace caldoria
