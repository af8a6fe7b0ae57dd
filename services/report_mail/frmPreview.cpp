/*
 * Shows the thread's HTML page in a browser and offers to print or mail it. The constructor builds
 * the toolbar and browser; Form_Load then copies the sender's account from the settings into the
 * shared mail values, switches off Enviar if something is missing, and loads the page through
 * navigate. Imprimir prints the document the browser holds, while Enviar hands over to
 * gp_EnviarMail, so sending depends on the values Form_Load stored.
 */
#include "report_mail/frmPreview.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QTextBrowser>
#include <QToolBar>
#include <QWindow>

#include "paths/Paths.h"
#include "report_mail/Global.h"
#include "report_mail/HtmlPrinting.h"
#include "report_mail/Icons.h"
#include "settings/Settings.h"
#include "ui/MsgBox.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"
#include "vb/Constants.h"
#include "vb/Text1252.h"
#include "vb/VbError.h"

namespace sorvenna {

namespace {

const QString kSendDisabled = QStringLiteral("La opción ENVIAR se deshabilitara.");
// Used for the toolbar's fixed height and for the browser's position in Form_Resize, which must
// agree.
constexpr int kToolbarTwips = 330;

QString setting(const QString& key) {
    return settings::GetSetting(QStringLiteral("GENERAL"), QStringLiteral("DATOS"), key);
}

}  // namespace

frmPreview::frmPreview() : TbMenu_(new QToolBar(this)), Wb_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("frmPreview"));
    setBorderStyle(Sizable);
    setControlBox(false);
    setStartUpPosition(CenterScreen);
    setClientSizeTwips(9750, 7065);
    setKeyPreview(true);
    ui::setBackColor(this, 0x8000000A);  // the active border's colour
    setWindowTitle(QString());

    TbMenu_->setObjectName(QStringLiteral("TbMenu"));
    TbMenu_->setMovable(false);
    TbMenu_->setFloatable(false);
    TbMenu_->setIconSize(QSize(16, 16));
    TbMenu_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    TbMenu_->setFixedHeight(ui::twipsToPx(kToolbarTwips));
    // The first button has no action; it names the window, which has no title bar.
    buttons_[0] = TbMenu_->addAction(icons::preview(), QStringLiteral("Vista preliminar"));
    TbMenu_->addSeparator();
    buttons_[1] = TbMenu_->addAction(icons::print(), QStringLiteral("Imprimir"));
    buttons_[2] = TbMenu_->addAction(icons::send(), QStringLiteral("Enviar"));
    buttons_[1]->setToolTip(QStringLiteral("Imprimir la página"));
    buttons_[2]->setToolTip(QStringLiteral("Enviar la página por correo electrónico"));
    connect(buttons_[1], &QAction::triggered, this, &frmPreview::Imprimir);
    connect(buttons_[2], &QAction::triggered, this, &frmPreview::Enviar);

    Wb_->setObjectName(QStringLiteral("Wb"));
    Wb_->setOpenExternalLinks(true);
    // Places the toolbar and browser at once, without waiting for a resize.
    Form_Resize();
}

QAction* frmPreview::button(int index) const {
    // Positions count from 1: 3 gives buttons_[2], while 0 or 4 gives null.
    return index >= 1 && index <= 3 ? buttons_[index - 1] : nullptr;
}

