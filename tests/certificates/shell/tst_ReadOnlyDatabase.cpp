// A certificates database the clerk may read but not write: the program says so once, at
// start, naming the file and its folder, and still opens it for reading. A database another
// station has locked is not read-only.
//
// Permissions do not bind root, who runs the tests: the program then starts in a process of
// its own (certificados_arranque) without the capabilities that let root write anywhere, so
// the file's and the folder's modes decide as they do for a clerk.
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtTest/QTest>

#include "OtherProgram.h"
#include "ShellFixture.h"
#include "db/Connection.h"

namespace {

const QString kArranque = QStringLiteral(COMEX_ARRANQUE);

constexpr QFileDevice::Permissions kReadOnlyFile =
    QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
constexpr QFileDevice::Permissions kWritableFile = kReadOnlyFile | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kReadOnlyFolder =
    kReadOnlyFile | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
constexpr QFileDevice::Permissions kWritableFolder = kReadOnlyFolder | QFileDevice::WriteOwner;

// The program and its arguments for a start-up that file permissions bind; empty, with the
// reason, when this machine cannot give one.
QStringList boundStart(QString* why) {
    if (::geteuid() != 0) {
        return {kArranque};
    }
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (setpriv.isEmpty()) {
        *why = QStringLiteral("running as root without setpriv to drop root's capabilities");
        return {};
    }
    QStringList drop{setpriv, QStringLiteral("--bounding-set=-all"),
                     QStringLiteral("--inh-caps=-all")};
    QStringList ignored;
    if (OtherProgram::run(drop.first(), drop.mid(1) + QStringList{QStringLiteral("true")},
                          &ignored) != 0) {
        *why = QStringLiteral("running as root and setpriv cannot drop root's capabilities here");
        return {};
    }
    return drop << kArranque;
}

// Puts the permissions back whatever the test's end, so the data tree can be removed.
struct Permissions {
    QString file, folder;
    ~Permissions() {
        QFile::setPermissions(folder, kWritableFolder);
        QFile::setPermissions(file, kWritableFile);
    }
};

}  // namespace

class TestReadOnlyDatabase : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void saidOnceAtStart_data();
    void saidOnceAtStart();
    void lockedByAnotherStationIsNotReadOnly_data();
    void lockedByAnotherStationIsNotReadOnly();
};

void TestReadOnlyDatabase::saidOnceAtStart_data() {
    QTest::addColumn<QFileDevice::Permissions>("file");
    QTest::addColumn<QFileDevice::Permissions>("folder");
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("file and folder read-only") << kReadOnlyFile << kReadOnlyFolder << true;
    QTest::newRow("file read-only") << kReadOnlyFile << kWritableFolder << true;
    // The file's own mode allows writing; SQLite still cannot make its journal beside it.
    QTest::newRow("folder read-only") << kWritableFile << kReadOnlyFolder << true;
    QTest::newRow("both writable") << kWritableFile << kWritableFolder << false;
}

void TestReadOnlyDatabase::saidOnceAtStart() {
    QFETCH(QFileDevice::Permissions, file);
    QFETCH(QFileDevice::Permissions, folder);
    QFETCH(bool, readOnly);
    QString why;
    const QStringList program = boundStart(&why);
    if (program.isEmpty()) {
        QSKIP(qPrintable(why));
    }
    ShellFixture f;
    QVERIFY(f.start());
    f.stop();
    const QFileInfo database(f.databaseFile());
    const QByteArray before = TestEnv::readFile(database.absoluteFilePath());
    Permissions restore{database.absoluteFilePath(), database.absolutePath()};
    QVERIFY(QFile::setPermissions(restore.file, file));
    QVERIFY(QFile::setPermissions(restore.folder, folder));

    QStringList said;
    QCOMPARE(OtherProgram::run(program.first(), program.mid(1), &said), 0);

    QStringList expected;
    if (readOnly) {
        expected << QStringLiteral(
                        "caja La base de datos \"%1\" es de solo lectura: se pueden consultar "
                        "los certificados, pero no se guardará ningún cambio. | Pida permiso de "
                        "escritura sobre el archivo y sobre la carpeta \"%2\".")
                        .arg(QDir::toNativeSeparators(database.absoluteFilePath()),
                             QDir::toNativeSeparators(database.absolutePath()));
    }
    expected << QStringLiteral("menu 9");  // the menu read from the database, as on any start
    QCOMPARE(said, expected);
    if (readOnly) {
        QCOMPARE(TestEnv::readFile(database.absoluteFilePath()), before);
    }
}

void TestReadOnlyDatabase::lockedByAnotherStationIsNotReadOnly_data() {
    QTest::addColumn<QString>("begin");
    QTest::newRow("reading") << QStringLiteral("BEGIN");
    QTest::newRow("writing") << QStringLiteral("BEGIN IMMEDIATE");
}

// Another station in the middle of its work holds the file's lock; the program starting now
// is not told the database is read-only, and the other station's work goes on unharmed.
void TestReadOnlyDatabase::lockedByAnotherStationIsNotReadOnly() {
    QFETCH(QString, begin);
    ShellFixture f;
    QVERIFY(f.start());
    f.stop();
    db::Connection other;
    other.open(f.connectionString());
    other.execute(begin);
    other.openRecordset(QStringLiteral("SELECT COUNT(*) FROM MENU"));
    if (begin.endsWith(QLatin1String("IMMEDIATE"))) {
        other.execute(
            QStringLiteral("UPDATE TIPO_CERTIFICADOS SET ULTIMO_NRO_EMITIDO = 77 "
                           "WHERE COD_TIPO = 2"));
    }

    db::Connection starting;
    starting.open(f.connectionString());
    QVERIFY(!starting.refusesWrites());
    starting.close();
    // The whole start-up (the inbox looked into included) reaches the menu without a message
    // and without waiting for the other station's commit.
    QStringList said;
    QCOMPARE(OtherProgram::run(kArranque, {}, &said), 0);
    QCOMPARE(said, QStringList{QStringLiteral("menu 9")});

    other.execute(QStringLiteral("COMMIT"));
    other.close();
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM TIPO_CERTIFICADOS WHERE "
                                    "ULTIMO_NRO_EMITIDO = 77")),
             begin.endsWith(QLatin1String("IMMEDIATE")) ? 1 : 0);
}

QTEST_MAIN(TestReadOnlyDatabase)
#include "tst_ReadOnlyDatabase.moc"
