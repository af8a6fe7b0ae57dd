#pragma once

#include <QString>

#include "automation/Object.h"

namespace forms {

// The programmatic identifiers of the service objects a form component creates.
inline const QString kDatabaseAccessId = QStringLiteral("Plimsoy.clManejo");
inline const QString kFileSystemId = QStringLiteral("Murrowin.clSistema");

// What every form component holds for its windows and procedures, one set in the process: the
// service objects, the folders and printer its caller hands over, and its database access
// object, which the caller may lend. The settings keep their last value while the component
// stays loaded; only the component decides when its services go.
class ComponentContext {
public:
    automation::Object db;   // database access object: the caller's once lent, else the own
    automation::Object fmt;  // formatting object (EsNull, EsNumero)
    automation::Object fs;   // file system object (PonerBarra)
    QString formsFolder;     // FRMDIR, ending in "\"
    QString printerName;     // PRGPRINTER
    QString dbFolder;        // DBDIR

    // Creates, in this order, the database access, formatting and file system objects of the
    // given identifiers, each replacing (and releasing) the one held; an empty identifier
    // leaves its object as it is. An identifier nobody registered raises 429 and leaves the
    // objects not yet created as they were.
    void createServices(const QString& databaseId, const QString& formattingId,
                        const QString& fileSystemId);
    // Releases the database access, formatting and file system objects, in that order. A
    // lent database access object is only let go, never closed: it is the caller's.
    void releaseServices();

    // How DBDIR stores its folder: as given, or ending in "\" as FRMDIR does.
    enum class FolderForm { AsGiven, WithBackslash };
    // The setters of DBDIR, FRMDIR and PRGPRINTER: an empty text keeps the stored value.
    void setDbFolder(const QString& value, FolderForm form);
    void setFormsFolder(const QString& value);
    void setPrinterName(const QString& value);
    // The folder with "\" appended unless it already ends with one, through the file system
    // object's PonerBarra (the object is created the first time it is needed).
    QString withBackslash(const QString& folder);

    // The caller's database access object replaces the one held; Nothing keeps it.
    void lendConnection(const automation::Object& connection);
    bool connectionLent() const { return lent_; }

private:
    bool lent_ = false;
};

// A database access object of the component's own, connected on the connection string.
automation::Object ownConnection(const QString& connectionString);
// The connection string of an Access file, as the host's settings name it.
QString jetConnectionString(const QString& databasePath);

}  // namespace forms
