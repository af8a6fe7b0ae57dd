#include "ui/Form.h"
#include "ui/Fonts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QWindow>

#include "ui/InputRouter.h"
#include "ui/LastResortCatch.h"
#include "ui/MdiForm.h"
#include "ui/SendKeys.h"
#include "ui/Twips.h"

namespace ui {

namespace {
QPointer<Form> g_lastActivated;
bool g_lastActivatedModal = false;
// A top-level window activated whose Form_Activate waits for Qt to finish the switch.
QPointer<Form> g_pendingActivation;
QMetaObject::Connection g_pendingOnWindow;
int g_activationEvents = 0;  // activation events being delivered to our windows
}  // namespace

Form::Form(QWidget* parent) : QWidget(parent, Qt::Window) {
    detail::InputRouter::ensureInstalled();
    // The designs' default font: captions sized for it fit their controls.
    setFont(vbFont(QStringLiteral("MS Sans Serif"), 8.25));
}

Form::~Form() {
    quitModalLoop();
}

void Form::Load() {
    if (loaded_ || unloaded_) {
        return;
    }
    loaded_ = true;
    Form_Load();
}

void Form::setControlBox(bool controlBox) {
    controlBox_ = controlBox;
    applyWindowFlags();
}

void Form::setMinMaxButtons(bool minButton, bool maxButton) {
    minButton_ = minButton;
    maxButton_ = maxButton;
    applyWindowFlags();
}

void Form::setBorderStyle(BorderStyle style) {
    borderStyle_ = style;
    fixedSize_ = style != Sizable && style != SizableToolWindow;
    applyWindowFlags();
}

void Form::setShowInTaskbar(bool show) {
    showInTaskbar_ = show;
}

void Form::setClientSizeTwips(int width, int height) {
    const QSize size(twipsToPx(width), twipsToPx(height));
    resize(size);
    designGeometry_.setSize(size);
    if (subWindow_) {
        subWindow_->resize(size);
    }
}

void Form::setGeometryTwips(int left, int top, int width, int height) {
    designGeometry_ = twipsRect(left, top, width, height);
    startUpPosition_ = Manual;
    if (subWindow_) {
        subWindow_->setGeometry(designGeometry_);
    } else if (isWindow()) {
        // A window's Left and Top place its frame, title bar included: placing the inside there
        // put the title bar of a window at 0, 0 above the screen.
        resize(designGeometry_.size());
        move(designGeometry_.topLeft());
    } else {
        setGeometry(designGeometry_);
    }
}

QRect Form::geometryTwips() const {
    const QRect r = subWindow_   ? subWindow_->geometry()
                    : isWindow() ? QRect(pos(), size())
                                 : geometry();
    return QRect(pxToTwips(r.x()), pxToTwips(r.y()), pxToTwips(r.width()), pxToTwips(r.height()));
}

void Form::applyWindowFlags() {
    if (!isWindow() || isVisible()) {
        return;  // an MDI child's frame is its sub-window; a shown window keeps its frame
    }
    if (testAttribute(Qt::WA_ShowWithoutActivating)) {
        // A window shown without activating (a progress window) never becomes the active
        // window: the one the user works in keeps the keyboard, its focus and its activation,
        // so showing and hiding it moves no focus at all. A tool tip is the one kind of window
        // that every platform, the offscreen one of the tests included, shows without handing
        // it the keyboard; it has no frame of its own.
        const Qt::WindowFlags flags =
            Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus;
        if (windowFlags() != flags) {
            setWindowFlags(flags);
        }
        return;
    }
    Qt::WindowFlags flags = Qt::Window;
    if (borderStyle_ == FixedToolWindow || borderStyle_ == SizableToolWindow) {
        flags = Qt::Tool;
    } else if (borderStyle_ == FixedDialog) {
        flags = Qt::Dialog;
    }
    if (borderStyle_ == BorderNone) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint;
        if (controlBox_ || !windowTitle().isEmpty()) {
            flags |= Qt::WindowTitleHint;
        }
        if (controlBox_) {
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            if (minButton_ && borderStyle_ != FixedDialog) {
                flags |= Qt::WindowMinimizeButtonHint;
            }
            if (maxButton_ && !fixedSize_) {
                flags |= Qt::WindowMaximizeButtonHint;
            }
        }
    }
    if (windowFlags() != flags) {
        setWindowFlags(flags);
    }
}

