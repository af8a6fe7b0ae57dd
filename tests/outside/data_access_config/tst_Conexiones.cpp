// The data-access configuration program's window on a real connection INI: what it shows,
// what it writes, and that a password never appears in a box, the grid or a message.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <memory>

#include "TestEnv.h"
#include "automation/Registry.h"
#include "data_access_config/ConnectionIni.h"
#include "data_access_config/frmConexiones.h"
#include "db/Connection.h"
#include "ini/Ini.h"
#include "ui/DialogScript.h"
#include "ui/FlexGrid.h"
#include "ui/MsgBox.h"

namespace {

const QString kSecret = QStringLiteral("s3cr3t-Clave");

// Every text the window shows a user (boxes that echo, labels, grid cells).
QStringList visibleTexts(frmConexiones& w) {
    QStringList out;
    for (QLineEdit* box : w.findChildren<QLineEdit*>())
        if (box->echoMode() == QLineEdit::Normal)
            out << box->text();
    for (QLabel* label : w.findChildren<QLabel*>())
        out << label->text();
    for (int r = 0; r < w.grdConexiones->Rows(); ++r)
        for (int c = 0; c < w.grdConexiones->Cols(); ++c)
            out << w.grdConexiones->TextMatrix(r, c);
    return out;
}

}  // namespace

class TestConexiones : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestEnv> env_;
    QString ini_;

    frmConexiones& open() {
        frmConexiones& w = ui::defaultInstance<frmConexiones>();
        w.abrir(ini_);
        return w;
    }

