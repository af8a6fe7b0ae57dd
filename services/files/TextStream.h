#pragma once

#include <QFile>
#include <QSaveFile>
#include <QString>
#include <memory>

#include "files/TextEncoding.h"

namespace murrowin {

// One open text file, read or written the way the scripting runtime's text streams behave
// for the system's code: a reading stream takes the whole file at once (the files are
// small, and a clerk waits on each line otherwise); a writing stream writes through.
// Errors: vb::Error with the runtime's numbers (54 wrong mode, 62 past the end, ...) and no
// source; the caller names itself.
class TextStream {
public:
    enum Mode { Reading = 1, Writing = 2, Appending = 8 };

    // Opens `path` (already resolved) in `mode`, creating an empty file when it is missing.
    // Writing empties the file and writes in `encoding` (Windows-1252 unless the caller needs
    // another, such as ISO-8859-1 for an HTML page that declares it); appending keeps the file
    // and writes after it in the file's own encoding (`encoding` for an empty one).
    static std::unique_ptr<TextStream> open(
        const QString& path, int mode,
        encoding::Encoding encoding = encoding::Encoding::Windows1252);
    // Creates `path`, replacing an existing file, and opens it for writing in `encoding`.
    // Writing (here and through open) goes to a new file that replaces the old one when the
    // stream closes: until then, and when the program ends first, the old file stays whole.
    static std::unique_ptr<TextStream> create(
        const QString& path, encoding::Encoding encoding = encoding::Encoding::Windows1252);

    ~TextStream();
    TextStream(const TextStream&) = delete;
    TextStream& operator=(const TextStream&) = delete;

    // True when the next character is a line break, or nothing is left to read.
    bool atEndOfLine() const;
    // The next line without its break (CR LF, LF or CR); raises 62 at the end.
    QString readLine();
    // The rest of the file; "" at the end.
    QString readAll();
    void write(const QString& text);
    void close();

private:
    TextStream(const QString& path, int mode);
    void requireMode(bool reading) const;

    // Opens the writing stream that replaces the file when it closes.
    void openReplacing(const QString& path);
    QIODevice& output();

    QFile file_;
    std::unique_ptr<QSaveFile> replacing_;  // a writing stream's new file
    int mode_;
    encoding::Encoding encoding_ = encoding::Encoding::Windows1252;
    QString text_;  // what a reading stream has left to give
    qsizetype pos_ = 0;
};

}  // namespace murrowin
