/*
 * Loads an operation's articles from the database into the shared module state and turns articles
 * and invoices into grid rows. CargarDatos drives the loading: it clears the article list, calls
 * CargarArticulos, which first has TraerMoneda set the currency, and then takes six texts per
 * article from textoDeFila. The currency has to be set before the texts are made, because amounts
 * are spelled with it. The lists keep a blank entry 0, so loops start at 1 and clearing means
 * shrinking to one entry. The loading procedures show a vb::Error in a message box instead of
 * passing it on.
 */
#include "mineria/Mod_Funciones.h"

#include "automation/Value.h"
#include "formkit/Consultas.h"
#include "ui/FlexGrid.h"
#include "ui/MsgBox.h"
#include "vb/Constants.h"
#include "vb/Conversions.h"
#include "vb/Format.h"
#include "vb/VbError.h"

namespace mineria {

using automation::Object;

namespace {

// Reads one column, by name, of the row the recordset stands on; the loops below move that row
// with MoveNext.
QVariant campo(const Object& rs, const QString& name) {
    return rs.call(QStringLiteral("Collect"), {name}).variant();
}

bool alFinal(const Object& rs) {
    return rs.get(QStringLiteral("EOF")).toBool();
}

void errorDeFunciones(const vb::Error& e, const char* procedure) {
    ui::MsgBox(QStringLiteral("Error ") + QString::number(e.number()) + QStringLiteral(" (") +
                   e.description() + QStringLiteral("),") + vb::vbCrLf + QStringLiteral("en ") +
                   QString::fromLatin1(procedure) + QStringLiteral(",") + vb::vbCrLf +
                   QStringLiteral("de Módulo Mod_Funciones,") + vb::vbCrLf +
                   QStringLiteral("Linea:0"),
               ui::vbExclamation);
}

// A row of the grid from its four cells; the text goes into its cell whole, so a tab inside
// it cannot push it into another column.
void agregarFila(ui::FlexGrid* grid, int article, int kind, const QString& text) {
    // Only the row of kind 1 shows the article number in the third cell: article 2 starts with 2,
    // 1, 2 and goes on with 2, 2 and a blank. The first two cells identify article and kind on
    // every row.
    grid->AddItem(QString::number(article) + u'\t' + QString::number(kind) + u'\t' +
                  (kind == 1 ? QString::number(article) : QString()) + u'\t');
    grid->setTextMatrix(grid->Rows() - 1, 3, text);
}

// Keeps track of whether the articles share one origin country. For Chile, Chile, Peru the state
// goes from -1 to 0 with Chile stored, stays 0, and becomes 1 at Peru. State 1 is final here, so
// later articles are not compared.
void actualizarOrigen(const QString& pais) {
    ModuleState& m = module();
    if (m.EstadoOrigen == 1)
        return;
    if (m.EstadoOrigen == -1) {
        m.PaisOrigen = pais;
        m.EstadoOrigen = 0;
    }
    if (pais != m.PaisOrigen)
        m.EstadoOrigen = 1;
}

}  // namespace

QString importeEnLetras(double amount) {
    // Uses the currency name held in module() at the time of the call, so a text made earlier does
    // not follow a later change of currency.
    return numeros().ConvertCurrencyToSpanish(amount, module().Moneda, false, true, true).toUpper();
}

void TraerMoneda(const QString& interno) {
    ModuleState& m = module();
    try {
        const Object rs = forms::consulta(
            m.conn,
            QStringLiteral("SELECT Divisas.Descripcion AS Moneda FROM Divisas, Caratula "
                           "WHERE Caratula.Interno = ? AND Caratula.fobcoddivisas = Divisas.ID"),
            {interno});
        // Without a matching currency row, Moneda and SimboloMoneda keep what they held before.
        if (rs.isNothing() || forms::filas(rs) <= 0)
            return;
        for (; !alFinal(rs); rs.call(QStringLiteral("MoveNext"))) {
            const QString leida = vb::CStr(campo(rs, QStringLiteral("Moneda")));
            // The comparison ignores case. Dollar and euro names are replaced by fixed wording and
            // symbol; another currency keeps its name as stored and needs a symbol from the user.
            const QString upper = leida.toUpper();
            if (upper == QLatin1String("DOLAR") || upper == QLatin1String("DOL")) {
                m.Moneda = QStringLiteral("Dolares Estadounidenses");
                m.SimboloMoneda = QStringLiteral("U$S");
            } else if (upper == QLatin1String("EURO")) {
                m.Moneda = QStringLiteral("Euros");
                m.SimboloMoneda = QString(QChar(0x20AC));
            } else {
                m.Moneda = leida;
                QString simbolo;
                // Asks again until something is entered, so an empty answer cannot leave the
                // amounts without a symbol.
                while (simbolo.isEmpty())
                    simbolo = ui::InputBox(
                        QStringLiteral("Escriba el simbolo monetario deseado para ") + leida,
                        QStringLiteral("Estableciendo simbolo monetario..."), QStringLiteral("$"));
                m.SimboloMoneda = simbolo;
            }
        }
    } catch (const vb::Error& e) {
        ui::MsgBox(QStringLiteral("Error ") + e.description() + u' ' + QString::number(e.number()),
                   ui::vbOKOnly);
    }
}

void CargarArticulos(const QString& interno) {
    try {
        // TraerMoneda handles its own vb::Error, so the articles are still loaded when the
        // currency could not be read.
        TraerMoneda(interno);
        // The operation number is bound twice because both SubItems and Caratula are filtered by
        // it. The joins drop an article whose country has no row in Pais. Ordering by id fixes the
        // article numbers, which are positions in the list.
        const Object rs = forms::consulta(
            module().conn,
            QStringLiteral(
                "SELECT SubItems.id, SubItems.Cantidad, SubItems.Descripcion AS SubDescripcion, "
                "SubItems.IdArticulo, SubItems.Ncm, SubItems.PrecioUnitario, SubItems.Fob, "
                "Pais.Descripcion AS PaisDescripcion, Caratula.IdCondicionDeVenta AS CondVenta, "
                "Divisas.Descripcion AS TipoMoneda "
                "FROM SubItems, Pais, Caratula, Divisas "
                "WHERE SubItems.Interno = ? AND Caratula.Interno = ? "
                "AND SubItems.IdPais = Pais.Id AND Caratula.fobcoddivisas = Divisas.ID "
                "ORDER BY SubItems.id"),
            {interno, interno});
        if (rs.isNothing())
            return;
        const qint32 count = forms::filas(rs);
        if (count < 1) {
            ui::MsgBox(QStringLiteral("No se encontraron datos con el criterio de busqueda."),
                       ui::vbExclamation);
            return;
        }
        ui::MsgBox(QStringLiteral("Registros Procesados:") + QString::number(count),
                   ui::vbInformation);
        for (; !alFinal(rs); rs.call(QStringLiteral("MoveNext"))) {
            udtArticulo a;
            a.Cantidad = vb::CDbl(campo(rs, QStringLiteral("Cantidad")));
            a.Descripcion = vb::CStr(campo(rs, QStringLiteral("SubDescripcion")));
            a.IdArticulo = vb::CStr(campo(rs, QStringLiteral("IdArticulo")));
            a.Ncm = vb::CStr(campo(rs, QStringLiteral("Ncm")));
            a.PrecioUnitario = vb::CDbl(campo(rs, QStringLiteral("PrecioUnitario")));
            a.Fob = vb::CDbl(campo(rs, QStringLiteral("Fob")));
            a.Pais = vb::CStr(campo(rs, QStringLiteral("PaisDescripcion")));
            a.CondVenta = vb::CStr(campo(rs, QStringLiteral("CondVenta")));
            a.TipoMoneda = vb::CStr(campo(rs, QStringLiteral("TipoMoneda")));
            // Done row by row, so the origin state covers the articles read so far; an error part
            // way leaves the earlier ones in the list.
            actualizarOrigen(a.Pais);
            AgregarArticulo(a);
        }
    } catch (const vb::Error& e) {
        errorDeFunciones(e, "CargarArticulos");
    }
}

QString CantidadEnLetras(double x) {
    // Fix cuts the decimals before the conversion, so CLng has nothing to round: 2.75 is spelled
    // as 2.
    const qint32 whole = vb::CLng(vb::Fix(x));
    return numeros().wordsSplitAtMillions(QString::number(whole));
}

QString textoDeFila(const udtArticulo& a, int kind) {
    const ModuleState& m = module();
    // Shared by the unit and total rows. With sale condition FOB, symbol U$S and 12.5, the unit
    // row reads "VALOR FOB UNITARIO:", the amount in words, ".- (" and the symbol with the amount
    // to two decimals.
    auto valor = [&](const char* which, double amount) {
        return QStringLiteral("VALOR ") + a.CondVenta + QLatin1String(which) + u' ' +
               importeEnLetras(amount) + QStringLiteral(".- (") + m.SimboloMoneda + u' ' +
               vb::formatNumber(amount, QStringLiteral("0.00")) + u')';
    };
    switch (kind) {
        case 1:
            return vb::CStr(a.Cantidad) + QStringLiteral(" (") +
                   CantidadEnLetras(a.Cantidad).trimmed() + QStringLiteral(") ") + a.Descripcion;
        case 2:
            return QStringLiteral("ART. ") + a.IdArticulo;
        case 3:
            return QStringLiteral("POSICION N.C.M.  ") + a.Ncm;
        case 4:
            return valor(" UNITARIO:", a.PrecioUnitario);
        case 5:
            return valor(" TOTAL:", a.Fob);
        case 6:
            return QStringLiteral("PAIS DE ORIGEN DE LA MERCADERIA:  ") + a.Pais;
        default:
            return QString();
    }
}

void CargarDatos(ui::FlexGrid* grid, bool refrescar) {
    ModuleState& m = module();
    try {
        // Raised inside the try, so a null grid ends in this procedure's own message box.
        if (!grid)
            throw vb::Error::standard(91);
        if (refrescar) {
            ui::MsgBox(QStringLiteral("Debug. OrigenArray"), ui::vbInformation);
            // The grid has no heading row here. With six rows an article, article 1 fills rows 0
            // to 5 and article 2 rows 6 to 11.
            grid->setRows(0);
            for (int k = 1; k < m.OrigenArray.size(); ++k)
                for (int kind = 1; kind <= 6; ++kind)
                    agregarFila(grid, k, kind, m.OrigenArray.at(k).T[kind]);
            return;
        }
        ui::MsgBox(QStringLiteral("Debug. Not OrigenArray"), ui::vbInformation);
        // AgregarArticulo only appends, so without this a second load would list the earlier
        // articles again.
        LimpiarArticulos();
        CargarArticulos(m.sInterno);
        grid->setRows(0);
        ui::MsgBox(QStringLiteral("Debug. Articulos: ") + QString::number(m.Articulos.size() - 1),
                   ui::vbOKOnly);
        for (int k = 1; k < m.Articulos.size(); ++k)
            for (int kind = 1; kind <= 6; ++kind)
                agregarFila(grid, k, kind, textoDeFila(m.Articulos.at(k), kind));
    } catch (const vb::Error& e) {
        errorDeFunciones(e, "CargarDatos");
    }
}

void LimpiarArticulos() {
    // Keeps entry 0, which holds the place that lets articles count from 1.
    module().Articulos.resize(1);
}

void AgregarArticulo(const udtArticulo& articulo) {
    module().Articulos.append(articulo);
}

void LimpiarOrigenArray() {
    module().OrigenArray.resize(1);
}

void LimpiarFacturas() {
    module().Facturas.resize(1);
}

void AgregarFactura(const udtFactura& factura) {
    module().Facturas.append(factura);
}

void BorrarFactura(qint32 indice) {
    QVector<udtFactura>& list = module().Facturas;
    // Entry 0 is out of reach, so the numbering from 1 survives. Invoices after the removed one
    // move down by one: removing 2 of 3 makes the old 3 the new 2.
    if (indice >= 1 && indice < list.size())
        list.remove(indice);
}

void MostrarFacturas(ui::FlexGrid* grid) {
    if (!grid)
        return;
    // Row 0 carries the headings, so invoice i stands in grid row i.
    grid->setRows(1);
    const char* const headings[] = {"Factura", "Leyenda", "Importe"};
    const int widths[] = {1300, 4000, 1170};
    for (int c = 0; c < 3; ++c) {
        grid->setTextMatrix(0, c, QString::fromLatin1(headings[c]));
        grid->setColWidth(c, widths[c]);
    }
    const QVector<udtFactura>& list = module().Facturas;
    for (int i = 1; i < list.size(); ++i) {
        // Only the amount goes in with the tabs; number and legend are set cell by cell, so a tab
        // inside them cannot shift the columns.
        grid->AddItem(QString(u'\t') + u'\t' + vb::CStr(list.at(i).Importe));
        grid->setTextMatrix(grid->Rows() - 1, 0, list.at(i).Factura);
        grid->setTextMatrix(grid->Rows() - 1, 1, list.at(i).Leyenda);
    }
}

}  // namespace mineria
