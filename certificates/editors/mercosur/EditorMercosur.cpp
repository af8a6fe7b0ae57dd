/*
 * Runs one certificate editor in two variants, fixed at construction by comercio_: it builds the
 * header, items, norms and observations pages, loads a stored certificate into them, checks what
 * is typed, saves and prints. Item entry is delegated to items_ and the norms to normas, which is
 * told the current page count whenever it loads or is entered. Loading and saving share one list
 * that pairs columns with boxes. The pages must be built in order, because the items page ties its
 * tab order to the last header box.
 */
#include "mercosur/EditorMercosur.h"

#include "impresion/ImpresionCertificado.h"

#include <QCheckBox>
#include <QDate>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStyle>

#include "editorkit/HeaderStore.h"
#include "editorkit/Membrete.h"
#include "editorkit/NormsPanel.h"
#include "editorkit/TextLines.h"
#include "shell/ModIni.h"
#include "shell/frmPeticionDatos.h"
#include "ui/ControlEvents.h"
#include "ui/Cursor.h"
#include "ui/Fonts.h"
#include "ui/ImageCombo.h"
#include "ui/ListView.h"
#include "ui/MsgBox.h"
#include "ui/MultiLineBox.h"
#include "ui/SendKeys.h"
#include "ui/StandardIcon.h"
#include "ui/TabStrip.h"
#include "ui/Tag.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"
#include "vb/Conversions.h"
#include "vb/Dates.h"
#include "vb/DoEvents.h"
#include "vb/Format.h"
#include "vb/TypedNumber.h"

namespace mercosur {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QLabel* rotulo(QWidget* page, const QString& text, int left, int top) {
    auto* label = new QLabel(text, page);
    label->setFont(ui::vbFont(QStringLiteral("Verdana"), 8.25));
    label->setAutoFillBackground(true);
    ui::setBackColor(label, 0xFFC0C0);
    // The label is sized to its text only after the font is set; measured earlier, the width would
    // belong to another face and the text could be clipped.
    label->adjustSize();
    label->move(ui::twipsToPx(left), ui::twipsToPx(top));
    return label;
}

QLineEdit* lineBox(QWidget* page, const QString& name, int left, int top, int width, int height,
                   int maxLength = 0) {
    auto* box = new QLineEdit(page);
    box->setObjectName(name);
    box->setFont(ui::vbFont(QStringLiteral("Courier New"), 9));
    // Zero means no limit of its own, so the box keeps the QLineEdit default instead of being set
    // to a length that would refuse all typing.
    if (maxLength > 0) {
        box->setMaxLength(maxLength);
    }
    ui::setGeometryTwips(box, left, top, width, height);
    return box;
}

// The letterhead of the issuing chamber, drawn as the design's picture box shows it.
QPixmap membrete(bool comercio) {
    // These sizes are pixels, while the label that shows the picture is placed in twips. At 15
    // twips a pixel the chamber label of 4035 by 1470 is exactly 269 by 98; the other, 4320 by
    // 1335, comes to 288 by 89 and leaves a narrow margin around 283 by 87.
    return editors::membrete(comercio ? QSize(269, 98) : QSize(283, 87), QColor(0x20, 0x30, 0x70),
                             comercio
                                 ? QStringLiteral("CÁMARA DE COMERCIO\nCertificados de Origen")
                                 : QStringLiteral("CÁMARA DE EXPORTADORES\nCertificados de Origen"),
                             12);
}

// Every Mercosur item carries a weight, a unit and a value; the unit box starts with a prompt,
// and leaving it with a weight or a value typed asks for a listed unit.
class ItemsMercosur final : public editors::ItemsDenominacion {
public:
    explicit ItemsMercosur(EditorMercosur* window)
        : editors::ItemsDenominacion(window, diseno()), window_(window) {}

protected:
    editors::ItemLayout layout() const override {
        // The page size is asked of the window on each call instead of being stored: it is a
        // virtual answer of the derived window, which cannot be reached yet while the base
        // constructor creates this panel.
        return layoutDenominaciones(window_->filasPorPagina());
    }

