#include "data_access_config/frmConexiones.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "automation/CreateObject.h"
#include "ui/ControlEvents.h"
#include "ui/FlexGrid.h"
#include "ui/Fonts.h"
#include "ui/MsgBox.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"
#include "vb/VbError.h"

namespace {

const QString kTitulo = QStringLiteral("Configuración de conexiones");

// One row of the window's design: a caption and its box.
QLineEdit* caja(QWidget* parent, const QString& name, const QString& caption, int top) {
    auto* label = new QLabel(caption, parent);
    label->setFont(ui::vbFont(QStringLiteral("Tahoma"), 8.25, true));
    ui::setGeometryTwips(label, 120, top + 30, 2100, 285);
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    ui::setGeometryTwips(box, 2280, top, 7560, 315);
    return box;
}

QPushButton* boton(QWidget* parent, const QString& name, const QString& caption, int left) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    ui::setGeometryTwips(button, left, 6600, 1815, 375);
    return button;
}

// A driver's message with every secret of the string taken out, whatever the driver put in it.
QString sinSecretos(QString text, const dataconfig::Partes& partes, const QString& completa) {
    if (!completa.isEmpty())
        text.replace(completa, QStringLiteral("(cadena de conexión)"));
    if (!partes.clave.isEmpty())
        text.replace(partes.clave, QStringLiteral("****"));
    return text;
}

}  // namespace

frmConexiones::frmConexiones() {
    setObjectName(QStringLiteral("frmConexiones"));
    setCaption(kTitulo);
    setBorderStyle(FixedSingle);
    setMinMaxButtons(true, false);
    setStartUpPosition(CenterScreen);
    setKeyPreview(true);
    setClientSizeTwips(9960, 7200);

    lblArchivo = new QLabel(this);
    lblArchivo->setObjectName(QStringLiteral("lblArchivo"));
    ui::setGeometryTwips(lblArchivo, 120, 120, 9720, 285);
    grdConexiones = new ui::FlexGrid(this);
    grdConexiones->setObjectName(QStringLiteral("grdConexiones"));
    ui::setGeometryTwips(grdConexiones, 120, 480, 9720, 2775);
    grdConexiones->setCols(4);
    grdConexiones->setFixedCols(0);
    grdConexiones->setRows(1);
    grdConexiones->setSelectionByRow(true);
    const QStringList titles = {QStringLiteral("Nro"), QStringLiteral("Entidades"),
                                QStringLiteral("Conexión"), QStringLiteral("Etiqueta")};
    const int widths[] = {600, 2400, 5400, 1200};
    for (int c = 0; c < 4; ++c) {
        grdConexiones->setTextMatrix(0, c, titles[c]);
        grdConexiones->setColWidth(c, widths[c]);
    }

    txtConexion =
        caja(this, QStringLiteral("txtConexion"), QStringLiteral("Cadena de conexión"), 3420);
    txtClave = caja(this, QStringLiteral("txtClave"), QStringLiteral("Contraseña"), 3840);
    txtClave->setEchoMode(QLineEdit::Password);
    txtEntidad = caja(this, QStringLiteral("txtEntidad"), QStringLiteral("Entidades"), 4260);
    txtFecha = caja(this, QStringLiteral("txtFecha"), QStringLiteral("Formato de fecha"), 4680);
    txtNumero = caja(this, QStringLiteral("txtNumero"), QStringLiteral("Formato de número"), 5100);
    txtSubcadena =
        caja(this, QStringLiteral("txtSubcadena"), QStringLiteral("Formato de subcadena"), 5520);
    txtTag = caja(this, QStringLiteral("txtTag"), QStringLiteral("Etiqueta"), 5940);

    cmdNueva = boton(this, QStringLiteral("cmdNueva"), QStringLiteral("&Nueva"), 120);
    cmdEliminar = boton(this, QStringLiteral("cmdEliminar"), QStringLiteral("&Eliminar"), 2100);
    cmdProbar = boton(this, QStringLiteral("cmdProbar"), QStringLiteral("&Probar"), 4080);
    cmdGuardar = boton(this, QStringLiteral("cmdGuardar"), QStringLiteral("&Guardar"), 6060);
    cmdSalir = boton(this, QStringLiteral("cmdSalir"), QStringLiteral("&Salir"), 8040);

    connect(grdConexiones, &ui::FlexGrid::RowColChange, this, [this] { mostrarActual(); });
    for (QLineEdit* box : cajas()) {
        connect(box, &QLineEdit::textEdited, this, [this] { tomarCajas(); });
        ui::ControlEvents* ev = ui::events(box);
        connect(ev, &ui::ControlEvents::GotFocus, this,
                [box] { ui::setBackColor(box, ui::kFocusColor); });
        connect(ev, &ui::ControlEvents::LostFocus, this,
                [box] { ui::setBackColor(box, ui::kWhite); });
    }
    connect(cmdNueva, &QPushButton::clicked, this, [this] { Nueva(); });
    connect(cmdEliminar, &QPushButton::clicked, this, [this] { Eliminar(); });
    connect(cmdProbar, &QPushButton::clicked, this, [this] { Probar(); });
    connect(cmdGuardar, &QPushButton::clicked, this, [this] { Guardar(); });
    connect(cmdSalir, &QPushButton::clicked, this, [this] { Unload(); });
}

