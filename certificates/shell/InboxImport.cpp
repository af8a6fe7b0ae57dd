/*
 * Turns the rows waiting in the inbox tables into numbered certificates with their goods lines.
 * ImportarCertificados reads the headers and the goods keys in one read transaction, then passes
 * each header to importarUno, which writes one certificate and deletes that header in a
 * transaction of its own. Goods belong to a type and description rather than to one header, so
 * they must stay until the loop has ended. Their keys gather in `leidas`, which both functions
 * fill, and are deleted in a last transaction.
 */
#include "shell/InboxImport.h"

#include "shell/Numbering.h"

#include <QProgressBar>
#include <algorithm>

#include "db/Param.h"
#include "shell/BarraEspera.h"
#include "shell/CertificateTypes.h"
#include "shell/ModIni.h"
#include "shell/TextSlices.h"
#include "ui/MsgBox.h"
#include "vb/Conversions.h"
#include "vb/Dates.h"
#include "vb/DoEvents.h"
#include "vb/VbError.h"

namespace ModIni {

namespace {

// The same width must be used to count the lines of a text and to cut them. With two different
// values, text would be lost or blank lines added.
constexpr int kAncho = 40;
constexpr int kLineasPorPagina = 24;

// Closes the progress window however the import ends.
struct CierraBarra {
    // Also runs on the early return, on an exception, and when an empty inbox meant that no window
    // was opened.
    ~CierraBarra() { ui::unload<BarraEspera>(); }
};

QString texto(const db::Recordset& rs, const QString& field) {
    const QVariant v = rs.value(field);
    return v.isValid() && !v.isNull() ? v.toString() : QString();
}

// The numeric value of an inbox column: numbers as they are, texts read with "." as the
// decimal point, nothing as 0.
double numero(const db::Recordset& rs, const QString& field) {
    const QVariant v = rs.value(field);
    if (!v.isValid() || v.isNull()) {
        return 0;
    }
    switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
        case QMetaType::Double:
            return v.toDouble();
        default:
            return vb::Val(v.toString());
    }
}

// A whole number is written as one; anything else as the number it is.
db::Param valorNumerico(double value) {
    // 3.0 survives the trip through an integer and is written as 3; 2.5 would come back as 2, so
    // it stays a double.
    if (value == double(qint64(value))) {
        return db::Param(qlonglong(value));
    }
    return db::Param(value);
}

// The same rule as valorNumerico for a value passed as text: 3.0 gives "3".
QString textoNumero(double value) {
    if (value == double(qint64(value))) {
        return QString::number(qint64(value));
    }
    return vb::CStr(value);
}

db::Param fecha(const db::Recordset& rs) {
    const QVariant v = rs.value(QStringLiteral("FECHA"));
    // Blank text counts as no date and is settled first, so it never reaches the conversions
    // below.
    if (!v.isValid() || v.isNull() || v.toString().trimmed().isEmpty()) {
        return db::Null;
    }
    if (v.typeId() == QMetaType::QDate) {
        return db::Param(v.toDate());
    }
    if (v.typeId() == QMetaType::QDateTime) {
        return db::Param(v.toDateTime());
    }
    // Text is tried in the database's own date form first, and what that does not recognise goes
    // to vb::CDate. A date without a time stays a plain date.
    const QVariant stored = db::fromSqliteDateText(v.toString());
    if (stored.typeId() == QMetaType::QDate) {
        return db::Param(stored.toDate());
    }
    return db::Param(stored.isValid() ? stored.toDateTime() : vb::CDate(v));
}

// False, with nothing written, when the type has no counter row. The keys of the goods rows
// it read go to `leidas`.
bool importarUno(const db::Recordset& cab, QList<QVariant>& leidas) {
    const int tipo = int(numero(cab, QStringLiteral("COD_TIPO")));
    const QString descripcion = texto(cab, QStringLiteral("DESCRIPCION"));

    db::Transaction transaction(gConexion);
    db::Recordset contador = SubirContador(gConexion, tipo);
    if (contador.recordCount() == 0) {
        // Leaving without a commit abandons the transaction opened above.
        return false;
    }
    contador.moveFirst();
    const qint64 n = qint64(vb::CDbl(contador.value(0)));
    const QString nro = shell::numeroCertificado(tipo, n);

    // The fourteen values are bound by position and must keep the order of the column list. FECHA
    // is converted to a date, while FECHA_DECLARACION is passed as text.
    gConexion.execute(
        QStringLiteral("INSERT INTO CERTIFICADOS (NRO_CERTIFICADO, COD_TIPO, DESCRIPCION, FECHA, "
                       "CAMPO_1, CAMPO_2, CAMPO_3, CAMPO_4, CAMPO_5, CAMPO_6, CAMPO_7, "
                       "OBSERVACIONES, PAIS_DECLARACION, FECHA_DECLARACION) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {nro, tipo, descripcion, fecha(cab), texto(cab, QStringLiteral("Campo_1")),
         texto(cab, QStringLiteral("Campo_2")), texto(cab, QStringLiteral("Campo_3")),
         texto(cab, QStringLiteral("Campo_4")), texto(cab, QStringLiteral("Campo_5")),
         texto(cab, QStringLiteral("Campo_6")), texto(cab, QStringLiteral("Campo_7")),
         texto(cab, QStringLiteral("OBSERVACIONES")),
         texto(cab, QStringLiteral("PAIS_DECLARACION")),
         texto(cab, QStringLiteral("FECHA_DECLARACION"))});

    // Goods are found by type and description, so two headers that agree in both get the same
    // goods. Rows with equal order numbers follow their entry key.
    db::Recordset items = AbrirRecordset(
        QStringLiteral("SELECT * FROM AUX_DENOMINACION WHERE COD_TIPO = ") + QString::number(tipo) +
            QStringLiteral(" AND DESCRIPCION = ? ORDER BY NRO_ORDEN, INGRESO"),
        false, {descripcion});
    const QString insertLinea = QStringLiteral(
        "INSERT INTO DETALLE_DENOMINACION (NRO_CERTIFICADO, NRO_ORDEN, CODIGOS, DENOMINACION, "
        "PESO, VALOR, PAGINA, GRUPO_ORDEN, UNIDAD) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    const QString insertNorma = QStringLiteral(
        "INSERT INTO DETALLE_NORMAS (NRO_CERTIFICADO, NRO_ORDEN, PAGINA) VALUES (?, ?, ?)");
    // r is the line on the page and p the page. Both run on from one goods row to the next, so an
    // item can start in mid-page and continue on the following one.
    int r = 1;
    int p = 1;
    if (items.recordCount() > 0) {
        items.moveFirst();
    }
    while (!items.eof()) {
        // The key is noted here too, because a goods row may have arrived after the first read.
        // Having been used, it must go with the others; repeats are dropped later.
        leidas << items.value(QStringLiteral("INGRESO"));
        const double orden = numero(items, QStringLiteral("NRO_ORDEN"));
        const QString stored = texto(items, QStringLiteral("Denominacion"));
        const QString denominacion = stored.trimmed();
        const int lineas = shell::rowsForText(stored, kAncho);
        for (int i = 1; i <= lineas; ++i) {
            if (r == kLineasPorPagina + 1) {
                r = 1;
                ++p;
            }
            const bool primera = i == 1;
            const bool ultima = i == lineas;
            // The first line of an item carries its order number and code, the last its weight,
            // value and unit. With three lines, the middle one has text only; with one line, it
            // has everything. The zeros elsewhere let a sum over the lines count each weight and
            // value once, and GRUPO_ORDEN ties the lines together.
            gConexion.execute(
                insertLinea,
                {nro, primera ? valorNumerico(orden) : db::Param(db::Null),
                 primera ? texto(items, QStringLiteral("CODIGO")) : QString(),
                 shell::textSlice(denominacion, kAncho, i),
                 ultima ? numero(items, QStringLiteral("Peso")) : 0.0,
                 ultima ? numero(items, QStringLiteral("Valor")) : 0.0, p, valorNumerico(orden),
                 ultima ? texto(items, QStringLiteral("UNIDAD")).trimmed() : QString()});
            // The norm row takes the page the item starts on, even if its later lines fall on the
            // next.
            if (primera) {
                gConexion.execute(insertNorma, {nro, textoNumero(orden), p});
            }
            ++r;
        }
        items.moveNext();
    }
    gConexion.execute(QStringLiteral("DELETE FROM AUX_CERTIFICADOS WHERE INGRESO = ?"),
                      {db::Param::fromVariant(cab.value(QStringLiteral("INGRESO")))});
    transaction.commit();
    return true;
}

}  // namespace

