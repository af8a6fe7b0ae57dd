#pragma once

#include <QObject>
#include <QString>

namespace wendrick {

// The entry class "Wendrick.Aplicacion". Members, in the order of the interface (late-bound,
// callers spell them with their accents): TamañoFuente = 16-bit whole number, Impresora = text,
// Ubicación = text, Mostrar. The three values are only stored: the print library's own settings
// choose printer and paper. Mostrar shows the declaration window modally and returns when it
// closes; it traps no errors of its own.
class Aplicacion : public QObject {
    Q_OBJECT
    Q_PROPERTY(qint16 TamanoFuente READ tamanoFuente WRITE setTamanoFuente)
    Q_PROPERTY(QString Impresora READ impresora WRITE setImpresora)
    Q_PROPERTY(QString Ubicacion READ ubicacion WRITE setUbicacion)
public:
    Aplicacion() = default;

    Q_INVOKABLE void Mostrar();

    qint16 tamanoFuente() const;
    void setTamanoFuente(qint16 value);
    QString impresora() const;
    void setImpresora(const QString& value);
    QString ubicacion() const;
    // Kept followed by "\" unless it ends with one.
    void setUbicacion(const QString& value);
};

QObject* createClass(const QString& className);

}  // namespace wendrick
