/*
 * Gives SQLite the functions VAL and MID as C callbacks. Each callback reads its arguments from
 * SQLite's value objects, works on a QString and reports through the context, by a result or an
 * error, rather than by a return value. Registration ties them to one connection, so each new
 * connection needs its own call.
 */
#include "db/SqliteFunctions.h"

#include "vb/Conversions.h"
#include "vb/VbError.h"

#include <sqlite3.h>

#include <cmath>

namespace db {

namespace {

void valFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (argc != 1)
        return;
    sqlite3_value* arg = argv[0];
    switch (sqlite3_value_type(arg)) {
        case SQLITE_NULL:
            sqlite3_result_null(ctx);
            return;
        case SQLITE_INTEGER:
            sqlite3_result_int64(ctx, sqlite3_value_int64(arg));
            return;
        case SQLITE_FLOAT:
            sqlite3_result_double(ctx, sqlite3_value_double(arg));
            return;
        default:
            break;
    }
    // The text is fetched before its length, because fetching may convert the value and change its
    // byte count.
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(arg));
    const int bytes = sqlite3_value_bytes(arg);
    try {
        sqlite3_result_double(ctx, vb::Val(QString::fromUtf8(text, bytes)));
    } catch (const vb::Error&) {
        sqlite3_result_double(ctx, 0);  // an overflowing literal: no exception may cross SQLite
    }
}

void midFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    for (int i = 0; i < argc; ++i) {
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) {
            sqlite3_result_null(ctx);
            return;
        }
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const QString s = QString::fromUtf8(text, sqlite3_value_bytes(argv[0]));
    const qint64 start = sqlite3_value_int64(argv[1]);
    // Jet's rule for MID: a start below 1 or a negative length is an error that fails the
    // statement, while a start past the end gives an empty text.
    if (start < 1 || (argc == 3 && sqlite3_value_int64(argv[2]) < 0)) {
        sqlite3_result_error(ctx, "Invalid procedure call or argument", -1);
        return;
    }
    // A length of -1 makes QString::mid take the rest: MID('abcdef', 3) is 'cdef', MID('abcdef',
    // 3, 2) is 'cd'.
    const qint64 len = argc == 3 ? sqlite3_value_int64(argv[2]) : -1;
    const QByteArray out = s.mid(start - 1, len).toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once, as the local buffer dies on return.
    sqlite3_result_text(ctx, out.constData(), int(out.size()), SQLITE_TRANSIENT);
}

}  // namespace

bool registerJetFunctions(sqlite3* handle) {
    if (!handle)
        return false;
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    bool ok = sqlite3_create_function_v2(handle, "VAL", 1, flags, nullptr, valFunction, nullptr,
                                         nullptr, nullptr) == SQLITE_OK;
    // SQLite registers a function per argument count, so MID needs two entries for one callback.
    ok = ok && sqlite3_create_function_v2(handle, "MID", 2, flags, nullptr, midFunction, nullptr,
                                          nullptr, nullptr) == SQLITE_OK;
    ok = ok && sqlite3_create_function_v2(handle, "MID", 3, flags, nullptr, midFunction, nullptr,
                                          nullptr, nullptr) == SQLITE_OK;
    return ok;
}

}  // namespace db
