#pragma once

#include <QString>
#include <QVariant>

// The runtime's variant conversions as the formatting object applies them to what callers
// hand over: objects count by their default member (a field by its value, a text box by its
// text), the locale's currency symbol is accepted around a number, and values without a text
// form raise. Errors raised here carry the component's own name as source.
namespace jessamy::detail {

// A number, a Boolean, Empty, or text that reads as a number in the user's locale. Null,
// dates, objects without a value and any other text are not.
bool isNumeric(const QVariant& value);

// The number of a value isNumeric() accepts (Empty gives 0, True -1).
double toDouble(const QVariant& value);

// The text of a value: numbers in plain decimal form with the locale's separator, Empty as
// "". Raises 94 for Null and 13 for a value without a text form (lists, objects).
QString toText(const QVariant& value);
// The value itself, or an object's default member (a field's Value, a box's Text).
QVariant defaultValue(const QVariant& value);

// Whether a value taken as a Boolean is true (any non-zero number, "True"); Empty is false.
bool toBool(const QVariant& value);

}  // namespace jessamy::detail
