#pragma once

#include <QTabWidget>

#include "PlatformExport.h"

namespace COMEX_PLATFORM_EXPORT ui {

// A tab control whose Click event (with the tab shown before) fires on every change of tab,
// whether the user or the code made it. Captions with "&" give the tabs access keys
// ("&5. Control de Impresión" answers Alt+5).
class TabStrip : public QTabWidget {
    Q_OBJECT
public:
    explicit TabStrip(QWidget* parent = nullptr);

    int Tab() const { return currentIndex(); }
    void setTab(int index) { setCurrentIndex(index); }
    int Tabs() const { return count(); }
    // A new page with its caption; returns the page to put controls on.
    QWidget* addPage(const QString& caption);

Q_SIGNALS:
    void Click(int previousTab);

private:
    int previous_ = -1;
};

}  // namespace ui
