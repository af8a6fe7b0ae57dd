#pragma once

#include <QString>
#include <exception>
#include <optional>

#include "db/Connection.h"

// The version of a certificate as an editor loaded it. Every write to a certificate (its
// header, its items, its norm rows) raises its VERSION (in CERTIFICADOS_VERSION) inside the
// write's transaction; a write that finds another version than the one loaded stops before
// touching anything, because another program changed or deleted the certificate meanwhile
// and the rows the editor shows are no longer what is stored.
namespace editors {

// Raised inside a write's transaction when the stored certificate is no longer the one loaded.
class CertificadoModificado : public std::exception {
public:
    explicit CertificadoModificado(bool eliminado) : eliminado_(eliminado) {}
    // The header row is gone: another program deleted the certificate.
    bool eliminado() const { return eliminado_; }
    const char* what() const noexcept override { return "certificate changed by another program"; }

private:
    bool eliminado_;
};

class VersionCertificado {
public:
    // The table holding the certificate's header row ("CERTIFICADOS" unless the window keeps
    // its header elsewhere, as the CAN certificate does in "CERTIFICADOS_CAN"): a certificate
    // whose row is gone from it was deleted by another program.
    void setTablaCabecera(const QString& table) { tablaCabecera_ = table; }

    // Reads the stored version of `certificate` (none when it has no header row yet).
    void cargar(db::Connection& connection, const QString& certificate);
    // Forgets the loaded version: writes raise the version but are not checked until the
    // next load.
    void olvidar();
    bool cargada() const { return cargada_; }
    // Inside a write's transaction: checks that the stored version is the one loaded (when one
    // was) and raises it. Returns the new version (1 for a certificate that has no header row yet).
    // Throws CertificadoModificado, having written nothing, when the version differs.
    // `escribeCabecera` when the write stores the header row.
    qint64 verificarYSubir(db::Connection& connection, bool escribeCabecera = false);
    // Inside an add's transaction, which cannot meet stale rows: raises the stored version
    // without checking it. When another program had written meanwhile the loaded version is
    // kept, so that the editor's next modification still sees the change.
    void subir(db::Connection& connection);
    // Inside a header save's transaction, before anything is read: takes the version row and
    // tells whether the stored version is still the one loaded. Throws CertificadoModificado
    // (deleted) when the loaded certificate's header row is gone.
    bool vigente(db::Connection& connection);
    // After the header save wrote its rows: raises the stored version. The loaded version
    // follows only when it was `vigente`, so that rows another program changed meanwhile (its
    // items) are still caught by the editor's next change to them.
    void subirCabecera(db::Connection& connection, bool vigente);
    // After the write's commit: the raised version is the one the editor now shows.
    void confirmar();

private:
    struct Leida {
        std::optional<qint64> vista;  // the version; none when the header row is missing
        qint64 version = 0;           // the stored version, header row or not
    };
    Leida leer(db::Connection& connection) const;
    void bloquear(db::Connection& connection) const;
    void escribir(db::Connection& connection, qint64 version) const;

    QString certificado_;
    QString tablaCabecera_ = QStringLiteral("CERTIFICADOS");
    bool cargada_ = false;
    std::optional<qint64> version_;
    std::optional<qint64> pendiente_;
};

}  // namespace editors
