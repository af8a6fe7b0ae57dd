/*
 * Builds a form with one labelled text box for each entry of defaultSettings(), fills the boxes
 * from the stored settings on load and writes the edited ones back. The constructor fixes the
 * rows; loading, saving and lookup by key then walk the same rows_ list. Guardar's result decides
 * whether F11 closes the window, while Esc unloads it without saving.
 */
#include "SettingsWindow.h"

#include <QLabel>

#include "settings/Settings.h"
#include "ui/MsgBox.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"

namespace host {

namespace {

// Pairs with a Setting by position alone. The key here only names the edit box; reading and saving
// use the key inside the Setting.
struct Design {
    const char* caption;
    const char* key;
};

// In the order of defaultSettings().
constexpr Design kDesign[] = {
    {"Carpeta de Corvane", "UBICACION"},
    {"Base de clientes (PERSONAL)", "PERSONAL"},
    {"Base de operaciones (INTERNO)", "INTERNO"},
    {"Último cambio FOB", "HVALCAMBIO"},
    {"Último cambio flete", "HVALCAMBIOFLETE"},
    {"Último cambio seguro", "HVALCAMBIOSEGURO"},
    {"E-mail del remitente", "EMAIL"},
    {"Nombre del remitente", "NMEML"},
    {"Servidor de correo (servidor[:puerto])", "SERVER"},
    {"Carpeta de programas (impresión)", "PATHPRGS"},
};

constexpr int kRowHeight = 390;
constexpr int kTop = 180;

}  // namespace

SettingsWindow::SettingsWindow() {
    setCaption(QStringLiteral("Configuración de Corvane"));
    setKeyPreview(true);
    setBorderStyle(FixedDialog);
    setStartUpPosition(CenterScreen);
    const QList<Setting> settingsList = defaultSettings();
    int top = kTop;
    // The index runs over defaultSettings() but also reads kDesign, so the table needs an entry
    // for each setting.
    for (qsizetype i = 0; i < settingsList.size(); ++i) {
        auto* label = new QLabel(QString::fromUtf8(kDesign[i].caption), this);
        ui::setGeometryTwips(label, 180, top + 30, 3600, 255);
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(kDesign[i].key));
        ui::setGeometryTwips(edit, 3840, top, 5400, 315);
        rows_.append({settingsList[i], edit});
        // Boxes start at 180, 570, 960 and so on. After ten rows top is 4080, which puts the key
        // hint at 4200 and the client height at 4575.
        top += kRowHeight;
    }
    auto* keys = new QLabel(QStringLiteral("[F11] Guardar - [Esc] Salir"), this);
    ui::setGeometryTwips(keys, 180, top + 120, 9060, 255);
    setClientSizeTwips(9420, top + 495);
}

QLineEdit* SettingsWindow::box(const QString& key) const {
    for (const Row& row : rows_) {
        if (row.setting.key.compare(key, Qt::CaseInsensitive) == 0) {
            return row.edit;
        }
    }
    return nullptr;
}

void SettingsWindow::Form_Load() {
    for (const Row& row : rows_) {
        // setText also clears the box's modified flag, so after loading only what the user types
        // counts as a change for Guardar.
        row.edit->setText(
            settings::GetSetting(row.setting.app, row.setting.section, row.setting.key));
    }
}

bool SettingsWindow::Guardar() {
    QStringList failed;
    for (const Row& row : rows_) {
        // A box the user left alone keeps its stored value exactly, blanks included.
        if (!row.edit->isModified()) {
            continue;
        }
        QString value = row.edit->text().trimmed();
        // The components append file names to the folder directly.
        if (row.setting.key == QLatin1String("UBICACION") && !value.isEmpty() &&
            !value.endsWith(u'\\') && !value.endsWith(u'/')) {
            // A typed "C:\Corvane" becomes "C:\Corvane\", while a cleared box stays empty instead
            // of turning into a lone separator.
            value += u'\\';
            row.edit->setText(value);
        }
        if (settings::SaveSetting(row.setting.app, row.setting.section, row.setting.key, value)) {
            row.edit->setModified(false);
        } else {
            // One failed write does not stop the loop: the remaining boxes are still tried, and a
            // single message lists the failures.
            failed << QStringLiteral("%1\\%2\\%3")
                          .arg(row.setting.app, row.setting.section, row.setting.key);
        }
    }
    if (!failed.isEmpty()) {
        ui::MsgBox(QStringLiteral("No se pudo guardar:\n%1\n\nen %2")
                       .arg(failed.join(u'\n'), settings::folder()),
                   ui::vbCritical);
        return false;
    }
    return true;
}

void SettingsWindow::Form_KeyDown(int& keyCode, int shift) {
    Q_UNUSED(shift);
    if (keyCode == ui::vbKeyF11) {
        keyCode = 0;
        if (Guardar()) {
            Unload();
        }
    } else if (keyCode == ui::vbKeyEscape) {
        keyCode = 0;
        Unload();
    } else if (keyCode == ui::vbKeyReturn) {
        keyCode = 0;
        // Enter moves to the next control, as Tab does.
        focusNextChild();
    }
}

}  // namespace host
