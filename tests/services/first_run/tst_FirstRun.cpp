// The suite's first start on a real data tree: what it makes from the installation's
// defaults, what it leaves alone, and how it tells a folder it cannot write.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest/QTest>
#include <memory>

#include "TestEnv.h"
#include "first_run/FirstRun.h"
#include "ini/Ini.h"
#include "paths/Paths.h"
#include "printing/Printers.h"
#include "quillan2/PaperSections.h"

namespace {

QString target(const first_run::Entry& e) {
    switch (e.root) {
        case first_run::Root::Launcher:
            return paths::join(paths::launcherFolder(), e.target);
        case first_run::Root::Programs:
            return paths::join(paths::programsFolder(), e.target);
        case first_run::Root::Host:
            return paths::join(paths::home(), QStringLiteral("Corvane/") + e.target);
    }
    return {};
}

QStringList tables(const QString& file) {
    QStringList out;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("t"));
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery q(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"), db);
            while (q.next())
                out << q.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("t"));
    return out;
}

// Every file under `folder` with its bytes.
QMap<QString, QByteArray> snapshot(const QString& folder) {
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        files.insert(f, TestEnv::readFile(f));
    }
    return files;
}

}  // namespace

class TestFirstRun : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env_;

private Q_SLOTS:
    void init() { env_ = std::make_unique<TestEnv>(); }
    void cleanup() { env_.reset(); }

    // An empty tree: every entry of the table in place, the forms' database with the tables
    // of both components that use it, and a paper section for every printer.
    void emptyTreeGetsEverything() {
        const first_run::Report report = first_run::prepare();
        QVERIFY2(report.ok(), qPrintable(report.problems.join(u'\n')));
        for (const first_run::Entry& e : first_run::entries()) {
            if (e.kind == first_run::Kind::Files) {
                const QStringList names =
                    QDir(paths::join(paths::defaultsFolder(), e.sources.first()))
                        .entryList(QDir::Files);
                QVERIFY(!names.isEmpty());
                for (const QString& name : names)
                    QVERIFY2(QFileInfo::exists(paths::resolve(paths::join(target(e), name))),
                             qPrintable(name));
            } else {
                QVERIFY2(QFileInfo(paths::resolve(target(e))).size() > 0, qPrintable(target(e)));
            }
        }
        const QStringList made = tables(env_->path(QStringLiteral("Corvane/DB/planillas.mdb")));
        for (const char* t : {"Pirelda", "FormConfig", "CeoMercosur", "Articulos", "CeoNormas"})
            QVERIFY2(made.contains(QLatin1String(t)), t);
        // The host stand-in too, whoever starts first.
        QVERIFY(QFileInfo::exists(env_->path(QStringLiteral("Corvane/DB/personal.mdb"))));
        const QString cfg = quillan2::papers::settingsFile();
        for (const printing::PrinterInfo& p : printing::Printers()) {
            QCOMPARE(ini::readString(cfg, p.deviceName, QStringLiteral("CARTA")),
                     QStringLiteral("Carta #1#"));
            QCOMPARE(ini::readString(cfg, p.deviceName, QStringLiteral("A4")),
                     QStringLiteral("A4 #9#"));
            QCOMPARE(ini::readString(cfg, p.deviceName, QStringLiteral("OFICIO")),
                     QStringLiteral("Oficio #5#"));
        }
    }

    // A second start, after the office changed its files, changes no byte of the tree.
    void secondStartChangesNothing() {
        QVERIFY(first_run::prepare().ok());
        TestEnv::writeFile(paths::join(paths::launcherFolder(), QStringLiteral("Config.ini")),
                           "ENTIDADES = D:\\propio.ini\r\nOut = D:\\salida\r\n");
        TestEnv::writeFile(paths::resolve(paths::join(paths::launcherFolder(),
                                                      QStringLiteral("Forms/Carga/Rubros.txt"))),
                           "Propios\r\n");
        QByteArray papers;
        for (const printing::PrinterInfo& p : printing::Printers())
            papers += "[" + p.deviceName.toUtf8() + "]\r\nA4=Mia #9#\r\n";
        TestEnv::writeFile(quillan2::papers::settingsFile(), papers);
        {
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("w"));
            db.setDatabaseName(env_->path(QStringLiteral("Corvane/DB/planillas.mdb")));
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("DELETE FROM FormConfig")));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("w"));
        const QMap<QString, QByteArray> before = snapshot(env_->home());
        QVERIFY(first_run::prepare().ok());
        const QMap<QString, QByteArray> after = snapshot(env_->home());
        QStringList added;
        for (const QString& f : after.keys())
            if (!before.contains(f))
                added << f;
        QVERIFY2(added.isEmpty(), qPrintable(added.join(u' ')));
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key()));
    }

    // The two steps of a program that shows its window before the paper sections: the first
    // writes none, the second writes one for every printer.
    void paperSectionsAreTheSecondStep() {
        const first_run::Report files = first_run::prepareFiles();
        QVERIFY2(files.ok(), qPrintable(files.problems.join(u'\n')));
        QVERIFY(QFileInfo::exists(env_->path(QStringLiteral("Corvane/DB/planillas.mdb"))));
        const QString cfg = quillan2::papers::settingsFile();
        const QList<printing::PrinterInfo> printers = printing::Printers();
        for (const printing::PrinterInfo& p : printers)
            QCOMPARE(ini::readString(cfg, p.deviceName, QStringLiteral("A4")), QString());
        QVERIFY(first_run::preparePrinters().ok());
        for (const printing::PrinterInfo& p : printers)
            QCOMPARE(ini::readString(cfg, p.deviceName, QStringLiteral("A4")),
                     QStringLiteral("A4 #9#"));
    }

    // After the first start the paper sections are the print library's (a printer added later
    // gets one when first chosen): a later start leaves the settings file as it finds it.
    void laterStartLeavesThePrintSettingsAlone() {
        QVERIFY(first_run::prepare().ok());
        const QByteArray kept = "[Oficina 2]\r\nA4=Mia #9#\r\n";
        TestEnv::writeFile(quillan2::papers::settingsFile(), kept);
        QVERIFY(first_run::preparePrinters().ok());
        QCOMPARE(TestEnv::readFile(quillan2::papers::settingsFile()), kept);
    }

    // A data folder that cannot be written: one problem, naming the folder to mend, and
    // nothing else tried.
    void unwritableFolderIsNamedOnce() {
        const QString blocked = env_->path(QStringLiteral("bloqueo"));
        TestEnv::writeFile(blocked, "no es una carpeta");
        qputenv("COMEX_HOME", (blocked + QStringLiteral("/comex")).toUtf8());
        const first_run::Report report = first_run::prepare();
        qputenv("COMEX_HOME", env_->home().toUtf8());
        QVERIFY(report.treeUnwritable);
        QCOMPARE(report.problems.size(), 1);
        QVERIFY2(report.problems.first().contains(QDir::toNativeSeparators(blocked) +
                                                  QStringLiteral(":")),
                 qPrintable(report.problems.first()));
        QCOMPARE(first_run::message(report), report.problems.first());
    }
};

QTEST_MAIN(TestFirstRun)
#include "tst_FirstRun.moc"
