#pragma once

#include <QString>

// The host product's calls into the form components, as the host makes them: each command
// creates its component by programmatic identifier, hands it the host's folders, printer and
// connections and calls its show method. A component that is not installed is said so in a
// message box and the command ends; so does any error a component raises, without ever
// showing a connection string.
namespace host::commands {

// Caldoria.Cls_Main: the list of certificates of origin, modeless.
void certificateList();
// Caldoria.Cls_Main: the certificate of origin of one operation, modal.
void certificateOfOperation(const QString& interno);
// Mendrix.clMain in linked mode: the import (exportSheet false) or export value
// declaration of one operation, with the host's three connections.
void valueDeclaration(const QString& interno, bool exportSheet);
// TANDRELL.clListado through OrigenCorvane and MostrarListadoEx: the client register.
void clientList();
// TANDRELL.clModificar: one client in the modify window.
void modifyClient(const QString& cuit);

// The printer the host hands the components: the system's default printer.
QString hostPrinter();

}  // namespace host::commands
