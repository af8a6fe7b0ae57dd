#include "first_run/FirstRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QUuid>

#include "host/HostSetup.h"
#include "paths/Paths.h"
#include "quillan2/PaperSections.h"

namespace first_run {

namespace {

QString rootFolder(Root root) {
    switch (root) {
        case Root::Launcher:
            return paths::launcherFolder();
        case Root::Programs:
            return paths::programsFolder();
        case Root::Host:
            return host::folder();
    }
    return {};
}

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// Copies beside the target and renames, so a failure (or another first start at the same
// time) never leaves half a file; a file that appeared meanwhile stays.
bool copyIfMissing(const QString& source, const QString& target, QStringList& problems) {
    if (QFileInfo::exists(target))
        return true;
    const QString folder = QFileInfo(target).absolutePath();
    const QString aside = folder + QStringLiteral("/.") + QFileInfo(target).fileName() +
                          QStringLiteral(".") + QUuid::createUuid().toString(QUuid::WithoutBraces) +
                          QStringLiteral(".new");
    const bool copied = QDir().mkpath(folder) && QFile::copy(source, aside) &&
                        (QFile::rename(aside, target) || QFileInfo::exists(target));
    QFile::remove(aside);
    if (!copied) {
        problems << QStringLiteral("No se pudo crear %1").arg(native(target));
        return false;
    }
    QFile(target).setPermissions(QFile(target).permissions() | QFileDevice::WriteOwner);
    return true;
}

void place(const Entry& entry, QStringList& problems) {
    const QString target = paths::resolve(paths::join(rootFolder(entry.root), entry.target));
    const QString defaults = paths::defaultsFolder();
    switch (entry.kind) {
        case Kind::File:
            copyIfMissing(paths::join(defaults, entry.sources.value(0)), target, problems);
            break;
        case Kind::Files: {
            const QDir from(paths::join(defaults, entry.sources.value(0)));
            const QStringList names = from.entryList(QDir::Files);
            for (const QString& name : names)
                copyIfMissing(from.filePath(name), paths::resolve(paths::join(target, name)),
                              problems);
            break;
        }
        case Kind::Database: {
            QStringList scripts;
            for (const QString& s : entry.sources)
                scripts << paths::join(defaults, s);
            QString problem;
            if (!QDir().mkpath(QFileInfo(target).absolutePath()) ||
                !host::createDatabase(target, scripts, &problem))
                problems << (problem.isEmpty()
                                 ? QStringLiteral("No se pudo crear %1").arg(native(target))
                                 : problem);
            break;
        }
    }
}

// A folder can be written when a file can be made in it.
bool writable(const QString& folder) {
    QTemporaryFile probe(folder + QStringLiteral("/.comex-probe-XXXXXX"));
    return probe.open();
}

// The first folder on the way to the data tree that is there but cannot be written: the one
// the user has to mend.
QString unwritableFolder() {
    QString folder = paths::home();
    while (!QFileInfo::exists(folder) && QFileInfo(folder).absolutePath() != folder)
        folder = QFileInfo(folder).absolutePath();
    if (!writable(folder))
        return folder;
    const QDir tree(paths::join(paths::defaultsFolder(), QStringLiteral("tree")));
    const QStringList subs = tree.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& sub : subs) {
        const QString inside = paths::join(paths::home(), sub);
        if (QFileInfo(inside).isDir() && !writable(inside))
            return inside;
    }
    return paths::home();
}

}  // namespace

