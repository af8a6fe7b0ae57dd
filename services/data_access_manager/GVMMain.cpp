/*
 * Loads a table of database connections from an INI file and routes each request to the connection
 * whose entity list holds the given name. LoadParameters must size the table before any lookup;
 * until then the lookups raise error 9. Lookups walk the table in INI order, and the first match
 * answers, except that closing by entity goes on through all matches. Loading, lending, closing
 * and the tag lookup rewrap errors with their own number and source, while the formatting members
 * let them through unchanged.
 */
#include "data_access_manager/GVMMain.h"

#include "automation/CreateObject.h"
#include "data_access_manager/ObjectConnection.h"
#include "vb/Conversions.h"
#include "vb/VbError.h"

namespace grendwall {

namespace {

const QString kSection = QStringLiteral("dataconfig");

// Suffix naming the step that was reached, appended to an error's source.
QString nro(int step) {
    return QStringLiteral(" nro ") + QString::number(step);
}

}  // namespace

GVMMain::GVMMain(QObject* parent) : QObject(parent) {}

GVMMain::~GVMMain() = default;

QList<std::shared_ptr<ObjectConnection>>& GVMMain::table() {
    if (!table_)
        throw vb::Error::standard(vb::kSubscriptOutOfRange, kProjectSource);
    return *table_;
}

// The index must be within the table, as only an empty entry is checked for here.
ObjectConnection& GVMMain::at(qsizetype index) {
    const std::shared_ptr<ObjectConnection>& entry = table()[index];
    if (!entry)
        throw vb::Error::standard(vb::kObjectVariableNotSet, kProjectSource);
    return *entry;
}

// A connection without an entity list makes isExistEntity raise, so a search that reaches one ends
// in an error instead of moving on to later entries.
ObjectConnection* GVMMain::serving(const QString& entity) {
    const qsizetype count = table().size();
    for (qsizetype i = 0; i < count; ++i) {
        if (at(i).isExistEntity(entity))
            return &at(i);
    }
    return nullptr;
}

bool GVMMain::LoadParameters() {
    // Set before each stage so that the handler can report how far the load got.
    int step = 0;
    try {
        step = 10;
        const automation::Object files =
            automation::CreateObject(QStringLiteral("Murrowin.clSistema"));
        step = 20;
        const automation::Object ini = automation::CreateObject(QStringLiteral("Kettrin.clINI"));
        const QString programs = files.call(QStringLiteral("getDirectorioProgramFiles")).toString();
        const QString hostCopy = programs + QStringLiteral("\\Veltrosa\\GrendwallConfig.ini");
        const QString marker = programs + QStringLiteral("\\Veltrosa\\GrendwallConfigForms.ini");
        const bool markerExists = files.call(QStringLiteral("ExisteArchivo"), {marker}).toBool();
        const bool hostExists = files.call(QStringLiteral("ExisteArchivo"), {hostCopy}).toBool();
        // The chosen path is stored in path_, so reading setParametersPath afterwards gives the
        // host copy, and a later load starts from it.
        if (path_.isEmpty() || (!markerExists && hostExists))
            path_ = hostCopy;

        const auto read = [&](const QString& key) {
            return ini.call(QStringLiteral("LeerINI"), {kSection, key, path_}).toString();
        };
        // From here on a failure leaves the result false (a raise).
        step = 40;
        // Val takes the leading number and gives 0 for text that has none, so a missing count ends
        // in the error below instead of a conversion failure.
        const int count = vb::CInt(vb::Val(read(QStringLiteral("ConnectionCount"))));
        step = 50;
        // Raised before the table is touched, so a table from an earlier load survives. The caller
        // sees a source ending in "LoadParameters::Grendwall nro 50".
        if (count < 1) {
            // A missing or garbled INI file: the message names it, or nobody can mend it.
            const vb::Error standard =
                vb::Error::standard(vb::kSubscriptOutOfRange, kProjectSource);
            throw vb::Error(
                standard.number(),
                standard.description() + QStringLiteral(" (ConnectionCount en %1)").arg(path_),
                kProjectSource);
        }
        if (!table_)
            table_.emplace();
        // On a reload the entries that remain keep their old connections until the loop replaces
        // them; new positions start out null.
        table_->resize(count);

        step = 60;
        for (int i = 1; i <= count; ++i) {
            const QString n = QString::number(i);
            step = 70;
            // All six values are read before the entry is replaced, so a failed read leaves the
            // previous connection in that position.
            const QString connectionString = read(QStringLiteral("ConnectionString") + n);
            step = 80;
            const QString entities = read(QStringLiteral("Entity") + n);
            step = 90;
            const QString dateFormat = read(QStringLiteral("DateFormat") + n);
            step = 100;
            const QString numberFormat = read(QStringLiteral("NumberFormat") + n);
            step = 110;
            const QString midFormat = read(QStringLiteral("MidFormat") + n);
            step = 120;
            const QString tag = read(QStringLiteral("TagDB") + n);
            step = 130;
            (*table_)[i - 1] = std::make_shared<ObjectConnection>();
            ObjectConnection& connection = *(*table_)[i - 1];
            step = 140;
            // Stopping here keeps the entries built so far. With three connections and an empty
            // Entity2 on a first load, index 0 is complete, index 1 has no entity list and index 2
            // is null, so a search that goes past index 0 raises an error.
            if (!connection.setEntitys(entities))
                return false;
            step = 150;
            connection.setDateFormatsParameter(dateFormat);
            step = 160;
            connection.setNumberFormatsParameter(numberFormat);
            step = 170;
            connection.setMidFormat(midFormat);
            step = 180;
            connection.setTagDB(tag);
            step = 190;
            connection.setConnectionString(connectionString);
        }
        step = 210;
        return true;
    } catch (const vb::Error& e) {
        // Only the description and source of the first error survive; its number is replaced by
        // kLoadError.
        throw vb::Error(
            kLoadError, e.description(),
            QStringLiteral("Grendwall.GVMMain.LoadParameters::") + receivedSource(e) + nro(step));
    }
}

// An entity that no connection serves gives an empty string, whereas a table that is not loaded
// raises an error.
QString GVMMain::getDataConnectionTAG(const QString& p_Entity) {
    try {
        const ObjectConnection* connection = serving(p_Entity);
        return connection ? connection->getTagDB() : QString();
    } catch (const vb::Error& e) {
        throw vb::Error(kEntityError, e.description(),
                        QStringLiteral("GVM.getDataConnectionTAG::") + receivedSource(e));
    }
}

automation::Object GVMMain::getDataConnectionByEntity(const QString& p_Entity) {
    int step = 0;
    try {
        step = 20;
        const qsizetype count = table().size();
        step = 30;
        for (qsizetype i = 0; i < count; ++i) {
            // The search runs here instead of through serving so that a failure in the search or
            // in connecting is reported as step 30, and an unknown entity as step 40.
            if (at(i).isExistEntity(p_Entity))
                return at(i).getDataConnection();
        }
        step = 40;
        // Caught by the handler just below, which puts the method's prefix before this source and
        // " nro 40" after it.
        throw vb::Error(kEntityError, QStringLiteral("No se encuentra la entidad ") + p_Entity,
                        QStringLiteral("Entidades Conexion"));
    } catch (const vb::Error& e) {
        throw vb::Error(
            kEntityError, e.description(),
            QStringLiteral("GVM.GetConnectionByEntity::") + receivedSource(e) + nro(step));
    }
}

// Visits the whole table even after a match, since several connections may list the same entity.
// An error part of the way through leaves the earlier matches already closed.
void GVMMain::CloseDataConnectionByEntity(const QString& p_Entity) {
    try {
        const qsizetype count = table().size();
        for (qsizetype i = 0; i < count; ++i) {
            if (at(i).isExistEntity(p_Entity))
                at(i).CloseDataConnection();
        }
    } catch (const vb::Error& e) {
        throw vb::Error(kEntityError, e.description(),
                        QStringLiteral("GVM.CloseDataConnectionByEntity::") + receivedSource(e));
    }
}

// Entries stay in the table with their tags and formats, so only lending is affected. A null entry
// stops the loop with error 91, leaving later connections open.
void GVMMain::CloseAllDataConnection() {
    try {
        const qsizetype count = table().size();
        for (qsizetype i = 0; i < count; ++i)
            at(i).CloseDataConnection();
    } catch (const vb::Error& e) {
        throw vb::Error(kEntityError, e.description(),
                        QStringLiteral("GVM.CloseAllDataConnection::") + receivedSource(e));
    }
}

// Without a handler here, an invalid date reaches the caller with number 1111 and the source set
// by ObjectConnection.
QString GVMMain::getDateFormatbyEntity(const QString& p_Entity, const QString& p_Date) {
    const ObjectConnection* connection = serving(p_Entity);
    return connection ? connection->getDateFormated(p_Date) : QString();
}

// The connection checks the number and decimals, but only once one is found; for an unserved
// entity even a malformed number gives an empty string.
QString GVMMain::getNumberFormatbyEntity(const QString& p_Entity, const QString& p_Number,
                                         qint32 p_Decimals) {
    const ObjectConnection* connection = serving(p_Entity);
    return connection ? connection->getNumberFormated(p_Number, p_Decimals) : QString();
}

QString GVMMain::getDecimalSeparatorbyEntity(const QString& p_Entity) {
    const ObjectConnection* connection = serving(p_Entity);
    return connection ? connection->getDecimalSeparator() : QString();
}

// Start and length are passed on as text, so they may be expressions as well as digits.
QString GVMMain::getMidFormatbyEntity(const QString& p_Entity, const QString& p_Campo,
                                      const QString& p_Inicio, const QString& p_Len) {
    const ObjectConnection* connection = serving(p_Entity);
    return connection ? connection->getMidFormated(p_Campo, p_Inicio, p_Len) : QString();
}

}  // namespace grendwall
