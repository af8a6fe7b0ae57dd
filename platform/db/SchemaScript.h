#pragma once

#include <QStringList>

#include "PlatformExport.h"

namespace COMEX_PLATFORM_EXPORT db {

class Connection;

// The statements of a schema or seed script, in order, each without its closing ";" and
// trimmed. A ";" ends a statement only outside quotes: 'texts' (with '' inside), "names" and
// [names] keep theirs. "--" comments (to the end of the line) and /* */ comments are dropped,
// wherever they stand; quotes inside them mean nothing. Empty statements (";;", a comment
// alone) are skipped, and the last statement needs no ";". Trigger bodies, whose statements
// end in ";" inside BEGIN ... END, are not supported.
QStringList scriptStatements(const QString& script);

// Runs every statement of the scripts, in order, in one transaction: either all of them take
// effect or, when one fails, none does, and its error (a vb::Error naming the statement's
// start) is raised. Inside a transaction the caller has begun, the statements join it and the
// caller commits or rolls back.
void runScripts(Connection& connection, const QStringList& scripts);

}  // namespace db
