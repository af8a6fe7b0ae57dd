/*
 * Registers, changes, removes and looks up ODBC data sources through the installer library. A
 * request goes to SQLConfigDataSource first; when that fails and the driver is installed,
 * writeThroughProfile edits the ini entries itself. Whether profile lookups and writes reach user
 * or system sources depends on the installer's configuration mode, a library-wide setting that
 * ConfigMode changes and puts back.
 */
#include "db/OdbcInstaller.h"

#include <odbcinst.h>
#include <sql.h>

#include <QByteArray>
#include <atomic>
#include <cstring>

namespace db::odbc {

namespace {

// The installer numbers its error records from 1 and keeps at most eight; the first number without
// a record ends the loop. Call this right after the failure, since later installer calls can
// replace the records.
QString installerErrors() {
    QStringList messages;
    for (WORD i = 1; i <= 8; ++i) {
        DWORD code = 0;
        char text[SQL_MAX_MESSAGE_LENGTH + 1] = {};
        WORD length = 0;
        const RETCODE rc = SQLInstallerError(i, &code, text, sizeof text, &length);
        if (rc != SQL_SUCCESS && rc != SQL_SUCCESS_WITH_INFO)
            break;
        messages << QString::fromLocal8Bit(text);
    }
    return messages.join(QStringLiteral("; "));
}

// Attribute pairs from "K=V\0K=V\0" (or ";"-separated) text.
QList<QPair<QString, QString>> splitAttributes(const QString& attributes) {
    QList<QPair<QString, QString>> out;
    QString normal = attributes;
    normal.replace(QChar(0), QLatin1Char(';'));
    const QStringList parts = normal.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        // The cut is at the first "=", so "Database=/a=b.db" gives the key Database and the value
        // /a=b.db. A part without "=" or with nothing before it is dropped.
        const qsizetype eq = part.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        out.append({part.left(eq).trimmed(), part.mid(eq + 1).trimmed()});
    }
    return out;
}

// Each pair ends in a NUL and one more NUL ends the list: DSN=Shop and Database=/x.db become
// "DSN=Shop\0Database=/x.db\0\0".
QByteArray installerForm(const QList<QPair<QString, QString>>& pairs) {
    QByteArray out;
    for (const auto& [k, v] : pairs) {
        out += (k + QLatin1Char('=') + v).toLocal8Bit();
        out += '\0';
    }
    out += '\0';
    return out;
}

bool isSystem(Request r) {
    return r == Request::AddSysDsn || r == Request::ConfigSysDsn || r == Request::RemoveSysDsn;
}

// Restores the installer's configuration mode when it goes.
class ConfigMode {
public:
    explicit ConfigMode(bool system) {
        SQLGetConfigMode(&previous_);
        SQLSetConfigMode(system ? ODBC_SYSTEM_DSN : ODBC_USER_DSN);
    }
    ~ConfigMode() { SQLSetConfigMode(previous_); }
    ConfigMode(const ConfigMode&) = delete;
    ConfigMode& operator=(const ConfigMode&) = delete;

private:
    UWORD previous_ = ODBC_BOTH_DSN;
};

QString profileString(const QString& section, const QString& key, const char* file) {
    // The installer keeps what it read for a while, keyed by the default value among others:
    // a default of its own for every call makes it read the file as it is now.
    static std::atomic<quint64> calls{0};
    const QByteArray none = "\x01comex-none-" + QByteArray::number(calls.fetch_add(1));
    char buffer[4096] = {};
    const int n =
        SQLGetPrivateProfileString(section.toLocal8Bit().constData(), key.toLocal8Bit().constData(),
                                   none.constData(), buffer, sizeof buffer, file);
    // Getting the default back means that the key is absent. An absent key, an empty value and a
    // failed read all give an empty string, so callers cannot tell them apart.
    if (n <= 0 || none == QByteArray(buffer, n))
        return QString();
    return QString::fromLocal8Bit(buffer, n);
}

// A source counts as present only when its section has a non-empty Driver entry. The search
// follows the configuration mode in force, so the caller sets ConfigMode first.
bool dataSourceExists(const QString& dsn) {
    return !profileString(dsn, QStringLiteral("Driver"), "odbc.ini").isEmpty();
}

// What a driver's setup routine does without a window: write or remove the data source's
// section through the installer's profile functions.
bool writeThroughProfile(Request request, const QString& driver,
                         const QList<QPair<QString, QString>>& pairs, QString* error) {
    QString dsn;
    // The key matches in any letter case, and the last DSN wins when there are several.
    for (const auto& [k, v] : pairs) {
        if (k.compare(QLatin1String("DSN"), Qt::CaseInsensitive) == 0)
            dsn = v;
    }
    if (dsn.isEmpty()) {
        *error = QStringLiteral("The attributes name no data source (DSN=).");
        return false;
    }
    // Set before the first lookup and kept until return, so that the existence check and the
    // writes use the same scope.
    ConfigMode mode(isSystem(request));
    const QByteArray name = dsn.toLocal8Bit();
    switch (request) {
        case Request::RemoveDsn:
        case Request::RemoveSysDsn:
            if (!dataSourceExists(dsn)) {
                *error = QStringLiteral("Data source '%1' does not exist.").arg(dsn);
                return false;
            }
            if (!SQLRemoveDSNFromIni(name.constData())) {
                *error = installerErrors();
                return false;
            }
            return true;
        case Request::ConfigDsn:
        case Request::ConfigSysDsn:
            // Changing a source keeps the entries that the attributes do not name; the loop below
            // adds or overwrites the others.
            if (!dataSourceExists(dsn)) {
                *error = QStringLiteral("Data source '%1' does not exist.").arg(dsn);
                return false;
            }
            break;
        case Request::AddDsn:
        case Request::AddSysDsn:
            if (!SQLWriteDSNToIni(name.constData(), driver.toLocal8Bit().constData())) {
                *error = installerErrors();
                return false;
            }
            break;
    }
    // Reached when adding or changing, not when removing. DSN names the section itself, so it is
    // not written as an entry. If a write fails, the pairs before it stay written.
    for (const auto& [k, v] : pairs) {
        if (k.compare(QLatin1String("DSN"), Qt::CaseInsensitive) == 0)
            continue;
        if (!SQLWritePrivateProfileString(name.constData(), k.toLocal8Bit().constData(),
                                          v.toLocal8Bit().constData(), "odbc.ini")) {
            *error = installerErrors();
            return false;
        }
    }
    return true;
}

}  // namespace

