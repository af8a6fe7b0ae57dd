/*
 * Opens the Mercosur editors on a test database with the state they expect, fills them in and
 * reads back the rows they saved. The constructor connects the program to db_, abrir sets the
 * globals and boxes and waits until the editor is active, tipear and elegir then work on that open
 * editor, and filas and normas query its tables. The destructor unloads the windows and waits for
 * their deletion; its body runs before db_ is destroyed, so the windows go while the database
 * object still exists.
 */
#include "MercosurFixture.h"

#include <algorithm>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QtTest/QTest>

#include "mercosur/Certificados.h"
#include "mercosur/CertificadosComercio.h"
#include "shell/BarraEspera.h"
#include "shell/ModIni.h"
#include "shell/frmPeticionDatos.h"
#include "ui/ImageCombo.h"
#include "ui/ListView.h"
#include "ui/MsgBox.h"
#include "ui/MultiLineBox.h"

// Types without a case of their own, 11 for example, fall to the default and get the chamber's
// title for Chile.
QString titulo(int tipo) {
    switch (tipo) {
        case 1:
            return QStringLiteral("Certificado de Origen del Mercosur");
        case 2:
            return QStringLiteral("Certificado de Origen de la República de Bolivia");
        case 3:
            return QStringLiteral("Certificado de Origen de la República de Chile");
        case 9:
            return QStringLiteral("Cámara de Comercio - Certificado de Origen Mercosur");
        case 10:
            return QStringLiteral(
                "Cámara de Comercio - Certificado de Origen República de Bolivia");
        default:
            return QStringLiteral("Cámara de Comercio - Certificado de Origen República de Chile");
    }
}

// Types 1 and 9 name the code column NCM, the others NALADISA. The runs of blanks are part of the
// label's text, so changing them moves the headings.
QString encabezadoItems(int tipo) {
    return tipo == 1 || tipo == 9
               ? QStringLiteral(
                     "        (A)                   NCM                           "
                     "                       (B)                                      "
                     "       o Cantidad              en U$S")
               : QStringLiteral(
                     "        (A)               NALADISA                            "
                     "                 (B)                                             "
                     "o Cantidad              en U$S");
}

MercosurFixture::MercosurFixture() {
    db_.connectProgram();
}

namespace {

template <class W>
QPointer<QWidget> descargar() {
    // The pointer is taken before the unload because a QPointer turns null when its widget is
    // destroyed. A window that was not loaded gives null at once and so counts as gone.
    QPointer<QWidget> window(ui::isLoaded<W>() ? &ui::defaultInstance<W>() : nullptr);
    ui::unload<W>();
    return window;
}

}  // namespace

MercosurFixture::~MercosurFixture() {
    // The next test starts once these windows are gone, not only hidden.
    const QList<QPointer<QWidget>> windows = {
        descargar<mercosur::Certificados>(), descargar<mercosur::CertificadosComercio>(),
        descargar<frmPeticionDatos>(), descargar<BarraEspera>()};
    // qWaitFor keeps processing events, which a deferred deletion needs in order to happen. After
    // 10 seconds qFatal ends the whole run, so no later test starts beside a leftover window.
    if (!QTest::qWaitFor(
            [&windows] {
                return std::none_of(windows.begin(), windows.end(),
                                    [](const QPointer<QWidget>& w) { return !w.isNull(); });
            },
            10000)) {
        qFatal("the editor windows were not destroyed");
    }
}

template <class W>
W& MercosurFixture::abrir(int tipo, const QString& numero, bool guardado, const QString& nombre) {
    // The globals and the boxes are filled before Show, since the editor reads them while it
    // activates.
    ModIni::gTipo = tipo;
    W& w = ui::defaultInstance<W>();
    w.lblTitulo->setText(titulo(tipo));
    w.labTitDen->setText(encabezadoItems(tipo));
    if (guardado) {
        w.setCampoTag(0, numero);
        w.setCampoTexto(0, numero);
    } else {
        // A new certificate passes its number through the global and leaves the Tag empty; the box
        // then holds the name instead of the number.
        ModIni::gNroCertificado = numero;
        w.setCampoTag(0, QString());
        w.setCampoTexto(0, nombre);
    }
    // An editor whose certificate cannot be loaded closes itself while it activates.
    const QPointer<W> abierta(&w);
    w.Show();
    if (!QTest::qWaitFor(
            [&abierta] {
                // Focus has to be inside the editor as well; with no focus widget isAncestorOf is
                // false and the wait goes on.
                return !abierta || (abierta->activada() && abierta->isActiveWindow() &&
                                    abierta->isAncestorOf(QApplication::focusWidget()));
            },
            10000)) {
        qFatal("the editor was not activated");
    }
    return w;
}

// The body of abrir lives in this source file, so each editor type the tests open needs an
// explicit instantiation here, or the link fails.
template mercosur::Certificados& MercosurFixture::abrir<mercosur::Certificados>(int, const QString&,
                                                                                bool,
                                                                                const QString&);
template mercosur::CertificadosComercio& MercosurFixture::abrir<mercosur::CertificadosComercio>(
    int, const QString&, bool, const QString&);

void MercosurFixture::tipear(mercosur::EditorMercosur& w, const QString& codigo,
                             const QString& texto, const QString& peso, const QString& unidad,
                             const QString& valor) {
    w.NCM->setText(codigo);
    w.Denominacion->setText(texto);
    w.Peso->setText(peso);
    w.cmbUnidades->setEditText(unidad);
    bool cancel = false;
    // The validation is called by hand, after the unit's name is in the box and before the value
    // is typed. Its verdict in cancel is not looked at.
    w.cmbUnidades_Validate(cancel);
    w.Valor->setText(valor);
}

void MercosurFixture::elegir(mercosur::EditorMercosur& w, ui::DialogScript& script, int fila) {
    w.lvDetalles->setSelectedItem(w.lvDetalles->listItem(fila));
    // The answer is queued before the double click because the question is asked inside that call.
    script.answer(ui::vbYes);
    w.lvDetalles_DblClick();
}

QStringList MercosurFixture::filas(const QString& numero) {
    // Ordering by GRUPO_ORDEN first keeps an item's rows together even when one was added later;
    // INGRESO orders the rows inside a group.
    return db_.rows(QStringLiteral("SELECT NRO_ORDEN, CODIGOS, DENOMINACION, PESO, VALOR, UNIDAD, "
                                   "PAGINA, GRUPO_ORDEN FROM DETALLE_DENOMINACION WHERE "
                                   "NRO_CERTIFICADO = ? ORDER BY GRUPO_ORDEN, INGRESO"),
                    {numero});
}

QStringList MercosurFixture::normas(const QString& numero) {
    return db_.rows(QStringLiteral("SELECT NRO_ORDEN, DESCRIPCION, PAGINA FROM DETALLE_NORMAS "
                                   "WHERE NRO_CERTIFICADO = ? ORDER BY INGRESO"),
                    {numero});
}
