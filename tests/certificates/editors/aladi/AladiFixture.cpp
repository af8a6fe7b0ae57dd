/*
 * Drives the certificates program through its own windows with simulated keys and clicks, so that
 * tests reach an editor the way a user does. Opening an editor runs in a fixed order: the menu
 * rows choose the type, the list of saved certificates appears, Insert plus a name or Enter on a
 * row picks the certificate, and a shared wait returns the window once it is activated. Each of
 * these steps relies on the window the previous one left open, and on the program's global current
 * type. What was stored is read back separately, through a second SQLite connection to the
 * database file. Where a helper must return a reference and cannot get its window, it ends the
 * process with qFatal.
 */
#include "AladiFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest/QTest>

#include "shell/CertificateTypes.h"
#include "shell/ConsultaFormularios.h"
#include "shell/EditorRegistry.h"
#include "shell/Gestion.h"
#include "shell/MDI.h"
#include "shell/ModIni.h"
#include "shell/frmPeticionInterno.h"
#include "ui/FlexGrid.h"
#include "ui/ImageCombo.h"
#include "ui/KeyPoll.h"
#include "ui/ListView.h"
#include "ui/MsgBox.h"
#include "ui/MultiLineBox.h"
#include "ui/TabStrip.h"

// Handling one event can post another, such as a focus move that queues a further one, so a single
// pass may not be enough. Five passes are a fixed bound: a timer that is not yet due is not waited
// for.
void asentar() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
    }
}

AladiFixture::AladiFixture() : shell_(std::make_unique<ShellFixture>()) {
    if (!shell_->start()) {
        qFatal("the certificates program did not start");
    }
}

AladiFixture::~AladiFixture() {
    shell_.reset();
}

// The key event goes first so that the poll called after it finds the key already delivered. A
// failed QVERIFY returns from this helper only, and the calling test runs on.
void AladiFixture::pulsar(Qt::Key key) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, key);
    shell_->mdi().Timer1_Timer();
}

void AladiFixture::recorrerConEnter(aladi::EditorItemsNormas& w, QWidget* desde,
                                    const QList<Paso>& pasos, QWidget* final) {
    // A widget of neither kind reads as empty, so a step with text to type fails on it instead of
    // passing unnoticed.
    const auto texto = [](QWidget* caja) {
        if (auto* linea = qobject_cast<QLineEdit*>(caja))
            return linea->text();
        if (auto* varias = qobject_cast<ui::MultiLineBox*>(caja))
            return varias->toPlainText();
        return QString();
    };
    ui::DialogScript script;
    desde->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), desde);
    pulsar(Qt::Key_PageDown);
    QTRY_COMPARE(w.TabCarga->Tab(), 1);
    for (qsizetype i = 0; i < pasos.size(); ++i) {
        // Focus may move through queued events, so it is awaited before typing; otherwise the
        // first characters could land in the previous box.
        QTRY_COMPARE(QApplication::focusWidget(), pasos[i].caja);
        QTest::keyClicks(QApplication::focusWidget(), pasos[i].texto);
        QCOMPARE(texto(pasos[i].caja), pasos[i].texto);
        pulsar(Qt::Key_Return);
    }
    QTRY_COMPARE(QApplication::focusWidget(), final);
    QCOMPARE(script.shown().size(), 0);
}

// Types 9 to 12 belong to chamber row 0 and types 1 to 8 to row 1: type 12 gives rows 0 and 3,
// type 7 gives rows 1 and 6. The range of `tipo` is not checked.
void AladiFixture::filasDelMenu(int tipo, int* camara, int* fila) {
    // The chamber of commerce's types are its grid's rows 0 to 3, the exporters' 0 to 7.
    *camara = tipo >= 9 ? 0 : 1;
    *fila = tipo >= 9 ? tipo - 9 : tipo - 1;
}

