// The mining certificate component over the host stand-in's demo operations: created by its
// identifier as the launcher creates it, given the connection of entity "INTERNOS", its
// start-up read from the Mineria.ini the installation's first run made; the article grid, the
// blocks and the certificate text built from an operation of one origin, of several, and in
// dollars, euros and another currency.
//
// A component loaded as a plugin keeps its state to itself; to look at that state the same
// code, linked into this test, is driven through the same late-bound members.
#include <QComboBox>
#include <QListWidget>
#include <QtTest/QTest>

#include "ComponentFixture.h"
#include "TestHelpers.h"
#include "automation/CreateObject.h"
#include "mineria/ArticleBlocks.h"
#include "mineria/CertificateText.h"
#include "mineria/Frm_EditArticulosBox.h"
#include "mineria/Mod_Funciones.h"
#include "mineria/Mod_Main.h"
#include "mineria/cls_Main.h"
#include "paths/Paths.h"
#include "printing/Printers.h"
#include "settings/Settings.h"
#include "ui/DialogScript.h"
#include "ui/FlexGrid.h"
#include "ui/MsgBox.h"
#include "ui/MultiLineBox.h"
#include "vb/VbError.h"

using automation::Arg;
using automation::Object;
using mineria::module;

namespace {

const QString kEuro = QString(QChar(0x20AC));

void setLauncherFolder(const QString& folder) {
    QVERIFY(settings::SaveSetting(QStringLiteral("VELTROPOPUP"), QStringLiteral("DEFAULT"),
                                  QStringLiteral("UBICACION"), folder));
}

QString settingsFile() {
    return paths::join(paths::launcherFolder(), QStringLiteral("CFG/Mineria.ini"));
}

void guardarIni(const QString& section, const QString& key, const QString& value) {
    Object ini = automation::CreateObject(QStringLiteral("Kettrin.clINI"));
    ini.call(QStringLiteral("GuardarINI"), {section, key, value, settingsFile()});
}

QString leerIni(const QString& section, const QString& key) {
    Object ini = automation::CreateObject(QStringLiteral("Kettrin.clINI"));
    return ini.call(QStringLiteral("LeerINI"), {section, key, settingsFile()}).toString();
}

// The editor's article grid: four columns, no heading row.
std::unique_ptr<ui::FlexGrid> articleGrid() {
    auto grid = std::make_unique<ui::FlexGrid>();
    grid->setCols(4);
    grid->setFixedRows(0);
    grid->setFixedCols(0);
    grid->setRows(0);
    return grid;
}

QStringList prompts(const ui::DialogScript& script) {
    QStringList list;
    for (const ui::ShownDialog& box : script.shown())
        list << box.prompt;
    return list;
}

// The operation chooser that Main shows, left with Esc as soon as it is up.
void leaveChooser() {
    testing::onNextModal([](QWidget* chooser) {
        QCOMPARE(chooser->objectName(), QStringLiteral("Frm_SelInterno"));
        QTest::keyClick(chooser->findChild<QListWidget*>(QStringLiteral("Lst_Internos")),
                        Qt::Key_Escape);
    });
}

QString dotted(const QString& text, int width) {
    return text + QString(width - text.size(), u'.');
}

}  // namespace

class TestMineriaComponent : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<ComponentFixture> fixture_;
    Object manager_;
    Object conn_;

    // The articles of an operation loaded into the grid and taken into the blocks, as
    // "Cargar Datos" does; every box answered with OK.
    QStringList load(const QString& interno, ui::FlexGrid* grid) {
        ui::DialogScript script;
        for (int i = 0; i < 4; ++i)
            script.answer(ui::vbOK);
        module().sInterno = interno;
        module().EstadoOrigen = -1;
        mineria::CargarDatos(grid, false);
        mineria::LeerBloquesDeGrilla(grid);
        return prompts(script);
    }

    // A started component of the linked code, given the host's connection.
    Object started() {
        Object entry = Object::adopt(new mineria::cls_Main);
        entry.call(QStringLiteral("scorvaneconn"), {Arg(conn_)});
        leaveChooser();
        entry.call(QStringLiteral("main"));
        return entry;
    }

