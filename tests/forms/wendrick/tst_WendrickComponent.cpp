// The SENASA declaration as the launcher reaches it: created by identifier, handed the
// launcher's output folder, its data-set picker and declaration window driven from the
// keyboard, its data sets read back as another program reads INI files, its page recorded.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QtTest/QTest>

#include "ComponentFixture.h"
#include "LayoutCheck.h"
#include "PdfProbe.h"
#include "PireldaDriver.h"
#include "TestHelpers.h"
#include "host/HostSetup.h"
#include "ini/Ini.h"
#include "paths/Paths.h"
#include "printing/Printers.h"
#include "printing/Recorder.h"
#include "ui/DialogScript.h"
#include "ui/Form.h"
#include "ui/MsgBox.h"

using automation::Object;
using pireldadriver::child;
using pireldadriver::key;
using pireldadriver::onShown;

namespace {

// Kept in Windows form: the component receives it unchanged as its "Ubicación", while the helpers
// below pass it through paths::resolve before they touch the disk.
const QString kSalida = QStringLiteral("C:\\Formularios\\out");

// The component adds a folder "out" of its own below the output folder, so with kSalida the data
// sets lie in C:\Formularios\out\out.
QString carpetaDatos() {
    return paths::resolve(kSalida + QStringLiteral("\\out"));
}
// Takes the name as the picker lists it, without extension: "Uno" gives Uno.dat in the data
// folder.
QString archivo(const QString& nombre) {
    return carpetaDatos() + u'/' + nombre + QStringLiteral(".dat");
}
// The settings below the output folder. The host folder has a file of nearly the same path, which
// impresion() writes separately.
QString configuracion() {
    return paths::resolve(kSalida + QStringLiteral("\\CFG\\Wendrick.ini"));
}
QStringList nombres(QWidget* picker) {
    QStringList list;
    auto* lista = child<QListWidget>(picker, "List1");
    for (int i = 0; i < lista->count(); ++i)
        list << lista->item(i)->text();
    return list;
}
// Goes through key events, so the box's typing limits and handlers take part as they would for a
// clerk. Delete comes first, so an empty `text` leaves the box empty instead of leaving its old
// content.
void escribir(QWidget* w, const char* name, const QString& text) {
    auto* box = child<QLineEdit>(w, name);
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}
// Opens the picker's data set `nombre` with the keys.
void elegir(QWidget* picker, const QString& nombre) {
    // Starts from the first row and walks down. `nombre` must already be in the list, spelt
    // exactly so, because the loop ends on a match.
    auto* lista = child<QListWidget>(picker, "List1");
    lista->setFocus();
    QTest::keyClick(lista, Qt::Key_Home);
    while (lista->currentItem()->text() != nombre)
        QTest::keyClick(lista, Qt::Key_Down);
    QTest::keyClick(lista, Qt::Key_Return);
}

// The page's text item whose top-left corner is at (x, y) millimetres, or null.
const printing::PrintedItem* textoEn(const printing::PrintedPage& page, double x, double y) {
    // Positions are doubles in millimetres, so they are compared within 0.01 and not for equality.
    // When several texts share a corner, the first one recorded is returned.
    for (const printing::PrintedItem& item : page.items)
        if (item.kind == printing::PrintedItem::Text && qAbs(item.rect.left() - x) < 0.01 &&
            qAbs(item.rect.top() - y) < 0.01)
            return &item;
    // Tests also use null as a result in itself: it shows that a place on the form was left
    // without text.
    return nullptr;
}
double coord(const char* key) {
    return ini::readString(configuracion(), QStringLiteral("COORD"), QString::fromLatin1(key))
        .toDouble();
}

}  // namespace

// Each test queues what the dialogs will be answered in a DialogScript, drives the windows through
// mostrar(), and then compares the files or the recorded pages. The handlers run inside mostrar(),
// so the locals they capture by reference are filled in by the time it returns.
class TestWendrickComponent : public QObject {
    Q_OBJECT
    std::unique_ptr<ComponentFixture> fixture_;