void AladiFixture::elegirTipo(int tipo) {
    int camara = 0;
    int fila = 0;
    filasDelMenu(tipo, &camara, &fila);
    Gestion& menu = ui::defaultInstance<Gestion>();
    menu.window()->activateWindow();
    if (!QTest::qWaitFor([&menu] { return menu.window()->isActiveWindow(); }, 5000)) {
        qFatal("the menu did not become active");
    }
    // Cleared so that the failure message below shows the type these keys chose, not one left from
    // an earlier choice.
    ModIni::gTipo = 0;
    menu.gridCamaras->setFocus();
    menu.gridCamaras->setRow(0);
    for (int i = 0; i < camara; ++i) {
        QTest::keyClick(menu.gridCamaras, Qt::Key_Down);
    }
    QTest::keyClick(menu.gridCamaras, Qt::Key_Return);
    ui::FlexGrid* tipos = camara == 0 ? menu.gridComercio : menu.gridExportadores;
    // The Down presses are counted from row 0, so the grid must not keep the row of an earlier
    // choice.
    tipos->setRow(0);
    for (int i = 0; i < fila; ++i) {
        QTest::keyClick(tipos, Qt::Key_Down);
    }
    QTest::keyClick(tipos, Qt::Key_Return);
    QTRY_VERIFY2(ui::isLoaded<ConsultaFormularios>() &&
                     ui::defaultInstance<ConsultaFormularios>().isVisible(),
                 qPrintable(QStringLiteral("type %1 chosen").arg(ModIni::gTipo)));
}

namespace {

editors::EditorWindow& activado(int tipo) {
    editors::EditorWindow* editor = nullptr;
    const auto listo = [&] {
        // Looked up again on every poll, because the editor may not exist yet when the wait
        // begins; until then the cast gives null.
        editor = qobject_cast<editors::EditorWindow*>(
            shell::accesoEditor(shell::datosTipo(tipo).ventana).instancia());
        if (editor && editor->isVisible() && !editor->activada() &&
            !editor->window()->isActiveWindow()) {
            // A closed dialog gives the activation back to the main window, as the window
            // manager does on a desktop.
            editor->window()->activateWindow();
        }
        return editor && editor->isVisible() && editor->activada();
    };
    if (!QTest::qWaitFor(listo, 10000)) {
        qFatal(
            "the editor of type %d was not activated (current type %d, certificate %s, "
            "shown %d)",
            tipo, ModIni::gTipo, qPrintable(ModIni::gNroCertificado),
            editor ? int(editor->isVisible()) : -1);
    }
    // Events still queued are run before the poll is cleared, so that nothing they add to it
    // survives into the test's first tick.
    asentar();
    // The main window's poll, whose timer the tests stop, would long have passed over the keys
    // typed into the menu, the list and the name dialog (Insert among them).
    if (ui::KeyPoll* teclas = ui::defaultInstance<MDI>().findChild<ui::KeyPoll*>()) {
        teclas->clear();
    }
    return *editor;
}

}  // namespace

// Only for types whose window derives from EditorItemsNormas, such as 7, 8 and 12 in the tests;
// for another type the cast gives null, so use nuevoEditor there.
aladi::EditorItemsNormas& AladiFixture::nuevo(int tipo, const QString& nombre) {
    return *qobject_cast<aladi::EditorItemsNormas*>(&nuevoEditor(tipo, nombre));
}

aladi::EditorItemsNormas& AladiFixture::abrir(int tipo, const QString& numero) {
    return *qobject_cast<aladi::EditorItemsNormas*>(&abrirEditor(tipo, numero));
}

editors::EditorWindow& AladiFixture::nuevoEditor(int tipo, const QString& nombre) {
    elegirTipo(tipo);
    ConsultaFormularios& lista = ui::defaultInstance<ConsultaFormularios>();
    lista.Cancela->setFocus();
    QTest::keyClick(lista.Cancela, Qt::Key_Insert);
    frmPeticionInterno& dialogo = ui::defaultInstance<frmPeticionInterno>();
    if (!QTest::qWaitForWindowActive(&dialogo)) {
        qFatal("the name dialog did not show");
    }
    dialogo.txtInterno->setFocus();
    QTest::keyClicks(dialogo.txtInterno, nombre);
    QTest::keyClick(dialogo.txtInterno, Qt::Key_Return);
    return activado(tipo);
}

