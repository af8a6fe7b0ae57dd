#pragma once

#include <QObject>
#include <QSet>

#include "PlatformExport.h"

namespace COMEX_PLATFORM_EXPORT ui {

// What a timer needs to poll the keyboard: which keys (VB key codes) went down since they were
// last asked about, and which are down now. Only keys typed into this program's windows are
// seen, never the rest of the desktop. A key tapped and released between two polls still
// counts as pressed.
class KeyPoll : public QObject {
    Q_OBJECT
public:
    explicit KeyPoll(QObject* parent = nullptr);
    ~KeyPoll() override;

    // Whether the key went down since the last query of that key; the query clears it.
    bool takePressed(int vbKeyCode);
    // The first key of `order` that went down since it was last queried, querying them in
    // order and stopping there (later keys keep their state for the next poll); 0 for none.
    int poll(const QList<int>& order);
    bool isDown(int vbKeyCode) const { return down_.contains(vbKeyCode); }
    void clear();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSet<int> pressed_;
    QSet<int> down_;
};

}  // namespace ui
