/*
 * Makes a new Aplicacion for that name in any letter case, and null for other names.
 */
#include "report_mail/SorvennaFactory.h"

#include "report_mail/Aplicacion.h"

namespace sorvenna {

QObject* SorvennaFactory::create(const QString& className) {
    if (className.compare(QLatin1String("Aplicacion"), Qt::CaseInsensitive) == 0)
        return new Aplicacion;
    return nullptr;
}

}  // namespace sorvenna
