#include "quillan2/PaperSections.h"

#include <QDir>

#include "ini/Ini.h"
#include "paths/Paths.h"
#include "printing/Printers.h"
#include "settings/Settings.h"

namespace quillan2::papers {

namespace {

struct Paper {
    const char* key;
    const char* value;  // the paper-size number between the first and the second "#"
};
constexpr Paper kPapers[] = {
    {"CARTA", "Carta #1#"},
    {"A4", "A4 #9#"},
    {"OFICIO", "Oficio #5#"},
};

}  // namespace

QString settingsFolder() {
    const QString configured = settings::GetSetting(
        QStringLiteral("VELTROSA"), QStringLiteral("GENERAL"), QStringLiteral("PATHPRGS"));
    if (configured.isEmpty())
        return paths::join(paths::programsFolder(), QStringLiteral("Quillan"));
    // The setting is a folder written the Windows way; the name follows it directly.
    return paths::resolve(paths::concat(configured, QStringLiteral("\\Quillan")));
}

QString settingsFile() {
    return paths::resolve(paths::join(settingsFolder(), QStringLiteral("Quillan2Cfg.ini")));
}

bool addPrinterSection(const QString& device) {
    if (device.isEmpty())
        return false;
    const QString file = settingsFile();
    const QStringList sections = ini::readSectionNames(file);
    for (const QString& s : sections)
        if (s.compare(device.trimmed(), Qt::CaseInsensitive) == 0)
            return true;
    if (!QDir().mkpath(settingsFolder()))
        return false;
    bool ok = true;
    for (const Paper& p : kPapers)
        ok = ini::writeString(file, device, QString::fromLatin1(p.key),
                              QString::fromLatin1(p.value)) &&
             ok;
    return ok;
}

QStringList addEveryPrinter() {
    const QList<printing::PrinterInfo> printers = printing::Printers();
    for (const printing::PrinterInfo& info : printers) {
        // A queue removed while the list was being read comes without a name: it has no
        // section to add, and is no failure to write one.
        if (info.deviceName.trimmed().isEmpty())
            continue;
        if (!addPrinterSection(info.deviceName))
            return {settingsFile()};
    }
    return {};
}

}  // namespace quillan2::papers
