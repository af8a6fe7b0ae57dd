/*
 * Turns a SendKeys string into key strokes and sends them to the focused widget as Qt key events.
 * The whole string is parsed first, so a malformed one raises its error before a single key has
 * gone out. With wait the strokes are delivered inside the call; without it they travel as a
 * posted event to KeyQueue, which delivers them from the event loop and holds them back while a
 * modal window is still opening. Either way deliverAll looks up the target afresh for each stroke.
 */
#include "ui/SendKeys.h"

#include <QApplication>
#include <QBasicTimer>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QTimerEvent>
#include <QWidget>
#include <utility>

#include "ui/InputRouter.h"
#include "vb/VbError.h"

namespace ui {

namespace {

struct Stroke {
    int key;
    Qt::KeyboardModifiers modifiers;
    // What the key types, as a key event carries it; empty for keys that type nothing, such as the
    // arrows.
    QString text;
};

// Callers rely on this not returning: parse goes on after each check as if the string were well
// formed.
[[noreturn]] void invalid(const QString& keys) {
    throw vb::Error(5,
                    QStringLiteral("Invalid procedure call or argument: SendKeys \"%1\"").arg(keys),
                    QStringLiteral("SendKeys"));
}

// The names are stored in capitals because parse looks them up through toUpper, which makes
// "{tab}" and "{TAB}" the same.
const QHash<QString, int>& namedKeys() {
    static const QHash<QString, int> keys = [] {
        QHash<QString, int> k{
            {QStringLiteral("BACKSPACE"), Qt::Key_Backspace},
            {QStringLiteral("BS"), Qt::Key_Backspace},
            {QStringLiteral("BKSP"), Qt::Key_Backspace},
            {QStringLiteral("BREAK"), Qt::Key_Pause},
            {QStringLiteral("CAPSLOCK"), Qt::Key_CapsLock},
            {QStringLiteral("DELETE"), Qt::Key_Delete},
            {QStringLiteral("DEL"), Qt::Key_Delete},
            {QStringLiteral("DOWN"), Qt::Key_Down},
            {QStringLiteral("END"), Qt::Key_End},
            {QStringLiteral("ENTER"), Qt::Key_Return},
            {QStringLiteral("ESC"), Qt::Key_Escape},
            {QStringLiteral("HELP"), Qt::Key_Help},
            {QStringLiteral("HOME"), Qt::Key_Home},
            {QStringLiteral("INSERT"), Qt::Key_Insert},
            {QStringLiteral("INS"), Qt::Key_Insert},
            {QStringLiteral("LEFT"), Qt::Key_Left},
            {QStringLiteral("NUMLOCK"), Qt::Key_NumLock},
            {QStringLiteral("PGDN"), Qt::Key_PageDown},
            {QStringLiteral("PGUP"), Qt::Key_PageUp},
            {QStringLiteral("PRTSC"), Qt::Key_Print},
            {QStringLiteral("RIGHT"), Qt::Key_Right},
            {QStringLiteral("SCROLLLOCK"), Qt::Key_ScrollLock},
            {QStringLiteral("TAB"), Qt::Key_Tab},
            {QStringLiteral("UP"), Qt::Key_Up},
        };
        for (int i = 1; i <= 16; ++i) {
            // Relies on Qt's function key codes being consecutive: F16 is Key_F1 + 15.
            k.insert(QStringLiteral("F%1").arg(i), Qt::Key_F1 + i - 1);
        }
        return k;
    }();
    return keys;
}

QString textOf(int key) {
    switch (key) {
        case Qt::Key_Return:
            return QStringLiteral("\r");
        case Qt::Key_Escape:
            return QStringLiteral("\x1b");
        case Qt::Key_Backspace:
            return QStringLiteral("\b");
        case Qt::Key_Tab:
            return QStringLiteral("\t");
        default:
            return QString();
    }
}

// Qt reports Shift+Tab as a key of its own, Key_Backtab, with Shift still set, so "+{TAB}" has to
// arrive that way to move the focus backwards. With Ctrl or Alt held the key carries no text.
Stroke namedStroke(int key, Qt::KeyboardModifiers modifiers) {
    if (key == Qt::Key_Tab && modifiers.testFlag(Qt::ShiftModifier)) {
        return {Qt::Key_Backtab, modifiers, QString()};
    }
    return {key, modifiers,
            modifiers & (Qt::ControlModifier | Qt::AltModifier) ? QString() : textOf(key)};
}

// For an ASCII letter the Qt key code is that of the capital, whatever the case typed. A plain "A"
// gains Shift, and "+a" types "A". Other characters keep their own text even under Shift, so "+1"
// is Shift with the text "1".
Stroke charStroke(QChar c, Qt::KeyboardModifiers modifiers) {
    const bool chord = modifiers & (Qt::ControlModifier | Qt::AltModifier);
    if (c.isLetter() && c.unicode() < 128) {
        const int key = c.toUpper().unicode();
        // Ctrl turns the letter into its control character: "^c" has key 67, and 67 - 64 gives
        // character 3. With Alt alone the text is the small letter.
        if (chord) {
            // Access keys and control chords ignore the case of the letter.
            const QString text = modifiers.testFlag(Qt::ControlModifier)
                                     ? QString(QChar(static_cast<char16_t>(key - 64)))
                                     : QString(c.toLower());
            return {key, modifiers, text};
        }
        if (c.isUpper()) {
            modifiers |= Qt::ShiftModifier;
        }
        return {key, modifiers,
                modifiers.testFlag(Qt::ShiftModifier) ? QString(c.toUpper()) : QString(c)};
    }
    return {c.toUpper().unicode(), modifiers, QString(c)};
}

// pending holds the modifiers for the next key, group those of an open parenthesis, and a key gets
// both. In "+(ab)c" the Shift moves from pending to group, so a and b are shifted and c is not; in
// "+ab" only a is. Groups do not nest, and a modifier with no key after it is dropped.
QList<Stroke> parse(const QString& keys) {
    QList<Stroke> strokes;
    Qt::KeyboardModifiers pending;
    Qt::KeyboardModifiers group;
    bool inGroup = false;
    auto current = [&] { return pending | group; };
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QChar c = keys.at(i);
        if (c == u'+' || c == u'^' || c == u'%') {
            pending |=
                c == u'+' ? Qt::ShiftModifier : (c == u'^' ? Qt::ControlModifier : Qt::AltModifier);
            continue;
        }
        if (c == u'(') {
            if (inGroup) {
                invalid(keys);
            }
            inGroup = true;
            group = pending;
            pending = {};
            continue;
        }
        if (c == u')') {
            if (!inGroup) {
                invalid(keys);
            }
            inGroup = false;
            group = {};
            pending = {};
            continue;
        }
        if (c == u'~') {
            strokes.append(namedStroke(Qt::Key_Return, current()));
        } else if (c == u'{') {
            // "{}}" and "{{}" name the braces themselves.
            qsizetype close = keys.indexOf(u'}', i + 2);
            if (close < 0) {
                invalid(keys);
            }
            // For "{}}" with i = 0 the search from 2 finds index 2, so inside is "}". A bare "{}"
            // finds no closing brace and is refused.
            const QString inside = keys.mid(i + 1, close - i - 1);
            i = close;
            QString name = inside;
            int repeat = 1;
            const qsizetype space = inside.lastIndexOf(u' ');
            // A count follows the last space: "{LEFT 3}" has it at index 4, giving the name "LEFT"
            // and 3 strokes. A space at index 0 starts no count, so "{ }" remains the space key. A
            // count of 0 is accepted and sends nothing.
            if (space > 0) {
                bool ok = false;
                repeat = inside.mid(space + 1).toInt(&ok);
                if (!ok || repeat < 0) {
                    invalid(keys);
                }
                name = inside.left(space);
            }
            Stroke stroke;
            // A single character in braces is typed as it is, which is how "{+}" or "{~}" sends a
            // character that otherwise has a meaning here.
            if (name.size() == 1) {
                stroke = charStroke(name.at(0), current());
            } else if (auto found = namedKeys().find(name.toUpper()); found != namedKeys().end()) {
                stroke = namedStroke(found.value(), current());
            } else {
                invalid(keys);
            }
            for (int n = 0; n < repeat; ++n) {
                strokes.append(stroke);
            }
        } else if (c == u'}' || c == u'[' || c == u']') {
            invalid(keys);
        } else {
            strokes.append(charStroke(c, current()));
        }
        // Modifiers outside a group last for one key, or for one braced item with all its repeats.
        pending = {};
    }
    if (inGroup) {
        invalid(keys);
    }
    return strokes;
}

// Where a typed key would go now: the focused control of our active window, or the window.
QWidget* keyTarget() {
    // An open popup, such as a menu, takes the keyboard ahead of the focused widget.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        return popup->focusWidget() ? popup->focusWidget() : popup;
    }
    if (QWidget* focus = QApplication::focusWidget()) {
        return focus;
    }
    return QApplication::activeWindow();
}

