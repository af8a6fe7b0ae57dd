#pragma once

#include "db/Connection.h"

namespace editors {

// One unit of work on the connection: a transaction of its own, or a part of the one already
// running (a repagination inside a modification), so that an operation of several statements
// either takes effect whole or leaves the database as it was.
class Transaccion {
public:
    explicit Transaccion(db::Connection& connection)
        : connection_(connection), owns_(!connection.inTransaction()) {
        if (owns_) {
            connection_.beginTransaction();
        }
    }
    ~Transaccion() {
        if (owns_ && !done_ && connection_.inTransaction()) {
            try {
                connection_.rollbackTransaction();
            } catch (...) {
                // Unwinding already; SQLite has dropped the transaction anyway.
            }
        }
    }
    Transaccion(const Transaccion&) = delete;
    Transaccion& operator=(const Transaccion&) = delete;

    void commit() {
        if (owns_) {
            connection_.commitTransaction();
        }
        done_ = true;
    }

private:
    db::Connection& connection_;
    bool owns_;
    bool done_ = false;
};

}  // namespace editors
