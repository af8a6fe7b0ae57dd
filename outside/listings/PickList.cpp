/*
 * Shows a searchable two-column list and returns the identifier of the chosen row. pick() waits in
 * the modal Show until Form_KeyDown hides the form, then returns what that handler left in
 * picked_. Typing and the arrow keys only move the list's selection, and Enter reads it.
 */
#include "listings/PickList.h"

#include <QLineEdit>

#include "ui/ListView.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"

namespace listings {

PickList::PickList(const QString& title, const Entries& entries) {
    setObjectName(QStringLiteral("frmPickList"));
    setCaption(title);
    setBorderStyle(FixedDialog);
    setKeyPreview(true);
    setStartUpPosition(CenterScreen);
    setClientSizeTwips(6000, 5000);

    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("txtBuscar"));
    ui::setGeometryTwips(search_, 60, 60, 5880, 315);
    list_ = new ui::ListView(this);
    list_->setObjectName(QStringLiteral("lstItems"));
    ui::setGeometryTwips(list_, 60, 435, 5880, 4500);
    list_->addColumn(QStringLiteral("Código"), 1200);
    list_->addColumn(QStringLiteral("Descripción"), 4300);
    for (const auto& entry : entries)
        list_->addItem(entry.first, -1, QIcon(), {entry.second});
    // With the first row selected, Enter alone already picks something. listItem counts from 1,
    // unlike topLevelItem below.
    if (list_->itemCount() > 0)
        list_->setSelectedItem(list_->listItem(1));
    connect(search_, &QLineEdit::textChanged, this, [this](const QString& t) { searchFor(t); });
    connect(list_, &ui::ListView::DblClick, this, [this] {
        // Form_KeyDown takes the key by reference, so it needs a variable. Double click thus
        // follows the same path as Enter.
        int enter = ui::vbKeyReturn;
        Form_KeyDown(enter, 0);
    });
}

void PickList::searchFor(const QString& text) {
    if (text.isEmpty())
        return;
    // Identifiers are tried before descriptions; without a match the selection stays where it was.
    QTreeWidgetItem* found = list_->findItem(text, 0);
    if (!found)
        found = list_->findItem(text, 1);
    if (found) {
        list_->setSelectedItem(found);
        list_->scrollToItem(found);
    }
}

QString PickList::pick() {
    // Drops the result of an earlier call, so a window closed without a choice gives the empty
    // text.
    picked_.clear();
    search_->setFocus();
    Show(ui::vbModal);
    return picked_;
}

void PickList::Form_KeyDown(int& keyCode, int shift) {
    Q_UNUSED(shift);
    if (keyCode == ui::vbKeyReturn) {
        keyCode = 0;
        if (QTreeWidgetItem* item = list_->selectedItem())
            picked_ = item->text(0);
        Hide();
    } else if (keyCode == ui::vbKeyEscape) {
        keyCode = 0;
        picked_.clear();
        Hide();
    } else if ((keyCode == ui::vbKeyDown || keyCode == ui::vbKeyUp) && search_->hasFocus()) {
        const int count = list_->itemCount();
        QTreeWidgetItem* current = list_->selectedItem();
        // With nothing selected, Down goes from -1 to row 0, while Up gives -2 and is ignored by
        // the range test.
        int row = current ? list_->indexOfTopLevelItem(current) : -1;
        row += keyCode == ui::vbKeyDown ? 1 : -1;
        // Cleared only after the direction has been read from it.
        keyCode = 0;
        if (row >= 0 && row < count) {
            list_->setSelectedItem(list_->topLevelItem(row));
            list_->scrollToItem(list_->topLevelItem(row));
        }
    }
}

}  // namespace listings
