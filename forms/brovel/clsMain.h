#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

namespace brovel {

// The entry class "Brovel.clsMain": Show pAccessDBPath, pFormImagePath[, pShowModal,
// pColorOnFocus, pColorOnLostFocus] opens the list of private requests. The settings it
// stores are the component's, shared by every object (the last Show wins).
class clsMain : public QObject {
    Q_OBJECT
public:
    // Error 1 on an empty database path (nothing stored, no window); the database's own error
    // when the list cannot be filled.
    Q_INVOKABLE void Show(const QString& pAccessDBPath, const QString& pFormImagePath,
                          const QVariant& pShowModal = QVariant(),
                          const QVariant& pColorOnFocus = QVariant(),
                          const QVariant& pColorOnLostFocus = QVariant());
};

QObject* createClass(const QString& className);

}  // namespace brovel
