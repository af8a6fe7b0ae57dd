// The component library "Orlwenn": creates cMain for the identifier "Orlwenn.cMain".
#include <QObject>

#include "automation/ComponentFactory.h"
#include "listings/cMain.h"

// Matches the class name without regard to case and returns a new listings::cMain without a
// parent, which the caller owns; another name gives nullptr, which CreateObject turns into error
// 429.
class OrlwennComponent : public QObject, public automation::ComponentFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID COMEX_COMPONENT_FACTORY_IID FILE "Orlwenn.json")
    Q_INTERFACES(automation::ComponentFactory)

public:
    QObject* create(const QString& className) override {
        if (className.compare(QLatin1String("cMain"), Qt::CaseInsensitive) == 0)
            return new listings::cMain;
        return nullptr;
    }
};

#include "OrlwennComponent.moc"