void Form::placeOnScreen() {
    if (startUpPosition_ == Manual) {
        return;
    }
    QRect area;
    if (startUpPosition_ == CenterOwner && owner_) {
        area = owner_->window()->frameGeometry();
    } else if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
        area = s->availableGeometry();
    }
    if (area.isValid()) {
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

void Form::showInMdiFrame() {
    MdiForm* frame = MdiForm::current();
    if (!frame->isVisible()) {
        frame->Show();
    }
    if (!subWindow_) {
        subWindow_ = frame->attachChild(this);
        subWindow_->setGeometry(
            designGeometry_.isValid() ? designGeometry_ : QRect(designGeometry_.topLeft(), size()));
    }
    show();
    subWindow_->show();
    subWindow_->raise();
    frame->mdiArea()->setActiveSubWindow(subWindow_);
    if (QWidget* focus = focusWidget()) {
        focus->setFocus(Qt::OtherFocusReason);
    } else {
        focusNextChild();
    }
}

void Form::Show(bool modal) {
    Load();
    if (unloaded_) {
        return;
    }
    if (mdiChild_ && !modal && MdiForm::current() && MdiForm::current() != this) {
        showInMdiFrame();
        return;
    }
    if (!shownOnce_) {
        QWidget* active = QApplication::activeWindow();
        owner_ = active != this ? active : nullptr;
        applyWindowFlags();
        if (fixedSize_) {
            setFixedSize(size());
        }
        placeOnScreen();
        shownOnce_ = true;
    }
    if (!modal) {
        show();
        raise();
        if (!testAttribute(Qt::WA_ShowWithoutActivating)) {
            activateWindow();
        }
        return;
    }
    if (modalLoop_) {
        return;
    }
    if (isVisible()) {
        hide();
    }
    QPointer<QWidget> before(QApplication::activeWindow());
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    QEventLoop loop;
    modalLoop_ = &loop;
    QPointer<Form> self(this);
    loop.exec(QEventLoop::DialogExec);
    if (self) {
        self->modalLoop_ = nullptr;
        if (!self->isVisible()) {
            self->setWindowModality(Qt::NonModal);
        }
    }
    // Back to the window that was active, as the system does when a modal window closes.
    if (before && before != self && before->isVisible() && !QApplication::activeModalWidget()) {
        before->activateWindow();
    }
}

void Form::Hide() {
    if (subWindow_) {
        subWindow_->hide();
    }
    hide();
}

bool Form::Unload() {
    if (unloaded_) {
        return true;
    }
    if (loaded_) {
        bool cancel = false;
        Form_Unload(cancel);
        if (cancel) {
            return false;
        }
    }
    if (unloaded_) {
        return true;
    }
    unloaded_ = true;
    Hide();
    quitModalLoop();
    if (subWindow_) {
        subWindow_->deleteLater();
    } else {
        deleteLater();
    }
    Q_EMIT Unloaded();
    return true;
}

void Form::quitModalLoop() {
    if (modalLoop_) {
        modalLoop_->quit();
        modalLoop_ = nullptr;
    }
}

void Form::closeEvent(QCloseEvent* event) {
    if (unloaded_) {
        event->accept();
        return;
    }
    event->ignore();
    if (!controlBox_) {
        // Without a close box the system's close has no meaning of its own; we let it stand
        // for Esc, which every such window handles as leaving.
        QWidget* target = focusWidget() ? focusWidget() : this;
        detail::deliverKeystroke(target, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
        return;
    }
    Unload();
}

void Form::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!isVisible()) {
        quitModalLoop();
    }
}

bool Form::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
        case QEvent::ActivationChange: {
            ++g_activationEvents;
            const bool result = QWidget::event(event);
            --g_activationEvents;
            return result;
        }
        default:
            return QWidget::event(event);
    }
}

void Form::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isWindow() && isActiveWindow()) {
        scheduleActivation();
    }
}

bool Form::activationUnderWay() {
    return g_activationEvents > 0 || g_pendingActivation;
}

void Form::scheduleActivation() {
    // Qt sends the activation events while it switches windows, holding on to the windows it
    // switches between; an Activate that pumps events there may let an unloaded window be
    // destroyed under it. The switch is over when the window system's activation has been
    // told to the window itself (its QWindow's activeChanged, the last step), or, when the
    // active window was set by code, once control is back in the event loop.
    g_pendingActivation = this;
    QObject::disconnect(g_pendingOnWindow);
    auto run = [] {
        QObject::disconnect(g_pendingOnWindow);
        QPointer<Form> form = g_pendingActivation;
        g_pendingActivation = nullptr;
        if (!form || !form->isActiveWindow()) {
            return;
        }
        if (!form->unloaded_ && form->isVisible()) {
            form->windowActivated();
            return;
        }
        // The activation of a window shown and at once hidden or unloaded arrived late: the
        // window it was shown over is the active one again, as the system leaves it when the
        // window goes.
        QWidget* back = form->owner_ ? form->owner_->window() : nullptr;
        if (!back || !back->isVisible()) {
            back = MdiForm::current();
        }
        if (back && back != form && back->isVisible()) {
            back->activateWindow();
        }
    };
    if (QWindow* handle = windowHandle()) {
        g_pendingOnWindow = connect(handle, &QWindow::activeChanged, this, run);
    }
    QMetaObject::invokeMethod(this, run, Qt::QueuedConnection);
}

void Form::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (loaded_ && !unloaded_) {
        Form_Resize();
    }
}

void Form::noteActivated(Form* form) {
    if (!form || form->unloaded_ || g_lastActivated == form) {
        return;
    }
    runActivate(form);
}

void Form::runActivate(Form* form) {
    if (!form || form->unloaded_) {
        return;
    }
    g_lastActivated = form;
    g_lastActivatedModal = form->windowModality() != Qt::NonModal;
    LastResortCatch::run([form] { form->Form_Activate(); });
}

bool Form::lastActivatedWasModal() {
    return g_lastActivatedModal;
}

bool Form::lastActivatedWithin(const QWidget* window) {
    return g_lastActivated && (g_lastActivated == window || window->isAncestorOf(g_lastActivated));
}

}  // namespace ui
