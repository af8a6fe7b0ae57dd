#pragma once

#include <QList>
#include <QString>

#include "automation/Object.h"

namespace wendrick {

// What the entry class and both windows share, one set in the process, kept while the
// component stays loaded.
struct Declaraciones {
    bool abierto = false;  // a data set was opened since the last Mostrar
    QString ubicacion;     // the output folder, ending with "\"; empty: never set
    QString impresora;     // stored only
    qint16 tamanoFuente = 0;
    QString archivoActual;  // the open data set's full path
    automation::Object sistema, manejo, numeros, ini;
};
Declaraciones& module();

// How a field of the declaration window is kept in a data set.
struct Clave {
    const char* key;     // under "DATOS"
    const char* field;   // the window's control
    bool marca = false;  // a check box or the "Si" option: "S" or "N"
};
// The 44 keys in the order they are written.
const QList<Clave>& claves();

// The output folder's "out\" (the data sets) and "CFG\Wendrick.ini" (the print settings).
QString carpetaDatos();
QString archivoConfiguracion();

// The INI library's value, and its write.
QString LeerINI(const QString& section, const QString& key, const QString& file);
void GuardarINI(const QString& section, const QString& key, const QString& value,
                const QString& file);

// The value as a number in the clerk's locale; 0 when it is not one.
double EsNumero(const QString& value);

// A host setting's number written with "." or ",": the printable area and the picture's height.
double gf_VALORex(const QString& value);

}  // namespace wendrick
