/*
 * Drives a QTimer from two settings, interval and enabled state; every setter stores its value and
 * calls update, which starts or stops the count.
 */
#include "ui/Timer.h"

#include <QTimer>

namespace ui {

Timer::Timer(QObject* parent) : QObject(parent), timer_(new QTimer(this)) {
    connect(timer_, &QTimer::timeout, this, &Timer::Tick);
}

void Timer::setInterval(int milliseconds) {
    // A negative interval is kept as 0, which stops the ticking.
    interval_ = milliseconds < 0 ? 0 : milliseconds;
    update();
}

void Timer::setEnabled(bool enabled) {
    enabled_ = enabled;
    update();
}

void Timer::update() {
    if (enabled_ && interval_ > 0) {
        // Starting a running QTimer begins its count anew, so setting Enabled to true again also
        // delays the next Tick.
        timer_->start(interval_);
    } else {
        timer_->stop();
    }
}

void singleShot(int milliseconds, QObject* context, std::function<void()> f) {
    QTimer::singleShot(milliseconds, context, std::move(f));
}

}  // namespace ui
