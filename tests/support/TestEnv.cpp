/*
 * Points the process at temporary folders through environment variables: the constructor makes the
 * folders of one test and sets the variables, while the ODBC folder is made once and shared by
 * later objects. The variables must be set before the code under test reads them.
 */
#include "TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest/QTest>

namespace {

// ODBC data sources live in files shared by every program of the machine; a test process gets
// its own, with the machine's installed drivers copied in so they can still be found. One
// folder for the whole process (the ODBC installer reads its location only once), removed when
// the process ends.
const QTemporaryDir& odbcDir() {
    static const QTemporaryDir folder;
    // A static initialiser runs once, after folder exists, so the variables are set on the first
    // call, whoever makes it.
    static const bool set = [] {
        qputenv("ODBCSYSINI", folder.path().toUtf8());
        qputenv("ODBCINI", (folder.path() + QStringLiteral("/user-odbc.ini")).toUtf8());
        QFile::copy(QStringLiteral("/etc/odbcinst.ini"),
                    folder.path() + QStringLiteral("/odbcinst.ini"));
        return true;
    }();
    Q_UNUSED(set);
    return folder;
}

}  // namespace

TestEnv::TestEnv(QChar decimalSeparator) {
    QVERIFY2(dir_.isValid(), "cannot create a temporary folder");
    QDir(dir_.path()).mkpath(QStringLiteral("home"));
    QDir(dir_.path()).mkpath(QStringLiteral("settings"));
    QDir(dir_.path()).mkpath(QStringLiteral("pdf"));
    qputenv("COMEX_HOME", home().toUtf8());
    qputenv("COMEX_SETTINGS_DIR", settingsDir().toUtf8());
    qputenv("COMEX_PRINT_TO_PDF", pdfDir().toUtf8());
    qputenv("COMEX_DATA_DIR", COMEX_TEST_DATA_DIR);
    // Called for its effect: the ODBC variables have to be in place before the first connection.
    odbcDir();
    // A plugin folder chosen from outside is kept; the built-in one is only the default.
    if (qEnvironmentVariableIsEmpty("COMEX_PLUGIN_DIR"))
        qputenv("COMEX_PLUGIN_DIR", COMEX_TEST_PLUGIN_DIR);
    setDecimalSeparator(decimalSeparator);
}

TestEnv::~TestEnv() {
    // The folder variables keep their values until the next TestEnv replaces them; the separator
    // alone is cleared here.
    qunsetenv("COMEX_DECIMAL_SEPARATOR");
}

QString TestEnv::home() const {
    return dir_.path() + QStringLiteral("/home");
}
QString TestEnv::settingsDir() const {
    return dir_.path() + QStringLiteral("/settings");
}
QString TestEnv::pdfDir() const {
    return dir_.path() + QStringLiteral("/pdf");
}
QString TestEnv::path(const QString& relative) const {
    return home() + QLatin1Char('/') + relative;
}

QString TestEnv::odbcSysIni() {
    return odbcDir().path() + QStringLiteral("/odbc.ini");
}

QString TestEnv::odbcUserIni() {
    return odbcDir().path() + QStringLiteral("/user-odbc.ini");
}

void TestEnv::resetOdbc(bool withDriver) {
    const QString drivers = odbcDir().path() + QStringLiteral("/odbcinst.ini");
    QFile::remove(odbcSysIni());
    QFile::remove(odbcUserIni());
    // QFile::copy() refuses to overwrite, so the old driver list has to go before it is copied
    // anew.
    QFile::remove(drivers);
    if (withDriver)
        QFile::copy(QStringLiteral("/etc/odbcinst.ini"), drivers);
}

void TestEnv::setDecimalSeparator(QChar separator) {
    if (separator.isNull())
        qunsetenv("COMEX_DECIMAL_SEPARATOR");
    else
        qputenv("COMEX_DECIMAL_SEPARATOR", QString(separator).toUtf8());
}

void TestEnv::writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    f.write(bytes);
}

// An unreadable file and an empty one both give an empty array.
QByteArray TestEnv::readFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}
