#include "report_mail/SmtpMessage.h"

#include <QRegularExpression>
#include <QStringList>

#include "report_mail/Global.h"
#include "vb/Text1252.h"

namespace sorvenna {

namespace {
const QString kCrLf = QStringLiteral("\r\n");
}

QByteArray messageHeader(const MailValues& v) {
    QString header;
    header += QStringLiteral("Content-Type: text/html;") + QStringLiteral("Charset = ") +
              QStringLiteral("\"iso-8859-1\"") + kCrLf;
    header += QStringLiteral("From:") + v.nombreDesde + QStringLiteral(" <") + v.mailDesde +
              QStringLiteral(">") + kCrLf;
    header += QStringLiteral("To:") + v.nombrePara + QStringLiteral(" <") + v.mailPara +
              QStringLiteral(">") + kCrLf;
    header += QStringLiteral("Subject:") + v.asunto + kCrLf;
    header += kCrLf;
    return vb::encode1252(header);
}

QByteArray messageBody(const QString& html) {
    return vb::encode1252(dotStuffed(html) + kCrLf);
}

QByteArray messageEndMark() {
    return QByteArrayLiteral(".\r\n");
}

QString dotStuffed(const QString& html) {
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = html.split(lineEnd);
    for (QString& line : lines) {
        if (line.startsWith(QLatin1Char('.')))
            line.prepend(QLatin1Char('.'));
    }
    return lines.join(kCrLf);
}

bool hasLineBreak(const QString& text) {
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

}  // namespace sorvenna
