// The value declaration component as its callers reach it: created by identifier, handed its
// folders, printer and (linked) the host's connections, its import sheet driven from the
// keyboard over the host stand-in's demo databases, its stores read back as another program
// reads them, its pages recorded or printed to PDF.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QTest>
#include <cmath>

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
#include "printing/Printer.h"
#include "printing/Printers.h"
#include "printing/Recorder.h"
#include "settings/Settings.h"
#include "ui/DialogScript.h"
#include "ui/Form.h"
#include "ui/MsgBox.h"
#include "ui/MultiLineBox.h"
#include "vb/VbError.h"

using automation::Arg;
using automation::Object;
using pireldadriver::child;
using pireldadriver::key;
using pireldadriver::onShown;

namespace {

// The question a refused or failed save leads to. Tests compare the whole prompt, so any change in
// its wording shows up here. Answered vbNo it leaves the sheet open, answered vbYes it lets the
// sheet close with nothing stored.
const QString kNotSaved = QStringLiteral("Los datos no fueron guardados, desea continuar");
// Shared by two saves: the sheet follows it with the kNotSaved question, the calibration window
// shows it alone. The two calibration rows and the "same box" rows rely on that difference.
const QString kChangedElsewhere =
    QStringLiteral("El registro fue modificado en otro puesto; no se guarda.");
// FORMS_STATION must expand to a string literal, since QStringLiteral takes nothing else.
// OtherProgram is started with it to act as the second station.
const QString kStation = QStringLiteral(FORMS_STATION);

// Returns the stored text, not a number, so a comparison also covers the decimal comma and the
// count of decimals: the stand-alone sheet leaves "1,12345679", the linked one "1,234568".
QString rate(const char* key) {
    return settings::GetSetting(QStringLiteral("CORVANE"), QStringLiteral("GENERAL"),
                                QString::fromLatin1(key));
}

// Replaces a box's content key by key, so that the box's own key handling, its length limit and
// its line limit all take part. An empty text just empties the box, as backFaults does with LbFob.
void typeInto(QWidget* window, const char* name, const QString& text) {
    QWidget* box = window->findChild<QWidget*>(QString::fromLatin1(name));
    // A QVERIFY2 that fails in a helper returns from the helper alone; the calling steps go on
    // with the next box, and the test is marked as failed all the same.
    QVERIFY2(box, name);
    box->setFocus();
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        // Select all and Delete goes through the keyboard like the typing after it, so the line
        // edit treats the clearing as the user's edit and not as a change made by the program.
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Delete);
    } else if (auto* many = qobject_cast<ui::MultiLineBox*>(box)) {
        many->clear();
    }
    // Control characters in the text stand for keys: "1\n2\n3\n4\n\bx" types four lines, presses
    // Return, takes that line break back with Backspace and ends with "4x" on the fourth line.
    for (QChar c : text) {
        if (c == u'\n')
            QTest::keyClick(box, Qt::Key_Return);
        else if (c == u'\b')
            QTest::keyClick(box, Qt::Key_Backspace);
        else if (c.unicode() < 128)
            QTest::keyClick(box, c.toLatin1());
        else if (auto* line = qobject_cast<QLineEdit*>(box))
            line->insert(QString(c));  // the test keyboard types ASCII only
        else
            qobject_cast<ui::MultiLineBox*>(box)->insertPlainText(QString(c));
    }
}

// Looks for a multi-line box first, because the fallback asks for a QLineEdit by that name. A
// multi-line text comes back with "\r\n" between lines, so what was typed as "uno\ndos" reads
// "uno\r\ndos".
QString text(QWidget* window, const char* name) {
    if (auto* many = window->findChild<ui::MultiLineBox*>(QString::fromLatin1(name)))
        return many->Text();
    return child<QLineEdit>(window, name)->text();
}

// Selects by the item's exact text, so a test does not depend on the order of the list. Focus
// moves in first, as it would for a clerk who tabs from box to box.
void choose(QWidget* window, const char* name, const QString& item) {
    auto* combo = child<QComboBox>(window, name);
    combo->setFocus();
    const int index = combo->findText(item, Qt::MatchExactly);
    // An empty item is let through with index -1, which setCurrentIndex takes as "nothing
    // selected"; the "nothing chosen" row of the front needs that. Any other text missing from the
    // list fails by name.
    QVERIFY2(index >= 0 || item.isEmpty(), qPrintable(item));
    combo->setCurrentIndex(index);
}

// Gives an empty string when nothing is selected, which is how the tests recognise an unanswered
// S/N list.
QString chosen(QWidget* window, const char* name) {
    return child<QComboBox>(window, name)->currentText();
}

// A position of the host folder's calibration file, as the print library rounds it.
QPointF placeOf(const QString& key) {
    const QString file = paths::resolve(host::folder() + QStringLiteral("CFG/MENDRIX.INI"));
    return {ini::readString(file, QStringLiteral("IMPO"), key + u'X').toDouble(),
            ini::readString(file, QStringLiteral("IMPO"), key + u'Y').toDouble()};
}

// Finds a printed text by where it lies, not by what it says, which is what proves that a value
// went to the right key. Two keys sharing a place cannot be told apart: the first text there is
// returned. The pointer leads into page.items and lives no longer than the page; null means that
// nothing was printed there.
const printing::PrintedItem* itemAt(const printing::PrintedPage& page, const QString& key) {
    const QPointF at = placeOf(key);
    for (const printing::PrintedItem& item : page.items)
        if (item.kind == printing::PrintedItem::Text && item.rect.topLeft() == at)
            return &item;
    return nullptr;
}

// Null is turned into a text naming the key, so a missing item fails its QCOMPARE with something
// like "<nada en SC14m>" instead of being dereferenced.
QString textAt(const printing::PrintedPage& page, const QString& key) {
    const printing::PrintedItem* item = itemAt(page, key);
    return item ? item->text : QStringLiteral("<nada en %1>").arg(key);
}

}  // namespace

// Each test function gets a fresh fixture from init, but the component's settings last for the
// whole process. Qt Test runs the private slots in the order they are declared, so moving
// mostrarChecks from the first place would hand it an INIPath that an earlier test had set.
class TestMendrixComponent : public QObject {
    Q_OBJECT
    std::unique_ptr<ComponentFixture> fixture_;

    // The code-table database has no entry of its own here: its path is built from the folder of
    // the second host database, the personal one.
    QString systablas() const {
        return QFileInfo(host::databasePath(host::databases().at(1))).absolutePath() +
               QStringLiteral("/systablas.mdb");
    }
    // Worked out anew at each call, since each test runs over the folders of its own fixture.
    QString datosIni() const {
        return paths::resolve(host::folder() + QStringLiteral("datos.ini"));
    }
    // The column name is put between double quotes because many begin with a digit ("3factura",
    // "8a", and "11" outright) and would be read as numbers when bare. The interno is bound as a
    // parameter.
    QVariant hval(const QString& column, const QString& interno) {
        return fixture_->database(systablas())
            .value(QStringLiteral("SELECT \"%1\" FROM hval WHERE interno = ?").arg(column),
                   {interno});
    }

    // The entry class as the host creates it: its folder as INIPath, the PDF printer.
    Object sheet(qint16 vinculado, const QString& interno = QString()) {
        // Builds an object ready for Mostrar but does not show it, so that linked can still hand
        // over connections. Vinculado 0 opens the stand-alone sheet kept in datos.ini, 1 the
        // linked one kept in hval; the interno stays empty for the first.
        Object o = fixture_->create(QStringLiteral("Mendrix.clMain"));
        o.let(QStringLiteral("NROInte"), interno);
        o.let(QStringLiteral("INIPath"), host::folderSetting());
        o.let(QStringLiteral("Impresora"), printing::pdfPrinterName());
        o.let(QStringLiteral("TamFuente"), 8);
        // Wrapped in Arg as a qint16, the width of a VB Integer, where a plain literal would
        // travel as a wider number.
        o.let(QStringLiteral("TipoDespacho"), Arg(qint16(0)));
        o.let(QStringLiteral("Vinculado"), Arg(vinculado));
        return o;
    }
    // Shows the sheet and runs `steps` in it; the steps close it.
    void show(Object& o, std::function<void(QWidget*)> steps) {
        // A test may have read hval through the fixture just before. Its connections are closed so
        // that the component opens the databases with none still held by the test.
        fixture_->closeDatabases();
        // Without this flag, a sheet that failed to appear would skip the steps with all their
        // checks, and the test would pass having tested nothing.
        bool shown = false;
        // Registered before Mostrar because the sheet is driven while that call is running. Once
        // it returns the sheet is gone, and the callers read the stores.
        onShown("FrmHVal", [&shown, steps](QWidget* w) {
            shown = true;
            steps(w);
            // A step that failed left the sheet open: it goes without saving, so the test
            // reports instead of waiting.
            if (w->isVisible())
                if (auto* form = qobject_cast<ui::Form*>(w))
                    form->Unload();
        });
        // Comes back when the sheet has closed, so the local variables captured by reference in
        // the steps are still alive whenever the steps run.
        o.call(QStringLiteral("Mostrar"));
        QVERIFY(shown);
    }
    void standalone(std::function<void(QWidget*)> steps) {
        Object o = sheet(0);
        show(o, steps);
    }
    // The connections function runs between creating the object and showing it. Left empty,
    // nothing is handed over and the component has to open the databases itself.
    void linked(const QString& interno, std::function<void(QWidget*)> steps,
                std::function<void(Object&)> connections = {}) {
        Object o = sheet(1, interno);
        if (connections)
            connections(o);
        show(o, steps);
    }

private Q_SLOTS:
    // The comma given to the fixture is the decimal mark that the expected texts rest on, such as
    // "12,35" or "64000,00". When the check here fails, Qt Test skips the test function, so no
    // test runs over a half-built environment.
    void init() {
        fixture_ = std::make_unique<ComponentFixture>(u',');
        QVERIFY2(fixture_->ready(), qPrintable(fixture_->problems().join(u'\n')));
    }
    // The old fixture has to go before the next one is built. Left to the assignment in init, the
    // new fixture would be constructed first and the old one destroyed after it, with both alive
    // for a moment.
    void cleanup() { fixture_.reset(); }