    // Checks run in the order of the boxes, the unit last, and the first failure ends the method
    // with a message tied to the box at fault. The values are filled in only when all checks pass,
    // so a refused item leaves them untouched.
    bool validarItem(editors::ItemValues& values, bool alta) override {
        // A new item and a changed one obey the same rules, so the flag plays no part.
        Q_UNUSED(alta);
        const Cajas& c = cajas();
        if (c.NCM->text().isEmpty()) {
            return rechazar(QStringLiteral("Debe ingresar un código NCM."), c.NCM);
        }
        if (c.Denominacion->Text().isEmpty()) {
            return rechazar(QStringLiteral("Debe ingresar una Denominación."), c.Denominacion);
        }
        // The zero check comes before the strict parse here, so a weight that reads as zero gets
        // the message about zero and not the one about numeric values.
        if (vb::Val(ModIni::NumeroSQL(c.Peso->text()).toString()) == 0) {
            return rechazar(QStringLiteral("El Peso o Cantidad, no puede ser cero."), c.Peso);
        }
        // A weight or value that reads as a number only up to some letters or a thousands
        // point would be stored cut; it is refused with the message of the numeric boxes.
        const std::optional<double> peso = vb::typedNumber(c.Peso->text());
        if (!peso) {
            return rechazar(QStringLiteral("Solo se permiten valores numericos, o coloque 0 "),
                            c.Peso);
        }
        const std::optional<double> valor = vb::typedNumber(c.Valor->text());
        // The value is parsed first, unlike the weight. An unreadable text therefore fails this
        // test, because the optional is empty, and falls to the numeric message below; a typed 0
        // stops here.
        if (valor && *valor == 0) {
            return rechazar(QStringLiteral("El Valor FOB, no puede ser cero."), c.Valor);
        }
        if (!valor) {
            return rechazar(QStringLiteral("Solo se permiten valores numericos, o coloque 0 "),
                            c.Valor);
        }
        // The unit box can be typed in, so its text may match no listed unit. An empty code also
        // covers the starting prompt left as it was.
        if (codigoUnidad().isEmpty()) {
            return rechazar(QStringLiteral("Unidad desconocida, por favor verifique."),
                            cmbUnidades);
        }
        // Weight and value go in as the numbers already parsed, not as the typed text, so what is
        // stored is what was checked. The NCM code is trimmed; the description is passed on as it
        // stands.
        values = {{QStringLiteral("CODIGOS"), c.NCM->text().trimmed()},
                  {QStringLiteral("DENOMINACION"), c.Denominacion->Text()},
                  {QStringLiteral("PESO"), *peso},
                  {QStringLiteral("VALOR"), *valor},
                  {QStringLiteral("UNIDAD"), codigoUnidad()}};
        return true;
    }

    // The flag is only ever raised here. With a weight of 5 and no value the user is held in the
    // unit box; with both blank, or holding only spaces, the box can be left even though no unit
    // is chosen.
    void unidadDesconocida(bool& cancel) override {
        if (!cajas().Peso->text().trimmed().isEmpty() ||
            !cajas().Valor->text().trimmed().isEmpty()) {
            cancel = true;
        }
    }

private:
    // Static because the base class constructor takes its result as an argument, at a time when no
    // part of this object has been built.
    static Diseno diseno() {
        Diseno d;
        d.sinItems =
            QStringLiteral("No se encontraron denominaciones cargadas para este certificado");
        d.unidadInicial = QStringLiteral("Seleccione una unidad");
        return d;
    }

    EditorMercosur* window_;
};

}  // namespace

// Describes how an item is spread over stored rows. The description is cut at 40 characters, so a
// long one takes several rows: the code belongs to the first, and weight, value and unit to the
// last, with the blanks and zeros given here for the other rows. Cut purely by length, 95
// characters would make rows of 40, 40 and 15, with the weight on the third. Summing the weight
// column over the rows thus counts each item once.
editors::ItemLayout layoutDenominaciones(int pageSize) {
    using editors::ItemColumn;
    editors::ItemLayout layout;
    layout.table = QStringLiteral("DETALLE_DENOMINACION");
    // The names must match the keys that validarItem fills in, since they are the only link
    // between an accepted item and its columns.
    layout.columns = {ItemColumn::firstRow(QStringLiteral("CODIGOS"), QStringLiteral(""), false),
                      ItemColumn::cut(QStringLiteral("DENOMINACION"), 40),
                      ItemColumn::lastRow(QStringLiteral("PESO"), 0.0),
                      ItemColumn::lastRow(QStringLiteral("VALOR"), 0.0),
                      ItemColumn::lastRow(QStringLiteral("UNIDAD"), QStringLiteral(""))};
    layout.pageSize = pageSize;
    layout.normsTable = QStringLiteral("DETALLE_NORMAS");
    return layout;
}

EditorMercosur::EditorMercosur(const Diseno& diseno)
    : editors::EditorWindow(diseno.nombre),
      items_(new ItemsMercosur(this)),
      nPaginas(items_->nPaginas),
      comercio_(diseno.comercio) {
    // The tabs come first because every later step asks pagina for one of them. The header must
    // then precede the items, whose first box follows Campo(7) in the tab order.
    paginas_ = crearPestanas(diseno.pestanas, diseno.tabLeft, diseno.tabTop, diseno.tabWidth,
                             diseno.tabHeight, diseno.paginaInicial);
    ubicarBotones(diseno.okLeft, diseno.cancelaLeft);
    crearEncabezado(pagina(0));
    crearItems(pagina(1));
    editors::NormsPanel::Diseno normasDiseno;
    // Only the chamber variant changes the measures of the norms panel; the other keeps the
    // defaults of the panel's own layout record.
    if (comercio_) {
        normasDiseno.altoGrilla = 5445;
        normasDiseno.topBiblioteca = 2400;
    }
    normas = new editors::NormsPanel(this, pagina(2), normasDiseno);
    // A second name for the grid that the norms panel created, so the window and the panel work on
    // the same control.
    lvDescrip = normas->lvDescrip;
    crearObservaciones(pagina(3));
}

