/*
 * Lets the clerk edit four print settings for one of three certificate models and opens three
 * further windows. Picking a model in the list loads its section of the INI file into the shared
 * ConfCalibradoGlobal and from there into the boxes, and recordarMostrados keeps the texts shown.
 * GuardarOffSet goes the other way: it checks and converts the boxes, updates the shared settings
 * and writes to the file the keys that were changed or read as empty there. The window for the
 * field positions learns the model through the shared CodigoModelo, set just before it is shown.
 */
#include "caldoria/Frm_Config.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "caldoria/Controls.h"
#include "caldoria/Frm_CalibraCeo.h"
#include "caldoria/Frm_ConfigProvisorio.h"
#include "caldoria/Frm_Templates.h"
#include "caldoria/Mod_CertCfg.h"
#include "caldoria/Mod_Main.h"
#include "caldoria/Mod_Render.h"
#include "ui/MsgBox.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"
#include "vb/Conversions.h"
#include "vb/VbError.h"

namespace caldoria {

namespace {

constexpr int kConfigWidth = 6900;

// Any row other than 1 or 2 gives CEO1, including the -1 that QListWidget reports when no row is
// current.
QString seccionDeLista(int row) {
    return row == 1   ? QStringLiteral("CEO2")
           : row == 2 ? QStringLiteral("CEO3")
                      : QStringLiteral("CEO1");
}

QPushButton* boton(QWidget* parent, const QString& caption, const char* name, int left, int top,
                   int width) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    ui::setGeometryTwips(button, left, top, width, 375);
    return button;
}

}  // namespace

Frm_Config::Frm_Config() {
    setObjectName(QStringLiteral("Frm_Config"));
    setCaption(QStringLiteral("Configuración"));
    setKeyPreview(true);
    setBorderStyle(FixedSingle);
    setControlBox(false);
    setMinMaxButtons(false, false);
    setStartUpPosition(CenterOwner);
    setClientSizeTwips(kConfigWidth, 3960);
    bandaTitulo(this, kConfigWidth, QStringLiteral("Configuracion"));
    auto* models = new QGroupBox(QStringLiteral("Certificado Modelo"), this);
    models->setObjectName(QStringLiteral("Frame1"));
    ui::setGeometryTwips(models, 120, 810, 3000, 2400);
    lstCEO = new QListWidget(models);
    lstCEO->setObjectName(QStringLiteral("lstCEO"));
    ui::setGeometryTwips(lstCEO, 120, 300, 2760, 1980);
    auto* global = new QGroupBox(QStringLiteral("Ajuste Global"), this);
    global->setObjectName(QStringLiteral("Frame2"));
    ui::setGeometryTwips(global, 3240, 810, kConfigWidth - 3360, 2400);
    const struct {
        const char* caption;
        const char* name;
    } boxes[] = {{"X Offset Horizontal:", "txtX"},
                 {"Y Offset Vertical:", "txtY"},
                 {"Lineas x Pag", "Txt_LineasXPag"},
                 {"Ancho Descr", "Txt_AnchoDesc"}};
    // Rows step by 360 twips: the boxes start at 300, 660, 1020 and 1380, and the last ends at
    // 1680, clear of the key hint at 1800.
    int top = 300;
    for (const auto& b : boxes) {
        etiqueta(global, QString::fromLatin1(b.caption), 120, top + 30, 1800, 240);
        caja(global, b.name, 1980, top, 900, 300)->setAlignment(Qt::AlignRight);
        top += 360;
    }
    // The members are found by the object names in the table above, so a name changed there must
    // change here too, or the pointer comes back null.
    txtX = findChild<QLineEdit*>(QStringLiteral("txtX"));
    txtY = findChild<QLineEdit*>(QStringLiteral("txtY"));
    Txt_LineasXPag = findChild<QLineEdit*>(QStringLiteral("Txt_LineasXPag"));
    Txt_AnchoDesc = findChild<QLineEdit*>(QStringLiteral("Txt_AnchoDesc"));
    etiqueta(global, QStringLiteral("[F11] Grabar"), 120, 1800, 1200, 240);
    QPushButton* templates =
        boton(global, QStringLiteral("Templates"), "Cmd_Templates", 1380, 1860, 1020);
    Q_UNUSED(templates);
    boton(global, QStringLiteral("Avanzada"), "Cmd_AdvCfg", 2460, 1860, 960);
    etiqueta(this, QStringLiteral("[ESC] Salir"), kConfigWidth - 1320, 3420, 1200, 240)
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    boton(this, QString(), "Cmd_UpgradeCalibra", 120, 3360, 360);
    connect(lstCEO, &QListWidget::currentRowChanged, this, [this] { lstCEO_Click(); });
    connect(findChild<QPushButton*>(QStringLiteral("Cmd_AdvCfg")), &QPushButton::clicked, this,
            &Frm_Config::Cmd_AdvCfg_Click);
    connect(findChild<QPushButton*>(QStringLiteral("Cmd_Templates")), &QPushButton::clicked, this,
            &Frm_Config::Cmd_Templates_Click);
    connect(findChild<QPushButton*>(QStringLiteral("Cmd_UpgradeCalibra")), &QPushButton::clicked,
            this, &Frm_Config::Cmd_UpgradeCalibra_Click);
}

