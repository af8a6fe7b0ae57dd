/*
 * Plays one clerk's action on the client register in a process of its own and writes what came of
 * it to standard output. run() takes the mode, the settings INI and the action's arguments, queues
 * answers for message boxes, builds a Host and calls the function of that mode. That function
 * fills in its windows and leaves the deciding key to actTogether(), which blocks until standard
 * input ends. Steps are registered before the key, click or call that opens their window, so
 * nested windows appear as nested lambdas. The result is 0, 4 when the row to delete is not
 * listed, or 2 for an unknown mode.
 */
#include "ClientStation.h"

#include <QComboBox>
#include <QTreeWidget>
#include <cstdio>
#include <iostream>
#include <string>

#include "TandrellDriver.h"
#include "automation/CreateObject.h"
#include "automation/Value.h"
#include "ui/DialogScript.h"
#include "ui/MsgBox.h"

namespace clientstation {

namespace {

using automation::Arg;
using automation::Object;
using tandrelldriver::child;
using tandrelldriver::key;
using tandrelldriver::onShown;
using tandrelldriver::type;

void say(const QString& line) {
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    // Standard output to a pipe is buffered. Unflushed, "ready" would stay here while the reader
    // waits for it and this process waits for its input to close.
    std::fflush(stdout);
}

// The register as the host opens it: its own manager, loaded from its settings INI, handed
// over. The objects go before the program ends, as the host lets them go.
struct Host {
    // Members are destroyed in reverse order, so listado goes before the manager it was lent.
    Object manager;
    Object listado;

    explicit Host(const QString& ini) {
        manager = automation::CreateObject(QStringLiteral("Grendwall.GVMMain"));
        manager.let(QStringLiteral("setParametersPath"), ini);
        manager.call(QStringLiteral("LoadParameters"));
        listado = automation::CreateObject(QStringLiteral("TANDRELL.clListado"));
        listado.let(QStringLiteral("OrigenCorvane"), true);
        QVariant lent = QVariant::fromValue(manager);
        listado.call(QStringLiteral("SetDataConnection"), {Arg::byRef(lent)});
    }

    // The modify window of one client; `atWindow` acts on it and closes it.
    void modify(const QString& cuit, std::function<void(QWidget*)> atWindow) {
        // This object gets only the CUIT. The manager was lent to listado in the constructor, so a
        // Host must exist before any modify window is opened.
        Object modificar = automation::CreateObject(QStringLiteral("TANDRELL.clModificar"));
        modificar.let(QStringLiteral("CLICUIT"), cuit);
        onShown("FrmModCliente", std::move(atWindow));
        modificar.call(QStringLiteral("Mostrar"));
    }

