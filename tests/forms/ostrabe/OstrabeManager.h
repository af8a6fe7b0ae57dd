#pragma once

#include "ComponentFixture.h"
#include "paths/Paths.h"

namespace ostrabedriver {

// The data-access manager as the host hands it to the slip component: created by identifier,
// its parameters read from the file the first run wrote. Null when they could not be read.
inline automation::Object startManager(ComponentFixture& fixture) {
    automation::Object manager = fixture.create(QStringLiteral("Grendwall.GVMMain"));
    manager.let(
        QStringLiteral("setParametersPath"),
        paths::join(paths::programsFolder(), QStringLiteral("Veltrosa/GrendwallConfigForms.ini")));
    if (!manager.call(QStringLiteral("LoadParameters")).toBool())
        manager.reset();
    return manager;
}

}  // namespace ostrabedriver
