// The ALADI certificate editor (types 7 and 12) driven through the program as a clerk drives it:
// the menu, the list of saved certificates, the name dialog, the window's boxes and buttons and
// the main window's key poll, on a real certificates database.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest/QTest>

#include "AladiFixture.h"
#include "LayoutCheck.h"
#include "TestHelpers.h"
#include "aladi/Certificado_ALADI.h"
#include "editorkit/NormsPanel.h"
#include "shell/ConsultaFormularios.h"
#include "shell/Gestion.h"
#include "shell/MDI.h"
#include "shell/ModIni.h"
#include "ui/ListView.h"
#include "ui/MsgBox.h"
#include "ui/MultiLineBox.h"
#include "ui/TabStrip.h"

namespace {

const QString kVacia = QStringLiteral("No se encontraron denominaciones cargadas para esta página");

QString x(int n, QChar c = QLatin1Char('x')) {
    return QString(n, c);
}

// A goods row as the fixture lists it: the code and item number on the first row only.
QString fila(const QString& orden, const QString& codigo, const QString& texto, int pagina,
             int grupo) {
    return QStringLiteral("%1|%2|%3|<null>|<null>|<null>|%4|%5")
        .arg(orden, codigo, texto)
        .arg(pagina)
        .arg(grupo);
}

Certificado_ALADI& comoAladi(aladi::EditorItemsNormas& w) {
    return static_cast<Certificado_ALADI&>(w);
}

}  // namespace

class TestCertificadoALADI : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void nuevoDesdeElMenu_data();
    void nuevoDesdeElMenu();
    void cortesDeLaDescripcion_data();
    void cortesDeLaDescripcion();
    void modificarYEliminarConSusNormas();
    void normasSiguenASuPaginaYAlPrimerItem();
    void paginasDeNormas_data();
    void paginasDeNormas();
    void agruparYDesagrupar();
    void guardarYReabrir();
    void teclasTrasCambiarDePagina();
    void enterLlevaDelCodigoALaDescripcion();
    void pasoFallidoDejaElCertificadoComoEstaba_data();
    void pasoFallidoDejaElCertificadoComoEstaba();
    void disenoYCaptura_data();
    void disenoYCaptura();
    void clicEnObservaciones_data();
    void clicEnObservaciones();
    void enterLlevaAlCodigo_data();
    void enterLlevaAlCodigo();
    void fechaImposibleNoSeGuarda_data();
    void fechaImposibleNoSeGuarda();
    void catalogoDeNormas_data();
    void catalogoDeNormas();

private:
    std::unique_ptr<AladiFixture> f_;
};

void TestCertificadoALADI::init() {
    f_ = std::make_unique<AladiFixture>();
    QVERIFY(QTest::qWaitForWindowActive(&f_->shell().mdi()));
}

void TestCertificadoALADI::cleanup() {
    f_.reset();
}

void TestCertificadoALADI::nuevoDesdeElMenu_data() {
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<bool>("f6");
    QTest::newRow("exporters, type 7") << 7 << "Certificado ALADI" << true;
    QTest::newRow("chamber, type 12")
        << 12 << "Cámara de Comercio - Certificado de Origen ALADI" << false;
}

