/*
 * Builds the export value declaration window in code, fills it from one of two stores and answers
 * its function keys. The constructor creates the controls at fixed positions and sets their typing
 * limits and tab order; Form_Load then gives the text boxes and answer lists their helpers and
 * reads the data, so it relies on the controls already being there. module().Vinculado picks the
 * store both for that read and for the save on Esc, which ties the two together. F11 and F12 print
 * straight from what the controls hold at that moment, without saving first.
 */
#include "mendrix/FrmHvalExpo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include "formkit/ClCntrl.h"
#include "formkit/Controls.h"
#include "formkit/Design.h"
#include "mendrix/Frm_OtrosElementos.h"
#include "mendrix/Mod_Main.h"
#include "mendrix/Version.h"
#include "ui/CheckBox.h"
#include "ui/Cursor.h"
#include "ui/Fonts.h"
#include "ui/MsgBox.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"
#include "vb/Constants.h"
#include "vb/VbError.h"

namespace mendrix {

namespace {

// Sizes and positions are in twips, 15 to a pixel at 96 dpi, so the client area is 636 by 494
// pixels there. The copies list ends at 8700 + 735 = 9435, close to the right edge.
constexpr int kExpoWidth = 9540;
constexpr int kExpoHeight = 7410;
// Both colours have three equal bytes, so they read the same red-first or blue-first; a colour
// with unequal bytes would depend on the order setBackColor and setForeColor expect.
constexpr quint32 kHeaderGrey = 0x808080;
constexpr quint32 kWhiteText = 0xFFFFFF;

// Draws a section heading as a filled, framed label. Vertical centring is added to whatever is
// passed, so callers give just the horizontal alignment.
QLabel* header(QWidget* parent, const QString& caption, int left, int top, int width, int height,
               Qt::Alignment alignment = Qt::AlignLeft) {
    QLabel* label = forms::etiqueta(parent, caption, left, top, width, height);
    // A label does not fill its own background unless told to, and a palette colour would then not
    // show behind the text.
    label->setAutoFillBackground(true);
    label->setFrameShape(QFrame::Box);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setWordWrap(true);
    ui::setBackColor(label, kHeaderGrey);
    ui::setForeColor(label, kWhiteText);
    return label;
}

// Captions are decoded as UTF-8 because several carry accents, such as "Resolución / Dictamen
// Nº:"; read as Latin-1, each accented letter would turn into two characters.
QLabel* expoLabel(QWidget* parent, const char* caption, int left, int top, int width,
                  int height = 195) {
    return forms::etiqueta(parent, QString::fromUtf8(caption), left, top, width, height);
}

QLineEdit* expoBox(QWidget* parent, const char* name, int left, int top, int width,
                   int height = 285) {
    return forms::caja(parent, name, left, top, width, height);
}

// Makes a closed list with a fixed set of answers. The items are decoded as Latin-1, so they have
// to stay plain ASCII.
QComboBox* expoList(QWidget* parent, const char* name, int left, int top, int width,
                    std::initializer_list<const char*> items) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    ui::setGeometryTwips(combo, left, top, width, 315);
    for (const char* item : items)
        combo->addItem(QString::fromLatin1(item));
    // Adding the first item to an empty list selects it. Going back to -1 keeps "not answered"
    // apart from the first answer; otherwise an untouched CboNivel_1 would print as PRODUCTOR.
    combo->setCurrentIndex(-1);
    return combo;
}

QCheckBox* expoCheck(QWidget* parent, const char* name, const char* caption, int left, int top,
                     int width) {
    auto* box = new QCheckBox(QString::fromUtf8(caption), parent);
    box->setObjectName(QString::fromLatin1(name));
    ui::setGeometryTwips(box, left, top, width, 195);
    return box;
}

}  // namespace

QString lf_SiNo(const QVariant& valor, qint16 modo) {
    if (modo == 1) {
        // toInt gives 0 for text that is not a number and for a null value, so kind 1 turns those
        // into "N" as well; a 2 gives "".
        const int value = valor.toInt();
        return value == 1 ? QStringLiteral("S") : value == 0 ? QStringLiteral("N") : QString();
    }
    // The case is kept: "SI" gives "S", but "si" gives "s", which does not match the "S" the
    // front's print compares with.
    const QString text = valor.toString();
    return text.isEmpty() ? QString() : text.left(1);
}

