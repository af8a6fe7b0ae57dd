/*
 * Keeps the fixed facts of each certificate type in one table indexed by the type code, and
 * answers lookups from it. A caller passes a code to datosTipo() and gets a row with the table,
 * columns, window name and titles that its queries and windows need. A code out of range gets the
 * blank row 0, so callers test codigo before they use the rest. The remaining functions turn a
 * row's heading kind into text and compose certificate numbers.
 */
#include "shell/CertificateTypes.h"

#include <array>

namespace shell {

namespace {

// The table is built on the first call and lives until the program ends, so the references that
// datosTipo() hands out stay valid and can be kept.
const std::array<DatosTipo, 13>& tabla() {
    static const std::array<DatosTipo, 13> rows = [] {
        const QString cert = QStringLiteral("CERTIFICADOS");
        const QString campo2 = QStringLiteral("CAMPO_2");
        // Thirteen slots for twelve types, so that a code is its own index. The empty braces give
        // slot 0 the defaults of DatosTipo (codigo 0, empty strings, Ninguno), and no line below
        // fills it: it is the answer for unknown codes.
        std::array<DatosTipo, 13> t{};
        // Values go by position, in the order of the fields of DatosTipo. Six of them are strings
        // in a row, so two swapped by mistake still compile.
        t[1] = {1,
                cert,
                campo2,
                QStringLiteral("Certificados"),
                QStringLiteral("Certificado de Origen del Mercosur"),
                QStringLiteral("Certificado de Origen del Mercosur"),
                QStringLiteral("Certificado de Origen del Mercosur"),
                Encabezado::NCM,
                0};
        // Shares table and window with type 1. In a shared table only COD_TIPO tells the types
        // apart, which is why the list query filters on it.
        t[2] = {2,
                cert,
                campo2,
                QStringLiteral("Certificados"),
                QStringLiteral("Certificado de Origen de la República de Bolivia"),
                QStringLiteral("Certificado de Origen de la República de Bolivia"),
                QStringLiteral("Certificado de Origen de la República de Bolivia"),
                Encabezado::NALADISA,
                0};
        t[3] = {3,
                cert,
                campo2,
                QStringLiteral("Certificados"),
                QStringLiteral("Certificado de Origen de la República de Chile"),
                QStringLiteral("Certificado de Origen de la República de Chile"),
                QStringLiteral("Certificado de Origen de la República de Chile"),
                Encabezado::NALADISA,
                0};
        t[4] = {4,
                QStringLiteral("FORMULARIOA"),
                campo2,
                QStringLiteral("Certificado_SGP_A"),
                QStringLiteral("Sistema Generalizado de Preferencias - Formulario A"),
                QStringLiteral("Sistema Generalizado de Preferencias - Formulario A"),
                QStringLiteral("Sistema Generalizado de Preferencias - Formulario A"),
                Encabezado::Ninguno,
                0};
        t[5] = {5,
                QStringLiteral("FORMULARIOB"),
                campo2,
                QStringLiteral("SCO_Formulario_B"),
                QStringLiteral("Solicitud de Certificado de Origen - Formulario B"),
                QStringLiteral("Solicitud de Certificado de Origen - Formulario B"),
                QStringLiteral("Solicitud de Certificado de Origen - Formulario B"),
                Encabezado::Ninguno,
                0};
        // The one row whose importer column is not CAMPO_2. Its three titles also differ from one
        // another, so none can stand in for another.
        t[6] = {6,
                QStringLiteral("CERTIFICADOS_EXTRAZONA"),
                QStringLiteral("ENVIADO_POR"),
                QStringLiteral("Certificado_Extrazona"),
                QStringLiteral("Certificado de Origen - Extra Zona"),
                QStringLiteral("Certificado de Origen Extra Zona"),
                QStringLiteral("Certificado Extrazona"),
                Encabezado::Ninguno,
                0};
        // Types 7 and 12 open the same window; the last value, 1 here and 2 there, tells it which
        // drawing to show.
        t[7] = {7,
                cert,
                campo2,
                QStringLiteral("Certificado_ALADI"),
                QStringLiteral("Certificado de Origen - ALADI"),
                QStringLiteral("Certificado de Origen ALADI"),
                QStringLiteral("Certificado ALADI"),
                Encabezado::Ninguno,
                1};
        t[8] = {8,
                QStringLiteral("CERTIFICADOS_CAN"),
                campo2,
                QStringLiteral("Certificado_CAN"),
                QStringLiteral("Certificado de Origen - CAN"),
                QStringLiteral("Certificado de Origen CAN"),
                QStringLiteral("Certificado CAN"),
                Encabezado::Ninguno,
                0};
        // Types 9 to 11 repeat the heading kinds of types 1 to 3 (NCM, then NALADISA twice) but
        // open another window.
        t[9] = {9,
                cert,
                campo2,
                QStringLiteral("CertificadosComercio"),
                QStringLiteral("Cámara de Comercio - Certificado de Origen Mercosur"),
                QStringLiteral("Cámara de Comercio - Certificado de Origen Mercosur"),
                QStringLiteral("Cámara de Comercio - Certificado de Origen Mercosur"),
                Encabezado::NCM,
                0};
        t[10] = {10,
                 cert,
                 campo2,
                 QStringLiteral("CertificadosComercio"),
                 QStringLiteral("Cámara de Comercio - Certificado de Origen República de Bolivia"),
                 QStringLiteral("Cámara de Comercio - Certificado de Origen República de Bolivia"),
                 QStringLiteral("Cámara de Comercio - Certificado de Origen República de Bolivia"),
                 Encabezado::NALADISA,
                 0};
        t[11] = {11,
                 cert,
                 campo2,
                 QStringLiteral("CertificadosComercio"),
                 QStringLiteral("Cámara de Comercio - Certificado de Origen República de Chile"),
                 QStringLiteral("Cámara de Comercio - Certificado de Origen República de Chile"),
                 QStringLiteral("Cámara de Comercio - Certificado de Origen República de Chile"),
                 Encabezado::NALADISA,
                 0};
        t[12] = {12,
                 cert,
                 campo2,
                 QStringLiteral("Certificado_ALADI"),
                 QStringLiteral("Cámara de Comercio - ALADI"),
                 QStringLiteral("Cámara de Comercio - Certificado de Origen ALADI"),
                 QStringLiteral("Cámara de Comercio - Certificado de Origen ALADI"),
                 Encabezado::Ninguno,
                 2};
        return t;
    }();
    return rows;
}

}  // namespace

// The limits must move together with the array size in tabla(). Code 0 is refused although its
// slot exists, because that slot means "unknown".
bool esTipoValido(int codigo) {
    return codigo >= 1 && codigo <= 12;
}

// Codes outside 1 to 12 are sent to slot 0 before indexing, so the array is never read out of
// bounds: both 13 and -1 give the row with codigo 0.
const DatosTipo& datosTipo(int codigo) {
    return tabla()[esTipoValido(codigo) ? codigo : 0];
}

// The runs of spaces are part of the text: EditorBase gives labTitDen a fixed-width font, so they
// set where each word stands. Trimming or reflowing the literals would move the headings.
QString encabezadoNCM() {
    return QStringLiteral(
        "        (A)                   NCM                                                  (B)"
        "                                             o Cantidad              en U$S");
}

QString encabezadoNALADISA() {
    return QStringLiteral(
        "        (A)               NALADISA                                             (B)"
        "                                             o Cantidad              en U$S");
}

// Ninguno leaves the switch and gives a null QString, which a label shows as no text. With no
// default branch, a compiler can warn when a new kind is added but not handled here.
QString encabezado(Encabezado kind) {
    switch (kind) {
        case Encabezado::NCM:
            return encabezadoNCM();
        case Encabezado::NALADISA:
            return encabezadoNALADISA();
        case Encabezado::Ninguno:
            break;
    }
    return QString();
}

// The type prefix keeps numbers apart where types share a table: 1/42 and 9/42 are two
// certificates in CERTIFICADOS. The number is not padded, so as text "3/10" sorts before "3/9".
QString numeroCertificado(int tipo, qint64 numero) {
    return QString::number(tipo) + u'/' + QString::number(numero);
}

}  // namespace shell
