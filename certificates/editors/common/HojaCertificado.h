#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

struct OpcionesImpresion;
namespace report {
class ReportJob;
}

namespace editors {

// Sees each sheet's report just before it prints (tests read the formulas there).
using ObservadorHoja = std::function<void(const report::ReportJob&)>;

// A stored value as the report shows it: nothing for Null.
QString textoValor(const QVariant& value);
// A number, or nothing when it is 0 or missing.
QString numeroNoCero(const QVariant& value);
// A text as a literal of a selection formula: 'text', its apostrophes doubled.
QString literalTexto(const QString& text);
// "{TABLE.NRO_CERTIFICADO} = 'nro'".
QString seleccionCertificado(const QString& tabla, const QString& nro);

// The sheets of one certificate's report, page after page: the formula slots emptied before
// each sheet, the goods rows and the origin norms of a page in the slots every certificate
// template keeps for them (ORDENn 24+n, CODn 49+n, DENn 74+n, PESOn 99+n, VALORn 124+n,
// NORMAj 199+j; ORDNORj where the certificate puts it), ten norms a sheet and the page's
// further norms on continuation sheets that select no header row.
class HojaCertificado {
public:
    HojaCertificado(report::ReportJob& report, const ObservadorHoja& observador, int ultimoSlot,
                    QString tablaCabecera);

    void empezar(const QString& nroCertificado);
    void poner(int slot, const QString& nombre, const QString& valor);
    void imprimir();
    // The page's rows in the order of their items, each item's rows in order of entry: rows
    // that a modification added to an earlier item print with that item.
    // With `valorMoneda` the value prints with two decimals ("1500,50"), as money is written.
    void filas(const QString& nroCertificado, int pagina, bool pesoValor, bool valorMoneda = false);
    // False when the page has no norm.
    bool normas(const QString& nroCertificado, int pagina, int slotOrdNor);

private:
    void limpiar();

    report::ReportJob& report_;
    const ObservadorHoja& observador_;
    const int ultimoSlot_;
    const QString tabla_;
};

// The last page of a certificate's goods, or none after saying that the certificate is
// incomplete.
std::optional<int> ultimaPaginaAImprimir(const QString& nroCertificado);

// Prints pages `desde` to `hasta` of the print options into one print command named after the
// certificate, after setting up the report with its template.
void imprimirPaginas(report::ReportJob& report, const OpcionesImpresion& opciones,
                     const QString& plantilla, const QString& nroCertificado, const QString& nombre,
                     const std::function<void(int)>& pagina);

}  // namespace editors
