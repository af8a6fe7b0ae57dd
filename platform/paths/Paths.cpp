/*
 * Maps Windows-style paths and shell folder numbers into a directory tree under home(), and fills
 * that tree from a set of defaults. A path goes through fromWindows() for its separators,
 * toLocal() for drive letters and dots, and resolve(), which matches the spelling against the
 * disk. The functions for folders inside the tree build on home() and create what they return
 * through made(). home() reads its environment variable on each call, so a change to it takes
 * effect at once. ensureDataTree() copies defaults in without replacing files already there.
 */
#include "paths/Paths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringList>

namespace paths {

namespace {

const QChar kSlash = QLatin1Char('/');

bool isSeparator(QChar c) {
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

// A folder of the tree, created when missing. Creating can fail (a read-only tree); the
// path is still the answer, and the caller meets the failure when it uses the folder.
QString made(const QString& folder) {
    QDir().mkpath(folder);
    return folder;
}

// Lexical clean-up of a "/" path: empty and "." parts dropped, ".." takes back the part
// before it (at the root it stays at the root; a relative path keeps leading "..").
QString foldDots(const QString& prefix, const QString& rest, bool absolute) {
    QStringList out;
    const QStringList parts = rest.split(kSlash, Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        if (part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            // A ".." cancels a real part but never another "..". For "a/../../b" a relative path
            // gives "../b", while an absolute one drops the second ".." and gives "b" after the
            // prefix.
            if (!out.isEmpty() && out.last() != QLatin1String(".."))
                out.removeLast();
            else if (!absolute)
                out.append(part);
            continue;
        }
        out.append(part);
    }
    const QString joined = out.join(kSlash);
    if (absolute)
        return prefix + joined;
    // A relative path that cancels out, such as "a/..", means the current folder; an empty string
    // would no longer say so.
    return joined.isEmpty() ? QStringLiteral(".") : joined;
}

// The entry of folder `dir` ("" is the current folder) that answers to `part`, or "".
QString matchEntry(const QString& dir, const QString& part) {
    const QString base = dir.isEmpty() ? QStringLiteral(".") : dir;
    // Testing the exact spelling first lets it win over its variants and saves listing the folder
    // in the usual case.
    if (QFileInfo::exists(base + kSlash + part))
        return part;
    // Sorting by name makes the choice among several spellings repeatable, and hidden entries are
    // listed so that dot files can match too.
    const QStringList entries = QDir(base).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& e : entries) {
        if (e.compare(part, Qt::CaseInsensitive) == 0)
            return e;
    }
    return {};
}

}  // namespace

// An empty variable counts as unset. cleanPath() drops a trailing slash, which suits callers that
// append parts beginning with "/".
QString home() {
    const QString env = qEnvironmentVariable("COMEX_HOME");
    if (!env.isEmpty())
        return QDir::cleanPath(env);
    return QDir::homePath() + QStringLiteral("/.local/share/comex");
}

QString ownFolder(const QString& program) {
    return made(home() + kSlash + program);
}

QString fromWindows(const QString& path) {
    QString p = path;
    p.replace(QLatin1Char('\\'), kSlash);
    return p;
}

QString toLocal(const QString& path) {
    const QString p = fromWindows(path);
    if (p.isEmpty())
        return p;
    const bool trailing = p.endsWith(kSlash);
    QString result;
    // The letter becomes part of a folder name, so only ASCII letters count as drives; other text
    // before a colon is left as an ordinary relative path.
    if (p.size() >= 2 && p[1] == QLatin1Char(':') && p[0].isLetter() && p[0].unicode() < 128) {
        const QChar letter = p[0].toLower();
        const QString drive =
            letter == QLatin1Char('c') ? home() : home() + QStringLiteral("/drive_") + letter;
        // Only the part after the colon is folded, so ".." stops at the drive's folder:
        // "D:\..\x.ini" gives home()/drive_d/x.ini. "c:datos" is taken from the drive's root, as
        // no current folder is kept per drive.
        result = foldDots(drive + kSlash, p.mid(2), true);
        // Nothing left after the drive gives "home()/", so the slash is cut here. "C:" thus
        // becomes home() itself, and "C:\" gets its slash back at the end through trailing.
        if (result.endsWith(kSlash))
            result.chop(1);
    } else if (p.startsWith(QLatin1String("//"))) {
        result = foldDots(QStringLiteral("//"), p.mid(2), true);
    } else if (p.startsWith(kSlash)) {
        // A path that already starts with "/" is taken as a path of the host and is not moved
        // under home().
        result = foldDots(QStringLiteral("/"), p, true);
    } else {
        result = foldDots(QString(), p, false);
    }
    if (trailing && !result.endsWith(kSlash))
        result += kSlash;
    return result;
}

QString resolve(const QString& path) {
    const QString p = toLocal(path);
    // An exact hit skips the walk through the folders below.
    if (p.isEmpty() || QFileInfo::exists(p))
        return p;
    if (p.startsWith(QLatin1String("//")))
        return p;  // a network path: nothing of ours to look through
    const bool absolute = p.startsWith(kSlash);
    const bool trailing = p.endsWith(kSlash) && p.size() > 1;
    const QStringList parts = p.split(kSlash, Qt::SkipEmptyParts);
    QString built = absolute ? QStringLiteral("/") : QString();
    bool lost = false;  // once a part is missing, the rest keep the caller's spelling
    for (const QString& part : parts) {
        QString name = part;
        // toLocal() leaves ".." only at the front of a relative path, where it is kept as it is;
        // matchEntry() lists no dot entries.
        if (!lost && part != QLatin1String("..")) {
            // The choice at each level is final: if both "FORMS" and "Forms" exist, the exact one
            // is followed even when the rest of the path is found only under the other. With just
            // "Forms" on disk and no "new" in it, "FORMS/new/X.TXT" gives "Forms/new/X.TXT".
            const QString match = matchEntry(built, part);
            if (match.isEmpty())
                lost = true;
            else
                name = match;
        }
        if (!built.isEmpty() && !built.endsWith(kSlash))
            built += kSlash;
        built += name;
    }
    if (trailing && !built.endsWith(kSlash))
        built += kSlash;
    return built;
}

QString installFolder() {
    // The running executable, read from the kernel so that it works before (and without) an
    // application object; both the build tree and an installation put programs in bin/. An
    // upgrade may replace the program's file while it runs: the kernel then names the file it
    // runs "<path> (deleted)", whose folder is still the installation.
    QString exe = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    const QLatin1String deleted(" (deleted)");
    // The existence test spares a program whose real file name ends in " (deleted)".
    if (exe.endsWith(deleted) && !QFileInfo::exists(exe))
        exe.chop(deleted.size());
    // canonicalFilePath() resolves the "/.." and any symbolic links, and gives an empty string
    // when the folder does not exist.
    return QFileInfo(QFileInfo(exe).absolutePath() + QStringLiteral("/..")).canonicalFilePath();
}

// The variable's value is returned as given, neither cleaned nor checked for existence.
QString defaultsFolder() {
    const QString env = qEnvironmentVariable("COMEX_DATA_DIR");
    if (!env.isEmpty())
        return env;
    return installFolder() + QStringLiteral("/share/comex");
}

// This folder is only named; unlike the folders of the data tree it is not created when missing.
QString pluginFolder() {
    const QString env = qEnvironmentVariable("COMEX_PLUGIN_DIR");
    if (!env.isEmpty())
        return env;
    return installFolder() + QStringLiteral("/lib/comex/plugins");
}

QString concat(const QString& folder, const QString& name) {
    return folder + name;
}

// Leading separators go even when folder is empty, so join("", "/x.ini") gives the relative
// "x.ini". An existing "\" at the end of folder is kept: "C:\" and "\x.ini" give "C:\x.ini".
QString join(const QString& folder, const QString& name) {
    qsizetype start = 0;
    while (start < name.size() && isSeparator(name[start]))
        ++start;
    const QString tail = name.mid(start);
    if (folder.isEmpty() || isSeparator(folder.back()))
        return folder + tail;
    return folder + kSlash + tail;
}

QString withTrailingSeparator(const QString& folder) {
    if (!folder.isEmpty() && isSeparator(folder.back()))
        return folder;
    return folder + kSlash;
}

QString launcherFolder() {
    return made(home() + QStringLiteral("/Formularios"));
}

// resolve() runs before made(), so a folder already there as "Forms/certificados de origen" is
// used instead of a second one being created beside it.
QString certificatesFolder() {
    return made(resolve(launcherFolder() + QStringLiteral("/FORMS/Certificados de Origen")));
}

QString programsFolder() {
    return made(home() + QStringLiteral("/Archivos de programa"));
}

QString windowsFolder() {
    return made(home() + QStringLiteral("/Windows"));
}

// mkpath() makes missing parents as well, so the Windows folder need not exist beforehand.
QString systemFolder() {
    return made(home() + QStringLiteral("/Windows/System32"));
}

QString tempFolder() {
    return made(home() + QStringLiteral("/tmp"));
}

QString registryFolder() {
    return made(home() + QStringLiteral("/registry"));
}

// Calling this creates the registry folder but not the file, which may be missing.
QString componentRegistryFile() {
    return registryFolder() + QStringLiteral("/components.txt");
}

// Most cases set folder and reach made() at the end; those that return early call functions that
// have already created their folder. An unsupported number returns before anything of its own is
// made.
QString specialFolder(int csidl) {
    const QString user = home() + QStringLiteral("/Usuario");
    const QString all = home() + QStringLiteral("/Todos los usuarios");
    const QString startMenu = QStringLiteral("/Menu Inicio");
    const QString programs = startMenu + QStringLiteral("/Programas");
    const QString local = QStringLiteral("/Configuracion local");
    QString folder;
    // The flag bits are cleared first, so 0x801a is handled as 0x1a. The parameter hides the
    // namespace of the same name, yet "csidl::" still finds it, because a name before "::" is
    // looked up among namespaces and types, not variables.
    switch (csidl & ~csidl::FlagMask) {
        case 0x00:  // CSIDL_DESKTOP
        case 0x10:  // CSIDL_DESKTOPDIRECTORY
            folder = user + QStringLiteral("/Escritorio");
            break;
        case 0x02:  // CSIDL_PROGRAMS
            folder = user + programs;
            break;
        case 0x05:  // CSIDL_PERSONAL
            folder = user + QStringLiteral("/Mis documentos");
            break;
        case 0x06:  // CSIDL_FAVORITES
            folder = user + QStringLiteral("/Favoritos");
            break;
        // The alternate startup number shares the folder of the normal one, so callers using
        // either see the same entries.
        case 0x07:  // CSIDL_STARTUP
        case 0x1d:  // CSIDL_ALTSTARTUP
            folder = user + programs + QStringLiteral("/Inicio");
            break;
        case 0x08:  // CSIDL_RECENT
            folder = user + QStringLiteral("/Reciente");
            break;
        case 0x09:  // CSIDL_SENDTO
            folder = user + QStringLiteral("/SendTo");
            break;
        case 0x0b:  // CSIDL_STARTMENU
            folder = user + startMenu;
            break;
        case 0x13:  // CSIDL_NETHOOD
            folder = user + QStringLiteral("/Entorno de red");
            break;
        case 0x14:  // CSIDL_FONTS
            folder = windowsFolder() + QStringLiteral("/Fonts");
            break;
        case 0x15:  // CSIDL_TEMPLATES
            folder = user + QStringLiteral("/Plantillas");
            break;
        case 0x16:  // CSIDL_COMMON_STARTMENU
            folder = all + startMenu;
            break;
        case 0x17:  // CSIDL_COMMON_PROGRAMS
            folder = all + programs;
            break;
        case 0x18:  // CSIDL_COMMON_STARTUP
        case 0x1e:  // CSIDL_COMMON_ALTSTARTUP
            folder = all + programs + QStringLiteral("/Inicio");
            break;
        case 0x19:  // CSIDL_COMMON_DESKTOPDIRECTORY
            folder = all + QStringLiteral("/Escritorio");
            break;
        case 0x1a:  // CSIDL_APPDATA
            folder = user + QStringLiteral("/Datos de programa");
            break;
        case 0x1b:  // CSIDL_PRINTHOOD
            folder = user + QStringLiteral("/Impresoras");
            break;
        case 0x1c:  // CSIDL_LOCAL_APPDATA
            folder = user + local + QStringLiteral("/Datos de programa");
            break;
        case 0x1f:  // CSIDL_COMMON_FAVORITES
            folder = all + QStringLiteral("/Favoritos");
            break;
        case 0x20:  // CSIDL_INTERNET_CACHE
            folder = user + local + QStringLiteral("/Archivos temporales de Internet");
            break;
        case 0x21:  // CSIDL_COOKIES
            folder = user + QStringLiteral("/Cookies");
            break;
        case 0x22:  // CSIDL_HISTORY
            folder = user + local + QStringLiteral("/Historial");
            break;
        case 0x23:  // CSIDL_COMMON_APPDATA
            folder = all + QStringLiteral("/Datos de programa");
            break;
        case 0x24:  // CSIDL_WINDOWS
            return windowsFolder();
        case 0x25:  // CSIDL_SYSTEM
        case 0x29:  // CSIDL_SYSTEMX86
            return systemFolder();
        case 0x26:  // CSIDL_PROGRAM_FILES
        case 0x2a:  // CSIDL_PROGRAM_FILESX86
            return programsFolder();
        case 0x27:  // CSIDL_MYPICTURES
            folder = user + QStringLiteral("/Mis documentos/Mis imagenes");
            break;
        case 0x28:  // CSIDL_PROFILE
            folder = user;
            break;
        case 0x2b:  // CSIDL_PROGRAM_FILES_COMMON
        case 0x2c:  // CSIDL_PROGRAM_FILES_COMMONX86
            folder = programsFolder() + QStringLiteral("/Archivos comunes");
            break;
        case 0x2d:  // CSIDL_COMMON_TEMPLATES
            folder = all + QStringLiteral("/Plantillas");
            break;
        case 0x2e:  // CSIDL_COMMON_DOCUMENTS
            folder = all + QStringLiteral("/Documentos");
            break;
        case 0x2f:  // CSIDL_COMMON_ADMINTOOLS
            folder = all + programs + QStringLiteral("/Herramientas administrativas");
            break;
        case 0x30:  // CSIDL_ADMINTOOLS
            folder = user + programs + QStringLiteral("/Herramientas administrativas");
            break;
        default:
            // Virtual folders (internet, control panel, printers, recycle bin, my computer,
            // network, connections) have no file-system path; unknown numbers fail.
            return {};
    }
    return made(folder);
}

QString tempFileName() {
    const QString folder = tempFolder();
    for (int attempt = 0; attempt < 256; ++attempt) {
        // The bound is exclusive, so n is at most 0xFFFFF and fits five digits; smaller numbers
        // are padded, 0x2af giving "rad002AF.tmp".
        const quint32 n = QRandomGenerator::global()->bounded(0x100000u);
        const QString name =
            QStringLiteral("rad%1.tmp")
                .arg(QString::number(n, 16).toUpper().rightJustified(5, QLatin1Char('0')));
        QFile reserve(folder + kSlash + name);
        // NewOnly makes opening fail when the file exists, so checking the name and claiming it
        // are one step. A separate existence test would let another process take the name in
        // between. The file is closed when reserve goes out of scope and stays behind empty.
        if (reserve.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return name;
        // A name already taken is worth another try, but in a folder that cannot be written the
        // remaining attempts would fail too.
        if (!QFileInfo(folder).isWritable())
            return {};
    }
    return {};
}

// The file already exists when the path is returned, so a caller must open it without NewOnly. The
// empty check keeps a failure from looking like the path of the folder itself.
QString tempFilePath() {
    const QString name = tempFileName();
    return name.isEmpty() ? QString() : tempFolder() + kSlash + name;
}

bool ensureDataTree() {
    const QString root = home();
    // ok gathers failures while the walk goes on, so one bad entry does not keep the others from
    // being created.
    bool ok = QDir().mkpath(root);
    const QString source = defaultsFolder() + QStringLiteral("/tree");
    // Without a default tree the root folder is all there is to make, and this does not count as a
    // failure.
    if (!QFileInfo(source).isDir())
        return ok;
    const QDir sourceDir(source);
    // Hidden entries must be included, or the ".keep" markers and the folders they stand for would
    // be passed over.
    QDirIterator it(source, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QFileInfo info = it.fileInfo();
        const QString relative = sourceDir.relativeFilePath(from);
        if (info.isDir()) {
            // mkpath() stands before "&& ok" so that it still runs after an earlier failure.
            // resolve() makes a folder that exists in another spelling count as the same one.
            ok = QDir().mkpath(resolve(root + kSlash + relative)) && ok;
            continue;
        }
        // The marker stands for its folder, so the parent is made and the file itself is skipped.
        if (info.fileName() == QLatin1String(".keep")) {
            ok = QDir().mkpath(resolve(root + kSlash + QFileInfo(relative).path())) && ok;
            continue;
        }
        // With "Config.ini" among the defaults and "CONFIG.INI" in the tree, resolve() gives the
        // latter, which exists and is left alone.
        const QString to = resolve(root + kSlash + relative);
        if (QFileInfo::exists(to))
            continue;
        if (!QDir().mkpath(QFileInfo(to).absolutePath())) {
            ok = false;
            continue;
        }
        // QFile::copy writes a temporary file and renames it, so a crash never leaves half
        // a default behind; a file another process copied meanwhile counts as done.
        if (!QFile::copy(from, to) && !QFileInfo::exists(to)) {
            ok = false;
            continue;
        }
        // QFile::copy() carries the source's permissions over, so defaults installed read-only
        // would give files the user could not change. A failure to set them does not affect the
        // result.
        QFile copied(to);
        copied.setPermissions(copied.permissions() | QFileDevice::ReadOwner |
                              QFileDevice::WriteOwner);
    }
    return ok;
}

}  // namespace paths
