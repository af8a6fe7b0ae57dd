#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "automation/CreateObject.h"
#include "automation/Object.h"
#include "formkit/Consultas.h"

// The database the kit's tests share with their second stations: one table of records keyed
// by the moment of their creation, as the components keep their notes and certificates.
namespace insertstation {

inline const QString kTable = QStringLiteral("Fichas");
inline const QString kKey = QStringLiteral("Clave");
inline const QStringList kColumns = {QStringLiteral("Nombre"), QStringLiteral("Estado")};

inline automation::Object connect(const QString& file) {
    automation::Object db = automation::CreateObject(QStringLiteral("Plimsoy.clManejo"));
    db.let(QStringLiteral("CadenaConexion"),
           QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + file);
    db.call(QStringLiteral("Conectar"));
    return db;
}

inline void createTable(const automation::Object& db) {
    forms::ejecutar(db, QStringLiteral("CREATE TABLE Fichas (Clave VARCHAR(13) NOT NULL PRIMARY "
                                       "KEY, Nombre TEXT NOT NULL, Estado TEXT)"));
}

// Seconds written the way the station's command line takes them.
inline QString moment(const QDateTime& when) {
    return when.toString(Qt::ISODate);
}

}  // namespace insertstation
