/*
 * Holds the common part of two certificate editors: a window of three pages (header, items, norms)
 * whose widths, boxes and table come from a design given by the derived class. The constructor
 * builds the pages, then the item panel and the norms panel, and the derived constructor adds and
 * places the header boxes. Loading reads the version, the header, the items and the norms in that
 * order, while saving here writes the header row alone. One list of boxes, cajasCabecera, serves
 * both directions. Changing page can save, so code that moves the focus afterwards checks again
 * where the window stands.
 */
#include "aladi/EditorItemsNormas.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "editorkit/TextLines.h"
#include "shell/ModIni.h"
#include "ui/ControlEvents.h"
#include "ui/Cursor.h"
#include "ui/Fonts.h"
#include "ui/ImageCombo.h"
#include "ui/ListView.h"
#include "ui/MsgBox.h"
#include "ui/MultiLineBox.h"
#include "ui/SendKeys.h"
#include "ui/TabStrip.h"
#include "ui/Tag.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"
#include "vb/Conversions.h"
#include "vb/DoEvents.h"
#include "vb/TypedNumber.h"

namespace aladi {

namespace {

const QString kNoNumerico = QStringLiteral("Solo se permiten valores numericos, o coloque 0 ");

QFont courier() {
    return ui::vbFont(QStringLiteral("Courier New"), 9);
}

// The ALADI goods are a code and a description; the CAN goods also carry a weight, a unit and
// a value, read as the clerk types them. The unit box keeps the focus only when a weight and
// a value are both typed.
class ItemsAladi final : public editors::ItemsDenominacion {
public:
    // diseno() is static because it is called while the base is being built, before ancho_ and
    // pesoValor_ have values.
    ItemsAladi(EditorItemsNormas* window, int ancho, bool pesoValor)
        : editors::ItemsDenominacion(window, diseno()), ancho_(ancho), pesoValor_(pesoValor) {}

protected:
    editors::ItemLayout layout() const override { return layoutItems(ancho_, pesoValor_); }

    // The checks run in the order the boxes are filled in and stop at the first that fails,
    // handing rechazar the message and the box concerned. values may already hold the code and the
    // description when a later number is refused, so it is complete only when the result is true.
    bool validarItem(editors::ItemValues& values, bool alta) override {
        const Cajas& c = cajas();
        if (c.NCM->text().isEmpty()) {
            // The code is called NALADISA only when an item is added in the window without
            // weights; a modification there, and both cases in the other window, say NCM.
            return rechazar(alta && !pesoValor_
                                ? QStringLiteral("Debe ingresar un código NALADISA.")
                                : QStringLiteral("Debe ingresar un código NCM."),
                            c.NCM);
        }
        if (c.Denominacion->Text().isEmpty()) {
            return rechazar(QStringLiteral("Debe ingresar una Denominación."), c.Denominacion);
        }
        // This assignment replaces whatever values held before; the figures are added to it
        // further down.
        values = {{QStringLiteral("CODIGOS"), c.NCM->text().trimmed()},
                  {QStringLiteral("DENOMINACION"), c.Denominacion->Text()}};
        // Without weights the item is complete here, and the boxes read below were not built.
        if (!pesoValor_) {
            return true;
        }
        // The number checked is the number stored: one reading for both.
        const std::optional<double> peso = vb::typedNumber(c.Peso->text());
        // Text that is no number and a number that is zero are told apart: the first gives an
        // empty optional, the second a value of 0 with its own message.
        if (!peso) {
            return rechazar(kNoNumerico, c.Peso);
        }
        if (*peso == 0) {
            return rechazar(QStringLiteral("El Peso o Cantidad, no puede ser cero."), c.Peso);
        }
        const std::optional<double> valor = vb::typedNumber(c.Valor->text());
        if (!valor) {
            return rechazar(kNoNumerico, c.Valor);
        }
        if (*valor == 0) {
            return rechazar(QStringLiteral("El Valor FOB, no puede ser cero."), c.Valor);
        }
        // The unit is judged by its code, not by the text in the box, because the code is what
        // gets stored. Text that matches no unit is refused here even if the focus was allowed to
        // leave the box.
        if (codigoUnidad().isEmpty()) {
            return rechazar(QStringLiteral("Unidad desconocida, por favor verifique."),
                            cmbUnidades);
        }
        values.insert(QStringLiteral("PESO"), *peso);
        values.insert(QStringLiteral("VALOR"), *valor);
        values.insert(QStringLiteral("UNIDAD"), codigoUnidad());
        return true;
    }