void EditorMercosur::crearEncabezado(QWidget* page) {
    struct Cuadro {
        int index;
        QString text;
        int captionLeft, captionTop, left, top;
    };
    // The index ties everything together: it is the key in Campo, the number in the object name
    // and the suffix of the column, CAMPO_1 to CAMPO_7. Renumbering an entry would load and save
    // it under another column. Captions and boxes have separate positions because some of them
    // shift between the variants.
    const QList<Cuadro> cuadros = {
        {1, QStringLiteral(" 1. Productor Final o Exportador (Nombre, Dirección, Pais)"), 360, 375,
         comercio_ ? 600 : 630, comercio_ ? 600 : 615},
        {2, QStringLiteral(" 2. Importador (Nombre, Dirección, Pais)"), 360,
         comercio_ ? 1800 : 1815, 630, 2055},
        {3, QStringLiteral(" 3. Consigantario (Nombre, Pais)"), 360, 3255, 645, 3495},
        {4, QStringLiteral(" 4. Puerto o Lugar de Embarque Previsto"), 360, 4695, 645, 4935},
        {5, QStringLiteral(" 5. Pais de Destino de las Mercaderías"), 6120, 4695, 6405, 4935},
        {6, QStringLiteral(" 6. Medio de Transporte Previsto"), 360, 6150, 630, 6375},
        {7, QStringLiteral(" 7. Factura Comercial"), 6120, 6150, 6390, 6375},
    };
    // Created before the picture on purpose: Qt stacks later siblings above earlier ones, so the
    // filled frame stays behind the letterhead.
    auto* shape = new QFrame(page);
    shape->setAutoFillBackground(true);
    shape->setFrameShape(QFrame::Box);
    ui::setBackColor(shape, 0xFFC0C0);
    ui::setGeometryTwips(shape, comercio_ ? 5640 : 5685, 375, 5835, 4185);
    Picture1 = new QLabel(page);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setPixmap(membrete(comercio_));
    Picture1->setAlignment(Qt::AlignCenter);
    if (comercio_) {
        ui::setGeometryTwips(Picture1, 6720, 1680, 4035, 1470);
    } else {
        ui::setGeometryTwips(Picture1, 6480, 1680, 4320, 1335);
    }
    // The tab chain starts at box 0, which exists before this method runs, and each new box is
    // linked after the previous one, so the order of the table is also the order of the keyboard.
    QWidget* anterior = Campo(0);
    for (const Cuadro& c : cuadros) {
        rotulo(page, c.text, c.captionLeft, c.captionTop);
        auto* box = new ui::MultiLineBox(page);
        box->setObjectName(QStringLiteral("Campo%1").arg(c.index));
        box->setFont(ui::vbFont(QStringLiteral("Courier New"), 9));
        box->setMaxLength(135);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        ui::setGeometryTwips(box, c.left, c.top, 5055, 1005);
        Campo.add(c.index, box);
        QWidget::setTabOrder(anterior, box);
        anterior = box;
    }
    // Has to wait for the loop, since box 7 does not exist before it. Three line breaks leave
    // three free lines above the words for number and date.
    if (comercio_) {
        setCampoTexto(7, kCrLf + kCrLf + kCrLf + QStringLiteral("Numero:") +
                             QString(17, QLatin1Char(' ')) + QStringLiteral("Fecha:") + kCrLf);
    }
    // Enter is handled on box 0 as well, but the focus colour and the shared key dispatch are
    // attached from box 1 on. Campo_KeyPress is connected before the dispatch; Qt calls slots in
    // the order of connection and the key is passed by reference, so a key set to zero there
    // reaches the later handler as zero.
    Campo.forEach([this](int index, QWidget* box) {
        connect(ui::events(box), &ui::ControlEvents::KeyPress, this,
                [this, index](int& keyAscii) { Campo_KeyPress(index, keyAscii); });
        if (index > 0) {
            connect(ui::events(box), &ui::ControlEvents::GotFocus, this, [box] {
                ui::setBackColor(box, ui::kFocusColor);
                if (auto* multi = qobject_cast<ui::MultiLineBox*>(box)) {
                    // The cursor goes to the end so that typing continues the existing text,
                    // whatever way the focus arrived.
                    multi->moveCursor(QTextCursor::End);
                }
            });
            connect(ui::events(box), &ui::ControlEvents::LostFocus, this,
                    [box] { ui::setBackColor(box, ui::kWhite); });
            despacharTeclas(box);
        }
    });
}

