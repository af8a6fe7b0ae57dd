/*
 * Offers file operations, special folders, dialogs and version lookup as invokable members that
 * mostly hand the work to fileops, paths and fileVersion. The members that go through withSource
 * replace an error's source with their own fixed text, while CrearDirectorio shows the error and
 * ShowOpen wraps it. The dialogs need a QApplication and give "" without one. The only state kept
 * between calls is filterIndex_, used by ShowOpen.
 */
#include "files/clSistema.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QWidget>

#include "files/FileOperations.h"
#include "files/FileVersion.h"
#include "paths/Paths.h"
#include "ui/MsgBox.h"
#include "vb/VbError.h"

namespace murrowin {

namespace {

const QString kSource = QStringLiteral("MurrowinxDLL");

// Runs a file operation, raising its error with the member's fixed source.
template <typename F>
auto withSource(const QString& source, F&& f) {
    // Replaces any source the error already has, and keeps its number and description. Returning
    // f() directly also works for operations that return nothing.
    try {
        return f();
    } catch (const vb::Error& e) {
        throw e.withSource(source);
    }
}

bool haveWidgets() {
    // A plain QCoreApplication, or none at all, gives false; creating a widget then would abort
    // the program.
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

QWidget* ownerWindow(int handle) {
    // The step through quint32 keeps a negative handle from being sign-extended in a 64-bit WId:
    // -1 becomes 0xFFFFFFFF. A handle that matches no widget of this process gives null, and the
    // dialog then has no parent.
    return handle == 0 ? nullptr : QWidget::find(static_cast<WId>(static_cast<quint32>(handle)));
}

// The component's error box: error icon, OK button, the component's title.
void showError(const vb::Error& e) {
    const QString text = QString::number(e.number()) + QStringLiteral(" / ") + e.description();
    // Without widgets the message goes to the log, so a program with no windows is not stopped by
    // it.
    if (!haveWidgets()) {
        qWarning("Murrowin: %s", qPrintable(text));
        return;
    }
    ui::MsgBox(text, ui::vbCritical | ui::vbOKOnly, QStringLiteral("Murrowin"));
}

// Where the file-name dialog starts: "C:\" as the data tree maps it, else the user's home.
QString dialogStartFolder() {
    const QString drive = paths::toLocal(QStringLiteral("C:\\"));
    return QFileInfo(drive).isDir() ? drive : QDir::homePath();
}

}  // namespace

clSistema::clSistema(QObject* parent) : QObject(parent) {}

void clSistema::CopiarArchivo(const QString& Origen, const QString& Destino, bool SobreEsc) {
    withSource(kSource, [&] { fileops::copyFile(Origen, Destino, SobreEsc); });
}

void clSistema::CopiarCarpeta(const QString& Origen, const QString& Destino, bool SobreEsc) {
    withSource(kSource, [&] { fileops::copyFolder(Origen, Destino, SobreEsc); });
}

void clSistema::CrearDirectorio(const QString& Valor) {
    // The call returns normally after a failure too, so a caller that depends on the folder must
    // test for it, for example with ExisteCarpeta.
    try {
        fileops::createFolder(Valor);
    } catch (const vb::Error& e) {
        showError(e);
    }
}

void clSistema::EliminarArchivo(const QString& Valor, bool Forzar) {
    withSource(kSource, [&] { fileops::deleteFile(Valor, Forzar); });
}

void clSistema::EliminarCarpeta(const QString& Valor, bool Forzar) {
    withSource(kSource, [&] { fileops::deleteFolder(Valor, Forzar); });
}

bool clSistema::ExisteArchivo(const QString& Valor) {
    // Unlike the copy and delete members, the two tests name themselves in the source.
    return withSource(QStringLiteral("MurrowinxDLL.clSistema.ExisteArchivo"),
                      [&] { return fileops::fileExists(Valor); });
}

bool clSistema::ExisteCarpeta(const QString& Valor) {
    return withSource(QStringLiteral("MurrowinxDLL.clSistema.ExisteCarpeta"),
                      [&] { return fileops::folderExists(Valor); });
}

QString clSistema::ObtenerDirectorioSitema(int Valor) {
    return withSource(kSource, [&] {
        switch (Valor) {
            case 0:
                return paths::windowsFolder();
            case 1:
                return paths::systemFolder();
            case 2:
                return paths::tempFolder();
            default:
                // Thrown inside the lambda so that withSource marks it like the other errors; any
                // value outside 0 to 2 ends here.
                throw vb::Error(vb::kInvalidProcedureCall,
                                vb::standardDescription(vb::kInvalidProcedureCall));
        }
    });
}

QString clSistema::ObtenerArchivoTEMP() {
    return withSource(kSource, [] {
        // An empty name means none could be made, and is raised as 70 instead of being returned.
        const QString name = paths::tempFileName();
        if (name.isEmpty())
            throw vb::Error(vb::kPermissionDenied, vb::standardDescription(vb::kPermissionDenied));
        return name;
    });
}

QString clSistema::ObtenerDirectorio(int hWndPadre, const QString& sTitulo) {
    if (!haveWidgets())
        return QString();
    QFileDialog dialog(ownerWindow(hWndPadre), sTitulo, QDir::homePath());
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    // value(0) gives "" for an empty list, where indexing would be out of range.
    return dialog.selectedFiles().value(0);
}

QString clSistema::PonerBarra(const QString& StrInput) {
    // Only "\" counts as a separator here: "C:\DATA\" stays as it is, while "C:/DATA/" still gets
    // a "\".
    if (StrInput.endsWith(QLatin1Char('\\')))
        return StrInput;
    return StrInput + QLatin1Char('\\');
}

QString clSistema::GetDirectorios(int CSIDL) {
    // Not run through withSource: an error raised below would keep its own source. The four
    // members that follow pass their fixed folder number through here.
    return paths::specialFolder(CSIDL);
}

QString clSistema::getDirectorioProgramFiles() {
    return GetDirectorios(CSIDL_PROGRAM_FILES);
}

QString clSistema::getDirectorioEscritorio() {
    return GetDirectorios(CSIDL_DESKTOPDIRECTORY);
}

QString clSistema::getDirectorioMenuInicio() {
    return GetDirectorios(CSIDL_STARTMENU);
}

QString clSistema::getDirectorioInicioWindows() {
    return GetDirectorios(CSIDL_STARTUP);
}

QString clSistema::ShowOpen(const QString& p_Titulo, int p_hWnd,
                            const QString& p_FileFilterExtension,
                            const QString& p_FileFilterDescripcion) {
    try {
        if (!haveWidgets())
            return QString();
        // "txt" with "Text" gives "Text (*.txt)". The order matters because filterIndex_ is a
        // position in this list: 0 the caller's filter, 1 all files.
        const QStringList filters = {p_FileFilterDescripcion + QStringLiteral(" (*.") +
                                         p_FileFilterExtension + QLatin1Char(')'),
                                     QStringLiteral("All Files (*.*)")};
        // The common dialog for a name to save under, without prompts or existence tests.
        QFileDialog dialog(ownerWindow(p_hWnd), p_Titulo, dialogStartFolder());
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setNameFilters(filters);
        // The position carries over between calls even when the extension differs, so someone who
        // last chose all files gets that filter again.
        dialog.selectNameFilter(filters.value(filterIndex_, filters.first()));
        if (dialog.exec() != QDialog::Accepted)
            return QString();
        // indexOf gives -1 for a filter not in the list; max turns that into 0, the caller's
        // filter. A cancelled dialog returns earlier and leaves the index alone.
        filterIndex_ = std::max<int>(0, int(filters.indexOf(dialog.selectedNameFilter())));
        QString chosen = dialog.selectedFiles().value(0);
        // Drops NUL characters anywhere in the name; trimmed then removes white space at both
        // ends.
        chosen.remove(QChar(0));
        return chosen.trimmed();
    } catch (const vb::Error& e) {
        // The original number is lost to 11111; the description and the earlier source survive.
        throw vb::Error(11111, e.description(),
                        QStringLiteral("Murrowin.clSistema.ShowOpen::") + e.source());
    }
}

QString clSistema::GetFileVersion(const QString& sDriverFile) {
    // fileVersion uses the path as given, so "\" and letter case are resolved first.
    const auto version = fileVersion(paths::resolve(sDriverFile));
    return version ? versionText(*version) : QString();
}

}  // namespace murrowin
