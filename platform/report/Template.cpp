/*
 * Reads a report template, a text with one instruction per line, into a Template of positioned
 * items. load() fetches and decodes the file, and parse() splits each line into tokens and acts on
 * its first word, using a LineParser that knows the line number for error messages. Some state
 * carries over from line to line: the default font, and whether a header or detail band is open.
 * The order of lines therefore matters, as a font line affects only the items after it. The first
 * error raises, so no half-read template is returned.
 */
#include "report/Template.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "report/ReportErrors.h"

namespace report {

namespace {

// A piece of a line with its quotes already removed; equals is a position in that stripped text.
// For font="Arial Narrow" the text is font=Arial Narrow, equals is 4 and quoted is true, so key()
// is font and value() is Arial Narrow. A wholly quoted "a=b" has no key.
struct Token {
    QString text;
    qsizetype equals = -1;  // position of a "=" outside quotes
    bool quoted = false;
    // Keys are lowered to compare without regard to case, while values keep theirs. Without "="
    // the key is empty and value() is the whole text.
    QString key() const { return equals < 0 ? QString() : text.left(equals).toLower(); }
    QString value() const { return equals < 0 ? text : text.mid(equals + 1); }
};

// Holds only the file and line for messages; the reading methods return their results or write
// into the item they are given.
class LineParser {
public:
    LineParser(const QString& file, int line) : file_(file), line_(line) {}

    [[noreturn]] void fail(const QString& why) const {
        throw reportError(
            kTemplateInvalid,
            QStringLiteral("Report template \"%1\", line %2: %3").arg(file_).arg(line_).arg(why));
    }

    // Blanks separate tokens except inside quotes, and quoted and bare parts that touch form a
    // single token. An empty pair of quotes still yields a token, with empty text and quoted set,
    // so a blank literal can be told from a missing one.
    QList<Token> tokens(const QString& text) const {
        QList<Token> list;
        qsizetype i = 0;
        while (i < text.size()) {
            while (i < text.size() && text[i].isSpace())
                ++i;
            if (i >= text.size())
                break;
            Token token;
            while (i < text.size() && !text[i].isSpace()) {
                if (text[i] == QLatin1Char('"')) {
                    token.quoted = true;
                    ++i;
                    for (;;) {
                        if (i >= text.size())
                            fail(QStringLiteral("closing quote missing"));
                        if (text[i] == QLatin1Char('"')) {
                            // A doubled quote inside quotes stands for one: "5"" x" gives 5" x.
                            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                                token.text += QLatin1Char('"');
                                i += 2;
                                continue;
                            }
                            ++i;
                            break;
                        }
                        token.text += text[i++];
                    }
                    continue;
                }
                // Only the first "=" counts, and only before any quoted part. The position is
                // taken before the sign is added to the text, so it is the index of "=" itself.
                if (text[i] == QLatin1Char('=') && token.equals < 0 && !token.quoted)
                    token.equals = token.text.size();
                token.text += text[i++];
            }
            list.append(token);
        }
        return list;
    }

    // Allows negative values, as positions and steps may be. Callers that need a narrower range,
    // such as a size above 0, check it themselves afterwards.
    double number(const QString& text, const QString& what) const {
        bool ok = false;
        const double value = text.toDouble(&ok);
        if (!ok || value < -1000 || value > 2000)
            fail(QStringLiteral("%1 \"%2\" is not a number of millimetres").arg(what, text));
        return value;
    }

    // Both limits are allowed values. Text such as 2.5 is refused, not rounded.
    int whole(const QString& text, const QString& what, int low, int high) const {
        bool ok = false;
        const int value = text.toInt(&ok);
        if (!ok || value < low || value > high)
            fail(QStringLiteral("%1 \"%2\" is not a whole number from %3 to %4")
                     .arg(what, text)
                     .arg(low)
                     .arg(high));
        return value;
    }

