#include "report_mail/HtmlPrinting.h"

#include <QDir>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

#include "printing/Printer.h"
#include "printing/Printers.h"
#include "printing/TextDocumentJob.h"

namespace sorvenna {

namespace {

PrintDialogHook& dialogHook() {
    static PrintDialogHook hook;
    return hook;
}

bool showPrintDialog(QPrinter& printer, QWidget* parent) {
    if (const PrintDialogHook& hook = dialogHook())
        return hook(printer, parent);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Imprimir"));
    return dialog.exec() == QDialog::Accepted;
}

// The dialog opens on the printer the suite uses: a print queue, or the PDF printer's folder.
// Gives the file name offered for the PDF printer (empty for a queue).
QString preselectCurrentPrinter(QPrinter& printer, const QString& jobName) {
    const printing::PrinterInfo device = printing::CurrentPrinter().device();
    if (!device.isPdf) {
        printer.setPrinterName(device.deviceName);
        return {};
    }
    QString name = jobName;
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    const QString offered = QDir(printing::pdfFolder()).filePath(name + QStringLiteral(".pdf"));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(offered);
    return offered;
}

}  // namespace

void setPrintDialogHook(PrintDialogHook hook) {
    dialogHook() = std::move(hook);
}

bool printHtml(const QTextDocument& document, const QString& jobName, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(jobName);
    printer.setCreator(QStringLiteral("comex"));
    const QString offered = preselectCurrentPrinter(printer, jobName);
    if (!showPrintDialog(printer, parent))
        return false;
    // The PDF printer's own name for the file, kept by the user, becomes a new file, as the
    // PDF printer makes one per job; a file the user named is theirs to replace.
    const bool offeredKept = !offered.isEmpty() && printer.outputFormat() == QPrinter::PdfFormat &&
                             printer.outputFileName() == offered;
    printing::printTextDocument(printer, document, jobName, offeredKept);
    return true;
}

}  // namespace sorvenna
