// A second clerk's station for the concurrency tests: does one kind of write on the
// certificates database the way the certificates program does it, in a process of its own,
// and reports each step on its standard output. Usage:
//   puesto add <db> <certificate> <count>         adds items (prints each number)
//   puesto modify <db> <certificate> <item> <text> rewrites an item's description
//   puesto remove <db> <certificate> <item>        deletes an item
//   puesto norm <db> <certificate> <text>          gives the first norm row a text
//   puesto header <db> <certificate> <box 1>       saves the header with box 1's text
//   puesto box <db> <certificate> <column> <text>  changes one header column, as a save of
//                                                  that one box on another station does
//   puesto delete <db> <certificate>               deletes the certificate (its header row)
//   puesto rows <db> <stop file>                   short writes, each on a new connection, in
//                                                  bursts, until the stop file exists
//   puesto inbox <db> <count>                      writes inbox certificates, one at a time
//   puesto hold <db>                               locks the database until stdin closes
//   puesto reserve <db>                            takes the write lock, as a save in progress
//                                                  does, until stdin closes (others may read)
//   puesto session <db>                            has the database open as the program has it
//                                                  (its mark beside the file) until stdin
//                                                  closes, then ends normally
//   puesto copy <source> <destination>             CopiarArchivo over the destination
//   puesto number <db> <type> <count>              takes certificate numbers (prints each)
// <db> is the database file, or "-" for the connection string in COMEX_PUESTO_CONEXION (a
// database on a server; never on the command line, where it would show its password).
#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QTextStream>
#include <QThread>
#include <cstdio>
#include <iostream>
#include <string>

#include "db/Connection.h"
#include "editorkit/HeaderStore.h"
#include "editorkit/ItemRows.h"
#include "editorkit/NormRows.h"
#include "editorkit/Transaccion.h"
#include "editorkit/VersionCertificado.h"
#include "files/FileOperations.h"
#include "mercosur/EditorMercosur.h"
#include "shell/DatabaseSession.h"
#include "shell/Numbering.h"
#include "vb/VbError.h"

