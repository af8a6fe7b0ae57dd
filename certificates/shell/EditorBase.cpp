/*
 * Builds a certificate window from a Diseno and shows the header of a saved certificate in it. The
 * constructor creates the controls the design asks for and keeps a copy in diseno_, from which
 * later calls take the table, the column and the window's name. A caller hands over a certificate
 * by putting its number in the tag of box 0; Form_Activate moves it to ModIni::gNroCertificado and
 * CargaCabecera reads the row. Buttons and keys end in the same click methods, which write nothing
 * to the database here.
 */
#include "shell/EditorBase.h"
#include "shell/EditorKeys.h"
#include "shell/EditorRegistry.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "shell/ConsultaFormularios.h"
#include "shell/ErrorBox.h"
#include "shell/Gestion.h"
#include "shell/ModIni.h"
#include "shell/OwnKeys.h"
#include "shell/Windows.h"
#include "ui/Cursor.h"
#include "ui/Fonts.h"
#include "ui/ListView.h"
#include "ui/MsgBox.h"
#include "ui/MultiLineBox.h"
#include "ui/TabStrip.h"
#include "ui/Tag.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"

namespace shell {

EditorBase::EditorBase(const Diseno& diseno) : diseno_(diseno) {
    setObjectName(diseno.nombre);
    setMdiChild(true);
    setBorderStyle(BorderNone);
    setControlBox(false);
    setMinMaxButtons(false, false);
    // As in Visual Basic, key preview lets the form see a key before the focused control does, so
    // the editor keys work from inside any box.
    setKeyPreview(true);
    ui::setBackColor(this, ui::kWhite);
    setClientSizeTwips(12345, 9000);

    auto* descripcion = new QLabel(QStringLiteral(" Descripción"), this);
    descripcion->setFont(ui::vbFont(QStringLiteral("Verdana"), 9));
    descripcion->setAutoFillBackground(true);
    ui::setBackColor(descripcion, 0x404040);
    ui::setForeColor(descripcion, ui::kWhite);
    ui::setGeometryTwips(descripcion, 1215, 450, 1380, 300);

    auto* nombre = new QLineEdit(this);
    nombre->setObjectName(QStringLiteral("Campo0"));
    ui::setGeometryTwips(nombre, 2580, 420, 7395, 300);
    Campo.add(0, nombre);

    lblTitulo = new QLabel(QStringLiteral("Certificados"), this);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    lblTitulo->setFont(ui::vbFont(QStringLiteral("Tahoma"), 15.75));
    lblTitulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::setForeColor(lblTitulo, 0x404040);
    ui::setGeometryTwips(lblTitulo, 4000, 0, 8135, 375);

    // The parent and top edge for the boxes, the heading and the list. Without tabs they go on the
    // window, below the name box; with tabs, on the first page, whose coordinates start afresh.
    QWidget* page = this;
    int top = 900;
    if (!diseno.pestanas.isEmpty()) {
        TabCarga = new ui::TabStrip(this);
        TabCarga->setObjectName(QStringLiteral("TabCarga"));
        ui::setGeometryTwips(TabCarga, 60, 870, 12180, 7575);
        for (const QString& caption : diseno.pestanas) {
            QWidget* p = TabCarga->addPage(caption);
            // Only the first page is remembered; the others get their captions but no controls
            // here.
            if (!paginaEncabezado_) {
                paginaEncabezado_ = p;
            }
        }
        page = paginaEncabezado_;
        top = 375;
    }
    // slot counts positions while i names the box, so the design may skip numbers. Even slots go
    // left, odd ones right, and a row is 1440 twips high: with tabs, slot 4 stands at left 630 and
    // top 375 + 2 * 1440 = 3255.
    int slot = 0;
    for (int i : diseno.cuadros) {
        const int left = slot % 2 == 0 ? 630 : 6405;
        const int y = top + (slot / 2) * 1440;
        auto* caption = new QLabel(QStringLiteral(" %1.").arg(i), page);
        caption->setFont(ui::vbFont(QStringLiteral("Verdana"), 8.25));
        ui::setGeometryTwips(caption, left - 270, y, 5055, 240);
        QWidget* box = nullptr;
        if (diseno.cuadrosMultilinea) {
            auto* m = new ui::MultiLineBox(page);
            m->setFont(ui::vbFont(QStringLiteral("Courier New"), 9));
            box = m;
        } else {
            box = new QLineEdit(page);
        }
        box->setObjectName(QStringLiteral("Campo%1").arg(i));
        // The caption takes the first 240 twips of the row. Even the tall box then ends at 1245,
        // short of the 1440 where the next row begins.
        ui::setGeometryTwips(box, left, y + 240, 5055, diseno.cuadrosMultilinea ? 1005 : 300);
        Campo.add(i, box);
        ++slot;
    }
    if (diseno.encabezadoItems) {
        labTitDen = new QLabel(page);
        labTitDen->setObjectName(QStringLiteral("labTitDen"));
        labTitDen->setFont(ui::vbFont(QStringLiteral("Courier New"), 7));
        // slot is now the number of boxes, and adding 1 before halving rounds up to whole rows.
        // Seven boxes fill four rows, so the heading stands at 375 + 4 * 1440 = 6135; rounding
        // down would put it over the seventh box.
        ui::setGeometryTwips(labTitDen, 360, top + ((slot + 1) / 2) * 1440, 11500, 240);
    }
    if (diseno.listaNormas) {
        lvDescrip = new ui::ListView(page);
        lvDescrip->setObjectName(QStringLiteral("lvDescrip"));
        lvDescrip->addColumn(QStringLiteral("Descripción"), 6000);
        // The extra 300 twips clear the 240 of the heading. The place is the same when the design
        // has no heading.
        ui::setGeometryTwips(lvDescrip, 630, top + ((slot + 1) / 2) * 1440 + 300, 11000, 2000);
        lvDescrip->setVisible(false);
    }

    Ok = new QPushButton(QStringLiteral("&Guardar"), this);
    Ok->setObjectName(QStringLiteral("Ok"));
    ui::setGeometryTwips(Ok, 10035, 8655, 1035, 270);
    Cancela = new QPushButton(QStringLiteral("&Salir"), this);
    Cancela->setObjectName(QStringLiteral("Cancela"));
    ui::setGeometryTwips(Cancela, 11190, 8655, 1035, 270);
    if (diseno.botonImprimir) {
        Imprime = new QPushButton(QStringLiteral("&Imprimir"), this);
        Imprime->setObjectName(QStringLiteral("Imprime"));
        ui::setGeometryTwips(Imprime, 8880, 8655, 1035, 270);
        // The handlers read diseno_ and not the constructor's parameter: they run long after that
        // reference has ended.
        connect(Imprime, &QPushButton::clicked, this, [this] {
            trapped(QStringLiteral("Imprime_Click"), Place::Form, diseno_.nombre,
                    [this] { Imprime_Click(); });
        });
    }
    connect(Ok, &QPushButton::clicked, this, [this] {
        trapped(QStringLiteral("Ok_Click"), Place::Form, diseno_.nombre, [this] { Ok_Click(); });
    });
    connect(Cancela, &QPushButton::clicked, this, [this] {
        trapped(QStringLiteral("Cancela_Click"), Place::Form, diseno_.nombre,
                [this] { Cancela_Click(); });
    });

    // F12 is claimed only when the design prints with it, under the same condition as in
    // controlTeclaPresionada; the two must stay in step.
    QList<int> own = {ui::vbKeyEscape, ui::vbKeyF11};
    if (diseno.imprimeConF12) {
        own << ui::vbKeyF12;
    }
    setOwnKeys(this, own);
}

// Campo holds plain and multi-line boxes alike, so text is read and set through the shell helpers
// and callers need not know which kind an index has.
QString EditorBase::campoTexto(int index) const {
    return shell::textoDe(Campo(index));
}

void EditorBase::setCampoTexto(int index, const QString& text) {
    shell::setTextoDe(Campo(index), text);
}

QString EditorBase::campoTag(int index) const {
    return ui::tag(Campo(index));
}

void EditorBase::setCampoTag(int index, const QString& tag) {
    ui::setTag(Campo(index), tag);
}

void EditorBase::Form_Load() {
    ubicarEnMDI(this);
}

// Activation can happen many times for one window, so the tag is emptied once taken: coming back
// to the window does not reload the row over what was typed. It is emptied before the load, so a
// failed load is not repeated at the next activation.
void EditorBase::Form_Activate() {
    trapped(QStringLiteral("Form_Activate"), Place::Form, diseno_.nombre, [this] {
        const QString handed = campoTag(0);
        if (!handed.isEmpty()) {
            ModIni::gNroCertificado = handed;
            setCampoTag(0, QString());
            CargaCabecera();
        }
        // TabCarga stays null when the design has no tab pages.
        if (TabCarga) {
            TabCarga->setTab(0);
        }
    });
}

// Column and table names come from the design, while the number is bound to the question mark. The
// design's column always lands in box 2, so for Certificado_Extrazona that box shows ENVIADO_POR.
void EditorBase::CargaCabecera() {
    db::Recordset rs = ModIni::AbrirRecordset(
        QStringLiteral("SELECT DESCRIPCION, CAMPO_1, %1 FROM %2 WHERE NRO_CERTIFICADO = ?")
            .arg(diseno_.columnaCampo2, diseno_.tablaCabecera),
        false, {ModIni::gNroCertificado});
    // An unknown number leaves the boxes as they were; they are not cleared.
    if (rs.recordCount() == 0) {
        return;
    }
    rs.moveFirst();
    setCampoTexto(0, rs.value(0).toString().trimmed());
    setCampoTexto(1, rs.value(1).toString());
    setCampoTexto(2, rs.value(2).toString());
}

void EditorBase::Ok_Click() {
    // Until the type's own editor is built, this window shows a certificate but writes
    // nothing: a save of some of its columns would wipe the others.
}

void EditorBase::Imprime_Click() {
    ui::MsgBox(QStringLiteral("La impresión de este tipo de certificado todavía no está "
                              "disponible."),
               ui::vbInformation);
}

void EditorBase::Cancela_Click() {
    ui::Beep();
    ui::defaultInstance<Gestion>().Show();
    Unload();
}

void EditorBase::Form_KeyDown(int& keyCode, int shift) {
    Q_UNUSED(shift);
    int key = keyCode;
    trapped(QStringLiteral("controlTeclaPresionada"), Place::Form, diseno_.nombre,
            [this, &key] { controlTeclaPresionada(key); });
}

// Pairs the editor keys with the methods the buttons call. Without imprimeConF12 the print action
// stays unset, even if the design has a print button.
void EditorBase::controlTeclaPresionada(int& keyCode) {
    AccionesTeclado acciones;
    acciones.guardar = [this] { Ok_Click(); };
    if (diseno_.imprimeConF12) {
        acciones.imprimir = [this] { Imprime_Click(); };
    }
    despacharTeclaEditor(*this, TabCarga, keyCode, acciones);
}

}  // namespace shell
