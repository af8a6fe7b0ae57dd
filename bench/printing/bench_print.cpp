// A 20-sheet certificate printed to the PDF printer as one print command (the certificate
// template, every box and goods row filled, the certificate's record selected from its
// database for every sheet, as the editor's print does), against Qt's PDF engine writing the
// same texts at the same places, in the same fonts, to one file.
#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include "harness/Bench.h"
#include "printing/Backend.h"
#include "printing/FontMap.h"
#include "printing/Printers.h"
#include "printing/Recorder.h"
#include "report/Formula.h"
#include "report/ReportJob.h"

namespace {

// Prints the sheets through a report job, and paints the same items with QPrinter for comparison.
// main first builds a database with one certificate and sets up a single job that serves all the
// prints. One print runs under a Recorder, and its documents become the input of paintWithQt, so
// the baseline needs no template or database. bench::medians then alternates the two sides,
// emptying the output folder before each. With "--pdf" the program makes one print, copies it out
// and ends without measuring.
constexpr const char* kOperation = "print a 20-sheet certificate to one PDF";

constexpr int kSheets = 20;

// Fills 170 formulas in slots 0 to 169: 21 box lines, 4 remarks, 125 goods cells and 20 norm
// cells. The slot counter moves on with each put, so the order of the calls decides the slots.
void fillSheet(report::ReportJob& job, int sheet) {
    int slot = 0;
    const auto put = [&](const QString& name, const QString& value) {
        job.setFormula(slot++, report::formulaText(name, value));
    };
    for (int f = 1; f <= 7; ++f)
        for (int l = 1; l <= 3; ++l)
            put(QStringLiteral("CAMPO%1_%2").arg(f).arg(l),
                bench::companyText(f + l) + QStringLiteral(" - línea %1").arg(l));
    for (int i = 1; i <= 4; ++i)
        put(QStringLiteral("OBS%1").arg(i),
            QStringLiteral("Mercadería embarcada en el puerto de Buenos Aires, hoja %1")
                .arg(sheet));
    for (int k = 1; k <= 25; ++k) {
        // Rows are numbered on across the sheets: sheet 0 has 1 to 25 and sheet 19 has 476 to 500.
        // Row 26 gives "26,5 KG" and "260,25".
        const int row = sheet * 25 + k;
        put(QStringLiteral("ORDEN%1").arg(k), QString::number(row));
        put(QStringLiteral("COD%1").arg(k), QStringLiteral("0201.30.00"));
        put(QStringLiteral("DEN%1").arg(k), bench::goodsText(row));
        put(QStringLiteral("PESO%1").arg(k), QStringLiteral("%1,5 KG").arg(row));
        put(QStringLiteral("VALOR%1").arg(k), QStringLiteral("%1,25").arg(row * 10));
    }
    for (int n = 1; n <= 10; ++n) {
        put(QStringLiteral("ORDNOR%1").arg(n), QString::number(n));
        put(QStringLiteral("NORMA%1").arg(n),
            QStringLiteral("Dec. CMC Nº 01/09, art. 3 inciso a) - ítem %1").arg(n));
    }
}

void printCertificate(report::ReportJob& job) {
    // The command spans all the sheets and is finished after the last one. The "--pdf" mode counts
    // on this, as it accepts exactly one output file.
    printing::PrintCommand command(QStringLiteral("Certificado 1-20 Frigorífico Núñez"));
    for (int sheet = 0; sheet < kSheets; ++sheet) {
        // Cleared so that each sheet starts from its own formulas; the report file, printer and
        // selection are set once in main.
        job.clearFormulas();
        fillSheet(job, sheet);
        job.printReport();
    }
    command.finish();
}

// Qt's PDF engine alone: the recorded texts of the same sheets, painted into one file.
void paintWithQt(const QList<printing::PrintedDocument>& sheets, const QString& path) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    // Recorded positions are measured from the corner of the paper; without full page, Qt would
    // shift them by the margins.
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter;
    if (!painter.begin(&printer))
        throw vb::Error(5, QStringLiteral("cannot write ") + path, QString());
    // Recorded rectangles are in millimetres. At 1200 dots per inch this is about 47.24, so 10 mm
    // becomes about 472 dots.
    const double dotsPerMm = printer.resolution() / 25.4;
    bool first = true;
    for (const printing::PrintedDocument& sheet : sheets) {
        for (const printing::PrintedPage& page : sheet.pages) {
            // The painter already starts on a page, so newPage is skipped once to avoid a blank
            // first sheet.
            if (!first)
                printer.newPage();
            first = false;
            for (const printing::PrintedItem& item : page.items) {
                const QRectF r(item.rect.x() * dotsPerMm, item.rect.y() * dotsPerMm,
                               item.rect.width() * dotsPerMm, item.rect.height() * dotsPerMm);
                if (item.kind == printing::PrintedItem::Picture) {
                    painter.drawImage(r, item.image);
                    continue;
                }
                QFont font(item.fontFamily);
                font.setPointSizeF(item.fontSize);
                font.setBold(item.bold);
                painter.setFont(font);
                // drawText at a point takes the baseline, while the rectangle gives the top, so
                // the ascent is added. It is measured for the printer, as font sizes in dots
                // depend on its resolution.
                painter.drawText(QPointF(r.x(), r.y() + QFontMetricsF(font, &printer).ascent()),
                                 item.text);
            }
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    qputenv("COMEX_PRINT_TO_PDF", dir.filePath(QStringLiteral("pdf")).toUtf8());
    QApplication app(argc, argv);
    try {
        const QString database = dir.filePath(QStringLiteral("certificados.mdb"));
        // The file is an SQLite database in spite of its extension.
        bench::createCertificatesDatabase(database);
        sqlite3* db = nullptr;
        sqlite3_open(database.toUtf8().constData(), &db);
        // This key must match the selection formula given to the job below.
        bench::exec(db,
                    "INSERT INTO CERTIFICADOS (NRO_CERTIFICADO, COD_TIPO, DESCRIPCION, FECHA) "
                    "VALUES ('1/20', 1, 'Embarque a Porto Alegre', '2026-03-05')");
        sqlite3_close(db);
        report::ReportJob job;
        job.setReportFileName(QStringLiteral(COMEX_SOURCE_DATA_DIR) +
                              QStringLiteral("/reports/CERTIFICADOMERCOSUR.RPT"));
        job.setPrinterName(printing::pdfPrinterName());
        job.setDatabase(database);
        job.setSelectionFormula(QStringLiteral("{Certificados.NRO_CERTIFICADO} = '1/20'"));
        // "--pdf <file>": one print, kept as <file>, to compare the output of two builds.
        if (argc == 3 && QByteArray(argv[1]) == "--pdf") {
            printCertificate(job);
            const QDir pdf(dir.filePath(QStringLiteral("pdf")));
            const QStringList files = pdf.entryList(QDir::Files);
            const QString target = QString::fromLocal8Bit(argv[2]);
            // Removed first because QFile::copy does not replace a file. The exit code is 0 only
            // if the print left exactly one file and the copy worked.
            QFile::remove(target);
            return files.size() == 1 && QFile::copy(pdf.filePath(files.first()), target) ? 0 : 1;
        }
        QList<printing::PrintedDocument> sheets;
        {
            // The inner block ends the recorder's life before the timed prints begin; the
            // documents are taken out while it still exists.
            printing::Recorder recorder;
            printCertificate(job);
            sheets = recorder.documents();
        }
        // Nearly empty sheets would make the comparison meaningless, so there must be one document
        // per sheet and at least 100 items on the first page.
        if (sheets.size() != kSheets || sheets.first().pages.first().items.size() < 100)
            throw vb::Error(5, QStringLiteral("the sheets were not filled"), QString());
        const QString baselineFile = dir.filePath(QStringLiteral("pdf/qt.pdf"));
        const bench::Pair p = bench::medians(
            kOperation, 11,
            [&] {
                // Runs before each side, outside the measured time. The baseline writes into this
                // folder too, so it is created if it does not exist.
                const QDir pdf(dir.filePath(QStringLiteral("pdf")));
                pdf.mkpath(QStringLiteral("."));
                for (const QString& file : pdf.entryList(QDir::Files))
                    QFile::remove(pdf.filePath(file));
            },
            [&] { printCertificate(job); }, [&] { paintWithQt(sheets, baselineFile); });
        bench::reportRatio(kOperation, p, 1.5);
    } catch (const vb::Error& e) {
        std::fprintf(stderr, "bench_print: %s\n", qPrintable(e.description()));
        return 1;
    }
    return 0;
}
