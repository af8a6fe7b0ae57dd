#pragma once

#include <QString>

// The twelve certificate types: codes, header tables, editor windows and titles.
namespace shell {

enum TipoCertificado : int {
    TipoMercosur = 1,
    TipoBolivia = 2,
    TipoChile = 3,
    TipoSGPFormA = 4,
    TipoSCOFormB = 5,
    TipoExtrazona = 6,
    TipoALADI = 7,
    TipoCAN = 8,
    TipoCamaraMercosur = 9,
    TipoCamaraBolivia = 10,
    TipoCamaraChile = 11,
    TipoCamaraALADI = 12,
};

enum class Encabezado { Ninguno, NCM, NALADISA };

struct DatosTipo {
    int codigo = 0;
    QString tablaCabecera;      // CERTIFICADOS, FORMULARIOA, ...
    QString columnaImportador;  // CAMPO_2, or ENVIADO_POR for type 6
    QString ventana;            // the editor window's name
    QString tituloLista;        // the list's title, set by the menu
    QString tituloGuardado;     // editor title for a saved certificate
    QString tituloNuevo;        // editor title for a new certificate
    Encabezado encabezado = Encabezado::Ninguno;
    int dibujo = 0;  // 1 or 2: the ALADI editor's Picture1 or Picture2
};

bool esTipoValido(int codigo);
// The row of a type; a row with codigo 0 for an unknown code.
const DatosTipo& datosTipo(int codigo);

// The item headings of the Mercosur editors' label labTitDen.
QString encabezadoNCM();
QString encabezadoNALADISA();
QString encabezado(Encabezado kind);

// NRO_CERTIFICADO: the type code, "/", the running number ("3/42").
QString numeroCertificado(int tipo, qint64 numero);

}  // namespace shell
