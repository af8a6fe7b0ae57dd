/*
 * Converts whole texts between bytes and QString. decode also reports the encoding it settled on,
 * so that a caller can go on writing in it; that is never Latin1, which only encode handles.
 */
#include "files/TextEncoding.h"

#include "vb/Text1252.h"

namespace murrowin::encoding {

namespace {

QByteArray encodeLatin1(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // U+1F600 takes two UTF-16 units but gives one "?"; a lone surrogate gives one too.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;  // one "?" for the whole character
        out += c < 0x100 ? char(c) : '?';
    }
    return out;
}

}  // namespace

Decoded decode(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return {QString::fromUtf8(bytes.mid(3)), Encoding::Utf8};
    return {vb::decode1252(bytes), Encoding::Windows1252};
}

QByteArray encode(const QString& text, Encoding encoding) {
    switch (encoding) {
        case Encoding::Utf8:
            return text.toUtf8();
        case Encoding::Latin1:
            return encodeLatin1(text);
        case Encoding::Windows1252:
            break;
    }
    return vb::encode1252(text);
}

}  // namespace murrowin::encoding
