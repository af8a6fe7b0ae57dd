/*
 * Holds an INI file as a list of lines and answers reads and edits from it. fromBytes() splits the
 * bytes into lines, each with decoded text, line end and original bytes; toBytes() writes the
 * original bytes back wherever raw is still set and encodes the text otherwise. Reads go to
 * sections_ and sectionIndex_, which index() derives from lines_, while edits search lines_ itself
 * and then call index() again. Both sides classify a line through parse(), so they agree on what
 * is a header and what is a key.
 */
#include "ini/IniDocument.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include "vb/Text1252.h"

namespace ini {

namespace {

// Other Unicode spaces, such as the no-break space, are not blanks here and stay part of a name or
// value.
bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\v') ||
           c == QLatin1Char('\f');
}

// The result points into the text passed in, so that text must outlive it. Text made of blanks
// alone gives an empty view.
QStringView trimBlanks(QStringView s) {
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && isBlank(s[b]))
        ++b;
    while (e > b && isBlank(s[e - 1]))
        --e;
    return s.mid(b, e - b);
}

// Names must pass through here on both sides of a comparison: " Main " and "MAIN" both become
// "main".
QString fold(QStringView name) {
    return trimBlanks(name).toString().toCaseFolded();
}

// The size test comes first because front() and back() need a character, and because a lone quote
// must not count as both ends of a pair. Mixed quotes, as in "a', are no pair.
bool quoted(QStringView v) {
    return v.size() >= 2 && v.front() == v.back() &&
           (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\''));
}

enum class Kind { Other, Header, Key };

// The views point into the string given to parse() and are valid only as long as it is; index()
// copies what it keeps with toString().
struct Parsed {
    Kind kind = Kind::Other;
    QStringView name;
    QStringView value;
};

// A line such as  Path = "a b"  gives Kind::Key with the name Path and the value a b. Blank lines,
// comments and lines without "=" come back as Kind::Other with empty views.
Parsed parse(const QString& text) {
    const QStringView line = trimBlanks(text);
    if (line.isEmpty() || line.front() == QLatin1Char(';'))
        return {};
    if (line.front() == QLatin1Char('[')) {
        // The name ends at the first "]", or with the line when there is none.
        qsizetype close = line.indexOf(QLatin1Char(']'));
        if (close < 0)
            close = line.size();
        // For "[Main" close is 5, the line's size, and for "[Main] x" it is 5 as well, the
        // position of the bracket; mid(1, 4) gives "Main" both times and text after the bracket is
        // ignored.
        return {Kind::Header, trimBlanks(line.mid(1, close - 1)), {}};
    }
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return {};
    const QStringView name = trimBlanks(line.left(eq));
    QStringView value = trimBlanks(line.mid(eq + 1));
    // Trimming is done before this, so blanks inside the quotes survive. One pair is taken off:
    // ""a"" reads as "a" with its inner quotes.
    if (quoted(value))
        value = value.mid(1, value.size() - 2);
    return {Kind::Key, name, value};
}

bool holdsBreak(const QString& s) {
    return s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r')) || s.contains(QChar(0));
}

}  // namespace

IniDocument IniDocument::fromBytes(const QByteArray& bytes) {
    IniDocument doc;
    qsizetype start = 0;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        doc.encoding_ = Encoding::Utf8Bom;
        // The mark belongs to no line's raw bytes, which is why toBytes() has to write it
        // separately.
        start = 3;
    } else {
        doc.encoding_ = Encoding::Windows1252;
    }
    // Line ends are single bytes below 0x80 in both encodings, so the file splits into lines
    // before decoding; each line keeps its bytes, and only lines a change touches are encoded
    // again (a UTF-8 file with a stray byte keeps it wherever nothing changed).
    const qsizetype n = bytes.size();
    const char* d = bytes.constData();
    auto add = [&](qsizetype from, qsizetype to, qsizetype endSize) {
        const QByteArray text = bytes.mid(from, to - from);
        QString decoded;
        if (doc.encoding_ == Encoding::Windows1252) {
            decoded = vb::decode1252(text);
        } else {
            // A new stateless decoder for each line keeps a multi-byte sequence cut short by the
            // line's end from affecting the next line.
            QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
            decoded = utf8(text);
        }
        // add() is called only for a range with at least one byte, be it just the line break, so
        // raw is not null here. toBytes() relies on that to tell a line as read from a changed
        // one.
        doc.lines_.append({decoded, QString::fromLatin1(bytes.mid(to, endSize)),
                           bytes.mid(from, to - from + endSize)});
    };
    for (qsizetype i = start; i < n; ++i) {
        const char c = d[i];
        if (c != '\n' && c != '\r')
            continue;
        // "\r\n" must count as one end. In "a\r\nb" the "\r" at 1 gives add(0, 1, 2), i steps over
        // the "\n" and the next line starts at 3.
        const bool crlf = c == '\r' && i + 1 < n && d[i + 1] == '\n';
        add(start, i, crlf ? 2 : 1);
        if (crlf)
            ++i;
        start = i + 1;
    }
    // Adds a last line that has no line end. A file that ends in a line break gets no extra empty
    // line.
    if (start < n)
        add(start, n, 0);
    doc.index();
    return doc;
}

