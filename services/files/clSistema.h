#pragma once

#include <QObject>
#include <QString>

namespace murrowin {

// The file and folder services the components share: copy, delete and test files and
// folders, create a folder, the system's special folders (mapped into the suite's data tree),
// a temporary file name, a folder browser, a file-name dialog, the version of a program file,
// and PonerBarra. Paths may be written with "\" and in any letter case.
//
// Errors: vb::Error with the runtime's numbers (53, 58, 70, 76, ...). The copy and delete
// members, ObtenerDirectorioSitema and ObtenerArchivoTEMP raise them with the source
// "MurrowinxDLL"; ExisteArchivo and ExisteCarpeta with "MurrowinxDLL.clSistema.<member>";
// ShowOpen with 11111 and "Murrowin.clSistema.ShowOpen::" before the source received.
// CrearDirectorio raises nothing: it shows the error in a message box.
class clSistema : public QObject {
    Q_OBJECT

public:
    // The shell's special-folder numbers.
    enum enumCSIDL {
        CSIDL_ADMINTOOLS = 48,
        CSIDL_ALTSTARTUP = 29,
        CSIDL_APPDATA = 26,
        CSIDL_BITBUCKET = 10,
        CSIDL_COMMON_ADMINTOOLS = 47,
        CSIDL_COMMON_ALTSTARTUP = 30,
        CSIDL_COMMON_APPDATA = 35,
        CSIDL_COMMON_DESKTOPDIRECTORY = 25,
        CSIDL_COMMON_DOCUMENTS = 46,
        CSIDL_COMMON_FAVORITES = 31,
        CSIDL_COMMON_PROGRAMS = 23,
        CSIDL_COMMON_STARTMENU = 22,
        CSIDL_COMMON_STARTUP = 24,
        CSIDL_COMMON_TEMPLATES = 45,
        CSIDL_CONNECTIONS = 49,
        CSIDL_CONTROLS = 3,
        CSIDL_COOKIES = 33,
        CSIDL_DESKTOP = 0,
        CSIDL_DESKTOPDIRECTORY = 16,
        CSIDL_DRIVES = 17,
        CSIDL_FAVORITES = 6,
        CSIDL_FLAG_DONT_VERIFY = 16384,
        CSIDL_FLAG_MASK = 65280,
        CSIDL_FLAG_PFTI_TRACKTARGET = 16384,
        CSIDL_FONTS = 20,
        CSIDL_INTERNET = 1,
        CSIDL_HISTORY = 34,
        CSIDL_INTERNET_CACHE = 32,
        CSIDL_LOCAL_APPDATA = 28,
        CSIDL_MYPICTURES = 39,
        CSIDL_NETHOOD = 19,
        CSIDL_NETWORK = 18,
        CSIDL_PERSONAL = 5,
        CSIDL_PRINTERS = 4,
        CSIDL_PRINTHOOD = 27,
        CSIDL_PROFILE = 40,
        CSIDL_PROGRAM_FILES = 38,
        CSIDL_PROGRAM_FILES_COMMON = 43,
        CSIDL_PROGRAM_FILES_COMMONX86 = 44,
        CSIDL_PROGRAM_FILESX86 = 42,
        CSIDL_PROGRAMS = 2,
        CSIDL_RECENT = 8,
        CSIDL_SENDTO = 9,
        CSIDL_STARTMENU = 11,
        CSIDL_STARTUP = 7,
        CSIDL_SYSTEM = 37,
        CSIDL_SYSTEMX86 = 41,
        CSIDL_TEMPLATES = 21,
        CSIDL_WINDOWS = 36,
    };
    Q_ENUM(enumCSIDL)

    explicit clSistema(QObject* parent = nullptr);

    // SobreEsc: replace existing files. A destination ending with "\" (or "/") is a folder to
    // copy into.
    Q_INVOKABLE void CopiarArchivo(const QString& Origen, const QString& Destino, bool SobreEsc);
    Q_INVOKABLE void CopiarCarpeta(const QString& Origen, const QString& Destino, bool SobreEsc);
    // The parent must exist. A failure (an existing folder included) is shown, not raised.
    Q_INVOKABLE void CrearDirectorio(const QString& Valor);
    // Forzar: read-only files too.
    Q_INVOKABLE void EliminarArchivo(const QString& Valor, bool Forzar);
    Q_INVOKABLE void EliminarCarpeta(const QString& Valor, bool Forzar);
    Q_INVOKABLE bool ExisteArchivo(const QString& Valor);
    Q_INVOKABLE bool ExisteCarpeta(const QString& Valor);
    // 0 the Windows folder, 1 the system folder, 2 the temporary folder; no trailing
    // separator.
    Q_INVOKABLE QString ObtenerDirectorioSitema(int Valor);
    // A new temporary file name ("radXXXXX.tmp") without a folder.
    Q_INVOKABLE QString ObtenerArchivoTEMP();
    // The folder the user picks, "" when cancelled.
    Q_INVOKABLE QString ObtenerDirectorio(int hWndPadre, const QString& sTitulo);
    // StrInput with "\" appended unless its last character is "\"; "" gives "\".
    Q_INVOKABLE QString PonerBarra(const QString& StrInput);
    // The path of a special folder without a trailing separator; "" when it has none.
    Q_INVOKABLE QString GetDirectorios(int CSIDL);
    Q_INVOKABLE QString getDirectorioProgramFiles();
    Q_INVOKABLE QString getDirectorioEscritorio();
    Q_INVOKABLE QString getDirectorioMenuInicio();
    Q_INVOKABLE QString getDirectorioInicioWindows();
    // A file name to save under, chosen in a dialog filtered by the extension (and offering
    // every file); "" when cancelled. The filter chosen last is offered first next time.
    Q_INVOKABLE QString ShowOpen(const QString& p_Titulo, int p_hWnd,
                                 const QString& p_FileFilterExtension,
                                 const QString& p_FileFilterDescripcion);
    // "5.02.00.07"; "" for a file without a version (see FileVersion.h for where it is read).
    Q_INVOKABLE QString GetFileVersion(const QString& sDriverFile);

private:
    int filterIndex_ = 0;  // the filter chosen in the last ShowOpen
};

}  // namespace murrowin
