/*
 * Builds the errors that pass between components and supplies the standard texts for known
 * numbers. An Error does not change once built: chained and withSource return new ones with the
 * same number and description, so the caller has to throw the result for it to take effect.
 */
#include "vb/VbError.h"

namespace vb {

// The base class gets the description alone, as UTF-8, so what() shows neither the number nor the
// source; handlers that need those must catch Error itself.
Error::Error(long number, const QString& description, const QString& source)
    : std::runtime_error(description.toStdString()),
      number_(number),
      description_(description),
      source_(source) {}

Error Error::standard(long number, const QString& source) {
    return Error(number, standardDescription(number), source);
}

// The newest place goes in front, so the source reads from the outermost caller inwards: "X"
// chained from "B" and then from "A" becomes "A::B::X". With an empty source the result ends in
// "::".
Error Error::chained(const QString& place) const {
    return Error(number_, description_, place + QStringLiteral("::") + source_);
}

// Replaces the whole source, including any places that chained had put there.
Error Error::withSource(const QString& source) const {
    return Error(number_, description_, source);
}

// A number without a case gets the general text at the end, while an Error made by standard still
// keeps that number, so callers should tell errors apart by number and not by description.
QString standardDescription(long number) {
    switch (number) {
        case kInvalidProcedureCall:
            return QStringLiteral("Invalid procedure call or argument");
        case kOverflow:
            return QStringLiteral("Overflow");
        case kOutOfMemory:
            return QStringLiteral("Out of memory");
        case kSubscriptOutOfRange:
            return QStringLiteral("Subscript out of range");
        case kDivisionByZero:
            return QStringLiteral("Division by zero");
        case kTypeMismatch:
            return QStringLiteral("Type mismatch");
        case kBadFileName:
            return QStringLiteral("Bad file name or number");
        case kFileNotFound:
            return QStringLiteral("File not found");
        case kFileAlreadyOpen:
            return QStringLiteral("File already open");
        case kFileAlreadyExists:
            return QStringLiteral("File already exists");
        case kPermissionDenied:
            return QStringLiteral("Permission denied");
        case kPathNotFound:
            return QStringLiteral("Path not found");
        case kObjectVariableNotSet:
            return QStringLiteral("Object variable or With block variable not set");
        case kInvalidUseOfNull:
            return QStringLiteral("Invalid use of Null");
        case kObjectRequired:
            return QStringLiteral("Object required");
        case kCannotCreateObject:
            return QStringLiteral("ActiveX component can't create object");
        case kObjectDoesNotSupport:
            return QStringLiteral("Object doesn't support this property or method");
        case kArgumentNotOptional:
            return QStringLiteral("Argument not optional");
        case kWrongNumberOfArguments:
            return QStringLiteral("Wrong number of arguments or invalid property assignment");
        case kPathFileAccessError:
            return QStringLiteral("Path/File access error");
        default:
            return QStringLiteral("Application-defined or object-defined error");
    }
}

}  // namespace vb
