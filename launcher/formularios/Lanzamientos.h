#pragma once

#include <QString>

// The launch procedures of the forms grid: each creates its form component by identifier,
// hands it its entity's connection or its folders and settings, calls its show method (which
// returns when the component's window closes) and releases it. Failures show the function
// error box with the procedure's name and the failing step; the launcher goes on.
namespace frmMain {

// Launches the row whose text equals `texto` exactly; any other text does nothing.
void Lanzar(const QString& texto);

// The row texts the launcher knows, in the order they are compared.
QStringList textosConocidos();

void mnudocsenasa();
void mnuOM1993();
void mnuboldep();
void mnuPirelda();
void mnuCertificados();
void mnu_brovel();
void mnu_mineria();
void mnuFenwoldImpo();
void mnuFenwoldExpo();
void mnuExportacion();

// The host product's connection INI, which the mining entry reads its operations through.
QString iniDelProductoHuesped();

}  // namespace frmMain
