// The mining certificate's windows as a clerk uses them, over the host stand-in's demo
// operations and the Mineria.ini and blank page the installation's first run made: the
// chooser and the editor, the refused origin row, the templates, the invoices, the print
// options, the page range and the printout (recorded, and to a real PDF).
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest/QTest>

#include "ComponentFixture.h"
#include "LayoutCheck.h"
#include "OtherProgram.h"
#include "PdfProbe.h"
#include "TestHelpers.h"
#include "automation/CreateObject.h"
#include "formkit/HostSettings.h"
#include "mineria/CertificatePages.h"
#include "mineria/Frm_EditArticulosBox.h"
#include "mineria/Frm_EditarFormulario.h"
#include "mineria/Frm_Facturas.h"
#include "mineria/Frm_Opciones.h"
#include "mineria/Frm_PreviewDebugPages.h"
#include "mineria/Frm_SelInterno.h"
#include "mineria/Frm_SelPrinterPageRange.h"
#include "mineria/Frm_TemplateTexto.h"
#include "mineria/Mod_Funciones.h"
#include "mineria/Mod_Main.h"
#include "mineria/Mod_PrePrint.h"
#include "mineria/cls_Main.h"
#include "paths/Paths.h"
#include "printing/Printers.h"
#include "printing/Recorder.h"
#include "settings/Settings.h"
#include "ui/DialogScript.h"
#include "ui/FlexGrid.h"
#include "ui/MsgBox.h"
#include "ui/MultiLineBox.h"

using automation::Arg;
using automation::Object;
using mineria::module;

namespace {

// The path is asked for again on every call, so it follows the launcher folder in force at that
// moment instead of one remembered from an earlier test.
QString settingsFile() {
    return paths::join(paths::launcherFolder(), QStringLiteral("CFG/Mineria.ini"));
}

// Reads through a clINI object created for this one call, not through module().ini, so an
// assertion on the file does not depend on the component's own service object or on values it has
// already loaded.
QString iniValue(const QString& section, const QString& key) {
    return automation::CreateObject(QStringLiteral("Kettrin.clINI"))
        .call(QStringLiteral("LeerINI"), {section, key, settingsFile()})
        .toString();
}

// Changes the file and leaves the module state alone. Values that init has already loaded, such as
// Columnas, keep what they had; the change reaches code that reads the file later, as the print
// does with its positions and sizes.
void setIniValue(const QString& section, const QString& key, const QString& value) {
    automation::CreateObject(QStringLiteral("Kettrin.clINI"))
        .call(QStringLiteral("GuardarINI"), {section, key, value, settingsFile()});
}

// A key typed with the focus in `target`, where the clerk would have it.
void key(QWidget* target, Qt::Key k) {
    target->setFocus();
    QTest::keyClick(target, k);
}

// A window shown without waiting, made the active window so that its keys reach its controls.
void showWithoutWaiting(ui::Form& window) {
    // Modeless, because a modal Show would hold the test here until the window closed. A failing
    // QVERIFY below returns from this helper alone: the failure is recorded and the calling test
    // goes on.
    window.Show(ui::vbModeless);
    QVERIFY(testing::showActive(window));
}

// A picture of the window to look at, when MINERIA_SCREENSHOTS names a folder.
void keepPicture(QWidget* window) {
    // With the variable unset the folder is empty and nothing is written. The file is named after
    // the window's object name, so a later picture of the same window replaces the earlier one:
    // for the editor, the one taken on page 3 is what remains.
    const QString folder = qEnvironmentVariable("MINERIA_SCREENSHOTS");
    if (!folder.isEmpty())
        window->grab().save(folder + u'/' + window->objectName() + QStringLiteral(".png"));
}

// The problems come back as one text, so comparing it with an empty string both checks the layout
// and prints what is wrong when the comparison fails. It also takes the picture, so the window
// must already be shown.
QString layoutProblems(QWidget* window) {
    keepPicture(window);
    return LayoutCheck().problems(window).join(u'\n');
}

// Replaces the whole certificate. Element 0 is an unused place, since the certificate's lines
// count from 1: certificateOf(23) leaves 24 elements, with "RENGLON 1" at index 1.
void certificateOf(int lines) {
    module().TextoCertificado = QStringList(QString());
    for (int i = 1; i <= lines; ++i)
        module().TextoCertificado << QStringLiteral("RENGLON %1 DEL CERTIFICADO").arg(i);
}

// Starts at row 0, so for the invoice grid the heading is the first cell of the result and the
// expected lists must begin with it.
QStringList gridColumn(const ui::FlexGrid* grid, int col) {
    QStringList cells;
    for (int r = 0; r < grid->Rows(); ++r)
        cells << grid->TextMatrix(r, col);
    return cells;
}

}  // namespace

