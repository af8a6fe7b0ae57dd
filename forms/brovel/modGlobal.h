#pragma once

#include <QString>
#include <memory>

#include "db/Connection.h"

namespace brovel {

// What the last Show handed over, shared by every object and window of the component.
struct Settings {
    QString gAccessDBPath;
    QString gFormImagePath;
    quint32 gColorOnFocus = 0xC0E0FF;
    quint32 gColorOnLostFocus = 0xFFFFFF;
};
Settings& settings();

// A new open connection to the request database; the caller owns it. Raises the database's
// error when the file is missing or unreadable.
std::unique_ptr<db::Connection> openRequestDatabase();

}  // namespace brovel
