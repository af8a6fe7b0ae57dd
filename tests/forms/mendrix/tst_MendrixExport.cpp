// The export value declaration as the launcher opens it (stand-alone, in the launcher's own
// folder) and as the host opens it (linked, with its connections): its store read back as
// another program reads it, its keys, its other-elements window.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include "ComponentFixture.h"
#include "LayoutCheck.h"
#include "OtherProgram.h"
#include "PdfProbe.h"
#include "PireldaDriver.h"
#include "TestHelpers.h"
#include "automation/CreateObject.h"
#include "host/HostSetup.h"
#include "ini/Ini.h"
#include "paths/Paths.h"
#include "printing/Printers.h"
#include "printing/Recorder.h"
#include "ui/DialogScript.h"
#include "ui/Form.h"
#include "ui/MsgBox.h"
#include "ui/MultiLineBox.h"

using automation::Arg;
using automation::Object;
using pireldadriver::child;
using pireldadriver::key;
using pireldadriver::onShown;

namespace {

// Replaces what the box holds through its own input path, so its length limit and its change
// handlers act as they would for a clerk. setText would bypass the selection and the typed keys.
void typeInto(QWidget* window, const char* name, const QString& text) {
    auto* box = child<QLineEdit>(window, name);
    box->setFocus();
    box->selectAll();
    // With an empty text no key would be sent below and the old contents would stay, so Delete
    // clears the selection first.
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    // QTest's key clicks are made for plain characters; one character at 128 or above sends the
    // whole text through insert(), which also replaces the selection and keeps the box's length
    // limit.
    bool ascii = true;
    for (QChar c : text)
        ascii = ascii && c.unicode() < 128;
    if (ascii)
        QTest::keyClicks(box, text);
    else
        box->insert(text);
}

// Picks by the exact text of a list item. A text that is not in the list gives index -1, which
// leaves the list without a choice, so a misspelt item shows up only in a later check and not
// here.
void choose(QWidget* window, const char* name, const QString& item) {
    auto* combo = child<QComboBox>(window, name);
    combo->setFocus();
    combo->setCurrentIndex(combo->findText(item));
}

QString chosen(QWidget* window, const char* name) {
    return child<QComboBox>(window, name)->currentText();
}

QString boxText(QWidget* window, const char* name) {
    return child<QLineEdit>(window, name)->text();
}

// A position of the host folder's calibration file for the export sheet, as the library
// rounds it.
QPointF placeOf(const QString& key) {
    const QString file = paths::resolve(host::folder() + QStringLiteral("CFG/MENDRIX.INI"));
    return {ini::readString(file, QStringLiteral("EXPO"), key + u'X').toDouble(),
            ini::readString(file, QStringLiteral("EXPO"), key + u'Y').toDouble()};
}

// Finds a printed text by its top left corner, since the recorded page is searched by place and
// not by key. Returns the first match, or null when nothing was printed there. The pointer leads
// into page.items and lives no longer than the page.
const printing::PrintedItem* itemAt(const printing::PrintedPage& page, const QString& key) {
    const QPointF at = placeOf(key);
    // The comparison is QPointF's own, which forgives tiny floating point differences but not a
    // real shift. Pictures are passed over, so a form drawn at the same corner is not taken for a
    // text.
    for (const printing::PrintedItem& item : page.items)
        if (item.kind == printing::PrintedItem::Text && item.rect.topLeft() == at)
            return &item;
    return nullptr;
}

// For a place with nothing on it, gives a marker text naming the key instead of null. The
// comparison then fails with a readable message, and the caller needs no check of its own.
QString textAt(const printing::PrintedPage& page, const QString& key) {
    const printing::PrintedItem* item = itemAt(page, key);
    return item ? item->text : QStringLiteral("<nada en %1>").arg(key);
}

}  // namespace

// Drives the sheet through its automation class, as its two callers do. A test builds the object
// with launcherSheet() or hostSheet(), then show() opens the window, runs the test's steps inside
// it and returns once it is closed. Only after that are the results read: datos.ini for the
// stand-alone road, the HVALEXP table for the linked one, or the pages caught by a Recorder. A
// DialogScript must be alive before the window opens, as it answers the message boxes and records
// them.
class TestMendrixExport : public QObject {
    Q_OBJECT
    std::unique_ptr<ComponentFixture> fixture_;

    QString datosIni() const {
        return paths::join(paths::launcherFolder(), QStringLiteral("datos.ini"));
    }
    // The code tables lie beside the second of the host's databases, so the path is built from
    // that database's folder.
    QString systablas() const {
        return QFileInfo(host::databasePath(host::databases().at(1))).absolutePath() +
               QStringLiteral("/systablas.mdb");
    }
    // Reads one saved value without a length limit, so a long text is compared whole. The default
    // is empty: an empty result does not tell a missing key from one saved empty, and a test that
    // cares must look at the list of keys.
    QString expo(const char* key) const {
        return ini::readString(datosIni(), QStringLiteral("EXPO"), QString::fromLatin1(key),
                               QString(), ini::NoLimit);
    }

