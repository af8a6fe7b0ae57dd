/*
 * Holds the state shared across the whole process and the small helpers for statements and text.
 * Startup fills the settings and opens the connection, the numbering code sets the current
 * certificate number, and Reiniciar puts everything back to its initial values. Callers use the
 * variables directly, so a change here is seen at once by every window.
 */
#include "shell/ModIni.h"

#include "shell/DatabaseSession.h"

namespace ModIni {

// Before the connection, so that at the end the connection closes before the mark goes.
std::unique_ptr<shell::DatabaseSession> gSesion;
db::Connection gConexion;
QString gDSN;
QString gRutaBase;
QString gBase;
int gTipo = 0;
QString gNroCertificado;
QString gSQL;
db::Recordset gMenu;

db::Recordset AbrirRecordset(const QString& sql, bool writable, const db::Params& params) {
    Q_UNUSED(writable);
    return gConexion.openRecordset(sql, params, db::Recordset::Kind::Static);
}

// A filled text stays a text value: "12,5" becomes "12.5". Later commas are left as they are.
QVariant NumeroSQL(const QString& text) {
    const qsizetype comma = text.indexOf(u',');
    const QString result = comma < 0 ? text : text.left(comma) + u'.' + text.mid(comma + 1);
    if (result.isEmpty()) {
        return QVariant(0);
    }
    return QVariant(result);
}

QString Alinear(const QString& alignment, const QString& text, int width, const QString& fill) {
    if (width < 0) {
        width = 0;
    }
    // The trimmed length sets the fill, but the untrimmed text is padded. With " ab", width 4 and
    // "R", two fill characters give five in all, and the final cut brings them back to four.
    const qsizetype n = text.trimmed().size();
    if (n >= width) {
        return text.left(width);
    }
    const qsizetype d = width - n;
    const QChar f = fill.isEmpty() ? QChar(u' ') : fill.at(0);
    QString result;
    if (alignment == QLatin1String("R")) {
        result = text + QString(d, f);
    } else if (alignment == QLatin1String("L")) {
        result = QString(d, f) + text;
    } else if (alignment == QLatin1String("C")) {
        result = QString(d / 2, f) + text + QString(d - d / 2, f);
    } else {
        return QString();
    }
    return result.left(width);
}

void AlRecibirFoco(QObject* control) {
    Q_UNUSED(control);
}

void Reiniciar() {
    // Recordset first, then connection, then session mark: each goes before the thing it depends
    // on.
    gMenu = db::Recordset();
    gConexion.close();
    gSesion.reset();
    gDSN.clear();
    gRutaBase.clear();
    gBase.clear();
    gTipo = 0;
    gNroCertificado.clear();
    gSQL.clear();
}

}  // namespace ModIni
