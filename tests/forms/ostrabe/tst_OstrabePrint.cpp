// The slip's three parts as the clerk prints them: F12 in the entry window, the copies dialog,
// the print status window and the print library's printer dialog, each answered from the
// keyboard; the parts recorded item by item, or printed to a real PDF.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QTest>
#include <cmath>
#include <optional>

#include "ComponentFixture.h"
#include "LayoutCheck.h"
#include "OstrabeDriver.h"
#include "PdfProbe.h"
#include "TestHelpers.h"
#include "host/HostSetup.h"
#include "ini/Ini.h"
#include "ostrabe/Mod_Imprimir.h"
#include "paths/Paths.h"
#include "printing/Printers.h"
#include "printing/Recorder.h"
#include "ui/DialogScript.h"
#include "ui/MsgBox.h"

using ostrabedriver::escribir;
using pireldadriver::child;
using pireldadriver::key;
using pireldadriver::onShown;

namespace {

// Part 2 is expected this far below part 1 unless OFFSET in the layout says otherwise. cajasLlenas
// subtracts the same distance, so that parts 1 and 2 can share one table of boxes.
constexpr double kParte = 137;  // the height of one part on the blank slip, in millimetres

// The print library's printer and paper dialog, `n` times in a row (one per copy): the PDF
// printer on A4 paper, accepted. Each answer waits for the next dialog only once it is done.
void aceptarImpresiones(int n) {
    // Ends the recursion. It also makes 0 a valid count: a refused print then leaves no printer
    // dialog being waited for.
    if (n < 1)
        return;
    // `n` is captured by value because the dialog appears only after this call has returned.
    onShown("Frm_PrintConfig", [n](QWidget* dialog) {
        auto* list = child<QComboBox>(dialog, "cbx_PrinterList");
        QTest::keyClick(list, Qt::Key_Home);
        // Home puts the search at the top of the list, so the printer is found wherever the
        // selection stood. The index test ends the loop at the last entry when no name matches;
        // without it Down would be pressed forever.
        while (list->currentText() != printing::pdfPrinterName() &&
               list->currentIndex() < list->count() - 1)
            QTest::keyClick(list, Qt::Key_Down);
        // Space checks the focused radio button and Down moves to the next one of its group. The
        // focus moves along with it, so Return goes to whatever widget has the focus then and no
        // longer to `carta`.
        auto* carta = child<QRadioButton>(dialog, "Opt_Carta");
        carta->setFocus();
        QTest::keyClick(carta, Qt::Key_Space);
        QTest::keyClick(carta, Qt::Key_Down);  // A4
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        aceptarImpresiones(n - 1);
    });
}

// F12 and its question answered No, `copias` typed in the copies dialog and Enter; the status
// window closed with its button once it is enabled. `dialogos` printer dialogs are answered,
// and `avisos` message boxes after the question.
void imprimir(QWidget* entry, ui::DialogScript& script, const QString& copias, int dialogos,
              int avisos) {
    // The answers are queued in the order the boxes appear: the question first, then the `avisos`
    // messages. The tests check afterwards that none is left over.
    script.answer(ui::vbNo);
    for (int i = 0; i < avisos; ++i)
        script.answer(ui::vbOK);
    // Each window's handler is registered before the key that opens the window: this one before
    // F12, the status window's before Return in the copies dialog. `copias` is copied because the
    // handler runs later.
    onShown("Frm_Config", [copias](QWidget* config) {
        auto* box = child<QLineEdit>(config, "Txt_Copias");
        QCOMPARE(QApplication::focusWidget(), box);
        QTest::keyClicks(box, copias);
        onShown("Frm_Preview", [](QWidget* preview) {
            auto* cerrar = child<QPushButton>(preview, "Cmd_Close");
            // The button must start disabled, which shows that the window cannot be closed while
            // printing is still going on. qWaitFor keeps handling events, so the print can proceed
            // during the wait, for at most 60 seconds.
            QVERIFY(!cerrar->isEnabled());
            testing::saveScreenshot(preview, QStringLiteral("ostrabe-Frm_Preview"));
            QVERIFY(QTest::qWaitFor([cerrar] { return cerrar->isEnabled(); }, 60000));
            cerrar->setFocus();
            QTest::keyClick(cerrar, Qt::Key_Space);
        });
        key(config, Qt::Key_Return);
    });
    aceptarImpresiones(dialogos);
    // Comes last: from this key on, the windows are answered only by what was queued and
    // registered above.
    key(entry, Qt::Key_F12);
}

// The layout file the slip prints by; setLayout writes to it. The path hangs on the host's folder,
// so a test may ask for it only after init has prepared the fixture.
QString layout() {
    return paths::resolve(host::folder() + QStringLiteral("CFG\\BolDep.INI"));
}
// Must be called before the slip is printed. A failed QVERIFY leaves only this helper: the test is
// marked as failed, but its caller runs on.
void setLayout(const QString& section, const QString& key, const QString& value) {
    QVERIFY(ini::writeString(layout(), section, key, value));
}

// The text items of one part: fields 1 to n in order, the part's Y shift removed.
struct Parte {
    // Field n sits at index n - 1, so index 35 is field 36.
    QList<printing::PrintedItem> items;
    // Stays at (0, 0) when the page has no picture; with several, the last one read counts.
    QPointF origen;  // the picture's top-left corner: the layout's origin
};
// Parts 1 and 2 share the first page and part 3 has the second to itself. The document must have
// both pages before part 3 is asked for, so the tests compare the page count first.
Parte parte(const printing::PrintedDocument& doc, int numero) {
    const printing::PrintedPage& page = doc.pages.at(numero == 3 ? 1 : 0);
    Parte p;
    QList<printing::PrintedItem> texts;
    for (const printing::PrintedItem& item : page.items) {
        if (item.kind == printing::PrintedItem::Picture)
            p.origen = item.rect.topLeft();
        else
            texts << item;
    }
    // The first page's texts are split in the middle, which relies on part 1 being printed whole
    // before part 2 and on both having the same number of fields. With 74 texts, indexes 0 to 36
    // are part 1 and 37 to 73 part 2; with COUNT 36 the split is 36 and 36.
    const int half = numero == 3 ? int(texts.size()) : int(texts.size()) / 2;
    p.items = numero == 2 ? texts.mid(half) : texts.mid(0, half);
    return p;
}

}  // namespace

