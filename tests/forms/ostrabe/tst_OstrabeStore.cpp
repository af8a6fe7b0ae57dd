// The slip store on the database the first start makes for entity BOLDEP: the component
// created by identifier as the launcher creates it, and the store's procedures on that database
// (run in this process through the component's library, on a connection the data-access manager
// lends as it lends the launcher's).
#include <QDateTime>
#include <QSqlQuery>
#include <QtTest/QTest>

#include "ComponentFixture.h"
#include "OstrabeManager.h"
#include "PireldaDriver.h"
#include "ostrabe/Cls_Main.h"
#include "ostrabe/Mod_Main.h"
#include "paths/Paths.h"
#include "printing/Printers.h"
#include "ui/DialogScript.h"
#include "ui/MsgBox.h"
#include "vb/VbError.h"

using automation::Arg;
using automation::Object;

class TestOstrabeStore : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<ComponentFixture> fixture_;
    Object manager_;
    std::unique_ptr<ostrabe::Cls_Main> slips_;

    QString database() const {
        return fixture_->env().path(QStringLiteral("Formularios/db/boldep.mdb"));
    }
    SqlProbe& db() { return fixture_->database(database()); }

    Object boldep() {
        return manager_
            .call(QStringLiteral("getDataConnectionByEntity"), {QStringLiteral("BOLDEP")})
            .toObject();
    }

    // A fresh data tree with the clerk's decimal separator, the component's library handed
    // the BOLDEP connection.
    void start(QChar separator) {
        slips_.reset();
        manager_.reset();
        fixture_ = std::make_unique<ComponentFixture>(separator);
        QVERIFY2(fixture_->ready(), qPrintable(fixture_->problems().join(u'\n')));
        manager_ = ostrabedriver::startManager(*fixture_);
        QVERIFY(!manager_.isNothing());
        slips_ = std::make_unique<ostrabe::Cls_Main>();
        slips_->setCorvaneConn(boldep());
        ostrabe::module().gNoImprimirCero = false;
    }

