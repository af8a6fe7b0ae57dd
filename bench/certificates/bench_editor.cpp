// What a clerk waits for in the certificate editor, on a certificate of 500 goods rows (20
// sheets), each against what the same work costs written by hand:
//  - opening it from the program: the editor loaded and its goods tab painted, against raw
//    SQLite reading the goods rows into a plain QTableWidget that is then painted;
//  - saving a change with the Guardar button, against the same transaction through SQLite's
//    C API (the version row taken and read, the header row compared, replaced and counted);
//  - printing it with the print button to one PDF of 20 sheets, against Qt's PDF engine drawing
//    the texts and pictures the print drew.
// Each run checks that both sides did their work (rows shown, row written, pages written) and
// the program fails when one did not.
#include <QApplication>
#include <QCheckBox>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTableWidget>

#include "CertificatesProgram.h"
#include "mercosur/Certificados.h"
#include "printing/Recorder.h"
#include "shell/Windows.h"
#include "shell/frmImpresora.h"
#include "ui/DialogScript.h"
#include "ui/ListView.h"
#include "ui/MsgBox.h"
#include "ui/TabStrip.h"

namespace {

constexpr const char* kOpen = "open a certificate of 500 goods rows, goods tab painted";
constexpr const char* kSave = "save a change to a 500-row certificate with Guardar";
constexpr const char* kPrint = "print a 20-sheet certificate to one PDF";

void fail(const QString& what) {
    throw std::runtime_error(what.toStdString());
}

// --- Open --------------------------------------------------------------------------------------

mercosur::Certificados& editor() {
    return ui::defaultInstance<mercosur::Certificados>();
}

// As the list's Enter opens it: the window made, activated (which loads it), and the clerk's
// move to the goods tab painted.
void openCertificate() {
    ModIni::gTipo = 1;
    ModIni::gNroCertificado = bench::kCertificate;
    shell::abrirEditor(1, true, bench::kCertificate, QString());
    mercosur::Certificados& e = editor();
    bench::activated(e);
    bench::waitUntil([&e] { return e.lvDetalles->itemCount() == bench::kGoodsRows; },
                     "the goods rows loaded");
    bench::FirstPaint painted(QStringLiteral("lvDetalles"));
    e.TabCarga->setTab(1);
    painted.wait();
}

struct RawOpen {
    sqlite3* db = nullptr;

    explicit RawOpen(const QString& file) {
        if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) !=
            SQLITE_OK)
            fail(QStringLiteral("cannot open ") + file);
    }
    ~RawOpen() { sqlite3_close(db); }

    // The goods rows read into a plain table, a window made and painted as the editor is.
    int open() {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db,
                           "SELECT NRO_ORDEN, CODIGOS, DENOMINACION, PESO, VALOR, INGRESO, "
                           "GRUPO_ORDEN FROM DETALLE_DENOMINACION WHERE NRO_CERTIFICADO = ? "
                           "ORDER BY PAGINA, GRUPO_ORDEN, INGRESO",
                           -1, &s, nullptr);
        const QByteArray nro = bench::kCertificate.toUtf8();
        sqlite3_bind_text(s, 1, nro.constData(), -1, SQLITE_STATIC);
        QTableWidget table(0, 7);
        table.setObjectName(QStringLiteral("raw"));
        table.resize(1000, 700);
        while (sqlite3_step(s) == SQLITE_ROW) {
            const int row = table.rowCount();
            table.insertRow(row);
            for (int c = 0; c < 7; ++c)
                table.setItem(row, c,
                              new QTableWidgetItem(QString::fromUtf8(
                                  reinterpret_cast<const char*>(sqlite3_column_text(s, c)))));
        }
        sqlite3_finalize(s);
        bench::FirstPaint painted(QStringLiteral("raw"));
        table.show();
        painted.wait();
        return table.rowCount();
    }
};

void benchOpen(const QString& file) {
    RawOpen raw(file);
    // The editor's code and fonts loaded once, as for a clerk.
    openCertificate();
    ui::unload<mercosur::Certificados>();
    int rawRows = raw.open();
    const bench::Pair p = bench::medians(
        kOpen, 9, {},
        [] {
            openCertificate();
            ui::unload<mercosur::Certificados>();
        },
        [&] { rawRows = raw.open(); });
    if (rawRows != bench::kGoodsRows)
        fail(QStringLiteral("the plain table showed %1 rows").arg(rawRows));
    bench::reportRatio(kOpen, p, 2.0);
}

