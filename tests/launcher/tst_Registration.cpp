// The two registration programs on a folder of real component libraries, one of which is no
// component at all and fails to register, through the suite's real registration tool.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <memory>

#include "TestEnv.h"
#include "automation/Registry.h"
#include "registration/Frm_Main.h"
#include "registration/Registrador.h"
#include "registration/Vantrel.h"
#include "ui/DialogScript.h"
#include "ui/MsgBox.h"

namespace {

QString recorder(const QString& name) {
    return QStringLiteral(RECORDER_DIR "/comex_test_recorder_%1.so").arg(name);
}

// The log lines without their date and time.
QStringList logTexts(const QListWidget* log) {
    QStringList out;
    for (int i = 0; i < log->count(); ++i)
        out << log->item(i)->text().section(QStringLiteral(" | "), 1);
    return out;
}

}  // namespace

class TestRegistration : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestEnv> env_;
    QString folder_;

    // "Common Lib" (with a blank) holding two components and a broken library.
    void fillFolder(bool withBroken) {
        folder_ = env_->path(QStringLiteral("Windows/Common Lib"));
        QDir().mkpath(folder_);
        QVERIFY(QFile::copy(recorder(QStringLiteral("Wendrick")),
                            folder_ + QStringLiteral("/Wendrick.so")));
        QVERIFY(QFile::copy(recorder(QStringLiteral("Brovel")),
                            folder_ + QStringLiteral("/Brovel.SO")));
        if (withBroken)
            TestEnv::writeFile(folder_ + QStringLiteral("/Roto.so"), "not a library");
        TestEnv::writeFile(folder_ + QStringLiteral("/leeme.txt"), "not a component");
    }

    Frm_Main& window(const QString& path) {
        Frm_Main& w = ui::defaultInstance<Frm_Main>();
        w.Txt_CLPath->setText(path);
        return w;
    }

