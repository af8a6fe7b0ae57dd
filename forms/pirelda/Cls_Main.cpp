/*
 * Serves the entry object that callers drive by name. Its setters store the folder, printer and
 * lent connection in the component's module; IniciaProyecto or Main then prepares the tables and
 * shows the note list. Settings must come first, because the list is modal and Main returns only
 * when it closes.
 */
#include "pirelda/Cls_Main.h"

#include "pirelda/Frm_PireldaLista.h"
#include "pirelda/Mod_Main.h"

namespace pirelda {

Cls_Main::Cls_Main() {
    // The object of its own is never connected: without a lent one, queries find no rows.
    module().createServices(forms::kDatabaseAccessId, QStringLiteral("Jessamy.MAIN"),
                            forms::kFileSystemId);
}

Cls_Main::~Cls_Main() {
    module().releaseServices();
}

void Cls_Main::IniciaProyecto() {
    Main();
}

void Cls_Main::Main() {
    PrepararTablas();
    ui::defaultInstance<Frm_PireldaLista>().Show(ui::vbModal);
}

void Cls_Main::DBDIR(const QString& value) {
    module().setDbFolder(value, forms::ComponentContext::FolderForm::AsGiven);
}

void Cls_Main::FRMDIR(const QString& value) {
    module().setFormsFolder(value);
}

void Cls_Main::PRGPRINTER(const QString& value) {
    module().setPrinterName(value);
}

void Cls_Main::setCorvaneConn(const automation::Object& p_Conn) {
    module().lendConnection(p_Conn);
}

QObject* createClass(const QString& className) {
    // Case does not matter in the name; an unknown class gives null.
    if (className.compare(QLatin1String("Cls_Main"), Qt::CaseInsensitive) == 0)
        return new Cls_Main;
    return nullptr;
}

}  // namespace pirelda
