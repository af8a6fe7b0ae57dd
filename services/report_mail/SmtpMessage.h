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
QByteArray messageHeader(const MailValues& values);
QByteArray messageBody(const QString& html);
QByteArray messageEndMark();

// The HTML text with every line end made CR LF (a bare CR or LF inside the data would let
// the text end the message or start a command of its own) and one more "." in front of each
// line that begins with ".".
QString dotStuffed(const QString& html);

// True when the text holds a carriage return or a line feed.
bool hasLineBreak(const QString& text);

}  // namespace sorvenna
