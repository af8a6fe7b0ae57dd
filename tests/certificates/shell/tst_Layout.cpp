// Every window of the certificates program as a clerk sees it: captions and texts fit their
// controls, controls lie within their parents, and nothing covers what the design does not
// lay over it. Every page of the tabbed windows is looked at.

#include <QApplication>
#include <QLabel>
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

// Each problem on its own line (a failure message is cut short), then the verdict.
void report(const QStringList& found) {
    for (const QString& problem : found) {
        qWarning().noquote() << problem;
    }
    QVERIFY2(found.isEmpty(),
             qPrintable(QStringLiteral("%1 problems, listed above").arg(found.size())));
}

// The chamber's letterhead is a picture drawn by the program: its lines stay clear of the frame
// (the three pixels inside it are blank at the sides, one at the top and bottom).
QStringList letterheadProblems(QWidget* window) {
    QStringList found;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->objectName().startsWith(QStringLiteral("Picture")) ||
            label->pixmap().isNull()) {
            continue;
        }
        const QImage picture = label->pixmap().toImage();
        const int w = picture.width();
        const int h = picture.height();
        bool touches = false;
        for (int y = 1; y < h - 1 && !touches; ++y) {
            for (int x : {1, 2, 3, w - 4, w - 3, w - 2})
                touches = touches || picture.pixel(x, y) != qRgb(255, 255, 255);
        }
        for (int x = 1; x < w - 1 && !touches; ++x) {
            for (int y : {1, h - 2})
                touches = touches || picture.pixel(x, y) != qRgb(255, 255, 255);
        }
        if (touches)
            found << QStringLiteral("%1: the letterhead's text touches its frame")
                         .arg(label->objectName());
    }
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
    report(found);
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
    // The design lays the page buttons of the norms on their heading band and the print
    // page's picture on its heading.
    const LayoutCheck check({{QStringLiteral("lblNormas"), QStringLiteral("btnPagAnt")},
                             {QStringLiteral("lblNormas"), QStringLiteral("txtPag")},
                             {QStringLiteral("lblNormas"), QStringLiteral("btnPagPos")},
                             {QStringLiteral("lblNormas"), QStringLiteral("lblCantPag")},
                             {QStringLiteral("Label3_38"), QStringLiteral("Image4")}});
    const QStringList found = allPages(editor, check) + letterheadProblems(editor);
    report(found);
}

QTEST_MAIN(TestLayout)
#include "tst_Layout.moc"
