/*
 * Builds the window of the Form A certificate, which holds two parallel page sets, Spanish and
 * English, each with a general tab and a goods tab. Index 0 stands for Spanish and 1 for English
 * throughout: it picks the element of the box arrays, and box b of a set is Campo(b + 5 * i).
 * crearGeneral lays out either general tab from its captions, and two SgpItemsPanel objects handle
 * the goods, sharing the unit list that Form_Load fills. Loading reads the version, the header and
 * then both goods lists; printing runs one report for each ticked set.
 */
#include "sgp/Certificado_SGP_A.h"

#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStyle>

#include "editorkit/TextLines.h"
#include "impresion/ImpresionFormularios.h"
#include "report/ReportJob.h"
#include "sgp/Controls.h"
#include "shell/ModIni.h"
#include "shell/frmPeticionDatos.h"
#include "ui/ControlEvents.h"
#include "ui/Fonts.h"
#include "ui/ImageCombo.h"
#include "ui/ListView.h"
#include "ui/MsgBox.h"
#include "ui/MultiLineBox.h"
#include "ui/SendKeys.h"
#include "ui/TabStrip.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"

namespace sgp {

namespace {

const QString kTabla = QStringLiteral("FORMULARIOA");

// The captions of one page set's general tab, Spanish first.
struct Textos {
    // textos fills this struct by position, so the order of the fields must match both of its
    // lists. Two neighbours swapped here would still compile and only show up as wrong captions on
    // the screen.
    QString cuadro1, cuadro2, cuadro3, expedido, pais, cuadro4, cuadro11, autoridad, cuadro12,
        declaracion, producido, importador, lugarFecha;
    QStringList titulo;
};

// Returns the Spanish set for false and the English one for true. Both lists give thirteen
// captions and then the four title lines, which crearGeneral stacks from top to bottom.
Textos textos(bool ingles) {
    if (!ingles) {
        return {QStringLiteral(" 1. Mercancias expedidas por (nombre comercial, dirección, "
                               "signatario)"),
                QStringLiteral(" 2. Mercancías expedidas a (nombre, dirección, país del "
                               "consignatario)"),
                QStringLiteral(" 3. Medio de transporte y ruta (si se conoce)"),
                QStringLiteral(" Expedido en"),
                QStringLiteral("País"),
                QStringLiteral(" 4. Para uso oficial"),
                QStringLiteral(" 11. Certificación (para uso oficial)"),
                QStringLiteral("Lugar y fecha: firma y sello de la autoridad que certifica"),
                QStringLiteral(" 12. Declaración del exportador"),
                QStringLiteral("El abajo firmante declara que los detalles e indicaciones que  "
                               "preceden  son exactos; que  todas   las   mercaderías   han  "
                               "sido  producidas en:(país) y que cumplen con las condiciones  de "
                               " origen  requeridas  en el Sistema Generalizado de Preferencias  "
                               "para su exportación a:(país importador)"),
                QStringLiteral("País"),
                QStringLiteral("País Importador"),
                QStringLiteral("Lugar y fecha"),
                {QStringLiteral("SISTEMA GENERALIZADO DE PREFERENCIAS"),
                 QStringLiteral("CERTIFICADO DE ORIGEN"),
                 QStringLiteral("(Declaración combinada con certificado)"),
                 QStringLiteral("FORMULARIO A")}};
    }
    return {QStringLiteral(" 1. Goods consigned from (exporter's, bussiness name, address)"),
            QStringLiteral(" 2. Goods consigned to (consignee's name, address, country)"),
            QStringLiteral(" 3. Means of transport and route (if know)"),
            QStringLiteral(" Issued in"),
            QStringLiteral("Country"),
            QStringLiteral(" 4. For official use"),
            QStringLiteral(" 11. Certification (for official use)"),
            QStringLiteral("Place and date, signature and stamp or certifying authority"),
            QStringLiteral(" 12. Exporter's declaration"),
            QStringLiteral("The undersigned hereby declares that above details and statments "
                           "are correct; that all the goods were produce in (country) and that "
                           "they comply with the origin requirements spicified for those goods "
                           "the Generalized System of Preferencesd for goods exported to "
                           "(importing country)"),
            QStringLiteral("Country"),
            QStringLiteral("Importing country"),
            QStringLiteral("Place and date"),
            {QStringLiteral("GENERALIZES SYSTEM OF PREFERENCES"),
             QStringLiteral("CEERTIFICATE OF ORIGIN"),
             QStringLiteral("(Combined declaration and certificate)"), QStringLiteral("FORM A")}};
}

// The captions of the three-line dialog for the header boxes it fills.
QStringList captionsDialogo(int index) {
    // Boxes 1 and 2 are the Spanish consignor and consignee, 6 and 7 their English counterparts.
    // Campo_KeyPress opens the dialog for these four only, so the default branch serves box 7.
    switch (index) {
        case 1:
            return {QStringLiteral("Nombre comercial"), QStringLiteral("Dirección"),
                    QStringLiteral("Signatario")};
        case 2:
            return {QStringLiteral("Nombre"), QStringLiteral("Dirección"),
                    QStringLiteral("Pais del consignatario")};
        case 6:
            return {QStringLiteral("Exporter's"), QStringLiteral("Bussiness name"),
                    QStringLiteral("Adress")};
        default:
            return {QStringLiteral("Consignee's name"), QStringLiteral("Address"),
                    QStringLiteral("Country")};
    }
}

// The two goods panels differ only in what is set here: table, suffix, column captions and the
// cleaning of the description. The Spanish design leaves sufijo and limpiaDescripcion at the
// defaults of Diseno.
SgpItemsPanel::Diseno disenoItemsA(bool ingles) {
    SgpItemsPanel::Diseno d;
    if (ingles) {
        d.tabla = QStringLiteral("FORMULARIOA_DETALLE_E");
        d.sufijo = QStringLiteral("_e");
        d.rotulos = {QStringLiteral("6. Marks and numbers"),
                     QStringLiteral("7.  Number and kind of packages, description of goods"),
                     QStringLiteral("8. Origin criterion"), QStringLiteral("9. Weight or quantity"),
                     QStringLiteral("10. Number and date")};
        // The English description keeps its line breaks, as it always did.
        d.limpiaDescripcion = false;
    } else {
        d.tabla = QStringLiteral("FORMULARIOA_DETALLE");
        d.rotulos = {QStringLiteral("Marcas y Nº de Bultos"),
                     QStringLiteral("Descripción de las mercancías"),
                     QStringLiteral("Criterio de origen"), QStringLiteral("Peso o Cantidad"),
                     QStringLiteral("Nº y Fecha Facturas")};
    }
    return d;
}

}  // namespace

Certificado_SGP_A::Certificado_SGP_A()
    : EditorFormulario(QStringLiteral("Certificado_SGP_A"), kTabla) {
    // The pages come back in the order of the captions: 0 and 1 are the Spanish general and goods
    // tabs, 2 and 3 the English ones, and 4 the print control. The calls below and the tab jump in
    // crearGeneral rely on these positions.
    const QList<QWidget*> pages = crearPestanas(
        {QStringLiteral("&1. General"), QStringLiteral("&2. Detalle de las Marcancías"),
         QStringLiteral("&3. General (Ingles)"),
         QStringLiteral("&4. Detalle de las Mercancías (Ingles)"),
         QStringLiteral("&5. Control de Impresión")},
        120, 960, 12045, 7575);
    crearGeneral(pages.at(0), false);
    // Both panels receive the address of the same unidades_, which is still empty at this point.
    // Form_Load fills it and then has each panel load its units.
    items = new SgpItemsPanel(this, pages.at(1), disenoItemsA(false), &unidades_);
    crearGeneral(pages.at(2), true);
    items_e = new SgpItemsPanel(this, pages.at(3), disenoItemsA(true), &unidades_);
    crearPaginaReportes(pages.at(4), QStringLiteral("Imprimir Certificado (Ingles)"));

    // The focus runs through the window as it is filled in: Spanish header, Spanish goods, English
    // header, English goods, and then the print controls and buttons. The list reads Campo and the
    // box arrays directly, so it can only be built after both crearGeneral calls and both panels.
    QList<QWidget*> orden{Campo(0),         Campo(1),          Campo(2),     Campo(3),
                          PaisExpedido[0],  Campo(4),          Campo(5),     FechaOficial[0],
                          PaisProducido[0], PaisImportador[0], LugarFecha[0]};
    orden << items->ordenDeFoco();
    orden << QList<QWidget*>{Campo(6),          Campo(7),     Campo(8),        PaisExpedido[1],
                             Campo(9),          Campo(10),    FechaOficial[1], PaisProducido[1],
                             PaisImportador[1], LugarFecha[1]};
    orden << items_e->ordenDeFoco();
    orden << QList<QWidget*>{Check1,  Check2,   Imprime,           Ok,
                             Cancela, TabCarga, items->lvDetalles, items_e->lvDetalles};
    // Links neighbours pairwise from front to back, since each call places a widget directly after
    // the one before it.
    for (qsizetype i = 1; i < orden.size(); ++i) {
        QWidget::setTabOrder(orden.at(i - 1), orden.at(i));
    }
    // Enter in the name box moves on, as in the other one-line header boxes.
    connect(ui::events(Campo(0)), &ui::ControlEvents::KeyPress, this,
            [this](int& keyAscii) { Campo_KeyPress(0, keyAscii); });
}

void Certificado_SGP_A::crearGeneral(QWidget* page, bool ingles) {
    const Textos t = textos(ingles);
    // Two offsets for one page set: base shifts the box numbers and i picks the array element. For
    // English, the box captioned 4 becomes Campo(5 + 4) = Campo(9), and its country box is
    // PaisExpedido[1].
    const int base = ingles ? 5 : 0;
    const int i = ingles ? 1 : 0;
    // Creates one multi-line box, registers it in Campo under its index and wires its keys and
    // colours. The handlers capture index and box by value because they run long after this helper
    // and its arguments are gone.
    const auto cuadro = [this, page](int index, int left, int top) {
        ui::MultiLineBox* box =
            cajaMultiLinea(page, QStringLiteral("Campo%1").arg(index), left, top, 5055, 1005, 135);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        Campo.add(index, box);
        connect(ui::events(box), &ui::ControlEvents::KeyPress, this,
                [this, index](int& keyAscii) { Campo_KeyPress(index, keyAscii); });
        connect(ui::events(box), &ui::ControlEvents::GotFocus, this,
                [box] { ui::setBackColor(box, ui::kFocusColor); });
        connect(ui::events(box), &ui::ControlEvents::LostFocus, this,
                [box] { ui::setBackColor(box, ui::kWhite); });
        despacharTeclas(box);
    };
    rotuloCuadro(page, t.cuadro1, 240, 450, 5715);
    cuadro(base + 1, 240, 690);
    rotuloCuadro(page, t.cuadro2, 240, 1770, 5715);
    cuadro(base + 2, 240, 2010);
    rotuloCuadro(page, t.cuadro3, 240, 3090, 5715);
    cuadro(base + 3, 240, 3330);
    rotuloCuadro(page, t.cuadro4, 6240, 1770, 5055);
    cuadro(base + 4, 6240, 2010);
    rotuloCuadro(page, t.cuadro11, 6240, 3090, 5055);
    cuadro(base + 5, 6240, 3330);
    // The title lines stand 300 twips apart, at 450, 750, 1050 and 1350. With a height of 270 the
    // last one ends at 1620, above the caption of box 4 at 1770; a fifth line would run into it.
    for (int line = 0; line < t.titulo.size(); ++line) {
        QLabel* label = rotulo(page, t.titulo.at(line), 6240, 450 + 300 * line, 5055, 270);
        label->setAlignment(Qt::AlignCenter);
        // The third line, the one in parentheses, keeps the label's own font; the others get the
        // title font.
        if (line != 2) {
            label->setFont(ui::vbFont(QStringLiteral("MS Sans Serif"), 8.25, true));
        }
    }

    // Keeps the object names of the two page sets apart, for example PaisExpedido0 and
    // PaisExpedido1.
    const QString sufijo = QString::number(i);
    rotuloCuadro(page, t.expedido, 240, 4440, 1200);
    rotulo(page, t.pais, 1500, 4440, 900);
    PaisExpedido[i] =
        cajaLinea(page, QStringLiteral("PaisExpedido") + sufijo, 2460, 4395, 2835, 50);
    rotulo(page, QStringLiteral("Buenos Aires, "), 6240, 4440, 1320);
    FechaOficial[i] =
        cajaLinea(page, QStringLiteral("FechaOficial") + sufijo, 7590, 4395, 1500, 11);
    rotulo(page, t.autoridad, 6240, 4800, 5055);

    rotuloCuadro(page, t.cuadro12, 240, 5190, 11055);
    QLabel* declaracion = rotulo(page, t.declaracion, 240, 5460, 11055, 720);
    declaracion->setWordWrap(true);
    rotulo(page, t.producido, 240, 6285, 900);
    PaisProducido[i] =
        cajaLinea(page, QStringLiteral("PaisProducido") + sufijo, 1200, 6240, 3000, 50);
    rotulo(page, t.importador, 4320, 6285, 1620);
    PaisImportador[i] =
        cajaLinea(page, QStringLiteral("PaisImportador") + sufijo, 6000, 6240, 3000, 50);
    rotulo(page, t.lugarFecha, 240, 6735, 1320);
    LugarFecha[i] = cajaLinea(page, QStringLiteral("LugarFecha") + sufijo, 1620, 6690, 4500, 50);

    // LugarFecha is left out of this list on purpose, because its Enter leads to another tab
    // instead of to the next box. Connecting it here too would send a Tab key on top of that jump.
    for (QLineEdit* box : {PaisExpedido[i], FechaOficial[i], PaisProducido[i], PaisImportador[i]}) {
        connect(ui::events(box), &ui::ControlEvents::KeyPress, this, [](int& keyAscii) {
            if (keyAscii == ui::vbKeyReturn) {
                keyAscii = 0;
                ui::sendKeys(QStringLiteral("{TAB}"));
            }
        });
        despacharTeclas(box);
    }
    // Enter in the place and date goes on to the page set's goods items.
    connect(ui::events(LugarFecha[i]), &ui::ControlEvents::KeyPress, this,
            [this, i](int& keyAscii) {
                if (keyAscii != ui::vbKeyReturn) {
                    return;
                }
                keyAscii = 0;
                trapped(QStringLiteral("LugarFecha_KeyDown"), [this, i] {
                    // The Spanish set goes to tab 1 and the English one to tab 3, each to the
                    // first goods box of its own panel. The tab is switched before the focus is
                    // set, so that the focus lands on a page that is showing.
                    TabCarga->setTab(i == 0 ? 1 : 3);
                    (i == 0 ? items : items_e)->MarcaBulto->setFocus(Qt::TabFocusReason);
                });
            });
    despacharTeclas(LugarFecha[i]);
}

void Certificado_SGP_A::Form_Load() {
    editors::EditorWindow::Form_Load();
    trapped(QStringLiteral("Form_Load"), [this] {
        lblFecha->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        // Emptied first, so that a second load does not list each unit twice.
        unidades_.clear();
        db::Recordset rs = ModIni::AbrirRecordset(QStringLiteral("SELECT * FROM UNIDADES"), false);
        for (; !rs.eof(); rs.moveNext()) {
            // The columns are read by position from a SELECT *, with column 0 skipped. A change in
            // the column order of UNIDADES would therefore change what the two panels offer.
            unidades_ << Unidad{rs.value(1).toString(), rs.value(2).toString()};
        }
        // Has to follow the loop: the panels were given the address of unidades_ in the
        // constructor, when the list had no entries yet.
        items->cargarUnidades();
        items_e->cargarUnidades();
    });
}

// --- Header boxes ------------------------------------------------------------------------------

void Certificado_SGP_A::Campo_KeyPress(int index, int& keyAscii) {
    // Keys other than Enter pass through untouched. Enter then takes one of two ways: boxes 1, 2,
    // 6 and 7 open the three-line dialog, and the rest send a Tab.
    if (keyAscii != ui::vbKeyReturn) {
        return;
    }
    if (index == 1 || index == 2 || index == 6 || index == 7) {
        // The dialog writes the whole box back: the Enter itself types nothing.
        keyAscii = 0;
        trapped(QStringLiteral("Campo_KeyPress"), [this, index] { abrirDialogo(index); });
        return;
    }
    // Only the name box has its Enter swallowed at this point. For boxes 3 to 5 and 8 to 10 the
    // key is left as it is, and the Tab is sent as well.
    if (index == 0) {
        keyAscii = 0;
    }
    ui::sendKeys(QStringLiteral("{TAB}"));
}

void Certificado_SGP_A::abrirDialogo(int index) {
    // The box's present text is split into three lines and handed to the dialog for editing. The
    // dialog receives the box to fill and the box that follows it, so the result does not come
    // back through this method.
    const editors::TresLineas lines = editors::SacaEnter(campoTexto(index));
    const QStringList captions = captionsDialogo(index);
    // This is the shared default instance of the dialog, so captions and the visibility of the
    // third line are set at each opening, whatever an earlier use left in them.
    frmPeticionDatos& dialogo = ui::defaultInstance<frmPeticionDatos>();
    dialogo.Label1->setText(captions.at(0));
    dialogo.Label2->setText(captions.at(1));
    dialogo.Label3->setText(captions.at(2));
    dialogo.Label3->setVisible(true);
    dialogo.Text3->setVisible(true);
    dialogo.Show();
    dialogo.formularioAbierto = nombreVentana();
    // Box 1 leads to 2, 2 to 3, 6 to 7, and the remaining case, 7, to 8, so the focus stays within
    // the same page set.
    const int siguiente = index == 1 ? 2 : index == 2 ? 3 : index == 6 ? 7 : 8;
    dialogo.destinar(Campo(index), Campo(siguiente));
    dialogo.mostrarLineas({lines.linea1, lines.linea2, lines.linea3}, {45, 90, 135});
    dialogo.Text1->setFocus();
    ui::setBackColor(dialogo.Text1, ui::kFocusColor);
}

// --- Loading and saving --------------------------------------------------------------------------

QList<QPair<QString, QWidget*>> Certificado_SGP_A::cajasCabecera() const {
    QList<QPair<QString, QWidget*>> c;
    for (int i = 0; i < 2; ++i) {
        // The English columns of the single boxes carry the suffix _E, as in PAIS_EXPEDIDO_E. The
        // numbered boxes need none, since their numbers already differ.
        const QString e = i == 0 ? QString() : QStringLiteral("_E");
        c << qMakePair(QStringLiteral("PAIS_EXPEDIDO") + e, static_cast<QWidget*>(PaisExpedido[i]));
        for (int b = 1; b <= 5; ++b) {
            // Box 3 gives CAMPO_3 for the Spanish set and 3 + 5 = CAMPO_8 for the English one.
            // These numbers must agree with the indexes crearGeneral registers, or a column would
            // be tied to the wrong box.
            const int index = b + 5 * i;
            c << qMakePair(QStringLiteral("CAMPO_%1").arg(index), Campo(index));
        }
        c << qMakePair(QStringLiteral("FECHA_OFICIAL") + e, static_cast<QWidget*>(FechaOficial[i]))
          << qMakePair(QStringLiteral("PAIS_PRODUCIDO") + e,
                       static_cast<QWidget*>(PaisProducido[i]))
          << qMakePair(QStringLiteral("PAIS_IMPORTADOR") + e,
                       static_cast<QWidget*>(PaisImportador[i]))
          << qMakePair(QStringLiteral("LUGAR_FECHA") + e, static_cast<QWidget*>(LugarFecha[i]));
    }
    return c;
}

void Certificado_SGP_A::cargarLista(SgpItemsPanel* panel) {
    // The panel has to load its rows before nPaginas is read. As each call overwrites nPaginas_,
    // the panel loaded last decides its value, which in CargarCertificado is the English one.
    panel->CargaGrillaDetalle();
    nPaginas_ = panel->nPaginas;
}

void Certificado_SGP_A::CargarCertificado() {
    // The version first: a write made while the rows are read makes the next save see it.
    version().cargar(ModIni::gConexion, ModIni::gNroCertificado);
    CargaCabecera();
    cargarLista(items);
    cargarLista(items_e);
}

void Certificado_SGP_A::AlRecargar() {
    // Both panels are told, because each keeps its own chosen item and either may have one at the
    // time of a reload.
    items->olvidarElegido();
    items_e->olvidarElegido();
}

// --- Printing ------------------------------------------------------------------------------------

void Certificado_SGP_A::ImprimirCertificado(bool guardado) {
    // Without a successful save no sheet is printed, yet FinImpresion below still ends the
    // command.
    if (guardado) {
        for (int i = 0; i < 2; ++i) {
            // Check1 belongs to the Spanish set and Check2 to the English one. They are
            // independent, so one command prints neither, one or both, with Spanish first.
            if (!(i == 0 ? Check1 : Check2)->isChecked()) {
                continue;
            }
            FormularioEnPantalla datos;
            datos.nroCertificado = ModIni::gNroCertificado;
            datos.nombre = campoTexto(0);
            for (int b = 1; b <= 5; ++b) {
                // Takes the five boxes of the current set in order: Campo(1) to Campo(5) for
                // Spanish, Campo(6) to Campo(10) for English. Since datos is created anew in each
                // round, the list never holds more than five.
                datos.cuadros << campoTexto(b + 5 * i);
            }
            // A new job for each set, so no formula set for the Spanish sheets carries over to the
            // English ones.
            report::ReportJob report;
            ImprimeHojas(datos, planFormularioA(i == 1), report);
        }
    }
    FinImpresion();
}

}  // namespace sgp
