#pragma once

#include <QString>

#include "PlatformExport.h"

namespace COMEX_PLATFORM_EXPORT report {

struct Formula {
    QString name;
    QString value;
};

// Reads a formula slot's text "NAME = 'value'" (apostrophes inside the value doubled; a value
// in double quotes, with doubled double quotes, is read the same way) into its name and value.
// Raises kFormulaInvalid for anything else.
Formula parseFormula(const QString& text);

// The slot text that gives `name` the value `value`: the inverse of parseFormula.
QString formulaText(const QString& name, const QString& value);

}  // namespace report
