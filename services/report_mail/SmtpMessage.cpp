/*
 * Turns the mail values into the bytes that follow the DATA command. The header and the body each
 * ask needsUtf8 about the same values, so both must be built from one unchanged set or the
 * declared charset would not match the text. They go out as header, body and end mark: the header
 * closes with the empty line, and the body with a line break that puts the mark's dot on a line of
 * its own. Line breaks in names, addresses and subject must have been refused beforehand, because
 * the single-byte header writes these values as they stand.
 */
#include "report_mail/SmtpMessage.h"

#include <QRegularExpression>
#include <QStringList>

#include "report_mail/Global.h"
#include "vb/Constants.h"
#include "vb/Text1252.h"

namespace sorvenna {

namespace {}

bool needsUtf8(const MailValues& v) {
    // The texts are tested as one, so a single Chinese character in the subject switches the whole
    // message, body included, to UTF-8.
    return !vb::fitsIn1252(v.nombreDesde + v.nombrePara + v.asunto + v.mensajeHtml);
}

QByteArray messageHeader(const MailValues& v) {
    if (!needsUtf8(v)) {
        QString header;
        header += QStringLiteral("Content-Type: text/html;") + QStringLiteral("Charset = ") +
                  QStringLiteral("\"iso-8859-1\"") + vb::vbCrLf;
        header += QStringLiteral("From:") + v.nombreDesde + QStringLiteral(" <") + v.mailDesde +
                  QStringLiteral(">") + vb::vbCrLf;
        header += QStringLiteral("To:") + v.nombrePara + QStringLiteral(" <") + v.mailPara +
                  QStringLiteral(">") + vb::vbCrLf;
        header += QStringLiteral("Subject:") + v.asunto + vb::vbCrLf;
        header += vb::vbCrLf;
        return vb::encode1252(header);
    }
    // Characters the code page lacks travel as UTF-8: the names and the subject as encoded
    // words, the text in base64, which every server carries unchanged.
    const QByteArray crLf("\r\n");
    QByteArray header;
    header += "MIME-Version: 1.0" + crLf;
    header += "Content-Type: text/html; charset=\"utf-8\"" + crLf;
    header += "Content-Transfer-Encoding: base64" + crLf;
    header += "From:" + encodedWord(v.nombreDesde) + " <" + v.mailDesde.toUtf8() + ">" + crLf;
    header += "To:" + encodedWord(v.nombrePara) + " <" + v.mailPara.toUtf8() + ">" + crLf;
    header += "Subject:" + encodedWord(v.asunto) + crLf;
    header += crLf;
    return header;
}

QByteArray messageBody(const MailValues& v) {
    if (!needsUtf8(v)) {
        return vb::encode1252(dotStuffed(v.mensajeHtml) + vb::vbCrLf);
    }
    const QByteArray encoded = (dotStuffed(v.mensajeHtml) + vb::vbCrLf).toUtf8().toBase64();
    QByteArray body;
    // Cuts the base64 text into lines; 100 characters give one line of 76 and one of 24, since
    // mid() stops at the end. The last line gets its CR LF too, which the end mark relies on.
    for (qsizetype i = 0; i < encoded.size(); i += 76) {
        body += encoded.mid(i, 76) + "\r\n";
    }
    return body;
}

QByteArray encodedWord(const QString& text) {
    if (text.isEmpty()) {
        return {};
    }
    bool plain = true;
    for (const QChar c : text) {
        plain = plain && c.unicode() >= 0x20 && c.unicode() < 0x7F;
    }
    // Plain text holding "=?" is encoded as well, because a mail reader could take it for the
    // start of an encoded word.
    if (plain && !text.contains(QStringLiteral("=?"))) {
        return text.toLatin1();
    }
    // Encoded words hold at most 75 characters: the text goes in pieces of whole characters,
    // each piece at most 39 bytes of UTF-8 (52 of base64), so a header line stays short, joined by
    // folding white space.
    QByteArray out;
    // Each piece is encoded on its own, so every word can be decoded alone. The 12 characters
    // around the base64 bring a full word to 64, within the limit of 75.
    QByteArray piece;
    const auto flush = [&] {
        if (!out.isEmpty()) {
            out += "\r\n ";
        }
        out += "=?utf-8?B?" + piece.toBase64() + "?=";
        piece.clear();
    };
    for (qsizetype i = 0; i < text.size();) {
        // A surrogate pair is taken as one character; converted separately, its halves would not
        // give valid UTF-8.
        const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QByteArray bytes = text.mid(i, n).toUtf8();
        // Flushes before the limit is passed: of twenty "ñ", two bytes each, nineteen make 38
        // bytes and the twentieth starts a second word.
        if (piece.size() + bytes.size() > 39) {
            flush();
        }
        piece += bytes;
        i += n;
    }
    // The piece is not empty here, since the text is not empty and each flush in the loop is
    // followed by an append.
    flush();
    return out;
}

QByteArray messageEndMark() {
    return QByteArrayLiteral(".\r\n");
}

QString dotStuffed(const QString& html) {
    // CR LF has to be the first alternative, or the pair would count as two line ends and add an
    // empty line.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = html.split(lineEnd);
    for (QString& line : lines) {
        if (line.startsWith(QLatin1Char('.')))
            line.prepend(QLatin1Char('.'));
    }
    // "a\n.b" becomes "a", CR LF, "..b". A line end at the close of the text survives, because
    // split() leaves an empty last item.
    return lines.join(vb::vbCrLf);
}

bool hasLineBreak(const QString& text) {
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

}  // namespace sorvenna
