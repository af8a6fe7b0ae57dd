#pragma once

#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

#include "PlatformExport.h"

class QEventLoop;

namespace COMEX_PLATFORM_EXPORT ui {

namespace detail {
class InputRouter;
}

// A window with VB's life: created and loaded (Form_Load) on first reference without being
// shown, shown modally (Show(true) returns when it is hidden or unloaded) or not, activated
// (Form_Activate each time it becomes the active window of the program, also when a modal
// window over it closes), and unloaded (Form_Unload may cancel; the instance is destroyed and
// the next reference creates a fresh one). A window class derives from Form, builds its
// controls in its constructor and overrides the hooks it handles:
//
//     class Frm_Nota : public ui::Form {
//     public:
//         Frm_Nota() { setCaption("Nota"); setKeyPreview(true); ... }
//     protected:
//         void Form_Load() override;
//         void Form_KeyDown(int& keyCode, int shift) override;
//     };
//     ui::defaultInstance<Frm_Nota>().Show(ui::vbModal);
class Form : public QWidget {
    Q_OBJECT
public:
    enum BorderStyle {
        BorderNone = 0,
        FixedSingle = 1,
        Sizable = 2,
        FixedDialog = 3,
        FixedToolWindow = 4,
        SizableToolWindow = 5
    };
    enum StartUpPosition { Manual = 0, CenterOwner = 1, CenterScreen = 2 };

    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    // Runs Form_Load once; Show and defaultInstance call it.
    void Load();
    bool isLoaded() const { return loaded_ && !unloaded_; }
    bool isUnloaded() const { return unloaded_; }

    // Shows the window (loading it first). Modal: returns when the window is hidden or
    // unloaded, with the events of the program processed meanwhile.
    void Show(bool modal = false);
    void Hide();
    // Form_Unload, then (unless cancelled) hides the window and destroys it once control is
    // back in the event loop; false when cancelled.
    bool Unload();
    bool isModalShown() const { return modalLoop_ != nullptr; }

    void setCaption(const QString& caption) {
        setWindowTitle(caption);
        applyWindowFlags();
    }
    QString caption() const { return windowTitle(); }
    // The window sees each key before the control with the focus and may swallow it.
    void setKeyPreview(bool preview) { keyPreview_ = preview; }
    bool keyPreview() const { return keyPreview_; }
    // Without a close box the window manager's close acts as the Esc key.
    void setControlBox(bool controlBox);
    bool controlBox() const { return controlBox_; }
    void setMinMaxButtons(bool minButton, bool maxButton);
    void setBorderStyle(BorderStyle style);
    void setStartUpPosition(StartUpPosition position) { startUpPosition_ = position; }
    // A child of the program's MDI frame (MdiForm), shown inside it.
    void setMdiChild(bool child) { mdiChild_ = child; }
    bool isMdiChild() const { return mdiChild_; }
    void setShowInTaskbar(bool show);

    // The inner size in twips (the window designs give inner sizes); a fixed border keeps it.
    void setClientSizeTwips(int width, int height);
    // Left, top, width, height of the window in twips: on the screen, or inside the MDI frame's
    // client area for a child window.
    void setGeometryTwips(int left, int top, int width, int height);
    QRect geometryTwips() const;

    // The frame of an MDI child while it is shown in the MDI frame.
    QMdiSubWindow* mdiSubWindow() const { return subWindow_; }

Q_SIGNALS:
    void Unloaded();

protected:
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Unload(bool& cancel) { Q_UNUSED(cancel); }
    virtual void Form_KeyDown(int& keyCode, int shift) {
        Q_UNUSED(keyCode);
        Q_UNUSED(shift);
    }
    virtual void Form_KeyPress(int& keyAscii) { Q_UNUSED(keyAscii); }
    virtual void Form_KeyUp(int& keyCode, int shift) {
        Q_UNUSED(keyCode);
        Q_UNUSED(shift);
    }
    virtual void Form_Resize() {}

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    // Runs Form_Activate of a window that became the program's active window, unless it
    // already was the last one activated.
    static void noteActivated(Form* form);
    // Runs Form_Activate without asking whether it was the last one activated.
    static void runActivate(Form* form);
    // Whether the last window activated was shown modally.
    static bool lastActivatedWasModal();
    // Whether the last window activated is this one or, for the MDI frame, one of its children.
    static bool lastActivatedWithin(const QWidget* window);
    // This top-level window became the active window: runs the Form_Activate it stands for.
    virtual void windowActivated() { noteActivated(this); }
    // Whether Qt is in the middle of switching the active window. Form_Activate is code of the
    // program, which may pump events and unload windows; it never runs inside that switch.
    static bool activationUnderWay();
    // Runs windowActivated() of this window once Qt has finished the switch.
    void scheduleActivation();

private:
    friend class detail::InputRouter;
    friend class MdiForm;
    void applyWindowFlags();
    void placeOnScreen();
    void showInMdiFrame();
    void quitModalLoop();

    bool loaded_ = false;
    bool unloaded_ = false;
    bool keyPreview_ = false;
    bool controlBox_ = true;
    bool minButton_ = true;
    bool maxButton_ = true;
    bool mdiChild_ = false;
    bool showInTaskbar_ = true;
    bool shownOnce_ = false;
    bool fixedSize_ = false;
    BorderStyle borderStyle_ = Sizable;
    StartUpPosition startUpPosition_ = Manual;
    QRect designGeometry_;  // pixels; invalid until set
    QEventLoop* modalLoop_ = nullptr;
    QPointer<QMdiSubWindow> subWindow_;
    QPointer<QWidget> owner_;
};

constexpr bool vbModal = true;
constexpr bool vbModeless = false;

// The instances live per program and per component, as VB's forms collection did: a window
// class compiled into two components has one instance in each.
namespace detail {
template <class T>
COMEX_PER_COMPONENT QPointer<T>& defaultSlot() {
    static QPointer<T> instance;
    return instance;
}
}  // namespace detail

// The one instance of a window class: referring to it creates and loads it when it does not
// exist (or was unloaded), without showing it.
template <class T>
COMEX_PER_COMPONENT T& defaultInstance() {
    QPointer<T>& slot = detail::defaultSlot<T>();
    if (!slot || slot->isUnloaded()) {
        slot = new T();
        slot->Load();
    }
    return *slot;
}

// Whether the window class's instance exists (loaded and not unloaded), without creating it.
template <class T>
COMEX_PER_COMPONENT bool isLoaded() {
    QPointer<T>& slot = detail::defaultSlot<T>();
    return slot && !slot->isUnloaded();
}

// Unloads the window class's instance; nothing when it is not loaded. False when its
// Form_Unload cancelled.
template <class T>
COMEX_PER_COMPONENT bool unload() {
    QPointer<T>& slot = detail::defaultSlot<T>();
    if (!slot || slot->isUnloaded()) {
        return true;
    }
    return slot->Unload();
}

}  // namespace ui
