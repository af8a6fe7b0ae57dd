/*
 * Shows the templates declared in an INI file as a two-column grid. Loading the window calls
 * CargarTemplates, which walks two nested counts: the number of templates, then the number of
 * entries in each. leer fetches the text of each key and cuenta turns the counts into integers.
 * The column widths are set once the grid has its two columns.
 */
#include "caldoria/Frm_Templates.h"

#include <QPushButton>
#include <cmath>

#include "caldoria/Controls.h"
#include "caldoria/Mod_CertCfg.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"
#include "vb/Conversions.h"

namespace caldoria {

namespace {

constexpr int kTemplatesWidth = 7800;

QString leer(const QString& section, const QString& key) {
    return ini().call(QStringLiteral("LeerINI"), {section, key, archivoTemplates()}).toString();
}

// A count: the number the text starts with, rounded; 0 when there is none.
int cuenta(const QString& section, const QString& key) {
    return int(std::lround(vb::Val(leer(section, key))));
}

}  // namespace

Frm_Templates::Frm_Templates() {
    setObjectName(QStringLiteral("Frm_Templates"));
    setCaption(QStringLiteral("Configuracion - Templates Configuracion"));
    setBorderStyle(FixedSingle);
    setMinMaxButtons(false, false);
    setStartUpPosition(CenterOwner);
    setClientSizeTwips(kTemplatesWidth, 4200);
    bandaTitulo(this, kTemplatesWidth, QStringLiteral("Templates"));
    MsFgTemplates = new ui::FlexGrid(this);
    MsFgTemplates->setObjectName(QStringLiteral("MsFgTemplates"));
    MsFgTemplates->setSelectionByRow(true);
    ui::setGeometryTwips(MsFgTemplates, 120, 825, 6050, 3200);
    auto* configure = new QPushButton(QStringLiteral("Configuracion..."), this);
    configure->setObjectName(QStringLiteral("Cmd_Configuracion"));
    ui::setGeometryTwips(configure, 6300, 825, 1380, 375);
    auto* close = new QPushButton(QStringLiteral("Cerrar"), this);
    close->setObjectName(QStringLiteral("Cmd_Cerrar"));
    ui::setGeometryTwips(close, 6300, 1320, 1380, 375);
    connect(close, &QPushButton::clicked, this, [this] { Unload(); });
}

void Frm_Templates::Form_Load() {
    CargarTemplates();
    ui::setGeometryTwips(MsFgTemplates, 120, 825, 6050, 3200);
    // "Habilitado" needs a little more than 800 twips in the design font.
    MsFgTemplates->setColWidth(1, 960);
    // Together the columns take 5800 of the grid's 6050 twips.
    MsFgTemplates->setColWidth(0, 4840);
}

void Frm_Templates::CargarTemplates() {
    MsFgTemplates->setCols(2);
    MsFgTemplates->setFixedCols(0);
    // Cuts the grid back to its heading row, so calling this again starts the list over instead of
    // adding to the old rows.
    MsFgTemplates->setRows(1);
    MsFgTemplates->setTextMatrix(0, 0, QStringLiteral("Formulario"));
    MsFgTemplates->setTextMatrix(0, 1, QStringLiteral("Habilitado"));
    MsFgTemplates->setRow(0);
    // A count that is missing, 0 or negative leaves just the headings, as the loop starts at 1.
    const int templates = cuenta(QStringLiteral("Templates"), QStringLiteral("Count"));
    for (int i = 1; i <= templates; ++i) {
        const QString section = QStringLiteral("Templ%1").arg(i);
        const int entries = cuenta(section, QStringLiteral("HCount"));
        for (int j = 1; j <= entries; ++j) {
            // Sections are numbered from 1: the third entry of the second template is HTempl2_3,
            // while its name comes from Templ2.
            const QString entry = QStringLiteral("HTempl%1_%2").arg(i).arg(j);
            // The tab separates the two cells of the new row: template name and entry description
            // in the first, the enabled mark in the second.
            MsFgTemplates->AddItem(leer(section, QStringLiteral("Nombre")) + u' ' +
                                   leer(entry, QStringLiteral("Descr")) + u'\t' +
                                   leer(entry, QStringLiteral("Enabled")));
        }
    }
}

}  // namespace caldoria
