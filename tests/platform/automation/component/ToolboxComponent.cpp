// A component library for the tests: registered, created by identifier and called late-bound
// like the suite's own components.
#include <QObject>
#include <QVariant>

#include "automation/ComponentFactory.h"
#include "vb/VbError.h"

namespace {

// Marks the library as loaded, so a test can tell registration never ran its code.
const bool loaded = qputenv("COMEX_TEST_TOOLBOX_LOADED", "1");

// Counts its terminations in the environment, which the host process shares.
class Contador : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Valor READ valor WRITE setValor)

public:
    ~Contador() override {
        const int done = qEnvironmentVariableIntValue("COMEX_TEST_TERMINATIONS");
        qputenv("COMEX_TEST_TERMINATIONS", QByteArray::number(done + 1));
    }

    int valor() const { return valor_; }
    void setValor(int v) { valor_ = v; }

    // Adds `cuanto` (1 when not passed) and leaves the new total in `total`.
    Q_INVOKABLE bool Sumar(const QVariant& cuanto, double& total) {
        valor_ += cuanto.isValid() ? cuanto.toInt() : 1;
        total = valor_;
        return valor_ % 2 == 0;
    }

    Q_INVOKABLE void Fallar(const QString& motivo) {
        throw vb::Error(1111, motivo, QStringLiteral("ComexTest.Contador.Fallar"));
    }

private:
    int valor_ = 0;
};

class Roto : public QObject {
    Q_OBJECT

public:
    Roto() {
        throw vb::Error(20001, QStringLiteral("No se pudo iniciar"),
                        QStringLiteral("ComexTest.Roto"));
    }
};

class ToolboxComponent : public QObject, public automation::ComponentFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID COMEX_COMPONENT_FACTORY_IID FILE "Toolbox.json")
    Q_INTERFACES(automation::ComponentFactory)

public:
    QObject* create(const QString& className) override {
        if (className.compare(QLatin1String("Contador"), Qt::CaseInsensitive) == 0)
            return new Contador;
        if (className.compare(QLatin1String("Roto"), Qt::CaseInsensitive) == 0)
            return new Roto;
        return nullptr;
    }
};

}  // namespace

#include "ToolboxComponent.moc"
