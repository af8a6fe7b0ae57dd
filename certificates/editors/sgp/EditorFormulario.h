#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include "editorkit/EditorWindow.h"
#include "editorkit/HeaderStore.h"

// What the Form A, Form B and extra-zone windows share: one header row in a table of their own
// (NRO_CERTIFICADO, COD_TIPO, DESCRIPCION, FECHA and one column per box), saved whole in one
// transaction behind the progress window and loaded back into the boxes; and one save at a
// time, however many keys, clicks and tab changes ask for one while it runs.
class QCheckBox;

namespace sgp {

class EditorFormulario : public editors::EditorWindow {
    Q_OBJECT
public:
    // False when nothing was saved: refused, failed, or another save of the window was running.
    bool Ok_Click() override;
    // Whether a save is running.
    bool guardando() const { return guardando_; }

    // Reads the header row into the boxes; nothing changes when the certificate has none.
    void CargaCabecera();

    // On the print page of Form A and Form B: the certificate, and the second report.
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check2 = nullptr;

protected:
    EditorFormulario(const QString& name, const QString& tablaCabecera);

    // The header columns after DESCRIPCION and FECHA, in the order the save writes them, each
    // with its box (a one-line or multi-line text box).
    virtual QList<CajaCabecera> cajasCabecera() const = 0;

    void GuardarDatos(const std::function<void(int)>& avance) override;

    // The print page where the two boxes choose the reports: "Imprimir Certificado" and
    // `segundo`, both ticked, and "&Imprimir".
    void crearPaginaReportes(QWidget* page, const QString& segundo);

private:
    QString tabla_;
    bool guardando_ = false;
};

}  // namespace sgp
