/*
 * Reads a typed number in two steps: a pattern anchored only at the start finds the longest number
 * there, then its decimal mark is normalised and the C locale converts it. The rule decides what
 * leftover text or a failed conversion gives.
 */
#include "vb/TypedNumber.h"

#include <QLocale>
#include <QRegularExpression>

namespace vb {

std::optional<double> typedNumber(const QString& text, TypedNumberRule rule) {
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        return 0.0;
    }
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)"));
    const QRegularExpressionMatch m = number.match(t);
    const bool whole = m.hasMatch() && m.capturedLength() == t.size();
    if (!whole) {
        if (rule == TypedNumberRule::WholeText) {
            return std::nullopt;
        }
        if (!m.hasMatch()) {
            return 0.0;
        }
    }
    QString plain = m.captured();
    // The C locale takes "," as a thousands separator, so "1,250" must become "1.250" to read as
    // 1.25.
    plain.replace(QLatin1Char(','), QLatin1Char('.'));
    if (plain.endsWith(QLatin1Char('.'))) {
        plain.chop(1);
    }
    bool ok = false;
    const double value = QLocale::c().toDouble(plain, &ok);
    if (!ok) {
        return rule == TypedNumberRule::WholeText ? std::nullopt : std::optional<double>(0.0);
    }
    return value;
}

}  // namespace vb
