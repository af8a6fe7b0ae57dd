// The recording stand-in of Brovel.clsMain.
#include "Recorded.h"

namespace {

// Plugin factory that hands out a new, parentless clsMain when asked for that class in any letter
// case, and a null pointer for any other class name.
class BrovelRecorder : public QObject, public automation::ComponentFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID COMEX_COMPONENT_FACTORY_IID FILE "Brovel.json")
    Q_INTERFACES(automation::ComponentFactory)

public:
    QObject* create(const QString& className) override {
        using namespace recorder;
        if (className.compare(QLatin1String("clsMain"), Qt::CaseInsensitive) == 0)
            return new clsMain;
        return nullptr;
    }
};

}  // namespace

#include "BrovelRecorder.moc"
