// A second clerk's station for the tests of the form components: opens one record in the
// component's own entry window, types a text over one box, presses F11 and writes the message
// the window answered on its standard output. Usage:
//   forms_station <note|origin> <db> <key> <box> <text>
// (or "slip" for a deposit slip, its database file given)
// <db> is the database file, "-" for the connection string in COMEX_STATION_CONNECTION, or
// "@" followed by a connection INI for the connection of entity PLANILLAS that the data-access
// manager lends from that file, as the launcher hands it to the note form.
// Or it opens one private request in its editor, types over one box and saves with Ctrl+S:
//   forms_station request <db> <id> <box> <text>
// Or it creates records keyed by their moment, all from one second, in the kit tests' table
// or in the note form's (through the insert its new-note window makes):
//   forms_station <insert|insert-note> <db> <yyyy-MM-ddTHH:mm:ss> <count> <name>
// Or it opens one client in the client register's modify window, as the host product does
// (its manager loaded from the host's settings INI), types over one box and presses F11:
//   forms_station client <ini> <cuit> <box> <text>
// Or it takes one action on the client register at once with another station: the modes
// "client-..." of ClientStation.h.
// Or it opens a value declaration sheet as the host or the launcher does, types over one box and
// closes it with Esc (answering every message, and Yes to leaving unsaved):
//   forms_station <impo|expo|hval> <INIPath> <operation> <box> <text>
// (the linked export sheet, given only the code-table database as the host's third object:
//   forms_station hvalexp <INIPath> <operation> <box> <text> <code-table db>)
// or opens the import front's calibration of INIPath, types over one box and presses F11:
//   forms_station calibration <INIPath> - <box> <text>
// Or it creates deposit slips through the slip's own new-slip procedure, at the moment it runs:
//   forms_station new-slip <db> <count> <name>
// It writes "ready", waits for its standard input to close (so that two stations start
// together), then writes the key of each record it created.
// Or it shows the SENASA declaration as the launcher does (output folder given) and, in its
// picker, opens a data set, types over one box of the declaration and presses F11; deletes a
// data set with Delete; or, once its input closes, creates data sets <prefix>1..<count> with
// Insert, writing each name and the box it got ("(created)" when none):
//   forms_station senasa <folder> <data set> <box> <text>
//   forms_station senasa-delete <folder> <data set>
//   forms_station senasa-new <folder> <count> <prefix>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTimer>
#include <QtTest/QTest>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "ClientStation.h"
#include "InsertStation.h"

#include "automation/CreateObject.h"
#include "automation/Value.h"
#include "brovel/frmFormularioBrovenza.h"
#include "brovel/modGlobal.h"
#include "caldoria/Frm_CargaDatos.h"
#include "caldoria/Mod_Main.h"
#include "formkit/TimeKeyedInsert.h"
#include "mendrix/Frm_CalibraMendrix.h"
#include "mendrix/Mod_Main.h"
#include "ostrabe/Frm_NotaCredito.h"
#include "ostrabe/Mod_Main.h"
#include "pirelda/Frm_CargaDatos.h"
#include "pirelda/Mod_Main.h"
#include "ui/DialogScript.h"
#include "ui/Form.h"
#include "ui/MsgBox.h"
#include "vb/VbError.h"

