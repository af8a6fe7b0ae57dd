#pragma once

#include <QLineEdit>
#include <QtTest/QTest>
#include <functional>

#include "ComponentFixture.h"
#include "OstrabeManager.h"
#include "PireldaDriver.h"
#include "paths/Paths.h"
#include "printing/Printers.h"
#include "vb/VbError.h"

// The slip component as the launcher reaches it: created by identifier on the connection of
// entity BOLDEP, its list window handed to the test's steps.
namespace ostrabedriver {

using pireldadriver::child;

class Slip {
public:
    explicit Slip(ComponentFixture& fixture) : fixture_(fixture) {
        manager_ = startManager(fixture_);
        ready_ = !manager_.isNothing();
    }
    ~Slip() { manager_.reset(); }
    bool ready() const { return ready_; }

    void run(std::function<void(QWidget*)> atList) {
        try {
            automation::Object slip = fixture_.create(QStringLiteral("Ostrabe.Cls_Main"));
            const automation::Object conn =
                manager_
                    .call(QStringLiteral("getDataConnectionByEntity"), {QStringLiteral("BOLDEP")})
                    .toObject();
            slip.call(QStringLiteral("setCorvaneConn"), {automation::Arg(conn)});
            slip.let(QStringLiteral("FRMDIR"), fixture_.env().path(QStringLiteral("Formularios")) +
                                                   QStringLiteral("\\Forms"));
            slip.let(QStringLiteral("PRGPRINTER"), printing::pdfPrinterName());
            pireldadriver::onShown("Frm_NotaCreditoListado", std::move(atList));
            slip.call(QStringLiteral("IniciaProyecto"));
        } catch (const vb::Error& e) {
            QFAIL(qPrintable(e.source() + QStringLiteral(": ") + e.description()));
        }
    }

    // A new slip named `name`, its entry window handed to `steps`.
    void nueva(QWidget* list, const QString& name, std::function<void(QWidget*)> steps) {
        pireldadriver::onShown("Frm_NotaCreditoGuardar", [name, steps](QWidget* create) {
            auto* box = child<QLineEdit>(create, "txt_NombDescr");
            box->setFocus();
            QTest::keyClicks(box, name);
            pireldadriver::onShown("Frm_NotaCredito", steps);
            pireldadriver::key(create, Qt::Key_Return);
        });
        pireldadriver::key(list, Qt::Key_Insert);
    }

private:
    ComponentFixture& fixture_;
    automation::Object manager_;
    bool ready_ = false;
};

// Types `text` over the box's contents, as a clerk does after moving into it.
inline void escribir(QWidget* entry, const char* box, const QString& text) {
    auto* edit = child<QLineEdit>(entry, box);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

}  // namespace ostrabedriver