// The control pointers have no initial values in the class, so each one must be assigned here
// before another method uses it. The controls get this form as parent.
FrmHvalExpo::FrmHvalExpo() {
    setObjectName(QStringLiteral("FrmHvalExpo"));
    setKeyPreview(true);
    // The way out is Esc in Form_KeyDown, which saves first; a control box would offer an exit
    // that does not pass through that branch.
    setControlBox(false);
    setMinMaxButtons(false, false);
    setBorderStyle(FixedSingle);
    setStartUpPosition(Manual);
    setClientSizeTwips(kExpoWidth, kExpoHeight);
    setFont(ui::vbFont(QStringLiteral("Tahoma"), 8.25));

    // The title stays empty until Form_Load writes its two lines.
    LbTitulo = header(this, QString(), 420, 60, 3915, 495, Qt::AlignHCenter);
    LbTitulo->setObjectName(QStringLiteral("LbTitulo"));
    LbTitulo->setFont(ui::vbFont(QStringLiteral("Tahoma"), 9, true));
    header(this, QStringLiteral("CORRESPONDE AL AÑO / AD / TIPO / Nº REG. / DC"), 4800, 60, 4575,
           285, Qt::AlignHCenter);
    TxtCorresponde = expoBox(this, "TxtCorresponde", 4800, 360, 4575);

    header(this, QStringLiteral(" 1 - Exportador / Vendedor"), 60, 720, 4635, 285);
    LbCliente_1 = expoBox(this, "LbCliente_1", 60, 1020, 4635, 225);
    expoLabel(this, "Nivel:", 60, 1380, 450);
    // The front's print looks at the first letter alone (P, R or F) to decide which levels to
    // strike out, so the entries need different initials and a renamed one must keep its own.
    CboNivel_1 =
        expoList(this, "CboNivel_1", 540, 1320, 1755, {"PRODUCTOR", "REVENDEDOR", "FABRICANTE"});
    expoLabel(this, "Domicilio:", 60, 1695, 1200);
    LbDomicilio_1 = expoBox(this, "LbDomicilio_1", 60, 1920, 4635, 225);

    header(this, QStringLiteral(" 2 - Número y Fecha de la Factura:"), 60, 2190, 4635, 255);
    TxtNumeroFechaFactura_2 = expoBox(this, "TxtNumeroFechaFactura_2", 60, 2460, 4635);
    expoLabel(this, "Emitida en:", 60, 2805, 810);
    TxtEmitida_2 = expoBox(this, "TxtEmitida_2", 900, 2760, 3795);
    // Here too the first letter, P or C, chooses the box the front marks.
    Cbo_2 = expoList(this, "Cbo_2", 60, 3060, 1995, {"PROFORMA", "CONFIRMADA"});

    header(this, QStringLiteral(" 3 - Condición de Venta Pactada:"), 60, 3420, 4635, 285);
    LbCondicion_3 = expoBox(this, "LbCondicion_3", 60, 3720, 4635);

    header(this, QStringLiteral(" 4 - Consulta Clasificatoria"), 60, 4320, 3660, 315);
    Cbo_3 = expoList(this, "Cbo_3", 3780, 4320, 930, {"SI", "NO"});
    expoLabel(this, "Resolución / Dictamen Nº:", 30, 4725, 1935);
    TxtResol_4 = expoBox(this, "TxtResol_4", 1980, 4680, 2715);

    header(this, QStringLiteral(" 5 - Importador / Optativo:"), 4800, 720, 4575, 285);
    LbVendedor_5 = expoBox(this, "LbVendedor_5", 4800, 1020, 4575);
    expoLabel(this, "Domicilio:", 4800, 1305, 1200);
    LbDomicilio_5 = expoBox(this, "LbDomicilio_5", 4800, 1500, 4575);

    header(this, QStringLiteral(" 6 - Número / Fecha del Contrato / Venta"), 4800, 1815, 4575, 270);
    TxtNumFechVent_6 = expoBox(this, "TxtNumFechVent_6", 4800, 2100, 4575);
    expoLabel(this, "Confirmación:", 4800, 2385, 1200);
    TxtConfirm_6 = expoBox(this, "TxtConfirm_6", 4800, 2580, 4575);
    ChK_6 =
        expoCheck(this, "ChK_6", "Existe financiación bancaria a la exportación", 4800, 2940, 3615);

    header(this,
           QStringLiteral(" 7 - Nº y Fecha de cualquier resolución aduanera relativa a los "
                          "apartados: 9a y 9b"),
           4800, 3180, 4575, 465);
    TxtNroFecha_7 = expoBox(this, "TxtNroFecha_7", 4800, 3660, 4575);

    header(this, QStringLiteral(" 8 - Empaques"), 4800, 4020, 4575, 285);
    Chk01_8 = expoCheck(this, "Chk01_8", "Embarque escalonado", 4800, 4380, 2175);
    expoLabel(this, "Disposición:", 4800, 4665, 930);
    TxtDisp_8 = expoBox(this, "TxtDisp_8", 5760, 4620, 1875, 315);
    expoLabel(this, "Fecha Inicio", 7920, 4350, 1215);
    TxtFechaIni_8 = expoBox(this, "TxtFechaIni_8", 7920, 4560, 1215);
    Ch02_8 = expoCheck(this, "Ch02_8", "Embarque fraccionado", 4800, 4980, 2175);
    expoLabel(this, "Fecha fin estimada", 7920, 4950, 1395);
    TxtFechafinestimada_8 = expoBox(this, "TxtFechafinestimada_8", 7920, 5160, 1215);

    // No member keeps this separator, since nothing touches it later; the form owns it as its
    // parent.
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    ui::setGeometryTwips(line, 60, 5505, 9240, 30);

    // Each row gives the caption, the object name, the left edges of label and list, and the
    // shared top. The rows fill two lines, 5640 and 6060, with (a) above (b), and so on.
    const struct {
        const char* caption;
        const char* name;
        int labelLeft;
        int left;
        int top;
    } answers[] = {
        {"9 - (a)", "Cbo9a", 60, 600, 5640},      {"9 - (b)", "Cbo9b", 60, 600, 6060},
        {"10 - (a)", "Cbo10a", 1560, 2280, 5640}, {"10 - (b)", "Cbo10b", 1560, 2280, 6060},
        {"10 - (c)", "Cbo10c", 3240, 3960, 5640}, {"10 - (d)", "Cbo10d", 3240, 3960, 6060},
        {"10 - (e)", "Cbo10e", 4920, 5640, 5640}, {"10 - (f)", "Cbo10f", 4920, 5640, 6060},
        {"10 - (g)", "Cbo10g", 6600, 7320, 5640}};
    // Runs parallel to the table above: entry i receives the list built from row i. Changing the
    // order of one alone would put an answer under another question's caption, and it would then
    // be printed in that question's place.
    QComboBox** const lists[] = {&Cbo9a,  &Cbo9b,  &Cbo10a, &Cbo10b, &Cbo10c,
                                 &Cbo10d, &Cbo10e, &Cbo10f, &Cbo10g};
    // The 9 is the length of both arrays; a new question needs a row, a pointer and a higher
    // bound.
    for (int i = 0; i < 9; ++i) {
        // The label sits 60 twips lower to centre its 195 against the list's 315, and ends 30
        // short of the list: 600 - 60 - 30 = 510 wide for 9 - (a), 2280 - 1560 - 30 = 690 for 10 -
        // (a).
        expoLabel(this, answers[i].caption, answers[i].labelLeft, answers[i].top + 60,
                  answers[i].left - answers[i].labelLeft - 30);
        *lists[i] =
            expoList(this, answers[i].name, answers[i].left, answers[i].top, 795, {"S", "N"});
    }
    expoLabel(this, "Lugar y Fecha:", 6660, 5985, 2715);
    TxtLF = expoBox(this, "TxtLF", 6660, 6180, 2715);
    expoLabel(this, "Comisiones al Exterior:", 60, 6585, 1680);
    TxtComExt = expoBox(this, "TxtComExt", 1770, 6540, 2175);
    TxtComExt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    expoLabel(this, "Copias:", 8040, 6600, 630);
    cboCopias = new QComboBox(this);
    cboCopias->setObjectName(QStringLiteral("cboCopias"));
    // Editable, so a number above 9 can be typed; printExpoCopies reads the text and not the
    // chosen index.
    cboCopias->setEditable(true);
    ui::setGeometryTwips(cboCopias, 8700, 6540, 735, 315);
    for (int copies = 1; copies <= 9; ++copies)
        cboCopias->addItem(QString::number(copies));
    forms::lineaTeclas(this,
                       QStringLiteral("F10 [Otros Elementos] - F11 [Imprimir cara Anterior] - F12 "
                                      "[Imprimir cara Posterior]"),
                       60, 7020, 9420);

    // What the clerk types is held to what its place on the printed form holds (Courier New 8).
    const std::pair<QLineEdit*, int> limits[] = {{TxtCorresponde, 53},
                                                 {LbCliente_1, 48},
                                                 {LbDomicilio_1, 46},
                                                 {TxtNumeroFechaFactura_2, 45},
                                                 {TxtEmitida_2, 45},
                                                 {LbCondicion_3, 54},
                                                 {TxtResol_4, 34},
                                                 {LbVendedor_5, 48},
                                                 {LbDomicilio_5, 45},
                                                 {TxtNumFechVent_6, 45},
                                                 {TxtConfirm_6, 43},
                                                 {TxtNroFecha_7, 53},
                                                 {TxtDisp_8, 44},
                                                 {TxtFechaIni_8, 20},
                                                 {TxtFechafinestimada_8, 14},
                                                 {TxtLF, 61},
                                                 {TxtComExt, 15}};
    // Every text box of the form has an entry in the table; the lists, cboCopias among them, get
    // no limit here.
    for (const auto& [box, length] : limits)
        forms::limitTyping(box, length);

    // Goes down the left column, then the right one, then through the answers. TxtCorresponde
    // comes tenth although it sits at the top, because it heads the right column.
    const QList<QWidget*> order = {LbCliente_1,
                                   CboNivel_1,
                                   LbDomicilio_1,
                                   TxtNumeroFechaFactura_2,
                                   TxtEmitida_2,
                                   Cbo_2,
                                   LbCondicion_3,
                                   Cbo_3,
                                   TxtResol_4,
                                   TxtCorresponde,
                                   LbVendedor_5,
                                   LbDomicilio_5,
                                   TxtNumFechVent_6,
                                   TxtConfirm_6,
                                   ChK_6,
                                   TxtNroFecha_7,
                                   Chk01_8,
                                   TxtDisp_8,
                                   Ch02_8,
                                   TxtFechaIni_8,
                                   TxtFechafinestimada_8,
                                   Cbo9a,
                                   Cbo9b,
                                   Cbo10a,
                                   Cbo10b,
                                   Cbo10c,
                                   Cbo10d,
                                   Cbo10e,
                                   Cbo10f,
                                   Cbo10g,
                                   TxtLF,
                                   TxtComExt,
                                   cboCopias};
    // Each call places the second control right after the first, so the pairs must be made in
    // sequence, first to second and then second to third, for the chain to hold.
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
    // Connected after the list was filled and reset, so building the form does not trigger it. The
    // signal also fires when code changes the index, so a read that selects "N" empties TxtComExt.
    connect(Cbo10d, &QComboBox::currentIndexChanged, this, [this] { Cbo10d_Change(); });
}

