#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

#include "automation/Object.h"

// The module every class and window of the client register shares: the service objects, the
// caller's flags and the current client that the picker hands back.
namespace tandrell {

// The entity of the host's clients, their distributions and advantages.
inline const QString kPersonal = QStringLiteral("PERSONAL");

// The six current-client values: the picker's properties return them; the list, the editors
// and the gross-income window write them.
struct CurrentClient {
    QString nombre;
    QString cuit;
    QString domicilio;
    QString email;
    double regalias = 0;
    double ajusteVinculacion = 0;

    void clear() { *this = CurrentClient(); }
    // What leaving an editor with Esc clears: the e-mail goes too, so a picker closed
    // afterwards never hands back an e-mail that was typed and not saved.
    void clearIdentity() {
        nombre.clear();
        cuit.clear();
        domicilio.clear();
        email.clear();
    }
};

struct ModuleState {
    automation::Object gv_GVM;      // the data-access manager
    automation::Object gv_Orlwenn;  // the listings library
    automation::Object gv_Jessamy;  // the formatting object
    QString gv_BaseDatos;
    bool gv_OrigenCorvane = false;
    bool gv_Seleccionar = false;
    bool gv_ClienteNuevo = false;
    bool gv_ClienteModificado = false;
    bool gv_DIBGuardado = false;
    CurrentClient cliente;
};
ModuleState& state();

// The service objects are other components' code holding the host's database connections:
// they go when the application object goes, while Qt's database layer is still there. Left to
// the program's exit handlers, they were destroyed after it, and a process that had loaded the
// register crashed or hung after its main returned.
void releaseServicesAtEnd();

// The value BaseDatos stores: the text given, or the host's personal database setting when it
// is empty.
QString baseDatosValue(const QString& value);

// The database access object of an entity ("PERSONAL", "SYSTABLAS"), from the manager.
automation::Object entityConnection(const QString& entity);

// Statements on an entity; values always travel as parameters. `query` answers Nothing when
// the statement gives no rows.
automation::Object query(const QString& entity, const QString& sql,
                         const QVariantList& params = {});
qint32 execute(const QString& entity, const QString& sql, const QVariantList& params = {});
// Runs `body` between BeginTrans and CommitTrans on the entity's connection; an error rolls
// back and goes on to the caller.
void inTransaction(const QString& entity, const std::function<void()>& body);

// A column of a recordset's current row, and whether it ended.
QVariant field(const automation::Object& rs, const QString& name);
bool atEnd(const automation::Object& rs);
void moveNext(const automation::Object& rs);

// The formatting object's conversions.
double EsNumero(const QVariant& value);
QString EsNull(const QVariant& value);

// A value written with the decimal separator of an entity, for statements ("0" when it is not
// a number).
QString gf_NumeroEntidad(const QVariant& value, const QString& entity);
// The same as a number parameter (the text when it does not read as one).
QVariant numeroEntidadParam(const QVariant& value, const QString& entity);
// The entity's number expression for a column, `sample` giving the decimals ("0.0000": 4).
QString gf_FormatoNumeroEntidad(const QString& entity, const QString& column,
                                const QString& sample);

// A double as the system prints it (CStr: the locale's decimal separator).
QString numberText(double value);

}  // namespace tandrell
