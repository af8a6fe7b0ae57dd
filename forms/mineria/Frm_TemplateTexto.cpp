/*
 * Edits two texts of the settings file in one shared box. Each button runs a Leer method, which
 * fills the box and records in module().templateMode which text it holds; F11 uses that record to
 * pick the matching Guardar method. A load has to come before a save, and loaded_ keeps track of
 * that.
 */
#include "mineria/Frm_TemplateTexto.h"

#include <QPushButton>

#include "formkit/Controls.h"
#include "formkit/Design.h"
#include "formkit/ErrorTrap.h"
#include "mineria/Mod_Main.h"
#include "ui/MsgBox.h"
#include "ui/MultiLineBox.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"

namespace mineria {

namespace {

constexpr int kTemplateWidth = 9600;
const QString kData = QStringLiteral("Data");
// This and kPie serve both as button captions and as keys in the settings file, so changing one
// also changes where its template is read and written.
const QString kEncabezado = QStringLiteral("Encabezado");
const QString kPie = QStringLiteral("Pie");
const QString kTemplatePlace = QStringLiteral(" Frm_TemplateTexto ");

QPushButton* templateButton(QWidget* parent, const char* name, const QString& caption, int top) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    // The left edge is 9600 - 1560 = 8040 twips. The text box ends at 120 + 7800 = 7920, which
    // leaves a gap of 120, and the same margin remains at the right.
    ui::setGeometryTwips(button, kTemplateWidth - 1560, top, 1440, 420);
    return button;
}

}  // namespace

Frm_TemplateTexto::Frm_TemplateTexto() {
    setObjectName(QStringLiteral("Frm_TemplateTexto"));
    setCaption(QStringLiteral("Template Formulario Mineria"));
    setBorderStyle(FixedDialog);
    setControlBox(false);
    setMinMaxButtons(false, false);
    setStartUpPosition(CenterOwner);
    setKeyPreview(true);
    setClientSizeTwips(kTemplateWidth, 4800);
    forms::fuenteVentana(this);
    forms::build(this, {
                           {forms::Control::MultiLine, "Txt_DataTemplate", nullptr, 120, 120,
                            kTemplateWidth - 1800, 4200},
                       });
    Txt_DataTemplate = findChild<ui::MultiLineBox*>(QStringLiteral("Txt_DataTemplate"));
    Txt_DataTemplate->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Cmd_SwToEncabezado = templateButton(this, "Cmd_SwToEncabezado", kEncabezado, 120);
    Cmd_SwToPie = templateButton(this, "Cmd_SwToPie", kPie, 660);
    forms::build(this,
                 {
                     {forms::Control::Bold, "Lbl_MenuFunctionTemplates",
                      "[Esc] - Salir   [F11] - Guardar", 120, 4440, kTemplateWidth - 240, 255},
                 });
    connect(Cmd_SwToEncabezado, &QPushButton::clicked, this,
            &Frm_TemplateTexto::LeerTextoEncabezado);
    connect(Cmd_SwToPie, &QPushButton::clicked, this, &Frm_TemplateTexto::LeerTextoPie);
}

void Frm_TemplateTexto::LeerTextoEncabezado() {
    forms::trapErrors(kTemplatePlace + QStringLiteral("[LeerTextoEncabezado] "), [&] {
        // The read comes first: if it raises an error, templateMode and loaded_ keep their values,
        // so F11 does not take the old text in the box for the header.
        Txt_DataTemplate->setText(leerIni(kData, kEncabezado));
        module().templateMode = 0;
        loaded_ = true;
    });
}

void Frm_TemplateTexto::LeerTextoPie() {
    forms::trapErrors(kTemplatePlace + QStringLiteral("[LeerTextoPie] "), [&] {
        // Same order as for the header, so the mode changes to 1 only once the footer is in the
        // box.
        Txt_DataTemplate->setText(leerIni(kData, kPie));
        module().templateMode = 1;
        loaded_ = true;
    });
}

void Frm_TemplateTexto::GuardarTextoEncabezado() {
    forms::trapErrors(kTemplatePlace + QStringLiteral("[GuardarTextoEncabezado] "),
                      [&] { guardarIni(kData, kEncabezado, Txt_DataTemplate->Text()); });
}

void Frm_TemplateTexto::GuardarTextoPie() {
    forms::trapErrors(kTemplatePlace + QStringLiteral("[GuardarTextoPie] "),
                      [&] { guardarIni(kData, kPie, Txt_DataTemplate->Text()); });
}

void Frm_TemplateTexto::Form_KeyDown(int& keyCode, int shift) {
    Q_UNUSED(shift);
    if (keyCode == ui::vbKeyEscape) {
        keyCode = 0;
        Unload();
    } else if (keyCode == ui::vbKeyF11) {
        keyCode = 0;
        // Writing a box nothing was loaded into would wipe the stored template.
        if (!loaded_) {
            ui::MsgBox(
                QStringLiteral("Presione \"Encabezado\" o \"Pie\" para cargar un template antes de "
                               "guardar."),
                ui::vbExclamation);
            return;
        }
        // templateMode alone cannot show that something was loaded, since it starts at 0 and
        // outlives the window; hence the loaded_ test before it.
        if (module().templateMode == 0)
            GuardarTextoEncabezado();
        else
            GuardarTextoPie();
    }
}

}  // namespace mineria
