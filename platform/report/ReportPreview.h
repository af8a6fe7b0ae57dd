#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "PlatformExport.h"
#include "printing/PrintedDocument.h"
#include "ui/Form.h"

class QPainter;
class QPagedPaintDevice;
class QPrintPreviewWidget;
class QPushButton;

namespace COMEX_PLATFORM_EXPORT report {

class ReportJob;

// The preview of a designed report: its sheets as they will print, with "Imprimir" (the
// printer dialog, then the job on the printer chosen there) and "Exportar PDF" (a file the
// clerk names); Esc closes it. The window carries the report's name, so that a caller's
// window tests find it as they found the report's own window.
//
// The sheets are laid out once, when the window is made: the preview, the export and the
// count of pages show the same pages. Printing runs the job again on the chosen printer, whose
// printable area then places the sheet as any other job of the suite. Under the suite's
// print-to-PDF setting (headless runs) Imprimir asks nothing and writes the job's file into
// that folder, as every other print does.
//
// Errors of printing or export are shown in a box ("<number> - <description>", the critical
// icon, the window's caption as title) and leave the window open.
class ReportPreview : public ui::Form {
    Q_OBJECT
public:
    // Lays the job's sheets out (raising what the job raises) for a window named `name`.
    ReportPreview(std::unique_ptr<ReportJob> job, const QString& name, const QString& caption);
    ~ReportPreview() override;

    // A preview of the job shown modally: returns when the clerk closes it.
    static void showModal(std::unique_ptr<ReportJob> job, const QString& name,
                          const QString& caption);

    const printing::PrintedDocument& document() const { return document_; }
    int pageCount() const { return int(document_.pages.size()); }

    // Imprimir: the file written, when the job went to a PDF file; empty when the dialog was
    // cancelled or the job went to a printer. Raises the job's errors.
    QString print();
    // The previewed sheets into a PDF file at `file`; 482 when it cannot be written.
    void exportPdf(const QString& file) const;

protected:
    void Form_KeyDown(int& keyCode, int shift) override;

private:
    void askAndExport();
    void runShowingErrors(const std::function<void()>& action);
    // Every page of the document on `device`, from the sheet's corner.
    void paint(QPagedPaintDevice& device) const;

    std::unique_ptr<ReportJob> job_;
    printing::PrintedDocument document_;
    QPrintPreviewWidget* preview_;
    QPushButton* cmdImprimir;
    QPushButton* cmdExportar;
};

}  // namespace report
