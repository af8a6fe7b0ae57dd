/*
 * Logs the life and calls of fake components in dynamic properties of the application object,
 * which plugin libraries and the test program can both reach. Constructing a recorder notes its
 * creation; its invokable members hand their name and arguments to the shared base, which turns
 * the arguments into text, appends one line and then raises an error if that member was chosen to
 * fail. Destruction notes the release. The order of entries is therefore the order in which the
 * launcher acted.
 */
#pragma once

// Stand-ins for the form components the launcher starts, with the members each declares.
// Every call is written, in order, into the application's "launchCalls" list, so a test sees
// what the launcher did: "create Ostrabe.Cls_Main", "setCorvaneConn conn:boldep-propio",
// "FRMDIR /x/forms/", "release Ostrabe.Cls_Main". A connection object is told apart by the
// name its database holds in table "ident". The member named in the application's
// "launchFail" property ("Mineria.cls_Main.Main") raises instead.
#include <QCoreApplication>
#include <QObject>
#include <QVariant>

#include "automation/ComponentFactory.h"
#include "automation/Object.h"
#include "vb/VbError.h"

namespace recorder {

// QObject::property returns a copy, so the list is read, extended and stored again. An unset
// property reads as an empty list, and the first note starts it.
inline void note(const QString& line) {
    QStringList calls = qApp->property("launchCalls").toStringList();
    calls << line;
    qApp->setProperty("launchCalls", calls);
}

// Turns one argument into the text a test compares: an object is asked for its database's name, a
// plain value is shown with its type. Describing a connection runs a query on it and leaves its
// SQL member changed.
inline QString describe(const QVariant& v) {
    if (automation::holdsObject(v)) {
        automation::Object conn = automation::Object::borrow(automation::objectIn(v));
        if (conn.isNothing())
            return QStringLiteral("Nothing");
        conn.let(QStringLiteral("SQL"), QStringLiteral("SELECT nombre FROM ident"));
        QVariant rs;
        // A query that reports failure still gives a readable entry, so the call is logged instead
        // of being lost.
        if (!conn.call(QStringLiteral("CrearRs"), {automation::Arg::byRef(rs)}).toBool())
            return QStringLiteral("conn:?");
        return QStringLiteral("conn:") + automation::Value(rs)
                                             .toObject()
                                             .call(QStringLiteral("Fields"), {0})
                                             .toObject()
                                             .get(QStringLiteral("Value"))
                                             .toString();
    }
    // The type is part of the text, so 12 passed as a qint16 gives "12(short)" and as an int
    // "12(int)". An empty string leaves just "(QString)".
    return QStringLiteral("%1(%2)").arg(v.toString(), QString::fromLatin1(v.typeName()));
}

// Base of the recorders. The identifier given here begins the name that "launchFail" is compared
// with, so it must match the one the tests expect.
class Recorded : public QObject {
public:
    explicit Recorded(QString progId) : progId_(std::move(progId)) {
        note(QStringLiteral("create ") + progId_);
    }
    ~Recorded() override { note(QStringLiteral("release ") + progId_); }

protected:
    // The line is noted before the failure is raised, so a failing member still appears in the
    // list, followed by the release once the object is destroyed.
    void call(const QString& member, const QVariantList& args = {}) const {
        QStringList parts{member};
        for (const QVariant& a : args)
            parts << describe(a);
        note(parts.join(QLatin1Char(' ')));
        if (qApp->property("launchFail").toString() == progId_ + QLatin1Char('.') + member)
            throw vb::Error(5, QStringLiteral("Falla de prueba"),
                            progId_ + QLatin1Char('.') + member);
    }

private:
    QString progId_;
};

class Aplicacion : public Recorded {
    Q_OBJECT
public:
    Aplicacion() : Recorded(QStringLiteral("Wendrick.Aplicacion")) {}
    Q_INVOKABLE void TamanoFuente(qint16 v) {
        // QVariant has no constructor for a short and would store an int; fromValue keeps the
        // 16-bit type, which the log shows as "short".
        call(QStringLiteral("TamanoFuente"), {QVariant::fromValue(v)});
    }
    Q_INVOKABLE void Impresora(const QString& v) { call(QStringLiteral("Impresora"), {v}); }
    Q_INVOKABLE void Ubicacion(const QString& v) { call(QStringLiteral("Ubicacion"), {v}); }
    Q_INVOKABLE void Mostrar() { call(QStringLiteral("Mostrar")); }
};

class clMainHalvorne : public Recorded {
    Q_OBJECT
public:
    clMainHalvorne() : Recorded(QStringLiteral("Halvorne.clMain")) {}
    Q_INVOKABLE void Conexion(const automation::Object& v) {
        call(QStringLiteral("Conexion"), {QVariant::fromValue(v)});
    }
    Q_INVOKABLE void UbicacionPath(const QString& v) { call(QStringLiteral("UbicacionPath"), {v}); }
    Q_INVOKABLE void Mostrar() { call(QStringLiteral("Mostrar")); }
};

// The deposit slip and the multi-purpose note declare the same members.
class Cls_Main : public Recorded {
    Q_OBJECT
public:
    explicit Cls_Main(const QString& progId) : Recorded(progId) {}
    // The parameter is a non-const QVariant reference, so the connection arrives as a variant
    // holding an object and describe names its database.
    Q_INVOKABLE void setCorvaneConn(QVariant& p_Conn) {
        call(QStringLiteral("setCorvaneConn"), {p_Conn});
    }
    Q_INVOKABLE void FRMDIR(const QString& v) { call(QStringLiteral("FRMDIR"), {v}); }
    Q_INVOKABLE void PRGPRINTER(const QString& v) { call(QStringLiteral("PRGPRINTER"), {v}); }
    Q_INVOKABLE void IniciaProyecto() { call(QStringLiteral("IniciaProyecto")); }
};

class clsMain : public Recorded {
    Q_OBJECT
public:
    clsMain() : Recorded(QStringLiteral("Brovel.clsMain")) {}
    Q_INVOKABLE void Show(QString& pAccessDBPath, const QString& pFormImagePath,
                          const QVariant& pShowModal = QVariant(),
                          const QVariant& pColorOnFocus = QVariant(),
                          const QVariant& pColorOnLostFocus = QVariant()) {
        // An argument left out arrives as an invalid QVariant. It is replaced by a marker string,
        // so the log shows "<missing>(QString)" and differs from an empty string.
        const auto given = [](const QVariant& v) {
            return v.isValid() ? v : QVariant(QStringLiteral("<missing>"));
        };
        call(QStringLiteral("Show"), {pAccessDBPath, pFormImagePath, given(pShowModal),
                                      given(pColorOnFocus), given(pColorOnLostFocus)});
    }
};

class cls_Main : public Recorded {
    Q_OBJECT
public:
    cls_Main() : Recorded(QStringLiteral("Mineria.cls_Main")) {}
    Q_INVOKABLE void sCorvaneConn(QVariant& p_Conn) {
        call(QStringLiteral("sCorvaneConn"), {p_Conn});
    }
    Q_INVOKABLE void Main() { call(QStringLiteral("Main")); }
};

class Estimacion : public Recorded {
    Q_OBJECT
public:
    explicit Estimacion(const QString& progId) : Recorded(progId) {}
    Q_INVOKABLE void setCorvaneConn(QVariant& p_Conn) {
        call(QStringLiteral("setCorvaneConn"), {p_Conn});
    }
    // Reports success, which lets the launch continue to Mostrar. A failure can be forced through
    // "launchFail", which raises before the return.
    Q_INVOKABLE bool ConectarDB() {
        call(QStringLiteral("ConectarDB"));
        return true;
    }
    Q_INVOKABLE void Mostrar() { call(QStringLiteral("Mostrar")); }
};

class clMainMendrix : public Recorded {
    Q_OBJECT
public:
    clMainMendrix() : Recorded(QStringLiteral("Mendrix.clMain")) {}
    Q_INVOKABLE void DBAPath(const QString& v) { call(QStringLiteral("DBAPath"), {v}); }
    Q_INVOKABLE void INIPath(const QString& v) { call(QStringLiteral("INIPath"), {v}); }
    Q_INVOKABLE void NROInte(const QString& v) { call(QStringLiteral("NROInte"), {v}); }
    Q_INVOKABLE void Impresora(const QString& v) { call(QStringLiteral("Impresora"), {v}); }
    // A qint32 converts to QVariant directly and is logged as "int", unlike the 16-bit members
    // below, which need fromValue.
    Q_INVOKABLE void TamFuente(qint32 v) { call(QStringLiteral("TamFuente"), {v}); }
    Q_INVOKABLE void Vinculado(qint16 v) {
        call(QStringLiteral("Vinculado"), {QVariant::fromValue(v)});
    }
    Q_INVOKABLE void TipoDespacho(qint16 v) {
        call(QStringLiteral("TipoDespacho"), {QVariant::fromValue(v)});
    }
    Q_INVOKABLE void Mostrar() { call(QStringLiteral("Mostrar")); }
};

}  // namespace recorder
