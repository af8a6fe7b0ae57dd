#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include "ui/Form.h"

class QLineEdit;

namespace ui {
class ListView;
}

namespace listings {

// A modal list of identifiers and descriptions to pick one from: a search box over the list,
// Enter takes the chosen row, Esc leaves with nothing.
class PickList : public ui::Form {
    Q_OBJECT
public:
    using Entries = QList<QPair<QString, QString>>;
    PickList(const QString& title, const Entries& entries);

    // Shows the list modally; the identifier picked, or "" when the clerk left with Esc.
    QString pick();

    QLineEdit* searchBox() const { return search_; }
    ui::ListView* list() const { return list_; }

protected:
    void Form_KeyDown(int& keyCode, int shift) override;

private:
    void searchFor(const QString& text);

    QLineEdit* search_;
    ui::ListView* list_;
    QString picked_;
};

}  // namespace listings
