#pragma once

#include <QPageSize>

#include "PlatformExport.h"

// Paper sizes by the Windows paper-size numbers that settings files and callers use
// (1 Letter, 5 Legal, 8 A3, 9 A4, 11 A5, 14 Folio, ...).
namespace COMEX_PLATFORM_EXPORT printing {

// The page size of a Windows paper number; an invalid QPageSize for a number we do not know.
QPageSize pageSizeForPaper(int windowsPaper);

// The Windows paper number of a page size (compared by its dimensions), 0 when none matches.
int paperForPageSize(const QPageSize& size);

}  // namespace printing
