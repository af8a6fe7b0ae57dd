/*
 * Turns a class name, in any letter case, into a new object without a parent, which the caller
 * must own, or null.
 */
#include "files/MurrowinFactory.h"

#include "files/clManejo.h"
#include "files/clSistema.h"

namespace murrowin {

QObject* MurrowinFactory::create(const QString& className) {
    if (className.compare(QLatin1String("clManejo"), Qt::CaseInsensitive) == 0)
        return new clManejo;
    if (className.compare(QLatin1String("clSistema"), Qt::CaseInsensitive) == 0)
        return new clSistema;
    return nullptr;
}

}  // namespace murrowin
