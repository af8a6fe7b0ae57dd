#pragma once

#include <QString>
#include <QStringList>

#include "EditorDatabase.h"
#include "mercosur/EditorMercosur.h"
#include "ui/DialogScript.h"

// A certificates database as the program's connection, and the Mercosur editors opened on it
// as the list of saved certificates and the Insert key open them.
class MercosurFixture {
public:
    MercosurFixture();
    ~MercosurFixture();

    EditorDatabase& db() { return db_; }

    // Opens the editor of `tipo` for certificate `numero`: a saved one (its number handed over
    // in Campo(0)'s Tag) or a new one named `nombre`. Waits for the window's activation.
    template <class W>
    W& abrir(int tipo, const QString& numero, bool guardado, const QString& nombre = QString());

    // Types an item into the entry boxes, choosing the unit by its name.
    static void tipear(mercosur::EditorMercosur& w, const QString& codigo, const QString& texto,
                       const QString& peso, const QString& unidad, const QString& valor);
    // Picks the item of the grid's row `fila` (from 1), answering the question with Yes.
    static void elegir(mercosur::EditorMercosur& w, ui::DialogScript& script, int fila);

    // The certificate's rows: "NRO_ORDEN|CODIGOS|DENOMINACION|PESO|VALOR|UNIDAD|PAGINA|GRUPO".
    QStringList filas(const QString& numero);
    QStringList normas(const QString& numero);

private:
    EditorDatabase db_;
};

QString titulo(int tipo);
QString encabezadoItems(int tipo);
