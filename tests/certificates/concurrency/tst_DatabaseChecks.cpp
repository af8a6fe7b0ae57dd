// The certificates database on its own: the upgrade of an older schema, the checks at start,
// rows cut between characters, and a copy over a file on a full disk.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest/QTest>
#include <memory>

#include "EditorDatabase.h"
#include "OtherProgram.h"
#include "TestEnv.h"
#include "db/Connection.h"
#include "editorkit/ItemRows.h"
#include "mercosur/EditorMercosur.h"
#include "shell/DatabaseSession.h"
#include "shell/FirstRun.h"
#include "shell/TextSlices.h"
#include "ui/DialogScript.h"
#include "ui/MsgBox.h"
#include "vb/VbError.h"

namespace {

// COMEX_PUESTO must expand to a string literal. It is the program the tests start as a second
// process, and the script of the full disk test runs it too.
const QString kPuesto = QStringLiteral(COMEX_PUESTO);

QString jet(const QString& file) {
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + file;
}

// The database as a program of the schema before the certificates' versions left it.
void makeOld(db::Connection& c) {
    // None of these statements has an IF EXISTS, so the database must come with the current
    // schema. With the index gone, the test can also insert the same item number twice.
    c.execute(QStringLiteral("DROP INDEX UX_DETALLE_DENOMINACION_ITEM"));
    c.execute(QStringLiteral("DROP TABLE CERTIFICADOS_VERSION"));
    // 0 is also what SQLite reports for a file whose user_version was not set.
    c.execute(QStringLiteral("PRAGMA user_version = 0"));
}

QStringList stored(EditorDatabase& db) {
    // The snapshot takes whole item rows in the order of INGRESO, so a changed NRO_ORDEN makes two
    // snapshots differ.
    return db.rows(QStringLiteral("SELECT NRO_CERTIFICADO, DESCRIPCION FROM CERTIFICADOS")) +
           db.rows(QStringLiteral("SELECT * FROM DETALLE_DENOMINACION ORDER BY INGRESO"));
}

// Pages past the first (the schema) filled with rubbish.
bool damage(const QString& file) {
    QFile f(file);
    // The file must be larger than 32768 bytes, so that the rubbish replaces existing bytes and
    // leaves the size as it was. ReadWrite opens it without truncating.
    if (!f.open(QIODevice::ReadWrite) || f.size() <= 8 * 4096) {
        return false;
    }
    // Bytes 16384 to 28671 are overwritten, which is pages 5 to 7 when a page has 4096 bytes.
    f.seek(4 * 4096);
    return f.write(QByteArray(3 * 4096, '\xA5')) == 3 * 4096;
}

// The marks of the programs that have the file open, or left it without closing it.
QStringList sessionMarks(const QString& file) {
    // The marks lie beside the database under names with a leading dot, hence QDir::Hidden. For
    // Certificados.mdb the filter keeps names containing ".Certificados.mdb.sesion-".
    const QFileInfo info(file);
    return info.absoluteDir()
        .entryList(QDir::Files | QDir::Hidden)
        .filter(QLatin1Char('.') + info.fileName() + QStringLiteral(".sesion-"));
}

// One start of the program on `file` with `session`: the messages it showed.
int startMessages(const QString& file, shell::DatabaseSession& session) {
    db::Connection c;
    c.open(jet(file));
    ui::DialogScript script;
    // Each box gets OK at once, so no start waits for a user, however many messages appear.
    script.answerWith([](const ui::ShownDialog&) { return QVariant(ui::vbOK); });
    try {
        shell::VerificarBaseDeDatos(c, &session);
    } catch (const vb::Error&) {
        // Damage that hides the program's tables also ends the start-up.
    }
    // Reached after an error as well, so the messages shown before the start-up ended still count.
    return int(script.shown().size());
}

bool hasItemIndex(EditorDatabase& db) {
    return db.count(
               "SELECT COUNT(*) FROM sqlite_master WHERE name = "
               "'UX_DETALLE_DENOMINACION_ITEM'") == 1;
}

}  // namespace

// Qt Test runs the private slots, and a slot ending in _data fills the table of rows for the slot
// it is named after. Each test makes its own TestEnv or EditorDatabase and brings the file into
// the state it needs before it calls the shell functions.
class TestDatabaseChecks : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void upgradeRenumbersNothing_data();
    void upgradeRenumbersNothing();
    void emptyFileIsNamed();
    void damagedPagesAreReportedFirst();
    void checkedWhenAProgramEndedWithoutClosing_data();
    void checkedWhenAProgramEndedWithoutClosing();
    void soundFileIsCheckedOnceAfterACrash();
    void rowsAreCutBetweenCharacters_data();
    void rowsAreCutBetweenCharacters();
    void copyOnAFullDiskKeepsTheOldFile();
};