    // Font size 8 matters to cajasLlenas(), which works out how many characters fit from the width
    // of an 8-point character. The output folder has to be set before Mostrar, which refuses to
    // start without one.
    Object aplicacion() {
        Object o = fixture_->create(QStringLiteral("Wendrick.Aplicacion"));
        o.let(QStringLiteral("TamañoFuente"), 8);
        o.let(QStringLiteral("Impresora"), QStringLiteral("PDF"));
        o.let(QStringLiteral("Ubicación"), kSalida);
        return o;
    }
    // Mostrar with the picker answered by `picker` and, when it opens a data set, the
    // declaration window by `main`.
    void mostrar(std::function<void(QWidget*)> picker, std::function<void(QWidget*)> main = {}) {
        // Both handlers are registered ahead of the window they wait for: the picker's before
        // Mostrar is called, the declaration's before `picker` runs, since choosing a data set
        // there is what opens it.
        Object o = aplicacion();
        onShown("frmSEL", [picker, main](QWidget* w) {
            if (main)
                onShown("frmMain", [main](QWidget* m) {
                    main(m);
                    // A handler may leave its window open. It is unloaded here so that Mostrar can
                    // come to its end and the test can go on.
                    if (m->isVisible())
                        qobject_cast<ui::Form*>(m)->Unload();
                });
            picker(w);
            // Closes a picker in which nothing was chosen, for example after a test that just
            // creates names with Insert.
            if (w->isVisible())
                key(w, Qt::Key_Escape);
        });
        o.call(QStringLiteral("Mostrar"));
    }

private Q_SLOTS:
    void init() {
        // QtTest runs init() before each test function and before each data row. The rows of
        // nuevosNombres() rely on that: they compare the whole data folder, so a file left by the
        // row before would fail them.
        fixture_ = std::make_unique<ComponentFixture>(u',');
        QVERIFY2(fixture_->ready(), qPrintable(fixture_->problems().join(u'\n')));
    }
    // Ends the old fixture before init() builds the next. Without it, the assignment there would
    // construct the new one while the old one was still alive.
    void cleanup() { fixture_.reset(); }

    // Names as typed: what cannot be part of a file name becomes a blank, so the file stays in
    // "out"; a name already there in other capitals and a name of blanks create nothing.
    void nuevosNombres_data() {
        // `typed` goes into the name prompt, `list` is what the picker must show afterwards, and
        // `box` is the message expected, empty when there should be none.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QString>("box");
        QTest::newRow("slash and colon") << "a/b:c" << QStringList{"a b c"} << QString();
        // The backslash becomes a blank and the dots stay, so the result is a plain file name, "..
        // x", and no longer a path to the parent folder.
        QTest::newRow("up a folder") << "..\\x" << QStringList{".. x"} << QString();
        QTest::newRow("blanks") << "   " << QStringList() << QString();
        // Six characters that are all blanks once the symbols are replaced, so it ends like the
        // row before: no data set and no message.
        QTest::newRow("only symbols") << " /:*? " << QStringList() << QString();
        QTest::newRow("other capitals")
            << "prueba" << QStringList{"Prueba"} << QStringLiteral("Este nombre ya existe");
    }
    void nuevosNombres() {
        QFETCH(QString, typed);
        QFETCH(QStringList, list);
        QFETCH(QString, box);
        ui::DialogScript script;
        // This row needs a name to collide with, so a first run of the picker creates "Prueba"
        // before "prueba" is typed in the second.
        if (QString(QTest::currentDataTag()) == QLatin1String("other capitals")) {
            script.type(QStringLiteral("Prueba"));
            mostrar([](QWidget* w) { key(w, Qt::Key_Insert); });
        }
        script.type(typed);
        // The answer is queued after the name because the message comes after the prompt. It is
        // queued just for the row that expects a message, or pending() would not be 0 at the end.
        if (!box.isEmpty())
            script.answer(ui::vbOK);
        QStringList shown;
        mostrar([&shown](QWidget* w) {
            key(w, Qt::Key_Insert);
            // Read while the picker is still open; mostrar() closes it as soon as this handler
            // returns.
            shown = nombres(w);
        });
        QCOMPARE(shown, list);
        // Compares the complete listing, hidden files included, so a stray or temporary file fails
        // the test as much as a missing one.
        QCOMPARE(
            QDir(carpetaDatos()).entryList(QDir::Files | QDir::Hidden),
            list.isEmpty() ? QStringList() : QStringList{list.first() + QStringLiteral(".dat")});
        if (!box.isEmpty()) {
            QCOMPARE(script.last().prompt, box);
            QCOMPARE(script.last().icon, int(ui::vbCritical));
        }
        // An answer left in the script means that a dialog the test expected did not appear.
        QCOMPARE(script.pending(), 0);
    }