QList<QLineEdit*> frmConexiones::cajas() const {
    return {txtConexion, txtClave, txtEntidad, txtFecha, txtNumero, txtSubcadena, txtTag};
}

int frmConexiones::Ejecutar(const QString& file) {
    frmConexiones& w = ui::defaultInstance<frmConexiones>();
    QObject::connect(&w, &ui::Form::Unloaded, qApp, &QCoreApplication::quit);
    w.abrir(file);
    w.Show(ui::vbModeless);
    return QApplication::exec();
}

void frmConexiones::abrir(const QString& file) {
    archivo_ = file;
    lblArchivo->setText(file);
    conexiones_ = dataconfig::leer(file);
    llenarGrilla();
    grdConexiones->setRow(conexiones_.isEmpty() ? 0 : 1);
    mostrarActual();
}

int frmConexiones::actual() const {
    const int row = grdConexiones->Row();
    return row >= 1 && row <= conexiones_.size() ? row - 1 : -1;
}

void frmConexiones::llenarGrilla() {
    grdConexiones->setRows(static_cast<int>(conexiones_.size()) + 1);
    for (int i = 0; i < conexiones_.size(); ++i) {
        const dataconfig::Conexion& c = conexiones_[i];
        grdConexiones->setTextMatrix(i + 1, 0, QString::number(i + 1));
        grdConexiones->setTextMatrix(i + 1, 1, c.entity);
        grdConexiones->setTextMatrix(i + 1, 2,
                                     dataconfig::separarClave(c.connectionString).sinClave);
        grdConexiones->setTextMatrix(i + 1, 3, c.tagDB);
    }
}

void frmConexiones::mostrarActual() {
    const int i = actual();
    mostrando_ = true;
    const dataconfig::Conexion c = i >= 0 ? conexiones_[i] : dataconfig::Conexion();
    const dataconfig::Partes p = dataconfig::separarClave(c.connectionString);
    txtConexion->setText(p.sinClave);
    txtClave->setText(p.clave);
    txtClave->setProperty("claveNombre", p.claveNombre);
    txtEntidad->setText(c.entity);
    txtFecha->setText(c.dateFormat);
    txtNumero->setText(c.numberFormat);
    txtSubcadena->setText(c.midFormat);
    txtTag->setText(c.tagDB);
    for (QLineEdit* box : cajas())
        box->setEnabled(i >= 0);
    cmdEliminar->setEnabled(i >= 0);
    cmdProbar->setEnabled(i >= 0);
    mostrando_ = false;
}

