/*
 * Drives forms with synthetic keys and mouse clicks and checks the key codes, events, text and
 * focus that result. A test typically shows its own EntryWindow, focuses a box and then acts
 * either through type(), which sends a QTest key to the focused widget, or through ui::sendKeys,
 * which takes a key string and delivers it at once or later. The window records what its key
 * preview saw and how often the save button was clicked, while ui::events gives the signals of a
 * single control. The window has to be active first, because QApplication::focusWidget() reports
 * focus only in the active window.
 */
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>

#include "TestHelpers.h"
#include "ui/ControlEvents.h"
#include "ui/Form.h"
#include "ui/KeyPoll.h"
#include "ui/MsgBox.h"
#include "ui/SendKeys.h"
#include "ui/VbKeys.h"
#include "vb/VbError.h"

// Named, not anonymous: compiled inside a unity unit, the test class below would otherwise
// draw GCC's warning about holding types of an anonymous namespace.
namespace keys_test {

// Three boxes and two buttons; Enter moves to the next control through the key preview, as
// the keyboard-driven windows do it.
class EntryWindow : public ui::Form {
public:
    // Qt's default tab order is the order of creation, so Tab runs through boxes 0, 1 and 2, then
    // save, then leave. Creating the controls in another order would change where the tests' Tab
    // and Enter keys land.
    EntryWindow() {
        setKeyPreview(true);
        resize(300, 200);
        for (int i = 0; i < 3; ++i) {
            boxes[i] = new QLineEdit(this);
            boxes[i]->setGeometry(10, 10 + 30 * i, 200, 24);
        }
        save = new QPushButton(QStringLiteral("&Guardar"), this);
        save->setGeometry(10, 110, 90, 26);
        leave = new QPushButton(QStringLiteral("&Salir"), this);
        leave->setGeometry(110, 110, 90, 26);
        // The focus is noted inside the click itself, so a test can tell whether it had already
        // moved to the button by the time the handler ran.
        connect(save, &QPushButton::clicked, this, [this] {
            ++saves;
            focusAtSave = QApplication::focusWidget();
        });
    }
    // The controls are children of the form, which deletes them; these pointers do not own them.
    QLineEdit* boxes[3];
    QPushButton* save;
    QPushButton* leave;
    int saves = 0;
    QWidget* focusAtSave = nullptr;
    // Parallel lists: the same index in both describes one key press, so they must be appended to
    // together.
    QList<int> keyDowns;
    QList<int> shifts;

protected:
    // The code is recorded before it can be zeroed, so a swallowed F11 still appears in keyDowns
    // under its own code.
    void Form_KeyDown(int& keyCode, int shift) override {
        keyDowns.append(keyCode);
        shifts.append(shift);
        if (keyCode == ui::vbKeyF11) {
            keyCode = 0;  // swallowed: the box must not see it
        }
    }
    // The Tab is sent with wait on, so the focus has moved before the Enter is cancelled by
    // zeroing its character. The Tab itself is not a 13 and so does not start another round.
    void Form_KeyPress(int& keyAscii) override {
        if (keyAscii == 13) {
            ui::sendKeys(QStringLiteral("{TAB}"), true);
            keyAscii = 0;
        }
    }
};

// The focused widget is looked up on each call, so a key typed after a focus move goes to the new
// control. A failing QVERIFY here returns from this helper only; the calling test is marked as
// failed but runs on.
void type(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, static_cast<Qt::Key>(key), modifiers);
}

}  // namespace keys_test

using namespace keys_test;

class TestKeys : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void enterMovesTheFocusThroughThePreview() {
        EntryWindow w;
        QVERIFY(testing::showActive(w));
        w.boxes[0]->setFocus();
        type(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w.boxes[1]);
        // Qt has separate codes for the main Return and the keypad's Enter; both have to reach the
        // preview as character 13 for the focus to move on.
        type(Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(QApplication::focusWidget(), w.boxes[2]);
        QVERIFY(w.boxes[1]->text().isEmpty());  // the Enter typed nothing
        // The first entry is the Return typed above. value(0) gives 0 on an empty list, so a
        // preview that saw nothing fails the comparison instead of reading out of range.
        QCOMPARE(w.keyDowns.value(0), int(ui::vbKeyReturn));
    }

