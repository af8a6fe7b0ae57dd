#pragma once

#include <QObject>
#include <QString>

namespace tandrell {

// The entry class "TANDRELL.clModificar": one client in the modify window. Members:
//   CLICUIT = text    the client to show
//   BaseDatos = text  as clListado's
//   Mostrar           loads the client and shows the window modally; an unknown CUIT shows
//                     nothing; a failure shows its error box and returns normally
// It works on the manager and formatting object of the clListado created in the process.
class clModificar : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE void CLICUIT(const QString& value) { cuit_ = value; }
    Q_INVOKABLE void BaseDatos(const QString& value);
    Q_INVOKABLE void Mostrar();

private:
    QString cuit_;
};

}  // namespace tandrell