namespace {

void say(const QString& line) {
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

automation::Object connected(const QString& file) {
    if (file.startsWith(u'@')) {
        automation::Object manager = automation::CreateObject(QStringLiteral("Grendwall.GVMMain"));
        manager.let(QStringLiteral("setParametersPath"), file.mid(1));
        manager.call(QStringLiteral("LoadParameters"));
        return manager
            .call(QStringLiteral("getDataConnectionByEntity"), {QStringLiteral("PLANILLAS")})
            .toObject();
    }
    automation::Object db = automation::CreateObject(QStringLiteral("Plimsoy.clManejo"));
    db.let(QStringLiteral("CadenaConexion"),
           file == QLatin1String("-")
               ? qEnvironmentVariable("COMEX_STATION_CONNECTION")
               : QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + file);
    db.call(QStringLiteral("Conectar"));
    return db;
}

// Replaces the box's text the way a clerk does: everything selected, the new text typed.
void typeOver(QWidget* window, const QString& name, const QString& text) {
    QWidget* box = window->findChild<QWidget*>(name);
    if (!box)
        qFatal("no box %s", qPrintable(name));
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->selectAll();
    else if (auto* many = qobject_cast<QPlainTextEdit*>(box))
        many->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

template <class Entry>
void save(Entry& entry, const QString& box, const QString& text) {
    entry.Show();
    QWidget* window = &entry;
    typeOver(window, box, text);
    ui::DialogScript script;
    script.answer(ui::vbOK);
    QTest::keyClick(window->findChild<QWidget*>(box), Qt::Key_F11);
    say(script.shown().isEmpty() ? QStringLiteral("(no message)") : script.last().prompt);
    entry.Unload();
}

// The private request editor is modal: the clerk's keys come once its loop runs. A refused
// save leaves it open; it is then closed without saving.
int request(const QStringList& a) {
    brovel::settings().gAccessDBPath = a.value(1);
    brovel::frmFormularioBrovenza editor;
    ui::DialogScript script;
    QTimer::singleShot(0, &editor, [&] {
        QWidget* box = editor.findChild<QWidget*>(a.value(3));
        if (!box)
            qFatal("no box %s", qPrintable(a.value(3)));
        box->setFocus();
        typeOver(&editor, a.value(3), a.value(4));
        script.answer(ui::vbOK);
        QTest::keyClick(box, Qt::Key_S, Qt::ControlModifier);
        say(script.shown().isEmpty() ? QStringLiteral("(no message)") : script.last().prompt);
        if (editor.isVisible()) {
            script.answer(ui::vbNo);
            editor.close();
        }
    });
    editor.View(a.value(2).toInt(), false);
    return 0;
}

// The modify window is modal: the clerk's keys come once its loop runs. A refused save leaves
// it open; Esc then closes it without saving.
int client(const QStringList& a) {
    automation::Object manager = automation::CreateObject(QStringLiteral("Grendwall.GVMMain"));
    manager.let(QStringLiteral("setParametersPath"), a.value(1));
    manager.call(QStringLiteral("LoadParameters"));
    automation::Object listado = automation::CreateObject(QStringLiteral("TANDRELL.clListado"));
    listado.let(QStringLiteral("OrigenCorvane"), true);
    QVariant lent = QVariant::fromValue(manager);
    listado.call(QStringLiteral("SetDataConnection"), {automation::Arg::byRef(lent)});
    automation::Object modificar = automation::CreateObject(QStringLiteral("TANDRELL.clModificar"));
    modificar.let(QStringLiteral("CLICUIT"), a.value(2));
    ui::DialogScript script;
    bool opened = false;
    // Looked for on each turn of the event loop until the window is shown.
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, qApp, [&] {
        QWidget* window = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("FrmModCliente") && w->isVisible())
                window = w;
        if (!window)
            return;
        look.stop();
        opened = true;
        QWidget* box = window->findChild<QWidget*>(a.value(3));
        if (!box)
            qFatal("no box %s", qPrintable(a.value(3)));
        box->setFocus();
        typeOver(window, a.value(3), a.value(4));
        script.answer(ui::vbOK);
        QTest::keyClick(box, Qt::Key_F11);
        say(script.shown().isEmpty() ? QStringLiteral("(no message)") : script.last().prompt);
        if (window->isVisible())
            QTest::keyClick(box, Qt::Key_Escape);
    });
    look.start(0);
    modificar.call(QStringLiteral("Mostrar"));
    if (!opened)
        say(QStringLiteral("(not opened)"));
    modificar.reset();
    listado.reset();
    manager.reset();
    return 0;
}

int insert(const QStringList& a) {
    const bool note = a.value(0) == QLatin1String("insert-note");
    const automation::Object db = note ? connected(a.value(1)) : insertstation::connect(a.value(1));
    const forms::TimeKeyedInsert records =
        note ? forms::TimeKeyedInsert(db, QStringLiteral("Pirelda"), QStringLiteral("IdPirelda"),
                                      {QStringLiteral("Descripcion"), QStringLiteral("Estado")})
             : forms::TimeKeyedInsert(db, insertstation::kTable, insertstation::kKey,
                                      insertstation::kColumns);
    const QDateTime when = QDateTime::fromString(a.value(2), Qt::ISODate);
    say(QStringLiteral("ready"));
    std::string ignored;
    while (std::getline(std::cin, ignored)) {
    }
    for (int i = a.value(3).toInt(); i > 0; --i) {
        const std::optional<QString> key =
            records.insertFrom(when, {a.value(4), QStringLiteral("Creando")});
        if (!key)
            return 3;
        say(*key);
    }
    return 0;
}

int valueSheet(const QStringList& a) {
    automation::Object sheet = automation::CreateObject(QStringLiteral("Mendrix.clMain"));
    sheet.let(QStringLiteral("NROInte"), a.value(2));
    sheet.let(QStringLiteral("INIPath"), a.value(1));
    const bool exportSheet =
        a.value(0) == QLatin1String("expo") || a.value(0) == QLatin1String("hvalexp");
    const bool linkedSheet =
        a.value(0) == QLatin1String("hval") || a.value(0) == QLatin1String("hvalexp");
    sheet.let(QStringLiteral("TipoDespacho"), automation::Arg(qint16(exportSheet ? 1 : 0)));
    sheet.let(QStringLiteral("Vinculado"), automation::Arg(qint16(linkedSheet ? 1 : 0)));
    if (a.value(0) == QLatin1String("hvalexp")) {
        QVariant none1, none2;
        QVariant codeTables = QVariant::fromValue(connected(a.value(5)));
        sheet.call(QStringLiteral("Coneccion"),
                   {automation::Arg::byRef(none1), automation::Arg::byRef(none2),
                    automation::Arg::byRef(codeTables)});
    }
    ui::DialogScript script;
    script.answer(ui::vbOK).answer(ui::vbYes);
    QTimer::singleShot(0, [&] {
        QWidget* window = QApplication::activeModalWidget();
        if (!window)
            qFatal("no sheet");
        typeOver(window, a.value(3), a.value(4));
        QTest::keyClick(window->findChild<QWidget*>(a.value(3)), Qt::Key_Escape);
    });
    sheet.call(QStringLiteral("Mostrar"));
    if (a.value(0) == QLatin1String("hvalexp")) {
        // Empty values drop the object the component holds, before the process ends.
        QVariant none1, none2, none3;
        sheet.call(QStringLiteral("Coneccion"),
                   {automation::Arg::byRef(none1), automation::Arg::byRef(none2),
                    automation::Arg::byRef(none3)});
    }
    QStringList prompts;
    for (const auto& shown : script.shown())
        prompts << shown.prompt;
    say(prompts.isEmpty() ? QStringLiteral("(no message)") : prompts.join(u'|'));
    return 0;
}

int calibration(const QStringList& a) {
    mendrix::module().INIPath = a.value(1);
    ui::DialogScript script;
    script.answer(ui::vbOK);
    auto& window = ui::defaultInstance<mendrix::Frm_CalibraMendrix>();
    window.Show();
    typeOver(&window, a.value(3), a.value(4));
    QTest::keyClick(window.findChild<QWidget*>(a.value(3)), Qt::Key_F11);
    say(script.shown().isEmpty() ? QStringLiteral("(no message)") : script.last().prompt);
    window.Unload();
    return 0;
}

QWidget* visibleWindow(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name) && w->isVisible())
            return w;
    return nullptr;
}

