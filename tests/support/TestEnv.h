#pragma once

#include <QString>
#include <QTemporaryDir>

// Gives a test its own data tree, settings folder and print-to-PDF folder, so tests never
// touch the user's, and optionally a chosen decimal separator. Everything is process-wide
// (environment variables), so components loaded as plugins see the same values as the test.
class TestEnv {
public:
    // decimalSeparator: QChar() keeps the locale's.
    explicit TestEnv(QChar decimalSeparator = QChar());
    ~TestEnv();

    TestEnv(const TestEnv&) = delete;
    TestEnv& operator=(const TestEnv&) = delete;

    QString home() const;                         // $COMEX_HOME
    QString settingsDir() const;                  // $COMEX_SETTINGS_DIR
    QString pdfDir() const;                       // $COMEX_PRINT_TO_PDF
    QString path(const QString& relative) const;  // a path inside home()

    void setDecimalSeparator(QChar separator);

    // The process's ODBC set-up (ODBCSYSINI, ODBCINI), in a temporary folder of its own that
    // every TestEnv of the process shares: unixODBC reads its location once per process.
    static QString odbcSysIni();   // system data sources
    static QString odbcUserIni();  // user data sources
    // Forgets every data source; withDriver: the machine's drivers (odbcinst.ini) are known.
    static void resetOdbc(bool withDriver = true);

    // Writes a file's bytes (folders created).
    static void writeFile(const QString& path, const QByteArray& bytes);
    static QByteArray readFile(const QString& path);

private:
    QTemporaryDir dir_;
};
