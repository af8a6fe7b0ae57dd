// The recording stand-in of Halvorne.clMain.
#include "Recorded.h"

namespace {

// Plugin factory that compares the requested class name without regard to case, so "CLMAIN" also
// gets a new recorder, while any other name gets a null pointer.
class HalvorneRecorder : public QObject, public automation::ComponentFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID COMEX_COMPONENT_FACTORY_IID FILE "Halvorne.json")
    Q_INTERFACES(automation::ComponentFactory)

public:
    QObject* create(const QString& className) override {
        using namespace recorder;
        if (className.compare(QLatin1String("clMain"), Qt::CaseInsensitive) == 0)
            return new clMainHalvorne;
        return nullptr;
    }
};

}  // namespace

#include "HalvorneRecorder.moc"