editors::EditorWindow& AladiFixture::abrirEditor(int tipo, const QString& numero) {
    elegirTipo(tipo);
    ConsultaFormularios& lista = ui::defaultInstance<ConsultaFormularios>();
    QTreeWidgetItem* fila = nullptr;
    for (int i = 1; i <= lista.lvFormularios->itemCount(); ++i) {
        QTreeWidgetItem* item = lista.lvFormularios->listItem(i);
        for (int c = 0; c < item->columnCount(); ++c) {
            // The whole cell must match, so "7/1" does not pick "7/10".
            if (item->text(c) == numero) {
                fila = item;
            }
        }
    }
    if (!fila) {
        qFatal("certificate %s is not in the list", qPrintable(numero));
    }
    lista.lvFormularios->setFocus();
    lista.lvFormularios->setSelectedItem(fila);
    QTest::keyClick(lista.lvFormularios, Qt::Key_Return);
    return activado(tipo);
}

void AladiFixture::agregar(aladi::EditorItemsNormas& w, const QString& codigo, const QString& texto,
                           const QString& peso, const QString& unidad, const QString& valor) {
    w.NCM->setText(codigo);
    w.Denominacion->setText(texto);
    // A window without a weight box leaves this pointer null; weight, unit and value are then
    // ignored.
    if (w.Peso) {
        w.Peso->setText(peso);
        w.cmbUnidades->setEditText(unidad);
        bool cancel = false;
        // Setting the text from code does not leave the box, so its validation is called by hand;
        // whether it cancels is not looked at.
        w.cmbUnidades_Validate(cancel);
        w.Valor->setText(valor);
    }
    w.btnCarga->click();
}

void AladiFixture::elegir(aladi::EditorItemsNormas& w, ui::DialogScript& script, int fila) {
    w.lvDetalles->setSelectedItem(w.lvDetalles->listItem(fila));
    // The answer is queued first because the question is asked, and must be answered, inside the
    // double-click call. `fila` counts list rows, not items: after a first item of 130 characters,
    // which takes three rows, item 2 is row 4.
    script.answer(ui::vbYes);
    w.lvDetalles_DblClick();
}

namespace {

QString texto(const QVariant& v) {
    if (v.isNull()) {
        // Keeps a null column distinct from an empty string, which the tests compare separately.
        return QStringLiteral("<null>");
    }
    if (v.typeId() == QMetaType::Double) {
        return QString::number(v.toDouble(), 'g', 15);
    }
    return v.toString();
}

// Being a connection of its own, it sees only what the program has committed. `sql` must hold one
// placeholder, for the number. A failed open or query gives an empty list, the same as no rows.
QStringList consulta(const ShellFixture& shell, const QString& sql, const QString& numero) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("mira"));
    db.setDatabaseName(shell.databaseFile());
    QStringList rows;
    if (db.open()) {
        QSqlQuery q(db);
        q.prepare(sql);
        q.addBindValue(numero);
        q.exec();
        while (q.next()) {
            QStringList values;
            for (int i = 0; i < q.record().count(); ++i) {
                values << texto(q.value(i));
            }
            rows << values.join(QLatin1Char('|'));
        }
        db.close();
    }
    // Qt wants no handle left on a connection when it is removed: the query has already gone out
    // of scope, and this drops the last copy so that the next call can reuse the name.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("mira"));
    return rows;
}

}  // namespace

// NRO_ORDEN is null on the continuation rows of a long description, so the sort uses GRUPO_ORDEN,
// which all rows of an item share, and then INGRESO.
QStringList AladiFixture::filas(const QString& numero) const {
    return consulta(*shell_,
                    QStringLiteral("SELECT NRO_ORDEN, CODIGOS, DENOMINACION, PESO, VALOR, UNIDAD, "
                                   "PAGINA, GRUPO_ORDEN FROM DETALLE_DENOMINACION WHERE "
                                   "NRO_CERTIFICADO = ? ORDER BY GRUPO_ORDEN, INGRESO"),
                    numero);
}

QStringList AladiFixture::normas(const QString& numero) const {
    return consulta(*shell_,
                    QStringLiteral("SELECT NRO_ORDEN, DESCRIPCION, PAGINA FROM DETALLE_NORMAS "
                                   "WHERE NRO_CERTIFICADO = ? ORDER BY INGRESO"),
                    numero);
}
