/*
 * Reads single settings through two helpers that differ only in the application name they pass to
 * GetSetting. Each call reads the setting again, as nothing is kept here, so a caller sees a
 * changed value the next time it asks.
 */
#include "formkit/HostSettings.h"

#include "settings/Settings.h"

namespace forms {

namespace {

QString host(const char* section, const char* key) {
    return settings::GetSetting(QStringLiteral("CORVANE"), QString::fromLatin1(section),
                                QString::fromLatin1(key));
}

// Same lookup as host, under the launcher's application name.
QString launcher(const char* section, const char* key) {
    return settings::GetSetting(QStringLiteral("VELTROPOPUP"), QString::fromLatin1(section),
                                QString::fromLatin1(key));
}

}  // namespace

QString hostFolder() {
    return host("DEFAULT", "UBICACION");
}

QString hostPersonalDatabase() {
    return host("BASES", "PERSONAL");
}

QString hostOperationsDatabase() {
    return host("BASES", "INTERNO");
}

QString launcherFolder() {
    return launcher("DEFAULT", "UBICACION");
}

QString launcherPrinter() {
    return launcher("CONFIGURACION", "IMPRESORA");
}

}  // namespace forms
