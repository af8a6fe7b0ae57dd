#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

#include "automation/Object.h"

namespace mendrix {

// What the component's entry objects, windows and print procedures share, one set in the
// process: what the caller set on clMain (kept while the component stays loaded, whichever
// object set it), what Mostrar settles at each showing, and the print document being built.
struct ModuleState {
    QString NROInte;          // the host operation of the linked mode
    QString DBAPath;          // ends in "\"
    QString INIPath;          // ends in "\"; empty: never set
    QString Impresora;        // the printer's device name; empty until set or adopted
    qint32 TamFuente = 0;     // handed on to the print procedures
    qint16 TipoDespacho = 0;  // 0 import sheet, 1 export sheet
    qint16 Vinculado = 0;     // 1 linked to the host databases
    automation::Object coneccionPER, coneccionINT, coneccionSYS;  // the caller's, never closed
    QString ubicacion;                                // the host folder, read at every Mostrar
    QString separadorDecimal;                         // settled at every Mostrar
    QStringList gv_OtrosElementos = QStringList(16);  // lines 1 to 15 of the export sheet
    QString gv_Texto19d;              // box 19 (d) of the import sheet, "(d) " and the text typed
    automation::Object gv_Impresion;  // the print document being built, or Nothing
};
ModuleState& module();

// Empties the export sheet's other-elements lines.
void mo_IniciarLineas();

// The folder followed by "\" when it does not already end with one.
QString conBarra(const QString& folder);

// "CFG\MENDRIX.INI" under INIPath: the printer area and the import front's calibration.
QString iniCalibracion();
// "datos.ini" under INIPath: the stand-alone sheets.
QString iniDatos();
// The host folder's "CFG\MENDRIX.INI": where every printed field is placed.
QString iniPosiciones();

// Database access objects of the component's own on the host product's databases, from its
// settings: the operations and personal databases read only, the code-table database
// ("systablas.mdb" beside the personal one) in the provider's mode. Each is connected; whether
// it is, its EstadoConexion says.
automation::Object conexionInternos();
automation::Object conexionPersonal();
automation::Object conexionSystablas();
// The code-table database's path: the personal database's with its file name
// "personal.mdb" (in any letter case) replaced by "systablas.mdb".
QString rutaSystablas(const QString& personal);

// Whether a database access object is there and connected.
bool conectado(const automation::Object& db);

// Statements on a database access object, values as parameters; the recordset, Nothing when it
// has no rows.
automation::Object consulta(const automation::Object& db, const QString& sql,
                            const QVariantList& params = {});
qint32 ejecutar(const automation::Object& db, const QString& sql, const QVariantList& params = {});
// A column of the recordset's current row as the database holds it (Null kept).
QVariant campo(const automation::Object& rs, const QString& name);
bool finRs(const automation::Object& rs);
void siguienteRs(const automation::Object& rs);

}  // namespace mendrix
