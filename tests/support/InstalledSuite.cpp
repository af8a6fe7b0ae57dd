/*
 * Points the process at an installed copy of the suite for as long as the object lives. The
 * constructor checks the installation and then redirects two environment variables, and the
 * destructor writes the saved values back. Paths are built from the prefix without checking that
 * the program or folder exists.
 */
#include "InstalledSuite.h"

#include <QFileInfo>

// Both variables are saved in the initializers, before the body can overwrite them.
InstalledSuite::InstalledSuite()
    : prefix_(qEnvironmentVariable("COMEX_INSTALLED_SUITE")),
      pluginsBefore_(qgetenv("COMEX_PLUGIN_DIR")),
      defaultsBefore_(qgetenv("COMEX_DATA_DIR")) {
    if (prefix_.isEmpty()) {
        problem_ = QStringLiteral(
            "COMEX_INSTALLED_SUITE names no installation: run the test through ctest, whose "
            "fixture installs the suite first");
        return;
    }
    // Both folders are checked before either variable is changed, so an incomplete installation
    // leaves the process on its earlier folders.
    for (const QString& folder : {pluginFolder(), defaultsFolder()}) {
        if (!QFileInfo(folder).isDir()) {
            problem_ = QStringLiteral("the installation lacks %1").arg(folder);
            return;
        }
    }
    qputenv("COMEX_PLUGIN_DIR", pluginFolder().toUtf8());
    qputenv("COMEX_DATA_DIR", defaultsFolder().toUtf8());
}

InstalledSuite::~InstalledSuite() {
    qputenv("COMEX_PLUGIN_DIR", pluginsBefore_);
    qputenv("COMEX_DATA_DIR", defaultsBefore_);
}

QString InstalledSuite::pluginFolder() const {
    return prefix_ + QStringLiteral("/lib/comex/plugins");
}

QString InstalledSuite::defaultsFolder() const {
    return prefix_ + QStringLiteral("/share/comex");
}

QString InstalledSuite::program(const QString& name) const {
    return prefix_ + QStringLiteral("/bin/") + name;
}
