#include <QApplication>

#include "registration/Frm_Main.h"
#include "ui/MsgBox.h"
#include "ui/Translations.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pellimore"));
    ui::setAppTitle(QStringLiteral("Pellimore"));
    ui::installSpanishTranslations();
    return Frm_Main::Ejecutar();
}
