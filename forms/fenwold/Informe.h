#pragma once

#include <QString>

#include "automation/Object.h"

namespace fenwold {

// The estimate as an HTML page: the fragments kept in the component, their placeholders
// replaced (every value HTML-escaped), written as ISO-8859-1, as the page's meta says, and
// handed to the preview and mail sender.
class Informe {
public:
    enum Tipo { Exportacion, Importacion };
    explicit Informe(Tipo tipo);

    // The head; the days are counted from the two dates as they read now (both ends).
    void encabezado(const QString& despachante, const QString& cliente, const QString& desde,
                    const QString& hasta, const QString& peso);
    // Import only: a goods-type box, then the start of the charge table.
    void tipoMercaderia(const QString& info);
    void inicioConceptos();
    // A charge row, when the amount is greater than 0.
    void concepto(const QString& texto, double valor);
    // The special goods of the module: a heading row and one row for each amount chosen.
    void especiales();
    void totales(const QString& totalIva, const QString& total,
                 const QString& totalIngBrutos = QString());

    // Writes the page to its file in the component's per-user "tmp" folder.
    void escribir();
    void mostrar(const automation::Object& preview, const QString& nombre, const QString& mail);

    const QString& pagina() const { return pagina_; }
    const QString& archivo() const { return archivo_; }

    // The folder the pages are written to.
    static QString carpeta();
    // A value as the page holds it: HTML-escaped, characters ISO-8859-1 lacks as numeric
    // references.
    static QString escapar(const QString& value);

private:
    static QString fragmento(int id);
    void fila(const QString& texto, const QString& valor);

    Tipo tipo_;
    QString pagina_;
    QString archivo_;
};

}  // namespace fenwold
