// Two component libraries loaded into one process share one platform runtime: one input
// router, window types that cast across them, one test recorder and dialog script; what VB
// kept per component (the Printer object, App's title, the forms collection) stays apart.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include "TestEnv.h"
#include "automation/CreateObject.h"
#include "automation/Registry.h"
#include "paths/Paths.h"
#include "printing/Printer.h"
#include "printing/Recorder.h"
#include "ui/DialogScript.h"
#include "ui/Form.h"
#include "ui/MsgBox.h"
#include "vb/VbError.h"

using automation::Object;

namespace {

Object create(const char* plugin, const QString& progId) {
    const automation::RegistrationResult r =
        automation::registerComponent(QString::fromUtf8(plugin));
    if (!r.ok)
        qFatal("%s", qPrintable(r.error));
    return automation::CreateObject(progId);
}

// Objects of the window layer's key router that are watching this application, found by their
// class name so that a second copy of the layer (another class of the same name) counts too.
int inputRouters() {
    int count = 0;
    const auto children = qApp->findChildren<QObject*>(Qt::FindDirectChildrenOnly);
    for (const QObject* child : children) {
        if (qstrcmp(child->metaObject()->className(), "ui::detail::InputRouter") == 0)
            ++count;
    }
    return count;
}

}  // namespace

class RuntimeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        env_ = std::make_unique<TestEnv>();
        uno_ = create(UNO_PLUGIN, QStringLiteral("RuntimeUno.Ventana"));
        dos_ = create(DOS_PLUGIN, QStringLiteral("RuntimeDos.Ventana"));
    }

    void cleanup() {
        uno_.reset();
        dos_.reset();
        const auto tops = QApplication::topLevelWidgets();
        for (QWidget* w : tops) {
            if (auto* form = qobject_cast<ui::Form*>(w))
                form->Unload();
        }
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::topLevelWidgets().isEmpty(), 10000);
        env_.reset();
    }

    void windowsOfBothComponentsAreFormsOfOneLayer() {
        QObject* first = uno_.call(QStringLiteral("Mostrar")).toObject().qobject();
        QObject* second = dos_.call(QStringLiteral("Mostrar")).toObject().qobject();
        QVERIFY(first && second);
        QVERIFY(first != second);  // each component has its own default instance

        // The program and each component see the other's window as a window of the layer.
        QVERIFY(qobject_cast<ui::Form*>(first));
        QVERIFY(qobject_cast<ui::Form*>(second));
        QVERIFY(dos_.call(QStringLiteral("EsVentana"), {Object::borrow(first)}).toBool());
        QVERIFY(uno_.call(QStringLiteral("EsVentana"), {Object::borrow(second)}).toBool());
    }

    void oneRouterDeliversEachKeyOnce() {
        auto* first =
            qobject_cast<ui::Form*>(uno_.call(QStringLiteral("Mostrar")).toObject().qobject());
        auto* second =
            qobject_cast<ui::Form*>(dos_.call(QStringLiteral("Mostrar")).toObject().qobject());
        QVERIFY(first && second);
        QCOMPARE(inputRouters(), 1);

        for (ui::Form* form : {first, second}) {
            form->activateWindow();
            QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeWindow() == form, 10000);
            QTest::keyClick(form, Qt::Key_F5);
        }
        QCOMPARE(uno_.call(QStringLiteral("Teclas")).toLong(), 1);
        QCOMPARE(dos_.call(QStringLiteral("Teclas")).toLong(), 1);
    }

    void eachComponentKeepsItsOwnPrinter() {
        const double programSize = printing::CurrentPrinter().fontSize();
        uno_.call(QStringLiteral("Fuente"), {20.0});
        dos_.call(QStringLiteral("Fuente"), {8.0});
        QCOMPARE(uno_.call(QStringLiteral("TamanoFuente")).toDouble(), 20.0);
        QCOMPARE(dos_.call(QStringLiteral("TamanoFuente")).toDouble(), 8.0);
        QCOMPARE(printing::CurrentPrinter().fontSize(), programSize);

        // The one recorder sees the jobs of both, each in its component's font.
        printing::Recorder recorder;
        uno_.call(QStringLiteral("Imprimir"), {QStringLiteral("de uno")});
        dos_.call(QStringLiteral("Imprimir"), {QStringLiteral("de dos")});
        QCOMPARE(recorder.documents().size(), 2);
        const printing::PrintedItem* uno = printing::Recorder::find(
            recorder.documents().at(0).pages.first(), QStringLiteral("de uno"));
        const printing::PrintedItem* dos = printing::Recorder::find(
            recorder.documents().at(1).pages.first(), QStringLiteral("de dos"));
        QVERIFY(uno && dos);
        QCOMPARE(uno->fontSize, 20.0);
        QCOMPARE(dos->fontSize, 8.0);
    }

    void eachComponentBoxesCarryItsOwnTitle() {
        ui::setAppTitle(QStringLiteral("Programa"));
        ui::DialogScript script;
        script.answer(ui::vbOK).answer(ui::vbOK).answer(ui::vbOK);
        uno_.call(QStringLiteral("Avisar"), {QStringLiteral("uno")});
        dos_.call(QStringLiteral("Avisar"), {QStringLiteral("dos")});
        ui::MsgBox(QStringLiteral("programa"));
        QCOMPARE(script.shown().size(), 3);
        QCOMPARE(script.shown().at(0).title, QStringLiteral("RuntimeUno"));
        QCOMPARE(script.shown().at(1).title, QStringLiteral("RuntimeDos"));
        QCOMPARE(script.shown().at(2).title, QStringLiteral("Programa"));
        ui::setAppTitle(QString());
    }

    // A registered library that no longer loads: error 429 says why, and the log too.
    void aComponentThatWillNotLoadSaysWhy() {
        QTemporaryDir folder;
        const QString copy = folder.path() + QStringLiteral("/Roto.so");
        QVERIFY(QFile::copy(QString::fromUtf8(UNO_PLUGIN), copy));
        QVERIFY(automation::registerComponent(copy).ok);
        QFile broken(copy);
        QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
        broken.write("not a library");
        broken.close();

        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^Component library .*Roto\\.so "
                                                               "cannot be loaded: .+")));
        try {
            automation::CreateObject(QStringLiteral("RuntimeUno.Ventana"));
            QFAIL("created from a broken library");
        } catch (const vb::Error& e) {
            QCOMPARE(e.number(), long(vb::kCannotCreateObject));
            QVERIFY2(e.description().startsWith(vb::standardDescription(vb::kCannotCreateObject) +
                                                QStringLiteral(": ")),
                     qPrintable(e.description()));
            QVERIFY2(e.description().contains(QStringLiteral("Roto.so")),
                     qPrintable(e.description()));
        }
    }

    // Programs find the defaults and the components beside themselves: the build tree is laid
    // out as an installation, bin/ next to share/comex and lib/comex/plugins.
    void programsFindTheirDataAndPluginsBesideThemselves() {
        const QByteArray data = qgetenv("COMEX_DATA_DIR");
        const QByteArray plugins = qgetenv("COMEX_PLUGIN_DIR");
        qunsetenv("COMEX_DATA_DIR");
        qunsetenv("COMEX_PLUGIN_DIR");
        const auto restore = qScopeGuard([&] {
            qputenv("COMEX_DATA_DIR", data);
            qputenv("COMEX_PLUGIN_DIR", plugins);
        });
        const QString top =
            QFileInfo(QCoreApplication::applicationDirPath() + QStringLiteral("/.."))
                .canonicalFilePath();
        QCOMPARE(paths::installFolder(), top);
        QVERIFY(QFileInfo::exists(paths::defaultsFolder() +
                                  QStringLiteral("/certificates/Config.ini")));
        QCOMPARE(paths::pluginFolder(), top + QStringLiteral("/lib/comex/plugins"));
    }

    // An installation's first start registers every component of its plugin folder, once:
    // components registered since (or unregistered by the user) are left alone.
    void firstStartRegistersTheInstalledComponents() {
        QTemporaryDir installed;
        const QString folder = installed.path() + QStringLiteral("/lib/comex/plugins");
        QVERIFY(QDir().mkpath(folder));
        for (const char* plugin : {UNO_PLUGIN, DOS_PLUGIN})
            QVERIFY(QFile::copy(
                QString::fromUtf8(plugin),
                folder + QLatin1Char('/') + QFileInfo(QString::fromUtf8(plugin)).fileName()));
        qputenv("COMEX_PLUGIN_DIR", folder.toUtf8());
        const auto restore =
            qScopeGuard([] { qputenv("COMEX_PLUGIN_DIR", COMEX_TEST_PLUGIN_DIR); });

        QVERIFY(automation::registerInstalledComponents().isEmpty());
        const QString uno = automation::pluginForProgId(QStringLiteral("RuntimeUno.Ventana"));
        QCOMPARE(QFileInfo(uno).canonicalPath(), QDir(folder).canonicalPath());
        QCOMPARE(QFileInfo(automation::pluginForProgId(QStringLiteral("RuntimeDos.Ventana")))
                     .canonicalPath(),
                 QDir(folder).canonicalPath());

        QVERIFY(automation::unregisterComponent(uno).ok);
        QVERIFY(automation::registerInstalledComponents().isEmpty());
        QVERIFY(automation::pluginForProgId(QStringLiteral("RuntimeUno.Ventana")).isEmpty());
    }

private:
    std::unique_ptr<TestEnv> env_;
    Object uno_;
    Object dos_;
};

QTEST_MAIN(RuntimeTest)
#include "tst_Runtime.moc"