// --- Save --------------------------------------------------------------------------------------

// The certificate's header row as stored, column by column.
QStringList storedHeader(sqlite3* db) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT * FROM CERTIFICADOS WHERE NRO_CERTIFICADO = ?", -1, &s, nullptr);
    const QByteArray nro = bench::kCertificate.toUtf8();
    sqlite3_bind_text(s, 1, nro.constData(), -1, SQLITE_STATIC);
    QStringList values;
    if (sqlite3_step(s) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(s); ++c)
            values << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, c)));
    }
    sqlite3_finalize(s);
    return values;
}

qint64 storedVersion(sqlite3* db) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT VERSION FROM CERTIFICADOS_VERSION WHERE NRO_CERTIFICADO = ?", -1,
                       &s, nullptr);
    const QByteArray nro = bench::kCertificate.toUtf8();
    sqlite3_bind_text(s, 1, nro.constData(), -1, SQLITE_STATIC);
    const qint64 v = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int64(s, 0) : -1;
    sqlite3_finalize(s);
    return v;
}

// The program's save by hand: the same statements in one transaction, each compiled once.
struct RawSave {
    sqlite3* db = nullptr;
    QStringList columns;
    sqlite3_stmt* lock = nullptr;
    sqlite3_stmt* version = nullptr;
    sqlite3_stmt* current = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* insert = nullptr;
    sqlite3_stmt* bump = nullptr;

    sqlite3_stmt* prepare(const QString& sql) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &s, nullptr) != SQLITE_OK)
            fail(QString::fromUtf8(sqlite3_errmsg(db)));
        return s;
    }

    explicit RawSave(const QString& file) {
        sqlite3_open(file.toUtf8().constData(), &db);
        sqlite3_busy_timeout(db, 5000);
        sqlite3_stmt* names = prepare(QStringLiteral("SELECT * FROM CERTIFICADOS LIMIT 0"));
        QStringList marks;
        for (int c = 0; c < sqlite3_column_count(names); ++c) {
            columns << QString::fromUtf8(sqlite3_column_name(names, c));
            marks << QStringLiteral("?");
        }
        sqlite3_finalize(names);
        lock = prepare(QStringLiteral(
            "INSERT INTO CERTIFICADOS_VERSION (NRO_CERTIFICADO, VERSION) VALUES (?, 0) ON "
            "CONFLICT (NRO_CERTIFICADO) DO UPDATE SET VERSION = CERTIFICADOS_VERSION.VERSION"));
        version = prepare(QStringLiteral(
            "SELECT (SELECT COUNT(*) FROM CERTIFICADOS WHERE NRO_CERTIFICADO = ?), (SELECT "
            "VERSION FROM CERTIFICADOS_VERSION WHERE NRO_CERTIFICADO = ?)"));
        current = prepare(QStringLiteral("SELECT * FROM CERTIFICADOS WHERE NRO_CERTIFICADO = ?"));
        remove = prepare(QStringLiteral("DELETE FROM CERTIFICADOS WHERE NRO_CERTIFICADO = ?"));
        insert = prepare(QStringLiteral("INSERT INTO CERTIFICADOS (%1) VALUES (%2)")
                             .arg(columns.join(QStringLiteral(", ")), marks.join(u',')));
        bump = prepare(QStringLiteral(
            "INSERT INTO CERTIFICADOS_VERSION (NRO_CERTIFICADO, VERSION) VALUES (?, ?) ON "
            "CONFLICT (NRO_CERTIFICADO) DO UPDATE SET VERSION = excluded.VERSION"));
    }
    ~RawSave() {
        for (sqlite3_stmt* s : {lock, version, current, remove, insert, bump})
            sqlite3_finalize(s);
        sqlite3_close(db);
    }

    static void step(sqlite3_stmt* s) {
        while (sqlite3_step(s) == SQLITE_ROW) {
        }
        sqlite3_reset(s);
    }

    void save(const QStringList& values) {
        const QByteArray nro = bench::kCertificate.toUtf8();
        bench::exec(db, "BEGIN IMMEDIATE");
        sqlite3_bind_text(lock, 1, nro.constData(), -1, SQLITE_STATIC);
        step(lock);
        sqlite3_bind_text(version, 1, nro.constData(), -1, SQLITE_STATIC);
        sqlite3_bind_text(version, 2, nro.constData(), -1, SQLITE_STATIC);
        sqlite3_step(version);
        const qint64 next = sqlite3_column_int64(version, 1) + 1;
        sqlite3_reset(version);
        // The stored row compared with the one to write, as an unchanged save writes nothing.
        sqlite3_bind_text(current, 1, nro.constData(), -1, SQLITE_STATIC);
        bool same = sqlite3_step(current) == SQLITE_ROW;
        for (int c = 0; same && c < values.size(); ++c)
            same =
                values.at(c) ==
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(current, c)));
        sqlite3_reset(current);
        if (!same) {
            sqlite3_bind_text(remove, 1, nro.constData(), -1, SQLITE_STATIC);
            step(remove);
            std::vector<QByteArray> texts;
            for (const QString& v : values)
                texts.push_back(v.toUtf8());
            for (int c = 0; c < int(texts.size()); ++c)
                sqlite3_bind_text(insert, c + 1, texts[size_t(c)].constData(), -1, SQLITE_STATIC);
            step(insert);
            sqlite3_bind_text(bump, 1, nro.constData(), -1, SQLITE_STATIC);
            sqlite3_bind_int64(bump, 2, next);
            step(bump);
        }
        bench::exec(db, "COMMIT");
    }
};

