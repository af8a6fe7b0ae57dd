/*
 * Edits one text that is exchanged with the caller through module().TextoEdicion. The caller fills
 * it before showing the form modally; loading copies it into the box, and Enter or Esc writes the
 * outcome back and closes the form. The caller then compares it with kNoModificar to tell a
 * cancelled edit from a new text.
 */
#include "mineria/Frm_EditArticulosBox.h"

#include "formkit/Controls.h"
#include "formkit/Design.h"
#include "mineria/ArticleBlocks.h"
#include "mineria/Mod_Main.h"
#include "ui/MultiLineBox.h"
#include "ui/VbKeys.h"

namespace mineria {

namespace {

constexpr int kEditWidth = 9000;

}  // namespace

Frm_EditArticulosBox::Frm_EditArticulosBox() {
    setObjectName(QStringLiteral("Frm_EditArticulosBox"));
    setCaption(QStringLiteral("Editar"));
    setBorderStyle(FixedDialog);
    setMinMaxButtons(false, false);
    setShowInTaskbar(false);
    setStartUpPosition(CenterOwner);
    // Lets the form handle Enter and Esc before the edit box that has the focus.
    setKeyPreview(true);
    setClientSizeTwips(kEditWidth, 1500);
    forms::fuenteVentana(this);
    forms::build(
        this,
        {
            {forms::Control::MultiLine, "Txt_EditArea", nullptr, 120, 120, kEditWidth - 240, 900},
            {forms::Control::Label, "Label1", "[Esc]  -  Salir     [Enter]  -   Grabar Cambios",
             120, 1140, kEditWidth - 240, 255},
        });
    Txt_EditArea = findChild<ui::MultiLineBox*>(QStringLiteral("Txt_EditArea"));
    Txt_EditArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Txt_EditArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void Frm_EditArticulosBox::Form_Load() {
    Txt_EditArea->setText(module().TextoEdicion);
}

void Frm_EditArticulosBox::Form_KeyDown(int& keyCode, int shift) {
    Q_UNUSED(shift);
    if (keyCode == ui::vbKeyReturn) {
        // Zero marks the key as used, so Enter does not also break the line in the box.
        keyCode = 0;
        module().TextoEdicion = Txt_EditArea->Text();
        Unload();
    } else if (keyCode == ui::vbKeyEscape) {
        keyCode = 0;
        // A mark, not the former text, so that the caller can tell a cancel and skip its write.
        module().TextoEdicion = QString::fromLatin1(kNoModificar);
        Unload();
    }
}

}  // namespace mineria
