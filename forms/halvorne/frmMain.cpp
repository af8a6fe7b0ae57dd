/*
 * Loads one document and the shared header into the boxes, and on Esc writes back what was
 * changed. The header values come from the data file through module().ini, the body from the file
 * named in gDocumento through module().manejo, so gDocumento must be set before the form loads.
 * Leer keeps a copy of what it put in the boxes, and Guardar compares against that copy. The code
 * descriptions are looked up on loading and again on Enter. Printing takes the texts from these
 * same boxes and labels.
 */
#include "halvorne/frmMain.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "automation/Value.h"
#include "formkit/ClCntrl.h"
#include "formkit/Controls.h"
#include "halvorne/modGlobal.h"
#include "ui/Fonts.h"
#include "ui/MsgBox.h"
#include "ui/MultiLineBox.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"
#include "vb/Constants.h"
#include "vb/VbError.h"

namespace halvorne {

namespace {

// The runtime's "input past end of file": what reading a document file that holds nothing
// gives.
constexpr long kInputPastEnd = 62;

QLabel* descripcion(QWidget* w, const char* name, int left, int top, int width, int height) {
    QLabel* label = forms::etiqueta(w, QString(), left, top, width, height, name);
    label->setFrameShape(QFrame::Box);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

QLineEdit* centrada(QWidget* w, const char* name, int left, int top, int width) {
    QLineEdit* box = forms::caja(w, name, left, top, width, 285);
    box->setAlignment(Qt::AlignCenter);
    return box;
}

// Every document reads the same section of the same data file, so a header value changed in one
// document shows in the others as well.
QString leer(const char* key) {
    return module()
        .ini
        .call(QStringLiteral("LeerINI"),
              {QStringLiteral("DATOS"), QString::fromLatin1(key), archivoDatos()})
        .toString();
}

// The header's keys in the order they are written, with their boxes.
constexpr const char* kClaves[] = {"SUBREG", "OFICIA", "AATDC", "FOJAS", "ADUANA"};

void guardar(const char* key, const QString& value) {
    module().ini.call(QStringLiteral("GuardarINI"),
                      {QStringLiteral("DATOS"), QString::fromLatin1(key), value, archivoDatos()});
}

}  // namespace

frmMain::frmMain() {
    setObjectName(QStringLiteral("frmMain"));
    setControlBox(false);
    setMinMaxButtons(false, false);
    setBorderStyle(FixedDialog);
    setStartUpPosition(CenterScreen);
    setKeyPreview(true);
    setClientSizeTwips(9345, 7845);
    setFont(ui::vbFont(QStringLiteral("Tahoma"), 8.25));
    setStyleSheet(QStringLiteral("halvorne--frmMain { background-color: #E0E0E0; }"));

    forms::etiqueta(this, QStringLiteral("Sub Regimen"), 120, 165, 1005, 225);
    txtSubReg = centrada(this, "txtSubReg", 1140, 120, 975);
    lbSubReg = descripcion(this, "lbSubReg", 2220, 120, 4935, 495);
    cboParcial = new QComboBox(this);
    cboParcial->setObjectName(QStringLiteral("cboParcial"));
    // Five entries, index 0 to 4; Imprimir adds one to the index to name the sheet's picture.
    for (int i = 1; i <= 5; ++i)
        cboParcial->addItem(QStringLiteral("Parcial %1").arg(i));
    ui::setGeometryTwips(cboParcial, 7680, 120, 1545, 315);

    forms::etiqueta(this, QStringLiteral("Aduana"), 120, 765, 1005, 225);
    txtAduana = centrada(this, "txtAduana", 1140, 720, 975);
    lbAduana = descripcion(this, "lbAduana", 2220, 720, 4935, 285);

    forms::etiqueta(this, QStringLiteral("Oficialización"), 120, 1125, 2055, 225);
    txtOficial = centrada(this, "txtOficial", 120, 1350, 2055);
    forms::etiqueta(this, QStringLiteral("Año / Ad. / Tipo / NºReg. / DC"), 2280, 1125, 3615, 225);
    txtAATDC = centrada(this, "txtAATDC", 2280, 1350, 3615);
    forms::etiqueta(this, QStringLiteral("Fojas"), 6000, 1125, 1155, 225);
    txtFojas = centrada(this, "txtFojas", 6000, 1350, 1155);

    txtTexto = new ui::MultiLineBox(this);
    txtTexto->setObjectName(QStringLiteral("txtTexto"));
    // Scrolling sideways: a line of the body is one line of the sheet.
    txtTexto->setWordWrap(false);
    txtTexto->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtTexto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtTexto->setFont(ui::vbFont(QStringLiteral("Courier New"), 8.25));
    ui::setGeometryTwips(txtTexto, 120, 1800, 9105, 5535);

    forms::etiqueta(this, QStringLiteral("Tamaño Fuente:"), 120, 7485, 1215, 225);
    cboFuente = new QComboBox(this);
    cboFuente->setObjectName(QStringLiteral("cboFuente"));
    // The list offers 7 to 15, but any text can be typed, which is why Imprimir checks that it is
    // a number.
    cboFuente->setEditable(true);
    for (int i = 7; i <= 15; ++i)
        cboFuente->addItem(QString::number(i));
    ui::setGeometryTwips(cboFuente, 1380, 7440, 855, 315);

    auto* Label8 = new QLabel(QStringLiteral("[F11] Imprimir - [ESC] Salir"), this);
    Label8->setObjectName(QStringLiteral("Label8"));
    Label8->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::setGeometryTwips(Label8, 2400, 7485, 6825, 255);

    // Enter moves down the header boxes in the order they are read.
    QWidget* orden[] = {txtSubReg, txtAduana, txtOficial, txtAATDC,
                        txtFojas,  txtTexto,  cboParcial, cboFuente};
    // Each call puts one widget directly behind the one before it, so the pairs must run from
    // first to last. Eight widgets take seven calls.
    for (size_t i = 1; i < std::size(orden); ++i)
        setTabOrder(orden[i - 1], orden[i]);
}

void frmMain::Form_Load() {
    // One helper for each header box, owned by the form. It sees to moving on with Enter; the body
    // box has none, so Enter there stays with the text.
    for (QLineEdit* box : {txtSubReg, txtOficial, txtAATDC, txtFojas, txtAduana}) {
        helpers_ << new forms::ClCntrl(forms::ClCntrl::older(true), this);
        helpers_.last()->sLinkText(box);
    }
    cboParcial->setCurrentIndex(0);
    // The size is set as text, not as an index, so it does not depend on where 9 stands in the
    // list.
    cboFuente->setEditText(QStringLiteral("9"));
    Leer();
}

void frmMain::Leer() {
    modGlobal& m = module();
    // Both marks are reset first, so that after a failure at any point Guardar can tell which part
    // was not loaded. A failure in the header also skips the body, and then neither is written
    // back.
    cabecera_.clear();
    cuerpoLeido_ = false;
    try {
        txtSubReg->setText(leer("SUBREG"));
        lbSubReg->setText(MostrarSubReg(txtSubReg->text()));
        txtOficial->setText(leer("OFICIA"));
        txtAATDC->setText(leer("AATDC"));
        txtFojas->setText(leer("FOJAS"));
        txtAduana->setText(leer("ADUANA"));
        lbAduana->setText(MostrarAduana(txtAduana->text()));
        // Taken from the boxes, not from the file, so a text that a box alters on entry does not
        // count as a change by the clerk. It follows all five reads: a partly read header leaves
        // the list empty.
        cabecera_ = valoresCabecera();
        m.manejo.let(QStringLiteral("Ubicacion_Archivo"), m.gDocumento);
        m.manejo.call(QStringLiteral("Abrir_Archivo"), {1});
        try {
            txtTexto->setText(m.manejo.get(QStringLiteral("LeerTodo")).toString());
        } catch (const vb::Error& e) {
            // A document saved empty (or missing, and so created empty) is an empty body.
            if (e.number() != kInputPastEnd)
                throw;
            // The empty body counts as read, so text typed into it is saved.
            txtTexto->setText(QString());
        }
        m.manejo.call(QStringLiteral("Cerrar_Archivo"));
        // Read back from the box for the same reason as the header: the comparison in Guardar then
        // sees only later edits.
        cuerpo_ = txtTexto->Text();
        cuerpoLeido_ = true;
    } catch (const vb::Error& e) {
        // The failure may have come after the file was opened, so it is closed here too.
        // cuerpoLeido_ is still false, which keeps Guardar away from the file.
        m.manejo.call(QStringLiteral("Cerrar_Archivo"));
        ui::MsgBox(QString::number(e.number()) + QStringLiteral(" - ") + e.description());
    }
}

// The order is that of kClaves, not that of the boxes on the form, where the customs office comes
// second.
QStringList frmMain::valoresCabecera() const {
    return {txtSubReg->text(), txtOficial->text(), txtAATDC->text(), txtFojas->text(),
            txtAduana->text()};
}

void frmMain::Guardar() {
    modGlobal& m = module();
    try {
        // Only differing values are written. If the copy holds "5" at index 3 and the box now says
        // "6", the loop writes "6" under kClaves[3], FOJAS, and leaves the other four keys alone.
        if (!cabecera_.isEmpty()) {
            const QStringList valores = valoresCabecera();
            for (qsizetype i = 0; i < valores.size(); ++i)
                if (valores.at(i) != cabecera_.at(i))
                    guardar(kClaves[i], valores.at(i));
        }
        // A body that could not be read is not what the file holds: writing the box back
        // would destroy it.
        if (cuerpoLeido_ && txtTexto->Text() != cuerpo_) {
            m.manejo.let(QStringLiteral("Ubicacion_Archivo"), m.gDocumento);
            // The file is created anew and the whole body written, so nothing of a longer earlier
            // text remains behind it.
            m.manejo.call(QStringLiteral("Crear_Archivo"));
            m.manejo.call(QStringLiteral("Escribir"), {txtTexto->Text()});
            m.manejo.call(QStringLiteral("Cerrar_Archivo"));
        }
    } catch (const vb::Error& e) {
        m.manejo.call(QStringLiteral("Cerrar_Archivo"));
        ui::MsgBox(QString::number(e.number()) + QStringLiteral(" - ") + e.description());
    }
}

QString frmMain::lf_ObtenerLinea(int indice) const {
    // A shorter line comes back whole. The cut affects printing only; Guardar writes the full
    // text.
    return txtTexto->line(indice).left(80);
}

void frmMain::Form_KeyDown(int& keyCode, int shift) {
    Q_UNUSED(shift);
    switch (keyCode) {
        case ui::vbKeyF11:
            keyCode = 0;
            Imprimir();
            break;
        case ui::vbKeyEscape:
            keyCode = 0;
            // Saving comes before unloading because it reads the boxes.
            Guardar();
            Unload();
            break;
        case ui::vbKeyReturn:
            // The look-up; the control helper then moves on.
            if (QApplication::focusWidget() == txtSubReg)
                lbSubReg->setText(MostrarSubReg(txtSubReg->text()));
            else if (QApplication::focusWidget() == txtAduana)
                lbAduana->setText(MostrarAduana(txtAduana->text()));
            // Unlike F11 and Esc, Enter keeps its key code, since the control helper still has to
            // act on it.
            break;
        default:
            break;
    }
}

}  // namespace halvorne
