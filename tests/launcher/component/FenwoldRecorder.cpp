// The recording stand-in of oFenwold.clIMPO, oFenwold.clEXPO.
#include "Recorded.h"

namespace {

// Plugin factory in which one recording type serves two class names, matched in any letter case.
// The program identifier given to the constructor is what tells the two apart in the call list;
// other names yield null.
class FenwoldRecorder : public QObject, public automation::ComponentFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID COMEX_COMPONENT_FACTORY_IID FILE "Fenwold.json")
    Q_INTERFACES(automation::ComponentFactory)

public:
    QObject* create(const QString& className) override {
        using namespace recorder;
        if (className.compare(QLatin1String("clIMPO"), Qt::CaseInsensitive) == 0)
            return new Estimacion(QStringLiteral("oFenwold.clIMPO"));
        if (className.compare(QLatin1String("clEXPO"), Qt::CaseInsensitive) == 0)
            return new Estimacion(QStringLiteral("oFenwold.clEXPO"));
        return nullptr;
    }
};

}  // namespace

#include "FenwoldRecorder.moc"
