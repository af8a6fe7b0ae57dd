#pragma once

#include <QHash>
#include <QVariant>

#include "automation/Object.h"
#include "tandrell/FrmCliente.h"

class QPushButton;

namespace ui {
class ListView;
}

namespace tandrell {

// The modify-client window: one stored client, its advantages and, for the host product, its
// gross-income distribution. A changed CUIT gets the new window's checks and takes the
// client's distribution and advantage rows with it, in one transaction.
class FrmModCliente : public FrmCliente {
    Q_OBJECT
public:
    FrmModCliente();

    // Fills the boxes from the current row of a `clientes` recordset; the row's CUIT becomes
    // the window's key.
    void loadClient(const automation::Object& rs);
    const QString& key() const { return key_; }

    void CargarListaVentajasRel();
    void EliminarItemVentajasRel();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void save() override;
    void leave() override;

private:
    enum class Outcome { Saved, NotUpdated, ChangedElsewhere, Gone, CuitTaken };

    bool checksPass(bool& cuitChanged);
    Outcome update(bool cuitChanged);
    Outcome updateOrTaken(bool cuitChanged);
    void addAdvantage();
    void openGrossIncome();
    static void listingFailure(const vb::Error& e, const char* section);

    ui::ListView* lstVentajas;
    QPushButton* cmdVentajasAdd;
    QPushButton* cmdINGBRU;
    QString key_;
    // The stored values of the columns this window writes, as they were when it opened: a row
    // that no longer holds them was saved meanwhile by another station.
    QHash<QString, QVariant> loaded_;
    bool mVentajasCargadas = false;
};

}  // namespace tandrell
