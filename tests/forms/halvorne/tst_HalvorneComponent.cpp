// The OM1993 form as the launcher reaches it: created by identifier, handed the launcher's
// folder and the host's code tables, its document list and editor driven from the keyboard,
// its documents and header values read back as files another program reads.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest/QTest>

#include "ComponentFixture.h"
#include "LayoutCheck.h"
#include "OtherProgram.h"
#include "PdfProbe.h"
#include "PireldaDriver.h"
#include "TestHelpers.h"
#include "host/HostSetup.h"
#include "ini/Ini.h"
#include "paths/Paths.h"
#include "printing/Recorder.h"
#include "ui/DialogScript.h"
#include "ui/Form.h"
#include "ui/MsgBox.h"
#include "ui/MultiLineBox.h"

using automation::Object;
using pireldadriver::child;
using pireldadriver::key;
using pireldadriver::onShown;

namespace {

QString carpetaDocumentos() {
    return paths::join(paths::launcherFolder(), QStringLiteral("out"));
}
QString documento(const QString& nombre) {
    return carpetaDocumentos() + u'/' + nombre + QStringLiteral(".fom");
}
QString datos() {
    return paths::join(paths::launcherFolder(), QStringLiteral("OM1993Datos.ini"));
}
QString dato(const char* key) {
    return ini::readString(datos(), QStringLiteral("DATOS"), QString::fromLatin1(key));
}
QStringList listados(QWidget* lista) {
    QStringList list;
    auto* l = child<QListWidget>(lista, "lstFiles");
    for (int i = 0; i < l->count(); ++i)
        list << l->item(i)->text();
    return list;
}
// Typed key by key, letters outside ASCII as a keyboard with them types them.
void teclear(QWidget* box, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(box, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}
void escribir(QWidget* w, const char* name, const QString& text) {
    auto* box = child<QLineEdit>(w, name);
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}
// Chooses the list's document `nombre` with the keys.
void elegir(QWidget* lista, const QString& nombre) {
    auto* l = child<QListWidget>(lista, "lstFiles");
    l->setFocus();
    QTest::keyClick(l, Qt::Key_Home);
    while (l->currentItem()->text() != nombre)
        QTest::keyClick(l, Qt::Key_Down);
    QTest::keyClick(l, Qt::Key_Return);
}

// The page's text item whose top-left corner is at (x, y) millimetres, or null.
const printing::PrintedItem* textoEn(const printing::PrintedPage& page, double x, double y) {
    for (const printing::PrintedItem& item : page.items)
        if (item.kind == printing::PrintedItem::Text && qAbs(item.rect.left() - x) < 0.01 &&
            qAbs(item.rect.top() - y) < 0.01)
            return &item;
    return nullptr;
}
QList<printing::PrintedItem> textos(const printing::PrintedPage& page) {
    QList<printing::PrintedItem> list;
    for (const printing::PrintedItem& item : page.items)
        if (item.kind == printing::PrintedItem::Text)
            list << item;
    return list;
}
// The body typed line by line, as the clerk types it.
void cuerpo(QWidget* editor, const QStringList& lineas) {
    auto* texto = child<ui::MultiLineBox>(editor, "txtTexto");
    texto->setFocus();
    QTest::keyClick(texto, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(texto, Qt::Key_Delete);
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        if (i > 0)
            QTest::keyClick(texto, Qt::Key_Return);
        QTest::keyClicks(texto, lineas.at(i));
    }
}
// The header typed from the codes on, Enter after each.
void cabecera(QWidget* editor, const QString& subReg, const QString& aduana, const QString& oficial,
              const QString& aatdc, const QString& fojas) {
    escribir(editor, "txtSubReg", subReg);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    for (const QString& text : {aduana, oficial, aatdc, fojas}) {
        QTest::keyClicks(QApplication::focusWidget(), text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
}

}  // namespace

class TestHalvorneComponent : public QObject {
    Q_OBJECT
    std::unique_ptr<ComponentFixture> fixture_;
    Object manager_;

    // Mostrar as the launcher calls it, the list answered by `lista` and, when an editor
    // opens, the editor by `editor` (then left with Esc unless it closed).
    void mostrar(std::function<void(QWidget*)> lista, std::function<void(QWidget*)> editor = {},
                 bool* editorShown = nullptr) {
        Object o = fixture_->create(QStringLiteral("Halvorne.clMain"));
        o.set(QStringLiteral("Conexion"),
              manager_
                  .call(QStringLiteral("getDataConnectionByEntity"), {QStringLiteral("SYSTABLAS")})
                  .toObject());
        o.let(QStringLiteral("UbicacionPath"),
              paths::withTrailingSeparator(paths::launcherFolder()));
        // A list left without a document opens no editor: the editor's steps, still waiting,
        // must not run on an editor a later call opens.
        auto vigente = std::make_shared<bool>(true);
        onShown("frmFiles", [lista, editor, editorShown, vigente](QWidget* w) {
            onShown("frmMain", [editor, editorShown, vigente](QWidget* m) {
                if (!*vigente)
                    return;
                if (editorShown)
                    *editorShown = true;
                if (editor)
                    editor(m);
                if (m->isVisible())
                    key(m, Qt::Key_Escape);
            });
            lista(w);
            if (w->isVisible())
                key(w, Qt::Key_Escape);
        });
        o.call(QStringLiteral("Mostrar"));
        *vigente = false;
    }

private Q_SLOTS:
    void init() {
        fixture_ = std::make_unique<ComponentFixture>(u',');
        QVERIFY2(fixture_->ready(), qPrintable(fixture_->problems().join(u'\n')));
        manager_ = fixture_->create(QStringLiteral("Grendwall.GVMMain"));
        manager_.let(QStringLiteral("setParametersPath"),
                     paths::join(paths::programsFolder(),
                                 QStringLiteral("Veltrosa/GrendwallConfigForms.ini")));
        QVERIFY(manager_.call(QStringLiteral("LoadParameters")).toBool());
    }
    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<ui::Form*>(w); f && f->isVisible())
                f->hide();
        manager_.reset();
        fixture_.reset();
    }

    // A first start makes the folder and lists nothing: Enter chooses nothing, Delete asks
    // nothing, Esc closes the component without an editor.
    void primeraVez() {
        ui::DialogScript script;
        bool editor = false;
        QStringList shown;
        mostrar(
            [&shown](QWidget* w) {
                auto* l = child<QListWidget>(w, "lstFiles");
                l->setFocus();
                QTest::keyClick(l, Qt::Key_Return);
                QTest::keyClick(l, Qt::Key_Delete);
                shown = listados(w);
            },
            {}, &editor);
        QVERIFY(QFileInfo(carpetaDocumentos()).isDir());
        QCOMPARE(shown, QStringList());
        QVERIFY(!editor);
        QCOMPARE(script.shown().size(), 0);
    }

    // Names as typed: what cannot be part of a file name becomes a blank, so the file stays in
    // "out"; a name already there in other capitals, and a name of blanks or symbols, create
    // nothing. A new document holds one blank and Esc opens the editor on it.
    void nombres_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QString>("box");
        QTest::newRow("slash and colon") << " a/b:c " << QStringList{"a b c"} << QString();
        QTest::newRow("up a folder") << "..\\x" << QStringList{".. x"} << QString();
        QTest::newRow("blanks") << "   " << QStringList() << QString();
        QTest::newRow("only symbols") << " \\/:*?\"<>| " << QStringList() << QString();
        QTest::newRow("other capitals") << "prueba" << QStringList{"Prueba"}
                                        << QStringLiteral("El archivo prueba.fom ya existe");
    }
    void nombres() {
        QFETCH(QString, typed);
        QFETCH(QStringList, list);
        QFETCH(QString, box);
        ui::DialogScript script;
        const bool existing = !box.isEmpty();
        if (existing) {
            script.type(QStringLiteral("Prueba"));
            mostrar([](QWidget* w) { key(w, Qt::Key_Insert); });
        }
        script.type(typed);
        if (existing)
            script.answer(ui::vbOK);
        QStringList shown;
        QString body;
        bool editor = false;
        mostrar(
            [&shown](QWidget* w) {
                key(w, Qt::Key_Insert);
                shown = listados(w);
            },
            [&body](QWidget* m) { body = child<ui::MultiLineBox>(m, "txtTexto")->Text(); },
            &editor);
        QCOMPARE(shown, list);
        QCOMPARE(
            QDir(carpetaDocumentos()).entryList(QDir::Files | QDir::Hidden),
            list.isEmpty() ? QStringList() : QStringList{list.first() + QStringLiteral(".fom")});
        if (existing) {
            QCOMPARE(script.last().prompt, box);
            QCOMPARE(script.last().icon, int(ui::vbExclamation));
            QVERIFY(!editor);
        } else if (!list.isEmpty()) {
            QVERIFY(editor);
            QCOMPARE(body, QStringLiteral(" "));
            QCOMPARE(TestEnv::readFile(documento(list.first())), QByteArray(" "));
        } else {
            QVERIFY(!editor);
            QCOMPARE(script.shown().size(), 1);
        }
        QCOMPARE(script.pending(), 0);
    }

