#pragma once

#include <QDate>
#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <functional>

#include "PlatformExport.h"
#include "automation/Object.h"

namespace COMEX_PLATFORM_EXPORT automation {

// What a late-bound call gives back: a value (text, number, Boolean, date), an object
// (Nothing included), Null, or Empty (a member without a result). The accessors convert the
// way VB's conversion functions do and raise vb::Error 13 "Type mismatch" / 6 "Overflow".
class Value {
public:
    Value() = default;         // Empty
    Value(const QVariant& v);  // NOLINT: a value is a variant
    Value(const Object& o);    // NOLINT

    bool isEmpty() const { return !v_.isValid(); }
    bool isNull() const;
    bool isObject() const;
    const QVariant& variant() const { return v_; }

    QString toString() const;  // CStr (Empty gives "", Null raises 94)
    double toDouble() const;   // CDbl
    qint32 toLong() const;     // CLng (32-bit, rounded half to even)
    qint16 toInteger() const;  // CInt
    bool toBool() const;       // CBool
    QDateTime toDate() const;  // CDate
    // The value as VB's arithmetic sees it: True is -1, False 0, other numbers themselves.
    double toVbNumber() const;
    // The object held; Nothing for an object value that is Nothing; 13 for a non-object.
    Object toObject() const;

private:
    QVariant v_;
};

// One argument of a late-bound call. A value converts implicitly; objects and Nothing pass
// as objects; missing() is an optional argument that is not passed (not the same as 0);
// byRef() binds the caller's variable, which receives what the member leaves in a
// reference parameter after the call.
class Arg {
public:
    Arg(const QVariant& v) : v_(v) {}                         // NOLINT
    Arg(const QString& s) : v_(s) {}                          // NOLINT
    Arg(const char* s) : v_(QString::fromUtf8(s)) {}          // NOLINT
    Arg(int i) : v_(i) {}                                     // NOLINT
    Arg(qint16 i) : v_(QVariant::fromValue(i)) {}             // NOLINT
    Arg(long i) : v_(QVariant::fromValue(qint64(i))) {}       // NOLINT
    Arg(long long i) : v_(QVariant::fromValue(qint64(i))) {}  // NOLINT
    Arg(double d) : v_(d) {}                                  // NOLINT
    Arg(bool b) : v_(b) {}                                    // NOLINT
    Arg(const QDate& d) : v_(d) {}                            // NOLINT
    Arg(const QDateTime& d) : v_(d) {}                        // NOLINT
    Arg(const Object& o);                                     // NOLINT
    Arg(const Value& v) : v_(v.variant()) {}                  // NOLINT

    static Arg missing();
    static Arg nothing();
    static Arg null();
    static Arg byRef(QVariant& variable);
    static Arg byRef(QString& variable);
    static Arg byRef(double& variable);
    static Arg byRef(qint32& variable);
    static Arg byRef(bool& variable);

    bool isMissing() const { return missing_; }
    bool isByRef() const { return bool(writeBack_); }
    const QVariant& value() const { return v_; }
    // Stores what the member left in the parameter into the bound variable (converted to the
    // variable's type, with VB's errors); nothing for an argument passed by value.
    void writeBack(const Value& result) const;

private:
    Arg() = default;
    QVariant v_;
    bool missing_ = false;
    std::function<void(const Value&)> writeBack_;
};

}  // namespace automation
