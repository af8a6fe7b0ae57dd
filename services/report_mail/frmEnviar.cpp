/*
 * Builds the sending window, runs one SMTP session from it and reports the outcome. The
 * constructor lays out the controls and connects the session's signals; Form_Load then fills in
 * the thread's mail values and starts the session. While it runs, statusChanged leads to
 * showStatus; at the end finished leads, through the event queue, to onFinished, which shows a box
 * where one is due and unloads the window. status_ holds the status with CR LF line ends, beside
 * the converted copy in the label.
 */
#include "report_mail/frmEnviar.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMovie>
#include <QPainter>
#include <QPushButton>

#include "paths/Paths.h"
#include "report_mail/Global.h"
#include "report_mail/Icons.h"
#include "report_mail/SmtpSession.h"
#include "report_mail/Version.h"
#include "ui/Fonts.h"
#include "ui/MsgBox.h"
#include "ui/Twips.h"
#include "vb/Constants.h"

namespace sorvenna {

namespace {

const QString kSmtpErrorTitle = QStringLiteral("Error de SMTP");
const QString kDesignStatus = QStringLiteral("Conectando con su Servidor de E-Mail");
const QString kVersionDesign = QStringLiteral(" Brastane por VELTROSA - Versión: ");

// In milliseconds; the constructor copies it into its session, so a window already open keeps its
// own value.
int g_defaultReplyTimeout = SmtpSession::kDefaultReplyTimeoutMs;

QLabel* label(QWidget* parent, const QString& text, bool bold, int left, int top, int width,
              int height) {
    auto* l = new QLabel(text, parent);
    l->setFont(ui::vbFont(QStringLiteral("Tahoma"), 8.25, bold));
    // Names and subjects come from outside the program; as plain text, any HTML tags in them show
    // as typed instead of being rendered.
    l->setTextFormat(Qt::PlainText);
    ui::setGeometryTwips(l, left, top, width, height);
    return l;
}

// The window's texts were laid out for Tahoma; the face that stands in for it may be wider.
// A fixed caption shrinks until it fits its place.
void fitCaption(QLabel* l) {
    // Works on the label's current text and width, so both must be set before the call. From 8.25
    // points it takes at most nine quarter-point steps, down to 6; a text still too wide then
    // stays cut off.
    QFont font = l->font();
    while (QFontMetrics(font).horizontalAdvance(l->text()) > l->width() && font.pointSizeF() > 6) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
    }
    l->setFont(font);
}

// A value too long for its place ends in "..." and shows whole in its tool tip.
void showValue(QLabel* l, const QString& value) {
    l->setText(l->fontMetrics().elidedText(value, Qt::ElideRight, l->width()));
    l->setToolTip(value);
}

// Pads with a zero to at least two places: 7 gives "07", 12 stays "12", and 100 keeps its three
// digits.
QString twoDigits(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The animation clip: the component's folder, then "mail.anm".
QString animationFile() {
    return paths::withTrailingSeparator(paths::ownFolder(QStringLiteral("Sorvenna"))) +
           QStringLiteral("mail.anm");
}

// Asks the file system object when there is one and Qt otherwise. The Qt test is false for a
// folder of that name.
bool fileExists(const QString& path) {
    const automation::Object& fso = fileSystem();
    if (!fso.isNothing())
        return fso.call(QStringLiteral("ExisteArchivo"), {path}).toBool();
    return QFileInfo(path).isFile();
}

}  // namespace

void frmEnviar::setDefaultReplyTimeout(int milliseconds) {
    g_defaultReplyTimeout = milliseconds;
}

int frmEnviar::defaultReplyTimeout() {
    return g_defaultReplyTimeout;
}

// Nothing is sent yet: the session starts in Form_Load, so a caller can still reach it through
// session() beforehand.
frmEnviar::frmEnviar() : session_(new SmtpSession(this)) {
    setObjectName(QStringLiteral("frmEnviar"));
    setBorderStyle(FixedSingle);
    setControlBox(false);
    setMinMaxButtons(false, false);
    setShowInTaskbar(false);
    setStartUpPosition(CenterScreen);
    setClientSizeTwips(5025, 2340);
    setFont(ui::vbFont(QStringLiteral("Tahoma"), 8.25));
    ui::setBackColor(this, 0xEDFCFB);
    setKeyPreview(true);

    Image1_ = new QLabel(this);
    ui::setGeometryTwips(Image1_, 120, 60, 480, 480);
    Image1_->setPixmap(icons::mail(ui::twipsToPx(480)));
    // The heading may run to the window's right edge.
    Label1_ = label(this, QStringLiteral("Enviando Información por Correo Electrónico"), true, 720,
                    180, 4245, 255);
    fitCaption(Label1_);
    Label2_ = label(this, QStringLiteral("Para:"), true, 180, 540, 675, 195);
    Label2_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbPara_ = label(this, QString(), false, 960, 540, 3615, 195);
    Label3_ = label(this, QStringLiteral("Asunto:"), true, 60, 840, 795, 195);
    Label3_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbAsunto_ = label(this, QString(), false, 960, 840, 3615, 195);
    // The status leaves room at its right for the animation and the Cancelar button.
    txtMen_ = label(this, kDesignStatus, false, 120, 1200, 3600, 795);
    txtMen_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    txtMen_->setWordWrap(true);
    ui::setForeColor(txtMen_, 0x800000);
    Anim_ = label(this, QString(), false, 4380, 1200, 570, 555);
    Anim_->setAlignment(Qt::AlignCenter);
    cmdCancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
    cmdCancelar_->setFont(ui::vbFont(QStringLiteral("Tahoma"), 8.25));
    cmdCancelar_->setFocusPolicy(Qt::NoFocus);  // Enter and Esc must not stop a sending
    // In twips the button ends at 4920 of the 5025 width and at 2070 downwards, just above the
    // version strip that starts at 2100. Moving either one means checking the other.
    ui::setGeometryTwips(cmdCancelar_, 3840, 1770, 1080, 300);
    lbVersion_ = label(this, kVersionDesign, true, 0, 2100, 5055, 255);
    lbVersion_->setAutoFillBackground(true);
    ui::setBackColor(lbVersion_, 0xD9F7F7);

    session_->setReplyTimeout(g_defaultReplyTimeout);
    // Connected before Form_Load calls start(), so a status sent from inside start() already
    // reaches the label.
    connect(session_, &SmtpSession::statusChanged, this, &frmEnviar::showStatus);
    // The outcome is told after the socket's handler has returned.
    connect(session_, &SmtpSession::finished, this, &frmEnviar::onFinished, Qt::QueuedConnection);
    // The button speaks to the session and does not close the window; closing is left to
    // onFinished, which has a silent case for Cancelled.
    connect(cmdCancelar_, &QPushButton::clicked, session_, &SmtpSession::cancel);
    // Must equal the label's text, because Form_Load passes status_ to the session even when it
    // has not called showStatus.
    status_ = kDesignStatus;
}

frmEnviar::~frmEnviar() = default;

// The label's own text may be cut with dots; the tool tip keeps the whole value. Empty until
// Form_Load has run.
QString frmEnviar::paraText() const {
    return lbPara_->toolTip();
}

QString frmEnviar::asuntoText() const {
    return lbAsunto_->toolTip();
}

QString frmEnviar::versionText() const {
    return lbVersion_->text();
}

bool frmEnviar::animationPlaying() const {
    // False without a clip, when movie_ is null, and also for an unreadable clip, when movie_
    // exists but was never started.
    return movie_ && movie_->state() == QMovie::Running;
}

void frmEnviar::Form_Load() {
    const MailValues& values = mailValues();
    // Release 1.0.0 reads "01.00.00".
    lbVersion_->setText(kVersionDesign + QStringLiteral(" ") + twoDigits(kVersionMajor) +
                        QStringLiteral(".") + twoDigits(kVersionMinor) + QStringLiteral(".") +
                        twoDigits(kVersionRevision));
    showValue(lbPara_, values.nombrePara);
    showValue(lbAsunto_, values.asunto);
    // Measured after the full version text is in place; the shorter design text would give too
    // large a font.
    fitCaption(lbVersion_);

    const QString clip = animationFile();
    if (fileExists(clip)) {
        // The empty format lets Qt detect the clip's type from its contents. The window is the
        // parent, so an invalid movie is also freed with it, and the label just stays blank.
        movie_ = new QMovie(clip, QByteArray(), this);
        if (movie_->isValid()) {
            movie_->setScaledSize(Anim_->size());
            Anim_->setMovie(movie_);
            movie_->start();
        }
    }

    // A bad port raises vb::Error here, before the session has started, so the error leaves
    // Form_Load and no outcome box follows.
    const ServerAddress server = parseServer(values.servidor);
    if (!server.portGiven)
        showStatus(QStringLiteral("Conectando con su Servidor..."));
    // With a port in the setting, the constructor's text is still the status; without one, the
    // shorter text has just replaced it. Either way the session receives what the window shows.
    session_->start(server, values, status_);
}

// Keeps the CR LF form for statusText() and gives the label plain line feeds.
void frmEnviar::showStatus(const QString& status) {
    status_ = status;
    QString shown = status;
    shown.replace(vb::vbCrLf, QStringLiteral("\n"));
    txtMen_->setText(shown);
}

void frmEnviar::onFinished() {
    const QString step = vb::vbCrLf + vb::vbCrLf + QStringLiteral("Paso: ") +
                         SmtpSession::stepName(session_->failedState());
    // The session is over, but the window stays until the box is closed; a click meanwhile must
    // not call cancel() on it.
    cmdCancelar_->setEnabled(false);
    switch (session_->result()) {
        case SmtpSession::Result::Sent:
            ui::MsgBox(QStringLiteral("Datos enviados normalmente."),
                       ui::vbInformation | ui::vbSystemModal, appTitle());
            break;
        case SmtpSession::Result::ReplyRefused:
            ui::MsgBox(QStringLiteral("Error de SMTP: ") + session_->reply() + step,
                       ui::vbInformation, kSmtpErrorTitle);
            break;
        case SmtpSession::Result::TimedOut: {
            // Rounds up to whole seconds and never shows zero: 1500 ms gives 2499 / 1000 = 2, and
            // 200 ms gives 1.
            const int seconds = qMax(1, (session_->replyTimeout() + 999) / 1000);
            ui::MsgBox(QStringLiteral("Error de SMTP: el servidor no respondió en %1 segundos.")
                               .arg(seconds) +
                           step,
                       ui::vbInformation, kSmtpErrorTitle);
            break;
        }
        case SmtpSession::Result::ClosedEarly:
            ui::MsgBox(QStringLiteral("Error de SMTP: el servidor cerró la conexión sin aceptar "
                                      "el mensaje.") +
                           step,
                       ui::vbInformation, kSmtpErrorTitle);
            break;
        case SmtpSession::Result::SocketError:
            ui::MsgBox(QStringLiteral("Winsock Error número ") +
                           QString::number(session_->socketErrorNumber()) + vb::vbCrLf +
                           session_->socketErrorText(),
                       ui::vbExclamation, QStringLiteral("Error de Winsock"));
            break;
        // No box: the user asked for the stop, so the window just closes.
        case SmtpSession::Result::Cancelled:
        case SmtpSession::Result::Running:
            break;
    }
    // Comes last because the cases above still read the session's result, reply and error texts.
    Unload();
}

void frmEnviar::paintEvent(QPaintEvent* event) {
    // The base class paints first, so that its background does not cover the lines.
    Form::paintEvent(event);
    QPainter painter(this);
    painter.setPen(ui::vbColor(0x808080));
    const int left = ui::twipsToPx(60);
    const int right = ui::twipsToPx(4920);
    // The line at 1140 runs between the subject, which ends at 1035, and the status, which starts
    // at 1200.
    for (int y : {420, 1140})
        painter.drawLine(left, ui::twipsToPx(y), right, ui::twipsToPx(y));
}

}  // namespace sorvenna
