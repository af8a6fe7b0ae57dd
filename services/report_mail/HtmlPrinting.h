#pragma once

#include <QString>
#include <functional>

class QPrinter;
class QTextDocument;
class QWidget;

namespace sorvenna {

// Shows the print dialog on `printer`; true when the user chose to print. Tests put their own
// in place of the dialog (an empty function brings the dialog back).
using PrintDialogHook = std::function<bool(QPrinter& printer, QWidget* parent)>;
void setPrintDialogHook(PrintDialogHook hook);

// Prints a rich-text document as a browser prints a page: the print dialog comes first,
// opened on the suite's current printer, and the job goes where the user sends it. When all
// printing goes to PDF files ($COMEX_PRINT_TO_PDF) the job becomes a file in that folder, and
// while a printing::Recorder is installed it is recorded there (each page as a picture).
// False when the user cancelled the dialog; vb::Error 482 when the job cannot be produced.
bool printHtml(const QTextDocument& document, const QString& jobName, QWidget* parent);

}  // namespace sorvenna
