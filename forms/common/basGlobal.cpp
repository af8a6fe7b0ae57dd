/*
 * Reads and writes INI keys, turns loose values into text or numbers, aligns text and finds the
 * host's folder. The value helpers take their argument by reference and store the cleaned form
 * back in it. Their conversion errors end in helperFailed's box and an empty or zero result. The
 * one piece of shared state is the decimal separator, which gf_VALORex reads through
 * gf_SeparadorDecimal.
 */
#include "formkit/basGlobal.h"

#include "formkit/HostSettings.h"
#include "ini/Ini.h"
#include "ui/MsgBox.h"
#include "vb/Constants.h"
#include "vb/Conversions.h"
#include "vb/Format.h"
#include "vb/Locale.h"
#include "vb/Null.h"
#include "vb/VbError.h"

namespace forms {

namespace {

QString& valorSeparator() {
    static QString separator;
    return separator;
}

void helperFailed(const vb::Error& e, const char* procedure) {
    ui::MsgBox(QString::number(e.number()) + QStringLiteral(" - ") + e.description() + vb::vbCrLf +
                   vb::vbCrLf + QStringLiteral("Sección [MendrixDLL.basGlobal.") +
                   QString::fromLatin1(procedure) + u']',
               ui::vbCritical, QString());
}

}  // namespace

QString gf_LeerINI(const QString& section, const QString& key, const QString& file) {
    return ini::readString(file, section, key.toLower(), QString(), 750);
}

bool gf_GrabarINI(const QString& section, const QString& key, const QString& value,
                  const QString& file) {
    return ini::writeString(file, section, key.toUpper(), value);
}

QString gf_NULLex(QVariant& value) {
    try {
        const QString text = vb::isNull(value) ? QString() : vb::CStr(value).trimmed();
        // Reached only when CStr succeeds; after a failure the argument keeps its old value.
        value = text;
        return text;
    } catch (const vb::Error& e) {
        helperFailed(e, "gf_NULLex");
        return QString();
    }
}

double gf_NUMEROex(QVariant& value) {
    try {
        if (!vb::IsNumeric(value))
            value = QStringLiteral("0");
        return vb::CDbl(value);
    } catch (const vb::Error& e) {
        helperFailed(e, "gf_NUMEROex");
        return 0;
    }
}

QString gf_SeparadorDecimal() {
    const QString& set = valorSeparator();
    // Empty stands for not set, so setting an empty separator brings the locale's back.
    return set.isEmpty() ? QString(vb::decimalSeparator()) : set;
}

void gf_SetSeparadorDecimal(const QString& separator) {
    valorSeparator() = separator;
}

double gf_VALORex(QVariant& value, qint16 decimals) {
    try {
        if (!vb::IsNumeric(value))
            value = QStringLiteral("0");
        const QString separator = gf_SeparadorDecimal();
        QString text = vb::CStr(value);
        text.replace(u'.', separator);
        text.replace(u',', separator);
        value = text;
        if (decimals > 0) {
            // The mask does the rounding: for 2 decimals it is "00.00", so 1.238 becomes "01.24"
            // and comes back as 1.24.
            const QString mask = QStringLiteral("00.") + QString(decimals, u'0');
            return vb::CDbl(vb::Format(vb::CDbl(value), mask));
        }
        return vb::CDbl(value);
    } catch (const vb::Error& e) {
        helperFailed(e, "gf_VALORex");
        return 0;
    }
}

QString gf_ALINEARex(const QString& text, int width) {
    // left() takes a negative count as the whole text, so a negative width is answered here. A
    // width of 8 puts three blanks before "12.50".
    if (width < 0)
        return QString();
    if (text.size() <= width)
        return QString(width - text.size(), u' ') + text;
    return text.left(width);
}

QString gf_Ubicacion() {
    const QString folder = hostFolder();
    if (folder.isEmpty())
        ui::MsgBox(
            QStringLiteral("Error, No se ha podido establecer la ruta de acceso al programa"),
            ui::vbOKOnly);
    return folder;
}

}  // namespace forms
