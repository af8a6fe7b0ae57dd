// The slip's printer status tool on the print system the test command starts: its PDF queue,
// a queue of this test's own stopped with the print system's own command, and a printer that
// does not exist. The status texts and the word behind them as a table.
#include <QProcess>
#include <QtTest/QTest>

#include "ostrabe/PrinterDetails.h"
#include "ui/DialogScript.h"

namespace {

// Runs a command of the print system; its exit code, its output in `out`.
int command(const QString& program, const QStringList& args, QString* out = nullptr) {
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(60000))
        return -1;
    if (out)
        *out = QString::fromUtf8(process.readAllStandardOutput());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

bool schedulerRunning() {
    QString out;
    command(QStringLiteral("lpstat"), {QStringLiteral("-r")}, &out);
    return out.contains(QStringLiteral("is running"));
}

}  // namespace

class TestOstrabePrinterDetails : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The status texts by the exact word; a word of two conditions, or none known, is shown in
    // upper-case hexadecimal; an error code gives its message instead.
    void statusTexts_data() {
        QTest::addColumn<qint32>("status");
        QTest::addColumn<qint32>("error");
        QTest::addColumn<QString>("text");
        QTest::newRow("ready") << 0 << 0 << "Ready";
        QTest::newRow("paused") << 1 << 0 << "Paused";
        QTest::newRow("deleting") << 4 << 0 << "Deleting...";
        QTest::newRow("printing") << 1024 << 0 << "Printing";
        QTest::newRow("output full") << 2048 << 0 << "Output Bill Full";
        QTest::newRow("unable to connect") << 8388608 << 0 << "Unable to connect";
        QTest::newRow("power save") << 16777216 << 0 << "Power Save Mode";
        QTest::newRow("printing and paused") << 1025 << 0 << "401";
        QTest::newRow("unknown bit") << 0x2000000 << 0 << "2000000";
        QTest::newRow("code without message") << 0 << 0x7777 << "Error (30583) not defined.";
    }
    void statusTexts() {
        QFETCH(qint32, status);
        QFETCH(qint32, error);
        QFETCH(QString, text);
        QCOMPARE(ostrabe::StatusText(status, error), text);
    }

    // What a queue's state and the print system's reasons make of the status word.
    void statusWords_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<QStringList>("reasons");
        QTest::addColumn<qint32>("word");
        QTest::newRow("idle") << 3 << QStringList{"none"} << 0;
        QTest::newRow("printing") << 4 << QStringList{"none"} << 1024;
        QTest::newRow("stopped") << 5 << QStringList{"paused"} << 1;
        QTest::newRow("out of paper") << 3 << QStringList{"media-empty-error"} << 16;
        QTest::newRow("jam while printing") << 4 << QStringList{"media-jam-error"} << 1032;
        QTest::newRow("toner low") << 3 << QStringList{"toner-low-report"} << 131072;
        QTest::newRow("door and offline")
            << 5 << QStringList{"door-open-error", "offline-report"} << (1 | 128 | 4194304);
        QTest::newRow("unnamed fault") << 3 << QStringList{"cups-missing-filter-error"} << 2;
        QTest::newRow("unnamed warning") << 3 << QStringList{"cups-insecure-filter-warning"} << 0;
    }
    void statusWords() {
        QFETCH(int, state);
        QFETCH(QStringList, reasons);
        QFETCH(qint32, word);
        QCOMPARE(ostrabe::statusWord(state, reasons), word);
    }

    // The queue the test command starts: where its jobs go as the print system says it, and
    // ready or printing (another test may be printing on it).
    void realQueue() {
        if (!schedulerRunning())
            QSKIP("the print system is not running (the test command starts it)");
        QString devices;
        command(QStringLiteral("lpstat"), {QStringLiteral("-v"), QStringLiteral("PDF")}, &devices);
        if (!devices.contains(QStringLiteral("PDF")))
            QSKIP("the print system has no queue named PDF");
        ui::DialogScript script;  // no box may show
        const ostrabe::PrinterRecord record = ostrabe::GetPrinterDetails(QStringLiteral("PDF"));
        QCOMPARE(devices.trimmed(), QStringLiteral("device for PDF: ") + record.port);
        QVERIFY(!record.driver.isEmpty());
        QVERIFY2(
            record.status == QStringLiteral("Ready") || record.status == QStringLiteral("Printing"),
            qPrintable(record.status));
        QVERIFY(record.jobs >= 0);
    }

    // A queue of the test's own: ready with its comment and location; stopped by the print
    // system's own command, "Paused"; removed, the empty record, as for a printer that never
    // existed, without a box.
    void stoppedAndMissingQueue() {
        if (!schedulerRunning())
            QSKIP("the print system is not running (the test command starts it)");
        const QString queue =
            QStringLiteral("ostrabe_estado_%1").arg(QCoreApplication::applicationPid());
        if (command(QStringLiteral("lpadmin"),
                    {QStringLiteral("-p"), queue, QStringLiteral("-E"), QStringLiteral("-v"),
                     QStringLiteral("cups-pdf:/"), QStringLiteral("-m"), QStringLiteral("raw"),
                     QStringLiteral("-D"), QStringLiteral("Boletas del mostrador"),
                     QStringLiteral("-L"), QStringLiteral("Mostrador 2")}) != 0)
            QSKIP("the print system refuses new queues to this user");
        ui::DialogScript script;  // no box may show
        const ostrabe::PrinterRecord ready = ostrabe::GetPrinterDetails(queue);
        QCOMPARE(ready.comment, QStringLiteral("Boletas del mostrador"));
        QCOMPARE(ready.location, QStringLiteral("Mostrador 2"));
        QCOMPARE(ready.port, QStringLiteral("cups-pdf:/"));
        QCOMPARE(ready.status, QStringLiteral("Ready"));
        QCOMPARE(ready.jobs, 0);

        QCOMPARE(command(QStringLiteral("cupsdisable"), {queue}), 0);
        const ostrabe::PrinterRecord stopped = ostrabe::GetPrinterDetails(queue);
        QCOMPARE(command(QStringLiteral("lpadmin"), {QStringLiteral("-x"), queue}), 0);
        QCOMPARE(stopped.status, QStringLiteral("Paused"));
        QCOMPARE(stopped.location, QStringLiteral("Mostrador 2"));

        for (const QString& name : {queue, QStringLiteral("NoExisteNingunaImpresora")}) {
            const ostrabe::PrinterRecord gone = ostrabe::GetPrinterDetails(name);
            for (const QString& text :
                 {gone.server, gone.share, gone.port, gone.driver, gone.comment, gone.location,
                  gone.separatorFile, gone.printProcessor, gone.dataType, gone.parameters,
                  gone.status})
                QCOMPARE(text, QString());
            QCOMPARE(gone.jobs, 0);
        }
        QCOMPARE(script.shown().size(), 0);
    }
};

QTEST_MAIN(TestOstrabePrinterDetails)
#include "tst_OstrabePrinterDetails.moc"
