/*
 * Lays out a frame window, with panes and an MDI area side by side above a status bar, and decides
 * whose activation handler runs. Two paths lead there: windowActivated for the frame itself, and
 * onSubWindowActivated for a switch between children. Both run a child's handler through
 * activateChild, which records it in lastChild_ so that the other path does not run it a second
 * time.
 */
#include "ui/MdiForm.h"

#include <QHBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QVBoxLayout>

#include "ui/Twips.h"

namespace ui {

namespace {
QPointer<MdiForm> g_current;

// Null for a null window, as when no child is active, and for a sub-window whose widget is not a
// Form.
Form* formIn(QMdiSubWindow* window) {
    return window ? qobject_cast<Form*>(window->widget()) : nullptr;
}
}  // namespace

MdiForm::MdiForm(QWidget* parent)
    : Form(parent),
      area_(new QMdiArea(this)),
      body_(new QHBoxLayout),
      outer_(new QVBoxLayout(this)) {
    outer_->setContentsMargins(0, 0, 0, 0);
    outer_->setSpacing(0);
    body_->setContentsMargins(0, 0, 0, 0);
    body_->setSpacing(0);
    body_->addWidget(area_, 1);
    outer_->addLayout(body_, 1);
    area_->setBackground(vbColor(0x8000000C));
    connect(area_, &QMdiArea::subWindowActivated, this, &MdiForm::onSubWindowActivated);
    g_current = this;
}

MdiForm::~MdiForm() {
    // The area tells of its windows going away while it is destroyed after us.
    disconnect(area_, nullptr, this, nullptr);
}

MdiForm* MdiForm::current() {
    return g_current;
}

void MdiForm::setLeftPane(QWidget* pane) {
    pane->setParent(this);
    // Index 0 puts a later pane to the left of earlier ones; the area has the stretch and takes
    // the width that remains.
    body_->insertWidget(0, pane);
}

void MdiForm::setStatusBar(QStatusBar* bar) {
    bar->setParent(this);
    outer_->addWidget(bar);
}

QSize MdiForm::clientAreaSize() const {
    return area_->viewport()->size();
}

QSize MdiForm::clientAreaSizeTwips() const {
    const QSize s = clientAreaSize();
    return QSize(pxToTwips(s.width()), pxToTwips(s.height()));
}

Form* MdiForm::activeChild() const {
    return formIn(area_->activeSubWindow());
}

QList<Form*> MdiForm::children() const {
    QList<Form*> forms;
    const auto windows = area_->subWindowList();
    for (QMdiSubWindow* window : windows) {
        if (Form* form = formIn(window); form && !form->isUnloaded()) {
            forms.append(form);
        }
    }
    return forms;
}

void MdiForm::windowActivated() {
    Form* child = activeChild();
    if (child && child->isUnloaded()) {
        child = nullptr;
    }
    // A child equal to lastChild_ has already had its activation, so it runs again only after a
    // modal window.
    if (child && (child != lastChild_ || lastActivatedWasModal())) {
        activateChild(child);
    } else if (!lastActivatedWithin(this)) {
        runActivate(this);
    }
}

void MdiForm::activateChild(Form* child) {
    // Recorded before the handler runs, so a signal for the same child raised from inside it finds
    // nothing to do.
    lastChild_ = child;
    runActivate(child);
}

QMdiSubWindow* MdiForm::attachChild(Form* child) {
    auto* window = new QMdiSubWindow(
        area_, child->borderStyle_ == BorderNone ? Qt::FramelessWindowHint : Qt::SubWindow);
    window->setWidget(child);
    // Closing the sub-window must not delete it, because the form it holds is its child and would
    // go with it.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    if (child->borderStyle_ == BorderNone) {
        window->setContentsMargins(0, 0, 0, 0);
        if (window->layout()) {
            window->layout()->setContentsMargins(0, 0, 0, 0);
        }
    }
    area_->addSubWindow(window);
    return window;
}

void MdiForm::onSubWindowActivated(QMdiSubWindow* window) {
    Form* child = formIn(window);
    // With the frame inactive, lastChild_ stays as it is, so a later windowActivated still sees
    // this child as new.
    if (!child || child->isUnloaded() || !isActiveWindow()) {
        return;
    }
    if (activationUnderWay()) {
        scheduleActivation();  // the frame itself is being activated; it runs the child's then
    } else if (child != lastChild_) {
        activateChild(child);
    }
}

}  // namespace ui
