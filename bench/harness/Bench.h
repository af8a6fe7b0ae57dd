#pragma once

// What every benchmark program shares: medians of interleaved runs, the data sets they build
// and the one line per goal that scripts/bench.sh gathers into its table.
//
// Wall time on a shared machine is noisy, so scripts/bench.sh runs every program a second
// time under callgrind, which counts the instructions each side executes the same way on
// every run. Under callgrind a program measures each side once, after the same warm-up, and
// marks what it measured with a dump named "figure|<operation>" or "baseline|<operation>".

#include <sqlite3.h>

#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define RUNNING_ON_VALGRIND 0
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(label) ((void)(label))
#endif

namespace bench {

// True when running under valgrind: instructions are being counted, wall time means nothing.
inline bool counting() {
    return RUNNING_ON_VALGRIND != 0;
}

// Ends a counted stretch: the instructions since the last reset (or since the process began)
// go to a dump named after the side ("figure" or "baseline") and the operation.
inline void endCount(const char* side, const char* operation) {
    const std::string label = std::string(side) + '|' + operation;
    CALLGRIND_DUMP_STATS_AT(label.c_str());
}

inline void counted(const char* side, const char* operation, const std::function<void()>& work) {
    CALLGRIND_ZERO_STATS;
    work();
    endCount(side, operation);
}

inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : (n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2);
}

inline double elapsedMs(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

// Peak resident memory of this process, in megabytes.
inline double peakMb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

struct Pair {
    double figure = 0;
    double baseline = 0;
};

// Runs the operation and its baseline one after the other `runs` times (so a noisy neighbour
// hurts both alike) after `prepare` readies each run; gives both medians in milliseconds.
// While counting, each side runs once and its instructions are counted under `name`.
inline Pair medians(const char* name, int runs, const std::function<void()>& prepare,
                    const std::function<void()>& operation, const std::function<void()>& baseline) {
    if (counting()) {
        if (prepare)
            prepare();
        counted("baseline", name, baseline);
        if (prepare)
            prepare();
        counted("figure", name, operation);
        return {};
    }
    std::vector<double> a, b;
    for (int i = 0; i < runs; ++i) {
        if (prepare)
            prepare();
        b.push_back(elapsedMs(baseline));
        if (prepare)
            prepare();
        a.push_back(elapsedMs(operation));
    }
    return {median(a), median(b)};
}

// One row of the table: "BENCH<TAB>operation<TAB>figure<TAB>baseline<TAB>ratio<TAB>goal<TAB>met".
// A ratio goal compares figure / baseline with `goal`.
inline void reportRatio(const char* operation, Pair p, double goal, const char* unit = "ms") {
    if (counting())
        return;
    const double ratio = p.baseline > 0 ? p.figure / p.baseline : 0;
    std::printf("BENCH\t%s\t%.1f %s\t%.1f %s\t%.2f x\t<= %.2f x\t%s\n", operation, p.figure, unit,
                p.baseline, unit, ratio, goal, ratio <= goal ? "met" : "NOT MET");
    std::fflush(stdout);
}

// An additive goal compares figure - baseline with `goal` (same unit).
inline void reportExtra(const char* operation, Pair p, double goal, const char* unit) {
    if (counting())
        return;
    const double extra = p.figure - p.baseline;
    std::printf("BENCH\t%s\t%.1f %s\t%.1f %s\t%+.1f %s\t<= +%.0f %s\t%s\n", operation, p.figure,
                unit, p.baseline, unit, extra, unit, goal, unit, extra <= goal ? "met" : "NOT MET");
    std::fflush(stdout);
}

// Runs SQL text (several statements) on a raw SQLite handle; throws on failure.
inline void exec(sqlite3* db, const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string what = error ? error : "sqlite3_exec failed";
        sqlite3_free(error);
        throw std::runtime_error(what);
    }
}

// A new database file at `path` holding the certificates program's schema and seed rows.
inline void createCertificatesDatabase(const QString& path) {
    QFile::remove(path);
    sqlite3* db = nullptr;
    if (sqlite3_open(path.toUtf8().constData(), &db) != SQLITE_OK)
        throw std::runtime_error("cannot create the database");
    for (const char* name : {"/certificates/schema.sql", "/certificates/seed.sql"}) {
        QFile file(QStringLiteral(COMEX_SOURCE_DATA_DIR) + QLatin1String(name));
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read the schema");
        exec(db, file.readAll().constData());
    }
    sqlite3_close(db);
}

// Texts as clerks type them: accented, of the lengths the boxes take.
inline QString goodsText(int i) {
    static const char* const kinds[] = {"Carne bovina deshuesada congelada",
                                        "Limones frescos",
                                        "Vino tinto Malbec en botellas de 750 ml",
                                        "Aceite de oliva virgen extra",
                                        "Maní confitado",
                                        "Cuero curtido de vacuno, acabado en crosta"};
    return QString::fromUtf8(kinds[i % 6]) + QStringLiteral(" - partida Nº %1").arg(i);
}

inline QString companyText(int i) {
    static const char* const names[] = {"Frigorífico Núñez S.A.", "Cítricos del Tucumán S.R.L.",
                                        "Bodegas Andinas de Cuyo", "Olivícola Riojana S.A.",
                                        "Agroindustria Peñaflor"};
    return QString::fromUtf8(names[i % 5]);
}

}  // namespace bench