void TestDatabaseChecks::upgradeRenumbersNothing_data() {
    QTest::addColumn<bool>("repeated");
    QTest::newRow("numbers once each") << false;
    QTest::newRow("a number twice") << true;
}

// The upgrade has to leave the item rows as they are even where it cannot add the unique index,
// and both rows of the table run through the same steps.
void TestDatabaseChecks::upgradeRenumbersNothing() {
    QFETCH(bool, repeated);
    EditorDatabase db;
    db::Connection& c = db.connection();
    makeOld(c);
    c.execute(
        QStringLiteral("INSERT INTO CERTIFICADOS (NRO_CERTIFICADO, COD_TIPO, DESCRIPCION) "
                       "VALUES ('1/1', 1, 'viejo')"));
    // The items get 1, 2, 3, or 1, 2, 2 in the repeated case, as order number and as group.
    for (const int n : {1, 2, repeated ? 2 : 3}) {
        c.execute(QStringLiteral("INSERT INTO DETALLE_DENOMINACION (NRO_CERTIFICADO, NRO_ORDEN, "
                                 "DENOMINACION, GRUPO_ORDEN, PAGINA) VALUES ('1/1', ?, 'x', ?, 1)"),
                  {n, n});
    }
    // Taken after the inserts and before the upgrade, and used again after the second start.
    const QStringList before = stored(db);

    QCOMPARE(shell::ActualizarEsquema(c), 0);
    QCOMPARE(stored(db), before);
    QCOMPARE(db.count("SELECT COUNT(*) FROM sqlite_master WHERE name = 'CERTIFICADOS_VERSION'"), 1);
    // A unique index cannot be built over two items numbered 2 of certificate 1/1. In that case
    // the version table is still created, but user_version stays 0.
    QCOMPARE(hasItemIndex(db), !repeated);
    QCOMPARE(db.scalar("PRAGMA user_version").toInt(), repeated ? 0 : shell::kVersionEsquema);
    if (!repeated) {
        // Number 2 of this certificate is already stored, so the new index has to refuse it.
        QVERIFY_THROWS_EXCEPTION(
            vb::Error, c.execute(QStringLiteral("INSERT INTO DETALLE_DENOMINACION "
                                                "(NRO_CERTIFICADO, NRO_ORDEN) VALUES ('1/1', 2)")));
    }
    // A second start finds nothing more to do: it neither waits for another station's save
    // nor fails when that save takes long.
    OtherProgram saving(kPuesto, {QStringLiteral("reserve"), db.file()});
    // The lock must be held before the upgrade runs, or the second start would meet no other
    // station.
    QVERIFY(saving.waitForLine(QStringLiteral("reserved")));
    try {
        shell::ActualizarEsquema(c);
    } catch (const vb::Error& e) {
        QFAIL(qPrintable(e.description()));
    }
    // The end of its input lets the other program finish. The lock spans the whole second start
    // because this comes after it.
    saving.closeInput();
    QCOMPARE(saving.finish(), 0);
    QCOMPARE(stored(db), before);
    QCOMPARE(db.rows("PRAGMA integrity_check"), QStringList{"ok"});
}

void TestDatabaseChecks::emptyFileIsNamed() {
    TestEnv env;
    const QString file = env.path(QStringLiteral("Datos/Certificados.mdb"));
    // SQLite opens a file of zero bytes as a valid database without tables, so the refusal has to
    // come from the check and not from open.
    TestEnv::writeFile(file, QByteArray());
    db::Connection c;
    c.open(jet(file));
    try {
        shell::VerificarBaseDeDatos(c);
        QFAIL("an empty database was taken");
    } catch (const vb::Error& e) {
        QVERIFY2(e.description().contains(QStringLiteral("vacía o dañada")),
                 qPrintable(e.description()));
        // The message shows the path with the platform's separators, so the expected text is
        // converted the same way.
        QVERIFY2(e.description().contains(QDir::toNativeSeparators(file)),
                 qPrintable(e.description()));
    }
    // Still zero bytes: the check did not create a schema in the file it refused.
    QCOMPARE(QFileInfo(file).size(), 0);
}

