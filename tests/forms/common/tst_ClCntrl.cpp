// The control helper as a clerk meets it, in each build the components carry: focus colours,
// Enter and arrows, the keypad's decimal key and the numeric check, steered by the Tag.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest/QTest>

#include "TestEnv.h"
#include "formkit/ClCntrl.h"
#include "ui/DialogScript.h"
#include "ui/Form.h"
#include "ui/MsgBox.h"
#include "ui/Tag.h"
#include "ui/Twips.h"
#include "vb/VbError.h"

using forms::ClCntrl;

namespace {

// Unscoped on purpose: the values turn into int by themselves where a loop variable takes them,
// and the tests turn the int back with Build(build). Rows that name a value directly write
// int(Full), because a test data column of type int accepts only an int.
enum Build { Full, Older, DepositSlip };

// A window of three text boxes in tab order (first, box, next), a combo box and a check box,
// each with a helper of one build.
class Boxes : public ui::Form {
public:
    // lastTab matters to the full build alone: the callback handed to it returns false when the
    // window is to behave as if it stood on its last tab. The callback captures this, so it may
    // run only while the window lives.
    explicit Boxes(Build build, bool lastTab = false) {
        resize(400, 260);
        const ClCntrl::Options options = build == Full    ? ClCntrl::full([this, lastTab] {
            ++tabMoves;
            return !lastTab;
        })
                                         : build == Older ? ClCntrl::older()
                                                          : ClCntrl::depositSlip();
        // The array holds the addresses of the three members, so the loop can fill them in.
        // Creation order becomes Qt's tab order, which the Enter, arrow and Tab rows rely on. With
        // i = 1 the loop makes box, named "box1", at y = 40, and that name is what the focusAfter
        // column refers to.
        QLineEdit** boxes[] = {&first, &box, &next};
        for (int i = 0; i < 3; ++i) {
            *boxes[i] = new QLineEdit(this);
            (*boxes[i])->setObjectName(QStringLiteral("box%1").arg(i));
            (*boxes[i])->setGeometry(10, 10 + 30 * i, 200, 24);
            // The order of appending is a contract: helpers 0 to 2 belong to the text boxes and 3
            // to the combo box, and comboSearch fetches its helper by that index.
            helpers.append(new ClCntrl(options, this));
            helpers.last()->sLinkText(*boxes[i]);
        }
        combo = new QComboBox(this);
        combo->setEditable(true);
        // Three of the four items begin with "ab" in differing case, and they are not sorted, so a
        // search has to ignore case and take the first match in list order.
        combo->addItems({QStringLiteral("Zeta"), QStringLiteral("Abeto"), QStringLiteral("ABACO"),
                         QStringLiteral("abrir")});
        combo->setGeometry(10, 100, 200, 24);
        helpers.append(new ClCntrl(options, this));
        helpers.last()->sLinkCBoBox(combo);
        check = new QCheckBox(QStringLiteral("Casilla"), this);
        check->setGeometry(10, 130, 200, 24);
        // Only the full build can link a check box. In the other two sLinkCheckBox throws, which
        // would end the constructor, so their windows have four helpers and the full one has five.
        if (build == Full) {
            helpers.append(new ClCntrl(options, this));
            helpers.last()->sLinkCheckBox(check);
        }
    }
    QLineEdit* first;
    QLineEdit* box;
    QLineEdit* next;
    QComboBox* combo;
    QCheckBox* check;
    QList<ClCntrl*> helpers;
    // Counts the calls of the callback, including those it answers with false.
    int tabMoves = 0;
};

// Stands in the colour columns for "same as before entry". Colours are read as quint32, so a
// negative qint64 cannot collide with a real one; that is why those columns are qint64.
constexpr qint64 kUnchanged = -1;

}  // namespace

// Qt Test runs the private slots as tests, pairs each with its _data function by name, and calls
// init and cleanup around every data row, so no row inherits the separator or other state of the
// environment from the one before.
class TestClCntrl : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestEnv> env_;

