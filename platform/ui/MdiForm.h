#pragma once

#include "PlatformExport.h"
#include "ui/Form.h"

class QMdiArea;
class QMdiSubWindow;
class QStatusBar;
class QHBoxLayout;
class QVBoxLayout;

namespace COMEX_PLATFORM_EXPORT ui {

// The program's frame window: child windows (Form with setMdiChild(true)) open inside its
// client area, without borders where they ask for none, at the places they give themselves.
// Panes aligned to the left edge and a status bar along the bottom are outside the client
// area, as in the VB frame.
//
// Activation follows VB: a child's Form_Activate runs when it becomes the active child (the
// user or the code switching children, a child shown, the one left active when another is
// unloaded). The frame becoming the active window again after another top-level window of the
// program (a progress window, a list, a modeless dialog) is the frame's own activation: the
// frame's Form_Activate runs, not the active child's again. The one exception is a modal window
// closing: the child that opened it is activated again, as the windows' code expects to
// refresh there after a dialog. Message boxes and other non-Form windows activate nothing.
class MdiForm : public Form {
    Q_OBJECT
public:
    explicit MdiForm(QWidget* parent = nullptr);
    ~MdiForm() override;

    // The frame of this program (the last one created that is still alive), or null.
    static MdiForm* current();

    QMdiArea* mdiArea() const { return area_; }
    // A pane along the left edge (fixed width), outside the client area.
    void setLeftPane(QWidget* pane);
    void setStatusBar(QStatusBar* bar);
    // The client area, where children are placed, in pixels and in twips.
    QSize clientAreaSize() const;
    QSize clientAreaSizeTwips() const;

    Form* activeChild() const;
    QList<Form*> children() const;

protected:
    void windowActivated() override;

private:
    friend class Form;
    QMdiSubWindow* attachChild(Form* child);
    void onSubWindowActivated(QMdiSubWindow* window);
    void activateChild(Form* child);

    QPointer<Form> lastChild_;  // the child whose Form_Activate ran last

    QMdiArea* area_;
    QHBoxLayout* body_;
    QVBoxLayout* outer_;
};

}  // namespace ui
