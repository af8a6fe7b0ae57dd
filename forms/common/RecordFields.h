#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "automation/Object.h"

class QCheckBox;
class QWidget;

namespace forms {

// The boxes of an entry window that show one row of a table, by column: what was stored when
// the row was loaded, what the clerk changed since, and the save of those changes.
//
// A save writes only the columns the clerk changed, with one statement keyed on the record
// loaded (never on whatever a list shows at the time), and only when no other station has
// stored a different value in any of those columns since the load. Columns the clerk did not
// touch are never written, so two stations editing different boxes of one record both keep
// their work; two stations editing the same box cannot silently overwrite each other.
class RecordFields {
public:
    // How a check box's state is stored (the components keep their own codes).
    struct CheckCodes {
        std::function<QString(QCheckBox*)> read;
        std::function<void(QCheckBox*, const QString&)> write;
    };
    enum class Outcome {
        Saved,             // the changes are stored (or there were none and the row exists)
        ChangedElsewhere,  // another station changed one of the same columns: nothing written
        Gone,              // the row is no longer there: nothing written
        Failed,            // the database refused the write; its error was shown
    };

    explicit RecordFields(CheckCodes checkCodes = {});

    // A QLineEdit, a multi-line box or (with check codes) a check box showing `column`.
    void bind(const QString& column, QWidget* control);
    // The bound columns, in binding order.
    QStringList columns() const;
    // The control of `column`; nullptr when none shows it.
    QWidget* control(const QString& column) const;

    // The text `column` shows (a multi-line box's with CR LF, a check box's code); error 91
    // when no control shows it.
    QString text(const QString& column) const;
    void setText(const QString& column, const QString& value);

    // Shows record `key`: every bound column from `stored` (its stored text, Null as "").
    void load(const QString& key, const std::function<QString(const QString& column)>& stored);
    // A record just inserted under `key`: whatever its boxes show when it is saved is written.
    void startNew(const QString& key);
    // The record the boxes show; empty before a load.
    const QString& key() const { return key_; }

    // The columns whose control shows other than what the load showed.
    QStringList changedColumns() const;

    // Writes the changed columns into row `key()` of `table` through the database access
    // object `db`. After Saved, the values written count as loaded.
    Outcome save(const automation::Object& db, const QString& table, const QString& keyColumn);

private:
    struct Field {
        QString column;
        QWidget* control;
        QString stored;  // the column's text when loaded (or last saved)
        QString shown;   // what the control showed right after
    };
    const Field& field(const QString& column) const;
    QString shownText(const Field& field) const;

    CheckCodes checkCodes_;
    QList<Field> fields_;
    QString key_;
};

// Tells the clerk that a save was refused because another station changed the same boxes;
// what the clerk typed stays on screen.
void warnChangedElsewhere();

}  // namespace forms
