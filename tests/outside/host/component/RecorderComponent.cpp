// Stands in for the components the host console calls, under their identifiers, and writes
// down every member the console reaches, in order, with the value it passed. Objects handed
// over are written down by what they answer: a data-access manager by whether it serves
// "PERSONAL", a connection by the host database it is open on.
#include <QObject>
#include <QStringList>
#include <QVariant>

#include "automation/ComponentFactory.h"
#include "automation/Object.h"
#include "vb/VbError.h"

namespace {

QStringList& log() {
    static QStringList entries;
    return entries;
}

void note(const char* progId, const QString& entry) {
    log() << QString::fromLatin1(progId) + u' ' + entry;
}

QString shown(const QVariant& v) {
    if (v.typeId() == QMetaType::Bool) {
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    }
    return v.toString();
}

// The host database a connection object is open on, by the table it answers for.
QString database(const QVariant& v) {
    QObject* o = automation::objectIn(v);
    if (!o) {
        return QStringLiteral("Nothing");
    }
    const automation::Object c = automation::Object::borrow(o);
    if (!c.get(QStringLiteral("EstadoConexion")).toBool()) {
        return QStringLiteral("sin conexión");
    }
    const struct {
        const char* name;
        const char* table;
    } known[] = {{"PERSONAL", "Clientes"}, {"INTERNOS", "Caratula"}, {"SYSTABLAS", "aduana"}};
    for (const auto& k : known) {
        try {
            c.let(QStringLiteral("SQL"), QStringLiteral("UPDATE %1 SET rowid = rowid WHERE 1 = 0")
                                             .arg(QLatin1String(k.table)));
            c.call(QStringLiteral("Ejecutar"));
            return QString::fromLatin1(k.name);
        } catch (const vb::Error&) {
        }
    }
    return QStringLiteral("otra base");
}

QString manager(const QVariant& v) {
    QObject* o = automation::objectIn(v);
    if (!o) {
        return QStringLiteral("Nothing");
    }
    const automation::Object gvm = automation::Object::borrow(o);
    const QVariant personal = QVariant::fromValue(
        gvm.call(QStringLiteral("getDataConnectionByEntity"), {QStringLiteral("PERSONAL")})
            .toObject());
    return QStringLiteral("manager ") + database(personal);
}

#define RECORDED_TEXT(Name)                           \
    void set##Name(const QString& v) {                \
        note(kProgId, QStringLiteral(#Name "=") + v); \
    }                                                 \
    QString Name##_() const {                         \
        return QString();                             \
    }

class Cls_Main : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString DBCorvane READ DBCorvane_ WRITE setDBCorvane)
    Q_PROPERTY(QString FRMDIR READ FRMDIR_ WRITE setFRMDIR)
    Q_PROPERTY(QString CdoData READ CdoData_ WRITE setCdoData)
    Q_PROPERTY(QString PRGPRINTER READ PRGPRINTER_ WRITE setPRGPRINTER)
    Q_PROPERTY(QString DBDIR READ DBDIR_ WRITE setDBDIR)
    static constexpr const char* kProgId = "Caldoria.Cls_Main";

public:
    RECORDED_TEXT(DBCorvane)
    RECORDED_TEXT(FRMDIR)
    RECORDED_TEXT(CdoData)
    RECORDED_TEXT(PRGPRINTER)
    RECORDED_TEXT(DBDIR)
    Q_INVOKABLE void IniciaProyecto() { note(kProgId, QStringLiteral("IniciaProyecto()")); }
    Q_INVOKABLE void Main() { note(kProgId, QStringLiteral("Main()")); }
    Q_INVOKABLE void Coneccion(QVariant& per, QVariant& internos) {
        note(kProgId, QStringLiteral("Coneccion(%1, %2)").arg(database(per), database(internos)));
    }
};

class clListado : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool OrigenCorvane READ falso WRITE setOrigenCorvane)
    Q_PROPERTY(bool Seleccionar READ falso WRITE setSeleccionar)
    Q_PROPERTY(QString BaseDatos READ BaseDatos_ WRITE setBaseDatos)
    static constexpr const char* kProgId = "TANDRELL.clListado";

