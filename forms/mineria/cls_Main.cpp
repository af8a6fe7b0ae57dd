/*
 * Puts the service objects and the lent connection into the shared module state, then hands
 * control to IniciarDependencias. Because that state belongs to the module, constructing another
 * cls_Main replaces the service objects for the earlier ones too. Construction and lending the
 * connection report a vb::Error in a box instead of passing it to the caller.
 */
#include "mineria/cls_Main.h"

#include "automation/CreateObject.h"
#include "mineria/Mod_Main.h"
#include "ui/MsgBox.h"
#include "vb/Constants.h"
#include "vb/VbError.h"

namespace mineria {

namespace {

// The line shown is the fixed number the catching method passes, not one taken from the error.
void errorDeClase(const vb::Error& e, const char* procedure, int line) {
    ui::MsgBox(QStringLiteral("Error ") + QString::number(e.number()) + QStringLiteral(" (") +
                   e.description() + QStringLiteral(") Function ") +
                   QString::fromLatin1(procedure) + QStringLiteral(" de Módulo de clase cls_Main") +
                   vb::vbCrLf + QStringLiteral("Origen: ") + e.source() + QStringLiteral(" - ") +
                   QStringLiteral("Linea: ") + QString::number(line),
               ui::vbOKOnly);
}

}  // namespace

cls_Main::cls_Main() {
    ModuleState& m = module();
    try {
        m.ini = automation::CreateObject(QStringLiteral("Kettrin.clINI"));
        m.fmt = automation::CreateObject(QStringLiteral("Jessamy.Main"));
        // The number-to-words object reads its separator from the formatting object it was
        // made with: a new formatting object makes a new one at its next use.
        m.numeros.reset();
        m.print = automation::CreateObject(QStringLiteral("Quillan2.Cls_Main"));
    } catch (const vb::Error& e) {
        errorDeClase(e, "Class_Initialize", 0);
    }
}

void cls_Main::sCorvaneConn(const automation::Object& p_Conn) {
    try {
        if (!p_Conn.isNothing())
            module().conn = p_Conn;
    } catch (const vb::Error& e) {
        errorDeClase(e, "sCorvaneConn", 10);
    }
}

void cls_Main::Main() {
    IniciarDependencias();
}

// The class name matches in any letter case, and another name gives nullptr. The object is made
// without a parent, so its lifetime is left to the caller.
QObject* createClass(const QString& className) {
    if (className.compare(QLatin1String("cls_Main"), Qt::CaseInsensitive) == 0)
        return new cls_Main;
    return nullptr;
}

}  // namespace mineria
