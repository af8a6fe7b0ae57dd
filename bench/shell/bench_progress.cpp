// A header save with its progress window, as the editors' save button runs it (the window
// shown, the bar moved at each step, the certificate's header row read and written again in
// one transaction), against a raw write of the same row in one transaction through the C API.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>

#include "editorkit/HeaderStore.h"
#include "harness/Bench.h"
#include "shell/BarraEspera.h"
#include "shell/ModIni.h"
#include "ui/Form.h"

namespace {

constexpr const char* kOperation = "header save including its progress window";

// Both saves use this one number, so each run replaces the same row and neither table grows.
const QString kNro = QStringLiteral("1/77");

// One header row of eleven columns, four fixed and CAMPO_1 to CAMPO_7. Columns and values match by
// position, and rawSave relies on that when it binds them, so both lists must be extended
// together.
QList<editors::StoredRow> headerRows() {
    editors::StoredRow row;
    row.table = QStringLiteral("CERTIFICADOS");
    row.columns = {QStringLiteral("NRO_CERTIFICADO"), QStringLiteral("COD_TIPO"),
                   QStringLiteral("DESCRIPCION"), QStringLiteral("FECHA")};
    row.values = {kNro, 1, QStringLiteral("Embarque Nº 77 a Montevideo"), QDate(2026, 3, 5)};
    for (int i = 1; i <= 7; ++i) {
        row.columns << QStringLiteral("CAMPO_%1").arg(i);
        row.values << bench::companyText(i) +
                          QStringLiteral("\r\nAv. Córdoba %1\r\nArgentina").arg(i);
    }
    return {row};
}

// The bar is moved between the database calls on the same thread, so whatever Avanzar costs counts
// in the time measured.
void saveWithProgress(const QList<editors::StoredRow>& rows) {
    BarraEspera& barra = ui::defaultInstance<BarraEspera>();
    barra.lbl->setText(QStringLiteral("Por favor espere, Guardando Datos..."));
    barra.Show();
    barra.Avanzar(1);
    barra.Avanzar(15);
    // The row has to be read before replaceRows writes it. The answer only decides whether the bar
    // stops at 45, but the read itself is part of the save being timed.
    const bool existed = !editors::readRow(ModIni::gConexion, QStringLiteral("CERTIFICADOS"),
                                           {QStringLiteral("NRO_CERTIFICADO")}, kNro)
                              .isEmpty();
    if (existed)
        barra.Avanzar(45);
    barra.Avanzar(65);
    editors::replaceRows(ModIni::gConexion, kNro, rows);
    barra.Avanzar(85);
    barra.Avanzar(90);
    barra.Avanzar(100);
    barra.Hide();
}

// The yardstick: a delete by number and an insert, with bare statements in one transaction. BEGIN
// IMMEDIATE takes the write lock at once instead of at the first write.
void rawSave(sqlite3* db, const QList<editors::StoredRow>& rows) {
    bench::exec(db, "BEGIN IMMEDIATE");
    sqlite3_stmt* del = nullptr;
    sqlite3_prepare_v2(db, "DELETE FROM CERTIFICADOS WHERE NRO_CERTIFICADO = ?", -1, &del, nullptr);
    const QByteArray nro = kNro.toUtf8();
    sqlite3_bind_text(del, 1, nro.constData(), -1, SQLITE_TRANSIENT);
    // Deleting a row that is not there is no error in SQLite, so a first save takes the same path
    // as a later one.
    sqlite3_step(del);
    sqlite3_finalize(del);
    const editors::StoredRow& row = rows.first();
    QStringList marks;
    // One mark for each column name, eleven here, so the values are bound and not written into the
    // SQL.
    for (int i = 0; i < row.columns.size(); ++i)
        marks << QStringLiteral("?");
    const QByteArray sql =
        QStringLiteral("INSERT INTO CERTIFICADOS (%1) VALUES (%2)")
            .arg(row.columns.join(QLatin1Char(',')), marks.join(QLatin1Char(',')))
            .toUtf8();
    sqlite3_stmt* ins = nullptr;
    sqlite3_prepare_v2(db, sql.constData(), -1, &ins, nullptr);
    for (int i = 0; i < row.values.size(); ++i) {
        const QVariant& v = row.values.at(i).value();
        // A date goes in as ISO text, QDate(2026, 3, 5) as 2026-03-05; the other values go in as
        // their string form, the type number 1 as the text "1".
        const QByteArray text = v.typeId() == QMetaType::QDate
                                    ? v.toDate().toString(Qt::ISODate).toUtf8()
                                    : v.toString().toUtf8();
        // SQLite counts parameters from 1 and the list counts from 0, hence i + 1. The copy is
        // needed because text ends with the pass.
        sqlite3_bind_text(ins, i + 1, text.constData(), -1, SQLITE_TRANSIENT);
    }
    // The exception copies the message, so it does not depend on the connection's own buffer.
    if (sqlite3_step(ins) != SQLITE_DONE)
        throw std::runtime_error(sqlite3_errmsg(db));
    sqlite3_finalize(ins);
    bench::exec(db, "COMMIT");
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // On the disk the data lives on, as a clerk's database would be.
    QTemporaryDir dir(QDir::current().filePath(QStringLiteral("bench-XXXXXX")));
    const QString ours = dir.filePath(QStringLiteral("ours.db"));
    const QString raw = dir.filePath(QStringLiteral("raw.db"));
    try {
        bench::createCertificatesDatabase(ours);
        bench::createCertificatesDatabase(raw);
        const QList<editors::StoredRow> rows = headerRows();
        // Both connections stay open across the runs, which leaves the cost of opening out of the
        // comparison.
        ModIni::gConexion.open(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") +
                               ours);
        sqlite3* db = nullptr;
        sqlite3_open(raw.toUtf8().constData(), &db);
        saveWithProgress(rows);  // the window built once, as in the program
        // From here on both databases hold the row, so the timed runs replace a row instead of
        // adding the first one.
        rawSave(db, rows);
        const bench::Pair p = bench::medians(
            kOperation, 31, {}, [&] { saveWithProgress(rows); }, [&] { rawSave(db, rows); });
        bench::reportRatio(kOperation, p, 1.5);
        sqlite3_close(db);
        ModIni::gConexion.close();
    } catch (const vb::Error& e) {
        std::fprintf(stderr, "bench_progress: %s\n", qPrintable(e.description()));
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_progress: %s\n", e.what());
        return 1;
    }
    return 0;
}
