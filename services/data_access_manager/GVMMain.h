#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "automation/Object.h"

namespace grendwall {

class ObjectConnection;

// The data-access manager "Grendwall.GVMMain": reads a connection INI and answers, by entity
// name, with the database access object of the connection serving it and with the date,
// number and substring expressions that connection's database wants in statements.
//
// Connection INI, section "dataconfig":
//   ConnectionCount=<n>
//   ConnectionString<i>=<connection string>       (empty: the object never connects)
//   Entity<i>=<ENTITY>[, <ENTITY>...]              (empty: the load stops there, false)
//   DateFormat<i>=<template with <<fecha>>>|<date pattern>
//   NumberFormat<i>=<template with <<numero>>, <<decimalscount>>, <<decimalsmask>>>|<mask>|<sep>
//   MidFormat<i>=<template with <<campo>>, <<inicio>>, <<len>>>
//   TagDB<i>=<free tag>
// The file is read through the INI library ("Kettrin.clINI"), key by key. When the path is
// empty, or when "GrendwallConfigForms.ini" is missing beside the host copy
// (<programs folder>\Veltrosa\GrendwallConfig.ini) while the host copy exists, the host copy
// is read instead of the path set.
//
// Members (late-bound):
//   setParametersPath (text, read and write)   the INI path
//   LoadParameters -> Boolean                  builds the connection table; no database opens
//   getDataConnectionByEntity(p_Entity)        the connection's "Plimsoy.clManejo", connected
//                                              on first demand, the same object for every
//                                              caller of any entity of that connection
//   getDataConnectionTAG(p_Entity)             "TagDB"; "" when no connection serves it
//   getDateFormatbyEntity(p_Entity, p_Date)    date expression; "" when none serves it
//   getNumberFormatbyEntity(p_Entity, p_Number, p_Decimals)   number expression; ""
//   getDecimalSeparatorbyEntity(p_Entity)      the separator after the second "|"; ""
//   getMidFormatbyEntity(p_Entity, p_Campo, p_Inicio, p_Len)  substring expression; ""
//   CloseDataConnectionByEntity(p_Entity)      lets go of the object of every serving connection
//   CloseAllDataConnection                     lets go of every connection's object
// Entities are compared with case: callers pass them in upper case.
//
// Errors: LoadParameters raises the automation error base + 11111 with the source
// "Grendwall.GVMMain.LoadParameters::" + source received + " nro " + step; the lending and
// closing members the base + 1111 with "GVM.<Method>::" before the source received (and
// " nro " + step for getDataConnectionByEntity); an invalid date 1111. Sources and messages
// never carry a connection string.
class GVMMain : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString setParametersPath READ parametersPath WRITE setParametersPath)

public:
    explicit GVMMain(QObject* parent = nullptr);
    ~GVMMain() override;

    const QString& parametersPath() const { return path_; }
    void setParametersPath(const QString& path) { path_ = path; }

    Q_INVOKABLE bool LoadParameters();
    Q_INVOKABLE QString getDataConnectionTAG(const QString& p_Entity);
    Q_INVOKABLE automation::Object getDataConnectionByEntity(const QString& p_Entity);
    Q_INVOKABLE void CloseDataConnectionByEntity(const QString& p_Entity);
    Q_INVOKABLE void CloseAllDataConnection();
    Q_INVOKABLE QString getDateFormatbyEntity(const QString& p_Entity, const QString& p_Date);
    Q_INVOKABLE QString getNumberFormatbyEntity(const QString& p_Entity, const QString& p_Number,
                                                qint32 p_Decimals);
    Q_INVOKABLE QString getDecimalSeparatorbyEntity(const QString& p_Entity);
    Q_INVOKABLE QString getMidFormatbyEntity(const QString& p_Entity, const QString& p_Campo,
                                             const QString& p_Inicio, const QString& p_Len);

private:
    // The table as loaded (error 9 before the first load that sized it).
    QList<std::shared_ptr<ObjectConnection>>& table();
    // The connection at a position of the table (error 91 for a position no load filled).
    ObjectConnection& at(qsizetype index);
    // The first connection that serves the entity, or nullptr.
    ObjectConnection* serving(const QString& entity);

    QString path_;
    // Positions 1..n of the INI are indexes 0..n-1; absent until a load sizes it.
    std::optional<QList<std::shared_ptr<ObjectConnection>>> table_;
};

}  // namespace grendwall
