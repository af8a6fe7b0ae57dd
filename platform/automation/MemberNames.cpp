/*
 * Splits accented letters into base and mark, drops the marks and folds the case, so "Ñ" compares
 * as "n".
 */
#include "automation/MemberNames.h"

namespace automation {

QString foldMemberName(const QString& name) {
    const QString decomposed = name.normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        folded += c.toCaseFolded();
    }
    return folded;
}

}  // namespace automation
