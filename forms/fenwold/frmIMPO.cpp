/*
 * Prices an import shipment in dollars and shows each amount in pesos as well, using the exchange
 * rate typed by the clerk. lpCalcular validates the inputs, derives handling and stay from weight
 * bands, applies percentages, discounts and surcharges in a fixed order, and hands each amount to
 * importes, which fills a dollar label and its peso partner from the pesos_ map.
 * p_GenerarInformeImpo then builds the HTML page from the stored amounts and the total labels, and
 * only after a completed calculation. Special goods amounts and the client's name are shared
 * through ModuleState.
 */
#include "fenwold/frmIMPO.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "automation/CreateObject.h"
#include "fenwold/Global.h"
#include "fenwold/Informe.h"
#include "formkit/Controls.h"
#include "ui/Cursor.h"
#include "ui/Fonts.h"
#include "ui/MsgBox.h"
#include "ui/Twips.h"
#include "vb/Conversions.h"
#include "vb/Dates.h"
#include "vb/VbError.h"

namespace fenwold {

namespace {

// The parent owns the box. The width of 3600 suits a box alone on its line; a caller with
// something beside it sets the geometry again.
QCheckBox* opcion(QWidget* parent, const char* name, const QString& caption, int top) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    ui::setGeometryTwips(box, 240, top, 3600, 255);
    return box;
}

// A failed check: error 1, its box the warning.
[[noreturn]] void refuse(const QString& message) {
    // The throw means control does not come back to the caller, which is why lpCalcular can
    // dereference its optionals straight after a check.
    throw vb::Error(1, message);
}

// Columns of the result table, in twips. Captions 3900 wide end at 9780, before the dollars at
// 9840; dollars 975 wide end at 10815, before the pesos at 10920; those end at 11895, inside the
// client width of 12015. Moving one column means checking its neighbours.
constexpr int kCaptionLeft = 5880;
constexpr int kDollarLeft = 9840;
constexpr int kPesoLeft = 10920;

}  // namespace

