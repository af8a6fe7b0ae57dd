/*
 * Loads Qt's own Spanish texts from Qt's translations directory and installs them in the running
 * application, or logs a warning when they cannot be loaded.
 */
#include "ui/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "ui/UiLog.h"

namespace ui {

Q_LOGGING_CATEGORY(lcUi, "comex.ui")

void installSpanishTranslations() {
    auto* app = QCoreApplication::instance();
    if (!app)
        return;
    // The application owns the translator, which must stay alive as long as it is installed.
    auto* translator = new QTranslator(app);
    if (translator->load(QStringLiteral("qtbase_es"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else {
        // The standard buttons then speak English; qt6-translations-l10n brings them.
        qCWarning(lcUi, "Qt's Spanish translations were not found");
        // A translator that loaded nothing is of no use, so it goes now instead of lasting as long
        // as the application.
        delete translator;
    }
}

}  // namespace ui