    // Runs first: the component's settings outlive its objects, and this one needs INIPath
    // never set. Without it nothing opens; the folders keep one trailing "\"; a sheet kind
    // other than 0 and 1 shows nothing; the host folder's absence is told and not fatal; a
    // printer name of blanks changes nothing, one no printer bears is kept; with no printer
    // given, the first print adopts the current one.
    void mostrarChecks() {
        // Created directly and not through sheet(), which would set INIPath and so hide the first
        // check.
        Object o = fixture_->create(QStringLiteral("Mendrix.clMain"));
        o.let(QStringLiteral("TipoDespacho"), Arg(qint16(0)));
        ui::DialogScript script;
        // Answers are queued before the call that raises the box, because the test has no turn to
        // act while the box is up.
        script.answer(ui::vbOK);
        o.call(QStringLiteral("Mostrar"));
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.last().prompt,
                 QStringLiteral("Error de Vinculo\r\n\r\nFalta la Ubicación del Archivo "
                                "MENDRIX.INI, verifique los parametros"));
        QCOMPARE(script.last().title, QStringLiteral("Mostrar.HojaValor"));
        QCOMPARE(script.last().icon, int(ui::vbCritical));
        QVERIFY(script.last().systemModal);

        // Empty before and after the blanks are assigned: nothing has been printed yet, so no
        // current printer has been adopted either.
        QCOMPARE(o.get(QStringLiteral("Impresora")).toString(), QString());
        o.let(QStringLiteral("Impresora"), QStringLiteral("   "));
        QCOMPARE(o.get(QStringLiteral("Impresora")).toString(), QString());
        // An empty folder is stored as a lone backslash. INIPath is no longer unset after this, so
        // the later calls of Mostrar do not stop at the missing MENDRIX.INI message.
        o.let(QStringLiteral("INIPath"), QString());
        QCOMPARE(o.get(QStringLiteral("INIPath")).toString(), QStringLiteral("\\"));
        // With or without the final backslash, the folder must come back with exactly one, as file
        // names can then be appended to it directly.
        for (const QString& folder : {QStringLiteral("C:\\Datos"), QStringLiteral("C:\\Datos\\")}) {
            o.let(QStringLiteral("DBAPath"), folder);
            QCOMPARE(o.get(QStringLiteral("DBAPath")).toString(), QStringLiteral("C:\\Datos\\"));
        }
        // Another object sees what this one set.
        Object other = fixture_->create(QStringLiteral("Mendrix.clMain"));
        QCOMPARE(other.get(QStringLiteral("DBAPath")).toString(), QStringLiteral("C:\\Datos\\"));
        // The kind is set through one object and Mostrar called on the other, so this too shows
        // that the two share their state. The count of boxes staying at 1 means that kind 2 raised
        // no message.
        other.let(QStringLiteral("TipoDespacho"), Arg(qint16(2)));
        o.call(QStringLiteral("Mostrar"));
        QCOMPARE(script.shown().size(), 1);
        // Kept so that the setting can be put back after the check; the sheet shown at the end of
        // this test needs the host folder again.
        const QString folder = settings::GetSetting(
            QStringLiteral("CORVANE"), QStringLiteral("DEFAULT"), QStringLiteral("UBICACION"));
        QVERIFY(settings::DeleteSetting(QStringLiteral("CORVANE"), QStringLiteral("DEFAULT"),
                                        QStringLiteral("UBICACION")));
        // The kind is still 2 here, so the message about the path comes up while no sheet follows
        // it.
        script.answer(ui::vbOK);
        o.call(QStringLiteral("Mostrar"));
        QCOMPARE(script.shown().size(), 2);
        QCOMPARE(script.last().prompt,
                 QStringLiteral("Error, No se ha podido establecer la ruta de acceso al programa"));
        QVERIFY(settings::SaveSetting(QStringLiteral("CORVANE"), QStringLiteral("DEFAULT"),
                                      QStringLiteral("UBICACION"), folder));

