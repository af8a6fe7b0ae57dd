// The recording stand-in of Ostrabe.Cls_Main.
#include "Recorded.h"

namespace {

// Plugin factory that creates a recorder type shared between components, so it must pass the full
// program identifier, which then heads the create and release entries and failure names.
class OstrabeRecorder : public QObject, public automation::ComponentFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID COMEX_COMPONENT_FACTORY_IID FILE "Ostrabe.json")
    Q_INTERFACES(automation::ComponentFactory)

public:
    QObject* create(const QString& className) override {
        using namespace recorder;
        if (className.compare(QLatin1String("Cls_Main"), Qt::CaseInsensitive) == 0)
            return new Cls_Main(QStringLiteral("Ostrabe.Cls_Main"));
        return nullptr;
    }
};

}  // namespace

#include "OstrabeRecorder.moc"
