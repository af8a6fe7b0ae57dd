/*
 * Runs the frame window: the key legend, the status bar with its clock, the start-up steps and the
 * keys that work across the child windows. Form_Load prepares, fills and shows the menu before it
 * starts the inbox import. A key press is handled in two stages. The event filter first notes in
 * propias_ whether the focused window claims the key; then a timer polls the keyboard, drops
 * claimed keys and turns the others into Alt shortcuts or a new certificate, guided by
 * ModIni::gTipo.
 */
#include "shell/MDI.h"

#include <QApplication>
#include <QDate>
#include <QKeyEvent>
#include <QLabel>
#include <QScopedValueRollback>
#include <QTime>

#include "shell/CertificateTypes.h"
#include "shell/ErrorBox.h"
#include "shell/Gestion.h"
#include "shell/InboxImport.h"
#include "shell/ModIni.h"
#include "shell/Numbering.h"
#include "shell/OwnKeys.h"
#include "shell/Windows.h"
#include "ui/FlexGrid.h"
#include "ui/Fonts.h"
#include "ui/KeyPoll.h"
#include "ui/SendKeys.h"
#include "ui/StatusBar.h"
#include "ui/Timer.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"
#include "vb/Dates.h"

MDI::MDI() {
    setObjectName(QStringLiteral("MDI"));
    setCaption(QStringLiteral("Certificados de Origen"));
    setGeometryTwips(0, 0, 16000, 10000);

    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAutoFillBackground(true);
    ui::setBackColor(Picture1, 0x8000000F);
    Picture1->setFixedWidth(ui::twipsToPx(kAnchoPicture1));
    lbl = new QLabel(QStringLiteral("Generalidades del Sistema"), Picture1);
    lbl->setFont(ui::vbFont(QStringLiteral("Tahoma"), 8.25, true));
    ui::setGeometryTwips(lbl, 120, 5160, 2895, 255);
    // One key a line: wrapped at the pane's width the legend broke inside a key's entry
    // ("F11  -" above "Guardar"), a hyphen being a place to break.
    const QString teclas =
        QStringList{QStringLiteral("F6   -Listado"),   QStringLiteral("F11  - Guardar"),
                    QStringLiteral("F12  - Imprimir"), QStringLiteral("Inst - Nueva Carga"),
                    QStringLiteral("Supr - Eliminar"), QStringLiteral("ESC  - Salir")}
            .join(u'\n');
    lblTeclas = new QLabel(teclas, Picture1);
    lblTeclas->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui::setGeometryTwips(lblTeclas, 480, 5640, 2025, 1485);
    setLeftPane(Picture1);

    StatusBar1 = new ui::StatusBar(this);
    // Panels are addressed by number, from 1, in the order they are added: version, legend, date,
    // time. Adding one in between would shift the numbers used in mostrarFechaHora and Form_Load.
    StatusBar1->addPanel(3000);
    StatusBar1->addPanel(0, QStringLiteral("[SUPR] - Eliminar    |    [INSERT] - Nueva carga    |  "
                                           "  [ESC] - Cerrar   |    [F6] - Listado    |   [F11]  -"
                                           " Guardar   |   [F12] - Imprimir"));
    // The legend gives way when the frame is narrower than its text.
    StatusBar1->panel(2)->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    StatusBar1->panel(2)->setMinimumWidth(0);
    StatusBar1->addPanel(1400);
    StatusBar1->addPanel(1100);
    setStatusBar(StatusBar1);
    // Fills the date and time now, since the first tick of the clock is a second away.
    mostrarFechaHora();

    auto* reloj = new ui::Timer(this);
    reloj->setInterval(1000);
    connect(reloj, &ui::Timer::Tick, this, [this] { mostrarFechaHora(); });

    teclas_ = new ui::KeyPoll(this);
    // Installed on the application, so it sees key presses meant for any child window or grid
    // before they are delivered.
    qApp->installEventFilter(this);
    Timer1 = new ui::Timer(this);
    Timer1->setInterval(50);
    connect(Timer1, &ui::Timer::Tick, this, [this] { Timer1_Timer(); });
}

