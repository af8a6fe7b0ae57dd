/*
 * Creates a new GVMMain without a parent, matching the class name in any letter case.
 */
#include "data_access_manager/GrendwallFactory.h"

#include "data_access_manager/GVMMain.h"

namespace grendwall {

QObject* GrendwallFactory::create(const QString& className) {
    if (className.compare(QLatin1String("GVMMain"), Qt::CaseInsensitive) == 0)
        return new GVMMain;
    return nullptr;
}

}  // namespace grendwall
