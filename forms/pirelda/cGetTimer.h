#pragma once

#include <QString>
#include <functional>

namespace pirelda {

// A stopwatch on one of two millisecond clocks (1: the multimedia timer, any other value: the
// tick counter), its reading given divided by a unit.
class cGetTimer {
public:
    // Milliseconds of a clock, as the system's 32-bit counters give them.
    using Clock = std::function<quint32(qint32 timerType)>;

    cGetTimer();

    // "Devuelve el tiempo transcurrido en un cadena. Intervalo indicará el valor a usar, por
    // defecto es 1000"
    QString ElapsedTime(qint32& Intervalo);
    // "Detiene el temporizador"
    void StopTimer();
    // "Inicia el temporizador"
    void StartTimer();
    void TimerType(qint32 vNewValue) { type_ = vNewValue; }

    // The clocks read (the system's by default); for tests.
    static void setClock(Clock clock);

private:
    quint32 now() const;

    qint32 type_ = 1;
    quint32 start_ = 0;
    quint32 elapsed_ = 0;
};

}  // namespace pirelda
