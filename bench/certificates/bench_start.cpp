// The certificates program as a clerk meets it, each run a new process on an existing data tree:
//  - start to the menu painted, against a minimal Qt Widgets program painting one window;
//  - peak memory with a certificate of 500 goods rows open, against that minimal program;
//  - opening that certificate (editor filled and painted), against raw SQLite reading its rows
//    into a plain QTableWidget that is then painted.
// Without arguments it runs the children and prints its rows; the children are this program
// with one of --program, --certificate, --open, --seed, and the minimal program (bench_minimal,
// a program of its own, so that it loads only what a minimal Qt Widgets program loads).
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>

#include "automation/Registry.h"
#include "harness/Bench.h"
#include "mercosur/Certificados.h"
#include "mercosur/RegistroEditores.h"
#include "shell/ErrorBox.h"
#include "shell/FirstRun.h"
#include "shell/ModIni.h"
#include "shell/Startup.h"
#include "shell/Windows.h"
#include "ui/DialogScript.h"
#include "ui/Form.h"
#include "ui/MsgBox.h"
#include "ui/Translations.h"

namespace {

constexpr const char* kStart = "start of the certificates program to its menu painted";
constexpr const char* kOpen = "open a certificate of 500 goods rows, grid filled and painted";
constexpr const char* kPeak = "peak memory with a 500-row certificate open";

const QString kNro = QStringLiteral("1/500");
constexpr int kRows = 500;

// Notes the first paint of a widget named `name` (or inside it); wait() runs the event loop
// until it has happened.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QString name) : name_(std::move(name)) { qApp->installEventFilter(this); }

