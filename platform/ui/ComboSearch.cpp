/*
 * Looks for a combo item by the start of its text, going once round the list and ending on the
 * item it started after.
 */
#include "ui/ComboSearch.h"

#include <QComboBox>

namespace ui {

int findString(const QComboBox* combo, const QString& prefix, int startAfter) {
    const int count = combo->count();
    if (count == 0) {
        return -1;
    }
    // With 5 items, startAfter 3 tries 4, 0, 1, 2, 3; startAfter 4 gives 5 here, which the modulo
    // below brings back to 0.
    const int first = (startAfter < 0 || startAfter >= count) ? 0 : startAfter + 1;
    for (int n = 0; n < count; ++n) {
        const int i = (first + n) % count;
        if (combo->itemText(i).startsWith(prefix, Qt::CaseInsensitive)) {
            return i;
        }
    }
    return -1;
}

int selectByPrefix(QComboBox* combo, const QString& prefix) {
    const int index = findString(combo, prefix);
    combo->setCurrentIndex(index);
    return index;
}

}  // namespace ui
