// The recording stand-in of Mineria.cls_Main.
#include "Recorded.h"

namespace {

// Plugin factory whose lookup ignores case although C++ does not: cls_Main, created here, and
// Cls_Main are two different recorder types with different members.
class MineriaRecorder : public QObject, public automation::ComponentFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID COMEX_COMPONENT_FACTORY_IID FILE "Mineria.json")
    Q_INTERFACES(automation::ComponentFactory)

public:
    QObject* create(const QString& className) override {
        using namespace recorder;
        if (className.compare(QLatin1String("cls_Main"), Qt::CaseInsensitive) == 0)
            return new cls_Main;
        return nullptr;
    }
};

}  // namespace

#include "MineriaRecorder.moc"
