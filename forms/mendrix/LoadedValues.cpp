#include "mendrix/LoadedValues.h"

#include "formkit/basGlobal.h"
#include "ini/Ini.h"
#include "mendrix/Mod_Main.h"
#include "vb/VbError.h"

namespace mendrix {

namespace {

// A value as both the row and the comparison see it: Null and "" alike, numbers as text.
QString loadedText(const QVariant& value) {
    return value.isNull() || !value.isValid() ? QStringLiteral("") : value.toString();
}

}  // namespace

void LoadedValues::remember(const QString& name, const QString& stored, const QString& shown) {
    values_.insert(name.toLower(), {stored.isNull() ? QStringLiteral("") : stored,
                                    shown.isNull() ? QStringLiteral("") : shown});
}

bool LoadedValues::changed(const QString& name, const QString& now) const {
    const auto it = values_.constFind(name.toLower());
    return it == values_.constEnd() || it->shown != now;
}

void LoadedValues::saved(const QString& name, const QString& now) {
    values_.insert(name.toLower(), {now, now});
}

LoadedValues::Outcome LoadedValues::saveRow(const automation::Object& db, const QString& table,
                                            const QString& keyColumn, const QVariant& key,
                                            const QList<QPair<QString, QVariant>>& now) {
    QStringList sets, guards;
    QVariantList values, guardValues;
    QStringList written;
    for (const auto& [column, value] : now) {
        const QString text = loadedText(value);
        const QString quoted = u'"' + column + u'"';
        if (!changed(column, text)) {
            // A box the store left empty shows the sheet's own start (an unanswered "N"):
            // it is stored, unless another station has answered it meanwhile.
            if (values_.value(column.toLower()).stored.isEmpty() && !text.isEmpty()) {
                written << column;
                sets << QStringLiteral(
                            "%1 = CASE WHEN COALESCE(CAST(%1 AS TEXT), '') = '' "
                            "THEN ? ELSE %1 END")
                            .arg(quoted);
                values << value;
            }
            continue;
        }
        written << column;
        sets << quoted + QStringLiteral(" = ?");
        values << (value.isNull() ? QVariant(QStringLiteral("")) : value);
        // Still what was loaded, or already what this station writes (the other typed the
        // same): anything else is another station's answer.
        guards << QStringLiteral(
                      "(COALESCE(CAST(%1 AS TEXT), '') = ? OR "
                      "COALESCE(CAST(%1 AS TEXT), '') = ?)")
                      .arg(quoted);
        guardValues << values_.value(column.toLower()).stored << text;
    }
    const QString exists = QStringLiteral("SELECT %1 FROM %2 WHERE %1 = ?").arg(keyColumn, table);
    if (written.isEmpty())
        return consulta(db, exists, {key}).isNothing() ? Outcome::Gone : Outcome::Saved;
    values << key << guardValues;
    guards.prepend(keyColumn + QStringLiteral(" = ?"));
    const QString sql =
        QStringLiteral("UPDATE %1 SET %2 WHERE %3")
            .arg(table, sets.join(QStringLiteral(", ")), guards.join(QStringLiteral(" AND ")));
    if (ejecutar(db, sql, values) > 0) {
        for (const auto& [column, value] : now)
            if (written.contains(column))
                saved(column, loadedText(value));
        return Outcome::Saved;
    }
    return consulta(db, exists, {key}).isNothing() ? Outcome::Gone : Outcome::ChangedElsewhere;
}

LoadedValues::Outcome LoadedValues::saveIni(const QString& file, const QString& section,
                                            const QList<QPair<QString, QString>>& now) {
    // The check and the writes under one lock of the file: another station's save never lands
    // between them.
    const ini::FileLock lock(file);
    if (!lock.locked())
        throw vb::Error(75, QStringLiteral("No se pudo escribir el archivo ") + file);
    QStringList present;
    for (const QString& k : ini::readKeys(file, section))
        present << k.toLower();
    QList<QPair<QString, QString>> writes;
    for (const auto& [key, text] : now) {
        const bool inFile = present.contains(key.toLower());
        if (inFile && !changed(key, text))
            continue;  // another station's value in a box this one left alone stays
        if (inFile) {
            const QString current = forms::gf_LeerINI(section, key, file);
            if (current != values_.value(key.toLower()).stored && current != text)
                return Outcome::ChangedElsewhere;
        }
        writes.append({key, text});
    }
    for (const auto& [key, text] : writes) {
        if (!forms::gf_GrabarINI(section, key, text, file))
            throw vb::Error(75, QStringLiteral("No se pudo escribir el archivo ") + file);
        saved(key, text);
    }
    return Outcome::Saved;
}

}  // namespace mendrix
