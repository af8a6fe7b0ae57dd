/*
 * Exercises the late-bound document object through its named calls and checks what it writes back
 * by reference: texts, coordinates, status strings and failure flags. A test makes an object,
 * opens a page with newPage(), then adds, reads or modifies items by an index that counts within
 * the current page. The objects share one document, so creating or releasing a second one in the
 * middle of a test empties what the first has built. Apart from creation itself, which throws,
 * failures are looked for in the status text and the flag.
 */
#include <QtTest/QTest>

#include "DocumentCalls.h"
#include "TestEnv.h"
#include "automation/Registry.h"
#include "quillan2/Cls_Main.h"
#include "ui/DialogScript.h"
#include "ui/MsgBox.h"
#include "vb/VbError.h"

using automation::Arg;
using automation::Object;

namespace {

// Creates the class directly, without a registry look-up by name. The object ends with its handle,
// and that end empties the shared document, so the scope of the returned value matters.
Object newDocument() {
    return Object::adopt(quillan2::createClass(QStringLiteral("Cls_Main")));
}

// Receives the by-reference results of one read. The flag starts false and the strings start
// empty, so a failure shows here just when the call writes it.
struct Read {
    QString texto, x, y, font, size, errorName;
    bool failed = false;
};

// Arguments go by position, so their order must follow the called method. The index is narrowed to
// 16 bits, which makes 32767 the highest slot a test can ask for.
Read readText(const Object& doc, int index) {
    Read r;
    doc.call(
        QStringLiteral("GET_MostrarTexto"),
        {qint16(index), Arg::byRef(r.texto), Arg::byRef(r.x), Arg::byRef(r.y), Arg::byRef(r.font),
         Arg::byRef(r.size), Arg::byRef(r.errorName), Arg::byRef(r.failed)});
    return r;
}

// Reuses the fields by position: the first output lands in texto and the fourth in font, whatever
// they mean for an image. The fifth goes to a local that is dropped, so callers should look at
// failed and errorName.
Read readImage(const Object& doc, int index) {
    Read r;
    QString height;
    doc.call(
        QStringLiteral("GET_MostrarImagen"),
        {qint16(index), Arg::byRef(r.texto), Arg::byRef(r.x), Arg::byRef(r.y), Arg::byRef(r.font),
         Arg::byRef(height), Arg::byRef(r.errorName), Arg::byRef(r.failed)});
    return r;
}

}  // namespace

class DocumentTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestEnv> env_;