void EditorMercosur::crearItems(QWidget* page) {
    // Shifts the entry boxes of the chamber variant left and down as a block. The code box, for
    // example, moves from 1470, 480 to 960, 720. A new entry control needs both offsets to stay
    // aligned with its neighbours.
    const int dx = comercio_ ? -510 : 0;
    const int dy = comercio_ ? 240 : 0;
    lblPag = new QLabel(QStringLiteral(" Pág.  1"), page);
    lblPag->setObjectName(QStringLiteral("lblPag"));
    lblPag->setFont(ui::vbFont(QStringLiteral("Verdana"), 8.25, true));
    ui::setGeometryTwips(lblPag, 390, 495, 900, 240);

    NCM = lineBox(page, QStringLiteral("NCM"), 1470 + dx, 480 + dy, 1875, 360, 50);
    ui::setTag(NCM, QStringLiteral("#NCM"));
    Denominacion = new ui::MultiLineBox(page);
    Denominacion->setObjectName(QStringLiteral("Denominacion"));
    Denominacion->setFont(ui::vbFont(QStringLiteral("Courier New"), 9));
    Denominacion->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ui::setGeometryTwips(Denominacion, 3360 + dx, 480 + dy, 8160, 1215);
    auto* label4 = new QLabel(QStringLiteral("Peso o Cantidad"), page);
    label4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::setGeometryTwips(label4, 1500 + dx, 1800 + dy, 1800, 270);
    Peso = lineBox(page, QStringLiteral("Peso"), 3375 + dx, 1770 + dy, 1095, 330, 50);
    ui::setTag(Peso, QStringLiteral("#F6"));
    auto* label51 = new QLabel(QStringLiteral("Unidad"), page);
    ui::setGeometryTwips(label51, 4950 + dx, 1800 + dy, 700, 270);
    cmbUnidades = new ui::ImageCombo(page);
    cmbUnidades->setObjectName(QStringLiteral("cmbUnidades"));
    cmbUnidades->setEditable(true);
    // Without this the combo would add typed text to its own list on Enter, and an unknown unit
    // would then look like a listed one.
    cmbUnidades->setInsertPolicy(QComboBox::NoInsert);
    ui::setGeometryTwips(cmbUnidades, 5685 + dx, 1770 + dy, 3090, 330);
    auto* label50 = new QLabel(QStringLiteral("Valor u$s"), page);
    ui::setGeometryTwips(label50, 9300 + dx, 1800 + dy, 1000, 270);
    Valor = lineBox(page, QStringLiteral("Valor"), 10320 + dx, 1800 + dy, 1185, 330, 50);
    ui::setTag(Valor, QStringLiteral("#F6"));

    // Already the final position for each variant, so dy must not be added to it, although dx
    // still applies to the buttons' left edge.
    const int botonesTop = comercio_ ? 2380 : 2130;
    btnCarga = new QPushButton(QStringLiteral("&Nueva"), page);
    btnCarga->setObjectName(QStringLiteral("btnCarga"));
    ui::setGeometryTwips(btnCarga, 10320 + dx, botonesTop, 1185, 270);
    btnModif = new QPushButton(QStringLiteral("&Modificar"), page);
    btnModif->setObjectName(QStringLiteral("btnModif"));
    ui::setGeometryTwips(btnModif, 6600 + dx, botonesTop, 1185, 270);
    btnEliminar = new QPushButton(QStringLiteral("&Eliminar"), page);
    btnEliminar->setObjectName(QStringLiteral("btnEliminar"));
    ui::setGeometryTwips(btnEliminar, 7845 + dx, botonesTop, 1185, 270);
    btnCancel = new QPushButton(QStringLiteral("&Cancelar"), page);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui::setGeometryTwips(btnCancel, 9090 + dx, botonesTop, 1185, 270);
    // Only btnCarga is offered at first; the other three are handed to items_ hidden.
    for (QPushButton* b : {btnModif, btnEliminar, btnCancel}) {
        b->setVisible(false);
    }

    auto* cajas =
        new QLabel(QStringLiteral(" 8. N° de Orden  9. Códigos  10. Denominación de las Mercaderías"
                                  "                    11. Peso Líquido   12. Valor FOB"),
                   page);
    cajas->setObjectName(QStringLiteral("Label3_13"));
    cajas->setFont(ui::vbFont(QStringLiteral("Verdana"), 8.25));
    cajas->setAutoFillBackground(true);
    ui::setBackColor(cajas, 0xFFC0C0);
    const int gridLeft = comercio_ ? 0 : 360;
    const int gridTop = comercio_ ? 3060 : 2880;
    // Two headings of 200 twips each sit directly on the grid. With the grid at 3060 they start at
    // 2660 and 2860, so moving gridTop carries all three along.
    ui::setGeometryTwips(cajas, gridLeft, gridTop - 400, 11205, 200);
    labTitDen = new QLabel(page);
    labTitDen->setObjectName(QStringLiteral("labTitDen"));
    // The heading's blanks place its words over the grid's columns, a character cell each;
    // at 7 points the substitute face's cells run wider than the design's, so it takes 6,
    // with its cells drawn a little closer.
    QFont cabecera = ui::vbFont(QStringLiteral("Courier New"), 6);
    cabecera.setLetterSpacing(QFont::AbsoluteSpacing, -0.25);
    labTitDen->setFont(cabecera);
    labTitDen->setAutoFillBackground(true);
    ui::setBackColor(labTitDen, 0xFFC0C0);
    ui::setGeometryTwips(labTitDen, gridLeft, gridTop - 200, 11205, 200);

    lvDetalles = new ui::ListView(page);
    lvDetalles->setObjectName(QStringLiteral("lvDetalles"));
    lvDetalles->setFont(ui::vbFont(QStringLiteral("Courier New"), 9));
    lvDetalles->addColumn(QStringLiteral("N° de Orden"), 1400);
    lvDetalles->addColumn(QStringLiteral("Códigos NCM"), 1500);
    lvDetalles->addColumn(QStringLiteral("Denominación de las Mercaderías"), 5000);
    lvDetalles->addColumn(QStringLiteral("Peso o Cantidad"), 1500, Qt::AlignRight);
    lvDetalles->addColumn(QStringLiteral("Valores FOB U$S"), 1500, Qt::AlignRight);
    // This column and the next have no width, so the user sees only the first five, whose widths
    // add up to 10900 and fit in the grid's 11205.
    lvDetalles->addColumn(QStringLiteral("Ingreso"), 0);
    lvDetalles->addColumn(QStringLiteral("Grupo"), 0);
    ui::setGeometryTwips(lvDetalles, gridLeft, gridTop, 11205, comercio_ ? 4395 : 4635);
    // The column captions in the window's font: in the rows' fixed-pitch face they do not
    // fit their columns.
    lvDetalles->header()->setFont(font());

    // Links the items page to the header page, which is why crearEncabezado must have run. Each
    // call places its second widget right after its first, so the chain is built from front to
    // back.
    QWidget::setTabOrder(Campo(7), NCM);
    QWidget::setTabOrder(NCM, Denominacion);
    QWidget::setTabOrder(Denominacion, Peso);
    QWidget::setTabOrder(Peso, cmbUnidades);
    QWidget::setTabOrder(cmbUnidades, Valor);
    QWidget::setTabOrder(Valor, btnCarga);
    QWidget::setTabOrder(btnCarga, btnModif);
    QWidget::setTabOrder(btnModif, btnEliminar);
    QWidget::setTabOrder(btnEliminar, btnCancel);

    // The window's own handlers come first, the control helpers' after them.
    connect(ui::events(NCM), &ui::ControlEvents::Validate, this, [this](bool& cancel) {
        trapped(QStringLiteral("NCM_Validate"), [this, &cancel] { NCM_Validate(cancel); });
    });
    connect(ui::events(Denominacion), &ui::ControlEvents::LostFocus, this, [this] {
        trapped(QStringLiteral("Denominacion_LostFocus"), [this] { Denominacion_LostFocus(); });
    });
    if (comercio_) {
        connect(ui::events(Valor), &ui::ControlEvents::KeyDown, this, [this](int& keyCode, int) {
            // In the chamber variant Enter in the last entry box does the same as pressing
            // btnCarga, so items can be entered without leaving the keyboard.
            if (keyCode == ui::vbKeyReturn) {
                btnCarga_Click();
            }
        });
    }
    const QList<QWidget*> entrada{NCM, Denominacion, Peso, Valor};
    // Every box is bound before its key dispatch is attached in the next loop. Both come after the
    // window's own connections above; moving them up would let the helpers see an event first.
    for (QWidget* box : entrada) {
        vincular(box);
    }
    for (QWidget* box : entrada) {
        despacharTeclas(box);
    }
    // The order matters: the panel receives its buttons, grid and combo, then the entry boxes, and
    // makes its connections last, when all the controls it works with are known.
    items_->usar(lblPag, btnCarga, btnModif, btnEliminar, btnCancel, lvDetalles, cmbUnidades);
    items_->setCajas(
        {NCM, Denominacion, Peso, Valor, comercio_ ? QStringLiteral("0.00") : QString()});
    items_->conectar();
}