// Each test drives the real windows through boleta, which nests the callbacks of the list, the
// entry window and the print dialogs, and then inspects what was printed. The exception is
// partirTexto, which calls the word break directly.
class TestOstrabePrint : public QObject {
    Q_OBJECT
    std::unique_ptr<ComponentFixture> fixture_;
    // Built from `*fixture_`, so it is declared after it and is destroyed first.
    std::unique_ptr<ostrabedriver::Slip> slip_;

    // A new slip with a few boxes typed, printed with `copias` (none: not printed); the entry
    // window's steps before the print in `antes`.
    void boleta(ui::DialogScript& script, const QString& copias, int dialogos,
                std::function<void(QWidget*)> antes = {}, int avisos = 0) {
        // The callbacks capture by reference and the callers check the results right after boleta,
        // so everything in here has to happen before run returns. The two Esc keys at the end
        // close the entry window and then the list.
        slip_->run([&](QWidget* list) {
            slip_->nueva(list, QStringLiteral("Boleta impresa"), [&](QWidget* entry) {
                // These values are what the tests expect when they type nothing else: the amount
                // 1500,5 is printed as 1500,50, both as cash and as the total. Return after the
                // code and after the amount confirms the entry.
                escribir(entry, "txt_CuentaNro", QStringLiteral("2950/13"));
                escribir(entry, "txt_Codigo", QStringLiteral("073"));
                key(entry, Qt::Key_Return);
                escribir(entry, "txt_ImportExport", QStringLiteral("FRIGORIFICO DEL SUR SA"));
                escribir(entry, "txt_ImporteEfectivo", QStringLiteral("1500,5"));
                key(entry, Qt::Key_Return);
                escribir(entry, "Txt_Fecha", QStringLiteral("18/12/2026"));
                // Runs after the default values are typed, so a test can replace them, and before
                // the print, so its changes are on the slip. With empty `copias` it may also do
                // the printing steps itself, as the copies test does.
                if (antes)
                    antes(entry);
                if (!copias.isEmpty())
                    imprimir(entry, script, copias, dialogos, avisos);
                key(entry, Qt::Key_Escape);
            });
            key(list, Qt::Key_Escape);
        });
    }

private Q_SLOTS:
    // Runs before every data row, and the rows depend on it: "COUNT 36" comes after the two offset
    // rows, yet expects part 2 at the standard distance again. A layout carried over from one row
    // to the next would break that.
    void init() {
        fixture_ = std::make_unique<ComponentFixture>(u',');
        QVERIFY2(fixture_->ready(), qPrintable(fixture_->problems().join(u'\n')));
        slip_ = std::make_unique<ostrabedriver::Slip>(*fixture_);
        QVERIFY(slip_->ready());
    }
    void cleanup() {
        // The slip goes first because it was built on the fixture.
        slip_.reset();
        fixture_.reset();
    }

