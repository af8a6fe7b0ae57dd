// An error that no handler traps, raised from a window's hooks and controls: the error box
// and the log tell it, and the program with its other windows goes on.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>
#include <optional>
#include <stdexcept>

#include "TestHelpers.h"
#include "ui/DialogScript.h"
#include "ui/Form.h"
#include "ui/MsgBox.h"
#include "vb/VbError.h"

// Named, not anonymous: compiled inside a unity unit, the test class below would otherwise
// draw GCC's warning about holding types of an anonymous namespace.
namespace last_resort_catch_test {

// Names the place an error is raised from: two virtual hooks of the form, a slot of its button,
// and a timer callback that the test starts.
enum class Route { KeyPreview, ButtonClick, Activate, Timer };
enum class Kind { VbError, StdException };

// A window whose hooks raise when told to.
class RaisingWindow : public ui::Form {
public:
    // The preview has to be on for Form_KeyDown to see keys that are sent to the box.
    RaisingWindow() {
        setKeyPreview(true);
        resize(320, 160);
        box = new QLineEdit(this);
        box->setGeometry(10, 10, 200, 24);
        button = new QPushButton(QStringLiteral("&Aceptar"), this);
        button->setGeometry(10, 50, 90, 26);
        connect(button, &QPushButton::clicked, this, [this] { raiseIf(Route::ButtonClick); });
    }
    // Raises once per arming. raiseAt is cleared before the throw, so a hook that runs again, as
    // Form_Activate may when the error box closes, does not raise a second time.
    void raiseIf(Route at) {
        if (raiseAt == at) {
            raiseAt.reset();
            if (kind == Kind::VbError) {
                throw vb::Error(3021, QStringLiteral("No hay registro actual"),
                                QStringLiteral("Nota::Guardar"));
            }
            throw std::runtime_error("sin memoria");
        }
    }

    QLineEdit* box;
    QPushButton* button;
    // Empty means disarmed: an empty optional compares unequal to every Route.
    std::optional<Route> raiseAt;
    Kind kind = Kind::VbError;

protected:
    void Form_Activate() override { raiseIf(Route::Activate); }
    // 'X' is compared as a key code, not as a typed character.
    void Form_KeyDown(int& keyCode, int) override {
        if (keyCode == 'X') {
            raiseIf(Route::KeyPreview);
        }
    }
};

// Keys typed through the window, as the window system delivers them.
void typeInto(QWindow* window, const QString& text) {
    // Each character is sent as one Latin-1 byte, so the text has to stay within that set.
    for (const QChar c : text) {
        QTest::keyClick(window, c.toLatin1());
    }
}

}  // namespace last_resort_catch_test

using namespace last_resort_catch_test;

// addColumn and QFETCH carry these types through Qt's meta-type system. The macro specialises a Qt
// template and so has to stand at global scope, outside the test's namespace.
Q_DECLARE_METATYPE(Route)
Q_DECLARE_METATYPE(Kind)

class TestLastResortCatch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void untrappedErrorShowsTheBoxAndTheProgramGoesOn_data() {
        QTest::addColumn<Route>("route");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("prompt");
        // The prompt is built from the number, the description and, on a second line, the source.
        // A standard exception has only its text, so its box shows number 0 and no source line.
        const QString vbBox =
            QStringLiteral("Error 3021 (No hay registro actual)\r\nNota::Guardar");
        const QString stdBox = QStringLiteral("Error 0 (sin memoria)");
        QTest::newRow("key preview, vb error") << Route::KeyPreview << Kind::VbError << vbBox;
        QTest::newRow("button click, vb error") << Route::ButtonClick << Kind::VbError << vbBox;
        QTest::newRow("button click, other") << Route::ButtonClick << Kind::StdException << stdBox;
        QTest::newRow("activate, vb error") << Route::Activate << Kind::VbError << vbBox;
        QTest::newRow("timer, other") << Route::Timer << Kind::StdException << stdBox;
    }

    void untrappedErrorShowsTheBoxAndTheProgramGoesOn() {
        QFETCH(Route, route);
        QFETCH(Kind, kind);
        QFETCH(QString, prompt);
        // Shown first and left open, to prove later that an error in one window leaves another
        // usable.
        RaisingWindow other;
        other.setGeometry(400, 0, 320, 160);
        QVERIFY(testing::showActive(other));
        RaisingWindow w;
        w.kind = kind;
        // The script and the expected log message have to be in place before anything can raise,
        // since the Activate route does so while the window is being shown.
        ui::DialogScript script;
        script.answer(ui::vbOK);
        QTest::ignoreMessage(
            QtCriticalMsg,
            QRegularExpression(QStringLiteral("untrapped error .*%1")
                                   .arg(kind == Kind::VbError ? QStringLiteral("Nota::Guardar")
                                                              : QStringLiteral("sin memoria"))));
        // Activation happens inside showActive, so that route is armed beforehand. The others are
        // armed once the window is up.
        if (route == Route::Activate) {
            w.raiseAt = route;
        }
        QVERIFY(testing::showActive(w));
        if (route != Route::Activate) {
            w.box->setFocus();
            w.raiseAt = route;
        }
        switch (route) {
            case Route::KeyPreview:
                QTest::keyClick(w.windowHandle(), Qt::Key_X);
                break;
            case Route::ButtonClick:
                // The click goes to the native window, in the form's coordinates. The button's
                // geometry is relative to the form, so its centre, (54, 62), can be used directly.
                QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {},
                                  w.button->geometry().center());
                break;
            case Route::Timer:
                QTimer::singleShot(0, &w, [&w] { w.raiseIf(Route::Timer); });
                break;
            case Route::Activate:
                break;
        }
        // The timer fires only when the event loop runs, so the box is waited for.
        QTRY_COMPARE(script.shown().size(), 1);
        QCOMPARE(script.last().prompt, prompt);
        QCOMPARE(script.last().icon, int(ui::vbCritical));
        // Disarmed means that the error really came from the route under test.
        QVERIFY(!w.raiseAt);

        // Both windows still take keys.
        QVERIFY(w.isVisible() && other.isVisible());
        w.box->setFocus();
        typeInto(w.windowHandle(), QStringLiteral("ok"));
        // Only the last two characters count, since the box may already hold the X of the key
        // preview route.
        QTRY_COMPARE(w.box->text().right(2), QStringLiteral("ok"));
        QVERIFY(testing::showActive(other));
        other.box->setFocus();
        typeInto(other.windowHandle(), QStringLiteral("sigue"));
        QCOMPARE(other.box->text(), QStringLiteral("sigue"));
    }
};

QTEST_MAIN(TestLastResortCatch)
#include "tst_LastResortCatch.moc"