void EditorMercosur::crearObservaciones(QWidget* page) {
    auto* panel = new QLabel(page);
    panel->setAutoFillBackground(true);
    ui::setBackColor(panel, 0xFFC0C0);
    ui::setGeometryTwips(panel, 60, 375, 12060, comercio_ ? 2130 : 1965);
    auto* titulo = new QLabel(QStringLiteral(" 14. Observaciones"), panel);
    titulo->setFont(ui::vbFont(QStringLiteral("Verdana"), 8.25));
    titulo->move(0, 0);
    Obs = new ui::MultiLineBox(page);
    Obs->setObjectName(QStringLiteral("Obs"));
    Obs->setMaxLength(400);
    Obs->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ui::setGeometryTwips(Obs, 390, 630, 5850, 1590);
    rotulo(page, QStringLiteral(" 15. Declaración del Producto Final o del Exportador"), 6315, 405);
    auto* declaracion = new QLabel(
        QStringLiteral("Declaramos que las mercaderías mencionadas en el presente formulario "
                       "fueron producidas en"),
        page);
    declaracion->setWordWrap(true);
    declaracion->setFont(ui::vbFont(QStringLiteral("Verdana"), 8.25));
    // Kept inside the page, which is narrower than the design's tab control.
    ui::setGeometryTwips(declaracion, 6705, 630, 5160, 420);
    auto* paisLabel = new QLabel(QStringLiteral("País"), page);
    paisLabel->move(ui::twipsToPx(6945), ui::twipsToPx(1290));
    Pais = lineBox(page, QStringLiteral("Pais"), 7410, comercio_ ? 1200 : 1230, 4410, 330);
    auto* fechaLabel = new QLabel(QStringLiteral("Fecha"), page);
    fechaLabel->move(ui::twipsToPx(6810), ui::twipsToPx(1890));
    Fecha = lineBox(page, QStringLiteral("Fecha"), 7410, 1800, 2190, 330, 11);
    Fecha->setAlignment(Qt::AlignCenter);
    QWidget::setTabOrder(Obs, Pais);
    QWidget::setTabOrder(Pais, Fecha);

    // Enter is swallowed and becomes a Tab, so typing cannot break a line in the observations.
    // Breaks that arrive by pasting are dealt with in Obs_LostFocus.
    connect(ui::events(Obs), &ui::ControlEvents::KeyPress, this, [](int& keyAscii) {
        if (keyAscii == ui::vbKeyReturn) {
            keyAscii = 0;
            ui::sendKeys(QStringLiteral("{TAB}"));
        }
    });
    connect(ui::events(Obs), &ui::ControlEvents::LostFocus, this, &EditorMercosur::Obs_LostFocus);
    connect(ui::events(Fecha), &ui::ControlEvents::KeyPress, this, [](int& keyAscii) {
        // Capitals are forced while typing, to match the upper-case month that Form_Load puts in
        // the box. A key already set to zero by an earlier handler is left alone, so it stays
        // cancelled.
        if (keyAscii > 0) {
            keyAscii = QChar(keyAscii).toUpper().unicode();
        }
    });
    connect(ui::events(Fecha), &ui::ControlEvents::Validate, this, [this](bool& cancel) {
        trapped(QStringLiteral("Fecha_Validate"), [this, &cancel] { Fecha_Validate(cancel); });
    });
    // Bound after the window's own handlers, in the same order as on the items page, so that a key
    // changed above is seen in its changed form by the helpers.
    for (QWidget* box :
         {static_cast<QWidget*>(Obs), static_cast<QWidget*>(Pais), static_cast<QWidget*>(Fecha)}) {
        connect(ui::events(box), &ui::ControlEvents::GotFocus, this,
                [box] { ModIni::AlRecibirFoco(box); });
        vincular(box);
        despacharTeclas(box);
    }
}

