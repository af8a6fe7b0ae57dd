#pragma once

#include <QByteArray>
#include <optional>

namespace sorvenna {

// Gathers the bytes a server sends into whole replies. A reply may arrive in any number of
// pieces and may run over several lines ("250-first", "250-second", "250 last"); it is whole
// when a line that is not a continuation line has ended (with CR LF, or a bare LF).
class SmtpReplyReader {
public:
    // A reply that has not ended after this many bytes is not an SMTP reply.
    static constexpr qsizetype kMaxReplyBytes = 64 * 1024;

    void append(const QByteArray& data);
    // The next whole reply, with its line ends as received; nothing while it is incomplete.
    std::optional<QByteArray> takeReply();
    bool overflowed() const;
    bool empty() const { return buffer_.isEmpty(); }
    void clear() { buffer_.clear(); }

private:
    QByteArray buffer_;
};

// The reply's text for people: its lines joined by CR LF, without the last line end.
QByteArray replyText(const QByteArray& reply);

}  // namespace sorvenna
