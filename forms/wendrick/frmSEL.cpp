/*
 * Lets the clerk pick, create or delete a data set, each one a .dat file shown in the list without
 * its extension. Loading the form makes sure the folder exists and then fills the list; after
 * that, creating and deleting change the file first and the list row only once the file operation
 * has succeeded. Both hold a file lock during their check and change, and release it before
 * showing a box. Opening passes the path to frmMain, records it in the shared module state and
 * closes this window.
 */
#include "wendrick/frmSEL.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>

#include "automation/Value.h"
#include "formkit/Normalizar.h"
#include "ini/Ini.h"
#include "paths/Paths.h"
#include "ui/Fonts.h"
#include "ui/MsgBox.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"
#include "vb/VbError.h"
#include "wendrick/Declaraciones.h"
#include "wendrick/frmMain.h"

namespace wendrick {

frmSEL::frmSEL() {
    setObjectName(QStringLiteral("frmSEL"));
    setControlBox(false);
    setMinMaxButtons(false, false);
    setBorderStyle(FixedDialog);
    setStartUpPosition(CenterScreen);
    // The form has to see keys before the list that holds the focus, or Form_KeyDown would miss
    // Insert, Delete, Enter and Esc.
    setKeyPreview(true);
    setClientSizeTwips(4200, 4320);
    setFont(ui::vbFont(QStringLiteral("Tahoma"), 8.25));
    // Qt style sheets write the :: of a namespaced class as two hyphens, so this selector matches
    // wendrick::frmSEL and leaves the child widgets' own backgrounds alone.
    setStyleSheet(QStringLiteral("wendrick--frmSEL { background-color: #FBFCED; }"));

    auto* titulo = new QLabel(QStringLiteral("Abrir Datos"), this);
    titulo->setObjectName(QStringLiteral("lbTitulo"));
    titulo->setStyleSheet(
        QStringLiteral("background-color: #808080; color: white; font-weight: bold;"));
    titulo->setAlignment(Qt::AlignCenter);
    ui::setGeometryTwips(titulo, 0, 0, 4200, 375);

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    ui::setGeometryTwips(List1, 120, 480, 3960, 3360);

    auto* teclas =
        new QLabel(QStringLiteral("[INS] Nuevo - [DEL] Borrar - [ENTER] Selecionar"), this);
    teclas->setObjectName(QStringLiteral("lbTeclas"));
    teclas->setStyleSheet(QStringLiteral("color: #091FB7;"));
    teclas->setAlignment(Qt::AlignCenter);
    ui::setGeometryTwips(teclas, 0, 3960, 4200, 255);
}

// The folder is created before it is listed, so a first run shows an empty list.
void frmSEL::Form_Load() {
    try {
        Declaraciones& m = module();
        const QString carpeta = carpetaDatos();
        if (!m.sistema.call(QStringLiteral("ExisteCarpeta"), {carpeta}).toBool())
            m.sistema.call(QStringLiteral("CrearDirectorio"), {carpeta});
        lpMostrar();
    } catch (const vb::Error& e) {
        ui::MsgBox(QString::number(e.number()) + QStringLiteral(" - ") + e.description(),
                   ui::vbCritical);
    }
}

void frmSEL::lpMostrar() {
    List1->clear();
    const QDir carpeta(paths::resolve(carpetaDatos()));
    // Without QDir::CaseSensitive the filter also matches .DAT, and cutting four characters suits
    // both: pedido.DAT becomes pedido. Hidden files are listed too, and Unsorted promises no
    // order.
    const QStringList archivos =
        carpeta.entryList({QStringLiteral("*.dat")}, QDir::Files | QDir::Hidden, QDir::Unsorted);
    for (const QString& archivo : archivos)
        List1->addItem(archivo.left(archivo.size() - 4));
}

void frmSEL::lpNuevo() {
    const QString respuesta =
        ui::InputBox(QStringLiteral("Ingrese un Nombre"), QStringLiteral("Nuevo"));
    // A typed name must stay a file of the folder, whatever characters it holds.
    const QString nombre = forms::Normalizar(respuesta);
    // An empty answer, or one that normalises to nothing, ends here with no file made.
    if (nombre.isEmpty())
        return;
    Declaraciones& m = module();
    const QString archivo = carpetaDatos() + nombre + QStringLiteral(".dat");
    bool existe = false;
    try {
        // Another station creating the same name at once, in any capitals, must find this
        // one's file, never empty it; the lock goes before any box is shown.
        const ini::FileLock cerrojo(carpetaDatos() + nombre.toCaseFolded() +
                                    QStringLiteral(".dat"));
        // Existence is checked before the lock's result: a name already taken gets the plain
        // message even when the lock failed, and only a creation that would go ahead without the
        // lock is an error.
        existe = m.sistema.call(QStringLiteral("ExisteArchivo"), {archivo}).toBool();
        if (!existe) {
            if (!cerrojo.locked())
                throw vb::Error(vb::kPathFileAccessError,
                                vb::standardDescription(vb::kPathFileAccessError));
            // The path has to be set first, since Crear_Archivo takes no argument.
            m.manejo.let(QStringLiteral("Ubicacion_Archivo"), archivo);
            m.manejo.call(QStringLiteral("Crear_Archivo"));
            m.manejo.call(QStringLiteral("Cerrar_Archivo"));
        }
    } catch (const vb::Error& e) {
        ui::MsgBox(QString::number(e.number()) + QStringLiteral(" - ") + e.description(),
                   ui::vbCritical);
        return;
    }
    if (existe) {
        ui::MsgBox(QStringLiteral("Este nombre ya existe"), ui::vbCritical);
        return;
    }
    List1->addItem(nombre);
    // Selects the new row so that Enter opens it at once.
    List1->setCurrentRow(List1->count() - 1);
}

void frmSEL::lpBorrar() {
    if (List1->count() == 0 || List1->currentItem() == nullptr)
        return;
    try {
        Declaraciones& m = module();
        const QString archivo =
            carpetaDatos() + List1->currentItem()->text() + QStringLiteral(".dat");
        // Declared outside the inner block so the result outlives the lock, which is released
        // before the row is removed or the box shown.
        bool borrado = false;
        {
            // Not between another station's check of the data set and its writes.
            const ini::FileLock cerrojo(archivo);
            if (!cerrojo.locked())
                throw vb::Error(vb::kPathFileAccessError,
                                vb::standardDescription(vb::kPathFileAccessError));
            m.sistema.call(QStringLiteral("EliminarArchivo"), {archivo, true});
            // Success is judged by the file being gone, not by what the delete call returns.
            borrado = !m.sistema.call(QStringLiteral("ExisteArchivo"), {archivo}).toBool();
        }
        // takeItem hands ownership of the row to the caller, hence the delete.
        if (borrado)
            delete List1->takeItem(List1->currentRow());
        else
            ui::MsgBox(QStringLiteral("No se puede eliminar el item seleccionado"),
                       ui::vbExclamation);
    } catch (const vb::Error& e) {
        ui::MsgBox(QString::number(e.number()) + QStringLiteral(" - ") + e.description());
    }
}

void frmSEL::lpAbrir() {
    if (List1->count() == 0 || List1->currentItem() == nullptr)
        return;
    Declaraciones& m = module();
    m.archivoActual = m.ubicacion + QStringLiteral("out\\") + List1->currentItem()->text() +
                      QStringLiteral(".dat");
    // The data set is loaded while this window is still open; abierto is set only if lpMostrar
    // returns normally.
    ui::defaultInstance<frmMain>().lpMostrar(m.archivoActual);
    m.abierto = true;
    Unload();
}

// Each handled key is zeroed before its action, so the list does not act on it as well; other keys
// pass through unchanged.
void frmSEL::Form_KeyDown(int& keyCode, int shift) {
    Q_UNUSED(shift);
    switch (keyCode) {
        case ui::vbKeyEscape:
            keyCode = 0;
            Unload();
            break;
        case ui::vbKeyInsert:
            keyCode = 0;
            lpNuevo();
            break;
        case ui::vbKeyDelete:
            keyCode = 0;
            lpBorrar();
            break;
        case ui::vbKeyReturn:
            keyCode = 0;
            lpAbrir();
            break;
        default:
            break;
    }
}

}  // namespace wendrick