// Called by the derived constructors and not by this one, because the page and the positions
// differ between the windows: the chamber one passes page 3. Until it has run, Check1 and Imprime
// do not exist, and ImprimirCertificado reads Check1.
void EditorMercosur::crearControlImpresion(QWidget* page, int bandTop, int imageLeft, int imageTop,
                                           int checkLeft, int checkTop, int imprimeLeft,
                                           int imprimeTop, const QString& heading) {
    auto* band = new QLabel(heading, page);
    band->setObjectName(QStringLiteral("Label3_38"));
    band->setAutoFillBackground(true);
    ui::setBackColor(band, 0x808080);
    ui::setForeColor(band, ui::kWhite);
    band->setFont(ui::vbFont(QStringLiteral("Tahoma"), 15.75));
    ui::setGeometryTwips(band, 330, bandTop, 11475, 480);
    band->setIndent(ui::twipsToPx(1100));
    auto* image4 = new QLabel(page);
    image4->setObjectName(QStringLiteral("Image4"));
    image4->setPixmap(ui::standardIcon(this, QStyle::SP_DialogSaveButton).pixmap(48, 48));
    image4->move(ui::twipsToPx(imageLeft), ui::twipsToPx(imageTop));
    Check1 = new QCheckBox(QStringLiteral("Imprimir Certificado"), page);
    Check1->setObjectName(QStringLiteral("Check1"));
    // Ticked from the start, so that pressing the print button prints the certificate unless the
    // user chooses otherwise.
    Check1->setChecked(true);
    ui::setGeometryTwips(Check1, checkLeft, checkTop, 2610, 285);
    Imprime = new QPushButton(QStringLiteral("&Imprimir"), page);
    Imprime->setObjectName(QStringLiteral("Imprime"));
    ui::setGeometryTwips(Imprime, imprimeLeft, imprimeTop, 1785, 345);
    connect(Imprime, &QPushButton::clicked, this,
            [this] { trapped(QStringLiteral("Imprime_Click"), [this] { Imprime_Click(); }); });
    despacharTeclas(Check1);
    despacharTeclas(Imprime);
}

void EditorMercosur::Form_Load() {
    editors::EditorWindow::Form_Load();
    trapped(QStringLiteral("Form_Load"), [this] {
        // Today's date is only a starting value: CargaCabecera replaces this label when the stored
        // row has a valid FECHA, and the declaration date has its own column in the header list.
        lblFecha->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        Fecha->setText(vb::Format(QDate::currentDate(), QStringLiteral("dd-mmm-yyyy")).toUpper());
        items_->mostrarUnidades(editors::leerUnidades());
    });
}

// --- Activation, loading, saving -------------------------------------------------------------

void EditorMercosur::CargarCertificado() {
    // The version first: a write made while the rows are read makes the next save see it.
    version().cargar(ModIni::gConexion, ModIni::gNroCertificado);
    CargaCabecera();
    CargaGrillaDetalle();
    // The page count is copied only after the item rows have been read and before the norms are
    // loaded, so the norms grid works with the count of this certificate and not of the one shown
    // before.
    normas->nPaginas = nPaginas;
    normas->CargaGrillaNormas();
}

