// The two form components' prints as a clerk waits for them, against Qt's PDF engine doing the
// same drawing:
//  - the note form: 1, 10 and 50 pages through the print library, each over the scanned form
//    and with 25 lines of text, against QPdfWriter drawing the same picture and the same texts;
//  - the certificate of origin: 1, 10 and 50 pages, each its own job of fifteen texts (as the
//    component sends them), against QPdfWriter writing the same pages into one file;
//  - the same one-page note print repeated 10 times in one process: the 10th against the 1st
//    (the print library and the printer object keep nothing from one print to the next; the
//    status window's log, which the certificate of origin keeps for the whole run, is checked by
//    its own test).
// Every run checks that it wrote the pages it was asked for, and fails loudly when it did not.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "DocumentCalls.h"
#include "automation/Registry.h"
#include "harness/Bench.h"
#include "printing/Backend.h"
#include "printing/FontMap.h"
#include "printing/Printer.h"
#include "printing/Printers.h"
#include "quillan2/Cls_Main.h"
#include "ui/DialogScript.h"
#include "ui/MsgBox.h"
#include "vb/VbError.h"

namespace {

QString g_folder;   // where the PDF files go
QString g_picture;  // the scanned form

QString line(int page, int n) {
    return QStringLiteral("Renglon %1 de la hoja %2 de la nota multiple, texto del presentante")
        .arg(n)
        .arg(page);
}

void emptyFolder() {
    QDir folder(g_folder);
    folder.mkpath(QStringLiteral("."));
    for (const QString& file : folder.entryList(QDir::Files))
        QFile::remove(folder.filePath(file));
}

// The pages of every PDF file in the folder; throws unless they add up to `expected` in
// `files` files.
void checkPages(int expected, int files) {
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
    const QDir folder(g_folder);
    const QStringList names = folder.entryList({QStringLiteral("*.pdf")}, QDir::Files);
    int pages = 0;
    for (const QString& name : names) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        pages += int(QString::fromLatin1(file.readAll()).count(page));
    }
    if (pages != expected || names.size() != files)
        throw std::runtime_error(QStringLiteral("%1 pages in %2 files written, %3 in %4 expected")
                                     .arg(pages)
                                     .arg(names.size())
                                     .arg(expected)
                                     .arg(files)
                                     .toStdString());
}

void notePrint(int pages) {
    DocumentCalls doc(automation::Object::adopt(quillan2::createClass(QStringLiteral("Cls_Main"))));
    doc.setPrinter(printing::pdfPrinterName());
    for (int p = 1; p <= pages; ++p) {
        doc.newPage();
        doc.area(204, 285);
        doc.addImage(g_picture, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("177"),
                     QStringLiteral("256"));
        for (int n = 1; n <= 25; ++n)
            doc.addText(line(p, n), QStringLiteral("10"), QString::number(40 + 8 * n),
                        QStringLiteral("Courier New"), QStringLiteral("9"));
    }
    doc.imprimir(false);  // no printer dialog: the paper as the printer has it
}

void notePrintWithQt(int pages) {
    QPdfWriter writer(QDir(g_folder).filePath(QStringLiteral("qt.pdf")));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(1200);
    QPainter painter(&writer);
    const double dpm = writer.resolution() / 25.4;
    const QImage image(g_picture);
    painter.setFont(printing::makeFont(QStringLiteral("Courier New"), 9));
    for (int p = 1; p <= pages; ++p) {
        if (p > 1)
            writer.newPage();
        painter.drawImage(QRectF(13.5 * dpm, 0, 177 * dpm, 256 * dpm), image);
        for (int n = 1; n <= 25; ++n)
            painter.drawText(QPointF(23.5 * dpm, (40 + 8 * n) * dpm), line(p, n));
    }
}

const char* const kFields[] = {"Productor",  "Importador", "Consignatario", "Puerto",
                               "Chile",      "Camion",     "Factura",       "F-1",
                               "01/02/2026", "articulos",  "normas",        "Observaciones",
                               "Argentina",  "ACE 35",     "03/02/2026"};

// One page of the certificate: its own job, as the component prints each page.
void certificatePage(printing::Printer& printer, int page) {
    printer.setScaleMode(printing::Printer::Millimetres);
    printer.setFontName(QStringLiteral("Courier"));
    printer.setFontSize(10);
    int y = 5;
    for (const char* field : kFields) {
        printer.setCurrentX(5);
        printer.setCurrentY(y);
        printer.print(QString::fromLatin1(field) + QStringLiteral(" %1").arg(page));
        y += 17;
    }
    printer.endDoc();
}

