/*
 * Moves text between the launcher's files and its windows: menu files into the grids, and the two
 * lines of Config.ini to and from the configuration window. Reading goes through leerLineas, which
 * settles encoding and line ends. The inner functions raise Visual Basic errors and advance a step
 * number owned by the caller, and the four public procedures on grids and windows trap them.
 * CargarConfiguracion also stores the connection INI path that Formularios::Main needs later.
 */
#include "formularios/Texto.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSaveFile>

#include "formularios/Configuracion.h"
#include "formularios/ErrorBoxes.h"
#include "formularios/Formularios.h"
#include "paths/Paths.h"
#include "ui/FlexGrid.h"
#include "ui/MsgBox.h"
#include "vb/Text1252.h"
#include "vb/VbError.h"

namespace Texto {

namespace {

// The blanks belong to the prefix: a line written "ENTIDADES=x" does not match and is kept whole.
const QString kEntidades = QStringLiteral("ENTIDADES = ");
const QString kOut = QStringLiteral("Out = ");
constexpr long kInputPastEndOfFile = 62;

const QByteArray kUtf8Mark = QByteArrayLiteral("\xEF\xBB\xBF");

// The suite's rule for its text files, the same as for INI files: UTF-8 when the file starts
// with its byte-order mark, Windows-1252 otherwise. Never a guess from the content, which
// could read a Windows-1252 "Ú–" as one UTF-8 character.
QString decodificar(const QByteArray& bytes) {
    if (bytes.startsWith(kUtf8Mark))
        return QString::fromUtf8(bytes.mid(kUtf8Mark.size()));
    return vb::decode1252(bytes);
}

// The lines of a text file, as Line Input reads them: a line ends at CR LF, CR or LF.
QStringList leerLineas(const QString& file) {
    QFile f(file);
    // Tested apart from the open, so that a missing file gives "file not found" and an unreadable
    // one "permission denied".
    if (!f.exists())
        throw vb::Error::standard(vb::kFileNotFound);
    if (!f.open(QIODevice::ReadOnly))
        throw vb::Error::standard(vb::kPermissionDenied);
    QString text = decodificar(f.readAll());
    // The pair must be replaced first. Otherwise the CR of "a CR LF b" would become a line end of
    // its own and add an empty line between a and b.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // The last line end closes a line and does not begin another, so just one is removed: "a LF b
    // LF" gives two lines, and "a LF LF" gives "a" and an empty line.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    // Splitting an empty text would give one empty line; callers count on no lines at all for an
    // empty file.
    if (text.isEmpty())
        return {};
    return text.split(QLatin1Char('\n'));
}

void faltaArchivo(const QString& path) {
    ui::MsgBox(QStringLiteral("No se encontro el archivo") + path, ui::vbOKOnly,
               launcher::programTitle());
}

void crearVacio(const QString& path) {
    // Opening for writing creates the file but would also empty an existing one, so callers first
    // check that it is absent.
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        throw vb::Error::standard(vb::kPathNotFound);
}

}  // namespace

// Has no trap of its own: errors go to the caller, which sees in step how far the reading got.
Valores leerConfiguracion(const QString& file, int& step) {
    step = 30;
    const QStringList lines = leerLineas(paths::resolve(file));
    Valores c;
    step = 40;
    if (lines.isEmpty())
        throw vb::Error(kInputPastEndOfFile, QStringLiteral("Input past end of file"));
    // "ENTIDADES = C:\datos\a.ini" gives "C:\datos\a.ini".
    c.ini = QString(lines[0]).remove(kEntidades);
    step = 50;
    if (lines.size() < 2)
        throw vb::Error(kInputPastEndOfFile, QStringLiteral("Input past end of file"));
    // Lines after the second are ignored.
    c.out = QString(lines[1]).remove(kOut);
    return c;
}

QByteArray textoConfiguracion(const Valores& valores, bool utf8) {
    const QString text = kEntidades + valores.ini + QStringLiteral("\r\n") + kOut + valores.out +
                         QStringLiteral("\r\n");
    // A value Windows-1252 cannot hold turns the file to UTF-8 with its mark rather than to "?".
    if (utf8 || !vb::fitsIn1252(text))
        return kUtf8Mark + text.toUtf8();
    return vb::encode1252(text);
}

void escribirConfiguracion(const QString& file, const Valores& valores, int& step) {
    step = 30;
    const QString path = paths::resolve(file);
    const QFileInfo info(path);
    if (!info.isFile())
        throw vb::Error::standard(vb::kFileNotFound);
    if (!info.isWritable())
        throw vb::Error::standard(vb::kPathFileAccessError);
    // The raw bytes are kept because their first three decide the encoding of the new content.
    QByteArray old;
    {
        QFile current(path);
        if (!current.open(QIODevice::ReadOnly))
            throw vb::Error::standard(vb::kPathFileAccessError);
        old = current.readAll();
    }
    // Values that did not change leave the file as it is, byte for byte (its encoding, its
    // line ends, whatever followed the two lines).
    try {
        // A separate counter, so that this trial read does not move the step reported for the
        // write.
        int readStep = 0;
        const Valores stored = leerConfiguracion(path, readStep);
        if (stored.ini == valores.ini && stored.out == valores.out)
            return;
    } catch (const vb::Error&) {
        // A file that cannot be read as two lines is written whole.
    }
    // Writes to a temporary file that replaces the real one only at commit, so a failure part-way
    // leaves the old Config.ini whole.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        throw vb::Error::standard(vb::kPathFileAccessError);
    step = 40;
    // A file that had the mark stays UTF-8. One without it stays Windows-1252 unless a new value
    // does not fit.
    const QByteArray bytes = textoConfiguracion(valores, old.startsWith(kUtf8Mark));
    step = 50;
    // A short write skips the commit, and the temporary file is then discarded.
    if (out.write(bytes) != bytes.size() || !out.commit())
        throw vb::Error::standard(vb::kPathFileAccessError);
}

void CargarRubros(ui::FlexGrid* grid, const QString& path) {
    int step = 0;
    launcher::trapProcedure(QStringLiteral("CargarRubros"), launcher::Owner::Texto, step, [&] {
        step = 30;
        const QString file = paths::resolve(path);
        if (!QFileInfo::exists(file)) {
            step = 40;
            faltaArchivo(path);
            step = 50;
            crearVacio(file);
            // Leaves the grid as it was. An existing but empty file does the same, since rows are
            // set only inside the loop.
            return;
        }
        step = 70;
        const QStringList lines = leerLineas(file);
        int n = 0;
        for (const QString& line : lines) {
            step = 110;
            // The row must exist before its cell is written. The text goes to column 1, and column
            // 0 is not touched.
            grid->setRows(n + 1);
            step = 120;
            grid->setTextMatrix(n, 1, line);
            ++n;
        }
        step = 150;
    });
}

void CargarFormularios(ui::FlexGrid* grid, const QString& path) {
    int step = 0;
    launcher::trapProcedure(QStringLiteral("CargarFormularios"), launcher::Owner::Texto, step, [&] {
        step = 40;
        const QString file = paths::resolve(path);
        if (!QFileInfo::exists(file)) {
            step = 50;
            faltaArchivo(path);
            step = 60;
            crearVacio(file);
        }
        step = 80;
        // Also runs after a missing file was just created. It then yields no lines, so the grid is
        // emptied rather than left showing the previous category's forms.
        const QStringList lines = leerLineas(file);
        int n = 0;
        for (const QString& line : lines) {
            step = 120;
            grid->setRows(n + 1);
            step = 130;
            grid->setTextMatrix(n, 1, line);
            ++n;
        }
        step = 150;
        // The loop sets the row count only when there is a line, so an empty file needs this to
        // remove the old rows.
        if (n == 0) {
            step = 160;
            grid->setRows(0);
        }
        step = 180;
    });
}

void CargarConfiguracion() {
    int step = 0;
    launcher::trapProcedure(
        QStringLiteral("CargarConfiguracion"), launcher::Owner::Texto, step, [&] {
            // Both lines are read before anything is changed, so a missing or short file leaves
            // the boxes and the remembered path as they were.
            const Valores c = leerConfiguracion(Formularios::archivoConfiguracion(), step);
            step = 60;
            auto& window = ui::defaultInstance<::Configuracion>();
            window.txtINI->setText(c.ini);
            step = 70;
            window.txtOut->setText(c.out);
            step = 80;
            Formularios::estado().rutaINI = c.ini;
        });
}

void GuardarConfiguracion() {
    int step = 0;
    launcher::trapProcedure(
        QStringLiteral("GuardarConfiguracion"), launcher::Owner::Texto, step, [&] {
            auto& window = ui::defaultInstance<::Configuracion>();
            // The boxes are read at this moment and handed over as typed, without trimming or
            // checks.
            escribirConfiguracion(Formularios::archivoConfiguracion(),
                                  {window.txtINI->text(), window.txtOut->text()}, step);
        });
}

}  // namespace Texto
