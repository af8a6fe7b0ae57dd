/*
 * Builds the declaration window and moves its values between the controls and an INI data set,
 * following the table in claves(). Loading and saving find controls by object name, so the
 * constructor has to name each one as the table does. lpMostrar fills the controls and records in
 * cargados_ what was read and what was shown; guardarCambios compares that record with the screen
 * and the file to decide what to write. lpGuadar wraps it with the pointer and the messages.
 * module().archivoActual carries the open path from a load or save to the next F11.
 */
#include "wendrick/frmMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "formkit/ClCntrl.h"
#include "formkit/Controls.h"
#include "formkit/RecordFields.h"
#include "ini/Ini.h"
#include "ui/Cursor.h"
#include "ui/Fonts.h"
#include "ui/MsgBox.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"
#include "vb/Constants.h"
#include "vb/DoEvents.h"
#include "vb/Format.h"
#include "vb/VbError.h"
#include "wendrick/Declaraciones.h"
#include "wendrick/Version.h"
#include "wendrick/frmSEL.h"

namespace wendrick {

namespace {

// Starts from the font the label already has, so only the weight changes.
QLabel* negrita(QWidget* parent, const QString& caption, int left, int top, int width) {
    QLabel* label = forms::etiqueta(parent, caption, left, top, width, 225);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// The three groups of six or eight boxes on the left half.
void grupoPersona(QWidget* w, int top, const QString& titulo, QLineEdit** boxes,
                  const char* const* names) {
    // Both arrays need six entries, in the order name, address, postal code, telephone, fax,
    // e-mail. Positions are offsets from top: with top 450 the name box lies at 885 and the last
    // row of boxes at 1875.
    negrita(w, titulo, 120, top, 5655);
    forms::etiqueta(w, QStringLiteral("Apellido y Nombre / Razón Social"), 120, top + 240, 5655,
                    195);
    boxes[0] = forms::caja(w, names[0], 120, top + 435, 5655, 285);
    forms::etiqueta(w, QStringLiteral("Dirección"), 120, top + 735, 4455, 195);
    forms::etiqueta(w, QStringLiteral("Código Postal"), 4680, top + 735, 1095, 195);
    boxes[1] = forms::caja(w, names[1], 120, top + 930, 4455, 285);
    boxes[2] = forms::caja(w, names[2], 4680, top + 930, 1095, 285);
    forms::etiqueta(w, QStringLiteral("Teléfono"), 120, top + 1230, 1635, 195);
    forms::etiqueta(w, QStringLiteral("Fax"), 1860, top + 1230, 1635, 195);
    forms::etiqueta(w, QStringLiteral("E-Mail"), 3600, top + 1230, 2175, 195);
    boxes[3] = forms::caja(w, names[3], 120, top + 1425, 1635, 285);
    boxes[4] = forms::caja(w, names[4], 1860, top + 1425, 1635, 285);
    boxes[5] = forms::caja(w, names[5], 3600, top + 1425, 2175, 285);
}

QFrame* linea(QWidget* w, int left, int top, int width, int height) {
    auto* frame = new QFrame(w);
    // The longer side gives the direction: 5775 by 30 is drawn horizontal, 30 by 5940 vertical.
    frame->setFrameShape(width > height ? QFrame::HLine : QFrame::VLine);
    frame->setFrameShadow(QFrame::Sunken);
    ui::setGeometryTwips(frame, left, top, width, height);
    return frame;
}

}  // namespace

frmMain::frmMain() {
    setObjectName(QStringLiteral("frmMain"));
    setControlBox(false);
    setMinMaxButtons(false, false);
    setBorderStyle(FixedDialog);
    setStartUpPosition(CenterScreen);
    // Lets Form_KeyDown see F6, F11, F12 and Esc while one of the boxes has the focus.
    setKeyPreview(true);
    // A twip is 1/1440 inch. At 96 dots per inch 15 twips make a pixel, so the client area is 703
    // by 453 pixels.
    setClientSizeTwips(10545, 6795);
    setFont(ui::vbFont(QStringLiteral("Tahoma"), 8.25));
    // Qt style sheets write "::" as "--" in a class name. Naming the class keeps the background
    // off the boxes and labels inside the window.
    setStyleSheet(QStringLiteral("wendrick--frmMain { background-color: #FBFCED; }"));

    auto* titulo = new QLabel(QStringLiteral("Declaración Jurada de Embalajes de Maderas, "
                                             "Maderas de Soporte y Acomodación Res(19/02)"),
                              this);
    titulo->setObjectName(QStringLiteral("lbTitulo"));
    titulo->setStyleSheet(
        QStringLiteral("background-color: #400000; color: white; font-weight: bold;"));
    titulo->setAlignment(Qt::AlignCenter);
    ui::setGeometryTwips(titulo, 0, 0, 10545, 375);

    QLineEdit* imp[6];
    // These become the object names, which decide the key a box is stored under. The order must
    // match the boxes grupoPersona lays out: index 4 is the fax box, named IMPFax and therefore
    // kept under "1e".
    static const char* const impNames[] = {"IMPNombre",   "IMPDireccion", "IMPCP",
                                           "IMPTelefono", "IMPFax",       "IMPEmail"};
    grupoPersona(this, 450, QStringLiteral("Importador"), imp, impNames);
    IMPNombre = imp[0], IMPDireccion = imp[1], IMPCP = imp[2], IMPTelefono = imp[3],
    IMPFax = imp[4], IMPEmail = imp[5];
    linea(this, 60, 2220, 5775, 30);
    QLineEdit* dsp[6];
    static const char* const dspNames[] = {"DSPNombre",   "DSPDireccion", "DSPCP",
                                           "DSPTelefono", "DSPFax",       "DSPEmail"};
    grupoPersona(this, 2280, QStringLiteral("Despachante / Agente de Transporte Aduanero"), dsp,
                 dspNames);
    DSPNombre = dsp[0], DSPDireccion = dsp[1], DSPCP = dsp[2], DSPTelefono = dsp[3],
    DSPFax = dsp[4], DSPEmail = dsp[5];
    linea(this, 60, 4050, 5775, 30);

    negrita(this, QStringLiteral("Mercadería Importada"), 120, 4110, 5655);
    // Holds the address of the member pointer, so that the loop below can create the box and store
    // it in the right member.
    struct Mercaderia {
        QLineEdit** box;
        const char* name;
        const char* caption;
    };
    const Mercaderia merc[] = {
        {&txtDAT3A, "txtDAT3A", "Nº de transporte o conocimiento"},
        {&txtDAT3B, "txtDAT3B", "País de orígen"},
        {&txtDAT3C, "txtDAT3C", "País de procedencia"},
        {&txtDAT3D, "txtDAT3D", "Punto de ingreso"},
        {&txtDAT3E, "txtDAT3E", "Medio de transporte"},
        {&txtDAT3F, "txtDAT3F", "Mercadería importada"},
        {&txtDAT3G, "txtDAT3G", "Lugar de destino de la merc. Importada"},
        {&txtDAT3H, "txtDAT3H", "Dirección de destino"},
    };
    // Two columns, filled row by row. For i = 5 the column is the right one (left 3000) and the
    // row is 5 / 2 = 2, so top is 4350 + 2 * 495 = 5340. A label of 195 and a box of 285 take 480
    // of the 495, leaving 15 between rows.
    for (int i = 0; i < 8; ++i) {
        const int left = (i % 2 == 0) ? 120 : 3000;
        const int top = 4350 + (i / 2) * 495;
        forms::etiqueta(this, QString::fromUtf8(merc[i].caption), left, top, 2880, 195);
        *merc[i].box = forms::caja(this, merc[i].name, left, top + 195, 2775, 285);
    }

    linea(this, 5895, 420, 30, 5940);
    negrita(this, QStringLiteral("Embalajes"), 6000, 450, 1500);
    forms::etiqueta(this, QStringLiteral("Cumple con la Resolucion SAGPyA Nº685/05"), 6000, 690,
                    3345, 225);
    // The two buttons share a parent, so Qt makes them exclusive. Neither starts checked, and that
    // state is saved as "N", just like "No".
    OptRes_Si = new QRadioButton(QStringLiteral("Si"), this);
    OptRes_Si->setObjectName(QStringLiteral("OptRes_Si"));
    ui::setGeometryTwips(OptRes_Si, 9360, 660, 540, 255);
    OptRes_No = new QRadioButton(QStringLiteral("No"), this);
    OptRes_No->setObjectName(QStringLiteral("OptRes_No"));
    ui::setGeometryTwips(OptRes_No, 9900, 660, 600, 255);

    struct Embalaje {
        QLineEdit** cantidad;
        const char* cantidadName;
        QCheckBox** casilla;
        const char* casillaName;
        const char* caption;
    };
    // Each row pairs a quantity box with its check box. They are stored under separate keys, and
    // checking one does not fill or clear the other.
    const Embalaje emb[] = {
        {&EMBtxtPalletCantidad, "EMBtxtPalletCantidad", &EMBcboPallet, "EMBcboPallet",
         "Pallet o Plataforma"},
        {&EMBtxtCajonCantidad, "EMBtxtCajonCantidad", &EMBcboCaja, "EMBcboCaja", "Caja o Cajon"},
        {&EMBtxtCarretelCantidad, "EMBtxtCarretelCantidad", &EMBcboCarretel, "EMBcboCarretel",
         "Carretel o bobina"},
        {&EMBtxtBinsCantidad, "EMBtxtBinsCantidad", &EMBcboBins, "EMBcboBins", "Bins"},
        {&EMBtxtContenedorCantidad, "EMBtxtContenedorCantidad", &EMBcboContenedor,
         "EMBcboContenedor", "Contenedor"},
        {&EMBtxtSoporteCantidad, "EMBtxtSoporteCantidad", &EMBcboSoporte, "EMBcboSoporte",
         "Mad. de Sop y Acom"},
    };
    for (int i = 0; i < 6; ++i) {
        // The last row starts at 990 + 5 * 330 = 2640 and ends at 2925, just above the line at
        // 2985. A seventh row would run across it.
        const int top = 990 + i * 330;
        forms::etiqueta(this, QStringLiteral("Cantidad"), 6000, top + 30, 705, 225);
        *emb[i].cantidad = forms::caja(this, emb[i].cantidadName, 6720, top, 1215, 285);
        *emb[i].casilla = new QCheckBox(QString::fromUtf8(emb[i].caption), this);
        (*emb[i].casilla)->setObjectName(QString::fromLatin1(emb[i].casillaName));
        ui::setGeometryTwips(*emb[i].casilla, 8040, top, 2400, 285);
        (*emb[i].casilla)->installEventFilter(this);
    }
    linea(this, 5955, 2985, 4530, 30);

    forms::etiqueta(this, QStringLiteral("Nº"), 6000, 3090, 1500, 225);
    txtNA = forms::caja(this, "txtNA", 6000, 3315, 375, 285);
    txtNB = forms::caja(this, "txtNB", 6435, 3315, 375, 285);
    txtNB->setAlignment(Qt::AlignCenter);
    txtNC = forms::caja(this, "txtNC", 6870, 3315, 555, 285);
    txtNC->setAlignment(Qt::AlignCenter);
    forms::etiqueta(this, QStringLiteral("Fecha de recepción"), 6000, 3660, 1500, 225);
    txtFRDia = forms::caja(this, "txtFRDia", 6000, 3885, 375, 285, 2);
    txtFRMes = forms::caja(this, "txtFRMes", 6435, 3885, 390, 285, 2);
    txtFRAno = forms::caja(this, "txtFRAno", 6885, 3885, 510, 285, 4);
    txtFRAno->setAlignment(Qt::AlignCenter);
    forms::etiqueta(this, QStringLiteral("Fecha"), 6000, 4230, 1500, 225);
    txtFDia = forms::caja(this, "txtFDia", 6000, 4455, 375, 285, 2);
    txtFMes = forms::caja(this, "txtFMes", 6435, 4455, 375, 285, 2);
    txtFYear = forms::caja(this, "txtFYear", 6870, 4455, 510, 285, 4);
    for (QLineEdit* box : {txtFDia, txtFMes, txtFYear})
        box->setAlignment(Qt::AlignCenter);

    auto* marco = new QFrame(this);
    marco->setObjectName(QStringLiteral("Picture1"));
    marco->setFrameShape(QFrame::Box);
    ui::setGeometryTwips(marco, 7800, 3090, 2535, 1350);
    lbVER = forms::etiqueta(this, QString(), 7800, 4500, 2535, 225, "lbVER");
    lbVER->setAlignment(Qt::AlignCenter);
    linea(this, 5955, 4800, 4530, 30);

    forms::etiqueta(this, QStringLiteral("Aclaracion:"), 6000, 4890, 900, 225);
    Txt_FirmaAclaracion = forms::caja(this, "Txt_FirmaAclaracion", 6930, 4860, 2685, 285);
    forms::etiqueta(this, QStringLiteral("D.N.I. Nº"), 6000, 5235, 900, 225);
    Txt_DNINro = forms::caja(this, "Txt_DNINro", 6930, 5205, 1440, 285);

    forms::etiqueta(this, QStringLiteral("Copias:"), 6000, 5640, 600, 225);
    cboCopias = new QComboBox(this);
    cboCopias->setObjectName(QStringLiteral("cboCopias"));
    for (int i = 1; i <= 8; ++i)
        cboCopias->addItem(QString::number(i));
    ui::setGeometryTwips(cboCopias, 6600, 5595, 645, 315);
    forms::etiqueta(this, QStringLiteral("Desp. X"), 7410, 5640, 600, 225);
    txtDESPX = forms::caja(this, "txtDESPX", 8010, 5595, 435, 285);
    forms::etiqueta(this, QStringLiteral("Desp Y"), 8580, 5640, 600, 225);
    txtDESPY = forms::caja(this, "txtDESPY", 9180, 5595, 435, 285);

    auto* teclas = new QLabel(
        QStringLiteral("[F6] Seleccionar - [F11] Guardar - [F12] Imprimir - [ESC] Salir"), this);
    teclas->setObjectName(QStringLiteral("lbTeclas"));
    teclas->setStyleSheet(QStringLiteral("color: #091FB7;"));
    teclas->setAlignment(Qt::AlignCenter);
    ui::setGeometryTwips(teclas, 0, 6420, 10545, 255);

    // The tab order follows the reading order: the left half, then the right one.
    QWidget* orden[] = {IMPNombre,
                        IMPDireccion,
                        IMPCP,
                        IMPTelefono,
                        IMPFax,
                        IMPEmail,
                        DSPNombre,
                        DSPDireccion,
                        DSPCP,
                        DSPTelefono,
                        DSPFax,
                        DSPEmail,
                        txtDAT3A,
                        txtDAT3B,
                        txtDAT3C,
                        txtDAT3D,
                        txtDAT3E,
                        txtDAT3F,
                        txtDAT3G,
                        txtDAT3H,
                        OptRes_Si,
                        OptRes_No,
                        EMBtxtPalletCantidad,
                        EMBcboPallet,
                        EMBtxtCajonCantidad,
                        EMBcboCaja,
                        EMBtxtCarretelCantidad,
                        EMBcboCarretel,
                        EMBtxtBinsCantidad,
                        EMBcboBins,
                        EMBtxtContenedorCantidad,
                        EMBcboContenedor,
                        EMBtxtSoporteCantidad,
                        EMBcboSoporte,
                        txtNA,
                        txtNB,
                        txtNC,
                        txtFRDia,
                        txtFRMes,
                        txtFRAno,
                        txtFDia,
                        txtFMes,
                        txtFYear,
                        Txt_FirmaAclaracion,
                        Txt_DNINro,
                        cboCopias,
                        txtDESPX,
                        txtDESPY};
    // Each call links only one pair, so the pairs have to be set from first to last for the chain
    // to hold. A control added to the window must be entered in orden to get its place.
    for (size_t i = 1; i < std::size(orden); ++i)
        setTabOrder(orden[i - 1], orden[i]);
}

void frmMain::Form_Load() {
    // The search goes through all levels of children, so it would also find the edit field inside
    // a combo box. That field belongs to the combo and gets no helper.
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        if (qobject_cast<QComboBox*>(box->parentWidget()))
            continue;
        helpers_ << new forms::ClCntrl(forms::ClCntrl::older(true), this);
        helpers_.last()->sLinkText(box);
    }
    lbVER->setText(QStringLiteral("Version ") + QString::number(kVersionMajor) + u'.' +
                   QString::number(kVersionMinor) + u'.' + QString::number(kVersionRevision));
    const QString cfg = archivoConfiguracion();
    // The two offsets come from the settings file and are not in claves(), so F11 does not store
    // them with the data set. Passing the text through EsNumero turns anything that is not a
    // number into 0.
    txtDESPX->setText(
        vb::Format(EsNumero(LeerINI(QStringLiteral("COORD"), QStringLiteral("DESPX"), cfg))));
    txtDESPY->setText(
        vb::Format(EsNumero(LeerINI(QStringLiteral("COORD"), QStringLiteral("DESPY"), cfg))));
    // The picker is modal: this method waits here until it closes, and by then module().abierto
    // tells Form_Activate whether the window may stay.
    ui::unload<frmSEL>();
    ui::defaultInstance<frmSEL>().Show(ui::vbModal);
    // Index 3 is the fourth entry, so the window starts with 4 copies.
    cboCopias->setCurrentIndex(3);
}

void frmMain::Form_Activate() {
    // The test runs on every activation, not just the first. Reopening the picker with F6 does not
    // clear the flag in this window, so a data set opened earlier still counts.
    if (!module().abierto)
        Unload();
}

QString frmMain::valorMostrado(const Clave& c) const {
    // The control's type picks the conversion, the reverse of the one in lpMostrar. Text is
    // returned exactly as typed, without trimming, so an added space counts as a change.
    QWidget* control = findChild<QWidget*>(QString::fromLatin1(c.field));
    if (auto* box = qobject_cast<QLineEdit*>(control))
        return box->text();
    if (auto* check = qobject_cast<QCheckBox*>(control))
        return check->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
    // Reached for the one entry that is neither a text box nor a check box, the "Si" option. "No"
    // and no choice at all both give "N".
    return OptRes_Si->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
}

void frmMain::lpMostrar(const QString& archivo) {
    Declaraciones& m = module();
    // Filled in table order, one entry for each key fully handled; after an error its length tells
    // how far the load got.
    QStringList leidos;
    try {
        // Set before reading, so after a failed load F11 still saves to this file and not to the
        // one shown before.
        m.archivoActual = archivo;
        for (const Clave& c : claves()) {
            const QString valor =
                LeerINI(QStringLiteral("DATOS"), QString::fromLatin1(c.key), m.archivoActual);
            // Only an exact "S" checks a box or the option; "s", an empty text or any other value
            // clears it.
            QWidget* control = findChild<QWidget*>(QString::fromLatin1(c.field));
            if (auto* box = qobject_cast<QLineEdit*>(control))
                box->setText(valor);
            else if (auto* check = qobject_cast<QCheckBox*>(control))
                check->setChecked(valor == QLatin1String("S"));
            else if (valor == QLatin1String("S"))
                OptRes_Si->setChecked(true);
            else if (OptRes_Si->isChecked()) {
                // Clearing "Si" alone: "No" keeps the state it had.
                OptRes_Si->setAutoExclusive(false);
                // Qt ignores unchecking the checked button of an exclusive group, so exclusivity
                // has to be off for this call. It is turned back on at once, or "Si" and "No"
                // could both be checked.
                OptRes_Si->setChecked(false);
                OptRes_Si->setAutoExclusive(true);
            }
            // Comes after the control is set, so entry i belongs to key i and both sides of that
            // key are known.
            leidos << valor;
        }
    } catch (const vb::Error& e) {
        // The error ends here and the method goes on, so the record below is rebuilt after a
        // failed load too.
        ui::MsgBox(QString::number(e.number()) + QStringLiteral(" / ") + e.description() +
                       vb::vbCrLf + vb::vbCrLf + QStringLiteral("Seccion [Wendrick.lpMostrar]"),
                   ui::vbCritical);
    }
    // Boxes a failed load left as they were count as holding what the file holds: the next
    // save writes them only when the clerk types over them.
    cargados_.clear();
    // cargados_.size() is the index of the key being added. If reading failed at the sixth key,
    // leidos has 5 entries: indexes 0 to 4 take the text from the file, and the later ones take
    // what their boxes show.
    for (const Clave& c : claves()) {
        const QString mostrado = valorMostrado(c);
        cargados_.append(
            {cargados_.size() < leidos.size() ? leidos.at(cargados_.size()) : mostrado, mostrado});
    }
    // Set together with the full list: guardarCambios trusts the record only when both the path
    // and the number of entries match.
    cargadoDe_ = archivo;
    ui::setScreenMousePointer(ui::vbDefault);
}

// Works in two passes under the lock: the first only decides which keys to write, the second
// writes them. A conflict returns from the first pass, so a refused save has not touched the file.
// Errors are not handled here but passed up to lpGuadar.
frmMain::Guardado frmMain::guardarCambios(const QString& archivo) {
    const QList<Clave>& lista = claves();
    // Check and writes under one lock of the file, so that another station's save never lands
    // between them.
    const ini::FileLock cerrojo(archivo);
    // Without the lock nothing is read or written; lpGuadar shows the error and the typing stays
    // on screen.
    if (!cerrojo.locked())
        throw vb::Error(vb::kPathFileAccessError,
                        vb::standardDescription(vb::kPathFileAccessError));
    // A data set not loaded here has no known stored values: every key is written.
    const bool conocido = cargadoDe_ == archivo && cargados_.size() == lista.size();
    // Asked only for a data set loaded here. For any other path a missing file is normal, since
    // the save may be the one that creates it.
    if (conocido && !module().sistema.call(QStringLiteral("ExisteArchivo"), {archivo}).toBool())
        return Guardado::Eliminado;
    QStringList presentes;
    // Both sides are lowered before comparing, because INI keys do not depend on case: "4DIA" in
    // the file counts as "4dia" being present.
    for (const QString& k : ini::readKeys(archivo, QStringLiteral("DATOS")))
        presentes << k.toLower();
    QList<qsizetype> escribir;
    for (qsizetype i = 0; i < lista.size(); ++i) {
        const QString clave = QString::fromLatin1(lista.at(i).key);
        const QString valor = valorMostrado(lista.at(i));
        // Compared with what the box showed, not with what the file held. A check box whose stored
        // text was empty shows "N"; against the stored text it would look changed although the
        // clerk never touched it.
        const bool cambiado = !conocido || valor != cargados_.at(i).mostrado;
        // A key the file lacks (a new data set) is written as the box shows it, so that a saved
        // data set holds its 44 keys; that overwrites no one's value.
        if (!cambiado && presentes.contains(clave.toLower()))
            continue;
        if (conocido && cambiado) {
            // Another station that stored the same text changed nothing this save would lose.
            const QString ahora = LeerINI(QStringLiteral("DATOS"), clave, archivo);
            // Say the value was "10" when loaded and the clerk typed "12". If the file still has
            // "10", or already has "12", the key is written; if it has "15", the whole save is
            // refused, including the keys without a conflict.
            if (ahora != cargados_.at(i).guardado && ahora != valor)
                return Guardado::OtraEstacion;
        }
        escribir << i;
    }
    for (const qsizetype i : std::as_const(escribir)) {
        const QString valor = valorMostrado(lista.at(i));
        GuardarINI(QStringLiteral("DATOS"), QString::fromLatin1(lista.at(i).key), valor, archivo);
        // The record moves on key by key. If a later write throws, the keys already stored match
        // the file and are not taken for another station's change at the next try.
        if (conocido)
            cargados_[i] = {valor, valor};
    }
    // After a full write the screen and the file agree, so this path now counts as loaded here and
    // the next save writes only differences. If a write throws first, the old record and its path
    // stay in place.
    if (!conocido) {
        cargados_.clear();
        for (const Clave& c : lista) {
            const QString valor = valorMostrado(c);
            cargados_.append({valor, valor});
        }
        cargadoDe_ = archivo;
    }
    return Guardado::Hecho;
}

// Gives the caller no result: refusals and errors end as messages here, and only vb::Error is
// caught.
void frmMain::lpGuadar(const QString& archivo) {
    Declaraciones& m = module();
    try {
        ui::setScreenMousePointer(ui::vbHourglass);
        // Handles pending events so that the hourglass can appear before the save blocks the
        // window. The boxes are read after this call, so a keystroke handled here is still saved.
        vb::DoEvents();
        // On F11 archivo refers to this same string and nothing changes. With another path, that
        // file becomes the current one even if the save is then refused or fails.
        m.archivoActual = archivo;
        const Guardado resultado = guardarCambios(archivo);
        // Restored before the messages below, so that they do not wait under an hourglass.
        ui::setScreenMousePointer(ui::vbDefault);
        // What the clerk typed stays on screen either way, to be compared or kept elsewhere.
        if (resultado == Guardado::OtraEstacion)
            forms::warnChangedElsewhere();
        else if (resultado == Guardado::Eliminado)
            ui::MsgBox(QStringLiteral("El registro fue eliminado en otro puesto; no se guarda."),
                       ui::vbExclamation);
    } catch (const vb::Error& e) {
        ui::MsgBox(QString::number(e.number()) + QStringLiteral(" / ") + e.description() +
                       vb::vbCrLf + vb::vbCrLf + QStringLiteral("Seccion [Wendrick.lpGuardar]"),
                   ui::vbCritical);
    }
    // Needed for the path through the catch, where the reset inside the try may have been skipped.
    ui::setScreenMousePointer(ui::vbDefault);
}

void frmMain::Form_KeyDown(int& keyCode, int shift) {
    Q_UNUSED(shift);
    switch (keyCode) {
        case ui::vbKeyF6:
            // keyCode is passed by reference; 0 marks the key as used, so it does not go on to the
            // focused control. Each handled key clears it before its action, which may open a
            // modal window.
            keyCode = 0;
            // The picker opens without saving first, so typing not yet stored with F11 is lost
            // once another data set is loaded over it.
            ui::unload<frmSEL>();
            ui::defaultInstance<frmSEL>().Show(ui::vbModal);
            break;
        case ui::vbKeyF11:
            keyCode = 0;
            // The path comes from the last lpMostrar or lpGuadar, which both set it before doing
            // their work.
            lpGuadar(module().archivoActual);
            break;
        case ui::vbKeyF12:
            keyCode = 0;
            lpImprimir();
            break;
        case ui::vbKeyEscape:
            keyCode = 0;
            Unload();
            break;
        default:
            break;
    }
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    // Enter on a packaging check box moves on, as in the text boxes.
    if (event->type() == QEvent::KeyPress && qobject_cast<QCheckBox*>(watched)) {
        // Qt reports the main Enter key as Key_Return and the keypad one as Key_Enter, so both are
        // tested.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            // Stops the event here, so neither the check box nor the base class handles the same
            // key press again.
            return true;
        }
    }
    // Everything else must reach the base class, or whatever filtering it does for the form would
    // stop working.
    return ui::Form::eventFilter(watched, event);
}

}  // namespace wendrick
