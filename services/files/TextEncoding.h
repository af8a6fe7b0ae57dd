#pragma once

#include <QByteArray>
#include <QString>

// The suite's rule for text files: they are written in Windows-1252, the code page the
// programs that read them expect, unless the caller asks for another encoding (ISO-8859-1 for
// a page that declares it, UTF-8). Reading decides the same way as for INI files: a file is
// Windows-1252 unless it starts with a UTF-8 byte-order mark (bytes of that code page can look
// like valid UTF-8: "PERÚ–CHILE" would read as "PERږCHILE").
namespace murrowin::encoding {

enum class Encoding { Windows1252, Latin1, Utf8 };

struct Decoded {
    QString text;
    Encoding encoding = Encoding::Windows1252;
};

// A leading UTF-8 byte-order mark is dropped.
Decoded decode(const QByteArray& bytes);

// Characters the encoding cannot hold become "?" (never part of a character).
QByteArray encode(const QString& text, Encoding encoding);

}  // namespace murrowin::encoding
