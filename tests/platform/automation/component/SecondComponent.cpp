// A second test component library, so that registrations of different libraries can meet.
#include <QObject>

#include "automation/ComponentFactory.h"

namespace {

class Segundo : public QObject {
    Q_OBJECT
};

class SecondComponent : public QObject, public automation::ComponentFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID COMEX_COMPONENT_FACTORY_IID FILE "Second.json")
    Q_INTERFACES(automation::ComponentFactory)

public:
    QObject* create(const QString& className) override {
        if (className.compare(QLatin1String("Segundo"), Qt::CaseInsensitive) == 0)
            return new Segundo;
        return nullptr;
    }
};

}  // namespace

#include "SecondComponent.moc"
