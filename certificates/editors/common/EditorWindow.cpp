#include "editorkit/EditorWindow.h"
#include "shell/EditorKeys.h"
#include "shell/EditorRegistry.h"

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStyle>
#include <QTabBar>
#include <optional>

#include "shell/BarraEspera.h"
#include "shell/ConsultaFormularios.h"
#include "shell/ErrorBox.h"
#include "shell/Gestion.h"
#include "shell/ModIni.h"
#include "shell/OwnKeys.h"
#include "shell/Windows.h"
#include "shell/clsCtrl.h"
#include "ui/ControlEvents.h"
#include "ui/Cursor.h"
#include "ui/Fonts.h"
#include "ui/MsgBox.h"
#include "ui/MultiLineBox.h"
#include "ui/StandardIcon.h"
#include "ui/TabStrip.h"
#include "ui/Tag.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"

namespace editors {

namespace {

// The banner behind the title, the date and the name box: a light beige area crossed by a
// dark grey band.
QPixmap banner() {
    QPixmap picture(951, 55);
    picture.fill(QColor(0xF5, 0xF0, 0xE1));
    QPainter painter(&picture);
    painter.fillRect(QRect(0, 26, 951, 22), QColor(0x40, 0x40, 0x40));
    return picture;
}

}  // namespace

EditorWindow::EditorWindow(const QString& name) : nombre_(name) {
    setObjectName(name);
    setMdiChild(true);
    setBorderStyle(BorderNone);
    setControlBox(false);
    setMinMaxButtons(false, false);
    ui::setBackColor(this, ui::kWhite);
    setClientSizeTwips(12345, 9000);

    auto* image5 = new QLabel(this);
    image5->setObjectName(QStringLiteral("Image5"));
    image5->setPixmap(ui::standardIcon(this, QStyle::SP_FileDialogDetailedView).pixmap(40, 40));
    ui::setGeometryTwips(image5, 195, 45, 720, 720);

    auto* descripcion = new QLabel(QStringLiteral(" Descripción"), this);
    descripcion->setFont(ui::vbFont(QStringLiteral("Verdana"), 9));
    descripcion->setAutoFillBackground(true);
    ui::setBackColor(descripcion, 0x404040);
    ui::setForeColor(descripcion, ui::kWhite);
    ui::setGeometryTwips(descripcion, 1215, 450, 1380, 300);

    auto* nombre = new QLineEdit(this);
    nombre->setObjectName(QStringLiteral("Campo0"));
    ui::setGeometryTwips(nombre, 2580, 420, 7395, 300);
    Campo.add(0, nombre);

    // Right-aligned and sized to its text: its right edge stays where the design has it.
    lblTitulo = new QLabel(QStringLiteral("Certificados"), this);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    lblTitulo->setFont(ui::vbFont(QStringLiteral("Tahoma"), 15.75));
    lblTitulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::setForeColor(lblTitulo, 0x404040);
    // The design's top of -30 twips would cut the title's upper edge off.
    ui::setGeometryTwips(lblTitulo, 2000, 0, 10135, 375);

    lblFecha = new QLabel(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")), this);
    lblFecha->setObjectName(QStringLiteral("lblFecha"));
    lblFecha->setFont(ui::vbFont(QStringLiteral("Verdana"), 9));
    lblFecha->setAlignment(Qt::AlignCenter);
    ui::setForeColor(lblFecha, ui::kWhite);
    ui::setGeometryTwips(lblFecha, 10335, 435, 1845, 240);

    Ok = new QPushButton(QStringLiteral("&Guardar"), this);
    Ok->setObjectName(QStringLiteral("Ok"));
    Cancela = new QPushButton(QStringLiteral("&Salir"), this);
    Cancela->setObjectName(QStringLiteral("Cancela"));
    ubicarBotones(10035, 11190);
    connect(Ok, &QPushButton::clicked, this, [this] { Ok_Click(); });
    connect(Cancela, &QPushButton::clicked, this,
            [this] { trapped(QStringLiteral("Cancela_Click"), [this] { Cancela_Click(); }); });
    despacharTeclas(Ok);
    despacharTeclas(Cancela);
    despacharTeclas(nombre);

    // The main window's key poll stands back for the keys this window handles itself, so a
    // key press saves, prints or asks once.
    shell::setOwnKeys(this, {ui::vbKeyEscape, ui::vbKeyF11, ui::vbKeyF12});

    connect(ui::events(nombre), &ui::ControlEvents::GotFocus, this, [nombre] {
        ui::setBackColor(nombre, ui::kFocusColor);
        nombre->setCursorPosition(static_cast<int>(nombre->text().size()));
    });
    connect(ui::events(nombre), &ui::ControlEvents::LostFocus, this,
            [nombre] { ui::setBackColor(nombre, ui::kWhite); });
}

EditorWindow::~EditorWindow() = default;

void EditorWindow::paintEvent(QPaintEvent* event) {
    Form::paintEvent(event);
    // The window's background picture, at the top left at its own size.
    static const QPixmap picture = banner();
    QPainter(this).drawPixmap(0, 0, picture);
}

QList<QWidget*> EditorWindow::crearPestanas(const QStringList& captions, int left, int top,
                                            int width, int height, int initial) {
    TabCarga = new ui::TabStrip(this);
    TabCarga->setObjectName(QStringLiteral("TabCarga"));
    // One row of tabs whose captions all show: the style's roomy padding would push the last
    // tabs out of the strip.
    TabCarga->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 5px; }"));
    ui::setGeometryTwips(TabCarga, left, top, width, height);
    QList<QWidget*> pages;
    for (const QString& caption : captions) {
        QWidget* page = TabCarga->addPage(caption);
        page->setAutoFillBackground(true);
        pages << page;
    }
    TabCarga->setTab(initial);
    // Every change of page, by the user or by code, first saves the certificate. The page
    // shown places the focus, not the save: its Tab would skip the page's first box.
    connect(TabCarga, &ui::TabStrip::Click, this, [this](int) {
        trapped(QStringLiteral("TabCarga_Click"), [this] {
            {
                const QScopedValueRollback<bool> sinTab(tabTrasGuardar_, false);
                Ok_Click();
            }
            AlMostrarPagina(TabCarga->Tab());
            enfocarPagina();
        });
    });
    despacharTeclas(TabCarga);
    return pages;
}

void EditorWindow::ubicarBotones(int okLeft, int cancelaLeft) {
    ui::setGeometryTwips(Ok, okLeft, 8655, 1035, 270);
    ui::setGeometryTwips(Cancela, cancelaLeft, 8655, 1035, 270);
}

void EditorWindow::despacharTeclas(QWidget* control) {
    connect(ui::events(control), &ui::ControlEvents::KeyDown, this, [this](int& keyCode, int) {
        int key = keyCode;
        trapped(QStringLiteral("controlTeclaPresionada"),
                [this, &key] { controlTeclaPresionada(key); });
    });
}

clsCtrl* EditorWindow::vincular(QWidget* textBox) {
    aCtrl_.push_back(std::make_unique<clsCtrl>());
    aCtrl_.back()->sLinkText(textBox);
    return aCtrl_.back().get();
}

QString EditorWindow::campoTexto(int index) const {
    return shell::textoDe(Campo(index));
}

void EditorWindow::setCampoTexto(int index, const QString& text) {
    shell::setTextoDe(Campo(index), text);
}

QVariantList EditorWindow::cargarCabecera(const QString& tabla, const QList<CajaCabecera>& cajas,
                                          const QStringList& otras) {
    QStringList columns{QStringLiteral("DESCRIPCION")};
    for (const CajaCabecera& caja : cajas)
        columns << caja.first;
    columns << otras;
    const QVariantList row = readRow(ModIni::gConexion, tabla, columns, ModIni::gNroCertificado);
    cargados_.limpiar();
    if (row.isEmpty())
        return {};
    setCampoTexto(0, row.at(0).toString().trimmed());
    cargados_.anotar(tabla, columns.at(0), row.at(0), campoTexto(0), Campo(0));
    for (qsizetype i = 0; i < cajas.size(); ++i) {
        const QVariant& stored = row.at(i + 1);
        shell::setTextoDe(cajas.at(i).second, stored.isNull() ? QString() : stored.toString());
        cargados_.anotar(tabla, cajas.at(i).first, stored, shell::textoDe(cajas.at(i).second),
                         cajas.at(i).second);
    }
    return row.mid(cajas.size() + 1);
}

StoredRow EditorWindow::filaCabecera(const QString& tabla, const QList<CajaCabecera>& cajas) const {
    StoredRow header;
    header.table = tabla;
    header.columns = {QStringLiteral("NRO_CERTIFICADO"), QStringLiteral("COD_TIPO"),
                      QStringLiteral("DESCRIPCION"), QStringLiteral("FECHA")};
    header.values = {ModIni::gNroCertificado, ModIni::gTipo,
                     cargados_.valor(tabla, QStringLiteral("DESCRIPCION"), Campo(0), campoTexto(0),
                                     campoTexto(0)),
                     QDate::currentDate()};
    for (const CajaCabecera& caja : cajas) {
        header.columns << caja.first;
        const QString shown = shell::textoDe(caja.second);
        header.values << cargados_.valor(tabla, caja.first, caja.second, shown, shown);
    }
    return header;
}

void EditorWindow::guardarFilas(const QList<StoredRow>& filas,
                                const std::function<void(int)>& avance) {
    const bool existia = !readRow(ModIni::gConexion, filas.first().table,
                                  {QStringLiteral("NRO_CERTIFICADO")}, ModIni::gNroCertificado)
                              .isEmpty();
    if (existia)
        avance(45);
    avance(65);
    // The delete and the insert in one transaction: a failed insert keeps the stored rows.
    saveHeaderRows(ModIni::gConexion, ModIni::gNroCertificado, filas, version(), cargados_);
    avance(85);
}

QString EditorWindow::campoTag(int index) const {
    return ui::tag(Campo(index));
}

void EditorWindow::setCampoTag(int index, const QString& tag) {
    ui::setTag(Campo(index), tag);
}

bool EditorWindow::trapped(const QString& procedure, const std::function<void()>& work) {
    std::optional<bool> cambiado;  // set when the certificate changed; true when deleted
    const bool ok = shell::trapped(procedure, shell::Place::Form, nombre_, [&] {
        try {
            work();
        } catch (const CertificadoModificado& e) {
            cambiado = e.eliminado();
        }
    });
    if (cambiado) {
        alCambiarEnOtroPuesto(*cambiado);
        return false;
    }
    return ok;
}

void EditorWindow::alCambiarEnOtroPuesto(bool eliminado) {
    if (eliminado) {
        version_.olvidar();
        cargaFallida_ = true;
        ui::MsgBox(QStringLiteral("El certificado fue eliminado en otro puesto; no se guarda."),
                   ui::vbExclamation);
        ui::defaultInstance<Gestion>().Show();
        Unload();
        return;
    }
    // What the clerk typed in the header boxes is put back over the reload: the other
    // station's values show everywhere else, and a second save writes the typed ones.
    const auto typed = cargados_.tecleados(&shell::textoDe);
    QString message =
        QStringLiteral("El certificado fue modificado en otro puesto; se vuelve a cargar.");
    if (!typed.isEmpty())
        message +=
            QStringLiteral(" Lo que usted escribió se conserva: guarde de nuevo para grabarlo.");
    ui::MsgBox(message, ui::vbExclamation);
    shell::trapped(QStringLiteral("CargarCertificado"), shell::Place::Form, nombre_, [&] {
        AlRecargar();
        CargarCertificado();
        cargados_.alMostrar(&shell::textoDe);
        for (const auto& [box, text] : typed) {
            if (box)
                shell::setTextoDe(box, text);
        }
    });
}

void EditorWindow::Form_Load() {
    // The designs place a tab page's controls from the top of the whole tab control, its row
    // of tabs included; a page here starts below that row.
    for (ui::TabStrip* tabs : findChildren<ui::TabStrip*>()) {
        const int row = tabs->tabBar()->sizeHint().height();
        for (int i = 0; i < tabs->count(); ++i) {
            for (QObject* child : tabs->widget(i)->children()) {
                if (auto* control = qobject_cast<QWidget*>(child)) {
                    control->move(control->x(), qMax(0, control->y() - row));
                }
            }
        }
    }
    shell::ubicarEnMDI(this);
}

void EditorWindow::Form_Activate() {
    // The window is activated when it becomes the main window's active child; the frame
    // taking the activation back from a window outside it (the progress window of a save, a
    // dialog) is no new activation.
    if (QMdiSubWindow* frame = mdiSubWindow(); frame && !vigilaHijos_) {
        vigilaHijos_ = true;
        connect(frame->mdiArea(), &QMdiArea::subWindowActivated, this,
                [this](QMdiSubWindow* window) {
                    if (window && window != mdiSubWindow()) {
                        otroHijoActivo_ = true;
                    }
                });
    }
    if (activada_ && !otroHijoActivo_) {
        return;
    }
    activada_ = true;
    otroHijoActivo_ = false;
    if (cargaFallida_) {
        return;
    }
    const bool ok = trapped(QStringLiteral("Form_Activate"), [this] {
        const QString handed = campoTag(0);
        if (!handed.isEmpty()) {
            ModIni::gNroCertificado = handed;
            setCampoTag(0, QString());
            // Nothing read yet may be saved: the boxes would overwrite the stored certificate.
            cargaFallida_ = true;
            CargarCertificado();
            cargaFallida_ = false;
        } else if (!version_.cargada() && !ModIni::gNroCertificado.isEmpty()) {
            // A new certificate: its writes are checked from the start too.
            version_.cargar(ModIni::gConexion, ModIni::gNroCertificado);
        }
        if (TabCarga) {
            TabCarga->setTab(0);
        }
        AlActivar();
        // What the window shows now, its own texts in empty boxes included, is what the clerk
        // found there: only later changes are the clerk's typing.
        cargados_.alMostrar(&shell::textoDe);
    });
    if (!ok && cargaFallida_) {
        ui::MsgBox(QStringLiteral("No se pudo cargar el certificado ") + ModIni::gNroCertificado +
                       QStringLiteral("; no se guarda nada en él."),
                   ui::vbCritical);
        ui::defaultInstance<Gestion>().Show();
        Unload();
    }
}

bool EditorWindow::Ok_Click() {
    bool saved = false;
    if (cargaFallida_) {
        return false;
    }
    trapped(QStringLiteral("Ok_Click"), [this, &saved] {
        if (!ValidarGuardado()) {
            return;
        }
        BarraEspera& barra = ui::defaultInstance<BarraEspera>();
        // The progress window goes away however the save ends. It is hidden, not destroyed:
        // a save runs at every change of page, and the window is shown again and again. It
        // never takes the keyboard, so the focus is where the save found it.
        struct Cierre {
            BarraEspera& barra;
            ~Cierre() { barra.Hide(); }
        } cierre{barra};
        barra.lbl->setText(QStringLiteral("Por favor espere, Guardando Datos..."));
        barra.Show();
        barra.Avanzar(1);
        barra.Avanzar(15);
        GuardarDatos([&barra](int value) { barra.Avanzar(value); });
        barra.Avanzar(100);
        saved = true;
    });
    if (saved && tabTrasGuardar_) {
        // The focus moves on to the next control in tab order, as a Tab would, once the
        // handler that saved has returned. The program moves it, not the user: the box left
        // is not checked (an empty code box would ask for a code nobody was typing).
        QMetaObject::invokeMethod(
            this, [this] { pasarFoco(); }, Qt::QueuedConnection);
    }
    return saved;
}

void EditorWindow::pasarFoco() {
    QWidget* focus = QApplication::focusWidget();
    if (isUnloaded() || !focus || !isAncestorOf(focus)) {
        return;
    }
    focusNextChild();
}

void EditorWindow::enfocarPagina() {
    QWidget* page = TabCarga ? TabCarga->currentWidget() : nullptr;
    QWidget* focus = QApplication::focusWidget();
    if (isUnloaded() || !page || !focus || !isAncestorOf(focus) || page->isAncestorOf(focus)) {
        return;
    }
    for (QWidget* w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain()) {
        if (page->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisible() &&
            w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void EditorWindow::Cancela_Click() {
    ui::Beep();
    ui::defaultInstance<Gestion>().Show();
    Unload();
}

void EditorWindow::Imprime_Click() {
    ImprimirCertificado(Ok_Click());
}

void EditorWindow::Form_KeyDown(int& keyCode, int shift) {
    Q_UNUSED(shift);
    int key = keyCode;
    trapped(QStringLiteral("controlTeclaPresionada"),
            [this, &key] { controlTeclaPresionada(key); });
}

void EditorWindow::controlTeclaPresionada(int& keyCode) {
    shell::despacharTeclaEditor(*this, TabCarga, keyCode,
                                {[this] { Ok_Click(); }, [this] { Imprime_Click(); }});
}

}  // namespace editors
