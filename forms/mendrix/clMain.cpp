/*
 * Stores the caller's settings in the shared ModuleState and, on Mostrar, shows one of the two
 * sheets modally. INIPath has to be set before Mostrar, which otherwise ends with a message. Each
 * showing reads the host folder and decimal separator again and empties the export lines before a
 * sheet opens. A clMain object holds no settings itself, so two objects see the same ones.
 */
#include "mendrix/clMain.h"

#include "automation/Value.h"
#include "formkit/ClCntrl.h"
#include "formkit/basGlobal.h"
#include "mendrix/FrmHVal.h"
#include "mendrix/FrmHvalExpo.h"
#include "mendrix/Mod_Main.h"
#include "printing/Printer.h"
#include "ui/Cursor.h"
#include "ui/MsgBox.h"
#include "vb/Constants.h"
#include "vb/VbError.h"

namespace mendrix {

namespace {

automation::Object objectIn(const QVariant& value) {
    const automation::Value held(value);
    // A variant that holds no object gives Nothing and no error, so a caller may leave a
    // connection out.
    return held.isObject() ? held.toObject() : automation::Object();
}

}  // namespace

void clMain::Mostrar() {
    ModuleState& m = module();
    // The step last begun, printed by the handler. Each number is set before its step runs, so an
    // error while reading the decimal separator reports 20.
    int linea = 0;
    try {
        linea = 10;
        m.ubicacion = forms::gf_Ubicacion();
        linea = 20;
        auto* cntrl = new forms::ClCntrl(forms::ClCntrl::older());
        m.separadorDecimal = cntrl->Separador_Decimal();
        linea = 30;
        mo_IniciarLineas();
        linea = 40;
        // An empty answer asks again, so the separator handed to gf_SetSeparadorDecimal below is
        // never empty.
        while (m.separadorDecimal.isEmpty())
            m.separadorDecimal = ui::InputBox(
                QStringLiteral("No se pudo obtener el separador decimal del sistema, por favor "
                               "ingrese uno"),
                QString(), QString());
        forms::gf_SetSeparadorDecimal(m.separadorDecimal);
        linea = 50;
        delete cntrl;
        linea = 60;
        // Only a path that was never set stops here: setIniPath stores even an empty text as "\".
        if (m.INIPath.isEmpty()) {
            ui::MsgBox(QStringLiteral("Error de Vinculo") + vb::vbCrLf + vb::vbCrLf +
                           QStringLiteral("Falta la Ubicación del Archivo MENDRIX.INI, verifique "
                                          "los parametros"),
                       ui::vbCritical | ui::vbSystemModal, QStringLiteral("Mostrar.HojaValor"));
            return;
        }
        linea = 70;
        // Comes after the INIPath check, so that early return leaves the pointer as it was.
        ui::setScreenMousePointer(ui::vbHourglass);
        linea = 80;
        // A value other than 0 or 1 opens no sheet: with 2, the pointer is set and reset and
        // Mostrar returns.
        if (m.TipoDespacho == 1) {
            // The default instance is unloaded before it is asked for again, so that a sheet from
            // an earlier showing is not simply shown once more.
            ui::unload<FrmHvalExpo>();
            ui::defaultInstance<FrmHvalExpo>().Show(ui::vbModal);
        } else if (m.TipoDespacho == 0) {
            ui::unload<FrmHVal>();
            ui::defaultInstance<FrmHVal>().Show(ui::vbModal);
        }
        ui::setScreenMousePointer(ui::vbDefault);
    } catch (const vb::Error& e) {
        // The error may come after the hourglass was set, so the pointer is restored before the
        // box waits for an answer.
        ui::setScreenMousePointer(ui::vbDefault);
        ui::MsgBox(QStringLiteral("Error ") + QString::number(e.number()) + QStringLiteral(" (") +
                       e.description() + QStringLiteral("),") + vb::vbCrLf +
                       QStringLiteral("en Mostrar,") + vb::vbCrLf +
                       QStringLiteral("de Módulo de clase clMain,") + vb::vbCrLf +
                       QStringLiteral("Linea:") + QString::number(linea),
                   ui::vbExclamation);
    }
}

void clMain::NROInte(const QString& value) {
    module().NROInte = value;
}

void clMain::TamFuente(qint32 value) {
    module().TamFuente = value;
}

void clMain::Coneccion(const QVariant& ExtConeccionPER, const QVariant& ExtConeccionINT,
                       const QVariant& ExtConeccionSYS) {
    ModuleState& m = module();
    // Each call replaces all three connections, so an argument without an object also drops the
    // one given earlier.
    m.coneccionPER = objectIn(ExtConeccionPER);
    m.coneccionINT = objectIn(ExtConeccionINT);
    m.coneccionSYS = objectIn(ExtConeccionSYS);
}

QString clMain::dbaPath() const {
    return module().DBAPath;
}

void clMain::setDbaPath(const QString& value) {
    module().DBAPath = conBarra(value);
}

QString clMain::iniPath() const {
    return module().INIPath;
}

void clMain::setIniPath(const QString& value) {
    module().INIPath = conBarra(value);
}

QString clMain::impresora() const {
    return module().Impresora;
}

void clMain::setImpresora(const QString& value) {
    // Trimming serves this test only; a name that passes is kept and looked up with its blanks.
    if (value.trimmed().isEmpty())
        return;
    module().Impresora = value;
    printing::SetCurrentPrinter(value);
}

qint16 clMain::tipoDespacho() const {
    return module().TipoDespacho;
}

void clMain::setTipoDespacho(qint16 value) {
    module().TipoDespacho = value;
}

qint16 clMain::vinculado() const {
    return module().Vinculado;
}

void clMain::setVinculado(qint16 value) {
    module().Vinculado = value;
}

QObject* createClass(const QString& className) {
    // Letter case is ignored, so "CLMAIN" matches too. The new object has no parent, so its
    // release is left to the receiver.
    if (className.compare(QLatin1String("clMain"), Qt::CaseInsensitive) == 0)
        return new clMain;
    return nullptr;
}

}  // namespace mendrix
