#include "aladi/EditorItemsNormas.h"

#include <QApplication>
#include <QDate>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTimer>

#include "common/TextLines.h"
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

namespace aladi {

namespace {

const QString kNoNumerico = QStringLiteral("Solo se permiten valores numericos, o coloque 0 ");

QString numero(const QVariant& value) {
    return vb::CStr(value.toDouble());
}

QFont courier() {
    return ui::vbFont(QStringLiteral("Courier New"), 9);
}

}  // namespace

std::optional<double> numeroEscrito(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        return 0.0;
    }
    // One decimal mark, or thousands grouped by the other mark in front of the decimal one.
    static const QRegularExpression conComa(
        QStringLiteral("^[+-]?(\\d{1,3}(\\.\\d{3})+|\\d+)(,\\d*)?$|^[+-]?,\\d+$"));
    static const QRegularExpression conPunto(
        QStringLiteral("^[+-]?(\\d{1,3}(,\\d{3})+|\\d+)(\\.\\d*)?$|^[+-]?\\.\\d+$"));
    QString plain;
    if (conComa.match(t).hasMatch()) {
        plain = QString(t).remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    } else if (conPunto.match(t).hasMatch()) {
        plain = QString(t).remove(QLatin1Char(','));
    } else {
        return std::nullopt;
    }
    bool ok = false;
    const double value = QLocale::c().toDouble(plain, &ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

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

EditorItemsNormas::EditorItemsNormas(const Diseno& diseno)
    : editors::EditorWindow(diseno.nombre), pesoValor_(diseno.pesoValor), ancho_(diseno.ancho) {
    // The title stands inside the window, right-aligned over the date.
    ui::setGeometryTwips(lblTitulo, 2000, 0, 10135, 375);
    pintarFondo();
    paginas_ = crearPestanas(
        {QStringLiteral("&1. Encabezado"), QStringLiteral("&2. Detalle de las Denominaciones"),
         QStringLiteral("&3. Nomras de Origen")},
        120, 840, 12090, 7695, diseno.paginaInicial);
    crearPie();
    crearItems(pagina(1), diseno.encabezadoItems);
    normas = new editors::NormsPanel(this, pagina(2), diseno.normas);
    lvDescrip = normas->lvDescrip;
    Obs = new ui::MultiLineBox(pagina(0));
    Obs->setObjectName(QStringLiteral("Obs"));
    Obs->setFont(courier());
    Obs->setMaxLength(diseno.largoObs);
    Obs->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    crearObservaciones();
}

void EditorItemsNormas::pintarFondo() {
    // The banner behind the title, the date and the name box is painted as a background (a
    // light area crossed by a dark band) rather than held as a picture, so that it lies under
    // those controls and follows the window's width instead of covering them.
    for (QLabel* label : findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->pos() != QPoint(0, 0) || label->pixmap().isNull()) {
            continue;
        }
        const QRect area = label->geometry();
        label->setPixmap(QPixmap());
        label->setAutoFillBackground(true);
        ui::setBackColor(label, 0xE1F0F5);
        auto* banda = new QFrame(this);
        banda->setAutoFillBackground(true);
        ui::setBackColor(banda, 0x404040);
        banda->setGeometry(0, 26, area.width(), 22);
        banda->lower();
        label->lower();
    }
}

void EditorItemsNormas::crearPie() {
    auto* etiqueta = new QLabel(QStringLiteral("Imprimir Certificado"), this);
    etiqueta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::setGeometryTwips(etiqueta, 6480, 8655, 2160, 270);
    Imprime = new QPushButton(QStringLiteral("&Imprimir"), this);
    Imprime->setObjectName(QStringLiteral("Imprime"));
    ui::setGeometryTwips(Imprime, 8760, 8655, 1035, 270);
    connect(Imprime, &QPushButton::clicked, this,
            [this] { atrapar(QStringLiteral("Imprime_Click"), [this] { Imprime_Click(); }); });
    despacharTeclas(Imprime);
    QWidget::setTabOrder(Imprime, Ok);
    QWidget::setTabOrder(Ok, Cancela);
}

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
    connect(ui::events(box), &ui::ControlEvents::KeyPress, this, [](int& keyAscii) {
        if (keyAscii == ui::vbKeyReturn) {
            keyAscii = 0;
            ui::sendKeys(QStringLiteral("{TAB}"));
        }
    });
    despacharTeclas(box);
    return box;
}

