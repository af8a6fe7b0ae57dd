// A test component library showing a platform window (see Ventana.h).
#include "automation/ComponentFactory.h"
#include "component/Ventana.h"

namespace {

class UnoComponent : public QObject, public automation::ComponentFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID COMEX_COMPONENT_FACTORY_IID FILE "Uno.json")
    Q_INTERFACES(automation::ComponentFactory)

public:
    // The title is set when the factory is built, so it is in place before create hands out a
    // Ventana whose message boxes carry it.
    UnoComponent() { ui::setAppTitle(QStringLiteral("RuntimeUno")); }

    QObject* create(const QString& className) override {
        if (className.compare(QLatin1String("Ventana"), Qt::CaseInsensitive) == 0)
            return new runtime_test::Ventana;
        // An unknown class name gives null instead of an error.
        return nullptr;
    }
};

}  // namespace

#include "UnoComponent.moc"