// A copy of the program's database for the hand-written side, made through SQLite's backup.
void copyDatabase(const QString& from, const QString& to) {
    sqlite3* source = nullptr;
    sqlite3* target = nullptr;
    sqlite3_open_v2(from.toUtf8().constData(), &source, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_open(to.toUtf8().constData(), &target);
    sqlite3_backup* b = sqlite3_backup_init(target, "main", source, "main");
    const bool ok = b && sqlite3_backup_step(b, -1) == SQLITE_DONE;
    sqlite3_backup_finish(b);
    sqlite3_close(source);
    sqlite3_close(target);
    if (!ok)
        fail(QStringLiteral("cannot copy the database"));
}

void benchSave(const QString& file, const QString& rawFile) {
    openCertificate();
    mercosur::Certificados& e = editor();
    sqlite3* reader = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &reader, SQLITE_OPEN_READONLY, nullptr);
    RawSave raw(rawFile);
    const int runs = bench::counting() ? 1 : 31;
    std::vector<double> figure, baseline;
    for (int i = 0; i < runs; ++i) {
        // The clerk's change: the exporter's box, another text each time.
        e.setCampoTexto(1, bench::companyText(i) + QStringLiteral("\r\nAv. Córdoba %1").arg(i));
        const qint64 before = storedVersion(reader);
        const auto save = [&e] {
            e.Ok->click();
            QCoreApplication::processEvents();  // the focus moved on after the save
        };
        if (bench::counting())
            bench::counted("figure", kSave, save);
        else
            figure.push_back(bench::elapsedMs(save));
        const QStringList written = storedHeader(reader);
        const QString typed = QStringLiteral("Av. Córdoba %1").arg(i);
        const bool changed = std::any_of(written.begin(), written.end(), [&](const QString& v) {
            return v.startsWith(bench::companyText(i)) && v.endsWith(typed);
        });
        if (storedVersion(reader) != before + 1 || !changed)
            fail(QStringLiteral("Guardar did not write the change of run %1").arg(i));
        const auto rawSave = [&] { raw.save(written); };
        if (bench::counting())
            bench::counted("baseline", kSave, rawSave);
        else
            baseline.push_back(bench::elapsedMs(rawSave));
        if (storedHeader(raw.db) != written)
            fail(QStringLiteral("the hand-written save did not write the row of run %1").arg(i));
    }
    sqlite3_close(reader);
    ui::unload<mercosur::Certificados>();
    bench::reportRatio(kSave, {bench::median(figure), bench::median(baseline)}, 1.5);
}

// --- Print -------------------------------------------------------------------------------------

QDir pdfFolder() {
    QDir dir(QString::fromLocal8Bit(qgetenv("COMEX_PRINT_TO_PDF")));
    dir.mkpath(QStringLiteral("."));
    return dir;
}

void emptyPdfFolder() {
    QDir dir = pdfFolder();
    for (const QString& f : dir.entryList(QDir::Files))
        dir.remove(f);
}

// Pages in a PDF file: its page objects.
int pdfPages(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    return int(QString::fromLatin1(file.readAll()).count(page));
}

