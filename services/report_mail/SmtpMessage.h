#pragma once

#include <QByteArray>
#include <QString>

namespace sorvenna {

struct MailValues;

// What goes out after DATA, as single-byte text of the system's code page:
//   Content-Type: text/html;Charset = "iso-8859-1"
//   From:<sender's name> <<sender's address as held>>
//   To:<recipient's name> <<recipient's address as held>>
//   Subject:<subject>
//   <empty line>
//   <the HTML text, dot-stuffed>
//   <a line break>
// followed by the end mark (messageEndMark()).
// When the names, the subject or the text hold characters that code page lacks, the message
// goes as UTF-8 instead, so nothing is lost on the way: "MIME-Version: 1.0", the content type
// with charset "utf-8", "Content-Transfer-Encoding: base64", the names and the subject as
// encoded words, and the text (line ends made CR LF) in base64 lines of 76 characters.
QByteArray messageHeader(const MailValues& values);
QByteArray messageBody(const MailValues& values);
// Whether the message goes as UTF-8.
bool needsUtf8(const MailValues& values);
// A header text as it travels: printable ASCII as it is, anything else as "=?utf-8?B?...?="
// words.
QByteArray encodedWord(const QString& text);
QByteArray messageEndMark();

// The HTML text with every line end made CR LF (a bare CR or LF inside the data would let
// the text end the message or start a command of its own) and one more "." in front of each
// line that begins with ".".
QString dotStuffed(const QString& html);

// True when the text holds a carriage return or a line feed.
bool hasLineBreak(const QString& text);

}  // namespace sorvenna
