/*
 * Turns a loosely typed value from a late-bound call into a db::Param. Wrappers are peeled by
 * recursion, first a Variant in a Variant, then an object's Value; what is left is bound by its
 * type id. A type without a case raises a type mismatch instead of being turned into text.
 */
#include "database/StatementParameter.h"

#include <QDate>
#include <QDateTime>
#include <limits>

#include "automation/Object.h"
#include "vb/Null.h"
#include "vb/VbError.h"

namespace plimsoy {

namespace {

// Plugins carry their own registration of the handle type, so it is recognised by name.
bool isObjectHandle(const QVariant& value) {
    // An invalid value has no type name; qstrcmp accepts the null pointer and finds it unequal.
    return qstrcmp(value.metaType().name(), "automation::Object") == 0;
}

}  // namespace

db::Param statementParameter(const QVariant& value, const QString& source) {
    // A Variant result read from another object may arrive wrapped in one more Variant.
    if (value.typeId() == QMetaType::QVariant)
        return statementParameter(*static_cast<const QVariant*>(value.constData()), source);
    // Has to come before the switch, where an invalid value would fall to the default and raise a
    // type mismatch.
    if (!value.isValid() || vb::isNull(value))
        return db::Null;
    if (isObjectHandle(value)) {
        const automation::Object object =
            *static_cast<const automation::Object*>(value.constData());
        if (object.isNothing())
            throw vb::Error::standard(vb::kObjectVariableNotSet, source);
        QVariant inner;
        try {
            inner = object.get(QStringLiteral("Value")).variant();
        } catch (const vb::Error&) {
            // Whatever error reading Value gives, the caller sees a type mismatch under its own
            // source.
            throw vb::Error::standard(vb::kTypeMismatch, source);
        }
        // A Value that is directly another object is refused, not followed.
        if (isObjectHandle(inner))
            throw vb::Error::standard(vb::kTypeMismatch, source);
        return statementParameter(inner, source);
    }
    switch (value.typeId()) {
        case QMetaType::QString:
            return db::Param(value.toString());
        case QMetaType::QChar:
            return db::Param(QString(value.toChar()));
        case QMetaType::Bool:
            return db::Param(value.toBool() ? -1 : 0);
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::SChar:
        case QMetaType::UChar:
        case QMetaType::Char:
            return db::Param(value.toLongLong());
        case QMetaType::ULong:
        case QMetaType::ULongLong:
            // Checked before the conversion: 9223372036854775808 is one past the largest qint64
            // and would come out negative.
            if (value.toULongLong() > quint64(std::numeric_limits<qint64>::max()))
                throw vb::Error::standard(vb::kOverflow, source);
            return db::Param(value.toLongLong());
        case QMetaType::Double:
        case QMetaType::Float:
            return db::Param(value.toDouble());
        case QMetaType::QDate:
            return db::Param(value.toDate());
        case QMetaType::QDateTime:
            return db::Param(value.toDateTime());
        default:
            throw vb::Error::standard(vb::kTypeMismatch, source);
    }
}

}  // namespace plimsoy
