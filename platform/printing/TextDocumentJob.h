#pragma once

#include <QString>

#include "PlatformExport.h"

class QPrinter;
class QTextDocument;

namespace COMEX_PLATFORM_EXPORT printing {

// Prints a rich-text document on a QPrinter the caller has set up (a dialog, a queue, a file
// of the user's), routed as every job of the suite:
//  - while a Recorder is installed the job is recorded, each page a picture of the printable
//    area, and nothing reaches the printer;
//  - with $COMEX_PRINT_TO_PDF, or when `newPdfFile` (the PDF printer's own file name was
//    kept), the job becomes a new file in the PDF folder, as the PDF printer makes one a job;
//  - otherwise it goes to `printer` as it stands.
// vb::Error 482 when the job cannot be produced; a file reserved for it is removed again.
void printTextDocument(QPrinter& printer, const QTextDocument& document, const QString& jobName,
                       bool newPdfFile = false);

}  // namespace printing
