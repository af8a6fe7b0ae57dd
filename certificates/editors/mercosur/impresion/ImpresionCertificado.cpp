#include "impresion/ImpresionCertificado.h"

#include "common/PreparaInforme.h"
#include "common/TextLines.h"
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

namespace mercosur {

namespace {

constexpr int kSlotObs = 21;
constexpr int kSlotOrden = 24;    // ORDENk in 24 + k
constexpr int kSlotCod = 49;      // CODk in 49 + k
constexpr int kSlotDen = 74;      // DENk in 74 + k
constexpr int kSlotPeso = 99;     // PESOk in 99 + k
constexpr int kSlotValor = 124;   // VALORk in 124 + k
constexpr int kSlotOrdNor = 149;  // ORDNORn in 149 + n
constexpr int kSlotNorma = 199;   // NORMAn in 199 + n
constexpr int kSlotPais = 212;
constexpr int kSlotFecha = 213;
constexpr int kNormasPorHoja = 10;
constexpr int kFilasPorHoja = 25;
constexpr int kLargoObs = 100;

const QString kTituloControl = QStringLiteral("Control de Impresión");

bool esComercio(int tipo) {
    return tipo >= 9 && tipo <= 11;
}

// Types 2 and 3 declare the producer's country and date under the norms.
bool llevaDeclaracion(int tipo) {
    return !esComercio(tipo) && tipo != 1;
}

QString textoValor(const QVariant& value) {
    return value.isValid() && !value.isNull() ? vb::CStr(value) : QString();
}

// A number, or nothing when it is 0 or missing.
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

QString seleccion(const QString& nro) {
    QString quoted = nro;
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QStringLiteral("{Certificados.NRO_CERTIFICADO} = '") + quoted + QLatin1Char('\'');
}

const QString kSeleccionVacia = QStringLiteral("{Certificados.NRO_CERTIFICADO} = ''");

class Hojas {
public:
    Hojas(const CertificadoEnPantalla& datos, report::ReportJob& report,
          const ObservadorHoja& observador)
        : datos_(datos),
          report_(report),
          observador_(observador),
          ultimoSlot_(esComercio(datos.tipo) ? 211 : 213) {}

    void pagina(int p) {
        report_.setSelectionFormula(seleccion(datos_.nroCertificado));
        limpiar();
        encabezado();
        filas(p);
        normas(p);
        imprimir();
    }

private:
    void poner(int slot, const QString& nombre, const QString& valor) {
        report_.setFormula(slot, report::formulaText(nombre, valor));
    }

    void limpiar() {
        for (int slot = 0; slot <= ultimoSlot_; ++slot) {
            report_.setFormula(slot, QString());
        }
    }

    void imprimir() {
        if (observador_) {
            observador_(report_);
        }
        report_.printReport();
    }