QLabel* EditorItemsNormas::rotulo(const QString& text, int left, int top, int width,
                                  Qt::Alignment align) {
    auto* label = new QLabel(text, pagina(0));
    label->setAlignment(align | Qt::AlignVCenter);
    ui::setGeometryTwips(label, left, top, width, 270);
    return label;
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
            [this] { atrapar(QStringLiteral("Obs_LostFocus"), [this] { Obs_LostFocus(); }); });
    vincular(Obs);
    despacharTeclas(Obs);
}

void EditorItemsNormas::crearItems(QWidget* page, const QString& encabezado) {
    lblPag = new QLabel(QStringLiteral(" Pág.  1"), page);
    lblPag->setObjectName(QStringLiteral("lblPag"));
    lblPag->setFont(ui::vbFont(QStringLiteral("Verdana"), 8.25, true));
    ui::setGeometryTwips(lblPag, 180, 480, 1185, 240);
    auto* titulos = new QLabel(encabezado, page);
    titulos->setObjectName(QStringLiteral("labTitDen"));
    titulos->setFont(ui::vbFont(QStringLiteral("Courier New"), 8));
    ui::setGeometryTwips(titulos, 1500, 480, 10380, 240);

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
    for (QPushButton* b : {btnModif, btnEliminar, btnCancel}) {
        b->setVisible(false);
    }

    QList<QWidget*> entrada{NCM, Denominacion};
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
    if (pesoValor_) {
        lvDetalles->addColumn(QStringLiteral("Denominación de las Mercaderías"), 4900);
        lvDetalles->addColumn(QStringLiteral("Peso o Cantidad"), 1800, Qt::AlignRight);
        lvDetalles->addColumn(QStringLiteral("Valores FOB U$S"), 1800, Qt::AlignRight);
    } else {
        lvDetalles->addColumn(QStringLiteral("Denominación de las Mercaderías"), 8600);
    }
    lvDetalles->addColumn(QStringLiteral("Ingreso"), 0);
    lvDetalles->addColumn(QStringLiteral("Grupo"), 0);
    ui::setGeometryTwips(lvDetalles, 180, gridTop, 11700, 7560 - gridTop);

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
        atrapar(QStringLiteral("NCM_Validate"), [this, &cancel] { NCM_Validate(cancel); });
    });
    connect(ui::events(Denominacion), &ui::ControlEvents::LostFocus, this, [this] {
        atrapar(QStringLiteral("Denominacion_LostFocus"), [this] { Denominacion_LostFocus(); });
    });
    if (pesoValor_) {
        connect(ui::events(cmbUnidades), &ui::ControlEvents::Validate, this, [this](bool& cancel) {
            atrapar(QStringLiteral("cmbUnidades_Validate"),
                    [this, &cancel] { cmbUnidades_Validate(cancel); });
        });
        connect(cmbUnidades, qOverload<int>(&QComboBox::activated), this, [this](int) {
            bool ignored = false;
            atrapar(QStringLiteral("cmbUnidades_Click"),
                    [this, &ignored] { cmbUnidades_Validate(ignored); });
        });
        connect(ui::events(cmbUnidades), &ui::ControlEvents::KeyDown, this, [](int& keyCode, int) {
            if (keyCode == ui::vbKeyReturn) {
                ui::sendKeys(QStringLiteral("{TAB}"));
            }
        });
        // Enter in the value goes on to the norms, through a change of tab (which saves).
        connect(ui::events(Valor), &ui::ControlEvents::KeyDown, this, [this](int& keyCode, int) {
            if (keyCode == ui::vbKeyReturn) {
                TabCarga->setTab(2);
            }
        });
        ui::setTag(Peso, QString());
        ui::setTag(Valor, QString());
    }
    for (QWidget* box : entrada) {
        if (box != cmbUnidades) {
            vincular(box);
        }
    }
    connect(btnCarga, &QPushButton::clicked, this, &EditorItemsNormas::btnCarga_Click);
    connect(btnModif, &QPushButton::clicked, this, &EditorItemsNormas::btnModif_Click);
    connect(btnEliminar, &QPushButton::clicked, this, &EditorItemsNormas::btnEliminar_Click);
    connect(btnCancel, &QPushButton::clicked, this, &EditorItemsNormas::btnCancel_Click);
    connect(lvDetalles, &ui::ListView::DblClick, this, &EditorItemsNormas::lvDetalles_DblClick);
    for (QWidget* control : entrada) {
        despacharTeclas(control);
    }
    for (QWidget* control : {static_cast<QWidget*>(lvDetalles), static_cast<QWidget*>(btnCarga),
                             static_cast<QWidget*>(btnModif), static_cast<QWidget*>(btnEliminar),
                             static_cast<QWidget*>(btnCancel)}) {
        despacharTeclas(control);
    }
}

