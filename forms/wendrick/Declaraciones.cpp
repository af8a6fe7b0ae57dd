/*
 * Holds the process-wide state and the table that ties each INI key to a control, and wraps the
 * calls to the late-bound helper objects. The wrappers use the objects kept in module(), so
 * Mostrar has to create them first. Loading and saving in frmMain both walk the table, and its
 * list of loaded values is matched to the table by position.
 */
#include "wendrick/Declaraciones.h"

#include <QVariant>

#include "automation/Value.h"
#include "formkit/basGlobal.h"

namespace wendrick {

Declaraciones& module() {
    // Built on the first call; later calls return the same object, so callers may hold the
    // reference.
    static Declaraciones state;
    return state;
}

const QList<Clave>& claves() {
    // Each field must equal the control's object name. A name that matches neither a text box nor
    // a check box is handled as OptRes_Si, so a misspelled one would read and set that option
    // without any error.
    static const QList<Clave> table = {
        {"1a", "IMPNombre"},
        {"1b", "IMPDireccion"},
        {"1c", "IMPCP"},
        {"1d", "IMPTelefono"},
        {"1e", "IMPFax"},
        {"1f", "IMPEmail"},
        {"2a", "DSPNombre"},
        {"2b", "DSPDireccion"},
        {"2c", "DSPCP"},
        {"2d", "DSPTelefono"},
        {"2e", "DSPFax"},
        {"2f", "DSPEmail"},
        {"3a", "txtDAT3A"},
        {"3b", "txtDAT3B"},
        {"3c", "txtDAT3C"},
        {"3d", "txtDAT3D"},
        {"3e", "txtDAT3E"},
        {"3f", "txtDAT3F"},
        {"3g", "txtDAT3G"},
        {"3h", "txtDAT3H"},
        {"4pallet", "EMBcboPallet", true},
        {"4palletc", "EMBtxtPalletCantidad"},
        {"4caja", "EMBcboCaja", true},
        {"4cajac", "EMBtxtCajonCantidad"},
        {"4carretel", "EMBcboCarretel", true},
        {"4carretelc", "EMBtxtCarretelCantidad"},
        {"4bins", "EMBcboBins", true},
        {"4binsc", "EMBtxtBinsCantidad"},
        {"4contenedor", "EMBcboContenedor", true},
        {"4contenedorc", "EMBtxtContenedorCantidad"},
        {"4soporte", "EMBcboSoporte", true},
        {"4soportec", "EMBtxtSoporteCantidad"},
        {"Oresol", "OptRes_Si", true},
        {"4dia", "txtFDia"},
        {"4mes", "txtFMes"},
        {"4year", "txtFYear"},
        {"NA", "txtNA"},
        {"NB", "txtNB"},
        {"NC", "txtNC"},
        {"FRDia", "txtFRDia"},
        {"FRMes", "txtFRMes"},
        {"FRAno", "txtFRAno"},
        {"DNI", "Txt_DNINro"},
        {"Aclar", "Txt_FirmaAclaracion"},
    };
    return table;
}

QString carpetaDatos() {
    // The result ends with "\", so a file name can be appended directly.
    return module().sistema.call(QStringLiteral("PonerBarra"), {module().ubicacion}).toString() +
           QStringLiteral("out\\");
}

QString archivoConfiguracion() {
    return module().ubicacion + QStringLiteral("CFG\\Wendrick.ini");
}

QString LeerINI(const QString& section, const QString& key, const QString& file) {
    return module().ini.call(QStringLiteral("LeerINI"), {section, key, file}).toString();
}

void GuardarINI(const QString& section, const QString& key, const QString& value,
                const QString& file) {
    module().ini.call(QStringLiteral("GuardarINI"), {section, key, value, file});
}

double EsNumero(const QString& value) {
    return module().numeros.call(QStringLiteral("EsNumero"), {value}).toDouble();
}

double gf_VALORex(const QString& value) {
    QVariant held(value);
    return forms::gf_VALORex(held, 0);
}

}  // namespace wendrick
