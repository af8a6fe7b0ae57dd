#pragma once

#include <QString>
#include <Qt>

#include "PlatformExport.h"

class QWidget;

namespace COMEX_PLATFORM_EXPORT ui {

// Types keys into the control that has the focus in this program, as if the user typed them:
// the window's key preview, the controls' key events, Tab moving the focus, access keys
// ("&Guardar" answers "%G") all see them. Nothing happens when none of our windows is active:
// keys never go to other programs.
//
// VB syntax: "+" Shift, "^" Ctrl, "%" Alt for the next key or a "( )" group; "~" Enter;
// braces for named keys and repeats ("{TAB}", "+{TAB}", "{ENTER}", "{ESC}", "{F11}",
// "{DOWN 3}") and for characters that have a meaning ("{%}", "{G}", "%{5}").
// wait: the keys are processed (and what they trigger has run) before the call returns;
// otherwise they are queued and processed when the program next handles its events.
// Throws vb::Error 5 for a malformed string.
void sendKeys(const QString& keys, bool wait = false);

// True while keys sent without waiting are still to be typed. Keys the user types come after
// them, as they do in a keyboard buffer; a caller typing from code waits for this to be false.
bool keysQueued();

namespace detail {
// One keystroke (press and release) to a widget, through the application's event handling.
void deliverKeystroke(QWidget* target, int qtKey, Qt::KeyboardModifiers modifiers,
                      const QString& text);
}  // namespace detail

}  // namespace ui
