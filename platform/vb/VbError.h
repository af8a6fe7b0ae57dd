#pragma once

#include <QString>
#include <stdexcept>

#include "PlatformExport.h"

namespace COMEX_PLATFORM_EXPORT vb {

// A runtime error as the system's code raises and traps it: a number, a description and the
// source that raised it. Components re-raise errors to their callers, often putting their own
// place in front of the source received ("Proj.Class.Method::" + source).
class Error : public std::runtime_error {
public:
    Error(long number, const QString& description, const QString& source = QString());

    long number() const { return number_; }
    const QString& description() const { return description_; }
    const QString& source() const { return source_; }

    // VB's own error `number` with its standard description ("Type mismatch", ...).
    static Error standard(long number, const QString& source = QString());

    // The same error re-raised from `place`: its source becomes place + "::" + source.
    Error chained(const QString& place) const;
    // The same error with a new source (the fixed sources some components give).
    Error withSource(const QString& source) const;

private:
    long number_;
    QString description_;
    QString source_;
};

// The VB run-time error numbers the system's code meets.
enum ErrorNumber : long {
    kInvalidProcedureCall = 5,
    kOverflow = 6,
    kOutOfMemory = 7,
    kSubscriptOutOfRange = 9,
    kDivisionByZero = 11,
    kTypeMismatch = 13,
    kFileNotFound = 53,
    kFileAlreadyOpen = 55,
    kFileAlreadyExists = 58,
    kBadFileName = 52,
    kPathNotFound = 76,
    kPermissionDenied = 70,
    kObjectRequired = 424,
    kCannotCreateObject = 429,
    kObjectDoesNotSupport = 438,
    kInvalidUseOfNull = 94,
    kArgumentNotOptional = 449,
    kWrongNumberOfArguments = 450,
    kPathFileAccessError = 75,
    kObjectVariableNotSet = 91,
};

// The description VB gives for its own error numbers ("Type mismatch", "Overflow", ...).
QString standardDescription(long number);

}  // namespace vb