private Q_SLOTS:
    // Runs before each data row too. The INI plugin must be registered in the new environment
    // before the first newDocument(), because creation throws without it.
    void init() {
        env_ = std::make_unique<TestEnv>();
        QVERIFY(automation::registerComponent(QStringLiteral(KETTRIN_PLUGIN)).ok);
    }
    void cleanup() { env_.reset(); }

    void versionText() {
        const Object doc = newDocument();
        QCOMPARE(doc.call(QStringLiteral("getversion")).toString(),
                 QStringLiteral("5.2 - Quillan 5.2 (QUILLAN2) Single / Multilines Fix"));
    }

    void addedTextReadsBackWithStatus() {
        DocumentCalls doc(newDocument());
        doc.newPage();
        doc.addText(QStringLiteral("Hola"), QStringLiteral("10.5"), QStringLiteral("20"),
                    QStringLiteral("Courier New"), QStringLiteral("12"));
        QCOMPARE(doc.errorName, QStringLiteral("Operacion Ok"));
        QCOMPARE(doc.errorOccurred, false);
        const Read r = readText(doc.object(), 1);
        QCOMPARE(r.texto, QStringLiteral("Hola"));
        // Coordinates and sizes come back as the strings that were passed in, so "10.5" is
        // compared as text and no number formatting is involved.
        QCOMPARE(r.x, QStringLiteral("10.5"));
        QCOMPARE(r.y, QStringLiteral("20"));
        QCOMPARE(r.font, QStringLiteral("Courier New"));
        QCOMPARE(r.size, QStringLiteral("12"));
        QCOMPARE(r.errorName, QStringLiteral("Lectura Ok"));

        // Adding an image reports success with the suffix "(Agregar)", which adding a text does
        // not have, so the two status texts cannot be exchanged.
        doc.addImage(QStringLiteral("form.crn"), QStringLiteral("0"), QStringLiteral("0"),
                     QStringLiteral("210"), QStringLiteral("297"));
        QCOMPARE(doc.errorName, QStringLiteral("Operacion Ok (Agregar)"));
    }

    // An empty text is replaced by one blank, both in the caller's argument and in the stored
    // item, so reading it back never gives an empty string for it.
    void emptyTextIsStoredAsABlankAndWrittenBack() {
        DocumentCalls doc(newDocument());
        doc.newPage();
        QCOMPARE(doc.addText(QString(), QStringLiteral("1"), QStringLiteral("1")),
                 QStringLiteral(" "));
        QCOMPARE(readText(doc.object(), 1).texto, QStringLiteral(" "));
    }

    // The test stores three texts, in slots 1 to 3. Slot 0 exists beside them and reads as an
    // empty item without error, while 4 and -1 are outside the array.
    void readingAndModifyingByIndex_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("fails");
        QTest::newRow("slot 0 is an empty item") << 0 << false;
        QTest::newRow("last item") << 3 << false;
        QTest::newRow("beyond the count") << 4 << true;
        QTest::newRow("negative") << -1 << true;
    }
    void readingAndModifyingByIndex() {
        QFETCH(int, index);
        QFETCH(bool, fails);
        DocumentCalls doc(newDocument());
        doc.newPage();
        for (int i = 1; i <= 3; ++i)
            doc.addText(QStringLiteral("t%1").arg(i), QString::number(i), QStringLiteral("5"));
        const Read r = readText(doc.object(), index);
        QCOMPARE(r.failed, fails);
        if (fails) {
            QCOMPARE(r.errorName, QStringLiteral("Error obteniendo info del indice %1\r\n"
                                                 "ErrDescript :Subscript out of range")
                                      .arg(index));
            QCOMPARE(r.texto, QString());
        } else {
            QCOMPARE(r.errorName, QStringLiteral("Lectura Ok"));
            // Of the rows that succeed, 0 must give the empty item and the other one is 3, whose
            // text is "t3".
            QCOMPARE(r.texto, index == 0 ? QString() : QStringLiteral("t3"));
        }

        // Every value needs a variable of its own here, since the call takes them all by reference
        // except the index.
        QString text = QStringLiteral("nuevo"), x = QStringLiteral("1"), y = QStringLiteral("2"),
                font = QStringLiteral("Arial"), size = QStringLiteral("9"), status;
        bool failed = false;
        doc.object().call(
            QStringLiteral("SET_ModificarTexto"),
            {qint16(index), Arg::byRef(text), Arg::byRef(x), Arg::byRef(y), Arg::byRef(font),
             Arg::byRef(size), Arg::byRef(status), Arg::byRef(failed)});
        QCOMPARE(failed, fails);
        if (fails) {
            QCOMPARE(status,
                     QStringLiteral(
                         "Subscript out of range\r\nFunction ModificoTextoCls_MainQuillan.dll"));
            // A refused change must leave the stored items alone; the last one is looked at
            // because it lies next to the refused index 4.
            QCOMPARE(readText(doc.object(), 3).texto, QStringLiteral("t3"));
        } else {
            QCOMPARE(status, QStringLiteral("Operacion Ok (Modificar)"));
            // This covers slot 0 as well: it can be modified and then holds the new text like any
            // other slot.
            QCOMPARE(readText(doc.object(), index).texto, QStringLiteral("nuevo"));
        }
    }

    // Unlike the texts, which have a readable slot 0 on a page, the images of a page without
    // pictures have no slot at all, so even index 0 fails.
    void pageWithoutPicturesHasNoImageList() {
        DocumentCalls doc(newDocument());
        doc.newPage();
        doc.addText(QStringLiteral("a"), QStringLiteral("1"), QStringLiteral("1"));
        const Read r = readImage(doc.object(), 0);
        QVERIFY(r.failed);
        QCOMPARE(r.errorName, QStringLiteral("Error obteniendo info del indice 0\r\n"
                                             "ErrDescrip.:Subscript out of range"));
        QString file = QStringLiteral("x"), a = QStringLiteral("1"), status;
        bool failed = false;
        doc.object().call(
            QStringLiteral("SET_ModificarImagen"),
            {qint16(0), Arg::byRef(file), a, a, a, a, Arg::byRef(status), Arg::byRef(failed)});
        QVERIFY(failed);
        // Just the end of the status is compared: it names the function in which the error was
        // caught.
        QVERIFY(status.endsWith(QStringLiteral("Function ModificoImagenCls_MainQuillan.dll")));
    }

    // After the second newPage() index 1 fails, although the page before has a text there. Once
    // "dos" is added the same index gives "dos", not "uno".
    void newPageStartsEmptyAndKeepsEarlierPages() {
        DocumentCalls doc(newDocument());
        doc.newPage();
        doc.addText(QStringLiteral("uno"), QStringLiteral("1"), QStringLiteral("1"));
        doc.newPage();
        QVERIFY(readText(doc.object(), 1).failed);  // the new page has no texts yet
        doc.addText(QStringLiteral("dos"), QStringLiteral("1"), QStringLiteral("1"));
        QCOMPARE(readText(doc.object(), 1).texto, QStringLiteral("dos"));
    }

    // The item count is held to the 16-bit range: 32767 texts are accepted and the next one ends
    // in the Overflow status.
    void the32768thTextOfAPageIsRefused() {
        DocumentCalls doc(newDocument());
        doc.newPage();
        for (int i = 0; i < 32767; ++i) {
            doc.addText(QStringLiteral("x"), QStringLiteral("1"), QStringLiteral("1"));
            // Stopping at the first refusal reports its own status text, where the checks after
            // the loop would only show that something went wrong earlier.
            if (doc.errorOccurred)
                QFAIL(qPrintable(doc.errorName));
        }
        doc.addText(QStringLiteral("sobra"), QStringLiteral("1"), QStringLiteral("1"));
        QVERIFY(doc.errorOccurred);
        QCOMPARE(doc.errorName,
                 QStringLiteral("Overflow\r\nFunction AgregoTextoCls_MainQuillan.dll"));
        // The refused text has not replaced or damaged the last one that was accepted.
        QCOMPARE(readText(doc.object(), 32767).texto, QStringLiteral("x"));
    }

    void creatingOrReleasingAnObjectEmptiesTheSharedDocument() {
        DocumentCalls first(newDocument());
        first.newPage();
        first.addText(QStringLiteral("a"), QStringLiteral("1"), QStringLiteral("1"));
        {
            // Creating this object empties the document that the first one filled, so index 1
            // fails through a handle that was not touched.
            const Object second = newDocument();
            QVERIFY(readText(first.object(), 1).failed);  // back on an empty page 0
            first.newPage();
            first.addText(QStringLiteral("b"), QStringLiteral("1"), QStringLiteral("1"));
            // The text was added through the first object and is read through the second.
            QCOMPARE(readText(second, 1).texto, QStringLiteral("b"));  // one document
        }
        // The inner scope has ended and released the second object, which empties the document
        // again although the first object is still alive.
        QVERIFY(readText(first.object(), 1).failed);
    }

    void creationNeedsTheIniLibrary() {
        // Undoes the registration made by init(), so that creation meets a missing component.
        QVERIFY(automation::unregisterComponent(QStringLiteral(KETTRIN_PLUGIN)).ok);
        try {
            newDocument();
            QFAIL("created without the INI library");
        } catch (const vb::Error& e) {
            // QCOMPARE wants both sides of the same type, hence the conversion of the constant.
            QCOMPARE(e.number(), long(vb::kCannotCreateObject));
        }
    }

    // One dimension at 0 is enough for the warning. The last row, with both set, must show no box.
    void zeroPrintableAreaIsWarnedAbout_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<bool>("warned");
        QTest::newRow("width 0") << 0.0 << 285.0 << true;
        QTest::newRow("height 0") << 204.0 << 0.0 << true;
        QTest::newRow("both set") << 204.0 << 285.0 << false;
    }
    void zeroPrintableAreaIsWarnedAbout() {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(bool, warned);
        ui::DialogScript script;
        // The box appears inside area(), so its answer has to be queued before that call. The
        // quiet row queues none.
        if (warned)
            script.answer(ui::vbOK);
        DocumentCalls doc(newDocument());
        doc.area(width, height);
        QCOMPARE(script.shown().size(), warned ? 1 : 0);
        if (warned) {
            QCOMPARE(script.last().prompt,
                     QStringLiteral(
                         "Area de impresion no establecido, la impresion no saldra correctamente"));
            QCOMPARE(script.last().icon, int(ui::vbCritical));
        }
    }

    void inactiveAndEmptyMembers() {
        ui::DialogScript script;
        script.answer(ui::vbOK);
        const Object doc = newDocument();
        // None of the three values is 0, which keeps this case apart from the warning about a zero
        // area.
        double a = 1, b = 2, c = 3;
        QString status;
        bool failed = false;
        doc.call(
            QStringLiteral("SET_AreaImprimibleMM"),
            {Arg::byRef(a), Arg::byRef(b), Arg::byRef(c), Arg::byRef(status), Arg::byRef(failed)});
        QCOMPARE(script.last().prompt, QStringLiteral("Function Inactiva "));
        QVERIFY(doc.call(QStringLiteral("lImprimir")).isEmpty());
        QVERIFY(doc.call(QStringLiteral("SET_Printer_INI"), {QStringLiteral("x")}).isEmpty());
    }

    void unknownPrinterChangesNothingAndAnswersFalse() {
        const Object doc = newDocument();
        // Both outputs start with values the call would not leave by chance, "antes" and true, so
        // that an untouched argument can be told from a written one.
        QString name = QStringLiteral("Ninguna impresora"), status = QStringLiteral("antes");
        bool failed = true;
        const automation::Value result =
            doc.call(QStringLiteral("SET_Printer"),
                     {Arg::byRef(name), Arg::byRef(status), Arg::byRef(failed)});
        QCOMPARE(result.toBool(), false);
        QCOMPARE(status, QStringLiteral("antes"));  // never written
        QCOMPARE(failed, true);
    }
};

QTEST_MAIN(DocumentTest)
#include "tst_Document.moc"
