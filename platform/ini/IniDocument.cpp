#include "ini/IniDocument.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include "vb/Text1252.h"

namespace ini {

namespace {

bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\v') ||
           c == QLatin1Char('\f');
}

QStringView trimBlanks(QStringView s) {
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && isBlank(s[b]))
        ++b;
    while (e > b && isBlank(s[e - 1]))
        --e;
    return s.mid(b, e - b);
}

QString fold(QStringView name) {
    return trimBlanks(name).toString().toCaseFolded();
}

bool quoted(QStringView v) {
    return v.size() >= 2 && v.front() == v.back() &&
           (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\''));
}

enum class Kind { Other, Header, Key };

struct Parsed {
    Kind kind = Kind::Other;
    QStringView name;
    QStringView value;
};

Parsed parse(const QString& text) {
    const QStringView line = trimBlanks(text);
    if (line.isEmpty() || line.front() == QLatin1Char(';'))
        return {};
    if (line.front() == QLatin1Char('[')) {
        const qsizetype close = line.lastIndexOf(QLatin1Char(']'));
        if (close < 0)
            return {};
        return {Kind::Header, trimBlanks(line.mid(1, close - 1)), {}};
    }
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return {};
    const QStringView name = trimBlanks(line.left(eq));
    if (name.isEmpty())
        return {};
    QStringView value = trimBlanks(line.mid(eq + 1));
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
    QByteArray body = bytes;
    QString text;
    if (body.startsWith("\xEF\xBB\xBF")) {
        body.remove(0, 3);
        doc.encoding_ = Encoding::Utf8Bom;
    }
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    text = utf8(body);
    if (utf8.hasError()) {
        text = vb::decode1252(bytes);  // a BOM-like start was just text of that code page
        doc.encoding_ = Encoding::Windows1252;
    }
    qsizetype start = 0;
    const qsizetype n = text.size();
    const auto* d = reinterpret_cast<const char16_t*>(text.constData());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = d[i];
        if (c != u'\n' && c != u'\r')
            continue;
        const bool crlf = c == u'\r' && i + 1 < n && d[i + 1] == u'\n';
        doc.lines_.append(
            {text.mid(start, i - start), crlf ? QStringLiteral("\r\n") : QString(QChar(c))});
        if (crlf)
            ++i;
        start = i + 1;
    }
    if (start < n)
        doc.lines_.append({text.mid(start), QString()});
    doc.index();
    return doc;
}

QByteArray IniDocument::toBytes() const {
    QString text;
    for (const Line& l : lines_) {
        text += l.text;
        text += l.end;
    }
    switch (encoding_) {
        case Encoding::Windows1252:
            return vb::encode1252(text);
        case Encoding::Utf8Bom:
            return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
        case Encoding::Utf8:
            break;
    }
    return text.toUtf8();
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
            current = &sections_.last();
        } else if (p.kind == Kind::Key && current) {
            const QString key = fold(p.name);
            if (!current->values.contains(key)) {
                current->values.insert(key, p.value.toString());
                current->keys.append(p.name.toString());
            }
        }
    }
}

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

int IniDocument::findHeader(const QString& section) const {
    const QString wanted = fold(section);
    for (int i = 0; i < lines_.size(); ++i) {
        const Parsed p = parse(lines_[i].text);
        if (p.kind == Kind::Header && fold(p.name) == wanted)
            return i;
    }
    return -1;
}

int IniDocument::sectionEnd(int header) const {
    int i = header + 1;
    while (i < lines_.size() && parse(lines_[i].text).kind != Kind::Header)
        ++i;
    return i;
}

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

QString IniDocument::newline() const {
    for (const Line& l : lines_) {
        if (!l.end.isEmpty())
            return l.end;
    }
    return QStringLiteral("\r\n");
}

void IniDocument::set(const QString& section, const QString& key, const QString& value) {
    const QStringView v(value);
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
            lines_[at].text = old.left(cut) + stored;
        } else {
            int insert = sectionEnd(header);
            while (insert > header + 1 && trimBlanks(lines_[insert - 1].text).isEmpty())
                --insert;
            if (lines_[insert - 1].end.isEmpty())
                lines_[insert - 1].end = nl;
            lines_.insert(insert, {trimBlanks(key).toString() + QLatin1Char('=') + stored, nl});
        }
    } else {
        if (!lines_.isEmpty()) {
            if (lines_.last().end.isEmpty())
                lines_.last().end = nl;
            if (!trimBlanks(lines_.last().text).isEmpty())
                lines_.append({QString(), nl});
        }
        lines_.append({QLatin1Char('[') + trimBlanks(section).toString() + QLatin1Char(']'), nl});
        lines_.append({trimBlanks(key).toString() + QLatin1Char('=') + stored, nl});
    }
    index();
}

// Removal takes every repetition, so that no older copy shows through afterwards.
bool IniDocument::removeKey(const QString& section, const QString& key) {
    const int header = findHeader(section);
    if (header < 0)
        return false;
    bool removed = false;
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
        lines_.remove(header, sectionEnd(header) - header);
        removed = true;
    }
    if (removed)
        index();
    return removed;
}

bool IniDocument::validSection(const QString& name) {
    return !trimBlanks(name).isEmpty() && !holdsBreak(name);
}

bool IniDocument::validKey(const QString& name) {
    const QStringView n = trimBlanks(name);
    return !n.isEmpty() && !holdsBreak(name) && !n.contains(QLatin1Char('=')) &&
           n.front() != QLatin1Char(';') && n.front() != QLatin1Char('[');
}

bool IniDocument::validValue(const QString& value) {
    return !holdsBreak(value);
}

}  // namespace ini