// A new certificate opens on its header with the letterhead of its type, today's declaration
// date with the Spanish month, and its header row stored at once (its first activation turns
// to the header, which saves).
void TestCertificadoALADI::nuevoDesdeElMenu() {
    QFETCH(int, tipo);
    QFETCH(QString, titulo);
    QFETCH(bool, f6);
    ui::DialogScript script;
    Certificado_ALADI& w = comoAladi(f_->nuevo(tipo, QStringLiteral("Embarque 4")));
    const QString numero = QStringLiteral("%1/1").arg(tipo);
    QCOMPARE(ModIni::gNroCertificado, numero);
    QCOMPARE(w.lblTitulo->text(), titulo);
    QCOMPARE(w.Picture1->isHidden(), tipo != 7);
    QCOMPARE(w.Picture2->isHidden(), tipo == 7);
    QCOMPARE(w.TabCarga->Tab(), 0);
    QCOMPARE(w.campoTexto(0), QStringLiteral("Embarque 4"));
    static const QRegularExpression fecha(
        QStringLiteral("^\\d\\d-(ENE|FEB|MAR|ABR|MAY|JUN|JUL|AGO|SEP|OCT|NOV|DIC)-\\d{4}$"));
    QVERIFY2(fecha.match(w.Fecha->text()).hasMatch(), qPrintable(w.Fecha->text()));
    QCOMPARE(w.lblFecha->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    QTRY_COMPARE(f_->shell()
                     .scalar("SELECT COD_TIPO || '|' || DESCRIPCION || '|' || FECHA || '|' || "
                             "FECHA_DECLARACION || '|' || COALESCE(CAMPO_6, CAMPO_7, "
                             "PAIS_DECLARACION, 'null') FROM CERTIFICADOS WHERE "
                             "NRO_CERTIFICADO = ?",
                             {numero})
                     .toString(),
                 QStringLiteral("%1|Embarque 4|%2|%3|null")
                     .arg(tipo)
                     .arg(QDate::currentDate().toString(Qt::ISODate), w.Fecha->text()));
    QCOMPARE(script.shown().size(), 0);

    // F6 in the main window shows and hides the norm catalogue of type 7 only.
    w.NCM->setFocus();
    const bool antes = w.lvDescrip->isHidden();
    f_->pulsar(Qt::Key_F6);
    QCOMPARE(w.lvDescrip->isHidden(), f6 ? !antes : antes);
}

void TestCertificadoALADI::cortesDeLaDescripcion_data() {
    QTest::addColumn<int>("largo");
    QTest::addColumn<QStringList>("textos");
    QTest::newRow("59 characters, one row") << 59 << QStringList{x(59)};
    QTest::newRow("60 characters, a second empty row") << 60 << QStringList{x(60), ""};
    QTest::newRow("130 characters, three rows") << 130 << QStringList{x(60), x(60), x(10)};
}

// A description is cut into rows of 60 characters; the code and item number go on the first
// row, the item's norm row is made with it, and nothing carries weight, value or unit.
void TestCertificadoALADI::cortesDeLaDescripcion() {
    QFETCH(int, largo);
    QFETCH(QStringList, textos);
    ui::DialogScript script;
    aladi::EditorItemsNormas& w = f_->nuevo(7, QStringLiteral("Cortes"));
    w.TabCarga->setTab(1);
    AladiFixture::agregar(w, QStringLiteral("  0805.10.00 "), x(largo));
    QStringList esperadas;
    for (int i = 0; i < textos.size(); ++i) {
        esperadas << fila(i == 0 ? "1" : "<null>", i == 0 ? "0805.10.00" : "", textos.at(i), 1, 1);
    }
    QCOMPARE(f_->filas("7/1"), esperadas);
    QCOMPARE(f_->normas("7/1"), QStringList{"1|<null>|1"});
    QCOMPARE(w.lvDetalles->itemCount(), textos.size());
    QVERIFY(w.NCM->text().isEmpty() && w.Denominacion->Text().isEmpty());
    QCOMPARE(script.shown().size(), 0);
}

// Items 1 to 4, the norms of 3 and 4 grouped: item 1 grows and shrinks, item 2 goes, and the
// later items, their norm rows and the group follow; the next item added is number 4.
void TestCertificadoALADI::modificarYEliminarConSusNormas() {
    ui::DialogScript script;
    aladi::EditorItemsNormas& w = f_->nuevo(7, QStringLiteral("Cambios"));
    w.TabCarga->setTab(1);
    for (const char* c : {"A", "B", "C", "D"}) {
        AladiFixture::agregar(w, QStringLiteral("01.0") + QLatin1String(c),
                              QStringLiteral("Item ") + QLatin1String(c));
    }
    w.TabCarga->setTab(2);
    QCOMPARE(w.normas->lvOrden->itemCount(), 4);
    for (int i : {3, 4}) {
        w.normas->lvOrden->setSelectedItem(w.normas->lvOrden->listItem(i));
        w.normas->lvOrden_DblClick();
    }
    w.normas->Agrupar->click();
    w.normas->lvOrden->setSelectedItem(w.normas->lvOrden->listItem(2));
    w.normas->Normas->setText(QStringLiteral("Norma de B"));
    w.normas->CargaDesc->click();
    QCOMPARE(f_->normas("7/1"), (QStringList{"1|<null>|1", "2|Norma de B|1", "3/4|<null>|1"}));

    // Item 1 grows to 130 characters: rows added behind it, pages recounted.
    w.TabCarga->setTab(1);
    AladiFixture::elegir(w, script, 1);
    QVERIFY(w.NCM->isReadOnly());
    QCOMPARE(w.Denominacion->Text(), QStringLiteral("Item A"));
    w.Denominacion->setText(x(130, QLatin1Char('a')));
    script.answer(ui::vbYes);
    w.btnModif->click();
    QCOMPARE(f_->filas("7/1"),
             (QStringList{
                 fila("1", "01.0A", x(60, 'a'), 1, 1), fila("<null>", "<null>", x(60, 'a'), 1, 1),
                 fila("<null>", "<null>", x(10, 'a'), 1, 1), fila("2", "01.0B", "Item B", 1, 2),
                 fila("3", "01.0C", "Item C", 1, 3), fila("4", "01.0D", "Item D", 1, 4)}));
    QVERIFY(!w.NCM->isReadOnly());

    // ... and shrinks back to one row.
    AladiFixture::elegir(w, script, 1);
    w.Denominacion->setText(QStringLiteral("Item A corto"));
    script.answer(ui::vbYes);
    w.btnModif->click();
    QCOMPARE(f_->filas("7/1").first(), fila("1", "01.0A", "Item A corto", 1, 1));
    QCOMPARE(f_->filas("7/1").size(), 4);

    // Item 2 goes with its norm row and text; 3 and 4 become 2 and 3, their group 2/3.
    AladiFixture::elegir(w, script, 2);
    script.answer(ui::vbYes);
    w.btnEliminar->click();
    QCOMPARE(f_->filas("7/1"),
             (QStringList{fila("1", "01.0A", "Item A corto", 1, 1),
                          fila("2", "01.0C", "Item C", 1, 2), fila("3", "01.0D", "Item D", 1, 3)}));
    QCOMPARE(f_->normas("7/1"), (QStringList{"1|<null>|1", "2/3|<null>|1"}));
    AladiFixture::agregar(w, QStringLiteral("01.0E"), QStringLiteral("Item E"));
    QCOMPARE(f_->filas("7/1").last(), fila("4", "01.0E", "Item E", 1, 4));

    // The messages asked on the way, in order; nothing else was said.
    QStringList preguntas;
    for (const ui::ShownDialog& d : script.shown()) {
        preguntas << d.prompt;
    }
    QCOMPARE(preguntas, (QStringList{"Desea eliminar/modificar este registro?",
                                     "Confirma la modificación de este registro?",
                                     "Desea eliminar/modificar este registro?",
                                     "Confirma la modificación de este registro?",
                                     "Desea eliminar/modificar este registro?",
                                     "Confirma la eliminación de este registro?"}));
}

// 26 items of one row: item 26 starts page 2. When item 1 grows by two rows, items 24 to 26
// fall on page 2 and the group 24/25 moves with its first item; deleting item 1 brings all 25
// items left onto page 1, the group renumbered 23/24.
void TestCertificadoALADI::normasSiguenASuPaginaYAlPrimerItem() {
    ui::DialogScript script;
    aladi::EditorItemsNormas& w = f_->nuevo(7, QStringLiteral("Paginas"));
    w.TabCarga->setTab(1);
    for (int i = 1; i <= 26; ++i) {
        AladiFixture::agregar(w, QStringLiteral("C%1").arg(i), QStringLiteral("Item %1").arg(i));
    }
    QCOMPARE(f_->filas("7/1").at(24), fila("25", "C25", "Item 25", 1, 25));
    QCOMPARE(f_->filas("7/1").at(25), fila("26", "C26", "Item 26", 2, 26));
    QCOMPARE(w.nPaginas, 2);
    w.TabCarga->setTab(2);
    for (int i : {24, 25}) {
        w.normas->lvOrden->setSelectedItem(w.normas->lvOrden->listItem(i));
        w.normas->lvOrden_DblClick();
    }
    w.normas->Agrupar->click();
    QVERIFY(f_->normas("7/1").contains("24/25|<null>|1"));
    QVERIFY(f_->normas("7/1").contains("26|<null>|2"));

    w.TabCarga->setTab(1);
    AladiFixture::elegir(w, script, 1);
    w.Denominacion->setText(x(130));
    script.answer(ui::vbYes);
    w.btnModif->click();
    const QStringList tras = f_->normas("7/1");
    QVERIFY2(tras.contains("23|<null>|1") && tras.contains("24/25|<null>|2") &&
                 tras.contains("26|<null>|2"),
             qPrintable(tras.join(u'\n')));
    QCOMPARE(f_->filas("7/1").at(24), fila("23", "C23", "Item 23", 1, 23));
    QCOMPARE(f_->filas("7/1").at(25), fila("24", "C24", "Item 24", 2, 24));

    AladiFixture::elegir(w, script, 1);
    script.answer(ui::vbYes);
    w.btnEliminar->click();
    const QStringList luego = f_->normas("7/1");
    QVERIFY2(
        luego.contains("23/24|<null>|1") && luego.contains("25|<null>|1") && luego.size() == 24,
        qPrintable(luego.join(u'\n')));
    QCOMPARE(f_->filas("7/1").size(), 25);
    QCOMPARE(f_->filas("7/1").at(24), fila("25", "C26", "Item 26", 1, 25));
}

void TestCertificadoALADI::paginasDeNormas_data() {
    QTest::addColumn<QString>("accion");
    QTest::addColumn<QString>("antes");
    QTest::addColumn<QString>("despues");
    QTest::addColumn<int>("filas");  // rows listed; 0: the empty page's message
    QTest::newRow("next from the last page stays") << ">"
                                                   << "2"
                                                   << "2" << 1;
    QTest::newRow("previous from page 1 stays") << "<"
                                                << "1"
                                                << "1" << 25;
    QTest::newRow("next from page 1") << ">"
                                      << "1"
                                      << "2" << 1;
    QTest::newRow("Enter past the last page") << "enter"
                                              << "7"
                                              << "2" << 1;
    QTest::newRow("Enter on 0") << "enter"
                                << "0"
                                << "1" << 25;
    QTest::newRow("Enter on a letter") << "enter"
                                       << "b"
                                       << "1" << 25;
    QTest::newRow("Enter on -2 stays, nothing listed") << "enter"
                                                       << "-2"
                                                       << "-2" << 0;
}

// The norms tab of a certificate of two pages: the page box and its buttons.
void TestCertificadoALADI::paginasDeNormas() {
    QFETCH(QString, accion);
    QFETCH(QString, antes);
    QFETCH(QString, despues);
    QFETCH(int, filas);
    ui::DialogScript script;
    aladi::EditorItemsNormas& w = f_->nuevo(7, QStringLiteral("Normas"));
    w.TabCarga->setTab(1);
    for (int i = 1; i <= 26; ++i) {
        AladiFixture::agregar(w, QStringLiteral("C%1").arg(i), QStringLiteral("Item %1").arg(i));
    }
    w.TabCarga->setTab(2);
    QCOMPARE(w.normas->lblCantPag->text(), QStringLiteral("2"));
    w.normas->txtPag->setText(antes);
    if (filas == 0) {
        script.answer(ui::vbOK);
    }
    if (accion == QLatin1String(">")) {
        w.normas->btnPagPos->click();
    } else if (accion == QLatin1String("<")) {
        w.normas->btnPagAnt->click();
    } else {
        w.normas->txtPag->setFocus();
        QTest::keyClick(w.normas->txtPag, Qt::Key_Return);
    }
    QCOMPARE(w.normas->txtPag->text(), despues);
    QCOMPARE(w.normas->lvOrden->itemCount(), filas);
    QCOMPARE(w.normas->lvOrden->isEnabled(), filas > 0);
    if (filas == 0) {
        QCOMPARE(script.last().prompt, kVacia);
    }
}

// Marking by double click, grouping, applying a text from the catalogue, ungrouping.
void TestCertificadoALADI::agruparYDesagrupar() {
    ui::DialogScript script;
    aladi::EditorItemsNormas& w = f_->nuevo(7, QStringLiteral("Grupos"));
    w.TabCarga->setTab(1);
    for (int i = 1; i <= 4; ++i) {
        AladiFixture::agregar(w, QStringLiteral("C%1").arg(i), QStringLiteral("Item %1").arg(i));
    }
    w.TabCarga->setTab(2);
    editors::NormsPanel& n = *w.normas;

    // One marked row is not a group; a row marked twice is not marked.
    n.lvOrden->setSelectedItem(n.lvOrden->listItem(2));
    n.lvOrden_DblClick();
    n.lvOrden->setSelectedItem(n.lvOrden->listItem(3));
    n.lvOrden_DblClick();
    n.lvOrden_DblClick();
    script.answer(ui::vbOK);
    n.Agrupar->click();
    QCOMPARE(script.last().prompt,
             QStringLiteral("Debe seleccionar al menos dos registros para agrupar."));
    QCOMPARE(f_->normas("7/1").size(), 4);

    // The catalogue's text applied to row 2; rows 2 and 4 grouped keep it.
    n.BuscaDesc->click();
    QVERIFY(!n.lvDescrip->isHidden());
    n.lvDescrip->setSelectedItem(n.lvDescrip->listItem(1));
    const QString catalogo = n.lvDescrip->listItem(1)->text(0);
    n.lvDescrip_DblClick();
    QVERIFY(n.lvDescrip->isHidden());
    QCOMPARE(n.Normas->Text(), catalogo);
    n.lvOrden->setSelectedItem(n.lvOrden->listItem(2));
    n.CargaDesc->click();
    for (int i : {2, 4}) {
        n.lvOrden->setSelectedItem(n.lvOrden->listItem(i));
        n.lvOrden_DblClick();
    }
    n.Agrupar->click();
    QCOMPARE(f_->normas("7/1"),
             (QStringList{"1|<null>|1", "2/4|" + catalogo + "|1", "3|<null>|1"}));
    QCOMPARE(n.lvOrden->listItem(2)->text(1), QStringLiteral("2/4"));

    // Ungrouping gives both rows the text, on the same page.
    n.lvOrden->setSelectedItem(n.lvOrden->listItem(2));
    n.AnulaAgrupar->click();
    QStringList filas = f_->normas("7/1");
    filas.sort();
    QCOMPARE(filas, (QStringList{"1|<null>|1", "2|" + catalogo + "|1", "3|<null>|1",
                                 "4|" + catalogo + "|1"}));

    // Enter in the norm text types a blank in this window.
    n.Normas->setText(QString());
    n.Normas->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), n.Normas);
    QTest::keyClicks(n.Normas, QStringLiteral("Art"));
    QTest::keyClick(n.Normas, Qt::Key_Return);
    QTest::keyClicks(n.Normas, QStringLiteral("2"));
    QCOMPARE(n.Normas->Text(), QStringLiteral("Art 2"));
    QCOMPARE(QApplication::focusWidget(), n.Normas);
}

