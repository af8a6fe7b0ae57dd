/*
 * Hands out certificate numbers and deletes certificates, both as transactions on the database. A
 * new certificate goes from the counter row in TIPO_CERTIFICADOS to gNroCertificado and then to
 * the type's editor. Deleting takes the type's detail tables and its header table together.
 */
#include "shell/Numbering.h"

#include "shell/CertificateTypes.h"
#include "shell/ModIni.h"
#include "shell/Windows.h"
#include "vb/Conversions.h"

namespace ModIni {

db::Recordset SubirContador(db::Connection& connection, int tipo) {
    connection.execute(QStringLiteral("UPDATE TIPO_CERTIFICADOS SET ULTIMO_NRO_EMITIDO = "
                                      "ULTIMO_NRO_EMITIDO + 1 WHERE COD_TIPO = ") +
                       QString::number(tipo));
    return connection.openRecordset(
        QStringLiteral("SELECT ULTIMO_NRO_EMITIDO FROM TIPO_CERTIFICADOS WHERE COD_TIPO = ") +
        QString::number(tipo));
}

qint64 TomarNumero(db::Connection& connection, int tipo) {
    db::Transaction transaction(connection);
    db::Recordset siguiente = SubirContador(connection, tipo);
    // With no counter row the recordset is empty and this raises, so the commit below is not
    // reached.
    siguiente.moveFirst();
    const qint64 numero = qint64(vb::CDbl(siguiente.value(0)));
    transaction.commit();
    return numero;
}

// Needs gTipo set beforehand. The editor is passed an empty number because the certificate is not
// saved yet; its number travels in gNroCertificado, which must therefore be filled before the
// editor opens.
void IniciarCertificado(const QString& nombre) {
    const qint64 numero = TomarNumero(gConexion, gTipo);
    gNroCertificado = shell::numeroCertificado(gTipo, numero);
    shell::abrirEditor(gTipo, false, QString(), nombre);
}

namespace {

// The tables holding a certificate's rows besides its header, by type.
QStringList tablasDelCertificado(int tipo) {
    // Extrazona certificates keep rows in no detail table, so only their header is deleted. Types
    // not named here fall to the default set of four tables, so a new type with tables of its own
    // needs a case.
    switch (tipo) {
        case shell::TipoSGPFormA:
            return {QStringLiteral("FORMULARIOA_DETALLE"), QStringLiteral("FORMULARIOA_DETALLE_E")};
        case shell::TipoSCOFormB:
            return {QStringLiteral("FORMULARIOB_DETALLE")};
        case shell::TipoExtrazona:
            return {};
        default:
            return {QStringLiteral("DETALLE_DENOMINACION"), QStringLiteral("DETALLE_NORMAS"),
                    QStringLiteral("DETALLE_DDJJ"), QStringLiteral("DETALLE_ANEXOII")};
    }
}

}  // namespace

void BorrarCertificado(int tipo, const QString& numero) {
    // A codigo of 0 marks a type without an entry. Leaving here keeps an unknown type or an empty
    // number from reaching any statement.
    const shell::DatosTipo& datos = shell::datosTipo(tipo);
    if (datos.codigo == 0 || numero.isEmpty()) {
        return;
    }
    // The certificate goes whole or not at all: its goods, norms and annexes with its header.
    // Its version moves on, so a window still editing it elsewhere learns it is gone.
    db::Transaction transaction(gConexion);
    gConexion.execute(QStringLiteral("UPDATE CERTIFICADOS_VERSION SET VERSION = VERSION + 1 "
                                     "WHERE NRO_CERTIFICADO = ?"),
                      {numero});
    // Table names cannot be bound as parameters, so they are joined in from the fixed lists above;
    // the number is always bound.
    for (const QString& tabla : tablasDelCertificado(tipo)) {
        gConexion.execute(
            QStringLiteral("DELETE FROM ") + tabla + QStringLiteral(" WHERE NRO_CERTIFICADO = ?"),
            {numero});
    }
    gSQL = QStringLiteral("DELETE FROM ") + datos.tablaCabecera +
           QStringLiteral(" WHERE NRO_CERTIFICADO = ?");
    gConexion.execute(gSQL, {numero});
    transaction.commit();
}

}  // namespace ModIni