// Links the helpers before reading the store, so helperOf can already find the helper of each
// linked list while the data is being placed.
void FrmHvalExpo::Form_Load() {
    // Holds the last stage begun, for the error message: 20 while linking, 30 for the copies, 40
    // during the read. It is declared outside the try so that the catch can see it.
    int linea = 0;
    try {
        linea = 10;
        // Pads but never cuts: 3 becomes "03", while 12 and 123 stay as they are, so version 1.2.3
        // shows as "01.02.03".
        const auto twoDigits = [](int n) { return QString::number(n).rightJustified(2, u'0'); };
        setCaption(QStringLiteral("Versión: ") + twoDigits(kVersionMajor) + u'.' +
                   twoDigits(kVersionMinor) + u'.' + twoDigits(kVersionRevision));
        LbTitulo->setText(QStringLiteral("DECLARACIÓN DE LOS ELEMENTOS") + u'\n' +
                          QStringLiteral("RELATIVOS AL VALOR DE EXPORTACIÓN"));
        move(0, 0);
        linea = 20;
        // Gives a control its helper and keeps it in Cntrl for helperOf. The form is the helper's
        // parent and so deletes it; the list just refers to it. Drop-down lists and text boxes are
        // linked through different calls, hence the cast.
        const auto link = [this](QWidget* control) {
            auto* helper = new forms::ClCntrl(forms::ClCntrl::older(), this);
            if (auto* combo = qobject_cast<QComboBox*>(control))
                helper->sLinkCBoBox(combo);
            else
                helper->sLinkText(control);
            Cntrl << helper;
        };
        for (QWidget* box : {TxtEmitida_2, TxtNumeroFechaFactura_2, TxtResol_4, TxtConfirm_6,
                             TxtNumFechVent_6, TxtNroFecha_7, TxtDisp_8, TxtFechafinestimada_8,
                             TxtFechaIni_8, TxtCorresponde, TxtLF, TxtComExt})
            link(box);
        // cboCopias is not linked, so helperOf returns null for it.
        for (QWidget* list : {CboNivel_1, Cbo_2, Cbo_3, Cbo10a, Cbo10b, Cbo10c, Cbo10d, Cbo10e,
                              Cbo10f, Cbo10g, Cbo9a, Cbo9b})
            link(list);
        for (QWidget* box :
             {LbCliente_1, LbDomicilio_1, LbVendedor_5, LbDomicilio_5, LbCondicion_3})
            link(box);
        linea = 30;
        cboCopias->setCurrentIndex(0);
        linea = 40;
        // Any value other than 1 means the stand-alone store. Form_KeyDown tests the same flag
        // again on Esc, so a change while the window is open would send the save to the other
        // store.
        if (module().Vinculado == 1)
            lp_LEERDATOSVINCULADOS();
        else
            lp_LEERDATOSNOVINCULADOS();
        ui::setScreenMousePointer(ui::vbDefault);
    } catch (const vb::Error& e) {
        // The pointer is reset before the message appears, so the clerk does not face it with an
        // hourglass. The form is not unloaded here, and exceptions other than vb::Error pass
        // through.
        ui::setScreenMousePointer(ui::vbDefault);
        ui::MsgBox(QStringLiteral("Error ") + QString::number(e.number()) + QStringLiteral(" (") +
                       e.description() + QStringLiteral("),") + vb::vbCrLf +
                       QStringLiteral("en Form_Load,") + vb::vbCrLf +
                       QStringLiteral("de Formulario FrmHvalExpo,") + vb::vbCrLf +
                       QStringLiteral("Linea:") + QString::number(linea),
                   ui::vbExclamation);
    }
}