void EditorItemsNormas::Form_Load() {
    editors::EditorWindow::Form_Load();
    if (pesoValor_) {
        atrapar(QStringLiteral("Form_Load"), [this] { cargarUnidades(); });
    }
}

void EditorItemsNormas::cargarUnidades() {
    db::Recordset rs = ModIni::AbrirRecordset(QStringLiteral("SELECT * FROM UNIDADES"), false);
    const QIcon picture = style()->standardIcon(QStyle::SP_ArrowRight);
    unidades_.clear();
    for (; !rs.eof(); rs.moveNext()) {
        const Unidad unidad{rs.value(1).toString(), rs.value(2).toString()};
        unidades_ << unidad;
        cmbUnidades->addItemWithTag(unidad.nombre, QString(), picture);
    }
    cmbUnidades->setCurrentIndex(-1);
    cmbUnidades->setEditText(QString());
    ui::setTag(cmbUnidades, QString());
}

QString EditorItemsNormas::contadorItems() const {
    return ui::tag(btnCarga);
}

QString EditorItemsNormas::codigoUnidad() const {
    return cmbUnidades ? ui::tag(cmbUnidades) : QString();
}

editors::ItemRows EditorItemsNormas::items() {
    return editors::ItemRows(ModIni::gConexion, layoutItems(ancho_, pesoValor_),
                             ModIni::gNroCertificado, &version());
}

// --- Loading, saving, printing -------------------------------------------------------------

void EditorItemsNormas::CargarCertificado() {
    // The version first: a write made while the rows are read makes the next save see it.
    version().cargar(ModIni::gConexion, ModIni::gNroCertificado);
    CargaCabecera();
    CargaGrillaDetalle();
    normas->nPaginas = nPaginas;
    normas->CargaGrillaNormas();
}

void EditorItemsNormas::GuardarDatos(const std::function<void(int)>& avance) {
    const bool existia =
        !editors::readRow(ModIni::gConexion, tablaCabecera(), {QStringLiteral("NRO_CERTIFICADO")},
                          ModIni::gNroCertificado)
             .isEmpty();
    const editors::StoredRow row = filaCabecera();
    if (existia) {
        avance(45);
    }
    avance(65);
    // The delete and the insert in one transaction: a failed insert keeps the stored row.
    editors::replaceRows(ModIni::gConexion, ModIni::gNroCertificado, {row}, &version());
    avance(85);
}

void EditorItemsNormas::AlMostrarPagina(int index) {
    if (index == 2) {
        normas->alEntrar(nPaginas);
    }
    // Once the change of page has run its course (the save's move, Enter's move), keys go to
    // the page shown: never into a box of a page no longer shown, nor into the name box.
    QTimer::singleShot(0, this, [this, index] { enfocarPagina(index); });
}

void EditorItemsNormas::enfocarPagina(int index) {
    if (!isVisible() || TabCarga->Tab() != index) {
        return;
    }
    QWidget* focus = QApplication::focusWidget();
    if (focus && (focus->window() != window() ||
                  (focus->isVisible() && pagina(index)->isAncestorOf(focus)))) {
        return;
    }
    QWidget* primero = Campo(1);
    if (index == 1) {
        primero = NCM->isReadOnly() ? static_cast<QWidget*>(Denominacion) : NCM;
    } else if (index == 2) {
        primero = normas->lvOrden->isEnabled() ? static_cast<QWidget*>(normas->lvOrden)
                                               : static_cast<QWidget*>(normas->Normas);
    }
    primero->setFocus(Qt::TabFocusReason);
}

void EditorItemsNormas::AlRecargar() {
    limpiarCajas();
    modoEdicion(false);
    elegido_ = {};
}

void EditorItemsNormas::ImprimirCertificado(bool guardado) {
    CertificadoAImprimir datos;
    datos.nroCertificado = ModIni::gNroCertificado;
    datos.nombre = campoTexto(0);
    datos.obs = Obs->Text();
    aladi::ImprimirCertificado(formato(), datos, nombreVentana(), guardado);
}

void EditorItemsNormas::Obs_LostFocus() {
    Obs->setText(editors::unaLinea(Obs->Text()));
    vb::DoEvents();
}

// --- Entry boxes ---------------------------------------------------------------------------

void EditorItemsNormas::NCM_Validate(bool& cancel) {
    Q_UNUSED(cancel);
    if (!NCM->text().isEmpty()) {
        return;
    }
    Denominacion->setText(QString());
    if (pesoValor_) {
        Peso->clear();
        Valor->clear();
    }
}