    // {TABLE.COLUMN} or @NAME into the item.
    void source(const Token& token, TemplateItem& item, bool allowFormula) const {
        // A "#" is accepted in column and formula names, where parse() replaces it by the number
        // of the copy, but not in a table name.
        static const QRegularExpression column(
            QStringLiteral("^\\{([A-Za-z_][A-Za-z0-9_]*)\\.([A-Za-z_][A-Za-z0-9_#]*)\\}$"));
        static const QRegularExpression formula(QStringLiteral("^@([A-Za-z_][A-Za-z0-9_#]*)$"));
        // Quotes are checked before the patterns, so a quoted "@NAME" is plain text and not a
        // formula.
        if (token.quoted) {
            item.source = TemplateItem::Literal;
            item.text = token.text;
            return;
        }
        if (const QRegularExpressionMatch m = column.match(token.text); m.hasMatch()) {
            item.source = TemplateItem::Column;
            item.table = m.captured(1);
            item.text = m.captured(2);
            return;
        }
        // Columns of the detail band pass allowFormula as false, so there an @NAME falls through
        // to the error.
        if (const QRegularExpressionMatch m = formula.match(token.text);
            allowFormula && m.hasMatch()) {
            item.source = TemplateItem::Formula;
            item.text = m.captured(1);
            return;
        }
        fail(QStringLiteral("\"%1\" is not %2")
                 .arg(token.text, allowFormula ? QStringLiteral("@NAME or {TABLE.COLUMN}")
                                               : QStringLiteral("{TABLE.COLUMN}")));
    }

