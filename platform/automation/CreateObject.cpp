#include "automation/CreateObject.h"

#include <QHash>
#include <QMutex>
#include <QPluginLoader>

#include "automation/AutomationLog.h"
#include "automation/ComponentFactory.h"
#include "automation/Registry.h"
#include "vb/VbError.h"

namespace automation {

Q_LOGGING_CATEGORY(lcAutomation, "comex.automation")

namespace {

// `why`, when known, follows the standard text, so the user's message says what went wrong.
[[noreturn]] void cannotCreate(const QString& progId, const QString& why = QString()) {
    QString description = vb::standardDescription(vb::kCannotCreateObject);
    if (!why.isEmpty())
        description += QStringLiteral(": ") + why;
    throw vb::Error(vb::kCannotCreateObject, description, progId);
}

// The factory of a library, loading it on first use. Libraries are never unloaded: objects
// they made may live until the process ends, and their code with them.
ComponentFactory* factoryOf(const QString& path, QString* error) {
    static QMutex mutex;
    static QHash<QString, QPluginLoader*> loaders;
    QMutexLocker lock(&mutex);
    QPluginLoader*& loader = loaders[path];
    if (!loader)
        loader = new QPluginLoader(path);
    QObject* root = loader->instance();
    auto* factory = qobject_cast<ComponentFactory*>(root);
    if (!factory) {
        *error = root ? QStringLiteral("%1 is not a component library").arg(path)
                      : loader->errorString();
        qCWarning(lcAutomation, "Component library %s cannot be loaded: %s", qPrintable(path),
                  qPrintable(*error));
    }
    return factory;
}

}  // namespace

Object CreateObject(const QString& progId) {
    const QString path = pluginForProgId(progId.trimmed());
    if (path.isEmpty())
        cannotCreate(progId);
    QString error;
    ComponentFactory* factory = factoryOf(path, &error);
    if (!factory)
        cannotCreate(progId, error);
    const QString className = progId.trimmed().section(QLatin1Char('.'), 1);
    QObject* created = factory->create(className);  // a vb::Error of the class passes on
    if (!created)
        cannotCreate(progId);
    return Object::adopt(created);
}

}  // namespace automation
