#pragma once

#include <QString>
#include <optional>

#include "PlatformExport.h"

namespace COMEX_PLATFORM_EXPORT vb {

// How much of a typed text has to be the number.
enum class TypedNumberRule {
    // The whole text, blanks around it aside, is the number; anything else is refused.
    WholeText,
    // The number at the start of the text, up to the first character that cannot continue it,
    // as Val reads: "3,25 kg" is 3.25 and a text that starts with no number is 0. Nothing is
    // refused. Positions and amounts of the form components, which never refused a text.
    LeadingNumber,
};

// The number a clerk typed into an amount, weight or position box, the same whatever the
// locale: an optional sign, digits and at most one decimal mark, which may be the locale's
// decimal separator or the other one ("12,5" and "12.5" are both 12.5). Thousands separators
// are refused, not guessed: "1.250" has one mark and is 1.25, "1.250,5" has two and is not a
// number; neither is "1e3". Blanks around the number go; an empty box is 0.
// std::nullopt for a text that is not a number under `rule`.
std::optional<double> typedNumber(const QString& text,
                                  TypedNumberRule rule = TypedNumberRule::WholeText);

}  // namespace vb
