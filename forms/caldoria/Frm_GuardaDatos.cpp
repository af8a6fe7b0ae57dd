#include "caldoria/Frm_GuardaDatos.h"

#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "caldoria/Controls.h"
#include "caldoria/Frm_CargaDatos.h"
#include "caldoria/Mod_Main.h"
#include "ui/MsgBox.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"
#include "vb/VbError.h"

namespace caldoria {

namespace {

constexpr int kGuardaDatosWidth = 4680 - 90;
const QString kCreando = QStringLiteral("Creando");
const QString kFormatoClave = QStringLiteral("yyMMdd-HHmmss");

// Inserts the certificate unless its key is taken; the rows inserted (0 when taken).
qint32 insertar(const QString& description, const QString& country, const QString& key) {
    qint32 rows = 0;
    enTransaccion([&] {
        rows = ejecutar(module().gDbPlanillas,
                        QStringLiteral("INSERT INTO CeoMercosur (Descripcion, PaisDest, IdCeo, "
                                       "Estado) SELECT ?, ?, ?, ? WHERE NOT EXISTS (SELECT 1 FROM "
                                       "CeoMercosur WHERE IdCeo = ?)"),
                        {description, country, key, kCreando, key});
    });
    return rows;
}

void anunciarClave(const QString& key) {
    ui::MsgBox(QStringLiteral("Se genero automáticamente el interno número ") + key,
               ui::vbInformation);
}

}  // namespace

Frm_GuardaDatos::Frm_GuardaDatos() {
    setObjectName(QStringLiteral("Frm_GuardaDatos"));
    setCaption(QStringLiteral("Crear Nuevo"));
    setKeyPreview(true);
    setBorderStyle(FixedSingle);
    setControlBox(false);
    setMinMaxButtons(false, false);
    setStartUpPosition(CenterOwner);
    setClientSizeTwips(kGuardaDatosWidth, 4560 - 420);
    bandaTitulo(this, kGuardaDatosWidth, QStringLiteral("Crear Nuevo..."));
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
    Cbx_Pais->setEnabled(false);
    ui::setGeometryTwips(Cbx_Pais, 120, 1620, kGuardaDatosWidth - 480, 315);
    etiqueta(frame, QStringLiteral("Id Operación:"), 120, 2040, 2000, 240);
    etiqueta(frame, QStringLiteral("Estado:"), 2280, 2040, 2000, 240);
    for (auto [name, left] : {std::pair{"Txt_IdOperacion", 120}, std::pair{"Txt_Estado", 2280}}) {
        QLineEdit* box = caja(frame, name, left, 2280, 2000, 300);
        box->setEnabled(false);
    }
    lineaTeclas(this, QStringLiteral("[Enter]  Aceptar/Guardar  -  [ESC]  Salir"), 120, 3780,
                kGuardaDatosWidth - 240);
}

void Frm_GuardaDatos::Form_KeyDown(int& keyCode, int shift) {
    Q_UNUSED(shift);
    if (keyCode == ui::vbKeyEscape) {
        keyCode = 0;
        Unload();
    } else if (keyCode == ui::vbKeyReturn) {
        keyCode = 0;
        QString description = Txt_Descripcion->text();
        if (!NuevoRegistro(description))
            return;
        if (!CargarListaCertificados()) {
            ui::MsgBox(QStringLiteral("Error Cargando Lista Registro"), ui::vbOKOnly);
            return;
        }
        Unload();
        ui::defaultInstance<Frm_CargaDatos>().Show(ui::vbModal);
    }
}

bool Frm_GuardaDatos::nuevoImportado(const QString& NomDesc) {
    ModuleState& m = module();
    const qint32 rows = insertar(NomDesc, m.gPaisDest, m.gIdCeo);
    if (rows <= 0) {
        m.gImportando = false;
        return false;
    }
    Frm_CargaDatos& entry = ui::defaultInstance<Frm_CargaDatos>();
    entry.fields().startNew(m.gIdCeo);
    entry.setTexto(QStringLiteral("Descripcion"), NomDesc);
    entry.setTexto(QStringLiteral("Estado"), kCreando);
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
        const bool typed = !txtInterno->text().trimmed().isEmpty();
        const QDateTime now = QDateTime::currentDateTime();
        QString key = typed ? txtInterno->text() : now.toString(kFormatoClave);
        m.gIdCeo = key;
        m.gPaisDest.clear();
        if (NomDesc.isEmpty()) {
            if (!typed)
                anunciarClave(key);
            ui::MsgBox(
                QStringLiteral("El Campo Nombre Descriptivo debe contener alguna información"),
                ui::vbInformation);
            return false;
        }
        // A generated key another certificate already has (one made in the same second, here
        // or at another station) moves on to the next second; the insert itself tells, so two
        // stations never take the same key.
        qint32 rows = insertar(Txt_Descripcion->text(), QString(), key);
        for (int s = 1; rows <= 0 && !typed && s <= 3600; ++s) {
            key = now.addSecs(s).toString(kFormatoClave);
            rows = insertar(Txt_Descripcion->text(), QString(), key);
        }
        m.gIdCeo = key;
        if (rows <= 0) {
            if (typed)
                ui::MsgBox(QStringLiteral("Ya existe un certificado con el interno número ") + key +
                               QStringLiteral("; ingrese otro número."),
                           ui::vbExclamation);
            return false;
        }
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
