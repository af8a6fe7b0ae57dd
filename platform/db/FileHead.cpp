/*
 * Reads a file's first bytes through the file object of a short-lived read-only SQLite connection;
 * the bytes come raw, so the file need not be a database.
 */
#include "db/FileHead.h"

#include <sqlite3.h>

#include <QFile>
#include <algorithm>

namespace db {

std::optional<QByteArray> fileHead(const QString& path, int bytes) {
    sqlite3* probe = nullptr;
    const int opened =
        sqlite3_open_v2(QFile::encodeName(path).constData(), &probe, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_file* file = nullptr;
    bool read =
        opened == SQLITE_OK &&
        sqlite3_file_control(probe, "main", SQLITE_FCNTL_FILE_POINTER, &file) == SQLITE_OK &&
        file && file->pMethods;
    sqlite3_int64 size = 0;
    read = read && file->pMethods->xFileSize(file, &size) == SQLITE_OK;
    QByteArray head;
    if (read && size > 0) {
        // xRead reports a short read as an error, so the request is cut to the file's size: 100
        // bytes asked of a 40-byte file reads 40.
        head.resize(int(std::min<sqlite3_int64>(size, bytes)));
        read = file->pMethods->xRead(file, head.data(), int(head.size()), 0) == SQLITE_OK;
    }
    // A failed open can still hand back a handle, so the close is unconditional; closing null does
    // nothing.
    sqlite3_close(probe);
    if (!read)
        return std::nullopt;
    return head;
}

}  // namespace db