        // Kind 0 has to be set again, as the 2 given through the other object still holds for this
        // one.
        o.let(QStringLiteral("INIPath"), host::folderSetting());
        o.let(QStringLiteral("TipoDespacho"), Arg(qint16(0)));
        o.let(QStringLiteral("Vinculado"), Arg(qint16(0)));
        // A print needs the number of copies chosen first, otherwise F11 would raise a box. Esc
        // then saves and closes, which lets Mostrar return.
        show(o, [](QWidget* w) {
            choose(w, "CboCopias", QStringLiteral("1"));
            child<QCheckBox>(w, "Chk_SoloFormulario")->setChecked(true);
            key(w, Qt::Key_F11);
            key(w, Qt::Key_Escape);
        });
        // The printer had been left empty up to this print, so the name read now can come from
        // nowhere but the current printer. The check has to stand before the next assignment.
        QCOMPARE(o.get(QStringLiteral("Impresora")).toString(),
                 printing::DefaultPrinter().deviceName);
        o.let(QStringLiteral("Impresora"), QStringLiteral("Ninguna impresora"));
        QCOMPARE(o.get(QStringLiteral("Impresora")).toString(),
                 QStringLiteral("Ninguna impresora"));
        // One copy of the front gives one file. An earlier Mostrar that had printed by mistake
        // would be counted here as well.
        QCOMPARE(pdfprobe::files(fixture_->env().pdfDir()).size(), 1);
    }

    // The stand-alone sheet: a first use opens without a box, every field typed is saved with
    // Esc into section IMPO (box 11's lines, "=" and "[" in one value), the rates into the
    // settings, and the next sheet shows it all again.
    void standaloneRoundTrip() {
        ui::DialogScript script;
        script.type(QStringLiteral("Comisiones al exterior"));  // the 19 (d) box
        // Holds the very marks an INI file is built from: line breaks, a section header, a key
        // with "=", and a backslash followed by "n" that is no line break. Written raw, it would
        // end the value at its first line and start a second [IMPO]. Its four lines stay within
        // the five the box takes.
        const QString box11 =
            QStringLiteral("Primera linea = 1\n[IMPO]\nTERCERA=3\n\\n no es un salto");
        standalone([&](QWidget* w) {
            typeInto(w, "LbImportador", QStringLiteral("CALZADOS PAMPEANOS S.A."));
            typeInto(w, "LbDomicilio", QStringLiteral("Ruta 5 Km 142"));
            child<QRadioButton>(w, "OpMinorista")->click();
            typeInto(w, "LbVendedor", QStringLiteral("CALCADOS SERRA"));
            typeInto(w, "Lb2Domiclio", QStringLiteral("Novo Hamburgo"));
            child<QRadioButton>(w, "OpProductor")->click();
            // The blanks around the number are typed to be dropped: the file holds "A-0001" and so
            // does the next sheet.
            typeInto(w, "TxtFactura", QStringLiteral("  A-0001  "));
            typeInto(w, "TxtFecha", QStringLiteral("12/03/2026"));
            choose(w, "ChDescuentos", QStringLiteral("S"));
            typeInto(w, "TxtNumero", QStringLiteral("C-77"));
            choose(w, "ChPreriv", QStringLiteral("N"));
            // The list and the free text end up in one key: CONDVENTA holds "EXW", and the next
            // sheet shows it as "Otros" with the text beside it.
            choose(w, "cboCONDV", QStringLiteral("Otros"));
            typeInto(w, "txtCondV", QStringLiteral("EXW"));
            choose(w, "CbCod1", QStringLiteral("19 (d)"));
            choose(w, "CbCod2", QStringLiteral("23"));
            choose(w, "Ch8A", QStringLiteral("S"));
            choose(w, "Ch10B", QStringLiteral("N"));
            typeInto(w, "Txt_p11", box11);
            // A point is taken as the decimal mark even in a comma locale. The amount comes back
            // with two decimals at most, 12.346 as "12,35", while 1200,5 keeps its single one.
            typeInto(w, "LbFob", QStringLiteral("12.346"));
            typeInto(w, "LbFlete", QStringLiteral("1200,5"));
            // Ten decimals go in and eight are kept: 1.1234567891 becomes "1,12345679". The linked
            // sheet keeps six.
            typeInto(w, "TxtCambio", QStringLiteral("1.1234567891"));
            typeInto(w, "TxtFlete", QStringLiteral("2,5"));
            typeInto(w, "txtDIVFOB", QStringLiteral("DOLAR"));  // three letters at most
            // The click raises an input box, which takes the text queued at the top of the test.
            // An answer not queued by then would come too late.
            child<QPushButton>(w, "Cmd19dText")->click();
            key(w, Qt::Key_Escape);
        });
        // The one box counted is the 19 (d) input. A first use with no datos.ini yet must not
        // bring a warning of its own.
        QCOMPARE(script.shown().size(), 1);
        const QString file = datosIni();
        // A save writes every answer of the sheet, also those left alone, so the number of keys
        // does not depend on what was typed. A box added to the sheet changes this count.
        QCOMPARE(ini::readKeys(file, QStringLiteral("IMPO")).size(), 46);
        // Options and list items are stored as numbers, not as their captions: OpMinorista as 4
        // and "19 (d)" as 11. Reordering either would change the meaning of files already saved.
        QCOMPARE(ini::readString(file, QStringLiteral("IMPO"), QStringLiteral("1nivel")), "4");
        QCOMPARE(ini::readString(file, QStringLiteral("IMPO"), QStringLiteral("3factura")),
                 "A-0001");
        QCOMPARE(ini::readString(file, QStringLiteral("IMPO"), QStringLiteral("cod1")), "11");
        QCOMPARE(ini::readString(file, QStringLiteral("IMPO"), QStringLiteral("CONDVENTA")), "EXW");
        QCOMPARE(ini::readString(file, QStringLiteral("IMPO"), QStringLiteral("CODFOB")), "DOL");
        // Keys are listed in capitals although they are looked up in mixed case above, so a lookup
        // must not depend on case.
        QVERIFY(ini::readKeys(file, QStringLiteral("IMPO")).contains(QStringLiteral("1NIVEL")));
        QCOMPARE(rate("HVALCAMBIO"), QStringLiteral("1,12345679"));
        QCOMPARE(rate("HVALCAMBIOFLETE"), QStringLiteral("2,5"));

        script.answer(ui::vbOK);  // nothing more may show: the count below says so
        standalone([&](QWidget* w) {
            QCOMPARE(text(w, "LbImportador"), QStringLiteral("CALZADOS PAMPEANOS S.A."));
            QVERIFY(child<QRadioButton>(w, "OpMinorista")->isChecked());
            QVERIFY(child<QRadioButton>(w, "OpProductor")->isChecked());
            QCOMPARE(text(w, "TxtFactura"), QStringLiteral("A-0001"));
            QCOMPARE(chosen(w, "ChDescuentos"), QStringLiteral("S"));
            QCOMPARE(chosen(w, "ChPreriv"), QStringLiteral("N"));
            QCOMPARE(chosen(w, "ChClasif"), QString());
            QCOMPARE(chosen(w, "cboCONDV"), QStringLiteral("Otros"));
            QCOMPARE(text(w, "txtCondV"), QStringLiteral("EXW"));
            QCOMPARE(chosen(w, "CbCod1"), QStringLiteral("19 (d)"));
            QCOMPARE(chosen(w, "CbCod2"), QStringLiteral("23"));
            QCOMPARE(chosen(w, "Ch8A"), QStringLiteral("S"));
            QCOMPARE(chosen(w, "Ch10B"), QStringLiteral("N"));
            // The text typed with "\n" is compared with "\r\n", the line end the multi-line box
            // hands out.
            QCOMPARE(text(w, "Txt_p11"), QString(box11).replace(u'\n', QStringLiteral("\r\n")));
            QCOMPARE(text(w, "LbFob"), QStringLiteral("12,35"));
            QCOMPARE(text(w, "LbFlete"), QStringLiteral("1200,5"));
            QCOMPARE(text(w, "LbSeguro"), QStringLiteral("0"));
            QCOMPARE(text(w, "TxtCambio"), QStringLiteral("1,12345679"));
            QCOMPARE(text(w, "TxtSeguro"), QStringLiteral("1"));  // as the first run left it
            QCOMPARE(text(w, "txtDIVFOB"), QStringLiteral("DOL"));
            key(w, Qt::Key_Escape);
        });
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.pending(), 1);
        // Read after the second sheet has saved as well. That sheet left the button alone, so its
        // save must write back the text it was given and not blank it.
        QCOMPARE(ini::readString(file, QStringLiteral("IMPO"), QStringLiteral("TEXTO19D")),
                 QStringLiteral("(d) Comisiones al exterior"));
    }

    // A key the file lacks, or one no control can show, leaves its control as the window
    // gave it and the load goes on.
    void unusableKeysKeepTheirControls() {
        // The bad values go in before the sheet opens and fail in different ways: "x" is no
        // number, 9 is a number that no item of the list has, and "Q" is neither S nor N.
        const QString file = datosIni();
        ini::writeString(file, QStringLiteral("IMPO"), QStringLiteral("COD1"), QStringLiteral("x"));
        ini::writeString(file, QStringLiteral("IMPO"), QStringLiteral("COD2"), QStringLiteral("9"));
        ini::writeString(file, QStringLiteral("IMPO"), QStringLiteral("8A"), QStringLiteral("Q"));
        // A good value among the bad ones. Seeing it in TxtDecl shows that the load did not stop
        // at a key it could not use.
        ini::writeString(file, QStringLiteral("IMPO"), QStringLiteral("decl"),
                         QStringLiteral("D-1"));
        ui::DialogScript script;
        standalone([&](QWidget* w) {
            // These two are what the lists show on a fresh window, whereas the S/N lists start
            // with nothing selected.
            QCOMPARE(chosen(w, "CbCod1"), QStringLiteral("13 (b)"));
            QCOMPARE(chosen(w, "CbCod2"), QStringLiteral("21"));
            QCOMPARE(chosen(w, "Ch8A"), QString());
            QCOMPARE(text(w, "TxtDecl"), QStringLiteral("D-1"));
            QCOMPARE(text(w, "LbAjInc2"), QStringLiteral("0"));
            QCOMPARE(text(w, "TxtCambio"), QStringLiteral("1"));  // as the first run left it
            key(w, Qt::Key_Escape);
        });
        QCOMPARE(script.shown().size(), 0);
    }

    // A store that cannot be written is told, and the sheet stays open until the clerk
    // chooses to leave without saving.
    void standaloneWriteFails() {
        // A folder bearing the file's name makes the write fail for any user, which read-only
        // permissions would not do for an administrator.
        const QString file = datosIni();
        QVERIFY(QDir().mkpath(file));  // a folder where the file goes
        ui::DialogScript script;
        // Two rounds of two boxes: OK to the failure and No to leaving, which keeps the sheet
        // open; then OK and Yes, which closes it without saving.
        script.answer(ui::vbOK).answer(ui::vbNo).answer(ui::vbOK).answer(ui::vbYes);
        // Noted inside the steps and checked after them. The second Esc still has to be pressed,
        // and a check failing in between would skip it.
        bool stillOpen = false;
        standalone([&](QWidget* w) {
            key(w, Qt::Key_Escape);
            stillOpen = w->isVisible();
            key(w, Qt::Key_Escape);
        });
        QVERIFY(stillOpen);
        QCOMPARE(script.shown().size(), 4);
        // Just the end of the message is compared, the section naming the place of the failure;
        // the wording before it may vary with the cause.
        QVERIFY(script.shown().at(0).prompt.endsWith(
            QStringLiteral("Sección [hvalimp.lp_GUARDARDATOSNOVINCULADOS]")));
        QCOMPARE(script.shown().at(1).prompt, kNotSaved);
        QCOMPARE(script.shown().at(1).icon, int(ui::vbQuestion));
    }

    // Ctrl+C saves and closes as Esc does; Ctrl+Shift+C and C alone do not.
    void keysThatClose_data() {
        // The modifiers travel as an int, which a test table can hold without registering a type,
        // and are turned back into Qt::KeyboardModifiers at the key press.
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Ctrl+C") << int(Qt::ControlModifier) << true;
        QTest::newRow("Ctrl+Shift+C") << int(Qt::ControlModifier | Qt::ShiftModifier) << false;
        QTest::newRow("C") << int(Qt::NoModifier) << false;
    }
    void keysThatClose() {
        QFETCH(int, modifiers);
        QFETCH(bool, closes);
        ui::DialogScript script;
        bool closedByKey = false;
        standalone([&](QWidget* w) {
            // The key goes to a box that takes text, the hardest place for it: there C is a letter
            // and Ctrl+C the usual copy, and the sheet must still see the one that closes it.
            child<QLineEdit>(w, "TxtLugar")->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_C,
                            Qt::KeyboardModifiers(modifiers));
            // Taken before the Esc below, which closes the sheet in the rows where the key must
            // not.
            closedByKey = !w->isVisible();
            if (w->isVisible())
                key(w, Qt::Key_Escape);
        });
        QCOMPARE(closedByKey, closes);
        // In the Ctrl+C row no Esc follows, so the file can come just from that key. In the other
        // rows it is the Esc that saved.
        QVERIFY(QFileInfo::exists(datosIni()));
    }

    // The linked sheet over each way the host may hand its connections: none, two that are
    // not connected, or its own: the operation is read, its hval row inserted on first use,
    // the answers saved with Esc and the rates with six decimals.

    // Two stations on one sheet: while this sheet is open another station's sheet saves one
    // box; this one then saves. Different boxes both stay; the same box typed differently is
    // refused with the other-station message (the other's text stays); the same text is no
    // conflict. A station saving the export section of the same "datos.ini" loses nothing of
    // this sheet, nor this sheet of it.
    void twoStations_data() {
        // The columns give this station's store, then the sheet, box and text of the other
        // station, then this one's box and text, and last the boxes this station must see, in
        // order. An empty list means that the save goes through silently.
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("theirSheet");
        QTest::addColumn<QString>("theirBox");
        QTest::addColumn<QString>("theirText");
        QTest::addColumn<QString>("myBox");
        QTest::addColumn<QString>("myText");
        QTest::addColumn<QStringList>("prompts");
        // Both stores must follow the same rule, so the three cases are written once and run over
        // the file and over the hval table.
        for (const char* store : {"impo", "hval"}) {
            const QString s = QString::fromLatin1(store);
            QTest::addRow("%s, other boxes", store) << s << s << "TxtFactura"
                                                    << "F-SUYA"
                                                    << "TxtNumero"
                                                    << "N-MIA" << QStringList{};
            QTest::addRow("%s, same box", store)
                << s << s << "TxtFactura"
                << "F-SUYA"
                << "TxtFactura"
                << "F-MIA" << QStringList{kChangedElsewhere, kNotSaved};
            QTest::addRow("%s, same text", store) << s << s << "TxtFactura"
                                                  << "F-IGUAL"
                                                  << "TxtFactura"
                                                  << "F-IGUAL" << QStringList{};
        }
        // The two sheets share datos.ini but not a section, so a save that rewrote the whole file
        // from what it had loaded would lose the other's text here.
        QTest::newRow("export section beside") << "impo"
                                               << "expo"
                                               << "TxtLF"
                                               << "Rosario, hoy"
                                               << "TxtFactura"
                                               << "F-MIA" << QStringList{};
    }
    void twoStations() {
        QFETCH(QString, store);
        QFETCH(QString, theirSheet);
        QFETCH(QString, theirBox);
        QFETCH(QString, theirText);
        QFETCH(QString, myBox);
        QFETCH(QString, myText);
        QFETCH(QStringList, prompts);
        const QString interno = QStringLiteral("10003");
        const bool linkedSheet = store == QLatin1String("hval");
        // One map serves both stores, since a box has the same name as a key of the file and as a
        // column of hval.
        const QMap<QString, QString> keys = {
            {QStringLiteral("TxtFactura"), QStringLiteral("3factura")},
            {QStringLiteral("TxtNumero"), QStringLiteral("4numero")},
            {QStringLiteral("TxtLF"), QStringLiteral("LUGFEC")}};
        // Reads a box back from wherever the given sheet keeps it. A sheet kept in the file names
        // its section in capitals, so "expo" is read from [EXPO].
        const auto stored = [&](const QString& sheet, const QString& box) {
            if (sheet == QLatin1String("hval"))
                return hval(keys.value(box), interno).toString();
            return ini::readString(datosIni(), sheet.toUpper(), keys.value(box));
        };
        // A first save, so that both stations load a sheet that exists.
        ui::DialogScript first;
        const auto firstSave = [](QWidget* w) { key(w, Qt::Key_Escape); };
        if (linkedSheet)
            linked(interno, firstSave);
        else
            standalone(firstSave);
        QCOMPARE(first.shown().size(), 0);

        ui::DialogScript script;
        // Queued for the rows with a conflict: OK to the refusal, Yes to leaving. The other rows
        // leave both unused, and the list of prompts compared further down shows that.
        script.answer(ui::vbOK).answer(ui::vbYes);
        QStringList said;
        // The order is what makes the conflict. This sheet has loaded its values, the other
        // station then runs from start to end and saves, and just after that does this one type
        // and save, with what it loaded already out of date.
        const auto steps = [&](QWidget* w) {
            OtherProgram station(kStation,
                                 {theirSheet, host::folderSetting(), interno, theirBox, theirText});
            // The other station must have ended with code 0 before anything is typed here. On
            // failure its errors and lines become the message, and show() then unloads the sheet
            // still open.
            QVERIFY2(station.finish(60000) == 0,
                     qPrintable(station.errors() + station.lines().join(u'|')));
            said = station.lines();
            typeInto(w, qPrintable(myBox), myText);
            key(w, Qt::Key_Escape);
        };
        if (linkedSheet)
            linked(interno, steps);
        else
            standalone(steps);
        // The other station saved first and so had no conflict to report; a box on its side would
        // appear in these lines.
        QCOMPARE(said, QStringList{QStringLiteral("(no message)")});
        QStringList shown;
        for (const auto& box : script.shown())
            shown << box.prompt;
        QCOMPARE(shown, prompts);
        // Holds in every row, the refused one too: with the same box typed differently, "F-SUYA"
        // stays and "F-MIA" is not written.
        QCOMPARE(stored(theirSheet, theirBox), theirText);
        // With prompts expected, this station's text was refused, so there is nothing of its own
        // to look for.
        if (prompts.isEmpty())
            QCOMPARE(stored(store, myBox), myText);
    }

    void linkedReadSave_data() {
        QTest::addColumn<QString>("handed");
        QTest::newRow("no Coneccion") << "none";
        QTest::newRow("unconnected") << "unconnected";
        QTest::newRow("host's own") << "connected";
    }
    void linkedReadSave() {
        QFETCH(QString, handed);
        const auto connections = [handed](Object& o) {
            if (handed == QLatin1String("none"))
                return;
            // Makes one data-access object as a host would. It gets a connection string and is
            // opened just in the "connected" case; in the "unconnected" one the component receives
            // a live object it cannot read through.
            const auto access = [&](const QString& path) {
                Object db = automation::CreateObject(QStringLiteral("Plimsoy.clManejo"));
                if (handed == QLatin1String("connected")) {
                    db.let(QStringLiteral("CadenaConexion"),
                           QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + path);
                    db.call(QStringLiteral("Conectar"));
                }
                return QVariant::fromValue(db);
            };
            // The personal database goes first, though it is the second in the host's list. The
            // third argument stays an empty variant, as no connection is made for it.
            QVariant per = access(host::databasePath(host::databases().at(1)));
            QVariant in = access(host::databasePath(host::databases().at(0)));
            QVariant sys;
            // Passed by reference to variables that end with this function, which is before
            // Mostrar is called. The component therefore has to take what it needs during the
            // call.
            o.call(QStringLiteral("Coneccion"), {Arg::byRef(per), Arg::byRef(in), Arg::byRef(sys)});
        };
        ui::DialogScript script;
        linked(
            QStringLiteral("10003"),
            [&](QWidget* w) {
                // The same values must appear whichever connections were handed over, as all three
                // rows share these checks.
                QCOMPARE(text(w, "LbImportador"), QStringLiteral("CALZADOS PAMPEANOS S.A."));
                QCOMPARE(text(w, "LbVendedor"), QStringLiteral("CALCADOS SERRA GAUCHA LTDA."));
                QCOMPARE(chosen(w, "cboCONDV"), QStringLiteral("FOB"));
                // Amounts read from the databases carry two decimals, while an amount the
                // operation does not have shows as a plain "0".
                QCOMPARE(text(w, "LbFob"), QStringLiteral("64000,00"));
                QCOMPARE(chosen(w, "cboCodOtrosAjustes"), QStringLiteral("15(b)B"));
                QCOMPARE(text(w, "txtOtrosAjustes"),
                         QStringLiteral("Ajuste por vinculación 41/02"));
                QCOMPARE(text(w, "txtOtrosAjustesValor"), QStringLiteral("1250,00"));
                QCOMPARE(text(w, "LbAjDed"), QStringLiteral("0"));
                // The currency comes from the operation as a code and its box is disabled. On the
                // stand-alone sheet the same box is typed into.
                QCOMPARE(text(w, "txtDIVFOB"), QStringLiteral("012"));
                QVERIFY(!child<QLineEdit>(w, "txtDIVFOB")->isEnabled());
                // A new linked row starts its S/N answers at N, unlike the stand-alone sheet,
                // which starts with none chosen. The 8a column checked below as "N" was left
                // untouched in these steps.
                QCOMPARE(chosen(w, "Ch9B"), QStringLiteral("N"));
                QCOMPARE(chosen(w, "CbCod1"), QStringLiteral("13 (b)"));
                child<QRadioButton>(w, "OpMayorista")->click();
                typeInto(w, "TxtFactura", QStringLiteral("F-0003"));
                choose(w, "Ch8B", QStringLiteral("S"));
                choose(w, "CbCod2", QStringLiteral("24"));
                typeInto(w, "Txt_p11", QStringLiteral("uno\ndos"));
                // Eight decimals typed with a point, saved as six with a comma: 1.23456789 becomes
                // "1,234568".
                typeInto(w, "TxtCambio", QStringLiteral("1.23456789"));
                key(w, Qt::Key_Escape);
            },
            connections);
        QCOMPARE(script.shown().size(), 0);
        // Read straight from the table once the sheet has closed: the option as the number 3, the
        // item "24" of CbCod2 as 3 too, and the lines of box 11 parted by "\r\n".
        QCOMPARE(hval(QStringLiteral("1nivel"), QStringLiteral("10003")).toString(), "3");
        QCOMPARE(hval(QStringLiteral("3factura"), QStringLiteral("10003")).toString(), "F-0003");
        QCOMPARE(hval(QStringLiteral("8b"), QStringLiteral("10003")).toString(), "S");
        QCOMPARE(hval(QStringLiteral("8a"), QStringLiteral("10003")).toString(), "N");
        QCOMPARE(hval(QStringLiteral("cod2"), QStringLiteral("10003")).toInt(), 3);
        QCOMPARE(hval(QStringLiteral("11"), QStringLiteral("10003")).toString(), "uno\r\ndos");
        QCOMPARE(rate("HVALCAMBIO"), QStringLiteral("1,234568"));

        // Opened without connections in every row, so what a handed-over connection saved must be
        // readable through the ones the component opens itself.
        linked(QStringLiteral("10003"), [&](QWidget* w) {
            QVERIFY(child<QRadioButton>(w, "OpMayorista")->isChecked());
            QCOMPARE(chosen(w, "Ch8B"), QStringLiteral("S"));
            QCOMPARE(chosen(w, "CbCod2"), QStringLiteral("24"));
            QCOMPARE(text(w, "Txt_p11"), QStringLiteral("uno\r\ndos"));
            // The rate was stored as "1,234568" and is shown with two digits before the comma, so
            // the text on the screen and the one in the settings differ.
            QCOMPARE(text(w, "TxtCambio"), QStringLiteral("01,234568"));
            key(w, Qt::Key_Escape);
        });
        QCOMPARE(script.shown().size(), 0);
    }

    // Apportioned values add to the FOB value; settlement concepts fill the adjustments.
    void linkedAmounts_data() {
        // One operation per row, each picked for what its data brings: values apportioned to it,
        // settlement concepts, or a condition of sale outside the list.
        QTest::addColumn<QString>("interno");
        QTest::addColumn<QString>("fob");
        QTest::addColumn<QString>("deduct");
        QTest::addColumn<QString>("include");
        QTest::addColumn<QString>("other");
        QTest::newRow("apportioned") << "10002"
                                     << "26005,50"
                                     << "0"
                                     << "0"
                                     << "";
        QTest::newRow("settlement") << "10006"
                                    << "9875,50"
                                    << "150,00"
                                    << "310,75"
                                    << "";
        QTest::newRow("other terms") << "10007"
                                     << "15420,00"
                                     << "0"
                                     << "0"
                                     << "";
    }
    void linkedAmounts() {
        QFETCH(QString, interno);
        QFETCH(QString, fob);
        QFETCH(QString, deduct);
        QFETCH(QString, include);
        QFETCH(QString, other);
        ui::DialogScript script;
        linked(interno, [&](QWidget* w) {
            QCOMPARE(text(w, "LbFob"), fob);
            QCOMPARE(text(w, "LbAjDed"), deduct);
            QCOMPARE(text(w, "LbAjInc"), include);
            QCOMPARE(text(w, "txtOtrosAjustes"), other);
            // EXW is no item of the list, so the sheet selects "Otros" and puts the term in the
            // box beside it. The other operations are left out of this check.
            if (interno == QLatin1String("10007")) {
                QCOMPARE(chosen(w, "cboCONDV"), QStringLiteral("Otros"));
                QCOMPARE(text(w, "txtCondV"), QStringLiteral("EXW"));
            }
            key(w, Qt::Key_Escape);
        });
        QCOMPARE(script.shown().size(), 0);
    }

    // A read that stops before the sheet's row writes nothing: the answers stored stay, and
    // the clerk is asked before leaving.
    void linkedSaveAfterFailedRead() {
        // The row in hval exists but no operation stands behind its interno, so reading ends
        // before these stored answers are reached.
        fixture_->database(systablas())
            .exec(QStringLiteral("INSERT INTO hval (interno, \"3factura\", \"8a\") VALUES "
                                 "('99999', 'guardada', 'S')"));
        ui::DialogScript script;
        // OK to the message that the operation was not found, then Yes to leaving without saving.
        script.answer(ui::vbOK).answer(ui::vbYes);
        linked(QStringLiteral("99999"), [&](QWidget* w) { key(w, Qt::Key_Escape); });
        QCOMPARE(script.shown().size(), 2);
        QCOMPARE(script.shown().at(0).prompt,
                 QStringLiteral("No se encontro caratula relaciona al interno."));
        QCOMPARE(script.shown().at(1).prompt, kNotSaved);
        // Had Esc saved the sheet as it stood, this number would be blank and 8a would no longer
        // be S. Finding both as inserted proves that nothing was written.
        QCOMPARE(hval(QStringLiteral("3factura"), QStringLiteral("99999")).toString(), "guardada");
        QCOMPARE(hval(QStringLiteral("8a"), QStringLiteral("99999")).toString(), "S");
    }

    // The code-table database is found beside the personal one whatever the case of its name.
    void personalDatabaseNamedInCapitals() {
        const QString setting = settings::GetSetting(
            QStringLiteral("CORVANE"), QStringLiteral("BASES"), QStringLiteral("PERSONAL"));
        // The replacement is case-sensitive, so it needs the setting to hold the name in small
        // letters; it changes the file name and leaves the rest of the path.
        QString other = setting;
        other.replace(QStringLiteral("personal.mdb"), QStringLiteral("Personal.MDB"));
        const QString hostFile = host::databasePath(host::databases().at(1));
        // QFile::copy does not overwrite and returns false if the target is there. The test
        // therefore needs a file system where the two spellings are two files.
        QVERIFY(QFile::copy(hostFile,
                            QFileInfo(hostFile).absolutePath() + QStringLiteral("/Personal.MDB")));
        QVERIFY(settings::SaveSetting(QStringLiteral("CORVANE"), QStringLiteral("BASES"),
                                      QStringLiteral("PERSONAL"), other));
        ui::DialogScript script;
        linked(QStringLiteral("10001"), [&](QWidget* w) {
            typeInto(w, "TxtLugar", QStringLiteral("Shanghai"));
            key(w, Qt::Key_Escape);
        });
        QCOMPARE(script.shown().size(), 0);
        // The hval row lies in the code-table database, so finding the place typed shows that this
        // database was located from the renamed path and written to.
        QCOMPARE(hval(QStringLiteral("4lugar"), QStringLiteral("10001")).toString(), "Shanghai");
    }

    // The 19 (d) box offers what was typed, without the prefix the sheet adds; a cancelled
    // box leaves the bare prefix; the text outlives the sheet while the component is loaded.
    void text19d() {
        ui::DialogScript script;
        // One answer for each of the three clicks, in order, and the last box is cancelled. The
        // third is used by the second sheet, so the script has to outlast the first.
        script.type(QStringLiteral("Regalias")).type(QStringLiteral("Regalias")).cancelInput();
        standalone([&](QWidget* w) {
            auto* button = child<QPushButton>(w, "Cmd19dText");
            button->click();
            button->click();
            // The second box shows what the first was given, without "(d) ". Were the prefix
            // offered back, each new answer would gain another one.
            QCOMPARE(script.shown().at(1).defaultText, QStringLiteral("Regalias"));
            key(w, Qt::Key_Escape);
        });
        QCOMPARE(ini::readString(datosIni(), QStringLiteral("IMPO"), QStringLiteral("TEXTO19D")),
                 QStringLiteral("(d) Regalias"));
        standalone([&](QWidget* w) {
            child<QPushButton>(w, "Cmd19dText")->click();
            key(w, Qt::Key_Escape);
        });
        // The second sheet belongs to a new object and its button had not been pressed before, yet
        // it offers the earlier text: the component holds it, not the sheet.
        QCOMPARE(script.shown().at(2).defaultText, QStringLiteral("Regalias"));
        QCOMPARE(ini::readString(datosIni(), QStringLiteral("IMPO"), QStringLiteral("TEXTO19D")),
                 QStringLiteral("(d) "));
    }

    // Box 11 stops taking characters at its fifth displayed line; Enter and Backspace pass.
    // Each displayed line is one printed line, wrapped lines included.
    void box11Lines_data() {
        // Each row gives the keys typed and the lines that must come out on paper, which are those
        // the box displays and not those parted by Return.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("lines");
        // 88 characters fill one line of the box exactly; the paste test has a longer run break at
        // the same length.
        const QString full(88, u'a');
        QTest::newRow("one short line") << "uno" << QStringList{"uno"};
        QTest::newRow("empty") << "" << QStringList{""};
        QTest::newRow("a line of 88") << full << QStringList{full};
        // 84 letters, a blank and 13 more characters make 98, too many for a line of 88. The break
        // comes at the blank, which stays at the end of the first line.
        QTest::newRow("wrapped at a blank")
            << QString(84, u'b') + QStringLiteral(" palabra larga")
            << QStringList{QString(84, u'b') + u' ', QStringLiteral("palabra larga")};
        QTest::newRow("three typed") << "a\nb\nc" << QStringList{"a", "b", "c"};
        // The box counts its empty last line: after four lines and Enter nothing more is
        // typed, and an Enter that would start a sixth line is not taken either (it would
        // print over box 12).
        QTest::newRow("typing stops at five")
            << "1\n2\n3\n4\n5 mas\n6" << QStringList{"1", "2", "3", "4", ""};
        QTest::newRow("backspace passes") << "1\n2\n3\n4\n\bx" << QStringList{"1", "2", "3", "4x"};
    }
    void box11Lines() {
        QFETCH(QString, typed);
        QFETCH(QStringList, lines);
        ui::DialogScript script;
        // Has to exist before the sheet prints: the pages are then kept here as items with a place
        // and a text, which the test can look up by key.
        printing::Recorder recorder;
        standalone([&](QWidget* w) {
            typeInto(w, "Txt_p11", typed);
            choose(w, "CboCopias", QStringLiteral("1"));
            key(w, Qt::Key_F11);
            key(w, Qt::Key_Escape);
        });
        QCOMPARE(recorder.documents().size(), 1);
        const printing::PrintedPage& page = recorder.last().pages.first();
        // Goes past the five lines the box can hold, so that a line printed too many is noticed as
        // well as one missing.
        for (int i = 0; i < 10; ++i) {
            const printing::PrintedItem* item = itemAt(page, QStringLiteral("SC11L%1").arg(i));
            if (i >= lines.size()) {
                QVERIFY(!item);
                continue;
            }
            QVERIFY2(item, qPrintable(QStringLiteral("line %1").arg(i)));
            // An empty line is still printed, as a single blank at its place, so the lines after
            // it keep their positions.
            QCOMPARE(item->text, lines.at(i).isEmpty() ? QStringLiteral(" ") : lines.at(i));
        }
        QCOMPARE(script.shown().size(), 0);
    }

    // A paste into box 11 is taken as far as the box prints: the lines past the fifth (which
    // would print over box 12) are left out, wherever the caret stood.
    void box11Paste_data() {
        // Columns are the text typed beforehand, the clipboard and the lines printed. What matters
        // is the room left: after "a\nb\n" the caret is on the third line, so three of the five
        // pasted lines fit.
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("eight lines into an empty box")
            << ""
            << "1\n2\n3\n4\n5\n6\n7\n8" << QStringList{"1", "2", "3", "4", "5"};
        QTest::newRow("after two typed") << "a\nb\n"
                                         << "1\n2\n3\n4\n5" << QStringList{"a", "b", "1", "2", "3"};
        // The room is counted in displayed lines: 300 characters would fill four, two remain, so
        // 176 are taken and the other 124 are dropped.
        QTest::newRow("wrapped lines count")
            << "1\n2\n3\n"
            << QString(300, u'x')
            << QStringList{"1", "2", "3", QString(88, u'x'), QString(88, u'x')};
        QTest::newRow("five fit whole") << ""
                                        << "1\n2\n3\n4\n5" << QStringList{"1", "2", "3", "4", "5"};
    }
    void box11Paste() {
        QFETCH(QString, before);
        QFETCH(QString, pasted);
        QFETCH(QStringList, lines);
        ui::DialogScript script;
        printing::Recorder recorder;
        standalone([&](QWidget* w) {
            typeInto(w, "Txt_p11", before);
            // Typing comes first and leaves the caret at the end, then the paste goes in through
            // Ctrl+V, so the box's own handling of the key decides how much it takes.
            QApplication::clipboard()->setText(pasted);
            QTest::keyClick(child<ui::MultiLineBox>(w, "Txt_p11"), Qt::Key_V, Qt::ControlModifier);
            choose(w, "CboCopias", QStringLiteral("1"));
            key(w, Qt::Key_F11);
            key(w, Qt::Key_Escape);
        });
        QCOMPARE(recorder.documents().size(), 1);
        const printing::PrintedPage& page = recorder.last().pages.first();
        QStringList printed;
        for (int i = 0; i < 10; ++i)
            if (const printing::PrintedItem* item = itemAt(page, QStringLiteral("SC11L%1").arg(i)))
                printed << item->text;
        // The whole list is compared, so a sixth line or a changed order fails too.
        QCOMPARE(printed, lines);
        QCOMPARE(script.shown().size(), 0);
    }

    // The back's worked example, in a comma locale: each line's code, foreign amount, rate and
    // local amount at its keys, the totals of boxes 14, 20, 26 and 27.
    void backWorkedExample() {
        ui::DialogScript script;
        printing::Recorder recorder;
        // The rate of 2 gives FOB 200, which is also box 14. The addition of 10 makes 20, the
        // freight of 5 makes 10 and the insurance of 1 makes 2, so box 20 is 32. The deduction of
        // 2 makes 4, and box 27 is 200 + 32 - 4 = 228.
        standalone([&](QWidget* w) {
            typeInto(w, "LbFob", QStringLiteral("100"));
            typeInto(w, "txtDIVFOB", QStringLiteral("DOL"));
            typeInto(w, "TxtCambio", QStringLiteral("2"));
            typeInto(w, "LbAjInc", QStringLiteral("10"));
            choose(w, "CbCod1", QStringLiteral("15 (a)"));
            typeInto(w, "LbFlete", QStringLiteral("5"));
            // Typed with a leading blank, which takes one of the three characters of the code; the
            // form must show "EU" without it.
            typeInto(w, "txtDIVFLE", QStringLiteral(" EU"));
            typeInto(w, "TxtFlete", QStringLiteral("2"));
            typeInto(w, "LbSeguro", QStringLiteral("1"));
            typeInto(w, "TxtSeguro", QStringLiteral("2"));
            typeInto(w, "LbAjDed", QStringLiteral("2"));
            choose(w, "CbCod2", QStringLiteral("21"));
            typeInto(w, "TxtLImpo", QStringLiteral("Buenos Aires"));
            choose(w, "CboCopias", QStringLiteral("1"));
            key(w, Qt::Key_F12);
            key(w, Qt::Key_Escape);
        });
        QCOMPARE(script.shown().size(), 0);
        QCOMPARE(recorder.documents().size(), 1);
        const printing::PrintedPage& page = recorder.last().pages.first();
        // Amounts have three decimals, rates six, and both have at least two digits before the
        // comma; blanks in front bring them to eleven characters. The blanks are part of the
        // comparison, as they keep the columns aligned.
        const struct {
            const char* key;
            const char* printed;
        } expected[] = {
            {"SC13adc", "DOL"},        {"SC13adi", "    100,000"}, {"SC13at", "  02,000000"},
            {"SC13am", "    200,000"}, {"SC14m", "    200,000"},   {"SC15adi", "     10,000"},
            {"SC15am", "     20,000"}, {"SC19adc", "EU"},          {"SC19am", "     10,000"},
            {"SC19cm", "     02,000"}, {"SC20m", "     32,000"},   {"SC21m", "     04,000"},
            {"SC26m", "     04,000"},  {"SC27m", "    228,000"},   {"SCLIA", "Buenos Aires"}};
        for (const auto& e : expected)
            QCOMPARE(textAt(page, QString::fromLatin1(e.key)), QString::fromLatin1(e.printed));
        // The addition was entered as 15 (a), so the lines of the neighbouring items must stay
        // bare and not show a zero.
        QVERIFY(!itemAt(page, QStringLiteral("SC13bm")));
        QVERIFY(!itemAt(page, QStringLiteral("SC15bm")));
        const printing::PrintedItem* picture = nullptr;
        for (const printing::PrintedItem& item : page.items)
            if (item.kind == printing::PrintedItem::Picture)
                picture = &item;
        QVERIFY(picture);
        QVERIFY(
            picture->pictureFile.endsWith(QStringLiteral("templateimpB.crn"), Qt::CaseInsensitive));
        // The texts are placed against this picture, so a different size would shift every one of
        // them from its box.
        QCOMPARE(picture->rect, QRectF(0, 0, 203, 269));
    }

    // The lines the adjustments bring, by the items chosen for them.
    void backConditionalRows_data() {
        // FOB is 100 and the rate 2 in each row, so box 14 starts from 200. An amount under 13 (b)
        // goes into box 14, 200 + 5 x 2 = 210, while one under the other items counts in box 20.
        QTest::addColumn<QString>("cod1");
        QTest::addColumn<QString>("inc");
        QTest::addColumn<QString>("cod1b");
        QTest::addColumn<QString>("inc2");
        QTest::addColumn<QStringList>("printed");  // key=text
        QTest::addColumn<QStringList>("absent");
        QTest::addColumn<QString>("picture");
        QTest::newRow("13 (b) first")
            << "13 (b)"
            << "5"
            << "15 (a)"
            << "0" << QStringList{"SC13bm=     10,000", "SC14m=    210,000"}
            << QStringList{"SC15am"} << "templateimpB.crn";
        QTest::newRow("13 (b) second counts like the first")
            << "15 (c)"
            << "0"
            << "13 (b)"
            << "5" << QStringList{"SC13bm=     10,000", "SC14m=    210,000"}
            << QStringList{"SC15cm"} << "templateimpB.crn";
        // The first adjustment prints 19 (d) at SC19dt and SC19dm, the second at SC19ddt and
        // SC19ddm. Each row names the other pair as absent, so a mix-up of the two fails.
        QTest::newRow("19 (d) first")
            << "19 (d)"
            << "3"
            << "15 (a)"
            << "0" << QStringList{"SC19=(d) Regalias", "SC19dt=  02,000000", "SC19dm=     06,000"}
            << QStringList{"SC19ddt", "SC19ddm"} << "templateimpBMOR.crn";
        QTest::newRow("19 (d) second keys")
            << "15 (a)"
            << "0"
            << "19 (d)"
            << "4" << QStringList{"SC19ddt=  02,000000", "SC19ddm=     08,000", "SC20m=     08,000"}
            << QStringList{"SC19dt", "SC19dm", "SC15am"} << "templateimpBMOR.crn";
        // The choice of the item alone brings the other picture; the text and the amount of the
        // line wait for an amount above zero.
        QTest::newRow("19 (d) without amount")
            << "19 (d)"
            << "0"
            << "15 (a)"
            << "0" << QStringList{"SC20m=     00,000"} << QStringList{"SC19", "SC19dm"}
            << "templateimpBMOR.crn";
        // Two adjustments on one item add up: (1 + 2) x 2 = 6 in box 20.
        QTest::newRow("both on one item")
            << "17"
            << "1"
            << "17"
            << "2" << QStringList{"SC20m=     06,000"} << QStringList{} << "templateimpB.crn";
    }
    void backConditionalRows() {
        QFETCH(QString, cod1);
        QFETCH(QString, inc);
        QFETCH(QString, cod1b);
        QFETCH(QString, inc2);
        QFETCH(QStringList, printed);
        QFETCH(QStringList, absent);
        QFETCH(QString, picture);
        // The two adjustments' 19 (d) keys share a place on the form; moved apart here, the
        // page tells which key each text went to.
        const QString positions =
            paths::resolve(host::folder() + QStringLiteral("CFG/MENDRIX.INI"));
        ini::writeString(positions, QStringLiteral("IMPO"), QStringLiteral("SC19ddtY"),
                         QStringLiteral("250"));
        ini::writeString(positions, QStringLiteral("IMPO"), QStringLiteral("SC19ddmY"),
                         QStringLiteral("250"));
        ui::DialogScript script;
        // Every row presses the 19 (d) button, also those that do not use the item, so one
        // answered box is expected throughout.
        script.type(QStringLiteral("Regalias"));
        printing::Recorder recorder;
        standalone([&](QWidget* w) {
            child<QPushButton>(w, "Cmd19dText")->click();
            typeInto(w, "LbFob", QStringLiteral("100"));
            typeInto(w, "TxtCambio", QStringLiteral("2"));
            typeInto(w, "LbAjInc", inc);
            choose(w, "CbCod1", cod1);
            typeInto(w, "LbAjInc2", inc2);
            choose(w, "Cbcod1b", cod1b);
            typeInto(w, "LbFlete", QStringLiteral("0"));
            typeInto(w, "LbSeguro", QStringLiteral("0"));
            typeInto(w, "LbAjDed", QStringLiteral("0"));
            choose(w, "CboCopias", QStringLiteral("1"));
            key(w, Qt::Key_F12);
            key(w, Qt::Key_Escape);
        });
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(recorder.documents().size(), 1);
        const printing::PrintedPage& page = recorder.last().pages.first();
        for (const QString& p : printed) {
            // Splits at the first "=" and keeps the rest whole, blanks included, as the padding is
            // part of the expected amount.
            const QString k = p.section(u'=', 0, 0);
            QCOMPARE(textAt(page, k), p.section(u'=', 1));
        }
        for (const QString& k : absent) {
            const printing::PrintedItem* item = itemAt(page, k);
            QVERIFY2(!item, qPrintable(k + QStringLiteral(": ") + (item ? item->text : QString())));
        }
        // The picture is the first item of the page; the texts come after it and so lie over it.
        QVERIFY(page.items.first().pictureFile.endsWith(picture, Qt::CaseInsensitive));
    }

    // The faults of the print, mended: a freight rate typed with a point reads as the FOB
    // rate does; a local amount of ten million or more prints whole; no copies chosen is
    // told and nothing is built; a number the print needs and cannot read is told once.
    void backFaults() {
        ui::DialogScript script;
        printing::Recorder recorder;
        // One OK for each box the steps are meant to raise: two for the missing copies, one for
        // the unreadable amount, one for the empty FOB value.
        for (int i = 0; i < 4; ++i)
            script.answer(ui::vbOK);
        standalone([&](QWidget* w) {
            // 12345678 x 1.5 = 18518517, twelve characters with its decimals and so wider than the
            // usual eleven. Freight adds 10 x 1.5 = 15, which makes 18518532 in box 27.
            typeInto(w, "LbFob", QStringLiteral("12345678"));
            typeInto(w, "LbAjInc", QStringLiteral("0"));
            typeInto(w, "TxtCambio", QStringLiteral("1.5"));
            typeInto(w, "LbFlete", QStringLiteral("10"));
            typeInto(w, "TxtFlete", QStringLiteral("1.5"));
            typeInto(w, "LbSeguro", QStringLiteral("0"));
            typeInto(w, "LbAjDed", QStringLiteral("0"));
            key(w, Qt::Key_F12);  // no copies
            key(w, Qt::Key_F11);
            choose(w, "CboCopias", QStringLiteral("2"));
            key(w, Qt::Key_F12);
            // Each bad value is put right before the next one is tried, so a message can be traced
            // to a single cause. The good print has been made by then.
            typeInto(w, "LbAjInc2", QStringLiteral("x"));
            key(w, Qt::Key_F12);
            typeInto(w, "LbAjInc2", QStringLiteral("0"));
            typeInto(w, "LbFob", QString());
            key(w, Qt::Key_F12);
            key(w, Qt::Key_Escape);
        });
        QCOMPARE(script.shown().size(), 4);
        QCOMPARE(script.shown().at(0).prompt,
                 QStringLiteral("Seleccione el Nro. de Copias a imprimir"));
        QCOMPARE(script.shown().at(1).prompt,
                 QStringLiteral("Seleccione el Nro. de Copias a imprimir"));
        QCOMPARE(script.shown().at(2).prompt,
                 QStringLiteral("[HojaValoracion.Imprimir_B] Nro:13 - Type mismatch"));
        QCOMPARE(script.shown().at(3).prompt, QStringLiteral("El valor FOB debe ser numerico"));
        // Two chosen copies are recorded as two documents. The four refused prints must add none.
        QCOMPARE(recorder.documents().size(), 2);  // two copies of the one good print
        const printing::PrintedPage& page = recorder.documents().first().pages.first();
        QCOMPARE(textAt(page, QStringLiteral("SC13am")), QStringLiteral("18518517,000"));
        QCOMPARE(textAt(page, QStringLiteral("SC19am")), QStringLiteral("     15,000"));
        QCOMPARE(textAt(page, QStringLiteral("SC19at")), QStringLiteral("  01,500000"));
        QCOMPARE(textAt(page, QStringLiteral("SC27m")), QStringLiteral("18518532,000"));
    }

    // The front's conditional rows: box 3 only with both its invoice number and date, the
    // condition of sale as a mark or as the text of "Otros", the S/N marks, the option marks.
    void frontConditionalRows_data() {
        // The steps are alike in each row, apart from the invoice number and the condition. The
        // date, the S for discounts and the text "EXW" are there every time, so an absent key
        // means that the print left the value out.
        QTest::addColumn<QString>("factura");
        QTest::addColumn<QString>("condicion");
        QTest::addColumn<QStringList>("printed");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("invoice whole, FOB")
            << "F-1"
            << "FOB" << QStringList{"SC03A=F-1", "SC03B=01/02/2026", "SC03C=X", "SC05A=X"}
            << QStringList{"SC03D", "SC05B", "SC05C"};
        // Blanks count as no number. With it missing, the date and the discounts mark are left out
        // too, although both were filled in.
        QTest::newRow("no invoice number, CIF")
            << "  "
            << "CIF" << QStringList{"SC05B=X"}
            << QStringList{"SC03A", "SC03B", "SC03C", "SC05A", "SC05C"};
        QTest::newRow("other terms")
            << "F-2"
            << "Otros" << QStringList{"SC05C=EXW"} << QStringList{"SC05A", "SC05B"};
        // With no condition selected the typed text is printed, just as under "Otros".
        QTest::newRow("nothing chosen")
            << "F-3"
            << "" << QStringList{"SC05C=EXW"} << QStringList{"SC05A", "SC05B"};
    }
    void frontConditionalRows() {
        QFETCH(QString, factura);
        QFETCH(QString, condicion);
        QFETCH(QStringList, printed);
        QFETCH(QStringList, absent);
        ui::DialogScript script;
        printing::Recorder recorder;
        standalone([&](QWidget* w) {
            typeInto(w, "TxtFactura", factura);
            typeInto(w, "TxtFecha", QStringLiteral("01/02/2026"));
            choose(w, "ChDescuentos", QStringLiteral("S"));
            choose(w, "cboCONDV", condicion);
            // Typed with blanks on both sides and expected on paper as plain "EXW". In the FOB and
            // CIF rows the text is still there, but must not print.
            typeInto(w, "txtCondV", QStringLiteral("  EXW "));
            choose(w, "Ch9A", QStringLiteral("N"));
            child<QRadioButton>(w, "OpRevendedor")->click();
            choose(w, "CboCopias", QStringLiteral("1"));
            key(w, Qt::Key_F11);
            key(w, Qt::Key_Escape);
        });
        QCOMPARE(script.shown().size(), 0);
        QCOMPARE(recorder.documents().size(), 1);
        const printing::PrintedPage& page = recorder.last().pages.first();
        // Marks that do not depend on the row. Ch9A answered N marks SC09B, the second of the
        // pair, so SC09A is among the absent ones below.
        const QStringList always = {"SC01B=X", "SC02D=X", "SC09B=X"};
        for (const QString& p : printed + always)
            QCOMPARE(textAt(page, p.section(u'=', 0, 0)), p.section(u'=', 1));
        // Box 8 was left unanswered, so neither its S nor its N may be marked.
        for (const QString& k : absent + QStringList{"SC01C", "SC02B", "SC09A", "SC08A", "SC08B"})
            QVERIFY2(!itemAt(page, k), qPrintable(k));
        QVERIFY(page.items.first().pictureFile.endsWith(QStringLiteral("templateimpA.crn"),
                                                        Qt::CaseInsensitive));
        QCOMPARE(page.items.first().rect, QRectF(0, 0, 203, 269));
    }

    // Every box typed to its limit prints inside its place on the form, front and back.
    void everyBoxStaysInside() {
        // The box lengths here are the limits themselves: the test types five characters more and
        // expects the box to stop at this number. Raising a limit means measuring again whether
        // the text still fits.
        const struct {
            const char* box;
            int length;
        } boxes[] = {
            {"LbImportador", 47}, {"LbDomicilio", 45}, {"LbVendedor", 48},     {"Lb2Domiclio", 45},
            {"TxtFactura", 27},   {"TxtFecha", 17},    {"TxtNumero", 27},      {"Txt4Fecha", 17},
            {"TxtLugar", 49},     {"txtCondV", 50},    {"TxtRes", 42},         {"Txt7Numero", 34},
            {"Txt7Fecha", 16},    {"Txt7Disp", 37},    {"TxtLFecha", 61},      {"TxtDecl", 53},
            {"txtFReg", 63},      {"TxtLImpo", 112},   {"txtOtrosAjustes", 32}};
        // The end of each place, in millimetres from the picture's left edge.
        const QMap<QString, double> ends = {
            {"SC01A", 98},  {"SC01F", 98},  {"SC02A", 197}, {"SC02E", 197},     {"SC03A", 58},
            {"SC03B", 100}, {"SC04A", 156}, {"SC04B", 197}, {"SC04C", 197},     {"SC05C", 100},
            {"SC06C", 197}, {"SC07A", 70},  {"SC07B", 110}, {"SC07E", 197},     {"SC12A", 112},
            {"SCIMA", 140}, {"SCIMB", 140}, {"SCLIA", 198}, {"SC15bbdesc", 76}, {"SC19", 76}};
        ui::DialogScript script;
        script.type(QString(40, u'W'));  // the 19 (d) box answered past its place
        printing::Recorder recorder;
        standalone([&](QWidget* w) {
            for (const auto& b : boxes) {
                // W is among the widest letters, so a place that holds a row of them holds
                // ordinary text of that length.
                typeInto(w, b.box, QString(b.length + 5, u'W'));
                QCOMPARE(text(w, b.box).size(), b.length);
            }
            // Amounts are filled with nines to be as wide as they can get once multiplied and
            // printed in their columns.
            for (const char* amount : {"LbFob", "LbAjInc", "LbAjInc2", "LbAjDed", "LbFlete",
                                       "LbSeguro", "txtOtrosAjustesValor"})
                typeInto(w, amount, QString(14, u'9'));
            for (const char* rate : {"TxtCambio", "TxtFlete", "TxtSeguro"})
                typeInto(w, rate, QStringLiteral("1,00000000000"));
            for (const char* code : {"txtDIVFOB", "txtDIVFLE", "txtDIVSEG"})
                typeInto(w, code, QStringLiteral("WWWW"));
            QString box11;
            // Four full lines are 352 letters, more than the box takes. It stops at 320
            // characters, with each line break counting as the two of "\r\n".
            for (int line = 0; line < 4; ++line)
                box11 += QString(88, u'W') + (line < 3 ? QStringLiteral("\n") : QString());
            typeInto(w, "Txt_p11", box11);
            QCOMPARE(text(w, "Txt_p11").size(), 320);
            // These choices are what makes the optional texts print: "Otros" for the terms typed,
            // 15(b)B for the other adjustment and 19 (d) for its description. Without them their
            // places would be empty and go unmeasured.
            choose(w, "cboCONDV", QStringLiteral("Otros"));
            choose(w, "cboCodOtrosAjustes", QStringLiteral("15(b)B"));
            choose(w, "CbCod1", QStringLiteral("19 (d)"));
            choose(w, "Cbcod1b", QStringLiteral("16 (b)"));
            choose(w, "CbCod2", QStringLiteral("25"));
            child<QPushButton>(w, "Cmd19dText")->click();
            choose(w, "CboCopias", QStringLiteral("1"));
            // Front first, then back. The checks below rely on that order when they take the first
            // document as the front and the last as the back.
            key(w, Qt::Key_F11);
            key(w, Qt::Key_F12);
            key(w, Qt::Key_Escape);
        });
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(recorder.documents().size(), 2);
        int checked = 0;
        for (const printing::PrintedDocument& doc : recorder.documents()) {
            const printing::PrintedPage& page = doc.pages.first();
            for (auto it = ends.begin(); it != ends.end(); ++it) {
                const printing::PrintedItem* item = itemAt(page, it.key());
                // A key belongs to one side of the form, so it is normal not to find it on the
                // other. A text printed on neither side is caught by the count after the loop.
                if (!item)
                    continue;
                ++checked;
                QVERIFY2(item->rect.right() <= it.value(),
                         qPrintable(QStringLiteral("%1 \"%2\" ends at %3, its place at %4")
                                        .arg(it.key(), item->text)
                                        .arg(item->rect.right())
                                        .arg(it.value())));
            }
            for (const printing::PrintedItem& item : page.items) {
                if (item.kind != printing::PrintedItem::Text)
                    continue;
                QVERIFY2(item.rect.right() <= 199, qPrintable(item.text));
                // The back's columns: the foreign amount, the rate and the local amount each
                // end before the next column starts.
                const double x = item.rect.left();
                // The column is told by the left edge: a text starting at 100 lies between 95 and
                // 126 and must end by 124. Those starting before 79 or from 158 on just have the
                // page's limit of 199.
                const double end = x >= 158   ? 199
                                   : x >= 126 ? 154
                                   : x >= 95  ? 124
                                   : x >= 79  ? 92
                                              : 199;
                // The front has no such columns, so it is left out by comparing the page's address
                // with that of the first document's page.
                if (&page != &recorder.documents().first().pages.first())
                    QVERIFY2(item.rect.right() <= end, qPrintable(item.text));
            }
        }
        // As many texts measured as places listed: with fewer, some text was not printed and its
        // place not checked.
        QCOMPARE(checked, ends.size());
        // 40 letters were answered, 33 are printed after the prefix, so the text is cut to 37
        // characters in all.
        QCOMPARE(textAt(recorder.documents().last().pages.first(), QStringLiteral("SC19")),
                 QStringLiteral("(d) ") + QString(33, u'W'));
        for (int line = 0; line < 4; ++line)
            QVERIFY(itemAt(recorder.documents().first().pages.first(),
                           QStringLiteral("SC11L%1").arg(line))
                        ->rect.right() <= 197);
    }

    // The front and the back printed to PDF files, each carrying its texts; their pictures
    // kept for looking when screenshots are asked for.
    void printsToPdf() {
        ui::DialogScript script;
        // Serves just as a sign that the steps ran. The sheet is closed by the time it is checked,
        // so the pointer must not be followed.
        QWidget* seen = nullptr;
        QStringList layout;
        standalone([&](QWidget* w) {
            seen = w;
            typeInto(w, "LbImportador", QStringLiteral("CALZADOS PAMPEANOS S.A."));
            typeInto(w, "LbDomicilio", QStringLiteral("Ruta 5 Km 142, Chivilcoy"));
            typeInto(w, "LbVendedor", QStringLiteral("CALCADOS SERRA GAUCHA LTDA."));
            typeInto(w, "TxtFactura", QStringLiteral("0004-00012345"));
            typeInto(w, "TxtFecha", QStringLiteral("12/03/2026"));
            choose(w, "ChDescuentos", QStringLiteral("N"));
            choose(w, "cboCONDV", QStringLiteral("FOB"));
            for (const char* c : {"Ch8A", "Ch8B", "Ch8C", "Ch9A", "Ch9B", "Ch10A", "Ch10B"})
                choose(w, c, QStringLiteral("N"));
            typeInto(w, "Txt_p11", QStringLiteral("Mercaderia usada.\nSin observaciones."));
            typeInto(w, "TxtLFecha", QStringLiteral("Buenos Aires, 14/03/2026"));
            typeInto(w, "LbFob", QStringLiteral("64000"));
            typeInto(w, "txtDIVFOB", QStringLiteral("DOL"));
            typeInto(w, "TxtCambio", QStringLiteral("1045,5"));
            typeInto(w, "LbAjInc", QStringLiteral("0"));
            typeInto(w, "LbFlete", QStringLiteral("3500"));
            typeInto(w, "txtDIVFLE", QStringLiteral("DOL"));
            typeInto(w, "TxtFlete", QStringLiteral("1045,5"));
            typeInto(w, "LbSeguro", QStringLiteral("320"));
            typeInto(w, "txtDIVSEG", QStringLiteral("DOL"));
            typeInto(w, "TxtSeguro", QStringLiteral("1045,5"));
            typeInto(w, "LbAjDed", QStringLiteral("0"));
            typeInto(w, "TxtLImpo", QStringLiteral("Buenos Aires"));
            choose(w, "CboCopias", QStringLiteral("1"));
            // Measured while the sheet is open and filled, but judged after it has closed, so that
            // a layout problem does not keep the prints from being made.
            layout = LayoutCheck().problems(w);
            testing::saveScreenshot(w, QStringLiteral("mendrix-FrmHVal"));
            key(w, Qt::Key_F11);
            key(w, Qt::Key_F12);
            key(w, Qt::Key_Escape);
        });
        QVERIFY(seen);
        QVERIFY2(layout.isEmpty(), qPrintable(layout.join(u'\n')));
        QCOMPARE(script.shown().size(), 0);
        const QStringList pdfs = pdfprobe::files(fixture_->env().pdfDir());
        // No recorder here: each side goes to the PDF printer and makes a file of its own.
        QCOMPARE(pdfs.size(), 2);
        QStringList words;
        for (const QString& pdf : pdfs)
            for (const pdfprobe::Word& word : pdfprobe::words(pdf))
                words << word.text;
        // Text is looked up word by word, as the probe splits it. The amount is the FOB value in
        // local money, 64000 x 1045,5 = 66912000, and stands for the back; the goods' description
        // stands for the front.
        for (const char* w : {"CALZADOS", "0004-00012345", "Mercaderia", "66912000,000", "Buenos"})
            QVERIFY2(words.contains(QString::fromLatin1(w)), w);
        // pdftoppm has to be installed just for runs that ask for pictures, and its result decides
        // nothing in the test.
        if (!qEnvironmentVariableIsEmpty("COMEX_SCREENSHOTS")) {
            QDir().mkpath(QStringLiteral(COMEX_TEST_SCREENSHOT_DIR));
            for (int i = 0; i < pdfs.size(); ++i)
                pdfprobe::run(
                    QStringLiteral("pdftoppm"),
                    {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                     QStringLiteral("-singlefile"), pdfs.at(i),
                     QStringLiteral(COMEX_TEST_SCREENSHOT_DIR "/mendrix-print-%1").arg(i)});
        }
    }

    // Two stations calibrating one file: while this window is open another station writes one
    // position; this one's F11 then keeps it, or refuses when both changed the same position.
    void calibrationTwoStations_data() {
        QTest::addColumn<QString>("theirBox");
        QTest::addColumn<QString>("myBox");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("other positions") << "Txt_sc02aX"
                                         << "Txt_sc01aX"
                                         << "Se ha guardado con exito la configuracion";
        QTest::newRow("same position") << "Txt_sc01aX"
                                       << "Txt_sc01aX" << kChangedElsewhere;
    }
    void calibrationTwoStations() {
        QFETCH(QString, theirBox);
        QFETCH(QString, myBox);
        QFETCH(QString, prompt);
        const QString file = paths::resolve(host::folder() + QStringLiteral("CFG/MENDRIX.INI"));
        // The key is the box's name without its first four characters, in capitals: "Txt_sc02aX"
        // gives "SC02AX".
        const auto stored = [&](const QString& box) {
            return ini::readString(file, QStringLiteral("IMPO"), box.mid(4).toUpper());
        };
        QStringList said;
        ui::DialogScript script;
        script.answer(ui::vbOK);
        standalone([&](QWidget* w) {
            // The calibration window opens from the button, so its steps are registered before the
            // click, inside those of the sheet.
            onShown("Frm_CalibraMendrix", [&](QWidget* c) {
                OtherProgram station(kStation,
                                     {QStringLiteral("calibration"), host::folderSetting(),
                                      QStringLiteral("-"), theirBox, QStringLiteral("50")});
                // The other station writes 50 after this window has read its positions, and before
                // 30 is typed here.
                QVERIFY2(station.finish(60000) == 0,
                         qPrintable(station.errors() + station.lines().join(u'|')));
                said = station.lines();
                typeInto(c, qPrintable(myBox), QStringLiteral("30"));
                key(c, Qt::Key_F11);
                key(c, Qt::Key_Escape);
            });
            child<QPushButton>(w, "Cmd_Calibrar")->click();
            key(w, Qt::Key_Escape);
        });
        QCOMPARE(said, QStringList{QStringLiteral("Se ha guardado con exito la configuracion")});
        // One box in both rows. After a refusal Esc leaves at once, without the question that the
        // sheet asks.
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.last().prompt, prompt);
        // In the row with one position for both, the 50 written first must survive the refused 30.
        QCOMPARE(stored(theirBox), QStringLiteral("50"));
        if (myBox != theirBox)
            QCOMPARE(stored(myBox), QStringLiteral("30"));
    }

    // The calibration window: the positions of INIPath's file, a point read as the locale's
    // mark; F11 writes the boxes changed as typed and says so, the print then reads them; Esc
    // leaves without writing; Ctrl+Shift+C does not close it.
    void calibration() {
        const QString file = paths::resolve(host::folder() + QStringLiteral("CFG/MENDRIX.INI"));
        // Stored with a point although the locale uses a comma, so the window has to turn it into
        // "12,5" before showing it.
        ini::writeString(file, QStringLiteral("IMPO"), QStringLiteral("SC01AX"),
                         QStringLiteral("12.5"));
        const auto steps = [&](QWidget* c) {
            QCOMPARE(text(c, "Txt_sc01aX"), QStringLiteral("12,5"));
            QCOMPARE(text(c, "Txt_sc12aY"), QStringLiteral("207"));
            const QStringList problems = LayoutCheck().problems(c);
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
            testing::saveScreenshot(c, QStringLiteral("mendrix-Frm_CalibraMendrix"));
            typeInto(c, "Txt_sc01aX", QStringLiteral("20,5"));
            // F11 writes what was typed without judging it, so a text that is no number reaches
            // the file.
            typeInto(c, "Txt_sc01aY", QStringLiteral("abc"));
            key(c, Qt::Key_F11);
            // Typed after F11 and left behind by Esc. The file must still hold 114 for this
            // position, not 99.
            typeInto(c, "Txt_sc02aX", QStringLiteral("99"));
            key(c, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
            QVERIFY(c->isVisible());
        };
        ui::DialogScript script;
        script.answer(ui::vbOK);
        printing::Recorder recorder;
        standalone([&](QWidget* w) {
            onShown("Frm_CalibraMendrix", [&](QWidget* c) {
                // A check that fails in the steps returns from them alone, so the Esc below is
                // still pressed and the click that opened the window can return.
                [&] { steps(c); }();
                if (c->isVisible())
                    key(c, Qt::Key_Escape);
            });
            child<QPushButton>(w, "Cmd_Calibrar")->click();
            typeInto(w, "LbImportador", QStringLiteral("IMPORTADOR"));
            choose(w, "CboCopias", QStringLiteral("1"));
            // Printed after the calibration from the same sheet, so the print must read the
            // positions anew and not use those it had before.
            key(w, Qt::Key_F11);
            key(w, Qt::Key_Escape);
        });
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.last().prompt, QStringLiteral("Se ha guardado con exito la configuracion"));
        QCOMPARE(ini::readString(file, QStringLiteral("IMPO"), QStringLiteral("SC01AX")), "20,5");
        QCOMPARE(ini::readString(file, QStringLiteral("IMPO"), QStringLiteral("SC01AY")), "abc");
        QCOMPARE(ini::readString(file, QStringLiteral("IMPO"), QStringLiteral("SC02AX")), "114");
        // Looked up by its text: placeOf cannot read "20,5" and would search at 0.
        const printing::PrintedItem* item =
            printing::Recorder::find(recorder.last().pages.first(), QStringLiteral("IMPORTADOR"));
        QVERIFY(item);
        // 20.5 lies halfway and goes to the even 20, not to 21. The unreadable "abc" counts as 0.
        QCOMPARE(item->rect.topLeft(), QPointF(20, 0));  // 20.5 to the even millimetre
    }
};

// Supplies main with a QApplication, which the widgets need. The moc file is included after it
// because the class with Q_OBJECT is declared in this source and not in a header.
QTEST_MAIN(TestMendrixComponent)
#include "tst_MendrixComponent.moc"
