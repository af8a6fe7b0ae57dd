/*
 * Moves payment slips between table NotaCredito, the shared ModuleState and the entry window, and
 * starts the component. Main makes the service objects and then the tables before it opens the
 * list, because everything else reaches the database through consulta and ejecutar. A load or a
 * new slip leaves the stored values in cargado and its key in cargadoDe; CargarDatosADb compares
 * the boxes with them to write only what changed. Database work runs inside trapErrors, so the
 * result variables start at the failure value and change only once the work is done.
 */
#include "ostrabe/Mod_Main.h"

#include <QComboBox>
#include <QSignalBlocker>

#include "ostrabe/Frm_NotaCredito.h"
#include "ostrabe/Frm_NotaCreditoListado.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>

#include "automation/CreateObject.h"
#include "db/SchemaScript.h"
#include "formkit/Consultas.h"
#include "formkit/Controls.h"
#include "formkit/ErrorTrap.h"
#include "formkit/TimeKeyedInsert.h"
#include "formkit/basGlobal.h"
#include "paths/Paths.h"
#include "ui/Form.h"
#include "ui/MsgBox.h"
#include "vb/Locale.h"
#include "vb/VbError.h"

namespace ostrabe {

using automation::Object;

namespace {

// Both the longest text kept whole and the stretch searched for a blank; the second part is not
// measured against it.
constexpr int kLetrasAncho = 55;

const QString kTabla = QStringLiteral("NotaCredito");

}  // namespace

// The state is built on the first call, so it does not depend on the order in which static objects
// are initialised.
ModuleState& module() {
    static ModuleState state;
    return state;
}

// With no database object the answer is Nothing, the same as for a query without rows, so callers
// need a single test.
Object consulta(const QString& sql, const QVariantList& params) {
    if (module().db.isNothing())
        return Object();
    return forms::consulta(module().db, sql, params);
}

// Without a database object it reports 0 rows, which callers testing for more than 0 take as not
// done.
qint32 ejecutar(const QString& sql, const QVariantList& params) {
    if (module().db.isNothing())
        return 0;
    return forms::ejecutar(module().db, sql, params);
}

// Each object is made only when missing, so a second start keeps those already held. If a table
// cannot be made, the list window is not opened.
void Main() {
    forms::trapErrors(QStringLiteral(" Mod_Main [Sub Main] "), [] {
        ModuleState& m = module();
        if (m.fmt.isNothing())
            m.fmt = automation::CreateObject(QStringLiteral("Jessamy.MAIN"));
        if (m.db.isNothing())
            m.db = automation::CreateObject(forms::kDatabaseAccessId);
        if (m.fs.isNothing())
            m.fs = automation::CreateObject(forms::kFileSystemId);
        if (m.ini.isNothing())
            m.ini = automation::CreateObject(kIniId);
        m.gCopias = 0;
        if (!PrepararTablas())
            return;
        ui::defaultInstance<Frm_NotaCreditoListado>().Show(ui::vbModal);
    });
}

QString TraerUbicacion() {
    return forms::gf_Ubicacion();
}

// Raises Visual Basic's error 91 (object variable not set) when the formatter is missing, so a
// missing object is not mistaken for an amount of 0.
static double leerNumero(const QString& text) {
    const Object& fmt = module().fmt;
    if (fmt.isNothing())
        throw vb::Error::standard(91);
    return fmt.call(QStringLiteral("EsNumero"), {text}).toDouble();
}

// The C locale writes neither thousands separators nor a decimal comma, so the only point to
// replace is the decimal one. A text read as 1234.5 becomes "1234,5" where the separator is a
// comma.
QString MontoEscrito(const QString& typed) {
    // The shortest digits that read back as the same number, never an exponent: a typed
    // 99999999999,99 is kept as typed, not with the binary fraction's noise.
    QString text = QLocale::c().toString(leerNumero(typed), 'f', QLocale::FloatingPointShortest);
    // A negative zero would be written "-0" and differ from a stored "0", making an untouched
    // amount look changed.
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text.replace(u'.', vb::decimalSeparator());
}

// Only an exact 0 becomes empty: 0.004 still gives "0,00" where the separator is a comma.
QString StringCero(double amount) {
    if (amount == 0)
        return QString();
    return QString::number(amount, 'f', 2).replace(u'.', vb::decimalSeparator());
}

QString MontoMostrado(const QString& text) {
    return StringCero(leerNumero(text));
}

// The text is read as a number only when the flag is set; otherwise it passes through without
// needing the formatter. A text that is not a number counts as zero here.
QString BlancoSiCero(const QString& text) {
    if (module().gNoImprimirCero && leerNumero(text) == 0)
        return QStringLiteral(" ");
    return text;
}

// The blank stays at the end of the first part, so joining both parts gives back the exact text.
// In a text of 70 characters whose last blank among the first 55 is at index 50, the first part
// takes 51 characters and the second 19.
std::optional<std::pair<QString, QString>> PartirLetras(const QString& words) {
    if (words.size() <= kLetrasAncho)
        return std::make_pair(words, QString());
    const int blank = words.left(kLetrasAncho).lastIndexOf(u' ');
    if (blank < 0) {
        // Cutting inside a word would print half a word on each line; the clerk shortens it.
        ui::MsgBox(QStringLiteral("Error"), ui::vbOKOnly);
        // The empty answer makes filaMostrada give no row, so the save stops before any statement
        // is sent.
        return std::nullopt;
    }
    return std::make_pair(words.left(blank + 1), words.mid(blank + 1));
}

// False covers an error, a missing database and a key that no row has; the caller cannot tell them
// apart.
bool CambiarDescr(const QString& NombreDescr, const QString& IdOperacion) {
    bool changed = false;
    forms::trapErrors(QStringLiteral(" Mod_Main [CambiarDescr] "), [&] {
        changed = ejecutar(QStringLiteral("UPDATE NotaCredito SET NombreDescr = ? "
                                          "WHERE IdOperacion = ?"),
                           {NombreDescr, IdOperacion}) > 0;
    });
    return changed;
}

// True only when a row was really removed, so deleting a slip that is already gone answers false.
bool BorrarRegistro(const QString& IdOperacion) {
    bool deleted = false;
    forms::trapErrors(QStringLiteral(" Mod_Main [BorrarRegistro] "), [&] {
        deleted = ejecutar(QStringLiteral("DELETE FROM NotaCredito WHERE IdOperacion = ?"),
                           {IdOperacion}) > 0;
    });
    return deleted;
}

// The description is checked before the database is touched. On success the new slip also becomes
// the loaded one, so its first save can already tell which columns changed.
std::optional<QString> NuevoRegistro(const QString& NombreDescr) {
    if (NombreDescr.isEmpty()) {
        ui::MsgBox(QStringLiteral("El Campo Descriptivo debe contener alguna informacion"),
                   ui::vbInformation, QStringLiteral("Creacion de Nueva boleta de pago..."));
        return std::nullopt;
    }
    std::optional<QString> key;
    forms::trapErrors(QStringLiteral(" Frm_NotaCreditoGuardar[NuevoRegistro] "), [&] {
        if (module().db.isNothing())
            return;
        const QDateTime now = QDateTime::currentDateTime();
        const QString fecha = fechaDeHoy();
        const forms::TimeKeyedInsert insert(
            module().db, kTabla, QStringLiteral("IdOperacion"),
            {QStringLiteral("NombreDescr"), QStringLiteral("Estado"), QStringLiteral("Fecha")});
        key = insert.insertFrom(now, {NombreDescr, QStringLiteral("Creando"), fecha});
        if (!key)
            return;
        // The new row as stored: its three columns, every other one empty.
        ModuleState& m = module();
        // Values of the previous slip must go first: a column absent from cargado reads as empty
        // text, which is how the new row's unfilled columns have to compare in CargarDatosADb.
        m.cargado.clear();
        m.cargado.insert(QStringLiteral("IdOperacion"), *key);
        m.cargado.insert(QStringLiteral("NombreDescr"), NombreDescr);
        m.cargado.insert(QStringLiteral("Estado"), QStringLiteral("Creando"));
        m.cargado.insert(QStringLiteral("Fecha"), fecha);
        m.cargadoDe = *key;
    });
    return key;
}

// With "/" as separator, 5 March 2024 gives "05/03/24".
QString fechaDeHoy() {
    const QString sep = QString(vb::dateSeparator());
    return QDate::currentDate().toString(QStringLiteral("dd") + sep + QStringLiteral("MM") + sep +
                                         QStringLiteral("yy"));
}

// One entry more than n, so that indexes 1 to n are valid; a negative n leaves just entry 0. The
// whole list is replaced, and offices loaded before are dropped.
void DimensionarAduanas(qint16 n) {
    module().gAduanas = QVector<udtAduana>(qMax<int>(n, 0) + 1);
}

// A query with no rows returns before the list is resized, so the offices of an earlier load stay.
void CargarAduanas() {
    forms::trapErrors(QStringLiteral(" Mod_Main [CargarAduanas] "), [] {
        const Object rs = consulta(QStringLiteral("SELECT * FROM Aduanas ORDER BY Aduana"));
        if (rs.isNothing())
            return;
        const qint16 n = qint16(forms::filas(rs));
        DimensionarAduanas(n);
        // Bounded by both the count and EOF, so neither the list nor the recordset is overrun if
        // the two disagree.
        for (int i = 1; i <= n && !rs.get(QStringLiteral("EOF")).toBool(); ++i) {
            const QVariant nombre =
                rs.call(QStringLiteral("Collect"), {QStringLiteral("Aduana")}).variant();
            const QVariant numero =
                rs.call(QStringLiteral("Collect"), {QStringLiteral("numero")}).variant();
            // Error 94 is Visual Basic's invalid use of Null: a missing code or name ends the
            // load, with the offices before it already in the list.
            if (nombre.isNull() || numero.isNull())
                throw vb::Error::standard(94);
            module().gAduanas[i] = {numero.toString(), nombre.toString()};
            rs.call(QStringLiteral("MoveNext"));
        }
    });
}

namespace {

// The statements of the schema that make `table` and fill it.
QStringList sentenciasDe(const QStringList& all, const QString& table) {
    // Anchored at the start, so a statement that merely mentions the table further on is not
    // taken, and closed by a word boundary, so a longer name beginning the same way does not
    // match. The matches keep the script's order.
    const QRegularExpression mine(
        QStringLiteral("^\\s*(CREATE\\s+TABLE|INSERT\\s+INTO)\\s+%1\\b").arg(table),
        QRegularExpression::CaseInsensitiveOption);
    QStringList list;
    for (const QString& sql : all)
        if (mine.match(sql).hasMatch())
            list << sql;
    return list;
}

}  // namespace

// Goes through the tables one by one, so a database that lacks only some of them gets just those.
// Having no connection counts as success, and Main still opens the list.
bool PrepararTablas() {
    const Object& db = module().db;
    if (db.isNothing() || !db.get(QStringLiteral("EstadoConexion")).toBool())
        return true;  // nothing to prepare: every query answers no rows
    QFile file(paths::join(paths::join(paths::defaultsFolder(), QStringLiteral("ostrabe")),
                           QStringLiteral("schema.sql")));
    QStringList all;
    for (const char* table : {"NotaCredito", "Aduanas", "FormConfig"}) {
        const QString name = QString::fromLatin1(table);
        const bool exists = forms::tablaExiste(db, name);
        // An on-screen layout made before it came with its default places has none to
        // calibrate: it gets them. One that holds any place is the clerk's and stays.
        const bool onlyRows = exists && name == QLatin1String("FormConfig") &&
                              consulta(QStringLiteral("SELECT Campo FROM FormConfig")).isNothing();
        if (exists && !onlyRows)
            continue;
        try {
            // The script is read when the first table needs it and kept for the following ones.
            // Reading inside the try sends a missing file through the same check as a failed
            // statement.
            if (all.isEmpty()) {
                if (!file.open(QIODevice::ReadOnly))
                    throw vb::Error(53, QStringLiteral("No se encuentra el archivo schema.sql"));
                all = db::scriptStatements(QString::fromUtf8(file.readAll()));
            }
            // For a FormConfig that exists but is empty, the CREATE statement is skipped and only
            // the INSERT statements run.
            for (const QString& sql : sentenciasDe(all, name))
                if (!onlyRows ||
                    !sql.trimmed().startsWith(QLatin1String("CREATE"), Qt::CaseInsensitive))
                    ejecutar(sql);
        } catch (const vb::Error& e) {
            // Another station may have created it, or given it its rows, meanwhile.
            if (!forms::tablaExiste(db, name)) {
                forms::mostrarError(e.description(), QStringLiteral(" Mod_Main [PrepararTablas] "));
                return false;
            }
        }
    }
    return true;
}

}  // namespace ostrabe

