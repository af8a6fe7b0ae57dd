/*
 * Holds the state shared by the component and runs its start-up. IniciarDependencias loads the
 * settings, empties the lists and then alternates between the operation chooser and the editor.
 * Settings are read and written through the INI object in module(), which must be set before
 * leerIni or guardarIni is called.
 */
#include "mineria/Mod_Main.h"

#include <QComboBox>

#include "formkit/HostSettings.h"
#include "mineria/Frm_EditarFormulario.h"
#include "mineria/Frm_SelInterno.h"
#include "mineria/Mod_Funciones.h"
#include "mineria/Version.h"
#include "printing/Printers.h"
#include "ui/Form.h"
#include "ui/MsgBox.h"
#include "vb/Constants.h"
#include "vb/Conversions.h"
#include "vb/VbError.h"

namespace mineria {

const char* const kConfiguracionInvalida =
    "Columnas y Lineas deben ser numeros enteros mayores que 0 (Configuracion)";

ModuleState& module() {
    // Created on the first call and kept for the life of the process, so every caller works on the
    // same object.
    static ModuleState state;
    return state;
}

QString versionText() {
    return QStringLiteral("Version: %1.%2.%3")
        .arg(kVersionMajor)
        .arg(kVersionMinor)
        .arg(kVersionRevision);
}

forms::cls_NumSpanishWord& numeros() {
    // fmt must be set before the first call, because only the call that builds the object hands it
    // over.
    if (!module().numeros)
        module().numeros = std::make_unique<forms::cls_NumSpanishWord>(module().fmt);
    return *module().numeros;
}

QString settingsFile() {
    return forms::launcherFolder() + QStringLiteral("CFG\\Mineria.ini");
}

QString leerIni(const QString& section, const QString& key) {
    if (module().ini.isNothing())
        throw vb::Error::standard(91);
    return module().ini.call(QStringLiteral("LeerINI"), {section, key, settingsFile()}).toString();
}

void guardarIni(const QString& section, const QString& key, const QString& value) {
    if (module().ini.isNothing())
        throw vb::Error::standard(91);
    module().ini.call(QStringLiteral("GuardarINI"), {section, key, value, settingsFile()});
}

bool configuracionValida() {
    if (module().Columnas >= 1 && module().Lineas >= 1)
        return true;
    ui::MsgBox(QString::fromLatin1(kConfiguracionInvalida), ui::vbExclamation);
    return false;
}

void errorDeModulo(const vb::Error& e, const QString& procedure, const QString& moduleName) {
    ui::MsgBox(QStringLiteral("Error ") + QString::number(e.number()) + QStringLiteral(" (") +
                   e.description() + QStringLiteral(") Function ") + procedure +
                   QStringLiteral(" de Módulo ") + moduleName,
               ui::vbOKOnly);
}

void CargarConfiguracion() {
    ModuleState& m = module();
    try {
        // An error here skips the assignments below. At a first start Columnas and Lineas are then
        // still 0, which configuracionValida refuses.
        m.Columnas = vb::CLng(leerIni(QStringLiteral("TextBloqCFG"), QStringLiteral("Columnas")));
        m.Lineas = vb::CLng(leerIni(QStringLiteral("TextBloqCFG"), QStringLiteral("Lineas")));
        m.NombreImpresora = leerIni(QStringLiteral("Printer"), QStringLiteral("Name"));
        // Starting values, in force until TraerMoneda finds the currency of an operation.
        m.Moneda = QStringLiteral("DOLARES ESTADOUNIDENSES");
        m.SimboloMoneda = QStringLiteral("U$S");
    } catch (const vb::Error& e) {
        errorDeModulo(e, QStringLiteral("CargarConfiguracion"), QStringLiteral("Mod_Main"));
    }
}

void PrepararTitulos() {
    LimpiarFacturas();
    LimpiarArticulos();
}

void IniciarDependencias() {
    try {
        CargarConfiguracion();
        PrepararTitulos();
        module().PaginaActual = 1;
        for (;;) {
            // Cleared before each showing; otherwise the request of the last round would reopen
            // the editor after Esc. Show with vbModal returns only when the window is closed, so
            // the flag can be tested right after it.
            module().editorRequested = false;
            ui::defaultInstance<Frm_SelInterno>().Show(ui::vbModal);
            if (!module().editorRequested)
                break;
            ui::defaultInstance<Frm_EditarFormulario>().Show(ui::vbModal);
        }
    } catch (const vb::Error& e) {
        errorDeModulo(e, QStringLiteral("IniciarDependencias"), QStringLiteral("Mod_Main"));
    }
}

void LlenarImpresoras(QComboBox* combo) {
    if (!combo)
        return;
    // Emptied before the printers are read, so a failed read leaves no outdated names in the list.
    combo->clear();
    try {
        const QList<printing::PrinterInfo> printers = printing::Printers();
        for (const printing::PrinterInfo& printer : printers)
            combo->addItem(printer.deviceName);
    } catch (const vb::Error& e) {
        ui::MsgBox(QStringLiteral("Error: ") + e.description() + vb::vbCrLf + e.source(),
                   ui::vbOKOnly);
    }
}

}  // namespace mineria
