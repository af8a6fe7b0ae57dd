#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// Another program on the same data tree as the test, as a second clerk's copy of a program
// runs beside the first: started with the test's environment (so TestEnv's data tree and
// settings), its standard output read line by line. Ended (killed) when it goes out of scope
// still running.
class OtherProgram {
public:
    OtherProgram(const QString& program, const QStringList& arguments);
    ~OtherProgram();
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    // Waits until the program has written the line `line` (true), or the time is up or it
    // ended without writing it (false).
    bool waitForLine(const QString& line, int timeoutMs = 60000);
    // Waits for the end; the exit code, or -1 when it crashed or did not end in time.
    int finish(int timeoutMs = 120000);
    // Closes its standard input (the program may wait for that to go on).
    void closeInput();

    // Its output lines so far, and what it wrote to its error output.
    QStringList lines();
    QString errors();

    // Runs a program to its end: exit code and output lines.
    static int run(const QString& program, const QStringList& arguments, QStringList* lines,
                   int timeoutMs = 120000);

private:
    void read();

    QProcess process_;
    QByteArray pending_;
    QStringList lines_;
    QByteArray errors_;
};
