/*
 * Gives a new MAIN when asked for that name in any letter case, otherwise null.
 */
#include "formatting/JessamyFactory.h"

#include "formatting/MAIN.h"

namespace jessamy {

QObject* JessamyFactory::create(const QString& className) {
    if (className.compare(QLatin1String("MAIN"), Qt::CaseInsensitive) == 0)
        return new MAIN;
    return nullptr;
}

}  // namespace jessamy
