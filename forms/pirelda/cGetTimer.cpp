#include "pirelda/cGetTimer.h"

#include <QElapsedTimer>

#include "vb/Format.h"

namespace pirelda {

namespace {

quint32 systemClock(qint32 timerType) {
    // Both counters run from the process's start here; the multimedia one is the finer.
    static QElapsedTimer since = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    if (timerType == 1)
        return quint32(since.nsecsElapsed() / 1000000);
    return quint32(since.elapsed());
}

cGetTimer::Clock& clock() {
    static cGetTimer::Clock c = systemClock;
    return c;
}

}  // namespace

cGetTimer::cGetTimer() = default;

void cGetTimer::setClock(Clock c) {
    clock() = c ? std::move(c) : Clock(systemClock);
}

quint32 cGetTimer::now() const {
    return clock()(type_);
}

void cGetTimer::StartTimer() {
    elapsed_ = 0;
    start_ = now();
}

void cGetTimer::StopTimer() {
    // Unsigned arithmetic: a counter passing its sign boundary or wrapping still gives the
    // true duration.
    elapsed_ = now() - start_;
}

QString cGetTimer::ElapsedTime(qint32& Intervalo) {
    if (elapsed_ == 0)
        StopTimer();
    if (Intervalo <= 0)
        Intervalo = 1000;
    return vb::formatNumber(double(elapsed_) / double(Intervalo), QStringLiteral("0.0####"));
}

}  // namespace pirelda
