/*
 * Stores the caller's settings, then loads and shows the request list, in that order because the
 * list fills itself while loading. createClass makes the entry object by name.
 */
#include "brovel/clsMain.h"

#include "brovel/frmGrillaBrovenza.h"
#include "brovel/modGlobal.h"
#include "vb/VbError.h"

namespace brovel {

namespace {

// An omitted argument and a plain 0 both give the fallback, so black cannot be chosen: a call
// without pColorOnFocus stores 0xC0E0FF.
quint32 colour(const QVariant& value, quint32 fallback) {
    const quint32 c = value.isValid() ? value.toUInt() : 0;
    return c == 0 ? fallback : c;
}

}  // namespace

void clsMain::Show(const QString& pAccessDBPath, const QString& pFormImagePath,
                   const QVariant& pShowModal, const QVariant& pColorOnFocus,
                   const QVariant& pColorOnLostFocus) {
    if (pAccessDBPath.isEmpty())
        throw vb::Error(1, QStringLiteral("Debe indicar el path de la base de datos Access"),
                        QStringLiteral("Brovel.clsMain->Show()"));
    Settings& s = settings();
    s.gColorOnFocus = colour(pColorOnFocus, 0xC0E0FF);
    s.gColorOnLostFocus = colour(pColorOnLostFocus, 0xFFFFFF);
    s.gFormImagePath = pFormImagePath;
    s.gAccessDBPath = pAccessDBPath;
    const bool modal = pShowModal.isValid() && pShowModal.toBool();
    // The list fills itself while loading; one that cannot be filled is never shown, and its
    // error reaches the caller.
    try {
        ui::defaultInstance<frmGrillaBrovenza>();
    } catch (...) {
        // Removes what the failed load left in the slot, so a later Show starts afresh; deleting
        // null does nothing.
        delete ui::detail::defaultSlot<frmGrillaBrovenza>().data();
        throw;
    }
    ui::defaultInstance<frmGrillaBrovenza>().Show(modal);
}

QObject* createClass(const QString& className) {
    // Upper and lower case are treated alike; an unknown name gives null.
    if (className.compare(QLatin1String("clsMain"), Qt::CaseInsensitive) == 0)
        return new clsMain;
    return nullptr;
}

}  // namespace brovel