void EditorMercosur::AlRecargar() {
    items_->olvidarElegido();
}

void EditorMercosur::AlActivar() {
    // The template goes in only when the box is completely empty, so a number or date already
    // typed or loaded is never overwritten.
    if (campoTexto(7).isEmpty()) {
        setCampoTexto(7, kCrLf + kCrLf + kCrLf + QStringLiteral("Numero:") +
                             QString(16, QLatin1Char(' ')) + QStringLiteral("Fecha:"));
    }
}

// The single list behind both directions: CargaCabecera reads through it and filasGuardadas writes
// through it. A pair added here is loaded and saved at once, and the table must have the column.
// Box 0 is left out.
QList<editors::EditorWindow::CajaCabecera> EditorMercosur::cajasCabecera() const {
    QList<CajaCabecera> cajas;
    for (int i = 1; i <= 7; ++i)
        cajas << CajaCabecera(QStringLiteral("CAMPO_%1").arg(i), Campo(i));
    cajas << CajaCabecera(QStringLiteral("OBSERVACIONES"), Obs)
          << CajaCabecera(QStringLiteral("PAIS_DECLARACION"), Pais)
          << CajaCabecera(QStringLiteral("FECHA_DECLARACION"), Fecha);
    return cajas;
}

void EditorMercosur::CargaCabecera() {
    const QVariantList fecha =
        cargarCabecera(QStringLiteral("CERTIFICADOS"), cajasCabecera(), {QStringLiteral("FECHA")});
    // FECHA has no box, so it is requested as an extra column. No result or a null date leaves the
    // label as it was.
    if (!fecha.isEmpty() && fecha.at(0).isValid())
        lblFecha->setText(vb::dateText(fecha.at(0).toDateTime()).trimmed());
    // The annexes come after the header. The call is virtual, so a window with annexes fills them
    // here without repeating the header loading.
    CargaAnexos();
}

// Virtual so that a derived window can supply its own set of rows; GuardarDatos stores whatever
// the list holds and needs no change for it.
QList<editors::StoredRow> EditorMercosur::filasGuardadas() const {
    return {filaCabecera(QStringLiteral("CERTIFICADOS"), cajasCabecera())};
}

void EditorMercosur::GuardarDatos(const std::function<void(int)>& avance) {
    guardarFilas(filasGuardadas(), avance);
    avance(90);
}

void EditorMercosur::AlMostrarPagina(int index) {
    // The norms page is told the page count each time it is entered, because items added or
    // removed meanwhile may have changed the number of pages.
    if (index == 2) {
        normas->alEntrar(nPaginas);
    }
}

// --- Header boxes ------------------------------------------------------------------------------

void EditorMercosur::Campo_KeyPress(int index, int& keyAscii) {
    // Other keys pass through untouched. Enter then takes one of three ways: boxes 1 to 3 open the
    // entry dialog, box 7 goes on to the items page, and the rest simply move to the next control.
    if (keyAscii != ui::vbKeyReturn) {
        return;
    }
    trapped(QStringLiteral("Campo_KeyPress"), [this, index, &keyAscii] {
        if (index >= 1 && index <= 3) {
            // The dialog writes the whole box back, or leaves it as it was on Esc: the Enter
            // itself types nothing.
            keyAscii = 0;
            frmPeticionDatos& dialogo = ui::defaultInstance<frmPeticionDatos>();
            // The dialog is shown before it is filled, so Show has to return at once; a call that
            // waited for the dialog to close would leave the user with unfilled boxes.
            dialogo.Show();
            // The second box is where entry goes on afterwards. The index is at most 3 here, so
            // index + 1 is at most 4 and always exists.
            dialogo.destinar(Campo(index), Campo(index + 1));
            const editors::TresLineas lines = editors::SacaEnter(campoTexto(index));
            // The third line is missing only for box 3 outside the chamber variant, where name and
            // country are enough. Visibility is set both ways because the dialog is one shared
            // instance and may still be as the previous box left it.
            const bool tres = esComercio() || index != 3;
            dialogo.Text3->setVisible(tres);
            dialogo.Label3->setVisible(tres);
            dialogo.Text1->setText(lines.linea1);
            dialogo.Text2->setText(lines.linea2);
            if (tres) {
                dialogo.Text3->setText(lines.linea3);
            }
            dialogo.Label1->setText(QStringLiteral("Nombre :"));
            dialogo.Label2->setText(QStringLiteral("Pais :"));
            dialogo.Label3->setText(QStringLiteral("Dirección :"));
            return;
        }
        keyAscii = 0;
        if (index != 7) {
            ui::sendKeys(QStringLiteral("{TAB}"));
            return;
        }
        // The last header box leads to the first item box. The saves on the way place no Tab
        // of their own: a Tab out of the empty code box would ask for a code at once.
        {
            // The flag is off only within this block and gets its former value back on leaving it,
            // even through an exception.
            const QScopedValueRollback<bool> sinTab(tabTrasGuardar_, false);
            TabCarga->setTab(1);
            // The chamber variant saves explicitly at this point, before any item is entered.
            if (esComercio()) {
                Ok_Click();
            }
        }
        // The focus is set last, once the items page is in front and the saving is over; set
        // earlier, the save or the page change could take it away again.
        NCM->setFocus(Qt::TabFocusReason);
    });
}

