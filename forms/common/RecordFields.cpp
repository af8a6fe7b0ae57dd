/*
 * Keeps, for each bound column, the text the row held and the text its control showed right after,
 * and saves by comparing the controls with the latter. Controls are bound first; load or startNew
 * then sets the key and both texts that save measures against. save turns the differences into one
 * guarded UPDATE and, when that touches no row, asks the database whether the row still exists.
 */
#include "formkit/RecordFields.h"

#include <QCheckBox>
#include <QLineEdit>

#include "formkit/Consultas.h"
#include "ui/MsgBox.h"
#include "ui/MultiLineBox.h"
#include "vb/VbError.h"

namespace forms {

namespace {

// An empty text travels as "", never as Null: a Null would make the comparisons below unknown.
QString notNull(const QString& text) {
    return text.isNull() ? QStringLiteral("") : text;
}

}  // namespace

RecordFields::RecordFields(CheckCodes checkCodes) : checkCodes_(std::move(checkCodes)) {}

void RecordFields::bind(const QString& column, QWidget* control) {
    fields_.append({column, control, QString(), QString()});
}

QStringList RecordFields::columns() const {
    QStringList list;
    for (const Field& f : fields_)
        list << f.column;
    return list;
}

QWidget* RecordFields::control(const QString& column) const {
    for (const Field& f : fields_)
        if (f.column == column)
            return f.control;
    return nullptr;
}

const RecordFields::Field& RecordFields::field(const QString& column) const {
    for (const Field& f : fields_)
        if (f.column == column)
            return f;
    throw vb::Error::standard(91, column);
}

QString RecordFields::shownText(const Field& f) const {
    if (auto* many = qobject_cast<ui::MultiLineBox*>(f.control))
        return many->Text();
    // Without a read code a check box gives an empty text at load and at save alike, so it never
    // counts as changed.
    if (auto* check = qobject_cast<QCheckBox*>(f.control))
        return checkCodes_.read ? checkCodes_.read(check) : QString();
    if (auto* box = qobject_cast<QLineEdit*>(f.control))
        return box->text();
    throw vb::Error::standard(91, f.column);
}

QString RecordFields::text(const QString& column) const {
    return shownText(field(column));
}

void RecordFields::setText(const QString& column, const QString& value) {
    QWidget* control = field(column).control;
    if (auto* many = qobject_cast<ui::MultiLineBox*>(control))
        many->setText(value);
    else if (auto* check = qobject_cast<QCheckBox*>(control)) {
        if (checkCodes_.write)
            checkCodes_.write(check, value);
    } else if (auto* box = qobject_cast<QLineEdit*>(control))
        box->setText(value);
}

void RecordFields::load(const QString& key,
                        const std::function<QString(const QString& column)>& stored) {
    key_ = key;
    for (Field& f : fields_) {
        f.stored = notNull(stored(f.column));
        setText(f.column, f.stored);
        // Read back from the control because a control may alter what it is given: a line edit
        // limited to 5 characters shows "ABCDEFG" as "ABCDE". Comparing with `stored` would count
        // that untouched box as changed and write the cut text.
        f.shown = shownText(f);
    }
}

// Leaves the controls alone and takes empty texts as the starting point, so a box left empty is
// not written. The guards in save then expect the new row to hold Null, "" or the very value being
// written.
void RecordFields::startNew(const QString& key) {
    key_ = key;
    for (Field& f : fields_) {
        f.stored = QStringLiteral("");
        f.shown = QStringLiteral("");
    }
}

QStringList RecordFields::changedColumns() const {
    QStringList changed;
    for (const Field& f : fields_)
        if (shownText(f) != f.shown)
            changed << f.column;
    return changed;
}

RecordFields::Outcome RecordFields::save(const automation::Object& db, const QString& table,
                                         const QString& keyColumn) {
    QStringList sets, guards;
    QVariantList values, guardValues;
    QList<Field*> written;
    QStringList newTexts;
    for (Field& f : fields_) {
        const QString now = notNull(shownText(f));
        if (now == f.shown)
            continue;
        written << &f;
        newTexts << now;
        sets << f.column + QStringLiteral(" = ?");
        values << now;
        // The row must still hold what was loaded, or what this station is about to write
        // (another station typed the same): anything else is another station's work.
        guards << QStringLiteral("(COALESCE(%1, '') = ? OR COALESCE(%1, '') = ?)").arg(f.column);
        guardValues << f.stored << now;
    }
    const QString exists = QStringLiteral("SELECT %1 FROM %2 WHERE %1 = ?").arg(keyColumn, table);
    // With nothing to write the row is still looked up, so a record deleted meanwhile answers
    // Gone, not Saved.
    if (written.isEmpty())
        return consulta(db, exists, {key_}).isNothing() ? Outcome::Gone : Outcome::Saved;

    // The parameters are positional: the SET values, the key, then two per guard. Changing one
    // column from "A" to "B" in row 7 sends B, 7, A, B.
    values << key_;
    values << guardValues;
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ? AND %4")
                            .arg(table, sets.join(QStringLiteral(", ")), keyColumn,
                                 guards.join(QStringLiteral(" AND ")));
    if (ejecutar(db, sql, values) > 0) {
        for (int i = 0; i < written.size(); ++i) {
            written[i]->stored = newTexts.at(i);
            written[i]->shown = newTexts.at(i);
        }
        return Outcome::Saved;
    }
    // No row touched means either a missing key or a failed guard; a second query tells them
    // apart.
    return consulta(db, exists, {key_}).isNothing() ? Outcome::Gone : Outcome::ChangedElsewhere;
}

void warnChangedElsewhere() {
    ui::MsgBox(QStringLiteral("El registro fue modificado en otro puesto; no se guarda."),
               ui::vbExclamation);
}

}  // namespace forms
