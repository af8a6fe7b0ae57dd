/*
 * Finds and stores printer choices by calling LeerINI and GuardarINI on the reader object held in
 * LibraryState. A program's section leads to a printer name and a paper type, and these two then
 * serve as section and key for the paper size. Unusable arguments are answered with a box and an
 * early return. The two functions for program settings also catch vb::Error themselves, while
 * ObtenerTamanoPapel lets it through to its caller, which in a print run means the job is dropped.
 */
#include "quillan2/PrinterSettings.h"

#include <QDir>

#include "printing/Printer.h"
#include "printing/Printers.h"
#include "quillan2/LibraryState.h"
#include "quillan2/PaperSections.h"
#include "ui/MsgBox.h"
#include "vb/Constants.h"
#include "vb/Conversions.h"
#include "vb/VbError.h"

namespace quillan2::printer_settings {

namespace {

// ObtenerTamanoPapel takes an empty result to mean that the entry is missing.
QString read(LibraryState& state, const QString& section, const QString& key) {
    return state.settingsReader.call(QStringLiteral("LeerINI"), {section, key, settingsFile()})
        .toString();
}

void write(LibraryState& state, const QString& section, const QString& key, const QString& value) {
    // The folder has to exist before the file can be written; mkpath also creates missing parents
    // and accepts a folder that is already there.
    QDir().mkpath(settingsFolder());
    state.settingsReader.call(QStringLiteral("GuardarINI"), {section, key, value, settingsFile()});
}

// Shows the values as received, so that the user can see which one was empty or unexpectedly
// filled.
void invalidParameters(const QString& title, const QString& program, const QString& printer,
                       const QString& paper, const QString& function) {
    ui::MsgBox(QStringLiteral("Parametros Invalidos.") + vb::vbCrLf + vb::vbCrLf +
                   QStringLiteral("Programa: ") + program + vb::vbCrLf +
                   QStringLiteral("Impresora: ") + printer + vb::vbCrLf +
                   QStringLiteral("Tipo Papel: ") + paper + vb::vbCrLf + vb::vbCrLf +
                   QStringLiteral("Funcion - ") + function,
               ui::vbCritical, title);
}

// The line is the caller's progress mark, which tells which read or write failed.
void trapped(const vb::Error& e, const QString& procedure, int line) {
    ui::MsgBox(QStringLiteral("Error ") + QString::number(e.number()) + QStringLiteral(" (") +
                   e.description() + QStringLiteral(") en ") + procedure +
                   QStringLiteral(" de Módulo Mod_Main ") + vb::vbCrLf + QStringLiteral("Linea:") +
                   QString::number(line),
               ui::vbOKOnly);
}

// Names both the printer and the paper type, because together they are the section and key that
// had no value.
void missingPaperEntry(const QString& device, const QString& paperType) {
    const QStringList lines{
        QStringLiteral("Error en la configuracion de papel."),
        QStringLiteral("Impresora: ") + device,
        QStringLiteral("Tipo de papel: ") + paperType,
        QString(),
        QStringLiteral("Ejecute la utilidad de configuracion de impresion Quillan2Cfg y en la "
                       "lista de impresoras seleccione la impresora"),
        device + QStringLiteral(" y establesca el/los tipos de papel"),
        QStringLiteral("correspondientes para su impresora, bajo la seccion ajuste de papel."),
        QString(),
        QStringLiteral("NOTA: este mensaje no debera aparecer cuando se hayan establecido "
                       "correctamente los tipos"),
        QStringLiteral("de papel para cada impresora que utilize con los sistemas de Veltrosa. "
                       "Si se realizaron cambios"),
        QStringLiteral("en la configuracion de las impresoras tales como el nombre o su "
                       "ubicacion fisica sera necesario"),
        QStringLiteral("actualizar esa informacion en la utilidad de configuracion de impresion "
                       "Quillan2Cfg."),
    };
    ui::MsgBox(lines.join(vb::vbCrLf), ui::vbExclamation,
               QStringLiteral("Quillan2Cfg - No se encontro info de tipo de papel para la "
                              "impresora seleccionada."));
}

}  // namespace

// These names are also the keys in a printer's section, so changing a spelling here would lose the
// sizes stored under the old one.
QString paperTypeName(int tipoPapel) {
    switch (tipoPapel) {
        case 1:
            return QStringLiteral("CARTA");
        case 2:
            return QStringLiteral("A4");
        case 3:
            return QStringLiteral("OFICIO");
        default:
            return QString();
    }
}

QString settingsFolder() {
    return papers::settingsFolder();
}

QString settingsFile() {
    return papers::settingsFile();
}

QString ObtenerTamanoPapel(LibraryState& state, QString& deviceName, const QString& paperType) {
    const QList<printing::PrinterInfo> installed = printing::Printers();
    if (deviceName.isEmpty()) {
        if (!installed.isEmpty()) {
            // Changes the printer for the whole library, not just for this lookup. No size is
            // looked up in this case, so a print run that gets here ends as cancelled.
            printing::CurrentPrinter().setDevice(installed.first());
            deviceName = installed.first().deviceName;
            return QString();
        }
        ui::MsgBox(QStringLiteral("No se detectaron impresoras configuradas"), ui::vbCritical);
        // Starts with no digit, so the print loop reads it as 0 and cancels.
        return QStringLiteral("#ERROR PRINTER NOT DETECTED#");
    }
    // A printer added since the first start gets its paper sizes the first time it is used;
    // one whose section a clerk trimmed keeps it as it is.
    papers::addPrinterSection(deviceName);
    const QString entry = read(state, deviceName, paperType);
    if (entry.isEmpty()) {
        missingPaperEntry(deviceName, paperType);
        return QString();
    }
    // For "A4#9#" the marks are at 2 and 4, and mid(3, 1) gives "9". With "#9" there is no second
    // mark, so second is -1 and the error is raised; an entry without any mark takes the same
    // path.
    const qsizetype first = entry.indexOf(QLatin1Char('#'));
    const qsizetype second = first < 0 ? -1 : entry.indexOf(QLatin1Char('#'), first + 1);
    if (second < 0)
        throw vb::Error::standard(vb::kInvalidProcedureCall);
    return entry.mid(first + 1, second - first - 1);
}

void GetPrinterINICFG(LibraryState& state, const QString& program, QString& printer,
                      QString& paper) {
    // The two output strings must come in empty; a filled one is refused and left untouched.
    if (program.isEmpty() || !printer.isEmpty() || !paper.isEmpty()) {
        invalidParameters(
            QStringLiteral("Quillan2Cfg - No hay info disponible para los datos suministrados."),
            program, printer, paper, QStringLiteral("GetPrinterINICFGPROG"));
        return;
    }
    int line = 30;
    try {
        printer = read(state, program, QStringLiteral("PRINTER"));
        line = 40;
        paper = read(state, program, QStringLiteral("PAPER"));
        line = 50;
        // Called for its side effects, the size itself being ignored: it warns about a missing
        // paper entry, and when no printer was stored it fills in the first installed one for the
        // caller.
        ObtenerTamanoPapel(state, printer, paper);
    } catch (const vb::Error& e) {
        trapped(e, QStringLiteral("GetPrinterINICFG"), line);
    }
}

void SetPrinterINICFGPROG(LibraryState& state, const QString& program, const QString& printer,
                          const QString& paperType) {
    // The paper type is stored by name, so "A4" is accepted while a number such as "2" is refused.
    if (program.isEmpty() || printer.isEmpty() || paperType.isEmpty() ||
        vb::IsNumeric(QVariant(paperType))) {
        invalidParameters(QStringLiteral("Quillan2Cfg - No la info suministrada no es valida."),
                          program, printer, paperType, QStringLiteral("SetPrinterINICFGPROG"));
        return;
    }
    int line = 20;
    try {
        write(state, program, QStringLiteral("PRINTER"), printer);
        line = 30;
        // A separate write: if it fails, the new printer is already stored beside the old paper
        // type, and the box shows mark 30 instead of 20.
        write(state, program, QStringLiteral("PAPER"), paperType);
    } catch (const vb::Error& e) {
        trapped(e, QStringLiteral("SetPrinterINICFGPROG"), line);
    }
}

}  // namespace quillan2::printer_settings
