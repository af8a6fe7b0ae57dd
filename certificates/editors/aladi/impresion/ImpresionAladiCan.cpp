#include "impresion/ImpresionAladiCan.h"

#include "common/PreparaInforme.h"
#include "db/Recordset.h"
#include "printing/Backend.h"
#include "report/Formula.h"
#include "report/ReportJob.h"
#include "shell/ErrorBox.h"
#include "shell/ModIni.h"
#include "shell/frmImpresora.h"
#include "ui/MsgBox.h"
#include "vb/Conversions.h"
#include "vb/DoEvents.h"

namespace aladi {

namespace {

constexpr int kUltimoSlot = 211;
constexpr int kSlotOrden = 24;   // ORDENn in 24 + n
constexpr int kSlotCod = 49;     // CODn in 49 + n
constexpr int kSlotDen = 74;     // DENn in 74 + n
constexpr int kSlotPeso = 99;    // PESOn in 99 + n
constexpr int kSlotValor = 124;  // VALORn in 124 + n
constexpr int kSlotNorma = 199;  // NORMAj in 199 + j
constexpr int kFilasPorHoja = 25;
constexpr int kNormasPorHoja = 10;

QString texto(const QVariant& value) {
    return value.isValid() && !value.isNull() ? vb::CStr(value) : QString();
}

// A number in the system's form, or nothing when it is 0 or missing.
QString numeroNoCero(const QVariant& value) {
    if (!value.isValid() || value.isNull() || value.toDouble() == 0) {
        return {};
    }
    return vb::CStr(value.toDouble());
}

class Hojas {
public:
    Hojas(const Formato& formato, const CertificadoAImprimir& datos, report::ReportJob& report,
          const ObservadorHoja& observador)
        : formato_(formato), datos_(datos), report_(report), observador_(observador) {}

    void pagina(int p) {
        report_.setSelectionFormula(seleccion(datos_.nroCertificado));
        limpiar();
        observaciones();
        filas(p);
        normas(p);
        imprimir();
    }

private:
    QString seleccion(const QString& nro) const {
        QString quoted = nro;
        quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
        return QLatin1Char('{') + formato_.tablaCabecera + QStringLiteral(".NRO_CERTIFICADO} = '") +
               quoted + QLatin1Char('\'');
    }

    void poner(int slot, const QString& nombre, const QString& valor) {
        report_.setFormula(slot, report::formulaText(nombre, valor));
    }

    void limpiar() {
        for (int slot = 0; slot <= kUltimoSlot; ++slot) {
            report_.setFormula(slot, QString());
        }
    }

    void imprimir() {
        if (observador_) {
            observador_(report_);
        }
        report_.printReport();
    }

    void observaciones() {
        const QString obs = datos_.obs.trimmed();
        int desde = 0;
        for (int i = 0; i < formato_.cortesObs.size(); ++i) {
            const int largo = formato_.cortesObs.at(i);
            poner(1 + i, QStringLiteral("OBS%1").arg(i + 1), obs.mid(desde, largo));
            desde += largo;
        }
    }

    // The page's rows in the order of their items, each item's rows in order of entry: rows
    // that a modification added to an earlier item print with that item.
    void filas(int p) {
        db::Recordset rs = ModIni::AbrirRecordset(
            QStringLiteral("SELECT NRO_ORDEN, CODIGOS, DENOMINACION, PESO, VALOR, UNIDAD "
                           "FROM DETALLE_DENOMINACION WHERE NRO_CERTIFICADO = ? AND PAGINA = ? "
                           "ORDER BY GRUPO_ORDEN, INGRESO"),
            false, {datos_.nroCertificado, p});
        // A sheet has slots for 25 rows; a 26th would land in the slot of the first code.
        for (int n = 1; !rs.eof() && n <= kFilasPorHoja; rs.moveNext(), ++n) {
            poner(kSlotOrden + n, QStringLiteral("ORDEN%1").arg(n), texto(rs.value(0)));
            poner(kSlotCod + n, QStringLiteral("COD%1").arg(n), texto(rs.value(1)));
            poner(kSlotDen + n, QStringLiteral("DEN%1").arg(n), texto(rs.value(2)));
            if (formato_.pesoValor) {
                poner(kSlotPeso + n, QStringLiteral("PESO%1").arg(n),
                      numeroNoCero(rs.value(3)) + QLatin1Char(' ') + texto(rs.value(5)));
                poner(kSlotValor + n, QStringLiteral("VALOR%1").arg(n), numeroNoCero(rs.value(4)));
            }
        }
    }