void EditorItemsNormas::Denominacion_LostFocus() {
    ui::setScreenMousePointer(ui::vbHourglass);
    Denominacion->setText(editors::unaLinea(Denominacion->Text()));
    vb::DoEvents();
    ui::setScreenMousePointer(ui::vbDefault);
}

void EditorItemsNormas::cmbUnidades_Validate(bool& cancel) {
    ui::setTag(cmbUnidades, QString());
    const QString text = cmbUnidades->currentText();
    for (const Unidad& unidad : unidades_) {
        if (unidad.nombre == text) {
            ui::setTag(cmbUnidades, unidad.codigo);
            return;
        }
    }
    if (!Peso->text().trimmed().isEmpty() && !Valor->text().trimmed().isEmpty()) {
        cancel = true;
    }
}

// --- Items ---------------------------------------------------------------------------------

void EditorItemsNormas::CargaGrillaDetalle() {
    nPaginas = 0;
    lvDetalles->clearItems();
    vb::DoEvents();
    editors::ItemRows store = items();
    const QList<editors::ItemRows::Row> rows = store.rows();
    if (rows.isEmpty()) {
        ui::MsgBox(
            QStringLiteral("No se encontraron denominaciones cargadas para este certificado"),
            ui::vbOKOnly | ui::vbInformation);
    } else {
        nPaginas = rows.last().pagina.toInt();
        lblPag->setText(QStringLiteral(" Pág.  ") + QString::number(nPaginas));
        const QIcon picture = style()->standardIcon(QStyle::SP_FileIcon);
        lvDetalles->setUpdatesEnabled(false);
        for (const editors::ItemRows::Row& row : rows) {
            QStringList columns{row.values.value(QStringLiteral("CODIGOS")).toString(),
                                row.values.value(QStringLiteral("DENOMINACION")).toString()};
            if (pesoValor_) {
                const double peso = row.values.value(QStringLiteral("PESO")).toDouble();
                const double valor = row.values.value(QStringLiteral("VALOR")).toDouble();
                columns << (peso != 0 ? numero(peso) + QLatin1Char(' ') +
                                            row.values.value(QStringLiteral("UNIDAD")).toString()
                                      : QString())
                        << (valor != 0 ? numero(valor) : QString());
            }
            columns << QString::number(row.ingreso)
                    << (row.grupo.isValid() ? row.grupo.toString() : QString());
            lvDetalles->addItem(row.nroOrden.isValid() ? row.nroOrden.toString() : QString(), -1,
                                picture, columns);
        }
        lvDetalles->setUpdatesEnabled(true);
    }
    // After the last item is deleted numbering starts again from 1.
    const QVariant highest = store.maxItemNumber();
    ui::setTag(btnCarga, highest.isValid() ? highest.toString() : QString());
}

bool EditorItemsNormas::validarItem(editors::ItemValues& values, bool alta) {
    const auto refuse = [](const QString& message, QWidget* box) {
        ui::MsgBox(message, ui::vbCritical);
        box->setFocus();
        return false;
    };
    if (NCM->text().isEmpty()) {
        return refuse(alta && !pesoValor_ ? QStringLiteral("Debe ingresar un código NALADISA.")
                                          : QStringLiteral("Debe ingresar un código NCM."),
                      NCM);
    }
    if (Denominacion->Text().isEmpty()) {
        return refuse(QStringLiteral("Debe ingresar una Denominación."), Denominacion);
    }
    values = {{QStringLiteral("CODIGOS"), NCM->text().trimmed()},
              {QStringLiteral("DENOMINACION"), Denominacion->Text()}};
    if (!pesoValor_) {
        return true;
    }
    // The number checked is the number stored: one reading for both.
    const std::optional<double> peso = numeroEscrito(Peso->text());
    if (!peso) {
        return refuse(kNoNumerico, Peso);
    }
    if (*peso == 0) {
        return refuse(QStringLiteral("El Peso o Cantidad, no puede ser cero."), Peso);
    }
    const std::optional<double> valor = numeroEscrito(Valor->text());
    if (!valor) {
        return refuse(kNoNumerico, Valor);
    }
    if (*valor == 0) {
        return refuse(QStringLiteral("El Valor FOB, no puede ser cero."), Valor);
    }
    if (codigoUnidad().isEmpty()) {
        return refuse(QStringLiteral("Unidad desconocida, por favor verifique."), cmbUnidades);
    }
    values.insert(QStringLiteral("PESO"), *peso);
    values.insert(QStringLiteral("VALOR"), *valor);
    values.insert(QStringLiteral("UNIDAD"), codigoUnidad());
    return true;
}

