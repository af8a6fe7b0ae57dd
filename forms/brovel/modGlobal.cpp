/*
 * Holds the one settings object shared by the component and opens request databases at whatever
 * path it carries at that moment.
 */
#include "brovel/modGlobal.h"

namespace brovel {

Settings& settings() {
    static Settings s;
    return s;
}

std::unique_ptr<db::Connection> openRequestDatabase() {
    auto connection = std::make_unique<db::Connection>();
    connection->open(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") +
                     settings().gAccessDBPath + QStringLiteral(";Persist Security Info=False"));
    return connection;
}

}  // namespace brovel
