#pragma once

#include <QString>
#include <QVariant>
#include <memory>

#include "TestEnv.h"
#include "db/Connection.h"

// A fresh certificates database (the installation's schema and seed) in a temporary data tree,
// opened as the program opens it. `connect()` also makes it the program's shared connection,
// for the editor windows.
class EditorDatabase {
public:
    EditorDatabase();
    ~EditorDatabase();
    EditorDatabase(const EditorDatabase&) = delete;
    EditorDatabase& operator=(const EditorDatabase&) = delete;

    db::Connection& connection() { return connection_; }
    const QString& file() const { return file_; }
    // Opens the program's gConexion on the same file.
    void connectProgram();

    QVariant scalar(const QString& sql, const db::Params& params = {});
    int count(const QString& sql, const db::Params& params = {});
    // Every row of a query as text ("1|0201.30.00|Carne|0|..."), Null as "<null>".
    QStringList rows(const QString& sql, const db::Params& params = {});

private:
    std::unique_ptr<TestEnv> env_;
    QString file_;
    db::Connection connection_;
};
