/*
 * Reads and writes private requests together with their package items, which live in a second
 * table keyed by brovenzaId. readRequest turns the stored rows into a clsBrovenza and serves both
 * GetById and the comparison inside Save, so a loaded request and its later re-reading pass
 * through the same conversions. Save converts its dates, opens a transaction, compares if it was
 * given the loaded copy, writes the main row, rewrites the items and commits. Dates that mean "no
 * date" in memory become Null on the way in.
 */
#include "brovel/clsABMBrovenza.h"

#include "brovel/modFunciones.h"
#include "brovel/modGlobal.h"
#include "db/Connection.h"
#include "vb/Dates.h"
#include "vb/VbError.h"

namespace brovel {

namespace {

// Serves both the INSERT and the UPDATE, and its order must match the values list in Save, since
// the parameters are bound by position. Save also turns its commas into placeholders, so an entry
// may not contain a comma of its own.
const QString kColumns = QStringLiteral(
    "NumeroInterno, Fecha, importador, ImportadorRegistro, despachante, DespachanteRegistro, "
    "Solicita, solicitaMotivo, MercaderiaConocimiento, MercaderiaRegistro, buque, Bandera, "
    "Arribo, Zarpo, DatosAdicionales, ResolucionFecha, ResolucionDeniega, ResolucionConcede, "
    "ResolucionNumero, ResolucionCustodia, GuardaFecha, GuardaNombre, GuardaLegajo");

// An invalid date and 01/01/1900 are both stored as Null, so the in-memory marker for "no date"
// does not reach the table as a real day.
db::Param dateParam(const QDate& day) {
    if (!day.isValid() || day == noDate())
        return db::Null;
    return db::Param(day);
}

// A Null column becomes an empty string here, as it becomes 0 in number, so requests with unfilled
// columns still load.
QString text(const db::Recordset& rs, const QString& field) {
    return nullToDefault(rs.value(field), QString(), false).toString();
}

double number(const db::Recordset& rs, const QString& field) {
    return nullToDefault(rs.value(field), 0.0, false).toDouble();
}

QDate date(const db::Recordset& rs, const QString& field) {
    return vb::CDate(nullToDefault(rs.value(field), QVariant(), true)).date();
}

// Works on the caller's connection instead of opening one, which lets Save re-read the request
// inside its own transaction.
clsBrovenza readRequest(db::Connection& connection, qint32 pId) {
    db::Recordset rs = connection.openRecordset(
        QStringLiteral("SELECT * FROM solicitudesparticulares WHERE id = ?"), {pId});
    // Checked before a column is read. In Save this same error reports a request that was deleted
    // after the editor loaded it.
    if (rs.eof())
        throw vb::Error(1, QStringLiteral("La solicitud particular no existe."), QString());
    clsBrovenza b;
    b.Id = nullToDefault(rs.value(QStringLiteral("id")), 0, false).toInt();
    b.NumeroInterno = text(rs, QStringLiteral("NumeroInterno"));
    b.Fecha = date(rs, QStringLiteral("Fecha"));
    b.ImportadorNombre = text(rs, QStringLiteral("importador"));
    b.ImportadorRegistro = text(rs, QStringLiteral("ImportadorRegistro"));
    b.DespachanteNombre = text(rs, QStringLiteral("despachante"));
    b.DespachanteRegistro = text(rs, QStringLiteral("DespachanteRegistro"));
    b.Solicita = text(rs, QStringLiteral("Solicita"));
    b.MotivoSolicitud = text(rs, QStringLiteral("solicitaMotivo"));
    b.MercaderiaConocimiento = text(rs, QStringLiteral("MercaderiaConocimiento"));
    b.MercaderiaRegistro = text(rs, QStringLiteral("MercaderiaRegistro"));
    b.BuqueAvion = text(rs, QStringLiteral("buque"));
    b.Bandera = text(rs, QStringLiteral("Bandera"));
    b.Arribo = text(rs, QStringLiteral("Arribo"));
    b.Zarpo = text(rs, QStringLiteral("Zarpo"));
    b.DatosAdicionales = text(rs, QStringLiteral("DatosAdicionales"));
    b.ResolucionFecha = date(rs, QStringLiteral("ResolucionFecha"));
    b.ResolucionDeniega = text(rs, QStringLiteral("ResolucionDeniega"));
    b.ResolucionConcede = text(rs, QStringLiteral("ResolucionConcede"));
    b.ResolucionNumero = text(rs, QStringLiteral("ResolucionNumero"));
    b.ResolucionCustodia = text(rs, QStringLiteral("ResolucionCustodia"));
    // The guard date is text in memory although it is read as a date; going through vb::dateText
    // gives it the same form that saveRequest in the editor produces.
    b.GuardaFecha = vb::dateText(QDateTime(date(rs, QStringLiteral("GuardaFecha")), QTime(0, 0)));
    b.GuardaNombre = text(rs, QStringLiteral("GuardaNombre"));
    b.GuardaLegajo = text(rs, QStringLiteral("GuardaLegajo"));
    // The detail key rises in entry order, so the items come back as they were saved.
    db::Recordset items = connection.openRecordset(
        QStringLiteral("SELECT * FROM solicitudesparticularesdetalle WHERE brovenzaId = ? "
                       "ORDER BY renglon"),
        {pId});
    for (; !items.eof(); items.moveNext())
        b.AgregarItem(
            number(items, QStringLiteral("cantidad")), text(items, QStringLiteral("tipoBulto")),
            text(items, QStringLiteral("marca")), text(items, QStringLiteral("contenido")),
            number(items, QStringLiteral("pesoBruto")), number(items, QStringLiteral("pesoNeto")));
    return b;
}

// Items are compared by position, so the same items in another order count as a change. The
// doubles are compared exactly, without a tolerance, because both lists hold values read from
// storage.
bool sameItems(const QList<clsBrovenzaItem>& a, const QList<clsBrovenzaItem>& b) {
    if (a.size() != b.size())
        return false;
    // The sizes are equal by now, so one index is valid in both lists.
    for (int i = 0; i < a.size(); ++i)
        if (a[i].Cantidad != b[i].Cantidad || a[i].TipoBulto != b[i].TipoBulto ||
            a[i].Marca != b[i].Marca || a[i].Contenido != b[i].Contenido ||
            a[i].PesoBruto != b[i].PesoBruto || a[i].PesoNeto != b[i].PesoNeto)
            return false;
    return true;
}

// Both sides come from readRequest, so equal stored values read back equal.
bool sameRequest(const clsBrovenza& a, const clsBrovenza& b) {
    // Id is left out because both sides were read under the same id. A new stored field has to be
    // added here too, or a change made to it at another station would be overwritten unnoticed.
    return a.NumeroInterno == b.NumeroInterno && a.Fecha == b.Fecha &&
           a.ImportadorNombre == b.ImportadorNombre &&
           a.ImportadorRegistro == b.ImportadorRegistro &&
           a.DespachanteNombre == b.DespachanteNombre &&
           a.DespachanteRegistro == b.DespachanteRegistro && a.Solicita == b.Solicita &&
           a.MotivoSolicitud == b.MotivoSolicitud &&
           a.MercaderiaConocimiento == b.MercaderiaConocimiento &&
           a.MercaderiaRegistro == b.MercaderiaRegistro && a.BuqueAvion == b.BuqueAvion &&
           a.Bandera == b.Bandera && a.Arribo == b.Arribo && a.Zarpo == b.Zarpo &&
           a.DatosAdicionales == b.DatosAdicionales && a.ResolucionFecha == b.ResolucionFecha &&
           a.ResolucionDeniega == b.ResolucionDeniega &&
           a.ResolucionConcede == b.ResolucionConcede && a.ResolucionNumero == b.ResolucionNumero &&
           a.ResolucionCustodia == b.ResolucionCustodia && a.GuardaFecha == b.GuardaFecha &&
           a.GuardaNombre == b.GuardaNombre && a.GuardaLegajo == b.GuardaLegajo &&
           sameItems(a.Items, b.Items);
}

}  // namespace

// Being a vb::Error, it is also caught by handlers for that type; code that treats it differently
// must list its handler first, as saveRequest in the editor does.
ChangedElsewhere::ChangedElsewhere()
    : vb::Error(1, QStringLiteral("El registro fue modificado en otro puesto; no se guarda."),
                QStringLiteral("clsABMBrovenza.Save")) {}

// The order is that of text, where "10" comes before "9".
db::Recordset clsABMBrovenza::List() {
    auto connection = openRequestDatabase();
    return connection->openRecordset(
        QStringLiteral("SELECT * FROM solicitudesparticulares ORDER BY NumeroInterno"));
}

clsBrovenza clsABMBrovenza::GetById(qint32 pId) {
    auto connection = openRequestDatabase();
    return readRequest(*connection, pId);
}

// Id decides the path: 0 inserts a new row, and another value updates that row. Both paths then
// share the loop that writes the items. Without pLoaded an existing request is overwritten with no
// comparison.
qint32 clsABMBrovenza::Save(clsBrovenza& pBrovenza, const clsBrovenza* pLoaded) {
    // The dates first: a guard date that is no date fails before anything is written.
    const db::Param fecha = dateParam(pBrovenza.Fecha);
    const db::Param resolucion = dateParam(pBrovenza.ResolucionFecha);
    const db::Param guarda = dateParam(vb::CDate(pBrovenza.GuardaFecha).date());

    auto connection = openRequestDatabase();
    db::Transaction transaction(*connection);
    // 23 values in the order of kColumns. Swapping two of them here alone would store them in each
    // other's columns without an error.
    const db::Params values = {pBrovenza.NumeroInterno,
                               fecha,
                               pBrovenza.ImportadorNombre,
                               pBrovenza.ImportadorRegistro,
                               pBrovenza.DespachanteNombre,
                               pBrovenza.DespachanteRegistro,
                               pBrovenza.Solicita,
                               pBrovenza.MotivoSolicitud,
                               pBrovenza.MercaderiaConocimiento,
                               pBrovenza.MercaderiaRegistro,
                               pBrovenza.BuqueAvion,
                               pBrovenza.Bandera,
                               pBrovenza.Arribo,
                               pBrovenza.Zarpo,
                               pBrovenza.DatosAdicionales,
                               resolucion,
                               pBrovenza.ResolucionDeniega,
                               pBrovenza.ResolucionConcede,
                               pBrovenza.ResolucionNumero,
                               pBrovenza.ResolucionCustodia,
                               guarda,
                               pBrovenza.GuardaNombre,
                               pBrovenza.GuardaLegajo};
    qint32 id = pBrovenza.Id;
    // The transaction holds the write lock from its start, so no other station can save
    // between this comparison and the rewrite below.
    if (id != 0 && pLoaded && !sameRequest(readRequest(*connection, id), *pLoaded))
        throw ChangedElsewhere();
    if (id != 0) {
        // The old items go first because the loop below inserts the complete current list; what is
        // not in pBrovenza.Items is thereby removed.
        connection->execute(
            QStringLiteral("DELETE FROM solicitudesparticularesdetalle WHERE brovenzaId = ?"),
            {id});
        QString assignments = kColumns;
        // "NumeroInterno, Fecha, ..., GuardaLegajo" becomes "NumeroInterno = ?, Fecha = ?, ...,
        // GuardaLegajo". The last name has no comma after it, so its " = ?" comes from the
        // statement text below.
        assignments.replace(QStringLiteral(","), QStringLiteral(" = ?,"));
        db::Params updated = values;
        // The id is the 24th parameter and fills the mark in the WHERE clause, so it must come
        // after the column values.
        updated << id;
        connection->execute(QStringLiteral("UPDATE solicitudesparticulares SET ") + assignments +
                                QStringLiteral(" = ? WHERE id = ?"),
                            updated);
    } else {
        // One mark to begin with and one more for each further value: 23 values give 23 marks,
        // matching the columns.
        QString marks = QStringLiteral("?");
        for (int i = 1; i < values.size(); ++i)
            marks += QStringLiteral(", ?");
        connection->execute(QStringLiteral("INSERT INTO solicitudesparticulares (") + kColumns +
                                QStringLiteral(") VALUES (") + marks + QStringLiteral(")"),
                            values);
        const QVariant newId = connection->lastInsertId();
        // Without the new id the items could not be tied to their request, so the save is
        // abandoned before the commit.
        if (!newId.isValid())
            throw vb::Error(1, QStringLiteral("No se pudo leer el número de la solicitud nueva."),
                            QStringLiteral("clsABMBrovenza.Save"));
        id = newId.toInt();
    }
    // Runs for new and changed requests alike. The items are inserted in list order and renglon is
    // not supplied, which is what readRequest relies on to return them in the same order.
    for (const clsBrovenzaItem& item : pBrovenza.Items)
        connection->execute(
            QStringLiteral("INSERT INTO solicitudesparticularesdetalle (brovenzaId, cantidad, "
                           "tipoBulto, marca, contenido, pesoBruto, pesoNeto) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {id, item.Cantidad, item.TipoBulto, item.Marca, item.Contenido, item.PesoBruto,
             item.PesoNeto});
    transaction.commit();
    // Set after the commit, so a failed save of a new request leaves Id at 0 and a second try
    // inserts again instead of updating a row that does not exist.
    pBrovenza.Id = id;
    return id;
}

void clsABMBrovenza::Delete(qint32 pId) {
    auto connection = openRequestDatabase();
    // Both in one transaction: a request is never left without its items, nor the reverse.
    db::Transaction transaction(*connection);
    connection->execute(
        QStringLiteral("DELETE FROM solicitudesparticularesdetalle WHERE brovenzaId = ?"), {pId});
    connection->execute(QStringLiteral("DELETE FROM solicitudesparticulares WHERE id = ?"), {pId});
    transaction.commit();
}

}  // namespace brovel
