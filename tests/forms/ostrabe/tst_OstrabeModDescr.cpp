// The description change dialog over the slip list: the component run in this process through
// its library on the BOLDEP connection the data-access manager lends, the slip made with the
// list's Insert, the dialog shown over the list as the component's code shows it.
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest/QTest>

#include "ComponentFixture.h"
#include "LayoutCheck.h"
#include "OstrabeManager.h"
#include "PireldaDriver.h"
#include "TestHelpers.h"
#include "ostrabe/Cls_Main.h"
#include "ostrabe/Frm_NotaCreditoListado.h"
#include "ostrabe/Frm_NotaCreditoModDescr.h"
#include "paths/Paths.h"
#include "printing/Printers.h"
#include "ui/DialogScript.h"
#include "ui/MsgBox.h"

using automation::Object;
using pireldadriver::child;
using pireldadriver::key;
using pireldadriver::onShown;

namespace {

const QString kNombre = QStringLiteral("Boleta de Juan O'Brien");

QString prompts(const ui::DialogScript& script) {
    QStringList list;
    for (const ui::ShownDialog& shown : script.shown())
        list << shown.prompt;
    return list.join(u'|');
}

// A click on the control; on an option button, on its round box, as a clerk aims.
void click(QWidget* window, const char* control) {
    auto* target = child<QWidget>(window, control);
    const QPoint at = qobject_cast<QRadioButton*>(target) ? QPoint(6, target->height() / 2)
                                                          : target->rect().center();
    QTest::mouseClick(target, Qt::LeftButton, {}, at);
}

}  // namespace

class TestOstrabeModDescr : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<ComponentFixture> fixture_;
    Object manager_;

    SqlProbe& db() {
        return fixture_->database(
            fixture_->env().path(QStringLiteral("Formularios/db/boldep.mdb")));
    }
    QString storedName(const QString& key) {
        const QString name = db().value<QString>(
            QStringLiteral("SELECT NombreDescr FROM NotaCredito WHERE IdOperacion = ?"), {key});
        fixture_->closeDatabases();
        return name;
    }

    static QTableWidget* grid(QWidget* list) { return list->findChild<QTableWidget*>(); }
    static int rowOf(QWidget* list, const QString& key) {
        for (int row = 1; row < grid(list)->rowCount(); ++row)
            if (grid(list)->item(row, 0)->text() == key)
                return row;
        return -1;
    }

    // The list opened as the launcher opens it; `atList` runs on it with the key of a slip
    // named kNombre made there with Insert, and the list is closed after it.
    void withSlip(std::function<void(QWidget* list, const QString& key)> atList) {
        ostrabe::Cls_Main slips;
        slips.setCorvaneConn(
            manager_.call(QStringLiteral("getDataConnectionByEntity"), {QStringLiteral("BOLDEP")})
                .toObject());
        slips.FRMDIR(fixture_->env().path(QStringLiteral("Formularios")) +
                     QStringLiteral("\\Forms"));
        slips.PRGPRINTER(printing::pdfPrinterName());
        onShown("Frm_NotaCreditoListado", [&](QWidget* list) {
            QString created;
            onShown("Frm_NotaCreditoGuardar", [&](QWidget* create) {
                QTest::keyClicks(child<QLineEdit>(create, "txt_NombDescr"), kNombre);
                onShown("Frm_NotaCredito", [&](QWidget* entry) {
                    created = child<QLineEdit>(entry, "txt_IdOperacion")->text();
                    key(entry, Qt::Key_Escape);
                });
                key(create, Qt::Key_Return);
            });
            key(list, Qt::Key_Insert);
            QVERIFY(!created.isEmpty());
            atList(list, created);
            key(list, Qt::Key_Escape);
        });
        slips.IniciaProyecto();
    }

    // Shows the dialog over the list, `steps` driving it; it must be closed when they end.
    static void dialog(std::function<void(QWidget*)> steps) {
        onShown("Frm_NotaCreditoModDescr", std::move(steps));
        ui::defaultInstance<ostrabe::Frm_NotaCreditoModDescr>().Show(ui::vbModal);
    }

    // "Descripción" chosen and applied: the name box holds the slip's name, all selected.
    static void chooseDescription(QWidget* window, const QString& key) {
        click(window, "Ob_Descr");
        click(window, "Cmb_TipoModAplica");
        auto* name = child<QLineEdit>(window, "txt_NombDescr");
        QVERIFY(name->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("Modificar Descripcion"));
        QCOMPARE(name->text(), kNombre);
        QCOMPARE(name->selectedText(), kNombre);
        QCOMPARE(QApplication::focusWidget(), name);
        QCOMPARE(child<QLineEdit>(window, "txt_IdOper")->text(), key);
        QCOMPARE(child<QLineEdit>(window, "txt_Estado")->text(), QStringLiteral("Creando"));
    }

