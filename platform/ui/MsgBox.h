#pragma once

#include <QString>

#include "PlatformExport.h"

namespace COMEX_PLATFORM_EXPORT ui {

// Buttons, icon, default button and modality of a message box, added together.
enum VbMsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
    vbApplicationModal = 0,
    vbSystemModal = 4096,
};

// The button that closed a message box.
enum VbMsgBoxResult : int {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7,
};

namespace detail {
COMEX_PER_COMPONENT inline QString& appTitleSetting() {
    static QString title;
    return title;
}
QString applicationName();
int showMsgBox(const QString& prompt, int style, const QString& title);
QString showInputBox(const QString& prompt, const QString& title, const QString& defaultText);
}  // namespace detail

// The program's (or component's) title that boxes carry when the caller gives none; the
// application name until set. Each component loaded into a program has its own, as VB's App.
COMEX_PER_COMPONENT inline void setAppTitle(const QString& title) {
    detail::appTitleSetting() = title;
}
COMEX_PER_COMPONENT inline QString appTitle() {
    const QString& title = detail::appTitleSetting();
    return title.isNull() ? detail::applicationName() : title;
}

// A modal message box. A null title means the program's title; an empty one is shown empty.
// Closing the box with Esc answers its Cancel button (OK on an OK-only box).
// Under a DialogScript nothing is shown: the script records the box and gives the answer.
COMEX_PER_COMPONENT inline int MsgBox(const QString& prompt, int style = vbOKOnly,
                                      const QString& title = QString()) {
    return detail::showMsgBox(prompt, style, title.isNull() ? appTitle() : title);
}

// A modal box asking for one line of text: the text typed, or "" when cancelled.
COMEX_PER_COMPONENT inline QString InputBox(const QString& prompt, const QString& title = QString(),
                                            const QString& defaultText = QString()) {
    return detail::showInputBox(prompt, title.isNull() ? appTitle() : title, defaultText);
}

// The buttons of a style, in the order the box shows them (VB answers).
QList<int> msgBoxButtons(int style);

}  // namespace ui