    // The edge cases of one copy, on the recording back end.
    void casos_data() {
        // The value is a key that casos compares literally, not a label: "offset" and "count" are
        // also tested as prefixes, and the digits after "count" are written to the layout as they
        // stand.
        QTest::addColumn<QString>("caso");
        QTest::newRow("zero rule on, total 0") << "cero";
        QTest::newRow("zero rule off, amount 0") << "sinCero";
        QTest::newRow("offset with a point") << "offsetPunto";
        QTest::newRow("offset with a comma") << "offsetComa";
        QTest::newRow("COUNT 36") << "count36";
        QTest::newRow("COUNT 38") << "count38";
    }
    void casos() {
        QFETCH(QString, caso);
        // 148.5 and 148,5 must give the same result, whichever decimal sign the layout uses. The
        // half millimetre also puts the rounding of the shifted positions to the test.
        if (caso == QLatin1String("offsetPunto"))
            setLayout(QStringLiteral("FORMPARTE2"), QStringLiteral("OFFSET"),
                      QStringLiteral("148.5"));
        if (caso == QLatin1String("offsetComa"))
            setLayout(QStringLiteral("FORMPARTE2"), QStringLiteral("OFFSET"),
                      QStringLiteral("148,5"));
        // mid(5) cuts off "count", so "count36" writes 36.
        if (caso.startsWith(QLatin1String("count")))
            setLayout(QStringLiteral("GENERAL"), QStringLiteral("COUNT"), caso.mid(5));
        const bool refused = caso == QLatin1String("count38");
        ui::DialogScript script;
        // Has to exist before the print, since it takes the documents in place of a real printer.
        // cajasLlenas reaches the PDF printer by not creating one.
        printing::Recorder recorder;
        // A refused copy never reaches the printer dialog.
        boleta(
            script, refused ? QStringLiteral("3") : QStringLiteral("1"), refused ? 0 : 1,
            [&](QWidget* entry) {
                // 100 in cash and -100 in the other amount give a total of exactly zero while both
                // amounts are still printed. The total is compared here so that a wrong sum shows
                // up before the print does.
                if (caso == QLatin1String("cero")) {
                    child<QCheckBox>(entry, "Chk_NoPrintCero")->click();
                    escribir(entry, "txt_ImporteEfectivo", QStringLiteral("100"));
                    key(entry, Qt::Key_Return);
                    escribir(entry, "txt_ImporteOtros", QStringLiteral("-100"));
                    key(entry, Qt::Key_Return);
                    QCOMPARE(child<QLineEdit>(entry, "txt_ImporteTotal")->text(),
                             QStringLiteral("0,00"));
                }
                // The checkbox stays untouched and the certified cheque gets an explicit 0, which
                // must then be printed as 0,00 rather than left blank.
                if (caso == QLatin1String("sinCero")) {
                    escribir(entry, "txt_ImporteChequeCert", QStringLiteral("0"));
                    key(entry, Qt::Key_Return);
                }
            },
            refused ? 1 : 0);
        QCOMPARE(script.pending(), 0);
        if (caso == QLatin1String("count38")) {
            // One message for the three copies, and nothing printed.
            QCOMPARE(recorder.documents().size(), 0);
            // The question about saving and one error message. Three copies were asked for, so a
            // message per copy would make it four.
            QCOMPARE(script.shown().size(), 2);
            QVERIFY2(script.last().prompt.contains(QStringLiteral("COUNT=38")),
                     qPrintable(script.last().prompt));
            QVERIFY(
                script.last().prompt.contains(QStringLiteral(" Frm_NotaCredito [ImprimirNew] ")));
            // The checks below need a recorded document, and there is none here.
            return;
        }
        QCOMPARE(script.shown().size(), 1);  // the question about saving first
        QCOMPARE(recorder.documents().size(), 1);
        const printing::PrintedDocument& doc = recorder.last();
        QCOMPARE(doc.pages.size(), 2);
        const Parte uno = parte(doc, 1), dos = parte(doc, 2), tres = parte(doc, 3);
        // 37 is the count of the layout as it comes; only the "count36" row changes it to a value
        // that still prints.
        const int count = caso == QLatin1String("count36") ? 36 : 37;
        QCOMPARE(uno.items.size(), count);
        QCOMPARE(dos.items.size(), count);
        QCOMPARE(tres.items.size(), count);
        // Field 36 names the recipient of each part and field 34, below, is the part's number.
        // Together they show that parte has split the texts at the right place.
        QCOMPARE(uno.items.at(35).text, QStringLiteral("PARA EL BANCO"));
        QCOMPARE(dos.items.at(35).text, QStringLiteral("PARA LA AFIP"));
        QCOMPARE(tres.items.at(35).text, QStringLiteral("PARA EL DEPOSITANTE"));
        // Font name and size are checked on different parts: part 3 has a smaller font of its own
        // for this field.
        QCOMPARE(uno.items.at(35).fontName, QStringLiteral("Courier New"));
        QCOMPARE(dos.items.at(35).fontSize, 8.0);
        QCOMPARE(tres.items.at(35).fontName, QStringLiteral("Tahoma"));
        QCOMPARE(tres.items.at(35).fontSize, 6.0);
        QCOMPARE(uno.items.at(33).text, QStringLiteral("1"));
        QCOMPARE(dos.items.at(33).text, QStringLiteral("2"));
        QCOMPARE(tres.items.at(33).text, QStringLiteral("3"));
        // The library rounds the shifted Y to whole millimetres, halves to even.
        const double offset = caso.startsWith(QLatin1String("offset")) ? 148.5 : kParte;
        // nearbyint rounds halves to even in the default mode: with the offset 148.5, a field at
        // 10 mm lands on 158 (from 158.5) and one at 11 mm on 160 (from 159.5). Part 3 has its own
        // page, so its fields keep the positions of part 1 without a shift.
        for (int i = 0; i < count; ++i) {
            const double y = uno.items.at(i).rect.top();
            QCOMPARE(dos.items.at(i).rect.top(), std::nearbyint(y + offset));
            QCOMPARE(tres.items.at(i).rect.top(), uno.items.at(i).rect.top());
        }
        // With COUNT 36 there is no index 36 to read.
        if (count == 37)
            QCOMPARE(uno.items.at(36).text, QStringLiteral("18/12/2026"));
        for (const Parte& p : {uno, dos, tres}) {
            // With the zero rule on, a zero amount is printed as a single blank and not left out,
            // so the fields after it keep their indexes. The total and both lines of its words
            // turn blank too, while 100,00 and -100,00 stay.
            if (caso == QLatin1String("cero")) {
                QCOMPARE(p.items.at(12).text, QStringLiteral("100,00"));
                QCOMPARE(p.items.at(28).text, QStringLiteral("-100,00"));
                QCOMPARE(p.items.at(14).text, QStringLiteral(" "));
                for (int field : {30, 31, 32})
                    QCOMPARE(p.items.at(field - 1).text, QStringLiteral(" "));
            } else {
                QCOMPARE(p.items.at(12).text, QStringLiteral("1500,50"));
                QCOMPARE(p.items.at(29).text, QStringLiteral("1500,50"));
                // The words are broken at a blank that both lines keep: the first ends with it and
                // the second begins with it. Joining them again means dropping one character, as
                // cajasLlenas does with mid(1).
                QVERIFY(p.items.at(30).text.endsWith(u' '));
                QVERIFY(p.items.at(31).text.startsWith(u' '));
            }
            if (caso == QLatin1String("sinCero"))
                QCOMPARE(p.items.at(14).text, QStringLiteral("0,00"));
        }
    }

