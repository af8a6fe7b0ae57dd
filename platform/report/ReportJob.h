#pragma once

#include <QList>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>

#include "PlatformExport.h"
#include "db/Recordset.h"
#include "printing/PrintedDocument.h"
#include "printing/Printer.h"
#include "printing/Printers.h"

namespace COMEX_PLATFORM_EXPORT report {

// The report control's stand-in. The caller names a template (ReportFileName), the record to
// print (SelectionFormula), the values of named formulas (Formulas[slot] = "NAME = 'value'"),
// the printer, copies and margins, and prints; every PrintReport is one print job of the
// template's page(s) in CopiesToPrinter copies. Settings stay until changed, as on the
// control. Failures raise vb::Error (numbers in ReportErrors.h) naming what is at fault.
//
// Record source: setDatabase() names either an open QSqlDatabase connection (by connection
// name) or a database file: an SQLite path, or a Jet-style connection string
// "...;Data Source=<file>" whose file is opened as SQLite, read-only. Or, as a designed report
// bound to a recordset, setDataSource() hands the rows themselves: see there.
class ReportJob {
public:
    // A job that, when its printer names none, prints on the current printer of the program or
    // component that makes it.
    COMEX_PER_COMPONENT ReportJob() : ReportJob(printing::CurrentPrinter()) {}
    explicit ReportJob(const printing::Printer& fallback);
    ~ReportJob();
    ReportJob(const ReportJob&) = delete;
    ReportJob& operator=(const ReportJob&) = delete;

    // Full path of the template; "\" separators and the letter case of every part are
    // forgiven. When the folder lacks it, the default template of the same name (data/reports
    // of the installation) is used.
    void setReportFileName(const QString& path) { reportFileName_ = path; }
    QString reportFileName() const { return reportFileName_; }

    void setSelectionFormula(const QString& formula) { selection_ = formula; }
    QString selectionFormula() const { return selection_; }

    // Formulas(slot): "NAME = 'value'", or empty text to clear the slot.
    void setFormula(int slot, const QString& text);
    QString formula(int slot) const { return formulas_.value(slot); }
    void clearFormulas() { formulas_.clear(); }

    // The printer by driver, device and port; the device name chooses it. A name no printer
    // has, or none, prints on the fallback printer (the caller's printing::CurrentPrinter()).
    void setPrinterDriver(const QString& driver) { printerDriver_ = driver; }
    void setPrinterName(const QString& device) { printerName_ = device; }
    void setPrinterPort(const QString& port) { printerPort_ = port; }
    QString printerDriver() const { return printerDriver_; }
    QString printerName() const { return printerName_; }
    QString printerPort() const { return printerPort_; }

    void setCopiesToPrinter(int copies);  // 1 or more (error 380 otherwise)
    int copiesToPrinter() const { return copies_; }

    // Margins in twips. Left and top move the whole print right and down, so a clerk can
    // nudge it onto the pre-printed form; right and bottom are kept for the caller's sake
    // (positions on a pre-printed form are fixed, nothing is squeezed).
    void setLeftMargin(int twips) { left_ = twips; }
    void setTopMargin(int twips) { top_ = twips; }
    void setRightMargin(int twips) { right_ = twips; }
    void setBottomMargin(int twips) { bottom_ = twips; }
    int leftMargin() const { return left_; }
    int topMargin() const { return top_; }
    int rightMargin() const { return right_; }
    int bottomMargin() const { return bottom_; }

    // 1: the printer. Every destination prints on the printer: a preview is a window of its
    // own (ReportPreview) that the caller shows.
    void setDestination(int destination) { destination_ = destination; }
    int destination() const { return destination_; }

    void setDatabase(const QString& connectionNameOrFile);
    QString database() const { return database_; }

    // Rows held in memory as the report's data: the detail band lists every row, from the
    // first, in the recordset's order (the band's order, link and group are not applied, and
    // neither the selection nor the database is read); its columns name the fields, without
    // regard to case, under the band's table name; a field the rows lack, or a Null, prints
    // nothing. A closed recordset (db::Recordset()) takes the data source away again.
    void setDataSource(const db::Recordset& rows) { dataSource_ = rows; }
    bool hasDataSource() const { return dataSource_.isOpen(); }

    // Prints one job. Action = 1 does the same.
    void printReport();
    void setAction(int action);

    // The sheets the job would print, laid out as printReport() lays them out but kept here
    // instead of printed (for a preview): positions from the sheet's top-left corner, with
    // the margins. Raises what printReport() raises; the last job's results stay as they were.
    printing::PrintedDocument layOut();

    // The template file the last job used, the device it went to and, for a PDF, its file.
    QString lastTemplateFile() const { return lastTemplate_; }
    QString lastDeviceName() const { return lastDevice_; }
    QString lastOutputFile() const { return lastOutput_; }

private:
    void run(const printing::PrinterInfo& device);
    QList<QList<QSqlRecord>> dataSourceEntries() const;

    const printing::Printer* fallback_;
    QString resolveTemplate() const;
    QSqlDatabase openDatabase();
    printing::PrinterInfo chooseDevice() const;

    QString reportFileName_;
    QString selection_;
    QMap<int, QString> formulas_;
    QString printerDriver_;
    QString printerName_;
    QString printerPort_;
    int copies_ = 1;
    int left_ = 0;
    int top_ = 0;
    int right_ = 0;
    int bottom_ = 0;
    int destination_ = 1;
    QString database_;
    db::Recordset dataSource_;
    QString ownConnection_;
    QString lastTemplate_;
    QString lastDevice_;
    QString lastOutput_;
};

}  // namespace report
