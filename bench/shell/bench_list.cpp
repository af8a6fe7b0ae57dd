// The list of saved certificates of one type opened on 100,000 of them, until its first screen
// is painted, against the same list of 1,000.
#include <QApplication>
#include <QTemporaryDir>

#include "harness/Bench.h"
#include "shell/ConsultaFormularios.h"
#include "shell/ModIni.h"
#include "ui/ListView.h"

namespace {

constexpr const char* kOperation = "list 100,000 saved certificates, first screen painted";

// The rows go in as one transaction; without it SQLite would commit each insert by itself, 100,000
// times for the large file. The type is the literal 3 in the SQL and openList sets gTipo to the
// same number, so the two must change together.
void fill(const QString& path, int certificates) {
    bench::createCertificatesDatabase(path);
    sqlite3* db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    bench::exec(db, "BEGIN");
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO CERTIFICADOS (NRO_CERTIFICADO, COD_TIPO, DESCRIPCION, FECHA, "
                       "CAMPO_1, CAMPO_2) VALUES (?, 3, ?, ?, ?, ?)",
                       -1, &s, nullptr);
    for (int i = 1; i <= certificates; ++i) {
        const QByteArray nro = QStringLiteral("3/%1").arg(i).toUtf8();
        const QByteArray name = QStringLiteral("Embarque Nº %1 a Santiago").arg(i).toUtf8();
        // The dates repeat after 5000 days: row 1 gets 2010-01-02, row 5000 gets 2010-01-01 and
        // row 5001 gets 2010-01-02 again.
        const QByteArray date = QDate(2010, 1, 1).addDays(i % 5000).toString(Qt::ISODate).toUtf8();
        const QByteArray company = bench::companyText(i).toUtf8();
        // SQLITE_TRANSIENT has SQLite copy the text, as these byte arrays end with the pass; the
        // literal bound fifth outlives the statement and needs no copy.
        sqlite3_bind_text(s, 1, nro.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(s, 2, name.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(s, 3, date.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(s, 4, company.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(s, 5, "Importadora Trasandina Ltda.", -1, SQLITE_STATIC);
        sqlite3_step(s);
        // A stepped statement must be reset before it can be bound again for the next row.
        sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    bench::exec(db, "COMMIT");
    sqlite3_close(db);
}

// Opens the database, loads the list and paints the window once.
void openList(const QString& path) {
    ModIni::gConexion.open(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + path);
    ModIni::gTipo = 3;
    {
        // The inner block destroys the window before the connection is closed.
        ConsultaFormularios list;
        list.resize(900, 700);
        list.CargarLista();
        // An empty list would be quick at any size and make the ratio meaningless, so it ends the
        // run through main's handler.
        if (list.lvFormularios->itemCount() == 0)
            throw std::runtime_error("the list is empty");
        // grab() renders the window into a pixmap, so its painting is timed without the window
        // being shown.
        list.grab();
    }
    ModIni::gConexion.close();
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString large = dir.filePath(QStringLiteral("large.db"));
    const QString small = dir.filePath(QStringLiteral("small.db"));
    try {
        fill(large, 100000);
        fill(small, 1000);
        openList(small);  // fonts and styles loaded once, for both
        const bench::Pair p = bench::medians(
            kOperation, 9, {}, [&] { openList(large); }, [&] { openList(small); });
        bench::reportRatio(kOperation, p, 1.2);
    } catch (const vb::Error& e) {
        std::fprintf(stderr, "bench_list: %s\n", qPrintable(e.description()));
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_list: %s\n", e.what());
        return 1;
    }
    return 0;
}