const QList<Entry>& entries() {
    static const QList<Entry> table = {
        // The forms launcher: its two-line settings, its menu and the forms' connection INI.
        {Kind::File,
         Root::Launcher,
         QStringLiteral("Config.ini"),
         {QStringLiteral("launcher/Config.ini")}},
        {Kind::Files,
         Root::Launcher,
         QStringLiteral("Forms/Carga"),
         {QStringLiteral("launcher/Carga")}},
        {Kind::File,
         Root::Programs,
         QStringLiteral("Veltrosa/GrendwallConfigForms.ini"),
         {QStringLiteral("launcher/GrendwallConfigForms.ini")}},
        // The forms' database beside the host's personal database: the multi-purpose notes
        // with their field positions, and the certificates of origin.
        {Kind::Database,
         Root::Host,
         QStringLiteral("DB/planillas.mdb"),
         {QStringLiteral("pirelda/Pirelda.sql"), QStringLiteral("pirelda/FormConfig.sql"),
          QStringLiteral("caldoria/schema.sql")}},
        // The multi-purpose note's blank pages, in the forms folder the launcher hands it.
        {Kind::File,
         Root::Launcher,
         QStringLiteral("Forms/prld1.crn"),
         {QStringLiteral("pirelda/prld1.crn")}},
        {Kind::File,
         Root::Launcher,
         QStringLiteral("Forms/prld2.crn"),
         {QStringLiteral("pirelda/prld2.crn")}},
        // The private requests: their own database, the calibration of the official form and
        // its blank picture, under the folders the launcher hands the component.
        {Kind::Database,
         Root::Launcher,
         QStringLiteral("db/database.mdb"),
         {QStringLiteral("brovel/schema.sql")}},
        {Kind::File,
         Root::Launcher,
         QStringLiteral("CFG/formularios.ini"),
         {QStringLiteral("brovel/formularios.ini")}},
        {Kind::File,
         Root::Launcher,
         QStringLiteral("FORMS/brovel.crn"),
         {QStringLiteral("brovel/brovel.crn")}},
        // The deposit slips: their own database, with the customs offices they name.
        // Their layout file in the host's folder, their blank slip and the list's corner
        // pictures in the forms folder.
        {Kind::Database,
         Root::Launcher,
         QStringLiteral("db/boldep.mdb"),
         {QStringLiteral("ostrabe/schema.sql")}},
        {Kind::File,
         Root::Host,
         QStringLiteral("CFG/BolDep.INI"),
         {QStringLiteral("ostrabe/BolDep.INI")}},
        {Kind::File,
         Root::Launcher,
         QStringLiteral("FORMS/Bdp.Crn"),
         {QStringLiteral("ostrabe/Bdp.Crn")}},
        {Kind::File,
         Root::Launcher,
         QStringLiteral("FORMS/tp01.crn"),
         {QStringLiteral("ostrabe/tp01.crn")}},
        {Kind::File,
         Root::Launcher,
         QStringLiteral("FORMS/min.crn"),
         {QStringLiteral("ostrabe/min.crn")}},
        {Kind::File,
         Root::Launcher,
         QStringLiteral("FORMS/max.crn"),
         {QStringLiteral("ostrabe/max.crn")}},
        {Kind::File,
         Root::Launcher,
         QStringLiteral("FORMS/cls.crn"),
         {QStringLiteral("ostrabe/cls.crn")}},
        // The value declarations: the field positions and the blank faces of the import form,
        // in the host's folder and in the launcher's (each caller's INIPath).
        {Kind::File,
         Root::Host,
         QStringLiteral("CFG/MENDRIX.INI"),
         {QStringLiteral("mendrix/MENDRIX.INI")}},
        {Kind::File,
         Root::Host,
         QStringLiteral("forms/templateimpA.crn"),
         {QStringLiteral("mendrix/templateimpA.crn")}},
        {Kind::File,
         Root::Host,
         QStringLiteral("forms/templateimpB.crn"),
         {QStringLiteral("mendrix/templateimpB.crn")}},
        {Kind::File,
         Root::Host,
         QStringLiteral("forms/templateimpBMOR.crn"),
         {QStringLiteral("mendrix/templateimpBMOR.crn")}},
        {Kind::File,
         Root::Launcher,
         QStringLiteral("CFG/MENDRIX.INI"),
         {QStringLiteral("mendrix/MENDRIX.INI")}},
        {Kind::File,
         Root::Launcher,
         QStringLiteral("FORMS/templateimpA.crn"),
         {QStringLiteral("mendrix/templateimpA.crn")}},
        {Kind::File,
         Root::Launcher,
         QStringLiteral("FORMS/templateimpB.crn"),
         {QStringLiteral("mendrix/templateimpB.crn")}},
        {Kind::File,
         Root::Launcher,
         QStringLiteral("FORMS/templateimpBMOR.crn"),
         {QStringLiteral("mendrix/templateimpBMOR.crn")}},
        {Kind::File,
         Root::Host,
         QStringLiteral("forms/templateexpA.crn"),
         {QStringLiteral("mendrix/templateexpA.crn")}},
        {Kind::File,
         Root::Host,
         QStringLiteral("forms/templateexpB.crn"),
         {QStringLiteral("mendrix/templateexpB.crn")}},
        {Kind::File,
         Root::Launcher,
         QStringLiteral("FORMS/templateexpA.crn"),
         {QStringLiteral("mendrix/templateexpA.crn")}},
        {Kind::File,
         Root::Launcher,
         QStringLiteral("FORMS/templateexpB.crn"),
         {QStringLiteral("mendrix/templateexpB.crn")}},
        // The mining certificate's templates, layout and print settings, and its blank page.
        {Kind::File,
         Root::Launcher,
         QStringLiteral("CFG/Mineria.ini"),
         {QStringLiteral("mineria/Mineria.ini")}},
        {Kind::File,
         Root::Launcher,
         QStringLiteral("FORMS/blank.crn"),
         {QStringLiteral("mineria/blank.crn")}},
        // The SENASA declaration: its positions in the launcher's output folder, its printable
        // area and blank form in the host's folder.
        {Kind::File,
         Root::Launcher,
         QStringLiteral("out/CFG/Wendrick.ini"),
         {QStringLiteral("wendrick/Wendrick.ini")}},
        {Kind::File,
         Root::Host,
         QStringLiteral("CFG/Wendrick.INI"),
         {QStringLiteral("wendrick/Wendrick_host.INI")}},
        {Kind::File,
         Root::Host,
         QStringLiteral("forms/templsen1.crn"),
         {QStringLiteral("wendrick/templsen1.crn")}},
        // The OM1993 form's five partial sheets, in the forms folder of the launcher's folder
        // that the launcher hands it.
        {Kind::File,
         Root::Launcher,
         QStringLiteral("Forms/adj1.crn"),
         {QStringLiteral("halvorne/adj1.crn")}},
        {Kind::File,
         Root::Launcher,
         QStringLiteral("Forms/adj2.crn"),
         {QStringLiteral("halvorne/adj2.crn")}},
        {Kind::File,
         Root::Launcher,
         QStringLiteral("Forms/adj3.crn"),
         {QStringLiteral("halvorne/adj3.crn")}},
        {Kind::File,
         Root::Launcher,
         QStringLiteral("Forms/adj4.crn"),
         {QStringLiteral("halvorne/adj4.crn")}},
        {Kind::File,
         Root::Launcher,
         QStringLiteral("Forms/adj5.crn"),
         {QStringLiteral("halvorne/adj5.crn")}},
        // The terminal's tariff database of the storage-cost estimate, where the forms'
        // connection INI names it (entity FENWOLD), with sample tariffs.
        {Kind::Database,
         Root::Launcher,
         QStringLiteral("db/fenwold.mdb"),
         {QStringLiteral("fenwold/schema.sql"), QStringLiteral("fenwold/seed.sql")}},
    };
    return table;
}

