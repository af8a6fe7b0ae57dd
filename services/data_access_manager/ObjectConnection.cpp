/*
 * Holds the settings of one connection and turns dates, numbers and substrings into the
 * expressions its database expects by filling in stored templates. The setters split the raw INI
 * values once, and the formatting methods work on copies of the parts. The database object is
 * created with the instance but connected only when first lent, so the connection string must be
 * set before then.
 */
#include "data_access_manager/ObjectConnection.h"

#include "automation/CreateObject.h"
#include "vb/Conversions.h"
#include "vb/Dates.h"
#include "vb/Format.h"
#include "vb/VbError.h"

namespace grendwall {

namespace {

const QChar kBar = QLatin1Char('|');

[[noreturn]] void raiseRuntime(long number) {
    throw vb::Error::standard(number, kProjectSource);
}

}  // namespace

ObjectConnection::ObjectConnection()
    : database_(automation::CreateObject(QStringLiteral("Plimsoy.clManejo"))) {}

// Splits at the first bar only, so any later bar stays in the date format.
void ObjectConnection::setDateFormatsParameter(const QString& value) {
    const qsizetype bar = value.indexOf(kBar);
    if (bar < 0)
        raiseRuntime(vb::kSubscriptOutOfRange);
    dateTemplate_ = value.left(bar);
    dateFormat_ = value.mid(bar + 1);
}

void ObjectConnection::setNumberFormatsParameter(const QString& value) {
    const qsizetype bar = value.indexOf(kBar);
    if (bar < 0)
        raiseRuntime(vb::kSubscriptOutOfRange);
    numberTemplate_ = value.left(bar);
    // Keeps everything after the first bar, but only its first character is used as the mask.
    // "T|0|," gives template "T", mask text "0|," and separator ",".
    numberMask_ = value.mid(bar + 1);
    const qsizetype second = value.indexOf(kBar, bar + 1);
    decimalSeparator_ = second < 0 ? value : value.mid(second + 1);
}

bool ObjectConnection::setEntitys(const QString& value) {
    if (value.isEmpty())
        return false;
    QStringList items = value.split(QLatin1Char(','));
    // Upper-casing happens only on this side: "a, b" is stored as "A" and "B", and isExistEntity
    // then compares with case.
    for (QString& item : items)
        item = item.trimmed().toUpper();
    entities_ = items;
    return true;
}

bool ObjectConnection::isExistEntity(const QString& entity) const {
    if (!entities_) {
        const QString place = QStringLiteral("Grendwall.isExistEntity");
        throw vb::Error(
            kEntityTestError,
            vb::standardDescription(vb::kSubscriptOutOfRange) + QStringLiteral("::") + place,
            place);
    }
    bool found = false;
    for (const QString& item : *entities_)
        found = found || item == entity;
    return found;
}

QString ObjectConnection::getDateFormated(const QString& date) const {
    if (!vb::IsDate(date)) {
        throw vb::Error(kInvalidDateError, QStringLiteral("Fecha no válida ") + date,
                        QStringLiteral("Grendwall.ObjectConnection.getDateFormated"));
    }
    // replace edits the string in place, so it works on a copy and the stored template stays
    // reusable.
    QString text = dateTemplate_;
    return text.replace(QStringLiteral("<<fecha>>"), vb::Format(vb::CDate(date), dateFormat_));
}

QString ObjectConnection::getNumberFormated(const QString& number, qint32 decimals) const {
    double value = 0;
    try {
        value = vb::CDbl(number);
    } catch (const vb::Error& e) {
        // Keeps the conversion error's number and only fills in a source when it has none.
        throw e.source().isEmpty() ? e.withSource(kProjectSource) : e;
    }
    // Checked before the count is used as the length of the mask string.
    if (decimals < 0)
        raiseRuntime(vb::kInvalidProcedureCall);
    // Two decimals with a mask starting with "0" give "00"; zero decimals or an empty mask give an
    // empty string.
    const QString mask = numberMask_.isEmpty() ? QString() : QString(decimals, numberMask_[0]);
    QString text = numberTemplate_;
    text.replace(QStringLiteral("<<numero>>"), vb::Str(value));
    text.replace(QStringLiteral("<<decimalscount>>"), QString::number(decimals));
    text.replace(QStringLiteral("<<decimalsmask>>"), mask);
    return text;
}

QString ObjectConnection::getMidFormated(const QString& campo, const QString& inicio,
                                         const QString& len) const {
    QString text = midTemplate_;
    text.replace(QStringLiteral("<<campo>>"), campo);
    text.replace(QStringLiteral("<<inicio>>"), inicio);
    text.replace(QStringLiteral("<<len>>"), len);
    return text;
}

// Asks the object for its state on each call, so one that has lost its connection is connected
// again. After CloseDataConnection there is no object left, and the call raises an error until
// LoadParameters builds a new entry.
automation::Object ObjectConnection::getDataConnection() {
    int step = 0;
    try {
        step = 10;
        if (database_.isNothing())
            raiseRuntime(vb::kObjectVariableNotSet);
        if (!database_.get(QStringLiteral("EstadoConexion")).toBool()) {
            step = 20;
            // The string must be handed over before Conectar, which is called without arguments.
            database_.let(QStringLiteral("CadenaConexion"), connectionString_);
            step = 30;
            database_.call(QStringLiteral("Conectar"));
        }
        step = 50;
        return database_;
    } catch (const vb::Error& e) {
        // A failed Conectar is reported as "Linea 30" ahead of the received source. GVMMain then
        // replaces the number, so this text is what still tells the steps apart.
        throw vb::Error(
            kConnectionReadyError, e.description(),
            QStringLiteral("[ getDataConnection.ObjectConnection.Grendwall Linea %1 ]").arg(step) +
                receivedSource(e));
    }
}

}  // namespace grendwall
