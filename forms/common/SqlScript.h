#pragma once

#include <QStringList>

namespace forms {

// The statements of a schema script that a component runs at its first start: each ends with
// ";" at the end of a line; "--" lines are comments.
QStringList sentenciasSql(const QString& script);

}  // namespace forms
