/*
 * Gives the SGP editor tests a running program and short ways to work it. A test opens a window
 * with nuevo or abrir, which both wait until the editor has been activated, then fills the items
 * panel with tipear or agregar and reads the stored result with filas or cabecera. The
 * ShellFixture held in f_ supplies the program and the database, so it has to outlive the windows.
 */
#include "SgpFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest/QTest>

#include "sgp/Certificado_Extrazona.h"
#include "sgp/Certificado_SGP_A.h"
#include "sgp/SCO_Formulario_B.h"
#include "sgp/SgpItemsPanel.h"
#include "shell/BarraEspera.h"
#include "shell/MDI.h"
#include "shell/ModIni.h"
#include "shell/Numbering.h"
#include "shell/Windows.h"
#include "shell/frmImpresora.h"
#include "shell/frmPeticionDatos.h"
#include "ui/DialogScript.h"
#include "ui/ImageCombo.h"
#include "ui/ListView.h"
#include "ui/MsgBox.h"
#include "ui/MultiLineBox.h"

SgpFixture::SgpFixture() : f_(std::make_unique<ShellFixture>()) {
    // qFatal ends the whole run; a failed QVERIFY here would merely leave the constructor and let
    // the test go on without a program.
    if (!f_->start()) {
        qFatal("the certificates program did not start");
    }
}

// The forms are unloaded while the program behind them still exists, and f_ is released last. All
// three editors are unloaded, whichever one the test opened.
SgpFixture::~SgpFixture() {
    ui::unload<sgp::Certificado_SGP_A>();
    ui::unload<sgp::SCO_Formulario_B>();
    ui::unload<sgp::Certificado_Extrazona>();
    ui::unload<frmPeticionDatos>();
    ui::unload<frmImpresora>();
    ui::unload<BarraEspera>();
    f_.reset();
}

namespace {

// Waits in two stages: up to 10 seconds for the editor's own activada flag, which is fatal if
// missed, then up to 5 seconds for the window to become the active one, which gives just a
// warning. W must be the class that the chosen type opens, because the wait looks at the default
// instance of W.
template <class W>
W& esperarActivacion() {
    W& w = ui::defaultInstance<W>();
    const QPointer<W> abierta(&w);
    const bool activada = QTest::qWaitFor(
        [&abierta] {
            if (!abierta) {
                return true;
            }
            if (!abierta->activada()) {
                abierta->activateWindow();
            }
            return abierta->activada();
        },
        10000);
    if (!activada) {
        qFatal("the editor was not activated");
    }
    const bool active = QTest::qWaitFor(
        [&w] {
            w.activateWindow();
            // activeWindow returns a top-level window, so the comparison uses w.window() in case
            // the editor sits inside another one.
            return QApplication::activeWindow() == w.window();
        },
        5000);
    if (!active) {
        qWarning("the editor's window did not become the active one");
    }
    return w;
}

}  // namespace

template <class W>
W& SgpFixture::nuevo(int tipo, const QString& nombre) {
    // IniciarCertificado receives only the name, so the type has to be in gTipo beforehand.
    ModIni::gTipo = tipo;
    ModIni::IniciarCertificado(nombre);
    return esperarActivacion<W>();
}

template <class W>
W& SgpFixture::abrir(int tipo, const QString& numero) {
    ModIni::gTipo = tipo;
    shell::abrirEditor(tipo, true, numero, QString());
    return esperarActivacion<W>();
}

// The template bodies live in this source file, so other files can link only to the instances
// listed here. A further editor class needs its own nuevo and abrir lines.
template sgp::Certificado_SGP_A& SgpFixture::nuevo<sgp::Certificado_SGP_A>(int, const QString&);
template sgp::SCO_Formulario_B& SgpFixture::nuevo<sgp::SCO_Formulario_B>(int, const QString&);
template sgp::Certificado_Extrazona& SgpFixture::nuevo<sgp::Certificado_Extrazona>(int,
                                                                                   const QString&);
