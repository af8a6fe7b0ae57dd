/*
 * Prices an export shipment from two dates, a gross weight and the ticked fees, then turns the
 * result into an HTML page for preview and mail. p_Calcular checks the inputs, looks tariffs up by
 * code or weight band, keeps the amounts in members and writes them to the result labels.
 * p_GenerarInforme needs a finished calculation: it takes the single charges from those members
 * and the tax and grand total from the labels. Special goods amounts come from the shared
 * ModuleState. Failures travel as vb::Error and end in a message box.
 */
#include "fenwold/frmEXPO.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "fenwold/Global.h"
#include "fenwold/Informe.h"
#include "formkit/Controls.h"
#include "ui/Cursor.h"
#include "ui/Fonts.h"
#include "ui/MsgBox.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"
#include "vb/Dates.h"
#include "vb/VbError.h"

namespace fenwold {

namespace {

// Builds one fee check box inside the given parent, which owns it; the position is in twips
// relative to that parent, so inside the options group the tops start again from its own edge.
QCheckBox* gasto(QWidget* parent, const char* name, const QString& caption, int top) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    ui::setGeometryTwips(box, 120, top, 3855, 255);
    return box;
}

}  // namespace

// Builds the controls in code: inputs on the left, results on the right. The signals and event
// filters are connected last, once every control they name exists.
frmEXPO::frmEXPO() {
    setObjectName(QStringLiteral("frmEXPO"));
    setCaption(QStringLiteral("Exportación"));
    setClientSizeTwips(9000, 6000);

    forms::etiqueta(this, QStringLiteral("Cliente:"), 240, 270, 1335, 240);
    txtCliente = forms::caja(this, "txtCliente", 1680, 240, 2460, 285);
    cmdCliente = new QPushButton(QStringLiteral("..."), this);
    cmdCliente->setObjectName(QStringLiteral("cmdCliente"));
    ui::setGeometryTwips(cmdCliente, 4200, 240, 375, 285);
    forms::etiqueta(this, QStringLiteral("E - Mail"), 240, 630, 1335, 240);
    txtEMAIL = forms::caja(this, "txtEMAIL", 1680, 600, 2895, 285);
    forms::etiqueta(this, QStringLiteral("Día de Entrada:"), 240, 990, 1335, 240);
    txtEntrada = forms::caja(this, "txtEntrada", 1680, 960, 1215, 285);
    txtEntrada->setAlignment(Qt::AlignCenter);
    forms::etiqueta(this, QStringLiteral("Día de Salida:"), 240, 1350, 1335, 240);
    txtSalida = forms::caja(this, "txtSalida", 1680, 1320, 1215, 285);
    txtSalida->setAlignment(Qt::AlignCenter);
    forms::etiqueta(this, QStringLiteral("Total Kg Brutos:"), 240, 1710, 1335, 240);
    txtKGBrutos = forms::caja(this, "txtKGBrutos", 1680, 1680, 1215, 285);
    txtKGBrutos->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtKGBrutos->setText(QStringLiteral("00.00"));

    auto* opciones = new QGroupBox(QStringLiteral("Opciones"), this);
    opciones->setObjectName(QStringLiteral("fraOpciones"));
    ui::setGeometryTwips(opciones, 240, 2160, 4335, 1335);
    chGAReingreso = gasto(opciones, "chGAReingreso",
                          QStringLiteral("Gastos administrativos de reingreso"), 300);
    chGAfueraplazo = gasto(opciones, "chGAfueraplazo",
                           QStringLiteral("Gastos administrativos x fuera de plazo"), 630);
    chGATransferencia = gasto(opciones, "chGATransferencia",
                              QStringLiteral("Gastos administrativos de transferencia"), 960);
    Command1 = new QPushButton(QStringLiteral("Mercaderias con Tratamiento especial"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    ui::setGeometryTwips(Command1, 240, 3660, 4335, 375);

    QLabel* calcular = forms::etiqueta(this, QStringLiteral("Calcular [F11]"), 240, 4800, 2000, 240,
                                       "lbTeclaCalcular");
    calcular->setFont(ui::vbFont(QStringLiteral("Tahoma"), 8.25, true));
    QLabel* ver = forms::etiqueta(this, QStringLiteral(" Ver e Imprimir [F12]"), 2280, 4800, 2300,
                                  240, "lbTeclaImprimir");
    ver->setFont(ui::vbFont(QStringLiteral("Tahoma"), 8.25, true));
    lbVersion = forms::etiqueta(this, QStringLiteral("Versión 00.00.00"), 240, 5580, 2400, 240,
                                "lbVersion");

    auto* resultado = new QGroupBox(QStringLiteral("Resultado"), this);
    resultado->setObjectName(QStringLiteral("fraResultado"));
    ui::setGeometryTwips(resultado, 4800, 120, 4080, 4560);
    struct Row {
        QLabel** label;
        const char* name;
        const char* caption;
    };
    // Each row holds the address of a label member, so the loop below can create the label and
    // store it in the right member. A new result needs a row here as well as a member.
    const Row rows[] = {
        {&lbGastosAdm, "lbGastosAdm", "Gastos administrativos USD"},
        {&lbGastosPesaje, "lbGastosPesaje", "Gastos por pesaje USD"},
        {&lbEstadia, "lbEstadia", "Estadia USD"},
        {&lbGAReingeso, "lbGAReingeso", "Gastos administrativos de reingreso USD"},
        {&lbGAplazo, "lbGAplazo", "Gastos administrativos x fuera de plazo USD"},
        {&lbGATransf, "lbGATransf", "Gastos administrativos de transferencia USD"},
        {&lbGastosME, "lbGastosME", "Mercaderias de tratamiento especial USD"},
        {&lbTOTALPARC, "lbTOTALPARC", "Total"},
        {&lbTOTALIVA, "lbTOTALIVA", "IVA"},
        {&lbTotalGeneral, "lbTotalGeneral", "Total General"},
    };
    int top = 300;
    for (const Row& row : rows) {
        // Sets the totals apart from the charges: seven rows of 405 from 300 lead to 3135, and the
        // extra 150 puts "Total" at 3285. The last row then ends at 4485, just inside the frame's
        // height of 4560.
        if (row.label == &lbTOTALPARC)
            top += 150;
        QLabel* caption =
            forms::etiqueta(resultado, QString::fromUtf8(row.caption), 120, top, 2880, 390,
                            qPrintable(QStringLiteral("lbl") + QLatin1String(row.name)));
        caption->setWordWrap(true);
        caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        QLabel* label =
            forms::etiqueta(resultado, QStringLiteral("00.00"), 3000, top, 960, 390, row.name);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setFont(ui::vbFont(QStringLiteral("Tahoma"), 8.25, true));
        *row.label = label;
        top += 405;
    }

    connect(Command1, &QPushButton::clicked, this, [this] { abrirEspeciales(); });
    // These are the inputs p_Calcular reads, so a new one that changes the amounts belongs in this
    // list too. Client and mail are left out because they only go on the page.
    vigilar({txtEntrada, txtSalida, txtKGBrutos},
            {chGAReingreso, chGAfueraplazo, chGATransferencia});
    txtEntrada->installEventFilter(this);
    txtSalida->installEventFilter(this);
}

void frmEXPO::Form_Load() {
    cargar({txtEntrada, txtSalida, txtKGBrutos, txtCliente, txtEMAIL});
}

// The base class sees the key first and may change keyCode, which is passed by reference; Enter is
// tested on whatever it leaves. On the three fee boxes Enter moves to the next control, and
// clearing keyCode marks the key as used. Elsewhere it is left alone.
void frmEXPO::Form_KeyDown(int& keyCode, int shift) {
    EstimateWindow::Form_KeyDown(keyCode, shift);
    if (keyCode == ui::vbKeyReturn) {
        QWidget* focus = QApplication::focusWidget();
        if (focus == chGAReingreso || focus == chGAfueraplazo || focus == chGATransferencia) {
            keyCode = 0;
            focusNextChild();
        }
    }
}

// Raises the flag that silences the date check in eventFilter while the window closes. The cancel
// argument stays as it came, so the closing is not stopped here.
void frmEXPO::Form_Unload(bool& cancel) {
    Q_UNUSED(cancel);
    descargando_ = true;
}

bool frmEXPO::eventFilter(QObject* watched, QEvent* event) {
    // The date is checked when the clerk leaves the box for another control; the text and the
    // focus go where the clerk sent them. Esc takes the box away with the window, and another
    // window coming up (a message box, the preview) does not leave it: no warning then.
    if (event->type() == QEvent::FocusOut && (watched == txtEntrada || watched == txtSalida) &&
        !descargando_) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const QString text = static_cast<QLineEdit*>(watched)->text();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
            !vb::IsDate(text))
            ui::MsgBox(QStringLiteral("Fecha Invalida"), ui::vbExclamation);
    }
    // The event is passed on even after a warning, so the box still handles its loss of focus and
    // a wrong date does not trap the clerk. p_Calcular checks the dates again and is what stops
    // the calculation.
    return EstimateWindow::eventFilter(watched, event);
}

