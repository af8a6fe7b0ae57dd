#pragma once

#include <QString>

#include "PlatformExport.h"

// The folders the system names, mapped into the suite's data tree. Every function accepts
// paths written with "\" or "/".
//
// The data tree mirrors the original installation:
//
//   home()/Formularios/                          launcherFolder(): the launcher, its Config.ini
//          Formularios/FORMS/                    forms folder ("Forms\Carga\Rubros.txt", ...)
//          Formularios/FORMS/Certificados de Origen/   certificatesFolder()
//          Formularios/db/  out/  CFG/           databases, output, layout INIs
//   home()/Archivos de programa/                 programsFolder() ("the programs folder");
//          Archivos de programa/Quillan/         the print library's settings
//   home()/Windows/                              windowsFolder()
//          Windows/System32/                     systemFolder()
//   home()/Usuario/, home()/Todos los usuarios/  the user's and all users' shell folders
//   home()/registry/                             registryFolder(): the component registry
//   home()/tmp/                                  tempFolder()
//   home() itself                                what "C:\..." stands for: the tree is the
//                                                system drive, so "C:\Archivos de programa"
//                                                is the programs folder
//   home()/drive_d/, drive_e/, ...               what "D:\...", "E:\..." paths stand for
//
// Folder functions return paths without a trailing separator and create the folder when it
// is missing, so that a caller testing it finds it.
namespace COMEX_PLATFORM_EXPORT paths {

// The suite's data tree: $COMEX_HOME, or ~/.local/share/comex.
QString home();

// A program's or component's own folder in the data tree (created on demand).
QString ownFolder(const QString& program);

// Turns a path written with "\" into one with "/"; a relative path stays relative.
QString fromWindows(const QString& path);

// fromWindows(), then a drive-letter path ("C:\datos", "c:datos", "D:") mapped to the same
// path under home() for C: and home()/drive_d (the letter in lower case) for the other
// drives, and "." and ".." folded away
// lexically. A trailing separator is kept; a relative path stays relative; a UNC path
// ("\\server\share") keeps its two leading slashes.
QString toLocal(const QString& path);

// The path itself when it exists; otherwise the path with every component that exists on
// disk spelled as on disk, each compared without regard to case (when several spellings
// exist, the exact one wins, then the first by name); components below the first that
// nothing answers to keep the caller's spelling. Works on toLocal(path): "C:\x" maps into
// the tree, a relative path is looked up from the current folder and stays relative, a
// trailing separator is kept.
//   resolve("FORMS\Carga\Rubros.txt") finds "Forms/carga/rubros.txt".
QString resolve(const QString& path);

// The top of the installation the running program belongs to: the folder above its bin/ (the
// build tree has the same layout).
QString installFolder();

// Where the defaults a new installation starts from live: $COMEX_DATA_DIR, or share/comex of
// the installation.
QString defaultsFolder();

// Where the suite's component plugins live: $COMEX_PLUGIN_DIR, or lib/comex/plugins of the
// installation.
QString pluginFolder();

// Plain string concatenation, exactly as the system's code joins a folder and a name: a
// folder without its trailing separator runs into the name ("C:\datos" + "x.ini" gives
// "C:\datosx.ini"). Use it where the system concatenates, so the same mistakes give the
// same results.
QString concat(const QString& folder, const QString& name);

// folder and name with one "/" between them: none added when the folder already ends with
// "/" or "\" or is empty, and separators leading the name dropped.
QString join(const QString& folder, const QString& name);

// The folder followed by "/" unless its last character is "/" or "\"; an empty text gives
// "/" (as the system's own helper gives "\" for it).
QString withTrailingSeparator(const QString& folder);

// The launcher's folder: home()/Formularios.
QString launcherFolder();

// The certificates program's folder: "FORMS/Certificados de Origen" in the launcher's
// folder (resolved without regard to case).
QString certificatesFolder();

// "The programs folder": home()/Archivos de programa. The print library's settings live in
// its "Quillan" folder, the data-access manager's host copy in "Veltrosa".
QString programsFolder();

// The Windows folder (home()/Windows) and the system folder (home()/Windows/System32).
QString windowsFolder();
QString systemFolder();

// The temporary folder: home()/tmp.
QString tempFolder();

// The folder of the component registry (home()/registry) and its file.
QString registryFolder();
QString componentRegistryFile();

// The shell's special folder of a CSIDL number (the flag bits, 0xFF00, are ignored): a
// folder in the data tree, or "" for a folder without a file-system path (CSIDL_DRIVES,
// CSIDL_PRINTERS, CSIDL_BITBUCKET, ...) and for numbers the shell does not know.
// CSIDL_PROGRAM_FILES (38) is programsFolder(), CSIDL_WINDOWS (36) windowsFolder(),
// CSIDL_SYSTEM (37) systemFolder(); the user's folders live under home()/Usuario, the
// common ones under home()/Todos los usuarios.
QString specialFolder(int csidl);

// The CSIDL numbers the suite's callers name.
namespace csidl {
inline constexpr int Desktop = 0x0000;
inline constexpr int Programs = 0x0002;
inline constexpr int Personal = 0x0005;
inline constexpr int Startup = 0x0007;
inline constexpr int StartMenu = 0x000b;
inline constexpr int DesktopDirectory = 0x0010;
inline constexpr int Drives = 0x0011;
inline constexpr int AppData = 0x001a;
inline constexpr int Windows = 0x0024;
inline constexpr int System = 0x0025;
inline constexpr int ProgramFiles = 0x0026;
inline constexpr int FlagMask = 0xff00;
}  // namespace csidl

// A new temporary file name without a folder, made like the scripting runtime makes them
// ("rad" followed by five hexadecimal digits and ".tmp"). The name is reserved: an empty file
// of that name is created in tempFolder(), so no two calls, in this or another process, give
// the same name while that file exists. Empty when the folder cannot be written.
QString tempFileName();

// tempFolder() joined with a new tempFileName(); empty on failure.
QString tempFilePath();

// Creates the data tree from defaultsFolder()/tree: every folder, and every file that is
// missing (by a name compared without regard to case), is copied; an existing file is never
// overwritten, and ".keep" markers are not copied. Idempotent, and cheap when there is
// nothing to do. False when a folder or file could not be made.
bool ensureDataTree();

}  // namespace paths
