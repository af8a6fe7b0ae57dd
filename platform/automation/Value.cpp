/*
 * Carries values in and out of late-bound calls on top of QVariant. A Value hands its conversions
 * to the coercion functions, while an Arg holds the value to pass and, for byRef, a closure that
 * stores the result in the caller's variable when writeBack runs.
 */
#include "automation/Value.h"

#include "automation/Coercion.h"
#include "vb/VbError.h"

#include <limits>

namespace automation {

Value::Value(const QVariant& v) : v_(v) {}

Value::Value(const Object& o) : v_(QVariant::fromValue(o)) {}

bool Value::isNull() const {
    return coercion::isNull(v_);
}

bool Value::isObject() const {
    // An exact type match: a variant holding a plain QObject pointer is not an object here.
    return v_.metaType() == QMetaType::fromType<Object>();
}

QString Value::toString() const {
    return coercion::toString(v_);
}

double Value::toDouble() const {
    return coercion::toDouble(v_);
}

qint32 Value::toLong() const {
    return qint32(coercion::toWhole(v_, std::numeric_limits<qint32>::min(),
                                    std::numeric_limits<qint32>::max()));
}

qint16 Value::toInteger() const {
    return qint16(coercion::toWhole(v_, -32768, 32767));
}

bool Value::toBool() const {
    return coercion::toBool(v_);
}

QDateTime Value::toDate() const {
    return coercion::toDate(v_);
}

double Value::toVbNumber() const {
    return coercion::toDouble(v_);
}

Object Value::toObject() const {
    // Without this check, value<Object>() would turn a non-object into Nothing and hide the type
    // error.
    if (!isObject())
        throw vb::Error(vb::kTypeMismatch, vb::standardDescription(vb::kTypeMismatch));
    return v_.value<Object>();
}

Arg::Arg(const Object& o) : v_(QVariant::fromValue(o)) {}

Arg Arg::missing() {
    Arg a;
    // The value stays invalid, just as for Empty, so the flag alone tells the two apart.
    a.missing_ = true;
    return a;
}

Arg Arg::nothing() {
    return Arg(Object());
}

Arg Arg::null() {
    return Arg(QVariant::fromValue(nullptr));
}

// The closure keeps a reference, so the variable must outlive the Arg and its copies.
Arg Arg::byRef(QVariant& variable) {
    Arg a(variable);
    a.writeBack_ = [&variable](const Value& v) { variable = v.variant(); };
    return a;
}

Arg Arg::byRef(QString& variable) {
    Arg a(variable);
    a.writeBack_ = [&variable](const Value& v) { variable = v.toString(); };
    return a;
}

Arg Arg::byRef(double& variable) {
    Arg a(variable);
    a.writeBack_ = [&variable](const Value& v) { variable = v.toDouble(); };
    return a;
}

Arg Arg::byRef(qint32& variable) {
    // Braces matter: with parentheses this line would declare a function named a.
    Arg a{int(variable)};
    a.writeBack_ = [&variable](const Value& v) { variable = v.toLong(); };
    return a;
}

Arg Arg::byRef(bool& variable) {
    Arg a(variable);
    a.writeBack_ = [&variable](const Value& v) { variable = v.toBool(); };
    return a;
}

void Arg::writeBack(const Value& result) const {
    // If the conversion throws, the assignment has not happened and the caller's variable keeps
    // its old value.
    if (writeBack_)
        writeBack_(result);
}

}  // namespace automation