// Builds the inputs on the left and the two-currency table on the right, pairing each dollar label
// with its peso label as the table is laid out. Signals are connected at the end, when all the
// controls exist.
frmIMPO::frmIMPO() {
    setObjectName(QStringLiteral("frmIMPO"));
    setCaption(QStringLiteral("Importación"));
    setClientSizeTwips(12015, 8010);

    forms::etiqueta(this, QStringLiteral("Cliente:"), 240, 270, 1095, 240);
    txtCliente = forms::caja(this, "txtCliente", 1440, 240, 3780, 285);
    cmdCliente = new QPushButton(QStringLiteral("..."), this);
    cmdCliente->setObjectName(QStringLiteral("cmdCliente"));
    ui::setGeometryTwips(cmdCliente, 5280, 240, 435, 285);
    forms::etiqueta(this, QStringLiteral("E-Mail:"), 240, 630, 1095, 240);
    txtEMAIL = forms::caja(this, "txtEMAIL", 1440, 600, 4275, 285);
    forms::etiqueta(this, QStringLiteral("Desde:"), 240, 990, 1095, 240);
    txtDesde = forms::caja(this, "txtDesde", 1440, 960, 1335, 285);
    txtDesde->setAlignment(Qt::AlignCenter);
    forms::etiqueta(this, QStringLiteral("Hasta:"), 3000, 990, 615, 240);
    txtHasta = forms::caja(this, "txtHasta", 3720, 960, 1335, 285);
    txtHasta->setAlignment(Qt::AlignCenter);
    forms::etiqueta(this, QStringLiteral("Kg. Brutos:"), 240, 1350, 1095, 240);
    txtKgBrutos = forms::caja(this, "txtKgBrutos", 1440, 1320, 1335, 285);
    txtKgBrutos->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtKgBrutos->setText(QStringLiteral("00"));
    forms::etiqueta(this, QStringLiteral("Valor cambio:"), 240, 1710, 1095, 240);
    txtPASE = forms::caja(this, "txtPASE", 1440, 1680, 1335, 285);
    txtPASE->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtPASE->setText(QStringLiteral("00"));

    chSANHUMA =
        opcion(this, "chSANHUMA", QStringLiteral("Espec. Destinadas a la sanidad Humana"), 2160);
    chMERCPEL = opcion(this, "chMERCPEL", QStringLiteral("Mercaderias peligrosas"), 2460);
    chTRANSIT = opcion(this, "chTRANSIT", QStringLiteral("Tránsito"), 2760);
    chADITRAN = opcion(this, "chADITRAN", QStringLiteral("Adición a Tránsito"), 3060);
    chFUEPLAZ = opcion(this, "chFUEPLAZ", QStringLiteral("Fuera de plazo"), 3360);
    chCOURIER = opcion(this, "chCOURIER", QStringLiteral("Couriers"), 3660);
    chkManipuleoDAP = opcion(this, "chkManipuleoDAP", QStringLiteral("Manip. DAP"), 3960);
    Chk_TomaContenido = opcion(this, "Chk_TomaContenido", QStringLiteral("Toma Contenido"), 4260);
    chkCanalRojo = opcion(this, "chkCanalRojo", QStringLiteral("Canal Rojo"), 4560);
    chkIngBrutos = opcion(this, "chkIngBrutos", QStringLiteral("Calcular Ingresos Brutos"), 4860);
    // Narrowed from the usual 3600 so that it ends at 2760 and leaves room for the percentage box
    // at 2880 on the same line.
    ui::setGeometryTwips(chkIngBrutos, 240, 4860, 2520, 255);
    txtIngBrutPorc = forms::caja(this, "txtIngBrutPorc", 2880, 4845, 615, 285);
    txtIngBrutPorc->setAlignment(Qt::AlignCenter);
    txtIngBrutPorc->setText(QStringLiteral("0"));
    forms::etiqueta(this, QStringLiteral("%"), 3555, 4875, 255, 240);
    txt_VerifCargCant = forms::caja(this, "txt_VerifCargCant", 3960, 4845, 375, 285);
    txt_VerifCargCant->setText(QStringLiteral("1"));
    txt_VerifCargCant->setVisible(false);
    cmdME = new QPushButton(QStringLiteral("Mercaderias de tratamiento especial"), this);
    cmdME->setObjectName(QStringLiteral("cmdME"));
    ui::setGeometryTwips(cmdME, 240, 5400, 3600, 375);

    QLabel* calcular = forms::etiqueta(this, QStringLiteral("Calcular [F11]"), 240, 6720, 2000, 240,
                                       "lbTeclaCalcular");
    calcular->setFont(ui::vbFont(QStringLiteral("Tahoma"), 8.25, true));
    QLabel* imprimir = forms::etiqueta(this, QStringLiteral("Imprimir [F12]"), 2400, 6720, 2000,
                                       240, "lbTeclaImprimir");
    imprimir->setFont(ui::vbFont(QStringLiteral("Tahoma"), 8.25, true));
    lbVersion = forms::etiqueta(this, QStringLiteral("Version 00.00.00"), 240, 7560, 2400, 240,
                                "lbVersion");

    QLabel* usd = etiquetaImporte("lbUSS", kDollarLeft, 240, 975, QStringLiteral("U$S"));
    usd->setAlignment(Qt::AlignCenter);
    QLabel* ars = etiquetaImporte("lbARS", kPesoLeft, 240, 975, QStringLiteral("AR$"));
    ars->setAlignment(Qt::AlignCenter);

    struct Row {
        QLabel** label;
        const char* name;
        const char* caption;
    };
    // The order here is the order on screen, and the addresses let the loop fill the members. The
    // waste-disposal row must stay third, because its fee label is placed further down by that
    // position.
    const Row rows[] = {
        {&lbDESMAN, "lbDESMAN", "Descarga y Manipuleo"},
        {&lbDESMANDAP, "lbDESMANDAP", "Manipuleo Adicional DAP"},
        {&lbDispFinRes, "lbDispFinRes", "Serv. Disp. Final Residuos (SC 1.21)"},
        {&lbESTADIA, "lbESTADIA", "Estadía"},
        {&lbTransito, "lbTransito", "Gastos Administrativos por Tránsito"},
        {&lbFPlazo, "lbFPlazo", "Gastos Administrativos por Fuera de Plazo"},
        {&lbADTran, "lbADTran", "Gastos Administrativos por adición a Tránsito"},
        {&lbCouriers, "lbCouriers", "Calculo Couriers"},
        {&lbME, "lbME", "Mercaderias de Tratamiento especial"},
        {&lbTomaContenido, "lbTomaContenido", "143 Toma de Contenido/Revision Carga Cantidad 1"},
        {&lbCanalRojo, "lbCanalRojo", "144 Serv. Verificacion Carga Cantidad 1"},
        {&lbTOTALP, "lbTOTALP", "Total"},
        {&lbIVA, "lbIVA", "Total IVA"},
        {&lbINGBRU, "lbINGBRU", "Ing. Brutos"},
        {&lbIVAEST, "lbIVAEST", "IVA Estimado"},
        {&lbTOTALG, "lbTOTALG", "TOTAL GENERAL"},
    };
    int top = 600;
    for (const Row& row : rows) {
        const QString name = QString::fromLatin1(row.name);
        // Captions are read as UTF-8 for their accents, while the names are plain ASCII. The
        // caption is named "lbl" plus the row's name, which the lookup after the loop relies on.
        QLabel* caption = forms::etiqueta(this, QString::fromUtf8(row.caption), kCaptionLeft, top,
                                          3900, 240, qPrintable(QStringLiteral("lbl") + name));
        *row.label = etiquetaImporte(row.name, kDollarLeft, top, 975);
        QLabel* peso =
            etiquetaImporte(qPrintable(name + QStringLiteral("_ARS")), kPesoLeft, top, 975);
        // importes finds the peso label through this entry, so each label given to it has to be
        // registered here.
        pesos_.insert(*row.label, peso);
        if (*row.label == lbIVAEST) {
            caption->setVisible(false);
            lbIVAEST->setVisible(false);
            peso->setVisible(false);
            continue;  // hidden: its place is not kept
        }
        // A gap before each of the two main totals: "Total" would fall at 600 + 11 * 330 = 4230
        // and goes to 4350. "TOTAL GENERAL" goes to 5460, since the hidden row before it takes no
        // space.
        if (*row.label == lbTOTALP || *row.label == lbTOTALG)
            top += 120;
        top += 330;
    }
    // The fee beside the waste-disposal caption, and the hidden administrative fee.
    ui::setGeometryTwips(findChild<QLabel*>(QStringLiteral("lbllbDispFinRes")), kCaptionLeft,
                         600 + 2 * 330, 3000, 240);
    // Sits between the shortened caption, which now ends at 8880, and the dollar column at 9840.
    // The top, 600 + 2 * 330 = 1260, is that of the third row.
    lbGastoSDFR = forms::etiqueta(this, QStringLiteral("12.00"), 8940, 600 + 2 * 330, 660, 240,
                                  "lbGastoSDFR");
    QLabel* caption8207 = forms::etiqueta(this, QStringLiteral("Gto. Adm. Disp FAA 82/07"),
                                          kCaptionLeft, 7560, 3180, 240, "lbllbGasto8207");
    caption8207->setVisible(false);
    lbGasto8207 =
        forms::etiqueta(this, QStringLiteral("12.00"), kDollarLeft, 7560, 1095, 240, "lbGasto8207");
    lbGasto8207->setVisible(false);

    connect(cmdME, &QPushButton::clicked, this, [this] { abrirEspeciales(); });
    // The inputs lpCalcular reads; one added there that affects the amounts belongs in this list
    // as well. The client and mail boxes do not change any amount and are left out.
    vigilar({txtDesde, txtHasta, txtKgBrutos, txtPASE, txtIngBrutPorc},
            {chSANHUMA, chMERCPEL, chTRANSIT, chADITRAN, chFUEPLAZ, chCOURIER, chkManipuleoDAP,
             Chk_TomaContenido, chkCanalRojo, chkIngBrutos});
}

