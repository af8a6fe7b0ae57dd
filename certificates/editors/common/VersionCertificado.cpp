#include "common/VersionCertificado.h"

namespace editors {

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
    const Leida stored = leer(connection);
    if (cargada_ && stored.vista != version_) {
        throw CertificadoModificado(version_.has_value() && !stored.vista.has_value());
    }
    const qint64 next = stored.version + 1;
    escribir(connection, next);
    if (stored.vista || escribeCabecera) {
        pendiente_ = next;
    }
    return next;
}

void VersionCertificado::subir(db::Connection& connection) {
    pendiente_.reset();
    const Leida stored = leer(connection);
    if (!stored.vista) {
        if (cargada_ && version_) {
            throw CertificadoModificado(true);
        }
        return;
    }
    escribir(connection, stored.version + 1);
    if (cargada_ && stored.vista == version_) {
        pendiente_ = stored.version + 1;
    }
}

void VersionCertificado::confirmar() {
    if (pendiente_) {
        version_ = pendiente_;
    }
    pendiente_.reset();
}

}  // namespace editors
