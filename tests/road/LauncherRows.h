#pragma once

// The launcher's two lists as a clerk uses them in the road tests: a category chosen with
// Enter, then one of its forms with Enter.

#include <QString>
#include <QtTest/QTest>

#include "automation/Registry.h"
#include "formularios/Form1.h"
#include "formularios/Instalacion.h"
#include "ui/FlexGrid.h"

namespace road {

// The launcher's first start on the installed suite, as a new user's: the components it
// finds registered, the data tree prepared, its window shown and active.
inline void startLauncher() {
    QCOMPARE(automation::registerInstalledComponents(), QStringList());
    QString problem;
    QVERIFY2(launcher::PrepararInstalacion(&problem), qPrintable(problem));
    Form1& w = ui::defaultInstance<Form1>();
    w.Show(ui::vbModeless);
    QTRY_VERIFY_WITH_TIMEOUT(w.isVisible(), 10000);
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

// The line of the launcher's list showing `text`, or -1.
inline int launcherLine(ui::FlexGrid* grid, const QString& text) {
    for (int r = 0; r < grid->Rows(); ++r)
        if (grid->TextMatrix(r, 1) == text)
            return r;
    return -1;
}

// The category, Enter, the form's row, Enter: returns when the row's component is done (its
// windows are modal).
inline void chooseLauncherRow(Form1& w, const QString& category, const QString& row) {
    w.Grid1->setFocus();
    const int c = launcherLine(w.Grid1, category);
    QVERIFY2(c >= 0, qPrintable(category));
    w.Grid1->setRow(c);
    QTest::keyClick(w.Grid1, Qt::Key_Return);
    const int r = launcherLine(w.Grid2, row);
    QVERIFY2(r >= 0, qPrintable(row));
    w.Grid2->setRow(r);
    QTest::keyClick(w.Grid2, Qt::Key_Return);
}

}  // namespace road