// The header typed through the keys, saved with F11 through the key poll, the window left with
// "&Salir", and the certificate chosen again in the list: every box as typed, SQL-looking text
// included, and the columns the window does not write left empty.
void TestCertificadoALADI::guardarYReabrir() {
    ui::DialogScript script;
    Certificado_ALADI& w = comoAladi(f_->nuevo(12, QStringLiteral("Reabrir")));
    const QStringList textos{QStringLiteral("A-0001"), QStringLiteral("Argentina"),
                             QStringLiteral("Peru"), QStringLiteral("0001-'x'; DROP TABLE T;--"),
                             QStringLiteral("ACE 58")};
    w.Campo(1)->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), w.Campo(1));
    for (int i = 1; i <= 5; ++i) {
        QCOMPARE(QApplication::focusWidget(), w.Campo(i));
        QTest::keyClicks(w.Campo(i), textos.at(i - 1));
        QTest::keyClick(w.Campo(i), Qt::Key_Return);
        asentar();
    }
    QTRY_COMPARE(QApplication::focusWidget(), w.Obs);
    QTest::keyClicks(w.Obs, QStringLiteral("Linea uno"));
    w.Obs->setFocus();
    w.Obs->setText(w.Obs->Text() + QStringLiteral("\r\n') OR 1=1 --"));
    QTest::keyClick(w.Obs, Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), w.Fecha);
    QCOMPARE(w.Obs->Text(), QStringLiteral("Linea uno ') OR 1=1 --"));
    w.Fecha->selectAll();
    QTest::keyClicks(w.Fecha, QStringLiteral("05-mar-2026"));
    QCOMPARE(w.Fecha->text(), QStringLiteral("05-MAR-2026"));
    f_->pulsar(Qt::Key_F11);
    QTRY_COMPARE(f_->shell()
                     .scalar("SELECT CAMPO_4 || '|' || OBSERVACIONES || '|' || "
                             "FECHA_DECLARACION FROM CERTIFICADOS WHERE NRO_CERTIFICADO = '12/1'")
                     .toString(),
                 textos.at(3) + QStringLiteral("|Linea uno ') OR 1=1 --|05-MAR-2026"));
    w.Cancela->click();
    QTRY_VERIFY(!ui::isLoaded<Certificado_ALADI>());
    QTRY_VERIFY(ui::defaultInstance<Gestion>().isVisible());

    // Reopened: no goods yet, so the two empty-list messages.
    script.answer(ui::vbOK).answer(ui::vbOK);
    Certificado_ALADI& r = comoAladi(f_->abrir(12, QStringLiteral("12/1")));
    QCOMPARE(r.lblTitulo->text(),
             QStringLiteral("Cámara de Comercio - Certificado de Origen ALADI"));
    QVERIFY(!r.Picture2->isHidden());
    QCOMPARE(r.campoTexto(0), QStringLiteral("Reabrir"));
    for (int i = 1; i <= 5; ++i) {
        QCOMPARE(r.campoTexto(i), textos.at(i - 1));
    }
    QCOMPARE(r.Obs->Text(), QStringLiteral("Linea uno ') OR 1=1 --"));
    QCOMPARE(r.Fecha->text(), QStringLiteral("05-MAR-2026"));
    QCOMPARE(f_->shell().count("SELECT COUNT(*) FROM CERTIFICADOS WHERE CAMPO_6 IS NULL AND "
                               "CAMPO_7 IS NULL AND PAIS_DECLARACION IS NULL"),
             1);
    QCOMPARE(f_->shell().count("SELECT COUNT(*) FROM sqlite_master WHERE name = 'T'"), 0);
}

