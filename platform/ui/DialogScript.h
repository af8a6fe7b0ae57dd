#pragma once

#include <QList>
#include <QObject>
#include <QVariant>
#include <functional>

#include "PlatformExport.h"

class QWidget;

namespace COMEX_PLATFORM_EXPORT ui {

// One message box or input box as the program asked for it.
struct ShownDialog {
    enum Kind { Message, Input };
    Kind kind = Message;
    QString prompt;
    QString title;
    int buttons = 0;        // vbOKOnly .. vbRetryCancel
    int icon = 0;           // 0, vbCritical, vbQuestion, vbExclamation, vbInformation
    int defaultButton = 1;  // 1, 2 or 3
    bool systemModal = false;
    QString defaultText;  // input boxes
};

// For tests: while one exists, message boxes and input boxes are not shown; each is recorded
// and takes the next queued answer, in order. A box with no answer queued, an answer of the
// wrong kind or a button the box does not have stops the test program at once with the box's
// text (a test must never hang on an unseen modal box). Process-wide, so boxes raised by
// components loaded as plugins are answered too.
//
//     ui::DialogScript script;
//     script.answer(ui::vbYes);
//     window.Cancela_Click();
//     QCOMPARE(script.shown().at(0).title, QStringLiteral("Cancelar carga"));
class DialogScript : public QObject {
    Q_OBJECT
public:
    DialogScript();
    ~DialogScript() override;

    DialogScript& answer(int vbAnswer);       // next message box
    DialogScript& type(const QString& text);  // next input box, accepted with text
    DialogScript& cancelInput();              // next input box, cancelled
    // Next box answered by a function (to look at the program's state while the box is up).
    DialogScript& answerWith(std::function<QVariant(const ShownDialog&)> responder);

    const QList<ShownDialog>& shown() const { return shown_; }
    const ShownDialog& last() const { return shown_.last(); }
    int pending() const { return static_cast<int>(answers_.size()); }

    // The script in use (the latest created), or null.
    static DialogScript* installed();

    // Called by MsgBox and InputBox: records the box and hands back its answer.
    QVariant respond(const QVariantMap& box);

private:
    DialogScript* previous_ = nullptr;
    QList<ShownDialog> shown_;
    QList<std::function<QVariant(const ShownDialog&)>> answers_;
};

// For tests of modal windows: runs f on the next modal window (a Form shown with vbModal, a
// real message box) once it is shown and its modal loop is running, so that the test can type
// into it and close it while the code that showed it waits. Runs once.
//
//     ui::onNextModalWindow([](QWidget* w) { ... click its "Aceptar" ... });
//     ui::defaultInstance<Frm_Imprimir>().Show(ui::vbModal);
void onNextModalWindow(std::function<void(QWidget*)> f);

}  // namespace ui