    // The words' break: the last word always on the second line; a text with no blank whole
    // on the first; a long text at the last blank within 75 mm.
    void partirTexto_data() {
        // `primera` and `segunda` are fields 31 and 32 after the break. In the "one word" row the
        // second is still "antes", the value put there beforehand, which shows that the field is
        // left alone when there is nothing to break.
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("primera");
        QTest::addColumn<QString>("segunda");
        QTest::newRow("four words that fit") << "Cien Pesos con 00/100"
                                             << "Cien Pesos con "
                                             << " 00/100";
        QTest::newRow("one word") << "Cienpesosconcero"
                                  << "Cienpesosconcero"
                                  << "antes";
        // The first 50 characters end inside the second "Noventa", and the last blank before that
        // is at index 43. left(44) includes that blank and mid(43) starts with it, so it appears
        // in both lines.
        const QString largo = QStringLiteral(
            "Novecientos Noventa y Nueve Mil Novecientos Noventa y Nueve Pesos con 99/100");
        // Courier New 7: 1.482 mm a character, 75 mm hold 50; the last blank within them.
        QTest::newRow("long") << largo << largo.left(44) << largo.mid(43);
    }
    void partirTexto() {
        QFETCH(QString, texto);
        QFETCH(QString, primera);
        QFETCH(QString, segunda);
        ui::DialogScript script;
        slip_->run([&](QWidget* list) { key(list, Qt::Key_Escape); });
        // The fields are shared with the print module and indexed by field number, so 31 here is
        // index 30 in a Parte. PartirTexto is handed only field 31, shortens it in place and
        // writes the rest to field 32 by itself.
        QVector<QString>& campos = ostrabe::camposImpresion();
        campos[31] = texto;
        campos[32] = QStringLiteral("antes");
        ostrabe::PartirTexto(campos[31], 75);
        QCOMPARE(campos[31], primera);
        QCOMPARE(campos[32], segunda);
    }