// Page Down from a header box saves and turns to the items, where the keys typed next land:
// in the code box, never in the name box or a box of the page no longer shown.
void TestCertificadoALADI::teclasTrasCambiarDePagina() {
    ui::DialogScript script;
    Certificado_ALADI& w = comoAladi(f_->nuevo(7, QStringLiteral("Teclas")));
    w.Campo(2)->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), w.Campo(2));
    QTest::keyClicks(w.Campo(2), QStringLiteral("Argentina"));
    f_->pulsar(Qt::Key_PageDown);
    QTRY_COMPARE(w.TabCarga->Tab(), 1);
    QTRY_COMPARE(QApplication::focusWidget(), w.NCM);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("0805.10.00"));
    QCOMPARE(w.NCM->text(), QStringLiteral("0805.10.00"));
    QCOMPARE(w.campoTexto(0), QStringLiteral("Teclas"));
    QCOMPARE(f_->shell()
                 .scalar("SELECT CAMPO_2 FROM CERTIFICADOS WHERE NRO_CERTIFICADO = '7/1'")
                 .toString(),
             QStringLiteral("Argentina"));
    f_->pulsar(Qt::Key_PageUp);
    QTRY_COMPARE(w.TabCarga->Tab(), 0);
    QTRY_VERIFY(w.TabCarga->currentWidget()->isAncestorOf(QApplication::focusWidget()));
    QCOMPARE(script.shown().size(), 0);
}

