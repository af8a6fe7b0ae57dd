/*
 * Creates the row of a new certificate and prepares the entry window with its first values.
 * NuevoRegistro has two routes, chosen by the shared gImportando flag: an import takes key,
 * country and client from the module state, while a clerk's certificate takes them from the boxes
 * or from the clock. Both insert through certificados() first and fill Frm_CargaDatos once the row
 * exists, so a refused key leaves the entry window alone. The key in use stays in the shared
 * gIdCeo.
 */
#include "caldoria/Frm_GuardaDatos.h"

#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "formkit/TimeKeyedInsert.h"

#include "caldoria/Controls.h"
#include "caldoria/Frm_CaldoriaLista.h"
#include "caldoria/Frm_CargaDatos.h"
#include "caldoria/Mod_Main.h"
#include "ui/MsgBox.h"
#include "ui/Twips.h"
#include "vb/VbError.h"

namespace caldoria {

namespace {

constexpr int kGuardaDatosWidth = 4680 - 90;
const QString kCreando = QStringLiteral("Creando");

forms::NewRecordDialogDesign newRecordDesign() {
    return {.name = "Frm_GuardaDatos",
            .title = QStringLiteral("Certificados de Origen"),
            .width = kGuardaDatosWidth,
            .height = 4560 - 420,
            .controlBox = false,
            .keyLine = QRect(120, 3780, kGuardaDatosWidth - 240, 270),
            .keyLineName = "Lbl_Opciones"};
}

// Without an open database this throws error 91, VB's object-not-set error, which NuevoRegistro
// catches and shows. The column order matters: both callers pass their values by position as
// description, country, state.
forms::TimeKeyedInsert certificados() {
    if (module().gDbPlanillas.isNothing())
        throw vb::Error::standard(91);
    return forms::TimeKeyedInsert(
        module().gDbPlanillas, QStringLiteral("CeoMercosur"), QStringLiteral("IdCeo"),
        {QStringLiteral("Descripcion"), QStringLiteral("PaisDest"), QStringLiteral("Estado")});
}

void anunciarClave(const QString& key) {
    ui::MsgBox(QStringLiteral("Se genero automáticamente el interno número ") + key,
               ui::vbInformation);
}

}  // namespace

Frm_GuardaDatos::Frm_GuardaDatos() : forms::NewRecordDialog(newRecordDesign()) {
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    ui::setGeometryTwips(frame, 120, 780, kGuardaDatosWidth - 240, 2880);
    etiqueta(frame, QStringLiteral("Interno Nro"), 120, 180, 2000, 240);
    txtInterno = caja(frame, "txtInterno", 120, 420, 2000, 300);
    etiqueta(frame, QStringLiteral("Nombre Descriptivo:"), 120, 780, 4000, 240);
    Txt_Descripcion = caja(frame, "Txt_Descripcion", 120, 1020, kGuardaDatosWidth - 480, 300);
    etiqueta(frame, QStringLiteral("Pais Mercosur"), 120, 1380, 4000, 240);
    Cbx_Pais = new QComboBox(frame);
    Cbx_Pais->setObjectName(QStringLiteral("Cbx_Pais"));
    Cbx_Pais->setEditable(true);
    Cbx_Pais->addItems(
        {QStringLiteral("Bolivia"), QStringLiteral("Brasil"), QStringLiteral("Uruguay")});
    Cbx_Pais->setEditText(QStringLiteral("(Seleccione uno de la lista)"));
    // The country list is shown but disabled; a certificate created from this window is stored
    // with an empty PaisDest.
    Cbx_Pais->setEnabled(false);
    ui::setGeometryTwips(Cbx_Pais, 120, 1620, kGuardaDatosWidth - 480, 315);
    etiqueta(frame, QStringLiteral("Id Operación:"), 120, 2040, 2000, 240);
    etiqueta(frame, QStringLiteral("Estado:"), 2280, 2040, 2000, 240);
    // The two boxes share one row, from 120 to 2120 and from 2280 to 4280, and are for display, so
    // both are disabled.
    for (auto [name, left] : {std::pair{"Txt_IdOperacion", 120}, std::pair{"Txt_Estado", 2280}}) {
        QLineEdit* box = caja(frame, name, left, 2280, 2000, 300);
        box->setEnabled(false);
    }
}

QString Frm_GuardaDatos::typedDescription() const {
    return Txt_Descripcion->text();
}

forms::RecordList& Frm_GuardaDatos::list() {
    return ui::defaultInstance<Frm_CaldoriaLista>();
}

void Frm_GuardaDatos::openEntry() {
    ui::defaultInstance<Frm_CargaDatos>().Show(ui::vbModal);
}

// Expects gIdCeo, gPaisDest and the three client fields to be set in the module state beforehand.
// A false result means the key was not inserted, and no message is shown here.
bool Frm_GuardaDatos::nuevoImportado(const QString& NomDesc) {
    ModuleState& m = module();
    if (!certificados().insertUnder(m.gIdCeo, {NomDesc, m.gPaisDest, kCreando})) {
        // The flag is cleared on each way out, here, after success and in NuevoRegistro's catch,
        // so that the next certificate typed by a clerk does not take the import route.
        m.gImportando = false;
        return false;
    }
    Frm_CargaDatos& entry = ui::defaultInstance<Frm_CargaDatos>();
    entry.fields().startNew(m.gIdCeo);
    entry.setTexto(QStringLiteral("Descripcion"), NomDesc);
    entry.setTexto(QStringLiteral("Estado"), kCreando);
    // Name, address and town become the three lines of a single field.
    entry.setTexto(QStringLiteral("ProdFinExp"), m.gNombreCliente + QStringLiteral("\r\n") +
                                                     m.gDomicilioCliente + QStringLiteral("\r\n") +
                                                     m.gLocalidadCliente);
    entry.setTexto(QStringLiteral("PaisDest"), m.gPaisDest);
    m.gImportando = false;
    return true;
}

bool Frm_GuardaDatos::NuevoRegistro(QString& NomDesc) {
    ModuleState& m = module();
    try {
        if (m.gImportando)
            return nuevoImportado(NomDesc);
        // An entry of nothing but spaces counts as blank and gets a generated key.
        const bool typed = !txtInterno->text().trimmed().isEmpty();
        // The time is read once, so the key computed below and the first one insertFrom tries come
        // from the same moment.
        const QDateTime now = QDateTime::currentDateTime();
        const forms::TimeKeyedInsert insert = certificados();
        QString key = typed ? txtInterno->text() : insert.keyOf(now);
        m.gIdCeo = key;
        m.gPaisDest.clear();
        // A missing name stops the creation before any insert, although gIdCeo and gPaisDest have
        // already been changed by then.
        if (NomDesc.isEmpty()) {
            if (!typed)
                anunciarClave(key);
            ui::MsgBox(
                QStringLiteral("El Campo Nombre Descriptivo debe contener alguna información"),
                ui::vbInformation);
            return false;
        }
        // A generated key another certificate already has (one made in the same second, here
        // or at another station) moves on to the next free second.
        const QVariantList values = {Txt_Descripcion->text(), QString(), kCreando};
        bool inserted = false;
        // A typed key is tried exactly as given and can be refused. A generated one may be
        // replaced: if the second in now is taken, insertFrom returns the key it really used,
        // which can differ from keyOf(now).
        if (typed) {
            inserted = insert.insertUnder(key, values);
        } else if (const std::optional<QString> given = insert.insertFrom(now, values)) {
            key = *given;
            inserted = true;
        }
        // Set again because the insert may have moved a generated key on; without this the shared
        // state would name another certificate.
        m.gIdCeo = key;
        if (!inserted) {
            if (typed)
                ui::MsgBox(QStringLiteral("Ya existe un certificado con el interno número ") + key +
                               QStringLiteral("; ingrese otro número."),
                           ui::vbExclamation);
            return false;
        }
        // Announced after the insert, so the number the clerk reads is the one stored.
        if (!typed)
            anunciarClave(key);
        Frm_CargaDatos& entry = ui::defaultInstance<Frm_CargaDatos>();
        entry.fields().startNew(key);
        entry.setTexto(QStringLiteral("Descripcion"), Txt_Descripcion->text());
        entry.setTexto(QStringLiteral("Estado"), kCreando);
        entry.setTexto(QStringLiteral("PaisDest"), QString());
        return true;
    } catch (const vb::Error& e) {
        m.gImportando = false;
        ui::MsgBox(e.description() + u'-' + QString::number(e.number()) +
                       QStringLiteral(" - seccion NuevoRegistro"),
                   ui::vbCritical);
        return false;
    }
}

}  // namespace caldoria
