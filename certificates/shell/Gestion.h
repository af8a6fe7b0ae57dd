#pragma once

#include "db/Recordset.h"
#include "ui/Form.h"

class QFrame;
class QLabel;
class QPushButton;
namespace ui {
class FlexGrid;
}

// The menu of certificate types: the chambers on the left, the types of the chosen chamber
// beside them. Choosing a type sets gTipo and opens the list of its saved certificates.
class Gestion : public ui::Form {
    Q_OBJECT
public:
    Gestion();

    ui::FlexGrid* gridCamaras = nullptr;
    ui::FlexGrid* gridComercio = nullptr;
    ui::FlexGrid* gridExportadores = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* Cancela = nullptr;
    QFrame* Line1 = nullptr;
    QFrame* Line2 = nullptr;
    QFrame* Line3 = nullptr;
    QFrame* Line4 = nullptr;

    // Two columns (an empty 50-twip one and the captions), left-aligned, 15-point font.
    void formatearGrilla(ui::FlexGrid* grid);
    // Puts the MENU rows into the three grids (ITEM, SUB_ITEM, TEXTO by position). Raises
    // 3021 when there is no row.
    void llenarMenu(db::Recordset& menu);

    // The type of the current caption of a grid; set gTipo, title the list and show it.
    void CargarFormulariosComercio();
    void CargarformulariosExportadores();

    // The type a caption of a grid stands for, 0 for none.
    // The type of the row the focused type grid shows (0 for a row naming none, the empty last
    // one); -1 when no type grid has the focus.
    int tipoDeLaFila() const;
    static int tipoExportadores(const QString& caption);
    static int tipoComercio(const QString& caption);

protected:
    void Form_Load() override;

private:
    void mostrarCamara(bool foco);
    void cargarFormularios(int tipo);
    void bajarLinea2(int y);
};
