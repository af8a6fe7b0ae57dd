#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

namespace mendrix {

// The entry class "Mendrix.clMain". A caller creates it by identifier, sets its properties,
// may hand it the host product's three connections with Coneccion and calls Mostrar, which
// shows the import sheet (TipoDespacho 0) or the export sheet (1) modally and returns when it
// closes. Members, in the order of the interface (late-bound): Mostrar, NROInte = text,
// DBAPath, INIPath, Impresora = text, TamFuente = whole number, TipoDespacho, Vinculado = 16-bit
// whole number, Coneccion(per, int, sys). Everything set is the component's, shared by every
// object and kept when one is released.
class clMain : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString DBAPath READ dbaPath WRITE setDbaPath)
    Q_PROPERTY(QString INIPath READ iniPath WRITE setIniPath)
    Q_PROPERTY(QString Impresora READ impresora WRITE setImpresora)
    Q_PROPERTY(qint16 TipoDespacho READ tipoDespacho WRITE setTipoDespacho)
    Q_PROPERTY(qint16 Vinculado READ vinculado WRITE setVinculado)
public:
    clMain() = default;

    Q_INVOKABLE void Mostrar();
    Q_INVOKABLE void NROInte(const QString& value);
    Q_INVOKABLE void TamFuente(qint32 value);
    // Each argument holds an object (the host's connection) or nothing, which leaves nothing.
    Q_INVOKABLE void Coneccion(const QVariant& ExtConeccionPER, const QVariant& ExtConeccionINT,
                               const QVariant& ExtConeccionSYS);

    QString dbaPath() const;
    // Stored followed by "\" unless it ends with one: an empty text is stored as "\".
    void setDbaPath(const QString& value);
    QString iniPath() const;
    void setIniPath(const QString& value);
    QString impresora() const;
    // Blanks only: nothing changes. Otherwise kept, and the component's printer becomes the
    // installed printer of exactly that name, when there is one.
    void setImpresora(const QString& value);
    qint16 tipoDespacho() const;
    void setTipoDespacho(qint16 value);
    qint16 vinculado() const;
    void setVinculado(qint16 value);
};

QObject* createClass(const QString& className);

}  // namespace mendrix
