/*
 * Lets the user fill in, save and print an application made of header boxes and goods items. The
 * constructor builds the pages and then chains the focus order; Form_Load fills the units before
 * the panel shows them, and CargarCertificado reads the version, the header and the items in turn.
 * The shared state is cabeceraGuardada_, the header text last loaded or saved: loading, the first
 * activation and a successful save set it, and Cancela_Click compares the screen with it to decide
 * whether to ask. Goods items take no part in that comparison.
 */
#include "sgp/SCO_Formulario_B.h"

#include <QCheckBox>
#include <QDate>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStyle>
#include <QTabBar>

#include "impresion/ImpresionFormularios.h"
#include "report/ReportJob.h"
#include "sgp/Controls.h"
#include "shell/EditorKeys.h"
#include "shell/ModIni.h"
#include "shell/OwnKeys.h"
#include "ui/Fonts.h"
#include "ui/ListView.h"
#include "ui/MsgBox.h"
#include "ui/MultiLineBox.h"
#include "ui/TabStrip.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"

namespace sgp {

namespace {

constexpr quint32 kColorCabecera = 0xFFE1C4;

SgpItemsPanel::Diseno disenoItemsB() {
    SgpItemsPanel::Diseno d;
    d.tabla = QStringLiteral("FORMULARIOB_DETALLE");
    // The panel reads these captions by position: marks, description, criterion, weight, invoices.
    // Changing the order here would put a caption over the wrong box.
    d.rotulos = {QStringLiteral("Marcas y Nº de Bultos"),
                 QStringLiteral("Descripción de las mercancías"),
                 QStringLiteral("Criterio de origen"), QStringLiteral("Peso o Cantidad"),
                 QStringLiteral("Nº y Fecha Facturas")};
    d.enterEnDescripcionEsBlanco = true;
    d.ayudantes = false;
    return d;
}

}  // namespace

SCO_Formulario_B::SCO_Formulario_B()
    : EditorFormulario(QStringLiteral("SCO_Formulario_B"), QStringLiteral("FORMULARIOB")) {
    const QList<QWidget*> pages =
        crearPestanas({QStringLiteral("&1. General"), QStringLiteral("&2. Detalle de Comprobantes"),
                       QStringLiteral("&3. Control de Impresión")},
                      120, 960, 12045, 7575);
    // Changing tabs saves nothing here; a double click on the tab strip does.
    disconnect(TabCarga, &ui::TabStrip::Click, this, nullptr);
    // The filter sits on the tab bar, the child widget that receives the mouse, and eventFilter
    // turns its double click into a save.
    TabCarga->tabBar()->installEventFilter(this);
    // F12 is the main window's: it brings the print tab forward.
    shell::setOwnKeys(this, {ui::vbKeyEscape, ui::vbKeyF11});

    items = new SgpItemsPanel(this, pages.at(0), disenoItemsB(), &unidades_);
    // The printed form's column headings and declaration sit above the list.
    ui::setGeometryTwips(items->lvDetalles, 360, 3840, 11325, 3495);
    rotulo(pages.at(0),
           QStringLiteral("El abajo firmante, DECLARA que las mercaderías que se describe a "
                          "continuación se han producido en la República Argentina"),
           360, 3180, 11325);
    // Each printed heading stands over the list column that holds its box.
    const int marcas = 360 + items->lvDetalles->columnWidthTwips(0);
    // The order column is added 1411 twips wide, so the second heading starts near 360 + 1411 =
    // 1771. Taking the width from the list keeps the headings in line if that column changes.
    rotulo(pages.at(0), QStringLiteral(" 5. N° de"), 360, 3420, marcas - 360, 200);
    rotulo(pages.at(0), QStringLiteral("6. Marcas y nros."), marcas, 3420, 3000, 200);
    rotulo(pages.at(0), QStringLiteral("  Orden"), 360, 3620, marcas - 360, 200);
    crearCabecera(pages.at(1));
    crearPaginaReportes(pages.at(2), QStringLiteral("Imprimir SGP"));

    QList<QWidget*> orden{Campo(0)};
    orden << items->ordenDeFoco();
    orden << QList<QWidget*>{Campo1,  Campo2, LugarFecha, Check1,   Check2,
                             Imprime, Ok,     Cancela,    TabCarga, items->lvDetalles};
    // Each call links one widget to the one before it, so the chain has to be walked from first to
    // last; it starts at 1 because the first widget has no predecessor.
    for (qsizetype i = 1; i < orden.size(); ++i) {
        QWidget::setTabOrder(orden.at(i - 1), orden.at(i));
    }
}

void SCO_Formulario_B::crearCabecera(QWidget* page) {
    QLabel* expone = rotuloCuadro(
        page,
        QStringLiteral(" 1. EXPONE a continuación las razones por las que declara que las "
                       "mercaderías cumplen las condiciones de origen requieridas para el        "
                       "  Sistema Generalizado de Preferencias"),
        360, 480, 11325);
    expone->setWordWrap(true);
    // rotuloCuadro gives one line of 240 twips; the wrapped text needs two, so the rectangle is
    // set again at 480.
    ui::setGeometryTwips(expone, 360, 480, 11325, 480);
    Campo1 = cajaMultiLinea(page, QStringLiteral("Campo1"), 360, 1020, 5055, 1005, 135);
    rotuloCuadro(page, QStringLiteral(" 2. PRESENTA los siguientes comprobantes"), 360, 2160,
                 11325);
    Campo2 = cajaMultiLinea(page, QStringLiteral("Campo2"), 360, 2430, 5055, 1005, 135);
    QLabel* compromiso = rotulo(
        page,
        QStringLiteral("SE COMPROMETE a presentar, a petición de las autoridades competentes, "
                       "cualquier justificativo suplementario que éstas puedan exigir para la "
                       "expedición del certificado de origen, y a aceptar cualquier inspección "
                       "de su contabilidad y de las circunstancias de fabricación de las "
                       "mercaderías citadas."),
        360, 3600, 11325, 720);
    compromiso->setWordWrap(true);
    rotulo(page,
           QStringLiteral("SE SOLICITA que se expida un certificado de origen para esas "
                          "mercaderías."),
           360, 4440, 11325);
    rotulo(page, QStringLiteral("Lugar y fecha"), 360, 4935, 1320);
    LugarFecha = cajaLinea(page, QStringLiteral("LugarFecha"), 1740, 4890, 4500, 50);
    Campo.add(1, Campo1);
    Campo.add(2, Campo2);
    for (QWidget* box : {static_cast<QWidget*>(Campo1), static_cast<QWidget*>(Campo2),
                         static_cast<QWidget*>(LugarFecha)}) {
        box->setAutoFillBackground(true);
        ui::setBackColor(box, kColorCabecera);
        despacharTeclas(box);
    }
}

bool SCO_Formulario_B::eventFilter(QObject* watched, QEvent* event) {
    // The event still goes on to the base class after the save, so the tab bar is not robbed of
    // its own double click.
    if (watched == TabCarga->tabBar() && event->type() == QEvent::MouseButtonDblClick) {
        trapped(QStringLiteral("TabCarga_DblClick"), [this] { Ok_Click(); });
    }
    return EditorFormulario::eventFilter(watched, event);
}

void SCO_Formulario_B::Form_Load() {
    editors::EditorWindow::Form_Load();
    trapped(QStringLiteral("Form_Load"), [this] {
        // Today's date is only the starting value: CargaCabecera replaces it when the stored row
        // has a FECHA.
        lblFecha->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        // Emptying the list first keeps a second load from showing each unit twice. The panel
        // holds a pointer to this same list, so it must be filled before cargarUnidades.
        unidades_.clear();
        db::Recordset rs = ModIni::AbrirRecordset(QStringLiteral("SELECT * FROM UNIDADES"), false);
        for (; !rs.eof(); rs.moveNext()) {
            // Columns are read by position from SELECT *, so the table must keep the name at index
            // 1 and the code at index 2.
            unidades_ << Unidad{rs.value(1).toString(), rs.value(2).toString()};
        }
        items->cargarUnidades();
    });
}

void SCO_Formulario_B::controlTeclaPresionada(int& keyCode) {
    shell::despacharTeclaEditor(*this, TabCarga, keyCode, {[this] { Ok_Click(); }, {}});
}

QList<QPair<QString, QWidget*>> SCO_Formulario_B::cajasCabecera() const {
    return {qMakePair(QStringLiteral("CAMPO_1"), static_cast<QWidget*>(Campo1)),
            qMakePair(QStringLiteral("CAMPO_2"), static_cast<QWidget*>(Campo2)),
            qMakePair(QStringLiteral("LUGAR_FECHA"), static_cast<QWidget*>(LugarFecha))};
}

void SCO_Formulario_B::CargarCertificado() {
    version().cargar(ModIni::gConexion, ModIni::gNroCertificado);
    CargaCabecera();
    // The snapshot is taken after the boxes are filled; taken earlier it would hold the previous
    // text, and leaving an untouched certificate would ask about changes.
    cabeceraGuardada_ = cabeceraEnPantalla();
    items->CargaGrillaDetalle();
}

// Text that is edited and then typed back as it was compares equal, so it does not count as a
// change. The date label is not part of the snapshot.
QStringList SCO_Formulario_B::cabeceraEnPantalla() const {
    return {campoTexto(0), Campo1->Text(), Campo2->Text(), LugarFecha->text()};
}

void SCO_Formulario_B::AlActivar() {
    // A new certificate starts from what the opener put in it.
    if (!cabeceraGuardada_) {
        cabeceraGuardada_ = cabeceraEnPantalla();
    }
}

bool SCO_Formulario_B::Ok_Click() {
    const bool saved = EditorFormulario::Ok_Click();
    // A refused or failed save leaves the old snapshot, so leaving the window still asks about the
    // edits.
    if (saved) {
        cabeceraGuardada_ = cabeceraEnPantalla();
    }
    return saved;
}

void SCO_Formulario_B::Cancela_Click() {
    // With a saved place of "Rosario" and "Rosario, 5 de mayo" on screen the lists differ and the
    // question appears; with no snapshot yet, or equal lists, the window goes straight to closing.
    if (cabeceraGuardada_ && *cabeceraGuardada_ != cabeceraEnPantalla()) {
        const int answer = ui::MsgBox(
            QStringLiteral("Los datos del encabezado fueron modificados. ¿Desea guardarlos "
                           "antes de salir?"),
            ui::vbYesNoCancel | ui::vbQuestion, QStringLiteral("Salir"));
        if (answer == ui::vbCancel) {
            return;
        }
        if (answer == ui::vbYes) {
            const QScopedValueRollback<bool> sinTab(tabTrasGuardar_, false);
            // A save that did not succeed keeps the window open, so the edits stay on screen
            // instead of being lost after a Yes.
            if (!Ok_Click()) {
                return;
            }
        }
    }
    EditorFormulario::Cancela_Click();
}

void SCO_Formulario_B::AlRecargar() {
    items->olvidarElegido();
}

void SCO_Formulario_B::ImprimirCertificado(bool guardado) {
    // Without a completed save no report is made, but FinImpresion still runs. The header texts
    // come from the boxes, which match the stored row right after a save.
    if (guardado) {
        FormularioEnPantalla datos;
        datos.nroCertificado = ModIni::gNroCertificado;
        datos.nombre = campoTexto(0);
        datos.cuadros = {Campo1->Text(), Campo2->Text()};
        if (Check1->isChecked()) {
            report::ReportJob report;
            ImprimeHojas(datos, planFormularioB(), report, {},
                         Check2->isChecked() ? QStringLiteral("FORMULARIOBSCN.RPT") : QString());
        }
        // The two ticks are independent: either report can be printed alone, and each gets a
        // ReportJob of its own so nothing set for the first carries over.
        if (Check2->isChecked()) {
            report::ReportJob report;
            ImprimeSGP(datos, report);
        }
    }
    FinImpresion();
}

}  // namespace sgp
