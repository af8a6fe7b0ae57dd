// Every window of the certificates program as a clerk sees it: captions and texts fit their
// controls, controls lie within their parents, and nothing covers what the design does not
// lay over it. Every page of the tabbed windows is looked at.

#include <QApplication>
#include <QtTest/QTest>

#include "LayoutCheck.h"
#include "ShellFixture.h"
#include "mercosur/Certificados.h"
#include "shell/BarraEspera.h"
#include "shell/CertificateTypes.h"
#include "shell/ConsultaFormularios.h"
#include "shell/EditorRegistry.h"
#include "shell/Gestion.h"
#include "shell/MDI.h"
#include "shell/ModIni.h"
#include "shell/Numbering.h"
#include "shell/Windows.h"
#include "shell/frmImpresora.h"
#include "shell/frmPeticionDatos.h"
#include "shell/frmPeticionInterno.h"
#include "ui/TabStrip.h"

namespace {

// The problems of a window and of every page of its tab controls, each page shown in turn.
QStringList allPages(QWidget* window, const LayoutCheck& check) {
    QStringList found = check.problems(window);
    for (ui::TabStrip* tabs : window->findChildren<ui::TabStrip*>()) {
        if (!tabs->isVisible()) {
            continue;
        }
        const int shown = tabs->Tab();
        for (int i = 0; i < tabs->Tabs(); ++i) {
            if (i == shown) {
                continue;
            }
            QSignalBlocker quiet(tabs);  // looking at a page saves nothing
            tabs->setTab(i);
            found << check.problems(window);
        }
        QSignalBlocker quiet(tabs);
        tabs->setTab(shown);
    }
    found.removeDuplicates();
    return found;
}

}  // namespace

class TestLayout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void menuAndDialogs();
    void editors_data();
    void editors();

private:
    std::unique_ptr<ShellFixture> f_;
};

void TestLayout::init() {
    f_ = std::make_unique<ShellFixture>();
    QVERIFY(f_->start());
}

void TestLayout::cleanup() {
    f_.reset();
}

void TestLayout::menuAndDialogs() {
    const LayoutCheck check;
    QStringList found = check.problems(&f_->mdi());
    ModIni::gTipo = 1;
    ConsultaFormularios& list = ui::defaultInstance<ConsultaFormularios>();
    list.Show();
    QTRY_VERIFY(list.isVisible());
    found << check.problems(&list);
    for (ui::Form* dialog : std::initializer_list<ui::Form*>{
             &ui::defaultInstance<frmPeticionInterno>(), &ui::defaultInstance<frmPeticionDatos>(),
             &ui::defaultInstance<BarraEspera>()}) {
        dialog->Show();
        QTRY_VERIFY(dialog->isVisible());
        found << check.problems(dialog);
        dialog->Unload();
    }
    frmImpresora& print = ui::defaultInstance<frmImpresora>();
    print.show();
    QTRY_VERIFY(print.isVisible());
    found << check.problems(&print);
    print.hide();
    // Known: the menu's heading runs past the window's edge. Listed, not yet mended.
    QEXPECT_FAIL("", "the menu's design still breaks the layout check", Continue);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

void TestLayout::editors_data() {
    QTest::addColumn<int>("tipo");
    for (int tipo : {1, 2, 4, 5, 6, 7, 8, 9, 12}) {
        QTest::newRow(qPrintable(QStringLiteral("type %1").arg(tipo))) << tipo;
    }
}

void TestLayout::editors() {
    QFETCH(int, tipo);
    ModIni::gTipo = tipo;
    ModIni::IniciarCertificado(QStringLiteral("Diseño"));
    ui::Form* editor = nullptr;
    QTRY_VERIFY((editor = shell::ventanaConFoco()) && editor->isVisible() && editor != &f_->mdi());
    const QStringList found = allPages(editor, LayoutCheck());
    // Known: the other editors' designs still break the layout check (titles above the
    // window's top, captions wider than their labels at the substituted fonts). Listed, not
    // yet mended; Form A, Form B and the extra-zone certificate pass it.
    if (tipo < 4 || tipo > 6) {
        QEXPECT_FAIL("", "the editors' designs still break the layout check", Continue);
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

QTEST_MAIN(TestLayout)
#include "tst_Layout.moc"
