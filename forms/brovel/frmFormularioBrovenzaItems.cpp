/*
 * Builds and runs a small modal dialog for one package item, with six text boxes and two buttons.
 * ShowNew or ShowEdit fills the boxes and then blocks in the modal Show. Leaving a number box
 * rewrites its text in normal form, and accepting repeats that step, emits the values and closes
 * the window. Cancel and Escape close it without emitting, so the caller's item stays as it was.
 */
#include "brovel/frmFormularioBrovenzaItems.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "brovel/modFunciones.h"
#include "ui/ControlEvents.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"
#include "vb/Conversions.h"
#include "vb/Format.h"
#include "vb/Locale.h"
#include "vb/VbError.h"

namespace brovel {

namespace {

// At least one digit before the decimal separator and two after it: 0 shows two zero decimals, and
// 2.5 is padded to two.
const QString kWeight = QStringLiteral("##0.00");

// Infinity and NaN also become 0, so neither can get into a box or the emitted values.
double finiteOrZero(double value) {
    return std::isfinite(value) ? value : 0.0;
}

// A number beyond a double's range (an exponent of hundreds typed into the box) reads as 0
// rather than failing the box.
template <class F>
double orZero(F&& read) {
    try {
        return finiteOrZero(read());
    } catch (const vb::Error&) {
        return 0.0;
    }
}

// The whole trimmed text has to be numeric, unlike the quantity, which takes a leading number:
// "12kg" weighs 0 here but counts as 12 in normalizedQuantity.
double weightOf(const QString& text) {
    const QString trimmed = text.trimmed();
    return vb::IsNumeric(trimmed) ? orZero([&] { return vb::CDbl(trimmed); }) : 0.0;
}

}  // namespace

frmFormularioBrovenzaItems::frmFormularioBrovenzaItems() {
    setObjectName(QStringLiteral("frmFormularioBrovenzaItems"));
    setCaption(QStringLiteral("Detalle"));
    setBorderStyle(FixedDialog);
    setMinMaxButtons(false, false);
    setKeyPreview(true);
    setStartUpPosition(CenterScreen);
    setClientSizeTwips(5400, 3600);

    auto* frame = new QGroupBox(QStringLiteral("Detalle"), this);
    ui::setGeometryTwips(frame, 120, 60, 5160, 2820);
    // Each row carries the address of the member pointer it fills, so the loop below both creates
    // the box and stores it in its field.
    struct Box {
        QLineEdit** box;
        const char* name;
        const char* label;
        int maxLength;
        bool right;
    };
    const Box boxes[] = {
        {&txtCantidad, "txtCantidad", "Cantidad:", 7, true},
        {&txtTipoBulto, "txtTipoBulto", "Tipo bulto:", 8, false},
        {&txtMarca, "txtMarca", "Marca:", 13, false},
        {&txtContenido, "txtContenido", "Contenido:", 24, false},
        {&txtBruto, "txtBruto", "Peso bruto:", 10, true},
        {&txtNeto, "txtNeto", "Peso neto:", 10, true},
    };
    const QFont courier(QStringLiteral("Courier New"), 8);
    // Rows are 405 twips apart: the sixth starts at 300 + 5 * 405 = 2325 and ends at 2640, inside
    // the 2820 of the frame.
    int top = 300;
    for (const Box& b : boxes) {
        auto* label = new QLabel(QString::fromUtf8(b.label), frame);
        ui::setGeometryTwips(label, 180, top + 40, 1300, 285);
        auto* box = new QLineEdit(frame);
        box->setObjectName(QLatin1String(b.name));
        box->setFont(courier);
        box->setMaxLength(b.maxLength);
        box->setAlignment(b.right ? Qt::AlignRight : Qt::AlignLeft);
        // Only the 24-character box reaches the wide size.
        ui::setGeometryTwips(box, 1560, top, b.maxLength >= 24 ? 3400 : 1800, 315);
        *b.box = box;
        ui::ControlEvents* events = ui::events(box);
        const bool numeric = b.right;
        // The point key becomes the locale's decimal separator, so it works as a decimal key under
        // a comma locale too. The flag is captured by value because the table of boxes is gone
        // once the constructor ends.
        connect(events, &ui::ControlEvents::KeyPress, this, [numeric](int& keyAscii) {
            if (numeric && keyAscii == '.')
                keyAscii = vb::decimalSeparator().unicode();
            enterAsTab(keyAscii);
        });
        connect(events, &ui::ControlEvents::GotFocus, this, [box] {
            selectAllText(box);
            paintFocus(box, true);
        });
        connect(events, &ui::ControlEvents::LostFocus, this, [this, box] {
            normalize(box);
            paintFocus(box, false);
        });
        top += 405;
    }
    cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    QFont bold = cmdAceptar->font();
    bold.setBold(true);
    cmdAceptar->setFont(bold);
    ui::setGeometryTwips(cmdAceptar, 2760, 3000, 1200, 435);
    cmdCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    ui::setGeometryTwips(cmdCancelar, 4080, 3000, 1200, 435);
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { accept(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { Unload(); });
    // Enter on the focused button accepts; clearing the key code marks the key as used up.
    connect(ui::events(cmdAceptar), &ui::ControlEvents::KeyDown, this, [this](int& keyCode, int) {
        if (keyCode == ui::vbKeyReturn) {
            keyCode = 0;
            accept();
        }
    });
}

QString frmFormularioBrovenzaItems::normalizedQuantity(const QString& text) {
    return vb::CStr(orZero([&] { return vb::Val(text.trimmed()); }));
}

QString frmFormularioBrovenzaItems::normalizedWeight(const QString& text) {
    return vb::Format(weightOf(text), kWeight);
}

// Boxes are told apart by pointer; the three text boxes pass through unchanged.
void frmFormularioBrovenzaItems::normalize(QLineEdit* box) {
    if (box == txtCantidad)
        box->setText(normalizedQuantity(box->text()));
    else if (box == txtBruto || box == txtNeto)
        box->setText(normalizedWeight(box->text()));
}

// Index -1 marks a new item. The three text boxes are not reset, so this relies on a freshly
// created dialog.
void frmFormularioBrovenzaItems::ShowNew() {
    index_ = -1;
    txtCantidad->setText(QStringLiteral("0"));
    txtBruto->setText(vb::Format(0.0, kWeight));
    txtNeto->setText(vb::Format(0.0, kWeight));
    Show(ui::vbModal);
}

// The index is only stored and handed back with the accepted values, so the receiver knows which
// item to replace. The boxes must be filled before Show, which does not return until the window
// closes.
void frmFormularioBrovenzaItems::ShowEdit(double pCantidad, const QString& pTipoBulto,
                                          const QString& pMarca, const QString& pContenido,
                                          double pBruto, double pNeto, qint32 pIndex) {
    index_ = pIndex;
    txtCantidad->setText(vb::CStr(pCantidad));
    txtTipoBulto->setText(pTipoBulto);
    txtMarca->setText(pMarca);
    txtContenido->setText(pContenido);
    txtBruto->setText(vb::Format(pBruto, kWeight));
    txtNeto->setText(vb::Format(pNeto, kWeight));
    Show(ui::vbModal);
}

void frmFormularioBrovenzaItems::Form_KeyDown(int& keyCode, int shift) {
    Q_UNUSED(shift);
    if (keyCode == ui::vbKeyEscape) {
        keyCode = 0;
        Unload();
    }
}

void frmFormularioBrovenzaItems::accept() {
    // The box with the focus is converted as if it were left first.
    for (QLineEdit* box : {txtCantidad, txtBruto, txtNeto})
        normalize(box);
    // The quantity can go through weightOf because normalize has just turned its text into a
    // complete number. The signal goes out before Unload, so the receiver has the values by the
    // time the modal Show returns.
    Q_EMIT OnAceptar(weightOf(txtCantidad->text()), txtTipoBulto->text().trimmed(),
                     txtMarca->text().trimmed(), txtContenido->text().trimmed(),
                     weightOf(txtBruto->text()), weightOf(txtNeto->text()), index_);
    Unload();
}

}  // namespace brovel
