// The launcher's "Mineria" row walked as a new user walks it on the installed suite: an empty
// data tree made by the installation's first start, the row chosen with the keys, an operation
// chosen, its articles loaded, the header template saved, the operation opened again with the
// saved header in its certificate, which is printed to a real PDF over the blank page. A
// second launch after a failed one works as the first.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest/QTest>
#include <memory>

#include "InstalledSuite.h"
#include "LauncherRows.h"
#include "PdfProbe.h"
#include "PireldaDriver.h"
#include "TestEnv.h"
#include "TestHelpers.h"
#include "automation/Registry.h"
#include "formularios/Form1.h"
#include "formularios/Formularios.h"
#include "formularios/Instalacion.h"
#include "paths/Paths.h"
#include "settings/Settings.h"
#include "ui/DialogScript.h"
#include "ui/FlexGrid.h"
#include "ui/MsgBox.h"
#include "ui/MultiLineBox.h"

using pireldadriver::child;
using pireldadriver::key;
using pireldadriver::onShown;

namespace {

const QString kHeader = QStringLiteral("LA FIRMA EXPORTADORA SOLICITA EL CERTIFICADO DE ORIGEN");

// Every box the clerk sees on this road: the component's information boxes of a load.
bool informationOnly(const ui::DialogScript& script) {
    for (const ui::ShownDialog& box : script.shown())
        if (!box.prompt.startsWith(QLatin1String("Debug.")) &&
            !box.prompt.startsWith(QLatin1String("Registros Procesados:")))
            return false;
    return true;
}

QString prompts(const ui::DialogScript& script) {
    QStringList said;
    for (const ui::ShownDialog& box : script.shown())
        said << box.prompt;
    return said.join(u'\n');
}

}  // namespace

class TestRoadMineria : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestEnv> env_;
    std::unique_ptr<InstalledSuite> suite_;

    Form1& window() { return ui::defaultInstance<Form1>(); }

    void firstStart() {
        QCOMPARE(automation::registerInstalledComponents(), QStringList());
        QVERIFY(automation::registeredProgIds().contains(QStringLiteral("Mineria.cls_Main"),
                                                         Qt::CaseInsensitive));
        QString problem;
        QVERIFY2(launcher::PrepararInstalacion(&problem), qPrintable(problem));
        window().Show(ui::vbModeless);
        QTRY_VERIFY_WITH_TIMEOUT(window().isVisible(), 10000);
        window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window()));
    }

    void launchMineria() {
        road::chooseLauncherRow(window(), QStringLiteral("Certificados"),
                                QStringLiteral("Mineria"));
    }

    // In the chooser: the first operation, Enter; `inEditor` acts on its editor and leaves it.
    static void openFirstOperation(QWidget* chooser, std::function<void(QWidget*)> inEditor) {
        auto* list = child<QListWidget>(chooser, "Lst_Internos");
        list->setFocus();
        list->setCurrentRow(0);
        onShown("Frm_EditarFormulario", std::move(inEditor));
        QTest::keyClick(list, Qt::Key_Return);
    }

    static void click(QWidget* window, const char* button) {
        QTest::mouseClick(child<QPushButton>(window, button), Qt::LeftButton);
    }

