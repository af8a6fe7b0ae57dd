#include "ostrabe/Cls_Main.h"

#include "automation/CreateObject.h"
#include "ostrabe/Mod_Main.h"

namespace ostrabe {

Cls_Main::Cls_Main() {
    // The database object of its own is never connected: without a lent one, queries find no
    // rows and changes touch none.
    module().createServices(forms::kDatabaseAccessId, QStringLiteral("Jessamy.MAIN"),
                            forms::kFileSystemId);
    module().ini = automation::CreateObject(kIniId);
}

Cls_Main::~Cls_Main() {
    module().releaseServices();
    module().ini.reset();
}

void Cls_Main::IniciaProyecto() {
    Main();
}

void Cls_Main::DBDIR(const QString& value) {
    module().setDbFolder(value, forms::ComponentContext::FolderForm::WithBackslash);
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
    if (className.compare(QLatin1String("Cls_Main"), Qt::CaseInsensitive) == 0)
        return new Cls_Main;
    return nullptr;
}

}  // namespace ostrabe
