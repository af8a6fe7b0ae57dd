/*
 * Turns a member name and its arguments into a property access or a method call on the QObject
 * behind a handle, using Qt's meta-object data. get and call share getOrCall, let and set share
 * assign; both look the name up in the table of membersOf, try a property when there are no
 * arguments, and otherwise go to invokeMethod. slotFor converts values to the declared types on
 * the way in, and normalised turns object pointers into handles on the way out.
 */
#include "automation/Object.h"

#include <QHash>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QMutex>
#include <algorithm>
#include <optional>
#include <unordered_map>
#include <vector>

#include "automation/Coercion.h"
#include "automation/MemberNames.h"
#include "vb/VbError.h"

namespace automation {

namespace {

// One folded name can stand for several methods: overloads, and the extra entries moc makes for
// default arguments.
struct Members {
    QHash<QString, int> properties;      // folded name -> absolute property index
    QHash<QString, QList<int>> methods;  // folded name -> absolute method indexes
};

// The members of a class, built once per class. QObject's own properties and methods are left
// out: they are Qt's, not the component's.
const Members& membersOf(const QMetaObject* mo) {
    // Guards the lookup and the insertion only. Callers go on using the returned reference after
    // the lock is released, so an entry must not be changed or erased once it is in the cache.
    static QMutex mutex;
    static std::unordered_map<const QMetaObject*, Members> cache;  // entries never move
    QMutexLocker lock(&mutex);
    const auto it = cache.find(mo);
    if (it != cache.end())
        return it->second;
    Members m;
    // Inherited members come first in the index order, so a derived class's property replaces a
    // base property whose name folds to the same text.
    for (int i = QObject::staticMetaObject.propertyCount(); i < mo->propertyCount(); ++i)
        m.properties.insert(foldMemberName(QString::fromLatin1(mo->property(i).name())), i);
    for (int i = QObject::staticMetaObject.methodCount(); i < mo->methodCount(); ++i) {
        const QMetaMethod method = mo->method(i);
        // Leaves public slots and invokable methods.
        if (method.access() != QMetaMethod::Public || method.methodType() == QMetaMethod::Signal ||
            method.methodType() == QMetaMethod::Constructor)
            continue;
        m.methods[foldMemberName(QString::fromLatin1(method.name()))].append(i);
    }
    return cache.emplace(mo, std::move(m)).first->second;
}

bool isObjectHandleType(QMetaType t) {
    return t == QMetaType::fromType<Object>();
}

QVariant normalised(const QVariant& v) {
    // A member declared as Variant hands back a QVariant holding the value itself.
    if (v.metaType().id() == QMetaType::QVariant)
        return normalised(*static_cast<const QVariant*>(v.constData()));
    const QMetaType t = v.metaType();
    if (isObjectHandleType(t))
        return v;
    // A null pointer becomes an empty handle, and the handle does not own the object. Reading the
    // stored pointer as a QObject* relies on QObject being the first base, which moc requires.
    if (t.flags() & QMetaType::PointerToQObject)
        return QVariant::fromValue(Object::borrow(*static_cast<QObject* const*>(v.constData())));
    return v;
}

// An empty handle passes; only a value that is no object at all raises a type mismatch.
Object objectOf(const QVariant& v) {
    const QVariant n = normalised(v);
    if (n.metaType() == QMetaType::fromType<Object>())
        return n.value<Object>();
    throw vb::Error(vb::kTypeMismatch, vb::standardDescription(vb::kTypeMismatch));
}

[[noreturn]] void raise(long number, const QString& source) {
    throw vb::Error(number, vb::standardDescription(number), source);
}

// The argument made into a value of the parameter's declared type. Missing arguments are
// accepted by QVariant parameters only (as an invalid QVariant).
QVariant slotFor(const Arg& arg, QMetaType type, const QString& source) {
    try {
        if (type.id() == QMetaType::QVariant) {
            const QVariant inner = arg.isMissing() ? QVariant() : normalised(arg.value());
            // Builds a variant that contains a variant, so that data() yields the QVariant the
            // method expects. Returning inner itself would expose the storage of whatever it
            // holds.
            return QVariant(type, &inner);
        }
        if (arg.isMissing())
            raise(vb::kArgumentNotOptional, source);
        if (isObjectHandleType(type)) {
            const Object o = objectOf(arg.value());
            return QVariant(type, &o);
        }
        if (type.flags() & QMetaType::PointerToQObject) {
            QObject* o = objectOf(arg.value()).qobject();
            // An empty handle is passed as nullptr; an object has to derive from the declared
            // class.
            if (o && type.metaObject() && !o->metaObject()->inherits(type.metaObject()))
                raise(vb::kTypeMismatch, source);
            return QVariant(type, &o);
        }
        // An object is not reduced to a plain value for a parameter of a simple type.
        if (normalised(arg.value()).metaType() == QMetaType::fromType<Object>())
            raise(vb::kTypeMismatch, source);
        const QVariant converted = coercion::to(arg.value(), type);
        // The call reads the raw storage as the declared type, so a variant of another type must
        // not get through.
        if (converted.metaType() != type)
            raise(vb::kTypeMismatch, source);
        return converted;
    } catch (const vb::Error& e) {
        // Conversions raise without a source and receive the class name here; a source already set
        // is kept.
        if (e.source().isEmpty())
            throw e.withSource(source);
        throw;
    }
}

// The declared type of a parameter. Qt gives none for a non-const reference ("double&"), so
// the type is looked up by the name without the "&".
QMetaType parameterType(const QMetaMethod& method, int i) {
    const QMetaType t = method.parameterMetaType(i);
    if (t.isValid())
        return t;
    QByteArray name = method.parameterTypes().value(i);
    if (name.endsWith('&'))
        name.chop(1);
    // Compared by name because fromName finds only types Qt already knows by that name. "double&"
    // loses its "&" and goes through the lookup below.
    if (name == "automation::Object")
        return QMetaType::fromType<Object>();
    return QMetaType::fromName(name);
}

// Lives for one access and does not keep the object alive. The members reference points into the
// cache of membersOf.
struct Target {
    QObject* object;
    const QMetaObject* meta;
    const Members& members;
    QString source;
};

// With an empty handle there is no class to report, so the member name serves as the error's
// source.
Target targetOf(const Object& handle, const QString& name) {
    QObject* o = handle.qobject();
    if (!o)
        raise(vb::kObjectVariableNotSet, name);
    const QMetaObject* mo = o->metaObject();
    return Target{o, mo, membersOf(mo), QString::fromLatin1(mo->className())};
}

QVariant readProperty(const Target& t, int index) {
    const QMetaProperty prop = t.meta->property(index);
    QVariant value(prop.metaType());
    int status = -1;
    void* argv[] = {value.data(), &value, &status};
    QMetaObject::metacall(t.object, QMetaObject::ReadProperty, index, argv);
    return normalised(value);
}

void writeProperty(const Target& t, int index, const Arg& arg) {
    const QMetaProperty prop = t.meta->property(index);
    // Converted before the setter is reached, so a value that does not fit leaves the property
    // untouched.
    QVariant value = slotFor(arg, prop.metaType(), t.source);
    int status = -1;
    int flags = 0;
    void* argv[] = {value.data(), &value, &status, &flags};
    QMetaObject::metacall(t.object, QMetaObject::WriteProperty, index, argv);
}

// Calls the method of that name whose parameters take the arguments: the one with exactly as
// many parameters first, then ones whose further parameters are optional (QVariant).
Value invokeMethod(const Target& t, const QString& name, QList<Arg> args) {
    // Trailing gaps are dropped, so (a, missing) counts as one argument. Gaps in the middle hold
    // their position, and a by-reference argument stays because its variable may still receive a
    // result.
    while (!args.isEmpty() && args.last().isMissing() && !args.last().isByRef())
        args.removeLast();
    const auto found = t.members.methods.constFind(foldMemberName(name));
    if (found == t.members.methods.constEnd())
        raise(vb::kObjectDoesNotSupport, t.source);

    std::vector<QMetaMethod> candidates;
    for (int index : *found)
        candidates.push_back(t.meta->method(index));
    // With two arguments and overloads of one, two and three parameters, the first is skipped, the
    // second is tried, and the third follows with its last parameter missing. Equal counts keep
    // their index order.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const QMetaMethod& a, const QMetaMethod& b) {
                         return a.parameterCount() < b.parameterCount();
                     });

