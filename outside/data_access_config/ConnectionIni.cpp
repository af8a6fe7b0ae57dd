#include "data_access_config/ConnectionIni.h"

#include <QStringList>

#include "ini/Ini.h"
#include "vb/Conversions.h"

namespace dataconfig {

namespace {

const QString kSection = QStringLiteral("dataconfig");
const QStringList kKeys = {QStringLiteral("ConnectionString"), QStringLiteral("Entity"),
                           QStringLiteral("DateFormat"),       QStringLiteral("NumberFormat"),
                           QStringLiteral("MidFormat"),        QStringLiteral("TagDB")};

bool esClave(const QString& key) {
    const QString k = key.trimmed().toLower();
    return k == QLatin1String("pwd") || k == QLatin1String("password") ||
           k.endsWith(QLatin1String("database password"));
}

}  // namespace

QList<Conexion> leer(const QString& file) {
    QList<Conexion> out;
    const int count = static_cast<int>(vb::Val(ini::readString(
        file, kSection, QStringLiteral("ConnectionCount"), QString(), ini::NoLimit)));
    for (int i = 1; i <= count && i < 1000; ++i) {
        const QString n = QString::number(i);
        const auto value = [&](int k) {
            return ini::readString(file, kSection, kKeys[k] + n, QString(), ini::NoLimit);
        };
        out.append({value(0), value(1), value(2), value(3), value(4), value(5)});
    }
    return out;
}

bool guardar(const QString& file, const QList<Conexion>& conexiones) {
    const int before = static_cast<int>(vb::Val(ini::readString(
        file, kSection, QStringLiteral("ConnectionCount"), QString(), ini::NoLimit)));
    for (int i = 0; i < conexiones.size(); ++i) {
        const QString n = QString::number(i + 1);
        const Conexion& c = conexiones[i];
        const QStringList values = {c.connectionString, c.entity,    c.dateFormat,
                                    c.numberFormat,     c.midFormat, c.tagDB};
        for (int k = 0; k < kKeys.size(); ++k) {
            if (!ini::writeString(file, kSection, kKeys[k] + n, values[k]))
                return false;
        }
    }
    if (!ini::writeString(file, kSection, QStringLiteral("ConnectionCount"),
                          QString::number(conexiones.size())))
        return false;
    for (int i = static_cast<int>(conexiones.size()) + 1; i <= before; ++i) {
        for (const QString& key : kKeys) {
            if (!ini::deleteKey(file, kSection, key + QString::number(i)))
                return false;
        }
    }
    return true;
}

QString problema(const Conexion& c) {
    if (c.entity.trimmed().isEmpty())
        return QStringLiteral("Falta la entidad");
    if (!c.dateFormat.contains(QLatin1Char('|')))
        return QStringLiteral("El formato de fecha debe tener la forma plantilla|formato");
    if (!c.numberFormat.contains(QLatin1Char('|')))
        return QStringLiteral(
            "El formato de número debe tener la forma plantilla|máscara|separador");
    return QString();
}

Partes separarClave(const QString& connectionString) {
    Partes p;
    QStringList kept;
    const QStringList items = connectionString.split(QLatin1Char(';'));
    for (const QString& item : items) {
        const qsizetype eq = item.indexOf(QLatin1Char('='));
        if (eq > 0 && esClave(item.left(eq))) {
            p.claveNombre = item.left(eq).trimmed();
            p.clave = item.mid(eq + 1);
            continue;
        }
        kept << item;
    }
    while (!kept.isEmpty() && kept.last().trimmed().isEmpty())
        kept.removeLast();
    p.sinClave = kept.join(QLatin1Char(';'));
    return p;
}

QString unirClave(const Partes& partes) {
    if (partes.clave.isEmpty())
        return partes.sinClave;
    const QString name = partes.claveNombre.isEmpty() ? QStringLiteral("PWD") : partes.claveNombre;
    QString text = partes.sinClave;
    if (!text.isEmpty() && !text.endsWith(QLatin1Char(';')))
        text += QLatin1Char(';');
    return text + name + QLatin1Char('=') + partes.clave;
}

}  // namespace dataconfig
