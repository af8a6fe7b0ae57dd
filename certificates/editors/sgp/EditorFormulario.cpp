#include "sgp/EditorFormulario.h"

#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStyle>

#include "shell/EditorRegistry.h"
#include "shell/ModIni.h"
#include "ui/Fonts.h"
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
    const QScopedValueRollback<bool> guard(guardando_, true);
    return editors::EditorWindow::Ok_Click();
}

void EditorFormulario::CargaCabecera() {
    const QList<QPair<QString, QWidget*>> boxes = cajasCabecera();
    QStringList names{QStringLiteral("DESCRIPCION"), QStringLiteral("FECHA")};
    for (const auto& box : boxes) {
        names << box.first;
    }
    const QVariantList row =
        editors::readRow(ModIni::gConexion, tabla_, names, ModIni::gNroCertificado);
    cargados_.limpiar();
    if (row.isEmpty()) {
        return;
    }
    setCampoTexto(0, row.at(0).toString().trimmed());
    cargados_.anotar(tabla_, names.at(0), row.at(0), campoTexto(0));
    if (row.at(1).isValid() && !row.at(1).isNull()) {
        lblFecha->setText(vb::dateText(row.at(1).toDateTime()).trimmed());
    }
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        QWidget* box = boxes.at(i).second;
        const QVariant& stored = row.at(i + 2);
        shell::setTextoDe(box, stored.isNull() ? QString() : stored.toString());
        cargados_.anotar(tabla_, names.at(i + 2), stored, shell::textoDe(box));
    }
}

void EditorFormulario::GuardarDatos(const std::function<void(int)>& avance) {
    const bool existia =
        !editors::readRow(ModIni::gConexion, tabla_, {QStringLiteral("NRO_CERTIFICADO")},
                          ModIni::gNroCertificado)
             .isEmpty();
    editors::StoredRow header;
    header.table = tabla_;
    header.columns = {QStringLiteral("NRO_CERTIFICADO"), QStringLiteral("COD_TIPO"),
                      QStringLiteral("DESCRIPCION"), QStringLiteral("FECHA")};
    // What the user did not change is written back as it was stored.
    header.values = {ModIni::gNroCertificado, ModIni::gTipo,
                     cargados_.valor(tabla_, QStringLiteral("DESCRIPCION"), campoTexto(0)),
                     QDate::currentDate()};
    for (const auto& box : cajasCabecera()) {
        header.columns << box.first;
        header.values << cargados_.valor(tabla_, box.first, shell::textoDe(box.second));
    }
    if (existia) {
        avance(45);
    }
    avance(65);
    editors::replaceRows(ModIni::gConexion, ModIni::gNroCertificado, {header}, &version());
    avance(85);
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
    picture->setPixmap(style()->standardIcon(QStyle::SP_DialogSaveButton).pixmap(48, 48));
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
            [this] { atrapar(QStringLiteral("Imprime_Click"), [this] { Imprime_Click(); }); });
    for (QWidget* control : {static_cast<QWidget*>(Check1), static_cast<QWidget*>(Check2),
                             static_cast<QWidget*>(Imprime)}) {
        despacharTeclas(control);
    }
}

}  // namespace sgp