    std::optional<vb::Error> firstError;
    for (const QMetaMethod& method : candidates) {
        const int count = method.parameterCount();
        if (count < args.size())
            continue;
        std::vector<QVariant> values;
        values.reserve(count);
        // Only failed conversions move on to the next overload. The call itself is outside this
        // block, so an error raised by the method reaches the caller and no other overload runs.
        try {
            for (int i = 0; i < count; ++i) {
                const Arg arg = i < args.size() ? args[i] : Arg::missing();
                values.push_back(slotFor(arg, parameterType(method, i), t.source));
            }
        } catch (const vb::Error& e) {
            // The first failure belongs to the closest fit by parameter count, so it is the one
            // reported if no overload accepts the arguments.
            if (!firstError)
                firstError = e;
            continue;
        }
        const QMetaType returnType = method.returnMetaType();
        const bool hasResult = returnType.isValid() && returnType.id() != QMetaType::Void;
        QVariant result = hasResult ? QVariant(returnType) : QVariant();
        // Slot 0 takes the result and the parameters start at slot 1, so three parameters need
        // four slots. The pointers are taken once values is complete, because growing it could
        // move variants that store their data inside themselves.
        std::vector<void*> argv(count + 1, nullptr);
        argv[0] = hasResult ? result.data() : nullptr;
        for (int i = 0; i < count; ++i)
            argv[i + 1] = values[i].data();
        QMetaObject::metacall(t.object, QMetaObject::InvokeMetaMethod, method.methodIndex(),
                              argv.data());
        const QList<QByteArray> declared = method.parameterTypes();
        // Runs over the arguments given, since parameters filled in as missing have no variable
        // behind them. A method that throws never gets here, so nothing is written back.
        for (int i = 0; i < args.size(); ++i) {
            // A value parameter leaves the caller's variable alone, as ByVal does.
            if (!args[i].isByRef() || !declared.value(i).endsWith('&'))
                continue;
            args[i].writeBack(Value(normalised(values[i])));
        }
        return hasResult ? Value(normalised(result)) : Value();
    }
    // Empty when each overload had too few parameters, which is then reported as a wrong number of
    // arguments.
    if (firstError)
        throw *firstError;
    raise(vb::kWrongNumberOfArguments, t.source);
}

