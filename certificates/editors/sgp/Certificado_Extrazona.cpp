/*
 * Builds the window of the extra-zone certificate and ties it to its single table row and its
 * one-sheet print. The constructor creates the boxes, wires their keys and focus, and sets the tab
 * order; cajasCabecera then tells the base class which column belongs to which box.
 * CargarCertificado and ImprimirCertificado both work on the certificate whose number is in
 * ModIni::gNroCertificado. Campo(0), Ok, Cancela and lblFecha are not created here but come from
 * the base class.
 */
#include "sgp/Certificado_Extrazona.h"

#include <QDate>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "editorkit/Membrete.h"
#include "impresion/ImpresionFormularios.h"
#include "report/ReportJob.h"
#include "sgp/Controls.h"
#include "shell/ModIni.h"
#include "ui/ControlEvents.h"
#include "ui/Fonts.h"
#include "ui/MultiLineBox.h"
#include "ui/SendKeys.h"
#include "ui/StandardIcon.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"

namespace sgp {

namespace {}  // namespace

Certificado_Extrazona::Certificado_Extrazona()
    : EditorFormulario(QStringLiteral("Certificado_Extrazona"),
                       QStringLiteral("CERTIFICADOS_EXTRAZONA")) {
    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setPixmap(
        editors::membrete(QSize(288, 89), QColor(0x70, 0x20, 0x40),
                          QStringLiteral("CÁMARA DE EXPORTADORES\nCertificados de Origen"), 12));
    ui::setGeometryTwips(Picture1, 240, 960, 4320, 1335);
    rotuloCuadro(this, QStringLiteral(" CERTIFICADO DE ORIGEN Nº"), 7200, 1080, 3000);
    Nro = cajaLinea(this, QStringLiteral("Nro"), 7200, 1365, 3000, 50);
    QLabel* certifica =
        rotulo(this,
               QStringLiteral("La Cámara de Exportadores certifica, en base a los documentos "
                              "presentados, que:"),
               240, 2520, 9720);
    certifica->setWordWrap(true);
    // The certified text is the one multi-line box of this window. It keeps its vertical scroll
    // bar visible at all times, even though Enter is not accepted as a line break in it.
    ui::MultiLineBox* campo1 =
        cajaMultiLinea(this, QStringLiteral("Campo1"), 240, 2820, 9720, 1710, 0);
    campo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Registers the box under index 1. This has to come before the key loop and the tab order
    // below, which fetch it as Campo(1) or use it beside Campo(0).
    Campo.add(1, campo1);

    rotulo(this, QStringLiteral("Enviados por"), 240, 4680, 3000);
    EnviadoPor = cajaLinea(this, QStringLiteral("EnviadoPor"), 240, 4920, 9720, 50);
    rotulo(this, QStringLiteral("Remitente"), 240, 5340, 3000);
    Remitente = cajaLinea(this, QStringLiteral("Remitente"), 240, 5580, 9720, 50);
    rotulo(this, QStringLiteral("Consignatario"), 240, 6000, 3000);
    Consignatario = cajaLinea(this, QStringLiteral("Consignatario"), 240, 6240, 9720, 50);
    rotulo(this, QStringLiteral("Origen"), 240, 6660, 3000);
    Origen = cajaLinea(this, QStringLiteral("Origen"), 240, 6900, 4620, 50);
    rotulo(this, QStringLiteral("Destino"), 5340, 6660, 3000);
    Destino = cajaLinea(this, QStringLiteral("Destino"), 5340, 6900, 4620, 50);
    rotulo(this, QStringLiteral("Lugar y fecha"), 240, 7320, 3000);
    LugarFecha = cajaLinea(this, QStringLiteral("LugarFecha"), 240, 7560, 4620, 50);

    auto* marco = new QFrame(this);
    marco->setFrameShape(QFrame::Box);
    // The frame is placed in the window, while the controls created with marco as parent are
    // placed relative to the frame's own corner. Moving the frame therefore carries the picture,
    // the caption and the button with it.
    ui::setGeometryTwips(marco, 10200, 4680, 1935, 2205);
    auto* impresora = new QLabel(marco);
    impresora->setPixmap(ui::standardIcon(this, QStyle::SP_DialogSaveButton).pixmap(32, 32));
    impresora->move(ui::twipsToPx(720), ui::twipsToPx(150));
    QLabel* imprimir = rotulo(marco, QStringLiteral("Imprimir Certificado"), 60, 840, 1815, 270);
    imprimir->setAlignment(Qt::AlignCenter);
    Imprime = new QPushButton(QStringLiteral("&Imprimir"), marco);
    Imprime->setObjectName(QStringLiteral("Imprime"));
    ui::setGeometryTwips(Imprime, 180, 1500, 1575, 345);
    // The click runs inside trapped under the name Imprime_Click, so a failure while printing is
    // handled there instead of leaving the Qt slot as an exception.
    connect(Imprime, &QPushButton::clicked, this,
            [this] { trapped(QStringLiteral("Imprime_Click"), [this] { Imprime_Click(); }); });

    // The name box and the certified text take no line break: Enter moves on.
    for (int index : {0, 1}) {
        QWidget* box = Campo(index);
        connect(ui::events(box), &ui::ControlEvents::KeyPress, this, [](int& keyAscii) {
            if (keyAscii == ui::vbKeyReturn) {
                // Setting the key to 0 swallows the Enter before the box sees it; without this the
                // multi-line box would take a line break as well as passing the focus on.
                keyAscii = 0;
                ui::sendKeys(QStringLiteral("{TAB}"));
            }
        });
    }
    connect(ui::events(campo1), &ui::ControlEvents::GotFocus, this,
            [campo1] { ui::setBackColor(campo1, ui::kFocusColor); });
    connect(ui::events(campo1), &ui::ControlEvents::LostFocus, this,
            [campo1] { ui::setBackColor(campo1, ui::kWhite); });
    despacharTeclas(campo1);
    despacharTeclas(Imprime);
    // The seven one-line boxes, each both bound by vincular and given the key dispatch. campo1 is
    // not among them: its focus colours and its key dispatch are connected separately above, so a
    // new one-line box belongs in this list and a multi-line one does not.
    const QList<QWidget*> cajas{Nro,    EnviadoPor, Remitente, Consignatario,
                                Origen, Destino,    LugarFecha};
    for (QWidget* box : cajas) {
        vincular(box);
        despacharTeclas(box);
    }
    const QList<QWidget*> orden{Campo(0), Nro,     campo1,     EnviadoPor, Remitente, Consignatario,
                                Origen,   Destino, LugarFecha, Ok,         Imprime,   Cancela};
    // Each call puts one widget right after the previous one, so the chain has to be built from
    // front to back. The name box leads to Nro, and after LugarFecha come Ok, Imprime and Cancela.
    for (qsizetype i = 1; i < orden.size(); ++i) {
        QWidget::setTabOrder(orden.at(i - 1), orden.at(i));
    }
}

void Certificado_Extrazona::Form_Load() {
    editors::EditorWindow::Form_Load();
    lblFecha->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
}

// The first of each pair is a column of CERTIFICADOS_EXTRAZONA, the second the box that shows it.
// The name in Campo(0) is not in the list, so it is not handled as one of these columns.
QList<QPair<QString, QWidget*>> Certificado_Extrazona::cajasCabecera() const {
    return {qMakePair(QStringLiteral("NRO"), static_cast<QWidget*>(Nro)),
            qMakePair(QStringLiteral("CAMPO_1"), Campo(1)),
            qMakePair(QStringLiteral("ENVIADO_POR"), static_cast<QWidget*>(EnviadoPor)),
            qMakePair(QStringLiteral("ORIGEN"), static_cast<QWidget*>(Origen)),
            qMakePair(QStringLiteral("DESTINO"), static_cast<QWidget*>(Destino)),
            qMakePair(QStringLiteral("REMITENTE"), static_cast<QWidget*>(Remitente)),
            qMakePair(QStringLiteral("CONSIGNATARIO"), static_cast<QWidget*>(Consignatario)),
            qMakePair(QStringLiteral("LUGAR_FECHA"), static_cast<QWidget*>(LugarFecha))};
}

void Certificado_Extrazona::CargarCertificado() {
    // The version is taken before the header is read, so that a write made by someone else during
    // the reading is noticed at the next save.
    version().cargar(ModIni::gConexion, ModIni::gNroCertificado);
    CargaCabecera();
}

// Without a successful save nothing is printed, but FinImpresion still closes the command. Only
// the number and the name are passed to the print from here.
void Certificado_Extrazona::ImprimirCertificado(bool guardado) {
    if (guardado) {
        FormularioEnPantalla datos;
        datos.nroCertificado = ModIni::gNroCertificado;
        datos.nombre = campoTexto(0);
        report::ReportJob report;
        ImprimeExtrazona(datos, report);
    }
    FinImpresion();
}

}  // namespace sgp
