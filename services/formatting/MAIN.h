#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

namespace jessamy {

// The formatting service the form components create: the system decimal separator, number
// texts between that separator and the point, database values taken as numbers or texts with
// Null as empty, and two arithmetic helpers.
//
// Errors: vb::Error. The conversions re-raise with "JessamyxDLL -" before the source
// received; the arithmetic raises the overflow error (6) unchanged.
class MAIN : public QObject {
    Q_OBJECT
    // The separator read from the user's locale when the object is made; callers may
    // overwrite it, and the conversions of this object then use what they wrote.
    Q_PROPERTY(QString gv_SEPDEC READ gv_SEPDEC WRITE setGv_SEPDEC)

public:
    // Raises 20001 when the locale gives no decimal separator.
    explicit MAIN(QObject* parent = nullptr);

    QString gv_SEPDEC() const { return sepDec_; }
    void setGv_SEPDEC(const QString& value) { sepDec_ = value; }

    // The number text of Valor with "." as decimal separator; "0" when it is not numeric.
    Q_INVOKABLE QString PonerPuntoDecimal(const QVariant& Valor) const;
    // Valor becomes its text with every "." and "," turned into gv_SEPDEC (0 first when it is
    // not numeric); the result is that text.
    Q_INVOKABLE QString PonerSepDecimal(QVariant& Valor) const;
    // Valor as a number under the user's locale; 0 when it is not numeric (Null included).
    Q_INVOKABLE double EsNumero(const QVariant& Valor) const;
    // Valor as text, "" for Null; trimmed when pTRIM is true. pTRIM is optional (an invalid
    // QVariant is "not passed", which counts as false).
    Q_INVOKABLE QString EsNull(const QVariant& Valor, const QVariant& pTRIM) const;
    // Porcent percent of vValor, or what is left of vValor after it when Resto is set.
    Q_INVOKABLE double CalcularPorcent(double vValor, double Porcent, bool Resto) const;
    // Valor x Referencia / Total, or Referencia less that when Resto is set.
    Q_INVOKABLE double CalcularRegla(double Valor, double Total, double Referencia,
                                     bool Resto) const;

private:
    QString sepDec_;
};

}  // namespace jessamy
