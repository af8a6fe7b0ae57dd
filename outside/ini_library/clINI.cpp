/*
 * Reads and writes single INI values, passing each through a pair of escape functions so that text
 * with line breaks fits on one line. GuardarINI checks the names and the path, then encodes and
 * writes; LeerINI decodes what the engine returns. No state is kept between calls. encodeValue and
 * decodeValue must change together, or values already in files would read back differently.
 */
#include "ini_library/clINI.h"

#include <QDir>
#include <QFileInfo>

#include "ini/Ini.h"
#include "ini/IniDocument.h"
#include "vb/VbError.h"

namespace {

const QString kSource = QStringLiteral("Kettrin.clINI");

// Marks a value stored escaped: "\" as "\\", CR as "\r", LF as "\n", NUL as "\0". Values
// without line breaks are stored as they are, so other readers of the file see them plainly.
const QString kEscapedMarker = QStringLiteral("{ml}");

[[noreturn]] void raise(long number, const QString& description) {
    throw vb::Error(number, description, kSource);
}

}  // namespace

clINI::clINI(QObject* parent) : QObject(parent) {}

QString clINI::encodeValue(const QString& value) {
    // A backslash alone does not call for escaping, so "C:\datos" is stored as it is. Text that
    // already begins with the marker does, because decodeValue would otherwise take it for an
    // escaped value.
    const bool needsEscape = value.contains(QLatin1Char('\r')) ||
                             value.contains(QLatin1Char('\n')) || value.contains(QChar(u'\0')) ||
                             value.startsWith(kEscapedMarker);
    if (!needsEscape)
        return value;
    QString stored = kEscapedMarker;
    // Room for one escape in every eight characters: 80 characters reserve 80 + 10 + 4 = 94. The
    // string still grows when more are needed.
    stored.reserve(value.size() + value.size() / 8 + kEscapedMarker.size());
    for (const QChar c : value) {
        switch (c.unicode()) {
            // Doubled so that a backslash followed by the letter n in the text is not read back as
            // a line break.
            case u'\\':
                stored += QLatin1String("\\\\");
                break;
            case u'\r':
                stored += QLatin1String("\\r");
                break;
            case u'\n':
                stored += QLatin1String("\\n");
                break;
            case u'\0':
                stored += QLatin1String("\\0");
                break;
            default:
                stored += c;
        }
    }
    return stored;
}

QString clINI::decodeValue(const QString& stored) {
    if (!stored.startsWith(kEscapedMarker))
        return stored;
    QString value;
    value.reserve(stored.size());
    for (qsizetype i = kEscapedMarker.size(); i < stored.size(); ++i) {
        const QChar c = stored.at(i);
        // A backslash at the very end has nothing to escape and is kept; the test also stops the
        // ++i below from running past the text.
        if (c != QLatin1Char('\\') || i + 1 == stored.size()) {
            value += c;
            continue;
        }
        // Stepping over the escaped character here makes two backslashes and an n decode to one
        // backslash and an n.
        switch (stored.at(++i).unicode()) {
            case u'r':
                value += QLatin1Char('\r');
                break;
            case u'n':
                value += QLatin1Char('\n');
                break;
            case u'0':
                value += QChar(u'\0');
                break;
            default:
                value += stored.at(i);  // "\\", and any other escaped character as itself
        }
    }
    return value;
}

QString clINI::LeerINI(const QString& seccion, const QString& clave, const QString& archivo) const {
    if (archivo.trimmed().isEmpty())
        return QString();
    return decodeValue(ini::readString(archivo, seccion, clave, QString(), ini::NoLimit));
}

void clINI::GuardarINI(const QString& seccion, const QString& clave, const QString& valor,
                       const QString& archivo) const {
    // The checks run in this order and the first to fail sets the error number; nothing is written
    // until they have passed.
    if (!ini::IniDocument::validSection(seccion) || !ini::IniDocument::validKey(clave))
        raise(vb::kInvalidProcedureCall, vb::standardDescription(vb::kInvalidProcedureCall));
    if (archivo.trimmed().isEmpty())
        raise(vb::kBadFileName, vb::standardDescription(vb::kBadFileName));
    // Only the folder has to exist, since the file itself may be new.
    const QFileInfo target(ini::localPath(archivo));
    if (!target.dir().exists())
        raise(vb::kPathNotFound, vb::standardDescription(vb::kPathNotFound));
    if (!ini::writeString(archivo, seccion, clave, encodeValue(valor)))
        raise(vb::kPathFileAccessError, vb::standardDescription(vb::kPathFileAccessError));
}