    void encabezado() {
        for (int f = 1; f <= 7; ++f) {
            for (int l = 1; l <= 3; ++l) {
                poner(3 * (f - 1) + (l - 1), QStringLiteral("CAMPO%1_%2").arg(f).arg(l),
                      datos_.campos[size_t(f - 1)][size_t(l - 1)]);
            }
        }
        const QString obs = datos_.obs.trimmed();
        for (int i = 0; i < 4; ++i) {
            poner(kSlotObs + i, QStringLiteral("OBS%1").arg(i + 1),
                  obs.mid(i * kLargoObs, kLargoObs));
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
        int k = 1;
        for (; !rs.eof() && k <= kFilasPorHoja; rs.moveNext(), ++k) {
            poner(kSlotOrden + k, QStringLiteral("ORDEN%1").arg(k), textoValor(rs.value(0)));
            poner(kSlotCod + k, QStringLiteral("COD%1").arg(k), textoValor(rs.value(1)));
            poner(kSlotDen + k, QStringLiteral("DEN%1").arg(k), textoValor(rs.value(2)));
            poner(kSlotPeso + k, QStringLiteral("PESO%1").arg(k),
                  numeroNoCero(rs.value(3)) + QLatin1Char(' ') + textoValor(rs.value(5)));
            poner(kSlotValor + k, QStringLiteral("VALOR%1").arg(k), numeroNoCero(rs.value(4)));
        }
    }

    void normas(int p) {
        db::Recordset rs = ModIni::AbrirRecordset(
            QStringLiteral("SELECT NRO_ORDEN, DESCRIPCION FROM DETALLE_NORMAS "
                           "WHERE NRO_CERTIFICADO = ? AND PAGINA = ? "
                           "ORDER BY VAL(NRO_ORDEN), INGRESO"),
            false, {datos_.nroCertificado, p});
        if (rs.eof()) {
            return;
        }
        int n = 1;
        for (; !rs.eof(); rs.moveNext()) {
            if (n > kNormasPorHoja) {
                // The page's further norms go on continuation sheets that carry nothing else.
                imprimir();
                vb::DoEvents();
                report_.setSelectionFormula(kSeleccionVacia);
                limpiar();
                n = 1;
            }
            poner(kSlotOrdNor + n, QStringLiteral("ORDNOR%1").arg(n), textoValor(rs.value(0)));
            poner(kSlotNorma + n, QStringLiteral("NORMA%1").arg(n), textoValor(rs.value(1)));
            ++n;
        }
        if (llevaDeclaracion(datos_.tipo)) {
            poner(kSlotPais, QStringLiteral("PaisDeclaracion"), datos_.pais);
            poner(kSlotFecha, QStringLiteral("FechaDeclaracion"), datos_.fecha);
        }
    }

    const CertificadoEnPantalla& datos_;
    report::ReportJob& report_;
    const ObservadorHoja& observador_;
    const int ultimoSlot_;
};

}  // namespace

QString plantillaCertificado(int tipo) {
    if (esComercio(tipo)) {
        return QStringLiteral("CERTIFICADOCOMERCIO.RPT");
    }
    return tipo == 1 ? QStringLiteral("CERTIFICADOMERCOSUR.RPT")
                     : QStringLiteral("CERTIFICADO.RPT");
}

void ImprimirPaginas(const CertificadoEnPantalla& datos, const OpcionesImpresion& opciones,
                     report::ReportJob& report, const ObservadorHoja& observador) {
    editors::prepararInforme(report, opciones, plantillaCertificado(datos.tipo));
    printing::PrintCommand comando(editors::nombreDocumento(datos.nroCertificado, datos.nombre));
    Hojas hojas(datos, report, observador);
    for (int p = opciones.desde; p <= opciones.hasta; ++p) {
        hojas.pagina(p);
    }
    comando.finish();
}

bool ImprimeCertificado(const CertificadoEnPantalla& datos, report::ReportJob& report,
                        const ObservadorHoja& observador) {
    const bool comercio = esComercio(datos.tipo);
    int linea = 0;
    return shell::trapped(
        QStringLiteral("ImprimeCertificado"), shell::Place::Form,
        comercio ? QStringLiteral("CertificadosComercio") : QStringLiteral("Certificados"),
        [&] {
            linea = 1;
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
            linea = 2;
            const OpcionesImpresion opciones = frmImpresora::Pedir(int(ultima.toDouble()));
            if (opciones.cancelado) {
                return;
            }
            linea = 9;
            ImprimirPaginas(datos, opciones, report, observador);
            linea = 10;
        },
        comercio ? &linea : nullptr);
}

namespace {

QString sinBlancos(const QString& text) {
    QString kept;
    for (const QChar c : text) {
        if (!c.isSpace()) {
            kept += c;
        }
    }
    return kept;
}

LineasDeCuadro cortar(const QString& texto) {
    const editors::TresLineas t = editors::SacaEnter(texto);
    LineasDeCuadro result{{t.linea1, t.linea2, t.linea3}, false};
    result.cortado = sinBlancos(t.linea1 + t.linea2 + t.linea3) != sinBlancos(texto);
    return result;
}

}  // namespace

LineasDeCuadro lineasDeCuadro(const QString& texto) {
    LineasDeCuadro result = cortar(texto);
    if (!result.cortado) {
        return result;
    }
    QStringList conTexto;
    for (const QString& line : texto.split(QStringLiteral("\r\n"))) {
        if (!line.trimmed().isEmpty()) {
            conTexto << line;
        }
    }
    return cortar(conTexto.join(QStringLiteral("\r\n")));
}

void ImprimirCertificado(const CertificadoEnPantalla& datos, bool imprimir,
                         const ObservadorHoja& observador) {
    if (imprimir) {
        report::ReportJob report;
        ImprimeCertificado(datos, report, observador);
    }
    ui::MsgBox(QStringLiteral("Finalizó el proceso de impresión."), ui::vbInformation,
               kTituloControl);
}

}  // namespace mercosur
