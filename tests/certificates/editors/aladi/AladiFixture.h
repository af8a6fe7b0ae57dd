#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

#include "ShellFixture.h"
#include "aladi/EditorItemsNormas.h"
#include "ui/DialogScript.h"

// The certificates program started on a fresh data tree, and the ALADI and CAN editors reached
// as a clerk reaches them: the menu's chamber and type rows, the list of saved certificates, its
// Insert key and the name dialog, or a saved certificate chosen in the list with Enter.
class AladiFixture {
public:
    AladiFixture();
    ~AladiFixture();

    ShellFixture& shell() { return *shell_; }

    // A key typed where the focus is, then one tick of the main window's key poll.
    void pulsar(Qt::Key key);

    // One box of the item entry walked with the keyboard: the text typed there.
    struct Paso {
        QWidget* caja;
        QString texto;
    };
    // Page Down from the header box `desde` turns to the items tab; from its first box on, each
    // step's text is typed where the focus is and must land in the step's box, and Enter leads
    // on to the next step's box, the last Enter to `final`. No message is shown on the way.
    void recorrerConEnter(aladi::EditorItemsNormas& w, QWidget* desde, const QList<Paso>& pasos,
                          QWidget* final);

    // The menu rows of a type (chamber grid row, type grid row).
    static void filasDelMenu(int tipo, int* camara, int* fila);
    // Chooses `tipo` in the menu by keys; the list of its saved certificates shows.
    void elegirTipo(int tipo);
    // A new certificate of `tipo` named `nombre`: menu, list, Insert, the name typed and Enter.
    aladi::EditorItemsNormas& nuevo(int tipo, const QString& nombre);
    // The saved certificate `numero` chosen in the list of its type with Enter.
    aladi::EditorItemsNormas& abrir(int tipo, const QString& numero);
    // The same for the editor of any type, once it is activated.
    editors::EditorWindow& nuevoEditor(int tipo, const QString& nombre);
    editors::EditorWindow& abrirEditor(int tipo, const QString& numero);

    // Types an item into the entry boxes (weight, unit and value on the CAN window) and clicks
    // "&Nueva".
    static void agregar(aladi::EditorItemsNormas& w, const QString& codigo, const QString& texto,
                        const QString& peso = {}, const QString& unidad = {},
                        const QString& valor = {});
    // Picks the item of the list's row `fila` (from 1), answering the question with Yes.
    static void elegir(aladi::EditorItemsNormas& w, ui::DialogScript& script, int fila);

    // The certificate's goods rows: "NRO_ORDEN|CODIGOS|DENOMINACION|PESO|VALOR|UNIDAD|PAGINA|
    // GRUPO_ORDEN", in item order.
    QStringList filas(const QString& numero) const;
    // Its norm rows: "NRO_ORDEN|DESCRIPCION|PAGINA", in order of entry.
    QStringList normas(const QString& numero) const;

private:
    std::unique_ptr<ShellFixture> shell_;
};

// Lets what the keys queued (Tabs, deferred focus moves) run.
void asentar();
