#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <memory>

namespace murrowin {

class TextStream;

// A handle on one text file: set its path, open or create it, read it by lines or whole,
// write to it, close it. Files are written in Windows-1252, the code page of the programs
// that read them, and read as Windows-1252 unless they start with a UTF-8 byte-order mark
// (appending to such a file keeps it UTF-8). Paths may be written with "\" and in any letter case.
//
// Errors: vb::Error. Abrir_Archivo and Crear_Archivo put their own place before the source
// received; the other members raise the stream's errors as they come (54 "Bad file mode" for
// the wrong direction, 62 "Input past end of file" reading a line past the end).
class clManejo : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool Archivo_Estado READ Archivo_Estado)
    Q_PROPERTY(QString Ubicacion_Archivo READ Ubicacion_Archivo WRITE setUbicacion_Archivo)
    Q_PROPERTY(bool FindeArchivo READ FindeArchivo)
    Q_PROPERTY(QString LeerLinea READ LeerLinea)
    Q_PROPERTY(QString LeerTodo READ LeerTodo)

public:
    explicit clManejo(QObject* parent = nullptr);
    ~clManejo() override;

    // True while a stream obtained by Abrir_Archivo or Crear_Archivo is open.
    bool Archivo_Estado() const { return stream_ != nullptr; }
    QString Ubicacion_Archivo() const { return path_; }
    void setUbicacion_Archivo(const QString& value) { path_ = value; }

    // Opens the file at the path: 1 reading, 2 writing (emptied), 8 appending; a missing file
    // is created empty. Opening again replaces the open stream.
    Q_INVOKABLE void Abrir_Archivo(int Modo);
    // Creates the file at the path, replacing an existing one, open for writing. Returns
    // Empty.
    Q_INVOKABLE QVariant Crear_Archivo();
    Q_INVOKABLE void Cerrar_Archivo();

    // The reading and writing members do nothing (or give "" / false) while nothing is open.
    // FindeArchivo: the next character is a line break (or nothing is left).
    bool FindeArchivo() const;
    QString LeerLinea();
    // The rest of the file; "" for an empty file or at its end.
    QString LeerTodo();
    Q_INVOKABLE void Escribir(const QString& Valor);
    // The text followed by CR LF.
    Q_INVOKABLE void EscribirCR(const QString& Valor);

private:
    QString path_;
    std::unique_ptr<TextStream> stream_;
};

}  // namespace murrowin
