#pragma once

// What the certificates program's benchmarks share: a data tree of their own, the program
// started as its main starts it, and a certificate of 500 goods rows over 20 sheets.

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <stdexcept>

#include "aladi/RegistroEditores.h"
#include "automation/Registry.h"
#include "db/Connection.h"
#include "first_run/FirstRun.h"
#include "harness/Bench.h"
#include "mercosur/RegistroEditores.h"
#include "sgp/RegistroEditores.h"
#include "shell/ErrorBox.h"
#include "shell/FirstRun.h"
#include "shell/ModIni.h"
#include "shell/Startup.h"
#include "ui/Form.h"
#include "ui/MsgBox.h"
#include "ui/Translations.h"

namespace bench {

inline const QString kCertificate = QStringLiteral("1/500");
constexpr int kGoodsRows = 500;
constexpr int kRowsPerSheet = 25;
constexpr int kSheets = kGoodsRows / kRowsPerSheet;

// The program's files in `dir`, not the user's: data tree, settings, PDF folder, and its ODBC
// data source (with the machine's drivers copied in so they are still found).
inline void useScratchTree(const QTemporaryDir& dir) {
    qputenv("COMEX_HOME", dir.filePath(QStringLiteral("home")).toUtf8());
    qputenv("COMEX_SETTINGS_DIR", dir.filePath(QStringLiteral("settings")).toUtf8());
    qputenv("COMEX_PRINT_TO_PDF", dir.filePath(QStringLiteral("pdf")).toUtf8());
    const QString odbc = dir.filePath(QStringLiteral("odbc"));
    QDir().mkpath(odbc);
    QFile::copy(QStringLiteral("/etc/odbcinst.ini"), odbc + QStringLiteral("/odbcinst.ini"));
    qputenv("ODBCSYSINI", odbc.toUtf8());
    qputenv("ODBCINI", (odbc + QStringLiteral("/odbc.ini")).toUtf8());
}

// What the program's main does before its event loop (the print settings' paper sections,
// which it adds once its menu shows, are afterPaint's).
inline bool startProgram() {
    QCoreApplication::setApplicationName(shell::programTitle());
    ui::setAppTitle(shell::programTitle());
    ui::installSpanishTranslations();
    mercosur::registrarEditores();
    aladi::registrarEditores();
    sgp::registrarEditores();
    first_run::prepareFiles();
    shell::PrepararInstalacion();
    automation::registerInstalledComponents();
    return ModIni::Main();
}

// What the program's main does once its menu shows.
inline void afterPaint() {
    first_run::preparePrinters();
}

// Runs the event loop until `done` holds; a minute without it is a failure, not a figure.
// The loop sleeps between events, so waiting costs no counted instructions.
inline void waitUntil(const std::function<bool()>& done, const char* what) {
    if (done())
        return;
    bool late = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&late] { late = true; });
    guard.start(60000);
    while (!done() && !late)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (!done())
        throw std::runtime_error(std::string("never happened: ") + what);
}

// An editor just opened, activated as the window system activates a window shown (which it
// does not do on the offscreen platform): its activation loads the certificate.
template <class Editor>
void activated(Editor& editor) {
    waitUntil(
        [&editor] {
            if (!editor.activada())
                editor.activateWindow();
            return editor.activada();
        },
        "the editor's activation");
}

// Notes the first paint of a widget named `name` (or inside it).
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QString name) : name_(std::move(name)) { qApp->installEventFilter(this); }

    void wait() {
        waitUntil([this] { return done_; }, "the paint");
        QCoreApplication::processEvents();  // the paint itself ends
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!done_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
            for (QObject* o = watched; o; o = o->parent()) {
                if (o->objectName() == name_) {
                    done_ = true;
                    break;
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QString name_;
    bool done_ = false;
};

// The certificate of 500 goods rows, 25 to a sheet, the first ten rows of each sheet with
// their origin norm (as many as a sheet prints), written through the program's connection.
inline void seedCertificate() {
    db::Connection& c = ModIni::gConexion;
    db::Transaction t(c);
    for (const char* table : {"DETALLE_NORMAS", "DETALLE_DENOMINACION", "CERTIFICADOS"})
        c.execute(
            QStringLiteral("DELETE FROM %1 WHERE NRO_CERTIFICADO = ?").arg(QLatin1String(table)),
            {kCertificate});
    c.execute(QStringLiteral("INSERT INTO CERTIFICADOS (NRO_CERTIFICADO, COD_TIPO, DESCRIPCION, "
                             "FECHA, CAMPO_1, CAMPO_2) VALUES (?, 1, ?, ?, ?, ?)"),
              {kCertificate, QStringLiteral("Embarque Nº 500 a Porto Alegre"), QDate(2026, 3, 5),
               companyText(1), companyText(2)});
    for (int i = 0; i < kGoodsRows; ++i) {
        c.execute(QStringLiteral("INSERT INTO DETALLE_DENOMINACION (NRO_CERTIFICADO, NRO_ORDEN, "
                                 "CODIGOS, DENOMINACION, PESO, VALOR, PAGINA, GRUPO_ORDEN, "
                                 "UNIDAD) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'KG')"),
                  {kCertificate, i + 1, QStringLiteral("0201.30.00"), goodsText(i), 10.5 + i,
                   250.0 * (i + 1), i / kRowsPerSheet + 1, i + 1});
        if (i % kRowsPerSheet >= 10)
            continue;
        c.execute(QStringLiteral("INSERT INTO DETALLE_NORMAS (NRO_CERTIFICADO, NRO_ORDEN, "
                                 "DESCRIPCION, PAGINA) VALUES (?, ?, ?, ?)"),
                  {kCertificate, QString::number(i + 1),
                   QStringLiteral("Dec. CMC Nº 01/09, art. 3 inciso a) - ítem %1").arg(i + 1),
                   i / kRowsPerSheet + 1});
    }
    t.commit();
}

}  // namespace bench