public:
    bool falso() const { return false; }
    void setOrigenCorvane(bool v) { note(kProgId, QStringLiteral("OrigenCorvane=") + shown(v)); }
    void setSeleccionar(bool v) { note(kProgId, QStringLiteral("Seleccionar=") + shown(v)); }
    RECORDED_TEXT(BaseDatos)
    Q_INVOKABLE void SetDataConnection(QVariant& p_GVM) {
        note(kProgId, QStringLiteral("SetDataConnection(%1)").arg(manager(p_GVM)));
    }
    Q_INVOKABLE void MostrarListadoEx() { note(kProgId, QStringLiteral("MostrarListadoEx()")); }
    Q_INVOKABLE void MostrarListado(const QVariant& frm, const QVariant& Refresco) {
        Q_UNUSED(frm);
        Q_UNUSED(Refresco);
        note(kProgId, QStringLiteral("MostrarListado()"));
    }
};

class clModificar : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString CLICUIT READ CLICUIT_ WRITE setCLICUIT)
    Q_PROPERTY(QString BaseDatos READ BaseDatos_ WRITE setBaseDatos)
    static constexpr const char* kProgId = "TANDRELL.clModificar";

public:
    RECORDED_TEXT(CLICUIT)
    RECORDED_TEXT(BaseDatos)
    Q_INVOKABLE void Mostrar() { note(kProgId, QStringLiteral("Mostrar()")); }
};

class clMain : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString NROInte READ NROInte_ WRITE setNROInte)
    Q_PROPERTY(QString INIPath READ INIPath_ WRITE setINIPath)
    Q_PROPERTY(QString Impresora READ Impresora_ WRITE setImpresora)
    Q_PROPERTY(qint32 TamFuente READ cero WRITE setTamFuente)
    Q_PROPERTY(qint16 TipoDespacho READ cero16 WRITE setTipoDespacho)
    Q_PROPERTY(qint16 Vinculado READ cero16 WRITE setVinculado)
    static constexpr const char* kProgId = "Mendrix.clMain";

public:
    RECORDED_TEXT(NROInte)
    RECORDED_TEXT(INIPath)
    RECORDED_TEXT(Impresora)
    qint32 cero() const { return 0; }
    qint16 cero16() const { return 0; }
    void setTamFuente(qint32 v) { note(kProgId, QStringLiteral("TamFuente=%1").arg(v)); }
    void setTipoDespacho(qint16 v) { note(kProgId, QStringLiteral("TipoDespacho=%1").arg(v)); }
    void setVinculado(qint16 v) { note(kProgId, QStringLiteral("Vinculado=%1").arg(v)); }
    Q_INVOKABLE void Coneccion(QVariant& per, QVariant& internos, QVariant& sys) {
        note(kProgId, QStringLiteral("Coneccion(%1, %2, %3)")
                          .arg(database(per), database(internos), database(sys)));
    }
    Q_INVOKABLE void Mostrar() { note(kProgId, QStringLiteral("Mostrar()")); }
};

// What the test reads the record through.
class Llamadas : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE QString Texto() const { return log().join(u'\n'); }
    Q_INVOKABLE void Vaciar() { log().clear(); }
};

class RecorderComponent : public QObject, public automation::ComponentFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID COMEX_COMPONENT_FACTORY_IID FILE "Recorder.json")
    Q_INTERFACES(automation::ComponentFactory)

public:
    QObject* create(const QString& className) override {
        const auto is = [&](const char* name) {
            return className.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
        };
        if (is("Cls_Main"))
            return new Cls_Main;
        if (is("clListado"))
            return new clListado;
        if (is("clModificar"))
            return new clModificar;
        if (is("clMain"))
            return new clMain;
        if (is("Llamadas"))
            return new Llamadas;
        return nullptr;
    }
};

}  // namespace

#include "RecorderComponent.moc"