QByteArray IniDocument::toBytes() const {
    QByteArray bytes;
    if (encoding_ == Encoding::Utf8Bom)
        bytes = "\xEF\xBB\xBF";
    for (const Line& l : lines_) {
        if (!l.raw.isNull()) {
            bytes += l.raw;
            continue;
        }
        const QString text = l.text + l.end;
        bytes += encoding_ == Encoding::Windows1252 ? vb::encode1252(text) : text.toUtf8();
    }
    return bytes;
}

void IniDocument::convertToUtf8() {
    if (encoding_ == Encoding::Utf8Bom)
        return;
    encoding_ = Encoding::Utf8Bom;
    // The kept bytes are Windows-1252 and would be wrong after a UTF-8 mark, so each line is to be
    // encoded again from its text. The text itself does not change, so the index stays valid.
    for (Line& l : lines_)
        l.raw = QByteArray();
}

void IniDocument::index() {
    sections_.clear();
    sectionIndex_.clear();
    Section* current = nullptr;
    for (const Line& l : lines_) {
        const Parsed p = parse(l.text);
        if (p.kind == Kind::Header) {
            const QString key = fold(p.name);
            if (sectionIndex_.contains(key)) {
                current = nullptr;  // a repeated section: the first one counts
                continue;
            }
            sectionIndex_.insert(key, int(sections_.size()));
            sections_.append({p.name.toString(), {}, {}});
            // Taken anew after each append, since a growing list may move its elements and leave
            // an older pointer dangling.
            current = &sections_.last();
        } else if (p.kind == Kind::Key && current) {
            const QString key = fold(p.name);
            if (!current->values.contains(key)) {
                // "=value" is the key with the empty name; it is read but never listed.
                current->values.insert(key, p.value.toString());
                if (!p.name.isEmpty())
                    current->keys.append(p.name.toString());
            }
        }
    }
}

// *out is written only on success, so a caller can preload it with a default. A key with nothing
// after "=" counts as found and gives an empty string.
bool IniDocument::value(const QString& section, const QString& key, QString* out) const {
    const auto s = sectionIndex_.constFind(fold(section));
    if (s == sectionIndex_.cend())
        return false;
    const Section& sec = sections_[*s];
    const auto v = sec.values.constFind(fold(key));
    if (v == sec.values.cend())
        return false;
    *out = *v;
    return true;
}

QStringList IniDocument::sectionNames() const {
    QStringList names;
    names.reserve(sections_.size());
    for (const Section& s : sections_)
        names.append(s.name);
    return names;
}

QStringList IniDocument::keys(const QString& section) const {
    const auto s = sectionIndex_.constFind(fold(section));
    return s == sectionIndex_.cend() ? QStringList() : sections_[*s].keys;
}

// Returns the first match, the same section that index() keeps, so an edit lands where value()
// reads.
int IniDocument::findHeader(const QString& section) const {
    const QString wanted = fold(section);
    for (int i = 0; i < lines_.size(); ++i) {
        const Parsed p = parse(lines_[i].text);
        if (p.kind == Kind::Header && fold(p.name) == wanted)
            return i;
    }
    return -1;
}

// Gives the position one past the section's last line, which is lines_.size() for the last
// section. Comments and blank lines ahead of the next header belong to this section.
int IniDocument::sectionEnd(int header) const {
    int i = header + 1;
    while (i < lines_.size() && parse(lines_[i].text).kind != Kind::Header)
        ++i;
    return i;
}

// header must come from a successful findHeader(): with -1 the search would cover the lines before
// the first section.
int IniDocument::findKey(int header, const QString& key) const {
    const QString wanted = fold(key);
    const int end = sectionEnd(header);
    for (int i = header + 1; i < end; ++i) {
        const Parsed p = parse(lines_[i].text);
        if (p.kind == Kind::Key && fold(p.name) == wanted)
            return i;
    }
    return -1;
}

