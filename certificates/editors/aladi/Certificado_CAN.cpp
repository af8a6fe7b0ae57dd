#include "aladi/Certificado_CAN.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "shell/ModIni.h"
#include "ui/ControlEvents.h"
#include "ui/Fonts.h"
#include "ui/ImageCombo.h"
#include "ui/ListView.h"
#include "ui/MsgBox.h"
#include "ui/MultiLineBox.h"
#include "ui/TabStrip.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"
#include "vb/Dates.h"

namespace {

constexpr int kCampos = 11;

aladi::EditorItemsNormas::Diseno disenoCan() {
    aladi::EditorItemsNormas::Diseno d;
    d.nombre = QStringLiteral("Certificado_CAN");
    d.tabla = QStringLiteral("CERTIFICADOS_CAN");
    d.campos = kCampos;
    d.paginaInicial = 0;
    d.pesoValor = true;
    d.ancho = 40;
    d.largoObs = 200;
    d.encabezadoItems = QStringLiteral(
        "   N° Orden      Naladisa         Denominación de las Mercaderías      Peso o Cantidad"
        "   Valor FOB U$S");
    d.normas.titulo = QStringLiteral(" Normas de Origen");
    d.normas.enterEsBlanco = false;
    d.normas.colorNormas = 0xFFFFFF;
    return d;
}

}  // namespace

Certificado_CAN::Certificado_CAN() : aladi::EditorItemsNormas(disenoCan()) {
    const QFont titular = ui::vbFont(QStringLiteral("Arial"), 9.75, true);
    rotulo(QStringLiteral("APENDICE 1 AL ANEXO IV"), 240, 450, 11640, Qt::AlignHCenter);
    QLabel* certificado =
        rotulo(QStringLiteral("CERTIFICADO DE ORIGEN"), 240, 720, 11640, Qt::AlignHCenter);
    certificado->setFont(titular);
    ui::setGeometryTwips(certificado, 240, 720, 11640, 300);
    rotulo(QStringLiteral("ACUERDO MERCOSUR - COLOMBIA, ECUADOR Y VENEZUELA"), 240, 1020, 11640,
           Qt::AlignHCenter);

    rotulo(QStringLiteral("País Exportador"), 240, 1410, 1500);
    agregarCampo(1, 1800, 1380, 4080, 70);
    rotulo(QStringLiteral("País Importador"), 6000, 1410, 1500);
    agregarCampo(2, 7560, 1380, 4320, 70);

    marco(120, 1830, 11880, 1530);
    rotulo(QStringLiteral(" Declaración de Origen"), 240, 1860, 3000);
    rotulo(QStringLiteral("DECLARAMOS que las mercaderías indicadas en el presente formulario, "
                          "correspondientes a la factura comercial Nº "),
           240, 2130, 11640);
    agregarCampo(3, 240, 2430, 4200, 70);
    rotulo(QStringLiteral("de fecha"), 4500, 2460, 900, Qt::AlignRight);
    agregarCampo(4, 5460, 2430, 4200, 70);
    rotulo(QStringLiteral("cumplen con lo"), 9720, 2460, 2160);
    rotulo(QStringLiteral("establecido en las normas de origen del presente Acuerdo ACE Nº 59 de "
                          "conformidad con el siguiente desglose"),
           240, 2910, 11640);

    marco(120, 3450, 5895, 1680);
    rotulo(QStringLiteral("Exportador o Productor"), 240, 3480, 3000);
    rotulo(QStringLiteral("Razón Social"), 240, 3810, 1260);
    agregarCampo(5, 1560, 3780, 4350, 70);
    rotulo(QStringLiteral("Dirección"), 240, 4200, 1260);
    agregarCampo(6, 1560, 4170, 4350, 70);
    rotulo(QStringLiteral("Fecha"), 240, 4590, 1260);
    agregarCampo(7, 1560, 4560, 1500, 10);

    marco(6105, 3450, 5895, 1680);
    rotulo(QStringLiteral("Importador"), 6225, 3480, 3000);
    rotulo(QStringLiteral("Razón Social"), 6225, 3810, 1260);
    agregarCampo(8, 7545, 3780, 4350, 70);
    rotulo(QStringLiteral("Dirección"), 6225, 4200, 1260);
    agregarCampo(9, 7545, 4170, 4350, 70);

    rotulo(QStringLiteral("Medio de Transporte"), 240, 5310, 1980);
    agregarCampo(10, 2280, 5280, 3600, 70);
    rotulo(QStringLiteral("Puerto o Lugar de embarque"), 6000, 5310, 2640);
    agregarCampo(11, 8700, 5280, 3180, 70);

    marco(120, 5760, 11880, 1860);
    rotulo(QStringLiteral("Observaciones"), 240, 5820, 3000);
    ui::setGeometryTwips(Obs, 240, 6120, 11640, 1380);

    // The observations lead on to the items in their own order: moving the code box alone
    // behind them would take it out of that order, and Enter in it would send the focus out of
    // the window, the description typed next lost.
    QWidget* anterior = Campo(0);
    QList<QWidget*> orden;
    for (int i = 1; i <= kCampos; ++i) {
        orden << Campo(i);
    }
    orden << Obs << NCM << Denominacion << Peso << cmbUnidades << Valor << btnCarga << btnModif
          << btnEliminar << btnCancel << lvDetalles;
    for (QWidget* w : orden) {
        QWidget::setTabOrder(anterior, w);
        anterior = w;
    }

    connect(ui::events(Campo(7)), &ui::ControlEvents::Validate, this, [this](bool& cancel) {
        trapped(QStringLiteral("Campo_Validate"), [this, &cancel] { Campo_Validate(7, cancel); });
    });
    // Enter in the observations goes on to the items (a change of tab, which saves), into the
    // code box: the key is spent here, so the control helper's move does not carry the focus
    // past it.
    connect(ui::events(Obs), &ui::ControlEvents::KeyDown, this, [this](int& keyCode, int) {
        if (keyCode == ui::vbKeyReturn) {
            keyCode = 0;
            irAlCodigo();
        }
    });
}

void Certificado_CAN::Form_Load() {
    aladi::EditorItemsNormas::Form_Load();
    const QString hoy = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    lblFecha->setText(hoy);
    setCampoTexto(7, hoy);
}

void Certificado_CAN::Campo_Validate(int index, bool& cancel) {
    if (index == 7 && !vb::IsDate(campoTexto(7))) {
        ui::MsgBox(QStringLiteral("Ingrese una fecha valida!"), ui::vbCritical);
        cancel = true;
    }
}

void Certificado_CAN::CargarCertificado() {
    aladi::EditorItemsNormas::CargarCertificado();
    fechaCargada_ = campoTexto(7);
}

// F11 saves without the box being left, so its check on leaving is not enough: an impossible
// date is never stored; one the certificate already held is kept as it is.
bool Certificado_CAN::ValidarGuardado() {
    if (campoTexto(7) == fechaCargada_ || vb::IsDate(campoTexto(7)))
        return true;
    ui::MsgBox(QStringLiteral("Ingrese una fecha valida!"), ui::vbCritical);
    if (Campo(7)->isVisible())
        Campo(7)->setFocus();
    return false;
}

aladi::Formato Certificado_CAN::formato() const {
    return aladi::formatoCan();
}
