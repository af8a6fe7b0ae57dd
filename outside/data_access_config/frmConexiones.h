#pragma once

#include <QList>

#include "data_access_config/ConnectionIni.h"
#include "ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class FlexGrid;
}

// The data-access configuration program's window: the connections of one connection INI in a
// grid, the boxes of the chosen one, and the buttons to add, remove, test and save. The
// password of a connection string lives in a box of its own that never shows it; no text of
// the window, and no message, ever holds it.
class frmConexiones : public ui::Form {
    Q_OBJECT
public:
    frmConexiones();

    // The program's whole run: the window on `file` until it is unloaded (Salir, Alt+F4, the
    // close box), which ends the event loop: a hidden window must not keep the process alive.
    static int Ejecutar(const QString& file);

    // Reads the connections of `file` into the window.
    void abrir(const QString& file);
    const QString& archivo() const { return archivo_; }
    const QList<dataconfig::Conexion>& conexiones() const { return conexiones_; }

    QLabel* lblArchivo;
    ui::FlexGrid* grdConexiones;
    QLineEdit* txtConexion;
    QLineEdit* txtClave;
    QLineEdit* txtEntidad;
    QLineEdit* txtFecha;
    QLineEdit* txtNumero;
    QLineEdit* txtSubcadena;
    QLineEdit* txtTag;
    QPushButton* cmdNueva;
    QPushButton* cmdEliminar;
    QPushButton* cmdProbar;
    QPushButton* cmdGuardar;
    QPushButton* cmdSalir;

    void Nueva();
    void Eliminar();
    void Probar();
    void Guardar();

protected:
    void Form_KeyDown(int& keyCode, int shift) override;

private:
    int actual() const;  // index of the chosen connection, -1 for none
    void llenarGrilla();
    void mostrarActual();
    void tomarCajas();
    QList<QLineEdit*> cajas() const;

    QString archivo_;
    QList<dataconfig::Conexion> conexiones_;
    bool mostrando_ = false;
};
