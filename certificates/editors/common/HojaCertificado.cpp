/*
 * Fills a certificate's report sheet by sheet through numbered formula slots and sends the sheets
 * to print. imprimirPaginas sets the report up once and then calls back for each page number. The
 * calls for a sheet go empezar, then poner and filas, then normas, then imprimir. empezar comes
 * first because it empties the slots, and normas comes last because it may print the sheet built
 * so far and start another. They write to one report job, so a slot's text belongs to whichever
 * sheet prints next.
 */
#include "editorkit/HojaCertificado.h"

#include "db/Recordset.h"
#include "editorkit/PreparaInforme.h"
#include "printing/Backend.h"
#include "report/Formula.h"
#include "report/ReportJob.h"
#include "shell/ModIni.h"
#include "shell/frmImpresora.h"
#include "ui/MsgBox.h"
#include "vb/Conversions.h"
#include "vb/DoEvents.h"
#include "vb/Format.h"

namespace editors {

namespace {

// Each base is one less than the first slot of its block, because rows count from 1: ORDEN1 to
// ORDEN25 take slots 25 to 49 and COD1 follows at 50. The goods blocks touch, so more rows a sheet
// would mean moving the bases.
constexpr int kSlotOrden = 24;
constexpr int kSlotCod = 49;
constexpr int kSlotDen = 74;
constexpr int kSlotPeso = 99;
constexpr int kSlotValor = 124;
constexpr int kSlotNorma = 199;
constexpr int kFilasPorHoja = 25;
constexpr int kNormasPorHoja = 10;

}  // namespace

QString textoValor(const QVariant& value) {
    return value.isValid() && !value.isNull() ? vb::CStr(value) : QString();
}

// Text that does not parse as a number comes back as it stands, while "0" parses to zero and gives
// nothing.
QString numeroNoCero(const QVariant& value) {
    if (!value.isValid() || value.isNull()) {
        return {};
    }
    bool ok = false;
    const double v = value.toDouble(&ok);
    if (ok && v == 0) {
        return {};
    }
    return vb::CStr(ok ? QVariant(v) : value);
}

QString literalTexto(const QString& text) {
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QString seleccionCertificado(const QString& tabla, const QString& nro) {
    return QLatin1Char('{') + tabla + QStringLiteral(".NRO_CERTIFICADO} = ") + literalTexto(nro);
}

// The report and the observer are kept by reference, so both must outlive this object.
HojaCertificado::HojaCertificado(report::ReportJob& report, const ObservadorHoja& observador,
                                 int ultimoSlot, QString tablaCabecera)
    : report_(report),
      observador_(observador),
      ultimoSlot_(ultimoSlot),
      tabla_(std::move(tablaCabecera)) {}

void HojaCertificado::empezar(const QString& nroCertificado) {
    report_.setSelectionFormula(seleccionCertificado(tabla_, nroCertificado));
    limpiar();
}

void HojaCertificado::poner(int slot, const QString& nombre, const QString& valor) {
    report_.setFormula(slot, report::formulaText(nombre, valor));
}

void HojaCertificado::limpiar() {
    // The bound is inclusive and has to reach the highest slot the certificate fills (209 for a
    // tenth norm), or a text from one sheet could show on the next.
    for (int slot = 0; slot <= ultimoSlot_; ++slot) {
        report_.setFormula(slot, QString());
    }
}

void HojaCertificado::imprimir() {
    if (observador_) {
        observador_(report_);
    }
    report_.printReport();
}

void HojaCertificado::filas(const QString& nroCertificado, int pagina, bool pesoValor,
                            bool valorMoneda) {
    db::Recordset rs = ModIni::AbrirRecordset(
        QStringLiteral("SELECT NRO_ORDEN, CODIGOS, DENOMINACION, PESO, VALOR, UNIDAD "
                       "FROM DETALLE_DENOMINACION WHERE NRO_CERTIFICADO = ? AND PAGINA = ? "
                       "ORDER BY GRUPO_ORDEN, INGRESO"),
        false, {nroCertificado, pagina});
    // A sheet has slots for 25 rows; a 26th would land in the slot of the first code.
    for (int k = 1; !rs.eof() && k <= kFilasPorHoja; rs.moveNext(), ++k) {
        poner(kSlotOrden + k, QStringLiteral("ORDEN%1").arg(k), textoValor(rs.value(0)));
        poner(kSlotCod + k, QStringLiteral("COD%1").arg(k), textoValor(rs.value(1)));
        poner(kSlotDen + k, QStringLiteral("DEN%1").arg(k), textoValor(rs.value(2)));
        if (pesoValor) {
            poner(kSlotPeso + k, QStringLiteral("PESO%1").arg(k),
                  numeroNoCero(rs.value(3)) + QLatin1Char(' ') + textoValor(rs.value(5)));
            // The blank that numeroNoCero gives for zero or Null also decides the format: with
            // valorMoneda, 1500.5 prints as "1500,50" but 0 stays blank instead of becoming
            // "0.00".
            const QString valor = numeroNoCero(rs.value(4));
            poner(kSlotValor + k, QStringLiteral("VALOR%1").arg(k),
                  valorMoneda && !valor.isEmpty()
                      ? vb::formatNumber(rs.value(4).toDouble(), QStringLiteral("0.00"))
                      : valor);
        }
    }
}

// The last sheet is left unprinted for the caller. With 12 norms, the eleventh prints the current
// sheet, and norms 11 and 12 wait in slots 1 and 2 of a new one. After that the selection no
// longer names the certificate, so the next page needs its own empezar.
bool HojaCertificado::normas(const QString& nroCertificado, int pagina, int slotOrdNor) {
    db::Recordset rs =
        ModIni::AbrirRecordset(QStringLiteral("SELECT NRO_ORDEN, DESCRIPCION FROM DETALLE_NORMAS "
                                              "WHERE NRO_CERTIFICADO = ? AND PAGINA = ? "
                                              "ORDER BY VAL(NRO_ORDEN), INGRESO"),
                               false, {nroCertificado, pagina});
    if (rs.eof()) {
        return false;
    }
    for (int j = 1; !rs.eof(); rs.moveNext(), ++j) {
        if (j > kNormasPorHoja) {
            // The page's further norms go on continuation sheets that carry nothing else.
            imprimir();
            vb::DoEvents();
            empezar(QString());
            j = 1;
        }
        poner(slotOrdNor + j, QStringLiteral("ORDNOR%1").arg(j), textoValor(rs.value(0)));
        poner(kSlotNorma + j, QStringLiteral("NORMA%1").arg(j), textoValor(rs.value(1)));
    }
    return true;
}

std::optional<int> ultimaPaginaAImprimir(const QString& nroCertificado) {
    db::Recordset rs = ModIni::AbrirRecordset(
        QStringLiteral("SELECT MAX(PAGINA) FROM DETALLE_DENOMINACION WHERE NRO_CERTIFICADO = ?"),
        false, {nroCertificado});
    // MAX over no rows still returns one row, holding Null, so a certificate without goods shows
    // in the value and not in eof().
    const QVariant ultima = rs.eof() ? QVariant() : rs.value(0);
    if (!ultima.isValid() || ultima.isNull()) {
        ui::MsgBox(QStringLiteral("El certificado esta incompleto, Verifique!"), ui::vbExclamation);
        return std::nullopt;
    }
    return int(ultima.toDouble());
}

void imprimirPaginas(report::ReportJob& report, const OpcionesImpresion& opciones,
                     const QString& plantilla, const QString& nroCertificado, const QString& nombre,
                     const std::function<void(int)>& pagina) {
    prepararInforme(report, opciones, plantilla);
    printing::PrintCommand comando(nombreDocumento(nroCertificado, nombre));
    for (int p = opciones.desde; p <= opciones.hasta; ++p) {
        pagina(p);
    }
    comando.finish();
}

}  // namespace editors
