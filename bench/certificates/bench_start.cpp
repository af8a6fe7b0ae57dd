// The certificates program as a clerk meets it, each run a new process on an existing data tree:
//  - start to the menu painted, against a minimal Qt Widgets program painting one window;
//  - peak memory with a certificate of 500 goods rows open, against that minimal program.
// (Opening, saving and printing that certificate are bench_editor's.)
// Without arguments it runs the children and prints its rows; the children are this program
// with one of --program, --certificate, --seed, and the minimal program (bench_minimal, a
// program of its own, so that it loads only what a minimal Qt Widgets program loads).
#include <QApplication>
#include <QProcess>

#include "CertificatesProgram.h"
#include "mercosur/Certificados.h"
#include "shell/Windows.h"
#include "ui/DialogScript.h"
#include "ui/ListView.h"
#include "ui/MsgBox.h"
#include "ui/TabStrip.h"

namespace {

constexpr const char* kStart = "start of the certificates program to its menu painted";
constexpr const char* kPeak = "peak memory with a 500-row certificate open";

// The certificate opened as a clerk opens it: the editor shown in the program's window, its
// goods rows loaded and painted there. (A picture of it, as grab() takes, would add a copy of
// its pixels that the program never makes.)
void openCertificateOnScreen() {
    ModIni::gTipo = 1;
    ModIni::gNroCertificado = bench::kCertificate;
    bench::FirstPaint painted(QStringLiteral("lvDetalles"));
    shell::abrirEditor(1, true, bench::kCertificate, QString());
    mercosur::Certificados& editor = ui::defaultInstance<mercosur::Certificados>();
    bench::activated(editor);
    bench::waitUntil([&editor] { return editor.lvDetalles->itemCount() == bench::kGoodsRows; },
                     "the goods rows loaded");
    editor.TabCarga->setTab(1);
    painted.wait();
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
    bench::FirstPaint painted(QStringLiteral("Gestion"));
    if (!bench::startProgram())
        return 2;
    if (mode == QLatin1String("--seed")) {
        bench::afterPaint();
        bench::seedCertificate();
        return 0;
    }
    painted.wait();
    if (mode == QLatin1String("--program")) {
        bench::endCount("figure", kStart);
        bench::afterPaint();
        return 0;
    }
    if (mode == QLatin1String("--certificate")) {
        bench::afterPaint();
        openCertificateOnScreen();
        std::printf("PEAK %.1f\n", bench::peakMb());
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
    bench::useScratchTree(dir);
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
        bench::reportRatio(kStart, {bench::median(program), bench::median(minimal)}, 1.2);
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
