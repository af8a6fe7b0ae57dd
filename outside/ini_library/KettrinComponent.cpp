// The component library "Kettrin": creates clINI for the identifier "Kettrin.clINI".
#include <QObject>

#include "automation/ComponentFactory.h"
#include "ini_library/clINI.h"

// Matches the class name without regard to case and returns a new clINI without a parent, which
// the caller owns; another name gives nullptr, which CreateObject turns into error 429.
class KettrinComponent : public QObject, public automation::ComponentFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID COMEX_COMPONENT_FACTORY_IID FILE "Kettrin.json")
    Q_INTERFACES(automation::ComponentFactory)

public:
    QObject* create(const QString& className) override {
        if (className.compare(QLatin1String("clINI"), Qt::CaseInsensitive) == 0)
            return new clINI;
        return nullptr;
    }
};

#include "KettrinComponent.moc"