bool isDriverInstalled(const QString& driver) {
    return !driver.isEmpty() &&
           !profileString(driver, QStringLiteral("Driver"), "odbcinst.ini").isEmpty();
}

QStringList installedDrivers() {
    char buffer[8192] = {};
    WORD used = 0;
    if (!SQLGetInstalledDrivers(buffer, sizeof buffer, &used))
        return {};
    QStringList out;
    // The names follow one another, each ended by a NUL, and an empty name ends the list:
    // "SQLite3\0PostgreSQL\0\0" gives two entries.
    for (const char* p = buffer; *p && p < buffer + sizeof buffer; p += std::strlen(p) + 1)
        out << QString::fromLocal8Bit(p);
    return out;
}

QString dataSourceAttribute(const QString& dsn, const QString& key) {
    // Its destructor restores the caller's mode even after the switch to system sources below. An
    // attribute that is empty in the user source is looked up in the system one too.
    ConfigMode user(false);
    QString v = profileString(dsn, key, "odbc.ini");
    if (!v.isEmpty())
        return v;
    SQLSetConfigMode(ODBC_SYSTEM_DSN);
    return profileString(dsn, key, "odbc.ini");
}

bool configDataSource(Request request, const QString& driver, const QString& attributes,
                      QString* error) {
    QString ignored;
    // With a null error the text lands in a local string. Clearing it first leaves it empty on
    // success.
    QString& message = error ? *error : ignored;
    message.clear();
    const QList<QPair<QString, QString>> pairs = splitAttributes(attributes);
    if (SQLConfigDataSource(nullptr, WORD(request), driver.toLocal8Bit().constData(),
                            installerForm(pairs).constData()))
        return true;
    // Read before isDriverInstalled, whose own installer call could replace the errors.
    const QString installerMessage = installerErrors();
    if (!isDriverInstalled(driver)) {
        message = QStringLiteral("The ODBC driver '%1' is not installed.").arg(driver);
        if (!installerMessage.isEmpty())
            message += QStringLiteral(" (") + installerMessage + QLatin1Char(')');
        return false;
    }
    return writeThroughProfile(request, driver, pairs, &message);
}

bool addDataSource(const QString& dsn, const QString& driver,
                   const QList<QPair<QString, QString>>& attributes, bool system, QString* error) {
    // The list is flattened to text that configDataSource parses again, so ";" separates pairs
    // inside these values as well.
    QList<QPair<QString, QString>> pairs{{QStringLiteral("DSN"), dsn}};
    pairs += attributes;
    return configDataSource(system ? Request::AddSysDsn : Request::AddDsn, driver,
                            QString::fromLocal8Bit(installerForm(pairs)), error);
}

// The driver must be installed for removal too: when the direct call fails, configDataSource
// refuses an unknown driver before trying the profile functions.
bool removeDataSource(const QString& dsn, const QString& driver, bool system, QString* error) {
    return configDataSource(system ? Request::RemoveSysDsn : Request::RemoveDsn, driver,
                            QStringLiteral("DSN=") + dsn, error);
}

}  // namespace db::odbc
