#pragma once

#include <QByteArray>
#include <QString>

// The suite as `cmake --install` puts it on a machine, for the road tests: a CTest fixture
// installs the build into a temporary prefix once per test run and names the prefix in
// COMEX_INSTALLED_SUITE. Made after the test's TestEnv, it points this process at the
// installation's components and at the defaults a new data tree starts from, so the programs'
// first start, run by the test, reads nothing from the build or source tree.
class InstalledSuite {
public:
    InstalledSuite();
    // Gives the process back the folders it had before.
    ~InstalledSuite();
    InstalledSuite(const InstalledSuite&) = delete;
    InstalledSuite& operator=(const InstalledSuite&) = delete;

    // False when no installation is named or it lacks its folders; problem() says why.
    bool ok() const { return problem_.isEmpty(); }
    QString problem() const { return problem_; }

    QString prefix() const { return prefix_; }
    QString pluginFolder() const;                // lib/comex/plugins
    QString defaultsFolder() const;              // share/comex
    QString program(const QString& name) const;  // bin/<name>

private:
    QString prefix_;
    QString problem_;
    QByteArray pluginsBefore_;
    QByteArray defaultsBefore_;
};