Report prepareFiles() {
    Report report;
    if (!paths::ensureDataTree()) {
        report.treeUnwritable = true;
        report.problems << QStringLiteral(
                               "No se puede escribir en la carpeta %1: los programas guardan "
                               "allí sus datos. Dé permiso de escritura sobre ella, o indique "
                               "otra carpeta en COMEX_HOME.")
                               .arg(native(unwritableFolder()));
        return report;
    }
    // The host stand-in first: its settings name the folders the entries go into.
    report.problems << host::prepare().problems;
    for (const Entry& entry : entries())
        place(entry, report.problems);
    return report;
}

Report preparePrinters() {
    Report report;
    if (QFileInfo::exists(quillan2::papers::settingsFile()))
        return report;
    for (const QString& file : quillan2::papers::addEveryPrinter())
        report.problems << QStringLiteral("No se pudo escribir la configuración de impresoras %1")
                               .arg(native(file));
    return report;
}

Report prepare() {
    Report report = prepareFiles();
    if (!report.treeUnwritable)
        report.problems << preparePrinters().problems;
    return report;
}

QString message(const Report& report) {
    if (report.treeUnwritable)
        return report.problems.value(0);
    return QStringLiteral("La instalación está incompleta:\n\n%1").arg(report.problems.join(u'\n'));
}

}  // namespace first_run
