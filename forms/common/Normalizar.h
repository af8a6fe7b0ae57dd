#pragma once

#include <QString>

namespace forms {

// A typed document or data-set name made fit to be a file name inside its folder: each
// backslash, slash, colon, asterisk, question mark, double quote, angle bracket and vertical
// bar becomes a blank, then the blanks around it go. Empty: nothing usable was typed.
QString Normalizar(const QString& nombre);

}  // namespace forms
