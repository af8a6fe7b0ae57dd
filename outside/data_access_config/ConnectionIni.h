#pragma once

#include <QList>
#include <QString>

// The connections of a data-access manager's connection INI (section "dataconfig"), read and
// written whole.
namespace dataconfig {

struct Conexion {
    QString connectionString;
    QString entity;
    QString dateFormat;
    QString numberFormat;
    QString midFormat;
    QString tagDB;
};

// The connections listed, 1 to "ConnectionCount".
QList<Conexion> leer(const QString& file);
// Writes every connection and the count, and removes the keys of connections beyond it; the
// file's other lines stay. False when the file could not be written.
bool guardar(const QString& file, const QList<Conexion>& conexiones);
// What stops the manager from loading this connection, in the program's words; empty when
// nothing does.
QString problema(const Conexion& c);

// A connection string taken apart for showing: the string without its password, and the
// password with the key it was given under.
struct Partes {
    QString sinClave;
    QString claveNombre;  // "PWD", "Password", ...; empty when the string has none
    QString clave;
};
Partes separarClave(const QString& connectionString);
// The string back together: the password appended under its key when there is one.
QString unirClave(const Partes& partes);

}  // namespace dataconfig
