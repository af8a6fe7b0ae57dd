/*
 * Edits the gross-income data of one client in two parts: the condition, agreement and number in
 * `clientes`, and the share of each jurisdiction in `DIB`. The first activation takes the CUIT
 * from the Tag into the shared client state, where the client queries find it, then fills the
 * boxes and the list. Jurisdictions are added and changed in the modal frmAMBIB and deleted here
 * at once, while the boxes are written only on Esc. The shared flag gv_DIBGuardado decides what is
 * read again when a dialog closes.
 */
#include "tandrell/FrmIngresosBrutos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "formkit/ClCntrl.h"
#include "formkit/Controls.h"
#include "tandrell/basGlobalDeclaracion.h"
#include "tandrell/frmAMBIB.h"
#include "ui/ControlEvents.h"
#include "ui/Fonts.h"
#include "ui/ListView.h"
#include "ui/MsgBox.h"
#include "ui/Tag.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"
#include "vb/Conversions.h"
#include "vb/Format.h"
#include "vb/VbError.h"

namespace tandrell {

namespace {

const QString kFourDecimals = QStringLiteral("0.0000");

}  // namespace

void grossIncomeError(const vb::Error& e, const QString& section) {
    ui::MsgBox(e.description() + QStringLiteral("\r\n\r\n") + QString::number(e.number()) + section,
               ui::vbCritical);
}

FrmIngresosBrutos::FrmIngresosBrutos() {
    setObjectName(QStringLiteral("FrmIngresosBrutos"));
    setBorderStyle(FixedSingle);
    setControlBox(false);
    setMinMaxButtons(false, false);
    setKeyPreview(true);
    setStartUpPosition(CenterOwner);
    setClientSizeTwips(5715, 6690);
    setFont(ui::vbFont(QStringLiteral("Tahoma"), 8.25));
    setAutoFillBackground(true);
    ui::setBackColor(this, 0xEEF9EF);

    QLabel* band = forms::etiqueta(this, QString(), 0, 0, 5715, 420, "lblBanda");
    band->setAutoFillBackground(true);
    ui::setBackColor(band, 0xFFFFFF);
    QLabel* title = forms::etiqueta(this, QStringLiteral("Carga de Ingresos Brutos"), 1680, 60,
                                    3000, 300, "Label1");
    title->setFont(ui::vbFont(QStringLiteral("Tahoma"), 9, true));
    ui::setForeColor(title, 0x004000);
    forms::etiqueta(this, QStringLiteral("Condición frente a ingresos brutos"), 120, 750, 3360, 240,
                    "Label2")
        ->setAlignment(Qt::AlignRight);
    cboExento = new QComboBox(this);
    cboExento->setObjectName(QStringLiteral("cboExento"));
    ui::setGeometryTwips(cboExento, 3540, 720, 1995, 315);
    forms::etiqueta(this, QStringLiteral("Convenio Multilateral"), 120, 1200, 3360, 240, "Label3")
        ->setAlignment(Qt::AlignRight);
    chkInsCon = forms::casilla(this, "chkInsCon", QString(), 3540, 1200, 195, 195);
    forms::etiqueta(this, QStringLiteral("Número e Inscripción"), 120, 1590, 3360, 240, "Label4")
        ->setAlignment(Qt::AlignRight);
    TxtNumIns = forms::caja(this, "TxtNumIns", 3540, 1560, 1995, 285, 12);
    lstConceptos = new ui::ListView(this);
    lstConceptos->setObjectName(QStringLiteral("lstConceptos"));
    lstConceptos->setRootIsDecorated(false);
    ui::setGeometryTwips(lstConceptos, 180, 2040, 5355, 3915);
    lstConceptos->addColumn(QStringLiteral("Cod"), 600);
    lstConceptos->addColumn(QStringLiteral("Jurisdicción"), 2650);
    lstConceptos->addColumn(QStringLiteral("Porcentaje"), 1000, Qt::AlignRight);
    lstConceptos->addColumn(QStringLiteral("Exento"), 750, Qt::AlignCenter);
    forms::etiqueta(this, QStringLiteral("[ Insert ] - para Agregar Jurisdicciones"), 240, 6060,
                    2820, 240, "Label6");
    lbTotal =
        forms::etiqueta(this, QStringLiteral("Total cargado: "), 2640, 6060, 2895, 195, "lbTotal");
    lbTotal->setFont(ui::vbFont(QStringLiteral("Tahoma"), 8.25, true));
    lbTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    forms::etiqueta(this, QStringLiteral("[Esc] Salir"), 4080, 6420, 1400, 240, "Label5");

    connect(cboExento, &QComboBox::activated, this, [this](int index) { lpBloquear(index); });
    connect(ui::events(lstConceptos), &ui::ControlEvents::KeyDown, this,
            [this](int& keyCode, int shift) {
                Q_UNUSED(shift);
                if (keyCode == ui::vbKeyReturn) {
                    keyCode = 0;
                    lpModificar();
                } else if (keyCode == ui::vbKeyDelete) {
                    keyCode = 0;
                    lpEliminar();
                }
            });
}

void FrmIngresosBrutos::Form_Load() {
    // The list position is the code stored in CIB (0 Inscripto, 1 No Inscripto, 2 Exento), so
    // reordering these texts would change the meaning of stored rows.
    cboExento->addItems(
        {QStringLiteral("Inscripto"), QStringLiteral("No Inscripto"), QStringLiteral("Exento")});
    cboExento->setCurrentIndex(0);
    helpers_ << new forms::ClCntrl(forms::ClCntrl::older(true), this);
    helpers_.last()->sLinkText(TxtNumIns);
}

void FrmIngresosBrutos::Form_Activate() {
    loadOnFirstActivation();
}

// Does its work once, until lpNuevo or the closing clears initialised_. A mere return to the front
// therefore does not read the boxes again over what the clerk has typed.
void FrmIngresosBrutos::loadOnFirstActivation() {
    if (initialised_)
        return;
    // The CUIT must be in the shared state before either load, because both queries take it from
    // there.
    state().cliente.cuit = ui::tag(this);
    if (!state().gv_DIBGuardado)
        CargarDatos();
    CargarDIB();
    initialised_ = true;
}

void FrmIngresosBrutos::Form_KeyDown(int& keyCode, int shift) {
    Q_UNUSED(shift);
    if (keyCode == ui::vbKeyInsert && lstConceptos->isEnabled()) {
        keyCode = 0;
        lpNuevo();
    } else if (keyCode == ui::vbKeyEscape) {
        keyCode = 0;
        state().gv_DIBGuardado = false;
        SaliryGuardar();
    }
}

void FrmIngresosBrutos::CargarDatos() {
    try {
        const automation::Object rs =
            query(kPersonal, QStringLiteral("SELECT CIB, CML, NIN FROM clientes WHERE cuit = ?"),
                  {state().cliente.cuit});
        if (rs.isNothing())
            return;
        cboExento->setCurrentIndex(int(EsNumero(field(rs, QStringLiteral("CIB")))));
        chkInsCon->setChecked(EsNumero(field(rs, QStringLiteral("CML"))) != 0);
        TxtNumIns->setText(EsNull(field(rs, QStringLiteral("NIN"))));
        // setCurrentIndex does not emit `activated`, which comes only from a choice by the user,
        // so the dependent controls are set here.
        lpBloquear(cboExento->currentIndex());
        // Taken from the controls and not from the record, so that the comparison on Esc sets like
        // against like: a quote in the stored number is a space on both sides.
        loaded_ = shownValues();
    } catch (const vb::Error& e) {
        grossIncomeError(e, QStringLiteral(" - seccion [tandrell.frmingresosbrutos.cargardatos]"));
    }
}

QStringList FrmIngresosBrutos::shownValues() const {
    return {QString::number(cboExento->currentIndex()),
            chkInsCon->isChecked() ? QStringLiteral("1") : QStringLiteral("0"),
            QString(TxtNumIns->text()).replace(u'\'', u' ')};
}

// Position 0 opens everything, 1 closes everything, and 2 leaves the agreement and the number open
// but closes the list. A disabled list also turns off Insert, since Form_KeyDown asks for its
// state.
void FrmIngresosBrutos::lpBloquear(int index) {
    chkInsCon->setEnabled(index != 1);
    TxtNumIns->setEnabled(index != 1);
    lstConceptos->setEnabled(index == 0);
}

// CargarDIB calls this once for each row, against SYSTABLAS and not the client database. A failed
// lookup shows its message and gives an empty name, so the listing goes on.
QString FrmIngresosBrutos::f_Provincia(const QString& code) {
    try {
        const automation::Object rs =
            query(QStringLiteral("SYSTABLAS"),
                  QStringLiteral("SELECT JRDPRV FROM JRD WHERE JRDNRO = ?"), {code});
        return rs.isNothing() ? QString() : EsNull(field(rs, QStringLiteral("JRDPRV")));
    } catch (const vb::Error& e) {
        grossIncomeError(e, QStringLiteral(" - seccion [tandrell.frmingresosbrutos.f_provincia]"));
        return QString();
    }
}

void FrmIngresosBrutos::CargarDIB() {
    // Painting stops while the rows are replaced. It is turned on again after the catch, so that a
    // failed read does not leave the list frozen.
    lstConceptos->setUpdatesEnabled(false);
    lstConceptos->clearItems();
    double total = 0;
    try {
        const automation::Object rs =
            query(kPersonal, QStringLiteral("SELECT * FROM DIB WHERE CLICUI = ? ORDER BY JRDNRO"),
                  {state().cliente.cuit});
        for (; !rs.isNothing() && !atEnd(rs); moveNext(rs)) {
            const QString code = EsNull(field(rs, QStringLiteral("JRDNRO")));
            const QString share = vb::Format(field(rs, QStringLiteral("DIBVALOR")), kFourDecimals);
            // The sum adds the rounded texts the clerk sees: 0.3333, 0.3333 and 0.3334 give 1,
            // while three shares stored as 0.33333 give 0.9999.
            total += vb::CDbl(share);
            const bool exempt = EsNumero(field(rs, QStringLiteral("DIBEXENTO"))) != 0;
            QTreeWidgetItem* row = lstConceptos->addItem(
                code, -1, QIcon(),
                {f_Provincia(code), share, exempt ? QStringLiteral("S") : QStringLiteral("N")});
            if (exempt)
                ui::ListView::setItemColor(row, 0x808080);
        }
        // The four-decimal sum is what Esc compares with 1: the label agrees with it.
        total = vb::CDbl(vb::Format(total, kFourDecimals));
        // The starting colour is the one for a sum above 1. Zero is tested first because it would
        // also meet `total < 1`. The equality with 1 can be relied on only after the rounding: ten
        // shares of 0.1 add up to slightly less than 1 in a double.
        quint32 colour = 0xFF;
        if (total == 0)
            colour = 0xE0E0E0;
        else if (total < 1)
            colour = 0x808080;
        else if (total == 1)
            colour = 0x004000;
        ui::setForeColor(lbTotal, colour);
        lbTotal->setText(QStringLiteral("Total cargado: ") + vb::Format(total, kFourDecimals));
    } catch (const vb::Error& e) {
        grossIncomeError(e, QStringLiteral(" seccion [tandrell.frmingresosbrutos.cargardib]"));
    }
    lstConceptos->setUpdatesEnabled(true);
}

// An empty Tag opens frmAMBIB without a jurisdiction, where lpModificar passes the row's code.
// With initialised_ cleared, either the activation after the dialog or the call at the end does
// the reload, and the other finds it done.
void FrmIngresosBrutos::lpNuevo() {
    state().gv_DIBGuardado = false;
    initialised_ = false;
    frmAMBIB& dialog = ui::defaultInstance<frmAMBIB>();
    ui::setTag(&dialog, QString());
    dialog.Show(ui::vbModal);
    // The window reloads as it comes back to the front; done here too, so it does not wait
    // for the window manager.
    loadOnFirstActivation();
}

void FrmIngresosBrutos::lpModificar() {
    QTreeWidgetItem* row = lstConceptos->selectedItem();
    if (lstConceptos->itemCount() == 0 || !row)
        return;
    state().gv_DIBGuardado = false;
    frmAMBIB& dialog = ui::defaultInstance<frmAMBIB>();
    ui::setTag(&dialog, row->text(0));
    dialog.Show(ui::vbModal);
    if (state().gv_DIBGuardado)
        CargarDIB();
}

void FrmIngresosBrutos::lpEliminar() {
    QTreeWidgetItem* row = lstConceptos->selectedItem();
    if (lstConceptos->itemCount() == 0 || !row)
        return;
    const QString code = row->text(0);
    if (ui::MsgBox(QStringLiteral("Confirma eliminar el concepto ") + code + QStringLiteral(" ?"),
                   ui::vbYesNo | ui::vbQuestion) == ui::vbNo)
        return;
    try {
        const qint32 deleted =
            execute(kPersonal, QStringLiteral("DELETE FROM DIB WHERE CLICUI = ? AND JRDNRO = ?"),
                    {state().cliente.cuit, code});
        if (deleted == 0) {
            ui::MsgBox(QStringLiteral("No se elimino ningun registro."), ui::vbExclamation);
        } else {
            delete row;
            // The total and its colour are worked out only there, so removing the row from the
            // list is not enough.
            CargarDIB();
        }
    } catch (const vb::Error& e) {
        grossIncomeError(e, QStringLiteral(" - seccion [tandrell.frmingresosbrutos.eliminar]"));
    }
}

void FrmIngresosBrutos::SaliryGuardar() {
    try {
        if (chkInsCon->isChecked() && TxtNumIns->text().trimmed().isEmpty()) {
            ui::MsgBox(QStringLiteral("Debe ingresar el Número de Inscripción"), ui::vbExclamation);
            return;
        }
        TxtNumIns->setText(TxtNumIns->text().replace(u'\'', u' '));
        // The sum is taken from the stored rows and not from the label, so it includes what
        // another station saved meanwhile.
        const QString expression = gf_FormatoNumeroEntidad(
            QStringLiteral("INTERNOS"), QStringLiteral("DIBVALOR"), kFourDecimals);
        const automation::Object rs = query(
            kPersonal,
            QStringLiteral("SELECT SUM(%1) AS Total FROM DIB WHERE CLICUI = ?").arg(expression),
            {state().cliente.cuit});
        if (rs.isNothing()) {
            ui::MsgBox(QStringLiteral("Error en obtener suma general"), ui::vbExclamation);
            return;
        }
        const double total = EsNumero(field(rs, QStringLiteral("Total")));
        const int condition = cboExento->currentIndex();
        // Only condition 0 needs the shares to reach 1. Both sides are compared as four-decimal
        // text: 0.99996 counts as 1, 0.9998 brings the question, and a Yes there saves and closes
        // all the same.
        if (condition == 0 && vb::Format(total, kFourDecimals) != vb::Format(1.0, kFourDecimals) &&
            ui::MsgBox(QStringLiteral("La suma total da ") + numberText(total) +
                           QStringLiteral(" para transferir al maria debe sumar 1 (uno)\r\n\r\n"
                                          "desea salir?"),
                       ui::vbYesNo | ui::vbQuestion) == ui::vbNo)
            return;
        const QStringList now = shownValues();
        QStringList set;
        QVariantList values;
        auto changed = [&](int at) { return loaded_.isEmpty() || loaded_.at(at) != now.at(at); };
        // The rate goes with the condition: positions 0 and 1 store 1.5, otherwise 0. A change
        // from position 0 to 2 alone gives `SET CIB = ?, INGBRU = ?` with 2 and 0, followed by the
        // CUIT for the WHERE.
        if (changed(0)) {
            set << QStringLiteral("CIB = ?") << QStringLiteral("INGBRU = ?");
            values << now.at(0) << (condition == 0 || condition == 1 ? 1.5 : 0.0);
        }
        if (changed(1)) {
            set << QStringLiteral("CML = ?");
            values << now.at(1);
        }
        if (changed(2)) {
            set << QStringLiteral("NIN = ?");
            values << now.at(2);
        }
        // Without assignments the UPDATE would not be valid SQL. Placeholders are filled in order,
        // so the CUIT goes in after the other values.
        if (!set.isEmpty())
            execute(kPersonal,
                    QStringLiteral("UPDATE clientes SET %1 WHERE cuit = ?")
                        .arg(set.join(QStringLiteral(", "))),
                    values << state().cliente.cuit);
        // The default instance can be shown again for another client; with the mark still set, its
        // activation would load nothing.
        initialised_ = false;
        Unload();
    } catch (const vb::Error& e) {
        grossIncomeError(e,
                         QStringLiteral(" - seccion [tandrell.frmingresosbrutos.saliryguardar]"));
        // Yes closes without another try at saving; No keeps the window and its contents for a new
        // Esc.
        if (ui::MsgBox(QStringLiteral("Ocurrio un error al querer guardar la información, desea "
                                      "continuar?"),
                       ui::vbYesNo | ui::vbQuestion) == ui::vbYes) {
            initialised_ = false;
            Unload();
        }
    }
}

}  // namespace tandrell