void certificatePrint(int pages) {
    printing::PrintCommand command(QStringLiteral("certificado"));
    printing::Printer printer(*printing::findPrinter(printing::pdfPrinterName()));
    for (int p = 1; p <= pages; ++p)
        certificatePage(printer, p);
    command.finish();
}

void certificatePrintWithQt(int pages) {
    QPdfWriter writer(QDir(g_folder).filePath(QStringLiteral("qt.pdf")));
    writer.setPageSize(QPageSize(QPageSize::Letter));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(1200);
    QPainter painter(&writer);
    const double dpm = writer.resolution() / 25.4;
    const QFont font = printing::makeFont(QStringLiteral("Courier"), 10);
    painter.setFont(font);
    const double ascent = QFontMetricsF(font, &writer).ascent();
    for (int p = 1; p <= pages; ++p) {
        if (p > 1)
            writer.newPage();
        int y = 5;
        for (const char* field : kFields) {
            painter.drawText(QPointF(5 * dpm, y * dpm + ascent),
                             QString::fromLatin1(field) + QStringLiteral(" %1").arg(p));
            y += 17;
        }
    }
}

void pair(const char* name, int pages, int files, const std::function<void(int)>& figure,
          const std::function<void(int)>& baseline, double goal) {
    // Each side once outside the measure, its pages checked: code and fonts loaded as for a
    // clerk who has printed before.
    emptyFolder();
    figure(pages);
    checkPages(pages, files);
    emptyFolder();
    baseline(pages);
    checkPages(pages, 1);
    const bench::Pair p = bench::medians(
        name, pages >= 50 ? 5 : 9, emptyFolder, [&] { figure(pages); }, [&] { baseline(pages); });
    checkPages(pages, files);
    bench::reportRatio(name, p, goal);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    g_folder = dir.filePath(QStringLiteral("pdf"));
    qputenv("COMEX_PRINT_TO_PDF", g_folder.toUtf8());
    qputenv("COMEX_HOME", dir.filePath(QStringLiteral("home")).toUtf8());
    qputenv("COMEX_SETTINGS_DIR", dir.filePath(QStringLiteral("settings")).toUtf8());
    QApplication app(argc, argv);
    // A message box would wait for a clerk: answer it, and say so.
    ui::DialogScript script;
    script.answerWith([](const ui::ShownDialog& shown) {
        std::fprintf(stderr, "bench_forms_print: message \"%s\" answered\n",
                     qPrintable(shown.prompt));
        return QVariant(int(ui::vbOK));
    });
    try {
        const automation::RegistrationResult ini =
            automation::registerComponent(QStringLiteral(KETTRIN_PLUGIN));
        if (!ini.ok)
            throw std::runtime_error(ini.error.toStdString());
        g_picture = dir.filePath(QStringLiteral("prld2.crn"));
        writeFormPicture(g_picture);
        static const char* const noteNames[] = {"note form print, 1 page, vs Qt's PDF engine",
                                                "note form print, 10 pages, vs Qt's PDF engine",
                                                "note form print, 50 pages, vs Qt's PDF engine"};
        static const char* const certificateNames[] = {
            "certificate of origin print, 1 page, vs Qt's PDF engine",
            "certificate of origin print, 10 pages, vs Qt's PDF engine",
            "certificate of origin print, 50 pages, vs Qt's PDF engine"};
        const int sizes[] = {1, 10, 50};
        for (int i = 0; i < 3; ++i)
            pair(noteNames[i], sizes[i], 1, notePrint, notePrintWithQt, 1.5);
        for (int i = 0; i < 3; ++i)
            pair(certificateNames[i], sizes[i], 1, certificatePrint, certificatePrintWithQt, 1.5);

        // The same print ten times in one run: the tenth against the first.
        const char* kRepeat = "10th note print of a run vs its 1st";
        emptyFolder();
        if (bench::counting()) {
            bench::counted("baseline", kRepeat, [] { notePrint(1); });
            for (int i = 2; i < 10; ++i)
                notePrint(1);
            bench::counted("figure", kRepeat, [] { notePrint(1); });
            checkPages(10, 10);
        } else {
            std::vector<double> first, tenth;
            for (int run = 0; run < 5; ++run) {
                emptyFolder();
                first.push_back(bench::elapsedMs([] { notePrint(1); }));
                for (int i = 2; i < 10; ++i)
                    notePrint(1);
                tenth.push_back(bench::elapsedMs([] { notePrint(1); }));
                checkPages(10, 10);
            }
            bench::reportRatio(kRepeat, {bench::median(tenth), bench::median(first)}, 1.05);
        }
    } catch (const vb::Error& e) {
        std::fprintf(stderr, "bench_forms_print: %s\n", qPrintable(e.description()));
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_forms_print: %s\n", e.what());
        return 1;
    }
    return 0;
}
