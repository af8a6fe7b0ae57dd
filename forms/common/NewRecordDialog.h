#pragma once

#include <QRect>
#include <QString>

#include "ui/Form.h"

namespace forms {

class RecordList;

// How one component's new-record dialog looks around the boxes it adds itself (twips).
struct NewRecordDialogDesign {
    const char* name;  // the window's object name
    QString title;     // the band's title
    int width;         // client area
    int height;
    bool controlBox;
    QRect keyLine;
    const char* keyLineName;
    // The key legend; the slip's dialog words its own.
    QString keyLineText = QStringLiteral("[Enter]  Aceptar/Guardar  -  [ESC]  Salir");
};

// The dialog that creates a record from the component's list: Enter creates it, refills the
// list and opens the new record in the entry window; a record that could not be created keeps
// the dialog open, and Esc leaves without creating anything. The boxes are the component's.
class NewRecordDialog : public ui::Form {
    Q_OBJECT
public:
    explicit NewRecordDialog(NewRecordDialogDesign design);

    // Creates the record named `descripcion`; true when created (the component says why not).
    virtual bool NuevoRegistro(QString& descripcion) = 0;

protected:
    void Form_KeyDown(int& keyCode, int shift) override;

    virtual QString typedDescription() const = 0;
    virtual RecordList& list() = 0;
    virtual void openEntry() = 0;

private:
    void CrearNuevo();
};

}  // namespace forms