void ImportarCertificados() {
    CierraBarra cierra;
    gSQL = QStringLiteral("SELECT * FROM AUX_CERTIFICADOS ORDER BY COD_TIPO, DESCRIPCION, INGRESO");
    // The headers and the goods rows' keys are read together. Only the goods rows read go at
    // the end: another program may be writing rows (with lower keys than some already there,
    // not yet committed) while this import runs; they stay for the next one.
    db::Recordset cabeceras;
    QList<QVariant> leidas;
    {
        // Only read: a station starting while another saves does not wait for it.
        db::Transaction lectura(gConexion, db::Connection::Access::Read);
        // The headers are walked after this transaction has ended, so the recordset is declared
        // outside the block.
        cabeceras = gConexion.openRecordset(gSQL);
        for (db::Recordset keys =
                 gConexion.openRecordset(QStringLiteral("SELECT INGRESO FROM AUX_DENOMINACION"));
             !keys.eof(); keys.moveNext())
            leidas << keys.value(0);
        lectura.commit();
    }
    if (cabeceras.recordCount() > 0) {
        BarraEspera& barra = ui::defaultInstance<BarraEspera>();
        barra.Barra->setMaximum(cabeceras.recordCount());
        barra.Show();
        vb::DoEvents();
        int k = 0;
        cabeceras.moveFirst();
        while (!cabeceras.eof()) {
            // The window can be closed while events are processed. It is then not brought back,
            // and the import goes on without it.
            if (ui::isLoaded<BarraEspera>()) {
                ui::defaultInstance<BarraEspera>().Avanzar(k);
            } else {
                vb::DoEvents();
            }
            // Certificates already imported stay, as each had its own commit. The return skips the
            // deletion of goods, so those of the headers still waiting are there at the next
            // start.
            if (!importarUno(cabeceras, leidas)) {
                ui::MsgBox(QStringLiteral("Error en el Tipo de Certificado a Importar"),
                           ui::vbCritical, QStringLiteral("Importa Certificado"));
                return;
            }
            ++k;
            cabeceras.moveNext();
        }
    }
    // Every header imported went with its certificate, by its key. The goods rows go after the
    // whole run (headers of one type and name share them): the ones read, by their keys.
    vb::DoEvents();
    // std::unique drops only neighbouring repeats, so the keys are sorted first: 4, 7, 4 becomes
    // 4, 4, 7 and then 4, 7.
    std::sort(leidas.begin(), leidas.end(),
              [](const QVariant& a, const QVariant& b) { return a.toLongLong() < b.toLongLong(); });
    leidas.erase(std::unique(leidas.begin(), leidas.end()), leidas.end());
    // Reached without headers too, so goods rows that match no header are removed as well.
    if (!leidas.isEmpty()) {
        constexpr qsizetype kPorSentencia = 200;
        db::Transaction borrado(gConexion);
        // The keys go in parts to limit the parameters in one statement: 450 keys make parts of
        // 200, 200 and 50, each with as many marks as keys. One transaction covers them all, so
        // either every part is deleted or none.
        for (qsizetype i = 0; i < leidas.size(); i += kPorSentencia) {
            const QList<QVariant> parte = leidas.mid(i, kPorSentencia);
            QStringList marcas(parte.size(), QStringLiteral("?"));
            db::Params claves;
            for (const QVariant& k : parte)
                claves.push_back(db::Param::fromVariant(k));
            gConexion.execute(QStringLiteral("DELETE FROM AUX_DENOMINACION WHERE INGRESO IN (") +
                                  marcas.join(QLatin1Char(',')) + QLatin1Char(')'),
                              claves);
        }
        borrado.commit();
    }
    vb::DoEvents();
}

}  // namespace ModIni