// Searches the helpers one by one and returns null for a list that was not linked, so callers must
// allow for null.
forms::ClCntrl* FrmHvalExpo::helperOf(QComboBox* combo) const {
    for (forms::ClCntrl* helper : Cntrl)
        if (helper->vCboBox() == combo)
            return helper;
    return nullptr;
}

// Ties the commissions to answer 10 - (d). "N" empties and locks the box; "S" or no answer leaves
// it open. Going from "N" back to "S" unlocks an empty box, as the earlier amount is not kept.
void FrmHvalExpo::Cbo10d_Change() {
    if (Cbo10d->currentText() == QLatin1String("N")) {
        TxtComExt->clear();
        TxtComExt->setEnabled(false);
    } else {
        TxtComExt->setEnabled(true);
    }
}

// Each handled key sets keyCode to 0 before acting, which marks it as used, so it is not passed on
// while a dialog or a print runs. The shift state is ignored: Shift+F11 prints too.
void FrmHvalExpo::Form_KeyDown(int& keyCode, int shift) {
    Q_UNUSED(shift);
    if (keyCode == ui::vbKeyF10) {
        keyCode = 0;
        // Unloading an earlier instance first makes the modal window start afresh instead of
        // showing what was left in it.
        ui::unload<Frm_OtrosElementos>();
        ui::defaultInstance<Frm_OtrosElementos>().Show(ui::vbModal);
    } else if (keyCode == ui::vbKeyF11) {
        keyCode = 0;
        Imprimir_expA();
    } else if (keyCode == ui::vbKeyF12) {
        keyCode = 0;
        Imprimir_expB();
    } else if (keyCode == ui::vbKeyEscape) {
        keyCode = 0;
        // The save runs before the window goes, while the controls still hold their texts; both
        // saves report success as a bool. The question is put only after a failure, and answering
        // No keeps the sheet open with its contents.
        const bool saved =
            module().Vinculado == 1 ? lp_GUARDARDATOSVINCULADOS() : lp_GUARDARDATOSNOVINCULADOS();
        // The window has no close box: after a failed save the clerk may still leave.
        if (!saved && ui::MsgBox(QStringLiteral("Los datos no fueron guardados, desea continuar"),
                                 ui::vbQuestion | ui::vbYesNo) == ui::vbNo)
            return;
        Unload();
    }
}

}  // namespace mendrix
