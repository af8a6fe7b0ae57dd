#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

namespace caldoria {

// The entry class "Caldoria.Cls_Main", created by the host customs product. The host hands
// over its folders, its printer and optionally an operation number and its own connections,
// then calls IniciaProyecto (or Main): the list of certificates opens modeless and the call
// returns at once; with an operation number its certificate opens modally (imported from
// the operation first when missing) and the call returns when it closes. Members, in the
// order of the interface (late-bound): IniciaProyecto, Main, DBDIR = text, FRMDIR = text,
// CdoData = text, PRGPRINTER = text, DBCorvane = text, Coneccion(per, int). The values are
// the component's, shared by every object; a new object only forgets the operation number.
class Cls_Main : public QObject {
    Q_OBJECT
public:
    Cls_Main();

    Q_INVOKABLE void IniciaProyecto();
    Q_INVOKABLE void Main();
    Q_INVOKABLE void DBDIR(const QString& value);
    Q_INVOKABLE void FRMDIR(const QString& value);
    Q_INVOKABLE void CdoData(const QString& value);
    Q_INVOKABLE void PRGPRINTER(const QString& value);
    Q_INVOKABLE void DBCorvane(const QString& value);
    // Each argument holds an object (the host's connection) or Nothing.
    Q_INVOKABLE void Coneccion(const QVariant& ExtConeccionPER, const QVariant& ExtConeccionINT);
};

QObject* createClass(const QString& className);

}  // namespace caldoria
