/*
 * Passes each late-bound call on to the shared database connection. State is asked of that
 * connection every time, so a close made through another holder shows at once.
 */
#include "database/Connection.h"

#include "db/Connection.h"

namespace plimsoy {

Connection::Connection(std::shared_ptr<db::Connection> connection, QObject* parent)
    : QObject(parent), connection_(std::move(connection)) {}

qint32 Connection::State() const {
    return connection_->isOpen() ? 1 : 0;
}

void Connection::BeginTrans() {
    connection_->beginTransaction();
}

void Connection::CommitTrans() {
    connection_->commitTransaction();
}

void Connection::RollbackTrans() {
    connection_->rollbackTransaction();
}

void Connection::Close() {
    connection_->close();
}

}  // namespace plimsoy