void frmIMPO::Form_Load() {
    // The name is the one stored when a page was last generated, in this window or the export one,
    // so the clerk need not type it again.
    txtCliente->setText(state().gNombreCliente);
    cargar({txtCliente, txtDesde, txtHasta, txtKgBrutos, txtEMAIL, txtPASE});
}

void frmIMPO::calcular() {
    lpCalcular();
}

void frmIMPO::generarInforme() {
    p_GenerarInformeImpo();
}

// Shows one amount in both currencies: 10 dollars at a rate of 5 appear as 10 and 50. The peso
// figure comes from the amount itself, not from the dollar text. The label must be one registered
// in pesos_, otherwise the lookup gives a null pointer.
void frmIMPO::importes(QLabel* dolares, double valor, double cambio) {
    dolares->setText(importe(valor));
    pesos_.value(dolares)->setText(importe(cambio * valor));
}

// The order of the steps is part of the tariff: percentages of the handling charge come first,
// then the health discount, then the dangerous-goods surcharge, then the totals. Moving one
// changes the amounts. The labels are written only at the end, when nothing can be refused any
// more.
void frmIMPO::lpCalcular() {
    ui::setScreenMousePointer(ui::vbHourglass);
    try {
        ModuleState& s = state();
        s.gPorcentajeIVA = 21;
        // The percentage must be a number even when its check box is not ticked. A bad one raises
        // the standard type mismatch and so appears as a critical error, not as a request to check
        // the data.
        const std::optional<double> tasa = numeroTipeado(txtIngBrutPorc->text());
        if (!tasa)
            throw vb::Error::standard(vb::kTypeMismatch);
        s.gPorcentajeIngBrutos = *tasa;
        // Several of these are assigned only when a tariff code exists or a box is ticked;
        // clearing them keeps amounts of the previous estimate out of this one.
        mDescargaManipuleo = mEstadia = mTransito = mFueraPlazo = mAdicionTransito = mCouriers =
            mDispFinalResiduos = 0;

        if (!vb::IsDate(txtDesde->text()))
            refuse(QStringLiteral("El campo FECHA DESDE debe tener un valor válido"));
        if (!vb::IsDate(txtHasta->text()))
            refuse(QStringLiteral("El campo FECHA HASTA debe tener un valor válido"));
        const std::optional<double> peso = numeroTipeado(txtKgBrutos->text());
        if (!peso)
            refuse(QStringLiteral("El campo KG Brutos debe ser númerico"));
        const std::optional<double> pase = numeroTipeado(txtPASE->text());
        if (!pase)
            refuse(QStringLiteral("El campo Valor Cambio ser númerico"));
        const double cambio = *pase;
        const QDateTime desde = vb::CDate(txtDesde->text());
        const QDateTime hasta = vb::CDate(txtHasta->text());
        // Compares days without times, so a stay that begins and ends on the same date is
        // accepted.
        if (hasta.date() < desde.date())
            refuse(QStringLiteral("FECHA DESDE debe ser menor o igual a FECHA HASTA"));
        const double dias = static_cast<double>(diasEntre(desde, hasta));
        // Converts pesos to dollars. A rate of 0 raises the division error here instead of
        // producing an infinite amount; as the fee of 12 further down always passes through it, no
        // calculation completes with that rate.
        const auto dividir = [cambio](double a) {
            if (cambio == 0)
                throw vb::Error::standard(vb::kDivisionByZero);
            return a / cambio;
        };

        const std::optional<double> descarga = banda(QStringLiteral("DMKGIMPO"), *peso);
        if (!descarga)
            refuse(QStringLiteral(
                "No se encontro relación entre el Peso ingresado y la tabla de Valores"));
        // Rounded at once, because the percentages below, the discount and the surcharge all start
        // from this figure.
        mDescargaManipuleo = redondear(*descarga);
        // The tariff value is in pesos, unlike the others: 1200 at a rate of 100 becomes 12
        // dollars. Without the code the charge stays at 0.
        if (const auto residuos = codigo(QStringLiteral("018")))
            mDispFinalResiduos = redondear(dividir(*residuos));
        // A percentage of the handling charge as it stands now, before discount and surcharge: 15
        // percent of 200 gives 30. An unticked box or a missing code gives 0.
        const auto porcentaje = [this](QCheckBox* box, const char* code) {
            if (!box->isChecked())
                return 0.0;
            const auto p = codigo(QString::fromLatin1(code));
            return p ? *p * mDescargaManipuleo / 100 : 0.0;
        };
        mCanalRojo = porcentaje(chkCanalRojo, "019");
        mManipuleoDAP = porcentaje(chkManipuleoDAP, "020");
        mTomaContenido = porcentaje(Chk_TomaContenido, "021");
        const std::optional<double> estadia = banda(QStringLiteral("ESTKGIMPO"), *peso);
        if (!estadia)
            refuse(QStringLiteral(
                "No se encontro relación entre el Peso ingresado y la tabla de Valores"));
        // All the days are charged from the first, with no free period as in the export estimate,
        // so a weight without a band is refused whatever the length of the stay.
        mEstadia = redondear(*estadia * dias);
        // The discount applies to stays of more than 0 and fewer than 31 days: 30 qualifies, 31
        // does not. It lowers handling and stay separately, and without its tariff code nothing
        // changes.
        if (chSANHUMA->isChecked() && dias > 0 && dias < 31) {
            if (const auto p = codigo(QStringLiteral("009"))) {
                mDescargaManipuleo -= mf_CalcularPorcentaje(mDescargaManipuleo, *p);
                mEstadia -= mf_CalcularPorcentaje(mEstadia, *p);
            }
        }
        // Works on amounts the health discount may already have lowered, so with both boxes ticked
        // the surcharge is taken on the reduced figures.
        if (chMERCPEL->isChecked()) {
            if (const auto p = codigo(QStringLiteral("010"))) {
                const auto recargo = [&p](double base) {
                    // Each surcharge is kept between 20 and 120 dollars: a computed 5 becomes 20,
                    // 60 stays, 300 becomes 120. Handling and stay are limited separately, so
                    // together they add between 40 and 240.
                    return std::clamp(mf_CalcularPorcentaje(base, *p), 20.0, 120.0);
                };
                mDescargaManipuleo += recargo(mDescargaManipuleo);
                mEstadia += recargo(mEstadia);
            }
        }
        // The tariff value is taken as it is, with no percentage or weight; a missing code counts
        // as 0.
        const auto fijo = [](QCheckBox* box, const char* code) {
            return box->isChecked() ? codigo(QString::fromLatin1(code)).value_or(0) : 0.0;
        };
        mTransito = fijo(chTRANSIT, "011");
        mFueraPlazo = fijo(chFUEPLAZ, "012");
        mAdicionTransito = fijo(chADITRAN, "013");
        if (chCOURIER->isChecked()) {
            // One rate serves both days and kilos: 2 with 3 days and 10 kg gives 6 + 20 = 26.
            if (const auto r = codigo(QStringLiteral("014")))
                mCouriers = *r * dias + *r * *peso;
        }
        const double especiales = s.gFolletosRevistas + s.gInfoEconomica + s.gPrensaExtranjera;
        const double total = mDescargaManipuleo + mDispFinalResiduos + mEstadia + mTransito +
                             mFueraPlazo + mAdicionTransito + mCouriers + mCanalRojo +
                             mManipuleoDAP + mTomaContenido + especiales;
        // The minimum is tested on stay plus handling after discount and surcharge, converted to
        // pesos: at a rate of 10, a sum of 10 gives 100 and is not enough, while 11 gives 110 and
        // is. Once passed, the tax is taken on the whole total, not on this sum.
        const double umbral = redondear(mEstadia + mDescargaManipuleo);
        double ingBrutos = 0;
        if (chkIngBrutos->isChecked() && cambio * umbral > 100)
            ingBrutos = mf_CalcularPorcentaje(total, s.gPorcentajeIngBrutos);
        const QString gasto8207 = vb::CStr(redondear(dividir(12)));
        const double iva = mf_CalcularPorcentaje(total, s.gPorcentajeIVA);
        // Each part is rounded before adding, so the grand total is a sum of rounded figures and
        // not a rounded sum.
        const double general = redondear(total) + redondear(ingBrutos) + redondear(iva);

        importes(lbDESMAN, mDescargaManipuleo, cambio);
        importes(lbDESMANDAP, mManipuleoDAP, cambio);
        importes(lbDispFinRes, mDispFinalResiduos, cambio);
        // The same fee again, in dollars only, beside its caption.
        lbGastoSDFR->setText(importe(mDispFinalResiduos));
        importes(lbESTADIA, mEstadia, cambio);
        importes(lbTransito, mTransito, cambio);
        importes(lbFPlazo, mFueraPlazo, cambio);
        importes(lbADTran, mAdicionTransito, cambio);
        importes(lbCouriers, mCouriers, cambio);
        importes(lbME, especiales, cambio);
        importes(lbTomaContenido, mTomaContenido, cambio);
        importes(lbCanalRojo, mCanalRojo, cambio);
        importes(lbTOTALP, total, cambio);
        importes(lbIVA, iva, cambio);
        importes(lbINGBRU, ingBrutos, cambio);
        importes(lbTOTALG, general, cambio);
        lbGasto8207->setText(gasto8207);
        // Set last, so a calculation that threw on the way does not reach it; the page is refused
        // without it.
        marcarCalculado();
        ui::setScreenMousePointer(ui::vbDefault);
    } catch (const vb::Error& e) {
        // Restored before either message box, so the clerk answers it with the normal pointer.
        ui::setScreenMousePointer(ui::vbDefault);
        // Number 1 comes from refuse and gets the request to check the data; type mismatch,
        // division by zero and other errors go to the critical box with their number.
        if (e.number() == 1) {
            ui::MsgBox(
                e.description() + QStringLiteral("\r\n, por favor verifique los datos ingresados."),
                ui::vbExclamation);
        } else {
            ui::MsgBox(QStringLiteral("%1 - %2\r\n\r\nSección [oFenwoldxDLL.frmIMPO.lpCalcular]")
                           .arg(e.number())
                           .arg(e.description()),
                       ui::vbCritical);
        }
    }
}