void MDI::mostrarFechaHora() {
    StatusBar1->setPanelText(3, vb::dateText(QDateTime(QDate::currentDate(), QTime(0, 0))));
    StatusBar1->setPanelText(4, QTime::currentTime().toString(QStringLiteral("HH:mm")));
}

void MDI::Form_Load() {
    // Holds the step reached, so that a failure can be placed: an error while the menu is being
    // filled leaves 40 here. It lives outside the lambda because shell::trapped gets its address.
    int linea = 0;
    shell::trapped(
        QStringLiteral("MDIForm_Load"), shell::Place::Form, QStringLiteral("MDI"),
        [this, &linea] {
            linea = 10;
            // The grids are created in the menu's constructor, so they can be formatted and filled
            // before the window is shown.
            Gestion& menu = ui::defaultInstance<Gestion>();
            for (ui::FlexGrid* grid :
                 {menu.gridCamaras, menu.gridComercio, menu.gridExportadores}) {
                menu.formatearGrilla(grid);
            }
            linea = 20;
            setGeometryTwips(0, 0, 16000, 10000);
            linea = 30;
            const shell::ProgramVersion v = shell::programVersion();
            StatusBar1->setPanelText(1, QStringLiteral("Version %1.%2.%3 - %4")
                                            .arg(v.major)
                                            .arg(v.minor)
                                            .arg(v.revision)
                                            .arg(v.comments));
            linea = 40;
            // llenarMenu appends rows as they come, so this order is the order within each grid.
            // It reads columns by position, which makes the column order of the table matter as
            // well.
            ModIni::gMenu = ModIni::gConexion.openRecordset(
                QStringLiteral("SELECT * FROM MENU ORDER BY SUB_ITEM"));
            // With no menu rows this raises an error, and the steps below, showing the menu and
            // importing, do not run.
            menu.llenarMenu(ModIni::gMenu);
            linea = 50;
            menu.Show();
            linea = 60;
            ModIni::ImportarCertificados();
        },
        &linea);
}

// Each press sets or clears the mark for its key, so an old mark cannot swallow a later press made
// in another window. The event itself is passed on, not consumed.
bool MDI::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        if (const int code = ui::vbKeyCode(static_cast<QKeyEvent*>(event)); code != 0) {
            ui::Form* foco = shell::ventanaConFoco();
            if (foco && shell::ownsKey(foco, code)) {
                propias_.insert(code);
            } else {
                propias_.remove(code);
            }
        }
    }
    return ui::MdiForm::eventFilter(watched, event);
}

void MDI::Form_Resize() {
    // A maximized window is put back to normal and then sized below, while a minimized one is left
    // alone.
    if (isMaximized()) {
        showNormal();
    }
    if (isMinimized()) {
        return;
    }
    // Compared in pixels: twips round to whole pixels on the way there and back.
    const QSize size = this->size();
    // Width and height are judged separately, and each has two permitted values. At 15 twips a
    // pixel, 12000 twips are 800 pixels: a width of 800 stays, while 900 becomes the width for
    // 16000 twips.
    const int w = size.width() != ui::twipsToPx(12000) ? ui::twipsToPx(16000) : size.width();
    const int h = size.height() != ui::twipsToPx(8500) ? ui::twipsToPx(10000) : size.height();
    // A resize leads back into this method. The second pass finds both sizes permitted and ends
    // there.
    if (w != size.width() || h != size.height()) {
        resize(w, h);
    }
}

void MDI::Form_Unload(bool& cancel) {
    Q_UNUSED(cancel);
    // The timer stops first, so no tick can act on windows while they are being unloaded.
    Timer1->setEnabled(false);
    shell::descargarListaYEditores();
    QCoreApplication::exit(0);
}

