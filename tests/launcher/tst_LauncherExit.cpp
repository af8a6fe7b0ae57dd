// The launcher's exit after the note form was opened, in a real process: every component
// object and connection is gone before the application object, so the run ends with 0.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QtTest/QTest>

#include "TestEnv.h"

class TestLauncherExit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // From an empty data tree: the first start, the note form opened and closed, Esc.
    void cleanExitAfterTheNoteForm() {
        TestEnv env;
        QProcess run;
        run.setProgram(QStringLiteral(LAUNCHER_RUN_PROGRAM));
        run.start();
        QVERIFY2(run.waitForFinished(240000), "the launcher did not end");
        const QByteArray errors = run.readAllStandardError();
        QVERIFY2(run.exitStatus() == QProcess::NormalExit, errors.constData());
        QVERIFY2(run.exitCode() == 0, errors.constData());
        // The first start made what the note needs: its database beside the host's.
        QVERIFY(QFileInfo::exists(env.path(QStringLiteral("Corvane/DB/planillas.mdb"))));
    }

    // A data folder that cannot be written: one box that names it, and the launcher ends
    // instead of showing an empty window and the errors of every file it could not read.
    void unwritableDataFolderIsSaidOnce() {
        TestEnv env;
        const QString blocked = env.path(QStringLiteral("bloqueo"));
        TestEnv::writeFile(blocked, "no es una carpeta");
        const QString home = blocked + QStringLiteral("/comex");
        QProcessEnvironment vars = QProcessEnvironment::systemEnvironment();
        vars.insert(QStringLiteral("COMEX_HOME"), home);
        QProcess run;
        run.setProcessEnvironment(vars);
        run.setProgram(QStringLiteral(LAUNCHER_RUN_PROGRAM));
        run.setArguments({QStringLiteral("--tell-boxes")});
        run.start();
        QVERIFY2(run.waitForFinished(240000), "the launcher did not end");
        const QString errors = QString::fromUtf8(run.readAllStandardError());
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.exitCode(), 1);
        const QStringList boxes = errors.split(u'\n').filter(QStringLiteral("box: "));
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes.first().contains(QStringLiteral("No se puede escribir en la carpeta ") +
                                        QDir::toNativeSeparators(blocked)),
                 qPrintable(errors));
    }
};

QTEST_MAIN(TestLauncherExit)
#include "tst_LauncherExit.moc"