    // The copies dialog: "0" and a letter are refused with its message and the dialog stays;
    // Esc prints nothing; "9" prints nine two-page jobs, a printer dialog before each.
    void copias_data() {
        // `trabajos` is the number of documents expected, and 0 also selects the path where the
        // dialog refuses the text.
        QTest::addColumn<QString>("copias");
        QTest::addColumn<int>("trabajos");
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("a") << "a" << 0;
        QTest::newRow("9") << "9" << 9;
    }
    void copias() {
        QFETCH(QString, copias);
        QFETCH(int, trabajos);
        ui::DialogScript script;
        printing::Recorder recorder;
        if (trabajos > 0) {
            boleta(script, copias, trabajos);
        } else {
            // With empty `copias` boleta does not print, so the callback presses F12 itself and
            // can look at the dialog after the refusal. Two answers are queued: No for the
            // question and OK for the refusal message.
            boleta(script, QString(), 0, [&](QWidget* entry) {
                script.answer(ui::vbNo);
                script.answer(ui::vbOK);
                onShown("Frm_Config", [&](QWidget* config) {
                    auto* box = child<QLineEdit>(config, "Txt_Copias");
                    QCOMPARE(LayoutCheck().problems(config), QStringList());
                    testing::saveScreenshot(config, QStringLiteral("ostrabe-Frm_Config"));
                    QTest::keyClicks(box, copias);
                    key(config, Qt::Key_Return);
                    // The message has already been answered by the time key returns, so the dialog
                    // must still be open and the script's last box must be the refusal.
                    QVERIFY(config->isVisible());
                    QCOMPARE(script.last().title, QStringLiteral("Error previo a impresión"));
                    QCOMPARE(script.last().prompt,
                             QStringLiteral("La cantidad de copias especificadas no es valida "
                                            "\r\ncoloque un valor entre 1 y 9 ,ambos inclusive"));
                    // The refused text stays selected, so the next thing typed replaces it.
                    QCOMPARE(box->selectedText(), copias);
                    key(config, Qt::Key_Escape);
                });
                key(entry, Qt::Key_F12);
            });
            QCOMPARE(script.pending(), 0);
        }
        // One document per copy. After a refusal the list is empty and the page check below has
        // nothing to go through.
        QCOMPARE(recorder.documents().size(), trabajos);
        for (const printing::PrintedDocument& doc : recorder.documents())
            QCOMPARE(doc.pages.size(), 2);
    }

