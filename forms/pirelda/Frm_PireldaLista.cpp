#include "pirelda/Frm_PireldaLista.h"

#include <QLabel>

#include "pirelda/Controls.h"
#include "pirelda/Frm_CargaDatos.h"
#include "pirelda/Frm_GuardaDatos.h"
#include "pirelda/Frm_PireldaBorra.h"
#include "pirelda/Mod_Main.h"
#include "pirelda/Version.h"
#include "ui/FlexGrid.h"
#include "ui/Fonts.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"
#include "vb/VbError.h"

namespace pirelda {

namespace {
constexpr int kPireldaListaWidth = 9420;
}

Frm_PireldaLista::Frm_PireldaLista() {
    setObjectName(QStringLiteral("Frm_PireldaLista"));
    setCaption(QStringLiteral("Listado"));
    setKeyPreview(true);
    setBorderStyle(FixedSingle);
    setMinMaxButtons(false, false);
    setStartUpPosition(CenterScreen);
    setClientSizeTwips(kPireldaListaWidth, 5340);
    bandaTitulo(this, kPireldaListaWidth, QStringLiteral("Listado"));
    etiqueta(this, QString(), 6000, 90, 3300, 240, "Lbl_DisplayVersion");
    etiqueta(this, QString(), 6000, 360, 3300, 240, "Lbl_DisplayFecha");
    for (const char* name : {"Lbl_DisplayVersion", "Lbl_DisplayFecha"}) {
        auto* label = findChild<QLabel*>(QString::fromLatin1(name));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->raise();
    }
    Msfg_ListadoPrl = new ui::FlexGrid(this);
    Msfg_ListadoPrl->setObjectName(QStringLiteral("Msfg_ListadoPrl"));
    Msfg_ListadoPrl->setSelectionByRow(true);
    ui::setGeometryTwips(Msfg_ListadoPrl, 120, 825, kPireldaListaWidth - 240, 3935);
    lineaTeclas(this,
                QStringLiteral("[INS]  Nuevo  -  [DEL]  Borrar  -  [ENTER]  Ingresar  -  [F12]  "
                               "Imprimir Lista  -  [ESC]  Salir"),
                120, 4900, kPireldaListaWidth - 240, 0x800000, 300, "Lbl_Teclas");
}

QString Frm_PireldaLista::claveActual() const {
    return Msfg_ListadoPrl->TextMatrix(Msfg_ListadoPrl->Row(), 0);
}

void Frm_PireldaLista::Form_Load() {
    try {
        findChild<QLabel*>(QStringLiteral("Lbl_DisplayVersion"))
            ->setText(QStringLiteral("Versión: %1.%2.%3")
                          .arg(kVersionMajor)
                          .arg(kVersionMinor)
                          .arg(kVersionRevision));
        findChild<QLabel*>(QStringLiteral("Lbl_DisplayFecha"))
            ->setText(QString::fromUtf8(kVersionComments));
        static const char* const headings[] = {"Id_Operación", "Nombre Descriptivo",
                                               "Of. Destino",  "Dest Exp Nro",
                                               "Aduana",       "Estado"};
        // The key column holds a whole key ("yymmdd-hhmmss") in the grid's font.
        static const int widths[] = {1365, 2895, 1200, 1305, 1170, 1095};
        Msfg_ListadoPrl->setCols(6);
        Msfg_ListadoPrl->setFixedCols(0);
        Msfg_ListadoPrl->setRows(1);
        for (int c = 0; c < 6; ++c) {
            Msfg_ListadoPrl->setTextMatrix(0, c, QString::fromUtf8(headings[c]));
            Msfg_ListadoPrl->setColWidth(c, widths[c]);
        }
        LlenarLista();
    } catch (const vb::Error& e) {
        mostrarError(e.description(), QStringLiteral(" Frm_PireldaLista[Form_Load] "));
    }
}

void Frm_PireldaLista::Form_KeyDown(int& keyCode, int shift) {
    Q_UNUSED(shift);
    switch (keyCode) {
        case ui::vbKeyReturn:
            keyCode = 0;
            if (Msfg_ListadoPrl->Row() > 0)
                IngresarABoleta();
            break;
        case ui::vbKeyEscape:
            keyCode = 0;
            Unload();
            break;
        case ui::vbKeyInsert:
            keyCode = 0;
            ui::defaultInstance<Frm_GuardaDatos>().Show(ui::vbModal);
            break;
        case ui::vbKeyDelete:
            keyCode = 0;
            if (Msfg_ListadoPrl->Row() > 0)
                ui::defaultInstance<Frm_PireldaBorra>().Show(ui::vbModal);
            break;
        default:
            break;
    }
}

void Frm_PireldaLista::IngresarABoleta() {
    try {
        QString key = claveActual();
        CargarDatosAPlanilla(key);
        ui::defaultInstance<Frm_CargaDatos>().Show(ui::vbModal);
    } catch (const vb::Error& e) {
        mostrarError(e.description(), QStringLiteral(" Frm_PireldaLista[IngresarABoleta] "));
    }
}

}  // namespace pirelda