    void normas(int p) {
        db::Recordset rs = ModIni::AbrirRecordset(
            QStringLiteral("SELECT NRO_ORDEN, DESCRIPCION FROM DETALLE_NORMAS "
                           "WHERE NRO_CERTIFICADO = ? AND PAGINA = ? "
                           "ORDER BY VAL(NRO_ORDEN), INGRESO"),
            false, {datos_.nroCertificado, p});
        int j = 1;
        for (; !rs.eof(); rs.moveNext()) {
            if (j > kNormasPorHoja) {
                // The page's further norms go on continuation sheets that carry nothing else.
                imprimir();
                vb::DoEvents();
                report_.setSelectionFormula(seleccion(QString()));
                limpiar();
                j = 1;
            }
            poner(formato_.slotOrdNor + j, QStringLiteral("ORDNOR%1").arg(j), texto(rs.value(0)));
            poner(kSlotNorma + j, QStringLiteral("NORMA%1").arg(j), texto(rs.value(1)));
            ++j;
        }
    }

    const Formato& formato_;
    const CertificadoAImprimir& datos_;
    report::ReportJob& report_;
    const ObservadorHoja& observador_;
};

}  // namespace

Formato formatoAladi(int tipo) {
    Formato f;
    f.plantilla = tipo == 7 ? QStringLiteral("CERTIFICADOALADI.RPT")
                            : QStringLiteral("certificadoaladicomercio.rpt");
    f.tablaCabecera = QStringLiteral("Certificados");
    f.cortesObs = {80, 100, 100};
    f.slotOrdNor = 159;
    f.pesoValor = false;
    return f;
}

Formato formatoCan() {
    Formato f;
    f.plantilla = QStringLiteral("CERTIFICADOCAN.RPT");
    f.tablaCabecera = QStringLiteral("Certificados_Can");
    f.cortesObs = {100, 100};
    f.slotOrdNor = 149;
    f.pesoValor = true;
    return f;
}

void ImprimirPaginas(const Formato& formato, const CertificadoAImprimir& datos,
                     const OpcionesImpresion& opciones, report::ReportJob& report,
                     const ObservadorHoja& observador) {
    editors::prepararInforme(report, opciones, formato.plantilla);
    printing::PrintCommand comando(editors::nombreDocumento(datos.nroCertificado, datos.nombre));
    Hojas hojas(formato, datos, report, observador);
    for (int p = opciones.desde; p <= opciones.hasta; ++p) {
        hojas.pagina(p);
    }
    comando.finish();
}

bool ImprimeCertificado(const Formato& formato, const CertificadoAImprimir& datos,
                        const QString& ventana, report::ReportJob& report,
                        const ObservadorHoja& observador) {
    return shell::trapped(QStringLiteral("ImprimeCertificado"), shell::Place::Form, ventana, [&] {
        db::Recordset rs = ModIni::AbrirRecordset(
            QStringLiteral(
                "SELECT MAX(PAGINA) FROM DETALLE_DENOMINACION WHERE NRO_CERTIFICADO = ?"),
            false, {datos.nroCertificado});
        const QVariant ultima = rs.eof() ? QVariant() : rs.value(0);
        if (!ultima.isValid() || ultima.isNull()) {
            ui::MsgBox(QStringLiteral("El certificado esta incompleto, Verifique!"),
                       ui::vbExclamation);
            return;
        }
        const OpcionesImpresion opciones = frmImpresora::Pedir(int(ultima.toDouble()));
        if (opciones.cancelado) {
            return;
        }
        ImprimirPaginas(formato, datos, opciones, report, observador);
    });
}

void ImprimirCertificado(const Formato& formato, const CertificadoAImprimir& datos,
                         const QString& ventana, bool imprimir, const ObservadorHoja& observador) {
    if (imprimir) {
        report::ReportJob report;
        ImprimeCertificado(formato, datos, ventana, report, observador);
    }
    ui::MsgBox(QStringLiteral("Finalizó el proceso de impresión."), ui::vbInformation,
               QStringLiteral("Control de Impresión"));
}

}  // namespace aladi