    // Delete asks first: No keeps the document, Yes removes it and refreshes the list.
    void eliminar() {
        ui::DialogScript script;
        script.type(QStringLiteral("Uno")).type(QStringLiteral("Dos"));
        script.answer(ui::vbNo).answer(ui::vbYes);
        QStringList despuesNo, despuesSi;
        mostrar([&](QWidget* w) {
            key(w, Qt::Key_Insert);
            key(w, Qt::Key_Insert);
            auto* l = child<QListWidget>(w, "lstFiles");
            l->setFocus();
            l->setCurrentRow(listados(w).indexOf(QStringLiteral("Uno")));
            QTest::keyClick(l, Qt::Key_Delete);
            despuesNo = listados(w);
            QTest::keyClick(l, Qt::Key_Delete);
            despuesSi = listados(w);
            // Leaving without Enter: the last document created is the one edited.
        });
        QCOMPARE(despuesNo, (QStringList{"Dos", "Uno"}));
        QCOMPARE(despuesSi, QStringList{"Dos"});
        QCOMPARE(script.shown().at(2).prompt, QStringLiteral("Confirma eliminar el documento"));
        QCOMPARE(script.shown().at(2).icon, int(ui::vbQuestion));
        QCOMPARE(script.shown().at(2).buttons, int(ui::vbYesNo));
        QVERIFY(!QFile::exists(documento(QStringLiteral("Uno"))));
        QCOMPARE(script.pending(), 0);
    }