    // Every field typed is written under its key in the table's order; a tick only for "S",
    // a small "s" loading cleared; a new (empty) data set loads blank.
    void idaYVuelta() {
        ui::DialogScript script;
        script.type(QStringLiteral("Uno"));
        mostrar(
            [](QWidget* w) {
                key(w, Qt::Key_Insert);
                elegir(w, QStringLiteral("Uno"));
            },
            [](QWidget* m) {
                // txtDESPX is left out because its value lives in the COORD section of the
                // settings and not in the data set, as the "despx" case of impresion() shows. A
                // new data set therefore need not leave it empty.
                for (QLineEdit* box : m->findChildren<QLineEdit*>())
                    if (box->objectName() != QLatin1String("txtDESPX") &&
                        box->objectName() != QLatin1String("txtDESPY"))
                        QCOMPARE(box->text(), QString());
                QVERIFY(!child<QRadioButton>(m, "OptRes_Si")->isChecked());
                QCOMPARE(child<QComboBox>(m, "cboCopias")->currentText(), QStringLiteral("4"));
                escribir(m, "IMPNombre", QStringLiteral("Maderera del Sur SA"));
                escribir(m, "txtDAT3H", QStringLiteral("Ruta 9 km 12"));
                // Six characters typed into a box that keeps four: the file must hold "2026",
                // checked below.
                escribir(m, "txtFYear", QStringLiteral("202612"));
                child<QCheckBox>(m, "EMBcboCaja")->setFocus();
                // Keys go to whichever widget has the focus. Space ticks the box, and Return must
                // then move on to the quantity box beside it instead of acting on the tick.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QCOMPARE(QApplication::focusWidget()->objectName(),
                         QStringLiteral("EMBtxtCarretelCantidad"));
                child<QRadioButton>(m, "OptRes_Si")->setChecked(true);
                // F11 saves and leaves the window open; mostrar() unloads it afterwards.
                key(m, Qt::Key_F11);
            });
        const QString file = archivo(QStringLiteral("Uno"));
        QCOMPARE(ini::readString(file, QStringLiteral("DATOS"), QStringLiteral("1a")),
                 QStringLiteral("Maderera del Sur SA"));
        QCOMPARE(ini::readString(file, QStringLiteral("DATOS"), QStringLiteral("3h")),
                 QStringLiteral("Ruta 9 km 12"));
        QCOMPARE(ini::readString(file, QStringLiteral("DATOS"), QStringLiteral("4year")),
                 QStringLiteral("2026"));
        QCOMPARE(ini::readString(file, QStringLiteral("DATOS"), QStringLiteral("4caja")),
                 QStringLiteral("S"));
        // A box left unticked is written as "N" in a new data set, not left out, which is why the
        // file has all its keys after the first save.
        QCOMPARE(ini::readString(file, QStringLiteral("DATOS"), QStringLiteral("4pallet")),
                 QStringLiteral("N"));
        QCOMPARE(ini::readString(file, QStringLiteral("DATOS"), QStringLiteral("Oresol")),
                 QStringLiteral("S"));
        const QStringList keys = ini::readKeys(file, QStringLiteral("DATOS"));
        // The number and order of the keys are fixed for the other programs that read the file.
        // 4pallet sits at index 20, after as many keys as there are boxes ahead of the pallet row
        // in cajasLlenas(): 6 + 6 + 8.
        QCOMPARE(keys.size(), 44);
        QCOMPARE(keys.first(), QStringLiteral("1a"));
        QCOMPARE(keys.at(20), QStringLiteral("4pallet"));
        QCOMPARE(keys.last(), QStringLiteral("Aclar"));

