/*
 * Reads and writes text files through two separate paths. A reading stream decodes the whole file
 * into text_ and moves pos_ through it; a writing or appending stream encodes each piece and sends
 * it to the device output() picks. Writing goes to a QSaveFile that takes the file's place only
 * when close() commits it, appending goes straight to file_. The destructor closes too but
 * swallows the error, so a caller that must know whether the file was saved has to call close()
 * itself.
 */
#include "files/TextStream.h"

#include <QFileInfo>

#include "vb/VbError.h"

namespace murrowin {

namespace {

[[noreturn]] void raise(long number, const QString& description = QString()) {
    throw vb::Error(number, description.isEmpty() ? vb::standardDescription(number) : description);
}

constexpr long kBadFileMode = 54;
constexpr long kInputPastEnd = 62;
constexpr long kDeviceIoError = 57;

// Why a file could not be opened, in the runtime's numbers.
[[noreturn]] void raiseOpenFailure(const QString& path) {
    const QFileInfo info(path);
    if (path.isEmpty())
        raise(vb::kBadFileName);
    // The order of the tests picks the number: a folder's own name gives 70 before its parent is
    // looked at, and a missing parent gives 76. Whatever remains is put down to permission.
    if (info.isDir())
        raise(vb::kPermissionDenied);
    if (!QFileInfo(info.absolutePath()).isDir())
        raise(vb::kPathNotFound);
    raise(vb::kPermissionDenied);
}

}  // namespace

TextStream::TextStream(const QString& path, int mode) : file_(path), mode_(mode) {}

TextStream::~TextStream() {
    // An exception leaving a destructor would end the program.
    try {
        close();
    } catch (const vb::Error&) {
        // A stream nobody closed: what it wrote could not replace the file, which stays.
    }
}

void TextStream::openReplacing(const QString& path) {
    // A file the user may not write stays refused, as writing it in place would be.
    const QFileInfo info(path);
    if (info.exists() && !info.isWritable())
        raiseOpenFailure(path);
    replacing_ = std::make_unique<QSaveFile>(path);
    // A folder that takes no new file (only the existing one may be written) is written in
    // place, as before.
    replacing_->setDirectWriteFallback(true);
    if (!replacing_->open(QIODevice::WriteOnly)) {
        replacing_.reset();
        raiseOpenFailure(path);
    }
}

QIODevice& TextStream::output() {
    if (replacing_)
        return *replacing_;
    // After a writing stream is closed this is the file_ it never opened, so a later write fails
    // with 57.
    return file_;
}

std::unique_ptr<TextStream> TextStream::open(const QString& path, int mode,
                                             encoding::Encoding encoding) {
    if (mode != Reading && mode != Writing && mode != Appending)
        raise(vb::kInvalidProcedureCall);
    // The constructor is private, out of make_unique's reach. The pointer already owns the stream,
    // so each raise below frees it.
    std::unique_ptr<TextStream> stream(new TextStream(path, mode));
    stream->encoding_ = encoding;
    if (path.isEmpty() || QFileInfo(path).isDir())
        raiseOpenFailure(path);
    if (mode == Reading) {
        // Create when missing, then read it whole.
        if (!QFileInfo::exists(path)) {
            // Closed at the end of this block, before file_ opens the now empty file.
            QFile created(path);
            if (!created.open(QIODevice::WriteOnly))
                raiseOpenFailure(path);
        }
        if (!stream->file_.open(QIODevice::ReadOnly))
            raiseOpenFailure(path);
        encoding::Decoded decoded = encoding::decode(stream->file_.readAll());
        stream->text_ = std::move(decoded.text);
        // The encoding found in the file overrides the one the caller passed.
        stream->encoding_ = decoded.encoding;
        return stream;
    }
    if (mode == Appending && QFileInfo::exists(path)) {
        QFile existing(path);
        // An unreadable file counts as empty here and keeps the encoding asked for; the open below
        // decides whether appending works.
        const QByteArray bytes =
            existing.open(QIODevice::ReadOnly) ? existing.readAll() : QByteArray();
        // A UTF-8 file stays UTF-8; any other is written in the encoding asked for.
        if (encoding::decode(bytes).encoding == encoding::Encoding::Utf8)
            stream->encoding_ = encoding::Encoding::Utf8;
    }
    if (mode == Writing) {
        stream->openReplacing(path);
        return stream;
    }
    // Append also creates a missing file.
    if (!stream->file_.open(QIODevice::WriteOnly | QIODevice::Append))
        raiseOpenFailure(path);
    return stream;
}

std::unique_ptr<TextStream> TextStream::create(const QString& path, encoding::Encoding encoding) {
    std::unique_ptr<TextStream> stream(new TextStream(path, Writing));
    stream->encoding_ = encoding;
    if (path.isEmpty() || QFileInfo(path).isDir())
        raiseOpenFailure(path);
    stream->openReplacing(path);
    return stream;
}

void TextStream::requireMode(bool reading) const {
    // Appending counts as writing: anything but Reading fails when reading is true.
    if (reading != (mode_ == Reading))
        raise(kBadFileMode, QStringLiteral("Bad file mode"));
}

bool TextStream::atEndOfLine() const {
    requireMode(true);
    if (pos_ >= text_.size())
        return true;
    const QChar c = text_.at(pos_);
    return c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

QString TextStream::readLine() {
    requireMode(true);
    if (pos_ >= text_.size())
        raise(kInputPastEnd, QStringLiteral("Input past end of file"));
    // With "ab\r\ncd" at position 0, end stops at 2, the line is "ab" and pos_ moves to 4. CR is
    // skipped before LF so that the pair counts as one break.
    qsizetype end = pos_;
    while (end < text_.size() && text_.at(end) != QLatin1Char('\n') &&
           text_.at(end) != QLatin1Char('\r'))
        ++end;
    const QString line = text_.mid(pos_, end - pos_);
    pos_ = end;
    if (pos_ < text_.size() && text_.at(pos_) == QLatin1Char('\r'))
        ++pos_;
    if (pos_ < text_.size() && text_.at(pos_) == QLatin1Char('\n'))
        ++pos_;
    return line;
}

QString TextStream::readAll() {
    requireMode(true);
    // At the end this gives "", where readLine raises 62.
    const QString rest = text_.mid(pos_);
    pos_ = text_.size();
    return rest;
}

void TextStream::write(const QString& text) {
    requireMode(false);
    const QByteArray bytes = encoding::encode(text, encoding_);
    // Counted in encoded bytes, not characters: "é" is one character but two bytes in UTF-8.
    if (output().write(bytes) != bytes.size())
        raise(kDeviceIoError, QStringLiteral("Device I/O error"));
}

void TextStream::close() {
    if (replacing_) {
        // Taken out of the member before the commit, so that after a failure a second close(),
        // such as the destructor's, does not commit again.
        const std::unique_ptr<QSaveFile> done = std::move(replacing_);
        if (!done->commit())
            raise(kDeviceIoError, QStringLiteral("Device I/O error"));
        return;
    }
    // Reached by reading and appending streams; closing twice does nothing.
    if (file_.isOpen()) {
        file_.flush();
        file_.close();
    }
}

}  // namespace murrowin
