/*
 * Moves a form's header between its boxes and one table row, and keeps saves from overlapping. The
 * derived window supplies the table name and, through cajasCabecera, the list pairing columns with
 * boxes; loading and saving both use that list, so they cannot disagree on a column. The
 * guardando_ flag is shared by all callers of Ok_Click and is set only while a save runs.
 */
#include "sgp/EditorFormulario.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStyle>

#include "shell/EditorRegistry.h"
#include "shell/ModIni.h"
#include "ui/Fonts.h"
#include "ui/StandardIcon.h"
#include "ui/Twips.h"
#include "vb/Dates.h"

namespace sgp {

EditorFormulario::EditorFormulario(const QString& name, const QString& tablaCabecera)
    : editors::EditorWindow(name), tabla_(tablaCabecera) {
    version().setTablaCabecera(tablaCabecera);
    // A save places no Tab of its own: the window's keys and tabs place the focus.
    tabTrasGuardar_ = false;
}

bool EditorFormulario::Ok_Click() {
    // The save lets pending events run while its progress window shows: a key or a click
    // waiting there must not start a second save over the first.
    if (guardando_) {
        return false;
    }
    // The guard puts the flag back to false on every way out, an exception included; a flag left
    // at true would make Ok_Click refuse each later save.
    const QScopedValueRollback<bool> guard(guardando_, true);
    return editors::EditorWindow::Ok_Click();
}

void EditorFormulario::CargaCabecera() {
    const QVariantList fecha = cargarCabecera(tabla_, cajasCabecera(), {QStringLiteral("FECHA")});
    // An empty list or a null FECHA leaves the date label as it was, so the date a window put
    // there at load survives.
    if (!fecha.isEmpty() && fecha.at(0).isValid() && !fecha.at(0).isNull())
        lblFecha->setText(vb::dateText(fecha.at(0).toDateTime()).trimmed());
}

void EditorFormulario::GuardarDatos(const std::function<void(int)>& avance) {
    // The row is built from the boxes at this moment, so the save writes what is on screen. The 90
    // is reported only after guardarFilas returns.
    guardarFilas({filaCabecera(tabla_, cajasCabecera())}, avance);
    avance(90);
}

void EditorFormulario::crearPaginaReportes(QWidget* page, const QString& segundo) {
    auto* band = new QLabel(QStringLiteral(" Seleccione los reportes que desea imprimir "), page);
    band->setObjectName(QStringLiteral("Label3_38"));
    band->setAutoFillBackground(true);
    ui::setBackColor(band, 0x808080);
    ui::setForeColor(band, ui::kWhite);
    band->setFont(ui::vbFont(QStringLiteral("Tahoma"), 15.75));
    ui::setGeometryTwips(band, 330, 1200, 11475, 480);
    auto* picture = new QLabel(page);
    picture->setPixmap(ui::standardIcon(this, QStyle::SP_DialogSaveButton).pixmap(48, 48));
    picture->move(ui::twipsToPx(510), ui::twipsToPx(2400));
    Check1 = new QCheckBox(QStringLiteral("Imprimir Certificado"), page);
    Check1->setObjectName(QStringLiteral("Check1"));
    ui::setGeometryTwips(Check1, 3240, 2400, 3600, 285);
    Check2 = new QCheckBox(segundo, page);
    Check2->setObjectName(QStringLiteral("Check2"));
    ui::setGeometryTwips(Check2, 3240, 2850, 3600, 285);
    Check1->setChecked(true);
    Check2->setChecked(true);
    Imprime = new QPushButton(QStringLiteral("&Imprimir"), page);
    Imprime->setObjectName(QStringLiteral("Imprime"));
    ui::setGeometryTwips(Imprime, 7080, 3600, 1785, 345);
    connect(Imprime, &QPushButton::clicked, this,
            [this] { trapped(QStringLiteral("Imprime_Click"), [this] { Imprime_Click(); }); });
    // The casts give the braced list a single element type, which the loop needs to compile.
    for (QWidget* control : {static_cast<QWidget*>(Check1), static_cast<QWidget*>(Check2),
                             static_cast<QWidget*>(Imprime)}) {
        despacharTeclas(control);
    }
}

}  // namespace sgp
