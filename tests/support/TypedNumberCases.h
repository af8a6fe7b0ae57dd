#pragma once

#include <QList>
#include <QString>
#include <optional>

// Numbers as clerks type them, and what every box that reads a typed number makes of them:
// the number when the whole text must be one (nullopt: refused), and the number read from the
// start of the text.
struct TypedNumberCase {
    const char* name;
    QString text;
    std::optional<double> whole;
    double leading;
};

inline const QList<TypedNumberCase>& typedNumberCases() {
    static const QList<TypedNumberCase> cases = {
        {"decimal comma", QStringLiteral("12,5"), 12.5, 12.5},
        {"decimal point", QStringLiteral("12.5"), 12.5, 12.5},
        {"one mark is decimal", QStringLiteral("1.250"), 1.25, 1.25},
        {"thousands and decimal", QStringLiteral("1.250,5"), std::nullopt, 1.25},
        {"negative", QStringLiteral("-3"), -3.0, -3.0},
        {"empty", QString(), 0.0, 0.0},
        {"letters", QStringLiteral("abc"), std::nullopt, 0.0},
        {"exponent", QStringLiteral("1e3"), std::nullopt, 1.0},
        {"blanks around", QStringLiteral(" 7 "), 7.0, 7.0},
    };
    return cases;
}
