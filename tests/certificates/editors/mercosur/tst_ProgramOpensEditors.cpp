/*
 * Walks from the main menu to a saved certificate, mostly by keyboard. Enter on a chamber and then
 * on a type opens the list, Insert there asks for a name, and Enter in that dialog opens the
 * editor. The data row decides which editor class must be loaded, and the name is followed from
 * the dialog into the editor and on to the database.
 */
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include "ShellFixture.h"
#include "mercosur/Certificados.h"
#include "mercosur/CertificadosComercio.h"
#include "mercosur/RegistroEditores.h"
#include "shell/ConsultaFormularios.h"
#include "shell/Gestion.h"
#include "shell/ModIni.h"
#include "shell/frmPeticionInterno.h"
#include "ui/FlexGrid.h"

// The program as a clerk meets it: the menu and the list open the Mercosur editor windows,
// not the shell's stand-ins.
class TestProgramOpensEditors : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the data rows; the editor classes must be registered before the menu opens
    // one.
    void initTestCase() { mercosur::registrarEditores(); }

    void newCertificateOpensTheEditorOfItsType_data() {
        QTest::addColumn<int>("chamberRow");
        QTest::addColumn<int>("typeRow");
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("comercio");
        QTest::newRow("exporters, Mercosur") << 1 << 0 << "1/1" << false;
        QTest::newRow("chamber, Chile") << 0 << 2 << "11/1" << true;
    }

    void newCertificateOpensTheEditorOfItsType() {
        QFETCH(int, chamberRow);
        QFETCH(int, typeRow);
        QFETCH(QString, number);
        QFETCH(bool, comercio);
        ShellFixture f;
        QVERIFY(f.start());

        Gestion& menu = ui::defaultInstance<Gestion>();
        menu.gridCamaras->setFocus();
        menu.gridCamaras->setRow(chamberRow);
        QTest::keyClick(menu.gridCamaras, Qt::Key_Return);
        // Chamber row 0 leads to gridComercio and row 1 to gridExportadores, so typeRow counts
        // within a different grid in each data row.
        ui::FlexGrid* types = chamberRow == 0 ? menu.gridComercio : menu.gridExportadores;
        types->setRow(typeRow);
        QTest::keyClick(types, Qt::Key_Return);
        // isLoaded comes first, so defaultInstance is reached only once the list is loaded.
        QTRY_VERIFY(ui::isLoaded<ConsultaFormularios>() &&
                    ui::defaultInstance<ConsultaFormularios>().isVisible());

        ConsultaFormularios& list = ui::defaultInstance<ConsultaFormularios>();
        list.Cancela->setFocus();
        QTest::keyClick(list.Cancela, Qt::Key_Insert);
        frmPeticionInterno& dialog = ui::defaultInstance<frmPeticionInterno>();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        dialog.txtInterno->setFocus();
        QTest::keyClicks(dialog.txtInterno, QStringLiteral("Lote 7"));
        QTest::keyClick(dialog.txtInterno, Qt::Key_Return);

        // Polled, because the number and the window may arrive only after further events have been
        // processed.
        QTRY_COMPARE(ModIni::gNroCertificado, number);
        QTRY_VERIFY(comercio ? ui::isLoaded<mercosur::CertificadosComercio>()
                             : ui::isLoaded<mercosur::Certificados>());
        // The two editor classes are different types, so one branch is cast to the shared base;
        // the other pointer then converts by itself.
        editors::EditorWindow* editor =
            comercio ? static_cast<editors::EditorWindow*>(
                           &ui::defaultInstance<mercosur::CertificadosComercio>())
                     : &ui::defaultInstance<mercosur::Certificados>();
        QTRY_VERIFY(editor->isVisible());
        QCOMPARE(editor->campoTexto(0), QStringLiteral("Lote 7"));
        editor->Ok->click();
        // Looks the row up by the expected number, which ties the saved name to that certificate.
        QCOMPARE(
            f.scalar("SELECT DESCRIPCION FROM CERTIFICADOS WHERE NRO_CERTIFICADO = ?", {number})
                .toString(),
            QStringLiteral("Lote 7"));
    }
};

QTEST_MAIN(TestProgramOpensEditors)
#include "tst_ProgramOpensEditors.moc"