// Page Down from the date turns to the items; the code typed there and Enter lead to the
// description, where the text typed next lands, and Enter there to "&Nueva".
void TestCertificadoALADI::enterLlevaDelCodigoALaDescripcion() {
    Certificado_ALADI& w = comoAladi(f_->nuevo(7, QStringLiteral("Enter")));
    f_->recorrerConEnter(w, w.Fecha,
                         {{w.NCM, QStringLiteral("0805.10.00")},
                          {w.Denominacion, QStringLiteral("Limones frescos")}},
                         w.btnCarga);
}

void TestCertificadoALADI::pasoFallidoDejaElCertificadoComoEstaba_data() {
    QTest::addColumn<QString>("operacion");
    QTest::addColumn<QString>("disparador");
    QTest::newRow("add: its norm row refused") << "add"
                                               << "BEFORE INSERT ON DETALLE_NORMAS";
    QTest::newRow("modify: a grown item's added row refused")
        << "grow"
        << "BEFORE INSERT ON DETALLE_DENOMINACION";
    QTest::newRow("delete: renumbering the norm rows refused") << "delete"
                                                               << "BEFORE UPDATE ON DETALLE_NORMAS";
    QTest::newRow("group: deleting the joined rows refused") << "group"
                                                             << "BEFORE DELETE ON DETALLE_NORMAS";
    QTest::newRow("ungroup: the split rows refused") << "ungroup"
                                                     << "BEFORE INSERT ON DETALLE_NORMAS";
    QTest::newRow("header save: the new row refused") << "save"
                                                      << "BEFORE INSERT ON CERTIFICADOS";
}

