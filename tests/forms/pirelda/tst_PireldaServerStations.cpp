// Two clerks on one database of notes kept on a PostgreSQL server (a throw-away one): the
// office names the server in the launcher's connection INI, as the connection of entity
// PLANILLAS, and each station's data-access manager lends that connection to the note form.
// The other clerk is a second process (forms_station) on the same INI.
#include <QLineEdit>
#include <QRegularExpression>
#include <QtTest/QTest>

#include "ComponentFixture.h"
#include "OtherProgram.h"
#include "PgServer.h"
#include "PireldaDriver.h"
#include "db/Connection.h"
#include "ini/Ini.h"
#include "paths/Paths.h"
#include "printing/Printers.h"
#include "ui/DialogScript.h"
#include "ui/MsgBox.h"
#include "vb/VbError.h"

using automation::Arg;
using automation::Object;
using pireldadriver::child;
using pireldadriver::key;
using pireldadriver::onShown;

namespace {

const QString kStation = QStringLiteral(FORMS_STATION);
const QString kSaved = QStringLiteral("La Información ha sido guardada con exito");
const QString kChangedElsewhere =
    QStringLiteral("El registro fue modificado en otro puesto; no se guarda.");
const QString kNote = QStringLiteral("260101-100000");

}  // namespace

class TestPireldaServerStations : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<ComponentFixture> fixture_;
    QString server_;  // the notes database's connection string
    QString ini_;     // the launcher's connection INI

    QString stored(const QString& sql, const QVariantList& values = {}) {
        db::Connection c;
        c.open(server_);
        db::Params params;
        for (const QVariant& v : values)
            params << db::Param::fromVariant(v);
        db::Recordset rs = c.openRecordset(sql, params);
        return rs.eof() ? QStringLiteral("<none>") : rs.value(0).toString();
    }

    // The note form as the launcher starts it; `atList` acts on the list and ends with Esc.
    void run(std::function<void(QWidget*)> atList) {
        try {
            Object manager = fixture_->create(QStringLiteral("Grendwall.GVMMain"));
            manager.let(QStringLiteral("setParametersPath"), ini_);
            QVERIFY(manager.call(QStringLiteral("LoadParameters")).toBool());
            const Object conn = manager
                                    .call(QStringLiteral("getDataConnectionByEntity"),
                                          {QStringLiteral("PLANILLAS")})
                                    .toObject();
            Object note = fixture_->create(QStringLiteral("Pirelda.Cls_Main"));
            note.call(QStringLiteral("setCorvaneConn"), {Arg(conn)});
            note.let(QStringLiteral("FRMDIR"), fixture_->env().path(QStringLiteral("Formularios")) +
                                                   QStringLiteral("\\Forms"));
            note.let(QStringLiteral("PRGPRINTER"), printing::pdfPrinterName());
            onShown("Frm_PireldaLista", std::move(atList));
            note.call(QStringLiteral("IniciaProyecto"));
        } catch (const vb::Error& e) {
            QFAIL(qPrintable(e.source() + QStringLiteral(": ") + e.description()));
        }
    }

