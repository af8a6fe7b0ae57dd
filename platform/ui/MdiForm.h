#pragma once

#include "ui/Form.h"

class QMdiArea;
class QMdiSubWindow;
class QStatusBar;
class QHBoxLayout;
class QVBoxLayout;

namespace ui {

// The program's frame window: child windows (Form with setMdiChild(true)) open inside its
// client area, without borders where they ask for none, at the places they give themselves.
// Panes aligned to the left edge and a status bar along the bottom are outside the client
// area, as in the VB frame. Form_Activate of a child runs each time it becomes the active child
// (also when the frame is activated again after a modal window over it closed).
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
    Form* activationTarget() override;

private:
    friend class Form;
    QMdiSubWindow* attachChild(Form* child);
    void onSubWindowActivated(QMdiSubWindow* window);

    QMdiArea* area_;
    QHBoxLayout* body_;
    QVBoxLayout* outer_;
};

}  // namespace ui