    void previewSwallowsAKeyBeforeTheControl() {
        EntryWindow w;
        QVERIFY(testing::showActive(w));
        w.boxes[0]->setFocus();
        int boxSaw = 0;
        connect(ui::events(w.boxes[0]), &ui::ControlEvents::KeyDown, &w,
                [&](int& keyCode, int) { boxSaw = keyCode; });
        // boxSaw is still 0 if the box got no event at all, so this half alone proves little; the
        // F12 that follows shows that the handler is connected and does receive keys.
        type(Qt::Key_F11);
        QCOMPARE(boxSaw, 0);
        type(Qt::Key_F12);
        QCOMPARE(boxSaw, int(ui::vbKeyF12));
    }

    // The codes are those of VB's key constants. The digit 7 is 48 + 7 = 55 in the main row but 96
    // + 7 = 103 on the keypad, and the keypad's decimal key is 110 whether Qt reports a period or
    // a comma. The shift state adds 1 for Shift and 2 for Ctrl, hence 3 for Ctrl+Shift+A.
    void keyCodesAndShiftState_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("shift");
        QTest::newRow("F1") << int(Qt::Key_F1) << 0 << 112 << 0;
        QTest::newRow("F12") << int(Qt::Key_F12) << 0 << 123 << 0;
        QTest::newRow("Esc") << int(Qt::Key_Escape) << 0 << 27 << 0;
        QTest::newRow("PageDown") << int(Qt::Key_PageDown) << 0 << 34 << 0;
        QTest::newRow("Insert") << int(Qt::Key_Insert) << 0 << 45 << 0;
        QTest::newRow("Delete") << int(Qt::Key_Delete) << 0 << 46 << 0;
        QTest::newRow("Down") << int(Qt::Key_Down) << 0 << 40 << 0;
        QTest::newRow("ctrl+shift A")
            << int(Qt::Key_A) << int(Qt::ControlModifier | Qt::ShiftModifier) << 65 << 3;
        QTest::newRow("digit 7") << int(Qt::Key_7) << 0 << 55 << 0;
        QTest::newRow("keypad 7") << int(Qt::Key_7) << int(Qt::KeypadModifier) << 103 << 0;
        QTest::newRow("main period") << int(Qt::Key_Period) << 0 << 190 << 0;
        QTest::newRow("keypad decimal")
            << int(Qt::Key_Period) << int(Qt::KeypadModifier) << 110 << 0;
        QTest::newRow("keypad separator")
            << int(Qt::Key_Comma) << int(Qt::KeypadModifier) << 110 << 0;
    }
    void keyCodesAndShiftState() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, code);
        QFETCH(int, shift);
        EntryWindow w;
        QVERIFY(testing::showActive(w));
        w.boxes[0]->setFocus();
        type(key, Qt::KeyboardModifiers(modifiers));
        // Modifier keys are keys of their own and come down first.
        const auto at = w.keyDowns.indexOf(code);
        // Without this check a missing code would give index -1, for which value() returns 0, and
        // the rows that expect a shift state of 0 would pass by accident.
        QVERIFY(at >= 0);
        QCOMPARE(w.shifts.value(at), shift);
    }

    void keyPressMayReplaceTheCharacter() {
        // The keypad's decimal key types the locale's separator in a numeric box.
        EntryWindow w;
        QVERIFY(testing::showActive(w));
        w.boxes[0]->setFocus();
        // Writing 0 drops the character and writing another code replaces it. So 1, x, 2 leaves
        // "12", the keypad's period goes in as a comma, and the 5 completes "12,5".
        connect(ui::events(w.boxes[0]), &ui::ControlEvents::KeyPress, &w, [](int& keyAscii) {
            if (keyAscii == 'x') {
                keyAscii = 0;
            } else if (keyAscii == '.') {
                keyAscii = ',';
            }
        });
        QTest::keyClicks(w.boxes[0], QStringLiteral("1x2"));
        type(Qt::Key_Period, Qt::KeypadModifier);
        type(Qt::Key_5);
        QCOMPARE(w.boxes[0]->text(), QStringLiteral("12,5"));
    }

    void validateVetoKeepsTheFocusAndCancelsTheClick() {
        EntryWindow w;
        QVERIFY(testing::showActive(w));
        bool refuse = true;
        int validations = 0;
        int lostFocus = 0;
        // refuse is captured by reference, so the test can lift the veto later without connecting
        // again.
        connect(ui::events(w.boxes[0]), &ui::ControlEvents::Validate, &w, [&](bool& cancel) {
            ++validations;
            cancel = refuse;
        });
        connect(ui::events(w.boxes[0]), &ui::ControlEvents::LostFocus, &w, [&] { ++lostFocus; });
        w.boxes[0]->setFocus();

        // Three ways of leaving are tried in turn: Tab, a mouse click on the button, and its
        // access key. Each has to ask Validate exactly once, which gives the count of 3, and a
        // refused move must raise neither LostFocus nor the click.
        type(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.boxes[0]);
        QTest::mouseClick(w.save, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), w.boxes[0]);
        QCOMPARE(w.saves, 0);
        ui::sendKeys(QStringLiteral("%G"), true);
        QCOMPARE(w.saves, 0);
        QCOMPARE(QApplication::focusWidget(), w.boxes[0]);
        QCOMPARE(validations, 3);
        QCOMPARE(lostFocus, 0);

        // The same click now goes through, which shows that the veto alone had held it back.
        refuse = false;
        QTest::mouseClick(w.save, Qt::LeftButton);
        QCOMPARE(w.saves, 1);
        QCOMPARE(lostFocus, 1);
    }

    void aMessageBoxInValidateLeavesTheBoxsFocusEventsAlone() {
        EntryWindow w;
        QVERIFY(testing::showActive(w));
        int got = 0;
        int lost = 0;
        QString shownText;
        connect(ui::events(w.boxes[0]), &ui::ControlEvents::GotFocus, &w, [&] { ++got; });
        connect(ui::events(w.boxes[0]), &ui::ControlEvents::LostFocus, &w, [&] { ++lost; });
        connect(ui::events(w.boxes[0]), &ui::ControlEvents::Validate, &w, [&](bool& cancel) {
            // The answer is arranged before the box opens, because MsgBox does not return until
            // the box is closed.
            testing::onNextModal<QMessageBox>([&](QMessageBox* box) {
                shownText = box->text();
                box->button(QMessageBox::Ok)->click();
            });
            ui::MsgBox(QStringLiteral("Solo se permiten valores numericos, o coloque 0 "),
                       ui::vbOKCancel + ui::vbInformation);
            cancel = true;
        });
        w.boxes[0]->setFocus();
        // The setFocus above raises GotFocus itself, so the count restarts here and covers only
        // what the Tab and the message box cause.
        got = 0;
        type(Qt::Key_Tab);
        QCOMPARE(shownText, QStringLiteral("Solo se permiten valores numericos, o coloque 0 "));
        // The focus may come back only after the window is active again, so this waits for it.
        QTRY_COMPARE(QApplication::focusWidget(), w.boxes[0]);
        QCOMPARE(lost, 0);
        QCOMPARE(got, 0);
    }

    // Validate is the user's leaving of a box: moves the program makes ask nothing, whatever
    // way they go, while the user's Tab still does.
    void focusMovedByTheProgramIsNotValidated() {
        EntryWindow w;
        QVERIFY(testing::showActive(w));
        int validations = 0;
        connect(ui::events(w.boxes[0]), &ui::ControlEvents::Validate, &w, [&](bool& cancel) {
            ++validations;
            cancel = true;
        });
        // The second move passes the Tab reason on purpose: a focus reason alone must not make a
        // move count as the user's. The last two make Qt take the focus away from a box that can
        // no longer hold it.
        const QList<std::function<void()>> moves = {
            [&] { w.boxes[1]->setFocus(); },
            [&] { w.boxes[1]->setFocus(Qt::TabFocusReason); },
            [&] { w.boxes[0]->setEnabled(false); },
            [&] { w.boxes[0]->hide(); },
        };
        for (const auto& move : moves) {
            // A disabled or hidden box cannot take the focus, so both states are undone before
            // setFocus.
            w.boxes[0]->setEnabled(true);
            w.boxes[0]->show();
            w.boxes[0]->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), w.boxes[0]);
            move();
            // Had the focus stayed in the box, a validation count of 0 would mean nothing.
            QVERIFY(QApplication::focusWidget() != w.boxes[0]);
        }
        QCOMPARE(validations, 0);
        w.boxes[0]->setEnabled(true);
        w.boxes[0]->show();
        w.boxes[0]->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), w.boxes[0]);
        type(Qt::Key_Tab);
        QCOMPARE(validations, 1);
        QCOMPARE(QApplication::focusWidget(), w.boxes[0]);
    }

    void validateSkipsControlsThatDoNotCauseIt() {
        EntryWindow w;
        QVERIFY(testing::showActive(w));
        // The handler below refuses every time, so the focus can reach this button only if the
        // veto is not applied to it.
        ui::setCausesValidation(w.leave, false);
        connect(ui::events(w.boxes[0]), &ui::ControlEvents::Validate, &w,
                [](bool& cancel) { cancel = true; });
        w.boxes[0]->setFocus();
        QTest::mouseClick(w.leave, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), w.leave);
    }

    void focusHooksFollowTheFocus() {
        EntryWindow w;
        QVERIFY(testing::showActive(w));
        // Focused before the handlers are connected, so that this first GotFocus stays out of the
        // list.
        w.boxes[0]->setFocus();
        QStringList seen;
        for (int i = 0; i < 2; ++i) {
            connect(ui::events(w.boxes[i]), &ui::ControlEvents::GotFocus, &w,
                    [&seen, i] { seen << QStringLiteral("got%1").arg(i); });
            connect(ui::events(w.boxes[i]), &ui::ControlEvents::LostFocus, &w,
                    [&seen, i] { seen << QStringLiteral("lost%1").arg(i); });
        }
        type(Qt::Key_Tab);
        QCOMPARE(seen, QStringList({QStringLiteral("lost0"), QStringLiteral("got1")}));
    }

    void altLetterSynthesisedClicksTheButtonAtOnce() {
        EntryWindow w;
        QVERIFY(testing::showActive(w));
        w.boxes[1]->setFocus();
        ui::sendKeys(QStringLiteral("%G"), true);
        QCOMPARE(w.saves, 1);
        QCOMPARE(w.focusAtSave, w.save);  // the access key moved the focus to the button
        // The braced, lower-case form has to press the same access key, raising the count from 1
        // to 2.
        ui::sendKeys(QStringLiteral("%{g}"), true);
        QCOMPARE(w.saves, 2);
    }

    void altLetterWithoutAnAccessKeyTypesNothing() {
        EntryWindow w;
        QVERIFY(testing::showActive(w));
        w.boxes[1]->setFocus();
        w.boxes[1]->setText(QStringLiteral("x"));
        // None of 5, Z and Q is an access key here; the buttons answer to G and S.
        ui::sendKeys(QStringLiteral("%{5}%Z%{q}"), true);
        QTest::keyClick(w.boxes[1], Qt::Key_K, Qt::AltModifier);
        QCOMPARE(w.boxes[1]->text(), QStringLiteral("x"));
        QCOMPARE(w.saves, 0);
        QCOMPARE(QApplication::focusWidget(), w.boxes[1]);
        // Typing goes on as before.
        ui::sendKeys(QStringLiteral("y"), true);
        QCOMPARE(w.boxes[1]->text(), QStringLiteral("xy"));
    }

    void keysWithoutWaitArriveLater() {
        EntryWindow w;
        QVERIFY(testing::showActive(w));
        w.boxes[0]->setFocus();
        // Traced: "ab" goes into box 0, Tab moves to box 1, which takes "C", Shift+Tab returns to
        // box 0, and ~ is Enter, which the preview turns into another Tab.
        ui::sendKeys(QStringLiteral("ab{TAB}C+{TAB}~"), false);
        QVERIFY(w.boxes[0]->text().isEmpty());
        QTRY_COMPARE(w.boxes[1]->text(), QStringLiteral("C"));
        QCOMPARE(w.boxes[0]->text(), QStringLiteral("ab"));
        // Shift+Tab went back to box 0, whose Enter moved on again to box 1.
        QCOMPARE(QApplication::focusWidget(), w.boxes[1]);
    }

    // Keys a window sends itself while it loads wait until it is the active window: the window
    // it was opened from must not take them.
    void keysSentWhileAWindowOpensReachThatWindow() {
        EntryWindow owner;
        QVERIFY(testing::showActive(owner));
        owner.boxes[0]->setFocus();
        EntryWindow opened;
        opened.setWindowModality(Qt::ApplicationModal);
        opened.show();
        QVERIFY(QTest::qWaitForWindowExposed(&opened));
        // As on a desktop, where the window manager activates a new window a little later.
        QApplication::setActiveWindow(&owner);
        QVERIFY(!opened.isActiveWindow());
        // While its window is inactive this only chooses the control that will have the focus once
        // the window is activated.
        opened.boxes[0]->setFocus();
        ui::sendKeys(QStringLiteral("{TAB}x"), false);
        // Gives the queued keys a chance to arrive too early; the owner's text and focus must both
        // be untouched afterwards.
        QCoreApplication::processEvents();
        QCOMPARE(owner.boxes[0]->text(), QString());
        QCOMPARE(owner.focusWidget(), owner.boxes[0]);
        QApplication::setActiveWindow(&opened);
        QTRY_COMPARE(opened.boxes[1]->text(), QStringLiteral("x"));
        QCOMPARE(owner.boxes[0]->text(), QString());
    }

    void enterPressesTheFocusedButton() {
        EntryWindow w;
        // With the preview on, Form_KeyPress would turn the Enter into a Tab and the button would
        // not be pressed.
        w.setKeyPreview(false);
        QVERIFY(testing::showActive(w));
        w.save->setFocus();
        type(Qt::Key_Return);
        QCOMPARE(w.saves, 1);
    }

    void malformedKeysAreAnError_data() {
        QTest::addColumn<QString>("keys");
        QTest::newRow("unclosed brace") << QStringLiteral("{TAB");
        QTest::newRow("unknown name") << QStringLiteral("{NOPE}");
        QTest::newRow("unclosed group") << QStringLiteral("+(ab");
        QTest::newRow("stray brace") << QStringLiteral("a}");
    }
    void malformedKeysAreAnError() {
        QFETCH(QString, keys);
        QVERIFY_THROWS_EXCEPTION(vb::Error, ui::sendKeys(keys, true));
    }

    void keyPollSeesAKeyOnceAndInOrder() {
        EntryWindow w;
        QVERIFY(testing::showActive(w));
        w.boxes[0]->setFocus();
        ui::KeyPoll poll;
        // When several keys are waiting, poll() answers in the order of this list, not of typing:
        // F11 then F6 are typed below, yet F6 is reported first.
        const QList<int> order{ui::vbKeyF6, ui::vbKeyF11, ui::vbKeyEscape, ui::vbKeyInsert};
        QCOMPARE(poll.poll(order), 0);
        type(Qt::Key_F11);
        QCOMPARE(poll.poll(order), int(ui::vbKeyF11));
        QCOMPARE(poll.poll(order), 0);

        type(Qt::Key_F11);
        type(Qt::Key_F6);
        QCOMPARE(poll.poll(order), int(ui::vbKeyF6));
        QCOMPARE(poll.poll(order), int(ui::vbKeyF11));
        QCOMPARE(poll.poll(order), 0);

        // isDown() follows the key's present state, while poll() still reports the press once
        // after the key is released.
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Insert);
        QVERIFY(poll.isDown(ui::vbKeyInsert));
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Insert);
        QVERIFY(!poll.isDown(ui::vbKeyInsert));
        QCOMPARE(poll.poll(order), int(ui::vbKeyInsert));
    }
};

QTEST_MAIN(TestKeys)
#include "tst_Keys.moc"