// The picker's list moved to the data set `name` with the arrow keys; false when not listed.
bool pickDataSet(QWidget* picker, const QString& name) {
    auto* list = picker->findChild<QListWidget*>(QStringLiteral("List1"));
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < list->count(); ++i) {
        if (list->currentItem() && list->currentItem()->text() == name)
            return true;
        QTest::keyClick(list, Qt::Key_Down);
    }
    return false;
}

// The picker and the declaration are modal: the clerk's keys come from a look on each turn of
// the event loop. Every box is answered with OK, an input box with `typed`.
int senasa(const QStringList& a) {
    const QString mode = a.value(0);
    automation::Object aplicacion = automation::CreateObject(QStringLiteral("Wendrick.Aplicacion"));
    aplicacion.let(QStringLiteral("Ubicación"), a.value(1));
    ui::DialogScript script;
    QString typed;
    for (int i = 0; i < 256; ++i)
        script.answerWith([&typed](const ui::ShownDialog& box) {
            return box.kind == ui::ShownDialog::Input ? QVariant(typed) : QVariant(int(ui::vbOK));
        });
    // The prompt of the last message box the last keys raised, if any.
    qsizetype seen = 0;
    auto answer = [&] {
        QString said = QStringLiteral("(no message)");
        for (; seen < script.shown().size(); ++seen)
            if (script.shown().at(seen).kind == ui::ShownDialog::Message)
                said = script.shown().at(seen).prompt;
        return said;
    };
    bool picked = false;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, qApp, [&] {
        QWidget* picker = visibleWindow("frmSEL");
        if (!picked) {
            if (!picker)
                return;
            picked = true;
            if (mode != QLatin1String("senasa"))
                look.stop();  // the declaration closes by itself once the picker has gone
            if (mode == QLatin1String("senasa-new")) {
                say(QStringLiteral("ready"));
                std::string ignored;
                while (std::getline(std::cin, ignored)) {
                }
                for (int i = 1; i <= a.value(2).toInt(); ++i) {
                    typed = a.value(3) + QString::number(i);
                    QTest::keyClick(picker, Qt::Key_Insert);
                    const QString said = answer();
                    say(typed + u' ' +
                        (said == QLatin1String("(no message)") ? QStringLiteral("(created)")
                                                               : said));
                }
                QTest::keyClick(picker, Qt::Key_Escape);
                return;
            }
            if (!pickDataSet(picker, a.value(2))) {
                look.stop();
                say(QStringLiteral("(not listed)"));
                QTest::keyClick(picker, Qt::Key_Escape);
                return;
            }
            // A window of a second program is not the active one: keys go to the list itself.
            QWidget* list = picker->findChild<QListWidget*>(QStringLiteral("List1"));
            if (mode == QLatin1String("senasa-delete")) {
                QTest::keyClick(list, Qt::Key_Delete);
                say(answer());
                QTest::keyClick(list, Qt::Key_Escape);
            } else {
                QTest::keyClick(list, Qt::Key_Return);
            }
            return;
        }
        QWidget* declaracion = visibleWindow("frmMain");
        if (picker || !declaracion)
            return;
        look.stop();
        QWidget* box = declaracion->findChild<QWidget*>(a.value(3));
        if (!box)
            qFatal("no box %s", qPrintable(a.value(3)));
        box->setFocus();
        typeOver(declaracion, a.value(3), a.value(4));
        QTest::keyClick(box, Qt::Key_F11);
        say(answer());
        QTest::keyClick(box, Qt::Key_Escape);
    });
    look.start(0);
    aplicacion.call(QStringLiteral("Mostrar"));
    look.stop();
    aplicacion.reset();
    return 0;
}

