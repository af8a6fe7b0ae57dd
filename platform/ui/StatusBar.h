#pragma once

#include <QStatusBar>

#include "PlatformExport.h"

class QLabel;

namespace COMEX_PLATFORM_EXPORT ui {

// A status bar of panels numbered from 1, each showing one text.
class StatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusBar(QWidget* parent = nullptr);

    // Adds a panel; widthTwips 0 lets it take the room left over.
    int addPanel(int widthTwips = 0, const QString& text = QString());
    int panelCount() const { return static_cast<int>(panels_.size()); }
    QString panelText(int number) const;
    void setPanelText(int number, const QString& text);
    QLabel* panel(int number) const;

private:
    QList<QLabel*> panels_;
};

}  // namespace ui
