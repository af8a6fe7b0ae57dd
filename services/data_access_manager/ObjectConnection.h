#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "automation/Object.h"
#include "vb/VbError.h"

namespace grendwall {

// Error numbers of the manager (32-bit, as callers see them): the automation error base plus
// 11111 (loading) and plus 1111 (lending and closing), and the number a connection that cannot
// be made ready raises inside the component.
inline constexpr long kAutomationErrorBase = -2147221504;          // 0x80040000
inline constexpr long kLoadError = kAutomationErrorBase + 11111;   // 0x80042B67
inline constexpr long kEntityError = kAutomationErrorBase + 1111;  // 0x80040457
inline constexpr long kConnectionReadyError = -2146102393;         // 0x80151387
inline constexpr long kEntityTestError = 11111;
inline constexpr long kInvalidDateError = 1111;

// The source of run-time errors raised by the manager's own code: its project.
inline const QString kProjectSource = QStringLiteral("Grendwall");

// The source an error arrived with; the project's for a run-time error raised without one.
inline QString receivedSource(const vb::Error& e) {
    return e.source().isEmpty() ? kProjectSource : e.source();
}

// One configured connection of the connection INI: its connection string, the entities it
// serves, its expression templates and its database access object ("Plimsoy.clManejo",
// created with it and lent, connected, to every caller of one of its entities).
class ObjectConnection {
public:
    // Creates the database access object (429 when its component is not registered).
    ObjectConnection();

    void setConnectionString(const QString& value) { connectionString_ = value; }
    // "template|format"; error 9 without "|".
    void setDateFormatsParameter(const QString& value);
    // "template|mask|separator"; error 9 without "|".
    void setNumberFormatsParameter(const QString& value);
    void setMidFormat(const QString& value) { midTemplate_ = value; }
    // The "Entity" value; false (and no list) when it is empty.
    bool setEntitys(const QString& value);
    void setTagDB(const QString& value) { tag_ = value; }

    // The entity, exactly as passed, equals an item of the list (trimmed, upper-cased). Error
    // 11111 when the connection has no list.
    bool isExistEntity(const QString& entity) const;

    // The template with every "<<fecha>>" replaced by the date in the connection's format;
    // 1111 "Fecha no válida " when `date` is no date.
    QString getDateFormated(const QString& date) const;
    // "<<numero>>" the number written as Str writes it, "<<decimalscount>>" the decimals,
    // "<<decimalsmask>>" the mask character repeated; 13 when `number` is no number.
    QString getNumberFormated(const QString& number, qint32 decimals) const;
    QString getMidFormated(const QString& campo, const QString& inicio, const QString& len) const;
    const QString& getDecimalSeparator() const { return decimalSeparator_; }
    const QString& getTagDB() const { return tag_; }

    // The database access object, connected first when it reports that it is not. Errors are
    // raised as kConnectionReadyError with the step that failed in front of the source.
    automation::Object getDataConnection();
    // Lets go of the database access object; the connection is not made again.
    void CloseDataConnection() { database_.reset(); }

private:
    QString connectionString_;
    std::optional<QStringList> entities_;
    QString dateTemplate_;
    QString dateFormat_;
    QString numberTemplate_;
    QString numberMask_;
    QString decimalSeparator_;
    QString midTemplate_;
    QString tag_;
    automation::Object database_;
};

}  // namespace grendwall
