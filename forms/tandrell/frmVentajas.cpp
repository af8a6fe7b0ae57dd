/*
 * Adds one VentajasRel row, tying a client to an advantage, a sub-regime and an NCM, from a small
 * dialog. The client's CUIT travels in the form's tag, which the opener must set beforehand. Two
 * buttons fill their boxes from the listings library in gv_Orlwenn, so that object must exist by
 * then. F11 runs GrabarRelVentaja, which tests for the relation and inserts it in one transaction;
 * the window closes when a row went in, or on Esc.
 */
#include "tandrell/frmVentajas.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "formkit/ClCntrl.h"
#include "formkit/Controls.h"
#include "tandrell/basGlobalDeclaracion.h"
#include "ui/Fonts.h"
#include "ui/MsgBox.h"
#include "ui/Tag.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"
#include "vb/VbError.h"

namespace tandrell {

frmVentajas::frmVentajas() {
    setObjectName(QStringLiteral("frmVentajas"));
    setCaption(QStringLiteral("  "));
    setBorderStyle(FixedSingle);
    setControlBox(false);
    setMinMaxButtons(false, false);
    setKeyPreview(true);
    setStartUpPosition(CenterOwner);
    setClientSizeTwips(2940, 2775);
    setFont(ui::vbFont(QStringLiteral("Tahoma"), 8.25));

    QLabel* header = forms::etiqueta(this, QStringLiteral("Agregar Relación Ventaja"), 120, 120,
                                     2190, 240, "lblTitulo");
    header->setFont(ui::vbFont(QStringLiteral("Tahoma"), 8.25, true));
    forms::etiqueta(this, QStringLiteral("Ventaja"), 120, 480, 1200, 240);
    txtIdVentaja = forms::caja(this, "txtIdVentaja", 120, 720, 2025, 285);
    cmdVentaja = new QPushButton(QStringLiteral("..."), this);
    cmdVentaja->setObjectName(QStringLiteral("cmdVentaja"));
    ui::setGeometryTwips(cmdVentaja, 2205, 720, 465, 285);
    forms::etiqueta(this, QStringLiteral("SubRegimen"), 120, 1110, 1200, 240);
    txtIdSubRegimen = forms::caja(this, "txtIdSubRegimen", 120, 1350, 750, 285);
    cmdSubReg = new QPushButton(QStringLiteral("..."), this);
    cmdSubReg->setObjectName(QStringLiteral("cmdSubReg"));
    ui::setGeometryTwips(cmdSubReg, 930, 1350, 465, 285);
    forms::etiqueta(this, QStringLiteral("NCM"), 120, 1740, 1200, 240);
    txtNCM = forms::caja(this, "txtNCM", 120, 1980, 1605, 285);
    QLabel* keys = forms::etiqueta(this, QStringLiteral("[F11] - Agregar [ESC] Salir"), 120, 2400,
                                   2445, 240, "lblTeclas");
    keys->setFont(ui::vbFont(QStringLiteral("Tahoma"), 8.25, true));

    // Both buttons go through pickInto: the member name selects the listing to open, and the
    // section text tells the two apart in an error box.
    connect(cmdVentaja, &QPushButton::clicked, this, [this] {
        pickInto(txtIdVentaja, "getVentajasListado",
                 "seccion cmdVentaja_Click en Formulario frmVentajas :: ");
    });
    connect(cmdSubReg, &QPushButton::clicked, this, [this] {
        pickInto(txtIdSubRegimen, "getSubRegimenListado",
                 "seccion cmdSubReg_Click en Formulario frmVentajas :: ");
    });
}

void frmVentajas::Form_Load() {
    for (QLineEdit* b : {txtIdVentaja, txtIdSubRegimen, txtNCM}) {
        // Each box gets a helper of its own. It is appended before linking because last() must be
        // the one just made.
        helpers_ << new forms::ClCntrl(forms::ClCntrl::older(true), this);
        helpers_.last()->sLinkText(b);
    }
}

void frmVentajas::Form_KeyDown(int& keyCode, int shift) {
    Q_UNUSED(shift);
    if (keyCode == ui::vbKeyEscape) {
        keyCode = 0;
        Unload();
    } else if (keyCode == ui::vbKeyF11) {
        keyCode = 0;
        // The failure has no handler of its own: it is shown here, and the host goes on.
        try {
            // False means that the clerk has been told what is wrong or that no row was added;
            // either way the entries stay on screen.
            if (GrabarRelVentaja())
                Unload();
        } catch (const vb::Error& e) {
            // Description and source go in with a single arg call, which replaces both in one
            // pass. Chained calls would take a "%3" inside the description for a placeholder.
            ui::MsgBox(QStringLiteral("%1 - %2\r\n\r\n%3")
                           .arg(e.number())
                           .arg(e.description(), e.source()),
                       ui::vbCritical);
        }
    }
}

void frmVentajas::pickInto(QLineEdit* box, const char* member, const char* section) {
    try {
        const QString picked = state().gv_Orlwenn.call(QString::fromLatin1(member)).toString();
        // An empty answer counts as nothing picked, and the box keeps what it had.
        if (!picked.isEmpty())
            box->setText(picked);
    } catch (const vb::Error& e) {
        ui::MsgBox(e.description() + QStringLiteral("\r\n\r\n") + QString::number(e.number()) +
                       QString::fromLatin1(section) + e.source(),
                   ui::vbOKOnly);
    }
}

bool frmVentajas::GrabarRelVentaja() {
    try {
        // The advantage is the one field demanded; the sub-regime and the NCM may be left blank.
        if (txtIdVentaja->text().isEmpty()) {
            ui::MsgBox(QStringLiteral("Falta seleccionar una ventaja."), ui::vbExclamation);
            return false;
        }
        // The order serves the question marks of both SELECT statements: CUIT, advantage,
        // sub-regime, NCM. The INSERT names the CUIT last, so it builds a list of its own.
        const QVariantList relation = {ui::tag(this), txtIdVentaja->text(), txtIdSubRegimen->text(),
                                       txtNCM->text()};
        bool there = false;
        qint32 added = 0;
        // Tested and inserted in one transaction: a station adding the same relation meanwhile
        // waits for this one, then finds it there. The list shows the NCM trimmed, so one that
        // differs only in blanks round it is the same relation to the clerk.
        try {
            inTransaction(kPersonal, [&] {
                // In SQL a null equals nothing, not even another null, so COALESCE turns it into
                // an empty text first. Without it, a row stored with a null sub-regime would never
                // be found as a duplicate.
                there = !query(kPersonal,
                               QStringLiteral("SELECT cuit FROM VentajasRel WHERE cuit = ? AND "
                                              "COALESCE(IdVentaja, '') = ? AND "
                                              "COALESCE(IdSubRegimen, '') = ? AND "
                                              "TRIM(COALESCE(NCM, '')) = TRIM(?)"),
                               relation)
                             .isNothing();
                // The NCM goes in as typed, blanks included, which is why the test above trims the
                // stored side as well as the parameter.
                if (!there)
                    added =
                        execute(kPersonal,
                                QStringLiteral("INSERT INTO VentajasRel (IdVentaja, IdSubRegimen, "
                                               "NCM, cuit) VALUES (?, ?, ?, ?)"),
                                {txtIdVentaja->text(), txtIdSubRegimen->text(), txtNCM->text(),
                                 ui::tag(this)});
            });
        } catch (const vb::Error&) {
            // The key refuses a relation the test above let through: one stored by a station
            // that did not wait for this one, or one written in other capitals, which the key
            // holds for the same.
            there = !query(kPersonal,
                           QStringLiteral("SELECT cuit FROM VentajasRel WHERE cuit = ? AND "
                                          "IdVentaja = ? AND IdSubRegimen = ? AND NCM = ?"),
                           relation)
                         .isNothing();
            if (!there)
                throw;
        }
        // The message waits until the transaction is over, so no other station is held up while
        // the clerk reads it.
        if (there) {
            ui::MsgBox(QStringLiteral("La relación Ventaja ") + txtIdVentaja->text() +
                           QStringLiteral(" - SubRegimen ") + txtIdSubRegimen->text() +
                           QStringLiteral(" - NCM ") + txtNCM->text().trimmed() +
                           QStringLiteral(" ya existe."),
                       ui::vbCritical);
            return false;
        }
        return added > 0;
    } catch (const vb::Error& e) {
        // The number becomes 11111, the description stays, and the method's name goes before the
        // source: "X" leaves as "TANDRELL.frmVentajas.GrabarRelVentaja::X". Form_KeyDown catches
        // it and shows all three.
        throw vb::Error(11111, e.description(),
                        QStringLiteral("TANDRELL.frmVentajas.GrabarRelVentaja::") + e.source());
    }
}

}  // namespace tandrell
