#pragma once

#include <QString>
#include <QVariantList>

#include "automation/Object.h"
#include "formkit/ComponentContext.h"
#include "formkit/Consultas.h"
#include "formkit/Controls.h"
#include "formkit/RecordFields.h"

namespace caldoria {

// What the certificate keeps for itself, beside the kit's context.
struct CertificateState {
    QString gCdoData;                  // the host's operation number; empty: none
    QString gDBCorvane;                // base folder of Cfg\CeoFrm.ini and Cfg\TemplatesCeo.ini
    automation::Object gConeccionPER;  // the host's connections, when it lent them
    automation::Object gConeccionINT;
    automation::Object gDbInterno;   // the host's operations and personal databases, for
    automation::Object gDbPersonal;  // the import
    bool gConexionesHost = false;
    bool gImportando = false;
    bool gGrabado = false;  // a dialog of the entry window wrote its row
    QString gIdCeo;         // the certificate created or edited
    QString gCuitCliente;
    QString gNombreCliente;
    QString gDomicilioCliente;
    QString gLocalidadCliente;
    QString gPaisDest;
};

// What the component's entry class, windows and modules share, one set in the process: it
// lives while the component is loaded, and every Cls_Main object sees what an earlier one set
// (only the operation number is emptied for each new object). The kit's context holds the
// folders, the printer and the service objects; the certificate database is the context's
// database access object, always the component's own. The names below are the ones the
// component's windows use for the context's members.
struct ModuleState : forms::ComponentContext, CertificateState {
    QString& gDbDir = dbFolder;             // DBDIR, ending in "\"
    QString& gFrmDir = formsFolder;         // FRMDIR, ending in "\"
    QString& gPrgPrinter = printerName;     // PRGPRINTER
    automation::Object& gSistema = fs;      // file services, created on first use
    automation::Object& gFormato = fmt;     // Jessamy.Main
    automation::Object& gDbPlanillas = db;  // the certificate database

    ModuleState() = default;
    ModuleState(const ModuleState&) = delete;
    ModuleState& operator=(const ModuleState&) = delete;

    // Everything back to the empty state of a component just loaded, its objects released.
    void clear();
};
ModuleState& module();

// Statements on a database access object: consulta answers the recordset (Nothing when it has
// no rows), ejecutar the rows affected; a Nothing object raises 91.
using forms::consulta;
using forms::ejecutar;
using forms::filas;
// Runs `body` in one transaction of the certificate database: committed when it returns,
// rolled back when it throws (and the error goes on).
void enTransaccion(const std::function<void()>& body);

// A column of the current row through EsNull (Null gives "") or EsNumero (0 when not numeric).
QString columna(const automation::Object& rs, const QString& name);
double numero(const automation::Object& rs, const QString& name);
bool fin(const automation::Object& rs);
void siguiente(const automation::Object& rs);

// The connection string of each database, from the host's settings.
// The certificate database is "planillas.mdb" beside the personal database, whatever the
// personal database's own file is called; no personal database, no path.
QString cadenaPlanillas();
QString cadenaInterno();
QString cadenaPersonal();
QString rutaPlanillas(const QString& personal);
// First start: an empty certificate database beside the personal database, when there is
// none (the folder must exist).
void crearBasePlanillas();

// Creates the certificate tables missing from the certificate database (each with its rows,
// in one transaction); tables that exist are never touched. False after a message when one
// could not be created.
bool PrepararTablas();

// Procedures of the certificate store.
bool CargarListaCertificados();
void CargarDatosAPlanilla(const QString& key);
forms::RecordFields::Outcome CargarDatosADb(const QString& key);
void CargarGrillaArticulos();
void PrepararGrillaArticulos();

// The import of a host operation.
void LoadFromCorvane();
QString PaisDataFormId(const QString& id);
QString UnidadDataFromId(const QString& id);
// FOB times the rate, to two decimals (half away from zero, as the database's conversion).
double fobEx(double fob, double rate);

using forms::mostrarError;

}  // namespace caldoria
