#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "PlatformExport.h"

namespace COMEX_PLATFORM_EXPORT ini {

// One INI file as its lines, each kept with its own line end, so that changing one value
// gives back every other byte of the file as it was. Parsing follows the Windows profile
// functions: "[name]" opens a section (the name stops at the first "]", or with the line when
// it has none; blanks trimmed), a line
// whose first non-blank character is ";" is a comment, "name=value" is a key (split at the
// first "="; "=value" is the key with the empty name), anything else and everything before
// the first section is ignored. Section
// and key names compare without regard to case; of repeated sections or keys the first
// counts.
class IniDocument {
public:
    enum class Encoding { Utf8Bom, Windows1252 };

    // UTF-8 when the bytes start with its byte-order mark (kept), else Windows-1252.
    static IniDocument fromBytes(const QByteArray& bytes);
    QByteArray toBytes() const;
    Encoding encoding() const { return encoding_; }
    // Turns the document into UTF-8 with its byte-order mark: every line decodes to the same
    // text as before, now in bytes that can hold any character.
    void convertToUtf8();

    // The value as the profile functions give it: blanks trimmed, then one pair of
    // matching surrounding quotes (" or ') removed. False when section or key is missing.
    bool value(const QString& section, const QString& key, QString* out) const;
    QStringList sectionNames() const;
    QStringList keys(const QString& section) const;

    // Sets the value, adding the key at the end of its section, or the section at the end
    // of the file. A value whose blanks or quotes reading would strip is written between
    // double quotes so that it reads back unchanged. The names and value must pass
    // validName()/validValue().
    void set(const QString& section, const QString& key, const QString& value);
    // True when something was removed.
    bool removeKey(const QString& section, const QString& key);
    bool removeSection(const QString& section);

    // Names that a line of the file can hold and give back: not blank, no line break or
    // NUL; a section holds no "]"; a key holds no "=" and does not start with ";" or "[".
    static bool validSection(const QString& name);
    static bool validKey(const QString& name);
    // A value must not hold a line break or NUL: the rest would become lines of their own.
    static bool validValue(const QString& value);

private:
    struct Line {
        QString text;
        QString end;     // "\r\n", "\n", "\r", or "" for a last line without one
        QByteArray raw;  // the line's bytes as read, end included; null once changed
    };
    struct Section {
        QString name;
        QStringList keys;                // first spelling, file order
        QHash<QString, QString> values;  // folded key -> value
    };

    void index();
    int findHeader(const QString& section) const;
    int sectionEnd(int header) const;
    int findKey(int header, const QString& key) const;
    QString newline() const;

    QList<Line> lines_;
    Encoding encoding_ = Encoding::Windows1252;
    // Read view, rebuilt after every change.
    QList<Section> sections_;
    QHash<QString, int> sectionIndex_;  // folded name -> position in sections_
};

}  // namespace ini