// Every operation writes in one transaction: a step the database refuses leaves the rows as
// they were, and the error box says so.
void TestCertificadoALADI::pasoFallidoDejaElCertificadoComoEstaba() {
    QFETCH(QString, operacion);
    QFETCH(QString, disparador);
    ui::DialogScript script;
    aladi::EditorItemsNormas& w = f_->nuevo(7, QStringLiteral("Fallas"));
    w.TabCarga->setTab(1);
    for (int i = 1; i <= 3; ++i) {
        AladiFixture::agregar(w, QStringLiteral("C%1").arg(i), QStringLiteral("Item %1").arg(i));
    }
    w.TabCarga->setTab(2);
    if (operacion == QLatin1String("ungroup")) {
        for (int i : {2, 3}) {
            w.normas->lvOrden->setSelectedItem(w.normas->lvOrden->listItem(i));
            w.normas->lvOrden_DblClick();
        }
        w.normas->Agrupar->click();
    }
    w.setCampoTexto(1, QStringLiteral("guardado"));
    w.Ok->click();
    const QStringList filas = f_->filas("7/1");
    const QStringList normas = f_->normas("7/1");
    const QString cabecera =
        f_->shell()
            .scalar("SELECT CAMPO_1 FROM CERTIFICADOS WHERE NRO_CERTIFICADO = '7/1'")
            .toString();
    QCOMPARE(cabecera, QStringLiteral("guardado"));
    const int antes = int(script.shown().size());

    f_->shell().exec(QStringLiteral("CREATE TRIGGER FALLA %1 BEGIN SELECT RAISE(ABORT, "
                                    "'disco lleno'); END")
                         .arg(disparador));
    const auto fallara = [&script] { script.answer(ui::vbOK); };  // the error box
    if (operacion == QLatin1String("add")) {
        w.TabCarga->setTab(1);
        fallara();
        AladiFixture::agregar(w, QStringLiteral("C4"), QStringLiteral("Item 4"));
    } else if (operacion == QLatin1String("grow") || operacion == QLatin1String("delete")) {
        w.TabCarga->setTab(1);
        AladiFixture::elegir(w, script, 1);
        script.answer(ui::vbYes);
        fallara();
        if (operacion == QLatin1String("grow")) {
            w.Denominacion->setText(x(130));
            w.btnModif->click();
        } else {
            w.btnEliminar->click();
        }
    } else if (operacion == QLatin1String("group")) {
        for (int i : {1, 2}) {
            w.normas->lvOrden->setSelectedItem(w.normas->lvOrden->listItem(i));
            w.normas->lvOrden_DblClick();
        }
        fallara();
        w.normas->Agrupar->click();
    } else if (operacion == QLatin1String("ungroup")) {
        w.normas->lvOrden->setSelectedItem(w.normas->lvOrden->listItem(2));
        fallara();
        w.normas->AnulaAgrupar->click();
    } else {
        w.setCampoTexto(1, QStringLiteral("perdido"));
        fallara();
        w.Ok->click();
    }
    QStringList errores;
    for (qsizetype i = antes; i < script.shown().size(); ++i) {
        if (script.shown().at(i).prompt.contains(QStringLiteral("disco lleno"))) {
            errores << script.shown().at(i).prompt;
        }
    }
    QCOMPARE(errores.size(), 1);
    f_->shell().exec(QStringLiteral("DROP TRIGGER FALLA"));
    QCOMPARE(f_->filas("7/1"), filas);
    QCOMPARE(f_->normas("7/1"), normas);
    QCOMPARE(f_->shell()
                 .scalar("SELECT CAMPO_1 FROM CERTIFICADOS WHERE NRO_CERTIFICADO = '7/1'")
                 .toString(),
             cabecera);
}