void frmEXPO::calcular() {
    p_Calcular();
}

void frmEXPO::generarInforme() {
    p_GenerarInforme();
}

// Works in three stages: check the inputs, compute the amounts, show them. Any failed check throws
// and skips the rest, so the labels are rewritten only when all the amounts are known.
void frmEXPO::p_Calcular() {
    ui::setScreenMousePointer(ui::vbHourglass);
    try {
        ModuleState& s = state();
        s.gPorcentajeIVA = 21;
        const QString calcular = QStringLiteral("CALCULAR");
        // The dates are tested before CDate converts them further down, so a bad one gets its own
        // message, with the third argument as the box title.
        if (!vb::IsDate(txtEntrada->text()))
            throw vb::Error(1, QStringLiteral("Fecha en día de Entrada incorrecta"), calcular);
        if (!vb::IsDate(txtSalida->text()))
            throw vb::Error(1, QStringLiteral("Fecha en día de Salida incorrecta"), calcular);
        const std::optional<double> tipeado = numeroTipeado(txtKGBrutos->text());
        if (!tipeado)
            throw vb::Error(1,
                            QStringLiteral("En Kilogramos Brutos debe ingresar un valor númerico"),
                            calcular);
        // The box is rewritten in the standard amount format and the weight is read back from it
        // below, so the charges and the page use the weight the clerk sees.
        txtKGBrutos->setText(importe(*tipeado));
        const QDateTime entrada = vb::CDate(txtEntrada->text());
        const QDateTime salida = vb::CDate(txtSalida->text());
        // Only the calendar days are compared, so entry and exit on the same day are accepted
        // whatever times were typed.
        if (salida.date() < entrada.date())
            throw vb::Error(
                1,
                QStringLiteral("La fecha en Día de Entrada debe ser MENOR O IGUAL a Día de Salida"),
                calcular);
        // Cleared once the inputs are valid, because the stay and weighing charges are assigned
        // only under a condition and would otherwise keep the previous estimate's amounts.
        mGastosAdm = mGastosPesaje = mEstadia = mGAReingreso = mGAFueraPlazo = mGATransferencia = 0;
        const double peso = numeroTipeado(txtKGBrutos->text()).value_or(0);
        const double dias = static_cast<double>(diasEntre(entrada, salida));
        // Up to 3 days there is no stay charge and the weight table is not consulted. From the
        // fourth day on every day counts, not just the excess: 4 days at a band value of 2 give 8.
        // A weight outside the bands is an error only in this case.
        if (dias > 3) {
            const std::optional<double> valor = banda(QStringLiteral("ESTKGEXPO"), peso);
            if (!valor)
                throw vb::Error(1,
                                QStringLiteral("No se encontro relación entre Peso ingresado y "
                                               "la tabla de Valores"),
                                QStringLiteral("Calculo de Estadia"));
            mEstadia = redondear(*valor * dias);
        }
        // A code absent from the tariff counts as 0 and raises no error; the fixed fees below
        // follow the same rule.
        mGastosAdm = codigo(QStringLiteral("004")).value_or(0);
        // Charged per kilo: a tariff of 0.5 and 100 kg give 50.
        if (const auto pesaje = codigo(QStringLiteral("005")))
            mGastosPesaje = *pesaje * peso;
        // An unticked box gives 0 without a tariff lookup.
        const auto fijo = [](QCheckBox* box, const char* code) {
            return box->isChecked() ? codigo(QString::fromLatin1(code)).value_or(0) : 0.0;
        };
        mGAReingreso = fijo(chGAReingreso, "006");
        mGAFueraPlazo = fijo(chGAfueraplazo, "007");
        mGATransferencia = fijo(chGATransferencia, "008");
        // These amounts belong to the module, not to this window, so they enter the total without
        // having a member here.
        const double especiales = s.gFolletosRevistas + s.gInfoEconomica + s.gPrensaExtranjera;
        const double total = mGastosAdm + mGastosPesaje + mEstadia + mGAReingreso + mGAFueraPlazo +
                             mGATransferencia + especiales;
        // VAT is worked out on the whole sum, special goods included.
        const double iva = mf_CalcularPorcentaje(total, s.gPorcentajeIVA);
        const double general = total + iva;
        lbGastosAdm->setText(importe(mGastosAdm));
        lbGastosPesaje->setText(importe(mGastosPesaje));
        lbEstadia->setText(importe(mEstadia));
        lbGAReingeso->setText(importe(mGAReingreso));
        lbGAplazo->setText(importe(mGAFueraPlazo));
        lbGATransf->setText(importe(mGATransferencia));
        lbGastosME->setText(importe(especiales));
        lbTOTALPARC->setText(importe(total));
        lbTOTALIVA->setText(importe(iva));
        lbTotalGeneral->setText(importe(general));
        // Reached only when nothing has thrown, and p_GenerarInforme depends on it.
        marcarCalculado();
        ui::setScreenMousePointer(ui::vbDefault);
    } catch (const vb::Error& e) {
        // The pointer is restored before the message box opens, so the clerk does not meet an
        // hourglass over it.
        ui::setScreenMousePointer(ui::vbDefault);
        // Number 1 marks the checks thrown above, shown as a plain warning; other numbers are
        // unexpected and are shown with their number and the place.
        if (e.number() == 1) {
            ui::MsgBox(e.description(), ui::vbExclamation, e.source());
        } else {
            ui::MsgBox(QStringLiteral("%1 / %2\r\n\r\nSección [FenwoldxDLL.frmEXPO.p_Calcular]")
                           .arg(e.number())
                           .arg(e.description()),
                       ui::vbCritical);
        }
    }
}

