#include "files/TextEncoding.h"

#include "vb/Text1252.h"

namespace murrowin::encoding {

Decoded decode(const QByteArray& bytes) {
    if (vb::isValidUtf8(bytes))
        return {vb::decodeText(bytes), true};
    return {vb::decode1252(bytes), false};
}

QByteArray encode(const QString& text, bool utf8) {
    return utf8 ? text.toUtf8() : vb::encode1252(text);
}

}  // namespace murrowin::encoding
