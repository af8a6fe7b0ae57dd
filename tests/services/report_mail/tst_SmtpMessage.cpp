// What goes out after DATA: single-byte text when the code page holds every character, UTF-8
// with its charset declared and a transfer encoding otherwise, never "?" in place of one.
#include <QRegularExpression>
#include <QtTest/QTest>

#include "report_mail/Global.h"
#include "report_mail/SmtpMessage.h"
#include "vb/Text1252.h"

namespace {

// A header value as a reader decodes it: encoded words joined, the rest as it is.
QString decodedHeader(const QByteArray& value) {
    // Only base64 words labelled with lower-case "utf-8" are recognised. Any other form stays as
    // plain text and makes the comparison fail.
    static const QRegularExpression word(QStringLiteral("=\\?utf-8\\?B\\?([A-Za-z0-9+/=]*)\\?="));
    QString text = QString::fromLatin1(value);
    // Bytes are collected across all words and decoded once at the end, so a character whose UTF-8
    // bytes are divided between two words still comes out whole.
    QByteArray bytes;
    qsizetype at = 0;
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString between = text.mid(at, m.capturedStart() - at);
        // White space between two encoded words is not part of the text.
        if (at == 0 || !between.trimmed().isEmpty()) {
            bytes += between.toLatin1();
        }
        bytes += QByteArray::fromBase64(m.captured(1).toLatin1());
        at = m.capturedEnd();
    }
    bytes += text.mid(at).toLatin1();
    return QString::fromUtf8(bytes);
}

QByteArray headerLine(const QByteArray& header, const QByteArray& name) {
    // Splitting at "\n" leaves a "\r" on each line, which trimmed() removes from the value. The
    // first match wins, the name includes its colon, and an absent header gives an empty array.
    // Only one physical line is read, so folded headers must be joined first.
    for (const QByteArray& line : header.split('\n')) {
        if (line.startsWith(name)) {
            return line.mid(name.size()).trimmed();
        }
    }
    return {};
}

// Folded lines joined again.
QByteArray unfolded(QByteArray header) {
    // The blank that marks a continuation stays as the separator. The header is taken by value
    // because replace() changes it in place.
    return header.replace("\r\n ", " ");
}

}  // namespace

class TestSmtpMessage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void singleByteWhenItHoldsEverything();
    void utf8WhenItDoesNot_data();
    void utf8WhenItDoesNot();
};

void TestSmtpMessage::singleByteWhenItHoldsEverything() {
    sorvenna::MailValues v;
    v.nombreDesde = QStringLiteral("Aduana Núñez");
    v.mailDesde = QStringLiteral("a@b.ar");
    v.nombrePara = QStringLiteral("Cliente");
    v.mailPara = QStringLiteral("c@d.ar");
    // The euro sign is in Windows-1252 but not in ISO 8859-1. The message still takes the
    // single-byte route, so the test for UTF-8 goes by the Windows code page although the header
    // declares iso-8859-1.
    v.asunto = QStringLiteral("Estimación €");
    v.mensajeHtml = QStringLiteral("<p>Año 2026</p>");
    QVERIFY(!sorvenna::needsUtf8(v));
    const QByteArray header = sorvenna::messageHeader(v);
    QVERIFY(header.startsWith("Content-Type: text/html;Charset = \"iso-8859-1\"\r\n"));
    QCOMPARE(headerLine(header, "Subject:"), vb::encode1252(v.asunto));
    QCOMPARE(sorvenna::messageBody(v), vb::encode1252(v.mensajeHtml + QStringLiteral("\r\n")));
}

// Each row puts characters outside the code page in a single field, showing that one such field is
// enough to switch the whole message to UTF-8.
void TestSmtpMessage::utf8WhenItDoesNot_data() {
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("asunto");
    QTest::addColumn<QString>("html");
    QTest::newRow("body") << "Cliente"
                          << "Estimación"
                          << "<p>Ελληνικά 日本 📦</p>\n.punto";
    // The subject is long enough to need several lines: 12 bytes of text plus 60 check marks of 3
    // bytes make 192 bytes, or 256 base64 characters before any framing.
    QTest::newRow("subject") << "Cliente"
                             << "Envío 📦 " + QString(60, QChar(0x2713)) << "<p>x</p>";
    QTest::newRow("name") << "Łukasz Ørsted"
                          << "Asunto"
                          << "<p>x</p>";
}

void TestSmtpMessage::utf8WhenItDoesNot() {
    QFETCH(QString, nombre);
    QFETCH(QString, asunto);
    QFETCH(QString, html);
    sorvenna::MailValues v;
    v.nombreDesde = QStringLiteral("Despachante");
    v.mailDesde = QStringLiteral("a@b.ar");
    v.nombrePara = nombre;
    v.mailPara = QStringLiteral("c@d.ar");
    v.asunto = asunto;
    v.mensajeHtml = html;
    QVERIFY(sorvenna::needsUtf8(v));
    const QByteArray header = sorvenna::messageHeader(v);
    const QByteArray body = sorvenna::messageBody(v);
    // Seven-bit lines, none longer than a server takes.
    for (const QByteArray& line : (header + body).split('\n')) {
        // The split leaves the "\r" in the line, so the limit of 78 counts it.
        QVERIFY(line.size() <= 78);
        for (const char c : line) {
            // Plain char may be signed, and a byte such as 0xC5 would then be negative and pass
            // the comparison without the cast.
            QVERIFY(static_cast<unsigned char>(c) < 0x80);
        }
    }
    QVERIFY(header.contains("MIME-Version: 1.0\r\n"));
    QVERIFY(header.contains("Content-Type: text/html; charset=\"utf-8\"\r\n"));
    QVERIFY(header.contains("Content-Transfer-Encoding: base64\r\n"));
    QVERIFY(header.endsWith("\r\n\r\n"));
    const QByteArray whole = unfolded(header);
    QCOMPARE(decodedHeader(headerLine(whole, "Subject:")), asunto);
    QCOMPARE(decodedHeader(headerLine(whole, "To:")), nombre + QStringLiteral(" <c@d.ar>"));
    // fromBase64() skips characters outside its alphabet by default, so the body's line breaks
    // need no removal before decoding.
    QCOMPARE(QString::fromUtf8(QByteArray::fromBase64(body)),
             sorvenna::dotStuffed(html) + QStringLiteral("\r\n"));
}

QTEST_MAIN(TestSmtpMessage)
#include "tst_SmtpMessage.moc"
