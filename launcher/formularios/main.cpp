#include <QApplication>

#include "formularios/ErrorBoxes.h"
#include "formularios/Instalacion.h"
#include "ui/MsgBox.h"
#include "ui/Translations.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(launcher::programTitle());
    ui::setAppTitle(launcher::programTitle());
    ui::installSpanishTranslations();
    return launcher::Ejecutar();
}
