/*
 * Dispatches pending Qt events inside the call, so handlers run before the caller resumes, and
 * reads a clock that restarts at midnight.
 */
#include "vb/DoEvents.h"

#include <QCoreApplication>
#include <QThread>
#include <QTime>

namespace vb {

void DoEvents() {
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr || QThread::currentThread() != app->thread())
        return;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

double Timer() {
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

}  // namespace vb
