/*
 * Collects the data of one new client and inserts it as a row of `clientes`. save() drives the
 * path: checksPass() tests the boxes, the identity goes into the shared state().cliente, and then
 * cuitTaken() and insert() run together inside inTransaction(). The outcome is left in state(),
 * where gv_ClienteNuevo is true after an insert and false after a failure or leave(). save()
 * unloads the window only once a row is in, so a refused CUIT or a failed check leaves the typed
 * data on screen for correction.
 */
#include "tandrell/FrmNewCliente.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include "tandrell/basGlobalDeclaracion.h"
#include "ui/ControlEvents.h"
#include "ui/MsgBox.h"
#include "ui/Twips.h"
#include "vb/Conversions.h"
#include "vb/VbError.h"

namespace tandrell {

FrmNewCliente::FrmNewCliente()
    : FrmCliente({"FrmNewCliente", "  Nuevo Cliente", 6540, "Excento", false, false}) {
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    ui::setGeometryTwips(List1, 120, 5100, 3585, 1200);
    List1->setEnabled(false);
    ui::setBackColor(List1, 0xE0E0E0);
    ui::setForeColor(lblVentajas, 0x808080);
    // Gives insert() a number to write to ingbru when the clerk leaves this box alone.
    txtINGBRU->setText(QStringLiteral("0"));
    // The key code arrives by reference, so setting it to 0 drops the dash before it reaches the
    // box.
    connect(ui::events(TxtCuit), &ui::ControlEvents::KeyPress, this, [](int& keyAscii) {
        if (keyAscii == '-') {
            keyAscii = 0;
            ui::MsgBox(QStringLiteral("No debe ingresar guiones ( - ) en el CUIT"), ui::vbCritical);
        }
    });
}

// The base load runs first because index 0 takes hold only in a combo that already has entries; an
// empty QComboBox stays at -1. insert() turns both indexes into stored codes, so they need a real
// selection from the start.
void FrmNewCliente::Form_Load() {
    FrmCliente::Form_Load();
    cboIVAMARIA->setCurrentIndex(0);
    cboIVAFACTU->setCurrentIndex(0);
}

// A save refused for a taken CUIT has already put the typed identity into the shared state, so it
// is cleared here before the window goes. With the flag false as well, nothing of the abandoned
// client remains as the current one.
void FrmNewCliente::leave() {
    state().cliente.clearIdentity();
    state().gv_ClienteNuevo = false;
    Unload();
}

// The tests run in order and stop at the first failure, so the clerk deals with one message at a
// time. An amount is tested only when its option is chosen, which matches insert(): it writes "0"
// for the amounts of options that are off.
bool FrmNewCliente::checksPass() {
    if (!vb::IsNumeric(txtRegalias->text())) {
        warn(QStringLiteral("El campo REGALIAS debe tener un valor numerico"));
        return false;
    }
    if (!cuitAccepted())
        return false;
    // A name made only of blanks counts as empty; the trimmed text serves the test alone and the
    // box keeps what was typed.
    if (TxtNombre->text().trimmed().isEmpty())
        return false;
    if (EXIMGANS->isChecked() &&
        !positiveNumber(TxtEximGan,
                        QStringLiteral("Debe Ingresar un valor numerico en EXIMICIÓN DE GANACIAS"),
                        QStringLiteral("Debe ingresar un valor mayor a CERO"), false))
        return false;
    if (OpIVAREDS->isChecked() &&
        !positiveNumber(TxtIvaReduccion,
                        QStringLiteral("Debe Ingresar un valor numerico en IVA A REDUCCIÓN"),
                        QStringLiteral("Debe ingresar un valor mayor a CERO"), false))
        return false;
    // Index 5 is the entry that needs an exempt amount. insert() tests the same position to decide
    // whether ivaexento gets the box or "0", so reordering the combo's entries means changing both
    // places.
    if (cboIVAFACTU->currentIndex() == 5 &&
        !positiveNumber(
            txtIvaExcento,
            QStringLiteral("Debe ingresar una valor numerico en el campo EXENTO IVA"),
            QStringLiteral("Debe ingresar um valor mayor a cero en el campo EXENTO con IVA"),
            false))
        return false;
    return true;
}

void FrmNewCliente::save() {
    try {
        if (!checksPass())
            return;
        CurrentClient& c = state().cliente;
        c.nombre = TxtNombre->text();
        c.cuit = TxtCuit->text();
        c.domicilio = TxtDomicilio->text();
        c.email = TxtEmail->text();
        // Both results live outside the lambda, which returns nothing and fills them by reference.
        // When the CUIT is taken, insert() is skipped and inserted stays 0.
        bool taken = false;
        qint32 inserted = 0;
        try {
            // Tested and inserted in one transaction: a station saving the same CUIT meanwhile
            // waits for this one, then finds the CUIT taken.
            inTransaction(kPersonal, [&] {
                taken = cuitTaken();
                if (!taken)
                    inserted = insert();
            });
        } catch (const vb::Error&) {
            // A server does not make the other station wait for the test: its client of the
            // same CUIT may go in between, and the key refuses this one.
            if (!cuitTaken())
                throw;
            // By now inTransaction() has rolled back, so the second cuitTaken() ran outside the
            // transaction. Had it not found the CUIT, the failure would have another cause and the
            // rethrown error would reach the outer catch, which shows it.
            taken = true;
        }
        if (taken) {
            warn(QStringLiteral("El número de Cuit ") + TxtCuit->text() +
                 QStringLiteral(" ya existe."));
            return;
        }
        if (inserted > 0) {
            c.cuit = TxtCuit->text();
            c.nombre = TxtNombre->text();
            c.domicilio = TxtDomicilio->text();
            state().gv_ClienteNuevo = true;
            Unload();
        } else {
            state().gv_ClienteNuevo = false;
        }
    } catch (const vb::Error& e) {
        ui::MsgBox(QStringLiteral("%1 - %2\r\n\r\nSección [TANDRELL.NEWCLI.lpGuardar]")
                       .arg(e.number())
                       .arg(e.description()),
                   ui::vbCritical);
        state().gv_ClienteNuevo = false;
    }
}

// Builds two parallel lists, columns and values, that are matched by position alone: a column
// added to one needs its value at the same place in the other. The fixed part has 21 columns; the
// fee and the last two bring it to 24, or to 23 for the host product.
qint32 FrmNewCliente::insert() {
    const bool host = state().gv_OrigenCorvane;
    QStringList columns = {QStringLiteral("cuit"),
                           QStringLiteral("nombre"),
                           QStringLiteral("domicilio"),
                           QStringLiteral("localidad"),
                           QStringLiteral("codpost"),
                           QStringLiteral("email"),
                           QStringLiteral("telefonos"),
                           QStringLiteral("finitactiv"),
                           QStringLiteral("cvdi"),
                           QStringLiteral("condiva"),
                           QStringLiteral("condivafact"),
                           QStringLiteral("eximgan"),
                           QStringLiteral("eximganvalor"),
                           QStringLiteral("eximganvalortemp"),
                           QStringLiteral("ivaareduccion"),
                           QStringLiteral("ivaareduccionvalor"),
                           QStringLiteral("ivaareduccionvalortemp"),
                           QStringLiteral("Regalias"),
                           QStringLiteral("ingbru"),
                           QStringLiteral("contacto"),
                           QStringLiteral("ExcepLAPIAEC")};
    QVariantList values = {TxtCuit->text(),
                           TxtNombre->text(),
                           TxtDomicilio->text(),
                           txtLocalidad->text(),
                           txtCP->text(),
                           TxtEmail->text(),
                           TxtTelefonos->text(),
                           startDate(),
                           flag(chkCVDI),
                           condivaCode(cboIVAMARIA->currentIndex()),
                           condivafactCode(cboIVAFACTU->currentIndex())};
    // Both branches must append three values, for eximgan, eximganvalor and eximganvalortemp. One
    // fewer would shift each later value into its neighbour's column. The reduction block below
    // follows the same rule.
    if (EXIMGANS->isChecked())
        values << QStringLiteral("S") << numberText(TxtEximGan) << numberText(TxtTemp);
    else
        values << QStringLiteral("N") << QStringLiteral("0") << QStringLiteral("0");
    if (OpIVAREDS->isChecked())
        values << QStringLiteral("S") << numberText(TxtIvaReduccion) << numberText(TxtIvaTemp);
    else
        values << QStringLiteral("N") << QStringLiteral("0") << QStringLiteral("0");
    values << numberText(txtRegalias) << numberText(txtINGBRU) << TxtContact->text()
           << flag(chExecLAPI);
    // Name and value are added under one condition to keep the lists level. For the host product
    // the column is left out of the statement, so the table's own default applies.
    if (!host) {
        columns << QStringLiteral("honorario");
        values << numberText(txtHonorario);
    }
    columns << QStringLiteral("ivaexento") << QStringLiteral("ajxvinc_4102");
    values << (cboIVAFACTU->currentIndex() == 5 ? txtIvaExcento->text() : QStringLiteral("0"));
    // The manager reads the number in the clerk's locale: it gets the box as typed, not a text
    // already written with the entity's separator (which it would read as another number).
    const QString adjustment =
        vb::IsNumeric(txtAjxVinc_4102->text()) ? txtAjxVinc_4102->text() : QStringLiteral("0");
    // Asks for two decimals in the form of the PERSONAL entity, the same one the row is inserted
    // through.
    values << state()
                  .gv_GVM
                  .call(QStringLiteral("getNumberFormatbyEntity"),
                        {QStringLiteral("PERSONAL"), adjustment, qint32(2)})
                  .toString()
                  .trimmed();
    // One mark for each column keeps the statement in step with the optional fee. The values
    // travel as parameters, so an apostrophe in a name cannot break the SQL.
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    return execute(QStringLiteral("PERSONAL"),
                   QStringLiteral("INSERT INTO clientes (%1) VALUES (%2)")
                       .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                   values);
}

}  // namespace tandrell
