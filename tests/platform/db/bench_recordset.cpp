// Measures how long a recordset of many rows takes to open (not a test: timings vary by
// machine). Usage: bench_recordset [rows]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include "db/Connection.h"

// Fills a temporary database once, then opens and walks the same query three times, so the runs
// can be compared with each other.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Text that is not a number gives 0 rows; the runs then measure an empty table.
    const int rows = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    // Deletes the folder when main returns. The connection is declared inside the try block, so it
    // is destroyed before that.
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/bench.db");
    QFile(file).open(QIODevice::WriteOnly);
    QTextStream out(stdout);
    try {
        db::Connection c;
        c.open(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + file);
        c.execute(QStringLiteral(
            "CREATE TABLE DETALLE (INGRESO INTEGER PRIMARY KEY AUTOINCREMENT, NRO TEXT, "
            "ORDEN INTEGER, DENOMINACION TEXT, PESO DOUBLE, VALOR DOUBLE, FECHA DATETIME)"));
        {
            // Groups all the inserts into one transaction, so they are not committed one by one.
            db::Transaction t(c);
            for (int i = 0; i < rows; ++i)
                c.execute(QStringLiteral("INSERT INTO DETALLE (NRO, ORDEN, DENOMINACION, PESO, "
                                         "VALOR, FECHA) VALUES (?, ?, ?, ?, ?, ?)"),
                          {QStringLiteral("1/125"), i, QStringLiteral("Denominación %1").arg(i),
                           i * 0.5, i * 1.25, QDate(2024, 1, 1).addDays(i % 365)});
            t.commit();
        }
        for (int run = 0; run < 3; ++run) {
            QElapsedTimer timer;
            timer.start();
            db::Recordset rs =
                c.openRecordset(QStringLiteral("SELECT * FROM DETALLE ORDER BY INGRESO"));
            // Taken before the walk, so that subtracting it from the later reading leaves the
            // walking time alone.
            const qint64 opened = timer.elapsed();
            // Summing makes the walk fetch and convert a value from each row. Three rows would
            // give 0 + 1.25 + 2.5 = 3.75.
            double sum = 0;
            for (; !rs.eof(); rs.moveNext())
                sum += rs.value(QStringLiteral("valor")).toDouble();
            out << "run " << run + 1 << ": " << rs.recordCount() << " rows opened in " << opened
                << " ms, walked in " << timer.elapsed() - opened << " ms (sum " << sum << ")\n";
        }
    } catch (const vb::Error& e) {
        out << "error: " << e.description() << "\n";
        return 1;
    }
    return 0;
}