template sgp::Certificado_SGP_A& SgpFixture::abrir<sgp::Certificado_SGP_A>(int, const QString&);
template sgp::SCO_Formulario_B& SgpFixture::abrir<sgp::SCO_Formulario_B>(int, const QString&);
template sgp::Certificado_Extrazona& SgpFixture::abrir<sgp::Certificado_Extrazona>(int,
                                                                                   const QString&);

void SgpFixture::press(int key) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, Qt::Key(key));
    // The timer's handler is called directly, so its work is done before press returns instead of
    // at the next tick.
    f_->mdi().Timer1_Timer();
}

void SgpFixture::tipear(sgp::SgpItemsPanel& p, const QString& marcas, const QString& descripcion,
                        const QString& factura, const QString& criterio, const QString& peso,
                        const QString& unidad) {
    p.MarcaBulto->setText(marcas);
    p.Descripcion->setText(descripcion);
    p.NroFechaFac->setText(factura);
    p.CriterioOrigen->setText(criterio);
    p.Peso->setText(peso);
    p.cmbUnidades->setEditText(unidad);
    // Setting the text does not move the focus, so the validation that belongs to leaving the box
    // is called by hand.
    bool cancel = false;
    p.cmbUnidades_Validate(cancel);
}

void SgpFixture::agregar(sgp::SgpItemsPanel& p, const QString& marcas, const QString& descripcion,
                         const QString& factura, const QString& criterio, const QString& peso) {
    // The unit is left to tipear's default.
    tipear(p, marcas, descripcion, factura, criterio, peso);
    p.btnCarga->click();
}

void SgpFixture::elegir(sgp::SgpItemsPanel& p, ui::DialogScript& script, int fila) {
    p.lvDetalles->setSelectedItem(p.lvDetalles->listItem(fila));
    // The reply is queued before the double click, whose handler asks the question.
    script.answer(ui::vbYes);
    p.lvDetalles_DblClick();
}

// Reads a whole table through scalar, which yields one value: the rows are joined with line feeds
// and split again. Line breaks inside the three text columns therefore become a visible \r and \n,
// so a two-line text stays in one row. NULL becomes <null>, because joining with NULL would turn
// the whole row into NULL and group_concat would drop it.
QStringList SgpFixture::filas(const QString& tabla, const QString& numero) const {
    const QString text =
        f_->scalar(QStringLiteral("SELECT group_concat(fila, char(10)) FROM (SELECT "
                                  "ifnull(NRO_ORDEN, '<null>') || '|' || "
                                  "ifnull(replace(replace(MARCAS_NUMEROS, char(13), '\\r'), "
                                  "char(10), '\\n'), '<null>') || '|' || "
                                  "ifnull(replace(replace(DESCRIPCION, char(13), '\\r'), char(10), "
                                  "'\\n'), '<null>') || '|' || "
                                  "ifnull(CRITERIO_ORIGEN, '<null>') || '|' || "
                                  "ifnull(PESO, '<null>') || '|' || "
                                  "ifnull(replace(replace(NRO_FECHA_FAC, char(13), '\\r'), "
                                  "char(10), '\\n'), '<null>') || '|' || "
                                  "ifnull(UNIDAD, '<null>') || '|' || ifnull(PAGINA, '<null>') "
                                  "|| '|' || ifnull(GRUPO_ORDEN, '<null>') AS fila FROM %1 "
                                  "WHERE NRO_CERTIFICADO = ? ORDER BY GRUPO_ORDEN, INGRESO)")
                       .arg(tabla),
                   {numero})
            .toString();
    // Without rows group_concat gives NULL and so an empty text; splitting that would return one
    // empty entry instead of an empty list.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

QVariant SgpFixture::cabecera(const QString& tabla, const QString& columna,
                              const QString& numero) const {
    // Column and table names cannot be bound as parameters, so they are put into the text; the
    // number is bound.
    return f_->scalar(
        QStringLiteral("SELECT %1 FROM %2 WHERE NRO_CERTIFICADO = ?").arg(columna, tabla),
        {numero});
}