namespace {

void say(const QString& line) {
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

QString jet(const QString& file) {
    if (file == QLatin1String("-"))
        return qEnvironmentVariable("COMEX_PUESTO_CONEXION");
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + file;
}

int run(const QStringList& a) {
    const QString command = a.value(0);
    if (command == QLatin1String("copy")) {
        try {
            murrowin::fileops::copyFile(a.value(1), a.value(2), true);
            say(QStringLiteral("ok"));
        } catch (const vb::Error& e) {
            say(QString::number(e.number()));
        }
        return 0;
    }
    if (command == QLatin1String("rows")) {
        for (int i = 1; !QFile::exists(a.value(2)); ++i) {
            // Bursts of ten writes with a longer pause between bursts, as a clerk's work comes.
            QThread::msleep(i % 10 == 0 ? 300 : 5);
            try {
                db::Connection c;
                c.open(jet(a.value(1)));
                db::Transaction t(c);
                c.execute(QStringLiteral("INSERT INTO DESCRIPCION_NORMAS (DESCRIPCION) VALUES (?)"),
                          {QStringLiteral("fila %1").arg(i)});
                t.commit();
                say(QStringLiteral("ok %1").arg(i));
            } catch (const vb::Error& e) {
                say(QStringLiteral("failed %1 %2").arg(i).arg(e.description()));
            }
        }
        say(QStringLiteral("end"));
        return 0;
    }
    db::Connection c;
    c.open(jet(a.value(1)));
    if (command == QLatin1String("session")) {
        shell::DatabaseSession session(c.filePath());
        say(QStringLiteral("open"));
        std::string line;
        while (std::getline(std::cin, line)) {
        }
        c.close();
        return 0;
    }
    if (command == QLatin1String("number")) {
        try {
            for (int i = 0; i < a.value(3).toInt(); ++i)
                say(QString::number(ModIni::TomarNumero(c, a.value(2).toInt())));
        } catch (const vb::Error& e) {
            say(QStringLiteral("error %1 %2").arg(e.number()).arg(e.description()));
            return 1;
        }
        return 0;
    }
    const QString cert = a.value(2);
    editors::VersionCertificado version;
    version.cargar(c, cert);
    editors::ItemRows items(c, mercosur::layoutDenominaciones(25), cert, &version);
    try {
        if (command == QLatin1String("add")) {
            const int n = a.value(3).toInt();
            for (int i = 0; i < n; ++i) {
                int number = 0;
                items.add({{QStringLiteral("CODIGOS"), QStringLiteral("0201")},
                           {QStringLiteral("DENOMINACION"), QStringLiteral("puesto %1").arg(i)},
                           {QStringLiteral("PESO"), 1.0},
                           {QStringLiteral("VALOR"), 2.0},
                           {QStringLiteral("UNIDAD"), QStringLiteral("KG")}},
                          &number);
                say(QString::number(number));
            }
        } else if (command == QLatin1String("modify")) {
            const editors::ItemRows::Picked picked = items.pick(a.value(3).toInt());
            editors::ItemValues values = picked.item;
            values.insert(QStringLiteral("DENOMINACION"), a.value(4));
            items.modify(picked, values);
        } else if (command == QLatin1String("remove")) {
            items.remove(a.value(3).toInt());
        } else if (command == QLatin1String("norm")) {
            editors::NormRows norms(c, cert, &version);
            norms.applyText(norms.all().value(0).ingreso, a.value(3));
        } else if (command == QLatin1String("header")) {
            editors::StoredRow header;
            header.table = QStringLiteral("CERTIFICADOS");
            header.columns = QStringList{QStringLiteral("NRO_CERTIFICADO"),
                                         QStringLiteral("COD_TIPO"), QStringLiteral("CAMPO_1")};
            header.values = {cert, 1, a.value(3)};
            editors::replaceRows(c, cert, {header}, &version);
        } else if (command == QLatin1String("box")) {
            static const QStringList columns = {
                QStringLiteral("CAMPO_1"), QStringLiteral("CAMPO_2"), QStringLiteral("CAMPO_3"),
                QStringLiteral("OBSERVACIONES")};
            if (!columns.contains(a.value(3))) {
                say(QStringLiteral("unknown column"));
                return 2;
            }
            editors::Transaccion work(c);
            version.verificarYSubir(c, true);
            c.execute(QStringLiteral("UPDATE CERTIFICADOS SET %1 = ? WHERE NRO_CERTIFICADO = ?")
                          .arg(a.value(3)),
                      {a.value(4), cert});
            work.commit();
        } else if (command == QLatin1String("delete")) {
            c.execute(QStringLiteral("DELETE FROM CERTIFICADOS WHERE NRO_CERTIFICADO = ?"), {cert});
        } else if (command == QLatin1String("inbox")) {
            const int n = a.value(2).toInt();
            for (int i = 1; i <= n; ++i) {
                const QString name = QStringLiteral("Entrada %1").arg(i);
                db::Transaction t(c);
                c.execute(QStringLiteral("INSERT INTO AUX_CERTIFICADOS (COD_TIPO, DESCRIPCION, "
                                         "Campo_1) VALUES (1, ?, ?)"),
                          {name, QStringLiteral("Exportador %1").arg(i)});
                for (int k = 1; k <= 2; ++k) {
                    c.execute(QStringLiteral("INSERT INTO AUX_DENOMINACION (COD_TIPO, "
                                             "DESCRIPCION, NRO_ORDEN, CODIGO, Denominacion, Peso, "
                                             "Valor, UNIDAD) VALUES (1, ?, ?, '0201', ?, 1, 2, "
                                             "'KG')"),
                              {name, k, QStringLiteral("mercadería %1.%2").arg(i).arg(k)});
                }
                t.commit();
                say(QStringLiteral("ok %1").arg(i));
            }
        } else if (command == QLatin1String("reserve")) {
            c.execute(QStringLiteral("BEGIN IMMEDIATE"));
            say(QStringLiteral("reserved"));
            std::string line;
            while (std::getline(std::cin, line)) {
            }
            c.execute(QStringLiteral("ROLLBACK"));
        } else if (command == QLatin1String("hold")) {
            c.execute(QStringLiteral("BEGIN EXCLUSIVE"));
            say(QStringLiteral("held"));
            std::string line;
            while (std::getline(std::cin, line)) {
            }
            c.execute(QStringLiteral("ROLLBACK"));
        } else {
            say(QStringLiteral("unknown command"));
            return 2;
        }
        say(QStringLiteral("ok"));
    } catch (const editors::CertificadoModificado& e) {
        say(e.eliminado() ? QStringLiteral("deleted") : QStringLiteral("changed"));
    } catch (const vb::Error& e) {
        say(QStringLiteral("error %1 %2").arg(e.number()).arg(e.description()));
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    return run(app.arguments().mid(1));
}
