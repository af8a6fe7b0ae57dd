#pragma once

#include "brovel/clsBrovenza.h"
#include "db/Recordset.h"
#include "vb/VbError.h"

namespace brovel {

// Raised by a save that finds the stored request no longer as the editor loaded it.
class ChangedElsewhere : public vb::Error {
public:
    ChangedElsewhere();
};

// The only reader and writer of the request database. Each call opens its own connection and
// closes it before returning, on success and on failure; failures are raised unchanged.
class clsABMBrovenza {
public:
    // Every request, by internal number (as text).
    db::Recordset List();
    // The request with its items in the order they were saved; error 1 "La solicitud
    // particular no existe." when no row has the id.
    clsBrovenza GetById(qint32 pId);
    // Writes the request and replaces its items in one transaction; a new request (Id 0) gets
    // its id, which is returned and left in pBrovenza.Id. With pLoaded, a modify first checks,
    // inside that transaction, that the stored request and its items are still what was
    // loaded: ChangedElsewhere when another station saved it since, error 1 when it was
    // deleted; nothing is written then.
    qint32 Save(clsBrovenza& pBrovenza, const clsBrovenza* pLoaded = nullptr);
    // Removes the request and its items together; an unknown id changes nothing.
    void Delete(qint32 pId);
};

}  // namespace brovel
