/*
 * Buffers received bytes and cuts whole replies off the front, one for each call of takeReply. One
 * append may complete several replies, so the caller repeats takeReply until it gives nothing; an
 * unfinished rest stays for the next append.
 */
#include "report_mail/SmtpReplyReader.h"

namespace sorvenna {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// "250-..." continues the reply; anything else (the usual "250 ...", a bare "250", or a line
// that is no reply at all) ends it.
bool isContinuation(const char* line, qsizetype length) {
    // The length test comes first, so that a short line is not read past its end.
    return length >= 4 && isDigit(line[0]) && isDigit(line[1]) && isDigit(line[2]) &&
           line[3] == '-';
}

}  // namespace

void SmtpReplyReader::append(const QByteArray& data) {
    buffer_.append(data);
}

std::optional<QByteArray> SmtpReplyReader::takeReply() {
    qsizetype start = 0;
    while (start < buffer_.size()) {
        const qsizetype end = buffer_.indexOf('\n', start);
        if (end < 0)
            return std::nullopt;
        if (!isContinuation(buffer_.constData() + start, end - start)) {
            // With "250-a\n250 b\n220" buffered, this returns the first two lines as one reply and
            // leaves "220" waiting.
            QByteArray reply = buffer_.left(end + 1);
            buffer_.remove(0, end + 1);
            return reply;
        }
        start = end + 1;
    }
    return std::nullopt;
}

bool SmtpReplyReader::overflowed() const {
    return buffer_.size() > kMaxReplyBytes;
}

QByteArray replyText(const QByteArray& reply) {
    QByteArray text = reply;
    // Line ends are first reduced to LF; otherwise the last replacement would put a second CR into
    // lines that already had one.
    text.replace("\r\n", "\n");
    while (text.endsWith('\n'))
        text.chop(1);
    text.replace("\n", "\r\n");
    return text;
}

}  // namespace sorvenna
