#include "ostrabe/Frm_NotaCreditoBorra.h"

#include "ostrabe/Frm_NotaCreditoListado.h"
#include "ostrabe/Mod_Main.h"

namespace ostrabe {

namespace {

forms::RecordDeletionDesign deletionDesign() {
    return {
        .name = "Frm_NotaCreditoBorra",
        .title = QStringLiteral("Confirmar acción de usuario"),
        .width = 5505,
        .height = 2745,
        .question = QRect(120, 720, 5265, 240),
        .questionName = nullptr,
        .questionBold = true,
        .keyLabel = QRect(120, 1020, 2500, 240),
        .stateLabel = QRect(2880, 1020, 2500, 240),
        .descriptionLabel = QRect(120, 1620, 5265, 240),
        .keyBox = QRect(120, 1260, 2500, 330),
        .stateBox = QRect(2880, 1260, 2500, 330),
        .descriptionBox = QRect(120, 1860, 5265, 330),
        .boxFontSize = 9.75,
        .keyLine = QRect(120, 2340, 5265, 300),
        .keyLineName = "lbl_Opciones",
    };
}

}  // namespace

Frm_NotaCreditoBorra::Frm_NotaCreditoBorra() : forms::RecordDeletion(deletionDesign()) {
    setCaption(QStringLiteral("Confirmar acción de usuario"));
}

forms::RecordList& Frm_NotaCreditoBorra::list() {
    return ui::defaultInstance<Frm_NotaCreditoListado>();
}

std::optional<qint32> Frm_NotaCreditoBorra::deleteRecord(const QString& key) {
    if (BorrarRegistro(key))
        return 1;
    // Nothing had the key: another station deleted it. The list shows what is there now
    // rather than an empty grid that hides the slips still stored.
    CargarListaRegistro();
    return 0;
}

}  // namespace ostrabe
