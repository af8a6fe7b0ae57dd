#pragma once

#include <QString>

namespace forms {

// The number a clerk typed into an amount or position box: blanks around it dropped, "," and
// "." both taken as the decimal point whatever the locale, then read as VB's Val reads (up to
// the first character that cannot continue the number; 0 when none starts it). The locale's
// own conversion would read "250,5" as 2505 where "," groups thousands.
double numeroTecleado(const QString& text);

}  // namespace forms
