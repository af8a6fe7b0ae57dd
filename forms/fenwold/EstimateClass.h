#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

namespace fenwold {

// What the two entry classes share, in the order of their slots:
//   BasedeDatos = text     kept, never read
//   NombreCliente = text   the client the import window starts with
//   EMAILCliente = text
//   ConectarDB             connects the tariff database's object; True when connected
//   Mostrar                the class's window, modally
//   setCorvaneConn p_Conn  the caller's database access object replaces the component's
// Creating either class gives the module a new unconnected access object; ending either lets
// go of the module's object.
class EstimateClass : public QObject {
    Q_OBJECT
public:
    ~EstimateClass() override;

    Q_INVOKABLE void BasedeDatos(const QString& value);
    Q_INVOKABLE void NombreCliente(const QString& value);
    Q_INVOKABLE void EMAILCliente(const QString& value);
    Q_INVOKABLE bool ConectarDB();
    Q_INVOKABLE void Mostrar();
    Q_INVOKABLE void setCorvaneConn(const QVariant& p_Conn);

protected:
    EstimateClass();
    virtual void showWindow() = 0;
};

// "oFenwold.clIMPO": the import estimate.
class clIMPO : public EstimateClass {
    Q_OBJECT
protected:
    void showWindow() override;
};

// "oFenwold.clEXPO": the export estimate.
class clEXPO : public EstimateClass {
    Q_OBJECT
protected:
    void showWindow() override;
};

QObject* createClass(const QString& className);

}  // namespace fenwold
