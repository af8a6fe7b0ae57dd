// The recording stand-in of Mendrix.clMain.
#include "Recorded.h"

namespace {

// Plugin factory for a class name that another component also uses, so the C++ recorder type
// carries a suffix while the requested name, in any case, does not.
class MendrixRecorder : public QObject, public automation::ComponentFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID COMEX_COMPONENT_FACTORY_IID FILE "Mendrix.json")
    Q_INTERFACES(automation::ComponentFactory)

public:
    QObject* create(const QString& className) override {
        using namespace recorder;
        if (className.compare(QLatin1String("clMain"), Qt::CaseInsensitive) == 0)
            return new clMainMendrix;
        return nullptr;
    }
};

}  // namespace

#include "MendrixRecorder.moc"
