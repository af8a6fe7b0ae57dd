#pragma once

#include <QString>
#include <QVariant>
#include <optional>

#include "automation/Object.h"

class QWidget;

// The module every class and window of the storage-cost estimate shares while the component is
// loaded: the tariff database, the current client, the rates and the special goods.
namespace fenwold {

struct ModuleState {
    automation::Object gObjDB;  // the tariff database's access object
    QString gNombreCliente;
    QString gEMAILCliente;
    QString baseDeDatos;  // kept, never read
    double gPorcentajeIVA = 0;
    double gPorcentajeIngBrutos = 0;
    double gValijaFuneraria = 0;
    double gPrensaExtranjera = 0;
    double gInfoEconomica = 0;
    double gFolletosRevistas = 0;
    // Rises whenever the special-goods dialog changes an amount, so a window can tell that its
    // amounts were worked out with another choice.
    int especialesVersion = 0;
};
ModuleState& state();

// a × b / 100; 0 when either is 0.
double mf_CalcularPorcentaje(double a, double b);

// The value formatted "00.00" and read back: every amount the estimate rounds.
double redondear(double value);
// An amount as the windows and the page show it ("00.00", the locale's separator).
QString importe(double value);

// The SYSNVR of a SYSTABLAS code ("004".."021"); nothing when the code has no row.
std::optional<double> codigo(const QString& sysnro);

// The value of the first band of `table` (DMKGIMPO, ESTKGIMPO, ESTKGEXPO) holding the weight:
// lower bound + 0.001 <= weight <= upper bound. Nothing when no band holds it.
std::optional<double> banda(const QString& table, double peso);

// The number of days from entry to exit, both counted.
qint64 diasEntre(const QDateTime& desde, const QDateTime& hasta);

// The number a clerk typed, read as the system reads it; nothing when it is not one.
std::optional<double> numeroTipeado(const QString& text);

// The version as the windows' label shows it ("01.02.03").
QString versionTexto();

// Unloads a window (Esc of the estimate windows and of the special-goods dialog).
void gp_DescargarForm(QWidget* window);

}  // namespace fenwold
