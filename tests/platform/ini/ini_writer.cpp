// A second program for the INI tests.
//   ini_writer write <file> <section> <count>  writes keys k0..k<count-1>; exits with the number
//                                              of writes that failed
//   ini_writer hold <file>                     holds the file's write lock, says "held", and
//                                              keeps it until its input closes
//   ini_writer set <file> <section> <key> <value>  writes one key, as another station's save
#include <QCoreApplication>
#include <QFileInfo>
#include <QLockFile>
#include <QTextStream>
#include <cstdio>

#include "ini/Ini.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 5 && args[1] == u"write") {
        int failed = 0;
        for (int i = 0; i < args[4].toInt(); ++i) {
            if (!ini::writeString(args[2], args[3], QStringLiteral("k%1").arg(i),
                                  QString::number(i)))
                ++failed;
        }
        return failed;
    }
    if (args.size() == 6 && args[1] == u"set")
        return ini::writeString(args[2], args[3], args[4], args[5]) ? 0 : 1;
    if (args.size() == 3 && args[1] == u"hold") {
        const QFileInfo file(ini::localPath(args[2]));
        QLockFile lock(file.absolutePath() + QStringLiteral("/.") + file.fileName() +
                       QStringLiteral(".lck"));
        if (!lock.tryLock(10000))
            return 100;
        std::fputs("held\n", stdout);
        std::fflush(stdout);
        while (std::fgetc(stdin) != EOF) {
        }
        return 0;
    }
    std::fputs(
        "usage: ini_writer write <file> <section> <count> | hold <file> | set <file> "
        "<section> <key> <value>\n",
        stderr);
    return 101;
}