Value getOrCall(const Object& handle, const QString& name, const QList<Arg>& args) {
    const Target t = targetOf(handle, name);
    // Arguments rule out a property, so get("Item", {1}) calls a method Item(1). A property that
    // cannot be read also falls through to the methods.
    if (args.isEmpty()) {
        const auto prop = t.members.properties.constFind(foldMemberName(name));
        if (prop != t.members.properties.constEnd() && t.meta->property(*prop).isReadable())
            return Value(readProperty(t, *prop));
    }
    return invokeMethod(t, name, args);
}

void assign(const Object& handle, const QString& name, const QList<Arg>& args, const Arg& value) {
    const Target t = targetOf(handle, name);
    if (args.isEmpty()) {
        const auto prop = t.members.properties.constFind(foldMemberName(name));
        if (prop != t.members.properties.constEnd() && t.meta->property(*prop).isWritable()) {
            writeProperty(t, *prop, value);
            return;
        }
    }
    QList<Arg> all = args;
    // The assigned value becomes the last argument: let("Item", {1}, v) calls Item(1, v), and
    // without a writable property let("X", v) calls X(v).
    all.append(value);
    invokeMethod(t, name, all);
}

}  // namespace

// Runs when the last Object sharing this holder goes away; only an adopted object is deleted with
// it.
Object::Holder::~Holder() {
    if (owned)
        delete object.data();
}

// Adopt an object once and copy the handle after that: a second adopt would make a separate holder
// that deletes the same object again. A null pointer gives an empty handle.
Object Object::adopt(QObject* object) {
    Object o;
    if (object) {
        o.holder_ = std::make_shared<Holder>();
        o.holder_->object = object;
        o.holder_->owned = true;
    }
    return o;
}

Object Object::borrow(QObject* object) {
    Object o;
    if (object) {
        o.holder_ = std::make_shared<Holder>();
        o.holder_->object = object;
    }
    return o;
}

Value Object::get(const QString& name) const {
    return getOrCall(*this, name, {});
}

Value Object::get(const QString& name, const QList<Arg>& args) const {
    return getOrCall(*this, name, args);
}

Value Object::call(const QString& name) const {
    return getOrCall(*this, name, {});
}

Value Object::call(const QString& name, const QList<Arg>& args) const {
    return getOrCall(*this, name, args);
}

void Object::let(const QString& name, const Arg& value) const {
    assign(*this, name, {}, value);
}

void Object::let(const QString& name, const QList<Arg>& args, const Arg& value) const {
    assign(*this, name, args, value);
}

// Follows the same path as let, with the handle as the value.
void Object::set(const QString& name, const Object& value) const {
    assign(*this, name, {}, Arg(value));
}

// Judged by type alone, so an empty handle or a null pointer still counts as an object.
bool holdsObject(const QVariant& value) {
    const QMetaType t = value.metaType();
    return isObjectHandleType(t) || (t.flags() & QMetaType::PointerToQObject);
}

// nullptr can mean an empty handle or a value that is no object; holdsObject tells the two apart.
QObject* objectIn(const QVariant& value) {
    const QMetaType t = value.metaType();
    if (isObjectHandleType(t))
        return static_cast<const Object*>(value.constData())->qobject();
    if (t.flags() & QMetaType::PointerToQObject)
        return *static_cast<QObject* const*>(value.constData());
    return nullptr;
}

}  // namespace automation
