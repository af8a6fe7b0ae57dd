#pragma once

#include <QComboBox>
#include <QIcon>

#include "PlatformExport.h"

namespace COMEX_PLATFORM_EXPORT ui {

// A combo box whose items carry a picture and a code (the item's Tag) beside their text.
class ImageCombo : public QComboBox {
    Q_OBJECT
public:
    explicit ImageCombo(QWidget* parent = nullptr);

    // Appends (index -1) or inserts an item; returns its index.
    int addItemWithTag(const QString& text, const QString& tag, const QIcon& icon = QIcon(),
                       int index = -1);
    QString itemTag(int index) const;
    // The Tag of the chosen item, "" when none is chosen.
    QString selectedTag() const;
    // Chooses the first item with this Tag; -1 (nothing chosen) when none has it.
    int selectByTag(const QString& tag);
};

}  // namespace ui
