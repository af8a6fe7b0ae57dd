/*
 * Converts loosely typed values to the type a member declares. The named functions hand over to
 * the VB run-time conversions, and to() picks one by the target's type id, sending the integer
 * types through toWhole with their own limits. Errors leave without a source, so that a caller
 * such as slotFor can add the name of the class being called.
 */
#include "automation/Coercion.h"

#include <QDate>
#include <QDateTime>
#include <cmath>
#include <limits>

#include "vb/Conversions.h"
#include "vb/Dates.h"
#include "vb/Locale.h"
#include "vb/Null.h"
#include "vb/VbError.h"

namespace automation::coercion {

namespace {

[[noreturn]] void fail(long number) {
    throw vb::Error(number, vb::standardDescription(number));
}

}  // namespace

QChar decimalSeparator() {
    return vb::decimalSeparator();
}

bool isNull(const QVariant& value) {
    return vb::isNull(value);
}

QString toString(const QVariant& value) {
    return vb::CStr(value);
}

double toDouble(const QVariant& value) {
    return vb::CDbl(value);
}

bool toBool(const QVariant& value) {
    return vb::CBool(value);
}

QDateTime toDate(const QVariant& value) {
    return vb::CDate(value);
}

qint64 toWhole(const QVariant& value, qint64 min, qint64 max) {
    const double d = std::nearbyint(toDouble(value));  // the default rounding: half to even
    // The range is tested after rounding: for a maximum of 255, 255.4 gives 255 and passes, while
    // 255.5 rounds to 256 and overflows. The negated form also rejects NaN, for which both
    // comparisons are false.
    if (!(d >= static_cast<double>(min) && d <= static_cast<double>(max)))
        fail(vb::kOverflow);
    return static_cast<qint64>(d);
}

QVariant to(const QVariant& value, QMetaType target) {
    switch (target.id()) {
        case QMetaType::QVariant:
            return value;
        case QMetaType::QString:
            return toString(value);
        case QMetaType::Double:
            return toDouble(value);
        case QMetaType::Float: {
            const double d = toDouble(value);
            // Tested before narrowing, because converting a double outside float's range is
            // undefined in C++; 1e39 raises overflow here.
            if (std::fabs(d) > std::numeric_limits<float>::max())
                fail(vb::kOverflow);
            return static_cast<float>(d);
        }
        case QMetaType::Bool:
            return toBool(value);
        case QMetaType::UChar:
            // Wrapped with its exact type, since slotFor refuses a result whose type differs from
            // the declared one and a plain integer conversion would give int.
            return QVariant::fromValue(uchar(toWhole(value, 0, 255)));
        case QMetaType::Short:
            return QVariant::fromValue(qint16(toWhole(value, -32768, 32767)));
        case QMetaType::UShort:
            return QVariant::fromValue(quint16(toWhole(value, 0, 65535)));
        case QMetaType::Int:
            return QVariant::fromValue(qint32(toWhole(value, std::numeric_limits<qint32>::min(),
                                                      std::numeric_limits<qint32>::max())));
        case QMetaType::UInt:
            return QVariant::fromValue(
                quint32(toWhole(value, 0, std::numeric_limits<quint32>::max())));
        // Qt treats long as a type of its own, even where it is as wide as qint64, so it needs a
        // separate case.
        case QMetaType::Long:
            return QVariant::fromValue(long(toWhole(value, std::numeric_limits<long>::min(),
                                                    std::numeric_limits<long>::max())));
        case QMetaType::LongLong:
            return QVariant::fromValue(qint64(toWhole(value, std::numeric_limits<qint64>::min(),
                                                      std::numeric_limits<qint64>::max())));
        case QMetaType::QDate:
            return toDate(value).date();
        case QMetaType::QDateTime:
            return toDate(value);
        default:
            break;
    }
    // Types without a case above pass unchanged when they already match; otherwise Qt's own
    // conversion is tried.
    if (value.metaType() == target)
        return value;
    QVariant converted = value;
    // convert works on the copy and reports failure by returning false, which ends in a type
    // mismatch, as an invalid value does.
    if (value.isValid() && converted.convert(target))
        return converted;
    fail(vb::kTypeMismatch);
}

}  // namespace automation::coercion