    // The entry class as the launcher's row "Exportacion" sets it.
    Object launcherSheet() {
        // A new object each time, so a second opening in the same test can only know what the
        // first one saved.
        Object o = fixture_->create(QStringLiteral("Mendrix.clMain"));
        o.let(QStringLiteral("DBAPath"), QString());
        // The folder here is the one datosIni() points into; the tests write and read the store
        // there.
        o.let(QStringLiteral("INIPath"), paths::launcherFolder());
        o.let(QStringLiteral("NROInte"), QStringLiteral("VELTROPOPUP"));
        o.let(QStringLiteral("Impresora"), printing::pdfPrinterName());
        // The integer widths are spelled out, 32 bits here and 16 bits for the two flags below,
        // because an automation value carries its type along with its number.
        o.let(QStringLiteral("TamFuente"), Arg(qint32(8)));
        o.let(QStringLiteral("Vinculado"), Arg(qint16(0)));
        o.let(QStringLiteral("TipoDespacho"), Arg(qint16(1)));
        return o;
    }
    // The entry class as the host sets it, with the host's connections among `handed`
    // ("PER", "INT", "SYS").
    Object hostSheet(const QString& interno, const QStringList& handed) {
        Object o = fixture_->create(QStringLiteral("Mendrix.clMain"));
        o.let(QStringLiteral("NROInte"), interno);
        o.let(QStringLiteral("INIPath"), host::folderSetting());
        o.let(QStringLiteral("Impresora"), printing::pdfPrinterName());
        o.let(QStringLiteral("Vinculado"), Arg(qint16(1)));
        o.let(QStringLiteral("TipoDespacho"), Arg(qint16(1)));
        // Makes one connection as the host would hold it, or an empty value when the role is not
        // in the list. The connection string has to be set before Conectar, which opens with it.
        const auto access = [&](const char* role, const QString& path) {
            if (!handed.contains(QString::fromLatin1(role)))
                return QVariant();
            Object db = automation::CreateObject(QStringLiteral("Plimsoy.clManejo"));
            db.let(QStringLiteral("CadenaConexion"),
                   QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + path);
            db.call(QStringLiteral("Conectar"));
            return QVariant::fromValue(db);
        };
        // The three values are named variables because they are passed by reference and must
        // outlive the call. Their order in the call is PER, INT, SYS, while the host's list has
        // INT at 0 and PER at 1.
        QVariant per = access("PER", host::databasePath(host::databases().at(1)));
        QVariant in = access("INT", host::databasePath(host::databases().at(0)));
        QVariant sys = access("SYS", systablas());
        // None handed: the host passes three empty values, which drop whatever an earlier
        // caller handed the component.
        o.call(QStringLiteral("Coneccion"), {Arg::byRef(per), Arg::byRef(in), Arg::byRef(sys)});
        return o;
    }
    // Opens the form and runs the steps while Mostrar is still waiting for it. The steps are
    // therefore registered before the call; registered after it, they would come too late.
    void show(Object& o, std::function<void(QWidget*)> steps) {
        // Lets go of the databases the test itself opened, so the sheet does not work beside a
        // connection of the test. hvalexp() asks the fixture for the database again afterwards.
        fixture_->closeDatabases();
        bool shown = false;
        onShown("FrmHvalExpo", [&shown, steps](QWidget* w) {
            shown = true;
            steps(w);
            // A failed check inside the steps returns from them at once, before their closing Esc.
            // The form would then stay open and Mostrar would not come back, so it is unloaded
            // here.
            if (w->isVisible())
                if (auto* form = qobject_cast<ui::Form*>(w))
                    form->Unload();
        });
        o.call(QStringLiteral("Mostrar"));
        // Without this a window that did not open would pass unnoticed, since the checks in the
        // steps would simply not run. A failure ends show() only, and the calling test goes on to
        // its next line.
        QVERIFY(shown);
    }
    // The column name is put into the statement's text because SQL cannot bind a name; the
    // operation number is bound as a value. Call it after show() has returned, when the sheet has
    // saved.
    QVariant hvalexp(const char* column, const QString& interno) {
        return fixture_->database(systablas())
            .value(QStringLiteral("SELECT %1 FROM HVALEXP WHERE interno = ?")
                       .arg(QString::fromLatin1(column)),
                   {interno});
    }

private Q_SLOTS:
    // Qt Test runs this before each test function and again before each data row, so rows do not
    // share a fixture. If it fails, the test function is skipped.
    void init() {
        fixture_ = std::make_unique<ComponentFixture>(u',');
        QVERIFY2(fixture_->ready(), qPrintable(fixture_->problems().join(u'\n')));
    }
    // The old fixture has to go here: the assignment in init() builds the new one before it drops
    // the old, and without this reset two would be alive at once.
    void cleanup() { fixture_.reset(); }

