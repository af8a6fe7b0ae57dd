/*
 * Edits one stored client and its advantages, and opens its gross-income window. loadClient must
 * come first: it fills the boxes and keeps the stored CUIT and the column values as read. The
 * first activation then lists the advantages under that CUIT. Saving runs the checks, then writes
 * in a transaction only if the row still holds the values that were read, and takes the dependent
 * rows along when the CUIT changes. A successful save and leaving both close the window;
 * gv_ClienteModificado tells the two apart.
 */
#include "tandrell/FrmModCliente.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "formkit/RecordFields.h"
#include "tandrell/FrmIngresosBrutos.h"
#include "tandrell/basGlobalDeclaracion.h"
#include "tandrell/frmVentajas.h"
#include "ui/ControlEvents.h"
#include "ui/Cursor.h"
#include "ui/ListView.h"
#include "ui/MsgBox.h"
#include "ui/Tag.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"
#include "vb/Conversions.h"
#include "vb/VbError.h"

namespace tandrell {

namespace {

// The stored texts of a relation ride on its row, so a delete matches them exactly as stored
// (the list shows the NCM trimmed).
constexpr int kStoredRole = Qt::UserRole + 1;

// Every column the update may write.
const char* const kWritten[] = {"cuit",
                                "nombre",
                                "domicilio",
                                "localidad",
                                "codpost",
                                "email",
                                "telefonos",
                                "finitactiv",
                                "cvdi",
                                "condiva",
                                "condivafact",
                                "ivaexento",
                                "eximgan",
                                "eximganvalor",
                                "eximganvalortemp",
                                "ivaareduccion",
                                "ivaareduccionvalor",
                                "ivaareduccionvalortemp",
                                "ExcepLAPIAEC",
                                "ajxvinc_4102",
                                "contacto",
                                "Regalias",
                                "honorario"};

// Two reads of one column through the same recordset hold the same value.
bool sameStored(const QVariant& a, const QVariant& b) {
    // Null and empty text both give an empty toString, so the isNull test tells them apart: a
    // column that went from Null to empty text counts as changed.
    return a.isNull() == b.isNull() && a.toString() == b.toString();
}

}  // namespace

FrmModCliente::FrmModCliente()
    : FrmCliente({"FrmModCliente", "Modificar Cliente", 6945, "Exento", true, true}) {
    lstVentajas = new ui::ListView(this);
    lstVentajas->setObjectName(QStringLiteral("lstVentajas"));
    lstVentajas->setRootIsDecorated(false);
    ui::setGeometryTwips(lstVentajas, 120, 5100, 4680, 1755);
    lstVentajas->addColumn(QStringLiteral("Ventaja"), 1800);
    lstVentajas->addColumn(QStringLiteral("Sub Reg"), 1000);
    lstVentajas->addColumn(QString::fromUtf8("Posición"), 1600);
    cmdVentajasAdd = new QPushButton(QStringLiteral("+"), this);
    cmdVentajasAdd->setObjectName(QStringLiteral("cmdVentajasAdd"));
    ui::setGeometryTwips(cmdVentajasAdd, 4425, 4800, 375, 285);
    cmdINGBRU = new QPushButton(QStringLiteral("Ingresos Brutos"), this);
    cmdINGBRU->setObjectName(QStringLiteral("cmdINGBRU"));
    ui::setGeometryTwips(cmdINGBRU, 6435, 3360, 3570, 375);
    connect(cmdVentajasAdd, &QPushButton::clicked, this, [this] { addAdvantage(); });
    connect(cmdINGBRU, &QPushButton::clicked, this, [this] { openGrossIncome(); });
    connect(ui::events(lstVentajas), &ui::ControlEvents::KeyDown, this,
            [this](int& keyCode, int shift) {
                Q_UNUSED(shift);
                if (keyCode == ui::vbKeyDelete) {
                    keyCode = 0;
                    EliminarItemVentajasRel();
                }
            });
}

void FrmModCliente::Form_Load() {
    FrmCliente::Form_Load();
    // The same flag works the other way for the fee: loadClient and update touch honorario only
    // when it is clear.
    cmdINGBRU->setEnabled(state().gv_OrigenCorvane);
}

// Lists the advantages once for each opening; save and leave clear the mark so that the next
// opening reads its own client's rows. The query uses key_, so loadClient has to run before the
// window is shown.
void FrmModCliente::Form_Activate() {
    if (mVentajasCargadas)
        return;
    CargarListaVentajasRel();
    mVentajasCargadas = true;
}

void FrmModCliente::loadClient(const automation::Object& rs) {
    auto text = [&](const char* column) { return EsNull(field(rs, QString::fromLatin1(column))); };
    // The qualified name is needed: the base's numberText, which takes a line edit, hides the free
    // function inside this class.
    auto number = [&](const char* column) {
        return tandrell::numberText(EsNumero(field(rs, QString::fromLatin1(column))));
    };
    // key_ stays the stored CUIT while TxtCuit can be edited: update finds the row by it, and
    // checksPass recognises a new key by comparing the two.
    key_ = text("cuit");
    loaded_.clear();
    // The raw values are kept beside the shown texts for the comparison in update. A column
    // written there but absent from kWritten would be compared with an empty QVariant, and a
    // stored value would then pass for another station's change.
    for (const char* column : kWritten)
        loaded_.insert(QString::fromLatin1(column), field(rs, QString::fromLatin1(column)));
    TxtCuit->setText(key_);
    TxtNombre->setText(text("nombre"));
    TxtDomicilio->setText(text("domicilio"));
    txtLocalidad->setText(text("localidad"));
    txtCP->setText(text("codpost"));
    TxtEmail->setText(text("email"));
    TxtTelefonos->setText(text("telefonos"));
    const QVariant inicio = field(rs, QStringLiteral("finitactiv"));
    TxtIniactiv->setText(inicio.isNull() ? QString()
                         : inicio.canConvert<QDate>() && inicio.toDate().isValid()
                             ? inicio.toDate().toString(QStringLiteral("dd/MM/yyyy"))
                             : EsNull(inicio));
    TxtContact->setText(text("contacto"));
    txtRegalias->setText(number("Regalias"));
    txtINGBRU->setText(number("ingbru"));
    chkCVDI->setChecked(text("cvdi") == QStringLiteral("S"));
    chExecLAPI->setChecked(text("ExcepLAPIAEC") == QStringLiteral("S"));
    static const QStringList iva = {QStringLiteral("S"), QStringLiteral("N"), QStringLiteral("M")};
    // An unknown or empty code gives -1, a combo without a choice, and update then leaves the
    // column alone. The order must be that of condivaCode, which turns the position back into a
    // code: M is position 2.
    cboIVAMARIA->setCurrentIndex(int(iva.indexOf(text("condiva").trimmed())));
    static const QStringList fact = {QStringLiteral("S"), QStringLiteral("N"), QStringLiteral("M"),
                                     QStringLiteral("E"), QStringLiteral("F"), QStringLiteral("X")};
    const int billing = int(fact.indexOf(text("condivafact").trimmed()));
    cboIVAFACTU->setCurrentIndex(billing);
    // Position 5 is code X, the only one whose amount is read and saved; for the others update
    // stores 0 in ivaexento.
    if (billing == 5)
        txtIvaExcento->setText(number("ivaexento"));
    // A code other than S or N leaves both buttons as they are. Since update asks only whether
    // EXIMGANS is checked, such a client is stored as N with zero amounts unless that button is
    // chosen.
    const QString eximgan = text("eximgan");
    if (eximgan == QStringLiteral("S")) {
        EXIMGANS->setChecked(true);
        TxtEximGan->setText(text("eximganvalor"));
        TxtTemp->setText(text("eximganvalortemp"));
    } else if (eximgan == QStringLiteral("N")) {
        EXIMGANN->setChecked(true);
        TxtEximGan->setText(QStringLiteral("0"));
        TxtTemp->setText(QStringLiteral("0"));
    }
    const QString reduccion = text("ivaareduccion");
    if (reduccion == QStringLiteral("S")) {
        OpIVAREDS->setChecked(true);
        TxtIvaReduccion->setText(text("ivaareduccionvalor"));
        TxtIvaTemp->setText(text("ivaareduccionvalortemp"));
    } else if (reduccion == QStringLiteral("N")) {
        OpIVAREDN->setChecked(true);
        TxtIvaReduccion->setText(QStringLiteral("0"));
        TxtIvaTemp->setText(QStringLiteral("0"));
    }
    txtAjxVinc_4102->setText(number("ajxvinc_4102"));
    if (!state().gv_OrigenCorvane)
        txtHonorario->setText(number("honorario"));
}

void FrmModCliente::leave() {
    state().cliente.clearIdentity();
    state().gv_ClienteModificado = false;
    mVentajasCargadas = false;
    Unload();
}

// An empty address or start date can be passed with a Yes, while the name, a new CUIT and the
// amounts of the chosen options must be right before anything is saved. cuitChanged is set only
// once the name has passed, so the caller gives it a starting value.
bool FrmModCliente::checksPass(bool& cuitChanged) {
    if (TxtNombre->text().trimmed().isEmpty())
        return false;
    // A new CUIT is a new key: it gets the new window's checks.
    cuitChanged = TxtCuit->text() != key_;
    // An unchanged CUIT skips cuitTaken, which would find this client's own row and refuse the
    // save.
    if (cuitChanged) {
        if (!cuitAccepted())
            return false;
        if (cuitTaken()) {
            warn(QStringLiteral("El número de Cuit ") + TxtCuit->text() +
                 QStringLiteral(" ya existe."));
            return false;
        }
    }
    if (TxtDomicilio->text().trimmed().isEmpty() &&
        ui::MsgBox(QStringLiteral("Debe ingresar DOMICILIO, desea continuar"),
                   ui::vbYesNo | ui::vbExclamation) == ui::vbNo) {
        ui::setScreenMousePointer(ui::vbDefault);
        return false;
    }
    if (TxtIniactiv->text().trimmed().isEmpty() &&
        ui::MsgBox(QStringLiteral("Debe Ingresar FECHA INICIO DE ACTIVIDADES\r\n\r\ndesea "
                                  "continuar?.."),
                   ui::vbYesNo | ui::vbExclamation) == ui::vbNo) {
        ui::setScreenMousePointer(ui::vbDefault);
        return false;
    }
    if (EXIMGANS->isChecked() &&
        !positiveNumber(TxtEximGan,
                        QStringLiteral("Debe Ingresar un valor numerico en EXIMICIÓN DE GANACIAS"),
                        QStringLiteral("Debe ingresar un valor mayor a CERO"), true))
        return false;
    if (OpIVAREDS->isChecked() &&
        !positiveNumber(
            TxtIvaReduccion, QStringLiteral("Debe Ingresar un valor numerico en IVA A REDUCCIÓN"),
            QStringLiteral("Debe ingresar un valor mayor a CERO en IVA A REDUCCIÓN"), true))
        return false;
    if (cboIVAFACTU->currentIndex() == 5 &&
        !positiveNumber(
            txtIvaExcento,
            QStringLiteral("Debe ingresar una valor numerico en el campo EXENTO IVA"),
            QStringLiteral("Debe ingresar um valor mayor a cero en el campo EXENTO con IVA"),
            false))
        return false;
    return true;
}

void FrmModCliente::save() {
    try {
        bool cuitChanged = false;
        if (!checksPass(cuitChanged))
            return;
        CurrentClient& c = state().cliente;
        c.nombre = TxtNombre->text();
        c.cuit = TxtCuit->text();
        c.domicilio = TxtDomicilio->text();
        c.email = TxtEmail->text();
        c.regalias = EsNumero(txtRegalias->text());
        c.ajusteVinculacion = EsNumero(txtAjxVinc_4102->text());
        // Only Saved closes the window. After the other outcomes, or an error, the typed values
        // stay for the clerk to correct or leave.
        switch (updateOrTaken(cuitChanged)) {
            case Outcome::Saved:
                state().gv_ClienteModificado = true;
                mVentajasCargadas = false;
                Unload();
                break;
            case Outcome::NotUpdated:
                ui::MsgBox(QStringLiteral("No se actualizaron registros"), ui::vbCritical);
                break;
            case Outcome::ChangedElsewhere:
                forms::warnChangedElsewhere();
                break;
            case Outcome::CuitTaken:
                warn(QStringLiteral("El número de Cuit ") + TxtCuit->text() +
                     QStringLiteral(" ya existe."));
                break;
            case Outcome::Gone:
                ui::MsgBox(
                    QStringLiteral("El registro fue eliminado en otro puesto; no se guarda."),
                    ui::vbExclamation);
                break;
        }
    } catch (const vb::Error& e) {
        ui::MsgBox(QStringLiteral("%1 - %2\r\n\r\nSeccion TANDRELLXDLL.FRMMODCLIENTE.lpGuardar")
                       .arg(e.number())
                       .arg(e.description()),
                   ui::vbCritical);
    }
}

// Turns a failed write into CuitTaken only when the CUIT was changed and is now stored; other
// errors are rethrown as they came and reach the message in save.
FrmModCliente::Outcome FrmModCliente::updateOrTaken(bool cuitChanged) {
    try {
        return update(cuitChanged);
    } catch (const vb::Error&) {
        // A server does not make another station wait for the test of the new CUIT: a client
        // of that CUIT may go in between, and the key refuses this change.
        if (!cuitChanged || !cuitTaken())
            throw;
        return Outcome::CuitTaken;
    }
}

// Builds the statement first, then runs it in a transaction that reads the row again, compares it
// with loaded_ and only then writes. An early return from the transaction's body leaves the row
// unwritten and the reason in `outcome`.
FrmModCliente::Outcome FrmModCliente::update(bool cuitChanged) {
    QStringList set;
    QStringList written;
    QVariantList values;
    // Keeps three lists in step: a put of `cvdi` with S adds the name for the comparison, `cvdi =
    // ?` for the statement and S for its placeholder. Adding to the statement or the values alone
    // would shift what the later placeholders receive.
    auto put = [&](const char* column, const QVariant& value) {
        written << QString::fromLatin1(column);
        set << QString::fromLatin1(column) + QStringLiteral(" = ?");
        values << value;
    };
    put("cuit", TxtCuit->text());
    put("nombre", TxtNombre->text());
    put("domicilio", TxtDomicilio->text());
    put("localidad", txtLocalidad->text());
    put("codpost", txtCP->text());
    put("email", TxtEmail->text());
    put("telefonos", TxtTelefonos->text());
    put("finitactiv", startDate());
    put("cvdi", flag(chkCVDI));
    // A combo left without a choice keeps the stored code.
    if (cboIVAMARIA->currentIndex() >= 0)
        put("condiva", condivaCode(cboIVAMARIA->currentIndex()));
    if (cboIVAFACTU->currentIndex() >= 0)
        put("condivafact", condivafactCode(cboIVAFACTU->currentIndex()));
    put("ivaexento", cboIVAFACTU->currentIndex() == 5 ? numberParam(txtIvaExcento) : QVariant(0));
    if (EXIMGANS->isChecked()) {
        put("eximgan", QStringLiteral("S"));
        put("eximganvalor", numberParam(TxtEximGan));
        put("eximganvalortemp", numberParam(TxtTemp));
    } else {
        put("eximgan", QStringLiteral("N"));
        put("eximganvalor", 0);
        put("eximganvalortemp", 0);
    }
    if (OpIVAREDS->isChecked()) {
        put("ivaareduccion", QStringLiteral("S"));
        put("ivaareduccionvalor", numberParam(TxtIvaReduccion));
        put("ivaareduccionvalortemp", numberParam(TxtIvaTemp));
    } else {
        put("ivaareduccion", QStringLiteral("N"));
        put("ivaareduccionvalor", 0);
        put("ivaareduccionvalortemp", 0);
    }
    put("ExcepLAPIAEC", flag(chExecLAPI));
    put("ajxvinc_4102", numberParam(txtAjxVinc_4102));
    put("contacto", TxtContact->text());
    // The gross-income rate is the gross-income window's: a rate loaded when this window
    // opened must not overwrite one that window saved since.
    put("Regalias", numberParam(txtRegalias));
    if (!state().gv_OrigenCorvane)
        put("honorario", numberText(txtHonorario));
    // Goes last because the WHERE placeholder ends the statement. It is the stored CUIT; the one
    // from the box is already the first value.
    values << key_;
    const QString sql =
        QStringLiteral("UPDATE clientes SET %1 WHERE cuit = ?").arg(set.join(QStringLiteral(", ")));
    // Stays Gone when the new read finds no row under key_, because the body then returns before
    // setting anything.
    Outcome outcome = Outcome::Gone;
    // Read again inside the transaction that writes, so that no other station's save lands
    // between the comparison and the update.
    inTransaction(kPersonal, [&] {
        const automation::Object now =
            query(kPersonal, QStringLiteral("SELECT * FROM clientes WHERE cuit = ?"), {key_});
        if (now.isNothing())
            return;
        // Tested again where the change is written: a station saving that CUIT meanwhile
        // waits for this transaction, or this one finds the CUIT taken.
        if (cuitChanged && cuitTaken()) {
            outcome = Outcome::CuitTaken;
            return;
        }
        // Each column about to be written has to be as it was read, even one the clerk did not
        // touch, because the update writes it too: with telefonos read as 100 and now stored as
        // 200, writing 100 would undo the other station's save. Columns left out, such as condiva
        // without a choice, do not count.
        for (const QString& column : written) {
            if (!sameStored(field(now, column), loaded_.value(column))) {
                outcome = Outcome::ChangedElsewhere;
                return;
            }
        }
        outcome = execute(kPersonal, sql, values) > 0 ? Outcome::Saved : Outcome::NotUpdated;
        // Shares and advantages are linked to the client by the CUIT, so they move in the same
        // transaction; otherwise they would stay under a CUIT the client no longer has.
        if (outcome == Outcome::Saved && cuitChanged) {
            execute(kPersonal, QStringLiteral("UPDATE DIB SET CLICUI = ? WHERE CLICUI = ?"),
                    {TxtCuit->text(), key_});
            // A client deleted earlier leaves its advantages behind (the list's delete keeps
            // them): one the new CUIT holds already stays there once, as its key wants.
            execute(
                kPersonal,
                QStringLiteral(
                    "DELETE FROM VentajasRel WHERE cuit = ? AND EXISTS (SELECT * FROM "
                    "VentajasRel AS k WHERE k.cuit = ? AND (k.IdVentaja = "
                    "VentajasRel.IdVentaja OR (k.IdVentaja IS NULL AND VentajasRel.IdVentaja "
                    "IS NULL)) AND (k.IdSubRegimen = VentajasRel.IdSubRegimen OR "
                    "(k.IdSubRegimen IS NULL AND VentajasRel.IdSubRegimen IS NULL)) AND "
                    "(k.NCM = VentajasRel.NCM OR (k.NCM IS NULL AND VentajasRel.NCM IS NULL)))"),
                {key_, TxtCuit->text()});
            // Comes after the delete, or moved rows could meet equal ones. If key_ holds
            // advantages A and B and the new CUIT already holds A, the delete drops the A under
            // key_ and this moves B, leaving A and B once each. The delete pairs Null parts by IS
            // NULL, since `=` does not match them.
            execute(kPersonal, QStringLiteral("UPDATE VentajasRel SET cuit = ? WHERE cuit = ?"),
                    {TxtCuit->text(), key_});
        }
    });
    return outcome;
}

void FrmModCliente::listingFailure(const vb::Error& e, const char* section) {
    ui::MsgBox(e.description() + QStringLiteral("\r\n\r\n") + QString::number(e.number()) +
                   QString::fromLatin1(section) + e.source(),
               ui::vbOKOnly);
}

// Reads under key_ and not the CUIT in the box, because the rows stay under the stored CUIT until
// a save moves them. The list is cleared first, so a failed read does not leave the old rows on
// show.
void FrmModCliente::CargarListaVentajasRel() {
    lstVentajas->clearItems();
    try {
        const automation::Object rs =
            query(kPersonal, QStringLiteral("SELECT * FROM VentajasRel WHERE cuit = ?"), {key_});
        if (rs.isNothing())
            return;
        for (; !atEnd(rs); moveNext(rs)) {
            const QString ventaja = EsNull(field(rs, QStringLiteral("IdVentaja")));
            const QString subRegimen = EsNull(field(rs, QStringLiteral("IdSubRegimen")));
            const QVariant ncm = field(rs, QStringLiteral("NCM"));
            QTreeWidgetItem* row =
                lstVentajas->addItem(ventaja, -1, QIcon(), {subRegimen, EsNull(ncm).trimmed()});
            // The order must be that of `columns` in EliminarItemVentajasRel, which picks these
            // values by index.
            row->setData(0, kStoredRole,
                         QVariantList{field(rs, QStringLiteral("IdVentaja")),
                                      field(rs, QStringLiteral("IdSubRegimen")), ncm});
        }
        // Selecting a row gives Delete a target without a click first; an empty list has none to
        // select.
        if (lstVentajas->itemCount() > 0)
            lstVentajas->setSelectedItem(lstVentajas->listItem(1));
    } catch (const vb::Error& e) {
        listingFailure(e, "seccion CargarListaVentajasRel en Formulario FrmModCliente :: ");
    }
}

void FrmModCliente::EliminarItemVentajasRel() {
    QTreeWidgetItem* row = lstVentajas->selectedItem();
    if (lstVentajas->itemCount() == 0 || !row)
        return;
    if (ui::MsgBox(QStringLiteral("Confirma eliminar la relación Ventaja ") + row->text(0) +
                       QStringLiteral(" - SubRegimen ") + row->text(1) + QStringLiteral(" - NCM ") +
                       row->text(2),
                   ui::vbQuestion | ui::vbYesNo) == ui::vbNo)
        return;
    try {
        const QVariantList stored = row->data(0, kStoredRole).toList();
        // Stored Nulls match as Nulls; every other text as it was stored.
        QStringList where = {QStringLiteral("cuit = ?")};
        QVariantList values = {key_};
        const char* columns[] = {"IdVentaja", "IdSubRegimen", "NCM"};
        // A Null needs IS NULL, because `= ?` does not match it, and it adds no value. A row
        // stored as A, 01 and Null gives `cuit = ? AND IdVentaja = ? AND IdSubRegimen = ? AND NCM
        // IS NULL` with key_, A and 01.
        for (int i = 0; i < 3; ++i) {
            const QVariant v = stored.value(i);
            if (v.isNull()) {
                where << QString::fromLatin1(columns[i]) + QStringLiteral(" IS NULL");
            } else {
                where << QString::fromLatin1(columns[i]) + QStringLiteral(" = ?");
                values << v.toString();
            }
        }
        const qint32 deleted = execute(
            kPersonal,
            QStringLiteral("DELETE FROM VentajasRel WHERE ") + where.join(QStringLiteral(" AND ")),
            values);
        if (deleted > 0) {
            // Destroying the item also takes it out of the list, so a successful delete needs no
            // new read.
            delete row;
        } else {
            ui::MsgBox(QStringLiteral("No se elimino ningun registro."), ui::vbExclamation);
            // Deleted or changed on another station: the list shows what is stored now.
            CargarListaVentajasRel();
        }
    } catch (const vb::Error& e) {
        listingFailure(e, "seccion EliminarItemVentajasRel en Formulario FrmModCliente :: ");
    }
}

// Passes the stored CUIT to the dialog, so that it works on the client as it is in the database,
// whatever stands in the box. The list is read again whether or not something was added.
void FrmModCliente::addAdvantage() {
    frmVentajas& dialog = ui::defaultInstance<frmVentajas>();
    ui::setTag(&dialog, key_);
    dialog.Show(ui::vbModal);
    CargarListaVentajasRel();
}

void FrmModCliente::openGrossIncome() {
    FrmIngresosBrutos& window = ui::defaultInstance<FrmIngresosBrutos>();
    ui::setTag(&window, TxtCuit->text());
    // The gross-income window writes CIB, CML, NIN and INGBRU itself. None of them is in kWritten,
    // so its save does not make a later one here end as ChangedElsewhere.
    window.Show(ui::vbModal);
}

}  // namespace tandrell
