/*
 * Gives a new clManejo for that name in any case, null for other names.
 */
#include "database/PlimsoyFactory.h"

#include "database/clManejo.h"

namespace plimsoy {

QObject* PlimsoyFactory::create(const QString& className) {
    if (className.compare(QLatin1String("clManejo"), Qt::CaseInsensitive) == 0)
        return new clManejo;
    return nullptr;
}

}  // namespace plimsoy