    // The launcher's road: a first use opens empty and without a box; everything typed, chosen,
    // ticked and the other elements are saved with Esc under 47 keys and come back.
    void standaloneRoundTrip() {
        // One script covers both openings below. It has no answers prepared, since no box is
        // expected, and its count must still be 0 at the end.
        ui::DialogScript script;
        Object o = launcherSheet();
        QStringList layout;
        show(o, [&](QWidget* w) {
            QCOMPARE(chosen(w, "CboNivel_1"), QString());
            QCOMPARE(chosen(w, "cboCopias"), QStringLiteral("1"));
            // Taken before anything is typed, and checked only after the form has closed: a
            // failing check at this point would leave the steps and skip the rest of the round
            // trip.
            layout = LayoutCheck().problems(w);
            typeInto(w, "LbCliente_1", QStringLiteral("METALURGICA DEL PLATA S.A."));
            choose(w, "CboNivel_1", QStringLiteral("FABRICANTE"));
            typeInto(w, "TxtNumeroFechaFactura_2", QStringLiteral("0003-0001 del 02/03/2026"));
            choose(w, "Cbo_2", QStringLiteral("CONFIRMADA"));
            choose(w, "Cbo_3", QStringLiteral("NO"));
            // The apostrophe is deliberate: it must come back unchanged from the store when the
            // sheet is opened again.
            typeInto(w, "TxtResol_4", QStringLiteral("D'Angelo 12"));
            child<QCheckBox>(w, "ChK_6")->setChecked(true);
            child<QCheckBox>(w, "Ch02_8")->setChecked(true);
            choose(w, "Cbo9a", QStringLiteral("S"));
            choose(w, "Cbo10d", QStringLiteral("S"));
            typeInto(w, "TxtComExt", QStringLiteral("1500,50"));
            typeInto(w, "TxtLF", QStringLiteral("Buenos Aires, 05/03/2026"));
            // Registered before F10, because that key opens the second window and the steps must
            // already be waiting for it. The same order holds wherever the other elements are
            // typed.
            onShown("Frm_OtrosElementos", [](QWidget* f) {
                auto* box = child<ui::MultiLineBox>(f, "Txt_OtrosElementos");
                box->setFocus();
                // The blanks around the first line are there to be trimmed: OE01 is expected as
                // "primera linea" without them.
                box->setText(QStringLiteral("  primera linea  \r\nsegunda"));
                testing::saveScreenshot(f, QStringLiteral("mendrix-Frm_OtrosElementos"));
                child<QPushButton>(f, "Cmd_Cerrar")->click();
            });
            key(w, Qt::Key_F10);
            testing::saveScreenshot(w, QStringLiteral("mendrix-FrmHvalExpo"));
            child<QComboBox>(w, "Cbo10g")->setFocus();
            key(w, Qt::Key_Escape);
        });
        QVERIFY2(layout.isEmpty(), qPrintable(layout.join(u'\n')));
        QCOMPARE(script.shown().size(), 0);
        // Far fewer controls than 47 were filled, so keys without an answer are written as well. A
        // new key in the sheet changes this number.
        QCOMPARE(ini::readKeys(datosIni(), QStringLiteral("EXPO")).size(), 47);
        QCOMPARE(expo("NIVEL01"), QStringLiteral("FABRICANTE"));
        QCOMPARE(expo("PROCO02"), QStringLiteral("CONFIRMADA"));
        QCOMPARE(expo("FINBK06"), QStringLiteral("S"));
        // A check box left alone is saved as "N", whereas the unanswered list PRECB09 below is
        // saved empty. The two kinds of control differ in this, and the reading side relies on it.
        QCOMPARE(expo("EMBES08"), QStringLiteral("N"));
        QCOMPARE(expo("PRECA09"), QStringLiteral("S"));
        QCOMPARE(expo("PRECB09"), QString());
        QCOMPARE(expo("OE01"), QStringLiteral("primera linea"));
        QCOMPARE(expo("OE02"), QStringLiteral("segunda"));
        QCOMPARE(expo("cliNombre"), QStringLiteral("METALURGICA DEL PLATA S.A."));

        Object again = launcherSheet();
        show(again, [&](QWidget* w) {
            QCOMPARE(chosen(w, "CboNivel_1"), QStringLiteral("FABRICANTE"));
            QCOMPARE(chosen(w, "Cbo_2"), QStringLiteral("CONFIRMADA"));
            QCOMPARE(chosen(w, "Cbo_3"), QStringLiteral("NO"));
            QCOMPARE(boxText(w, "TxtResol_4"), QStringLiteral("D'Angelo 12"));
            QVERIFY(child<QCheckBox>(w, "ChK_6")->isChecked());
            QVERIFY(!child<QCheckBox>(w, "Chk01_8")->isChecked());
            QVERIFY(child<QCheckBox>(w, "Ch02_8")->isChecked());
            QCOMPARE(chosen(w, "Cbo9a"), QStringLiteral("S"));
            QCOMPARE(boxText(w, "TxtComExt"), QStringLiteral("1500,50"));
            onShown("Frm_OtrosElementos", [](QWidget* f) {
                auto* box = child<ui::MultiLineBox>(f, "Txt_OtrosElementos");
                // The window comes back with fifteen lines: the two saved ones and thirteen empty
                // ones. Two lines have one break between them, and the 13 added here make 14
                // breaks, hence 15 lines.
                QCOMPARE(box->Text(), QStringLiteral("primera linea\r\nsegunda") +
                                          QString(13, u'\r').replace(QStringLiteral("\r"),
                                                                     QStringLiteral("\r\n")));
                child<QPushButton>(f, "Cmd_Cerrar")->click();
            });
            key(w, Qt::Key_F10);
            key(w, Qt::Key_Escape);
        });
        QCOMPARE(script.shown().size(), 0);
    }

