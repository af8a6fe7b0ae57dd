/*
 * Edits one DIB row, the share and exemption of a client in a jurisdiction, in a small dialog
 * worked with F11 and Esc. The form's tag, which must be set before showing, picks the mode: empty
 * inserts through f_Agregar, a code loads that row and updates it through f_Modificar. The first
 * activation fills two parallel combo boxes and, when modifying, keeps the stored values, which
 * the save compares again inside its transaction. A written row raises gv_DIBGuardado and lets F11
 * close the window.
 */
#include "tandrell/frmAMBIB.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "formkit/ClCntrl.h"
#include "formkit/Controls.h"
#include "tandrell/FrmIngresosBrutos.h"
#include "tandrell/basGlobalDeclaracion.h"
#include "ui/Fonts.h"
#include "ui/MsgBox.h"
#include "ui/Tag.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"
#include "vb/Conversions.h"
#include "vb/Format.h"
#include "vb/VbError.h"

namespace tandrell {

namespace {

// In 32 bits this is 0x80040000, the base of application-defined automation errors. The
// missing-row error adds 100 to it and so carries -2147221404.
constexpr long kAutomationBase = -2147221504;

}  // namespace

frmAMBIB::frmAMBIB() {
    setObjectName(QStringLiteral("frmAMBIB"));
    setBorderStyle(FixedSingle);
    setControlBox(false);
    setMinMaxButtons(false, false);
    // The form has to see keys before the focused control does, or F11 and Esc pressed in the
    // share box would not reach Form_KeyDown. With no control box, those keys are the clerk's way
    // out.
    setKeyPreview(true);
    setStartUpPosition(CenterScreen);
    setClientSizeTwips(3210, 2880);
    setFont(ui::vbFont(QStringLiteral("Tahoma"), 8.25));
    setAutoFillBackground(true);
    ui::setBackColor(this, 0xEEF9EF);

    QLabel* title = forms::etiqueta(this, QStringLiteral("Carga de Jurisdicción"), 360, 60, 2600,
                                    300, "Label1");
    title->setFont(ui::vbFont(QStringLiteral("Tahoma"), 9, true));
    ui::setForeColor(title, 0x004000);
    forms::etiqueta(this, QStringLiteral("Jurisdicción"), 360, 480, 2000, 240, "Label3");
    cboProvincia = new QComboBox(this);
    cboProvincia->setObjectName(QStringLiteral("cboProvincia"));
    ui::setGeometryTwips(cboProvincia, 360, 720, 2595, 315);
    // The codes of cboProvincia's entries, in the same order; never chosen by the clerk.
    cboIdProvincia = new QComboBox(this);
    cboIdProvincia->setObjectName(QStringLiteral("cboIdProvincia"));
    ui::setGeometryTwips(cboIdProvincia, 1860, 720, 735, 315);
    cboIdProvincia->hide();
    forms::etiqueta(this, QStringLiteral("Porcentaje de distribución"), 360, 1260, 2600, 240,
                    "Label4");
    txtValor = forms::caja(this, "txtValor", 360, 1500, 1995, 285);
    chkExento = new QCheckBox(QStringLiteral("Exento"), this);
    chkExento->setObjectName(QStringLiteral("chkExento"));
    ui::setGeometryTwips(chkExento, 360, 2040, 1995, 255);
    forms::etiqueta(this, QStringLiteral("[F11] Guardar - [ESC] Salir"), 840, 2580, 2300, 240,
                    "Label2");
}

void frmAMBIB::Form_Load() {
    try {
        helpers_ << new forms::ClCntrl(forms::ClCntrl::older(true), this);
        helpers_.last()->sLinkText(txtValor);
    } catch (const vb::Error& e) {
        grossIncomeError(e, QStringLiteral(" seccion [tandrell.frmAMBIB.load]"));
    }
}

void frmAMBIB::Form_Activate() {
    // A window can be activated again while it is open, and refilling it then would wipe what the
    // clerk has entered. Form_Unload lowers the flag, so the next opening loads afresh.
    if (loaded_)
        return;
    loaded_ = true;
    lp_CargarNuevo();
    // This has to follow lp_CargarNuevo, because the row's code is looked up in the lists filled
    // there.
    if (!ui::tag(this).isEmpty())
        lp_CargarExistente();
}

void frmAMBIB::Form_Unload(bool& cancel) {
    Q_UNUSED(cancel);
    loaded_ = false;
}

void frmAMBIB::Form_KeyDown(int& keyCode, int shift) {
    Q_UNUSED(shift);
    if (keyCode == ui::vbKeyF11) {
        keyCode = 0;
        // A false answer leaves the window open with its entries, so the clerk can correct them or
        // leave with Esc.
        const bool saved = ui::tag(this).isEmpty() ? f_Agregar() : f_Modificar();
        if (saved)
            Unload();
    } else if (keyCode == ui::vbKeyEscape) {
        keyCode = 0;
        Unload();
    }
}

void frmAMBIB::lp_CargarNuevo() {
    try {
        // Both lists are emptied and refilled together, because the position alone ties a shown
        // name to its code. JRDNRO 7 shows as "7 - " and its name in cboProvincia, and as "7" at
        // the same index of cboIdProvincia.
        cboIdProvincia->clear();
        cboProvincia->clear();
        const automation::Object rs =
            query(QStringLiteral("SYSTABLAS"), QStringLiteral("SELECT * FROM JRD ORDER BY JRDNRO"));
        // An empty table makes query answer Nothing, so that is tested before atEnd uses the
        // recordset.
        for (; !rs.isNothing() && !atEnd(rs); moveNext(rs)) {
            const QString code = EsNull(field(rs, QStringLiteral("JRDNRO"))).trimmed();
            cboProvincia->addItem(code + QStringLiteral(" - ") +
                                  EsNull(field(rs, QStringLiteral("JRDPRV"))).trimmed());
            cboIdProvincia->addItem(code);
        }
    } catch (const vb::Error& e) {
        grossIncomeError(e, QStringLiteral(" - seccion [tandrell.frmAMBIB.lp_CargarNuevo]"));
    }
    // This runs after a failed read too. A list left empty has no current entry, and chosenCode
    // then declines to save.
    if (cboProvincia->count() > 0)
        cboProvincia->setCurrentIndex(0);
    cboProvincia->setFocus();
}

void frmAMBIB::lp_CargarExistente() {
    try {
        const QString code = ui::tag(this);
        const automation::Object rs =
            query(kPersonal,
                  QStringLiteral("SELECT DIBVALOR, DIBEXENTO FROM DIB WHERE CLICUI = ? AND "
                                 "JRDNRO = ?"),
                  {state().cliente.cuit, code});
        // The throw goes to this method's own handler, so a row that has vanished is reported here
        // and the window stays open.
        if (rs.isNothing())
            throw vb::Error(kAutomationBase + 100,
                            QStringLiteral("No se encontro el concepto a modificar"));
        // Kept as read, before any formatting. The box shows four decimals, so a stored 1.23456
        // appears as 1.2346, and comparing with that text would report a change nobody made.
        storedValue_ = field(rs, QStringLiteral("DIBVALOR"));
        storedExempt_ = field(rs, QStringLiteral("DIBEXENTO"));
        // MatchFixedString compares whole entries but ignores capitals unless the second flag is
        // given, so both are needed for an exact match.
        const int at =
            cboIdProvincia->findText(code, Qt::MatchFixedString | Qt::MatchCaseSensitive);
        if (at < 0)
            return;
        cboIdProvincia->setCurrentIndex(at);
        cboProvincia->setCurrentIndex(at);
        txtValor->setText(
            vb::Format(field(rs, QStringLiteral("DIBVALOR")), QStringLiteral("0.0000")));
        // The column is read as text and cut to a whole number: "1" ticks the box, while "0" or
        // text with no leading number leaves it clear.
        chkExento->setChecked(int(vb::Val(EsNull(field(rs, QStringLiteral("DIBEXENTO"))))) != 0);
    } catch (const vb::Error& e) {
        grossIncomeError(e, QStringLiteral("seccion [tandrell.frmAMBIB.lp_CargarExistente]"));
    }
}

QString frmAMBIB::chosenCode(bool& ok) {
    ok = false;
    // With no jurisdiction selected the answer is a silent refusal; a share that is not a number
    // gets a message. Callers must look at ok, not at the text.
    if (cboProvincia->currentIndex() < 0)
        return QString();
    if (!vb::IsNumeric(txtValor->text())) {
        ui::MsgBox(QStringLiteral("debe ingresar un valor numerico"), ui::vbExclamation);
        return QString();
    }
    ok = true;
    // The visible list's index is used on the hidden one, whose own current entry does not follow
    // the clerk's choice.
    return cboIdProvincia->itemText(cboProvincia->currentIndex());
}

bool frmAMBIB::alreadyThere(const QString& code, bool tell) {
    if (query(kPersonal, QStringLiteral("SELECT * FROM DIB WHERE CLICUI = ? AND JRDNRO = ?"),
              {state().cliente.cuit, code})
            .isNothing())
        return false;
    if (tell)
        sayThere(code);
    return true;
}

void frmAMBIB::sayThere(const QString& code) {
    ui::MsgBox(QStringLiteral("La jurisdicción ") + code + QStringLiteral(" ya existe."),
               ui::vbCritical);
}

bool frmAMBIB::f_Agregar() {
    try {
        bool ok = false;
        const QString code = chosenCode(ok);
        if (!ok)
            return false;
        qint32 added = 0;
        bool there = false;
        // Tested and inserted in one transaction: a station adding the same jurisdiction
        // meanwhile waits for this one, then finds it there.
        try {
            inTransaction(kPersonal, [&] {
                // Asked without the message: a modal box here would hold the transaction open
                // until the clerk answered it.
                there = alreadyThere(code, false);
                // Leaving the body this way is not an error, so the transaction ends normally with
                // added still 0.
                if (there)
                    return;
                added =
                    execute(kPersonal,
                            QStringLiteral("INSERT INTO DIB (CLICUI, DIBVALOR, JRDNRO, DIBEXENTO) "
                                           "VALUES (?, ?, ?, ?)"),
                            {state().cliente.cuit,
                             numeroEntidadParam(txtValor->text(), QStringLiteral("INTERNOS")), code,
                             chkExento->isChecked() ? QStringLiteral("1") : QStringLiteral("0")});
            });
        } catch (const vb::Error&) {
            // A server does not make the other station wait for the test: its row of the
            // same jurisdiction may go in between, and the key refuses this one.
            if (!alreadyThere(code, false))
                throw;
            // The transaction has been rolled back by now. An existing row explains the failed
            // insert; any other error has been thrown on to the outer handler.
            there = true;
        }
        if (there)
            sayThere(code);
        // When the row was already there, added is 0, so the flag and the result are both false.
        state().gv_DIBGuardado = added > 0;
        return added > 0;
    } catch (const vb::Error& e) {
        grossIncomeError(e, QStringLiteral(" - seccion [tandrell.frmAMBIB.f_Agregar]"));
        return false;
    }
}

bool frmAMBIB::f_Modificar() {
    try {
        bool ok = false;
        const QString code = chosenCode(ok);
        if (!ok)
            return false;
        // A row moved onto another code must not make a second row of that code.
        if (code != ui::tag(this) && alreadyThere(code))
            return false;
        qint32 changed = 0;
        // Carries the reason out of the transaction body, so that its box opens after the
        // transaction has ended.
        QString refused;
        // Compared and written in one transaction, so that no other station's save lands
        // between the two.
        try {
            inTransaction(kPersonal, [&] {
                // Looked up by the tag, the code the row had when the dialog opened, since the
                // code now chosen may be a different one.
                const automation::Object now = query(
                    kPersonal,
                    QStringLiteral(
                        "SELECT DIBVALOR, DIBEXENTO FROM DIB WHERE CLICUI = ? AND JRDNRO = ?"),
                    {state().cliente.cuit, ui::tag(this)});
                if (now.isNothing()) {
                    refused =
                        QStringLiteral("El registro fue eliminado en otro puesto; no se guarda.");
                    return;
                }
                const QVariant value = field(now, QStringLiteral("DIBVALOR"));
                const QVariant exempt = field(now, QStringLiteral("DIBEXENTO"));
                // Nulls are compared separately because a null and an empty text both turn into ""
                // here, and a change from one to the other would pass unseen. If 10 was stored on
                // opening and the row now holds 12.5, the texts differ and the save is refused.
                if (value.isNull() != storedValue_.isNull() ||
                    value.toString() != storedValue_.toString() ||
                    exempt.isNull() != storedExempt_.isNull() ||
                    exempt.toString() != storedExempt_.toString()) {
                    refused =
                        QStringLiteral("El registro fue modificado en otro puesto; no se guarda.");
                    return;
                }
                // The code itself may change: moving a row from 1 to 2 sets JRDNRO to 2 where it
                // is 1. Values follow the order of the question marks, so the new code is second,
                // the old one from the tag fourth and the CUIT last.
                changed = execute(
                    kPersonal,
                    QStringLiteral("UPDATE DIB SET DIBVALOR = ?, JRDNRO = ?, DIBEXENTO = ? WHERE "
                                   "JRDNRO = ? AND CLICUI = ?"),
                    {numeroEntidadParam(txtValor->text(), QStringLiteral("INTERNOS")), code,
                     chkExento->isChecked() ? 1 : 0, ui::tag(this), state().cliente.cuit});
            });
        } catch (const vb::Error&) {
            // Another station's row of the new code went in after the test above: the key
            // refuses the move onto it.
            if (code == ui::tag(this) || !alreadyThere(code))
                throw;
            // By now alreadyThere has told the clerk. With the code unchanged the error cannot be
            // this clash, which is why that case is thrown on.
            return false;
        }
        // A refusal leaves changed at 0, so the method answers false and the dialog stays open.
        if (!refused.isEmpty())
            ui::MsgBox(refused, ui::vbExclamation);
        state().gv_DIBGuardado = changed > 0;
        return changed > 0;
    } catch (const vb::Error& e) {
        grossIncomeError(e, QStringLiteral(" - seccion [tandrell.frmAMBIB.f_Modificar]"));
        return false;
    }
}

}  // namespace tandrell
