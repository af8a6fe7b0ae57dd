#pragma once

#include <QRect>
#include <QString>
#include <optional>

#include "ui/Form.h"

class QLineEdit;

namespace forms {

class RecordList;

// Where one component's delete confirmation places its controls (twips).
struct RecordDeletionDesign {
    const char* name;  // the window's object name, also the place its error boxes name
    QString title;     // the band's title
    int width;         // client area
    int height;
    QRect question;
    const char* questionName;  // none: a plain caption
    bool questionBold;
    QRect keyLabel;
    QRect stateLabel;
    QRect descriptionLabel;
    QRect keyBox;
    QRect stateBox;
    QRect descriptionBox;
    double boxFontSize;  // Tahoma at this size; 0: the window's font
    QRect keyLine;
    const char* keyLineName;
};

// Asks before deleting the record chosen in the component's list: its key, state and name in
// read-only boxes; Enter deletes it and refills the list, Esc leaves. A record another station
// removed meanwhile answers "vacio" and the window stays.
class RecordDeletion : public ui::Form {
    Q_OBJECT
public:
    explicit RecordDeletion(RecordDeletionDesign design);

    QLineEdit* txt_IdOperacion;
    QLineEdit* txt_Estado;
    QLineEdit* txt_Descripcion;

    void EliminarBoleta();

protected:
    void Form_Activate() override;
    void Form_KeyDown(int& keyCode, int shift) override;

    virtual RecordList& list() = 0;
    // Deletes the record: the rows of its own table deleted, or nothing when the delete failed
    // and the component has said so already.
    virtual std::optional<qint32> deleteRecord(const QString& key) = 0;

private:
    QString place(const char* procedure) const;

    RecordDeletionDesign design_;
};

}  // namespace forms
