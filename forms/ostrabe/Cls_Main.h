#pragma once

#include <QObject>
#include <QString>

#include "automation/Object.h"

namespace ostrabe {

// The entry class "Ostrabe.Cls_Main": takes the database access object, the forms folder and
// the printer from its caller and runs the slips. Members (late-bound, in slot order):
// IniciaProyecto, DBDIR = text, FRMDIR = text, PRGPRINTER = text, setCorvaneConn p_Conn. The
// settings and the connection are the component's, shared by every entry object.
class Cls_Main : public QObject {
    Q_OBJECT
public:
    // Creates its own formatting, database access, file system and INI objects (error 429,
    // and no object, when one of them is not registered).
    Cls_Main();
    ~Cls_Main() override;

    Q_INVOKABLE void IniciaProyecto();
    Q_INVOKABLE void DBDIR(const QString& value);
    Q_INVOKABLE void FRMDIR(const QString& value);
    Q_INVOKABLE void PRGPRINTER(const QString& value);
    Q_INVOKABLE void setCorvaneConn(const automation::Object& p_Conn);
};

QObject* createClass(const QString& className);

}  // namespace ostrabe