    // The client list; `atList` acts on it and closes it.
    void list(std::function<void(QWidget*)> atList) {
        onShown("FrmABMClientes", std::move(atList));
        listado.call(QStringLiteral("MostrarListadoEx"));
    }
};

// Every box is answered as a clerk who goes on would: Yes to a question, OK to the rest.
void answerEverything(ui::DialogScript& script) {
    // One answer is used up per box, so up to eight boxes are covered. The kind of box is looked
    // at only when it shows.
    for (int i = 0; i < 8; ++i)
        script.answerWith([](const ui::ShownDialog& box) {
            return QVariant(box.buttons == ui::vbYesNo ? ui::vbYes : ui::vbOK);
        });
}

// The last key waits for the other station: "ready", then the end of the standard input.
void actTogether(ui::DialogScript& script, QWidget* window, Qt::Key last) {
    say(QStringLiteral("ready"));
    std::string ignored;
    // The text read is thrown away; only the end of the input releases the key.
    while (std::getline(std::cin, ignored)) {
    }
    // Boxes shown while the window was being filled in are left out of the reply: with two shown
    // so far, reporting starts at index 2.
    const qsizetype before = script.shown().size();
    key(window, last);
    QStringList prompts;
    for (qsizetype i = before; i < script.shown().size(); ++i)
        prompts << script.shown().at(i).prompt;
    say(prompts.isEmpty() ? QStringLiteral("(no message)") : prompts.join(u'|'));
}

void closeIfOpen(QWidget* window) {
    // An accepted save has already closed the window, a refused one leaves it open.
    if (window->isVisible())
        key(window, Qt::Key_Escape);
}

// A row chosen with the mouse, as the clerk points at it; false when no row shows the text.
bool clickRow(QWidget* window, const char* list, int column, const QString& text) {
    auto* rows = child<QTreeWidget>(window, list);
    for (int i = 0; i < rows->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = rows->topLevelItem(i);
        if (row->text(column) != text)
            continue;
        // The row has to be in view before its rectangle is taken, or the click would land outside
        // the viewport.
        rows->scrollToItem(row);
        tandrelldriver::focusOn(rows);
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(row).center());
        return true;
    }
    return false;
}

void sayRows(QWidget* window, const char* list) {
    say(QStringLiteral("rows %1").arg(child<QTreeWidget>(window, list)->topLevelItemCount()));
}

// QStringList::value() gives an empty text for an argument left out, so a short command line types
// nothing instead of reading past the end.
int insert(Host& host, ui::DialogScript& script, const QStringList& a) {
    host.list([&](QWidget* list) {
        onShown("FrmNewCliente", [&](QWidget* w) {
            type(w, "TxtCuit", a.value(2));
            type(w, "TxtNombre", a.value(3));
            actTogether(script, w, Qt::Key_F11);
            closeIfOpen(w);
        });
        key(list, Qt::Key_Insert);
        sayRows(list, "Lst");
        key(list, Qt::Key_Escape);
    });
    return 0;
}

int modifyClient(Host& host, ui::DialogScript& script, const QStringList& a) {
    host.modify(a.value(2), [&](QWidget* w) {
        type(w, qPrintable(a.value(3)), a.value(4));
        actTogether(script, w, Qt::Key_F11);
        closeIfOpen(w);
    });
    return 0;
}

int deleteClient(Host& host, ui::DialogScript& script, const QStringList& a) {
    int rc = 0;
    host.list([&](QWidget* list) {
        // Column 1 holds the CUIT. When no row matches, "ready" is never written, only the row
        // count, and the exit code is 4.
        if (clickRow(list, "Lst", 1, a.value(2)))
            actTogether(script, list, Qt::Key_Delete);
        else
            rc = 4;
        sayRows(list, "Lst");
        key(list, Qt::Key_Escape);
    });
    return rc;
}

int addJurisdiction(Host& host, ui::DialogScript& script, const QStringList& a) {
    host.modify(a.value(2), [&](QWidget* w) {
        onShown("FrmIngresosBrutos", [&](QWidget* g) {
            onShown("frmAMBIB", [&](QWidget* d) {
                auto* province = child<QComboBox>(d, "cboProvincia");
                province->setFocus();
                // The code is typed into the combo box, which chooses the entry that begins with
                // it.
                QTest::keyClicks(province, a.value(3));
                type(d, "txtValor", a.value(4));
                actTogether(script, d, Qt::Key_F11);
                closeIfOpen(d);
            });
            key(g, Qt::Key_Insert);
            // Leaving may ask about the sum of the shares. The queued Yes answers it, and it is
            // not reported, since the reply has already been written.
            key(g, Qt::Key_Escape);
        });
        QTest::mouseClick(child<QWidget>(w, "cmdINGBRU"), Qt::LeftButton);
        key(w, Qt::Key_Escape);
    });
    return 0;
}

int grossIncome(Host& host, ui::DialogScript& script, const QStringList& a) {
    host.modify(a.value(2), [&](QWidget* w) {
        onShown("FrmIngresosBrutos", [&](QWidget* g) {
            type(g, qPrintable(a.value(3)), a.value(4));
            // This window saves on leaving, so Esc itself is the key that is held back.
            actTogether(script, g, Qt::Key_Escape);
            closeIfOpen(g);
        });
        QTest::mouseClick(child<QWidget>(w, "cmdINGBRU"), Qt::LeftButton);
        key(w, Qt::Key_Escape);
    });
    return 0;
}

int addAdvantage(Host& host, ui::DialogScript& script, const QStringList& a) {
    host.modify(a.value(2), [&](QWidget* w) {
        onShown("frmVentajas", [&](QWidget* d) {
            type(d, "txtIdVentaja", a.value(3));
            type(d, "txtIdSubRegimen", a.value(4));
            type(d, "txtNCM", a.value(5));
            actTogether(script, d, Qt::Key_F11);
            closeIfOpen(d);
        });
        QTest::mouseClick(child<QWidget>(w, "cmdVentajasAdd"), Qt::LeftButton);
        sayRows(w, "lstVentajas");
        key(w, Qt::Key_Escape);
    });
    return 0;
}

int deleteAdvantage(Host& host, ui::DialogScript& script, const QStringList& a) {
    int rc = 0;
    host.modify(a.value(2), [&](QWidget* w) {
        // The match is on the advantage alone: of several rows with the same one, the first is
        // deleted.
        if (clickRow(w, "lstVentajas", 0, a.value(3)))
            actTogether(script, w, Qt::Key_Delete);
        else
            rc = 4;
        sayRows(w, "lstVentajas");
        key(w, Qt::Key_Escape);
    });
    return rc;
}

}  // namespace

bool handles(const QString& mode) {
    return mode.startsWith(QLatin1String("client-"));
}

int run(const QStringList& a) {
    // The script comes before the Host so that it is in place while the manager loads, and it
    // outlives the Host when both go.
    ui::DialogScript script;
    answerEverything(script);
    Host host(a.value(1));
    const QString mode = a.value(0);
    if (mode == QLatin1String("client-insert"))
        return insert(host, script, a);
    if (mode == QLatin1String("client-modify"))
        return modifyClient(host, script, a);
    if (mode == QLatin1String("client-delete"))
        return deleteClient(host, script, a);
    if (mode == QLatin1String("client-dib"))
        return addJurisdiction(host, script, a);
    if (mode == QLatin1String("client-gross"))
        return grossIncome(host, script, a);
    if (mode == QLatin1String("client-advantage"))
        return addAdvantage(host, script, a);
    if (mode == QLatin1String("client-advantage-delete"))
        return deleteAdvantage(host, script, a);
    return 2;
}

}  // namespace clientstation
