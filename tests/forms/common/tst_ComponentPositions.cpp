// The note's and the certificate's prints read their field positions through the kit's
// reader: a position typed with a comma reads as with a point whatever the locale, and a
// position that is no number never puts its field at the sheet's corner.
#include <QPlainTextEdit>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest/QTest>

#include "ComponentFixture.h"
#include "TestEnv.h"
#include "automation/CreateObject.h"
#include "caldoria/Frm_Preview.h"
#include "caldoria/Mod_Main.h"
#include "caldoria/Mod_Render.h"
#include "caldoria/Mod_ToDll.h"
#include "formkit/ComponentContext.h"
#include "pirelda/Frm_Preview.h"
#include "pirelda/Mod_Main.h"
#include "pirelda/Mod_Render.h"
#include "ui/DialogScript.h"
#include "ui/MsgBox.h"
#include "ui/Timer.h"

namespace {

const QString kConnection = QStringLiteral("component-positions-test");

}  // namespace

class TestComponentPositions : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestEnv> env_;

    QString database() const { return env_->path(QStringLiteral("planillas.mdb")); }

    void sql(const QString& statement) {
        QSqlQuery q(QSqlDatabase::database(kConnection));
        QVERIFY2(q.exec(statement), qPrintable(q.lastError().text()));
    }

    automation::Object connection() const {
        return forms::ownConnection(forms::jetConnectionString(database()));
    }

private Q_SLOTS:
    void init() {
        // A point locale: "12,5" read by the locale's rules would be 125.
        env_ = std::make_unique<TestEnv>(u'.');
        const QStringList problems = registerDeclaredPlugins();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
        db.setDatabaseName(database());
        QVERIFY(db.open());
    }

    void cleanup() {
        QSqlDatabase::database(kConnection).close();
        QSqlDatabase::removeDatabase(kConnection);
        pirelda::module().releaseServices();
        caldoria::module().clear();
        env_.reset();
    }

    // The note: the comma position is placed, the bad one is left out and named in the print
    // status, and the missing one is told apart from it.
    void notePositions() {
        sql(
            QStringLiteral("CREATE TABLE FormConfig (Campo VARCHAR(50) NOT NULL PRIMARY KEY, "
                           "ValorX REAL NOT NULL, ValorY REAL NOT NULL)"));
        sql(QStringLiteral("INSERT INTO FormConfig VALUES ('PresCuit', '12,5', 29)"));
        sql(QStringLiteral("INSERT INTO FormConfig VALUES ('PresTel', 'ciento', 29)"));
        pirelda::ModuleState& m = pirelda::module();
        m.createServices(forms::kDatabaseAccessId, QStringLiteral("Jessamy.MAIN"),
                         forms::kFileSystemId);
        m.lendConnection(connection());
        pirelda::Frm_Preview& status = ui::defaultInstance<pirelda::Frm_Preview>();
        status.Timer1->setEnabled(false);  // no print of its own: the test reads the lines

        pirelda::TraerConfig();
        const std::optional<pirelda::Posicion> cuit = pirelda::UbicacionCampo("PresCuit");
        QVERIFY(cuit);
        QCOMPARE(cuit->X, 12.5f);
        QCOMPARE(pirelda::textoPosicion(cuit->X), QStringLiteral(" 12.5"));
        QVERIFY(!pirelda::UbicacionCampo("PresTel"));
        QVERIFY(!pirelda::UbicacionCampo("Aduana"));
        const QString lines = status.findChild<QPlainTextEdit*>("txt_Status")->toPlainText();
        QVERIFY2(lines.contains(QStringLiteral(
                     "PresTel: la posición X (\"ciento\") no es un número, no se imprime")),
                 qPrintable(lines));
        QVERIFY2(
            lines.contains(QStringLiteral("Falta la posicion del campo Aduana en FormConfig, no se "
                                          "imprime")),
            qPrintable(lines));
        ui::unload<pirelda::Frm_Preview>();
    }

    // The certificate: a model with a bad position is refused as a whole, in one message
    // naming every bad field; a model whose positions are sound is read, commas included.
    void certificatePositions() {
        sql(
            QStringLiteral("CREATE TABLE CeoConfig (Campo TEXT COLLATE NOCASE NOT NULL PRIMARY "
                           "KEY, ValorX REAL, ValorY REAL)"));
        sql(QStringLiteral("INSERT INTO CeoConfig VALUES ('CEO2Fecha', '19,5', 266)"));
        sql(QStringLiteral("INSERT INTO CeoConfig VALUES ('CEO3Fecha', 19, NULL)"));
        sql(QStringLiteral("INSERT INTO CeoConfig VALUES ('CEO3Obs', '5 mm', 208)"));
        caldoria::ModuleState& m = caldoria::module();
        m.createServices(QString(), QStringLiteral("Jessamy.Main"), QString());
        m.gDbPlanillas = connection();

        QVERIFY(caldoria::TraerConfig(QStringLiteral("CEO2")));
        QCOMPARE(caldoria::UbicacionCampo(QStringLiteral("CEO2Fecha")).ValorX, 19.5);

        ui::DialogScript script;
        script.answer(ui::vbOK);
        QVERIFY(!caldoria::TraerConfig(QStringLiteral("CEO3")));
        QCOMPARE(script.shown().size(), 1);
        const QString prompt = script.last().prompt;
        QVERIFY2(prompt.startsWith(QStringLiteral("Error ")), qPrintable(prompt));
        QVERIFY2(prompt.contains(QStringLiteral("CeoConfig, campo CEO3Fecha: falta la posición Y")),
                 qPrintable(prompt));
        QVERIFY2(prompt.contains(QStringLiteral(
                     "CeoConfig, campo CEO3Obs: la posición X (\"5 mm\") no es un número")),
                 qPrintable(prompt));
        QVERIFY2(prompt.endsWith(QStringLiteral(" Mod_RENDER[TraerConfig] ")), qPrintable(prompt));
        // The model read before stays the one in use.
        QCOMPARE(caldoria::UbicacionCampo(QStringLiteral("CEO2Fecha")).ValorY, 266.0);
        ui::unload<caldoria::Frm_Preview>();
    }

    // A model that lacks fields' positions prints nothing: one message names the fields,
    // before the page range is even asked.
    void certificateFieldWithoutPosition() {
        sql(
            QStringLiteral("CREATE TABLE CeoConfig (Campo TEXT COLLATE NOCASE NOT NULL PRIMARY "
                           "KEY, ValorX REAL, ValorY REAL)"));
        for (const char* field : {"ProdFinExp", "Consignatario", "PuertoEmbarque", "PaisDest",
                                  "MedioTransp", "FactComer", "FcNro", "FcFecha", "SubGlobalPag",
                                  "NroOrden", "Observaciones", "DeclProdFin", "DeclAcuerdo"})
            sql(QStringLiteral("INSERT INTO CeoConfig VALUES ('CEO2%1', 2, 5)").arg(field));
        caldoria::ModuleState& m = caldoria::module();
        m.createServices(QString(), QStringLiteral("Jessamy.Main"), QString());
        m.gDbPlanillas = connection();
        ui::DialogScript script;
        script.answer(ui::vbOK);
        qint16 model = 1;
        caldoria::EnviaImpresion(model);
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.last().prompt,
                 QStringLiteral("Faltan las posiciones de impresion de Importador, Fecha para el "
                                "id [ CEO2 ]; no se imprime."));
        ui::unload<caldoria::Frm_Preview>();
    }
};

QTEST_MAIN(TestComponentPositions)
#include "tst_ComponentPositions.moc"
