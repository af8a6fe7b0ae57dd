/*
 * Detects that another program wrote to a certificate between an editor's load and its write. A
 * load remembers the stored version; a write locks the version row, reads it, raises it and keeps
 * the new number as pending. The caller confirms after its commit, so a write rolled back leaves
 * the remembered version untouched. Header saves split this in two: vigente first, subirCabecera
 * once the rows are written.
 */
#include "editorkit/VersionCertificado.h"

namespace editors {

// The outer SELECT has no FROM, so one row comes back even for an unknown certificate; its NULL
// version reads as 0, and the count decides whether vista is set.
VersionCertificado::Leida VersionCertificado::leer(db::Connection& connection) const {
    db::Recordset rs = connection.openRecordset(
        QStringLiteral("SELECT (SELECT COUNT(*) FROM %1 WHERE NRO_CERTIFICADO = ?), "
                       "(SELECT VERSION FROM CERTIFICADOS_VERSION WHERE NRO_CERTIFICADO = ?)")
            .arg(tablaCabecera_),
        {certificado_, certificado_});
    Leida leida;
    leida.version = rs.value(1).toLongLong();
    if (rs.value(0).toLongLong() > 0) {
        leida.vista = leida.version;
    }
    return leida;
}

// Takes the certificate's version row for this transaction (made when missing, with the
// version a missing row stands for) before anything is read, so that a second program's write
// to the same certificate waits until this one ends: on a server reads take no lock, and two
// writes would otherwise both read the same version and the same highest item number.
void VersionCertificado::bloquear(db::Connection& connection) const {
    connection.execute(
        QStringLiteral("INSERT INTO CERTIFICADOS_VERSION (NRO_CERTIFICADO, VERSION) VALUES (?, 0) "
                       "ON CONFLICT (NRO_CERTIFICADO) DO UPDATE SET VERSION = "
                       "CERTIFICADOS_VERSION.VERSION"),
        {certificado_});
}

void VersionCertificado::escribir(db::Connection& connection, qint64 version) const {
    connection.execute(
        QStringLiteral("INSERT INTO CERTIFICADOS_VERSION (NRO_CERTIFICADO, VERSION) VALUES (?, ?) "
                       "ON CONFLICT (NRO_CERTIFICADO) DO UPDATE SET VERSION = excluded.VERSION"),
        {certificado_, version});
}

void VersionCertificado::cargar(db::Connection& connection, const QString& certificate) {
    certificado_ = certificate;
    version_ = leer(connection).vista;
    pendiente_.reset();
    cargada_ = true;
}

void VersionCertificado::olvidar() {
    cargada_ = false;
    version_.reset();
    pendiente_.reset();
}

qint64 VersionCertificado::verificarYSubir(db::Connection& connection, bool escribeCabecera) {
    pendiente_.reset();
    bloquear(connection);
    const Leida stored = leer(connection);
    // Two empty optionals are equal, so a certificate loaded before it had a header passes while
    // it still has none. Loaded 4 against stored 5 throws.
    if (cargada_ && stored.vista != version_) {
        throw CertificadoModificado(version_.has_value() && !stored.vista.has_value());
    }
    const qint64 next = stored.version + 1;
    escribir(connection, next);
    // Without a header row the next read gives no vista, so a number kept here would make the
    // following check fail.
    if (stored.vista || escribeCabecera) {
        pendiente_ = next;
    }
    return next;
}

void VersionCertificado::subir(db::Connection& connection) {
    pendiente_.reset();
    bloquear(connection);
    const Leida stored = leer(connection);
    if (!stored.vista) {
        if (cargada_ && version_) {
            throw CertificadoModificado(true);
        }
        return;
    }
    escribir(connection, stored.version + 1);
    // Loaded 4 and stored 4 leaves 5 pending; loaded 4 and stored 6 writes 7 but keeps 4, so the
    // next checked write throws.
    if (cargada_ && stored.vista == version_) {
        pendiente_ = stored.version + 1;
    }
}

bool VersionCertificado::vigente(db::Connection& connection) {
    pendiente_.reset();
    bloquear(connection);
    if (!cargada_)
        return true;
    const Leida stored = leer(connection);
    if (version_.has_value() && !stored.vista.has_value())
        throw CertificadoModificado(true);
    return stored.vista == version_;
}

// Counts on the lock vigente took earlier in the same transaction: it reads and writes without
// locking again.
void VersionCertificado::subirCabecera(db::Connection& connection, bool vigente) {
    const qint64 next = leer(connection).version + 1;
    escribir(connection, next);
    if (vigente)
        pendiente_ = next;
}

void VersionCertificado::confirmar() {
    if (pendiente_) {
        version_ = pendiente_;
    }
    pendiente_.reset();
}

}  // namespace editors
