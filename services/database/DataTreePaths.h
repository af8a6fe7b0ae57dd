#pragma once

#include <QString>

namespace plimsoy {

// The connection string with a relative "Data Source" of the Jet form made absolute in the
// suite's data tree: "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=Corvane\personal.mdb"
// names home()/Corvane/personal.mdb. Connection INIs in the tree name their databases this
// way, so a tree moved elsewhere (COMEX_HOME) keeps working. Absolute paths, drive-letter
// paths ("C:\..." map into the tree on opening) and ODBC strings come back unchanged.
QString withDataTreePath(const QString& connectionString);

}  // namespace plimsoy
