/*
 * Shows, checks and converts the goods items that a form page edits, on top of
 * editors::ItemsPanel. The constructor creates the controls and then connects them; validarItem
 * turns the boxes into an ItemValues, antesDeAgregar and antesDeModificar adjust it before it is
 * stored, and mostrarItem takes a stored item back to the boxes. The layout built by
 * layoutFormulario decides how an item is spread over table rows. The unit list belongs to the
 * window and is reached through a pointer, so it must outlive the panel and be filled before
 * cargarUnidades.
 */
#include "sgp/SgpItemsPanel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "editorkit/EditorWindow.h"
#include "editorkit/HeaderStore.h"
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
#include "ui/Tag.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"
#include "vb/Conversions.h"
#include "vb/DoEvents.h"
#include "vb/TypedNumber.h"

namespace sgp {

namespace {

// These names serve both as table columns in the layout and as keys of ItemValues, so a value
// stored under one key is found again under the same key when it is shown.
const QString kMarcas = QStringLiteral("MARCAS_NUMEROS");
const QString kDescripcion = QStringLiteral("DESCRIPCION");
const QString kFactura = QStringLiteral("NRO_FECHA_FAC");
const QString kCriterio = QStringLiteral("CRITERIO_ORIGEN");
const QString kPeso = QStringLiteral("PESO");
const QString kUnidad = QStringLiteral("UNIDAD");

editors::ItemsPanel::Diseno disenoComun() {
    editors::ItemsPanel::Diseno d;
    d.sinItems = QStringLiteral("No se encontraron detalles cargados para este certificado");
    d.enterEnUnidadEsTab = false;
    return d;
}

}  // namespace

editors::ItemLayout layoutFormulario(const QString& table) {
    using editors::ItemColumn;
    editors::ItemLayout layout;
    layout.table = table;
    ItemColumn criterio = ItemColumn::lastRow(kCriterio, QStringLiteral(""));
    // Rows an add inserts carry an empty criterion; rows a modification rewrites, none.
    criterio.fillerOnRewrite = QVariant();
    criterio.rewriteFillerDiffers = true;
    // Cut columns spread their text over as many rows as it needs: a description of 90 characters
    // at 40 a row takes at least three. The lastRow columns hold one value for the whole item, and
    // its other rows get the filler given here, such as 0.0 for the weight.
    layout.columns = {
        ItemColumn::cut(kMarcas, 13),    ItemColumn::cut(kDescripcion, 40),
        ItemColumn::cut(kFactura, 13),   criterio,
        ItemColumn::lastRow(kPeso, 0.0), ItemColumn::lastRow(kUnidad, QStringLiteral(""))};
    layout.pageSize = 25;
    return layout;
}

SgpItemsPanel::SgpItemsPanel(editors::EditorWindow* editor, QWidget* page, const Diseno& diseno,
                             const QList<Unidad>* unidades)
    : editors::ItemsPanel(editor, disenoComun()), diseno_(diseno), unidades_(unidades) {
    // The controls are created here rather than in the base constructor, because diseno_ is set by
    // now and calls to virtual methods reach this class's versions.
    crear(page);
}

void SgpItemsPanel::crear(QWidget* page) {
    // The suffix lets two panels live in one window with distinct object names: with "_e" the
    // marks box is called "MarcaBulto_e".
    const QString& s = diseno_.sufijo;
    const auto rotulo = [page](const QString& text, int left, int top, int width) {
        auto* label = new QLabel(text, page);
        ui::setGeometryTwips(label, left, top, width, 240);
        return label;
    };
    const auto multiLinea = [page](const QString& name, int left, int top, int width,
                                   int maxLength) {
        auto* box = new ui::MultiLineBox(page);
        box->setObjectName(name);
        box->setFont(ui::vbFont(QStringLiteral("Courier New"), 9));
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setMaxLength(maxLength);
        ui::setGeometryTwips(box, left, top, width, 1215);
        return box;
    };
    const auto unaLinea = [page](const QString& name, int left, int top, int width) {
        auto* box = new QLineEdit(page);
        box->setObjectName(name);
        box->setFont(ui::vbFont(QStringLiteral("Courier New"), 9));
        box->setMaxLength(50);
        ui::setGeometryTwips(box, left, top, width, 330);
        return box;
    };

    rotulo(diseno_.rotulos.value(0), 360, 480, 2535);
    MarcaBulto = multiLinea(QStringLiteral("MarcaBulto") + s, 360, 735, 2535, 50);
    rotulo(diseno_.rotulos.value(1), 2985, 480, 5505);
    Descripcion = multiLinea(QStringLiteral("Descripcion") + s, 2985, 735, 5505, 0);
    // Captions are indexed by meaning, not by place: the invoices are index 4 but stand in the
    // upper row, while criterion (2) and weight (3) stand below.
    rotulo(diseno_.rotulos.value(4), 8580, 480, 3105);
    NroFechaFac = multiLinea(QStringLiteral("NroFechaFac") + s, 8580, 735, 3105, 50);

    rotulo(diseno_.rotulos.value(2), 360, 2070, 2535);
    CriterioOrigen = unaLinea(QStringLiteral("CriterioOrigen") + s, 360, 2325, 2535);
    rotulo(diseno_.rotulos.value(3), 2985, 2070, 2700);
    Peso = unaLinea(QStringLiteral("Peso") + s, 2985, 2325, 1800);
    cmbUnidades = new ui::ImageCombo(page);
    cmbUnidades->setObjectName(QStringLiteral("cmbUnidades") + s);
    cmbUnidades->setEditable(true);
    // Without NoInsert, pressing Enter on a text that matches no unit would add it to the list as
    // if it were one.
    cmbUnidades->setInsertPolicy(QComboBox::NoInsert);
    ui::setGeometryTwips(cmbUnidades, 4875, 2325, 3615, 330);

    lblPag = new QLabel(QStringLiteral(" Pág.  1"), page);
    lblPag->setObjectName(QStringLiteral("lblPag") + s);
    lblPag->setFont(ui::vbFont(QStringLiteral("Verdana"), 8.25, true));
    ui::setGeometryTwips(lblPag, 360, 2835, 1200, 240);

    const auto boton = [page, &s](const QString& name, const QString& caption, int left) {
        auto* button = new QPushButton(caption, page);
        button->setObjectName(name + s);
        ui::setGeometryTwips(button, left, 2775, 1185, 345);
        return button;
    };
    btnCarga = boton(QStringLiteral("btnCarga"), QStringLiteral("&Nueva"), 10500);
    btnModif = boton(QStringLiteral("btnModif"), QStringLiteral("&Modificar"), 6720);
    btnEliminar = boton(QStringLiteral("btnEliminar"), QStringLiteral("&Eliminar"), 7980);
    btnCancel = boton(QStringLiteral("btnCancel"), QStringLiteral("&Cancelar"), 9240);
    // These buttons act on a picked item, and none is picked when the panel is created.
    for (QPushButton* b : {btnModif, btnEliminar, btnCancel}) {
        b->setVisible(false);
    }

    lvDetalles = new ui::ListView(page);
    lvDetalles->setObjectName(QStringLiteral("lvDetalles") + s);
    lvDetalles->setFont(ui::vbFont(QStringLiteral("Courier New"), 9));
    // Column order matters: columnas() supplies the five texts from the marks to the invoices in
    // this same order. The last two columns have width 0, so they carry data without being shown.
    lvDetalles->addColumn(QStringLiteral("N° de Orden"), 1411);
    lvDetalles->addColumn(QStringLiteral("Marcas y numeros"), 2999);
    lvDetalles->addColumn(QStringLiteral("Descripción de las Mercancías"), 8819);
    lvDetalles->addColumn(QStringLiteral("Criterio de origen"), 2205, Qt::AlignCenter);
    lvDetalles->addColumn(QStringLiteral("Peso bruto o cantidad"), 2646, Qt::AlignRight);
    lvDetalles->addColumn(QStringLiteral("Nº y fecha factura"), 2769);
    lvDetalles->addColumn(QStringLiteral("Ingreso"), 0);
    lvDetalles->addColumn(QStringLiteral("Grupo"), 0);
    ui::setGeometryTwips(lvDetalles, 360, 3240, 11325, 4095);

    // The window's own handlers come first, the control helpers' after them.
    connect(ui::events(NroFechaFac), &ui::ControlEvents::KeyPress, this, [](int& keyAscii) {
        if (keyAscii == ',') {
            keyAscii = '.';
        }
    });
    // The return key is replaced before the box sees it, so typing cannot start a new line in the
    // description.
    if (diseno_.enterEnDescripcionEsBlanco) {
        connect(ui::events(Descripcion), &ui::ControlEvents::KeyPress, this, [](int& keyAscii) {
            if (keyAscii == ui::vbKeyReturn) {
                keyAscii = ' ';
            }
        });
    }
    if (diseno_.limpiaDescripcion) {
        connect(ui::events(Descripcion), &ui::ControlEvents::LostFocus, this, [this] {
            editor()->trapped(QStringLiteral("Descripcion_LostFocus"),
                              [this] { Descripcion_LostFocus(); });
        });
    }
    const QList<QWidget*> cajas{MarcaBulto, Descripcion, CriterioOrigen, Peso, NroFechaFac};
    if (diseno_.ayudantes) {
        for (QWidget* box : cajas) {
            editor()->vincular(box);
        }
    }
    // Key dispatch to the window is wired whatever the design says; only the helpers above depend
    // on ayudantes.
    for (QWidget* box : {static_cast<QWidget*>(MarcaBulto), static_cast<QWidget*>(Descripcion),
                         static_cast<QWidget*>(NroFechaFac), static_cast<QWidget*>(CriterioOrigen),
                         static_cast<QWidget*>(Peso)}) {
        editor()->despacharTeclas(box);
    }
    // The base class is connected last, when the controls have all been created.
    conectar();
}

// The invoices come before the criterion, following the upper row of boxes and then the lower one.
// The list is left out, so the window decides where it falls in the order.
QList<QWidget*> SgpItemsPanel::ordenDeFoco() const {
    return {MarcaBulto,  Descripcion, NroFechaFac, CriterioOrigen, Peso,
            cmbUnidades, btnCarga,    btnModif,    btnEliminar,    btnCancel};
}

editors::ItemLayout SgpItemsPanel::layout() const {
    return layoutFormulario(diseno_.tabla);
}

void SgpItemsPanel::cargarUnidades() {
    // The pointer is read at the time of the call, so units added to the window's list later
    // appear only after another call.
    mostrarUnidades(*unidades_);
}

// A missing or null weight converts to 0, and a weight of 0 gives an empty cell. That keeps the
// filler rows of a long item blank, where they would otherwise show a zero and a unit.
QStringList SgpItemsPanel::columnas(const editors::ItemRows::Row& row) const {
    const double peso = row.values.value(kPeso).toDouble();
    return {
        texto(row.values.value(kMarcas)), texto(row.values.value(kDescripcion)),
        texto(row.values.value(kCriterio)),
        peso != 0 ? numero(peso) + QLatin1Char(' ') + texto(row.values.value(kUnidad)) : QString(),
        texto(row.values.value(kFactura))};
}

void SgpItemsPanel::Repaginar() {
    // Events already waiting are handled before the rows are paginated again.
    vb::DoEvents();
    items().repaginate();
}

// The checks follow one another and the first failure ends them, handing its message and box to
// rechazar. values is written only after the last check, so a refused item leaves the caller's
// values untouched. Adding and modifying obey the same rules, which is why alta is not used.
bool SgpItemsPanel::validarItem(editors::ItemValues& values, bool alta) {
    Q_UNUSED(alta);
    if (MarcaBulto->Text().isEmpty()) {
        return rechazar(QStringLiteral("Debe ingresar Marca y Bultos."), MarcaBulto);
    }
    if (Descripcion->Text().isEmpty()) {
        return rechazar(QStringLiteral("Debe ingresar una Descripción."), Descripcion);
    }
    if (CriterioOrigen->text().isEmpty()) {
        return rechazar(QStringLiteral("Ingrese el Criterio de Origen."), CriterioOrigen);
    }
    // The weight is read once, with a decimal comma or point, and what is checked is what is
    // stored: a box that a pick filled with "12,5" is stored as 12.5, never cut to 12.
    const std::optional<double> peso = vb::typedNumber(Peso->text());
    // Val reads leading digits, so it tells two failures apart. Text such as "12abc", if
    // typedNumber refuses it, still reads as 12 and gets the numeric message; "abc" or an empty
    // box reads as 0 and falls through to the zero message below.
    if (!peso && vb::Val(Peso->text()) != 0) {
        return rechazar(QStringLiteral("Solo se permiten valores numericos, o coloque 0 "), Peso);
    }
    // Past this check peso holds a nonzero number, which is what allows *peso to be read when the
    // values are built.
    if (!peso || *peso == 0) {
        return rechazar(QStringLiteral("El Peso o Cantidad, no puede ser cero."), Peso);
    }
    if (NroFechaFac->Text().isEmpty()) {
        return rechazar(QStringLiteral("Ingrese Número y Fecha de Facturas."), NroFechaFac);
    }
    // The combo's tag is tested rather than its visible text, because the tag is what gets stored
    // as the unit.
    if (ui::tag(cmbUnidades).isEmpty()) {
        return rechazar(QStringLiteral("Unidad desconocida, por favor verifique."), cmbUnidades);
    }
    values = {{kMarcas, MarcaBulto->Text()},
              {kDescripcion, Descripcion->Text()},
              {kFactura, NroFechaFac->Text()},
              {kCriterio, CriterioOrigen->text()},
              {kPeso, *peso},
              {kUnidad, ui::tag(cmbUnidades)}};
    return true;
}

// The unit combo is not touched here; this empties only the typed boxes.
void SgpItemsPanel::limpiarEntrada() {
    MarcaBulto->setText(QString());
    Descripcion->setText(QString());
    NroFechaFac->setText(QString());
    CriterioOrigen->clear();
    Peso->clear();
}

// The keys are the ones validarItem writes, so an item goes back to the boxes it came from. The
// unit is not restored here.
void SgpItemsPanel::mostrarItem(const editors::ItemValues& item) {
    MarcaBulto->setText(texto(item.value(kMarcas)));
    Descripcion->setText(texto(item.value(kDescripcion)));
    NroFechaFac->setText(texto(item.value(kFactura)));
    CriterioOrigen->setText(texto(item.value(kCriterio)));
    mostrarNumero(Peso, item.value(kPeso));
}

void SgpItemsPanel::antesDeAgregar(editors::ItemValues& values) {
    // The map is changed in place, so " P " is stored as "P"; a missing criterion becomes an empty
    // string.
    values.insert(kCriterio, values.value(kCriterio).toString().trimmed());
}

void SgpItemsPanel::antesDeModificar(editors::ItemValues& values,
                                     const editors::ItemRows::Picked& elegido) {
    // An item that grows gets its criterion trimmed, as an add does; one that keeps or loses
    // rows keeps it as typed.
    if (editors::cutItem(layout(), values).size() > elegido.keys.size()) {
        antesDeAgregar(values);
    }
}

QWidget* SgpItemsPanel::primeraCaja(bool edicion) const {
    Q_UNUSED(edicion);
    // Adding and modifying both begin at the marks, the first box validarItem checks.
    return MarcaBulto;
}

void SgpItemsPanel::unidadDesconocida(bool& cancel) {
    // An empty unit box while no item is being typed names no unit at all: after an add
    // the keyboard passes through it back to the marks.
    const bool sinItem = MarcaBulto->Text().isEmpty() && Descripcion->Text().isEmpty() &&
                         NroFechaFac->Text().isEmpty() && CriterioOrigen->text().isEmpty() &&
                         Peso->text().isEmpty() && !enEdicion();
    if (sinItem && cmbUnidades->currentText().trimmed().isEmpty()) {
        return;
    }
    // Setting cancel reports the validation as failed; the early return above leaves it as the
    // caller set it.
    cancel = true;
    ui::MsgBox(QStringLiteral("Unidad desconocida, por favor verifique!"), ui::vbOKOnly);
}

// crear connects this to the box losing focus only when the design sets limpiaDescripcion.
void SgpItemsPanel::Descripcion_LostFocus() {
    limpiarDescripcion(Descripcion);
}

}  // namespace sgp
