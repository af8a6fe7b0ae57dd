#pragma once

#include <QObject>
#include <functional>

#include "PlatformExport.h"

class QTimer;

namespace COMEX_PLATFORM_EXPORT ui {

// A window timer: raises Tick every Interval milliseconds while Enabled and Interval > 0, on
// the user-interface thread between other handlers. Changing the interval restarts the count.
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject* parent = nullptr);

    int Interval() const { return interval_; }
    void setInterval(int milliseconds);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);

Q_SIGNALS:
    void Tick();  // the VB Timer event

private:
    void update();
    QTimer* timer_;
    int interval_ = 0;
    bool enabled_ = true;
};

// Runs f once after the given milliseconds, unless context is destroyed first.
void singleShot(int milliseconds, QObject* context, std::function<void()> f);

}  // namespace ui
