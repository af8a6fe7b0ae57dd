#pragma once

#include <QObject>
#include <memory>

namespace db {
class Connection;
}

namespace plimsoy {

// The connection of a database access object, as GetAssemblyConnection hands it out. It
// shares the database connection with the object: whoever holds it keeps the database open.
//   State (1 open, 0 closed), BeginTrans, CommitTrans, RollbackTrans, Close.
class Connection : public QObject {
    Q_OBJECT
    Q_PROPERTY(qint32 State READ State)

public:
    explicit Connection(std::shared_ptr<db::Connection> connection, QObject* parent = nullptr);

    qint32 State() const;
    Q_INVOKABLE void BeginTrans();
    Q_INVOKABLE void CommitTrans();
    Q_INVOKABLE void RollbackTrans();
    Q_INVOKABLE void Close();

    const std::shared_ptr<db::Connection>& connection() const { return connection_; }

private:
    std::shared_ptr<db::Connection> connection_;
};

}  // namespace plimsoy
