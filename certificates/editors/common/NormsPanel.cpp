/*
 * Builds the norms tab of an editor and runs it: a paged list of the certificate's norm rows, a
 * text box for the norm, and a catalogue of known texts that opens on demand. The page number
 * lives in txtPag and the row key in a hidden list column, and the handlers read both back from
 * there. Database work goes through a NormRows made for each operation, inside the window's
 * trapped(). Grouping, ungrouping and paging reload the list; applying a text changes only the
 * selected row. alEntrar() must supply the page count before the paging limits mean anything.
 */
#include "editorkit/NormsPanel.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "editorkit/EditorWindow.h"
#include "editorkit/NormRows.h"
#include "editorkit/TextLines.h"
#include "shell/ModIni.h"
#include "ui/ControlEvents.h"
#include "ui/Fonts.h"
#include "ui/ListView.h"
#include "ui/MsgBox.h"
#include "ui/MultiLineBox.h"
#include "ui/StandardIcon.h"
#include "ui/Tag.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"
#include "vb/Conversions.h"
#include "vb/DoEvents.h"

namespace editors {

namespace {

// Positions of the columns of lvOrden, which must match the order of the addColumn() calls in the
// constructor.
enum Columna { Marca = 0, Orden = 1, Descripcion = 2, Ingreso = 3 };

QIcon rowPicture(const QWidget* owner) {
    return ui::standardIcon(owner, QStyle::SP_FileIcon);
}

// Made for each operation, so it takes the certificate number current at that moment. The window's
// version goes along, so the writes made through it check and raise the version.
NormRows normas(EditorWindow* window) {
    return NormRows(ModIni::gConexion, ModIni::gNroCertificado, &window->version());
}

}  // namespace

// The controls are children of the page, while the panel itself belongs to the window.
NormsPanel::NormsPanel(EditorWindow* window, QWidget* page, const Diseno& diseno)
    : QObject(window), window_(window) {
    const QFont courier = ui::vbFont(QStringLiteral("Courier New"), 9);
    const QFont verdana = ui::vbFont(QStringLiteral("Verdana"), 8.25);

    // Created before the buttons and the text box it surrounds: Qt stacks later siblings on top,
    // so the frame stays behind them.
    auto* marco = new QFrame(page);
    marco->setFrameShape(QFrame::Box);
    ui::setGeometryTwips(marco, 1020, 585, 10305, 975);

    Agrupar = new QPushButton(QStringLiteral("Ag&rupar Selección"), page);
    Agrupar->setObjectName(QStringLiteral("Agrupar"));
    ui::setGeometryTwips(Agrupar, 1065, 630, 1545, 405);
    AnulaAgrupar = new QPushButton(QStringLiteral("Anula &Agrupación"), page);
    AnulaAgrupar->setObjectName(QStringLiteral("AnulaAgrupar"));
    ui::setGeometryTwips(AnulaAgrupar, 1065, 1140, 1545, 390);
    Normas = new ui::MultiLineBox(page);
    Normas->setObjectName(QStringLiteral("Normas"));
    Normas->setFont(courier);
    Normas->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ui::setBackColor(Normas, diseno.colorNormas);
    ui::setGeometryTwips(Normas, 2775, 630, 6690, 900);
    BuscaDesc = new QPushButton(QStringLiteral("&Ver Normas"), page);
    BuscaDesc->setObjectName(QStringLiteral("BuscaDesc"));
    ui::setGeometryTwips(BuscaDesc, 9555, 630, 1755, 405);
    CargaDesc = new QPushButton(QStringLiteral("Aplicar &Descripción"), page);
    CargaDesc->setObjectName(QStringLiteral("CargaDesc"));
    ui::setGeometryTwips(CargaDesc, 9555, 1140, 1755, 390);

    auto* titulo = new QLabel(diseno.titulo, page);
    titulo->setObjectName(QStringLiteral("lblNormas"));
    titulo->setFont(verdana);
    titulo->setAutoFillBackground(true);
    ui::setBackColor(titulo, 0xFFC0C0);
    // The heading ends where the page controls begin, beside it.
    ui::setGeometryTwips(titulo, 1020, 1590, 8190, 270);
    // A child of the heading, so its position is relative to the heading and not to the page.
    auto* pagina = new QLabel(QStringLiteral("Página"), titulo);
    pagina->setFont(verdana);
    pagina->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::setGeometryTwips(pagina, 7100, 0, 1050, 270);
    btnPagAnt = new QPushButton(QStringLiteral("<"), page);
    btnPagAnt->setObjectName(QStringLiteral("btnPagAnt"));
    ui::setGeometryTwips(btnPagAnt, 9225, 1575, 435, 270);
    txtPag = new QLineEdit(QStringLiteral("1"), page);
    txtPag->setObjectName(QStringLiteral("txtPag"));
    txtPag->setAlignment(Qt::AlignCenter);
    ui::setBackColor(txtPag, 0xC0C0C0);
    ui::setGeometryTwips(txtPag, 9675, 1575, 690, 285);
    btnPagPos = new QPushButton(QStringLiteral(">"), page);
    btnPagPos->setObjectName(QStringLiteral("btnPagPos"));
    ui::setGeometryTwips(btnPagPos, 10380, 1575, 435, 270);
    lblCantPag = new QLabel(QStringLiteral("1"), page);
    lblCantPag->setObjectName(QStringLiteral("lblCantPag"));
    lblCantPag->setFont(verdana);
    lblCantPag->setAlignment(Qt::AlignCenter);
    ui::setGeometryTwips(lblCantPag, 10890, 1590, 390, 240);

    lvOrden = new ui::ListView(page);
    lvOrden->setObjectName(QStringLiteral("lvOrden"));
    lvOrden->setFont(courier);
    ui::setBackColor(lvOrden, 0xC0C0C0);
    lvOrden->addColumn(QStringLiteral("Agrupar"), 1000);
    lvOrden->addColumn(QStringLiteral("N° Orden"), 1100);
    lvOrden->addColumn(QStringLiteral("Descripción de las Normas"), 7900);
    // Zero width keeps the row's key out of sight, yet the handlers can read it from the row to
    // know which record to write.
    lvOrden->addColumn(QStringLiteral("Ingreso"), 0);
    ui::setGeometryTwips(lvOrden, 1020, 1875, 10305, diseno.altoGrilla);

    // Created after the other controls, so it covers those it overlaps while it is shown. It stays
    // hidden until the catalogue is asked for.
    lvDescrip = new ui::ListView(page);
    lvDescrip->setObjectName(QStringLiteral("lvDescrip"));
    lvDescrip->setFont(courier);
    lvDescrip->addColumn(QStringLiteral("Descripción"), 8500);
    ui::setGeometryTwips(lvDescrip, 3000, diseno.topBiblioteca, 8580, 5985);
    lvDescrip->setVisible(false);
    lvDescrip->installEventFilter(this);

    // Each call places the second control right after the first, so the calls must follow the
    // chain from its start.
    QWidget::setTabOrder(btnPagAnt, txtPag);
    QWidget::setTabOrder(txtPag, btnPagPos);
    QWidget::setTabOrder(btnPagPos, lvOrden);
    QWidget::setTabOrder(lvOrden, Agrupar);
    QWidget::setTabOrder(Agrupar, AnulaAgrupar);
    QWidget::setTabOrder(AnulaAgrupar, Normas);
    QWidget::setTabOrder(Normas, BuscaDesc);
    QWidget::setTabOrder(BuscaDesc, CargaDesc);
    QWidget::setTabOrder(CargaDesc, lvDescrip);

    // Enter in the norm text is a blank; this handler runs before the control helper's, which
    // then sees no Enter to move the focus on.
    if (diseno.enterEsBlanco) {
        connect(ui::events(Normas), &ui::ControlEvents::KeyPress, this, [](int& keyAscii) {
            if (keyAscii == ui::vbKeyReturn) {
                keyAscii = ' ';
            }
        });
    }
    connect(ui::events(Normas), &ui::ControlEvents::LostFocus, this, &NormsPanel::Normas_LostFocus);
    connect(ui::events(txtPag), &ui::ControlEvents::KeyPress, this, [this](int& keyAscii) {
        if (keyAscii == ui::vbKeyReturn) {
            txtPag_Enter();
        }
    });
    // Comes after the key handlers above are connected: Qt runs slots in the order of connection,
    // so they see each key first.
    window->vincular(Normas);
    window->vincular(txtPag);

    connect(Agrupar, &QPushButton::clicked, this, &NormsPanel::Agrupar_Click);
    connect(AnulaAgrupar, &QPushButton::clicked, this, &NormsPanel::AnulaAgrupar_Click);
    connect(BuscaDesc, &QPushButton::clicked, this, &NormsPanel::BuscaDesc_Click);
    connect(CargaDesc, &QPushButton::clicked, this, &NormsPanel::CargaDesc_Click);
    connect(btnPagAnt, &QPushButton::clicked, this, &NormsPanel::btnPagAnt_Click);
    connect(btnPagPos, &QPushButton::clicked, this, &NormsPanel::btnPagPos_Click);
    connect(lvOrden, &ui::ListView::ItemClick, this, [this](QTreeWidgetItem*) { lvOrden_Click(); });
    connect(lvOrden, &ui::ListView::DblClick, this, &NormsPanel::lvOrden_DblClick);
    connect(lvDescrip, &ui::ListView::DblClick, this, &NormsPanel::lvDescrip_DblClick);

    // Every control of the tab reaches the window's keys (F11, F12, Esc, page keys).
    for (QWidget* control : {static_cast<QWidget*>(lvOrden), static_cast<QWidget*>(Normas),
                             static_cast<QWidget*>(Agrupar), static_cast<QWidget*>(AnulaAgrupar),
                             static_cast<QWidget*>(btnPagAnt), static_cast<QWidget*>(btnPagPos),
                             static_cast<QWidget*>(txtPag), static_cast<QWidget*>(BuscaDesc),
                             static_cast<QWidget*>(CargaDesc), static_cast<QWidget*>(lvDescrip)}) {
        window->despacharTeclas(control);
    }
}

// Val() reads the number a text begins with and gives 0 when there is none, a case that
// txtPag_Enter turns into page 1.
double NormsPanel::paginaActual() const {
    return vb::Val(txtPag->text());
}

// The count only limits the paging; the page shown is the one txtPag already holds.
void NormsPanel::alEntrar(int paginas) {
    nPaginas = paginas;
    lblCantPag->setText(QString::number(paginas));
    CargaGrillaNormas();
}

void NormsPanel::CargaGrillaNormas() {
    window_->trapped(QStringLiteral("CargaGrillaNormas"), [this] {
        // A page without rows disables the list below, so each load enables it again first.
        lvOrden->setEnabled(true);
        lvOrden->clearItems();
        vb::DoEvents();
        const QList<NormRows::Norm> rows = normas(window_).page(paginaActual());
        if (rows.isEmpty()) {
            ui::MsgBox(QStringLiteral("No se encontraron denominaciones cargadas para esta página"),
                       ui::vbInformation);
            // With no rows left, the buttons that group, ungroup, search or apply return at once
            // on the item count.
            lvOrden->setEnabled(false);
            return;
        }
        const QIcon picture = rowPicture(lvOrden);
        for (const NormRows::Norm& norm : rows) {
            // The item's own text is the mark column and starts empty, so a reload drops the
            // marks. The other three values fill the number, text and key columns.
            lvOrden->addItem(
                QString(), -1, picture,
                {norm.orden, norm.descripcion.toString(), QString::number(norm.ingreso)});
        }
        // List items count from 1. Selecting the first gives ungrouping and applying a row to work
        // on without a click.
        lvOrden->setSelectedItem(lvOrden->listItem(1));
    });
}

void NormsPanel::lvOrden_Click() {
    if (QTreeWidgetItem* row = lvOrden->selectedItem()) {
        Normas->setText(row->text(Descripcion));
    }
}

void NormsPanel::lvOrden_DblClick() {
    QTreeWidgetItem* row = lvOrden->selectedItem();
    if (!row) {
        return;
    }
    // The mark exists only in this cell: "A" is marked, and anything else counts as unmarked when
    // Agrupar_Click collects the rows.
    row->setText(
        Marca, row->text(Marca) == QLatin1String("A") ? QStringLiteral(" ") : QStringLiteral("A"));
}

void NormsPanel::Agrupar_Click() {
    if (lvOrden->itemCount() == 0) {
        return;
    }
    window_->trapped(QStringLiteral("Agrupar_Click"), [this] {
        QList<NormRows::Norm> marked;
        for (int i = 1; i <= lvOrden->itemCount(); ++i) {
            QTreeWidgetItem* row = lvOrden->listItem(i);
            if (row->text(Marca) == QLatin1String("A")) {
                // Only the number text and the key are filled in, since group() uses nothing else.
                // The rows are collected from top to bottom, so the topmost marked row is the one
                // that survives.
                NormRows::Norm norm;
                norm.orden = row->text(Orden);
                norm.ingreso = row->text(Ingreso).toLongLong();
                marked << norm;
            }
        }
        if (marked.size() < 2) {
            ui::MsgBox(QStringLiteral("Debe seleccionar al menos dos registros para agrupar."),
                       ui::vbInformation);
        } else {
            normas(window_).group(marked);
        }
        // Runs after the refusal too, so a single marked row loses its mark.
        CargaGrillaNormas();
    });
}

void NormsPanel::AnulaAgrupar_Click() {
    if (lvOrden->itemCount() == 0) {
        return;
    }
    window_->trapped(QStringLiteral("AnulaAgrupar_Click"), [this] {
        QTreeWidgetItem* row = lvOrden->selectedItem();
        if (!row) {
            return;
        }
        // The selected row gives only its number text; other rows of the page with exactly that
        // text are split along with it. If a part is not a number, the error leaves before the
        // reload and the list stays as it was.
        normas(window_).ungroup(paginaActual(), row->text(Orden));
        CargaGrillaNormas();
    });
}

void NormsPanel::BuscaDesc_Click() {
    if (lvOrden->itemCount() == 0) {
        return;
    }
    window_->trapped(QStringLiteral("BuscaDesc_Click"), [this] {
        if (!llenarCatalogo()) {
            // With this blank row the item count is no longer 0, so the Show handling in
            // eventFilter() does not query the library again for the empty catalogue.
            lvDescrip->addItem(QString());
            lvDescrip->setVisible(false);
            return;
        }
        lvDescrip->setVisible(true);
    });
}

// Returns false when the library holds no text; the list is then left empty.
bool NormsPanel::llenarCatalogo() {
    lvDescrip->clearItems();
    const QStringList texts = normas(window_).library();
    // The catalogue reads in ascending order and lists in descending order: each text goes on
    // top of those before it.
    const QIcon picture = rowPicture(lvDescrip);
    for (auto it = texts.crbegin(); it != texts.crend(); ++it) {
        lvDescrip->addItem(*it, -1, picture);
    }
    if (!texts.isEmpty()) {
        lvDescrip->setSelectedItem(lvDescrip->listItem(1));
    }
    return !texts.isEmpty();
}

// The event is only observed: the base class's answer is returned, so the list still gets its
// Show. A list that stays empty is tried again the next time it is shown.
bool NormsPanel::eventFilter(QObject* watched, QEvent* event) {
    // Shown by the main window's F6 before "&Ver Normas" ever filled it: it shows the
    // catalogue, not an empty list.
    if (watched == lvDescrip && event->type() == QEvent::Show && lvDescrip->itemCount() == 0) {
        window_->trapped(QStringLiteral("lvDescrip_Show"), [this] { llenarCatalogo(); });
    }
    return QObject::eventFilter(watched, event);
}

// The chosen text goes only into the norm box; nothing is stored until CargaDesc_Click applies it.
// Without a selected row the double click just closes the catalogue.
void NormsPanel::lvDescrip_DblClick() {
    if (QTreeWidgetItem* row = lvDescrip->selectedItem()) {
        Normas->setText(row->text(0));
    }
    lvDescrip->setVisible(false);
}

void NormsPanel::CargaDesc_Click() {
    if (lvOrden->itemCount() == 0) {
        return;
    }
    window_->trapped(QStringLiteral("CargaDesc_Click"), [this] {
        QTreeWidgetItem* row = lvOrden->selectedItem();
        if (!row) {
            return;
        }
        const QString text = Normas->Text();
        normas(window_).applyText(row->text(Ingreso).toLongLong(), text);
        // The cell is changed in place instead of reloading the list, which keeps the selection
        // and the marks. It comes after the write, so an error leaves the old text showing.
        row->setText(Descripcion, text);
    });
}

// From page 3 it goes to 2; on page 1 the number stays and the same page is read again. The cast
// drops any fraction typed.
void NormsPanel::btnPagAnt_Click() {
    const double page = paginaActual();
    if (page > 1) {
        txtPag->setText(QString::number(static_cast<qint64>(page) - 1));
    }
    CargaGrillaNormas();
}

// The count given to alEntrar() is the limit: with 4 pages, 3 goes to 4, and on 4 the page is only
// read again.
void NormsPanel::btnPagPos_Click() {
    const double page = paginaActual();
    if (page < nPaginas) {
        txtPag->setText(QString::number(static_cast<qint64>(page) + 1));
    }
    CargaGrillaNormas();
}

// With 4 pages, "9" becomes "4", and "0" or a text without a number becomes "1", before the page
// is loaded.
void NormsPanel::txtPag_Enter() {
    const double page = paginaActual();
    if (page > nPaginas) {
        txtPag->setText(QString::number(nPaginas));
    } else if (page == 0) {
        txtPag->setText(QStringLiteral("1"));
    }
    CargaGrillaNormas();
}

// Each carriage return becomes a blank and each line feed is then removed, so a CR LF pair between
// two words leaves one blank. The Tag is set between the two steps and therefore still holds the
// line feeds, while the box shows a single line.
void NormsPanel::Normas_LostFocus() {
    QString working = Normas->Text();
    working.replace(QLatin1Char('\r'), QLatin1Char(' '));
    ui::setTag(Normas, working);
    Normas->setText(QString(working).remove(QLatin1Char('\n')));
    vb::DoEvents();
}

}  // namespace editors
