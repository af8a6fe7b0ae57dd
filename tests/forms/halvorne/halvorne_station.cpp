// A second clerk's station for the OM1993 form's tests: the component created by identifier as
// the launcher creates it, on the test's data tree; the document chosen in its list and opened
// in its editor; then "ready" is written and, once its standard input closes (so that the two
// stations save together), the text typed over one box and the editor left with Esc. Usage:
//   halvorne_station <document> <box> <text>
// It writes "saved" when the component has returned.
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest/QTest>
#include <cstdio>
#include <iostream>

#include "DialogDriver.h"
#include "automation/CreateObject.h"
#include "automation/Value.h"
#include "paths/Paths.h"
#include "vb/VbError.h"

namespace {

void say(const QString& line) {
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

int run(const QStringList& a) {
    automation::Object manager = automation::CreateObject(QStringLiteral("Grendwall.GVMMain"));
    manager.let(
        QStringLiteral("setParametersPath"),
        paths::join(paths::programsFolder(), QStringLiteral("Veltrosa/GrendwallConfigForms.ini")));
    if (!manager.call(QStringLiteral("LoadParameters")).toBool())
        return 2;
    automation::Object form = automation::CreateObject(QStringLiteral("Halvorne.clMain"));
    form.set(
        QStringLiteral("Conexion"),
        manager.call(QStringLiteral("getDataConnectionByEntity"), {QStringLiteral("SYSTABLAS")})
            .toObject());
    form.let(QStringLiteral("UbicacionPath"),
             paths::withTrailingSeparator(paths::launcherFolder()));
    const QString document = a.value(0), box = a.value(1), text = a.value(2);
    whenActive("frmFiles", [document, box, text](QWidget* list) {
        whenActive("frmMain", [box, text](QWidget* editor) {
            say(QStringLiteral("ready"));
            std::string ignored;
            while (std::getline(std::cin, ignored)) {
            }
            auto* edit = editor->findChild<QLineEdit*>(box);
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, text);
            typeKey(editor, Qt::Key_Escape);
        });
        auto* files = list->findChild<QListWidget*>(QStringLiteral("lstFiles"));
        files->setFocus();
        const QList<QListWidgetItem*> found = files->findItems(document, Qt::MatchExactly);
        if (found.isEmpty()) {
            say(QStringLiteral("no document ") + document);
            std::fflush(stdout);
            std::_Exit(3);
        }
        files->setCurrentItem(found.first());
        typeKey(list, Qt::Key_Return);
    });
    form.call(QStringLiteral("Mostrar"));
    say(QStringLiteral("saved"));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    try {
        return run(app.arguments().mid(1));
    } catch (const vb::Error& e) {
        say(QStringLiteral("error ") + e.description());
        return 1;
    }
}