private Q_SLOTS:
    void init() {
        env_ = std::make_unique<TestEnv>();
        suite_ = std::make_unique<InstalledSuite>();
        QVERIFY2(suite_->ok(), qPrintable(suite_->problem()));
    }
    void cleanup() {
        ui::unload<Form1>();
        QTRY_VERIFY(!ui::isLoaded<Form1>());
        Formularios::Reiniciar();
        suite_.reset();
        env_.reset();
    }

    void mineriaRow() {
        firstStart();
        ui::DialogScript script;
        for (int i = 0; i < 12; ++i)
            script.answer(ui::vbOK);
        QString shownHeader;
        int chooserShown = 0;
        onShown("Frm_SelInterno", [&](QWidget* chooser) {
            ++chooserShown;
            openFirstOperation(chooser, [&](QWidget* editor) {
                click(editor, "Cmd_CargarArticulos");
                onShown("Frm_TemplateTexto", [](QWidget* templates) {
                    click(templates, "Cmd_SwToEncabezado");
                    auto* box = child<ui::MultiLineBox>(templates, "Txt_DataTemplate");
                    box->setText(kHeader);
                    box->setFocus();
                    key(templates, Qt::Key_F11);
                    key(templates, Qt::Key_Escape);
                });
                click(editor, "Command1");
                key(editor, Qt::Key_Escape);
            });
            // Back in the chooser: the same operation again, its certificate printed.
            onShown("Frm_SelInterno", [&](QWidget* again) {
                ++chooserShown;
                openFirstOperation(again, [&](QWidget* editor) {
                    click(editor, "Cmd_CargarArticulos");
                    click(editor, "Cmd_ProcesarDatos");
                    shownHeader = child<ui::MultiLineBox>(editor, "Txt_EdicionDePagina")->Text();
                    onShown("Frm_SelPrinterPageRange",
                            [](QWidget* range) { key(range, Qt::Key_Return); });
                    click(editor, "Cmd_Imprimir");
                    key(editor, Qt::Key_Escape);
                });
                onShown("Frm_SelInterno", [&](QWidget* last) {
                    ++chooserShown;
                    auto* list = child<QListWidget>(last, "Lst_Internos");
                    list->setFocus();
                    QTest::keyClick(list, Qt::Key_Escape);
                });
            });
        });
        launchMineria();

        QCOMPARE(chooserShown, 3);
        QVERIFY2(informationOnly(script), qPrintable(prompts(script)));
        QVERIFY2(shownHeader.contains(QStringLiteral("LA  FIRMA")) ||
                     shownHeader.contains(QStringLiteral("LA FIRMA")),
                 qPrintable(shownHeader));
        const QStringList pdfs = pdfprobe::files(env_->pdfDir());
        QCOMPARE(pdfs.size(), 1);
        QCOMPARE(pdfprobe::pageSizes(pdfs.first()).size(), 1);
        QStringList words;
        for (const pdfprobe::Word& w : pdfprobe::words(pdfs.first()))
            words << w.text;
        QVERIFY2(words.contains(QStringLiteral("SECRETARIA")), qPrintable(words.join(u' ')));
        QVERIFY(words.contains(QStringLiteral("EXPORTADORA")));
        // The article line ends its paragraph: dots fill it up to the width.
        QVERIFY(words.filter(QRegularExpression(QStringLiteral("^BOM-220\\.*$"))).size() == 1);
    }

    // The host's operations database gone: the launch ends in one box and the launcher goes on;
    // with the database back the row opens the chooser without a box.
    void mineriaRowAfterAFailedLaunch() {
        firstStart();
        const QString file = paths::resolve(settings::GetSetting(
            QStringLiteral("CORVANE"), QStringLiteral("BASES"), QStringLiteral("INTERNO")));
        QVERIFY2(QFileInfo::exists(file), qPrintable(file));
        QVERIFY(QFile::rename(file, file + QStringLiteral(".aparte")));
        {
            // The chooser cannot load its list: its start-up box, and the launcher goes on.
            ui::DialogScript script;
            script.answer(ui::vbOK).answer(ui::vbOK);
            launchMineria();
            QVERIFY(script.shown().size() >= 1);
            QVERIFY2(script.shown().first().prompt.startsWith(QStringLiteral("Error ")),
                     qPrintable(prompts(script)));
        }
        QFile::remove(file);
        QVERIFY(QFile::rename(file + QStringLiteral(".aparte"), file));
        ui::DialogScript script;
        int listed = 0;
        onShown("Frm_SelInterno", [&](QWidget* chooser) {
            auto* list = child<QListWidget>(chooser, "Lst_Internos");
            listed = list->count();
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Escape);
        });
        launchMineria();
        QCOMPARE(script.shown().size(), 0);
        QCOMPARE(listed, 8);
    }
};

QTEST_MAIN(TestRoadMineria)
#include "tst_RoadMineria.moc"
