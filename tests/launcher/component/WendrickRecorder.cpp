// The recording stand-in of Wendrick.Aplicacion.
#include "Recorded.h"

namespace {

// Plugin factory that maps the class name Aplicacion, in any letter case, to a new recorder
// without a parent, and answers other names with a null pointer.
class WendrickRecorder : public QObject, public automation::ComponentFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID COMEX_COMPONENT_FACTORY_IID FILE "Wendrick.json")
    Q_INTERFACES(automation::ComponentFactory)

public:
    QObject* create(const QString& className) override {
        using namespace recorder;
        if (className.compare(QLatin1String("Aplicacion"), Qt::CaseInsensitive) == 0)
            return new Aplicacion;
        return nullptr;
    }
};

}  // namespace

#include "WendrickRecorder.moc"