void deliverAll(const QList<Stroke>& strokes) {
    for (const Stroke& stroke : strokes) {
        // Looked up for each stroke, because the one before may have moved the focus or closed the
        // window. With no target left, the remaining strokes are dropped.
        QWidget* target = keyTarget();
        if (!target) {
            return;
        }
        detail::deliverKeystroke(target, stroke.key, stroke.modifiers, stroke.text);
    }
}

class KeyQueueEvent : public QEvent {
public:
    explicit KeyQueueEvent(QList<Stroke> strokes) : QEvent(type()), strokes_(std::move(strokes)) {}
    // Registered on first use and the same from then on. Being static, it can be called by the
    // constructor before the QEvent base exists.
    static QEvent::Type type() {
        static const auto t = static_cast<QEvent::Type>(QEvent::registerEventType());
        return t;
    }
    const QList<Stroke>& strokes() const { return strokes_; }

private:
    QList<Stroke> strokes_;
};

// Keys wait, in order, while a window that was just opened is not active yet: a window sends
// itself keys while it loads, and the desktop activates it a moment after it is shown; until
// then the keys would go to the window it was opened from. A window that never becomes active
// gets them after a second, where the focus is then.
class KeyQueue : public QObject {
public:
    using QObject::QObject;
    bool event(QEvent* event) override {
        if (event->type() == KeyQueueEvent::type()) {
            --posted_;
            // Appended behind strokes that are still waiting, so batches keep the order in which
            // they were posted.
            pending_ += static_cast<KeyQueueEvent*>(event)->strokes();
            flush();
            return true;
        }
        if (event->type() == QEvent::Timer &&
            static_cast<QTimerEvent*>(event)->timerId() == retry_.timerId()) {
            // QBasicTimer repeats until stopped; flush starts it again if the window is still not
            // active.
            retry_.stop();
            ++waits_;
            flush();
            return true;
        }
        return QObject::event(event);
    }

