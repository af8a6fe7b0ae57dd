// A 20-sheet certificate printed to the PDF printer as one print command (the certificate
// template, every box and goods row filled), against Qt's PDF engine writing the same texts at
// the same places, in the same fonts, to one file.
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

constexpr int kSheets = 20;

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
    printing::PrintCommand command(QStringLiteral("Certificado 1-20 Frigorífico Núñez"));
    for (int sheet = 0; sheet < kSheets; ++sheet) {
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
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&printer);
    const double dotsPerMm = printer.resolution() / 25.4;
    bool first = true;
    for (const printing::PrintedDocument& sheet : sheets) {
        for (const printing::PrintedPage& page : sheet.pages) {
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
    qputenv("COMEX_PRINT_TO_PDF", dir.path().toUtf8());
    QApplication app(argc, argv);
    try {
        report::ReportJob job;
        job.setReportFileName(QStringLiteral(COMEX_SOURCE_DATA_DIR) +
                              QStringLiteral("/reports/CERTIFICADOMERCOSUR.RPT"));
        job.setPrinterName(printing::pdfPrinterName());
        QList<printing::PrintedDocument> sheets;
        {
            printing::Recorder recorder;
            printCertificate(job);
            sheets = recorder.documents();
        }
        const QString baselineFile = dir.filePath(QStringLiteral("qt.pdf"));
        const bench::Pair p = bench::medians(
            7,
            [&] {
                QDir(dir.path()).removeRecursively();
                QDir().mkpath(dir.path());
            },
            [&] { printCertificate(job); }, [&] { paintWithQt(sheets, baselineFile); });
        bench::reportRatio("print a 20-sheet certificate to one PDF", p, 1.5);
    } catch (const vb::Error& e) {
        std::fprintf(stderr, "bench_print: %s\n", qPrintable(e.description()));
        return 1;
    }
    return 0;
}
