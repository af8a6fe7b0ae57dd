/*
 * Shows message and input boxes and turns the outcome into VB answers. An installed DialogScript
 * is asked first, and its reply is returned without any Qt dialog being made. Otherwise the style
 * number is split by bit masks into buttons, icon, default button and modality, and the button
 * clicked is mapped back to its answer through the same list that created the buttons.
 */
#include "ui/MsgBox.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QVariant>

#include "ui/DialogScript.h"

namespace ui {

namespace {

QMessageBox::StandardButton standardOf(int answer) {
    switch (answer) {
        case vbOK:
            return QMessageBox::Ok;
        case vbCancel:
            return QMessageBox::Cancel;
        case vbAbort:
            return QMessageBox::Abort;
        case vbRetry:
            return QMessageBox::Retry;
        case vbIgnore:
            return QMessageBox::Ignore;
        case vbYes:
            return QMessageBox::Yes;
        default:
            return QMessageBox::No;
    }
}

// The window that was active gets the focus back when the box closes, as on the system.
void restoreActive(const QPointer<QWidget>& window) {
    // The window may have been destroyed or hidden while the box ran its event loop, and a modal
    // widget that is still active keeps the focus.
    if (window && window->isVisible() && !QApplication::activeModalWidget()) {
        window->activateWindow();
    }
}

}  // namespace

namespace detail {

// Gives the inline appTitle in the header its fallback, so the header needs no Qt application
// class.
QString applicationName() {
    return QCoreApplication::applicationName();
}

}  // namespace detail

QList<int> msgBoxButtons(int style) {
    // The low three bits choose the buttons. Style 292 (4 + 32 + 256) gives 292 & 7 = 4, Yes and
    // No; the unassigned values 6 and 7 give OK alone, so the list is never empty.
    switch (style & 7) {
        case vbOKCancel:
            return {vbOK, vbCancel};
        case vbAbortRetryIgnore:
            return {vbAbort, vbRetry, vbIgnore};
        case vbYesNoCancel:
            return {vbYes, vbNo, vbCancel};
        case vbYesNo:
            return {vbYes, vbNo};
        case vbRetryCancel:
            return {vbRetry, vbCancel};
        default:
            return {vbOK};
    }
}

int detail::showMsgBox(const QString& prompt, int style, const QString& shownTitle) {
    if (DialogScript* s = DialogScript::installed()) {
        const QVariantMap box{{QStringLiteral("kind"), QStringLiteral("MsgBox")},
                              {QStringLiteral("prompt"), prompt},
                              {QStringLiteral("title"), shownTitle},
                              {QStringLiteral("style"), style}};
        // The reply is not checked against the box's buttons; one that does not convert to a
        // number comes back as 0, which is no VbMsgBoxResult.
        return s->respond(box).toInt();
    }
    QMessageBox box;
    box.setWindowTitle(shownTitle);
    box.setText(prompt);
    // Without this Qt guesses the format, and a prompt containing tags could be shown as rich
    // text.
    box.setTextFormat(Qt::PlainText);
    // The masked value is compared whole, because vbExclamation (48) is the sum of the bits of
    // vbCritical (16) and vbQuestion (32).
    switch (style & 0x70) {
        case vbCritical:
            box.setIcon(QMessageBox::Critical);
            break;
        case vbQuestion:
            box.setIcon(QMessageBox::Question);
            break;
        case vbExclamation:
            box.setIcon(QMessageBox::Warning);
            break;
        case vbInformation:
            box.setIcon(QMessageBox::Information);
            break;
        default:
            break;
    }
    const QList<int> answers = msgBoxButtons(style);
    for (int answer : answers) {
        box.addButton(standardOf(answer));
    }
    // Style 292 has the 256 bit and not the 512 bit, so the index is 1 and No is the default. An
    // index past the last button, as with OK alone, leaves the default to Qt.
    const int defaultIndex = (style & vbDefaultButton3) ? 2 : ((style & vbDefaultButton2) ? 1 : 0);
    if (defaultIndex < answers.size()) {
        box.setDefaultButton(standardOf(answers.at(defaultIndex)));
    }
    if (answers.contains(vbCancel)) {
        box.setEscapeButton(QMessageBox::Cancel);
    } else if (answers.size() == 1) {
        box.setEscapeButton(QMessageBox::Ok);
    }
    if (style & vbSystemModal) {
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    }
    const QPointer<QWidget> before(QApplication::activeWindow());
    box.exec();
    restoreActive(before);
    QAbstractButton* clicked = box.clickedButton();
    for (int answer : answers) {
        if (clicked && clicked == box.button(standardOf(answer))) {
            return answer;
        }
    }
    // Reached when no button of the list was clicked; the result is still one of the style's own
    // answers.
    return answers.contains(vbCancel) ? vbCancel : answers.first();
}

QString detail::showInputBox(const QString& prompt, const QString& shownTitle,
                             const QString& defaultText) {
    if (DialogScript* s = DialogScript::installed()) {
        const QVariantMap box{{QStringLiteral("kind"), QStringLiteral("InputBox")},
                              {QStringLiteral("prompt"), prompt},
                              {QStringLiteral("title"), shownTitle},
                              {QStringLiteral("default"), defaultText}};
        return s->respond(box).toString();
    }
    QInputDialog dialog;
    dialog.setWindowTitle(shownTitle);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    const QPointer<QWidget> before(QApplication::activeWindow());
    const bool accepted = dialog.exec() == QDialog::Accepted;
    restoreActive(before);
    return accepted ? dialog.textValue() : QString();
}

}  // namespace ui
