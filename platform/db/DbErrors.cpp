/*
 * Builds the errors for common data-layer failures, pairing each number with a fixed text and
 * passing the caller's source through. The functions return the error instead of throwing it, so
 * raising it is left to the caller.
 */
#include "db/DbErrors.h"

namespace db {

vb::Error noCurrentRecord(const QString& source) {
    return vb::Error(kNoCurrentRecord,
                     QStringLiteral("Either BOF or EOF is True, or the current record has been "
                                    "deleted. Requested operation requires a current record."),
                     source);
}

vb::Error itemNotFound(const QString& source) {
    return vb::Error(kItemNotFound,
                     QStringLiteral("Item cannot be found in the collection corresponding to the "
                                    "requested name or ordinal."),
                     source);
}

vb::Error notSupported(const QString& source) {
    return vb::Error(kNotSupported,
                     QStringLiteral("Current Recordset does not support this operation."), source);
}

// Its number differs from kProviderError, so a handler can tell a closed connection from a failed
// statement.
vb::Error connectionClosed(const QString& source) {
    return vb::Error(kConnectionClosed,
                     QStringLiteral("The connection cannot be used to perform this operation. It "
                                    "is either closed or invalid in this context."),
                     source);
}

}  // namespace db
