#pragma once

// A component class that shows a platform window and prints, compiled into two component
// libraries (as the classes of forms/common are compiled into each of their carriers).
#include <QObject>
#include <QVariant>

#include "printing/Printer.h"
#include "ui/Form.h"
#include "ui/MsgBox.h"

namespace runtime_test {

class Frm_Ventana : public ui::Form {
    Q_OBJECT
public:
    Frm_Ventana() {
        setCaption(QStringLiteral("Ventana"));
        setKeyPreview(true);
    }
    int keyDowns = 0;

protected:
    void Form_KeyDown(int& keyCode, int shift) override {
        Q_UNUSED(keyCode);
        Q_UNUSED(shift);
        ++keyDowns;
    }
};

class Ventana : public QObject {
    Q_OBJECT
public:
    // The component's window, shown without waiting.
    Q_INVOKABLE QObject* Mostrar() {
        ui::defaultInstance<Frm_Ventana>().Show(ui::vbModeless);
        return &ui::defaultInstance<Frm_Ventana>();
    }
    Q_INVOKABLE int Teclas() { return ui::defaultInstance<Frm_Ventana>().keyDowns; }
    Q_INVOKABLE bool EsVentana(QObject* object) { return qobject_cast<ui::Form*>(object); }
    Q_INVOKABLE void Fuente(double size) { printing::CurrentPrinter().setFontSize(size); }
    Q_INVOKABLE double TamanoFuente() { return printing::CurrentPrinter().fontSize(); }
    Q_INVOKABLE void Imprimir(const QString& text) {
        printing::CurrentPrinter().print(text);
        printing::CurrentPrinter().endDoc();
    }
    Q_INVOKABLE int Avisar(const QString& prompt) { return ui::MsgBox(prompt); }
};

}  // namespace runtime_test