    // What a hand-written store holds is taken as the lists and boxes can take it.
    void loadCases_data() {
        // Each row is one key written to the store and what its control must show. A check box
        // takes only a capital "S", while a list takes the start of an item in either case: "PRO"
        // finds PROFORMA and "rev" finds REVENDEDOR. A text that starts no item, such as "X",
        // leaves the list empty.
        QTest::addColumn<QString>("stored_key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("shown");
        QTest::newRow("s for a check box") << "FINBK06"
                                           << "s"
                                           << "ChK_6"
                                           << "unchecked";
        QTest::newRow("S for a check box") << "EMBAR08"
                                           << "S"
                                           << "Ch02_8"
                                           << "checked";
        QTest::newRow("s for an answer") << "PRECA09"
                                         << "s"
                                         << "Cbo9a"
                                         << "S";
        QTest::newRow("S for SI") << "CONSU04"
                                  << "S"
                                  << "Cbo_3"
                                  << "SI";
        QTest::newRow("PRO") << "PROCO02"
                             << "PRO"
                             << "Cbo_2"
                             << "PROFORMA";
        QTest::newRow("X for a list") << "NIVEL01"
                                      << "X"
                                      << "CboNivel_1"
                                      << "";
        QTest::newRow("key in lower case") << "nivel01"
                                           << "rev"
                                           << "CboNivel_1"
                                           << "REVENDEDOR";
    }
    void loadCases() {
        QFETCH(QString, stored_key);
        QFETCH(QString, stored);
        QFETCH(QString, control);
        QFETCH(QString, shown);
        // The section is written in lower case, though the sheet saves it as EXPO: neither section
        // nor key may depend on case. It must be written before the form opens, which is when the
        // store is read.
        QVERIFY(ini::writeString(datosIni(), QStringLiteral("expo"), stored_key, stored));
        ui::DialogScript script;
        Object o = launcherSheet();
        show(o, [&](QWidget* w) {
            const QByteArray name = control.toLatin1();
            // The row gives only a control's name, so its type decides how it is read: a check box
            // is turned into a word, anything else is taken as a list.
            if (auto* check = w->findChild<QCheckBox*>(control))
                QCOMPARE(
                    check->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked"),
                    shown);
            else
                QCOMPARE(chosen(w, name.constData()), shown);
            key(w, Qt::Key_Escape);
        });
        QCOMPARE(script.shown().size(), 0);
    }

    // "N" in 10 (d) empties and locks the commissions; another answer opens them again, empty.
    void commissionsFollow10d() {
        ui::DialogScript script;
        Object o = launcherSheet();
        show(o, [&](QWidget* w) {
            typeInto(w, "TxtComExt", QStringLiteral("250"));
            choose(w, "Cbo10d", QStringLiteral("N"));
            // The check comes straight after the choice, with the form still open: the box is
            // emptied by the answer itself and not at saving.
            QCOMPARE(boxText(w, "TxtComExt"), QString());
            QVERIFY(!child<QLineEdit>(w, "TxtComExt")->isEnabled());
            choose(w, "Cbo10d", QStringLiteral("S"));
            QVERIFY(child<QLineEdit>(w, "TxtComExt")->isEnabled());
            // The 250 typed earlier is gone for good; unlocking the box does not bring it back.
            QCOMPARE(boxText(w, "TxtComExt"), QString());
            key(w, Qt::Key_Escape);
        });
    }

    // Twenty typed lines keep fifteen; a line wider than the box is kept as two.
    void otherElementsLines() {
        ui::DialogScript script;
        Object o = launcherSheet();
        show(o, [&](QWidget* w) {
            onShown("Frm_OtrosElementos", [](QWidget* f) {
                auto* box = child<ui::MultiLineBox>(f, "Txt_OtrosElementos");
                box->setFocus();
                box->selectAll();
                QStringList lines;
                // 60 letters, a blank and 20 letters are 81 characters, more than the box's width,
                // so the line breaks at the blank. Twenty typed lines thus become twenty-one.
                lines << QString(60, u'a') + QStringLiteral(" ") + QString(20, u'b');
                for (int i = 2; i <= 20; ++i)
                    lines << QStringLiteral("linea %1").arg(i);
                box->setText(lines.join(QStringLiteral("\r\n")));
                child<QPushButton>(f, "Cmd_Cerrar")->click();
            });
            key(w, Qt::Key_F10);
            key(w, Qt::Key_Escape);
        });
        QCOMPARE(expo("OE01"), QString(60, u'a'));
        QCOMPARE(expo("OE02"), QString(20, u'b'));
        QCOMPARE(expo("OE03"), QStringLiteral("linea 2"));
        // The broken first line takes OE01 and OE02 and pushes the others down by one: OE03 holds
        // "linea 2", and so on to OE15 with "linea 14". "linea 15" to "linea 20" are dropped.
        QCOMPARE(expo("OE15"), QStringLiteral("linea 14"));
        // Looks at the list of keys and not at the value, since an OE16 saved empty would read the
        // same as none.
        QCOMPARE(ini::readKeys(datosIni(), QStringLiteral("EXPO")).contains(QStringLiteral("OE16")),
                 false);
    }

    // The host's road: the row of HVALEXP inserted on first use (with its message), the
    // parties through the host's objects or the sheet's own read-only ones, the answers saved
    // by their first letters.
    // Two stations on one operation's export row: another station's linked sheet saves while
    // this one is open; this one's save then keeps the other's box, or refuses (the other's
    // text kept) when both typed the same box differently.
    void twoStations_data() {
        QTest::addColumn<QString>("myBox");
        QTest::addColumn<QStringList>("prompts");
        QTest::newRow("other boxes") << "TxtComExt" << QStringList{};
        QTest::newRow("same box") << "TxtLF"
                                  << QStringList{QStringLiteral("El registro fue modificado en "
                                                                "otro puesto; no se guarda."),
                                                 QStringLiteral("Los datos no fueron guardados, "
                                                                "desea continuar")};
    }
    void twoStations() {
        QFETCH(QString, myBox);
        QFETCH(QStringList, prompts);
        const QString interno = QStringLiteral("10001");
        ui::DialogScript first;
        // Answers the message that tells of the inserted row. This opening exists only to make the
        // row, so that both stations later find the same one.
        first.answer(ui::vbOK);
        Object o = hostSheet(interno, {QStringLiteral("SYS")});
        show(o, [](QWidget* w) { key(w, Qt::Key_Escape); });  // the row made
        ui::DialogScript script;
        // Answers for the refusal and for the question about leaving without saving. In the row
        // "other boxes" neither is asked for, and the empty list of prompts proves it.
        script.answer(ui::vbOK).answer(ui::vbYes);
        QStringList said;
        Object again = hostSheet(interno, {QStringLiteral("SYS")});
        show(again, [&](QWidget* w) {
            // The other station is a process of its own, started while this window is already open
            // and holds the values read before. It puts its text into TxtLF and saves.
            OtherProgram station(
                QStringLiteral(FORMS_STATION),
                {QStringLiteral("hvalexp"), host::folderSetting(), interno, QStringLiteral("TxtLF"),
                 QStringLiteral("Rosario, suya"), systablas()});
            // Waits for the other station to end before anything is typed here, which fixes the
            // order: its save is complete when this one's begins. Its output goes into the failure
            // text.
            QVERIFY2(station.finish(60000) == 0,
                     qPrintable(station.errors() + station.lines().join(u'|')));
            said = station.lines();
            typeInto(w, qPrintable(myBox), QStringLiteral("12"));
            key(w, Qt::Key_Escape);
        });
        QCOMPARE(said, QStringList{QStringLiteral("(no message)")});
        QStringList shown;
        for (const auto& box : script.shown())
            shown << box.prompt;
        QCOMPARE(shown, prompts);
        // Holds for both rows. With "other boxes" this station did not touch TxtLF and must not
        // write its old value back; with "same box" its "12" was refused.
        QCOMPARE(hvalexp("LUGFEC", interno).toString(), QStringLiteral("Rosario, suya"));
        // Only the row without prompts saved anything here, so only there can the 12 be expected
        // in COMEXT.
        if (prompts.isEmpty())
            QCOMPARE(hvalexp("COMEXT", interno).toString(), QStringLiteral("12"));
    }

    void linked_data() {
        QTest::addColumn<QStringList>("handed");
        QTest::newRow("all three") << QStringList{"PER", "INT", "SYS"};
        QTest::newRow("only the code tables") << QStringList{"SYS"};
    }
    void linked() {
        QFETCH(QStringList, handed);
        ui::DialogScript script;
        script.answer(ui::vbOK);
        Object o = hostSheet(QStringLiteral("10001"), handed);
        show(o, [&](QWidget* w) {
            // The parties are the same in both rows: with only the code tables handed over, the
            // sheet must find them by itself.
            QCOMPARE(boxText(w, "LbCliente_1"), QStringLiteral("METALURGICA DEL PLATA S.A."));
            QCOMPARE(boxText(w, "LbVendedor_5"), QStringLiteral("NINGBO HUAXIN PUMP CO. LTD."));
            QCOMPARE(boxText(w, "LbCondicion_3"), QStringLiteral("FOB"));
            choose(w, "CboNivel_1", QStringLiteral("REVENDEDOR"));
            choose(w, "Cbo_2", QStringLiteral("PROFORMA"));
            choose(w, "Cbo10b", QStringLiteral("N"));
            child<QCheckBox>(w, "Chk01_8")->setChecked(true);
            typeInto(w, "TxtLF", QStringLiteral("Rosario, 06/03/2026"));
            key(w, Qt::Key_Escape);
        });
        // One box only, the notice of the new row, which answers the single prepared OK. The save
        // on Esc says nothing.
        QCOMPARE(script.shown().size(), 1);
        QVERIFY(script.last().prompt.startsWith(
            QStringLiteral("No hay Hoja de Valor relacionada con este INTERNO.")));
        QCOMPARE(script.last().icon, int(ui::vbInformation));
        QCOMPARE(hvalexp("NIVEL01", QStringLiteral("10001")).toString(), QStringLiteral("R"));
        QCOMPARE(hvalexp("PROCO02", QStringLiteral("10001")).toString(), QStringLiteral("P"));
        QCOMPARE(hvalexp("PRECB10", QStringLiteral("10001")).toString(), QStringLiteral("N"));
        // An unanswered list reads back as empty text, but the unticked box in FINBK06 below is
        // saved as "N", as in the stand-alone store.
        QCOMPARE(hvalexp("PRECA10", QStringLiteral("10001")).toString(), QString());
        QCOMPARE(hvalexp("EMBES08", QStringLiteral("10001")).toString(), QStringLiteral("S"));
        QCOMPARE(hvalexp("FINBK06", QStringLiteral("10001")).toString(), QStringLiteral("N"));
        QCOMPARE(hvalexp("LUGFEC", QStringLiteral("10001")).toString(),
                 QStringLiteral("Rosario, 06/03/2026"));

        Object again = hostSheet(QStringLiteral("10001"), handed);
        show(again, [&](QWidget* w) {
            // The table holds just "R" and "P", so the full words shown here have been found again
            // from their first letters.
            QCOMPARE(chosen(w, "CboNivel_1"), QStringLiteral("REVENDEDOR"));
            QCOMPARE(chosen(w, "Cbo_2"), QStringLiteral("PROFORMA"));
            QVERIFY(child<QCheckBox>(w, "Chk01_8")->isChecked());
            key(w, Qt::Key_Escape);
        });
        // The count has not moved since the first opening: the row exists now, and the notice is
        // not given again.
        QCOMPARE(script.shown().size(), 1);
    }

    // Without the code tables nothing is read and nothing can be saved: the clerk is told,
    // asked, and may leave; the host's call returns.
    void linkedWithoutConnections() {
        // The row is put in beforehand with a known "F", so the last check can tell whether the
        // sheet wrote to it in spite of having no connection.
        fixture_->database(systablas())
            .exec(QStringLiteral("INSERT INTO HVALEXP (interno, NIVEL01) VALUES ('10002', 'F')"));
        ui::DialogScript script;
        // Used up in order: OK to the connection error on opening, No to leaving after the first
        // Esc, Yes after the second.
        script.answer(ui::vbOK).answer(ui::vbNo).answer(ui::vbYes);
        Object o = hostSheet(QStringLiteral("10002"), {});
        bool stayed = false;
        show(o, [&](QWidget* w) {
            key(w, Qt::Key_Escape);
            // Noted between the two Esc keys, when the No has just been given: the form must still
            // be open with what the clerk typed.
            stayed = w->isVisible();
            key(w, Qt::Key_Escape);
        });
        QVERIFY(stayed);
        QCOMPARE(script.shown().size(), 3);
        QCOMPARE(script.shown().at(0).prompt,
                 QStringLiteral("Error en establecer conexión con Bases de Datos no se establecio "
                                "conexion externa."));
        QCOMPARE(script.shown().at(1).prompt,
                 QStringLiteral("Los datos no fueron guardados, desea continuar"));
        QCOMPARE(hvalexp("NIVEL01", QStringLiteral("10002")).toString(), QStringLiteral("F"));
    }

    // A store that cannot be written is told and the clerk may leave without saving.
    void standaloneWriteFails() {
        // Makes a folder with the name of the store. A file of that name can then be neither
        // opened nor created, which brings about the failure without touching any rights.
        QVERIFY(QDir().mkpath(datosIni()));
        ui::DialogScript script;
        script.answer(ui::vbOK).answer(ui::vbYes);
        Object o = launcherSheet();
        show(o, [&](QWidget* w) { key(w, Qt::Key_Escape); });
        QCOMPARE(script.shown().size(), 2);
        // Only the end of the message is compared, the part that names the place where saving
        // failed.
        QVERIFY(script.shown().at(0).prompt.endsWith(
            QStringLiteral("Sección [HValExpo.lp_GUARDARDATOSNOVINCULADOS]")));
    }

    // The front: box 1's two levels that do not apply struck out, one mark of each pair, the
    // second key of an unanswered pair marked.
    void frontMarks_data() {
        // The order within a struck list does not matter, as it is only asked whether it contains
        // a key. Each level strikes the other two; without a level nothing is struck.
        QTest::addColumn<QString>("level");
        QTest::addColumn<QStringList>("struck");
        QTest::newRow("PRODUCTOR") << "PRODUCTOR" << QStringList{"SC01B", "SC01C"};
        QTest::newRow("REVENDEDOR") << "REVENDEDOR" << QStringList{"SC01A", "SC01C"};
        QTest::newRow("FABRICANTE") << "FABRICANTE" << QStringList{"SC01B", "SC01A"};
        QTest::newRow("none") << "" << QStringList{};
    }
    void frontMarks() {
        QFETCH(QString, level);
        QFETCH(QStringList, struck);
        ui::DialogScript script;
        // While it lives it catches the print jobs as pages with their items, and these are what
        // the test examines. It must exist before F11 is pressed.
        printing::Recorder recorder;
        Object o = launcherSheet();
        show(o, [&](QWidget* w) {
            choose(w, "CboNivel_1", level);
            choose(w, "Cbo_2", QStringLiteral("PROFORMA"));
            choose(w, "Cbo9a", QStringLiteral("S"));
            choose(w, "Cbo10d", QStringLiteral("N"));
            child<QCheckBox>(w, "Chk01_8")->setChecked(true);
            typeInto(w, "LbCliente_1", QStringLiteral("EXPORTADORA SUR S.A."));
            key(w, Qt::Key_F11);
            key(w, Qt::Key_Escape);
        });
        QCOMPARE(script.shown().size(), 0);
        QCOMPARE(recorder.documents().size(), 1);
        const printing::PrintedPage& page = recorder.last().pages.first();
        QCOMPARE(page.paperSize, 1);
        QVERIFY(page.items.first().pictureFile.endsWith(QStringLiteral("templateexpA.crn"),
                                                        Qt::CaseInsensitive));
        for (const QString& k :
             {QStringLiteral("SC01A"), QStringLiteral("SC01B"), QStringLiteral("SC01C")})
            QCOMPARE(textAt(page, k) == QStringLiteral("XXXXXXXXX"), struck.contains(k));
        // PROFORMA marks SC02B and not SC02C; "S" in 9 (a) marks SC09A and not SC09B; "N" in 10
        // (d) marks SC10H and not SC10G. The pair SC09C and SC09D has no answer, so its second
        // key, SC09D, is marked. The unticked box 6 likewise gives SC06D.
        const QStringList marked = {"SC02B", "SC09A", "SC09D", "SC10B", "SC10H",
                                    "SC10N", "SC08A", "SC08D", "SC06D"};
        const QStringList free = {"SC02C", "SC09B", "SC09C", "SC10A", "SC10G", "SC08B", "SC06C"};
        for (const QString& k : marked)
            QCOMPARE(textAt(page, k), QStringLiteral("X"));
        // The other half of each pair must have no text at all at its place, not even a blank one.
        for (const QString& k : free)
            QVERIFY2(!itemAt(page, k), qPrintable(k));
        QCOMPARE(textAt(page, QStringLiteral("SC01Z")), QStringLiteral("EXPORTADORA SUR S.A."));
    }

    // The back: the commissions only with 10 (d) "S", twice in the mask "00.00", a text that
    // is no number as typed; the fifteen other-element lines.
    void backCommissions_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("printed");  // empty: no commissions
        QTest::newRow("a number") << "S"
                                  << "5"
                                  << "05,00";
        QTest::newRow("not a number") << "S"
                                      << "a convenir"
                                      << "a convenir";
        // A box left empty still prints when 10 (d) is "S": the amount is then a single blank.
        // That differs from an empty expected value, which means that the item is not on the page.
        QTest::newRow("empty") << "S"
                               << ""
                               << " ";
        QTest::newRow("10 (d) N") << "N"
                                  << ""
                                  << "";
        QTest::newRow("10 (d) unanswered") << ""
                                           << "7"
                                           << "";
    }
    void backCommissions() {
        QFETCH(QString, answer);
        QFETCH(QString, typed);
        QFETCH(QString, printed);
        ui::DialogScript script;
        printing::Recorder recorder;
        Object o = launcherSheet();
        show(o, [&](QWidget* w) {
            choose(w, "Cbo10d", answer);
            // With "N" the box is locked and takes no keys, so typing is skipped; with no answer
            // it stays open, and the 7 typed there must still not be printed.
            if (child<QLineEdit>(w, "TxtComExt")->isEnabled())
                typeInto(w, "TxtComExt", typed);
            onShown("Frm_OtrosElementos", [](QWidget* f) {
                child<ui::MultiLineBox>(f, "Txt_OtrosElementos")
                    ->setText(QStringLiteral("uno\r\ndos"));
                child<QPushButton>(f, "Cmd_Cerrar")->click();
            });
            key(w, Qt::Key_F10);
            key(w, Qt::Key_F12);
            key(w, Qt::Key_Escape);
        });
        QCOMPARE(script.shown().size(), 0);
        QCOMPARE(recorder.documents().size(), 1);
        const printing::PrintedPage& page = recorder.last().pages.first();
        QVERIFY(page.items.first().pictureFile.endsWith(QStringLiteral("templateexpB.crn"),
                                                        Qt::CaseInsensitive));
        if (printed.isEmpty()) {
            QVERIFY(!itemAt(page, QStringLiteral("SCBBA")));
            QVERIFY(!itemAt(page, QStringLiteral("SCBBB")));
        } else {
            QCOMPARE(textAt(page, QStringLiteral("SCBBA")), QStringLiteral("Comisiones al Ext."));
            QCOMPARE(textAt(page, QStringLiteral("SCBBB")), printed);
            QCOMPARE(textAt(page, QStringLiteral("SCBBC")), printed);
        }
        QCOMPARE(textAt(page, QStringLiteral("LOE01")), QStringLiteral("uno"));
        QCOMPARE(textAt(page, QStringLiteral("LOE02")), QStringLiteral("dos"));
        // Just two lines were typed, but the last of the fifteen is printed too, as a single
        // blank. textAt() would give its marker if the item were absent.
        QCOMPARE(textAt(page, QStringLiteral("LOE15")), QStringLiteral(" "));
    }

