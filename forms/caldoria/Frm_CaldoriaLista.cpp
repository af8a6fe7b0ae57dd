#include "caldoria/Frm_CaldoriaLista.h"

#include <QLabel>

#include "caldoria/Controls.h"
#include "caldoria/Frm_CargaDatos.h"
#include "caldoria/Frm_CeoBorra.h"
#include "caldoria/Frm_GuardaDatos.h"
#include "caldoria/Mod_Main.h"
#include "caldoria/Version.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"
#include "vb/VbError.h"

namespace caldoria {

namespace {
constexpr int kCaldoriaListaWidth = 9525 - 90;
}

Frm_CaldoriaLista::Frm_CaldoriaLista() {
    setObjectName(QStringLiteral("Frm_CaldoriaLista"));
    setCaption(QStringLiteral("Listado"));
    setKeyPreview(true);
    setBorderStyle(FixedSingle);
    setControlBox(false);
    setMinMaxButtons(false, false);
    setStartUpPosition(CenterScreen);
    setClientSizeTwips(kCaldoriaListaWidth, 6105 - 420);
    bandaTitulo(this, kCaldoriaListaWidth, QStringLiteral("Listado"));
    for (auto [name, top] :
         {std::pair{"Lbl_DisplayVersion", 90}, std::pair{"Lbl_DisplayFecha", 360}}) {
        QLabel* label = etiqueta(this, QString(), 5700, top, 3600, 240, name);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->raise();
    }
    Msfg_ListadoPrl = new ui::FlexGrid(this);
    Msfg_ListadoPrl->setObjectName(QStringLiteral("Msfg_ListadoPrl"));
    Msfg_ListadoPrl->setSelectionByRow(true);
    ui::setGeometryTwips(Msfg_ListadoPrl, 120, 825, kCaldoriaListaWidth - 240, 3935);
    connect(Msfg_ListadoPrl, &ui::FlexGrid::DblClick, this, [this] {
        if (Msfg_ListadoPrl->Row() > 0)
            IngresarABoleta();
    });
    lineaTeclas(this,
                QStringLiteral("[INS]  Nuevo  -  [DEL]  Borrar  -  [ENTER]  Ingresar  -   [ESC]  "
                               "Salir"),
                120, 4965, kCaldoriaListaWidth - 240);
}

void Frm_CaldoriaLista::Form_Load() {
    try {
        findChild<QLabel*>(QStringLiteral("Lbl_DisplayVersion"))
            ->setText(QStringLiteral("Versión: %1.%2.%3")
                          .arg(kVersionMajor)
                          .arg(kVersionMinor)
                          .arg(kVersionRevision));
        findChild<QLabel*>(QStringLiteral("Lbl_DisplayFecha"))
            ->setText(QString::fromUtf8(kVersionComments));
        static const char* const headings[] = {"Id_Operación", "Nombre Descriptivo", "Pais",
                                               "Estado"};
        static const int widths[] = {1215, 3045, 1200, 1305, 600, 600};
        Msfg_ListadoPrl->setCols(6);
        Msfg_ListadoPrl->setFixedCols(0);
        Msfg_ListadoPrl->setRows(1);
        for (int c = 0; c < 6; ++c) {
            Msfg_ListadoPrl->setTextMatrix(0, c,
                                           c < 4 ? QString::fromUtf8(headings[c]) : QString());
            Msfg_ListadoPrl->setColWidth(c, widths[c]);
        }
        // The entry window is prepared with the list: its grids get their headers now.
        Frm_CargaDatos& entry = ui::defaultInstance<Frm_CargaDatos>();
        PrepararGrillaArticulos();
        entry.prepararGrillaNormas(false);
    } catch (const vb::Error& e) {
        mostrarError(e.description(), QStringLiteral(" Frm_CaldoriaLista[Form_Load] "));
    }
}

void Frm_CaldoriaLista::Form_KeyDown(int& keyCode, int shift) {
    Q_UNUSED(shift);
    try {
        switch (keyCode) {
            case ui::vbKeyReturn:
                keyCode = 0;
                if (Msfg_ListadoPrl->Row() > 0)
                    IngresarABoleta();
                break;
            case ui::vbKeyDelete:
                keyCode = 0;
                if (Msfg_ListadoPrl->Row() > 0)
                    ui::defaultInstance<Frm_CeoBorra>().Show(ui::vbModal);
                break;
            case ui::vbKeyInsert:
                keyCode = 0;
                ui::defaultInstance<Frm_GuardaDatos>().Show(ui::vbModal);
                break;
            case ui::vbKeyEscape:
                keyCode = 0;
                Unload();
                break;
            default:
                break;
        }
    } catch (const vb::Error& e) {
        mostrarError(e.description(), QStringLiteral(" Frm_CaldoriaLista[Form_KeyDown] "));
    }
}

void Frm_CaldoriaLista::IngresarABoleta() {
    try {
        const QString key = Msfg_ListadoPrl->TextMatrix(Msfg_ListadoPrl->Row(), 0);
        CargarDatosAPlanilla(key);
        ui::defaultInstance<Frm_CargaDatos>().Show(ui::vbModal);
    } catch (const vb::Error& e) {
        mostrarError(e.description(), QStringLiteral(" Frm_CaldoriaLista[IngresarABoleta] "));
    }
}

}  // namespace caldoria
