#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <memory>

#include "automation/Object.h"
#include "formkit/cls_NumSpanishWord.h"

class QComboBox;

namespace mineria {

// One article of the operation, one row of the article statement.
struct udtArticulo {
    double Cantidad = 0;
    QString Descripcion;
    QString IdArticulo;
    QString Ncm;
    double PrecioUnitario = 0;
    double Fob = 0;
    QString Pais;
    QString CondVenta;
    QString TipoMoneda;
};

// One invoice of the certificate and its legend.
struct udtFactura {
    QString Factura;
    QString Leyenda;
    double Importe = 0;
};

// The six texts of one article as its grid rows show them, T[1] to T[6] by row kind (T[0]
// unused).
struct udtBloqueArticulo {
    std::array<QString, 7> T;
};

// What the component's objects, windows and procedures share, one set in the process: a
// second entry object shares the connection, the settings and the lists, and replaces the
// service objects. The lists keep an empty entry 0; their items run from 1.
struct ModuleState {
    automation::Object ini;    // Kettrin.clINI: every access to Mineria.ini
    automation::Object fmt;    // Jessamy.Main: EsNull, gv_SEPDEC
    automation::Object print;  // Quillan2.Cls_Main
    automation::Object conn;   // the host's operations database, lent by the caller

    qint32 Columnas = 0;
    qint32 Lineas = 0;
    QString NombreImpresora;
    QString Moneda;
    QString SimboloMoneda;
    qint32 PaginaActual = 0;
    qint32 TotalPaginas = 0;
    QString sInterno;

    QVector<udtArticulo> Articulos = QVector<udtArticulo>(1);
    QVector<udtBloqueArticulo> OrigenArray = QVector<udtBloqueArticulo>(1);
    QVector<udtFactura> Facturas = QVector<udtFactura>(1);
    QStringList TextoCertificado = QStringList(QString());
    // -1 nothing loaded yet, 0 one origin country for every article, 1 several.
    qint32 EstadoOrigen = -1;
    QString PaisOrigen;
    QString LeyendaFinal;
    // What the one-line edit box shows when it opens and leaves when it closes.
    QString TextoEdicion;
    // The chooser was left with Enter on an operation: the editor opens, then the chooser again.
    bool editorRequested = false;
    // The template the template window's F11 writes: 0 the header, 1 the footer; kept from
    // one opening of the window to the next.
    qint32 templateMode = 0;

    std::unique_ptr<forms::cls_NumSpanishWord> numeros;
};
ModuleState& module();

// "Version: " and the component's major, minor and revision numbers, as its windows show it.
QString versionText();

// The number-to-words object, made on first use from the formatting object.
forms::cls_NumSpanishWord& numeros();

// "CFG\Mineria.ini" under the launcher's folder as the settings hold it now, run together
// with it as stored (no separator is added).
QString settingsFile();
// LeerINI of the INI object on the settings file (error 91 without one).
QString leerIni(const QString& section, const QString& key);
// GuardarINI of the INI object on the settings file.
void guardarIni(const QString& section, const QString& key, const QString& value);

// The message shown when the width or the lines per page cannot lay out a page.
extern const char* const kConfiguracionInvalida;
// Columnas and Lineas both at least 1; otherwise the message above and false.
bool configuracionValida();

// Start-up: CargarConfiguracion, PrepararTitulos, page 1, then the operation chooser, shown
// again each time the editor is left, until the clerk leaves it with Esc.
void IniciarDependencias();
void CargarConfiguracion();
void PrepararTitulos();
void LlenarImpresoras(QComboBox* combo);

// "Error " & number & " (" & description & ") Function " & procedure & " de Módulo " &
// module, in an OK-only box.
void errorDeModulo(const vb::Error& e, const QString& procedure, const QString& moduleName);

}  // namespace mineria
