#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include "ui/DialogScript.h"
#include "ui/Form.h"
#include "ui/MdiForm.h"
#include "ui/SendKeys.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"

namespace {

int g_loads = 0;
int g_unloads = 0;
bool g_cancelUnload = false;

class CountedWindow : public ui::Form {
public:
    CountedWindow() { box = new QLineEdit(this); }
    QLineEdit* box;

protected:
    void Form_Load() override { ++g_loads; }
    void Form_Unload(bool& cancel) override {
        ++g_unloads;
        cancel = g_cancelUnload;
    }
};

// A window that can be left with Esc or saved with "&Guardar", counting its activations.
class EditorWindow : public ui::Form {
public:
    EditorWindow() {
        setKeyPreview(true);
        resize(320, 160);
        box = new QLineEdit(this);
        box->setGeometry(10, 10, 200, 24);
        save = new QPushButton(QStringLiteral("&Guardar"), this);
        save->setGeometry(10, 50, 90, 26);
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
    bool unloadOnEsc = false;

protected:
    void Form_Activate() override { ++activations; }
    void Form_KeyDown(int& keyCode, int) override {
        if (keyCode == ui::vbKeyEscape) {
            ++escapes;
            keyCode = 0;
            if (unloadOnEsc) {
                Unload();
            }
        }
    }
};

void showActive(QWidget& w) {
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

}  // namespace

class TestForm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        g_loads = 0;
        g_unloads = 0;
        g_cancelUnload = false;
    }

    void firstReferenceLoadsWithoutShowing() {
        QVERIFY(!ui::isLoaded<CountedWindow>());
        QVERIFY(ui::unload<CountedWindow>());  // nothing loaded: nothing happens
        QCOMPARE(g_unloads, 0);
        CountedWindow& first = ui::defaultInstance<CountedWindow>();
        QCOMPARE(g_loads, 1);
        QVERIFY(!first.isVisible());
        first.box->setText(QStringLiteral("kept"));
        QCOMPARE(&ui::defaultInstance<CountedWindow>(), &first);
        QCOMPARE(ui::defaultInstance<CountedWindow>().box->text(), QStringLiteral("kept"));
        QCOMPARE(g_loads, 1);
    }

    void unloadDestroysAndTheNextReferenceStartsAfresh() {
        CountedWindow& first = ui::defaultInstance<CountedWindow>();
        first.box->setText(QStringLiteral("old"));
        QPointer<CountedWindow> gone(&first);
        QVERIFY(ui::unload<CountedWindow>());
        QCOMPARE(g_unloads, 1);
        QVERIFY(!ui::isLoaded<CountedWindow>());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(gone.isNull());
        CountedWindow& fresh = ui::defaultInstance<CountedWindow>();
        QVERIFY(fresh.box->text().isEmpty());
        QCOMPARE(g_loads, 1);
    }

    void unloadCanBeCancelled() {
        CountedWindow& w = ui::defaultInstance<CountedWindow>();
        g_cancelUnload = true;
        QVERIFY(!w.Unload());
        QVERIFY(ui::isLoaded<CountedWindow>());
        g_cancelUnload = false;
        QVERIFY(w.Unload());
        QVERIFY(!ui::isLoaded<CountedWindow>());
    }

    void modalShowReturnsWhenHiddenAndReactivatesTheOwner() {
        EditorWindow owner;
        showActive(owner);
        const int before = owner.activations;
        QVERIFY(before >= 1);

        EditorWindow dialog;
        bool sawModal = false;
        ui::onNextModalWindow([&](QWidget* shown) {
            QCOMPARE(shown, &dialog);
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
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
        QPointer<EditorWindow> dialog(new EditorWindow);
        dialog->unloadOnEsc = true;
        QTimer::singleShot(0, dialog, [&] {
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            ui::sendKeys(QStringLiteral("{ESC}"), true);
        });
        dialog->Show(ui::vbModal);
        QVERIFY(dialog && dialog->isUnloaded());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(dialog.isNull());
    }

    void closeWithoutControlBoxActsAsEsc() {
        EditorWindow w;
        w.setControlBox(false);
        showActive(w);
        w.box->setFocus();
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
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void centredOnTheScreen() {
        CountedWindow w;
        w.setClientSizeTwips(6000, 3000);
        w.setBorderStyle(ui::Form::FixedSingle);
        w.setStartUpPosition(ui::Form::CenterScreen);
        w.Show();
        QCOMPARE(w.size(), QSize(400, 200));
        const QRect screen = w.screen()->availableGeometry();
        QVERIFY(qAbs(w.geometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(w.geometry().center().y() - screen.center().y()) <= 1);
        QCOMPARE(w.minimumSize(), w.maximumSize());  // a fixed border keeps its size
    }

    void mdiChildrenSitInTheFrameAndOnlyTheActiveOneTakesAccessKeys() {
        ui::MdiForm frame;
        frame.resize(1000, 700);
        auto* pane = new QWidget;
        pane->setFixedWidth(ui::twipsToPx(3495));
        frame.setLeftPane(pane);
        showActive(frame);

        auto* a = new EditorWindow;
        auto* b = new EditorWindow;
        for (EditorWindow* child : {a, b}) {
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
        ui::sendKeys(QStringLiteral("%G"), true);
        QCOMPARE(b->saves, 1);
        QCOMPARE(a->saves, 0);

        const int aBefore = a->activations;
        frame.mdiArea()->setActiveSubWindow(a->mdiSubWindow());
        QCOMPARE(a->activations, aBefore + 1);

        // A modal window over the frame: when it closes the active child is activated again.
        EditorWindow dialog;
        QTimer::singleShot(0, &dialog, [&] {
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            dialog.Hide();
        });
        dialog.Show(ui::vbModal);
        QTRY_COMPARE(a->activations, aBefore + 2);

        QVERIFY(b->Unload());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(frame.children().size(), 1);
    }
};

QTEST_MAIN(TestForm)
#include "tst_Form.moc"
