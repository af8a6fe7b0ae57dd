/*
 * Keeps an item's tag under a data role of its own, apart from the text and icon, where the
 * lookups by tag find it.
 */
#include "ui/ImageCombo.h"

namespace ui {

namespace {
constexpr int kTagRole = Qt::UserRole + 1;
}

ImageCombo::ImageCombo(QWidget* parent) : QComboBox(parent) {}

int ImageCombo::addItemWithTag(const QString& text, const QString& tag, const QIcon& icon,
                               int index) {
    // Settled before inserting so that the tag lands on the new row: with 3 items, -1 and 7 both
    // give 3.
    const int at = (index < 0 || index > count()) ? count() : index;
    insertItem(at, icon, text);
    setItemData(at, tag, kTagRole);
    return at;
}

QString ImageCombo::itemTag(int index) const {
    return itemData(index, kTagRole).toString();
}

QString ImageCombo::selectedTag() const {
    return currentIndex() < 0 ? QString() : itemTag(currentIndex());
}

int ImageCombo::selectByTag(const QString& tag) {
    const int index = findData(tag, kTagRole, Qt::MatchExactly);
    setCurrentIndex(index);
    return index;
}

}  // namespace ui
