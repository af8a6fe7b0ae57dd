#pragma once

#include <QString>

#include "PlatformExport.h"
#include "vb/VbError.h"

namespace COMEX_PLATFORM_EXPORT db {

// The error numbers the data layer raises, as the system's code sees them (32-bit, signed).
enum DbErrorNumber : long {
    // The provider could not do what was asked (open, statement, compact, link): the
    // description tells why.
    kProviderError = -2147467259,  // 0x80004005
    kNoCurrentRecord = 3021,
    kItemNotFound = 3265,
    kNotSupported = 3251,
    kTransactionError = 3034,  // commit or rollback without a transaction
    kConnectionClosed = 3709,  // a statement on a connection that is not open
};

vb::Error noCurrentRecord(const QString& source);
vb::Error itemNotFound(const QString& source);
vb::Error notSupported(const QString& source);
vb::Error connectionClosed(const QString& source);

}  // namespace db
