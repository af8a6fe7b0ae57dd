#include "common/VersionCertificado.h"

namespace editors {

std::optional<qint64> VersionCertificado::leer(db::Connection& connection) const {
    db::Recordset rs = connection.openRecordset(
        QStringLiteral("SELECT VERSION FROM CERTIFICADOS WHERE NRO_CERTIFICADO = ?"),
        {certificado_});
    if (rs.eof()) {
        return std::nullopt;
    }
    return rs.value(0).toLongLong();
}

void VersionCertificado::cargar(db::Connection& connection, const QString& certificate) {
    certificado_ = certificate;
    version_ = leer(connection);
    pendiente_.reset();
    cargada_ = true;
}

void VersionCertificado::olvidar() {
    cargada_ = false;
    version_.reset();
    pendiente_.reset();
}

qint64 VersionCertificado::verificarYSubir(db::Connection& connection) {
    pendiente_.reset();
    if (!cargada_) {
        return 1;
    }
    const std::optional<qint64> stored = leer(connection);
    if (stored != version_) {
        throw CertificadoModificado(version_.has_value() && !stored.has_value());
    }
    if (!stored) {
        pendiente_ = 1;
        return 1;
    }
    connection.execute(
        QStringLiteral("UPDATE CERTIFICADOS SET VERSION = ? WHERE NRO_CERTIFICADO = ?"),
        {*stored + 1, certificado_});
    pendiente_ = *stored + 1;
    return *pendiente_;
}

void VersionCertificado::subir(db::Connection& connection) {
    pendiente_.reset();
    if (!cargada_) {
        return;
    }
    const std::optional<qint64> stored = leer(connection);
    if (!stored) {
        if (version_) {
            throw CertificadoModificado(true);
        }
        return;
    }
    connection.execute(
        QStringLiteral("UPDATE CERTIFICADOS SET VERSION = ? WHERE NRO_CERTIFICADO = ?"),
        {*stored + 1, certificado_});
    if (stored == version_) {
        pendiente_ = *stored + 1;
    }
}

void VersionCertificado::confirmar() {
    if (pendiente_) {
        version_ = pendiente_;
    }
    pendiente_.reset();
}

}  // namespace editors