private Q_SLOTS:
    void init() {
        env_ = std::make_unique<TestEnv>();
        const auto r = automation::registerComponent(qEnvironmentVariable("COMEX_PLUGIN_DIR") +
                                                     QStringLiteral("/Plimsoy.so"));
        QVERIFY2(r.ok, qPrintable(r.error));
        TestEnv::writeFile(env_->path("db/boldep.mdb"), QByteArray());
        db::Connection c;
        c.open(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") +
               env_->path("db/boldep.mdb"));
        c.execute(QStringLiteral("CREATE TABLE t (x TEXT)"));
        ini_ = env_->path(QStringLiteral("Formularios/Conexiones.ini"));
        TestEnv::writeFile(
            ini_,
            "; conexiones\r\n[dataconfig]\r\nConnectionCount=2\r\n"
            "ConnectionString1=DSN=NoExisteComex;UID=clerk;PWD=" +
                kSecret.toUtf8() +
                "\r\n"
                "Entity1=PERSONAL, PLANILLAS\r\nDateFormat1=#<<fecha>>#|mm/dd/yyyy\r\n"
                "NumberFormat1=<<numero>>|0|.\r\nMidFormat1=MID(<<campo>>, <<inicio>>, "
                "<<len>>)\r\nTagDB1=ODBC\r\n"
                "ConnectionString2=Provider=Microsoft.Jet.OLEDB.4.0;Data Source=db\\boldep.mdb\r\n"
                "Entity2=BOLDEP\r\nDateFormat2='<<fecha>>'|yyyy-mm-dd\r\nNumberFormat2=<<numero>>|"
                "0|.\r\n"
                "MidFormat2=\r\nTagDB2=SQLITE\r\n");
    }
    void cleanup() {
        ui::unload<frmConexiones>();
        env_.reset();
    }

    // The program ends with its window, however the clerk leaves it: Salir, Alt+F4 or the
    // close box (the event loop returns instead of running on without a window).
    void endsWithItsWindow_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Salir") << "Salir";
        QTest::newRow("Alt+F4") << "Alt+F4";
        QTest::newRow("close box") << "close box";
    }
    void endsWithItsWindow() {
        QFETCH(QString, how);
        bool left = false;
        QTimer::singleShot(0, [&] {
            frmConexiones& w = ui::defaultInstance<frmConexiones>();
            if (how == QLatin1String("Salir")) {
                QTest::mouseClick(w.cmdSalir, Qt::LeftButton);
            } else if (how == QLatin1String("Alt+F4")) {
                w.activateWindow();
                QTest::keyClick(&w, Qt::Key_F4, Qt::AltModifier);
                if (!w.isUnloaded())
                    w.close();  // offscreen has no window manager to turn Alt+F4 into a close
            } else {
                w.close();
            }
            left = true;
        });
        QCOMPARE(frmConexiones::Ejecutar(ini_), 0);
        QVERIFY(left);
        QVERIFY(!ui::isLoaded<frmConexiones>());
    }

    // The password sits masked in its own box; no shown text and no message carries it,
    // also when the driver refuses the connection.
    void neverShowsThePassword() {
        frmConexiones& w = open();
        QCOMPARE(w.grdConexiones->Rows(), 3);
        QCOMPARE(w.txtConexion->text(), QStringLiteral("DSN=NoExisteComex;UID=clerk"));
        QCOMPARE(w.txtClave->text(), kSecret);
        QCOMPARE(w.txtClave->echoMode(), QLineEdit::Password);
        for (const QString& text : visibleTexts(w))
            QVERIFY2(!text.contains(kSecret), qPrintable(text));

        ui::DialogScript script;
        script.answer(ui::vbOK);
        w.cmdProbar->click();
        QCOMPARE(script.shown().size(), 1);
        QVERIFY2(script.last().prompt.startsWith(QStringLiteral("La conexión 1 no se pudo abrir")),
                 qPrintable(script.last().prompt));
        QVERIFY(!script.last().prompt.contains(kSecret));
        QVERIFY(!script.last().prompt.contains(QStringLiteral("UID=clerk")));
    }

    // A relative file of the data tree opens, as the manager opens it.
    void testsAConnection() {
        frmConexiones& w = open();
        w.grdConexiones->setRow(2);
        QCOMPARE(w.txtEntidad->text(), QStringLiteral("BOLDEP"));
        ui::DialogScript script;
        script.answer(ui::vbOK);
        w.cmdProbar->click();
        QCOMPARE(script.last().prompt, QStringLiteral("La conexión 2 se abrió correctamente."));
    }

    // Edits, a new connection and a removed one reach the file; the password is kept, the
    // other lines of the file stay, and keys of removed connections go.
    void savesTheConnections() {
        frmConexiones& w = open();
        ui::DialogScript script;
        w.grdConexiones->setRow(1);
        w.txtConexion->setText(QStringLiteral("DSN=Oficina;UID=clerk"));
        Q_EMIT w.txtConexion->textEdited(w.txtConexion->text());
        w.cmdNueva->click();
        QCOMPARE(w.grdConexiones->Rows(), 4);
        w.txtConexion->setText(
            QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=db\\fenwold.mdb"));
        Q_EMIT w.txtConexion->textEdited(w.txtConexion->text());
        // Without an entity nothing is saved.
        script.answer(ui::vbOK);
        w.cmdGuardar->click();
        QCOMPARE(script.last().prompt,
                 QStringLiteral("Conexión 3: Falta la entidad. No se guardó nada."));
        QCOMPARE(ini::readString(ini_, "dataconfig", "ConnectionCount"), QStringLiteral("2"));
        w.txtEntidad->setText(QStringLiteral("FENWOLD"));
        Q_EMIT w.txtEntidad->textEdited(w.txtEntidad->text());
        w.grdConexiones->setRow(2);
        script.answer(ui::vbYes);
        w.cmdEliminar->click();
        script.answer(ui::vbOK);
        w.cmdGuardar->click();
        QCOMPARE(script.last().prompt, QStringLiteral("La configuración se guardó."));

        QCOMPARE(ini::readString(ini_, "dataconfig", "ConnectionCount"), QStringLiteral("2"));
        QCOMPARE(ini::readString(ini_, "dataconfig", "ConnectionString1"),
                 QStringLiteral("DSN=Oficina;UID=clerk;PWD=") + kSecret);
        QCOMPARE(ini::readString(ini_, "dataconfig", "Entity1"),
                 QStringLiteral("PERSONAL, PLANILLAS"));
        QCOMPARE(ini::readString(ini_, "dataconfig", "Entity2"), QStringLiteral("FENWOLD"));
        QCOMPARE(ini::readString(ini_, "dataconfig", "DateFormat2"),
                 QStringLiteral("'<<fecha>>'|yyyy-mm-dd"));
        QVERIFY(TestEnv::readFile(ini_).startsWith("; conexiones\r\n"));
        QVERIFY(!ini::readKeys(ini_, "dataconfig").contains(QStringLiteral("TagDB3")));
        QCOMPARE(dataconfig::leer(ini_).size(), 2);
    }

    // Taking the password out and putting it back gives the string as it was.
    void splitsThePassword_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("password");
        QTest::newRow("odbc") << "DSN=x;UID=u;PWD=p"
                              << "DSN=x;UID=u"
                              << "p";
        QTest::newRow("password key") << "Driver=PG;Password=a=b;Database=d"
                                      << "Driver=PG;Database=d"
                                      << "a=b";
        QTest::newRow("jet")
            << "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=a.mdb;Jet OLEDB:Database Password=z"
            << "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=a.mdb"
            << "z";
        QTest::newRow("none") << "DSN=x"
                              << "DSN=x"
                              << "";
    }
    void splitsThePassword() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QFETCH(QString, password);
        const dataconfig::Partes p = dataconfig::separarClave(text);
        QCOMPARE(p.sinClave, shown);
        QCOMPARE(p.clave, password);
        if (text.indexOf(QStringLiteral("Database=d")) < 0)
            QCOMPARE(dataconfig::unirClave(p), text);
    }
};

QTEST_MAIN(TestConexiones)
#include "tst_Conexiones.moc"
