#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <array>

#include "automation/Object.h"
#include "formkit/ComponentContext.h"
#include "formkit/Consultas.h"
#include "formkit/Controls.h"
#include "formkit/RecordFields.h"

class QCheckBox;

namespace pirelda {

// One printed page of the note text: lines 1 to 25 (the first page uses 1 to 15).
struct PaginaTexto {
    std::array<QString, 26> Linea;  // index 0 unused
};

// What the component's windows and procedures share, one set in the process: the kit's
// context (the database access, formatting and file system objects, FRMDIR, PRGPRINTER and
// DBDIR, which keep their last value while the component stays loaded) and the note text cut
// into pages.
struct ModuleState : forms::ComponentContext {
    QVector<PaginaTexto> paginas = QVector<PaginaTexto>(2);  // numbered from 1
};
ModuleState& module();

// The note text cut into pages, numbered from 1 (index 0 unused).
QVector<PaginaTexto>& Paginas();

// The statements of the note store, through the module's database access object. Values travel
// as parameters. A query answers its recordset, Nothing when it found no rows.
automation::Object consulta(const QString& sql, const QVariantList& params = {});
qint32 ejecutar(const QString& sql, const QVariantList& params = {});
// A column of the current row through the formatting object's EsNull: Null gives "".
QString columna(const automation::Object& rs, const QString& name);
using forms::filas;

// The columns of table Pirelda that the entry window edits, in table order.
const QStringList& columnasNota();
bool esColumnaCheck(const QString& column);

// Procedures of the note store and of the page cutting.
bool LlenarLista();
void CargarDatosAPlanilla(QString& key);
forms::RecordFields::Outcome CargarDatosADb(QString& key);
qint16 CargarPaginas(QString& key);
qint16 RepartirLineas(const QString& text);
QString SetEvalChk(QCheckBox* box);
void GetEvalChk(QCheckBox* box, const QString& code);

// The number of printed pages of a text of `lines` lines, as the entry window counts them.
int paginasDeLineas(int lines);

// Creates tables Pirelda and FormConfig (with the default field positions) in the lent
// database when it lacks them. False, after a message, when they could not be created.
bool PrepararTablas();

// A line for the print status window, when it is open.
void estado(const QString& line);

// "Error " + description + line break + place, OK only, no title of its own.
using forms::mostrarError;

}  // namespace pirelda