private Q_SLOTS:
    // The comma is the starting separator for all tests: the keypad rows expect "ab," and the
    // numeric check accepts "1,5" because of it.
    void init() { env_ = std::make_unique<TestEnv>(u','); }
    void cleanup() { env_.reset(); }

    void tagAndKey_data() {
        QTest::addColumn<int>("build");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("key");         // what the clerk does in the middle box
        QTest::addColumn<QString>("focusAfter");  // box0, box1, box2
        QTest::addColumn<qint64>("colour");       // of the middle box afterwards
        QTest::addColumn<QString>("text");        // of the middle box afterwards ("ab" before)
        QTest::addColumn<bool>("selected");       // its whole text selected on entry

        const qint64 green = ui::kFocusColor, peach = ui::kNumericFocusColor;
        const qint64 white = ui::kWhite;
        const QString ab = QStringLiteral("ab");
        // Six rows for each of three builds, 18 in all: the reaction to entering and leaving is
        // the same in every build, and only the keys handled afterwards differ.
        for (int b : {Full, Older, DepositSlip}) {
            const char* n = b == Full ? "full" : b == Older ? "older" : "deposit slip";
            // Entry: "#F6" at the end is looked at before "BB" at the start.
            QTest::addRow("%s: plain box entered", n) << b << ""
                                                      << ""
                                                      << "box1" << green << ab << true;
            QTest::addRow("%s: numeric entered", n) << b << "x#F6"
                                                    << ""
                                                    << "box1" << peach << ab << true;
            // "BB" at the start is enough to suppress both the colour and the selecting of the
            // text. Keeping Enter and the arrows needs the whole Tag to be "BB", as the BBx row
            // further down shows.
            QTest::addRow("%s: BB entered", n) << b << "BBx"
                                               << ""
                                               << "box1" << kUnchanged << ab << false;
            // Both marks are present here, and the "#F6" ending wins: the box gets the numeric
            // colour and its text is selected, as if "BB" were absent.
            QTest::addRow("%s: BB#F6 entered", n) << b << "BB#F6"
                                                  << ""
                                                  << "box1" << peach << ab << true;
            // The "click" key is no mouse event; the test gives the focus to the next box
            // directly, so leaving is tested in all builds, whichever keys they handle.
            QTest::addRow("%s: BB left keeps colour", n) << b << "BB"
                                                         << "click"
                                                         << "box2" << kUnchanged << ab << false;
            QTest::addRow("%s: plain left is white", n) << b << ""
                                                        << "click"
                                                        << "box2" << white << ab << true;
        }
        // Enter, Up and Down move in the builds that handle them; exactly "BB" keeps them in the
        // full build only; the deposit slip's windows handle them themselves.
        QTest::newRow("full: Enter moves on") << int(Full) << ""
                                              << "enter"
                                              << "box2" << white << ab << true;
        QTest::newRow("full: Down moves on") << int(Full) << ""
                                             << "down"
                                             << "box2" << white << ab << true;
        QTest::newRow("full: Up moves back") << int(Full) << ""
                                             << "up"
                                             << "box0" << white << ab << true;
        QTest::newRow("full: Enter in BB stays") << int(Full) << "BB"
                                                 << "enter"
                                                 << "box1" << kUnchanged << ab << false;
        QTest::newRow("full: Down in BB stays") << int(Full) << "BB"
                                                << "down"
                                                << "box1" << kUnchanged << ab << false;
        // The counterpart of the row with the exact "BB": one more character and Enter moves on
        // again, while the colour still stays untouched.
        QTest::newRow("full: Enter in BBx moves") << int(Full) << "BBx"
                                                  << "enter"
                                                  << "box2" << kUnchanged << ab << false;
        QTest::newRow("older: Enter in BB moves") << int(Older) << "BB"
                                                  << "enter"
                                                  << "box2" << kUnchanged << ab << false;
        QTest::newRow("older: Up in BB moves") << int(Older) << "BB"
                                               << "up"
                                               << "box0" << kUnchanged << ab << false;
        // The focus stays, so the box keeps its entry colour rather than turning white.
        QTest::newRow("deposit slip: Enter is the window's") << int(DepositSlip) << ""
                                                             << "enter"
                                                             << "box1" << green << ab << true;
        QTest::newRow("deposit slip: Down is the window's") << int(DepositSlip) << ""
                                                            << "down"
                                                            << "box1" << green << ab << true;
        // The keypad's decimal key types the locale's separator; the main keyboard's stays.
        QTest::newRow("full: keypad decimal") << int(Full) << ""
                                              << "keypad"
                                              << "box1" << green << "ab," << true;
        QTest::newRow("older: keypad decimal") << int(Older) << ""
                                               << "keypad"
                                               << "box1" << green << "ab," << true;
        // Same key code as the keypad row, without the keypad modifier; that modifier alone
        // decides whether the separator is typed.
        QTest::newRow("full: main point") << int(Full) << ""
                                          << "point"
                                          << "box1" << green << "ab." << true;
        QTest::newRow("deposit slip: keypad is the window's") << int(DepositSlip) << ""
                                                              << "keypad"
                                                              << "box1" << green << "ab." << true;
        // Leaving a box tagged exactly "#F6" with a text that is no number keeps the focus (OK).
        QTest::newRow("full: #F6 not numeric") << int(Full) << "#F6"
                                               << "tab"
                                               << "box1" << peach << ab << true;
        QTest::newRow("deposit slip: #F6 not numeric") << int(DepositSlip) << "#F6"
                                                       << "tab"
                                                       << "box1" << peach << ab << true;
        QTest::newRow("older: no validation") << int(Older) << "#F6"
                                              << "tab"
                                              << "box2" << white << ab << true;
        // The ending "#F6" gives the numeric colour on entry, but the check on leaving wants the
        // Tag to be exactly "#F6", so "ab" gets through here.
        QTest::newRow("full: x#F6 not validated") << int(Full) << "x#F6"
                                                  << "tab"
                                                  << "box2" << white << ab << true;
    }

    // Each row passes through the same steps: enter the middle box from the first, check the
    // selection, do one action, then check focus, colour, text and message boxes. The selected
    // column is about the moment of entry, so it can be true in rows where the focus has since
    // left.
    void tagAndKey() {
        QFETCH(int, build);
        QFETCH(QString, tag);
        QFETCH(QString, key);
        QFETCH(QString, focusAfter);
        QFETCH(qint64, colour);
        QFETCH(QString, text);
        QFETCH(bool, selected);

        ui::DialogScript script;
        Boxes w{Build(build)};
        // The helpers were linked in the constructor, before this Tag was set, so the rows pass
        // only if the Tag is read when the focus or key event arrives.
        ui::setTag(w.box, tag);
        w.box->setText(QStringLiteral("ab"));
        w.Show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Start from the first box, so that the middle one is really entered afterwards and its
        // colour can be read beforehand.
        w.first->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), w.first);
        const quint32 before = ui::backColor(w.box);
        w.box->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), w.box);
        QCOMPARE(w.box->selectedText() == QLatin1String("ab"), selected);
        // Drops the selection and puts the cursor after "ab". Without it a typed character would
        // replace the selected text, and the keypad row would end with "," instead of "ab,".
        w.box->setCursorPosition(2);

        // A Tab that leaves the focus in box1 is the mark of a refused value, so the table needs
        // no column of its own for it. The "#F6" row of the older build ends in box2 and therefore
        // expects no message.
        const bool refused = key == QLatin1String("tab") && focusAfter == QLatin1String("box1");
        // The answer has to be ready before the key is sent, since the message comes up while the
        // key is being handled.
        if (refused)
            script.answer(ui::vbOK);
        if (key == QLatin1String("enter"))
            QTest::keyClick(w.box, Qt::Key_Return);
        else if (key == QLatin1String("down"))
            QTest::keyClick(w.box, Qt::Key_Down);
        else if (key == QLatin1String("up"))
            QTest::keyClick(w.box, Qt::Key_Up);
        else if (key == QLatin1String("keypad"))
            QTest::keyClick(w.box, Qt::Key_Period, Qt::KeypadModifier);
        else if (key == QLatin1String("point"))
            QTest::keyClick(w.box, Qt::Key_Period);
        else if (key == QLatin1String("tab"))
            QTest::keyClick(w.box, Qt::Key_Tab);
        else if (key == QLatin1String("click"))
            w.next->setFocus();

        QTRY_COMPARE(QApplication::focusWidget()->objectName(), focusAfter);
        QCOMPARE(ui::backColor(w.box), colour == kUnchanged ? before : quint32(colour));
        QCOMPARE(w.box->text(), text);
        // Checked in the other rows too, where the count must be 0: a message box appearing for a
        // plain move fails the row.
        QCOMPARE(script.shown().size(), refused ? 1 : 0);
        if (refused) {
            QCOMPARE(script.last().prompt,
                     QStringLiteral("Solo se permiten valores numericos, o coloque 0 "));
            QCOMPARE(script.last().title, QStringLiteral("Edicion de datos..."));
            QCOMPARE(script.last().buttons, int(ui::vbOKCancel));
            QCOMPARE(script.last().icon, int(ui::vbInformation));
        }
    }

    // Cancel in the numeric check puts a 0 in the box and keeps the focus there; empty and
    // numeric texts go without a word.
    void numericCheckCancelAndValidTexts() {
        ui::DialogScript script;
        Boxes w{Full};
        ui::setTag(w.box, QStringLiteral("#F6"));
        w.Show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.box->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), w.box);
        w.box->setText(QStringLiteral("abc"));
        // The OK answer is covered by the table, where the text stays "ab"; Cancel is the branch
        // that overwrites it.
        script.answer(ui::vbCancel);
        QTest::keyClick(w.box, Qt::Key_Tab);
        // Compared at once, without waiting: text and focus have to be settled by the time the key
        // click returns.
        QCOMPARE(w.box->text(), QStringLiteral("0"));
        QCOMPARE(QApplication::focusWidget(), w.box);
        // The first pass starts with the focus still in the box after the Cancel; later passes
        // come back from the next box. No answer is queued for them.
        for (const char* ok : {"", "12", "1,5"}) {
            w.box->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), w.box);
            w.box->setText(QString::fromLatin1(ok));
            QTest::keyClick(w.box, Qt::Key_Tab);
            QTRY_COMPARE(QApplication::focusWidget(), w.next);
        }
        // The one message is that for "abc"; had the empty text, "12" or "1,5" raised another, the
        // count would be higher.
        QCOMPARE(script.shown().size(), 1);
    }

    // "NTab": Enter moves on and turns the entry window's tabs; on the last tab the focus still
    // moves and the tab stays.
    void nextTabOnEnter() {
        // The callback returns true in the first pass and false in the second. Both must give one
        // call and the focus in the next box, so its result does not hold the focus back.
        for (bool lastTab : {false, true}) {
            Boxes w{Full, lastTab};
            ui::setTag(w.box, QStringLiteral("NTab"));
            w.Show();
            QVERIFY(QTest::qWaitForWindowActive(&w));
            w.box->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), w.box);
            QTest::keyClick(w.box, Qt::Key_Return);
            QTRY_COMPARE(QApplication::focusWidget(), w.next);
            QCOMPARE(w.tabMoves, 1);
            QCOMPARE(w.box->text(), QString());
        }
    }

    void comboAndCheckBoxByBuild_data() {
        QTest::addColumn<int>("build");
        QTest::addColumn<QString>("comboTag");
        QTest::addColumn<qint64>("comboColour");
        QTest::addColumn<bool>("enterMoves");
        QTest::newRow("full") << int(Full) << "" << qint64(ui::kFocusColor) << true;
        QTest::newRow("full numeric combo")
            << int(Full) << "#F6" << qint64(ui::kNumericFocusColor) << true;
        // Unlike in a text box, "BB" does not keep Enter in a combo box: it only leaves the colour
        // alone.
        QTest::newRow("full BB combo") << int(Full) << "BB" << kUnchanged << true;
        // This build leaves Enter in text boxes to the window, yet handles it in the combo box.
        QTest::newRow("deposit slip") << int(DepositSlip) << "" << qint64(ui::kFocusColor) << true;
        QTest::newRow("older keeps the combo only") << int(Older) << "" << kUnchanged << false;
    }

    void comboAndCheckBoxByBuild() {
        QFETCH(int, build);
        QFETCH(QString, comboTag);
        QFETCH(qint64, comboColour);
        QFETCH(bool, enterMoves);
        Boxes w{Build(build)};
        ui::setTag(w.combo, comboTag);
        w.Show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Begin in the box just before the combo box, so that the colour read next is the one
        // without focus.
        w.next->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), w.next);
        const quint32 before = ui::backColor(w.combo);
        w.combo->setFocus();
        // The combo box is editable, so the focus may be reported for its inner line edit or for
        // the combo box itself; both count, and the Enter below goes to whichever has it.
        QTRY_VERIFY(w.combo->isAncestorOf(QApplication::focusWidget()) ||
                    QApplication::focusWidget() == w.combo);
        QCOMPARE(ui::backColor(w.combo), comboColour == kUnchanged ? before : quint32(comboColour));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        if (enterMoves) {
            // The check box follows the combo box in tab order. The cast gives QCOMPARE two
            // operands of the same type.
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.check));
            if (comboTag != QLatin1String("BB"))
                QCOMPARE(ui::backColor(w.combo), quint32(ui::kWhite));
        }
        if (build == Full) {
            w.check->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.check));
            QCOMPARE(ui::backColor(w.check), quint32(ui::kCheckFocusColor));
            // A check box's Tag changes nothing.
            ui::setTag(w.check, QStringLiteral("BB"));
            // Enter moves on in spite of the "BB" Tag, and must not tick the box, which the check
            // state below confirms.
            QTest::keyClick(w.check, Qt::Key_Return);
            QTRY_VERIFY(QApplication::focusWidget() != w.check);
            // On leaving, a check box gets the button face colour back, not the white used for
            // text and combo boxes.
            QCOMPARE(ui::backColor(w.check), ui::toVbColor(ui::vbColor(ui::kButtonFace)));
            QCOMPARE(w.check->checkState(), Qt::Unchecked);
        } else {
            // The window made no check-box helper for these builds, so one is created here. Number
            // 438 is Visual Basic's "Object doesn't support this property or method"; reaching the
            // line after the call fails the test.
            ClCntrl helper(build == Older ? ClCntrl::older() : ClCntrl::depositSlip());
            try {
                helper.sLinkCheckBox(w.check);
                QFAIL("the older builds have no check-box link");
            } catch (const vb::Error& e) {
                QCOMPARE(e.number(), 438L);
            }
        }
    }

    void comboSearch_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        // Items 1, 2 and 3 all begin with "ab" when case is ignored; the first of them, "Abeto",
        // is expected.
        QTest::newRow("first item beginning with it, any case") << "ab" << 1;
        // "Abeto" no longer fits the third letter, so the search goes on to "ABACO" at 2.
        QTest::newRow("upper case text") << "ABA" << 2;
        QTest::newRow("whole item") << "zeta" << 0;
        QTest::newRow("no item begins with it") << "x" << -1;
        // Needs its own row because every item begins with an empty text, and a plain prefix
        // search would choose item 0.
        QTest::newRow("empty text chooses nothing") << "" << -1;
    }

    void comboSearch() {
        QFETCH(QString, text);
        QFETCH(int, index);
        for (Build b : {Full, Older, DepositSlip}) {
            Boxes w{b};
            // Starting on "abrir" shows that the search runs from the top: "ab" must go back to 1
            // although the current item fits as well. It also makes the -1 rows prove that a
            // failed search clears the choice.
            w.combo->setCurrentIndex(3);
            w.helpers.at(3)->BuscarCBO(text);
            QCOMPARE(w.combo->currentIndex(), index);
        }
    }

    // The copies carried by the client register, estimate, SENASA and OM1993 forms also keep a
    // list box to search, and can empty a window's boxes.
    void listBoxAndEmptyingOfTheOlderCopies() {
        Boxes w{Older};
        // The window owns the list. The helper linked to it is declared after the window and so is
        // destroyed first, while the list still exists.
        auto* list = new QListWidget(&w);
        list->addItems({QStringLiteral("Zeta"), QStringLiteral("abeto"), QStringLiteral("ABACO")});
        // The argument true is what adds the list box; the plain older() further down refuses the
        // link.
        ClCntrl helper(ClCntrl::older(true));
        helper.sLinkListBox(list);
        QCOMPARE(helper.LstBuscarStr(QStringLiteral("AB")), 1);
        QCOMPARE(list->currentRow(), 1);
        QCOMPARE(helper.LstBuscarStr(QStringLiteral("aba")), 2);
        QCOMPARE(helper.LstBuscarStr(QStringLiteral("q")), -1);
        // The failed search returned -1 and also cleared the current row, which the previous
        // search had left at 2.
        QCOMPARE(list->currentRow(), -1);
        w.box->setText(QStringLiteral("uno"));
        w.next->setText(QStringLiteral("dos"));
        ClCntrl::VaciarTxt(&w);
        // The joined text is empty only if both boxes are. The combo box must keep its four items.
        QCOMPARE(w.box->text() + w.next->text(), QString());
        QCOMPARE(w.combo->count(), 4);
        for (Build b : {Full, Older}) {
            ClCntrl without(b == Full ? ClCntrl::full({}) : ClCntrl::older());
            try {
                without.sLinkListBox(list);
                QFAIL("only the copies with a list box link one");
            } catch (const vb::Error& e) {
                QCOMPARE(e.number(), 438L);
            }
        }
    }

    // The separator is queried when the helper is made and again by the property.
    void separatorFollowsTheLocale() {
        ClCntrl helper(ClCntrl::older(true));
        QCOMPARE(helper.sSepDecimal(), QStringLiteral(","));
        // Changed while the helper exists: it was made under the comma, so a "." can come only
        // from asking again.
        env_->setDecimalSeparator(u'.');
        QCOMPARE(helper.Separador_Decimal(), QStringLiteral("."));
        QCOMPARE(helper.Obtener_Sep_Decim(), QStringLiteral("."));
    }
};

// Builds the QApplication that widgets need. The include after it brings in the moc output,
// required because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestClCntrl)
#include "tst_ClCntrl.moc"