void MDI::Timer1_Timer() {
    // A tick that comes while an earlier one waits for its keystrokes leaves the keys for later.
    if (enTick_) {
        return;
    }
    // The flag is restored on every way out, including the early returns below and an exception.
    QScopedValueRollback<bool> busy(enTick_, true);
    static const QList<int> orden = {ui::vbKeyF1,     ui::vbKeyF2,     ui::vbKeyF3,    ui::vbKeyF4,
                                     ui::vbKeyF5,     ui::vbKeyF6,     ui::vbKeyF7,    ui::vbKeyF8,
                                     ui::vbKeyF9,     ui::vbKeyF10,    ui::vbKeyF11,   ui::vbKeyF12,
                                     ui::vbKeyEscape, ui::vbKeyReturn, ui::vbKeyInsert};
    const int tecla = teclas_->poll(orden);
    if (tecla == 0) {
        return;
    }
    // Keys typed into a modal box (a question, the print dialog) belong to it.
    if (QApplication::activeModalWidget()) {
        return;
    }
    // A window that handles the key itself has already acted on it: the one that had the
    // focus when the key went down (its action may since have moved the focus, as the list's
    // Insert opening the name dialog does), or the one that has it now.
    if (propias_.remove(tecla)) {
        // remove both tests and clears the mark, so one claimed press suppresses one polled key.
        return;
    }
    if (ui::Form* foco = shell::ventanaConFoco(); foco && shell::ownsKey(foco, tecla)) {
        return;
    }
    shell::trapped(QStringLiteral("Timer1_Timer"), shell::Place::Form, QStringLiteral("MDI"),
                   [tecla] {
                       // The type as it was before the key acts. Insert may change gTipo, which is
                       // why that case reads the global again.
                       const int tipo = ModIni::gTipo;
                       switch (tecla) {
                           case ui::vbKeyF6:
                               shell::alternarListaNormas(tipo);
                               break;
                           case ui::vbKeyF11:
                               // The percent sign stands for Alt, so this presses the shortcut G
                               // in the window with the focus. The true makes the call wait until
                               // the keys have been processed.
                               ui::sendKeys(QStringLiteral("%{G}"), true);
                               break;
                           case ui::vbKeyF12:
                               // The print shortcut depends on the type: 1 to 4 use Alt+5, 5 uses
                               // Alt+3, and the rest, including 0 for no type chosen, use Alt+I.
                               if (tipo >= 1 && tipo <= 4) {
                                   ui::sendKeys(QStringLiteral("%{5}"), true);
                               } else if (tipo == 5) {
                                   ui::sendKeys(QStringLiteral("%{3}"), true);
                               } else {
                                   ui::sendKeys(QStringLiteral("%{I}"), true);
                               }
                               break;
                           case ui::vbKeyEscape:
                               // The same shortcut as F11 goes first, and because it waits, Alt+S
                               // is sent only after it has been handled. The menu claims Escape
                               // for itself, so its own Escape does not arrive here.
                               ui::sendKeys(QStringLiteral("%{G}"), true);
                               ui::sendKeys(QStringLiteral("%{S}"), true);
                               break;
                           case ui::vbKeyInsert:
                               // On the menu a type grid's row names the type; its empty
                               // last row names none, and starts nothing.
                               if (ui::isLoaded<Gestion>() &&
                                   shell::ventanaConFoco() == &ui::defaultInstance<Gestion>()) {
                                   // With the focus on ALADI in gridComercio this gives 12, which
                                   // becomes gTipo. A result of -1 means that no type grid has the
                                   // focus, and the type chosen earlier stands.
                                   const int fila = ui::defaultInstance<Gestion>().tipoDeLaFila();
                                   if (fila == 0) {
                                       // Leaves the whole switch, so no shortcut is sent and no
                                       // window is closed.
                                       break;
                                   }
                                   if (fila > 0) {
                                       ModIni::gTipo = fila;
                                   }
                               }
                               // Must come before the windows are unloaded, because the shortcut
                               // needs the open editor to receive it.
                               ui::sendKeys(QStringLiteral("%{G}"), true);
                               shell::descargarListaYEditores();
                               // Still 0 when no type has been chosen since the start, and then no
                               // certificate is begun.
                               if (ModIni::gTipo != 0) {
                                   ModIni::IniciarCertificado(QString());
                               }
                               break;
                           default:
                               break;
                       }
                   });
}