// Drives the windows through their public controls and looks at the result in three places: the
// controls, the module state and Mineria.ini. The default window instances and module() are shared
// by the whole process, so the tests stay independent only because init builds the state anew and
// cleanup unloads whatever is still open.
class TestMineriaWindows : public QObject {
    Q_OBJECT
private:
    // Holds the environment the other members live in, so it is created first and released last.
    std::unique_ptr<ComponentFixture> fixture_;
    Object manager_;
    Object conn_;
    // An object of the code linked into this test, not one created by its identifier, so that
    // module() here is the same state the windows work on.
    Object entry_;

    // The editor over an operation, as the chooser opens it, shown without waiting for it.
    mineria::Frm_EditarFormulario& editorOf(const QString& interno) {
        // The operation reaches the editor through the module state, not through an argument, so
        // it has to be set before the window is shown.
        module().sInterno = interno;
        auto& editor = ui::defaultInstance<mineria::Frm_EditarFormulario>();
        showWithoutWaiting(editor);
        return editor;
    }
    // "Cargar Datos" with its boxes answered.
    void loadArticles(mineria::Frm_EditarFormulario& editor) {
        // Loading an operation that has articles shows three boxes: that no blocks exist yet, the
        // number of records processed, and the number of articles. The script lives only as long
        // as this call, so a test can set up its own afterwards.
        ui::DialogScript script;
        script.answer(ui::vbOK).answer(ui::vbOK).answer(ui::vbOK);
        QTest::mouseClick(editor.Cmd_CargarArticulos, Qt::LeftButton);
    }

private Q_SLOTS:
    void init() {
        // The comma is the decimal mark the tests run under, which is why an amount typed as
        // "12.75" is listed as "12,75".
        fixture_ = std::make_unique<ComponentFixture>(u',');
        QVERIFY2(fixture_->ready(), qPrintable(fixture_->problems().join(u'\n')));
        // The component puts this folder directly before "CFG\Mineria.ini". Without the trailing
        // separator the file is not found, and loading the configuration ends in an error box.
        QVERIFY(settings::SaveSetting(QStringLiteral("VELTROPOPUP"), QStringLiteral("DEFAULT"),
                                      QStringLiteral("UBICACION"),
                                      paths::withTrailingSeparator(paths::launcherFolder())));
        manager_ = fixture_->create(QStringLiteral("Grendwall.GVMMain"));
        manager_.let(
            QStringLiteral("setParametersPath"),
            paths::join(paths::programsFolder(), QStringLiteral("Veltrosa/GrendwallConfig.ini")));
        // The parameters must be loaded before the manager is asked for a connection by entity
        // name.
        QVERIFY(manager_.call(QStringLiteral("LoadParameters")).toBool());
        conn_ =
            manager_.call(QStringLiteral("getDataConnectionByEntity"), {QStringLiteral("INTERNOS")})
                .toObject();
        // Must come before the cls_Main is created: its construction places the service objects in
        // the module state, and a reset after that would throw them away.
        module() = mineria::ModuleState();
        entry_ = Object::adopt(new mineria::cls_Main);
        entry_.call(QStringLiteral("scorvaneconn"), {Arg(conn_)});
        // Called directly because main would also show the chooser and wait for it. Main leaves
        // the current page at 1 as well, so that is set by hand on the next line.
        mineria::CargarConfiguracion();
        module().PaginaActual = 1;
    }

