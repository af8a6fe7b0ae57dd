#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <optional>

#include "db/Connection.h"
#include "db/Param.h"
#include "editorkit/VersionCertificado.h"

// The rows a certificate's save replaces whole (its header row, its annex rows): each table's
// rows of the certificate deleted and the new row inserted, all in one transaction, so that a
// failed insert leaves the stored rows as they were.
namespace editors {

struct StoredRow {
    QString table;
    QStringList columns;  // NRO_CERTIFICADO first
    db::Params values;
};

// What a load put in the boxes: the value stored in each column and the text its box showed
// then. A box may show less than what is stored (a length it cannot hold, blanks trimmed), so
// a save writes back the stored value of every box the user did not change, never what the
// box made of it.
class ValoresCargados {
public:
    void limpiar() {
        valores_.clear();
        propuestos_.clear();
    }
    // `box`, when given, is the box showing the value: what the user typed in it can be kept
    // over a reload.
    void anotar(const QString& table, const QString& column, const QVariant& stored,
                const QString& shown, QWidget* box = nullptr);
    // The value to write for a column whose box shows `shown`: the stored value when the box
    // still shows what the load put in it, `typed` otherwise.
    db::Param valor(const QString& table, const QString& column, const QString& shown,
                    const db::Param& typed) const {
        return valor(table, column, nullptr, shown, typed);
    }
    // The same for the box `box`: a column the load did not read (a new certificate) is
    // known after the save like a loaded one, with its box.
    db::Param valor(const QString& table, const QString& column, QWidget* box, const QString& shown,
                    const db::Param& typed) const;
    db::Param valor(const QString& table, const QString& column, const QString& shown) const {
        return valor(table, column, shown, db::Param(shown));
    }

    // Whether every value the load read from the tables of `rows` is still stored as it was:
    // then nobody else changed what this save writes.
    bool sigueGuardado(db::Connection& connection, const QString& certificate,
                       const QList<StoredRow>& rows) const;
    // After a save's commit: what the save wrote is what the boxes now hold as loaded.
    void alGuardar();
    // Once the window has shown what it loaded (its own texts in empty boxes included): what
    // each box shows now is what the user found there.
    void alMostrar(const std::function<QString(QWidget*)>& textOf);
    // The boxes whose text the user changed since the window showed them (or since the last
    // save), with that text, as `textOf` reads a box.
    QList<QPair<QPointer<QWidget>, QString>> tecleados(
        const std::function<QString(QWidget*)>& textOf) const;

private:
    struct Cargado {
        QVariant stored;
        QString shown;
        QPointer<QWidget> box;
        QString visto;  // what the box showed once loaded
    };
    QHash<QString, Cargado> valores_;
    // What the save being made chose for each column, kept until it commits.
    mutable QHash<QString, Cargado> propuestos_;
};

// Deletes every row of the certificate from each table named, then inserts the rows. With
// `version`, the certificate's version is checked and raised first (a certificate another
// program changed or deleted meanwhile raises CertificadoModificado, with nothing written).
void replaceRows(db::Connection& connection, const QString& certificate,
                 const QList<StoredRow>& rows, VersionCertificado* version = nullptr);

// A header save: the rows of `rows` replace the certificate's rows in those tables in one
// transaction, unless they hold what is stored already (today's FECHA aside): then nothing is
// written and the version stays, so that opening and leaving a certificate changes nothing
// another station could meet. A version raised elsewhere by a change to other rows (an item
// added) does not stop the save; a change to what this save writes does: CertificadoModificado,
// with nothing written.
enum class HeaderSave { Unchanged, Written };
HeaderSave saveHeaderRows(db::Connection& connection, const QString& certificate,
                          const QList<StoredRow>& rows, VersionCertificado& version,
                          ValoresCargados& loaded);

// The first row of the certificate in `table` (the columns in the order asked), or an empty
// list when there is none.
QVariantList readRow(db::Connection& connection, const QString& table, const QStringList& columns,
                     const QString& certificate);

}  // namespace editors