void TestCertificadoALADI::disenoYCaptura_data() {
    QTest::addColumn<int>("tipo");
    QTest::newRow("type 7") << 7;
    QTest::newRow("type 12") << 12;
}

// Every caption fits its control, on every tab; the window is kept as a picture to look at.
void TestCertificadoALADI::disenoYCaptura() {
    QFETCH(int, tipo);
    ui::DialogScript script;
    aladi::EditorItemsNormas& w = f_->nuevo(tipo, QStringLiteral("Diseno"));
    w.TabCarga->setTab(1);
    AladiFixture::agregar(w, QStringLiteral("0805.10.00"), QStringLiteral("Naranjas frescas"));
    QStringList problemas;
    const LayoutCheck check;
    for (int tab : {0, 1, 2}) {
        w.TabCarga->setTab(tab);
        asentar();
        problemas << check.problems(&w);
        testing::saveScreenshot(&f_->shell().mdi(),
                                QStringLiteral("aladi_%1_tab%2").arg(tipo).arg(tab));
    }
    problemas.removeDuplicates();
    QVERIFY2(problemas.isEmpty(), qPrintable(problemas.join(u'\n')));
}

void TestCertificadoALADI::clicEnObservaciones_data() {
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("importador");  // the header box "País Importador"
    QTest::addColumn<QString>("tabla");
    QTest::newRow("ALADI, type 7") << 7 << 3 << "CERTIFICADOS";
    QTest::newRow("chamber, type 12") << 12 << 3 << "CERTIFICADOS";
    QTest::newRow("CAN, type 8") << 8 << 2 << "CERTIFICADOS_CAN";
}

// A click into the observations reaches the box, whatever frame is drawn round it: what is
// typed next is the observation, stored as such, and the box that had the focus keeps its text.
void TestCertificadoALADI::clicEnObservaciones() {
    QFETCH(int, tipo);
    QFETCH(int, importador);
    QFETCH(QString, tabla);
    ui::DialogScript script;
    aladi::EditorItemsNormas& w = f_->nuevo(tipo, QStringLiteral("Observado"));
    QTRY_COMPARE(w.TabCarga->Tab(), 0);
    QVERIFY(clicEnCaja(w.Campo(importador)));
    QTRY_COMPARE(QApplication::focusWidget(), w.Campo(importador));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Chile"));
    QVERIFY(clicEnCaja(w.Obs));
    QTRY_COMPARE(QApplication::focusWidget(), w.Obs);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Sin observaciones"));
    QCOMPARE(w.Obs->Text(), QStringLiteral("Sin observaciones"));
    QCOMPARE(w.campoTexto(importador), QStringLiteral("Chile"));
    f_->pulsar(Qt::Key_F11);
    QTRY_COMPARE(f_->shell()
                     .scalar(QStringLiteral("SELECT CAMPO_%1 || '|' || OBSERVACIONES FROM %2 WHERE "
                                            "NRO_CERTIFICADO = ?")
                                 .arg(importador)
                                 .arg(tabla),
                             {QStringLiteral("%1/1").arg(tipo)})
                     .toString(),
                 QStringLiteral("Chile|Sin observaciones"));
    QCOMPARE(script.shown().size(), 0);
}

void TestCertificadoALADI::enterLlevaAlCodigo_data() {
    QTest::addColumn<int>("tipo");
    QTest::newRow("ALADI: Enter in the date") << 7;
    QTest::newRow("CAN: Enter in the observations") << 8;
}

// Enter in the header's last box saves and turns to the items with the focus in the code box:
// the code typed next lands there, not in the description.
void TestCertificadoALADI::enterLlevaAlCodigo() {
    QFETCH(int, tipo);
    ui::DialogScript script;
    aladi::EditorItemsNormas& w = f_->nuevo(tipo, QStringLiteral("Enter"));
    QWidget* ultima =
        tipo == 7 ? static_cast<QWidget*>(comoAladi(w).Fecha) : static_cast<QWidget*>(w.Obs);
    QVERIFY(clicEnCaja(ultima));
    QTRY_COMPARE(QApplication::focusWidget(), ultima);
    if (ultima == w.Obs) {
        QTest::keyClicks(ultima, QStringLiteral("Nada"));
    }
    f_->pulsar(Qt::Key_Return);
    QTRY_COMPARE(w.TabCarga->Tab(), 1);
    asentar();
    QTRY_COMPARE(QApplication::focusWidget(), w.NCM);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("0805.10.00"));
    QCOMPARE(w.NCM->text(), QStringLiteral("0805.10.00"));
    QCOMPARE(w.Denominacion->Text(), QString());
    QCOMPARE(w.Obs->Text(), ultima == w.Obs ? QStringLiteral("Nada") : QString());
    QCOMPARE(script.shown().size(), 0);
}

