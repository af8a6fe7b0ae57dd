#pragma once

#include <QByteArray>
#include <QString>

#include "PlatformExport.h"

// Windows-1252, the code page of the system's text and INI files, and the choice between it
// and UTF-8 when reading a file whose encoding nobody recorded.
namespace COMEX_PLATFORM_EXPORT vb {

// Decodes Windows-1252; the five bytes the code page leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) become the control characters of the same number, as Windows does.
QString decode1252(const QByteArray& bytes);

// Encodes to Windows-1252; characters it cannot hold become "?".
QByteArray encode1252(const QString& text);

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or code points
// beyond U+10FFFF). Plain ASCII is valid UTF-8.
bool isValidUtf8(const QByteArray& bytes);

// Text of a file: UTF-8 (a leading byte order mark dropped) when the bytes are valid UTF-8,
// Windows-1252 otherwise.
QString decodeText(const QByteArray& bytes);

// True when every character of `text` is representable in Windows-1252.
bool fitsIn1252(const QString& text);

}  // namespace vb