private Q_SLOTS:
    void init() { env_ = std::make_unique<TestEnv>(); }
    void cleanup() {
        ui::unload<Frm_Main>();
        env_.reset();
    }

    // The program ends with its window (Alt+F4 or the close box): the event loop returns
    // instead of running on without a window.
    void endsWithItsWindow() {
        bool left = false;
        QTimer::singleShot(0, [&] {
            ui::defaultInstance<Frm_Main>().close();
            left = true;
        });
        QCOMPARE(Frm_Main::Ejecutar(), 0);
        QVERIFY(left);
        QVERIFY(!ui::isLoaded<Frm_Main>());
    }

    // Every component of the folder is registered and waited for; the broken one's failure
    // is logged after its line, and the others are registered all the same.
    void registersEveryComponentOfTheFolder() {
        fillFolder(true);
        Frm_Main& w = window(folder_);
        w.Cmd_Reg->click();
        const QStringList log = logTexts(w.Lst_Log);
        QCOMPARE(log.filter(QStringLiteral("Registering ")).size(), 3);
        QVERIFY(log.contains(QStringLiteral("Registering Wendrick.so")));
        QVERIFY(log.contains(QStringLiteral("Registering Brovel.SO")));
        const int broken = static_cast<int>(log.indexOf(QStringLiteral("Registering Roto.so")));
        QVERIFY(broken >= 0);
        QVERIFY2(log.value(broken + 1).startsWith(QStringLiteral("Error registrando Roto.so: ")),
                 qPrintable(log.join('\n')));
        QCOMPARE(log.size(), 4);
        QCOMPARE(automation::pluginForProgId(QStringLiteral("Wendrick.Aplicacion")),
                 folder_ + QStringLiteral("/Wendrick.so"));
        QCOMPARE(automation::pluginForProgId(QStringLiteral("Brovel.clsMain")),
                 folder_ + QStringLiteral("/Brovel.SO"));
    }

    // Backup: copies of every file in bckCommonLib; only the files whose registration is gone
    // leave the folder; a second run stops at the backup folder before unregistering anything.
    void backsUpAndUnregisters() {
        fillFolder(true);
        Frm_Main& w = window(folder_);
        w.Cmd_Reg->click();
        w.Lst_Log->clear();
        w.Cmd_BackAndUnReg->click();
        const QStringList log = logTexts(w.Lst_Log);
        QCOMPARE(log.filter(QStringLiteral("Unregister ")).size(), 3);
        QVERIFY2(log.filter(QStringLiteral("Error desregistrando Roto.so")).size() == 1,
                 qPrintable(log.join('\n')));
        QCOMPARE(automation::pluginForProgId(QStringLiteral("Wendrick.Aplicacion")), QString());
        QCOMPARE(automation::pluginForProgId(QStringLiteral("Brovel.clsMain")), QString());
        const QString backup = folder_ + QStringLiteral("/bckCommonLib");
        for (const char* name : {"Wendrick.so", "Brovel.SO", "Roto.so"})
            QVERIFY2(QFileInfo::exists(backup + QLatin1Char('/') + QLatin1String(name)), name);
        QCOMPARE(registro::archivosDeComponentes(folder_), QStringList{QStringLiteral("Roto.so")});
        QVERIFY(QFileInfo::exists(folder_ + QStringLiteral("/leeme.txt")));

        w.Lst_Log->clear();
        w.Cmd_BackAndUnReg->click();
        QCOMPARE(logTexts(w.Lst_Log),
                 QStringList{QStringLiteral("File already exists 58 Pellimore")});
        QVERIFY(QFileInfo::exists(folder_ + QStringLiteral("/Roto.so")));
    }

    // An empty box asks for the folder; a folder without components gives one line.
    void emptyBoxAndEmptyFolder() {
        ui::DialogScript script;
        script.answer(ui::vbOK);
        Frm_Main& w = window(QString());
        w.Cmd_Reg->click();
        QCOMPARE(script.last().prompt, QStringLiteral("Falta el path del CommonLib"));
        QCOMPARE(script.last().icon, int(ui::vbCritical));
        QCOMPARE(w.Lst_Log->count(), 0);
        const QString empty = env_->path(QStringLiteral("vacia"));
        QDir().mkpath(empty);
        for (QPushButton* button : {w.Cmd_Reg, w.Cmd_BackAndUnReg}) {
            w.Lst_Log->clear();
            w.Txt_CLPath->setText(empty);
            button->click();
            QCOMPARE(logTexts(w.Lst_Log), QStringList{QStringLiteral("No hay DLLs en ") + empty});
        }
        QVERIFY(!QFileInfo::exists(empty + QStringLiteral("/bckCommonLib")));
    }

    // Vantrel: a failure anywhere lists the failures instead of the confirmation.
    void forms_fixListsTheFailures() {
        fillFolder(true);
        ui::DialogScript script;
        script.answer(ui::vbOK);
        const Vantrel::Corrida c = Vantrel::RegistrarCommonlib(folder_);
        QCOMPARE(c.archivos, 3);
        QCOMPARE(c.fallidos.size(), 1);
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.last().title, QStringLiteral("Vantrel"));
        QCOMPARE(script.last().icon, int(ui::vbCritical));
        QVERIFY(script.last().prompt.contains(QStringLiteral("Roto.so: ")));
        QVERIFY(!script.last().prompt.contains(QStringLiteral("satisfactoriamente")));
        QVERIFY(!automation::pluginForProgId(QStringLiteral("Brovel.clsMain")).isEmpty());
    }

    // Vantrel: with nothing in the folder it shows nothing.
    void forms_fixOnAnEmptyFolder() {
        ui::DialogScript script;
        const QString empty = env_->path(QStringLiteral("vacia"));
        QDir().mkpath(empty);
        QCOMPARE(Vantrel::RegistrarCommonlib(empty).archivos, 0);
        QCOMPARE(script.shown().size(), 0);
    }

    // The program itself: registers the component folder it is given, confirms, and the
    // confirmation closes by itself.
    void forms_fixProgramConfirmsAndEnds() {
        fillFolder(false);
        QProcess vantrel;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("COMEX_PLUGIN_DIR"), folder_);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        vantrel.setProcessEnvironment(environment);
        vantrel.start(QStringLiteral(VANTREL_PROGRAM), {});
        QVERIFY(vantrel.waitForFinished(60000));
        QCOMPARE(vantrel.exitCode(), 0);
        QCOMPARE(automation::pluginForProgId(QStringLiteral("Wendrick.Aplicacion")),
                 folder_ + QStringLiteral("/Wendrick.so"));
    }
};

QTEST_MAIN(TestRegistration)
#include "tst_Registration.moc"
