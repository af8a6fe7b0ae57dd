// The launcher in a process of its own, run as a clerk runs it: the note form opened from the
// menu with the keys and closed, then the launcher closed with Esc. The run itself is the
// program's (first start, window, event loop, release); the exit code is the verdict, so a
// crash on the way out fails the test that starts this program. Any message box ends the run
// at once with its text; with "--tell-boxes" each box is written to stderr and answered OK.
#include <QApplication>
#include <QTextStream>
#include <QTimer>
#include <QtTest/QTest>

#include "formularios/ErrorBoxes.h"
#include "formularios/Form1.h"
#include "formularios/Instalacion.h"
#include "ui/DialogScript.h"
#include "ui/FlexGrid.h"
#include "ui/MsgBox.h"
#include "ui/Translations.h"

namespace {

int rowOf(ui::FlexGrid* grid, const QString& text) {
    for (int r = 0; r < grid->Rows(); ++r)
        if (grid->TextMatrix(r, 1) == text)
            return r;
    qFatal("no row %s", qPrintable(text));
    return -1;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(launcher::programTitle());
    ui::setAppTitle(launcher::programTitle());
    ui::installSpanishTranslations();
    ui::DialogScript boxes;
    if (app.arguments().contains(QStringLiteral("--tell-boxes"))) {
        for (int i = 0; i < 20; ++i)
            boxes.answerWith([](const ui::ShownDialog& box) {
                QTextStream(stderr) << "box: " << box.prompt << '\n';
                return QVariant(ui::vbOK);
            });
    }
    bool listShown = false;
    QTimer::singleShot(0, [&] {
        Form1& w = ui::defaultInstance<Form1>();
        w.activateWindow();
        (void)QTest::qWaitForWindowActive(&w);
        w.Grid1->setFocus();
        w.Grid1->setRow(rowOf(w.Grid1, QStringLiteral("Varios")));
        QTest::keyClick(w.Grid1, Qt::Key_Return);
        w.Grid2->setRow(rowOf(w.Grid2, QStringLiteral("Pirelda")));
        // The note's list, once it is on screen (its modal loop runs inside the launch).
        auto* watch = new QTimer;
        watch->setInterval(10);
        QObject::connect(watch, &QTimer::timeout, watch, [&listShown, watch] {
            const QList<QWidget*> windows = QApplication::topLevelWidgets();
            for (QWidget* list : windows) {
                if (list->objectName() == QLatin1String("Frm_PireldaLista") && list->isVisible()) {
                    watch->stop();
                    watch->deleteLater();
                    listShown = true;
                    QApplication::setActiveWindow(list);
                    (void)QTest::qWaitForWindowActive(list);
                    QCoreApplication::processEvents();
                    QWidget* focus = QApplication::focusWidget();
                    QTest::keyClick(focus && list->isAncestorOf(focus) ? focus : list,
                                    Qt::Key_Escape);
                    return;
                }
            }
        });
        watch->start();
        QTest::keyClick(w.Grid2, Qt::Key_Return);  // returns when the note form has closed
        if (!listShown)
            qFatal("the note form's list was not shown");
        w.activateWindow();
        (void)QTest::qWaitForWindowActive(&w);
        w.Grid1->setFocus();
        QTest::keyClick(w.Grid1, Qt::Key_Escape);
    });
    return launcher::Ejecutar();
}
