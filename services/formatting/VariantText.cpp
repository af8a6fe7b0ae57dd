/*
 * Converts a variant in up to three steps: unwrapped() swaps an object for its default member,
 * numberText() strips a currency symbol from text that does not parse as it stands, and a vb
 * conversion does the rest. toText() leaves out the currency step and checks hasTextForm()
 * instead. The vb conversions run inside sourced(), which fills in a missing error source, while
 * raise() sets the source at once.
 */
#include "formatting/VariantText.h"

#include <QLocale>
#include <QMetaType>
#include <QObject>

#include "automation/Object.h"

#include "vb/Conversions.h"
#include "vb/Null.h"
#include "vb/VbError.h"

namespace jessamy::detail {

namespace {

const QString kSource = QStringLiteral("JessamyxDLL");

[[noreturn]] void raise(long number) {
    throw vb::Error(number, vb::standardDescription(number), kSource);
}

// Runtime errors raised inside the component name the component as their source.
template <typename F>
auto sourced(F&& f) {
    try {
        return f();
    } catch (const vb::Error& e) {
        // Only an empty source is filled in; an error that already names one goes on unchanged.
        if (e.source().isEmpty())
            throw e.withSource(kSource);
        throw;
    }
}

bool isObject(const QVariant& value) {
    return automation::holdsObject(value);
}

bool isText(const QVariant& value) {
    const int id = value.typeId();
    return id == QMetaType::QString || id == QMetaType::QChar || id == QMetaType::QByteArray;
}

// Values that have a text form: what the runtime's text conversion accepts.
bool hasTextForm(const QVariant& value) {
    // Null passes here so that vb::CStr() meets it and raises its own error, not the type mismatch
    // toText() raises.
    if (!value.isValid() || vb::isNull(value) || isText(value))
        return true;
    switch (value.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::QDate:
        case QMetaType::QDateTime:
        case QMetaType::QTime:
            return true;
        default:
            return false;
    }
}

// An object counts by its default member.
QVariant unwrapped(const QVariant& value) {
    if (!isObject(value))
        return value;
    QObject* object = automation::objectIn(value);
    if (object == nullptr)
        raise(vb::kObjectVariableNotSet);
    // The first property found wins, so Value goes before Text. Only one level is unwrapped: a
    // property that holds another object is returned as that object.
    for (const char* name : {"Value", "value", "Text", "text"}) {
        if (object->metaObject()->indexOfProperty(name) >= 0)
            return object->property(name);
    }
    raise(vb::kTypeMismatch);
}

// The text without the locale's currency symbol (or "$") before or after the number.
QString withoutCurrency(const QString& text) {
    const QString trimmed = text.trimmed();
    for (const QString& symbol : {QLocale::system().currencySymbol(), QStringLiteral("$")}) {
        if (symbol.isEmpty())
            continue;
        QString rest = trimmed;
        // The minus is set aside so that a symbol behind it is found: "-$ 5" becomes "$ 5", then
        // "5", and returns as "-5".
        const bool negative = rest.startsWith(QLatin1Char('-'));
        if (negative)
            rest = rest.mid(1).trimmed();
        if (rest.startsWith(symbol))
            rest = rest.mid(symbol.size());
        else if (rest.endsWith(symbol))
            rest.chop(symbol.size());
        else
            continue;
        return (negative ? QStringLiteral("-") : QString()) + rest.trimmed();
    }
    return text;
}

// Text in the locale's number form, the currency symbol allowed.
QVariant numberText(const QVariant& value) {
    if (isText(value) && !vb::parseNumber(value.toString()))
        return QVariant(withoutCurrency(value.toString()));
    return value;
}

}  // namespace

bool isNumeric(const QVariant& input) {
    // An empty object reference answers false here, because unwrapped() would raise for it.
    if (isObject(input) && automation::objectIn(input) == nullptr)
        return false;
    return sourced([&] { return vb::IsNumeric(numberText(unwrapped(input))); });
}

double toDouble(const QVariant& input) {
    return sourced([&] { return vb::CDbl(numberText(unwrapped(input))); });
}

QString toText(const QVariant& input) {
    const QVariant value = unwrapped(input);
    if (!hasTextForm(value))
        raise(vb::kTypeMismatch);
    return sourced([&] { return vb::CStr(value); });
}

QVariant defaultValue(const QVariant& input) {
    return sourced([&] { return unwrapped(input); });
}

bool toBool(const QVariant& input) {
    const QVariant value = unwrapped(input);
    // An argument left out, such as pTRIM in MAIN::EsNull(), arrives invalid and is answered
    // before any conversion.
    if (!value.isValid())
        return false;
    return sourced([&] { return vb::CBool(numberText(value)); });
}

}  // namespace jessamy::detail