    // The header values go to the shared INI in their keys, the codes' descriptions are
    // looked up on Enter and on load, the body is kept in Windows-1252 with CR LF, and the
    // next document shows the header values the last one saved.
    void editar() {
        auto* probe = &fixture_->database(
            paths::resolve(host::folder() + QStringLiteral("DB\\systablas.mdb")));
        probe->exec(QStringLiteral("INSERT INTO sta (id, descripcion) VALUES ('NUL1', NULL)"));
        ui::DialogScript script;
        script.type(QStringLiteral("Uno"));
        mostrar([](QWidget* w) { key(w, Qt::Key_Insert); },
                [](QWidget* m) {
                    QCOMPARE(child<QComboBox>(m, "cboParcial")->currentText(),
                             QStringLiteral("Parcial 1"));
                    QCOMPARE(child<QComboBox>(m, "cboFuente")->currentText(), QStringLiteral("9"));
                    escribir(m, "txtSubReg", QStringLiteral("ic04 "));
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                    QCOMPARE(child<QLabel>(m, "lbSubReg")->text(),
                             QStringLiteral("IMPORTACION A CONSUMO"));
                    QCOMPARE(QApplication::focusWidget()->objectName(),
                             QStringLiteral("txtAduana"));
                    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("001"));
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                    QCOMPARE(child<QLabel>(m, "lbAduana")->text(), QStringLiteral("BUENOS AIRES"));
                    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12/03/2026"));
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                    QTest::keyClicks(QApplication::focusWidget(),
                                     QStringLiteral("26 001 IC04 123456 K"));
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3"));
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtTexto"));
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
                    teclear(QApplication::focusWidget(), QStringLiteral("Línea uno"));
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                    teclear(QApplication::focusWidget(), QStringLiteral("Año ñandú"));
                });
        QCOMPARE(dato("SUBREG"), QStringLiteral("ic04 "));
        QCOMPARE(dato("ADUANA"), QStringLiteral("001"));
        QCOMPARE(dato("OFICIA"), QStringLiteral("12/03/2026"));
        QCOMPARE(dato("AATDC"), QStringLiteral("26 001 IC04 123456 K"));
        QCOMPARE(dato("FOJAS"), QStringLiteral("3"));
        QCOMPARE(ini::readKeys(datos(), QStringLiteral("DATOS")),
                 (QStringList{"SUBREG", "OFICIA", "AATDC", "FOJAS", "ADUANA"}));
        QCOMPARE(TestEnv::readFile(documento(QStringLiteral("Uno"))), QByteArray("L\xED"
                                                                                 "nea uno\r\nA\xF1"
                                                                                 "o \xF1"
                                                                                 "and\xFA"));