private Q_SLOTS:
    void init() {
        fixture_ = std::make_unique<ComponentFixture>(u',');
        QVERIFY2(fixture_->ready(), qPrintable(fixture_->problems().join(u'\n')));
        // The launcher writes its folder at every start; the mining launch points the manager
        // at the host's connection INI for the entity of operations.
        setLauncherFolder(paths::withTrailingSeparator(paths::launcherFolder()));
        manager_ = fixture_->create(QStringLiteral("Grendwall.GVMMain"));
        manager_.let(
            QStringLiteral("setParametersPath"),
            paths::join(paths::programsFolder(), QStringLiteral("Veltrosa/GrendwallConfig.ini")));
        QVERIFY(manager_.call(QStringLiteral("LoadParameters")).toBool());
        conn_ =
            manager_.call(QStringLiteral("getDataConnectionByEntity"), {QStringLiteral("INTERNOS")})
                .toObject();
        QVERIFY(!conn_.isNothing());
        module() = mineria::ModuleState();
    }

    void cleanup() {
        module() = mineria::ModuleState();
        conn_.reset();
        manager_.reset();
        fixture_.reset();
    }

    // Through the registry, with the launcher's lower-case names: a start-up on the first run's
    // Mineria.ini shows no box, for a second object and after a Nothing connection too.
    void byIdentifier() {
        ui::DialogScript script;  // any box would stop the test
        Object first = fixture_->create(QStringLiteral("Mineria.cls_Main"));
        first.call(QStringLiteral("scorvaneconn"), {Arg(conn_)});
        leaveChooser();
        first.call(QStringLiteral("main"));
        Object second = fixture_->create(QStringLiteral("Mineria.cls_Main"));
        second.call(QStringLiteral("scorvaneconn"), {Arg(Object())});
        leaveChooser();
        second.call(QStringLiteral("main"));
        QCOMPARE(script.shown().size(), 0);

        // The folder is run together with "CFG\Mineria.ini" as stored: without its separator the
        // file is not found and the width is no number.
        setLauncherFolder(paths::launcherFolder());
        script.answer(ui::vbOK);
        leaveChooser();
        second.call(QStringLiteral("main"));
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.last().prompt,
                 QStringLiteral("Error 13 (") + vb::standardDescription(13) +
                     QStringLiteral(") Function CargarConfiguracion de Módulo Mod_Main"));
        QCOMPARE(script.last().buttons, int(ui::vbOKOnly));
    }

    void startUpValues() {
        guardarIni(QStringLiteral("TextBloqCfg"), QStringLiteral("Columnas"), QStringLiteral("72"));
        guardarIni(QStringLiteral("Printer"), QStringLiteral("Name"), QStringLiteral("PDF"));
        module().Articulos.resize(3);
        module().Facturas.resize(2);
        module().PaginaActual = 4;
        ui::DialogScript script;
        Object entry = started();
        QCOMPARE(script.shown().size(), 0);
        QCOMPARE(module().Columnas, 72);  // written as "TextBloqCfg", read as "TextBloqCFG"
        QCOMPARE(module().Lineas,
                 leerIni(QStringLiteral("TextBloqCFG"), QStringLiteral("Lineas")).toInt());
        QVERIFY(module().Lineas >= 1);
        QCOMPARE(module().NombreImpresora, QStringLiteral("PDF"));
        QCOMPARE(module().Moneda, QStringLiteral("DOLARES ESTADOUNIDENSES"));
        QCOMPARE(module().SimboloMoneda, QStringLiteral("U$S"));
        QCOMPARE(module().PaginaActual, 1);
        QCOMPARE(module().Articulos.size(), 1);
        QCOMPARE(module().Facturas.size(), 1);
        QVERIFY(!module().ini.isNothing());
        QVERIFY(!module().fmt.isNothing());
        QVERIFY(!module().print.isNothing());
        QVERIFY(module().conn == conn_);

        // A Nothing connection keeps the one held; a second object shares it and the
        // settings, and brings service objects of its own.
        entry.call(QStringLiteral("scorvaneconn"), {Arg(Object())});
        QVERIFY(module().conn == conn_);
        const Object firstIni = module().ini;
        Object second = Object::adopt(new mineria::cls_Main);
        QVERIFY(module().conn == conn_);
        QVERIFY(!(module().ini == firstIni));
        QCOMPARE(module().Columnas, 72);
    }

    // A width that is no number shows the start-up box; what comes after it keeps its value.
    void widthNotANumber() {
        guardarIni(QStringLiteral("TextBloqCFG"), QStringLiteral("Columnas"), QString());
        ui::DialogScript script;
        script.answer(ui::vbOK);
        Object entry = started();
        QCOMPARE(script.shown().size(), 1);
        QVERIFY(script.last().prompt.endsWith(
            QStringLiteral(") Function CargarConfiguracion de Módulo Mod_Main")));
        QCOMPARE(module().Columnas, 0);
        QCOMPARE(module().Lineas, 0);
        QCOMPARE(module().NombreImpresora, QString());
        QCOMPARE(module().PaginaActual, 1);
    }

    void gridAndBlocks_data() {
        QTest::addColumn<QString>("interno");
        QTest::addColumn<int>("articles");
        QTest::addColumn<int>("estado");
        QTest::addColumn<QString>("pais");
        QTest::newRow("none") << "99999" << 0 << -1 << "";
        QTest::newRow("one") << "10001" << 1 << 0 << "CHINA";
        QTest::newRow("two countries") << "10005" << 2 << 1 << "ARGENTINA";
        QTest::newRow("three") << "10002" << 3 << 1 << "ALEMANIA";
    }
    void gridAndBlocks() {
        QFETCH(QString, interno);
        QFETCH(int, articles);
        QFETCH(int, estado);
        QFETCH(QString, pais);
        Object entry = started();
        auto grid = articleGrid();
        const QStringList boxes = load(interno, grid.get());
        QStringList expected{QStringLiteral("Debug. Not OrigenArray")};
        if (articles > 0)
            expected << QStringLiteral("Registros Procesados:%1").arg(articles);
        expected << QStringLiteral("Debug. Articulos: %1").arg(articles);
        QCOMPARE(boxes, expected);
        QCOMPARE(module().EstadoOrigen, estado);
        QCOMPARE(module().PaisOrigen, pais);

        // Article k at rows 6(k-1) to 6k-1; block k holds their texts, and nothing more.
        QCOMPARE(grid->Rows(), 6 * articles);
        QCOMPARE(module().OrigenArray.size(), articles + 1);
        for (int k = 1; k <= articles; ++k)
            for (int kind = 1; kind <= 6; ++kind) {
                const int row = 6 * (k - 1) + kind - 1;
                QCOMPARE(grid->TextMatrix(row, 0), QString::number(k));
                QCOMPARE(grid->TextMatrix(row, 1), QString::number(kind));
                QCOMPARE(grid->TextMatrix(row, 2), kind == 1 ? QString::number(k) : QString());
                QCOMPARE(module().OrigenArray.at(k).T[kind], grid->TextMatrix(row, 3));
            }
    }

    // The six texts of an article exactly, in dollars and in euros.
    void rowTexts() {
        Object entry = started();
        auto grid = articleGrid();
        load(QStringLiteral("10001"), grid.get());
        const QStringList dollars = {
            QStringLiteral("30 (Treinta) BOMBA CENTRIFUGA 2 HP 220 V"),
            QStringLiteral("ART. BOM-220"),
            QStringLiteral("POSICION N.C.M.  8413.70.10.100"),
            QStringLiteral("VALOR FOB UNITARIO: DOLARES ESTADOUNIDENSES SEISCIENTOS QUINCE  CON "
                           "00/100.- (U$S 615,00)"),
            QStringLiteral("VALOR FOB TOTAL: DOLARES ESTADOUNIDENSES DIECIOCHO MIL CUATROCIENTOS "
                           "CINCUENTA  CON 00/100.- (U$S 18450,00)"),
            QStringLiteral("PAIS DE ORIGEN DE LA MERCADERIA:  CHINA"),
        };
        for (int kind = 1; kind <= 6; ++kind)
            QCOMPARE(grid->TextMatrix(kind - 1, 3), dollars.at(kind - 1));
        QCOMPARE(module().Moneda, QStringLiteral("Dolares Estadounidenses"));

        load(QStringLiteral("10002"), grid.get());
        QCOMPARE(module().Moneda, QStringLiteral("Euros"));
        QCOMPARE(module().SimboloMoneda, kEuro);
        QCOMPARE(grid->TextMatrix(6, 3),
                 QStringLiteral("2500 (Dos Mil Quinientos) RODAMIENTO RIGIDO DE BOLAS 6205"));
        QCOMPARE(grid->TextMatrix(9, 3), QStringLiteral("VALOR CIF UNITARIO: EUROS CUATRO  CON "
                                                        "20/100.- (") +
                                             kEuro + QStringLiteral(" 4,20)"));
        QCOMPARE(grid->TextMatrix(10, 3), QStringLiteral("VALOR CIF TOTAL: EUROS DIEZ MIL "
                                                         "QUINIENTOS  CON 00/100.- (") +
                                              kEuro + QStringLiteral(" 10500,00)"));
        QCOMPARE(grid->TextMatrix(11, 3),
                 QStringLiteral("PAIS DE ORIGEN DE LA MERCADERIA:  ITALIA"));

        // One unit of the currency takes its singular name; the figures have two decimals.
        load(QStringLiteral("10004"), grid.get());
        QCOMPARE(grid->TextMatrix(0, 3), QStringLiteral("20100 (Veinte Mil Cien) VINO TINTO MALBEC "
                                                        "EN BOTELLAS DE 750 CC"));
        QCOMPARE(grid->TextMatrix(3, 3),
                 QStringLiteral("VALOR FOB UNITARIO: DOLAR ESTADOUNIDENSE UN  CON 87/100.- "
                                "(U$S 1,87)"));
    }

    // A currency that is neither dollars nor euros: its name as read, and the symbol asked
    // for until one is typed.
    void otherCurrency() {
        Object entry = started();
        auto grid = articleGrid();
        ui::DialogScript script;
        script.answer(ui::vbOK)
            .cancelInput()
            .type(QStringLiteral("R$"))
            .answer(ui::vbOK)
            .answer(ui::vbOK);
        module().sInterno = QStringLiteral("10003");
        mineria::CargarDatos(grid.get(), false);
        QCOMPARE(script.shown().size(), 5);
        for (int i : {1, 2}) {
            const ui::ShownDialog& ask = script.shown().at(i);
            QCOMPARE(ask.kind, ui::ShownDialog::Input);
            QCOMPARE(ask.prompt, QStringLiteral("Escriba el simbolo monetario deseado para REAL"));
            QCOMPARE(ask.title, QStringLiteral("Estableciendo simbolo monetario..."));
            QCOMPARE(ask.defaultText, QStringLiteral("$"));
        }
        QCOMPARE(module().Moneda, QStringLiteral("REAL"));
        QCOMPARE(module().SimboloMoneda, QStringLiteral("R$"));
        QCOMPARE(grid->TextMatrix(3, 3),
                 QStringLiteral("VALOR FOB UNITARIO: REAL CUARENTA  CON 00/100.- (R$ 40,00)"));
    }

    // Quantities above seven digits are cut at the millions, as amounts are.
    void quantityInWords() {
        Object entry = started();
        QCOMPARE(mineria::CantidadEnLetras(12000000).trimmed(), QStringLiteral("Doce Millones"));
        QCOMPARE(mineria::CantidadEnLetras(12.5).trimmed(), QStringLiteral("Doce"));
        QCOMPARE(mineria::CantidadEnLetras(1500).trimmed(), QStringLiteral("Mil Quinientos"));
        QVERIFY_THROWS_EXCEPTION(vb::Error, mineria::CantidadEnLetras(2147483648.0));
    }

    void editBlock() {
        Object entry = started();
        auto grid = articleGrid();
        load(QStringLiteral("10002"), grid.get());
        const QVector<mineria::udtBloqueArticulo> before = module().OrigenArray;
        const QString changed = QStringLiteral("POSICION N.C.M.  8482.10.10.999");

        // Enter stores what was typed in that text of that block only.
        grid->setRow(8);  // article 2, kind 3
        testing::onNextModal([&](QWidget* w) {
            auto* box = w->findChild<ui::MultiLineBox*>(QStringLiteral("Txt_EditArea"));
            QCOMPARE(box->Text(), before.at(2).T[3]);
            box->setText(changed);
            QTest::keyClick(box, Qt::Key_Return);
        });
        mineria::EditarTextoBloque(grid.get());
        QVector<mineria::udtBloqueArticulo> expected = before;
        expected[2].T[3] = changed;
        QCOMPARE(module().OrigenArray.size(), expected.size());
        for (int k = 1; k < expected.size(); ++k)
            QCOMPARE(module().OrigenArray.at(k).T, expected.at(k).T);

        // The refill shows the edit in the same shape.
        {
            ui::DialogScript script;
            script.answer(ui::vbOK);
            mineria::CargarDatos(grid.get(), true);
            QCOMPARE(prompts(script), QStringList{QStringLiteral("Debug. OrigenArray")});
        }
        QCOMPARE(grid->Rows(), 18);
        QCOMPARE(grid->TextMatrix(8, 3), changed);
        QCOMPARE(grid->TextMatrix(6, 2), QStringLiteral("2"));

        // Esc cancels, also after typing; the close button keeps the text as it was loaded.
        grid->setRow(8);
        testing::onNextModal([](QWidget* w) {
            auto* box = w->findChild<ui::MultiLineBox*>(QStringLiteral("Txt_EditArea"));
            QTest::keyClicks(box, QStringLiteral(" XYZ"));
            QTest::keyClick(box, Qt::Key_Escape);
        });
        mineria::EditarTextoBloque(grid.get());
        QCOMPARE(module().OrigenArray.at(2).T[3], changed);
        testing::onNextModal([](QWidget* w) { w->close(); });
        mineria::EditarTextoBloque(grid.get());
        QCOMPARE(module().OrigenArray.at(2).T[3], changed);

        // A text typed as the cancel mark cancels; an emptied box stores the empty text.
        testing::onNextModal([](QWidget* w) {
            auto* box = w->findChild<ui::MultiLineBox*>(QStringLiteral("Txt_EditArea"));
            box->setText(QStringLiteral("|||NoModificar|||"));
            QTest::keyClick(box, Qt::Key_Return);
        });
        mineria::EditarTextoBloque(grid.get());
        QCOMPARE(module().OrigenArray.at(2).T[3], changed);
        testing::onNextModal([](QWidget* w) {
            auto* box = w->findChild<ui::MultiLineBox*>(QStringLiteral("Txt_EditArea"));
            box->setText(QString());
            QTest::keyClick(box, Qt::Key_Return);
        });
        mineria::EditarTextoBloque(grid.get());
        QCOMPARE(module().OrigenArray.at(2).T[3], QString());

        // Rows naming no block open nothing.
        grid->setTextMatrix(8, 0, QStringLiteral("7"));
        mineria::EditarTextoBloque(grid.get());
        grid->setTextMatrix(9, 1, QStringLiteral("9"));
        grid->setRow(9);
        mineria::EditarTextoBloque(grid.get());
        QCOMPARE(module().TextoEdicion, QString());
        QCOMPARE(module().OrigenArray.at(2).T[4], before.at(2).T[4]);
    }

    // The paragraphs in their order, one a line at a width wide enough for any of them.
    void assemblyOrder_data() {
        QTest::addColumn<QString>("interno");
        QTest::addColumn<bool>("severalOrigins");
        QTest::newRow("one origin") << "10001" << false;
        QTest::newRow("several origins") << "10002" << true;
    }
    void assemblyOrder() {
        QFETCH(QString, interno);
        QFETCH(bool, severalOrigins);
        constexpr int kWide = 1000;
        Object entry = started();
        auto grid = articleGrid();
        load(interno, grid.get());
        module().Columnas = kWide;
        mineria::AgregarFactura(
            {QStringLiteral("0001-00001234"), QStringLiteral("FACTURA"), 1250.5});
        module().LeyendaFinal = QStringLiteral("VALOR TOTAL");
        ui::DialogScript script;  // no box
        QVERIFY(mineria::ProcesarDatos());
        QCOMPARE(module().Articulos.size(), 1);

        QStringList expected = {
            QStringLiteral("     "), QStringLiteral("SECRETARIA DE MINERIA"),
            QStringLiteral("S") + QString(21, u'_') + u'/' + QString(21, u'_') + u'D',
            QStringLiteral("    ")};
        QStringList dottedParagraphs = {
            leerIni(QStringLiteral("Data"), QStringLiteral("Encabezado"))};
        const QVector<mineria::udtBloqueArticulo>& blocks = module().OrigenArray;
        for (int k = 1; k < blocks.size(); ++k) {
            dottedParagraphs << blocks.at(k).T[1] + QStringLiteral("  ") + blocks.at(k).T[2]
                             << blocks.at(k).T[3] << blocks.at(k).T[4] << blocks.at(k).T[5];
            if (severalOrigins)
                dottedParagraphs << blocks.at(k).T[6];
        }
        dottedParagraphs << QStringLiteral("0001-00001234 FACTURA ") +
                                mineria::importeEnLetras(1250.5) + QStringLiteral(".-(") +
                                module().SimboloMoneda + QStringLiteral(" 1250,5)");
        if (!severalOrigins)
            dottedParagraphs << QStringLiteral("PAIS DE ORIGEN DE LAS MERCADERIAS: CHINA");
        dottedParagraphs << leerIni(QStringLiteral("Data"), QStringLiteral("Pie")) +
                                QStringLiteral(" VALOR TOTAL");
        for (const QString& p : dottedParagraphs)
            expected << dotted(p, kWide);
        QCOMPARE(module().TextoCertificado.mid(1), expected);
        QCOMPARE(script.shown().size(), 0);

        // The same data give the same text; an edited block shows, and a reload discards it.
        mineria::ProcesarDatos();
        QCOMPARE(module().TextoCertificado.mid(1), expected);
        module().OrigenArray[1].T[3] = QStringLiteral("POSICION CORREGIDA");
        mineria::ProcesarDatos();
        QCOMPARE(module().TextoCertificado.at(7),
                 dotted(QStringLiteral("POSICION CORREGIDA"), kWide));
        load(interno, grid.get());
        mineria::ProcesarDatos();
        QCOMPARE(module().TextoCertificado.mid(1), expected);
    }

    // Before any load: title, header, invoices and footer; no article and no origin line.
    void assemblyWithoutArticles() {
        Object entry = started();
        module().Columnas = 1000;
        ui::DialogScript script;
        QVERIFY(mineria::ProcesarDatos());
        QCOMPARE(module().TextoCertificado.size(), 1 + 4 + 1 + 1);
        QVERIFY(module().TextoCertificado.last().startsWith(
            leerIni(QStringLiteral("Data"), QStringLiteral("Pie")) + QStringLiteral(" .")));
    }

    void invoiceList() {
        Object entry = started();
        for (int i = 1; i <= 4; ++i)
            mineria::AgregarFactura(
                {QStringLiteral("F%1").arg(i), QStringLiteral("L%1").arg(i), i * 1.5});
        mineria::BorrarFactura(2);
        mineria::BorrarFactura(9);
        mineria::BorrarFactura(0);
        ui::FlexGrid grid;
        grid.setCols(3);
        mineria::MostrarFacturas(&grid);
        QCOMPARE(grid.Rows(), 4);
        const QStringList row0 = {QStringLiteral("Factura"), QStringLiteral("Leyenda"),
                                  QStringLiteral("Importe")};
        const QList<QStringList> rows = {
            row0,
            {QStringLiteral("F1"), QStringLiteral("L1"), QStringLiteral("1,5")},
            {QStringLiteral("F3"), QStringLiteral("L3"), QStringLiteral("4,5")},
            {QStringLiteral("F4"), QStringLiteral("L4"), QStringLiteral("6")}};
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < 3; ++c)
                QCOMPARE(grid.TextMatrix(r, c), rows.at(r).at(c));
    }

    // The printers in the order the system lists them, the PDF printer among them.
    void printerList() {
        Object entry = started();
        QComboBox combo;
        combo.addItem(QStringLiteral("antes"));
        mineria::LlenarImpresoras(&combo);
        QStringList names;
        for (const printing::PrinterInfo& printer : printing::Printers())
            names << printer.deviceName;
        QStringList listed;
        for (int i = 0; i < combo.count(); ++i)
            listed << combo.itemText(i);
        QCOMPARE(listed, names);
        QVERIFY(listed.contains(printing::pdfPrinterName()));
    }
};

QTEST_MAIN(TestMineriaComponent)
#include "tst_MineriaComponent.moc"