    // Every box typed to its typing limit (the amounts to the widest amount they show, the
    // office to the longest name): each of the three parts prints every text whole, each
    // character inside its box on the blank slip.
    void cajasLlenas_data() {
        QTest::addColumn<bool>("pdf");
        QTest::newRow("recorded") << false;
        QTest::newRow("to PDF") << true;
    }
    void cajasLlenas() {
        QFETCH(bool, pdf);
        struct Caja {
            // Counted from 1, as in the layout; the recorded text is at `field - 1`.
            int field;
            const char* box;                  // null: filled otherwise
            int limit;                        // of the box's typing
            double left, top, right, bottom;  // on the blank slip, one part, millimetres
        };
        // Measured from the picture's top-left corner and used for all three parts. Rows without a
        // box are filled by other means: the office, the total, its words, the part's number and
        // the recipient. Fields 31 and 32 share one box because the words run over two lines.
        // Fields 23, 27, 33 and 35 have no row, so their positions are not checked.
        const Caja cajas[] = {
            {1, "txt_CuentaNro", 15, 3, 13, 92, 21},
            {2, nullptr, 0, 3, 22, 92, 30},
            {3, "txt_Codigo", 50, 92, 22, 173, 30},
            {4, "txt_ImportExport", 32, 3, 31, 62, 39},
            {5, "txt_CuitImpExp", 13, 62, 31, 90, 39},
            {6, "txt_Despachante", 32, 90, 31, 148, 39},
            {7, "txt_CuitDespach", 13, 148, 31, 173, 39},
            {8, "txt_ApellidoYNombre", 50, 3, 44, 91, 52},
            {9, "txt_DocuTipo", 5, 91, 44, 104, 52},
            {10, "txt_DocuNumero", 10, 104, 44, 126, 52},
            {11, "txt_DocuPaisEmisor", 25, 126, 44, 173, 52},
            {12, "txt_Efectivo", 45, 18, 62, 136, 69},
            {13, "txt_ImporteEfectivo", 15, 136, 62, 173, 69},
            {14, "txt_ChequeCertNro", 30, 31, 69, 136, 76},
            {15, "txt_ImporteChequeCert", 15, 136, 69, 173, 76},
            {16, "txt_ChequeOGiroNro", 32, 31, 76, 99, 83},
            {17, "txt_ImporteChequeOGiro", 15, 136, 76, 173, 83},
            {18, "txt_DescLineaBlanca", 46, 3, 83, 136, 90},
            {19, "txt_ImporteLineaBlanca", 15, 136, 83, 173, 90},
            {20, "txt_Cheque24hs", 32, 31, 90, 89, 97},
            {21, "txt_ImporteCheque24hs", 15, 136, 90, 173, 97},
            {22, "txt_Bco24hs", 22, 95, 90, 136, 97},
            {24, "txt_Cheque48hs", 32, 31, 97, 89, 104},
            {25, "txt_ImporteCheque48hs", 15, 136, 97, 173, 104},
            {26, "txt_Bco48hs", 22, 95, 97, 136, 104},
            {28, "txt_Otros", 40, 18, 104, 136, 111},
            {29, "txt_ImporteOtros", 15, 136, 104, 173, 111},
            {30, nullptr, 0, 136, 111, 173, 118},
            {31, nullptr, 0, 3, 119, 173, 134},
            {32, nullptr, 0, 3, 119, 173, 134},
            {34, nullptr, 0, 100, 3, 113, 11},
            {36, nullptr, 0, 114, 3, 173, 11},
            {37, "Txt_Fecha", 10, 136, 13, 173, 21},
        };
        // These boxes take an amount instead of a row of W's.
        const char* const importes[] = {"txt_ImporteEfectivo",    "txt_ImporteChequeCert",
                                        "txt_ImporteChequeOGiro", "txt_ImporteLineaBlanca",
                                        "txt_ImporteCheque24hs",  "txt_ImporteCheque48hs",
                                        "txt_ImporteOtros"};
        ui::DialogScript script;
        // Left empty for the "to PDF" row, so that the print goes to the real printer.
        std::optional<printing::Recorder> recorder;
        if (!pdf)
            recorder.emplace();
        QHash<int, QString> typed;
        QString palabras;
        boleta(script, QStringLiteral("1"), 1, [&](QWidget* entry) {
            // Return selects the office that belongs to this code. The loop later overwrites the
            // code with W's but presses no Return after it, and field 2 is still expected to print
            // this office.
            escribir(entry, "txt_Codigo", QStringLiteral("016"));
            key(entry, Qt::Key_Return);
            QCOMPARE(child<QComboBox>(entry, "cbx_Aduanade")->currentText(),
                     QStringLiteral("CONCEPCION DEL URUGUAY"));
            for (const Caja& c : cajas) {
                if (!c.box)
                    continue;
                auto* box = child<QLineEdit>(entry, c.box);
                const bool amount =
                    std::find_if(std::begin(importes), std::end(importes), [&](const char* n) {
                        return qstrcmp(n, c.box) == 0;
                    }) != std::end(importes);
                // Six amounts of 999999999999,99 make 5999999999999,94, and 777777777777,83 in
                // field 29 brings the total to 6777777777777,77. Changing one amount changes the
                // total and its words.
                if (amount) {
                    // The longest words a total can have: 6777777777777,77.
                    const QString importe = c.field == 29 ? QStringLiteral("777777777777,83")
                                                          : QStringLiteral("999999999999,99");
                    escribir(entry, c.box, importe);
                    key(entry, Qt::Key_Return);
                    QCOMPARE(box->text(), importe);
                } else {
                    // Five characters more than the box takes, so the comparison fails both when
                    // the limit is too high and when it is too low. W is among the widest letters,
                    // which makes this the hardest case for the box on paper. Even the date is
                    // overwritten this way.
                    escribir(entry, c.box, QString(c.limit + 5, u'W'));
                    QVERIFY2(box->text().size() == c.limit, c.box);
                }
                // Stores what the box holds after the cut, since that is what must be printed.
                typed.insert(c.field, box->text());
            }
            QCOMPARE(child<QLineEdit>(entry, "txt_ImporteTotal")->text(),
                     QStringLiteral("6777777777777,77"));
            // Read while the entry window is still open, then compared with the two printed lines
            // afterwards.
            palabras = child<QPlainTextEdit>(entry, "txt_ImporteLetras")->toPlainText();
        });
        QCOMPARE(script.pending(), 0);
        if (pdf) {
            // The real PDF: two pages, every typed text whole on them, three times.
            const QStringList pdfs = pdfprobe::files(fixture_->env().pdfDir());
            // One copy gives one file, with all three parts on its two pages.
            QCOMPARE(pdfs.size(), 1);
            QCOMPARE(pdfprobe::pageSizes(pdfs.first()).size(), 2);
            QStringList words;
            for (const pdfprobe::Word& word : pdfprobe::words(pdfs.first()))
                words << word.text;
            // The PDF is read word by word, so the texts are split at blanks before counting.
            // Three is the minimum, one per part: a text used in several boxes occurs more often,
            // such as 999999999999,99 with 18 from its six boxes.
            for (const QString& text : std::as_const(typed))
                for (const QString& word : text.split(u' ', Qt::SkipEmptyParts))
                    QVERIFY2(words.count(word) >= 3, qPrintable(word));
            // Pictures of the pages are made only on request, through the environment variable.
            if (!qEnvironmentVariableIsEmpty("COMEX_SCREENSHOTS")) {
                QDir().mkpath(QStringLiteral(COMEX_TEST_SCREENSHOT_DIR));
                pdfprobe::run(QStringLiteral("pdftoppm"),
                              {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"),
                               pdfs.first(),
                               QStringLiteral(COMEX_TEST_SCREENSHOT_DIR "/ostrabe-boleta-llena")});
            }
            // `recorder` is empty in this row and must not be dereferenced below.
            return;
        }
        QCOMPARE(recorder->documents().size(), 1);
        const printing::PrintedDocument& doc = recorder->last();
        QCOMPARE(doc.pages.size(), 2);
        for (int numero = 1; numero <= 3; ++numero) {
            const Parte p = parte(doc, numero);
            QCOMPARE(p.items.size(), 37);
            // Only part 2 lies lower on its page; part 3 starts at the top of its own.
            const double shift = numero == 2 ? kParte : 0;
            for (const Caja& c : cajas) {
                const printing::PrintedItem& item = p.items.at(c.field - 1);
                if (typed.contains(c.field))
                    QCOMPARE(item.text, typed.value(c.field));
                // Moves the item into the table's coordinates: first relative to the picture's
                // corner, then up by the part's shift. With the corner at 5 mm, a text of part 2
                // at 157 mm on the page is compared as 15 mm.
                const QRectF r = item.rect.translated(-p.origen - QPointF(0, shift));
                const QString where = QStringLiteral("part %1 field %2: %3 at %4,%5 %6x%7")
                                          .arg(numero)
                                          .arg(c.field)
                                          .arg(item.text)
                                          .arg(r.left())
                                          .arg(r.top())
                                          .arg(r.width())
                                          .arg(r.height());
                // The whole rectangle of the text has to fit, not just its starting point;
                // touching the edge is allowed.
                QVERIFY2(r.left() >= c.left && r.right() <= c.right, qPrintable(where));
                QVERIFY2(r.top() >= c.top && r.bottom() <= c.bottom, qPrintable(where));
            }
            // The words are whole over the two lines, the first within 75 mm.
            QCOMPARE(p.items.at(30).text + p.items.at(31).text.mid(1), palabras);
            // Half a millimetre of tolerance over the 75 mm at which the words are broken.
            QVERIFY(p.items.at(30).rect.width() <= 75.5);
            QCOMPARE(p.items.at(1).text, QStringLiteral("CONCEPCION DEL URUGUAY"));
        }
        // The smaller font of part 3 must hold on a full slip as well.
        QCOMPARE(parte(doc, 3).items.at(35).fontName, QStringLiteral("Tahoma"));
        QCOMPARE(parte(doc, 3).items.at(35).fontSize, 6.0);
    }
};

// Supplies main with a QApplication, which the widgets need. The class is declared in a source
// file, so its moc output is included after it.
QTEST_MAIN(TestOstrabePrint)
#include "tst_OstrabePrint.moc"
