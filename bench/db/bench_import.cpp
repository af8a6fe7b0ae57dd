// Inbox import of 1,000 certificates of 10 goods each, through the program's own import, against
// raw SQLite running the same statements with the same transactions (one per certificate),
// each statement compiled once, as a hand-written import through the C API would.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "harness/Bench.h"
#include "shell/CertificateTypes.h"
#include "shell/InboxImport.h"
#include "shell/ModIni.h"
#include "shell/TextSlices.h"

namespace {

// Builds one inbox database, then times two imports of it on separate copies and stops with an
// error if their results differ. fillInbox writes the staged certificates and goods. Before each
// run main makes a new copy for each side, gives one to rawImport and the other to
// ModIni::ImportarCertificados, and has checkSameImport read both back through imported. The ratio
// is printed after the last comparison, so an import that is fast but writes other rows gives no
// figure. rawImport borrows the shell functions for the certificate number and the text cuts and
// does the rest through SQLite calls.
constexpr const char* kOperation = "inbox import of 1,000 certificates (10 goods each)";

// kOperation spells out this count and the next, so a change to either needs the same change in
// that text.
constexpr int kCertificates = 1000;
constexpr int kGoods = 10;
// rawImport cuts texts with these two. They must agree with the program's own layout, or the rows
// and PAGINA values differ and checkSameImport throws.
constexpr int kWidth = 40;
constexpr int kRowsPerSheet = 24;

void fillInbox(const QString& path) {
    bench::createCertificatesDatabase(path);
    sqlite3* db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    // One transaction holds all 11,000 inserts; without it SQLite would commit each insert on its
    // own.
    bench::exec(db, "BEGIN");
    sqlite3_stmt* cab = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO AUX_CERTIFICADOS (COD_TIPO, DESCRIPCION, FECHA, Campo_1, "
                       "Campo_2, Campo_3, OBSERVACIONES) VALUES (1, ?, '2026-03-05', ?, ?, ?, ?)",
                       -1, &cab, nullptr);
    sqlite3_stmt* den = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO AUX_DENOMINACION (COD_TIPO, DESCRIPCION, NRO_ORDEN, CODIGO, "
                       "Denominacion, Peso, Valor, UNIDAD) VALUES (1, ?, ?, ?, ?, ?, ?, 'KG')",
                       -1, &den, nullptr);
    for (int c = 1; c <= kCertificates; ++c) {
        // Goods rows are tied to their certificate by COD_TIPO and this description alone, so the
        // number in it keeps the certificates apart.
        const QByteArray name = QStringLiteral("Embarque Nº %1 a Asunción").arg(c).toUtf8();
        const QByteArray company = bench::companyText(c).toUtf8();
        sqlite3_bind_text(cab, 1, name.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(cab, 2, company.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(cab, 3, "Importadora Guaraní S.A.", -1, SQLITE_STATIC);
        sqlite3_bind_text(cab, 4, "Av. Córdoba 1234, Buenos Aires", -1, SQLITE_STATIC);
        sqlite3_bind_text(cab, 5, "Mercadería según factura Nº 0001-00001234", -1, SQLITE_STATIC);
        sqlite3_step(cab);
        sqlite3_reset(cab);
        for (int g = 1; g <= kGoods; ++g) {
            // The index does not repeat across certificates: certificate 1 takes 11 to 20,
            // certificate 2 takes 21 to 30.
            const QByteArray text = bench::goodsText(c * kGoods + g).toUtf8();
            sqlite3_bind_text(den, 1, name.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(den, 2, g);
            sqlite3_bind_text(den, 3, "0201.30.00", -1, SQLITE_STATIC);
            sqlite3_bind_text(den, 4, text.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(den, 5, 1000.5 + g);
            sqlite3_bind_double(den, 6, 2500.25 * g);
            sqlite3_step(den);
            sqlite3_reset(den);
        }
    }
    sqlite3_finalize(cab);
    sqlite3_finalize(den);
    bench::exec(db, "COMMIT");
    sqlite3_close(db);
}

// Owns the connection and each statement made through prepare, so a throw halfway through the
// import still releases them.
struct Raw {
    sqlite3* db = nullptr;
    std::vector<sqlite3_stmt*> all;
    sqlite3_stmt* prepare(const char* sql) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
        all.push_back(s);
        return s;
    }
    void run(sqlite3_stmt* s) {
        int rc;
        // Rows are stepped over and dropped. The reset after SQLITE_DONE makes the statement ready
        // for new bindings; on an error the throw comes first and the destructor finalizes it.
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        }
        if (rc != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(db));
        sqlite3_reset(s);
    }
    ~Raw() {
        // Statements go before the connection, because sqlite3_close refuses to close while one is
        // still open. Closing also rolls back a transaction that an exception left unfinished.
        for (sqlite3_stmt* s : all)
            sqlite3_finalize(s);
        sqlite3_close(db);
    }
};

// Copies one result column into parameter i as text. A NULL column gives a null pointer, which
// SQLite binds as NULL, so it does not turn into an empty string. SQLITE_TRANSIENT is needed
// because the column's buffer is lost when the source statement steps on.
void text(sqlite3_stmt* s, int i, sqlite3_stmt* from, int column) {
    sqlite3_bind_text(s, i, reinterpret_cast<const char*>(sqlite3_column_text(from, column)), -1,
                      SQLITE_TRANSIENT);
}

// The import's statements, through the C API.
void rawImport(const QString& path) {
    Raw r;
    sqlite3_open(path.toUtf8().constData(), &r.db);
    sqlite3_busy_timeout(r.db, 5000);
    bench::exec(r.db, "PRAGMA foreign_keys = ON");
    // This order decides which certificate gets which number. DESCRIPCION sorts as text, so
    // "Embarque Nº 10 a Asunción" is numbered before "Embarque Nº 2 a Asunción".
    sqlite3_stmt* list =
        r.prepare("SELECT * FROM AUX_CERTIFICADOS ORDER BY COD_TIPO, DESCRIPCION, INGRESO");
    sqlite3_stmt* counter =
        r.prepare("SELECT ULTIMO_NRO_EMITIDO FROM TIPO_CERTIFICADOS WHERE COD_TIPO = ?");
    sqlite3_stmt* bump =
        r.prepare("UPDATE TIPO_CERTIFICADOS SET ULTIMO_NRO_EMITIDO = ? WHERE COD_TIPO = ?");
    sqlite3_stmt* header = r.prepare(
        "INSERT INTO CERTIFICADOS (NRO_CERTIFICADO, COD_TIPO, DESCRIPCION, FECHA, CAMPO_1, "
        "CAMPO_2, CAMPO_3, CAMPO_4, CAMPO_5, CAMPO_6, CAMPO_7, OBSERVACIONES, PAIS_DECLARACION, "
        "FECHA_DECLARACION) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    sqlite3_stmt* items = r.prepare(
        "SELECT * FROM AUX_DENOMINACION WHERE COD_TIPO = ? AND DESCRIPCION = ? "
        "ORDER BY NRO_ORDEN, INGRESO");
    sqlite3_stmt* line = r.prepare(
        "INSERT INTO DETALLE_DENOMINACION (NRO_CERTIFICADO, NRO_ORDEN, CODIGOS, DENOMINACION, "
        "PESO, VALOR, PAGINA, GRUPO_ORDEN, UNIDAD) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    sqlite3_stmt* norm = r.prepare(
        "INSERT INTO DETALLE_NORMAS (NRO_CERTIFICADO, NRO_ORDEN, PAGINA) VALUES (?, ?, ?)");
    sqlite3_stmt* done = r.prepare("DELETE FROM AUX_CERTIFICADOS WHERE INGRESO = ?");
    sqlite3_stmt* begin = r.prepare("BEGIN IMMEDIATE");
    sqlite3_stmt* commit = r.prepare("COMMIT");
    // The list stays open while each certificate is committed, so its current row can still be
    // read up to the delete at the end of the loop body.
    while (sqlite3_step(list) == SQLITE_ROW) {
        const int tipo = sqlite3_column_int(list, 0);
        // IMMEDIATE takes the write lock before the counter is read, so no other connection can
        // take the same number between the read and the update.
        r.run(begin);
        sqlite3_bind_int(counter, 1, tipo);
        sqlite3_step(counter);
        const qint64 n = sqlite3_column_int64(counter, 0) + 1;
        // Reset at once: the next certificate steps this statement afresh, and no read is left
        // open on the counter.
        sqlite3_reset(counter);
        sqlite3_bind_int64(bump, 1, n);
        sqlite3_bind_int(bump, 2, tipo);
        r.run(bump);
        const QByteArray nro = shell::numeroCertificado(tipo, n).toUtf8();
        sqlite3_bind_text(header, 1, nro.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(header, 2, tipo);
        text(header, 3, list, 1);
        text(header, 4, list, 2);
        // Parameters 5 to 14 take columns 3 to 12 in order: the seven CAMPO fields, the remarks,
        // and the country and date of declaration.
        for (int i = 0; i < 10; ++i)
            text(header, 5 + i, list, 3 + i);
        r.run(header);
        sqlite3_bind_int(items, 1, tipo);
        text(items, 2, list, 1);
        // Each goods text cut into rows of 40 characters, 24 rows to a sheet, as the program
        // cuts them: the same rows on both sides.
        int row = 1;
        int page = 1;
        while (sqlite3_step(items) == SQLITE_ROW) {
            const QString stored =
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(items, 4)));
            const QString trimmed = stored.trimmed();
            const int lines = shell::rowsForText(stored, kWidth);
            for (int i = 1; i <= lines; ++i) {
                // Tested before a row is written, so exactly 24 rows stay on page 1; the 25th
                // finds row at 25, and goes to page 2 as row 1.
                if (row == kRowsPerSheet + 1) {
                    row = 1;
                    ++page;
                }
                const bool first = i == 1;
                const bool last = i == lines;
                const QByteArray slice = shell::textSlice(trimmed, kWidth, i).toUtf8();
                sqlite3_bind_text(line, 1, nro.constData(), -1, SQLITE_TRANSIENT);
                // The order number and the code go on the first row of a goods text only. With
                // three rows, the first has both and the other two have NULL and an empty code.
                if (first)
                    sqlite3_bind_int(line, 2, sqlite3_column_int(items, 2));
                else
                    sqlite3_bind_null(line, 2);
                if (first)
                    text(line, 3, items, 3);
                else
                    sqlite3_bind_text(line, 3, "", -1, SQLITE_STATIC);
                sqlite3_bind_text(line, 4, slice.constData(), -1, SQLITE_TRANSIENT);
                // Weight, value and unit go on the last row and the earlier ones get zero, so a
                // sum over the rows counts each item once. A text of one row is both first and
                // last and carries everything.
                sqlite3_bind_double(line, 5, last ? sqlite3_column_double(items, 5) : 0.0);
                sqlite3_bind_double(line, 6, last ? sqlite3_column_double(items, 6) : 0.0);
                sqlite3_bind_int(line, 7, page);
                // Unlike NRO_ORDEN, this is set on each row, which keeps the continuation rows
                // tied to their goods item.
                sqlite3_bind_int(line, 8, sqlite3_column_int(items, 2));
                if (last)
                    text(line, 9, items, 7);
                else
                    sqlite3_bind_text(line, 9, "", -1, SQLITE_STATIC);
                r.run(line);
                // One norm row per goods item, with the page where its text begins, even if the
                // text runs on to the next sheet.
                if (first) {
                    sqlite3_bind_text(norm, 1, nro.constData(), -1, SQLITE_TRANSIENT);
                    text(norm, 2, items, 2);
                    sqlite3_bind_int(norm, 3, page);
                    r.run(norm);
                }
                ++row;
            }
        }
        sqlite3_reset(items);
        // Column 13 is the inbox row's INGRESO. The delete shares the transaction with the new
        // certificate, so a failure leaves the certificate in the inbox and not half imported.
        sqlite3_bind_int64(done, 1, sqlite3_column_int64(list, 13));
        r.run(done);
        r.run(commit);
    }
    sqlite3_reset(list);
    // The loop deletes only certificate headers; the staged goods are cleared here in one go.
    bench::exec(r.db, "DELETE FROM AUX_CERTIFICADOS; DELETE FROM AUX_DENOMINACION");
}

// What an import leaves: every certificate, goods row and norm row, and the inbox, as text.
QStringList imported(const QString& path) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    QStringList rows;
    // INGRESO orders the detail rows but is not selected, so the two sides may differ in it. The
    // inbox counts and the last numbers issued are compared too.
    for (const char* sql :
         {"SELECT NRO_CERTIFICADO, COD_TIPO, DESCRIPCION, FECHA, CAMPO_1, CAMPO_2, CAMPO_3, "
          "OBSERVACIONES FROM CERTIFICADOS ORDER BY NRO_CERTIFICADO",
          "SELECT NRO_CERTIFICADO, NRO_ORDEN, CODIGOS, DENOMINACION, PESO, VALOR, PAGINA, "
          "GRUPO_ORDEN, UNIDAD FROM DETALLE_DENOMINACION ORDER BY NRO_CERTIFICADO, INGRESO",
          "SELECT NRO_CERTIFICADO, NRO_ORDEN, PAGINA FROM DETALLE_NORMAS ORDER BY "
          "NRO_CERTIFICADO, INGRESO",
          "SELECT COUNT(*) FROM AUX_CERTIFICADOS", "SELECT COUNT(*) FROM AUX_DENOMINACION",
          "SELECT COD_TIPO, ULTIMO_NRO_EMITIDO FROM TIPO_CERTIFICADOS ORDER BY COD_TIPO"}) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
        while (sqlite3_step(s) == SQLITE_ROW) {
            QStringList values;
            // The type code in front separates values whose text is the same: NULL reads "5:" and
            // an empty string "3:".
            for (int c = 0; c < sqlite3_column_count(s); ++c)
                values << QString::number(sqlite3_column_type(s, c)) + QLatin1Char(':') +
                              QString::fromUtf8(
                                  reinterpret_cast<const char*>(sqlite3_column_text(s, c)));
            rows << values.join(QLatin1Char('|'));
        }
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return rows;
}

// Both sides imported every certificate into the same rows.
void checkSameImport(const QString& ours, const QString& raw) {
    const QStringList a = imported(ours);
    const QStringList b = imported(raw);
    // Two imports that both did nothing would compare equal, so a minimum of 10,000 rows is
    // required first.
    if (a.size() < kCertificates * kGoods)
        throw std::runtime_error("the program imported too few rows");
    if (a != b) {
        qsizetype i = 0;
        // Stops at the first difference or at the end of the shorter list; value() then gives an
        // empty string for the side that has no such row.
        while (i < a.size() && i < b.size() && a.at(i) == b.at(i))
            ++i;
        throw std::runtime_error(
            ("the two imports differ: \"" + a.value(i) + "\" against \"" + b.value(i) + "\"")
                .toStdString());
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Set before QApplication is built, since that is when Qt picks its platform plugin. A value
    // already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // On the disk the data lives on, as a clerk's database would be.
    QTemporaryDir dir(QDir::current().filePath(QStringLiteral("import-XXXXXX")));
    const QString inbox = dir.filePath(QStringLiteral("inbox.db"));
    const QString ours = dir.filePath(QStringLiteral("ours.db"));
    const QString raw = dir.filePath(QStringLiteral("raw.db"));
    try {
        fillInbox(inbox);
        const auto fresh = [&inbox](const QString& copy) {
            // QFile::copy does not overwrite, so the previous run's database has to go first.
            QFile::remove(copy);
            QFile::copy(inbox, copy);
        };
        // Opening and closing the connection are inside the measure, as they are in rawImport.
        const auto program = [&] {
            ModIni::gConexion.open(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data "
                                                  "Source=") +
                                   ours);
            ModIni::ImportarCertificados();
            ModIni::gConexion.close();
        };
        const auto byHand = [&] { rawImport(raw); };
        // Each run on fresh copies of the inbox, the two results compared after every run.
        const int runs = bench::counting() ? 1 : 5;
        std::vector<double> figure, baseline;
        for (int i = 0; i < runs; ++i) {
            fresh(raw);
            if (bench::counting())
                bench::counted("baseline", kOperation, byHand);
            else
                baseline.push_back(bench::elapsedMs(byHand));
            fresh(ours);
            if (bench::counting())
                bench::counted("figure", kOperation, program);
            else
                figure.push_back(bench::elapsedMs(program));
            checkSameImport(ours, raw);
        }
        // 118 ms against 100 ms gives 1.18 and meets the goal, 125 ms does not. A missed goal is
        // only printed: the exit code stays 0. While counting, both lists are empty and nothing is
        // printed.
        bench::reportRatio(kOperation, {bench::median(figure), bench::median(baseline)}, 1.2);
    } catch (const vb::Error& e) {
        std::fprintf(stderr, "bench_import: %s\n", qPrintable(e.description()));
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_import: %s\n", e.what());
        return 1;
    }
    return 0;
}