namespace ostrabe {

// Both loading and saving walk this list, so a column added here takes part in both. The names go
// into the SQL text as they stand and must match the table's; the flag selects conversion between
// the shown and the stored form of an amount.
const QVector<ColumnaBoleta>& columnasBoleta() {
    static const QVector<ColumnaBoleta> list = {
        {"IdOperacion", "txt_IdOperacion", false},
        {"Estado", "txt_Estado", false},
        {"NombreDescr", "txt_Descripcion", false},
        {"NroDestinacion", "txt_NroDestinacion", false},
        {"CuentaNro", "txt_CuentaNro", false},
        {"Codigo", "txt_Codigo", false},
        {"Aduanade", "cbx_Aduanade", false},
        {"ImportExport", "txt_ImportExport", false},
        {"CuitImpExp", "txt_CuitImpExp", false},
        {"Despachante", "txt_Despachante", false},
        {"CuitDespach", "txt_CuitDespach", false},
        {"ApellidoYNombre", "txt_ApellidoYNombre", false},
        {"DocuTipo", "txt_DocuTipo", false},
        {"DocuNumero", "txt_DocuNumero", false},
        {"DocuPaisEmisor", "txt_DocuPaisEmisor", false},
        {"Efectivo", "txt_Efectivo", false},
        {"ImporteEfectivo", "txt_ImporteEfectivo", true},
        {"ChequeCertNro", "txt_ChequeCertNro", false},
        {"ImporteChequeCert", "txt_ImporteChequeCert", true},
        {"ChequeOGiro", "txt_ChequeOGiroNro", false},
        {"ImporteChequeOGiro", "txt_ImporteChequeOGiro", true},
        {"DescLineaBlanca", "txt_DescLineaBlanca", false},
        {"ImporteLineaBlanca", "txt_ImporteLineaBlanca", true},
        {"Cheque24hs", "txt_Cheque24hs", false},
        {"ImporteCheque24hs", "txt_ImporteCheque24hs", true},
        {"Bco24hs", "txt_Bco24hs", false},
        {"Cheque48hs", "txt_Cheque48hs", false},
        {"ImporteCheque48hs", "txt_ImporteCheque48hs", true},
        {"Bco48hs", "txt_Bco48hs", false},
        {"Otros", "txt_Otros", false},
        {"ImporteOtros", "txt_ImporteOtros", true},
        {"ImporteTotal", "txt_ImporteTotal", true},
        {"Fecha", "Txt_Fecha", false},
    };
    return list;
}

namespace {

// Every column of the slip's row as the entry window's boxes would store it; nothing when the
// words cannot be cut.
std::optional<QList<std::pair<QString, QString>>> filaMostrada() {
    // The words are cut first, since a refused text makes the rest of the row useless.
    Frm_NotaCredito& entry = ui::defaultInstance<Frm_NotaCredito>();
    const std::optional<std::pair<QString, QString>> letras =
        PartirLetras(entry.texto("txt_ImporteLetras"));
    if (!letras)
        return std::nullopt;
    QList<std::pair<QString, QString>> row;
    for (const ColumnaBoleta& c : columnasBoleta()) {
        const QString shown = entry.texto(c.control);
        // An amount box left empty for zero comes back as "0", so a slip whose amount column was
        // still empty gets "0" written on its next save.
        row.append({QString::fromLatin1(c.column), c.amount ? MontoEscrito(shown) : shown});
    }
    row.append({QStringLiteral("ImporteLetras"), letras->first});
    row.append({QStringLiteral("ImporteLetras2"), letras->second});
    return row;
}

}  // namespace

bool slipExists(const QString& IdOperacion) {
    return !consulta(QStringLiteral("SELECT IdOperacion FROM NotaCredito WHERE IdOperacion = ?"),
                     {IdOperacion})
                .isNothing();
}

// The UPDATE itself carries the check against other stations, so no change can slip in between a
// test and the write. If Otros was loaded as "A" and now shows "B", it sets Otros to "B" only
// where the stored value is "A" or "B".
Guardado CargarDatosADb(const QString& IdOperacion) {
    Guardado outcome = Guardado::NoGuardado;
    forms::trapErrors(QStringLiteral(" Mod_Main [CargarDatosADb] "), [&] {
        const std::optional<QList<std::pair<QString, QString>>> row = filaMostrada();
        if (!row)
            return;
        ModuleState& m = module();
        // A slip not loaded here has no known stored values: every column is written.
        const bool known = m.cargadoDe == IdOperacion;
        // Two pairs of lists, because the question marks are filled by position: new values first,
        // then the key, then the values of the checks.
        QStringList sets, checks;
        QVariantList values, loaded;
        for (const auto& [column, value] : *row) {
            // Leaving unchanged columns out of both the SET and the checks lets two stations save
            // different columns of the same slip.
            if (known && m.cargado.value(column) == value)
                continue;
            sets << column + QStringLiteral(" = ?");
            values << value;
            // Another station that stored the same value (the words or a zero amount both
            // windows worked out) changed nothing this save would lose.
            if (known) {
                // A null matches nothing in an IN list; COALESCE makes an unfilled column equal to
                // the empty text that cargado gives for it.
                checks << QStringLiteral(" AND COALESCE(%1, '') IN (?, ?)").arg(column);
                loaded << m.cargado.value(column) << value;
            }
        }
        if (sets.isEmpty()) {
            // With nothing to write, the slip must still be there for the save to count as done.
            outcome = slipExists(IdOperacion) ? Guardado::Hecho : Guardado::NoGuardado;
            return;
        }
        const qint32 rows =
            ejecutar(QStringLiteral("UPDATE NotaCredito SET ") + sets.join(QStringLiteral(", ")) +
                         QStringLiteral(" WHERE IdOperacion = ?") + checks.join(QString()),
                     values + QVariantList{IdOperacion} + loaded);
        if (rows > 0) {
            // What was just written becomes the base of comparison, so the next save does not take
            // these values for another station's change.
            m.cargadoDe = IdOperacion;
            for (const auto& [column, value] : *row)
                m.cargado.insert(column, value);
            outcome = Guardado::Hecho;
        } else if (known && slipExists(IdOperacion)) {
            // No row was updated though the slip is still there, so one of the checks failed. An
            // unknown slip has no checks, and for it zero rows stays NoGuardado.
            outcome = Guardado::OtraEstacion;
        }
    });
    return outcome;
}

// When the key has no row or more than one, it returns before touching the window or the loaded
// values.
void CargarDatosAPlanilla(const QString& IdOperacion) {
    forms::trapErrors(QStringLiteral(" Mod_Main [CargarDatosAPlanilla] "), [&] {
        const Object rs = consulta(
            QStringLiteral("SELECT * FROM NotaCredito WHERE IdOperacion = ?"), {IdOperacion});
        if (rs.isNothing())
            return;
        if (forms::filas(rs) > 1) {
            ui::MsgBox(QStringLiteral("Registro Duplicado"), ui::vbOKOnly);
            return;
        }
        Frm_NotaCredito& entry = ui::defaultInstance<Frm_NotaCredito>();
        ModuleState& m = module();
        // The key is cleared before the boxes are filled and set again at the end, so an error
        // halfway does not leave a partly read slip marked as loaded.
        m.cargadoDe.clear();
        m.cargado.clear();
        for (const ColumnaBoleta& c : columnasBoleta()) {
            const QString stored = forms::columna(m.fmt, rs, QString::fromLatin1(c.column));
            // The stored text is kept, not the shown one. With a decimal comma, "1234,5" is shown
            // as "1234,50" and MontoEscrito turns it back into "1234,5", so an untouched box
            // counts as unchanged.
            m.cargado.insert(QString::fromLatin1(c.column), stored);
            entry.setTexto(c.control, c.amount ? MontoMostrado(stored) : stored);
        }
        for (const char* column : {"ImporteLetras", "ImporteLetras2"})
            m.cargado.insert(QString::fromLatin1(column),
                             forms::columna(m.fmt, rs, QString::fromLatin1(column)));
        // Joined without adding a blank, because the first part kept its own when PartirLetras cut
        // it.
        entry.setTexto("txt_ImporteLetras", m.cargado.value(QStringLiteral("ImporteLetras")) +
                                                m.cargado.value(QStringLiteral("ImporteLetras2")));
        m.cargadoDe = IdOperacion;
    });
}

// The highest keys come first. The recordset is handed to the list window even when it is Nothing,
// and the callback reads each cell through the shared formatter.
bool CargarListaRegistro() {
    bool any = false;
    forms::trapErrors(QStringLiteral(" Frm_NotaCreditoGuardar[CargarListaRegistro] "), [&] {
        const Object rs = consulta(QStringLiteral(
            "SELECT IdOperacion, NombreDescr, Estado, Fecha, NroDestinacion FROM NotaCredito "
            "ORDER BY IdOperacion DESC"));
        any = ui::defaultInstance<Frm_NotaCreditoListado>().fill(
            rs, [](const Object& r, const QString& column) {
                return forms::columna(module().fmt, r, column);
            });
    });
    return any;
}

void CargaCbxAduana(QComboBox* combo) {
    forms::trapErrors(QStringLiteral(" Mod_Main [CargaCbxAduana] "), [&] {
        CargarAduanas();
        // Taken before the list is emptied, as clearing the combo also loses its text.
        const QString shown = combo->currentText();
        // Keeps the combo's change signals from reaching their handlers while it is emptied and
        // refilled.
        const QSignalBlocker quiet(combo);
        combo->clear();
        for (int i = 1; i < module().gAduanas.size(); ++i)
            combo->addItem(module().gAduanas.at(i).Nombre);
        // Adding the first item to an empty combo selects it. The selection is removed before the
        // text is put back, so a text that is not among the offices survives too.
        combo->setCurrentIndex(-1);
        combo->setEditText(shown);
    });
}

}  // namespace ostrabe