void EditorItemsNormas::limpiarCajas() {
    NCM->clear();
    Denominacion->setText(QString());
    if (pesoValor_) {
        Peso->clear();
        Valor->clear();
        // The unit's code goes with its name: a unit no longer shown is never stored.
        cmbUnidades->setCurrentIndex(-1);
        cmbUnidades->setEditText(QString());
        ui::setTag(cmbUnidades, QString());
    }
}

void EditorItemsNormas::modoEdicion(bool edit) {
    btnCarga->setVisible(!edit);
    btnModif->setVisible(edit);
    btnEliminar->setVisible(edit);
    btnCancel->setVisible(edit);
    lvDetalles->setEnabled(!edit);
    NCM->setReadOnly(edit);
}

void EditorItemsNormas::salirDeEdicion() {
    limpiarCajas();
    modoEdicion(false);
    CargaGrillaDetalle();
}

void EditorItemsNormas::btnCarga_Click() {
    atrapar(QStringLiteral("btnCarga_Click"), [this] {
        editors::ItemValues values;
        if (!validarItem(values, true)) {
            return;
        }
        // The item's rows and its norm row in one transaction, numbered inside it.
        int number = 0;
        nPaginas = items().add(values, &number);
        ui::setTag(btnCarga, QString::number(number));
        lblPag->setText(QStringLiteral(" Pág.  ") + QString::number(nPaginas));
        CargaGrillaDetalle();
        limpiarCajas();
    });
}

void EditorItemsNormas::lvDetalles_DblClick() {
    if (lvDetalles->itemCount() == 0) {
        return;
    }
    atrapar(QStringLiteral("lvDetalles_DblClick"), [this] {
        QTreeWidgetItem* selected = lvDetalles->selectedItem();
        if (!selected) {
            return;
        }
        if (ui::MsgBox(QStringLiteral("Desea eliminar/modificar este registro?"),
                       ui::vbQuestion | ui::vbYesNo) != ui::vbYes) {
            return;
        }
        limpiarCajas();
        modoEdicion(true);
        const int grupo = selected->text(lvDetalles->columnCount() - 1).toInt();
        elegido_ = items().pick(grupo);
        if (!elegido_.isValid()) {
            return;
        }
        NCM->setText(elegido_.item.value(QStringLiteral("CODIGOS")).toString());
        Denominacion->setText(elegido_.item.value(QStringLiteral("DENOMINACION")).toString());
        if (!pesoValor_) {
            return;
        }
        const double peso = elegido_.item.value(QStringLiteral("PESO")).toDouble();
        if (peso > 0) {
            Peso->setText(numero(peso));
        }
        const double valor = elegido_.item.value(QStringLiteral("VALOR")).toDouble();
        if (valor > 0) {
            Valor->setText(numero(valor));
        }
        const QString unidad = elegido_.item.value(QStringLiteral("UNIDAD")).toString();
        for (const Unidad& u : unidades_) {
            if (!unidad.isEmpty() && u.codigo == unidad) {
                cmbUnidades->setEditText(u.nombre);
                ui::setTag(cmbUnidades, u.codigo);
                break;
            }
        }
    });
}

void EditorItemsNormas::btnModif_Click() {
    bool salir = true;
    atrapar(QStringLiteral("btnModif_Click"), [this, &salir] {
        if (ui::MsgBox(QStringLiteral("Confirma la modificación de este registro?"),
                       ui::vbQuestion | ui::vbYesNo) != ui::vbYes) {
            return;
        }
        editors::ItemValues values;
        if (!validarItem(values, false)) {
            salir = false;  // the item stays picked for the clerk to complete
            return;
        }
        items().modify(elegido_, values);
    });
    // Also after a failed write: the list shows what is stored, which the failure left as it was.
    if (salir) {
        atrapar(QStringLiteral("btnModif_Click"), [this] { salirDeEdicion(); });
    }
}

void EditorItemsNormas::btnEliminar_Click() {
    atrapar(QStringLiteral("btnEliminar_Click"), [this] {
        if (ui::MsgBox(QStringLiteral("Confirma la eliminación de este registro?"),
                       ui::vbQuestion | ui::vbYesNo) == ui::vbYes) {
            items().remove(elegido_.group);
        }
    });
    atrapar(QStringLiteral("btnEliminar_Click"), [this] { salirDeEdicion(); });
}

void EditorItemsNormas::btnCancel_Click() {
    atrapar(QStringLiteral("btnCancel_Click"), [this] {
        limpiarCajas();
        modoEdicion(false);
    });
}

}  // namespace aladi
