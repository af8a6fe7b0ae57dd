/*
 * Builds the world a component test runs in and collects what went wrong on the way. The
 * constructor makes the data tree, registers the plugins and runs the first start, adding each
 * step's problems to one list. Afterwards objects are created by identifier, and database files
 * are looked at through probes kept by file name.
 */
#include "ComponentFixture.h"

#include "automation/CreateObject.h"
#include "automation/Registry.h"
#include "first_run/FirstRun.h"

ComponentFixture::ComponentFixture(const QStringList& plugins, QChar decimalSeparator)
    : env_(std::make_unique<TestEnv>(decimalSeparator)) {
    // The programs register their components before their first start, so a component the
    // first start creates is found; the same order here.
    problems_ << registerPlugins(plugins);
    problems_ << first_run::prepare().problems;
}

QStringList registerPlugins(const QStringList& plugins) {
    QStringList problems;
    for (const QString& plugin : plugins) {
        const automation::RegistrationResult r = automation::registerComponent(plugin);
        if (!r.ok)
            problems << r.error;
    }
    return problems;
}

ComponentFixture::~ComponentFixture() {
    probes_.clear();
}

automation::Object ComponentFixture::create(const QString& progId) {
    return automation::CreateObject(progId);
}

SqlProbe& ComponentFixture::database(const QString& file) {
    // The index operator adds an empty entry for a new name, which is filled at once. The name is
    // compared as text, so two spellings of one path give two probes.
    std::unique_ptr<SqlProbe>& probe = probes_[file];
    if (!probe)
        probe = std::make_unique<SqlProbe>(file);
    return *probe;
}

void ComponentFixture::closeDatabases() {
    // The probes are closed but stay in the map, so references handed out earlier remain valid.
    for (auto& [file, probe] : probes_)
        probe->close();
}
