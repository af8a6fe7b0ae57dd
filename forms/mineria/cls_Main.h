#pragma once

#include <QObject>
#include <QString>

#include "automation/Object.h"

namespace mineria {

// The entry class "Mineria.cls_Main": takes the host's operations database from its caller
// and runs the certificate's windows until the clerk leaves the operation chooser. Members
// (late-bound): sCorvaneConn p_Conn, Main. The service objects, the connection, the settings
// and the lists are the component's, shared by every entry object.
class cls_Main : public QObject {
    Q_OBJECT
public:
    // Creates the INI, formatting and print objects, in this order; a failure shows its box
    // and leaves the ones made before it.
    cls_Main();

    // An object becomes the component's connection; Nothing keeps the one held.
    Q_INVOKABLE void sCorvaneConn(const automation::Object& p_Conn);
    Q_INVOKABLE void Main();
};

QObject* createClass(const QString& className);

}  // namespace mineria