    void post(QList<Stroke> strokes) {
        ++posted_;
        QCoreApplication::postEvent(this, new KeyQueueEvent(std::move(strokes)));
    }
    // Counts batches still in the event loop as well as strokes held back. A batch being delivered
    // has left both, so it no longer counts.
    bool holdsKeys() const { return posted_ > 0 || !pending_.isEmpty(); }

private:
    static constexpr int kRetryMs = 10;
    // 100 waits of 10 ms make up the second after which the keys go out regardless.
    static constexpr int kMaxWaits = 100;

    // Only a visible modal window that is not yet active holds keys back; a modeless one does not.
    static bool windowStillOpening() {
        QWidget* modal = QApplication::activeModalWidget();
        return modal && modal->isVisible() && !modal->isActiveWindow();
    }
    void flush() {
        if (windowStillOpening() && waits_ < kMaxWaits) {
            if (!retry_.isActive())
                retry_.start(kRetryMs, this);
            return;
        }
        // Reset so that the next batch gets its full waiting time.
        waits_ = 0;
        // Emptied before delivery, since a key's handler may run an event loop that comes back
        // into flush; the same strokes would otherwise go out twice.
        const QList<Stroke> strokes = std::exchange(pending_, {});
        deliverAll(strokes);
    }

    QList<Stroke> pending_;
    QBasicTimer retry_;
    int waits_ = 0;
    int posted_ = 0;
};

// The queue belongs to the application object and is destroyed with it; the QPointer then turns
// null and a later call makes a new one. An application object must exist.
KeyQueue* keyQueue() {
    static QPointer<KeyQueue> queue;
    if (!queue) {
        queue = new KeyQueue(qApp);
    }
    return queue;
}

}  // namespace

void sendKeys(const QString& keys, bool wait) {
    detail::InputRouter::ensureInstalled();
    QList<Stroke> strokes = parse(keys);
    if (strokes.isEmpty()) {
        return;
    }
    // Delivery with wait bypasses the queue, so it neither waits for an opening window nor for
    // strokes queued earlier.
    if (wait) {
        deliverAll(strokes);
    } else {
        keyQueue()->post(std::move(strokes));
    }
}

bool keysQueued() {
    return keyQueue()->holdsKeys();
}

namespace detail {

void deliverKeystroke(QWidget* target, int qtKey, Qt::KeyboardModifiers modifiers,
                      const QString& text) {
    // The press is handled before sendEvent returns and may destroy the target, so the fallback
    // for the release is a guarded pointer. When that is gone too, no release is sent.
    QPointer<QWidget> pressed(target);
    QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, text);
    QCoreApplication::sendEvent(target, &press);
    // The key comes up wherever the focus is now (a Tab has moved it), as on a real keyboard.
    QWidget* releaseTarget = keyTarget();
    if (!releaseTarget) {
        releaseTarget = pressed;
    }
    if (releaseTarget) {
        QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, text);
        QCoreApplication::sendEvent(releaseTarget, &release);
    }
}

}  // namespace detail
}  // namespace ui