void frmPreview::Form_Load() {
    try {
        // A reference, not a copy: the account written here is what the sending window later reads
        // from the same values.
        MailValues& values = mailValues();
        values.mailDesde = setting(QStringLiteral("EMAIL"));
        values.servidor = setting(QStringLiteral("SERVER"));
        values.nombreDesde = setting(QStringLiteral("NMEML"));
        // The sender's name is not tested; an empty one leaves sending enabled.
        if (values.servidor.isEmpty() || values.mailDesde.isEmpty()) {
            ui::MsgBox(QStringLiteral("Falta información sobre su cuenta de e-mail") + vb::vbCrLf +
                           vb::vbCrLf + kSendDisabled,
                       ui::vbExclamation, appTitle());
            buttons_[2]->setEnabled(false);
        }
        // Checked separately from the account, so both boxes can appear in turn. Neither branch
        // enables the button again.
        if (values.nombrePara.isEmpty() || values.mailPara.isEmpty()) {
            ui::MsgBox(QStringLiteral("Falta NOMBRE y/o EMAIL de su cliente.") + vb::vbCrLf +
                           vb::vbCrLf + kSendDisabled,
                       ui::vbExclamation, appTitle());
            buttons_[2]->setEnabled(false);
        }
        // Comes after the checks and runs whatever they found: a page that cannot be mailed can
        // still be read and printed. A missing file ends in the box below.
        navigate(values.archivoPreliminar);
    } catch (const vb::Error& e) {
        ui::MsgBox(QString::number(e.number()) + QStringLiteral(" - ") + e.description() +
                       vb::vbCrLf + vb::vbCrLf +
                       QStringLiteral("Sección [SorvennaxDLL.frmPREVIEW.Load]"),
                   ui::vbCritical, appTitle());
    }
}

void frmPreview::navigate(const QString& path) {
    const QString local = paths::resolve(path);
    QFile file(local);
    if (!file.open(QIODevice::ReadOnly))
        throw vb::Error::standard(vb::kFileNotFound, QStringLiteral("SorvennaxDLL"));
    // The pages are written in the system's code page; a page saved as UTF-8 reads as such.
    const QString html = vb::decodeText(file.readAll());
    // setHtml is given text without a location, so pictures with relative paths are looked up in
    // the page's own folder. Set first, so the folder is known when the page is laid out.
    Wb_->setSearchPaths({QFileInfo(local).absolutePath()});
    Wb_->setHtml(html);
}

void frmPreview::Form_KeyDown(int& keyCode, int shift) {
    Q_UNUSED(shift);
    if (keyCode == ui::vbKeyEscape) {
        // Zero marks the key as used, so it gets no further handling.
        keyCode = 0;
        // Unloading may delete the window; nothing after this call may touch its members.
        QPointer<ui::Form> self(this);
        gp_DescargarForm(self);
    }
}

void frmPreview::Form_Resize() {
    // A window too small for the margins keeps the browser as it was.
    const int toolbar = kToolbarTwips;
    const int width = ui::pxToTwips(this->width()) - 60;
    // Leaves 30 twips on each side. At the design height of 7065 the browser gets 7065 - 390 =
    // 6675, starting at 360 and ending at 7035.
    const int height = ui::pxToTwips(this->height()) - (toolbar + 60);
    TbMenu_->setGeometry(0, 0, this->width(), ui::twipsToPx(toolbar));
    if (width <= 0 || height <= 0)
        return;
    ui::setGeometryTwips(Wb_, 30, toolbar + 30, width, height);
}

void frmPreview::mousePressEvent(QMouseEvent* event) {
    // Without a native window there is nothing to move, and other buttons keep the form's normal
    // handling. The window system carries out the drag itself.
    if (event->button() == Qt::LeftButton && windowHandle()) {
        windowHandle()->startSystemMove();
        event->accept();
        return;
    }
    Form::mousePressEvent(event);
}

void frmPreview::Imprimir() {
    // A page without a title, or with a blank one, prints under its file name less the last
    // suffix: "informe.v2.html" gives "informe.v2".
    QString title = Wb_->documentTitle().trimmed();
    if (title.isEmpty())
        title = QFileInfo(paths::resolve(mailValues().archivoPreliminar)).completeBaseName();
    try {
        printHtml(*Wb_->document(), title, this);
    } catch (const vb::Error& e) {
        // A failed print is reported here and leaves the preview open.
        showErrorBox(e.number(), e.description());
    }
}

void frmPreview::Enviar() {
    gp_EnviarMail();
}

}  // namespace sorvenna
