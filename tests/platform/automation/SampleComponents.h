/*
 * Gives the tests objects whose members are found by name through Qt's meta-object data, with
 * signatures chosen so that conversion, optional arguments, by-reference results and object
 * passing can each be tried. Values assigned through the properties stay in the instance, and the
 * invokable methods either read them back or work only on their arguments. Destroying a Muestra
 * raises a counter shared by the whole program, which the lifetime tests set to zero before they
 * count.
 */
#pragma once

#include <QDate>
#include <QHash>
#include <QObject>
#include <QVariant>

#include "automation/Object.h"
#include "vb/VbError.h"

// Classes built into the test program, driven late-bound through automation::Object the way
// the suite passes its own objects around.

inline int& sampleTerminations() {
    // A static inside an inline function is one variable for the whole program, however many
    // sources include this header. It is returned by reference so that a test can reset it.
    static int count = 0;
    return count;
}

class Muestra : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Nombre READ nombre WRITE setNombre)
    Q_PROPERTY(QVariant Variante READ variante WRITE setVariante)
    Q_PROPERTY(qint16 Cantidad READ cantidad WRITE setCantidad)
    Q_PROPERTY(double Importe READ importe WRITE setImporte)
    Q_PROPERTY(bool Activo READ activo WRITE setActivo)
    Q_PROPERTY(QDate Fecha READ fecha WRITE setFecha)
    // Declared with plain letters; the system spells it "TamañoFuente".
    Q_PROPERTY(int TamanoFuente READ tamanoFuente WRITE setTamanoFuente)
    Q_PROPERTY(automation::Object Conexion READ conexion WRITE setConexion)
    Q_PROPERTY(QString Solo READ solo)

public:
    ~Muestra() override { ++sampleTerminations(); }

    QString nombre() const { return nombre_; }
    void setNombre(const QString& v) { nombre_ = v; }
    qint16 cantidad() const { return cantidad_; }
    void setCantidad(qint16 v) { cantidad_ = v; }
    double importe() const { return importe_; }
    void setImporte(double v) { importe_ = v; }
    bool activo() const { return activo_; }
    void setActivo(bool v) { activo_ = v; }
    QDate fecha() const { return fecha_; }
    void setFecha(const QDate& v) { fecha_ = v; }
    int tamanoFuente() const { return tamano_; }
    void setTamanoFuente(int v) { tamano_ = v; }
    automation::Object conexion() const { return conexion_; }
    void setConexion(const automation::Object& v) { conexion_ = v; }
    QString solo() const { return QStringLiteral("fijo"); }

    // How an optional argument arrived: "missing", or its type and value.
    Q_INVOKABLE QString Describir(const QVariant& v) const {
        // Only an invalid QVariant means "left out"; an empty string is still a valid value and
        // gives "QString:".
        if (!v.isValid())
            return QStringLiteral("missing");
        return QString::fromLatin1(v.typeName()) + QLatin1Char(':') + v.toString();
    }

    // The two non-const references are results. With b at zero only `mensaje` is written and
    // `resultado` keeps what it had; 7 and 2 give 3.5 and clear `mensaje`.
    Q_INVOKABLE bool Dividir(double a, double b, double& resultado, QString& mensaje) const {
        if (b == 0) {
            mensaje = QStringLiteral("division por cero");
            return false;
        }
        resultado = a / b;
        mensaje = QString();
        return true;
    }

    Q_INVOKABLE void Duplicar(QVariant& v) const { v = v.toInt() * 2; }
    // A Variant result, as a recordset field's value is: whatever the member holds.
    Q_INVOKABLE QVariant Guardado() const { return variante_; }
    QVariant variante() const { return variante_; }
    void setVariante(const QVariant& v) { variante_ = v; }
    Q_INVOKABLE void Marcar(bool& hecho, qint32& veces) const {
        hecho = true;
        ++veces;
    }
    Q_INVOKABLE QString PorValor(QString texto) const {
        texto += QStringLiteral("!");
        return texto;
    }

    // The default lets moc register a one-argument form as well, so 5 alone gives 15 while 5 and 0
    // give 5.
    Q_INVOKABLE int Sumar(int a, int b = 10) const { return a + b; }
    Q_INVOKABLE qint16 Corto(qint16 v) const { return v; }
    Q_INVOKABLE double Doble(double v) const { return v * 2; }
    Q_INVOKABLE bool EsPar(int n) const { return n % 2 == 0; }
    Q_INVOKABLE QString Texto(const QString& s) const { return s; }
    Q_INVOKABLE QString ConFecha(const QDate& d) const { return d.toString(Qt::ISODate); }

    Q_INVOKABLE QString NombreDe(QObject* o) const {
        return o ? o->objectName() : QStringLiteral("Nothing");
    }
    // The new object has no QObject parent; the adopting handle becomes its owner.
    Q_INVOKABLE automation::Object Nuevo() const {
        auto* m = new Muestra;
        m->setNombre(QStringLiteral("hijo"));
        return automation::Object::adopt(m);
    }

    // A property with an argument: read with the key, assigned with the key and the value.
    Q_INVOKABLE QString Valor(const QString& clave) const { return valores_.value(clave); }
    // Adds the key or replaces its value. Keys are matched exactly, case included, and reading an
    // absent one gives an empty string.
    Q_INVOKABLE void Valor(const QString& clave, const QString& valor) { valores_[clave] = valor; }

    Q_INVOKABLE void Fallar(qint32 numero) const {
        throw vb::Error(numero, QStringLiteral("Fallo propio"), QStringLiteral("Muestra.Fallar"));
    }

private:
    QString nombre_;
    qint16 cantidad_ = 0;
    double importe_ = 0;
    bool activo_ = false;
    QDate fecha_;
    int tamano_ = 8;
    QVariant variante_;
    // Holds a counted reference, so the assigned object lives at least until this is replaced or
    // its holder is destroyed.
    automation::Object conexion_;
    QHash<QString, QString> valores_;
};

class Otra : public QObject {
    Q_OBJECT
};