// Raising cancel keeps the user in the box until the text is a date. A valid date leaves the flag
// as it came, so another handler's refusal stands.
void EditorMercosur::Fecha_Validate(bool& cancel) {
    if (!vb::IsDate(Fecha->text())) {
        ui::MsgBox(QStringLiteral("Ingrese una fecha valida!"), ui::vbCritical);
        cancel = true;
    }
}

// Flattens the observations to one line while the tag keeps the line feeds. With a CR LF break
// between "uno" and "dos", the return becomes a blank: the tag holds "uno", a blank, a line feed
// and "dos", and the box shows "uno dos". Removing both characters without the blank would join
// the words.
void EditorMercosur::Obs_LostFocus() {
    QString working = Obs->Text();
    working.replace(QLatin1Char('\r'), QLatin1Char(' '));
    ui::setTag(Obs, working);
    Obs->setText(QString(working).remove(QLatin1Char('\n')));
    // Pending events run only now, when tag and box are both up to date, so no handler sees them
    // half changed.
    vb::DoEvents();
}

// --- Entry boxes -----------------------------------------------------------------------------

void EditorMercosur::NCM_Validate(bool& cancel) {
    const QString code = NCM->text();
    if (code.isEmpty()) {
        // Without a code the rest of the entry has no meaning and is cleared. The chamber variant
        // then lets the user move on, while the other one asks for a code and holds the focus;
        // validarItem refuses an item without a code in both.
        Denominacion->setText(QString());
        Peso->clear();
        Valor->clear();
        if (!esComercio()) {
            ui::MsgBox(QStringLiteral("Debe ingresar un valor NCM"), ui::vbExclamation);
            cancel = true;
        }
        return;
    }
    // In every other case any code that is not empty is accepted as typed and the description is
    // left alone.
    if (!esComercio() || ModIni::gTipo != 9) {
        return;
    }
    // Only this certificate looks the code up, by exact text (letter case counts).
    if (ModIni::AbrirRecordset(QStringLiteral("SELECT COUNT(*) FROM NCM"), false)
            .value(0)
            .toLongLong() == 0) {
        ui::MsgBox(QStringLiteral("La tabla ncm esta vacia"));
        return;
    }
    const QString wanted = code.trimmed();
    db::Recordset rs = ModIni::AbrirRecordset(QStringLiteral("SELECT * FROM NCM WHERE CODIGO = ?"),
                                              false, {wanted});
    for (; !rs.eof(); rs.moveNext()) {
        // The text is compared again because a database may match regardless of letter case; a row
        // with "AB" would not do for "ab", and the loop goes on to the next. Columns are read by
        // position, code at 0 and description at 3, so the column order of NCM must not change.
        if (rs.value(0).toString() == wanted) {
            Denominacion->setText(rs.value(3).toString());
            return;
        }
    }
    // Reached only when no row matched exactly. The focus stays on the code, and the description
    // keeps its earlier text.
    ui::MsgBox(QStringLiteral("Código Inexistente, Verifique!"));
    cancel = true;
}

void EditorMercosur::Denominacion_LostFocus() {
    editors::ItemsPanel::limpiarDescripcion(Denominacion);
}

// Gathers the certificate from the controls and the current number and type, not from the
// database, and hands it to the print function in one record.
void EditorMercosur::ImprimirCertificado(bool guardado) {
    CertificadoEnPantalla datos;
    datos.nroCertificado = ModIni::gNroCertificado;
    datos.nombre = campoTexto(0);
    datos.tipo = ModIni::gTipo;
    QStringList cortados;
    for (int f = 1; f <= 7; ++f) {
        const LineasDeCuadro cuadro = lineasDeCuadro(campoTexto(f));
        // The boxes count from 1 and the array from 0, so box 7 fills the last place, 6. Boxes
        // whose text was cut are noted by their visible number, and the message lists them, for
        // example, as "2, 5".
        datos.campos[f - 1] = cuadro.lineas;
        if (cuadro.cortado) {
            cortados << QString::number(f);
        }
    }
    // Text typed never leaves the print without a word.
    if (guardado && Check1->isChecked() && !cortados.isEmpty()) {
        ui::MsgBox(QStringLiteral("El texto de los cuadros %1 no entra en sus tres líneas y se "
                                  "imprimirá cortado.")
                       .arg(cortados.join(QStringLiteral(", "))),
                   ui::vbExclamation);
    }
    datos.obs = Obs->Text();
    datos.pais = Pais->text();
    datos.fecha = Fecha->text();
    // The namespace is required: inside this method the plain name finds the member of the same
    // name and not the free function. The call is made in every case, and its second argument
    // tells whether the certificate itself is wanted.
    mercosur::ImprimirCertificado(datos, guardado && Check1->isChecked());
}

}  // namespace mercosur