// New lines take the style of the first line that has an end; an empty file, or a single line
// without one, gets "\r\n".
QString IniDocument::newline() const {
    for (const Line& l : lines_) {
        if (!l.end.isEmpty())
            return l.end;
    }
    return QStringLiteral("\r\n");
}

void IniDocument::set(const QString& section, const QString& key, const QString& value) {
    const QStringView v(value);
    // Reading strips outer blanks and one pair of quotes, so such values get an extra pair: "a"
    // with its quotes is stored as ""a"". A single quote character is no pair and is written bare.
    const bool protect = !v.isEmpty() && (isBlank(v.front()) || isBlank(v.back()) || quoted(v));
    const QString stored = protect ? QLatin1Char('"') + value + QLatin1Char('"') : value;
    const QString nl = newline();
    int header = findHeader(section);
    if (header >= 0) {
        const int at = findKey(header, key);
        if (at >= 0) {
            // Keep the line's own spelling and spacing up to the value.
            const QString& old = lines_[at].text;
            qsizetype cut = old.indexOf(QLatin1Char('=')) + 1;
            while (cut < old.size() && isBlank(old[cut]))
                ++cut;
            // The empty third member leaves raw null, so toBytes() encodes the new text. A last
            // line without a line end stays without one.
            lines_[at] = {old.left(cut) + stored, lines_[at].end, {}};
        } else {
            // Steps back over blank lines so that the gap before the next header stays below the
            // new key. With the header at 0, a key at 1, a blank line at 2 and the next header at
            // 3, insert goes from 3 to 2.
            int insert = sectionEnd(header);
            while (insert > header + 1 && trimBlanks(lines_[insert - 1].text).isEmpty())
                --insert;
            // Only the file's last line can lack an end; without one the new key would be joined
            // to it.
            if (lines_[insert - 1].end.isEmpty())
                lines_[insert - 1] = {lines_[insert - 1].text, nl, {}};
            lines_.insert(insert, {trimBlanks(key).toString() + QLatin1Char('=') + stored, nl, {}});
        }
    } else {
        if (!lines_.isEmpty()) {
            if (lines_.last().end.isEmpty())
                lines_.last() = {lines_.last().text, nl, {}};
            // Puts one blank line before the new section unless the file already ends with one.
            if (!trimBlanks(lines_.last().text).isEmpty())
                lines_.append({QString(), nl, {}});
        }
        lines_.append(
            {QLatin1Char('[') + trimBlanks(section).toString() + QLatin1Char(']'), nl, {}});
        lines_.append({trimBlanks(key).toString() + QLatin1Char('=') + stored, nl, {}});
    }
    index();
}

// Removal takes every repetition, so that no older copy shows through afterwards.
bool IniDocument::removeKey(const QString& section, const QString& key) {
    const int header = findHeader(section);
    if (header < 0)
        return false;
    bool removed = false;
    // Each removal shifts the lines behind it, so the search starts over; header stays valid
    // because the keys lie after it.
    for (int at = findKey(header, key); at >= 0; at = findKey(header, key)) {
        lines_.removeAt(at);
        removed = true;
    }
    if (removed)
        index();
    return removed;
}

bool IniDocument::removeSection(const QString& section) {
    bool removed = false;
    for (int header = findHeader(section); header >= 0; header = findHeader(section)) {
        // Takes the header and everything up to the next one, including comments written just
        // above that next header.
        lines_.remove(header, sectionEnd(header) - header);
        removed = true;
    }
    if (removed)
        index();
    return removed;
}

// set() does not check its arguments, so these tests have to run before it.
bool IniDocument::validSection(const QString& name) {
    return !trimBlanks(name).isEmpty() && !holdsBreak(name) && !name.contains(QLatin1Char(']'));
}

bool IniDocument::validKey(const QString& name) {
    // The first character is tested after trimming because parse() trims too: " ;x" would read
    // back as a comment.
    const QStringView n = trimBlanks(name);
    return !n.isEmpty() && !holdsBreak(name) && !n.contains(QLatin1Char('=')) &&
           n.front() != QLatin1Char(';') && n.front() != QLatin1Char('[');
}

bool IniDocument::validValue(const QString& value) {
    return !holdsBreak(value);
}

}  // namespace ini
