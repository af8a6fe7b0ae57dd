#pragma once

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <utility>

#include "vb/VbError.h"

namespace COMEX_PLATFORM_EXPORT automation {

class Arg;
class Value;

// A reference to an automation object, like a VB object variable. Copies share the object;
// when the last handle of an adopted object goes (destroyed, reset or assigned over), the
// object is deleted at that moment, so its destructor is its termination code. A
// default-constructed handle is Nothing.
//
// Members are reached late-bound by name, without regard to letter case, and a name written
// with accents or ñ finds the member declared with the plain letters ("TamañoFuente" finds
// TamanoFuente). Members are the object's Q_PROPERTY properties and its public Q_INVOKABLE
// methods and slots; signals and QObject's own members are not members.
//
// Convention for a component's members:
//  - optional parameter: `const QVariant&` (an invalid QVariant means "not passed"), or a
//    C++ default argument (moc makes an overload without it, which a call that leaves the
//    argument out picks);
//  - by-reference parameter: a non-const reference (`QString&`, `double&`, `bool&`,
//    `qint32&`, `QVariant&`); what the member leaves there goes back into the caller's
//    variable when the caller passed Arg::byRef;
//  - object parameter or result: `automation::Object` (shared) or a `QObject*`
//    (borrowed for the call; a QObject* result is not owned by the caller);
//  - a property with arguments (VB's Property Let with parameters): a Q_INVOKABLE of the
//    property's name taking the arguments and then the value; let() with arguments calls it;
//  - failures: throw vb::Error; it reaches the caller unchanged.
//
// A component library, for example:
//
//   class clINI : public QObject {              // the class (in the component's static lib)
//       Q_OBJECT
//       Q_PROPERTY(QString Ruta READ ruta WRITE setRuta)
//   public:
//       Q_INVOKABLE QString LeerINI(const QString& seccion, const QString& clave,
//                                   const QString& archivo) const;
//       Q_INVOKABLE bool Probar(const QVariant& opcional, QString& mensaje);  // optional, ByRef
//   };
//   class KettrinComponent : public QObject, public automation::ComponentFactory {  // plugin
//       Q_OBJECT
//       Q_PLUGIN_METADATA(IID COMEX_COMPONENT_FACTORY_IID FILE "Kettrin.json")
//       Q_INTERFACES(automation::ComponentFactory)
//   public:
//       QObject* create(const QString& className) override;  // "clINI" -> new clINI
//   };
//   // Kettrin.json: {"ProgIds": ["Kettrin.clINI"], "Version": "1.0.0"}
//
// and its use:
//
//   automation::Object ini = automation::CreateObject("Kettrin.clINI");
//   QString texto = ini.call("LeerINI", {"Data", "Pie", archivo}).toString();
//   QString mensaje;
//   bool ok = ini.call("Probar", {automation::Arg::missing(), automation::Arg::byRef(mensaje)})
//                 .toBool();
//   ini.let("Ruta", "C:\\Datos");
//   ini.reset();  // Set ini = Nothing: the object's destructor runs here
//
// Call errors: unknown member 438, missing required argument 449, too many arguments 450,
// a value that does not convert to the declared type 13 or 6; their source is the object's
// class name.
class Object {
public:
    Object() = default;  // Nothing

    // Takes ownership of `object` (which may be nullptr: Nothing).
    static Object adopt(QObject* object);
    // A handle that does not own `object`; it becomes Nothing when the object is destroyed.
    static Object borrow(QObject* object);
    template <class T, class... A>
    static Object make(A&&... args) {
        return adopt(new T(std::forward<A>(args)...));
    }

    bool isNothing() const { return qobject() == nullptr; }
    QObject* qobject() const { return holder_ ? holder_->object.data() : nullptr; }
    template <class T>
    T* as() const {
        return qobject_cast<T*>(qobject());
    }
    // Set x = Nothing.
    void reset() { holder_.reset(); }
    long useCount() const { return holder_ ? holder_.use_count() : 0; }
    // VB's `Is`: the same object.
    friend bool operator==(const Object& a, const Object& b) { return a.qobject() == b.qobject(); }

    // x = obj.Name / obj.Name(args): a property's value, or the result of a method.
    Value get(const QString& name) const;
    Value get(const QString& name, const QList<Arg>& args) const;
    // obj.Name = value / obj.Name(args) = value: a property, or a method taking args and the
    // value last.
    void let(const QString& name, const Arg& value) const;
    void let(const QString& name, const QList<Arg>& args, const Arg& value) const;
    // Set obj.Name = object.
    void set(const QString& name, const Object& value) const;
    // obj.Name args: a method (or a property read when no arguments are given).
    Value call(const QString& name) const;
    Value call(const QString& name, const QList<Arg>& args) const;

private:
    struct Holder {
        QPointer<QObject> object;
        bool owned = false;
        ~Holder();
    };
    std::shared_ptr<Holder> holder_;
};

// The object a Variant holds, whether it came as a handle or as a plain QObject pointer; nullptr
// when it holds no object or Nothing. Members taking `const QVariant&` use it to accept objects
// such as recordset fields.
QObject* objectIn(const QVariant& value);

// True when the Variant holds an object reference (Nothing included).
bool holdsObject(const QVariant& value);

}  // namespace automation

Q_DECLARE_METATYPE(automation::Object)

#include "PlatformExport.h"
#include "automation/Value.h"
