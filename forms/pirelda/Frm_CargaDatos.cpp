#include "pirelda/Frm_CargaDatos.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>

#include "common/ClCntrl.h"
#include "pirelda/Controls.h"
#include "pirelda/Frm_PireldaLista.h"
#include "pirelda/Frm_Preview.h"
#include "pirelda/Mod_Main.h"
#include "pirelda/Mod_Render.h"
#include "ui/ControlEvents.h"
#include "ui/Fonts.h"
#include "ui/MsgBox.h"
#include "ui/MultiLineBox.h"
#include "ui/SendKeys.h"
#include "ui/TabStrip.h"
#include "ui/Tag.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"
#include "vb/Conversions.h"
#include "vb/VbError.h"

namespace pirelda {

namespace {

constexpr int kCargaDatosWidth = 11880;
constexpr quint32 kCounterColor = 0xC0C0BB;
// Widest lines of the printed form's text: the first line shares its row with the addressee.
constexpr int kFirstLineWidth = 77;
constexpr int kLineWidth = 88;

QString nombreCaja(const QString& column) {
    if (column == QLatin1String("ManeManiNro"))
        return QStringLiteral("Txt_ManeMani");
    if (column == QLatin1String("TxtOtros1"))
        return QStringLiteral("Txt_Otros1");
    if (column == QLatin1String("TxtOtros2"))
        return QStringLiteral("Txt_Otros2");
    if (column == QLatin1String("TxtOtraDoc"))
        return QStringLiteral("Txt_OtraDoc");
    if (column == QLatin1String("ChOm213233"))
        return QStringLiteral("Chk_ChOM213233");
    if (esColumnaCheck(column))
        return QStringLiteral("Chk_") + column;
    return QStringLiteral("Txt_") + column;
}

QLabel* negrita(QWidget* parent, const QString& caption, int left, int top, int width) {
    QLabel* label = etiqueta(parent, caption, left, top, width, 255);
    label->setFont(ui::vbFont(QStringLiteral("Tahoma"), 8.25, true));
    return label;
}

}  // namespace

Frm_CargaDatos::Frm_CargaDatos() {
    setObjectName(QStringLiteral("Frm_CargaDatos"));
    setCaption(QStringLiteral("Carga de Datos"));
    setKeyPreview(true);
    setBorderStyle(FixedSingle);
    setMinMaxButtons(false, false);
    setStartUpPosition(CenterOwner);
    setClientSizeTwips(kCargaDatosWidth, 8280);
    bandaTitulo(this, kCargaDatosWidth, QStringLiteral("Carga de Datos"));

    auto* grey = new QWidget(this);
    ui::setBackColor(grey, 0xE0E0E0);
    ui::setGeometryTwips(grey, 0, 705, kCargaDatosWidth, 480);
    etiqueta(grey, QStringLiteral("Descripción:"), 120, 120, 1000, 240);
    QLineEdit* descripcion = pirelda::caja(grey, "Txt_Descripcion", 1140, 90, 6000, 300);
    descripcion->setFrame(false);
    descripcion->setToolTip(QStringLiteral("Click para editar"));
    ui::setBackColor(descripcion, kCounterColor);
    etiqueta(grey, QStringLiteral("Estado:"), 7560, 120, 700, 240);
    QLineEdit* estado = pirelda::caja(grey, "Txt_Estado", 8280, 90, 3240, 300);
    estado->setFrame(false);
    estado->setAlignment(Qt::AlignCenter);
    estado->setFont(ui::vbFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    estado->setEnabled(false);
    ui::setBackColor(estado, kCounterColor);

    SSTab1 = new ui::TabStrip(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    ui::setGeometryTwips(SSTab1, 120, 1260, kCargaDatosWidth - 240, 6540);

    QWidget* p1 = SSTab1->addPage(QStringLiteral("Parte I"));
    negrita(p1, QStringLiteral("Datos del Presentante"), 120, 120, 4000);
    etiqueta(p1, QStringLiteral("CUIT:"), 120, 450, 600, 240);
    pirelda::caja(p1, "Txt_PresCuit", 720, 420, 1800, 300, 13);
    etiqueta(p1, QStringLiteral("Nº Registro:"), 2760, 450, 1050, 240);
    pirelda::caja(p1, "Txt_PresNroReg", 3840, 420, 1500, 300, 10);
    etiqueta(p1, QStringLiteral("Tel / Fax / E-mail:"), 5580, 450, 1620, 240);
    pirelda::caja(p1, "Txt_PresTel", 7260, 420, 3000, 300, 18);
    etiqueta(p1, QStringLiteral("Nombre y Apellido o denominacion social:"), 120, 830, 3660, 240);
    pirelda::caja(p1, "Txt_PresNomApe", 3840, 800, 6420, 300, 44);
    etiqueta(p1, QStringLiteral("Domicilio:"), 120, 1210, 1000, 240);
    pirelda::caja(p1, "Txt_PresDom", 1140, 1180, 5400, 300, 35);
    etiqueta(p1, QStringLiteral("Carácter(1)"), 6720, 1210, 1020, 240);
    pirelda::caja(p1, "Txt_PresCar", 7800, 1180, 3480, 300, 30);

    negrita(p1, QStringLiteral("Datos del Representado"), 120, 1680, 4000);
    etiqueta(p1, QStringLiteral("CUIT:"), 120, 2010, 600, 240);
    pirelda::caja(p1, "Txt_ReprCuit", 720, 1980, 1800, 300, 13);
    etiqueta(p1, QStringLiteral("Nº Registro:"), 2760, 2010, 1050, 240);
    pirelda::caja(p1, "Txt_ReprNroReg", 3840, 1980, 1500, 300, 10);
    etiqueta(p1, QStringLiteral("Nombre y Apellido o denominacion social:"), 120, 2390, 3660, 240);
    pirelda::caja(p1, "Txt_ReprNomApe", 3840, 2360, 6420, 300, 44);
    etiqueta(p1, QStringLiteral("Carácter(1)"), 120, 2770, 1020, 240);
    pirelda::caja(p1, "Txt_ReprCar", 1140, 2740, 5400, 300, 30);

    etiqueta(p1, QStringLiteral("Aduana:"), 120, 3290, 1600, 240);
    pirelda::caja(p1, "Txt_Aduana", 1800, 3260, 4800, 300, 32);
    etiqueta(p1, QStringLiteral("Oficina de destino:"), 6840, 3290, 1560, 240);
    pirelda::caja(p1, "Txt_OfDestino", 8400, 3260, 2880, 300, 27);
    etiqueta(p1, QStringLiteral("Cód. del tramite solicitado"), 120, 3670, 2220, 240);
    pirelda::caja(p1, "Txt_CodTramSol", 2400, 3640, 5400, 300, 35);
    etiqueta(p1, QStringLiteral("Dest de Exp/Imp Nro"), 120, 4050, 1640, 240);
    pirelda::caja(p1, "Txt_DestExpImpNro", 1800, 4020, 3000, 300, 20);
    etiqueta(p1, QStringLiteral("MANE / MANI Nº"), 5040, 4050, 1400, 240);
    pirelda::caja(p1, "Txt_ManeMani", 6480, 4020, 3000, 300, 20);
    etiqueta(p1, QStringLiteral("Doc de Transp Nº"), 120, 4430, 1640, 240);
    ui::setTag(pirelda::caja(p1, "Txt_DocTransNro", 1800, 4400, 3000, 300, 20),
               QStringLiteral("NTab"));

    QWidget* p2 = SSTab1->addPage(QStringLiteral("Parte II"));
    negrita(p2, QStringLiteral("Seleccionar y/o completar la documentación que se acompaña"), 120,
            120, 8000);
    etiqueta(p2, QStringLiteral("Cantidad de fs que se adjuntan"), 120, 570, 2800, 240);
    pirelda::caja(p2, "Txt_CntFsAdj", 3000, 540, 600, 300, 2);
    pirelda::casilla(p2, "Chk_ChDocTransp", QStringLiteral("Documento de transporte"), 120, 1020,
                     3600, 300);
    pirelda::casilla(p2, "Chk_ChFactComp", QStringLiteral("Factura de compra / venta / proforma"),
                     120, 1420, 3600, 300);
    pirelda::casilla(p2, "Chk_ChManiExp", QStringLiteral("Manifiesto de exportación"), 120, 1820,
                     3600, 300);
    pirelda::casilla(p2, "Chk_ChCertOrig", QStringLiteral("Certificado de Origen"), 3960, 1020,
                     3600, 300);
    pirelda::casilla(p2, "Chk_ChCertOtr", QStringLiteral("Certificado de otros organismos"), 3960,
                     1420, 3600, 300);
    pirelda::casilla(p2, "Chk_ChOM213233", QStringLiteral("OM 2132 / 33"), 3960, 1820, 3600, 300);
    pirelda::casilla(p2, "Chk_ChCopyDestExp", QStringLiteral("Copia de destinacion exportación:"),
                     7800, 1020, 3480, 300);
    etiqueta(p2, QStringLiteral("Otros (detallar):"), 120, 2430, 1600, 240);
    pirelda::caja(p2, "Txt_Otros1", 1800, 2400, 3400, 300, 17);
    pirelda::caja(p2, "Txt_Otros2", 1800, 2780, 5000, 300, 27);
    etiqueta(p2, QStringLiteral("Otra documentación:"), 120, 3270, 1600, 240);
    ui::setTag(pirelda::caja(p2, "Txt_OtraDoc", 1800, 3240, 9000, 300, 60), QStringLiteral("NTab"));
    QLineEdit* control = pirelda::caja(p2, "Txt_NroControl", 1800, 3700, 3000, 300);
    ui::setTag(control, QStringLiteral("NTab"));
    control->setEnabled(false);
    control->hide();

    QWidget* p3 = SSTab1->addPage(QStringLiteral("Parte III"));
    negrita(p3, QStringLiteral("Texto del Formulario"), 120, 120, 4000);
    const struct {
        const char* caption;
        const char* name;
        int left;
        int labelWidth;
        int width;
    } counters[] = {{"Posicion Fila / Columna:", "Txt_PosXY", 120, 2040, 900},
                    {"Caracteres:", "Txt_Caracteres", 3300, 1000, 700},
                    {"Total Lineas:", "Txt_TotalLineas", 5220, 1140, 700},
                    {"Hojas Utilizadas:", "Txt_TotPages", 7320, 1440, 700}};
    for (const auto& c : counters) {
        etiqueta(p3, QString::fromUtf8(c.caption), c.left, 510, c.labelWidth, 240);
        QLineEdit* box = pirelda::caja(p3, c.name, c.left + c.labelWidth + 60, 480, c.width, 300);
        box->setReadOnly(true);
        box->setAlignment(Qt::AlignCenter);
        box->setFont(ui::vbFont(QStringLiteral("Tahoma"), 8.25, true));
        ui::setBackColor(box, kCounterColor);
    }
    etiqueta(p3, QStringLiteral("Señor/a Jefe/a de:"), 120, 960, 3000, 240);
    Txt_PireldaText = new ui::MultiLineBox(p3);
    Txt_PireldaText->setObjectName(QStringLiteral("Txt_PireldaText"));
    Txt_PireldaText->setWordWrap(false);
    Txt_PireldaText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Txt_PireldaText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Txt_PireldaText->setFont(ui::vbFont(QStringLiteral("Tahoma"), 9.75));
    ui::setTag(Txt_PireldaText, QStringLiteral("BB"));
    ui::setGeometryTwips(Txt_PireldaText, 120, 1230, kCargaDatosWidth - 600, 4800);
    connect(ui::events(Txt_PireldaText), &ui::ControlEvents::KeyPress, this,
            &Frm_CargaDatos::PireldaTextChange);

    // Enter on the tab strip moves on, as everywhere in the window.
    connect(ui::events(SSTab1->tabBar()), &ui::ControlEvents::KeyPress, this, [](int& keyAscii) {
        if (keyAscii == ui::vbKeyReturn)
            ui::sendKeys(QStringLiteral("{TAB}"));
    });

    lineaTeclas(this, QStringLiteral("[F11]  Guardar  -  [F12]  Imprimir  -  [ESC]  Salir"), 120,
                7890, kCargaDatosWidth - 240, 0x800000, 300, "Lbl_Teclas");
}

void Frm_CargaDatos::Form_Load() {
    try {
        forms::enlazarControles(this, forms::ClCntrl::full([] {
                                    return ui::defaultInstance<Frm_CargaDatos>().siguienteSolapa();
                                }),
                                Cntrl);
        SSTab1->setTab(0);
        ui::sendKeys(QStringLiteral("{TAB}"));
    } catch (const vb::Error& e) {
        mostrarError(e.description(), QStringLiteral(" Frm_CargaDatos [Form_Load] "));
    }
}

bool Frm_CargaDatos::siguienteSolapa() {
    return forms::siguienteSolapa(SSTab1);
}

QLineEdit* Frm_CargaDatos::caja(const QString& column) const {
    auto* box = findChild<QLineEdit*>(nombreCaja(column));
    if (!box)
        throw vb::Error::standard(91, QStringLiteral("Frm_CargaDatos"));
    return box;
}

QString Frm_CargaDatos::texto(const QString& column) const {
    if (column == QLatin1String("Multitexto"))
        return Txt_PireldaText->Text();
    return caja(column)->text();
}

void Frm_CargaDatos::setTexto(const QString& column, const QString& value) {
    if (column == QLatin1String("Multitexto"))
        Txt_PireldaText->setText(value);
    else
        caja(column)->setText(value);
}

QCheckBox* Frm_CargaDatos::casilla(const QString& column) const {
    return findChild<QCheckBox*>(nombreCaja(column));
}

int Frm_CargaDatos::GetCurrentLine(ui::MultiLineBox* box) const {
    return box->lineFromChar(box->SelStart()) + 1;
}

int Frm_CargaDatos::GetCurrentColumn(ui::MultiLineBox* box) const {
    return box->SelStart() - box->lineIndex(-1) + 1;
}

void Frm_CargaDatos::Form_KeyDown(int& keyCode, int shift) {
    Q_UNUSED(shift);
    try {
        switch (keyCode) {
            case ui::vbKeyEscape:
                keyCode = 0;
                Unload();
                break;
            case ui::vbKeyF11:
                keyCode = 0;
                GuardarCambios();
                break;
            case ui::vbKeyF12:
                keyCode = 0;
                ui::defaultInstance<Frm_Preview>().Show(ui::vbModal);
                break;
            default:
                break;
        }
    } catch (const vb::Error& e) {
        mostrarError(e.description(), QStringLiteral(" Frm_CargaDatos [Form_KeyDown] "));
    }
}

void Frm_CargaDatos::Form_KeyUp(int& keyCode, int shift) {
    Q_UNUSED(keyCode);
    Q_UNUSED(shift);
    if (isUnloaded())
        return;
    findChild<QLineEdit*>(QStringLiteral("Txt_PosXY"))
        ->setText(QString::number(GetCurrentLine(Txt_PireldaText)) + QStringLiteral(" - ") +
                  QString::number(GetCurrentColumn(Txt_PireldaText)));
}

void Frm_CargaDatos::PireldaTextChange(int& keyAscii) {
    try {
        ui::MultiLineBox* box = Txt_PireldaText;
        // Measured before the character takes effect; with a selection, from the text's start.
        const int position = box->SelLength() > 0 ? 0 : box->SelStart();
        const int length = box->lineLength(position);
        const int line = box->lineFromChar(position);
        if (keyAscii != ui::vbKeyBack && keyAscii != ui::vbKeyReturn &&
            ((line == 0 && length > kFirstLineWidth) || (line > 0 && length > kLineWidth)))
            keyAscii = 0;
        findChild<QLineEdit*>(QStringLiteral("Txt_Caracteres"))->setText(QString::number(length));
        const int lines = box->lineCount();
        findChild<QLineEdit*>(QStringLiteral("Txt_TotalLineas"))->setText(QString::number(lines));
        findChild<QLineEdit*>(QStringLiteral("Txt_TotPages"))
            ->setText(QString::number(paginasDeLineas(lines)));
    } catch (const vb::Error& e) {
        mostrarError(e.description(), QStringLiteral(" Frm_CargaDatos [PireldaTextChange] "));
    }
}

void Frm_CargaDatos::GuardarCambios() {
    try {
        QString key = ui::defaultInstance<Frm_PireldaLista>().claveActual();
        if (CargarDatosADb(key)) {
            ui::MsgBox(QStringLiteral("La Información ha sido guardada con exito"),
                       ui::vbOKOnly | ui::vbInformation);
        } else {
            // The note is gone (another workstation deleted it) or there is no database: the
            // clerk must know the edit was not kept.
            ui::MsgBox(QStringLiteral("La Información no ha sido guardada, no se encontro el "
                                      "registro ") +
                           key,
                       ui::vbOKOnly | ui::vbExclamation);
        }
    } catch (const vb::Error& e) {
        mostrarError(e.description(), QStringLiteral(" Frm_CargaDatos [GuardarCambios] "));
    }
}

void Frm_CargaDatos::Imprimiendo(QString& IdReg) {
    imprimirNota(*this, IdReg);
}

}  // namespace pirelda
