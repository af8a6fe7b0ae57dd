/*
 * Holds the state the certificate component shares and moves records between its databases and the
 * entry window. Procedures reach the database objects and the current certificate number through
 * module(), so those objects must be set before any statement is run. The certificate tables are
 * prepared first; certificates can then be listed, loaded into the form and saved, with every
 * write to that database wrapped in enTransaccion. The import reads an operation from the host's
 * databases into memory, sorts and converts its goods lines, and stores them under gIdCeo in a
 * separate step.
 */
#include "caldoria/Mod_Main.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "automation/CreateObject.h"
#include "caldoria/Frm_CaldoriaLista.h"
#include "caldoria/Frm_CargaDatos.h"
#include "db/SchemaScript.h"
#include "formkit/ErrorTrap.h"
#include "formkit/HostSettings.h"
#include "paths/Paths.h"
#include "ui/FlexGrid.h"
#include "ui/MsgBox.h"
#include "vb/Constants.h"
#include "vb/Conversions.h"
#include "vb/DoEvents.h"
#include "vb/VbError.h"

namespace caldoria {

using automation::Arg;
using automation::Object;
using automation::Value;

// Services are released before the context that holds them is overwritten. Each base is reset on
// its own because assigning a whole ModuleState is deleted. The reference members, such as
// gDbPlanillas, stay bound to the same base members, so they remain usable after a clear.
void ModuleState::clear() {
    releaseServices();
    static_cast<forms::ComponentContext&>(*this) = forms::ComponentContext();
    static_cast<CertificateState&>(*this) = CertificateState();
}

// The state is built on the first call and the same object is returned from then on, so a
// reference such as the one LoadFromCorvane keeps stays good between calls.
ModuleState& module() {
    static ModuleState state;
    // The objects it holds keep database connections open; they must close while the
    // application and its SQL drivers still live, not at the end of the process, when the
    // drivers' registry is gone and the connections would be left unclosed.
    static const bool released = [] {
        // The initializer of a local static runs once, so the routine is registered a single time
        // however often module() is called. Qt runs it when the application object is destroyed.
        qAddPostRoutine([] { state.clear(); });
        return true;
    }();
    Q_UNUSED(released);
    return state;
}

// The transaction is opened on the connection behind gDbPlanillas, so the body must send its
// writes through that object to have them covered. A body that returns early counts as successful
// and is committed; PrepararTablas and escribirArticulos use this when another station has already
// done the work.
void enTransaccion(const std::function<void()>& body) {
    const Object& db = module().gDbPlanillas;
    if (db.isNothing())
        throw vb::Error::standard(91);
    const Object conn = db.call(QStringLiteral("GetAssemblyConnection")).toObject();
    if (conn.isNothing())
        throw vb::Error::standard(91);
    conn.call(QStringLiteral("BeginTrans"));
    // Catching everything, not just vb::Error, means a C++ exception from the body also triggers
    // the rollback. The bare throw then passes on the original exception with its type and text
    // intact.
    try {
        body();
    } catch (...) {
        try {
            conn.call(QStringLiteral("RollbackTrans"));
        } catch (const vb::Error&) {
            // The error that ended the work is the one to report.
        }
        throw;
    }
    conn.call(QStringLiteral("CommitTrans"));
}

// Has the shape of a column reader, so CargarListaCertificados can hand the function itself to the
// list window.
QString columna(const Object& rs, const QString& name) {
    return forms::columna(module().gFormato, rs, name);
}

// Collect fetches the raw value of the current row, Null included, and leaves the conversion to
// EsNumero, so callers can calculate with the result without testing it first.
double numero(const Object& rs, const QString& name) {
    const QVariant value = rs.call(QStringLiteral("Collect"), {name}).variant();
    return module().gFormato.call(QStringLiteral("EsNumero"), {Arg(value)}).toDouble();
}

// Needs a recordset object: consulta answers Nothing for an empty result, so callers test
// isNothing before they call this.
bool fin(const Object& rs) {
    return rs.get(QStringLiteral("EOF")).toBool();
}

// Each reading loop must call this once per pass, or fin never becomes true.
void siguiente(const Object& rs) {
    rs.call(QStringLiteral("MoveNext"));
}

// Only the folder of the host's path is kept: "C:\Datos\personal.mdb" gives
// "C:\Datos\planillas.mdb".
QString rutaPlanillas(const QString& personal) {
    // Whatever the host calls its personal database, the certificates go into a file of their
    // own beside it, never into the host's file.
    if (personal.isEmpty())
        return QString();
    // Both separators are searched and the later one wins. With neither, both searches give -1,
    // slash + 1 is 0, and the result is the bare file name.
    const qsizetype slash = std::max(personal.lastIndexOf(u'\\'), personal.lastIndexOf(u'/'));
    return personal.left(slash + 1) + QStringLiteral("planillas.mdb");
}

QString cadenaPlanillas() {
    return forms::jetConnectionString(rutaPlanillas(forms::hostPersonalDatabase()));
}

// Does nothing when there is no personal database, when the file already exists or when its folder
// is missing, so an existing database is never emptied. Failure to create the file is silent here.
void crearBasePlanillas() {
    const QString personal = forms::hostPersonalDatabase();
    if (personal.isEmpty())
        return;
    const QString path = paths::resolve(rutaPlanillas(personal));
    if (QFileInfo::exists(path) || !QFileInfo(QFileInfo(path).absolutePath()).isDir())
        return;
    // An empty file is an empty database; the tables follow in PrepararTablas. Only one of two
    // first starts at once creates it.
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        file.close();
}

QString cadenaInterno() {
    return forms::jetConnectionString(forms::hostOperationsDatabase());
}

QString cadenaPersonal() {
    return forms::jetConnectionString(forms::hostPersonalDatabase());
}

namespace {

// The statements of the schema that belong to a table: its CREATE TABLE, its indexes and
// its rows.
QStringList sentenciasDe(const QStringList& all, const QString& table) {
    // The table name must follow the keywords directly, and the closing \b keeps a name from
    // matching a longer one that starts with it. Statements must begin with the keyword, since the
    // pattern is anchored and allows no leading blanks.
    const QRegularExpression owner(
        QStringLiteral("^(CREATE TABLE|INSERT INTO|CREATE INDEX \\w+ ON)\\s+%1\\b").arg(table),
        QRegularExpression::CaseInsensitiveOption);
    QStringList out;
    // Script order is kept, so schema.sql must place a table's CREATE TABLE before its indexes and
    // rows.
    for (const QString& sql : all)
        if (owner.match(sql).hasMatch())
            out << sql;
    return out;
}

}  // namespace

// Each table gets its own transaction: those created before a failure stay, and a later call
// carries on with the ones still missing.
bool PrepararTablas() {
    const Object& db = module().gDbPlanillas;
    // A missing or closed database gives false without a message from here.
    if (db.isNothing() || !db.get(QStringLiteral("EstadoConexion")).toBool())
        return false;
    QStringList all;
    for (const char* table : {"CeoMercosur", "Articulos", "CeoNormas", "CeoConfig"}) {
        const QString name = QString::fromLatin1(table);
        if (forms::tablaExiste(db, name))
            continue;
        const bool created = forms::trapErrors(QStringLiteral(" Mod_Main [PrepararTablas] "), [&] {
            // The script is read when the first missing table turns up and is reused for the rest,
            // so a database that already has all four tables does not need schema.sql.
            if (all.isEmpty()) {
                QFile file(
                    paths::join(paths::join(paths::defaultsFolder(), QStringLiteral("caldoria")),
                                QStringLiteral("schema.sql")));
                // 53 is Visual Basic's "File not found"; throwing it inside trapErrors makes the
                // procedure return false.
                if (!file.open(QIODevice::ReadOnly))
                    throw vb::Error(
                        53, QStringLiteral("No se encuentra el archivo ") + file.fileName());
                all = db::scriptStatements(QString::fromUtf8(file.readAll()));
            }
            enTransaccion([&] {
                // Another copy of the component may have created it meanwhile: the write
                // lock of the transaction makes this look final.
                if (forms::tablaExiste(db, name))
                    return;
                for (const QString& sql : sentenciasDe(all, name))
                    ejecutar(db, sql);
            });
        });
        if (!created)
            return false;
    }
    return true;
}

// With no certificates, consulta answers Nothing and fill still gets it, so the list window must
// accept a Nothing recordset.
bool CargarListaCertificados() {
    try {
        const Object rs =
            consulta(module().gDbPlanillas,
                     QStringLiteral("SELECT Descripcion, IdCeo, Estado, PaisDest FROM CeoMercosur "
                                    "ORDER BY IdCeo DESC"));
        return ui::defaultInstance<Frm_CaldoriaLista>().fill(rs, columna);
    } catch (const vb::Error& e) {
        ui::MsgBox(e.description(), ui::vbOKOnly);
        return false;
    }
}

// The grid is reset before the record is looked at, so rows of the previous certificate do not
// remain under the new one. No row for the key starts a new record with that key; exactly one row
// is loaded through columna, which turns Null into empty text.
void CargarDatosAPlanilla(const QString& key) {
    forms::trapErrors(QStringLiteral(" Mod_Main [CargarDatosAPlanilla] "), [&] {
        const Object rs =
            consulta(module().gDbPlanillas,
                     QStringLiteral("SELECT * FROM CeoMercosur WHERE IdCeo = ?"), {key});
        Frm_CargaDatos& entry = ui::defaultInstance<Frm_CargaDatos>();
        PrepararGrillaArticulos();
        if (rs.isNothing())
            entry.fields().startNew(key);
        else if (filas(rs) > 1)
            ui::MsgBox(QStringLiteral("Registro Duplicado"), ui::vbOKOnly);
        else
            entry.fields().load(key, [&rs](const QString& column) { return columna(rs, column); });
        // Must be set before CargarGrillaArticulos, which takes the certificate to show from
        // gIdCeo and not from a parameter.
        module().gIdCeo = key;
        CargarGrillaArticulos();
        entry.CargaNorma();
    });
}

// The outcome starts as Gone and changes only when fields.save answers. An error during the save
// is rolled back by enTransaccion, trapped outside it and reported as Failed.
forms::RecordFields::Outcome CargarDatosADb(const QString& key) {
    forms::RecordFields::Outcome outcome = forms::RecordFields::Outcome::Gone;
    const bool ran = forms::trapErrors(QStringLiteral(" Mod_Main [CargarDatosADb] "), [&] {
        forms::RecordFields& fields = ui::defaultInstance<Frm_CargaDatos>().fields();
        // The form may hold another record by now; saving only when its key is the one asked for
        // keeps one certificate's data from being written over another's.
        if (fields.key() != key || key.isEmpty())
            return;
        enTransaccion([&] {
            outcome = fields.save(module().gDbPlanillas, QStringLiteral("CeoMercosur"),
                                  QStringLiteral("IdCeo"));
        });
    });
    return ran ? outcome : forms::RecordFields::Outcome::Failed;
}

// Sets the heading and widths and drops all article rows; CargarGrillaArticulos relies on the six
// columns set here. Column 0 has width 0 and carries the stored NroOrden out of sight, while the
// visible "Nro Orden" column shows the group number.
void PrepararGrillaArticulos() {
    ui::FlexGrid* grid = ui::defaultInstance<Frm_CargaDatos>().MsfgParteI;
    static const char* const headings[] = {
        "id", "Nro Orden", "NCM", "Denominacion ", "Peso o Cantidad", "Valor FOB (USD)"};
    // 900 rather than 870: "Nro Orden" needs it in the design font.
    static const int widths[] = {0, 900, 1740, 5280, 1350, 1425};
    grid->setCols(6);
    grid->setRows(1);
    for (int c = 0; c < 6; ++c) {
        grid->setTextMatrix(0, c, QString::fromUtf8(headings[c]));
        grid->setColWidth(c, widths[c]);
    }
    grid->setColAlignment(3, Qt::AlignLeft | Qt::AlignVCenter);
}

// Errors are not trapped here, so the caller must do it, as CargarDatosAPlanilla does. Rows are
// appended below the heading, which is why the count goes back to 1 first.
void CargarGrillaArticulos() {
    ui::FlexGrid* grid = ui::defaultInstance<Frm_CargaDatos>().MsfgParteI;
    grid->setRows(1);
    const Object rs = consulta(module().gDbPlanillas,
                               QStringLiteral("SELECT DISTINCT * FROM Articulos WHERE IdCeo = ? "
                                              "ORDER BY NCM"),
                               {module().gIdCeo});
    if (rs.isNothing())
        return;
    // Hidden while it fills, to avoid repainting for every row. The return for a certificate
    // without articles comes earlier, so that case leaves the grid visible.
    grid->setVisible(false);
    QString previous;
    int group = 1;
    bool flip = false;
    while (!fin(rs)) {
        const QString ncm = columna(rs, QStringLiteral("NCM"));
        QString shownNcm, groupText;
        // Grouping compares neighbouring rows only and depends on the ORDER BY NCM of the query.
        // For NCMs A, A, B the number column reads "1", "", "2" and the NCM column "A", "", "B";
        // the background changes at each new group.
        if (ncm != previous) {
            shownNcm = ncm;
            groupText = QString::number(group++);
            flip = !flip;
        }
        // PesoCant and ValorFobUsd are read raw instead of through numero, so that Null shows as
        // an empty text and not as 0.
        const QVariant peso =
            rs.call(QStringLiteral("Collect"), {QStringLiteral("PesoCant")}).variant();
        const QVariant valor =
            rs.call(QStringLiteral("Collect"), {QStringLiteral("ValorFobUsd")}).variant();
        // AddItem takes the cells as one tab-separated text, so their order here must match the
        // headings in PrepararGrillaArticulos.
        grid->AddItem(QStringList{columna(rs, QStringLiteral("NroOrden")), groupText, shownNcm,
                                  columna(rs, QStringLiteral("DenoMerc")),
                                  (peso.isNull() ? QString() : vb::CStr(peso)) + u' ' +
                                      columna(rs, QStringLiteral("Unidad")),
                                  valor.isNull() ? QString() : vb::CStr(valor)}
                          .join(u'\t'));
        const int row = grid->Rows() - 1;
        grid->setRow(row);
        grid->setCol(0);
        grid->setRowSel(row);
        grid->setColSel(grid->Cols() - 1);
        for (int c = 0; c < grid->Cols(); ++c) {
            // The whole row takes its group's background; the first row of a group also gets its
            // own text colour.
            grid->setCellBackColorAt(row, c, flip ? 0xEDEFDE : 0xEDFBFC);
            if (!shownNcm.isEmpty())
                grid->setCellForeColorAt(row, c, 0x800000);
        }
        previous = ncm;
        siguiente(rs);
    }
    grid->setColAlignment(2, Qt::AlignLeft | Qt::AlignVCenter);
    grid->setVisible(true);
}

// Scales to cents, rounds and scales back: 10.5 at a rate of 1.2345 is 12.96225, then 1296.225,
// then 1296, and so 12.96. A rate of 0 gives 0.
double fobEx(double fob, double rate) {
    return std::round(fob * rate * 100.0) / 100.0;
}

namespace {

// The text column of the last row of a host code table whose id is `id`; the empty text when
// there is none, and after a message on failure.
QString textoDeCodigo(const QString& table, const QString& column, const QString& id,
                      const QString& place) {
    QString result;
    try {
        // Table and column names cannot be bound as parameters, so they are put into the text and
        // must be constants of the code, as in the two callers below. The id is data and is bound.
        const Object rs =
            consulta(module().gDbInterno,
                     QStringLiteral("SELECT id, %1 FROM %2 WHERE id = ?").arg(column, table), {id});
        while (!rs.isNothing() && !fin(rs)) {
            result = columna(rs, column);
            siguiente(rs);
        }
    } catch (const vb::Error& e) {
        ui::MsgBox(e.description() + vb::vbCrLf + e.source() + vb::vbCrLf + place, ui::vbOKOnly);
    }
    return result;
}

}  // namespace

// LoadFromCorvane passes the id through numero first, so a country id that is not numeric is
// looked up as "0".
QString PaisDataFormId(const QString& id) {
    return textoDeCodigo(QStringLiteral("pais"), QStringLiteral("descripcion"), id,
                         QStringLiteral("[PaisDataFormId]"));
}

// Called once per goods line, so a failing lookup shows its message for each line; the line then
// goes on with whatever text was read.
QString UnidadDataFromId(const QString& id) {
    return textoDeCodigo(QStringLiteral("unidades"), QStringLiteral("simple"), id,
                         QStringLiteral("[UnidadDataFromId]"));
}

namespace {

// One goods line of the operation as the certificate stores it.
struct Linea {
    QString ncm;
    QString descripcion;
    double cantidad = 0;
    // Already converted by fobEx, not the host's raw Fob.
    double valor = 0;
    // The unit's text from UnidadDataFromId, not its id.
    QString unidad;
};

// Writes the lines read, numbered 1, 2, 3 ... in one transaction; an operation whose
// articles another station already wrote keeps theirs.
void escribirArticulos(const QList<Linea>& lines) {
    if (lines.isEmpty())
        return;
    const QString key = module().gIdCeo;
    enTransaccion([&] {
        // The look and the inserts share one transaction, so two stations importing the same
        // operation do not both write its articles.
        if (!consulta(module().gDbPlanillas,
                      QStringLiteral("SELECT NroOrden FROM Articulos WHERE IdCeo = ?"), {key})
                 .isNothing())
            return;
        // qint16 is wide enough because LoadFromCorvane refuses more than 32767 rows.
        qint16 number = 0;
        for (const Linea& l : lines) {
            ++number;
            ejecutar(module().gDbPlanillas,
                     QStringLiteral("INSERT INTO Articulos (NroOrden, NCM, DenoMerc, PesoCant, "
                                    "ValorFobUsd, IdCeo, Unidad) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                     {int(number), l.ncm, l.descripcion, l.cantidad, l.valor, key, l.unidad});
        }
    });
}

}  // namespace

// The steps depend on each other: Caratula supplies the customer's CUIT for the Clientes query and
// the rate that fobEx applies to every goods line. The recordset variable is reused, so each block
// must finish with its rows before the next query.
void LoadFromCorvane() {
    ModuleState& m = module();
    QList<Linea> lines;
    try {
        // The certificate takes the operation number as its own key, so the stored articles can be
        // found again by IdCeo.
        m.gIdCeo = m.gCdoData;
        double rate = 0;
        Object rs =
            consulta(m.gDbInterno,
                     QStringLiteral("SELECT Interno, Cuitcliente, fobdivcambio, IdPaisDestino "
                                    "FROM Caratula WHERE Interno = ?"),
                     {m.gIdCeo});
        if (!rs.isNothing()) {
            if (filas(rs) > 1) {
                ui::MsgBox(QStringLiteral("Registro Duplicado"), ui::vbOKOnly);
            } else {
                m.gCuitCliente = columna(rs, QStringLiteral("CuitCliente"));
                rate = numero(rs, QStringLiteral("fobdivcambio"));
                m.gPaisDest = PaisDataFormId(vb::CStr(numero(rs, QStringLiteral("IdPaisDestino"))));
            }
        }
        rs = consulta(m.gDbPersonal,
                      QStringLiteral("SELECT Nombre, Domicilio, Localidad, Cuit FROM Clientes "
                                     "WHERE Cuit = ?"),
                      {m.gCuitCliente});
        if (!rs.isNothing()) {
            if (filas(rs) > 1) {
                ui::MsgBox(QStringLiteral("Registro Duplicado"), ui::vbOKOnly);
            } else {
                m.gNombreCliente = columna(rs, QStringLiteral("Nombre"));
                m.gDomicilioCliente = columna(rs, QStringLiteral("Domicilio"));
                m.gLocalidadCliente = columna(rs, QStringLiteral("Localidad"));
            }
        }
        // The first ten characters of the NCM order the lines; the value is the FOB in
        // dollars, computed here so it is stored as a number whatever the locale.
        rs = consulta(m.gDbInterno,
                      QStringLiteral("SELECT Interno, Ncm, Cantidad, idarticulo, idcatalogo, "
                                     "Descripcion, IdUnidad, Fob FROM groupSubItems "
                                     "WHERE Interno = ?"),
                      {m.gIdCeo});
        struct Fila {
            QString ncm, articulo, catalogo, unidad;
            double cantidad, fob;
        };
        QList<Fila> rows;
        while (!rs.isNothing() && !fin(rs)) {
            // The 32768th row raises 6, Overflow. No line has been built at that point, so
            // escribirArticulos gets an empty list and writes nothing.
            if (rows.size() >= 32767)
                throw vb::Error::standard(6);
            rows << Fila{columna(rs, QStringLiteral("Ncm")).left(10),
                         columna(rs, QStringLiteral("idarticulo")),
                         columna(rs, QStringLiteral("idcatalogo")),
                         columna(rs, QStringLiteral("IdUnidad")),
                         numero(rs, QStringLiteral("Cantidad")),
                         numero(rs, QStringLiteral("Fob"))};
            siguiente(rs);
        }
        // Sorting comes before numbering, so NroOrden follows the NCM. The stable sort leaves
        // lines with the same ten characters in the order the host returned them.
        std::stable_sort(rows.begin(), rows.end(), [](const Fila& a, const Fila& b) {
            return a.ncm.compare(b.ncm, Qt::CaseInsensitive) < 0;
        });
        for (const Fila& f : rows) {
            const Object cat = consulta(
                m.gDbInterno,
                QStringLiteral("SELECT descripcion FROM catarticulos WHERE idcatalogo = ? AND "
                               "idarticulo = ?"),
                {f.catalogo, f.articulo});
            QString description;
            // An article missing from the catalogue keeps its line, with a text that names it, so
            // its quantity and value are not lost.
            if (cat.isNothing()) {
                description = QStringLiteral("articulo ") + f.articulo.trimmed() +
                              QStringLiteral(" no encontrado");
            } else {
                const QVariant d =
                    cat.call(QStringLiteral("Collect"), {QStringLiteral("Descripcion")}).variant();
                // A catalogue row whose description is Null is treated differently from a missing
                // row: it raises 94, Invalid use of Null, and ends the reading.
                if (d.isNull())
                    throw vb::Error::standard(94);
                description = Value(d).toString().trimmed();
            }
            lines << Linea{f.ncm, description, f.cantidad, fobEx(f.fob, rate),
                           UnidadDataFromId(f.unidad)};
            // Lets waiting window events run between articles, since each one costs several
            // queries.
            vb::DoEvents();
        }
    } catch (const vb::Error& e) {
        ui::MsgBox(QStringLiteral("Error ") + e.description() + vb::vbCrLf +
                       QStringLiteral(" Mod_Main [LoadFromCorvane] "),
                   ui::vbOKOnly);
    }
    // Writing starts after the host's rows have been read, so the transaction is not held open
    // during the lookups.
    try {
        escribirArticulos(lines);
    } catch (const vb::Error& e) {
        ui::MsgBox(QStringLiteral("Error ") + e.description() + vb::vbCrLf +
                       QStringLiteral(" Mod_Main [LoadFromCorvane] "),
                   ui::vbOKOnly);
    }
}

}  // namespace caldoria
