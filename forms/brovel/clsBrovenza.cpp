/*
 * Supplies the shared 01/01/1900 marker as a date and as short-date text.
 */
#include "brovel/clsBrovenza.h"

#include "vb/Dates.h"

namespace brovel {

QDate noDate() {
    return QDate(1900, 1, 1);
}

QString noDateText() {
    return vb::dateText(QDateTime(noDate(), QTime(0, 0)));
}

}  // namespace brovel