void frmConexiones::tomarCajas() {
    const int i = actual();
    if (mostrando_ || i < 0)
        return;
    dataconfig::Conexion& c = conexiones_[i];
    c.connectionString = dataconfig::unirClave(
        {txtConexion->text(), txtClave->property("claveNombre").toString(), txtClave->text()});
    c.entity = txtEntidad->text();
    c.dateFormat = txtFecha->text();
    c.numberFormat = txtNumero->text();
    c.midFormat = txtSubcadena->text();
    c.tagDB = txtTag->text();
    grdConexiones->setTextMatrix(i + 1, 1, c.entity);
    grdConexiones->setTextMatrix(i + 1, 2, txtConexion->text());
    grdConexiones->setTextMatrix(i + 1, 3, c.tagDB);
}

void frmConexiones::Nueva() {
    const dataconfig::Conexion model =
        conexiones_.isEmpty() ? dataconfig::Conexion() : conexiones_.last();
    dataconfig::Conexion c;
    c.dateFormat =
        model.dateFormat.isEmpty() ? QStringLiteral("'<<fecha>>'|yyyy-mm-dd") : model.dateFormat;
    c.numberFormat =
        model.numberFormat.isEmpty() ? QStringLiteral("<<numero>>|0|.") : model.numberFormat;
    c.midFormat = model.midFormat;
    conexiones_.append(c);
    llenarGrilla();
    grdConexiones->setRow(static_cast<int>(conexiones_.size()));
    mostrarActual();
    txtConexion->setFocus();
}

void frmConexiones::Eliminar() {
    const int i = actual();
    if (i < 0)
        return;
    if (ui::MsgBox(
            QStringLiteral("¿Elimina la conexión %1 (%2)?").arg(i + 1).arg(conexiones_[i].entity),
            ui::vbYesNo | ui::vbQuestion, kTitulo) != ui::vbYes)
        return;
    conexiones_.removeAt(i);
    llenarGrilla();
    grdConexiones->setRow(
        conexiones_.isEmpty() ? 0 : std::min(i + 1, static_cast<int>(conexiones_.size())));
    mostrarActual();
}

void frmConexiones::Probar() {
    const int i = actual();
    if (i < 0)
        return;
    const QString completa = conexiones_[i].connectionString;
    const dataconfig::Partes partes = dataconfig::separarClave(completa);
    if (completa.trimmed().isEmpty()) {
        ui::MsgBox(QStringLiteral("La conexión no tiene cadena de conexión."), ui::vbExclamation,
                   kTitulo);
        return;
    }
    try {
        automation::Object manejo = automation::CreateObject(QStringLiteral("Plimsoy.clManejo"));
        manejo.let(QStringLiteral("CadenaConexion"), completa);
        manejo.call(QStringLiteral("Conectar"));
        const bool abierta = manejo.get(QStringLiteral("EstadoConexion")).toBool();
        ui::MsgBox(abierta ? QStringLiteral("La conexión %1 se abrió correctamente.").arg(i + 1)
                           : QStringLiteral("La conexión %1 no se pudo abrir.").arg(i + 1),
                   abierta ? ui::vbInformation : ui::vbExclamation, kTitulo);
    } catch (const vb::Error& e) {
        ui::MsgBox(QStringLiteral("La conexión %1 no se pudo abrir:\r\n").arg(i + 1) +
                       sinSecretos(e.description(), partes, completa),
                   ui::vbExclamation, kTitulo);
    }
}

void frmConexiones::Guardar() {
    for (int i = 0; i < conexiones_.size(); ++i) {
        const QString problem = dataconfig::problema(conexiones_[i]);
        if (!problem.isEmpty()) {
            ui::MsgBox(
                QStringLiteral("Conexión %1: %2. No se guardó nada.").arg(i + 1).arg(problem),
                ui::vbExclamation, kTitulo);
            grdConexiones->setRow(i + 1);
            mostrarActual();
            return;
        }
    }
    if (!dataconfig::guardar(archivo_, conexiones_)) {
        ui::MsgBox(QStringLiteral("No se pudo escribir el archivo ") + archivo_, ui::vbCritical,
                   kTitulo);
        return;
    }
    ui::MsgBox(QStringLiteral("La configuración se guardó."), ui::vbInformation, kTitulo);
}

void frmConexiones::Form_KeyDown(int& keyCode, int shift) {
    Q_UNUSED(shift);
    if (keyCode == ui::vbKeyEscape) {
        keyCode = 0;
        Unload();
    }
}
