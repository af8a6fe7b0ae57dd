/*
 * Splits a formula slot's text into name and value with one anchored pattern, and writes such text
 * again, doubling apostrophes on the way out and halving them on the way in.
 */
#include "report/Formula.h"

#include <QRegularExpression>

#include "report/ReportErrors.h"

namespace report {

Formula parseFormula(const QString& text) {
    static const QRegularExpression form(
        QStringLiteral("^\\s*([A-Za-z_][A-Za-z0-9_]*)\\s*=\\s*(?:'((?:[^']|'')*)'|\"((?:[^\"]|\"\")"
                       "*)\")\\s*$"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        throw reportError(kFormulaInvalid,
                          QStringLiteral("The formula \"%1\" is not NAME = 'value'").arg(text));
    Formula formula;
    formula.name = m.captured(1);
    // Group 2 starts at -1 unless the value stood in single quotes; an empty '' still counts as
    // matched. A = 'it''s' gives it's.
    if (m.capturedStart(2) >= 0) {
        formula.value = m.captured(2);
        formula.value.replace(QStringLiteral("''"), QStringLiteral("'"));
    } else {
        formula.value = m.captured(3);
        formula.value.replace(QStringLiteral("\"\""), QStringLiteral("\""));
    }
    return formula;
}

QString formulaText(const QString& name, const QString& value) {
    QString quoted = value;
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    return name + QStringLiteral(" = '") + quoted + QLatin1Char('\'');
}

}  // namespace report
