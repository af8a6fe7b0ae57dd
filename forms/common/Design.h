#pragma once

#include <QString>
#include <initializer_list>

class QLineEdit;
class QWidget;

namespace forms {

class RecordFields;

// One control of a window as its design places it: kind, object name, caption, rectangle in
// twips on its container, the characters a clerk may type, its Tag and the table column it
// loads and saves.
struct Control {
    enum Kind {
        Label,      // a caption in the window's font
        Heading,    // a bold caption (Tahoma 8.25)
        Bold,       // a bold caption in the window's font
        Band,       // a bold caption centred on a grey band across a page
        Box,        // a one-line text box
        MultiLine,  // a multi-line text box (CR LF line ends)
        Check,      // a check box, its caption left of the box
    };
    Kind kind;
    const char* name = nullptr;     // as the window's code names it; none for a plain caption
    const char* caption = nullptr;  // UTF-8
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int maxLength = 0;             // typing stops there; 0: no limit
    const char* tag = nullptr;     // the control's Tag ("NTab", "BB", ...)
    const char* column = nullptr;  // the column of the record the control shows
};

// Creates the controls of `design` on `parent`, in the table's order (which is the tab order),
// and binds each one that names a column to `fields`, when given.
void build(QWidget* parent, std::initializer_list<Control> design, RecordFields* fields = nullptr);

// Lets a clerk type no more than `length` characters into `box` (0: no limit). Unlike a Qt
// maximum length, text put there by code stays whole, and a longer text already there may be
// shortened or edited but not lengthened: a stored value longer than the box is loaded and
// saved back as it was.
void limitTyping(QLineEdit* box, int length);

}  // namespace forms