void TestDatabaseChecks::damagedPagesAreReportedFirst() {
    TestEnv env;
    const QString file = env.path(QStringLiteral("danada.db"));
    QVERIFY(shell::CrearBaseDeDatos(file));
    QVERIFY(damage(file));
    // Read after the damage, since this is the state the file must still have when the message
    // appears.
    const QByteArray bytes = TestEnv::readFile(file);
    db::Connection c;
    c.open(jet(file));
    ui::DialogScript script;
    // The file is read again at the moment the box is shown, and OK is the answer if its bytes are
    // unchanged.
    script.answerWith([&](const ui::ShownDialog&) {
        // Nothing was written before the user was told.
        return QVariant(TestEnv::readFile(file) == bytes ? ui::vbOK : ui::vbCancel);
    });
    try {
        // Called without a session, and the damage has to be reported all the same.
        shell::VerificarBaseDeDatos(c);
    } catch (const vb::Error&) {
        // Damage that hides the program's tables also ends the start-up.
    }
    QCOMPARE(script.shown().size(), 1);
    QVERIFY(script.shown().first().prompt.contains(QStringLiteral("dañada")));
    QVERIFY(script.shown().first().prompt.contains(QDir::toNativeSeparators(file)));
}

void TestDatabaseChecks::checkedWhenAProgramEndedWithoutClosing_data() {
    QTest::addColumn<QString>("earlier");  // how the program that had the file open ended
    QTest::addColumn<bool>("checked");
    // Of the four cases only a killed program calls for a check. One that is still running has its
    // mark there too, but it has not crashed.
    QTest::newRow("no program before") << "none" << false;
    QTest::newRow("ended normally") << "closed" << false;
    QTest::newRow("killed") << "killed" << true;
    QTest::newRow("still running") << "running" << false;
}

void TestDatabaseChecks::checkedWhenAProgramEndedWithoutClosing() {
    QFETCH(QString, earlier);
    QFETCH(bool, checked);
    TestEnv env;
    const QString file = env.path(QStringLiteral("Datos/Certificados.mdb"));
    QVERIFY(shell::CrearBaseDeDatos(file));
    // Declared after env, so a program still running is ended before env goes. In the "running"
    // case it lives through both starts below.
    std::unique_ptr<OtherProgram> other;
    if (earlier != QLatin1String("none")) {
        other = std::make_unique<OtherProgram>(kPuesto, QStringList{"session", file});
        // Waiting for "open" makes sure the program has the file before it is closed or killed.
        QVERIFY2(other->waitForLine(QStringLiteral("open")), qPrintable(other->errors()));
        if (earlier == QLatin1String("closed")) {
            other->closeInput();
            QCOMPARE(other->finish(), 0);
        } else if (earlier == QLatin1String("killed")) {
            // Destroying the object kills the process, which gets no chance to remove its mark.
            other.reset();
        }
    }
    // The damage shows only to a check, which reads every page.
    QVERIFY(damage(file));
    // Damage found stays told at every start until the file is mended.
    for (int start = 1; start <= 2; ++start) {
        // A new session for each turn, destroyed at its end, stands for one start and one normal
        // close of the program.
        shell::DatabaseSession session(file);
        // Asked before the start-up runs, as the check itself may change the answer.
        QCOMPARE(session.needsCheck(), checked);
        QCOMPARE(startMessages(file, session), checked ? 1 : 0);
    }
    // After "killed" one mark remains, because a check that found damage must be repeated at the
    // next start. After "running" it is the mark of the other program.
    QCOMPARE(sessionMarks(file).size(),
             earlier == QLatin1String("none") || earlier == QLatin1String("closed") ? 0 : 1);
}

void TestDatabaseChecks::soundFileIsCheckedOnceAfterACrash() {
    TestEnv env;
    const QString file = env.path(QStringLiteral("Datos/Certificados.mdb"));
    QVERIFY(shell::CrearBaseDeDatos(file));
    {
        OtherProgram other(kPuesto, {QStringLiteral("session"), file});
        QVERIFY2(other.waitForLine(QStringLiteral("open")), qPrintable(other.errors()));
    }  // killed
    {
        shell::DatabaseSession first(file);
        QVERIFY(first.needsCheck());
        QCOMPARE(startMessages(file, first), 0);
        // One mark after a check that found nothing: the killed program's is gone and this
        // session's is there.
        QCOMPARE(sessionMarks(file).size(), 1);  // its own
    }
    // The session removed its own mark when it was destroyed, so the next start has no reason to
    // check.
    QVERIFY(sessionMarks(file).isEmpty());
    shell::DatabaseSession second(file);
    QVERIFY(!second.needsCheck());
}