void Frm_Config::Form_Load() {
    lstCEO->clear();
    lstCEO->addItems({QStringLiteral("Chile"), QStringLiteral("Bolivia"),
                      QStringLiteral("Brasil, Urugay, Paraguay")});
    // With the list just refilled, the current row moves from -1 to 0, and that signal runs
    // lstCEO_Click before this call returns. The line count and the description width get their
    // text there; the lines below set just the two offsets again.
    lstCEO->setCurrentRow(0);
    CargaConfCalibradoGlobal(QStringLiteral("CEO1"));
    txtX->setText(QString::number(ConfCalibradoGlobal().XOffset));
    txtY->setText(QString::number(ConfCalibradoGlobal().YOffset));
    recordarMostrados();
}

// Must run after the boxes are filled, because it takes whatever they show as the state to compare
// with on saving.
void Frm_Config::recordarMostrados() {
    mostrados_.clear();
    for (QLineEdit* box : {txtX, txtY, Txt_LineasXPag, Txt_AnchoDesc})
        mostrados_.insert(box->objectName(), box->text());
}

void Frm_Config::lstCEO_Click() {
    // Starts from default settings, because the load reports its own errors and returns normally:
    // after a failure halfway, the fields not yet read would otherwise still hold the previous
    // model's values.
    ConfCalibradoGlobal() = ConfCalibrado();
    CargaConfCalibradoGlobal(seccionDeLista(lstCEO->currentRow()));
    const ConfCalibrado& c = ConfCalibradoGlobal();
    txtX->setText(QString::number(c.XOffset));
    txtY->setText(QString::number(c.YOffset));
    Txt_AnchoDesc->setText(QString::number(c.AnchoDesc));
    Txt_LineasXPag->setText(QString::number(c.LineasxPag));
    recordarMostrados();
}

