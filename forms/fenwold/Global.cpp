/*
 * Holds the state shared by the whole module and the arithmetic and tariff lookups of the
 * estimates. The lookups run through state().gObjDB, which must therefore be set and connected
 * first. They return an empty optional when no row is found, so a caller can tell a missing tariff
 * from a rate of 0.
 */
#include "fenwold/Global.h"

#include <QWidget>

#include "fenwold/Version.h"
#include "formkit/Consultas.h"
#include "ui/Form.h"
#include "vb/Format.h"
#include "vb/TypedNumber.h"
#include "vb/VbError.h"

namespace fenwold {

using automation::Object;

ModuleState& state() {
    // Built on the first call and kept until the library's statics are destroyed, so references to
    // it stay valid between calls.
    static ModuleState s;
    return s;
}

double mf_CalcularPorcentaje(double a, double b) {
    if (a == 0 || b == 0)
        return 0;
    return a * b / 100;
}

QString importe(double value) {
    return vb::formatNumber(value, QStringLiteral("00.00"));
}

double redondear(double value) {
    // Rounding goes through the displayed text, so sums use the same figures the clerk sees:
    // 12.344 becomes "12.34" in the locale's form and then 12.34. Text that cannot be read back
    // counts as 0.
    return numeroTipeado(importe(value)).value_or(0);
}

namespace {

double leerValor(const Object& rs, const QString& column) {
    return rs.call(QStringLiteral("Collect"), {column}).variant().toDouble();
}

struct BandTable {
    const char* table;
    const char* lower;
    const char* upper;
    const char* value;
};

const BandTable kBandTables[] = {
    {"DMKGIMPO", "DMIDSD", "DMIHST", "DMIVLR"},
    {"ESTKGIMPO", "KGIMPDSD", "KGIMPHST", "KGIMPVLR"},
    {"ESTKGEXPO", "KGEXPDSD", "KGEXPHST", "KGEXPVLR"},
};

}  // namespace

std::optional<double> codigo(const QString& sysnro) {
    const Object rs = forms::consulta(
        state().gObjDB, QStringLiteral("SELECT SYSNVR FROM SYSTABLAS WHERE SYSNRO = ?"), {sysnro});
    if (rs.isNothing())
        return std::nullopt;
    return leerValor(rs, QStringLiteral("SYSNVR"));
}

// Only names listed in kBandTables, in exact case, reach the statement; others raise error 5. With
// bands 0 to 50 and 50 to 100, a weight of 50 matches just the first, because the second starts at
// 50.001.
std::optional<double> banda(const QString& table, double peso) {
    for (const BandTable& t : kBandTables) {
        if (table != QLatin1String(t.table))
            continue;
        // The weight is the statement's one parameter; the table and its columns are ours.
        const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE ? BETWEEN %3 + 0.001 AND %4")
                                .arg(QLatin1String(t.value), QLatin1String(t.table),
                                     QLatin1String(t.lower), QLatin1String(t.upper));
        const Object rs = forms::consulta(state().gObjDB, sql, {peso});
        if (rs.isNothing())
            return std::nullopt;
        return leerValor(rs, QLatin1String(t.value));
    }
    throw vb::Error::standard(5);
}

qint64 diasEntre(const QDateTime& desde, const QDateTime& hasta) {
    // Times of day are dropped: entry on the 1st at 23:00 and exit on the 3rd at 01:00 give 3
    // days, and the same date gives 1. An exit one day before the entry gives 0.
    return desde.date().daysTo(hasta.date()) + 1;
}

std::optional<double> numeroTipeado(const QString& text) {
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return vb::typedNumber(text);
}

QString versionTexto() {
    const QString pattern = QStringLiteral("00");
    return vb::formatNumber(kVersionMajor, pattern) + QLatin1Char('.') +
           vb::formatNumber(kVersionMinor, pattern) + QLatin1Char('.') +
           vb::formatNumber(kVersionRevision, pattern);
}

void gp_DescargarForm(QWidget* window) {
    if (auto* form = qobject_cast<ui::Form*>(window))
        form->Unload();
}

}  // namespace fenwold