        // A key the clerk did not change stays as stored: F11 over untouched boxes writes
        // nothing, and a later save writes only the box typed over.
        QVERIFY(ini::writeString(file, QStringLiteral("DATOS"), QStringLiteral("4caja"),
                                 QStringLiteral("s")));
        // The raw bytes are kept, so even a save that rewrote the same values in another layout
        // would be noticed.
        QFile stored(file);
        QVERIFY(stored.open(QIODevice::ReadOnly));
        const QByteArray before = stored.readAll();
        stored.close();
        QByteArray untouched;
        mostrar([](QWidget* w) { elegir(w, QStringLiteral("Uno")); },
                [&](QWidget* m) {
                    QCOMPARE(child<QLineEdit>(m, "IMPNombre")->text(),
                             QStringLiteral("Maderera del Sur SA"));
                    // The "s" written above loads as unticked, since a capital "S" alone counts as
                    // a tick.
                    QVERIFY(!child<QCheckBox>(m, "EMBcboCaja")->isChecked());
                    QVERIFY(child<QRadioButton>(m, "OptRes_Si")->isChecked());
                    key(m, Qt::Key_F11);
                    // Read between the two saves, while the window is still open: `untouched` must
                    // show the effect of the first F11 alone.
                    QVERIFY(stored.open(QIODevice::ReadOnly));
                    untouched = stored.readAll();
                    stored.close();
                    escribir(m, "IMPNombre", QStringLiteral("Maderera del Norte SA"));
                    key(m, Qt::Key_F11);
                });
        QCOMPARE(untouched, before);
        // The window showed this box unticked, so a save that wrote every box would have turned
        // "s" into "N". That it is still "s" shows that just the changed key was written.
        QCOMPARE(ini::readString(file, QStringLiteral("DATOS"), QStringLiteral("4caja")),
                 QStringLiteral("s"));
        QCOMPARE(ini::readString(file, QStringLiteral("DATOS"), QStringLiteral("1a")),
                 QStringLiteral("Maderera del Norte SA"));
    }

    // Esc in the picker at start closes the component without showing the declaration; Esc in
    // the picker of F6 keeps the data set and what the window shows; Delete removes the chosen
    // data set unasked, a read-only one too.
    void selector() {
        // Mostrar comes back by itself: the declaration closes on its first activation.
        mostrar([](QWidget* w) { key(w, Qt::Key_Escape); });
        // A window that exists but is hidden is accepted; what must not be there is a visible
        // declaration.
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY(!(w->objectName() == QLatin1String("frmMain") && w->isVisible()));

        ui::DialogScript script;
        // The two Insert keys below take these names in this order.
        script.type(QStringLiteral("Dos")).type(QStringLiteral("Tres"));
        mostrar(
            [](QWidget* w) {
                key(w, Qt::Key_Insert);
                key(w, Qt::Key_Insert);
                elegir(w, QStringLiteral("Dos"));
            },
            [](QWidget* m) {
                escribir(m, "IMPNombre", QStringLiteral("sin guardar"));
                // Registered before F6 is pressed, so that it is in place for the picker which
                // that key opens.
                onShown("frmSEL", [](QWidget* w) { key(w, Qt::Key_Escape); });
                key(m, Qt::Key_F6);
                QVERIFY(m->isVisible());
                QCOMPARE(child<QLineEdit>(m, "IMPNombre")->text(), QStringLiteral("sin guardar"));
                // Cancelling must also leave the window tied to "Dos": this save has to land in
                // that file, as checked after the run.
                key(m, Qt::Key_F11);
            });
        QCOMPARE(ini::readString(archivo(QStringLiteral("Dos")), QStringLiteral("DATOS"),
                                 QStringLiteral("1a")),
                 QStringLiteral("sin guardar"));
        // Leaves the owner with reading alone. Windows refuses to delete a read-only file as it
        // stands, so the component has to deal with that before removing it.
        QFile(archivo(QStringLiteral("Tres"))).setPermissions(QFile::ReadOwner);
        QStringList left;
        mostrar([&left](QWidget* w) {
            auto* lista = child<QListWidget>(w, "List1");
            lista->setFocus();
            // Selects the row without Return, which would open the data set instead of leaving it
            // chosen for Delete.
            lista->setCurrentRow(nombres(w).indexOf(QStringLiteral("Tres")));
            QTest::keyClick(lista, Qt::Key_Delete);
            left = nombres(w);
        });
        QCOMPARE(left, QStringList{QStringLiteral("Dos")});
        QVERIFY(!QFile::exists(archivo(QStringLiteral("Tres"))));
        QCOMPARE(script.pending(), 0);
    }

    // Without an output folder nothing is shown and nothing lands at the root of the drive.
    void sinCarpeta() {
        // Created directly and not through aplicacion(), which would set the output folder. No
        // window handler is registered, since a message is all that should appear.
        Object o = fixture_->create(QStringLiteral("Wendrick.Aplicacion"));
        o.let(QStringLiteral("Ubicación"), QString());
        ui::DialogScript script;
        script.answer(ui::vbOK);
        o.call(QStringLiteral("Mostrar"));
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.last().icon, int(ui::vbCritical));
        // With nothing in front of it, the component's own "\out" would point to the root of the
        // drive.
        QVERIFY(!QFileInfo::exists(paths::resolve(QStringLiteral("C:\\out"))));
    }

    // The page as F12 builds it, on the recording back end: each case changes the settings or
    // the window, prints with the copies chosen and looks at what was recorded and told.
    void impresion_data() {
        // `caso` is what the test branches on; the row titles are for the report. "marcas" and
        // "una" have no branch of their own and run the plain case: OptRes_No chosen, one copy.
        QTest::addColumn<QString>("caso");
        QTest::newRow("marks ticked and not") << "marcas";
        QTest::newRow("neither option") << "ninguna";
        QTest::newRow("no 1ax") << "sin1ax";
        QTest::newRow("no 1bx") << "sin1bx";
        QTest::newRow("DESPX abc") << "despx";
        QTest::newRow("host value with point") << "punto";
        QTest::newRow("host value with comma") << "coma";
        QTest::newRow("one copy") << "una";
        QTest::newRow("four copies") << "cuatro";
    }
    void impresion() {
        QFETCH(QString, caso);
        const QString cfg = configuracion();
        // The component reads from both this file and `cfg`. HojaYOffset is set here, the other
        // settings in `cfg`.
        const QString hostIni =
            paths::resolve(host::folder() + QStringLiteral("CFG\\Wendrick.INI"));
        // Both offsets are added to each place on the page, so the checks below look for texts at
        // 3 + x and 4 + y. Different values make a mix-up of the two axes visible.
        QVERIFY(ini::writeString(cfg, QStringLiteral("PRINTER"), QStringLiteral("XOffset"),
                                 QStringLiteral("3")));
        QVERIFY(ini::writeString(cfg, QStringLiteral("PRINTER"), QStringLiteral("YOffset"),
                                 QStringLiteral("4")));
        if (caso == QLatin1String("sin1ax")) {
            // With both coordinates gone the name still prints, at 0 plus the offsets, that is (3,
            // 4). Compare the next case, where half a pair is missing.
            QVERIFY(ini::deleteKey(cfg, QStringLiteral("COORD"), QStringLiteral("1ax")));
            QVERIFY(ini::deleteKey(cfg, QStringLiteral("COORD"), QStringLiteral("1ay")));
        }
        // The y coordinate stays. A pair with one half missing is an error: a message is shown and
        // nothing is printed.
        if (caso == QLatin1String("sin1bx"))
            QVERIFY(ini::deleteKey(cfg, QStringLiteral("COORD"), QStringLiteral("1bx")));
        if (caso == QLatin1String("punto") || caso == QLatin1String("coma"))
            QVERIFY(ini::writeString(
                hostIni, QStringLiteral("PRINTER"), QStringLiteral("HojaYOffset"),
                caso == QLatin1String("punto") ? QStringLiteral("4.4") : QStringLiteral("4,4")));
        // This key gives the size of the mark found at 4ex, which is checked for 11 points below.
        QVERIFY(ini::writeString(cfg, QStringLiteral("SIZE"), QStringLiteral("4dx"),
                                 QStringLiteral("11")));
        const int copias = caso == QLatin1String("cuatro") ? 4 : 1;

        ui::DialogScript script;
        script.type(QStringLiteral("Impreso"));
        if (caso == QLatin1String("sin1bx"))
            script.answer(ui::vbOK);
        // Has to exist before Mostrar runs, so that F12 prints into it.
        printing::Recorder recorder;
        mostrar(
            [](QWidget* w) {
                key(w, Qt::Key_Insert);
                elegir(w, QStringLiteral("Impreso"));
            },
            [&](QWidget* m) {
                escribir(m, "IMPNombre", QStringLiteral("Maderera del Sur"));
                escribir(m, "IMPDireccion", QStringLiteral("Calle 1"));
                child<QCheckBox>(m, "EMBcboPallet")->setChecked(true);
                // With neither option chosen the page must come out as with OptRes_No: the mark at
                // 4s1 is expected in both cases.
                if (caso != QLatin1String("ninguna"))
                    child<QRadioButton>(m, "OptRes_No")->setChecked(true);
                if (caso == QLatin1String("despx"))
                    escribir(m, "txtDESPX", QStringLiteral("abc"));
                auto* combo = child<QComboBox>(m, "cboCopias");
                combo->setCurrentIndex(combo->findText(QString::number(copias)));
                // Arranged before F12, which brings up the print dialog. The case with 1bx missing
                // fails before it prints, so no dialog is awaited there.
                if (caso != QLatin1String("sin1bx"))
                    pireldadriver::acceptPrintDialog(printing::pdfPrinterName());
                key(m, Qt::Key_F12);
            });
        QCOMPARE(script.pending(), 0);
        // Leaves early because there is no document whose pages could be examined.
        if (caso == QLatin1String("sin1bx")) {
            QCOMPARE(recorder.documents().size(), 0);
            QVERIFY2(script.last().prompt.contains(QStringLiteral("\r\nLinea:200\r\n seccion "
                                                                  "[Wendrick.lpImprimir]::")),
                     qPrintable(script.last().prompt));
            QCOMPARE(script.last().icon, int(ui::vbCritical));
            return;
        }
        QCOMPARE(script.shown().size(), 1);  // the name typed, nothing else
        // Copies are separate documents, not one document with a copy count: "cuatro" must record
        // four.
        QCOMPARE(recorder.documents().size(), copias);
        const printing::PrintedPage& page = recorder.last().pages.first();
        if (caso == QLatin1String("sin1ax")) {
            QVERIFY(textoEn(page, 3, 4));
            QCOMPARE(textoEn(page, 3, 4)->text, QStringLiteral("Maderera del Sur"));
        } else {
            QCOMPARE(textoEn(page, 3 + coord("1ax"), 4 + coord("1ay"))->text,
                     QStringLiteral("Maderera del Sur"));
        }
        QCOMPARE(textoEn(page, 3 + coord("1bx"), 4 + coord("1by"))->text,
                 QStringLiteral("Calle 1"));
        QCOMPARE(textoEn(page, 3 + coord("4ax"), 4 + coord("4ay"))->text, QStringLiteral("X"));
        // The marks come in pairs of places. This box was not ticked, so its X belongs at 4e and
        // 4d stays empty, while the ticked pallet box has its X at 4a.
        const printing::PrintedItem* caja = textoEn(page, 3 + coord("4ex"), 4 + coord("4ey"));
        QVERIFY(caja);
        QCOMPARE(caja->text, QStringLiteral("X"));
        QCOMPARE(caja->fontName, QStringLiteral("Courier New"));
        QCOMPARE(caja->fontSize, 11.0);
        QVERIFY(!textoEn(page, 3 + coord("4dx"), 4 + coord("4dy")));
        QCOMPARE(textoEn(page, 3 + coord("4s1x"), 4 + coord("4s1y"))->text, QStringLiteral("X"));
        QVERIFY(!textoEn(page, 3 + coord("4sx"), 4 + coord("4sy")));
        for (const printing::PrintedItem& item : page.items)
            if (item.kind == printing::PrintedItem::Picture) {
                // The picture's height takes in HojaYOffset as whole millimetres: 4.4 and 4,4 both
                // give 310 + 4 = 314. Taken as 44, the value would give 354. The top stays at 10
                // in every case.
                const double alto =
                    (caso == QLatin1String("punto") || caso == QLatin1String("coma")) ? 314 : 310;
                QCOMPARE(item.rect.height(), alto);
                QCOMPARE(item.rect.top(), 10.0);
            }
        if (caso == QLatin1String("despx")) {
            // Text that is not a number is saved as "0", and the checks above have shown that it
            // did not shift the page. Opening the data set again must show the stored 0, not
            // "abc".
            QCOMPARE(ini::readString(cfg, QStringLiteral("COORD"), QStringLiteral("DESPX")),
                     QStringLiteral("0"));
            mostrar([](QWidget* w) { elegir(w, QStringLiteral("Impreso")); },
                    [](QWidget* m) {
                        QCOMPARE(child<QLineEdit>(m, "txtDESPX")->text(), QStringLiteral("0"));
                    });
        }
    }

    // Every box filled with as many characters as its place on the blank form holds (the
    // dates to their typing limits): each text prints whole, inside its place.
    void cajasLlenas() {
        // `key` is the stem of the names in COORD: "1a" stands for 1ax and 1ay. It can differ from
        // the data set's key, as with txtFYear: 4v here, 4year in the file.
        struct Lugar {
            const char* box;
            const char* key;
            double width;  // of the place drawn on the form, in millimetres
        };
        const Lugar lugares[] = {
            {"IMPNombre", "1a", 194},
            {"IMPDireccion", "1b", 150},
            {"IMPCP", "1c", 43},
            {"IMPTelefono", "1d", 60},
            {"IMPFax", "1e", 60},
            {"IMPEmail", "1f", 72},
            {"DSPNombre", "2a", 194},
            {"DSPDireccion", "2b", 150},
            {"DSPCP", "2c", 43},
            {"DSPTelefono", "2d", 60},
            {"DSPFax", "2e", 60},
            {"DSPEmail", "2f", 72},
            {"txtDAT3A", "3a", 96},
            {"txtDAT3B", "3b", 97},
            {"txtDAT3C", "3c", 96},
            {"txtDAT3D", "3d", 97},
            {"txtDAT3E", "3e", 96},
            {"txtDAT3F", "3f", 97},
            {"txtDAT3G", "3g", 96},
            {"txtDAT3H", "3h", 97},
            {"EMBtxtPalletCantidad", "4c", 78},
            {"EMBtxtCajonCantidad", "4f", 78},
            {"EMBtxtCarretelCantidad", "4i", 78},
            {"EMBtxtBinsCantidad", "4l", 78},
            {"EMBtxtContenedorCantidad", "4o", 78},
            {"EMBtxtSoporteCantidad", "4r", 78},
            {"txtFDia", "4t", 14},
            {"txtFMes", "4u", 14},
            {"txtFYear", "4v", 20},
            {"txtFRDia", "FRdia1", 14},
            {"txtFRMes", "FRmes1", 14},
            {"txtFRAno", "FRano1", 20},
            {"txtNA", "NA", 16},
            {"txtNB", "NB", 16},
            {"txtNC", "NC", 22},
            {"Txt_DNINro", "DNI", 72},
            {"Txt_FirmaAclaracion", "Aclar", 120},
        };
        ui::DialogScript script;
        script.type(QStringLiteral("Lleno"));
        printing::Recorder recorder;
        // Holds, under the coordinate key, what each box really kept after its typing limit, to be
        // compared with the printed text.
        QHash<QString, QString> typed;
        mostrar(
            [](QWidget* w) {
                key(w, Qt::Key_Insert);
                elegir(w, QStringLiteral("Lleno"));
            },
            [&](QWidget* m) {
                for (const Lugar& l : lugares) {
                    auto* box = child<QLineEdit>(m, l.box);
                    // Courier New 8: 1.693 mm a character, 1 mm of margin each side.
                    const int fits = int((l.width - 2) / 1.693);
                    // QLineEdit allows 32767 characters unless told otherwise, so a limit below
                    // 1000 is one the form has set. Such a limit must not exceed what fits.
                    const int length = box->maxLength() < 1000 ? box->maxLength() : fits;
                    QVERIFY2(length <= fits, l.box);
                    // Types the full number that fits even where the box has a lower limit, so
                    // that the limit itself is put to the test by the next line.
                    escribir(m, l.box, QString(fits, u'W'));
                    QCOMPARE(box->text().size(), length);
                    typed.insert(QString::fromLatin1(l.key), box->text());
                }
                auto* combo = child<QComboBox>(m, "cboCopias");
                combo->setCurrentIndex(0);
                pireldadriver::acceptPrintDialog(printing::pdfPrinterName());
                key(m, Qt::Key_F12);
            });
        QCOMPARE(recorder.documents().size(), 1);
        const printing::PrintedPage& page = recorder.last().pages.first();
        for (const Lugar& l : lugares) {
            const QString k = QString::fromLatin1(l.key);
            // No offsets are added here, unlike in impresion(), because this test sets none.
            const double x = coord(qPrintable(k + u'x')), y = coord(qPrintable(k + u'y'));
            const printing::PrintedItem* item = textoEn(page, x, y);
            QVERIFY2(item, l.box);
            QCOMPARE(item->text, typed.value(k));
            // The place starts 1 mm left of the text (rounded to a whole millimetre).
            QVERIFY2(item->rect.right() <= x - 1.5 + l.width, l.box);
            // `y` is the top of the text, so its box may reach at most 5.1 mm below it.
            QVERIFY2(item->rect.bottom() <= y + 4.6 + 0.5, l.box);
        }
    }

    // No Recorder here: the page goes to the PDF printer, and the resulting file is read back.
    void aspecto() {
        ui::DialogScript script;
        script.type(QStringLiteral("Vista"));
        mostrar(
            [](QWidget* w) {
                key(w, Qt::Key_Insert);
                // The layout is checked and the screenshot taken before elegir(), which closes the
                // picker.
                QCOMPARE(LayoutCheck().problems(w), QStringList());
                testing::saveScreenshot(w, QStringLiteral("wendrick-frmSEL"));
                elegir(w, QStringLiteral("Vista"));
            },
            [](QWidget* m) {
                QVERIFY2(LayoutCheck().problems(m).isEmpty(),
                         qPrintable(LayoutCheck().problems(m).join(u'\n')));
                QCOMPARE(child<QLabel>(m, "lbVER")->text(), QStringLiteral("Version 1.0.0"));
                escribir(m, "IMPNombre", QStringLiteral("MADERERA DEL SUR SA"));
                escribir(m, "txtDAT3F", QStringLiteral("TABLAS DE PINO"));
                escribir(m, "EMBtxtPalletCantidad", QStringLiteral("12"));
                child<QCheckBox>(m, "EMBcboPallet")->setChecked(true);
                testing::saveScreenshot(m, QStringLiteral("wendrick-frmMain"));
                auto* combo = child<QComboBox>(m, "cboCopias");
                combo->setCurrentIndex(0);
                pireldadriver::acceptPrintDialog(printing::pdfPrinterName());
                key(m, Qt::Key_F12);
            });
        const QStringList pdfs = pdfprobe::files(fixture_->env().pdfDir());
        // One copy must leave exactly one file in the fixture's PDF folder.
        QCOMPARE(pdfs.size(), 1);
        QStringList words;
        for (const pdfprobe::Word& word : pdfprobe::words(pdfs.first()))
            words << word.text;
        // The text is read back word by word, so one word of the name is looked for and not the
        // whole phrase.
        QVERIFY(words.contains(QStringLiteral("MADERERA")));
        // Pictures of the printed page are made on request, when the variable is set and not
        // empty. The folder is created first because pdftoppm does not do it; with -singlefile it
        // writes the first page alone, as wendrick-print.png with no page number added.
        if (!qEnvironmentVariableIsEmpty("COMEX_SCREENSHOTS")) {
            QDir().mkpath(QStringLiteral(COMEX_TEST_SCREENSHOT_DIR));
            pdfprobe::run(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                           QStringLiteral("-singlefile"), pdfs.first(),
                           QStringLiteral(COMEX_TEST_SCREENSHOT_DIR "/wendrick-print")});
        }
    }
};

QTEST_MAIN(TestWendrickComponent)
#include "tst_WendrickComponent.moc"
