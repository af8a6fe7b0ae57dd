#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "ShellFixture.h"

class QWidget;
namespace ui {
class DialogScript;
}
namespace editors {
class EditorWindow;
}
namespace sgp {
class SgpItemsPanel;
}

// The certificates program started on a fresh data tree, its Form A, Form B and extra-zone
// editors reached as a clerk reaches them: a new certificate as the list's "&Nueva Carga" and
// the Insert key start one, a saved one as the list opens it, keys through the main window's
// key poll.
class SgpFixture {
public:
    SgpFixture();
    ~SgpFixture();

    ShellFixture& shell() { return *f_; }

    // A new certificate of `tipo` named `nombre`; waits for its window's activation.
    template <class W>
    W& nuevo(int tipo, const QString& nombre);
    // The saved certificate `numero` opened from the list; waits for its activation.
    template <class W>
    W& abrir(int tipo, const QString& numero);

    // A key typed where the focus is, then one tick of the main window's key poll.
    void press(int key);

    // Types an item into a panel's boxes, the unit chosen by its name.
    static void tipear(sgp::SgpItemsPanel& p, const QString& marcas, const QString& descripcion,
                       const QString& factura, const QString& criterio, const QString& peso,
                       const QString& unidad = QStringLiteral("Kilogramos"));
    // Types an item and presses "&Nueva".
    static void agregar(sgp::SgpItemsPanel& p, const QString& marcas, const QString& descripcion,
                        const QString& factura = QStringLiteral("F-1"),
                        const QString& criterio = QStringLiteral("P"),
                        const QString& peso = QStringLiteral("10"));
    // Picks the item of the list's row `fila` (from 1), answering the question with Yes.
    static void elegir(sgp::SgpItemsPanel& p, ui::DialogScript& script, int fila);

    // The rows of `tabla` for the certificate, in item order:
    // "NRO_ORDEN|MARCAS_NUMEROS|DESCRIPCION|CRITERIO_ORIGEN|PESO|NRO_FECHA_FAC|UNIDAD|PAGINA|GRUPO"
    // (Null as "<null>", line breaks as the two characters \r and \n).
    QStringList filas(const QString& tabla, const QString& numero) const;
    // One column of the certificate's header row.
    QVariant cabecera(const QString& tabla, const QString& columna, const QString& numero) const;

private:
    std::unique_ptr<ShellFixture> f_;
};
