/*
 * Builds the report errors, giving each the source name "Report".
 */
#include "report/ReportErrors.h"

namespace report {

vb::Error reportError(long number, const QString& description) {
    return vb::Error(number, description, QStringLiteral("Report"));
}

}  // namespace report
