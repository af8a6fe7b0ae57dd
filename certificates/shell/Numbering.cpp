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
    siguiente.moveFirst();
    const qint64 numero = qint64(vb::CDbl(siguiente.value(0)));
    transaction.commit();
    return numero;
}

void IniciarCertificado(const QString& nombre) {
    const qint64 numero = TomarNumero(gConexion, gTipo);
    gNroCertificado = shell::numeroCertificado(gTipo, numero);
    shell::abrirEditor(gTipo, false, QString(), nombre);
}

void BorrarCertificado(int tipo, const QString& numero) {
    const shell::DatosTipo& datos = shell::datosTipo(tipo);
    if (datos.codigo == 0 || numero.isEmpty()) {
        return;
    }
    gSQL = QStringLiteral("DELETE FROM ") + datos.tablaCabecera +
           QStringLiteral(" WHERE NRO_CERTIFICADO = ?");
    gConexion.execute(gSQL, {numero});
}

}  // namespace ModIni
