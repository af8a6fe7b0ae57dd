/*
 * Keeps the service objects and settings of a form component, creating objects by identifier and
 * storing what the caller hands over. The lent flag follows db: lending sets it, while creating an
 * own object or releasing clears it. Completing a folder with its backslash goes through the file
 * system object, which is created on demand.
 */
#include "formkit/ComponentContext.h"

#include "automation/CreateObject.h"

namespace forms {

using automation::CreateObject;
using automation::Object;

void ComponentContext::createServices(const QString& databaseId, const QString& formattingId,
                                      const QString& fileSystemId) {
    if (!databaseId.isEmpty()) {
        db = CreateObject(databaseId);
        // Cleared only once CreateObject has answered, so a failed creation leaves db and the flag
        // matching.
        lent_ = false;
    }
    if (!formattingId.isEmpty())
        fmt = CreateObject(formattingId);
    if (!fileSystemId.isEmpty())
        fs = CreateObject(fileSystemId);
}

void ComponentContext::releaseServices() {
    db.reset();
    lent_ = false;
    fmt.reset();
    fs.reset();
}

void ComponentContext::setDbFolder(const QString& value, FolderForm form) {
    // AsGiven never touches the file system object; WithBackslash may create it.
    if (!value.isEmpty())
        dbFolder = form == FolderForm::WithBackslash ? withBackslash(value) : value;
}

void ComponentContext::setFormsFolder(const QString& value) {
    if (!value.isEmpty())
        formsFolder = withBackslash(value);
}

void ComponentContext::setPrinterName(const QString& value) {
    if (!value.isEmpty())
        printerName = value;
}

QString ComponentContext::withBackslash(const QString& folder) {
    if (fs.isNothing())
        fs = CreateObject(kFileSystemId);
    return fs.call(QStringLiteral("PonerBarra"), {folder}).toString();
}

void ComponentContext::lendConnection(const Object& connection) {
    if (connection.isNothing())
        return;
    db = connection;
    lent_ = true;
}

// The string must be set before Conectar uses it. The object goes to the caller and is not stored
// in any context.
Object ownConnection(const QString& connectionString) {
    Object db = CreateObject(kDatabaseAccessId);
    db.let(QStringLiteral("CadenaConexion"), connectionString);
    db.call(QStringLiteral("Conectar"));
    return db;
}

QString jetConnectionString(const QString& databasePath) {
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + databasePath;
}

}  // namespace forms
