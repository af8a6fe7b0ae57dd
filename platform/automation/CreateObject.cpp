#include "automation/CreateObject.h"

#include <QHash>
#include <QMutex>
#include <QPluginLoader>

#include "automation/ComponentFactory.h"
#include "automation/Registry.h"
#include "vb/VbError.h"

namespace automation {

namespace {

[[noreturn]] void cannotCreate(const QString& progId) {
    throw vb::Error(vb::kCannotCreateObject, vb::standardDescription(vb::kCannotCreateObject),
                    progId);
}

// The factory of a library, loading it on first use. Libraries are never unloaded: objects
// they made may live until the process ends, and their code with them.
ComponentFactory* factoryOf(const QString& path) {
    static QMutex mutex;
    static QHash<QString, QPluginLoader*> loaders;
    QMutexLocker lock(&mutex);
    QPluginLoader*& loader = loaders[path];
    if (!loader)
        loader = new QPluginLoader(path);
    QObject* root = loader->instance();
    if (!root)
        qWarning("Component library %s cannot be loaded: %s", qPrintable(path),
                 qPrintable(loader->errorString()));
    return qobject_cast<ComponentFactory*>(root);
}

}  // namespace

Object CreateObject(const QString& progId) {
    const QString path = pluginForProgId(progId.trimmed());
    if (path.isEmpty())
        cannotCreate(progId);
    ComponentFactory* factory = factoryOf(path);
    if (!factory)
        cannotCreate(progId);
    const QString className = progId.trimmed().section(QLatin1Char('.'), 1);
    QObject* created = factory->create(className);  // a vb::Error of the class passes on
    if (!created)
        cannotCreate(progId);
    return Object::adopt(created);
}

}  // namespace automation
