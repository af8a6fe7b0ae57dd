#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

namespace tandrell {

// The entry class "TANDRELL.clListado": the client list, and the client picker of the
// storage-cost estimate. Creating one creates the data-access manager, the listings library
// and the formatting object anew, for every class and window of the component (error 429,
// untranslated, when one is not registered). Members, in the order of the original's slots:
//   OwnerForm = v            accepted and ignored
//   BaseDatos = text         kept; empty: the host's personal database setting
//   Cliente_Nombre, Cliente_Cuit, Cliente_Domicilio   (read only) the current client
//   MostrarListado frm[, Refresco]   loads the host's connection INI into a manager that has
//                            none, then fills and shows the list modally; any failure raises
//                            11111, "TANDRELL.clListado.MostrarListado::" + source and the
//                            description + " - LINEA " + the failing step
//   Seleccionar = b          picker mode: Enter in the list picks and closes
//   Cliente_EMail, Cliente_Regalias   (read only)
//   OrigenCorvane = b        the caller is the host product
//   Cliente_AjustexVinculacion        (read only)
//   SetDataConnection p_GVM  the caller's manager replaces the component's
//   MostrarListadoEx         fills and shows the list, errors untranslated
class clListado : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Cliente_Nombre READ Cliente_Nombre)
    Q_PROPERTY(QString Cliente_Cuit READ Cliente_Cuit)
    Q_PROPERTY(QString Cliente_Domicilio READ Cliente_Domicilio)
    Q_PROPERTY(QString Cliente_EMail READ Cliente_EMail)
    Q_PROPERTY(double Cliente_Regalias READ Cliente_Regalias)
    Q_PROPERTY(double Cliente_AjustexVinculacion READ Cliente_AjustexVinculacion)

public:
    clListado();

    Q_INVOKABLE void OwnerForm(const QVariant& value);
    Q_INVOKABLE void BaseDatos(const QString& value);
    QString Cliente_Nombre() const;
    QString Cliente_Cuit() const;
    QString Cliente_Domicilio() const;
    Q_INVOKABLE void MostrarListado(const QVariant& frm, const QVariant& Refresco = QVariant());
    Q_INVOKABLE void Seleccionar(bool value);
    QString Cliente_EMail() const;
    double Cliente_Regalias() const;
    Q_INVOKABLE void OrigenCorvane(bool value);
    double Cliente_AjustexVinculacion() const;
    Q_INVOKABLE void SetDataConnection(QVariant& p_GVM);
    Q_INVOKABLE void MostrarListadoEx();
};

QObject* createClass(const QString& className);

}  // namespace tandrell
