/*
 * Holds the component's shared state and the procedures that move notes between the database, the
 * list, the entry window and the printed pages. Queries and statements go through consulta and
 * ejecutar, which use the database object in module() and do nothing while there is none. Loading
 * and saving work on the fields of the default Frm_CargaDatos, while CargarPaginas leaves the cut
 * text in Paginas() for the print code to read. PrepararTablas creates the tables that the other
 * procedures rely on.
 */
#include "pirelda/Mod_Main.h"

#include <QCheckBox>
#include <QFile>

#include "db/SchemaScript.h"
#include "formkit/ErrorTrap.h"
#include "paths/Paths.h"
#include "pirelda/Frm_CargaDatos.h"
#include "pirelda/Frm_PireldaLista.h"
#include "pirelda/Frm_Preview.h"
#include "ui/CheckBox.h"
#include "ui/Form.h"
#include "ui/MsgBox.h"
#include "vb/Constants.h"
#include "vb/Conversions.h"
#include "vb/VbError.h"

namespace pirelda {

using automation::Object;

ModuleState& module() {
    static ModuleState state;
    return state;
}

QVector<PaginaTexto>& Paginas() {
    return module().paginas;
}

Object consulta(const QString& sql, const QVariantList& params) {
    // Without a lent database every query answers no rows.
    if (module().db.isNothing())
        return Object();
    return forms::consulta(module().db, sql, params);
}

// Without a database the answer is 0, the same as for a statement that affected no rows, which
// BorrarRegistro takes as a vanished note.
qint32 ejecutar(const QString& sql, const QVariantList& params) {
    if (module().db.isNothing())
        return 0;
    return forms::ejecutar(module().db, sql, params);
}

QString columna(const Object& rs, const QString& name) {
    return forms::columna(module().fmt, rs, name);
}

// Built once, on the first call. The print code takes its columns from this list as well, leaving
// out Multitexto.
const QStringList& columnasNota() {
    static const QStringList columns = {
        QStringLiteral("Descripcion"), QStringLiteral("Estado"),
        QStringLiteral("PresCuit"),    QStringLiteral("PresNroReg"),
        QStringLiteral("PresNomApe"),  QStringLiteral("PresDom"),
        QStringLiteral("PresCar"),     QStringLiteral("PresTel"),
        QStringLiteral("ReprCuit"),    QStringLiteral("ReprNroReg"),
        QStringLiteral("ReprNomApe"),  QStringLiteral("ReprCar"),
        QStringLiteral("Aduana"),      QStringLiteral("OfDestino"),
        QStringLiteral("CodTramSol"),  QStringLiteral("DestExpImpNro"),
        QStringLiteral("ManeManiNro"), QStringLiteral("DocTransNro"),
        QStringLiteral("CntFsAdj"),    QStringLiteral("ChDocTransp"),
        QStringLiteral("ChCertOrig"),  QStringLiteral("ChCopyDestExp"),
        QStringLiteral("ChFactComp"),  QStringLiteral("ChCertOtr"),
        QStringLiteral("ChManiExp"),   QStringLiteral("ChOm213233"),
        QStringLiteral("TxtOtros1"),   QStringLiteral("TxtOtros2"),
        QStringLiteral("TxtOtraDoc"),  QStringLiteral("Multitexto")};
    return columns;
}

// The prefix alone decides, with case respected: a text column whose name began with "Ch" would be
// printed as a mark instead of its text.
bool esColumnaCheck(const QString& column) {
    return column.startsWith(QLatin1String("Ch"));
}

void estado(const QString& line) {
    // Only a print shows the status window; cutting a text outside a print opens none (a
    // hidden status window would start a print of its own when its timer fires).
    if (ui::isLoaded<Frm_Preview>())
        ui::defaultInstance<Frm_Preview>().AgregaStatus(line);
}

bool LlenarLista() {
    try {
        // The key starts with year, month and day, so descending text order is also newest first:
        // "250102-090000" comes before "241231-180000".
        const Object rs = consulta(QStringLiteral(
            "SELECT Descripcion, IdPirelda, DestExpImpNro, OfDestino, Aduana, Estado "
            "FROM Pirelda ORDER BY IdPirelda DESC"));
        return ui::defaultInstance<Frm_PireldaLista>().fill(rs, columna);
    } catch (const vb::Error& e) {
        ui::MsgBox(e.description(), ui::vbOKOnly);
        return false;
    }
}

void CargarDatosAPlanilla(QString& key) {
    try {
        const Object rs =
            consulta(QStringLiteral("SELECT * FROM Pirelda WHERE IdPirelda = ?"), {key});
        if (rs.isNothing())
            return;
        if (filas(rs) > 1) {
            ui::MsgBox(QStringLiteral("Registro Duplicado"), ui::vbOKOnly);
            return;
        }
        // The fields ask for each column by name through this callback, so nulls arrive as empty
        // text.
        ui::defaultInstance<Frm_CargaDatos>().fields().load(
            key, [&rs](const QString& column) { return columna(rs, column); });
    } catch (const vb::Error& e) {
        ui::MsgBox(QStringLiteral("Error ") + e.description() + vb::vbCrLf +
                       QStringLiteral(" Mod_Main [CargarDatosAPlanilla] ") + vb::vbCrLf +
                       e.source(),
                   ui::vbOKOnly);
    }
}

forms::RecordFields::Outcome CargarDatosADb(QString& key) {
    // Gone stays the answer when there is no database or when the window holds another note; the
    // key check keeps one note's boxes from being written under another's key. An error caught by
    // the trap gives Failed instead.
    forms::RecordFields::Outcome outcome = forms::RecordFields::Outcome::Gone;
    const bool ran = forms::trapErrors(QStringLiteral(" Mod_Main [CargarDatosADb] "), [&] {
        forms::RecordFields& fields = ui::defaultInstance<Frm_CargaDatos>().fields();
        if (module().db.isNothing() || fields.key() != key)
            return;
        outcome = fields.save(module().db, QStringLiteral("Pirelda"), QStringLiteral("IdPirelda"));
    });
    return ran ? outcome : forms::RecordFields::Outcome::Failed;
}

// Reads the box into its stored code: N unchecked, S checked, D greyed. A null box raises an error
// inside the trap, so the caller gets an empty code.
QString SetEvalChk(QCheckBox* box) {
    QString code;
    forms::trapErrors(QStringLiteral(" Mod_Main [SetEvalChk] "), [&] {
        if (!box)
            throw vb::Error::standard(91);
        switch (ui::checkValue(box)) {
            case ui::vbUnchecked:
                code = QStringLiteral("N");
                break;
            case ui::vbChecked:
                code = QStringLiteral("S");
                break;
            case ui::vbGrayed:
                code = QStringLiteral("D");
                break;
            default:
                break;
        }
    });
    return code;
}

// The reverse of SetEvalChk: puts a stored code into the box. L unchecks and disables it, N, S and
// D enable it again, and another code, the empty one included, leaves the box as it was.
void GetEvalChk(QCheckBox* box, const QString& code) {
    forms::trapErrors(QStringLiteral(" Mod_Main [GetEvalChk] "), [&] {
        if (!box)
            throw vb::Error::standard(91);
        if (code == QLatin1String("N") || code == QLatin1String("S") ||
            code == QLatin1String("D")) {
            box->setEnabled(true);
            ui::setCheckValue(box, code == QLatin1String("N")   ? ui::vbUnchecked
                                   : code == QLatin1String("S") ? ui::vbChecked
                                                                : ui::vbGrayed);
        } else if (code == QLatin1String("L")) {
            box->setEnabled(false);
            ui::setCheckValue(box, ui::vbUnchecked);
        }
    });
}

// Must agree with the cutting in RepartirLineas: 15 lines fit the first page and 25 each later
// one. So 15 lines give 1 page, 16 give (16 + 9) / 25 = 1, plus 1 = 2, 40 still give 2 and 41 give
// 3.
int paginasDeLineas(int lines) {
    return lines < 16 ? 1 : int(vb::Int((lines + 9) / 25.0)) + 1;
}

qint16 RepartirLineas(const QString& text) {
    const QStringList lines = text.isEmpty() ? QStringList() : text.split(vb::vbCrLf);
    QVector<PaginaTexto>& pages = Paginas();
    // Starts again with the unused index 0 and a blank page 1, which drops the pages of the note
    // cut before. An empty text therefore still counts as one page.
    pages = QVector<PaginaTexto>(2);
    int count = 1;
    int number = 0;
    for (int j = 0; j < lines.size(); ++j) {
        if (j < 15) {
            pages[1].Linea[j + 1] = lines.at(j);
            continue;
        }
        // The index j is 0-based, hence + 10 here against + 9 in paginasDeLineas. Index 15 gives
        // 25 / 25 = 1, so page 2; index 39 gives 49 / 25, cut to 1, still page 2; index 40 gives
        // 2, so page 3.
        const int page = int(vb::Int((j + 10) / 25.0)) + 1;
        if (page != count) {
            // Since j rises by one, the page number rises by at most one and no page is skipped.
            // Line numbers restart at 1 and reach 25 at most, the last slot of Linea.
            pages.resize(page + 1);
            count = page;
            number = 1;
        }
        pages[page].Linea[number] = lines.at(j);
        ++number;
    }
    estado(QStringLiteral("Paginas a procesar = ") + QString::number(count));
    return qint16(count);
}

// Returns 0 when no row is found, when the key is duplicated or when an error stops it before the
// text is cut; a note with an empty text returns 1.
qint16 CargarPaginas(QString& key) {
    qint16 count = 0;
    forms::trapErrors(QStringLiteral(" Mod_Main [CargarPaginas] "), [&] {
        estado(QStringLiteral("Analizando total paginas a procesar"));
        const Object rs =
            consulta(QStringLiteral("SELECT Multitexto FROM Pirelda WHERE IdPirelda = ?"), {key});
        if (rs.isNothing())
            return;
        if (filas(rs) > 1) {
            ui::MsgBox(QStringLiteral("Registro Duplicado"), ui::vbOKOnly);
            return;
        }
        // At most one row is left after the check above; MoveNext is what brings the loop to EOF.
        while (!rs.get(QStringLiteral("EOF")).toBool()) {
            count = RepartirLineas(columna(rs, QStringLiteral("Multitexto")));
            rs.call(QStringLiteral("MoveNext"));
        }
    });
    return count;
}

namespace {

// Runs the statements of a script one by one. A file that can't be opened is thrown as a
// vb::Error, so PrepararTablas handles it in the same catch as a failed statement.
void runScript(const QString& name) {
    QFile file(paths::join(paths::join(paths::defaultsFolder(), QStringLiteral("pirelda")), name));
    if (!file.open(QIODevice::ReadOnly))
        throw vb::Error(53, QStringLiteral("No se encuentra el archivo ") + name);
    const QStringList list = db::scriptStatements(QString::fromUtf8(file.readAll()));
    for (const QString& sql : list)
        ejecutar(sql);
}

}  // namespace

bool PrepararTablas() {
    const Object& db = module().db;
    if (db.isNothing() || !db.get(QStringLiteral("EstadoConexion")).toBool())
        return true;  // nothing to prepare: every query answers no rows
    // Each name serves both as table and as script, so Pirelda is created by Pirelda.sql. A table
    // that exists is skipped, which keeps its rows, and the first real failure ends the loop.
    for (const char* table : {"Pirelda", "FormConfig"}) {
        const QString name = QString::fromLatin1(table);
        if (forms::tablaExiste(db, name))
            continue;
        try {
            runScript(name + QStringLiteral(".sql"));
        } catch (const vb::Error& e) {
            // Another copy of the program may have created it meanwhile.
            if (!forms::tablaExiste(db, name)) {
                mostrarError(e.description(), QStringLiteral(" Mod_Main [PrepararTablas] "));
                return false;
            }
        }
    }
    return true;
}

}  // namespace pirelda
