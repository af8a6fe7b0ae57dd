/*
 * Checks the conversions between Windows-1252 bytes and Unicode text, the UTF-8 validity test, and
 * decodeText, which chooses between the two encodings. The decode rows are run in both directions,
 * so they also fix what encode1252 and fitsIn1252 must answer. The remaining tests deal with
 * characters that have no Windows-1252 byte and with malformed UTF-8.
 */
#include <QtTest/QTest>

#include "vb/Text1252.h"

class TestText1252 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Bytes 0x80 to 0x9F are where Windows-1252 parts from Latin-1: 0x80 is the euro sign, not
    // U+0080. The undefined byte 0x81 maps to the code point of the same value, so it is not lost
    // on the way back.
    void decode_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("ASCII") << QByteArray("Hola") << QStringLiteral("Hola");
        QTest::newRow("Latin-1 range") << QByteArray("a\xF1o \xE1\xC9") << QStringLiteral("año áÉ");
        QTest::newRow("euro") << QByteArray("\x80") << QStringLiteral("€");
        QTest::newRow("curly quotes") << QByteArray("\x93Hola\x94") << QStringLiteral("“Hola”");
        QTest::newRow("dashes") << QByteArray("\x96\x97") << QStringLiteral("–—");
        QTest::newRow("Y with diaeresis") << QByteArray("\x9F") << QStringLiteral("Ÿ");
        QTest::newRow("undefined byte") << QByteArray("\x81") << QString(QChar(0x81));
        QTest::newRow("no-break space") << QByteArray("\xA0") << QString(QChar(0xA0));
        QTest::newRow("empty") << QByteArray() << QString();
    }
    void decode() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(vb::decode1252(bytes), text);
        QCOMPARE(vb::encode1252(text), bytes);
        QVERIFY(vb::fitsIn1252(text));
    }

    // Requires the mapping to be one to one over all 256 values, including zero and the undefined
    // bytes. The size check shows that no byte is dropped or joined with another.
    void everyByteRoundTrips() {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(static_cast<char>(b));
        const QString text = vb::decode1252(all);
        QCOMPARE(text.size(), 256);
        QCOMPARE(vb::encode1252(text), all);
    }

    void unrepresentable_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("CJK") << QStringLiteral("a日b") << QByteArray("a?b");
        // The emoji takes two UTF-16 units, yet must give one question mark, not two.
        QTest::newRow("surrogate pair is one character")
            << QStringLiteral("a😀b") << QByteArray("a?b");
        QTest::newRow("Cyrillic") << QStringLiteral("Жx") << QByteArray("?x");
    }
    void unrepresentable() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(vb::encode1252(text), bytes);
        QVERIFY(!vb::fitsIn1252(text));
    }

    void utf8Validity_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("valid");
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("ASCII") << QByteArray("abc") << true;
        QTest::newRow("two-byte") << QByteArray("a\xC3\xB1o") << true;
        QTest::newRow("three-byte") << QByteArray("\xE2\x82\xAC") << true;
        QTest::newRow("four-byte") << QByteArray("\xF0\x9F\x98\x80") << true;
        QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBFx") << true;
        QTest::newRow("Windows-1252 letter") << QByteArray("a\xF1o") << false;
        QTest::newRow("lone continuation") << QByteArray("\x80") << false;
        // C0 AF and E0 80 AF both spell 0x2F, the slash, in more bytes than needed, which UTF-8
        // forbids. The following rows spell U+D800, a surrogate, and 0x110000, one past the
        // highest code point.
        QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << false;
        QTest::newRow("overlong three-byte") << QByteArray("\xE0\x80\xAF") << false;
        QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << false;
        QTest::newRow("beyond U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << false;
        QTest::newRow("truncated at the end") << QByteArray("ok\xE2\x82") << false;
        QTest::newRow("invalid lead byte") << QByteArray("\xFF") << false;
        // The literal is split because a hex escape takes as many hex digits as follow, so "\xC3a"
        // would be read as a single escape.
        QTest::newRow("ASCII inside a sequence") << QByteArray(
                                                        "\xC3"
                                                        "a")
                                                 << false;
    }
    void utf8Validity() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, valid);
        QCOMPARE(vb::isValidUtf8(bytes), valid);
    }

    void decodeText_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("UTF-8") << QByteArray("a\xC3\xB1o") << QStringLiteral("año");
        // The mark is dropped from the decoded text. Its literal is split before the "a" for the
        // same hex escape reason.
        QTest::newRow("UTF-8 with byte order mark") << QByteArray(
                                                           "\xEF\xBB\xBF"
                                                           "a\xC3\xB1o")
                                                    << QStringLiteral("año");
        QTest::newRow("Windows-1252") << QByteArray("a\xF1o \x80") << QStringLiteral("año €");
        // One invalid byte sends the whole input to Windows-1252, not just that byte: C3 B1, a
        // valid ñ in UTF-8, becomes the two characters Ã and ±, and F1 becomes ñ.
        QTest::newRow("mostly UTF-8 with one stray byte")
            << QByteArray("\xC3\xB1 \xF1") << QStringLiteral("Ã± ñ");
        QTest::newRow("ASCII") << QByteArray("[Seccion]\r\nClave=1\r\n")
                               << QStringLiteral("[Seccion]\r\nClave=1\r\n");
    }
    void decodeText() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(vb::decodeText(bytes), text);
    }
};

QTEST_GUILESS_MAIN(TestText1252)
#include "tst_Text1252.moc"