// Assembles the page in reading order from the last calculation. The goods boxes have to come
// before inicioConceptos, which opens the charge table that the later rows go into.
void frmIMPO::p_GenerarInformeImpo() {
    if (!calculado()) {
        ui::MsgBox(QStringLiteral("Antes de Generar el informe debe calcular [F11]"),
                   ui::vbInformation);
        return;
    }
    try {
        Informe informe(Informe::Importacion);
        state().gNombreCliente = txtCliente->text();
        informe.encabezado({}, txtCliente->text(), txtDesde->text(), txtHasta->text(),
                           txtKgBrutos->text());
        // The two kinds are independent: with both ticked the page gets two boxes, with neither it
        // goes straight to the table.
        if (chSANHUMA->isChecked())
            informe.tipoMercaderia(QStringLiteral("Destinadas a Sanidad Humana o veterinaria"));
        if (chMERCPEL->isChecked())
            informe.tipoMercaderia(QStringLiteral("Mercaderias peligrosas"));
        informe.inicioConceptos();
        // The page has its own order, with the stay first, and its own wording, so the captions of
        // the window are not reused. Amounts not greater than 0 leave no row.
        informe.concepto(QStringLiteral("Estadia"), mEstadia);
        informe.concepto(QStringLiteral("Descarga y Manipuleo"), mDescargaManipuleo);
        informe.concepto(QStringLiteral("Manipuleo Ad. Perd. Cond. DAP"), mManipuleoDAP);
        informe.concepto(QStringLiteral("Serv. Disp Final Residuos (SC 1.21)"), mDispFinalResiduos);
        informe.concepto(QStringLiteral("Toma de Contenido / Revision de Carga"), mTomaContenido);
        informe.concepto(QStringLiteral("Serv Verificación Carga"), mCanalRojo);
        informe.concepto(QStringLiteral("Gastos administrativos por Tránsito"), mTransito);
        informe.concepto(QStringLiteral("Gastos administrativos por Fuera de plazo"), mFueraPlazo);
        informe.concepto(QStringLiteral("Gastos administrativos por Adición a Tránsito"),
                         mAdicionTransito);
        informe.concepto(QStringLiteral("Total Couriers"), mCouriers);
        informe.especiales();
        // Taken from the dollar labels, so the page shows the same totals as the window; the third
        // one, gross income tax, is passed only for imports.
        informe.totales(lbIVA->text(), lbTOTALG->text(), lbINGBRU->text());
        informe.escribir();
        // The preview object is created on first use and kept in the member, so later pages from
        // this window use the same one. If creating it fails with a vb::Error, the page has
        // already been written.
        if (mPreview.isNothing())
            mPreview = automation::CreateObject(QStringLiteral("Sorvenna.Aplicacion"));
        informe.mostrar(mPreview, txtCliente->text(), txtEMAIL->text());
    } catch (const vb::Error& e) {
        ui::MsgBox(
            QStringLiteral("%1 - %2\r\n\r\nSeccion [oFenwoldxDLL.IMPO.p_GenerarInformeImpo] %3")
                .arg(e.number())
                .arg(e.description(), e.source()),
            ui::vbCritical);
    }
}

}  // namespace fenwold