void TestDatabaseChecks::rowsAreCutBetweenCharacters_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("rows");
    // 39 letters put the next character at position 40, the last that fits in a row.
    const QString a39(39, QLatin1Char('a'));
    // The emoji takes UTF-16 units 40 and 41, so a cut after 40 units would halve its surrogate
    // pair.
    QTest::newRow("emoji across the cut") << a39 + QStringLiteral("😀b") << 2;
    // The letter e is code point 40 and its accent 41, so counting code points alone would part
    // them.
    QTest::newRow("combining accent across the cut") << a39 + QStringLiteral("e\u0301b") << 2;
    // A flag is two code points, here the 40th and 41st.
    QTest::newRow("flag across the cut") << a39 + QStringLiteral("🇦🇷") << 2;
    // An exact multiple of 40 still gets one row more: forty characters give 2 rows and eighty
    // give 3.
    QTest::newRow("forty emoji") << QString(40, QChar(0x263A)) << 2;
    // Each letter is two UTF-16 units. The expected count goes by the 80 letters and not by the
    // 160 units.
    QTest::newRow("eighty astral letters") << QStringLiteral("𝒜").repeated(80) << 3;
    QTest::newRow("plain") << QString(41, QLatin1Char('z')) << 2;
}

void TestDatabaseChecks::rowsAreCutBetweenCharacters() {
    QFETCH(QString, text);
    QFETCH(int, rows);
    QCOMPARE(shell::rowsForText(text, 40), rows);
    QString joined;
    // Slices are numbered from 1.
    for (int k = 1; k <= rows; ++k) {
        const QString slice = shell::textSlice(text, 40, k);
        // Half a surrogate pair at either end of a slice would make it invalid.
        QVERIFY(slice.isValidUtf16());
        QVERIFY(shell::textLength(slice) <= 40);
        joined += slice;
    }
    // Joined in order, the slices give the text back with nothing lost or doubled.
    QCOMPARE(joined, text);

    // Stored and read back whole, as valid text other tools read too.
    EditorDatabase db;
    editors::ItemRows items(db.connection(), mercosur::layoutDenominaciones(25),
                            QStringLiteral("1/1"));
    items.add({{QStringLiteral("CODIGOS"), QStringLiteral("0201")},
               {QStringLiteral("DENOMINACION"), text},
               {QStringLiteral("PESO"), 1.0},
               {QStringLiteral("VALOR"), 1.0},
               {QStringLiteral("UNIDAD"), QStringLiteral("KG")}});
    // One add spreads the text over several table rows, and pick has to join them into one item
    // again.
    QCOMPARE(items.pick(1).item.value(QStringLiteral("DENOMINACION")).toString(), text);
    QCOMPARE(db.count("SELECT COUNT(*) FROM DETALLE_DENOMINACION"), rows);
    QCOMPARE(db.rows("PRAGMA integrity_check"), QStringList{"ok"});
}

void TestDatabaseChecks::copyOnAFullDiskKeepsTheOldFile() {
    TestEnv env;
    const QString big = env.path(QStringLiteral("grande.bin"));
    // 1 MiB, four times the size of the small disk.
    TestEnv::writeFile(big, QByteArray(1 << 20, 'n'));
    const QString disk = env.path(QStringLiteral("disco"));
    QVERIFY(QDir().mkpath(disk));
    // A small disk of its own, in a mount namespace of this user: the old file fills part of
    // it, the new one does not fit.
    const QString script = QStringLiteral(
                               "mount -t tmpfs -o size=256k tmpfs '%1' || exit 3; echo mounted; "
                               "head -c 100000 /dev/zero > '%1/destino.txt'; "
                               "cp '%1/destino.txt' '%3/antes.txt'; "
                               "'%2' copy '%4' '%1/destino.txt'; "
                               "cmp -s '%1/destino.txt' '%3/antes.txt' && echo intact; ls -A '%1'")
                               .arg(disk, kPuesto, env.home(), big);
    QProcess p;
    // -r maps this user to root in a new user namespace and -m gives a mount namespace, so the
    // mount needs no real root rights and ends with the script.
    p.start(QStringLiteral("unshare"), {QStringLiteral("-r"), QStringLiteral("-m"),
                                        QStringLiteral("sh"), QStringLiteral("-c"), script});
    // False if unshare could not be started or took over a minute.
    if (!p.waitForFinished(60000)) {
        QSKIP("unshare did not run");
    }
    const QStringList lines =
        QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // When the mount fails the script exits before the echo, so this line is missing.
    if (!lines.contains(QStringLiteral("mounted"))) {
        QSKIP("no mount namespace for this user here");
    }
    // The whole output is compared: 61 is printed by the copying program, and destino.txt must be
    // the one name left on the disk.
    QCOMPARE(lines, (QStringList{"mounted", "61", "intact", "destino.txt"}));
}

// The .moc file is included below because a class with Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(TestDatabaseChecks)
#include "tst_DatabaseChecks.moc"
