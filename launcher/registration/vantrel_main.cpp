#include <QApplication>

#include "registration/Registrador.h"
#include "registration/Vantrel.h"
#include "ui/MsgBox.h"
#include "ui/Translations.h"

// No window: it registers, confirms and ends.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantrel"));
    ui::setAppTitle(QStringLiteral("Vantrel"));
    ui::installSpanishTranslations();
    const Vantrel::Corrida corrida = Vantrel::RegistrarCommonlib(registro::carpetaDeComponentes());
    return corrida.fallidos.isEmpty() ? 0 : 1;
}
