#pragma once

#include <QList>
#include <QString>

#include "mendrix/LoadedValues.h"
#include "ui/Form.h"

class QLineEdit;

namespace mendrix {

// "Caida de datos para Importacion": the printed positions, in millimetres, of 46 fields of the
// import front, read from and written to section "IMPO" of INIPath's "CFG\MENDRIX.INI". F11
// writes every box as typed and says so; Esc or Ctrl+C leaves without writing.
class Frm_CalibraMendrix : public ui::Form {
    Q_OBJECT
public:
    Frm_CalibraMendrix();

    // The position boxes in the order they are loaded and saved: X then Y of each field.
    const QList<QLineEdit*>& cajas() const { return cajas_; }

    void IMPCargaCalibrado(const QString& clave, QLineEdit* caja);
    void IMPGuardaCalibrado(const QString& clave, QLineEdit* caja);
    void CargaCalibradoIMP();
    void GuardaCalibradoIMP();

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;

private:
    QList<QLineEdit*> cajas_;
    QStringList claves_;
    // The file's texts when the boxes were loaded: a save writes only the boxes changed since.
    LoadedValues cargado_;
};

}  // namespace mendrix