    // cancel is only ever raised here. With a weight of "12" and an empty value the focus may
    // leave the box, and the unit is checked later in validarItem.
    void unidadDesconocida(bool& cancel) override {
        if (!cajas().Peso->text().trimmed().isEmpty() &&
            !cajas().Valor->text().trimmed().isEmpty()) {
            cancel = true;
        }
    }

private:
    static Diseno diseno() {
        Diseno d;
        d.sinItems =
            QStringLiteral("No se encontraron denominaciones cargadas para este certificado");
        return d;
    }

    int ancho_;
    bool pesoValor_;
};

}  // namespace

// Describes how an item is spread over the rows of its table. layoutItems(60, false) gives two
// columns, the code and the description; layoutItems(40, true) gives five, adding weight, value
// and unit. The names must match the keys validarItem puts in values.
editors::ItemLayout layoutItems(int ancho, bool pesoValor) {
    using editors::ItemColumn;
    editors::ItemLayout layout;
    layout.table = QStringLiteral("DETALLE_DENOMINACION");
    // The rows a modification adds carry no code.
    layout.columns = {ItemColumn::firstRow(QStringLiteral("CODIGOS"), QStringLiteral(""), false),
                      ItemColumn::cut(QStringLiteral("DENOMINACION"), ancho)};
    if (pesoValor) {
        layout.columns << ItemColumn::lastRow(QStringLiteral("PESO"), 0.0)
                       << ItemColumn::lastRow(QStringLiteral("VALOR"), 0.0)
                       << ItemColumn::lastRow(QStringLiteral("UNIDAD"), QStringLiteral(""));
    }
    layout.pageSize = 25;
    layout.normsTable = QStringLiteral("DETALLE_NORMAS");
    return layout;
}

// nPaginas is initialised from items_, so items_ must be declared before it in the class: C++
// follows the order of declaration, not of this list. The item panel gets the window while it is
// still being built and receives its boxes later, in crearItems.
EditorItemsNormas::EditorItemsNormas(const Diseno& diseno)
    : editors::EditorWindow(diseno.nombre),
      items_(new ItemsAladi(this, diseno.ancho, diseno.pesoValor)),
      nPaginas(items_->nPaginas),
      pesoValor_(diseno.pesoValor),
      tabla_(diseno.tabla),
      campos_(diseno.campos) {
    // The table must be set before CargarCertificado asks the version object to load.
    version().setTablaCabecera(tabla_);
    // The ALADI and CAN saves leave the focus where it was; only the Mercosur save moves on.
    tabTrasGuardar_ = false;
    // The title stands inside the window, right-aligned over the date.
    ui::setGeometryTwips(lblTitulo, 2000, 0, 10135, 375);
    // The pages come before everything placed on them. Their positions are used as plain numbers
    // throughout: 0 header, 1 items, 2 norms.
    paginas_ = crearPestanas(
        {QStringLiteral("&1. Encabezado"), QStringLiteral("&2. Detalle de las Denominaciones"),
         QStringLiteral("&3. Nomras de Origen")},
        120, 840, 12090, 7695, diseno.paginaInicial);
    crearPie();
    crearItems(pagina(1), diseno.encabezadoItems);
    normas = new editors::NormsPanel(this, pagina(2), diseno.normas);
    lvDescrip = normas->lvDescrip;
    // Obs is made here without a position; the derived constructors place it, since each header
    // leaves a different space.
    Obs = new ui::MultiLineBox(pagina(0));
    Obs->setObjectName(QStringLiteral("Obs"));
    Obs->setFont(courier());
    Obs->setMaxLength(diseno.largoObs);
    Obs->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    crearObservaciones();
}

// The footer sits on the window itself, not on a page, so it stays in view on all three. Tab goes
// from printing to Ok and then to Cancela.
void EditorItemsNormas::crearPie() {
    auto* etiqueta = new QLabel(QStringLiteral("Imprimir Certificado"), this);
    etiqueta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::setGeometryTwips(etiqueta, 6480, 8655, 2160, 270);
    Imprime = new QPushButton(QStringLiteral("&Imprimir"), this);
    Imprime->setObjectName(QStringLiteral("Imprime"));
    ui::setGeometryTwips(Imprime, 8760, 8655, 1035, 270);
    connect(Imprime, &QPushButton::clicked, this,
            [this] { trapped(QStringLiteral("Imprime_Click"), [this] { Imprime_Click(); }); });
    despacharTeclas(Imprime);
    QWidget::setTabOrder(Imprime, Ok);
    QWidget::setTabOrder(Ok, Cancela);
}

// The index does three jobs: it names the widget, it is the key in Campo, and cajasCabecera turns
// it into the column CAMPO_n. A derived class must therefore add each number from 1 to campos_,
// without a gap.
QLineEdit* EditorItemsNormas::agregarCampo(int index, int left, int top, int width, int maxLength) {
    auto* box = new QLineEdit(pagina(0));
    box->setObjectName(QStringLiteral("Campo%1").arg(index));
    box->setFont(courier());
    box->setMaxLength(maxLength);
    ui::setGeometryTwips(box, left, top, width, 330);
    Campo.add(index, box);
    connect(ui::events(box), &ui::ControlEvents::GotFocus, this,
            [box] { ui::setBackColor(box, ui::kFocusColor); });
    connect(ui::events(box), &ui::ControlEvents::LostFocus, this,
            [box] { ui::setBackColor(box, ui::kWhite); });
    // The key is zeroed before a Tab is sent in its place, so Enter moves on without being handled
    // a second time as Enter.
    connect(ui::events(box), &ui::ControlEvents::KeyPress, this, [](int& keyAscii) {
        if (keyAscii == ui::vbKeyReturn) {
            keyAscii = 0;
            ui::sendKeys(QStringLiteral("{TAB}"));
        }
    });
    despacharTeclas(box);
    return box;
}

// align carries the horizontal part only; vertical centring is added here. The height is fixed at
// 270 twips, so a caller using a larger font sets the geometry again.
QLabel* EditorItemsNormas::rotulo(const QString& text, int left, int top, int width,
                                  Qt::Alignment align) {
    auto* label = new QLabel(text, pagina(0));
    label->setAlignment(align | Qt::AlignVCenter);
    ui::setGeometryTwips(label, left, top, width, 270);
    return label;
}

// Setting the tab is a request: the change may not go through, or the window may be unloaded along
// the way. Both are looked at afterwards, so the focus is not sent to a box that is hidden or
// gone.
void EditorItemsNormas::irAlCodigo() {
    TabCarga->setTab(1);
    if (TabCarga->Tab() == 1 && !isUnloaded()) {
        NCM->setFocus(Qt::TabFocusReason);
    }
}

QFrame* EditorItemsNormas::marco(int left, int top, int width, int height) {
    // The frame is a sibling of the boxes it surrounds, not their parent. It is sent to the back
    // so that it covers none of them, whatever the order of creation, and lets mouse clicks
    // through.
    auto* frame = new QFrame(pagina(0));
    frame->setFrameShape(QFrame::Box);
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui::setGeometryTwips(frame, left, top, width, height);
    frame->lower();
    return frame;
}

void EditorItemsNormas::crearObservaciones() {
    // Enter in the name box moves on like Enter in the other header boxes.
    connect(ui::events(Campo(0)), &ui::ControlEvents::KeyPress, this, [](int& keyAscii) {
        if (keyAscii == ui::vbKeyReturn) {
            keyAscii = 0;
            ui::sendKeys(QStringLiteral("{TAB}"));
        }
    });
    connect(ui::events(Obs), &ui::ControlEvents::LostFocus, this,
            [this] { trapped(QStringLiteral("Obs_LostFocus"), [this] { Obs_LostFocus(); }); });
    // The helpers are attached after the window's own handler, so that one runs first.
    vincular(Obs);
    despacharTeclas(Obs);
}

// Builds the items page from top to bottom: headings, entry boxes, buttons, list. The focus order
// and the handlers follow, and the finished widgets are handed to the item panel last. It runs
// inside the constructor and relies on pesoValor_ and items_ being set by then.
void EditorItemsNormas::crearItems(QWidget* page, const QString& encabezado) {
    lblPag = new QLabel(QStringLiteral(" Pág.  1"), page);
    lblPag->setObjectName(QStringLiteral("lblPag"));
    lblPag->setFont(ui::vbFont(QStringLiteral("Verdana"), 8.25, true));
    // The page count reads at the end of the heading row: the heading's blanks line its titles
    // up from the list's left edge, "N° Orden" over the buttons and the list's first column,
    // the code over the code box and its column.
    lblPag->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::setGeometryTwips(lblPag, 10695, 480, 1185, 240);
    auto* titulos = new QLabel(encabezado, page);
    titulos->setObjectName(QStringLiteral("labTitDen"));
    titulos->setFont(ui::vbFont(QStringLiteral("Courier New"), 8));
    ui::setGeometryTwips(titulos, 180, 480, 10500, 240);

    NCM = new QLineEdit(page);
    NCM->setObjectName(QStringLiteral("NCM"));
    NCM->setFont(courier());
    NCM->setMaxLength(50);
    ui::setTag(NCM, QStringLiteral("#NCM"));
    ui::setGeometryTwips(NCM, 1500, 780, 1875, 330);
    Denominacion = new ui::MultiLineBox(page);
    Denominacion->setObjectName(QStringLiteral("Denominacion"));
    Denominacion->setFont(courier());
    Denominacion->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ui::setGeometryTwips(Denominacion, 3420, 780, 8460, 1215);

    const auto boton = [page](const QString& name, const QString& caption, int top) {
        auto* b = new QPushButton(caption, page);
        b->setObjectName(name);
        ui::setGeometryTwips(b, 180, top, 1185, 300);
        return b;
    };
    btnCarga = boton(QStringLiteral("btnCarga"), QStringLiteral("&Nueva"), 780);
    btnModif = boton(QStringLiteral("btnModif"), QStringLiteral("&Modificar"), 1110);
    btnEliminar = boton(QStringLiteral("btnEliminar"), QStringLiteral("&Eliminar"), 1440);
    btnCancel = boton(QStringLiteral("btnCancel"), QStringLiteral("&Cancelar"), 1770);
    // At the start there is no chosen item to modify, delete or cancel, so only btnCarga shows.
    for (QPushButton* b : {btnModif, btnEliminar, btnCancel}) {
        b->setVisible(false);
    }

    QList<QWidget*> entrada{NCM, Denominacion};
    // The list begins under the entry boxes and ends at 7560 twips in both designs: 5400 high from
    // 2160, or 4980 from 2580 when the row of weight, unit and value is there.
    int gridTop = 2160;
    if (pesoValor_) {
        auto* pesoLabel = new QLabel(QStringLiteral("Peso o Cantidad"), page);
        pesoLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ui::setGeometryTwips(pesoLabel, 1500, 2130, 1800, 270);
        Peso = new QLineEdit(page);
        Peso->setObjectName(QStringLiteral("Peso"));
        Peso->setFont(courier());
        Peso->setMaxLength(50);
        ui::setGeometryTwips(Peso, 3420, 2100, 1395, 330);
        auto* unidadLabel = new QLabel(QStringLiteral("Unidad"), page);
        unidadLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ui::setGeometryTwips(unidadLabel, 4905, 2130, 750, 270);
        cmbUnidades = new ui::ImageCombo(page);
        cmbUnidades->setObjectName(QStringLiteral("cmbUnidades"));
        cmbUnidades->setEditable(true);
        // The clerk may type in the box, but NoInsert keeps Enter from adding the typed text to
        // the list of units.
        cmbUnidades->setInsertPolicy(QComboBox::NoInsert);
        ui::setGeometryTwips(cmbUnidades, 5700, 2100, 3090, 330);
        auto* valorLabel = new QLabel(QStringLiteral("Valor FOB U$S"), page);
        valorLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ui::setGeometryTwips(valorLabel, 8880, 2130, 1500, 270);
        Valor = new QLineEdit(page);
        Valor->setObjectName(QStringLiteral("Valor"));
        Valor->setFont(courier());
        Valor->setMaxLength(50);
        ui::setGeometryTwips(Valor, 10440, 2100, 1440, 330);
        entrada << Peso << cmbUnidades << Valor;
        gridTop = 2580;
    }

    lvDetalles = new ui::ListView(page);
    lvDetalles->setObjectName(QStringLiteral("lvDetalles"));
    lvDetalles->setFont(courier());
    lvDetalles->addColumn(QStringLiteral("N° de Orden"), 1400);
    lvDetalles->addColumn(QStringLiteral("Códigos NCM"), 1600);
    // The visible widths stay inside the list's 11700 twips: 1400, 1600 and 8600 make 11600, and
    // with the two figure columns 1400, 1600, 4900, 1800 and 1800 make 11500.
    if (pesoValor_) {
        lvDetalles->addColumn(QStringLiteral("Denominación de las Mercaderías"), 4900);
        lvDetalles->addColumn(QStringLiteral("Peso o Cantidad"), 1800, Qt::AlignRight);
        lvDetalles->addColumn(QStringLiteral("Valores FOB U$S"), 1800, Qt::AlignRight);
    } else {
        lvDetalles->addColumn(QStringLiteral("Denominación de las Mercaderías"), 8600);
    }
    // A width of zero keeps these two columns in the rows without showing them. Counting from 0
    // they are columns 3 and 4, or 5 and 6 with the figure columns, so their position depends on
    // the design.
    lvDetalles->addColumn(QStringLiteral("Ingreso"), 0);
    lvDetalles->addColumn(QStringLiteral("Grupo"), 0);
    ui::setGeometryTwips(lvDetalles, 180, gridTop, 11700, 7560 - gridTop);

    // The chain runs through the entry boxes, then the buttons, then the list. A derived
    // constructor that links the header to this page repeats the same sequence, so a box added
    // here has to be added there too.
    QWidget* anterior = entrada.first();
    for (QWidget* w : entrada.mid(1)) {
        QWidget::setTabOrder(anterior, w);
        anterior = w;
    }
    for (QWidget* w : {static_cast<QWidget*>(btnCarga), static_cast<QWidget*>(btnModif),
                       static_cast<QWidget*>(btnEliminar), static_cast<QWidget*>(btnCancel),
                       static_cast<QWidget*>(lvDetalles)}) {
        QWidget::setTabOrder(anterior, w);
        anterior = w;
    }

    // The window's own handlers come first, the control helpers' after them.
    connect(ui::events(NCM), &ui::ControlEvents::Validate, this, [this](bool& cancel) {
        trapped(QStringLiteral("NCM_Validate"), [this, &cancel] { NCM_Validate(cancel); });
    });
    connect(ui::events(Denominacion), &ui::ControlEvents::LostFocus, this, [this] {
        trapped(QStringLiteral("Denominacion_LostFocus"), [this] { Denominacion_LostFocus(); });
    });
    if (pesoValor_) {
        // Enter in the value goes on to the norms, through a change of tab (which saves).
        connect(ui::events(Valor), &ui::ControlEvents::KeyDown, this, [this](int& keyCode, int) {
            if (keyCode == ui::vbKeyReturn) {
                TabCarga->setTab(2);
            }
        });
        ui::setTag(Peso, QString());
        ui::setTag(Valor, QString());
    }
    // The unit box is left out of the two loops below and goes to the item panel through usar. In
    // the design without weights it is not in the list and nothing is removed.
    entrada.removeOne(cmbUnidades);
    for (QWidget* box : entrada) {
        vincular(box);
    }
    for (QWidget* box : entrada) {
        despacharTeclas(box);
    }
    items_->usar(lblPag, btnCarga, btnModif, btnEliminar, btnCancel, lvDetalles, cmbUnidades);
    items_->setCajas({NCM, Denominacion, Peso, Valor, QString()});
    // Connecting comes last: the panel needs its widgets and boxes by then, and its handlers have
    // to run after those connected above.
    items_->conectar();
}

// The units are read only when there is a box to show them, and an error in reading them goes
// through trapped under this method's name.
void EditorItemsNormas::Form_Load() {
    editors::EditorWindow::Form_Load();
    if (pesoValor_) {
        trapped(QStringLiteral("Form_Load"),
                [this] { items_->mostrarUnidades(editors::leerUnidades()); });
    }
}

// --- Loading, saving, printing -------------------------------------------------------------

void EditorItemsNormas::CargarCertificado() {
    // The version first: a write made while the rows are read makes the next save see it.
    version().cargar(ModIni::gConexion, ModIni::gNroCertificado);
    // The header and the items are loaded before the norms, whose panel keeps its own nPaginas and
    // is given the window's value before its grid is filled.
    CargaCabecera();
    CargaGrillaDetalle();
    normas->nPaginas = nPaginas;
    normas->CargaGrillaNormas();
}

QList<editors::EditorWindow::CajaCabecera> EditorItemsNormas::cajasCabecera() const {
    QList<CajaCabecera> cajas;
    // Box 0 is left out of this list, which starts at CAMPO_1. Loading and saving both call this
    // method, so a box added to it is read and written alike.
    for (int i = 1; i <= campos_; ++i)
        cajas << CajaCabecera(QStringLiteral("CAMPO_%1").arg(i), Campo(i));
    cajas << CajaCabecera(QStringLiteral("OBSERVACIONES"), Obs);
    return cajas + cajasPropias();
}

void EditorItemsNormas::CargaCabecera() {
    const QVariantList otras = cargarCabecera(tabla_, cajasCabecera(), columnasPropias());
    // An empty result means there are no extra values to show. The check also protects an override
    // that reads position 0 without looking at the size.
    if (!otras.isEmpty())
        cargarPropias(otras);
}

void EditorItemsNormas::GuardarDatos(const std::function<void(int)>& avance) {
    // The header is a single row, passed as a list of one; the items and the norms are not part of
    // this save.
    guardarFilas({filaCabecera(tabla_, cajasCabecera())}, avance);
}

void EditorItemsNormas::AlMostrarPagina(int index) {
    if (index == 2) {
        normas->alEntrar(nPaginas);
    }
    // Once the change of page has run its course (the save's move, Enter's move), keys go to
    // the page shown: never into a box of a page no longer shown, nor into the name box.
    QTimer::singleShot(0, this, [this, index] { enfocarPagina(index); });
}

// Gives the focus to the first useful box of a page just shown, unless it already has a good
// place.
void EditorItemsNormas::enfocarPagina(int index) {
    // Time has passed since the call was queued: the window may be hidden by now or another page
    // chosen, and that page has queued a call of its own.
    if (!isVisible() || TabCarga->Tab() != index) {
        return;
    }
    QWidget* focus = QApplication::focusWidget();
    // Two places are respected: another window, such as a message box, and a visible widget
    // already on this page. When irAlCodigo has put the focus in NCM, for instance, this call
    // finds it inside page 1 and leaves it there.
    if (focus && (focus->window() != window() ||
                  (focus->isVisible() && pagina(index)->isAncestorOf(focus)))) {
        return;
    }
    QWidget* primero = Campo(1);
    if (index == 1) {
        // A read-only code cannot be typed in, so the description takes its place.
        primero = NCM->isReadOnly() ? static_cast<QWidget*>(Denominacion) : NCM;
    } else if (index == 2) {
        // A disabled list cannot take the focus, so the norms box gets it instead.
        primero = normas->lvOrden->isEnabled() ? static_cast<QWidget*>(normas->lvOrden)
                                               : static_cast<QWidget*>(normas->Normas);
    }
    primero->setFocus(Qt::TabFocusReason);
}

void EditorItemsNormas::AlRecargar() {
    // The item chosen before the reload is dropped, so that a later action cannot refer to the
    // earlier rows.
    items_->olvidarElegido();
}

// The name and the observations are taken from the boxes as they stand, the number from the shared
// gNroCertificado. formato() is virtual, so the derived class decides the layout, and guardado is
// passed on unchanged.
void EditorItemsNormas::ImprimirCertificado(bool guardado) {
    CertificadoAImprimir datos;
    datos.nroCertificado = ModIni::gNroCertificado;
    datos.nombre = campoTexto(0);
    datos.obs = Obs->Text();
    aladi::ImprimirCertificado(formato(), datos, nombreVentana(), guardado);
}

void EditorItemsNormas::Obs_LostFocus() {
    // The observations are rewritten on leaving the box, so the text saved or printed afterwards
    // is the converted one.
    Obs->setText(editors::unaLinea(Obs->Text()));
    vb::DoEvents();
}

// --- Entry boxes ---------------------------------------------------------------------------

void EditorItemsNormas::NCM_Validate(bool& cancel) {
    // An empty code does not hold the focus. It is taken as giving up the item: description,
    // weight and value are cleared, while the unit stays as chosen.
    Q_UNUSED(cancel);
    if (!NCM->text().isEmpty()) {
        return;
    }
    Denominacion->setText(QString());
    // These two boxes exist only in the design with weights.
    if (pesoValor_) {
        Peso->clear();
        Valor->clear();
    }
}

void EditorItemsNormas::Denominacion_LostFocus() {
    editors::ItemsPanel::limpiarDescripcion(Denominacion);
}

}  // namespace aladi
