#pragma once

#include <QObject>
#include <QString>

#include "automation/Object.h"

namespace halvorne {

// The entry class "Halvorne.clMain". Members, in the order of the interface: UbicacionPath =
// the base folder (set only), UbicacionDB = kept and never read (set only), Mostrar, Conexion =
// the host's code tables' database access object (set by reference; it stays the caller's).
// Mostrar shows the document list modally and then, when a document was chosen or created
// there, the editor on it; it returns when the last window closes.
class clMain : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString UbicacionPath READ ubicacionPath WRITE setUbicacionPath)
    Q_PROPERTY(QString UbicacionDB READ ubicacionDB WRITE setUbicacionDB)
    Q_PROPERTY(automation::Object Conexion READ conexion WRITE setConexion)
public:
    clMain();
    ~clMain() override;

    Q_INVOKABLE void Mostrar();

    QString ubicacionPath() const;
    void setUbicacionPath(const QString& value);
    QString ubicacionDB() const;
    void setUbicacionDB(const QString& value);
    automation::Object conexion() const;
    void setConexion(const automation::Object& value);
};

QObject* createClass(const QString& className);

}  // namespace halvorne