// Builds the page from top to bottom, so the order of the calls is the order of the page. It
// computes nothing itself and relies on the amounts of the last calculation.
void frmEXPO::p_GenerarInforme() {
    if (!calculado()) {
        ui::MsgBox(QStringLiteral("Antes de Generar el informe debe calcular [F11]"),
                   ui::vbInformation);
        return;
    }
    try {
        ModuleState& s = state();
        Informe informe(Informe::Exportacion);
        // Kept in the module state, where the import window picks up the client's name when it
        // loads.
        s.gNombreCliente = txtCliente->text();
        s.gEMAILCliente = txtEMAIL->text();
        informe.encabezado(QString(), txtCliente->text(), txtEntrada->text(), txtSalida->text(),
                           txtKGBrutos->text());
        // Every charge is passed without a test, since concepto leaves out those that are not
        // greater than 0.
        informe.concepto(QStringLiteral("Gastos Administrativos"), mGastosAdm);
        informe.concepto(QStringLiteral("Gastos por Pesaje"), mGastosPesaje);
        informe.concepto(QStringLiteral("Estadia"), mEstadia);
        informe.concepto(QStringLiteral("Gastos Administrativos por Reingreso"), mGAReingreso);
        informe.concepto(QStringLiteral("Gastos Administrativos por Fuera de Plazo"),
                         mGAFueraPlazo);
        informe.concepto(QStringLiteral("Gastos Administrativos por Transferencia"),
                         mGATransferencia);
        informe.especiales();
        // The totals are taken as label text, so the page repeats exactly the figures on the
        // screen.
        informe.totales(lbTOTALIVA->text(), lbTotalGeneral->text());
        informe.escribir();
        informe.mostrar(mPreview, s.gNombreCliente, s.gEMAILCliente);
    } catch (const vb::Error& e) {
        ui::MsgBox(
            QStringLiteral("%1 - %2\r\n\r\n%3").arg(e.number()).arg(e.description(), e.source()),
            ui::vbCritical);
    }
}

}  // namespace fenwold
