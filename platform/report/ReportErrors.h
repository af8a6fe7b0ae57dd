#pragma once

#include <QString>

#include "PlatformExport.h"
#include "vb/VbError.h"

// The errors a report job raises (vb::Error numbers), each with a description naming the
// template, formula or statement at fault.
namespace COMEX_PLATFORM_EXPORT report {

enum ErrorNumber : long {
    kTemplateNotFound = 53,     // the report file does not exist (VB's "File not found")
    kTemplateInvalid = 20001,   // the report file is not a template we can read
    kSelectionInvalid = 20002,  // the selection formula is outside what we understand
    kFormulaInvalid = 20003,    // a formula slot is not NAME = 'value'
    kDatabaseFailed = 20004,    // the record source cannot be opened or read
};

vb::Error reportError(long number, const QString& description);

}  // namespace report