    // Runs after a failed test too, when windows may still be open because the test returned
    // early.
    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* form = qobject_cast<ui::Form*>(w); form && form->isLoaded())
                form->Unload();
        // Lets events queued by the unloading run while the component, the connection and the
        // fixture still exist.
        QCoreApplication::processEvents();
        // Released from the user to the used: the component, the module state that shares its
        // connection, the connection itself, the manager that gave it, and last the fixture.
        entry_.reset();
        module() = mineria::ModuleState();
        conn_.reset();
        manager_.reset();
        fixture_.reset();
    }

    // Main: the chooser lists every operation, Enter opens the editor, Esc there shows the
    // chooser again with the operations added meanwhile, Esc there ends Main.
    void chooserAndEditor() {
        // Filled inside the handlers and compared after main has returned. If a handler never
        // runs, the list stays empty and the count stays 0, so the comparisons fail instead of
        // passing unnoticed.
        QStringList seen;
        int listedAgain = 0;
        // Main does not return until the last chooser closes, so everything is arranged
        // beforehand. Each handler registers the next one before pressing the key that opens the
        // next window; registered after the key, it would come too late.
        testing::onNextModal([&](QWidget* chooser) {
            auto* list = chooser->findChild<QListWidget*>(QStringLiteral("Lst_Internos"));
            for (int i = 0; i < list->count(); ++i)
                seen << list->item(i)->text();
            QCOMPARE(layoutProblems(chooser), QString());
            // Rows count from 0, so row 1 is the second operation, 10002.
            list->setCurrentRow(1);
            testing::onNextModal([&](QWidget* w) {
                auto* editor = qobject_cast<mineria::Frm_EditarFormulario*>(w);
                QVERIFY(editor);
                QCOMPARE(editor->Lbl_sInterno->text(), QStringLiteral("10002"));
                // The page text can be edited only once a preview has filled it.
                QVERIFY(!editor->Txt_EdicionDePagina->isEnabled());
                // An operation the host adds meanwhile is listed when the chooser comes back.
                fixture_->database(paths::resolve(forms::hostOperationsDatabase()))
                    .exec(QStringLiteral("INSERT INTO Caratula (Interno, fobcoddivisas) "
                                         "VALUES (?, ?)"),
                          {QStringLiteral("10009"), QStringLiteral("DOL")});
                testing::onNextModal([&](QWidget* again) {
                    auto* list2 = again->findChild<QListWidget*>(QStringLiteral("Lst_Internos"));
                    listedAgain = list2->count();
                    key(list2, Qt::Key_Escape);
                });
                key(editor->MsFgTextInfo, Qt::Key_Escape);
            });
            key(list, Qt::Key_Return);
        });
        entry_.call(QStringLiteral("main"));
        QCOMPARE(seen, (QStringList{"10001", "10002", "10003", "10004", "10005", "10006", "10007",
                                    "10008"}));
        // The eight operations of the first list and the one inserted while the editor was open; a
        // list kept from the first opening would still give 8.
        QCOMPARE(listedAgain, 9);
        // Leaving the second chooser with Esc does not clear the operation chosen in the first.
        QCOMPARE(module().sInterno, QStringLiteral("10002"));
    }

    // Before the first preview the page keys do nothing and there is nothing to print; after
    // it, F8 and F5 step through the pages.
    void previewAndPageKeys() {
        // Operation 10002 is used because its three articles of different origins give a
        // certificate long enough for several pages.
        auto& editor = editorOf(QStringLiteral("10002"));
        QCOMPARE(layoutProblems(&editor), QString());
        key(editor.MsFgTextInfo, Qt::Key_F8);
        QCOMPARE(module().PaginaActual, 1);
        QCOMPARE(editor.Txt_PaginaActual->text(), QString());
        {
            ui::DialogScript script;
            script.answer(ui::vbOK);
            QTest::mouseClick(editor.Cmd_Imprimir, Qt::LeftButton);
            QCOMPARE(script.last().prompt, QStringLiteral("No hay informacion para imprimir"));
            QCOMPARE(script.last().icon, int(ui::vbExclamation));
        }
        loadArticles(editor);
        // Three articles of six rows each.
        QCOMPARE(editor.MsFgTextInfo->Rows(), 18);
        // Set before the preview, which cuts the pages by it. The certificate has at least 21
        // lines: four of title, one of header, five for each of three articles and one of footer.
        // At ten lines a page that makes three pages or more, however much the texts wrap.
        module().Lineas = 10;
        QTest::mouseClick(editor.Cmd_ProcesarDatos, Qt::LeftButton);
        QVERIFY(editor.Txt_EdicionDePagina->isEnabled());
        QCOMPARE(editor.Txt_PaginaActual->text(), QStringLiteral("1"));
        const int pages = editor.Txt_TotalPaginas->text().toInt();
        QVERIFY(pages >= 3);
        // The edit box holds the page's lines joined by carriage return and line feed. The first
        // line of the certificate is the title's line of five blanks.
        QCOMPARE(editor.Txt_EdicionDePagina->Text().split(QStringLiteral("\r\n")).first(),
                 QStringLiteral("     "));
        key(editor.MsFgTextInfo, Qt::Key_F8);
        key(editor.MsFgTextInfo, Qt::Key_F8);
        QCOMPARE(editor.Txt_PaginaActual->text(), QStringLiteral("3"));
        keepPicture(&editor);
        key(editor.MsFgTextInfo, Qt::Key_F5);
        QCOMPARE(editor.Txt_PaginaActual->text(), QStringLiteral("2"));
        // Preview again on page 3 shows page 2, rebuilt.
        key(editor.MsFgTextInfo, Qt::Key_F8);
        QTest::mouseClick(editor.Cmd_ProcesarDatos, Qt::LeftButton);
        QCOMPARE(editor.Txt_PaginaActual->text(), QStringLiteral("2"));
    }

    // An editor opened for another operation shows and prints nothing of the one before.
    void editorStartsEmpty() {
        {
            auto& editor = editorOf(QStringLiteral("10002"));
            loadArticles(editor);
            QTest::mouseClick(editor.Cmd_ProcesarDatos, Qt::LeftButton);
            // Makes sure there was something to clear; otherwise the checks on the second editor
            // would prove nothing.
            QVERIFY(module().TotalPaginas > 0);
            key(editor.MsFgTextInfo, Qt::Key_Escape);
        }
        // The first editor has to finish closing before the default instance is asked for again.
        // The reference to it ended with the block above and must not be used from here on.
        QCoreApplication::processEvents();
        auto& editor = editorOf(QStringLiteral("10001"));
        // One element means none in use: index 0 is the unused place in both the blocks and the
        // certificate's lines.
        QCOMPARE(module().OrigenArray.size(), 1);
        QCOMPARE(module().TextoCertificado.size(), 1);
        QCOMPARE(module().TotalPaginas, 0);
        // The value for no articles loaded; 0 means one shared origin and 1 several.
        QCOMPARE(module().EstadoOrigen, -1);
        ui::DialogScript script;
        script.answer(ui::vbOK);
        QTest::mouseClick(editor.Cmd_Imprimir, Qt::LeftButton);
        QCOMPARE(script.last().prompt, QStringLiteral("No hay informacion para imprimir"));
    }

    // While every article shares one origin, its origin row is marked and refused; every
    // other row opens the edit box.
    void refusedOriginRow() {
        auto& editor = editorOf(QStringLiteral("10001"));
        loadArticles(editor);
        QCOMPARE(module().EstadoOrigen, 0);
        const QString origin = module().OrigenArray.at(1).T[6];
        // Rows count from 0 and kinds from 1, so row 5 is the sixth text of article 1, its country
        // of origin.
        editor.MsFgTextInfo->setRow(5);
        QVERIFY(!editor.filaEditable());
        // The mark is the highlight colour in the grid's palette, which changes with the selected
        // row: this one for a refused row and the one tested below for a row that can be edited.
        QCOMPARE(editor.MsFgTextInfo->palette().color(QPalette::Active, QPalette::Highlight),
                 QColor(255, 128, 128));
        editor.MsFgTextInfo->setFocus();
        key(editor.MsFgTextInfo, Qt::Key_Return);  // no edit box: nothing waits for one
        QCOMPARE(module().OrigenArray.at(1).T[6], origin);

        // Row 1 is the second text of article 1, so the edit must appear in T[2] of block 1.
        editor.MsFgTextInfo->setRow(1);
        QVERIFY(editor.filaEditable());
        QCOMPARE(editor.MsFgTextInfo->palette().color(QPalette::Active, QPalette::Highlight),
                 QColor(128, 255, 128));
        // Registered before Enter is pressed, because the edit box is modal and the key press does
        // not return until it closes.
        testing::onNextModal([](QWidget* box) {
            auto* area = box->findChild<ui::MultiLineBox*>(QStringLiteral("Txt_EditArea"));
            area->setText(QStringLiteral("ART. BOM-220-X"));
            key(area, Qt::Key_Return);
        });
        ui::DialogScript script;
        // Storing the text refills the grid from the blocks, and that refill shows one box. This
        // is why the change is checked both in the block and in the grid.
        script.answer(ui::vbOK);  // "Debug. OrigenArray"
        key(editor.MsFgTextInfo, Qt::Key_Return);
        QCOMPARE(module().OrigenArray.at(1).T[2], QStringLiteral("ART. BOM-220-X"));
        QCOMPARE(editor.MsFgTextInfo->TextMatrix(1, 3), QStringLiteral("ART. BOM-220-X"));
    }

    void templates() {
        // Both templates are read before anything is typed, since the later checks need the values
        // the file had at the start.
        const QString header = iniValue(QStringLiteral("Data"), QStringLiteral("Encabezado"));
        const QString footer = iniValue(QStringLiteral("Data"), QStringLiteral("Pie"));
        auto& window = ui::defaultInstance<mineria::Frm_TemplateTexto>();
        showWithoutWaiting(window);
        QCOMPARE(layoutProblems(&window), QString());
        QCOMPARE(window.Txt_DataTemplate->Text(), QString());

        // F11 before a template is loaded writes nothing.
        QTest::keyClicks(window.Txt_DataTemplate, QStringLiteral("texto suelto"));
        {
            ui::DialogScript script;
            script.answer(ui::vbOK);
            key(window.Txt_DataTemplate, Qt::Key_F11);
            QVERIFY(script.last().prompt.contains(QStringLiteral("\"Encabezado\" o \"Pie\"")));
        }
        QCOMPARE(iniValue(QStringLiteral("Data"), QStringLiteral("Encabezado")), header);

        // The footer, edited and then discarded by loading the header; F11 writes the header.
        QTest::mouseClick(window.Cmd_SwToPie, Qt::LeftButton);
        QCOMPARE(window.Txt_DataTemplate->Text(), footer);
        QTest::keyClicks(window.Txt_DataTemplate, QStringLiteral("cambio"));
        // Loading the header replaces the edited text, so "cambio" never reaches the file; the
        // footer is compared with its first value further down.
        QTest::mouseClick(window.Cmd_SwToEncabezado, Qt::LeftButton);
        QCOMPARE(window.Txt_DataTemplate->Text(), header);
        // Blanks at both ends and a line break inside, the parts a careless write or read of the
        // file would lose.
        window.Txt_DataTemplate->setText(QStringLiteral("  Primera linea\r\nSegunda linea  "));
        // Carries no answers: it is there to show that a successful F11 brings up no box.
        ui::DialogScript none;
        key(window.Txt_DataTemplate, Qt::Key_F11);
        QCOMPARE(none.shown().size(), 0);
        key(window.Txt_DataTemplate, Qt::Key_Escape);
        QCOMPARE(iniValue(QStringLiteral("Data"), QStringLiteral("Pie")), footer);
        // Nothing trimmed, the line break kept.
        QCOMPARE(iniValue(QStringLiteral("Data"), QStringLiteral("Encabezado")),
                 QStringLiteral("  Primera linea\r\nSegunda linea  "));

        // The mode stays: the next opening's F11 after loading the footer writes the footer.
        QCoreApplication::processEvents();
        auto& again = ui::defaultInstance<mineria::Frm_TemplateTexto>();
        showWithoutWaiting(again);
        QCOMPARE(again.Txt_DataTemplate->Text(), QString());
        // The mode is kept in the module state, not in the window, so it can be read here although
        // the new window's text is still empty. The header was the last template loaded.
        QCOMPARE(module().templateMode, 0);
    }

    void invoices() {
        auto& editor = editorOf(QStringLiteral("10001"));
        // The articles have to be loaded first: the default legend takes its condition of sale,
        // here FOB, from them.
        loadArticles(editor);
        auto& window = ui::defaultInstance<mineria::Frm_Facturas>();
        showWithoutWaiting(window);
        QCOMPARE(layoutProblems(&window), QString());
        QCOMPARE(window.Txt_Facturas->text(), QStringLiteral("FACTURA"));
        QCOMPARE(window.Txt_Leyenda_Factura->text(), QStringLiteral("VALOR FOB TOTAL"));

        // An amount that is no number is refused, nothing added, the focus in the amount.
        window.Txt_Importe->setText(QStringLiteral("mil"));
        {
            ui::DialogScript script;
            script.answer(ui::vbOK);
            QTest::mouseClick(window.Cmd_Agregar, Qt::LeftButton);
            QCOMPARE(script.last().icon, int(ui::vbExclamation));
        }
        // The list has an unused element 0, so a size of 1 means no invoice.
        QCOMPARE(module().Facturas.size(), 1);
        QCOMPARE(QApplication::focusWidget(), window.Txt_Importe);

        // Comma and point are both taken as the decimal mark. The legend is not typed again:
        // adding empties the invoice and the amount but leaves the legend filled, or the second
        // round would be refused as incomplete.
        for (const char* amount : {"1250,5", "300", "12.75"}) {
            window.Txt_Facturas->setText(QStringLiteral("A-%1").arg(QLatin1String(amount)));
            window.Txt_Importe->setText(QLatin1String(amount));
            QTest::mouseClick(window.Cmd_Agregar, Qt::LeftButton);
            QCOMPARE(window.Txt_Facturas->text(), QString());
            QCOMPARE(window.Txt_Importe->text(), QString());
        }
        QCOMPARE(gridColumn(window.Msfg_ListadoFactura, 2),
                 (QStringList{"Importe", "1250,5", "300", "12,75"}));

        // A missing box: the message, nothing added, the focus on the invoice box.
        {
            ui::DialogScript script;
            script.answer(ui::vbOK);
            // The last round of the loop left the invoice and the amount empty, so this click
            // meets the check for missing data.
            QTest::mouseClick(window.Cmd_Agregar, Qt::LeftButton);
            QCOMPARE(script.last().prompt,
                     QStringLiteral("Verifique que los datos de Factura, Leyenda e Importe esten "
                                    "completos."));
        }
        QCOMPARE(module().Facturas.size(), 4);

        // Row 0 is the heading, so row 2 is the second invoice, the one of 300.
        window.Msfg_ListadoFactura->setRow(2);
        key(window.Msfg_ListadoFactura, Qt::Key_Delete);
        QCOMPARE(gridColumn(window.Msfg_ListadoFactura, 0),
                 (QStringList{"Factura", "A-1250,5", "A-12.75"}));
        window.Txt_LeyendaFinal->setText(QStringLiteral("EN LA EXPORTACION DE REFERENCIA"));
        // Leaving the window is what carries the final legend into the module state.
        key(window.Txt_LeyendaFinal, Qt::Key_Escape);
        QCOMPARE(module().LeyendaFinal, QStringLiteral("EN LA EXPORTACION DE REFERENCIA"));

        // Once assembled the articles are gone: the legend has no condition of sale.
        QTest::mouseClick(editor.Cmd_ProcesarDatos, Qt::LeftButton);
        // The two blanks enclose the place where the condition of sale stood.
        QCOMPARE(mineria::Frm_Facturas::leyendaPorDefecto(), QStringLiteral("VALOR  TOTAL"));
    }

    void printOptions() {
        auto& window = ui::defaultInstance<mineria::Frm_Opciones>();
        module().Lineas = 0;  // a running value that cannot page
        showWithoutWaiting(window);
        QCOMPARE(layoutProblems(&window), QString());
        // The printer box accepts typed text, so the focus may sit in its inner line edit. A
        // widget is not its own ancestor, which is why the box itself is compared separately.
        QVERIFY(window.Cbx_Impresoras->isAncestorOf(QApplication::focusWidget()) ||
                QApplication::focusWidget() == window.Cbx_Impresoras);
        QCOMPARE(window.Txt_Columnas->text(), QStringLiteral("80"));
        QCOMPARE(window.Cbx_Impresoras->count(), int(printing::Printers().size()));

        // Two wrong values at once, the columns and the X position. One message is shown per
        // attempt to leave, and the window stays open until the second one is corrected too.
        window.Txt_Columnas->setText(QStringLiteral("0"));
        window.Txt_Filas->setText(QStringLiteral("30"));
        window.Txt_BloqTextX->setText(QStringLiteral("12,5"));
        {
            ui::DialogScript script;
            script.answer(ui::vbOK).answer(ui::vbOK);
            key(window.Txt_Columnas, Qt::Key_Escape);
            QCOMPARE(script.shown().at(0).prompt,
                     QStringLiteral("Columnas debe ser un numero entero mayor que 0."));
            QVERIFY(window.isVisible());
            window.Txt_Columnas->setText(QStringLiteral("90"));
            key(window.Txt_Columnas, Qt::Key_Escape);
            QCOMPARE(script.shown().at(1).prompt,
                     QStringLiteral("Bloque Texto X debe ser un numero (con punto decimal)."));
            QCOMPARE(QApplication::focusWidget(), window.Txt_BloqTextX);
        }
        // Nothing is written until all boxes pass: the 90 was already acceptable in the last
        // attempt, yet the file still has 80.
        QCOMPARE(iniValue(QStringLiteral("TextBloqCFG"), QStringLiteral("Columnas")),
                 QStringLiteral("80"));
        window.Txt_BloqTextX->setText(QStringLiteral("12.5"));
        window.Cbx_Impresoras->setEditText(QStringLiteral("Impresora de otra oficina"));
        // Meanwhile another station saved a setting this window left alone: it stays.
        QStringList said;
        QCOMPARE(
            OtherProgram::run(QStringLiteral(INI_WRITER),
                              {QStringLiteral("set"), settingsFile(), QStringLiteral("CoordXY"),
                               QStringLiteral("TextBloqY"), QStringLiteral("33.5")},
                              &said),
            0);
        key(window.Txt_BloqTextX, Qt::Key_Escape);
        // This would fail if closing the window wrote back every box with the value it showed on
        // opening; what is saved is limited to what was changed here.
        QCOMPARE(iniValue(QStringLiteral("CoordXY"), QStringLiteral("TextBloqY")),
                 QStringLiteral("33.5"));
        QCOMPARE(iniValue(QStringLiteral("TextBloqCFG"), QStringLiteral("Columnas")),
                 QStringLiteral("90"));
        QCOMPARE(iniValue(QStringLiteral("TextBloqCFG"), QStringLiteral("Lineas")),
                 QStringLiteral("30"));
        QCOMPARE(iniValue(QStringLiteral("CoordXY"), QStringLiteral("TextBloqX")),
                 QStringLiteral("12.5"));
        // A name that is not among the listed printers is stored as typed.
        QCOMPARE(iniValue(QStringLiteral("Printer"), QStringLiteral("Name")),
                 QStringLiteral("Impresora de otra oficina"));
        QCOMPARE(module().NombreImpresora, QStringLiteral("Impresora de otra oficina"));
        QCOMPARE(module().Columnas, 80);  // usable: waits for the next start
        QCOMPARE(module().Lineas, 30);    // was unusable: taken at once
    }

    // Pages 2 to 3 of 5: two pages numbered 2 and 3, the count field 3, each its lines.
    void printedRange() {
        // 23 lines at five a page make four full pages and a fifth of three lines.
        module().Lineas = 5;
        certificateOf(23);
        printing::Recorder recorder;
        qint32 from = 2;
        qint32 to = 3;
        QVERIFY(mineria::ImprimirPaginas(from, to));
        QCOMPARE(module().TotalPaginas, 5);
        QCOMPARE(recorder.documents().size(), 1);
        const printing::PrintedDocument& doc = recorder.last();
        QCOMPARE(doc.pages.size(), 2);
        for (int i = 0; i < 2; ++i) {
            const int page = i + 2;
            const printing::PrintedPage& p = doc.pages.at(i);
            QCOMPARE(p.paperSize, 9);
            // The texts come in printing order: the page number, the count field, then the lines
            // of the block.
            const QStringList texts = printing::Recorder::texts(p);
            QCOMPARE(texts.value(0), QString::number(page));
            QCOMPARE(texts.value(1), QStringLiteral("3"));
            QStringList block;
            for (int l = (page - 1) * 5 + 1; l <= page * 5; ++l)
                block << QStringLiteral("RENGLON %1 DEL CERTIFICADO").arg(l);
            QCOMPARE(texts.mid(2), block);
            int pictures = 0;
            for (const printing::PrintedItem& item : p.items)
                pictures += item.kind == printing::PrintedItem::Picture ? 1 : 0;
            QCOMPARE(pictures, 1);
        }
        QVERIFY(module().print.isNothing());  // made anew by the next print
    }

    // The rules behind the rows: an empty or zero upper end means the last page, and one beyond
    // the end is cut to it. The lower end gets no such help and must lie between 1 and the upper
    // end.
    void pageRangeDialog_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("pages");  // empty: refused
        QTest::newRow("as it opens") << "1"
                                     << "5" << QStringList{"1", "2", "3", "4", "5"};
        QTest::newRow("to empty") << "4"
                                  << "" << QStringList{"4", "5"};
        QTest::newRow("to 0") << "4"
                              << "0" << QStringList{"4", "5"};
        QTest::newRow("to beyond") << "5"
                                   << "9" << QStringList{"5"};
        // 2.5 becomes 2 and 3.5 becomes 4, so the printed range is 2 to 4.
        QTest::newRow("halves to even") << "2.5"
                                        << "3.5" << QStringList{"2", "3", "4"};
        QTest::newRow("from empty") << ""
                                    << "3" << QStringList();
        QTest::newRow("from 0") << "0"
                                << "3" << QStringList();
        QTest::newRow("from after to") << "4"
                                       << "2" << QStringList();
        QTest::newRow("from beyond") << "6"
                                     << "" << QStringList();
    }
    void pageRangeDialog() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, pages);
        module().Lineas = 5;
        certificateOf(23);
        // Set by hand because no preview has run; the dialog offers it as the upper end.
        module().TotalPaginas = 5;
        module().NombreImpresora = printing::pdfPrinterName();
        printing::Recorder recorder;
        auto& dialog = ui::defaultInstance<mineria::Frm_SelPrinterPageRange>();
        showWithoutWaiting(dialog);
        QCOMPARE(dialog.Txt_De->text(), QStringLiteral("1"));
        QCOMPARE(dialog.Txt_Hasta->text(), QStringLiteral("5"));
        QCOMPARE(dialog.Lbl_ImpresoraElegida->text(), printing::pdfPrinterName());
        QCOMPARE(layoutProblems(&dialog), QString());
        dialog.Txt_De->setText(from);
        dialog.Txt_Hasta->setText(to);
        // Gets an answer only for the refused ranges, so an accepted range must print without any
        // box.
        ui::DialogScript script;
        if (pages.isEmpty())
            script.answer(ui::vbOK);
        key(dialog.Txt_De, Qt::Key_Return);
        if (pages.isEmpty()) {
            QCOMPARE(script.shown().size(), 1);
            QVERIFY(script.last().prompt.startsWith(QStringLiteral("Rango de paginas incorrecto")));
            QVERIFY(dialog.isVisible());
            QCOMPARE(recorder.documents().size(), 0);
            return;
        }
        QCOMPARE(script.shown().size(), 0);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(recorder.documents().size(), 1);
        QStringList numbers;
        for (const printing::PrintedPage& p : recorder.last().pages) {
            numbers << printing::Recorder::texts(p).value(0);
            // The count field shows the upper end after correction: for "5" to "9" it is 5, not 9.
            QCOMPARE(printing::Recorder::texts(p).value(1), pages.last());
        }
        QCOMPARE(numbers, pages);
    }

    // A position or size that is no number in Mineria.ini: one message naming it, no print.
    void settingNotANumber_data() {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("area missing") << "Printer"
                                      << "AreaX"
                                      << "";
        // Numbers in the file take the point whatever the decimal mark of the system, so the comma
        // is refused even though this fixture runs with it.
        QTest::newRow("position with a comma") << "CoordXY"
                                               << "HojasTotalY"
                                               << "14,5";
        QTest::newRow("size not a number") << "Size"
                                           << "TextBloq"
                                           << "grande";
    }
    void settingNotANumber() {
        QFETCH(QString, section);
        // This local hides the key() helper within the test.
        QFETCH(QString, key);
        QFETCH(QString, value);
        setIniValue(section, key, value);
        module().Lineas = 5;
        // Eight lines at five a page make two pages, so a message given once per page would show
        // up as a second box.
        certificateOf(8);
        printing::Recorder recorder;
        ui::DialogScript script;
        script.answer(ui::vbOK);
        qint32 from = 1;
        qint32 to = 0;
        QVERIFY(!mineria::ImprimirPaginas(from, to));
        QCOMPARE(script.shown().size(), 1);
        QVERIFY(script.last().prompt.contains(key + QStringLiteral(" (") + section + u')'));
        QCOMPARE(recorder.documents().size(), 0);
    }

    // A real PDF of a two-page certificate over the blank page, the text inside its frame.
    void pdfOfTwoPages() {
        auto& editor = editorOf(QStringLiteral("10002"));
        loadArticles(editor);
        // The same certificate of at least 21 lines no longer fits on one page of 20.
        module().Lineas = 20;
        QTest::mouseClick(editor.Cmd_ProcesarDatos, Qt::LeftButton);
        QCOMPARE(module().TotalPaginas, 2);
        // No Recorder is alive in this test, so the print goes to the PDF printer and leaves a
        // file in the fixture's folder.
        module().NombreImpresora = printing::pdfPrinterName();
        qint32 from = 1;
        qint32 to = 2;
        QVERIFY(mineria::ImprimirPaginas(from, to));
        const QStringList files = pdfprobe::files(fixture_->env().pdfDir());
        QCOMPARE(files.size(), 1);
        QCOMPARE(pdfprobe::pageSizes(files.first()).size(), 2);
        const QList<pdfprobe::Word> words = pdfprobe::words(files.first());
        // Guards the loop below: with no words read from the file its checks would never run and
        // the test would pass on nothing.
        bool secretaria = false;
        for (const pdfprobe::Word& w : words) {
            if (w.text == QLatin1String("SECRETARIA"))
                secretaria = true;
            // Every word of the text block lies inside the page's frame (mm from the sheet).
            QVERIFY2(w.xMin >= 8 && w.xMin <= 190, qPrintable(w.text));
        }
        QVERIFY(secretaria);
        // Copied now because the folder belongs to the fixture, which cleanup releases.
        // QFile::copy does not overwrite, so a file already at that path stays as it is.
        if (!qEnvironmentVariableIsEmpty("MINERIA_KEEP_PDF"))
            QFile::copy(files.first(), qEnvironmentVariable("MINERIA_KEEP_PDF"));
    }

    void headerPreview() {
        // Set before the window is shown, since the first preview is built at this width.
        module().Columnas = 40;
        auto& window = ui::defaultInstance<mineria::Frm_PreviewDebugPages>();
        showWithoutWaiting(window);
        QVERIFY(window.Txt_Preview->Text().startsWith(QStringLiteral("\r\n")));
        const QStringList lines = window.Txt_Preview->Text().split(QStringLiteral("\r\n"));
        QVERIFY(lines.size() > 3);
        // The text begins with a line break, so index 0 is empty and index 1 is the first real
        // line. Lines are filled up to the full width, which makes their length equal to the
        // number of columns.
        QCOMPARE(lines.at(1).size(), 40);
        // Moving the scroll bar rebuilds the preview at the new width at once, without a button.
        window.HScroll1->setValue(60);
        QCOMPARE(window.Label1->text(), QStringLiteral("60"));
        QCOMPARE(window.Txt_Preview->Text().split(QStringLiteral("\r\n")).at(1).size(), 60);
        QTest::keyClick(window.Txt_Preview, Qt::Key_Escape);
        // The width tried here outlives the window: Esc closes it without going back to 40.
        QCOMPARE(module().Columnas, 60);
    }
};

// Supplies the main function with a QApplication, which the windows need. The class is declared in
// this source file, so its generated meta-object code has to be included after it.
QTEST_MAIN(TestMineriaWindows)
#include "tst_MineriaWindows.moc"