    // Copies: the leading number of what is typed, rounded half to even, one job each.
    void copies_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("jobs");
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("abc") << "abc" << 0;
        QTest::newRow("3") << "3" << 3;
        // A half goes to the even neighbour, so 2.5 gives 2 copies and not 3. Text without a
        // leading number, and no text at all, count as 0 and print nothing.
        QTest::newRow("2.5 to even") << "2.5" << 2;
    }
    void copies() {
        QFETCH(QString, typed);
        QFETCH(int, jobs);
        ui::DialogScript script;
        printing::Recorder recorder;
        Object o = launcherSheet();
        show(o, [&](QWidget* w) {
            auto* combo = child<QComboBox>(w, "cboCopias");
            combo->setFocus();
            // Typed into the list's edit field because most of these values are no items of the
            // list. Delete comes first, since the empty row sends no further keys and would
            // otherwise leave the "1" the form opens with.
            combo->lineEdit()->selectAll();
            QTest::keyClick(combo->lineEdit(), Qt::Key_Delete);
            QTest::keyClicks(combo->lineEdit(), typed);
            key(w, Qt::Key_F12);
            key(w, Qt::Key_Escape);
        });
        QCOMPARE(script.shown().size(), 0);
        // Copies are counted as separate documents, so three copies are three jobs and not one job
        // with a copy count.
        QCOMPARE(recorder.documents().size(), jobs);
        for (const printing::PrintedDocument& d : recorder.documents())
            QCOMPARE(d.pages.first().paperSize, 1);
    }

    // Both faces to PDF files, kept for looking when screenshots are asked for.
    void printsToPdf() {
        // No Recorder in this test: the jobs go through to the PDF printer and leave real files.
        ui::DialogScript script;
        Object o = launcherSheet();
        show(o, [&](QWidget* w) {
            typeInto(w, "TxtCorresponde", QStringLiteral("2026 / 001 / EC01 / 123456 / K"));
            typeInto(w, "LbCliente_1", QStringLiteral("METALURGICA DEL PLATA S.A."));
            choose(w, "CboNivel_1", QStringLiteral("FABRICANTE"));
            typeInto(w, "LbDomicilio_1", QStringLiteral("Av. Pte. Roque Saenz Pena 832"));
            typeInto(w, "TxtNumeroFechaFactura_2", QStringLiteral("0003-00000456 04/03/2026"));
            choose(w, "Cbo_2", QStringLiteral("CONFIRMADA"));
            choose(w, "Cbo_3", QStringLiteral("NO"));
            choose(w, "Cbo10d", QStringLiteral("S"));
            // One decimal is typed on purpose. The print mask fills it to two, and "1250,50" is
            // looked for in the files below.
            typeInto(w, "TxtComExt", QStringLiteral("1250,5"));
            typeInto(w, "TxtLF", QStringLiteral("Buenos Aires, 06/03/2026"));
            onShown("Frm_OtrosElementos", [](QWidget* f) {
                child<ui::MultiLineBox>(f, "Txt_OtrosElementos")
                    ->setText(
                        QStringLiteral("Precio FOB Buenos Aires.\r\nSin comisiones adicionales."));
                child<QPushButton>(f, "Cmd_Cerrar")->click();
            });
            key(w, Qt::Key_F10);
            key(w, Qt::Key_F11);
            key(w, Qt::Key_F12);
            key(w, Qt::Key_Escape);
        });
        QCOMPARE(script.shown().size(), 0);
        const QStringList pdfs = pdfprobe::files(fixture_->env().pdfDir());
        // One file for each face, as the number of copies stays at the 1 the form opens with.
        QCOMPARE(pdfs.size(), 2);
        QStringList words;
        // The words of both files go into one list, so the test does not depend on which file is
        // the front. "XXXXXXXXX" comes from the struck levels of the front, "Precio" from the
        // other elements on the back.
        for (const QString& pdf : pdfs)
            for (const pdfprobe::Word& word : pdfprobe::words(pdf))
                words << word.text;
        for (const char* w : {"METALURGICA", "XXXXXXXXX", "1250,50", "Precio"})
            QVERIFY2(words.contains(QString::fromLatin1(w)), w);
        if (!qEnvironmentVariableIsEmpty("COMEX_SCREENSHOTS")) {
            QDir().mkpath(QStringLiteral(COMEX_TEST_SCREENSHOT_DIR));
            for (int i = 0; i < pdfs.size(); ++i)
                pdfprobe::run(
                    QStringLiteral("pdftoppm"),
                    {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                     QStringLiteral("-singlefile"), pdfs.at(i),
                     QStringLiteral(COMEX_TEST_SCREENSHOT_DIR "/mendrix-expo-print-%1").arg(i)});
        }
    }

    // Every box typed to its limit prints inside its place on the form, front and back.
    void everyBoxStaysInside() {
        const struct {
            // For each box, the number of characters it accepts, the key its text is printed under
            // and the right limit of its place. A change to a box's length limit or to the
            // calibration has to agree with this table.
            const char* box;
            int length;
            const char* key;
            double end;  // millimetres from the picture's left edge
        } boxes[] = {{"TxtCorresponde", 53, "SCCRA", 197},
                     {"LbCliente_1", 48, "SC01Z", 100},
                     {"LbDomicilio_1", 46, "SC01D", 100},
                     {"TxtNumeroFechaFactura_2", 45, "SC02A", 100},
                     {"TxtEmitida_2", 45, "SC02D", 100},
                     {"LbCondicion_3", 54, "SC03A", 100},
                     {"TxtResol_4", 34, "SC04C", 100},
                     {"LbVendedor_5", 48, "SC05A", 197},
                     {"LbDomicilio_5", 45, "SC05B", 197},
                     {"TxtNumFechVent_6", 45, "SC06A", 197},
                     {"TxtConfirm_6", 43, "SC06B", 197},
                     {"TxtNroFecha_7", 53, "SC07A", 197},
                     {"TxtDisp_8", 44, "SC08E", 197},
                     {"TxtFechaIni_8", 20, "SC08F", 150},
                     {"TxtFechafinestimada_8", 14, "SC08G", 197},
                     {"TxtLF", 61, "SC12A", 112}};
        ui::DialogScript script;
        printing::Recorder recorder;
        Object o = launcherSheet();
        show(o, [&](QWidget* w) {
            for (const auto& b : boxes) {
                // Five more characters than allowed are typed, so that the box's own limit does
                // the cutting: TxtCorresponde gets 58 and keeps 53. W is used because it is among
                // the widest letters, which makes the printed line about as long as it can get.
                typeInto(w, b.box, QString(b.length + 5, u'W'));
                QCOMPARE(boxText(w, b.box).size(), b.length);
            }
            choose(w, "CboNivel_1", QStringLiteral("REVENDEDOR"));
            choose(w, "Cbo10d", QStringLiteral("S"));
            typeInto(w, "TxtComExt", QString(20, u'9'));
            QCOMPARE(boxText(w, "TxtComExt").size(), 15);
            onShown("Frm_OtrosElementos", [](QWidget* f) {
                QStringList lines;
                // Lines of 70 characters are still kept whole, unlike the 81 of
                // otherElementsLines(), so fifteen typed lines fill exactly the fifteen places.
                for (int i = 0; i < 15; ++i)
                    lines << QString(70, u'W');
                child<ui::MultiLineBox>(f, "Txt_OtrosElementos")
                    ->setText(lines.join(QStringLiteral("\r\n")));
                child<QPushButton>(f, "Cmd_Cerrar")->click();
            });
            key(w, Qt::Key_F10);
            key(w, Qt::Key_F11);
            key(w, Qt::Key_F12);
            key(w, Qt::Key_Escape);
        });
        QCOMPARE(script.shown().size(), 0);
        QCOMPARE(recorder.documents().size(), 2);
        // The documents stand in the order of the keys, F11 for the front and then F12 for the
        // back.
        const printing::PrintedPage& front = recorder.documents().at(0).pages.first();
        for (const auto& b : boxes) {
            const printing::PrintedItem* item = itemAt(front, QString::fromLatin1(b.key));
            // Must come before the next lines, which use the pointer; on failure it names the key
            // whose place is empty.
            QVERIFY2(item, b.key);
            // The full length has to be on the page: a text cut short in printing would pass the
            // check of its right edge without having fitted.
            QCOMPARE(item->text.size(), b.length);
            QVERIFY2(item->rect.right() <= b.end,
                     qPrintable(QStringLiteral("%1 ends at %2, its place at %3")
                                    .arg(QLatin1String(b.key))
                                    .arg(item->rect.right())
                                    .arg(b.end)));
        }
        const printing::PrintedPage& back = recorder.documents().at(1).pages.first();
        // The same amount is printed at two places, each with its own right limit, and is checked
        // here at the full 15 digits.
        QVERIFY(itemAt(back, QStringLiteral("SCBBB"))->rect.right() <= 120);
        QVERIFY(itemAt(back, QStringLiteral("SCBBC"))->rect.right() <= 197);
        for (int i = 1; i <= 15; ++i) {
            const printing::PrintedItem* line =
                itemAt(back, QStringLiteral("LOE%1").arg(i, 2, 10, QChar(u'0')));
            QVERIFY(line);
            QCOMPARE(line->text, QString(70, u'W'));
            QVERIFY(line->rect.right() <= 197);
        }
    }
};

// Supplies main() with the application object that widgets need. The moc file is included after it
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestMendrixExport)
#include "tst_MendrixExport.moc"