private Q_SLOTS:
    void init() {
        fixture_ = std::make_unique<ComponentFixture>(u',');
        QVERIFY2(fixture_->ready(), qPrintable(fixture_->problems().join(u'\n')));
        manager_ = ostrabedriver::startManager(*fixture_);
        QVERIFY(!manager_.isNothing());
    }

    void cleanup() {
        manager_.reset();
        fixture_.reset();
    }

    // Aplicar with no choice asks for one; "Descripción" shows the slip's name, a new name
    // typed over it is stored as typed, and the list shows it on the renamed slip, which stays
    // the chosen one although a newer slip of another station now comes first.
    void nameChanged() {
        ui::DialogScript script;
        script.answer(ui::vbOK);
        const QString renamed = QStringLiteral("Deposito 'urgente'; DROP TABLE NotaCredito");
        QString renamedKey;
        withSlip([&](QWidget* list, const QString& key) {
            renamedKey = key;
            dialog([&](QWidget* window) {
                QCOMPARE(window->windowTitle(), QStringLiteral("Seleccionar tipo de modificacion"));
                QVERIFY(!child<QWidget>(window, "Fram_ModDescr")->isVisible());
                QCOMPARE(LayoutCheck().problems(window).join(u'\n'), QString());
                testing::saveScreenshot(window, QStringLiteral("ostrabe-Frm_NotaCreditoModDescr"));
                click(window, "Cmb_TipoModAplica");
                QCOMPARE(prompts(script), QStringLiteral("Debe seleccionar primero que desea "
                                                         "modificar"));
                QCOMPARE(script.last().title, QStringLiteral("Seleccionar Opcion"));
                QVERIFY(child<QWidget>(window, "Fram_SelectModif")->isVisible());
                chooseDescription(window, key);
                QCOMPARE(LayoutCheck().problems(window).join(u'\n'), QString());
                testing::saveScreenshot(window,
                                        QStringLiteral("ostrabe-Frm_NotaCreditoModDescr-Descr"));
                QTest::keyClicks(child<QLineEdit>(window, "txt_NombDescr"), renamed);
                db().exec(
                    QStringLiteral("INSERT INTO NotaCredito (IdOperacion, NombreDescr, "
                                   "Estado) VALUES ('991231-235959', 'otra', 'Creando')"));
                fixture_->closeDatabases();
                click(window, "Cmb_Guardar");
                QVERIFY(!window->isVisible());
            });
            QCOMPARE(grid(list)->rowCount(), 3);
            const int row = rowOf(list, key);
            QCOMPARE(row, 2);
            QCOMPARE(grid(list)->item(row, 1)->text(), renamed);
            auto& listado = ui::defaultInstance<ostrabe::Frm_NotaCreditoListado>();
            QCOMPARE(listado.chosenKey(), key);
            QCOMPARE(listado.chosenDescription(), renamed);
        });
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(storedName(renamedKey), renamed);
        QCOMPARE(storedName(QStringLiteral("991231-235959")), QStringLiteral("otra"));
    }

    // "Contenido" opens the chosen slip in the entry window, as the list's Enter does; the
    // dialog is gone by then.
    void contentOpened() {
        ui::DialogScript script;  // no box may show
        withSlip([&](QWidget*, const QString& slipKey) {
            bool opened = false;
            dialog([&](QWidget* window) {
                // Unloaded before the entry window shows: it may be deleted by then.
                const QPointer<QWidget> modDescr(window);
                onShown("Frm_NotaCredito", [&](QWidget* entry) {
                    opened = true;
                    QVERIFY(!modDescr || !modDescr->isVisible());
                    QCOMPARE(child<QLineEdit>(entry, "txt_IdOperacion")->text(), slipKey);
                    QCOMPARE(child<QLineEdit>(entry, "txt_Descripcion")->text(), kNombre);
                    QCOMPARE(child<QLineEdit>(entry, "txt_Estado")->text(),
                             QStringLiteral("Creando"));
                    key(entry, Qt::Key_Escape);
                });
                click(window, "Ob_Cont");
                QVERIFY(child<QRadioButton>(window, "Ob_Cont")->isChecked());
                click(window, "Cmb_TipoModAplica");
            });
            QVERIFY(opened);
        });
        QCOMPARE(script.shown().size(), 0);
    }

    // A name saved over a slip another station deleted meanwhile says so, and the list shows
    // what is stored; a write the database refuses is shown by the store, then "Error"; either
    // way nothing is stored and the dialog stays open with the typing, for Cancelar.
    void nameNotStored_data() {
        QTest::addColumn<bool>("gone");
        QTest::addColumn<QString>("expected");  // the boxes shown, %1 the slip's key
        QTest::newRow("slip gone")
            << true << "La boleta %1 ya no existe, la descripción no fue guardada";
        QTest::newRow("write refused")
            << false << "Error disco lleno\n Mod_Main [CambiarDescr] |Error";
    }
    void nameNotStored() {
        QFETCH(bool, gone);
        QFETCH(QString, expected);
        ui::DialogScript script;
        script.answer(ui::vbOK);
        if (!gone)
            script.answer(ui::vbOK);
        QString slipKey;
        withSlip([&](QWidget* list, const QString& key) {
            slipKey = key;
            dialog([&](QWidget* window) {
                chooseDescription(window, key);
                QTest::keyClicks(child<QLineEdit>(window, "txt_NombDescr"),
                                 QStringLiteral("nuevo"));
                db().exec(gone ? QStringLiteral("DELETE FROM NotaCredito")
                               : QStringLiteral("CREATE TRIGGER lleno BEFORE UPDATE ON NotaCredito "
                                                "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END"));
                fixture_->closeDatabases();
                click(window, "Cmb_Guardar");
                QVERIFY(window->isVisible());
                QCOMPARE(child<QLineEdit>(window, "txt_NombDescr")->text(),
                         QStringLiteral("nuevo"));
                click(window, "Cmb_Cerrar");
                QVERIFY(!window->isVisible());
            });
            QCOMPARE(grid(list)->rowCount(), gone ? 1 : 2);
            if (!gone)
                QCOMPARE(grid(list)->item(1, 1)->text(), kNombre);
        });
        QCOMPARE(prompts(script).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                 expected.contains(QStringLiteral("%1")) ? expected.arg(slipKey) : expected);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(db().count(QStringLiteral("NotaCredito")), gone ? 0 : 1);
        if (!gone)
            QCOMPARE(storedName(slipKey), kNombre);
    }
};

QTEST_MAIN(TestOstrabeModDescr)
#include "tst_OstrabeModDescr.moc"