private Q_SLOTS:
    void init() {
        COMEX_NEED_POSTGRES(server);
        server_ = server->createDatabase(QStringLiteral("pirelda_stations"));
        fixture_ = std::make_unique<ComponentFixture>(u',');
        QVERIFY2(fixture_->ready(), qPrintable(fixture_->problems().join(u'\n')));
        // The office moves the forms' database to the server: the connection serving PLANILLAS
        // in the INI the first start made names it.
        ini_ = paths::join(paths::programsFolder(),
                           QStringLiteral("Veltrosa/GrendwallConfigForms.ini"));
        const int count =
            ini::readString(ini_, QStringLiteral("dataconfig"), QStringLiteral("ConnectionCount"))
                .toInt();
        int planillas = 0;
        for (int i = 1; i <= count && planillas == 0; ++i)
            if (ini::readString(ini_, QStringLiteral("dataconfig"),
                                QStringLiteral("Entity%1").arg(i))
                    .contains(QStringLiteral("PLANILLAS")))
                planillas = i;
        QVERIFY(planillas > 0);
        QVERIFY(ini::writeString(ini_, QStringLiteral("dataconfig"),
                                 QStringLiteral("ConnectionString%1").arg(planillas), server_));
        run([](QWidget* list) { key(list, Qt::Key_Escape); });  // its tables, on the server
    }

    void cleanup() { fixture_.reset(); }

    // Both stations have one note open; the other one saves first. Boxes only one of them
    // changed are kept from each; a box both changed is refused at the later save, which
    // keeps the clerk's text on screen and the other station's on the server. Texts with
    // quotes and accents, and a box the server holds as Null, go as they are.
    void twoStationsSaveOneNote_data() {
        QTest::addColumn<QString>("theirBox");
        QTest::addColumn<QString>("theirText");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("storedDom");
        QTest::addColumn<QString>("storedTel");
        QTest::newRow("other boxes") << "Txt_PresTel"
                                     << "O'Neil 4444-5555" << kSaved << "Calle Mía 1"
                                     << "O'Neil 4444-5555";
        QTest::newRow("same box") << "Txt_PresDom"
                                  << "Calle Suya 2" << kChangedElsewhere << "Calle Suya 2"
                                  << "011-1234";
    }
    void twoStationsSaveOneNote() {
        QFETCH(QString, theirBox);
        QFETCH(QString, theirText);
        QFETCH(QString, prompt);
        QFETCH(QString, storedDom);
        QFETCH(QString, storedTel);
        {
            db::Connection c;
            c.open(server_);
            // The address box starts Null, as a note fresh from the new-note window has it.
            c.execute(QStringLiteral("INSERT INTO Pirelda (IdPirelda, Descripcion, Estado, "
                                     "PresTel) VALUES (?, 'compartida', 'Creando', '011-1234')"),
                      {kNote});
        }
        ui::DialogScript script;
        script.answer(ui::vbOK);
        run([&](QWidget* list) {
            onShown("Frm_CargaDatos", [&](QWidget* entry) {
                QStringList said;
                QCOMPARE(OtherProgram::run(kStation,
                                           {QStringLiteral("note"), QLatin1Char('@') + ini_, kNote,
                                            theirBox, theirText},
                                           &said),
                         0);
                QCOMPARE(said, QStringList{kSaved});
                auto* dom = child<QLineEdit>(entry, "Txt_PresDom");
                dom->setFocus();
                dom->selectAll();
                QTest::keyClicks(dom, QStringLiteral("Calle M"));
                dom->insert(QStringLiteral("ía 1"));  // the test keyboard types ASCII only
                key(entry, Qt::Key_F11);
                QCOMPARE(dom->text(), QStringLiteral("Calle Mía 1"));
                key(entry, Qt::Key_Escape);
            });
            key(list, Qt::Key_Return);
            key(list, Qt::Key_Escape);
        });
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.last().prompt, prompt);
        QCOMPARE(stored(QStringLiteral("SELECT PresDom FROM Pirelda WHERE IdPirelda = ?"), {kNote}),
                 storedDom);
        QCOMPARE(stored(QStringLiteral("SELECT PresTel FROM Pirelda WHERE IdPirelda = ?"), {kNote}),
                 storedTel);
        QCOMPARE(
            stored(QStringLiteral("SELECT Descripcion FROM Pirelda WHERE IdPirelda = ?"), {kNote}),
            QStringLiteral("compartida"));
    }

    // Two stations create notes in the same second: every note goes in, each under its own
    // key of the same format, the later ones on the next free seconds.
    void notesOfOneSecondOnTwoStations() {
        const QString moment = QStringLiteral("2026-03-05T10:20:30");
        const int each = 4;
        auto station = [&](const QString& name) {
            return std::make_unique<OtherProgram>(
                kStation, QStringList{QStringLiteral("insert-note"), QLatin1Char('@') + ini_,
                                      moment, QString::number(each), name});
        };
        auto first = station(QStringLiteral("primera"));
        auto second = station(QStringLiteral("segunda"));
        QVERIFY2(first->waitForLine(QStringLiteral("ready")), qPrintable(first->errors()));
        QVERIFY2(second->waitForLine(QStringLiteral("ready")), qPrintable(second->errors()));
        first->closeInput();
        second->closeInput();
        QCOMPARE(first->finish(), 0);
        QCOMPARE(second->finish(), 0);
        QStringList keys = first->lines().mid(1) + second->lines().mid(1);
        QCOMPARE(keys.size(), 2 * each);
        keys.sort();
        keys.removeDuplicates();
        QCOMPARE(keys.size(), 2 * each);
        const QRegularExpression format(QStringLiteral("^260305-1020[3-5]\\d$"));
        for (const QString& k : keys)
            QVERIFY2(format.match(k).hasMatch(), qPrintable(k));
        QCOMPARE(stored(QStringLiteral("SELECT COUNT(*) FROM Pirelda WHERE Estado = 'Creando'")),
                 QString::number(2 * each));
        QCOMPARE(stored(QStringLiteral("SELECT COUNT(DISTINCT IdPirelda) FROM Pirelda")),
                 QString::number(2 * each));
    }
};

QTEST_MAIN(TestPireldaServerStations)
#include "tst_PireldaServerStations.moc"