    void wait() {
        while (!done_)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::processEvents();  // the paint itself ends
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!done_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
            for (QObject* o = watched; o; o = o->parent()) {
                if (o->objectName() == name_) {
                    done_ = true;
                    break;
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QString name_;
    bool done_ = false;
};

// What the program's main does before its event loop.
bool startProgram() {
    QApplication::setApplicationName(shell::programTitle());
    ui::setAppTitle(shell::programTitle());
    ui::installSpanishTranslations();
    mercosur::registrarEditores();
    shell::PrepararInstalacion();
    automation::registerInstalledComponents();
    return ModIni::Main();
}

void seed() {
    db::Connection& c = ModIni::gConexion;
    db::Transaction t(c);
    c.execute(QStringLiteral("DELETE FROM DETALLE_DENOMINACION WHERE NRO_CERTIFICADO = ?"), {kNro});
    c.execute(QStringLiteral("DELETE FROM CERTIFICADOS WHERE NRO_CERTIFICADO = ?"), {kNro});
    c.execute(QStringLiteral("INSERT INTO CERTIFICADOS (NRO_CERTIFICADO, COD_TIPO, DESCRIPCION, "
                             "FECHA, CAMPO_1, CAMPO_2) VALUES (?, 1, ?, ?, ?, ?)"),
              {kNro, QStringLiteral("Embarque Nº 500 a Porto Alegre"), QDate(2026, 3, 5),
               bench::companyText(1), bench::companyText(2)});
    for (int i = 0; i < kRows; ++i)
        c.execute(QStringLiteral("INSERT INTO DETALLE_DENOMINACION (NRO_CERTIFICADO, NRO_ORDEN, "
                                 "CODIGOS, DENOMINACION, PESO, VALOR, PAGINA, GRUPO_ORDEN, "
                                 "UNIDAD) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'KG')"),
                  {kNro, i + 1, QStringLiteral("0201.30.00"), bench::goodsText(i), 10.5 + i,
                   250.0 * (i + 1), i / 25 + 1, i + 1});
    c.execute(QStringLiteral("DELETE FROM DETALLE_NORMAS WHERE NRO_CERTIFICADO = ?"), {kNro});
    for (int i = 0; i < kRows; ++i)
        c.execute(QStringLiteral("INSERT INTO DETALLE_NORMAS (NRO_CERTIFICADO, NRO_ORDEN, "
                                 "DESCRIPCION, PAGINA) VALUES (?, ?, ?, ?)"),
                  {kNro, QString::number(i + 1),
                   QStringLiteral("Dec. CMC Nº 01/09, art. 3 inciso a) - ítem %1").arg(i + 1),
                   i / 25 + 1});
    t.commit();
}

// The certificate opened as a clerk opens it: the editor shown in the program's window and
// painted there. (A picture of it, as grab() takes, would add a copy of its pixels that the
// program never makes.)
void openCertificateOnScreen() {
    ModIni::gTipo = 1;
    ModIni::gNroCertificado = kNro;
    FirstPaint painted(ui::defaultInstance<mercosur::Certificados>().objectName());
    shell::abrirEditor(1, true, kNro, QString());
    painted.wait();
}

void openCertificate() {
    ModIni::gTipo = 1;
    ModIni::gNroCertificado = kNro;
    shell::abrirEditor(1, true, kNro, QString());
    ui::defaultInstance<mercosur::Certificados>().grab();
}

// Raw SQLite reading the certificate's rows into a plain table, painted.
void rawOpen(const QString& file) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT NRO_ORDEN, CODIGOS, DENOMINACION, PESO, VALOR FROM "
                       "DETALLE_DENOMINACION WHERE NRO_CERTIFICADO = ? ORDER BY PAGINA, "
                       "GRUPO_ORDEN, INGRESO",
                       -1, &s, nullptr);
    sqlite3_bind_text(s, 1, "1/500", -1, SQLITE_STATIC);
    QTableWidget table(0, 5);
    table.resize(1000, 700);
    while (sqlite3_step(s) == SQLITE_ROW) {
        const int row = table.rowCount();
        table.insertRow(row);
        for (int c = 0; c < 5; ++c)
            table.setItem(row, c,
                          new QTableWidgetItem(QString::fromUtf8(
                              reinterpret_cast<const char*>(sqlite3_column_text(s, c)))));
    }
    sqlite3_finalize(s);
    sqlite3_close(db);
    table.show();
    table.grab();
}

int runMode(const QString& mode);

// The program's connection is closed before the libraries go, as the program's main does.
int child(const QString& mode) {
    const int rc = runMode(mode);
    ModIni::Reiniciar();
    return rc;
}

int runMode(const QString& mode) {
    // A message box would wait for a clerk: answer it, and say so.
    ui::DialogScript script;
    script.answerWith([](const ui::ShownDialog& shown) {
        std::fprintf(stderr, "bench_start: message \"%s\" answered\n", qPrintable(shown.prompt));
        return QVariant(int(ui::vbOK));
    });
    // Watching from before the start: the start-up may paint the menu itself.
    FirstPaint painted(QStringLiteral("Gestion"));
    if (!startProgram())
        return 2;
    if (mode == QLatin1String("--seed")) {
        seed();
        return 0;
    }
    painted.wait();
    if (mode == QLatin1String("--program")) {
        bench::endCount("figure", kStart);
        return 0;
    }
    if (mode == QLatin1String("--certificate")) {
        openCertificateOnScreen();
        std::printf("PEAK %.1f\n", bench::peakMb());
        return 0;
    }
    if (mode == QLatin1String("--open")) {
        const QString file = ModIni::gConexion.filePath();
        openCertificate();  // the editor's code and fonts loaded once, as for a clerk
        ui::unload<mercosur::Certificados>();
        rawOpen(file);
        const bench::Pair p = bench::medians(
            kOpen, 9, {},
            [] {
                openCertificate();
                ui::unload<mercosur::Certificados>();
            },
            [&] { rawOpen(file); });
        bench::reportRatio(kOpen, p, 2.0);
        return 0;
    }
    return 2;
}

struct Run {
    double ms = 0;
    double peak = 0;
};

Run runChild(const QString& mode, QByteArray* output = nullptr) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const bool minimal = mode == QLatin1String("--minimal");
    const QString program =
        minimal ? QCoreApplication::applicationDirPath() + QStringLiteral("/bench_minimal")
                : QCoreApplication::applicationFilePath();
    QElapsedTimer timer;
    timer.start();
    p.start(program, minimal ? QStringList() : QStringList{mode});
    if (!p.waitForFinished(bench::counting() ? 1800000 : 120000) || p.exitCode() != 0)
        throw std::runtime_error(("child " + mode + " failed").toStdString());
    Run r;
    r.ms = double(timer.nsecsElapsed()) / 1e6;
    const QByteArray out = p.readAllStandardOutput();
    if (output)
        *output = out;
    for (const QByteArray& line : out.split('\n'))
        if (line.startsWith("PEAK "))
            r.peak = line.mid(5).toDouble();
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1) {
        QApplication app(argc, argv);
        return child(QString::fromLocal8Bit(argv[1]));
    }
    QCoreApplication app(argc, argv);
    QTemporaryDir dir(QDir::current().filePath(QStringLiteral("start-XXXXXX")));
    qputenv("COMEX_HOME", dir.filePath(QStringLiteral("home")).toUtf8());
    qputenv("COMEX_SETTINGS_DIR", dir.filePath(QStringLiteral("settings")).toUtf8());
    qputenv("COMEX_PRINT_TO_PDF", dir.filePath(QStringLiteral("pdf")).toUtf8());
    // The program registers its data source at start: in files of this run, not the user's,
    // with the machine's drivers copied in so they are still found.
    const QString odbc = dir.filePath(QStringLiteral("odbc"));
    QDir().mkpath(odbc);
    QFile::copy(QStringLiteral("/etc/odbcinst.ini"), odbc + QStringLiteral("/odbcinst.ini"));
    qputenv("ODBCSYSINI", odbc.toUtf8());
    qputenv("ODBCINI", (odbc + QStringLiteral("/odbc.ini")).toUtf8());
    try {
        runChild(QStringLiteral("--seed"));  // the data tree exists before the runs
        // Under callgrind one start of each counts its instructions; the peaks are not
        // measured there, as valgrind's own memory would be counted with them.
        const int starts = bench::counting() ? 1 : 21;
        std::vector<double> program, minimal, peak, minimalPeak;
        for (int i = 0; i < starts; ++i) {
            minimal.push_back(runChild(QStringLiteral("--minimal")).ms);
            program.push_back(runChild(QStringLiteral("--program")).ms);
        }
        bench::reportRatio(kStart, {bench::median(program), bench::median(minimal)}, 1.5);
        QByteArray out;
        runChild(QStringLiteral("--open"), &out);
        std::fputs(out.constData(), stdout);
        if (bench::counting())
            return 0;
        for (int i = 0; i < 5; ++i) {
            minimalPeak.push_back(runChild(QStringLiteral("--minimal")).peak);
            peak.push_back(runChild(QStringLiteral("--certificate")).peak);
        }
        bench::reportExtra(kPeak, {bench::median(peak), bench::median(minimalPeak)}, 15, "MB");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_start: %s\n", e.what());
        return 1;
    }
    return 0;
}
