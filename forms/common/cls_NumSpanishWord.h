#pragma once

#include <QString>

#include "automation/Object.h"

namespace forms {

// Amounts and whole numbers in Spanish words with capital initials ("Mil Doscientos Treinta y
// Cuatro Pesos con Cincuenta Centavos"); callers that print in capitals convert the result.
// Each digit becomes the word of its place value and five passes of text replacement turn the
// string into Spanish.
//
// The mining certificate's build keeps the decimal separator per instance; the deposit slip's
// build (SeparatorScope::Shared) keeps one for all its instances, written again by every new
// instance, and calls ConvertCurrencyToSpanish with its first three arguments only.
class cls_NumSpanishWord {
public:
    enum class SeparatorScope { Instance, Shared };

    // Reads the decimal separator from the formatting object's gv_SEPDEC (error 91 when there
    // is none).
    explicit cls_NumSpanishWord(const automation::Object& formatting,
                                SeparatorScope scope = SeparatorScope::Instance);

    // `Number` rounded to cents, in words with `CurrentMoney` (a plural name; singular after
    // "Un "/"Una "). The feminine flag is kept for the IntNumToSpanish calls that follow.
    // `CentsNum`: cents as "NN/100"; `CurrentMoneyAntesNumero`: the name before the number,
    // and then no "de " after millions. Raises 6 when the part above the millions exceeds a
    // 32-bit whole number.
    QString ConvertCurrencyToSpanish(double Number, const QString& CurrentMoney,
                                     bool FeminineGenerous, bool CentsNum = false,
                                     bool CurrentMoneyAntesNumero = false);
    // A whole number in words followed by one blank; 0 gives the empty text and a negative
    // number the words of its absolute value. Eight digits or more repeat the scale word
    // ("Diez Millones Dos Millones"): wordsSplitAtMillions is the reading callers want.
    QString IntNumToSpanish(qint32 numero) const;
    // The digits of a whole number in words, cut at the millions when longer than seven
    // characters, as ConvertCurrencyToSpanish reads its integer part (12000000 gives "Doce
    // Millones "). Raises 6 when the part above the millions does not fit 32 bits.
    QString wordsSplitAtMillions(const QString& digits) const;

    QString decimalSeparator() const;
    bool feminine() const { return feminine_; }

private:
    QString PlaceValueToSpanish(qint32& value) const;

    SeparatorScope scope_;
    QString separator_;
    bool feminine_ = false;
};

}  // namespace forms
