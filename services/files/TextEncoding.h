#pragma once

#include <QByteArray>
#include <QString>

// The suite's one rule for text files: UTF-8, and Windows-1252 for a file whose bytes are not
// valid UTF-8 (files written by the system's earlier installations).
namespace murrowin::encoding {

struct Decoded {
    QString text;
    bool utf8 = true;  // false: the bytes were read as Windows-1252
};

// A leading UTF-8 byte-order mark is dropped.
Decoded decode(const QByteArray& bytes);

// Characters outside Windows-1252 become "?" when writing in it.
QByteArray encode(const QString& text, bool utf8);

}  // namespace murrowin::encoding
