#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <memory>

#include "automation/Object.h"
#include "db/Param.h"

namespace db {
class Connection;
}

namespace plimsoy {

// The database access object "Plimsoy.clManejo": one database connection, the statement text
// its caller sets, run into a recordset handed to the caller or as a command counting the rows
// it touched. The data-access manager lends one object per configured connection to every
// component asking for an entity of that connection, so a borrower sets SQL (and its
// parameters) immediately before each CrearRs or Ejecutar.
//
// Members (late-bound, names without regard to case):
//   CadenaConexion = text      (write only) connection string of the next Conectar
//   ModoConexion = n           (write only) 1 read, 2 write, 3 read and write; else default
//   SQL = text                 (write only) statement text; clears RsEstado and the parameters
//   RsDesconectado = b         (write only) True: CrearRs runs through a command and hands back
//                              a forward-only recordset (RecordCount -1, no moving back);
//                              False (default): a client-side recordset, count exact
//   RsEstado                   (read only) the last CrearRs gave rows
//   EstadoConexion             (read only) the connection is open
//   Conectar                   opens a new connection on CadenaConexion (nothing when empty)
//   CrearRs(Rs) -> Boolean     Rs (by reference) receives a new Recordset object, which the
//                              caller owns; True when it has rows. Not connected: False, Rs
//                              left as it was. From C++:
//                                QVariant rs;
//                                if (db.call("CrearRs", {Arg::byRef(rs)}).toBool()) {
//                                    Object r = Value(rs).toObject(); ...
//   Ejecutar -> Long           rows affected; 0 without statement or connection
//   CompactDB(DBName, Version2000) -> True   compacts the file in place; DBName holding a
//                              connection string (a database server) compacts nothing and
//                              gives False without an error
//   VincularTabla(TablaA, TablaB, NombreTablaB) -> True   links table NombreTablaB of the
//                              file TablaB into the file TablaA
//   GetAssemblyConnection      the connection object (State, BeginTrans, CommitTrans,
//                              RollbackTrans, Close); Nothing before the first Conectar
//
// Statement parameters. Values never become statement text: the statement marks each value
// with "?" and the caller adds the values in the order of the marks, after setting SQL:
//   db.SQL = "SELECT * FROM clientes WHERE cuit = ? AND saldo > ?"
//   db.AgregarParametro cuit          ' text
//   db.AgregarParametro 1500.5        ' number
//   If db.CrearRs(rs) Then ...
//   AgregarParametro(Valor)    adds one value; its type decides how it is bound: text, whole
//                              number, other number, date (a QDate, or a date and time),
//                              Boolean (True is -1, False 0, as Yes/No columns hold them),
//                              Null or a value never assigned (Null); an object is read
//                              through its Value (a recordset field); other objects raise 13
//   LimpiarParametros          removes them all
// Assigning SQL removes the parameters; CrearRs and Ejecutar leave them, so the same statement
// can run again with the same values.
//
// Connection strings: "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=<file>" opens the file as
// an SQLite database; any other string goes to ODBC. A Data Source written as a relative path
// ("Corvane\personal.mdb") names a file of the suite's data tree (COMEX_HOME); "C:\..." paths
// map into the tree as everywhere in the suite.
//
// Errors are vb::Error with the number and description received and a fixed source:
// "PlimsoyxDLL.clManejo.Conectar" (Conectar), " PlimsoyxDLL.CrearRs" (CrearRs, Ejecutar and
// CompactDB), "PlimsoyxDLL.clManejo.VincularTabla::" followed by the source received
// (VincularTabla), "PlimsoyxDLL.clManejo.AgregarParametro" (a value that cannot be bound).
// No message or source ever holds the connection string.
class clManejo : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool RsEstado READ RsEstado)
    Q_PROPERTY(bool EstadoConexion READ EstadoConexion)

public:
    explicit clManejo(QObject* parent = nullptr);
    ~clManejo() override;

    Q_INVOKABLE void CadenaConexion(const QString& valor);
    Q_INVOKABLE void ModoConexion(qint16 valor);
    Q_INVOKABLE void SQL(const QString& texto);
    Q_INVOKABLE void RsDesconectado(bool valor);
    bool RsEstado() const { return rows_; }
    bool EstadoConexion() const;

    Q_INVOKABLE void Conectar();
    Q_INVOKABLE bool CrearRs(QVariant& Rs);
    Q_INVOKABLE qint32 Ejecutar();
    Q_INVOKABLE bool CompactDB(const QString& DBName, bool Version2000);
    Q_INVOKABLE bool VincularTabla(const QString& TablaA, const QString& TablaB,
                                   const QString& NombreTablaB);
    Q_INVOKABLE automation::Object GetAssemblyConnection();

    Q_INVOKABLE void AgregarParametro(const QVariant& Valor);
    Q_INVOKABLE void LimpiarParametros();

    // The parameters added since the last SQL (for tests).
    const db::Params& parameters() const { return params_; }

private:
    QString connectionString_;
    qint16 mode_ = 0;
    QString sql_;
    bool command_ = false;
    bool rows_ = false;
    bool connected_ = false;
    db::Params params_;
    // Shared with the connection object GetAssemblyConnection hands out, so a caller holding
    // that object keeps the database open after this object ends.
    std::shared_ptr<db::Connection> connection_;
    automation::Object connectionObject_;
};

}  // namespace plimsoy