        // Another document: the same header values, looked up on load; a code not in the
        // table, and one whose description is Null, describe nothing.
        script.type(QStringLiteral("Dos"));
        mostrar([](QWidget* w) { key(w, Qt::Key_Insert); },
                [](QWidget* m) {
                    QCOMPARE(child<QLineEdit>(m, "txtAATDC")->text(),
                             QStringLiteral("26 001 IC04 123456 K"));
                    QCOMPARE(child<QLabel>(m, "lbSubReg")->text(),
                             QStringLiteral("IMPORTACION A CONSUMO"));
                    QCOMPARE(child<QLabel>(m, "lbAduana")->text(), QStringLiteral("BUENOS AIRES"));
                    for (const char* code : {"ZZ99", "NUL1"}) {
                        escribir(m, "txtSubReg", QString::fromLatin1(code));
                        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                        QCOMPARE(child<QLabel>(m, "lbSubReg")->text(), QString());
                    }
                    // Changed without Enter: the description stays as it was.
                    escribir(m, "txtAduana", QStringLiteral("003"));
                    QCOMPARE(child<QLabel>(m, "lbAduana")->text(), QStringLiteral("BUENOS AIRES"));
                });
        QCOMPARE(script.shown().size(), 2);  // the two names
        mostrar([](QWidget* w) { elegir(w, QStringLiteral("Uno")); },
                [](QWidget* m) {
                    QCOMPARE(child<ui::MultiLineBox>(m, "txtTexto")->Text(),
                             QStringLiteral("Línea uno\r\nAño ñandú"));
                    QCOMPARE(child<QLabel>(m, "lbAduana")->text(), QStringLiteral("BAHIA BLANCA"));
                });
        QCOMPARE(script.pending(), 0);
    }

    // A document file that holds nothing, or that is gone, opens as an empty body without a
    // box; Esc writes the body back.
    void cuerpoVacio_data() {
        QTest::addColumn<bool>("missing");
        QTest::newRow("empty file") << false;
        QTest::newRow("missing file") << true;
    }
    void cuerpoVacio() {
        QFETCH(bool, missing);
        ui::DialogScript script;
        script.type(QStringLiteral("Vacio"));
        mostrar(
            [](QWidget* w) { key(w, Qt::Key_Insert); },
            [](QWidget* m) { child<ui::MultiLineBox>(m, "txtTexto")->setPlainText(QString()); });
        QCOMPARE(TestEnv::readFile(documento(QStringLiteral("Vacio"))), QByteArray());
        QString body = QStringLiteral("?");
        mostrar(
            [missing](QWidget* w) {
                if (missing)
                    QVERIFY(QFile::remove(documento(QStringLiteral("Vacio"))));
                elegir(w, QStringLiteral("Vacio"));
            },
            [&body](QWidget* m) {
                body = child<ui::MultiLineBox>(m, "txtTexto")->Text();
                auto* texto = child<ui::MultiLineBox>(m, "txtTexto");
                texto->setFocus();
                QTest::keyClicks(texto, QStringLiteral("nuevo"));
            });
        QCOMPARE(body, QString());
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(TestEnv::readFile(documento(QStringLiteral("Vacio"))), QByteArray("nuevo"));
    }

    // A body that could not be read is told once; Esc then keeps the header values and leaves
    // the document's file alone.
    void cuerpoIlegible() {
        ui::DialogScript script;
        script.type(QStringLiteral("Roto"));
        mostrar([](QWidget* w) { key(w, Qt::Key_Insert); });
        script.answer(ui::vbOK);
        mostrar(
            [](QWidget* w) {
                // What stands at the document's name cannot be read as a file.
                QVERIFY(QFile::remove(documento(QStringLiteral("Roto"))));
                QVERIFY(QDir().mkpath(documento(QStringLiteral("Roto"))));
                elegir(w, QStringLiteral("Roto"));
            },
            [](QWidget* m) { escribir(m, "txtFojas", QStringLiteral("7")); });
        QCOMPARE(script.shown().size(), 2);
        QCOMPARE(script.last().icon, 0);
        QVERIFY(QFileInfo(documento(QStringLiteral("Roto"))).isDir());
        QCOMPARE(dato("FOJAS"), QStringLiteral("7"));
        QCOMPARE(script.pending(), 0);
    }

    // F11 on the recording back end: the header's descriptions and texts and the body's lines
    // at the sheet's millimetres over the chosen sheet's picture, or the box that stops it.
    void impresion_data() {
        QTest::addColumn<int>("parcial");
        QTest::addColumn<QString>("fuente");
        QTest::addColumn<int>("lineas");
        QTest::addColumn<int>("respuesta");  // to the question about the lines; 0: none asked
        QTest::addColumn<bool>("sinImagen");
        QTest::addColumn<double>("puntos");  // 0: nothing printed
        QTest::addColumn<QString>("caja");   // the box after F11
        QTest::addColumn<int>("icono");
        const QString enviado = QStringLiteral("Formulario enviado a la impresora!!");
        QTest::newRow("first sheet")
            << 0 << "9" << 3 << 0 << false << 9.0 << enviado << int(ui::vbExclamation);
        QTest::newRow("Parcial 3")
            << 2 << "9" << 3 << 0 << false << 9.0 << enviado << int(ui::vbExclamation);
        QTest::newRow("size 10,5")
            << 0 << "10,5" << 3 << 0 << false << 10.0 << enviado << int(ui::vbExclamation);
        QTest::newRow("size abc")
            << 0 << "abc" << 3 << 0 << false << 0.0
            << QStringLiteral("En el campo TAMAÑO FUENTE debe ingresar un valor numerico.")
            << int(ui::vbExclamation);
        QTest::newRow("72 lines") << 0 << "9" << 72 << 0 << false << 9.0 << enviado
                                  << int(ui::vbExclamation);
        QTest::newRow("73 lines, No")
            << 0 << "9" << 73 << int(ui::vbNo) << false << 0.0 << QString() << 0;
        QTest::newRow("73 lines, Yes") << 0 << "9" << 73 << int(ui::vbYes) << false << 9.0
                                       << enviado << int(ui::vbExclamation);
        QTest::newRow("picture missing")
            << 0 << "9" << 3 << 0 << true << 0.0 << QStringLiteral("53 - ") << int(ui::vbCritical);
    }
    void impresion() {
        QFETCH(int, parcial);
        QFETCH(QString, fuente);
        QFETCH(int, lineas);
        QFETCH(int, respuesta);
        QFETCH(bool, sinImagen);
        QFETCH(double, puntos);
        QFETCH(QString, caja);
        QFETCH(int, icono);
        const QString imagen = QStringLiteral("adj%1.crn").arg(parcial + 1);
        if (sinImagen)
            QVERIFY(QFile::remove(
                paths::resolve(paths::join(paths::launcherFolder(), "forms/" + imagen))));
        QStringList body;
        for (int i = 1; i <= lineas; ++i)
            body << QStringLiteral("Renglon %1").arg(i);
        // A line wider than the sheet's: its first 80 characters print.
        body[1] = QString(60, u'a') + QString(40, u'b');

        ui::DialogScript script;
        script.type(QStringLiteral("Hoja"));
        if (respuesta != 0)
            script.answer(respuesta);
        if (!caja.isEmpty())
            script.answer(ui::vbOK);
        printing::Recorder recorder;
        mostrar([](QWidget* w) { key(w, Qt::Key_Insert); },
                [&](QWidget* m) {
                    cabecera(m, QStringLiteral("IC04"), QStringLiteral("001"),
                             QStringLiteral("12/03/2026"), QStringLiteral("26 001 IC04 1234 K"),
                             QStringLiteral("2"));
                    cuerpo(m, body);
                    auto* hoja = child<QComboBox>(m, "cboParcial");
                    hoja->setFocus();
                    for (int i = 0; i < parcial; ++i)
                        QTest::keyClick(hoja, Qt::Key_Down);
                    auto* tamano = child<QComboBox>(m, "cboFuente");
                    tamano->setFocus();
                    tamano->lineEdit()->selectAll();
                    QTest::keyClicks(tamano, fuente);
                    key(m, Qt::Key_F11);
                });
        QCOMPARE(script.pending(), 0);
        if (respuesta != 0) {
            QCOMPARE(script.shown().at(1).prompt,
                     QStringLiteral("Se ha ingresado 73 lineas para correcta impresion, no debe "
                                    "superar las 72.\r\nDesea continuar?"));
            QCOMPARE(script.shown().at(1).icon, int(ui::vbQuestion));
        } else {
            QCOMPARE(script.shown().size(), caja.isEmpty() ? 1 : 2);
        }
        if (!caja.isEmpty()) {
            QVERIFY2(script.last().prompt.startsWith(caja), qPrintable(script.last().prompt));
            QCOMPARE(script.last().icon, icono);
        }
        if (sinImagen)
            QVERIFY(script.last().prompt.endsWith(
                QStringLiteral("Seccion [Halvorne.frmMain.Imprimir]")));
        if (puntos == 0) {
            QCOMPARE(recorder.documents().size(), 0);
            return;
        }
        QCOMPARE(recorder.documents().size(), 1);
        QCOMPARE(recorder.last().pages.size(), 1);
        const printing::PrintedPage& page = recorder.last().pages.first();
        const printing::PrintedItem& fondo = page.items.first();
        QCOMPARE(fondo.kind, printing::PrintedItem::Picture);
        QVERIFY2(fondo.pictureFile.endsWith(u'/' + imagen), qPrintable(fondo.pictureFile));
        QCOMPARE(fondo.rect, QRectF(0, 0, 210, 297));
        const QList<printing::PrintedItem> items = textos(page);
        QCOMPARE(items.size(), 5 + lineas);
        for (const printing::PrintedItem& item : items) {
            QCOMPARE(item.fontName, QStringLiteral("Courier New"));
            QCOMPARE(item.fontSize, puntos);
            QVERIFY(item.transparent);
        }
        QCOMPARE(textoEn(page, 54, 2)->text, QStringLiteral("IMPORTACION A CONSUMO"));
        QCOMPARE(textoEn(page, 41, 9)->text, QStringLiteral("BUENOS AIRES"));
        QCOMPARE(textoEn(page, 90, 9)->text, QStringLiteral("12/03/2026"));
        QCOMPARE(textoEn(page, 125, 9)->text, QStringLiteral("26 001 IC04 1234 K"));
        QCOMPARE(textoEn(page, 174, 9)->text, QStringLiteral("2"));
        // Body lines one font height apart, from 15 mm down.
        double y = 15;
        for (int i = 0; i < lineas; ++i) {
            const printing::PrintedItem& item = items.at(5 + i);
            QCOMPARE(item.rect.left(), 6.0);
            QVERIFY2(qAbs(item.rect.top() - y) < 0.001, qPrintable(QString::number(i)));
            QCOMPARE(item.text, i == 1 ? QString(60, u'a') + QString(20, u'b') : body.at(i));
            y += item.rect.height();
        }
    }

    // Every box filled as far as its place on the sheet holds it at the size the editor starts
    // with, the longest descriptions of the code tables and an 80-character body line on each
    // of the 72 lines: every text prints whole, inside its place.
    void cajasLlenas() {
        struct Lugar {
            double x, y;
            double right, bottom;  // of the place drawn on the sheet
        };
        const Lugar subReg{54, 2, 206, 7.5}, aduana{41, 9, 89, 14.5}, oficial{90, 9, 124, 14.5},
            aatdc{125, 9, 173, 14.5}, fojas{174, 9, 206, 14.5};
        // Courier New 9: 1.905 mm a character.
        auto cabe = [](const Lugar& l) {
            return QString(int((l.right - l.x - 0.5) / 1.905), u'W');
        };
        QStringList body;
        for (int i = 0; i < 72; ++i)
            body << QString(80, QChar(u'A' + i % 26));
        ui::DialogScript script;
        script.type(QStringLiteral("Llena")).answer(ui::vbOK);
        printing::Recorder recorder;
        mostrar([](QWidget* w) { key(w, Qt::Key_Insert); },
                [&](QWidget* m) {
                    cabecera(m, QStringLiteral("DI01"), QStringLiteral("016"), cabe(oficial),
                             cabe(aatdc), cabe(fojas));
                    cuerpo(m, body);
                    key(m, Qt::Key_F11);
                });
        QCOMPARE(recorder.documents().size(), 1);
        const printing::PrintedPage& page = recorder.last().pages.first();
        const QList<QPair<Lugar, QString>> lugares = {
            {subReg, QStringLiteral("DESTINACION DE DEPOSITO DE ALMACENAMIENTO")},
            {aduana, QStringLiteral("CONCEPCION DEL URUGUAY")},
            {oficial, cabe(oficial)},
            {aatdc, cabe(aatdc)},
            {fojas, cabe(fojas)}};
        for (const auto& [l, text] : lugares) {
            const printing::PrintedItem* item = textoEn(page, l.x, l.y);
            QVERIFY2(item, qPrintable(text));
            QCOMPARE(item->text, text);
            QVERIFY2(item->rect.right() <= l.right && item->rect.bottom() <= l.bottom,
                     qPrintable(text));
        }
        const QList<printing::PrintedItem> items = textos(page);
        QCOMPARE(items.size(), 5 + 72);
        for (int i = 0; i < 72; ++i) {
            QCOMPARE(items.at(5 + i).text, body.at(i));
            QVERIFY(items.at(5 + i).rect.right() <= 206);
        }
        // The last line stays inside the body drawn on the sheet.
        QVERIFY2(items.last().rect.bottom() <= 15 + 72 * 3.6 + 1,
                 qPrintable(QString::number(items.last().rect.bottom())));
    }

    // The two windows as the clerk sees them, and the sheet printed to a real PDF.
    void aspecto() {
        ui::DialogScript script;
        script.type(QStringLiteral("Vista")).answer(ui::vbOK);
        mostrar(
            [](QWidget* w) {
                key(w, Qt::Key_Insert);
                QCOMPARE(LayoutCheck().problems(w), QStringList());
                testing::saveScreenshot(w, QStringLiteral("halvorne-frmFiles"));
                elegir(w, QStringLiteral("Vista"));
            },
            [](QWidget* m) {
                cabecera(m, QStringLiteral("IC04"), QStringLiteral("001"),
                         QStringLiteral("12/03/2026"), QStringLiteral("26 001 IC04 001234 K"),
                         QStringLiteral("2"));
                cuerpo(m, {QStringLiteral("ITEM 1 - TABLAS DE PINO ELLIOTIS, 1200 UNIDADES"),
                           QStringLiteral("ITEM 2 - LISTONES DE EUCALIPTO, 300 UNIDADES")});
                QVERIFY2(LayoutCheck().problems(m).isEmpty(),
                         qPrintable(LayoutCheck().problems(m).join(u'\n')));
                testing::saveScreenshot(m, QStringLiteral("halvorne-frmMain"));
                key(m, Qt::Key_F11);
            });
        const QStringList pdfs = pdfprobe::files(fixture_->env().pdfDir());
        QCOMPARE(pdfs.size(), 1);
        QStringList words;
        for (const pdfprobe::Word& word : pdfprobe::words(pdfs.first()))
            words << word.text;
        for (const char* w : {"IMPORTACION", "BUENOS", "12/03/2026", "ELLIOTIS,", "EUCALIPTO,"})
            QVERIFY2(words.contains(QLatin1String(w)), w);
        if (!qEnvironmentVariableIsEmpty("COMEX_SCREENSHOTS")) {
            QDir().mkpath(QStringLiteral(COMEX_TEST_SCREENSHOT_DIR));
            pdfprobe::run(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"),
                           QStringLiteral("-singlefile"), pdfs.first(),
                           QStringLiteral(COMEX_TEST_SCREENSHOT_DIR "/halvorne-print")});
        }
    }

    // Two clerks on the same folder: each Esc writes back only what its clerk changed, so the
    // header value and the body another station saved meanwhile stay.
    void dosPuestos() {
        ui::DialogScript script;
        script.type(QStringLiteral("Uno"));
        mostrar([](QWidget* w) { key(w, Qt::Key_Insert); },
                [](QWidget* m) {
                    cabecera(m, QStringLiteral("IC04"), QStringLiteral("001"),
                             QStringLiteral("01/02/2026"), QStringLiteral("AATDC 1"),
                             QStringLiteral("1"));
                    cuerpo(m, {QStringLiteral("primero")});
                });
        OtherProgram otro(QStringLiteral(HALVORNE_STATION),
                          {QStringLiteral("Uno"), QStringLiteral("txtFojas"), QStringLiteral("9")});
        QVERIFY2(otro.waitForLine(QStringLiteral("ready")), qPrintable(otro.errors()));
        mostrar([](QWidget* w) { elegir(w, QStringLiteral("Uno")); },
                [](QWidget* m) {
                    escribir(m, "txtAATDC", QStringLiteral("AATDC 2"));
                    cuerpo(m, {QStringLiteral("segundo")});
                });
        otro.closeInput();
        QCOMPARE(otro.finish(), 0);
        QVERIFY2(otro.lines().contains(QStringLiteral("saved")),
                 qPrintable(otro.lines().join(u'\n')));
        QCOMPARE(dato("FOJAS"), QStringLiteral("9"));
        QCOMPARE(dato("AATDC"), QStringLiteral("AATDC 2"));
        QCOMPARE(dato("OFICIA"), QStringLiteral("01/02/2026"));
        QCOMPARE(TestEnv::readFile(documento(QStringLiteral("Uno"))), QByteArray("segundo"));
    }

    // Without a base folder nothing is shown and nothing lands at the root of the drive.
    void sinCarpeta() {
        Object o = fixture_->create(QStringLiteral("Halvorne.clMain"));
        o.let(QStringLiteral("UbicacionPath"), QString());
        ui::DialogScript script;
        script.answer(ui::vbOK);
        o.call(QStringLiteral("Mostrar"));
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.last().icon, int(ui::vbCritical));
        QVERIFY(!QFileInfo::exists(paths::resolve(QStringLiteral("C:\\out"))));
    }
};

QTEST_MAIN(TestHalvorneComponent)
#include "tst_HalvorneComponent.moc"
