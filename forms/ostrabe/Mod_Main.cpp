#include "ostrabe/Mod_Main.h"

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
#include "ui/MsgBox.h"
#include "vb/Locale.h"
#include "vb/VbError.h"

namespace ostrabe {

using automation::Object;

namespace {

constexpr int kLetrasAncho = 55;

const QString kTabla = QStringLiteral("NotaCredito");

}  // namespace

ModuleState& module() {
    static ModuleState state;
    return state;
}

Object consulta(const QString& sql, const QVariantList& params) {
    if (module().db.isNothing())
        return Object();
    return forms::consulta(module().db, sql, params);
}

qint32 ejecutar(const QString& sql, const QVariantList& params) {
    if (module().db.isNothing())
        return 0;
    return forms::ejecutar(module().db, sql, params);
}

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
        PrepararTablas();
    });
}

QString TraerUbicacion() {
    return forms::gf_Ubicacion();
}

static double leerNumero(const QString& text) {
    const Object& fmt = module().fmt;
    if (fmt.isNothing())
        throw vb::Error::standard(91);
    return fmt.call(QStringLiteral("EsNumero"), {text}).toDouble();
}

QString MontoEscrito(const QString& typed) {
    // The shortest digits that read back as the same number, never an exponent: a typed
    // 99999999999,99 is kept as typed, not with the binary fraction's noise.
    QString text = QLocale::c().toString(leerNumero(typed), 'f', QLocale::FloatingPointShortest);
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text.replace(u'.', vb::decimalSeparator());
}

QString StringCero(double amount) {
    if (amount == 0)
        return QString();
    return QString::number(amount, 'f', 2).replace(u'.', vb::decimalSeparator());
}

QString MontoMostrado(const QString& text) {
    return StringCero(leerNumero(text));
}

QString BlancoSiCero(const QString& text) {
    if (module().gNoImprimirCero && leerNumero(text) == 0)
        return QStringLiteral(" ");
    return text;
}

std::optional<std::pair<QString, QString>> PartirLetras(const QString& words) {
    if (words.size() <= kLetrasAncho)
        return std::make_pair(words, QString());
    const int blank = words.left(kLetrasAncho).lastIndexOf(u' ');
    if (blank < 0) {
        // Cutting inside a word would print half a word on each line; the clerk shortens it.
        ui::MsgBox(QStringLiteral("Error"), ui::vbOKOnly);
        return std::nullopt;
    }
    return std::make_pair(words.left(blank + 1), words.mid(blank + 1));
}

bool CambiarDescr(const QString& NombreDescr, const QString& IdOperacion) {
    bool changed = false;
    forms::trapErrors(QStringLiteral(" Mod_Main [CambiarDescr] "), [&] {
        changed = ejecutar(QStringLiteral("UPDATE NotaCredito SET NombreDescr = ? "
                                          "WHERE IdOperacion = ?"),
                           {NombreDescr, IdOperacion}) > 0;
    });
    return changed;
}

bool BorrarRegistro(const QString& IdOperacion) {
    bool deleted = false;
    forms::trapErrors(QStringLiteral(" Mod_Main [BorrarRegistro] "), [&] {
        deleted = ejecutar(QStringLiteral("DELETE FROM NotaCredito WHERE IdOperacion = ?"),
                           {IdOperacion}) > 0;
    });
    return deleted;
}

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
        const QString sep = QString(vb::dateSeparator());
        const QString fecha = now.toString(QStringLiteral("dd") + sep + QStringLiteral("MM") + sep +
                                           QStringLiteral("yy"));
        const forms::TimeKeyedInsert insert(
            module().db, kTabla, QStringLiteral("IdOperacion"),
            {QStringLiteral("NombreDescr"), QStringLiteral("Estado"), QStringLiteral("Fecha")});
        key = insert.insertFrom(now, {NombreDescr, QStringLiteral("Creando"), fecha});
    });
    return key;
}

void DimensionarAduanas(qint16 n) {
    module().gAduanas = QVector<udtAduana>(qMax<int>(n, 0) + 1);
}

void CargarAduanas() {
    forms::trapErrors(QStringLiteral(" Mod_Main [CargarAduanas] "), [] {
        const Object rs = consulta(QStringLiteral("SELECT * FROM Aduanas ORDER BY Aduana"));
        if (rs.isNothing())
            return;
        const qint16 n = qint16(forms::filas(rs));
        DimensionarAduanas(n);
        for (int i = 1; i <= n && !rs.get(QStringLiteral("EOF")).toBool(); ++i) {
            const QVariant nombre =
                rs.call(QStringLiteral("Collect"), {QStringLiteral("Aduana")}).variant();
            const QVariant numero =
                rs.call(QStringLiteral("Collect"), {QStringLiteral("numero")}).variant();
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

bool PrepararTablas() {
    const Object& db = module().db;
    if (db.isNothing() || !db.get(QStringLiteral("EstadoConexion")).toBool())
        return true;  // nothing to prepare: every query answers no rows
    QFile file(paths::join(paths::join(paths::defaultsFolder(), QStringLiteral("ostrabe")),
                           QStringLiteral("schema.sql")));
    QStringList all;
    for (const char* table : {"NotaCredito", "Aduanas", "FormConfig"}) {
        const QString name = QString::fromLatin1(table);
        if (forms::tablaExiste(db, name))
            continue;
        try {
            if (all.isEmpty()) {
                if (!file.open(QIODevice::ReadOnly))
                    throw vb::Error(53, QStringLiteral("No se encuentra el archivo schema.sql"));
                all = db::scriptStatements(QString::fromUtf8(file.readAll()));
            }
            for (const QString& sql : sentenciasDe(all, name))
                ejecutar(sql);
        } catch (const vb::Error& e) {
            // Another station may have created it meanwhile.
            if (!forms::tablaExiste(db, name)) {
                forms::mostrarError(e.description(), QStringLiteral(" Mod_Main [PrepararTablas] "));
                return false;
            }
        }
    }
    return true;
}

}  // namespace ostrabe
