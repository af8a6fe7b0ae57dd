#include "files/clManejo.h"

#include "files/TextStream.h"
#include "paths/Paths.h"
#include "vb/VbError.h"

namespace murrowin {

namespace {

// The name runtime errors raised inside the component carry.
const QString kComponent = QStringLiteral("MurrowinxDLL");

vb::Error placed(const vb::Error& e, const QString& place) {
    const QString source = e.source().isEmpty() ? kComponent : e.source();
    return e.withSource(place + QStringLiteral("::") + source);
}

template <typename F>
auto raisingAsComponent(F&& f) {
    try {
        return f();
    } catch (const vb::Error& e) {
        if (e.source().isEmpty())
            throw e.withSource(kComponent);
        throw;
    }
}

}  // namespace

clManejo::clManejo(QObject* parent) : QObject(parent) {}

// A stream still open closes with its object (a write that cannot be finished leaves the
// file as it was).
clManejo::~clManejo() = default;

void clManejo::Abrir_Archivo(int Modo) {
    // A new open releases the earlier stream first; a failure leaves nothing open.
    stream_.reset();
    try {
        stream_ = TextStream::open(paths::resolve(path_), Modo);
    } catch (const vb::Error& e) {
        throw placed(e, QStringLiteral("murrowinxdll.clManejo.abrir_archivo"));
    }
}

QVariant clManejo::Crear_Archivo() {
    stream_.reset();
    try {
        stream_ = TextStream::create(paths::resolve(path_));
    } catch (const vb::Error& e) {
        throw placed(e, QStringLiteral("CLASSFILE.CREARARCHIVO"));
    }
    return QVariant();
}

void clManejo::Cerrar_Archivo() {
    if (stream_) {
        // Closing a writing stream puts what it wrote in place of the file: its failure is
        // the caller's to hear.
        const std::unique_ptr<TextStream> closing = std::move(stream_);
        raisingAsComponent([&closing] { closing->close(); });
    }
}

bool clManejo::FindeArchivo() const {
    if (!stream_)
        return false;
    return raisingAsComponent([this] { return stream_->atEndOfLine(); });
}

QString clManejo::LeerLinea() {
    if (!stream_)
        return QString();
    return raisingAsComponent([this] { return stream_->readLine(); });
}

QString clManejo::LeerTodo() {
    if (!stream_)
        return QString();
    return raisingAsComponent([this] { return stream_->readAll(); });
}

void clManejo::Escribir(const QString& Valor) {
    if (stream_)
        raisingAsComponent([&] { stream_->write(Valor); });
}

void clManejo::EscribirCR(const QString& Valor) {
    if (stream_)
        raisingAsComponent([&] { stream_->write(Valor + QStringLiteral("\r\n")); });
}

}  // namespace murrowin