void Frm_Config::GuardarOffSet() {
    try {
        const QString section = seccionDeLista(lstCEO->currentRow());
        const struct {
            QLineEdit* box;
            const char* message;
        } checks[] = {{txtX, "El campo X OffSet debe tener un valor númerico"},
                      {txtY, "El campo Y OffSet debe tener un valor númerico"},
                      {Txt_AnchoDesc, "El campo Ancho Descripcion debe tener un valor númerico"},
                      {Txt_LineasXPag, "El campo Lineas por Pagina debe tener un valor númerico"}};
        // The first box that is not a number stops the save with its own message, before the
        // shared settings or the file are touched.
        for (const auto& c : checks) {
            if (!vb::IsNumeric(c.box->text())) {
                ui::MsgBox(QString::fromUtf8(c.message), ui::vbExclamation);
                return;
            }
        }
        // Every conversion before the first write: a value out of range writes nothing.
        ConfCalibrado c;
        // The values gather in a local copy, so a conversion that throws on the fourth box also
        // leaves ConfCalibradoGlobal as it was. The text passes through CDbl first and is then
        // narrowed to the integer each setting holds.
        c.XOffset = qint16(vb::CInt(vb::CDbl(txtX->text())));
        c.YOffset = qint16(vb::CInt(vb::CDbl(txtY->text())));
        c.LineasxPag = vb::CLng(vb::CDbl(Txt_LineasXPag->text()));
        c.AnchoDesc = vb::CLng(vb::CDbl(Txt_AnchoDesc->text()));
        ConfCalibradoGlobal() = c;
        const struct {
            const char* key;
            qint32 value;
            QLineEdit* box;
        } keys[] = {{"XOffset", c.XOffset, txtX},
                    {"YOffset", c.YOffset, txtY},
                    {"LineasxPag", c.LineasxPag, Txt_LineasXPag},
                    {"AnchoDesc", c.AnchoDesc, Txt_AnchoDesc}};
        for (const auto& k : keys) {
            const QString key = QString::fromLatin1(k.key);
            // Compares text, not value: a 5 retyped as 05 counts as changed and is written again,
            // as 5.
            const bool cambiado = k.box->text() != mostrados_.value(k.box->objectName());
            // An absent or blank key is written even if its box was not touched, which puts
            // displayed defaults into the file. A LineasxPag loaded as 0 is shown as 18: F11
            // writes that 18 if the key reads empty, but leaves a stored 0 alone while the box is
            // unchanged.
            const bool falta = ini()
                                   .call(QStringLiteral("LeerINI"), {section, key, archivoCeoFrm()})
                                   .toString()
                                   .isEmpty();
            if (!cambiado && !falta)
                continue;
            ini().call(QStringLiteral("GuardarINI"),
                       {section, key, QString::number(k.value), archivoCeoFrm()});
            // Updated key by key, right after each write. If a later write throws, the next F11
            // finds the earlier boxes unchanged and goes on with those still pending.
            mostrados_.insert(k.box->objectName(), k.box->text());
        }
        // Also shown when no key needed writing, since the file then already holds a value for
        // each setting the clerk left alone.
        ui::MsgBox(QStringLiteral("Datos guardados"), ui::vbInformation);
    } catch (const vb::Error& e) {
        ui::MsgBox(e.description() + QStringLiteral("\r\n\r\n") + QString::number(e.number()),
                   ui::vbCritical);
    }
}

void Frm_Config::Form_KeyDown(int& keyCode, int shift) {
    Q_UNUSED(shift);
    // keyCode is a reference, so the caller sees 0 once the key has been handled here.
    if (keyCode == ui::vbKeyF11) {
        keyCode = 0;
        GuardarOffSet();
    } else if (keyCode == ui::vbKeyEscape) {
        keyCode = 0;
        Unload();
    }
}

void Frm_Config::Cmd_AdvCfg_Click() {
    const int row = lstCEO->currentRow();
    // The first model has an empty code here, not CEO1 as in the INI file, because the code
    // becomes the prefix of the field names in CeoConfig: Importador for the first model,
    // CEO2Importador for the second. It has to be set before Show, as the window reads it while
    // loading.
    CodigoModelo() = row == 1   ? QStringLiteral("CEO2")
                     : row == 2 ? QStringLiteral("CEO3")
                                : QString();
    ui::defaultInstance<Frm_ConfigProvisorio>().Show(ui::vbModal);
}

void Frm_Config::Cmd_Templates_Click() {
    ui::defaultInstance<Frm_Templates>().Show(ui::vbModal);
}

void Frm_Config::Cmd_UpgradeCalibra_Click() {
    ui::MsgBox(QStringLiteral("solo para test de desarrollo, si lo abrio por error por favor la "
                              "proxima ventana luego del ok cierrelo"),
               ui::vbOKOnly);
    ui::defaultInstance<Frm_CalibraCeo>().Show(ui::vbModal);
}

}  // namespace caldoria