private Q_SLOTS:
    void cleanup() {
        slips_.reset();
        manager_.reset();
        fixture_.reset();
    }

    // The launcher's way in: created by identifier, the BOLDEP connection (or Nothing) lent,
    // its folder and printer set; the start leaves the database the first start made as it is.
    void createdByIdentifierAsTheLauncherDoes() {
        start(u',');
        const int offices = db().count(QStringLiteral("Aduanas"));
        QVERIFY(offices > 40);
        for (bool lend : {true, false}) {
            ui::DialogScript script;  // any box would fail the test
            Object slip = fixture_->create(QStringLiteral("Ostrabe.Cls_Main"));
            slip.call(QStringLiteral("setCorvaneConn"), {Arg(lend ? boldep() : Object())});
            slip.let(QStringLiteral("FRMDIR"), fixture_->env().path(QStringLiteral("Formularios")) +
                                                   QStringLiteral("\\Forms"));
            slip.let(QStringLiteral("PRGPRINTER"), printing::pdfPrinterName());
            bool listed = false;
            pireldadriver::onShown("Frm_NotaCreditoListado", [&listed](QWidget* list) {
                listed = true;
                pireldadriver::key(list, Qt::Key_Escape);
            });
            slip.call(QStringLiteral("IniciaProyecto"));
            QVERIFY(listed);
            QCOMPARE(script.pending(), 0);
        }
        QCOMPARE(db().count(QStringLiteral("Aduanas")), offices);
    }

    // A database that lacks slip tables gets them at the start; what it holds stays.
    void startAddsMissingTablesOnly() {
        start(u',');
        db().exec(QStringLiteral("DROP TABLE NotaCredito"));
        db().exec(QStringLiteral("DROP TABLE FormConfig"));
        db().exec(QStringLiteral("DELETE FROM Aduanas WHERE numero <> '073'"));
        db().exec(QStringLiteral("UPDATE Aduanas SET Aduana = 'EZEIZA (MIA)'"));
        fixture_->closeDatabases();
        QVERIFY(ostrabe::PrepararTablas());
        QCOMPARE(db().count(QStringLiteral("Aduanas")), 1);
        QCOMPARE(db().value<QString>(QStringLiteral("SELECT Aduana FROM Aduanas")),
                 QStringLiteral("EZEIZA (MIA)"));
        QCOMPARE(db().count(QStringLiteral("NotaCredito")), 0);
        // The on-screen layout starts with every field at its place on the blank slip.
        QCOMPARE(db().count(QStringLiteral("FormConfig")), 33);
        QVERIFY(ostrabe::NuevoRegistro(QStringLiteral("Boleta")).has_value());
    }

    // An on-screen layout with no places (made before it came with them) gets the default
    // places at the start; one with any place of the clerk's is left as it is.
    void emptyLayoutGetsItsPlaces() {
        start(u',');
        db().exec(QStringLiteral("DELETE FROM FormConfig"));
        fixture_->closeDatabases();
        QVERIFY(ostrabe::PrepararTablas());
        QCOMPARE(db().count(QStringLiteral("FormConfig")), 33);
        QCOMPARE(db().value<double>(
                     QStringLiteral("SELECT ValorX FROM FormConfig WHERE Campo = 'BoletaImpar'")),
                 103.0);
        db().exec(QStringLiteral("DELETE FROM FormConfig WHERE Campo <> 'BoletaImpar'"));
        db().exec(QStringLiteral("UPDATE FormConfig SET ValorX = 12.5, ValorY = 7"));
        fixture_->closeDatabases();
        QVERIFY(ostrabe::PrepararTablas());
        QCOMPARE(db().count(QStringLiteral("FormConfig")), 1);
        QCOMPARE(db().value<double>(QStringLiteral("SELECT ValorX FROM FormConfig")), 12.5);
    }

    // Amounts as stored (the shortest text, the clerk's separator) and as shown again.
    void amountsRoundTrip_data() {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("comma half") << QChar(u',') << "12,5"
                                    << "12,5"
                                    << "12,50";
        QTest::newRow("comma cents") << QChar(u',') << "1234,56"
                                     << "1234,56"
                                     << "1234,56";
        QTest::newRow("comma whole") << QChar(u',') << "7"
                                     << "7"
                                     << "7,00";
        QTest::newRow("comma zero") << QChar(u',') << "0"
                                    << "0"
                                    << "";
        QTest::newRow("comma empty") << QChar(u',') << ""
                                     << "0"
                                     << "";
        QTest::newRow("comma words") << QChar(u',') << "abc"
                                     << "0"
                                     << "";
        QTest::newRow("comma small") << QChar(u',') << "0,05"
                                     << "0,05"
                                     << "0,05";
        QTest::newRow("point half") << QChar(u'.') << "12.5"
                                    << "12.5"
                                    << "12.50";
        QTest::newRow("point cents") << QChar(u'.') << "99999999999.99"
                                     << "99999999999.99"
                                     << "99999999999.99";
        QTest::newRow("point zero") << QChar(u'.') << "0.00"
                                    << "0"
                                    << "";
    }
    void amountsRoundTrip() {
        QFETCH(QChar, separator);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        start(separator);
        const std::optional<QString> key = ostrabe::NuevoRegistro(QStringLiteral("Boleta"));
        QVERIFY(key);
        ostrabe::ejecutar(
            QStringLiteral("UPDATE NotaCredito SET ImporteTotal = ? WHERE IdOperacion = ?"),
            {ostrabe::MontoEscrito(typed), *key});
        const QString kept = db().value<QString>(
            QStringLiteral("SELECT ImporteTotal FROM NotaCredito WHERE IdOperacion = ?"), {*key});
        QCOMPARE(kept, stored);
        QCOMPARE(ostrabe::MontoMostrado(kept), shown);
    }

    // The words of the total over two columns: 55 characters at most in the first, cut after
    // a blank.
    void wordsSplit_data() {
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("rest");
        const QString w55 = QString(55, u'a');
        const QString w56 = QString(54, u'a') + QStringLiteral(" b");
        const QString w80 = QString(49, u'a') + u' ' + QString(30, u'c');
        QTest::newRow("55") << w55 << w55 << QString();
        QTest::newRow("56, blank at 55") << w56 << w56.left(55) << QStringLiteral("b");
        QTest::newRow("80, blank at 50") << w80 << w80.left(50) << QString(30, u'c');
        QTest::newRow("empty") << QString() << QString() << QString();
    }
    void wordsSplit() {
        QFETCH(QString, words);
        QFETCH(QString, first);
        QFETCH(QString, rest);
        const auto parts = ostrabe::PartirLetras(words);
        QVERIFY(parts);
        QCOMPARE(parts->first, first);
        QCOMPARE(parts->second, rest);
        QCOMPARE(parts->first + parts->second, words);
    }

    // Words too long with no blank to cut at: refused after the message, nothing cut.
    void wordsWithoutBlankRefused() {
        ui::DialogScript script;
        script.answer(ui::vbOK);
        QVERIFY(!ostrabe::PartirLetras(QString(56, u'x')));
        QCOMPARE(script.pending(), 0);
    }

    void blankForZero_data() {
        QTest::addColumn<bool>("noZeros");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("printed");
        QTest::newRow("empty") << true << ""
                               << " ";
        QTest::newRow("zero") << true << "0,00"
                              << " ";
        QTest::newRow("half") << true << "0,50"
                              << "0,50";
        QTest::newRow("zero kept") << false << "0,00"
                                   << "0,00";
        QTest::newRow("empty kept") << false << ""
                                    << "";
    }
    void blankForZero() {
        QFETCH(bool, noZeros);
        QFETCH(QString, text);
        QFETCH(QString, printed);
        start(u',');
        ostrabe::module().gNoImprimirCero = noZeros;
        QCOMPARE(ostrabe::BlancoSiCero(text), printed);
    }

    // Slips created while their keys are taken go in under the next free seconds, in the
    // same format, newest last.
    void takenKeyTakesNextFreeSecond() {
        start(u',');
        const QDateTime now = QDateTime::currentDateTime();
        for (int s = 0; s < 3; ++s)
            db().exec(QStringLiteral("INSERT INTO NotaCredito (IdOperacion, NombreDescr) "
                                     "VALUES (?, 'ocupada')"),
                      {now.addSecs(s).toString(QStringLiteral("yyMMdd-HHmmss"))});
        const std::optional<QString> a = ostrabe::NuevoRegistro(QStringLiteral("una"));
        const std::optional<QString> b = ostrabe::NuevoRegistro(QStringLiteral("otra"));
        QVERIFY(a && b);
        QVERIFY(*a != *b);
        for (const QString& key : {*a, *b}) {
            QVERIFY2(QDateTime::fromString(key, QStringLiteral("yyMMdd-HHmmss")).isValid(),
                     qPrintable(key));
            QVERIFY(key > now.addSecs(2).toString(QStringLiteral("yyMMdd-HHmmss")));
        }
        QCOMPARE(db().count(QStringLiteral("NotaCredito")), 5);
        QCOMPARE(db().value<QString>(
                     QStringLiteral("SELECT Estado FROM NotaCredito WHERE IdOperacion = ?"), {*a}),
                 QStringLiteral("Creando"));
    }

    // The description: empty refused with its message, blanks accepted.
    void newSlipDescription() {
        start(u',');
        ui::DialogScript script;
        script.answer(ui::vbOK);
        QVERIFY(!ostrabe::NuevoRegistro(QString()));
        QCOMPARE(script.pending(), 0);
        QCOMPARE(db().count(QStringLiteral("NotaCredito")), 0);
        const std::optional<QString> key = ostrabe::NuevoRegistro(QStringLiteral("   "));
        QVERIFY(key);
        QCOMPARE(db().value<QString>(QStringLiteral("SELECT NombreDescr FROM NotaCredito")),
                 QStringLiteral("   "));
        QVERIFY(ostrabe::CambiarDescr(QStringLiteral("Nueva"), *key));
        QVERIFY(!ostrabe::CambiarDescr(QStringLiteral("Nada"), QStringLiteral("000000-000000")));
        QVERIFY(!ostrabe::BorrarRegistro(QStringLiteral("000000-000000")));
        QVERIFY(ostrabe::BorrarRegistro(*key));
        QCOMPARE(db().count(QStringLiteral("NotaCredito")), 0);
    }

    // The offices in name order; a table emptied later keeps the list loaded before, no box.
    void officesLoad() {
        start(u',');
        ostrabe::CargarAduanas();
        const QVector<ostrabe::udtAduana>& list = ostrabe::module().gAduanas;
        QCOMPARE(list.size() - 1, db().count(QStringLiteral("Aduanas")));
        QCOMPARE(list.at(1).Nombre, QStringLiteral("BAHIA BLANCA"));
        QCOMPARE(list.at(1).Numero, QStringLiteral("003"));
        db().exec(QStringLiteral("DELETE FROM Aduanas"));
        fixture_->closeDatabases();
        ui::DialogScript script;
        ostrabe::CargarAduanas();
        QCOMPARE(ostrabe::module().gAduanas.size(), list.size());
    }
};

QTEST_MAIN(TestOstrabeStore)
#include "tst_OstrabeStore.moc"
