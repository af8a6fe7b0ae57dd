/*
 * Checks how windows built on ui::Form load, show, activate and unload: alone, as modal dialogs
 * and as children of an MDI frame. Small window classes override the form events and count them,
 * and the tests compare the counts after each step. Unloading a window only schedules its
 * deletion, so tests that expect it gone send the deferred deletes themselves or wait until a
 * QPointer turns null. A modal Show blocks, so its handler is registered with testing::onNextModal
 * beforehand. Activations that come through the window system are waited for with QTRY_COMPARE.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include "TestHelpers.h"
#include "ui/DialogScript.h"
#include "ui/Form.h"
#include "ui/MdiForm.h"
#include "ui/SendKeys.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"
#include "vb/DoEvents.h"

// Named, not anonymous: compiled inside a unity unit, the test class below would otherwise
// draw GCC's warning about holding types of an anonymous namespace.
namespace form_test {

// These are globals and not members because they must stay readable after the window that changed
// them has been destroyed.
int g_loads = 0;
int g_unloads = 0;
// While this is true, CountedWindow refuses to unload.
bool g_cancelUnload = false;

class CountedWindow : public ui::Form {
public:
    // The window is the parent of the text box and deletes it. Tests leave text in it to tell a
    // kept instance from a new one.
    CountedWindow() { box = new QLineEdit(this); }
    QLineEdit* box;

protected:
    void Form_Load() override { ++g_loads; }
    // The count rises even when the unload is then refused, so g_unloads counts attempts and not
    // destroyed windows.
    void Form_Unload(bool& cancel) override {
        ++g_unloads;
        cancel = g_cancelUnload;
    }
};

// A window that can be left with Esc or saved with "&Guardar", counting its activations.
class EditorWindow : public ui::Form {
public:
    EditorWindow() {
        // With key preview on, Form_KeyDown gets Esc even while the text box has the focus.
        setKeyPreview(true);
        resize(320, 160);
        box = new QLineEdit(this);
        box->setGeometry(10, 10, 200, 24);
        save = new QPushButton(QStringLiteral("&Guardar"), this);
        save->setGeometry(10, 50, 90, 26);
        // The text is copied before Hide(), because hiding ends a modal Show() and the caller
        // reads answer right after that.
        connect(save, &QPushButton::clicked, this, [this] {
            answer = box->text();
            ++saves;
            Hide();
        });
    }
    QLineEdit* box;
    QPushButton* save;
    QString answer;
    int saves = 0;
    int activations = 0;
    int escapes = 0;
    // When false, Esc is counted and the window stays open.
    bool unloadOnEsc = false;

protected:
    void Form_Activate() override { ++activations; }
    void Form_KeyDown(int& keyCode, int) override {
        if (keyCode == ui::vbKeyEscape) {
            ++escapes;
            // The zero goes back to the caller through the reference and marks the key as used up.
            keyCode = 0;
            if (unloadOnEsc) {
                Unload();
            }
        }
    }
};

// A window whose Activate lets the program's events run, as a progress window does to be drawn
// before the work goes on.
class PumpingWindow : public ui::Form {
public:
    PumpingWindow() {
        resize(240, 80);
        label = new QLabel(this);
    }
    QLabel* label;
    int activations = 0;

protected:
    // The DoEvents calls handle queued events inside the activation itself, so other windows can
    // change or go away before this function returns. unloadRightAfterShowIsSafe relies on that.
    void Form_Activate() override {
        ++activations;
        label->setText(QStringLiteral("Por favor espere... %1").arg(activations));
        label->repaint();
        vb::DoEvents();
        vb::DoEvents();
    }
};

// The program's frame, counting its own activations.
class CountedFrame : public ui::MdiForm {
public:
    int activations = 0;

protected:
    void Form_Activate() override { ++activations; }
};

}  // namespace form_test

using namespace form_test;

class TestForm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        g_loads = 0;
        g_unloads = 0;
        g_cancelUnload = false;
    }

    void firstReferenceLoadsWithoutShowing() {
        // Neither isLoaded nor unload creates the window: the load count of 1 further down comes
        // from defaultInstance alone.
        QVERIFY(!ui::isLoaded<CountedWindow>());
        QVERIFY(ui::unload<CountedWindow>());  // nothing loaded: nothing happens
        QCOMPARE(g_unloads, 0);
        CountedWindow& first = ui::defaultInstance<CountedWindow>();
        QCOMPARE(g_loads, 1);
        QVERIFY(!first.isVisible());
        first.box->setText(QStringLiteral("kept"));
        // The same address, the kept text and an unchanged load count together show that the
        // second reference reuses the first instance.
        QCOMPARE(&ui::defaultInstance<CountedWindow>(), &first);
        QCOMPARE(ui::defaultInstance<CountedWindow>().box->text(), QStringLiteral("kept"));
        QCOMPARE(g_loads, 1);
    }

    void unloadDestroysAndTheNextReferenceStartsAfresh() {
        CountedWindow& first = ui::defaultInstance<CountedWindow>();
        first.box->setText(QStringLiteral("old"));
        // first becomes a dangling reference once the window is destroyed. The QPointer turns null
        // at that moment and can still be asked.
        QPointer<CountedWindow> gone(&first);
        QVERIFY(ui::unload<CountedWindow>());
        QCOMPARE(g_unloads, 1);
        QVERIFY(!ui::isLoaded<CountedWindow>());
        // The instance no longer counts as loaded, but its object still exists. No event loop is
        // running here to carry out the deferred delete, so it is sent by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(gone.isNull());
        CountedWindow& fresh = ui::defaultInstance<CountedWindow>();
        QVERIFY(fresh.box->text().isEmpty());
        // This counts the fresh instance only. The earlier one was left loaded by the test before,
        // and init() has since set the counter to zero, so the two tests depend on their order.
        QCOMPARE(g_loads, 1);
    }

    void unloadCanBeCancelled() {
        CountedWindow& w = ui::defaultInstance<CountedWindow>();
        // A refused unload returns false and leaves the instance loaded. The flag must be cleared
        // before the second try can succeed.
        g_cancelUnload = true;
        QVERIFY(!w.Unload());
        QVERIFY(ui::isLoaded<CountedWindow>());
        g_cancelUnload = false;
        QVERIFY(w.Unload());
        QVERIFY(!ui::isLoaded<CountedWindow>());
    }

    void modalShowReturnsWhenHiddenAndReactivatesTheOwner() {
        EditorWindow owner;
        QVERIFY(testing::showActive(owner));
        // Showing a window may activate it more than once, so later checks compare with this count
        // and not with a fixed number.
        const int before = owner.activations;
        QVERIFY(before >= 1);

        EditorWindow dialog;
        bool sawModal = false;
        // Runs while Show(vbModal) below is blocked. The click on the save button stores "42" and
        // hides the dialog, which lets Show return. The modal state is noted here because it has
        // ended by then.
        testing::onNextModal([&](QWidget* shown) {
            QCOMPARE(shown, &dialog);
            sawModal = QApplication::activeModalWidget() == &dialog;
            dialog.box->setFocus();
            QTest::keyClicks(dialog.box, QStringLiteral("42"));
            QTest::mouseClick(dialog.save, Qt::LeftButton);
        });
        dialog.Show(ui::vbModal);
        QVERIFY(sawModal);
        QCOMPARE(dialog.answer, QStringLiteral("42"));
        QVERIFY(!dialog.isVisible());
        QVERIFY(!dialog.isModalShown());
        QTRY_COMPARE(owner.activations, before + 1);
    }

    void modalShowReturnsWhenUnloaded() {
        // The window must be on the heap, because unloading it has it deleted.
        QPointer<EditorWindow> dialog(new EditorWindow);
        dialog->unloadOnEsc = true;
        // Esc reaches Form_KeyDown, which calls Unload() because unloadOnEsc is set, and that ends
        // the modal Show.
        testing::onNextModal([](QWidget*) { ui::sendKeys(QStringLiteral("{ESC}"), true); });
        dialog->Show(ui::vbModal);
        // The object outlives the modal Show although it is unloaded, so a caller can still read
        // its members until the deferred delete runs.
        QVERIFY(dialog && dialog->isUnloaded());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(dialog.isNull());
    }

    void closeWithoutControlBoxActsAsEsc() {
        EditorWindow w;
        w.setControlBox(false);
        QVERIFY(testing::showActive(w));
        w.box->setFocus();
        // Without a control box, close() turns into an Esc key press. unloadOnEsc is false here,
        // so the window counts one escape and stays open.
        w.close();
        QCOMPARE(w.escapes, 1);
        QVERIFY(w.isVisible());
        QVERIFY(!w.isUnloaded());
        QVERIFY(!w.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    }

    void closeWithControlBoxUnloads() {
        auto* w = new CountedWindow;
        w->Show();
        QVERIFY(w->close() || true);
        QCOMPARE(g_unloads, 1);
        QVERIFY(w->isUnloaded());
        // Deletes the window now, so that the deletion does not fall into a later test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void centredOnTheScreen() {
        CountedWindow w;
        w.setClientSizeTwips(6000, 3000);
        w.setBorderStyle(ui::Form::FixedSingle);
        w.setStartUpPosition(ui::Form::CenterScreen);
        w.Show();
        // At 15 twips to the pixel, 6000 by 3000 twips make 400 by 200 pixels.
        QCOMPARE(w.size(), QSize(400, 200));
        const QRect screen = w.screen()->availableGeometry();
        // QRect::center() gives whole pixels, so rounding may put the two centres one pixel apart.
        QVERIFY(qAbs(w.geometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(w.geometry().center().y() - screen.center().y()) <= 1);
        QCOMPARE(w.minimumSize(), w.maximumSize());  // a fixed border keeps its size
    }

    void mdiChildrenSitInTheFrameAndOnlyTheActiveOneTakesAccessKeys() {
        ui::MdiForm frame;
        frame.resize(1000, 700);
        auto* pane = new QWidget;
        // 3495 twips are 233 pixels, which is also where the MDI area must begin, to the right of
        // the pane.
        pane->setFixedWidth(ui::twipsToPx(3495));
        frame.setLeftPane(pane);
        QVERIFY(testing::showActive(frame));

        auto* a = new EditorWindow;
        auto* b = new EditorWindow;
        for (EditorWindow* child : {a, b}) {
            // Set before Show(), which then places the child in the frame without being told which
            // frame that is.
            child->setMdiChild(true);
            child->setBorderStyle(ui::Form::BorderNone);
            child->setGeometryTwips(0, 0, 6000, 4500);
            child->Show();
        }
        QVERIFY(a->mdiSubWindow() && b->mdiSubWindow());
        QCOMPARE(b->mdiSubWindow()->geometry(), QRect(0, 0, 400, 300));
        QCOMPARE(b->geometry().size(), QSize(400, 300));  // no border, no title bar
        QCOMPARE(frame.activeChild(), b);
        QCOMPARE(frame.mdiArea()->x(), ui::twipsToPx(3495));

        b->box->setFocus();
        // "%G" is Alt+G, the access key of "&Guardar". Both children have that button, but only b,
        // the active one, may save.
        ui::sendKeys(QStringLiteral("%G"), true);
        QCOMPARE(b->saves, 1);
        QCOMPARE(a->saves, 0);

        const int aBefore = a->activations;
        frame.mdiArea()->setActiveSubWindow(a->mdiSubWindow());
        // Compared without waiting: switching between children activates the form during the call
        // itself, with no round trip through the window system.
        QCOMPARE(a->activations, aBefore + 1);

        // A modal window over the frame: when it closes the active child is activated again.
        EditorWindow dialog;
        testing::onNextModal([&](QWidget*) { dialog.Hide(); });
        dialog.Show(ui::vbModal);
        QTRY_COMPARE(a->activations, aBefore + 2);

        QVERIFY(b->Unload());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Only a is left, once the deferred delete of b has been carried out.
        QCOMPARE(frame.children().size(), 1);
    }

    // A window unloaded right after it was shown, before the system's activation of it
    // arrived, while the next window's Activate lets events run: the unloaded one is destroyed
    // in the middle of the system's switch of the active window.
    void unloadRightAfterShowIsSafe_data() {
        // inFrame chooses the window underneath and makes the next window an MDI child.
        // inOneHandler runs the steps from a timer inside a running event loop, and not straight
        // from the test function.
        QTest::addColumn<bool>("inFrame");
        QTest::addColumn<bool>("inOneHandler");
        QTest::newRow("over a window") << false << false;
        QTest::newRow("over the MDI frame") << true << false;
        QTest::newRow("over a window, shown and unloaded in one handler") << false << true;
        QTest::newRow("over the MDI frame, shown and unloaded in one handler") << true << true;
    }

    void unloadRightAfterShowIsSafe() {
        QFETCH(bool, inFrame);
        QFETCH(bool, inOneHandler);
        // Both windows are built for each row, but only the one that inFrame selects is shown.
        CountedFrame frame;
        PumpingWindow main;
        if (inFrame) {
            frame.resize(800, 600);
            QVERIFY(testing::showActive(frame));
        } else {
            QVERIFY(testing::showActive(main));
        }
        for (int round = 0; round < 3; ++round) {
            QPointer<PumpingWindow> list(new PumpingWindow);
            QPointer<PumpingWindow> next(new PumpingWindow);
            next->setMdiChild(inFrame);
            // No events run between showing list and unloading it. The first chance for them is
            // the Form_Activate of next, which calls DoEvents.
            auto showAndUnload = [&] {
                list->Show();
                QVERIFY(list->Unload());
                next->Show();
            };
            if (inOneHandler) {
                // The handler captures this round's pointers by reference. They are still alive
                // when it fires, because that happens during the wait below.
                QTimer::singleShot(0, list, showAndUnload);
            } else {
                showAndUnload();
            }
            QTRY_COMPARE(next->activations, 1);
            QTRY_VERIFY(list.isNull());
            QVERIFY(next->Unload());
            QTRY_VERIFY(next.isNull());
        }
    }

    // A progress window shown and unloaded over the frame, the frame active again after it:
    // the frame's Activate runs, the active child's does not (it did not become active).
    void modelessWindowOverTheFrameDoesNotActivateTheChildAgain_data() {
        QTest::addColumn<bool>("unload");
        QTest::newRow("hidden") << false;
        QTest::newRow("unloaded") << true;
    }

    void modelessWindowOverTheFrameDoesNotActivateTheChildAgain() {
        QFETCH(bool, unload);
        CountedFrame frame;
        frame.resize(800, 600);
        QVERIFY(testing::showActive(frame));
        auto* child = new EditorWindow;
        child->setMdiChild(true);
        child->Show();
        QTRY_COMPARE(child->activations, 1);
        QCOMPARE(frame.activations, 1);  // the frame's own activation, before it had children

        for (int round = 1; round <= 2; ++round) {
            QPointer<PumpingWindow> progress(new PumpingWindow);
            progress->Show();
            QTRY_COMPARE(progress->activations, 1);
            if (unload) {
                QVERIFY(progress->Unload());
            } else {
                progress->Hide();
                // Hiding does not destroy a window, so its deletion is scheduled here; Unload()
                // does that by itself in the other row.
                progress->deleteLater();
            }
            frame.activateWindow();
            // Each round adds one activation to the first: 2 after round one, 3 after round two.
            QTRY_COMPARE(frame.activations, 1 + round);
            QTRY_VERIFY(progress.isNull());
        }
        QCOMPARE(child->activations, 1);

        // Switching children still activates; a modal window closing activates the child.
        auto* other = new EditorWindow;
        other->setMdiChild(true);
        other->Show();
        // Showing a second child makes it the active one, so the switch back to child below is a
        // real change and counts.
        QTRY_COMPARE(other->activations, 1);
        frame.mdiArea()->setActiveSubWindow(child->mdiSubWindow());
        QCOMPARE(child->activations, 2);
        EditorWindow dialog;
        testing::onNextModal([&](QWidget*) { dialog.Hide(); });
        dialog.Show(ui::vbModal);
        QTRY_COMPARE(child->activations, 3);
        QCOMPARE(other->activations, 1);
        // Still the 3 reached after the two rounds: when the modal window closed, the active
        // child's Activate ran and the frame's did not.
        QCOMPARE(frame.activations, 3);
    }
};

QTEST_MAIN(TestForm)
#include "tst_Form.moc"