    // Options after the position and source; returns the repeat count and step.
    std::pair<int, double> options(const QList<Token>& list, qsizetype from,
                                   TemplateItem& item) const {
        // These defaults mean a single copy. The item arrives with the default font already set,
        // and options found here overwrite it.
        int repeat = 1;
        double step = 0;
        for (qsizetype i = from; i < list.size(); ++i) {
            const Token& t = list[i];
            const QString key = t.key();
            const QString flag = t.text.toLower();
            // A bare word is a flag. A quoted text without a key skips this branch, matches none
            // of the keys below and is refused as an unknown option.
            if (key.isEmpty() && !t.quoted) {
                if (flag == QLatin1String("bold"))
                    item.bold = true;
                else if (flag == QLatin1String("italic"))
                    item.italic = true;
                else if (flag == QLatin1String("sum"))
                    item.sum = true;
                // Older templates chose between breaking and cutting; every box breaks now.
                else if (flag == QLatin1String("wrap") || flag == QLatin1String("clip"))
                    continue;
                else
                    fail(QStringLiteral("unknown option \"%1\"").arg(t.text));
            } else if (key == QLatin1String("font")) {
                item.fontName = t.value();
            } else if (key == QLatin1String("size")) {
                item.fontSize = number(t.value(), QStringLiteral("size"));
                // number() accepts up to 2000, too much for a font, so the size is limited again
                // here.
                if (item.fontSize <= 0 || item.fontSize > 200)
                    fail(QStringLiteral("size \"%1\" is not a font size").arg(t.value()));
            } else if (key == QLatin1String("align")) {
                const QString a = t.value().toLower();
                if (a == QLatin1String("left"))
                    item.align = TemplateItem::Left;
                else if (a == QLatin1String("right"))
                    item.align = TemplateItem::Right;
                else if (a == QLatin1String("center") || a == QLatin1String("centre"))
                    item.align = TemplateItem::Center;
                else
                    fail(QStringLiteral("align must be left, right or center"));
            } else if (key == QLatin1String("width")) {
                item.width = number(t.value(), QStringLiteral("width"));
            } else if (key == QLatin1String("height")) {
                item.height = number(t.value(), QStringLiteral("height"));
                // Unlike a position, a height given on an item must be above 0.
                if (item.height <= 0)
                    fail(QStringLiteral("height \"%1\" is not above 0").arg(t.value()));
            } else if (key == QLatin1String("min")) {
                item.minSize = number(t.value(), QStringLiteral("min"));
                if (item.minSize <= 0 || item.minSize > 200)
                    fail(QStringLiteral("min \"%1\" is not a font size").arg(t.value()));
            } else if (key == QLatin1String("lines")) {
                item.lines = whole(t.value(), QStringLiteral("lines"), 1, 500);
            } else if (key == QLatin1String("repeat")) {
                repeat = whole(t.value(), QStringLiteral("repeat"), 1, 500);
            } else if (key == QLatin1String("dy")) {
                step = number(t.value(), QStringLiteral("dy"));
            } else {
                fail(QStringLiteral("unknown option \"%1\"").arg(t.text));
            }
        }
        // The repeat count and step belong to the line rather than to one item, so they go back to
        // parse(), which makes the copies.
        return {repeat, step};
    }

private:
    QString file_;
    int line_;
};

// Gives 0 for an unknown paper, which parse() refuses. Names may share a number, as letter and
// carta do, and a number written directly is taken as it stands: "page 9" equals "page a4".
int paperNumber(const QString& name) {
    static const std::pair<const char*, int> kNames[] = {
        {"a4", 9},     {"letter", 1},  {"carta", 1}, {"legal", 5},
        {"folio", 14}, {"oficio", 14}, {"a3", 8},    {"a5", 11}};
    for (const auto& [n, number] : kNames) {
        if (name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
            return number;
    }
    bool ok = false;
    const int number = name.toInt(&ok);
    return ok ? number : 0;
}

}  // namespace

Template Template::load(const QString& path) {
    QFile file(path);
    // A folder at that path also counts as not found. A file that exists but cannot be opened
    // raises the same error number with the system's reason.
    if (!QFileInfo(path).isFile())
        throw reportError(kTemplateNotFound,
                          QStringLiteral("Report template \"%1\" not found").arg(path));
    if (!file.open(QIODevice::ReadOnly))
        throw reportError(kTemplateNotFound, QStringLiteral("Report template \"%1\" cannot be "
                                                            "read: %2")
                                                 .arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    QString text = QString::fromUtf8(bytes);
    // Bytes that are not valid UTF-8 decode to the replacement character. A lone byte F3 before a
    // plain letter is such a case, and one is enough to have the whole file read again as Latin-1,
    // where it is "ó". That second reading cannot fail, as Latin-1 gives each byte a character.
    if (text.contains(QChar::ReplacementCharacter))  // written in the Windows code page
        text = QString::fromLatin1(bytes);
    return parse(text, path);
}

// Opens nothing: file serves for messages and is kept in the result, so the text may come from
// elsewhere.
Template Template::parse(const QString& text, const QString& file) {
    Template result;
    result.file = file;
    // In force until the first font line, for templates that have none.
    QString defaultFont = QStringLiteral("Courier New");
    double defaultSize = 9;
    bool defaultBold = false;
    bool defaultItalic = false;
    // At most one of inDetail and inHeader is true, since neither band may open inside the other.
    // sawHeader stays true after the band ends, to refuse a second one.
    bool inDetail = false;
    bool inHeader = false;
    bool sawHeader = false;
    bool sawPage = false;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int n = 0; n < lines.size(); ++n) {
        // Trimming also drops the carriage return of Windows line ends. Only a leading # or ;
        // makes a comment; later in the line they are ordinary characters. Skipped lines still
        // count, so line numbers in errors match the file.
        const QString raw = lines[n].trimmed();
        if (raw.isEmpty() || raw.startsWith(QLatin1Char('#')) || raw.startsWith(QLatin1Char(';')))
            continue;
        LineParser p(file, n + 1);
        const QList<Token> t = p.tokens(raw);
        // At least one token exists here, because blank lines were skipped above.
        const QString keyword = t.first().text.toLower();
        // The count includes the keyword, the message does not: need(4) on a short text line says
        // it needs 3 values.
        const auto need = [&](qsizetype count) {
            if (t.size() < count)
                p.fail(QStringLiteral("\"%1\" needs %2 values").arg(keyword).arg(count - 1));
        };
        if (keyword == QLatin1String("page")) {
            need(2);
            if (t.size() > 3)
                p.fail(QStringLiteral("page takes a paper and an orientation"));
            result.paperSize = paperNumber(t[1].text);
            if (result.paperSize <= 0)
                p.fail(QStringLiteral("unknown paper \"%1\"").arg(t[1].text));
            // Without a second value the orientation stays as it was.
            if (t.size() == 3) {
                const QString o = t[2].text.toLower();
                if (o == QLatin1String("portrait"))
                    result.orientation = 1;
                else if (o == QLatin1String("landscape"))
                    result.orientation = 2;
                else
                    p.fail(QStringLiteral("orientation must be portrait or landscape"));
            }
            sawPage = true;
        } else if (keyword == QLatin1String("font")) {
            need(3);
            defaultFont = t[1].text;
            defaultSize = p.number(t[2].text, QStringLiteral("size"));
            if (defaultSize <= 0 || defaultSize > 200)
                p.fail(QStringLiteral("\"%1\" is not a font size").arg(t[2].text));
            // Reset first, so that bold or italic from an earlier font line does not carry over.
            defaultBold = false;
            defaultItalic = false;
            for (qsizetype i = 3; i < t.size(); ++i) {
                if (t[i].text.compare(QLatin1String("bold"), Qt::CaseInsensitive) == 0)
                    defaultBold = true;
                else if (t[i].text.compare(QLatin1String("italic"), Qt::CaseInsensitive) == 0)
                    defaultItalic = true;
                else
                    p.fail(QStringLiteral("unknown option \"%1\"").arg(t[i].text));
            }
        } else if (keyword == QLatin1String("text") || keyword == QLatin1String("field") ||
                   keyword == QLatin1String("column")) {
            const bool column = keyword == QLatin1String("column");
            // One comparison covers both mistakes: a column outside the band, and a text or field
            // inside it.
            if (column != inDetail)
                p.fail(column
                           ? QStringLiteral("column outside a detail band")
                           : QStringLiteral("%1 inside a detail band (use column)").arg(keyword));
            // A column line has no y, so it needs one token less and its source stands one place
            // earlier.
            need(column ? 3 : 4);
            TemplateItem item;
            // Defaults go in before the options are read, so an item can choose another font or
            // size. It can add bold or italic but not switch off a default one.
            item.fontName = defaultFont;
            item.fontSize = defaultSize;
            item.bold = defaultBold;
            item.italic = defaultItalic;
            item.line = n + 1;
            item.x = p.number(t[1].text, QStringLiteral("x"));
            const qsizetype sourceAt = column ? 2 : 3;
            if (!column)
                item.y = p.number(t[2].text, QStringLiteral("y"));
            if (keyword == QLatin1String("text") && !t[sourceAt].quoted)
                p.fail(QStringLiteral("text needs a quoted text"));
            if (keyword != QLatin1String("text") && t[sourceAt].quoted)
                p.fail(QStringLiteral("%1 needs @NAME or {TABLE.COLUMN}").arg(keyword));
            p.source(t[sourceAt], item, !column);
            qsizetype optionsAt = sourceAt + 1;
            // Unquoted tokens that start with @ or { and have no "=" continue the source; the
            // first other token starts the options. In "field 10 20 @A {T.B} bold" the source is
            // at 3, {T.B} becomes one more part, and options start at 5.
            for (; optionsAt < t.size() && !t[optionsAt].quoted && t[optionsAt].equals < 0 &&
                   (t[optionsAt].text.startsWith(QLatin1Char('@')) ||
                    t[optionsAt].text.startsWith(QLatin1Char('{')));
                 ++optionsAt) {
                // A scratch item, used only so that source() can read the part; its source, text
                // and table are kept and the rest is dropped.
                TemplateItem more;
                p.source(t[optionsAt], more, !column);
                item.parts.append({more.source, more.text, more.table});
            }
            const auto [repeat, step] = p.options(t, optionsAt, item);
            if (column) {
                if (repeat != 1)
                    p.fail(QStringLiteral("a column cannot repeat"));
                // result.detail is set whenever inDetail is true, as the detail line stores the
                // band before raising the flag, so it can be used here without a test.
                if (item.table.compare(result.detail->table, Qt::CaseInsensitive) != 0)
                    p.fail(QStringLiteral("a column of the band must be of its table \"%1\"")
                               .arg(result.detail->table));
                result.detail->columns.append(item);
                continue;
            }
            // Without a "#" or a step, the copies would be identical and lie on top of each other.
            if (repeat > 1 && !item.text.contains(QLatin1Char('#')) && step == 0)
                p.fail(QStringLiteral("repeat needs # in the name or a dy"));
            if (repeat > 1)
                item.pitch = step;
            // Numbering starts at 1: y = 50 with @ITEM#, repeat=3 and dy=5 gives ITEM1 at 50,
            // ITEM2 at 55 and ITEM3 at 60. Without repeat the loop still runs once, so a "#" in a
            // name or a quoted text becomes 1. Copies go to the report header while it is open,
            // otherwise to the page's items.
            for (int k = 1; k <= repeat; ++k) {
                TemplateItem copy = item;
                copy.text.replace(QLatin1Char('#'), QString::number(k));
                for (TemplateItem::Part& part : copy.parts)
                    part.text.replace(QLatin1Char('#'), QString::number(k));
                copy.y = item.y + step * (k - 1);
                (inHeader ? result.reportHeader : result.items).append(copy);
            }
        } else if (keyword == QLatin1String("header")) {
            if (inDetail || inHeader)
                p.fail(QStringLiteral("header inside a %1")
                           .arg(inDetail ? QStringLiteral("detail band")
                                         : QStringLiteral("report header")));
            if (sawHeader)
                p.fail(QStringLiteral("a template has one report header"));
            for (qsizetype i = 1; i < t.size(); ++i) {
                if (t[i].key() != QLatin1String("height"))
                    p.fail(
                        QStringLiteral("unknown or invalid header setting \"%1\"").arg(t[i].text));
                result.reportHeaderHeight = p.number(t[i].value(), QStringLiteral("height"));
                // Zero is allowed here, unlike the height of an item.
                if (result.reportHeaderHeight < 0)
                    p.fail(QStringLiteral("height \"%1\" is below 0").arg(t[i].value()));
            }
            inHeader = true;
            sawHeader = true;
        } else if (keyword == QLatin1String("detail")) {
            if (inHeader)
                p.fail(QStringLiteral("detail inside a report header"));
            // The second test still holds after the band has ended, which is what refuses another
            // one later in the file.
            if (inDetail || result.detail)
                p.fail(QStringLiteral("a template has one detail band"));
            need(2);
            // Shared by the table, link, order, grouporder and group names. No "#" is allowed,
            // since nothing in a detail line is repeated.
            static const QRegularExpression name(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
            DetailBand band;
            band.table = t[1].text;
            if (t[1].quoted || !name.match(band.table).hasMatch())
                p.fail(QStringLiteral("\"%1\" is not a table name").arg(band.table));
            // Remembers that top was given; its value alone could not tell, as 0 and negative
            // positions are accepted.
            bool top = false;
            for (qsizetype i = 2; i < t.size(); ++i) {
                const QString key = t[i].key();
                const QString value = t[i].value();
                if (key == QLatin1String("top")) {
                    band.top = p.number(value, QStringLiteral("top"));
                    top = true;
                } else if (key == QLatin1String("height")) {
                    band.height = p.number(value, QStringLiteral("height"));
                } else if (key == QLatin1String("bottom")) {
                    band.bottom = p.number(value, QStringLiteral("bottom"));
                } else if (key == QLatin1String("rows")) {
                    band.rows = p.whole(value, QStringLiteral("rows"), 1, 1000);
                } else if ((key == QLatin1String("link") || key == QLatin1String("order") ||
                            key == QLatin1String("grouporder")) &&
                           name.match(value).hasMatch()) {
                    (key == QLatin1String("link")    ? band.link
                     : key == QLatin1String("order") ? band.order
                                                     : band.groupOrder) = value;
                } else if (key == QLatin1String("group")) {
                    // "group=A,B" gives two columns. A comma at the end leaves an empty name,
                    // which the pattern refuses.
                    band.group = value.split(QLatin1Char(','));
                    for (const QString& column : std::as_const(band.group)) {
                        if (!name.match(column).hasMatch())
                            p.fail(QStringLiteral("\"%1\" is not a column name").arg(column));
                    }
                } else {
                    // A link, order or grouporder whose value is not a plain name also ends here,
                    // because its branch tests the name as part of its condition. So does a word
                    // without "=", whose key is empty.
                    p.fail(
                        QStringLiteral("unknown or invalid detail setting \"%1\"").arg(t[i].text));
                }
            }
            if (!top)
                p.fail(QStringLiteral("detail needs top="));
            // Stored at the opening line rather than at its end, because the column lines that
            // follow append to it.
            result.detail = band;
            inDetail = true;
        } else if (keyword == QLatin1String("end")) {
            if (!inDetail && !inHeader)
                p.fail(QStringLiteral("end without detail or header"));
            // Closes whichever band is open; both flags can be cleared, as only one was set.
            inDetail = false;
            inHeader = false;
        } else {
            p.fail(QStringLiteral("unknown keyword \"%1\"").arg(t.first().text));
        }
    }
    // A missing end shows only once the text runs out, so the error names the last line.
    if (inDetail)
        LineParser(file, int(lines.size())).fail(QStringLiteral("detail band without end"));
    if (inHeader)
        LineParser(file, int(lines.size())).fail(QStringLiteral("report header without end"));
    // Checked after the lines, so a text with an unreadable line reports that line first. An empty
    // text ends here.
    if (!sawPage)
        LineParser(file, 1).fail(QStringLiteral("no page line: not a report template"));
    return result;
}

// Names come in order of first appearance, header first, each listed once; spellings that differ
// in case count as different. Any "#" has already been replaced by its number. Detail columns are
// left out because parse() admits no formula there.
QStringList Template::formulaNames() const {
    QStringList names;
    const auto add = [&names](TemplateItem::Source source, const QString& name) {
        if (source == TemplateItem::Formula && !names.contains(name))
            names.append(name);
    };
    for (const TemplateItem& item : reportHeader + items) {
        add(item.source, item.text);
        for (const TemplateItem::Part& part : item.parts)
            add(part.source, part.text);
    }
    return names;
}

}  // namespace report
