#pragma once

#include <QObject>
#include <QString>

#include "automation/Object.h"

namespace pirelda {

// The entry class "Pirelda.Cls_Main": takes the database access object, the forms folder and
// the printer from its caller and shows the note list until the clerk leaves it with Esc.
// Members (late-bound): IniciaProyecto, Main, DBDIR = text, FRMDIR = text, PRGPRINTER = text,
// setCorvaneConn p_Conn. The settings and the connection are the component's, shared by every
// entry object (the last one set wins).
class Cls_Main : public QObject {
    Q_OBJECT
public:
    // Creates its own database access, formatting and file system objects (error 429 when one
    // of them is not registered).
    Cls_Main();
    ~Cls_Main() override;

    Q_INVOKABLE void IniciaProyecto();
    Q_INVOKABLE void Main();
    Q_INVOKABLE void DBDIR(const QString& value);
    Q_INVOKABLE void FRMDIR(const QString& value);
    Q_INVOKABLE void PRGPRINTER(const QString& value);
    Q_INVOKABLE void setCorvaneConn(const automation::Object& p_Conn);
};

QObject* createClass(const QString& className);

}  // namespace pirelda
