#pragma once

#include <QHash>
#include <QString>
#include <QVariantList>
#include <QVector>
#include <optional>
#include <utility>

#include "automation/Object.h"
#include "formkit/ComponentContext.h"

class QComboBox;

namespace ostrabe {

inline const QString kIniId = QStringLiteral("Kettrin.clINI");

// A customs office of the slip: its code and its name.
struct udtAduana {
    QString Numero;
    QString Nombre;
};

// What the component's windows and procedures share, one set in the process.
struct ModuleState : forms::ComponentContext {
    automation::Object ini;       // gIni, held for the component's lifetime
    qint16 gCopias = 0;           // copies of the next print
    QVector<udtAduana> gAduanas;  // entries 1 to n (index 0 unused once filled)
    bool gNoImprimirCero = false;
    // The slip the entry window shows and its columns as stored when it was loaded (or last
    // saved): a save writes only what the clerk changed since, and only over those values.
    QString cargadoDe;
    QHash<QString, QString> cargado;
};
ModuleState& module();

// Statements on the module's database access object; values travel as parameters. A query
// answers its recordset, Nothing when it found no rows or there is no database behind it.
automation::Object consulta(const QString& sql, const QVariantList& params = {});
qint32 ejecutar(const QString& sql, const QVariantList& params = {});

// The start: the missing service objects again, the tables, the copies back to 0.
void Main();

// The host product's folder, ending in "\"; empty after a message when it is not set.
QString TraerUbicacion();

// An amount as the slip table keeps it: the typed text read with the clerk's conventions (not
// a number: 0), written as the shortest text of the number with the clerk's decimal separator.
QString MontoEscrito(const QString& typed);
// An amount as a box shows it: "" for 0, otherwise "0.00" with the clerk's decimal separator.
QString StringCero(double amount);
// The amount of a stored or typed text as a box shows it.
QString MontoMostrado(const QString& text);
// One blank for a zero amount when zero amounts are not printed; the text otherwise.
QString BlancoSiCero(const QString& text);

// The words of the total as the two word columns keep them: up to 55 characters, cut after the
// last blank among them. Nothing (after a message) when a longer text has no blank there.
std::optional<std::pair<QString, QString>> PartirLetras(const QString& words);

bool CambiarDescr(const QString& NombreDescr, const QString& IdOperacion);
// Whether a row of NotaCredito has the key (false with no database behind the component).
bool slipExists(const QString& IdOperacion);
bool BorrarRegistro(const QString& IdOperacion);
// A new slip under the key of this second, or the next free one; its key, nothing when none
// went in (a message first when the description is empty).
std::optional<QString> NuevoRegistro(const QString& NombreDescr);
// The date a new slip is stored with, "dd/mm/yy" with the system's separator.
QString fechaDeHoy();

// One column of table NotaCredito and the entry window's control that shows it.
struct ColumnaBoleta {
    const char* column;
    const char* control;
    bool amount;
};
// The 35 columns in table order; the words take the last two.
const QVector<ColumnaBoleta>& columnasBoleta();

// What a save of the entry window came to.
enum class Guardado {
    Hecho,         // the changes are stored (or there were none and the slip is there)
    OtraEstacion,  // another station changed one of the same columns since the load: nothing
    NoGuardado,    // no row took them (the slip is gone, no database, an error already shown)
};
// Writes the columns of the slip's row whose boxes the clerk changed since the load, and only
// while no other station has changed those columns meanwhile. A words text that cannot be cut
// is refused whole.
Guardado CargarDatosADb(const QString& IdOperacion);
// Shows the slip's row in the entry window; a key of two rows says "Registro Duplicado".
void CargarDatosAPlanilla(const QString& IdOperacion);
// Refills the list window; true when there are slips.
bool CargarListaRegistro();
// Reloads the offices and puts their names in the combo, keeping the text it shows.
void CargaCbxAduana(QComboBox* combo);

void DimensionarAduanas(qint16 n);
void CargarAduanas();

// Creates the slip tables the lent database lacks, from the component's schema, never
// touching those that exist. False, after a message, when one could not be made.
bool PrepararTablas();

}  // namespace ostrabe