int run(const QStringList& a) {
    const QString component = a.value(0);
    if (component.startsWith(QLatin1String("senasa")))
        return senasa(a);
    if (component == QLatin1String("impo") || component == QLatin1String("expo") ||
        component == QLatin1String("hval") || component == QLatin1String("hvalexp"))
        return valueSheet(a);
    if (component == QLatin1String("calibration"))
        return calibration(a);
    if (component == QLatin1String("insert") || component == QLatin1String("insert-note"))
        return insert(a);
    if (component == QLatin1String("request"))
        return request(a);
    if (component == QLatin1String("client"))
        return client(a);
    if (clientstation::handles(component))
        return clientstation::run(a);
    QString key = a.value(2);
    if (component == QLatin1String("note")) {
        pirelda::ModuleState& m = pirelda::module();
        m.db = connected(a.value(1));
        m.fmt = automation::CreateObject(QStringLiteral("Jessamy.MAIN"));
        m.fs = automation::CreateObject(QStringLiteral("Murrowin.clSistema"));
        pirelda::CargarDatosAPlanilla(key);
        save(ui::defaultInstance<pirelda::Frm_CargaDatos>(), a.value(3), a.value(4));
        // Released before the process ends, as the component's class does when it goes.
        m.db.reset();
        m.fmt.reset();
        m.fs.reset();
        return 0;
    }
    if (component == QLatin1String("origin")) {
        caldoria::ModuleState& m = caldoria::module();
        m.gFormato = automation::CreateObject(QStringLiteral("Jessamy.Main"));
        m.gDbPlanillas = connected(a.value(1));
        caldoria::CargarDatosAPlanilla(key);
        save(ui::defaultInstance<caldoria::Frm_CargaDatos>(), a.value(3), a.value(4));
        m.gDbPlanillas.reset();
        m.gFormato.reset();
        return 0;
    }
    if (component == QLatin1String("new-slip")) {
        ostrabe::ModuleState& m = ostrabe::module();
        m.db = connected(a.value(1));
        m.fmt = automation::CreateObject(QStringLiteral("Jessamy.MAIN"));
        say(QStringLiteral("ready"));
        std::string ignored;
        while (std::getline(std::cin, ignored)) {
        }
        for (int i = a.value(2).toInt(); i > 0; --i) {
            const std::optional<QString> created = ostrabe::NuevoRegistro(a.value(3));
            if (!created)
                return 3;
            say(*created);
        }
        m.db.reset();
        m.fmt.reset();
        return 0;
    }
    if (component == QLatin1String("slip")) {
        ostrabe::ModuleState& m = ostrabe::module();
        m.db = connected(a.value(1));
        m.fmt = automation::CreateObject(QStringLiteral("Jessamy.MAIN"));
        ostrabe::CargarDatosAPlanilla(key);
        save(ui::defaultInstance<ostrabe::Frm_NotaCredito>(), a.value(3), a.value(4));
        m.db.reset();
        m.fmt.reset();
        return 0;
    }
    return 2;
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