void TestCertificadoALADI::fechaImposibleNoSeGuarda_data() {
    QTest::addColumn<QString>("fecha");
    QTest::addColumn<int>("tecla");
    QTest::newRow("31 February, Enter") << "31/02/2026" << int(Qt::Key_Return);
    QTest::newRow("31 February, F11") << "31/02/2026" << int(Qt::Key_F11);
    QTest::newRow("no date at all, Enter") << "sin fecha" << int(Qt::Key_Return);
}

// A declaration date that is none is refused before anything is stored, whichever key would
// save it; the stored date stays, and the focus stays in the box to be put right.
void TestCertificadoALADI::fechaImposibleNoSeGuarda() {
    QFETCH(QString, fecha);
    QFETCH(int, tecla);
    ui::DialogScript script;
    Certificado_ALADI& w = comoAladi(f_->nuevo(7, QStringLiteral("Fecha")));
    const QString numero = QStringLiteral("7/1");
    const auto guardada = [&] {
        return f_->shell()
            .scalar("SELECT FECHA_DECLARACION FROM CERTIFICADOS WHERE NRO_CERTIFICADO = ?",
                    {numero})
            .toString();
    };
    QTRY_COMPARE(guardada(), w.Fecha->text());
    const QString antes = guardada();
    QVERIFY(clicEnCaja(w.Fecha));
    QTRY_COMPARE(QApplication::focusWidget(), w.Fecha);
    w.Fecha->selectAll();
    QTest::keyClicks(w.Fecha, fecha);
    script.answer(ui::vbOK);
    f_->pulsar(Qt::Key(tecla));
    asentar();
    QTRY_COMPARE(script.shown().size(), 1);
    QCOMPARE(script.last().prompt, QStringLiteral("Ingrese una fecha valida!"));
    QCOMPARE(script.last().icon, int(ui::vbCritical));
    QCOMPARE(guardada(), antes);
    QTRY_COMPARE(QApplication::focusWidget(), w.Fecha);

    // Put right, the same key stores it.
    w.Fecha->selectAll();
    QTest::keyClicks(w.Fecha, QStringLiteral("28/02/2026"));
    const qsizetype mensajes = script.shown().size();
    f_->pulsar(Qt::Key(tecla));
    QTRY_COMPARE(guardada(), QStringLiteral("28/02/2026"));
    QCOMPARE(script.shown().size(), mensajes);
}

void TestCertificadoALADI::catalogoDeNormas_data() {
    QTest::addColumn<int>("tipo");
    QTest::newRow("ALADI") << 7;
    QTest::newRow("CAN") << 8;
}

// The catalogue of norm texts lists in descending order, shown by "&Ver Normas" and by the main
// window's F6 alike, F6 also before "&Ver Normas" was ever pressed.
void TestCertificadoALADI::catalogoDeNormas() {
    QFETCH(int, tipo);
    f_->shell().exec("DELETE FROM DESCRIPCION_NORMAS");
    for (const char* texto : {"B - Art. 2", "A - Art. 1", "C - Art. 3"}) {
        f_->shell().exec("INSERT INTO DESCRIPCION_NORMAS (DESCRIPCION) VALUES (?)",
                         {QString::fromUtf8(texto)});
    }
    const QStringList esperada{"C - Art. 3", "B - Art. 2", "A - Art. 1"};
    ui::DialogScript script;
    aladi::EditorItemsNormas& w = f_->nuevo(tipo, QStringLiteral("Normas"));
    w.TabCarga->setTab(1);
    AladiFixture::agregar(w, QStringLiteral("0805.10.00"), QStringLiteral("Naranjas"),
                          QStringLiteral("10"), QStringLiteral("Kilogramos"), QStringLiteral("5"));
    w.TabCarga->setTab(2);
    asentar();
    const auto listada = [&w] {
        QStringList textos;
        for (int i = 1; i <= w.lvDescrip->itemCount(); ++i) {
            textos << w.lvDescrip->listItem(i)->text(0);
        }
        return textos;
    };
    QVERIFY(w.lvDescrip->isHidden());
    w.normas->lvOrden->setFocus();
    f_->pulsar(Qt::Key_F6);
    QTRY_VERIFY(w.lvDescrip->isVisible());
    QCOMPARE(listada(), esperada);
    f_->pulsar(Qt::Key_F6);
    QTRY_VERIFY(w.lvDescrip->isHidden());
    w.normas->BuscaDesc->click();
    QTRY_VERIFY(w.lvDescrip->isVisible());
    QCOMPARE(listada(), esperada);
}

QTEST_MAIN(TestCertificadoALADI)
#include "tst_Certificado_ALADI.moc"
