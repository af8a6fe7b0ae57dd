#include "pirelda/Cls_Main.h"

#include "automation/CreateObject.h"
#include "pirelda/Frm_PireldaLista.h"
#include "pirelda/Mod_Main.h"

namespace pirelda {

Cls_Main::Cls_Main() {
    ModuleState& m = module();
    // The object of its own is never connected: without a lent one, queries find no rows.
    m.db = automation::CreateObject(QStringLiteral("Plimsoy.clManejo"));
    m.fmt = automation::CreateObject(QStringLiteral("Jessamy.MAIN"));
    m.fs = automation::CreateObject(QStringLiteral("Murrowin.clSistema"));
}

Cls_Main::~Cls_Main() {
    ModuleState& m = module();
    m.db.reset();
    m.fmt.reset();
    m.fs.reset();
}

void Cls_Main::IniciaProyecto() {
    Main();
}

void Cls_Main::Main() {
    PrepararTablas();
    ui::defaultInstance<Frm_PireldaLista>().Show(ui::vbModal);
}

void Cls_Main::DBDIR(const QString& value) {
    if (!value.isEmpty())
        module().dbFolder = value;
}

void Cls_Main::FRMDIR(const QString& value) {
    if (!value.isEmpty())
        module().formsFolder = module().fs.call(QStringLiteral("PonerBarra"), {value}).toString();
}

void Cls_Main::PRGPRINTER(const QString& value) {
    if (!value.isEmpty())
        module().printerName = value;
}

void Cls_Main::setCorvaneConn(const automation::Object& p_Conn) {
    if (!p_Conn.isNothing())
        module().db = p_Conn;
}

QObject* createClass(const QString& className) {
    if (className.compare(QLatin1String("Cls_Main"), Qt::CaseInsensitive) == 0)
        return new Cls_Main;
    return nullptr;
}

}  // namespace pirelda
