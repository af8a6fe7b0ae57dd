/*
 * Collects identifier and description pairs from a tab-separated text file or from a recordset and
 * hands them to runPicker, which returns the identifier chosen. SetDataAccess has to come before
 * getSubRegimenListado, which reads through the stored manager; getVentajasListado works without
 * it.
 */
#include "listings/cMain.h"

#include <QFile>
#include <QTextStream>
#include <memory>

#include "automation/Value.h"
#include "listings/PickList.h"
#include "paths/Paths.h"
#include "vb/VbError.h"

namespace listings {

namespace {

const QString kSource = QStringLiteral("Orlwenn.cMain");

QString runPicker(const QString& title, const PickList::Entries& entries) {
    // The window goes with the call: each picker starts with a fresh search.
    std::unique_ptr<PickList> window(new PickList(title, entries));
    return window->pick();
}

}  // namespace

void cMain::SetDataAccess(QVariant& manager) {
    manager_ = automation::Value(manager).toObject();
}

QString cMain::getVentajasListado() {
    const QString file =
        paths::join(paths::defaultsFolder(), QStringLiteral("listings/ventajas.txt"));
    QFile in(file);
    // Whatever the reason the file cannot be opened, the error is 53 with the full path in its
    // text.
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
        throw vb::Error(53, QStringLiteral("No se encuentra la lista de ventajas ") + file,
                        kSource + QStringLiteral(".getVentajasListado"));
    PickList::Entries entries;
    QTextStream text(&in);
    text.setEncoding(QStringConverter::Utf8);
    while (!text.atEnd()) {
        const QString line = text.readLine();
        // A # marks a comment only in the first column; after a leading blank it belongs to an
        // entry.
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        const qsizetype tab = line.indexOf(u'\t');
        // "A1", a tab and "Exento" give the pair A1 and Exento. Without a tab, left(-1) returns
        // the whole line, so the line becomes an identifier with no description. Further tabs stay
        // inside the description.
        entries << qMakePair(line.left(tab).trimmed(),
                             tab < 0 ? QString() : line.mid(tab + 1).trimmed());
    }
    return runPicker(QStringLiteral("Ventajas"), entries);
}

QString cMain::getSubRegimenListado() {
    if (manager_.isNothing())
        throw vb::Error::standard(91);
    const automation::Object db =
        manager_.call(QStringLiteral("getDataConnectionByEntity"), {QStringLiteral("SYSTABLAS")})
            .toObject();
    // The query has to be in place before CrearRs, which hands the recordset back through the
    // by-reference argument.
    db.let(QStringLiteral("SQL"), QStringLiteral("SELECT id, descripcion FROM sta ORDER BY id"));
    QVariant rs;
    PickList::Entries entries;
    if (db.call(QStringLiteral("CrearRs"), {automation::Arg::byRef(rs)}).toBool()) {
        const automation::Object r = automation::Value(rs).toObject();
        while (!r.get(QStringLiteral("Eof")).toBool()) {
            const QVariant id = r.call(QStringLiteral("Collect"), {QStringLiteral("id")}).variant();
            const QVariant d =
                r.call(QStringLiteral("Collect"), {QStringLiteral("descripcion")}).variant();
            // A Null column becomes empty text, so the row still appears in the list.
            entries << qMakePair(id.isNull() ? QString() : id.toString(),
                                 d.isNull() ? QString() : d.toString());
            // Both columns are read before this step, and without it Eof would not be reached.
            r.call(QStringLiteral("MoveNext"));
        }
    }
    return runPicker(QStringLiteral("Sub Regímenes"), entries);
}

}  // namespace listings
