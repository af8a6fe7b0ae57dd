#pragma once

#include "ui/Form.h"

class QFrame;
class QLabel;
class QPushButton;

namespace ui {
class FlexGrid;
}

// The launcher's window: categories on the left (Grid1, from Rubros.txt), the forms of the
// current category on the right (Grid2, from the category's file). Enter on a form launches
// it, Esc ends the program, F8 opens the configuration, F9 the data-access configuration
// program. Its load is the launcher's whole start-up.
class Form1 : public ui::Form {
    Q_OBJECT
public:
    Form1();

    ui::FlexGrid* Grid1;
    ui::FlexGrid* Grid2;
    QFrame* Line1;
    QFrame* Line2;
    QFrame* Line3;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Picture1;
    QPushButton* Image1;

    QString rutaRubro;        // <launcher>\Forms\Carga\Rubros.txt
    QString rutaFormularios;  // <launcher>\Forms\Carga\ (followed by the category and .txt)

    void ControlTeclasGrid1(int keyCode);
    void ControlTeclasGrid2(int keyCode);

protected:
    void Form_Load() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void prepararGrillas();
    void cargarFormulariosDelRubro();
    void mostrarConfiguracion();
    void iniciarConfiguracionDeDatos();

    bool cargando_ = false;
};
