/*
 * Checks the program's message and input boxes from two sides. Some tests put a DialogScript in
 * place, which answers the calls from a prepared queue and records what each box was asked to
 * show. The others let a real QMessageBox or QInputDialog open; they register a handler with
 * testing::onNextModal first, because the call that opens the box does not return until the box is
 * answered.
 */
#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include "TestHelpers.h"
#include "ui/DialogScript.h"
#include "ui/MsgBox.h"
#include "ui/Translations.h"

namespace {}  // namespace

class TestDialogs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this before each test function and each data row, so a box opened without a
    // title has a known one to show.
    void init() { ui::setAppTitle(QStringLiteral("Certificados - v.1.0.26")); }

    void scriptAnswersInOrderAndRecordsEachBox() {
        ui::DialogScript script;
        // The queue mixes answers for both kinds of box, so the calls below must come in this
        // order: Yes, Cancel, the text, then a cancelled input.
        script.answer(ui::vbYes).answer(ui::vbCancel).type(QStringLiteral("Nueva")).cancelInput();

        QCOMPARE(ui::MsgBox(QStringLiteral("¿Está seguro que desea cancelar la operación?"),
                            ui::vbYesNo + ui::vbExclamation + ui::vbDefaultButton1,
                            QStringLiteral("Cancelar carga")),
                 int(ui::vbYes));
        // No title is passed here, so the record of this box must carry the application title, as
        // checked further down.
        QCOMPARE(ui::MsgBox(
                     QStringLiteral("Solo se permiten valores numericos, o coloque 0 "),
                     ui::vbOKCancel + ui::vbInformation + ui::vbDefaultButton2 + ui::vbSystemModal),
                 int(ui::vbCancel));
        QCOMPARE(ui::InputBox(QStringLiteral("Nombre"), QString(), QStringLiteral("x")),
                 QStringLiteral("Nueva"));
        QCOMPARE(ui::InputBox(QStringLiteral("Nombre")), QString());
        // The four calls must have used up the four answers; a leftover would mean that some call
        // took none.
        QCOMPARE(script.pending(), 0);

        QCOMPARE(script.shown().size(), 4);
        const ui::ShownDialog& question = script.shown().at(0);
        QCOMPARE(question.kind, ui::ShownDialog::Message);
        QCOMPARE(question.prompt, QStringLiteral("¿Está seguro que desea cancelar la operación?"));
        QCOMPARE(question.title, QStringLiteral("Cancelar carga"));
        // The record holds the style sum split into its parts: vbYesNo + vbExclamation +
        // vbDefaultButton1 comes back as buttons, icon and a default button counted from 1.
        QCOMPARE(question.buttons, int(ui::vbYesNo));
        QCOMPARE(question.icon, int(ui::vbExclamation));
        QCOMPARE(question.defaultButton, 1);
        const ui::ShownDialog& numeric = script.shown().at(1);
        QCOMPARE(numeric.title, QStringLiteral("Certificados - v.1.0.26"));  // the program's
        QCOMPARE(numeric.icon, int(ui::vbInformation));
        QCOMPARE(numeric.defaultButton, 2);
        QVERIFY(numeric.systemModal);
        QCOMPARE(script.shown().at(2).kind, ui::ShownDialog::Input);
        QCOMPARE(script.shown().at(2).defaultText, QStringLiteral("x"));
        QCOMPARE(script.last().title, QStringLiteral("Certificados - v.1.0.26"));
    }

    void answerWithSeesTheBoxFirst() {
        ui::DialogScript script;
        QString seen;
        // The callback runs while MsgBox waits for its answer, and what it returns becomes that
        // answer. It writes to seen by reference, so seen must outlive the call.
        script.answerWith([&](const ui::ShownDialog& box) {
            seen = box.prompt;
            return QVariant(int(ui::vbRetry));
        });
        QCOMPARE(ui::MsgBox(QStringLiteral("Sin papel"), ui::vbRetryCancel), int(ui::vbRetry));
        QCOMPARE(seen, QStringLiteral("Sin papel"));
    }

    void anEmptyTitleStaysEmpty() {
        ui::DialogScript script;
        script.answer(ui::vbOK);
        // A title passed as empty is kept, unlike an omitted one, which becomes the application
        // title.
        ui::MsgBox(QStringLiteral("Registro Duplicado"), ui::vbOKOnly, QStringLiteral(""));
        QCOMPARE(script.last().title, QString());
    }

    // Each row holds the style for MsgBox, the Qt button to click, the answer expected and the Qt
    // button expected as default. A style that names no default gets its first button: the last
    // row expects Abort although it clicks Ignore.
    void realBoxAnswers_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("click");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("defaultButton");
        QTest::newRow("ok only") << int(ui::vbOKOnly) << int(QMessageBox::Ok) << int(ui::vbOK)
                                 << int(QMessageBox::Ok);
        QTest::newRow("yes no, no default")
            << int(ui::vbYesNo + ui::vbDefaultButton2) << int(QMessageBox::No) << int(ui::vbNo)
            << int(QMessageBox::No);
        QTest::newRow("yes no cancel")
            << int(ui::vbYesNoCancel + ui::vbDefaultButton3) << int(QMessageBox::Cancel)
            << int(ui::vbCancel) << int(QMessageBox::Cancel);
        QTest::newRow("abort retry ignore")
            << int(ui::vbAbortRetryIgnore) << int(QMessageBox::Ignore) << int(ui::vbIgnore)
            << int(QMessageBox::Abort);
    }
    void realBoxAnswers() {
        QFETCH(int, style);
        QFETCH(int, click);
        QFETCH(int, answer);
        QFETCH(int, defaultButton);
        QString title;
        QString text;
        // No icon or standard button has the value -1, so a variable the handler left unfilled
        // cannot pass for a real result.
        int icon = -1;
        int defaulted = -1;
        // Everything is copied out before the click, because the click closes the box and lets
        // MsgBox return.
        testing::onNextModal<QMessageBox>([&](QMessageBox* box) {
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            defaulted = box->standardButton(box->defaultButton());
            box->button(QMessageBox::StandardButton(click))->click();
        });
        // vbCritical is added here and not in the rows, so each row also shows that the icon flag
        // leaves the buttons and the default alone.
        QCOMPARE(ui::MsgBox(QStringLiteral("Texto"), style + ui::vbCritical), answer);
        QCOMPARE(title, QStringLiteral("Certificados - v.1.0.26"));
        QCOMPARE(text, QStringLiteral("Texto"));
        QCOMPARE(icon, int(QMessageBox::Critical));
        QCOMPARE(defaulted, defaultButton);
    }

    void realInputBoxGivesTheTextOrNothing() {
        testing::onNextModal<QInputDialog>([](QInputDialog* box) {
            QCOMPARE(box->textValue(), QStringLiteral("1"));
            box->setTextValue(QStringLiteral("3"));
            box->accept();
        });
        QCOMPARE(
            ui::InputBox(QStringLiteral("Copias"), QStringLiteral("Imprimir"), QStringLiteral("1")),
            QStringLiteral("3"));
        // Rejecting the box gives an empty string, not the default text "1".
        testing::onNextModal<QInputDialog>([](QInputDialog* box) { box->reject(); });
        QCOMPARE(ui::InputBox(QStringLiteral("Copias"), QString(), QStringLiteral("1")), QString());
    }

    void buttonsSpeakSpanish() {
        ui::installSpanishTranslations();
        // translate() returns its source text when it finds no translation, so an unchanged
        // "Cancel" means there is nothing to test, and the test is skipped rather than failed.
        if (QCoreApplication::translate("QPlatformTheme", "Cancel") == QLatin1String("Cancel"))
            QSKIP("Qt's Spanish translations are not installed");
        QStringList captions;
        testing::onNextModal<QMessageBox>([&](QMessageBox* box) {
            // Captions can carry an ampersand that marks the access key; it is removed so that
            // "&No" compares as "No".
            for (QAbstractButton* b : box->buttons())
                captions << b->text().remove(QLatin1Char('&'));
            box->button(QMessageBox::No)->click();
        });
        QCOMPARE(ui::MsgBox(QStringLiteral("¿Desea salir?"), ui::vbYesNo), int(ui::vbNo));
        // The order of the buttons depends on the platform's style, so the captions are sorted
        // before they are compared.
        captions.sort();
        QCOMPARE(captions, QStringList({QStringLiteral("No"), QStringLiteral("Sí")}));
    }
};

// The class is declared in a .cpp file, so its moc output has to be included below, after the
// class, for Q_OBJECT to link.
QTEST_MAIN(TestDialogs)
#include "tst_Dialogs.moc"
