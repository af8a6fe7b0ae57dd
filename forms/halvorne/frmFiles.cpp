/*
 * Lists the .fom documents of one folder and lets the clerk create, choose or delete one by
 * keyboard. The result is not returned but left in module().gDocumento as a full path, which the
 * caller reads after the window closes. Form_Load fixes the folder and empties that result;
 * lpNuevo and lp_Seleccionar fill it. After a creation or deletion the key handler calls lpMostrar
 * to read the folder again, while a successful choice closes the window.
 */
#include "halvorne/frmFiles.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QStyle>

#include "automation/Value.h"
#include "formkit/Normalizar.h"
#include "halvorne/modGlobal.h"
#include "paths/Paths.h"
#include "ui/Fonts.h"
#include "ui/MsgBox.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"
#include "vb/Constants.h"
#include "vb/VbError.h"

namespace halvorne {

namespace {

void cajaError(const vb::Error& e, const char* seccion) {
    ui::MsgBox(e.description() + vb::vbCrLf + vb::vbCrLf + QString::number(e.number()) +
                   QStringLiteral(" - seccion [") + QLatin1String(seccion) + u']',
               ui::vbCritical);
}

// Called before each listing and each creation, so a folder that is missing at first use, or
// removed while the window is open, is made again.
void crearCarpeta(const QString& carpeta) {
    modGlobal& m = module();
    if (!m.sistema.call(QStringLiteral("ExisteCarpeta"), {carpeta}).toBool())
        m.sistema.call(QStringLiteral("CrearDirectorio"), {carpeta});
}

}  // namespace

frmFiles::frmFiles() {
    setObjectName(QStringLiteral("frmFiles"));
    setControlBox(false);
    setMinMaxButtons(false, false);
    setBorderStyle(FixedDialog);
    setStartUpPosition(CenterScreen);
    setKeyPreview(true);
    setClientSizeTwips(4605, 4320);
    setFont(ui::vbFont(QStringLiteral("Tahoma"), 8.25));
    setStyleSheet(QStringLiteral("halvorne--frmFiles { background-color: #E0E0E0; }"));

    auto* banda = new QLabel(this);
    banda->setObjectName(QStringLiteral("picTitulo"));
    banda->setStyleSheet(QStringLiteral("background-color: white;"));
    ui::setGeometryTwips(banda, 0, 0, 4605, 615);
    auto* icono = new QLabel(this);
    icono->setObjectName(QStringLiteral("Image1"));
    icono->setPixmap(
        QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(32, 32));
    icono->setStyleSheet(QStringLiteral("background-color: white;"));
    ui::setGeometryTwips(icono, 120, 60, 495, 495);
    auto* Label1 = new QLabel(QStringLiteral("Seleccione un documento"), banda);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(ui::vbFont(QStringLiteral("Tahoma"), 9, true));
    ui::setGeometryTwips(Label1, 720, 180, 3765, 255);

    lstFiles = new QListWidget(this);
    lstFiles->setObjectName(QStringLiteral("lstFiles"));
    ui::setGeometryTwips(lstFiles, 120, 720, 4365, 3120);

    auto* Label2 =
        new QLabel(QStringLiteral("[INS] Nuevo - [ENTER] Seleccionar - [DEL] Eliminar"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignCenter);
    ui::setGeometryTwips(Label2, 120, 3960, 4365, 255);
}

void frmFiles::Form_Load() {
    try {
        // The folder must be known before lpMostrar runs, since every path here is built by
        // putting a name straight behind it.
        carpeta_ = carpetaDocumentos();
        module().gDocumento.clear();
        lpMostrar();
    } catch (const vb::Error& e) {
        ui::MsgBox(QString::number(e.number()) + QStringLiteral(" - ") + e.description(),
                   ui::vbCritical);
    }
}

void frmFiles::lpMostrar() {
    try {
        lstFiles->clear();
        crearCarpeta(carpeta_);
        // The folder listing in name order, as the clerk's file system gives it.
        const QDir carpeta(paths::resolve(carpeta_));
        // The name filter ignores letter case, and hidden files are listed too. QDir needs the
        // resolved path, while the helper objects get the folder as it is kept.
        const QStringList archivos = carpeta.entryList(
            {QStringLiteral("*.fom")}, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
        // Cuts the four characters of the extension: "acta.fom" is shown as "acta". The other
        // methods add ".fom" again to get the path.
        for (const QString& archivo : archivos)
            lstFiles->addItem(archivo.left(archivo.size() - 4));
        // Selects the first row so that Enter and Delete have an item to work on. After a creation
        // this is the first name in order, not necessarily the new one.
        if (lstFiles->count() > 0)
            lstFiles->setCurrentRow(0);
    } catch (const vb::Error& e) {
        cajaError(e, "Halvorne.frmFiles.lpMostrar");
    }
}

bool frmFiles::lpNuevo() {
    try {
        modGlobal& m = module();
        crearCarpeta(carpeta_);
        const QString respuesta =
            ui::InputBox(QStringLiteral("Ingrese el nombre"), QStringLiteral("Documento nuevo"));
        // The name must stay one file of the folder, whatever characters were typed.
        const QString nombre = forms::Normalizar(respuesta);
        // Covers an empty answer as well as one of which Normalizar leaves nothing.
        if (nombre.isEmpty())
            return false;
        const QString archivo = carpeta_ + nombre + QStringLiteral(".fom");
        // Crear_Archivo is reached only for a name not yet in use, so an existing document is not
        // replaced by a blank one.
        if (m.sistema.call(QStringLiteral("ExisteArchivo"), {archivo}).toBool()) {
            ui::MsgBox(QStringLiteral("El archivo ") + nombre + QStringLiteral(".fom") +
                           QStringLiteral(" ya existe"),
                       ui::vbExclamation);
            return false;
        }
        // One blank: a document file is never empty when it is first read.
        m.manejo.let(QStringLiteral("Ubicacion_Archivo"), archivo);
        m.manejo.call(QStringLiteral("Crear_Archivo"));
        m.manejo.call(QStringLiteral("Escribir"), {QStringLiteral(" ")});
        m.manejo.call(QStringLiteral("Cerrar_Archivo"));
        // Set only after the file has been written and closed, so a failure on the way does not
        // name a half-made document. The window stays open: Esc now leads to the editor on this
        // document, while Enter replaces it with the selected one.
        m.gDocumento = archivo;
        return true;
    } catch (const vb::Error& e) {
        cajaError(e, "Halvorne.frmFiles.lpNuevo");
        return false;
    }
}

bool frmFiles::lp_Seleccionar(const QString& texto) {
    modGlobal& m = module();
    // The clearing comes first, so Enter on an empty list also drops a document named earlier.
    m.gDocumento.clear();
    if (lstFiles->count() == 0)
        return false;
    m.gDocumento = carpeta_ + texto + QStringLiteral(".fom");
    return true;
}

bool frmFiles::lf_Eliminar(const QString& texto) {
    try {
        // An empty text means that no row is current; without this test the path would be the
        // folder followed by a bare ".fom".
        if (texto.isEmpty())
            return false;
        if (ui::MsgBox(QStringLiteral("Confirma eliminar el documento"),
                       ui::vbQuestion + ui::vbYesNo) == ui::vbNo)
            return false;
        module().sistema.call(QStringLiteral("EliminarArchivo"),
                              {carpeta_ + texto + QStringLiteral(".fom"), true});
        return true;
    } catch (const vb::Error& e) {
        cajaError(e, "Halvorne.frmFiles.lf_Eliminar");
        return false;
    }
}

void frmFiles::Form_KeyDown(int& keyCode, int shift) {
    Q_UNUSED(shift);
    // Enter and Delete act only while the list has the focus; otherwise their key code is passed
    // on unchanged. Esc and Insert work wherever the focus is.
    const bool enLista = QApplication::focusWidget() == lstFiles;
    // Copied before any action, because lpMostrar clears the list and its items with it. With no
    // current item it is an empty string.
    const QString elegido = lstFiles->currentItem() ? lstFiles->currentItem()->text() : QString();
    switch (keyCode) {
        case ui::vbKeyEscape:
            keyCode = 0;
            Unload();
            break;
        case ui::vbKeyInsert:
            keyCode = 0;
            // False covers a cancelled, duplicate or failed creation; the list and its selection
            // then stay as they are.
            if (lpNuevo())
                lpMostrar();
            break;
        case ui::vbKeyReturn:
            if (!enLista)
                break;
            keyCode = 0;
            if (lp_Seleccionar(elegido))
                Unload();
            break;
        case ui::vbKeyDelete:
            if (!enLista || lstFiles->count() == 0)
                break;
            keyCode = 0;
            if (lf_Eliminar(elegido))
                lpMostrar();
            break;
        default:
            break;
    }
}

}  // namespace halvorne