// The one PDF the last print wrote, with its 20 pages.
void checkPrinted(const char* side) {
    const QDir dir = pdfFolder();
    const QStringList files = dir.entryList(QDir::Files);
    if (files.size() != 1 || pdfPages(dir.filePath(files.first())) != bench::kSheets)
        fail(QStringLiteral("%1: the print did not write one PDF of %2 pages (%3 files)")
                 .arg(QLatin1String(side))
                 .arg(bench::kSheets)
                 .arg(files.size()));
}

// The print button, and the clerk's choice in the print dialog it opens: one copy of every
// sheet, Aceptar.
void printCertificate() {
    std::function<void()> accept;
    accept = [&accept] {
        if (ui::isLoaded<frmImpresora>() && ui::defaultInstance<frmImpresora>().isVisible()) {
            frmImpresora& dialog = ui::defaultInstance<frmImpresora>();
            dialog.sldCopias->setValue(1);
            dialog.Ok->click();
        } else
            QTimer::singleShot(0, accept);
    };
    QTimer::singleShot(0, accept);
    editor().Imprime->click();
}

// Qt's PDF engine alone: the recorded texts and pictures of the same sheets, into one file.
void paintWithQt(const QList<printing::PrintedDocument>& sheets, const QString& path) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter;
    if (!painter.begin(&printer))
        fail(QStringLiteral("cannot write ") + path);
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

void benchPrint() {
    openCertificate();
    QList<printing::PrintedDocument> sheets;
    {
        printing::Recorder recorder;
        printCertificate();
        sheets = recorder.documents();
    }
    // Every goods row printed, the first and the last among them.
    int pages = 0;
    bool firstRow = false, lastRow = false;
    for (const printing::PrintedDocument& d : sheets) {
        pages += int(d.pages.size());
        for (const printing::PrintedPage& page : d.pages) {
            firstRow = firstRow || printing::Recorder::find(page, bench::goodsText(0));
            lastRow =
                lastRow || printing::Recorder::find(page, bench::goodsText(bench::kGoodsRows - 1));
        }
    }
    if (pages != bench::kSheets || !firstRow || !lastRow)
        fail(QStringLiteral("the recorded print has %1 pages, first row %2, last row %3")
                 .arg(pages)
                 .arg(firstRow)
                 .arg(lastRow));
    const QString qtFile = pdfFolder().filePath(QStringLiteral("qt.pdf"));
    const bench::Pair p = bench::medians(
        kPrint, 11, {},
        [] {
            emptyPdfFolder();
            printCertificate();
            checkPrinted("the program");
        },
        [&] {
            emptyPdfFolder();
            paintWithQt(sheets, qtFile);
            checkPrinted("Qt's PDF engine");
        });
    ui::unload<mercosur::Certificados>();
    bench::reportRatio(kPrint, p, 1.5);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir(QDir::current().filePath(QStringLiteral("editor-XXXXXX")));
    bench::useScratchTree(dir);
    QApplication app(argc, argv);
    // A message box would wait for a clerk: the print's closing one is answered; any other is
    // answered and reported.
    ui::DialogScript script;
    std::function<QVariant(const ui::ShownDialog&)> answer;
    answer = [&script, &answer](const ui::ShownDialog& shown) {
        if (shown.prompt != QStringLiteral("Finalizó el proceso de impresión."))
            std::fprintf(stderr, "bench_editor: message \"%s\" answered\n",
                         qPrintable(shown.prompt));
        script.answerWith(answer);  // and the next one too
        return QVariant(int(ui::vbOK));
    };
    script.answerWith(answer);
    try {
        if (!bench::startProgram())
            fail(QStringLiteral("the program did not start"));
        bench::afterPaint();
        bench::seedCertificate();
        const QString file = ModIni::gConexion.filePath();
        const QString rawFile = dir.filePath(QStringLiteral("raw.mdb"));
        copyDatabase(file, rawFile);
        benchOpen(file);
        benchSave(file, rawFile);
        benchPrint();
    } catch (const vb::Error& e) {
        std::fprintf(stderr, "bench_editor: %s\n", qPrintable(e.description()));
        ModIni::Reiniciar();
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_editor: %s\n", e.what());
        ModIni::Reiniciar();
        return 1;
    }
    // The program's connection is closed before the libraries go, as the program's main does.
    ModIni::Reiniciar();
    return 0;
}
