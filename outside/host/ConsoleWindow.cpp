/*
 * Lists the operations and clients held in two databases and turns key presses into component
 * commands. CargarListas reads the clients first, because their names replace the CUIT in the
 * operations list. Column 0 of each list carries the record's key, which internoElegido and
 * cuitElegido read back when Form_KeyDown needs a target. After a command that may have changed
 * data, despues reloads both lists and selects the same keys again. No rows are kept between
 * loads, so changed settings take effect at the next one.
 */
#include "ConsoleWindow.h"

#include <QHash>

#include "HostCommands.h"
#include "SettingsWindow.h"
#include "db/Connection.h"
#include "settings/Settings.h"
#include "ui/MsgBox.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"
#include "vb/Format.h"
#include "vb/VbError.h"

namespace host {

namespace {

const QString kJet = QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=");

QString text(const QVariant& v) {
    return v.isValid() ? v.toString().trimmed() : QString();
}

// Opens a host database read-only from its setting; says why when it cannot.
bool abrir(db::Connection& c, const QString& key, const QString& nombre) {
    const QString file =
        settings::GetSetting(QStringLiteral("CORVANE"), QStringLiteral("BASES"), key);
    try {
        c.open(kJet + file, db::Mode::Read);
        return true;
    } catch (const vb::Error& e) {
        ui::MsgBox(QStringLiteral("No se puede leer la base de %1 (%2).\n\n%3\n\nRevise la "
                                  "configuración [F9].")
                       .arg(nombre, file, e.description()),
                   ui::vbExclamation);
        return false;
    }
}

}  // namespace

ConsoleWindow::ConsoleWindow() {
    setCaption(QStringLiteral("Corvane - Consola"));
    // Lets the form see keys before the focused list does; without it Enter and the function keys
    // would go to the list alone.
    setKeyPreview(true);
    setBorderStyle(FixedSingle);
    setMinMaxButtons(true, false);
    setStartUpPosition(CenterScreen);
    // At 15 twips per pixel (96 dpi) this is 800 by 552 pixels. The lists end at 120 + 11760 =
    // 11880, which leaves a right margin equal to the left one.
    setClientSizeTwips(12000, 8280);

    auto* lblOperaciones = new QLabel(QStringLiteral("Operaciones"), this);
    ui::setGeometryTwips(lblOperaciones, 120, 120, 3000, 255);
    lstOperaciones = new ui::ListView(this);
    lstOperaciones->setObjectName(QStringLiteral("lstOperaciones"));
    ui::setGeometryTwips(lstOperaciones, 120, 390, 11760, 3600);
    lstOperaciones->addColumn(QStringLiteral("Interno"), 1100);
    lstOperaciones->addColumn(QStringLiteral("Cliente"), 3900);
    lstOperaciones->addColumn(QStringLiteral("Destino"), 1900);
    lstOperaciones->addColumn(QStringLiteral("Cond."), 800);
    lstOperaciones->addColumn(QStringLiteral("Moneda"), 1500);
    lstOperaciones->addColumn(QStringLiteral("FOB"), 1900, Qt::AlignRight);

    auto* lblClientes = new QLabel(QStringLiteral("Clientes"), this);
    ui::setGeometryTwips(lblClientes, 120, 4110, 3000, 255);
    lstClientes = new ui::ListView(this);
    lstClientes->setObjectName(QStringLiteral("lstClientes"));
    ui::setGeometryTwips(lstClientes, 120, 4380, 11760, 2880);
    lstClientes->addColumn(QStringLiteral("CUIT"), 1500);
    lstClientes->addColumn(QStringLiteral("Nombre"), 4100);
    lstClientes->addColumn(QStringLiteral("Localidad"), 2000);
    lstClientes->addColumn(QStringLiteral("E-mail"), 3800);

    lblTeclas = new QLabel(this);
    // Apart from Tab, these keys are handled by the switch in Form_KeyDown; change both together.
    lblTeclas->setText(QStringLiteral(
        "[Tab] Operaciones / Clientes   [Enter] Certificado de origen de la operación, o "
        "modificar el cliente\n"
        "[F2] Certificados de origen   [F3] Hoja de valor de importación   [F4] Hoja de valor "
        "de exportación\n"
        "[F5] Clientes   [F6] Modificar cliente   [F9] Configuración   [Esc] Salir"));
    ui::setGeometryTwips(lblTeclas, 120, 7380, 11760, 780);
}

void ConsoleWindow::Form_Load() {
    CargarListas();
    lstOperaciones->setFocus();
}

void ConsoleWindow::CargarListas() {
    // Cleared before any read, so a reload adds no duplicate rows and a database that does not
    // open leaves its list empty.
    lstOperaciones->clearItems();
    lstClientes->clearItems();

    // Maps the upper-cased CUIT to the client's name. It stays empty when the clients cannot be
    // read, and the operations then show the CUIT itself.
    QHash<QString, QString> nombres;
    db::Connection personal;
    if (abrir(personal, QStringLiteral("PERSONAL"), QStringLiteral("clientes"))) {
        try {
            db::Recordset rs = personal.openRecordset(QStringLiteral(
                "SELECT cuit, nombre, localidad, email FROM Clientes ORDER BY nombre"));
            for (; !rs.eof(); rs.moveNext()) {
                const QString cuit = text(rs.value(0));
                // If a CUIT occurs twice, both rows are listed but the later name in sort order
                // wins here.
                nombres.insert(cuit.toUpper(), text(rs.value(1)));
                lstClientes->addItem(cuit, -1, QIcon(),
                                     {text(rs.value(1)), text(rs.value(2)), text(rs.value(3))});
            }
        } catch (const vb::Error& e) {
            ui::MsgBox(QStringLiteral("No se pueden leer los clientes.\n\n%1").arg(e.description()),
                       ui::vbExclamation);
        }
    }

    db::Connection internos;
    // The setting key is INTERNO, in the singular, unlike the entity INTERNOS. The operations are
    // tried even when the clients failed.
    if (abrir(internos, QStringLiteral("INTERNO"), QStringLiteral("operaciones"))) {
        try {
            // The left joins keep an operation whose country or currency has no match; those cells
            // are blank. The value indexes below follow this column order.
            db::Recordset rs = internos.openRecordset(QStringLiteral(
                "SELECT c.Interno, c.CuitCliente, p.Descripcion, c.IdCondicionDeVenta, "
                "d.Descripcion, c.fobdivisas FROM Caratula c "
                "LEFT JOIN Pais p ON p.Id = c.IdPaisDestino "
                "LEFT JOIN Divisas d ON d.ID = c.fobcoddivisas ORDER BY c.Interno"));
            for (; !rs.eof(); rs.moveNext()) {
                const QString cuit = text(rs.value(1));
                const QString cliente = nombres.value(cuit.toUpper(), cuit);
                // A missing amount stays blank instead of reading as zero.
                const QString fob = rs.value(5).isValid()
                                        ? vb::Format(rs.value(5), QStringLiteral("#,##0.00"))
                                        : QString();
                lstOperaciones->addItem(
                    text(rs.value(0)), -1, QIcon(),
                    {cliente, text(rs.value(2)), text(rs.value(3)), text(rs.value(4)), fob});
            }
        } catch (const vb::Error& e) {
            ui::MsgBox(
                QStringLiteral("No se pueden leer las operaciones.\n\n%1").arg(e.description()),
                ui::vbExclamation);
        }
    }
    // Rows count from 1. Preselecting the first gives the keys a target at once; an empty list has
    // no row 1 to fetch.
    for (ui::ListView* list : {lstOperaciones, lstClientes}) {
        if (list->itemCount() > 0 && !list->selectedItem()) {
            list->setSelectedItem(list->listItem(1));
        }
    }
}

QString ConsoleWindow::internoElegido() const {
    const QTreeWidgetItem* item = lstOperaciones->selectedItem();
    return item ? item->text(0) : QString();
}

QString ConsoleWindow::cuitElegido() const {
    const QTreeWidgetItem* item = lstClientes->selectedItem();
    return item ? item->text(0) : QString();
}

// The components may have added or changed clients and operations.
void ConsoleWindow::despues() {
    // Copy the keys before CargarListas, which clears the rows they are read from.
    const QString interno = internoElegido();
    const QString cuit = cuitElegido();
    CargarListas();
    for (const auto& [list, key] :
         {std::pair{lstOperaciones, interno}, std::pair{lstClientes, cuit}}) {
        // A key that is gone leaves the first-row selection made by CargarListas. With repeated
        // keys the last match wins, as the loop does not stop.
        for (int i = 1; i <= list->itemCount(); ++i) {
            if (list->listItem(i)->text(0) == key) {
                list->setSelectedItem(list->listItem(i));
            }
        }
    }
}

void ConsoleWindow::Form_KeyDown(int& keyCode, int shift) {
    Q_UNUSED(shift);
    const bool enClientes = lstClientes->hasFocus();
    // Commands report a vb::Error themselves instead of passing it on, so the reload also follows
    // a failed one.
    const auto conOperacion = [&](const std::function<void(const QString&)>& f) {
        const QString interno = internoElegido();
        if (interno.isEmpty()) {
            ui::MsgBox(QStringLiteral("Elija una operación de la lista."), ui::vbExclamation);
            return;
        }
        f(interno);
        despues();
    };
    switch (keyCode) {
        case ui::vbKeyReturn:
            if (enClientes) {
                if (!cuitElegido().isEmpty()) {
                    commands::modifyClient(cuitElegido());
                    despues();
                }
            } else {
                conOperacion(commands::certificateOfOperation);
            }
            break;
        case ui::vbKeyF2:
            // No reload follows, because this list is modeless and the call does not wait for its
            // window to close.
            commands::certificateList();
            break;
        case ui::vbKeyF3:
            conOperacion([](const QString& i) { commands::valueDeclaration(i, false); });
            break;
        case ui::vbKeyF4:
            conOperacion([](const QString& i) { commands::valueDeclaration(i, true); });
            break;
        case ui::vbKeyF5:
            commands::clientList();
            despues();
            break;
        case ui::vbKeyF6:
            if (cuitElegido().isEmpty()) {
                ui::MsgBox(QStringLiteral("Elija un cliente de la lista."), ui::vbExclamation);
            } else {
                commands::modifyClient(cuitElegido());
                despues();
            }
            break;
        case ui::vbKeyF9:
            // Modal, so the reload waits until the window closes and then opens the databases the
            // settings now name.
            ui::defaultInstance<SettingsWindow>().Show(ui::vbModal);
            despues();
            break;
        case ui::vbKeyEscape:
            Unload();
            break;
        default:
            // Other keys, such as the arrows, keep their code and reach the focused list.
            return;
    }
    // Zero marks the key as handled, so the list does not act on it too.
    keyCode = 0;
}

}  // namespace host
