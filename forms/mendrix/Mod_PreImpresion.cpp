/*
 * Sends texts to the print document in gv_Impresion, each with the placement read from the INI
 * file at iniPosiciones. A box is first cut into its displayed lines, and each line then takes the
 * same path as a single field. The document must be in gv_Impresion and ubicacion filled before
 * the first field is added.
 */
#include "mendrix/Mod_PreImpresion.h"

#include <QStringList>

#include "formkit/basGlobal.h"
#include "mendrix/Mod_Main.h"
#include "ui/MsgBox.h"
#include "ui/MultiLineBox.h"
#include "vb/Constants.h"
#include "vb/VbError.h"

namespace mendrix {

using automation::Arg;

namespace {

// A position or size as the print library reads it: "." as its decimal point, so a comma
// locale places a field where a point locale does.
QString numeroParaImprimir(QString key, const QString& section, const QString& file) {
    QVariant value = forms::gf_LeerINI(section, key, file);
    // Writes up to twelve significant digits without trailing zeros: 12.50 becomes "12.5", and a
    // missing key becomes "0".
    return QString::number(forms::gf_VALORex(value, 0), 'g', 12);
}

}  // namespace

void mp_AgregarCampo(const QString& texto, const QString& clave, const QString& seccion) {
    // Declared outside the try block so that the handler can show what the print call wrote into
    // them.
    QString errorName;
    bool errorOccurred = false;
    try {
        const QString file = iniPosiciones();
        const QString keyX = clave + u'X';
        // A copy, because the text is passed by reference below and the parameter is const.
        QString text = texto;
        QString x = numeroParaImprimir(keyX, seccion, file);
        QString y = numeroParaImprimir(clave + u'Y', seccion, file);
        // The X key also names the font, size and orientation: for clave "A" in "IMPO", the font
        // is "AX" in "IMPOFONT". The Y key serves the vertical position only.
        QVariant fontValue = forms::gf_LeerINI(seccion + QStringLiteral("FONT"), keyX, file);
        QString font = forms::gf_NULLex(fontValue);
        QString size = numeroParaImprimir(keyX, seccion + QStringLiteral("SIZE"), file);
        QString orientation = numeroParaImprimir(keyX, seccion + QStringLiteral("ORIENT"), file);
        const automation::Object& doc = module().gv_Impresion;
        // Raised inside the try block, so a missing document is told in the same box as any other
        // failure.
        if (doc.isNothing())
            throw vb::Error::standard(91);
        doc.call(
            QStringLiteral("SET_AgregoTexto"),
            {Arg::byRef(text), Arg::byRef(x), Arg::byRef(y), Arg::byRef(font), Arg::byRef(size),
             Arg::byRef(orientation), Arg::byRef(errorName), Arg::byRef(errorOccurred)});
    } catch (const vb::Error& e) {
        ui::MsgBox(QStringLiteral("[Mod_PreImpresion] ") + QString::number(e.number()) +
                       QStringLiteral(" - ") + e.description() + QStringLiteral(" Source ") +
                       e.source() + vb::vbCrLf + errorName + vb::vbCrLf +
                       (errorOccurred ? QStringLiteral("True") : QStringLiteral("False")),
                   ui::vbOKOnly, QString());
    }
}

QStringList lineasMostradas(const ui::MultiLineBox* caja) {
    QStringList lines;
    const QString text = caja->Text();
    const int count = caja->lineCount();
    for (int i = 0; i < count; ++i) {
        const int start = caja->lineIndex(i);
        if (start < 0)
            break;
        // lineLength takes the line's starting character position, not its number.
        lines << text.mid(start, caja->lineLength(start));
    }
    return lines;
}

void mp_AgregarLineas(ui::MultiLineBox* caja, const QString& clave, const QString& seccion) {
    const QStringList lines = lineasMostradas(caja);
    for (int i = 0; i < lines.size(); ++i)
        mp_AgregarCampo(lines.at(i), clave + QString::number(i), seccion);
}

}  // namespace mendrix
