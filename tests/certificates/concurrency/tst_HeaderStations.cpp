// The header of a certificate as two clerks meet it: one opens and leaves a certificate the
// other is working on, or adds items while the other types in the header boxes. The other
// clerk is a second process (the station program) on the same database, a file or a server.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include "AladiFixture.h"
#include "OtherProgram.h"
#include "db/Connection.h"
#include "editorkit/EditorWindow.h"
#include "shell/ModIni.h"
#include "ui/DialogScript.h"
#include "ui/MsgBox.h"

namespace {

const QString kPuesto = QStringLiteral(COMEX_PUESTO);

// Every table that keeps rows of a certificate.
const QStringList kTables = {"CERTIFICADOS",    "CERTIFICADOS_VERSION", "DETALLE_DENOMINACION",
                             "DETALLE_NORMAS",  "DETALLE_DDJJ",         "DETALLE_ANEXOII",
                             "FORMULARIOA",     "FORMULARIOA_DETALLE",  "FORMULARIOA_DETALLE_E",
                             "FORMULARIOB",     "FORMULARIOB_DETALLE",  "CERTIFICADOS_EXTRAZONA",
                             "CERTIFICADOS_CAN"};

QString text(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return QStringLiteral("<null>");
    if (value.typeId() == QMetaType::Double)
        return QString::number(value.toDouble(), 'g', 15);
    return value.toString();
}

// What is stored of the certificate in every table, as another program reads it.
QStringList stored(ShellFixture& shell, const QString& number) {
    db::Connection c;
    c.open(shell.connectionString());
    QStringList rows;
    for (const QString& table : kTables) {
        db::Recordset rs = c.openRecordset(
            QStringLiteral("SELECT * FROM %1 WHERE NRO_CERTIFICADO = ?").arg(table), {number});
        for (; !rs.eof(); rs.moveNext()) {
            QStringList values{table};
            for (int i = 0; i < rs.fieldCount(); ++i)
                values << text(rs.value(i));
            rows << values.join(QLatin1Char('|'));
        }
    }
    rows.sort();
    return rows;
}

QString column(ShellFixture& shell, const QString& name, const QString& number) {
    return text(shell.scalar(
        QStringLiteral("SELECT %1 FROM CERTIFICADOS WHERE NRO_CERTIFICADO = ?").arg(name),
        {number}));
}

// The other clerk's station, on the same database.
QStringList otherStation(ShellFixture& shell, QStringList arguments) {
    if (ShellFixture::onServer()) {
        qputenv("COMEX_PUESTO_CONEXION", shell.connectionString().toUtf8());
        arguments[1] = QStringLiteral("-");
    }
    QStringList lines;
    OtherProgram::run(kPuesto, arguments, &lines);
    return lines;
}

// Replaces a box's text the way a clerk does: into the box, everything selected, typed over.
void typeInto(AladiFixture& f, QWidget* box, const QString& typed) {
    box->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), box);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, typed);
    Q_UNUSED(f);
}

QString shown(QWidget* box) {
    return qobject_cast<QLineEdit*>(box) ? qobject_cast<QLineEdit*>(box)->text()
                                         : box->property("plainText").toString();
}

}  // namespace

class TestHeaderStations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void openingAndLeavingChangesNothing_data();
    void openingAndLeavingChangesNothing();
    void headerSavedWhileItemsAreAddedElsewhere();
};

void TestHeaderStations::openingAndLeavingChangesNothing_data() {
    QTest::addColumn<int>("tipo");
    for (int tipo = 1; tipo <= 12; ++tipo)
        QTest::addRow("type %d", tipo) << tipo;
}

// A clerk who only opens a certificate, turns its pages, presses F11 and leaves writes nothing:
// not even the version, which would make a colleague's next save of it fail.
void TestHeaderStations::openingAndLeavingChangesNothing() {
    QFETCH(int, tipo);
    AladiFixture f;
    ui::DialogScript script;
    editors::EditorWindow& created = f.nuevoEditor(tipo, QStringLiteral("Lote %1").arg(tipo));
    const QString number = ModIni::gNroCertificado;
    if (created.Campo.count() > 1)
        typeInto(f, created.Campo(1), QStringLiteral("Exportadora del Sur SA"));
    f.pulsar(Qt::Key_F11);
    created.Cancela->click();
    const QStringList before = stored(f.shell(), number);
    QVERIFY(before.join('\n').contains(QStringLiteral("CERTIFICADOS_VERSION|")));

    // A certificate without goods says so when it is opened; nothing else may be asked.
    const qsizetype shownBefore = script.shown().size();
    for (int i = 0; i < 3; ++i)
        script.answer(ui::vbOK);
    editors::EditorWindow& w = f.abrirEditor(tipo, number);
    f.pulsar(Qt::Key_PageDown);
    f.pulsar(Qt::Key_PageUp);
    f.pulsar(Qt::Key_F11);
    w.Cancela->click();
    QStringList prompts;
    for (qsizetype i = shownBefore; i < script.shown().size(); ++i) {
        if (!script.shown().at(i).prompt.startsWith(QStringLiteral("No se encontraron")))
            prompts << script.shown().at(i).prompt;
    }
    QVERIFY2(prompts.isEmpty(), qPrintable(prompts.join('\n')));
    QCOMPARE(stored(f.shell(), number), before);
}

// Items another station adds raise the certificate's version, but they are no change to the
// header: the header save goes through. A header box another station changed is: the save is
// refused, and what the clerk typed stays on screen for the next save.
void TestHeaderStations::headerSavedWhileItemsAreAddedElsewhere() {
    AladiFixture f;
    ui::DialogScript script;
    editors::EditorWindow& w = f.nuevoEditor(1, QStringLiteral("Embarque"));
    const QString number = ModIni::gNroCertificado;
    typeInto(f, w.Campo(1), QStringLiteral("Primera"));
    f.pulsar(Qt::Key_F11);
    QCOMPARE(column(f.shell(), "CAMPO_1", number), QStringLiteral("Primera"));

    QStringList added = otherStation(f.shell(), {"add", f.shell().databaseFile(), number, "3"});
    QCOMPARE(added.size(), 4);
    QCOMPARE(added.last(), QStringLiteral("ok"));
    typeInto(f, w.Campo(2), QStringLiteral("Segunda"));
    f.pulsar(Qt::Key_F11);
    QCOMPARE(script.shown().size(), 0);
    QCOMPARE(column(f.shell(), "CAMPO_1", number), QStringLiteral("Primera"));
    QCOMPARE(column(f.shell(), "CAMPO_2", number), QStringLiteral("Segunda"));
    QCOMPARE(f.shell().count(QStringLiteral("SELECT COUNT(*) FROM DETALLE_DENOMINACION WHERE "
                                            "NRO_CERTIFICADO = ?"),
                             {number}),
             3);
    // Once more: the save did not leave the editor believing the old values stored.
    typeInto(f, w.Campo(2), QStringLiteral("Segunda bis"));
    f.pulsar(Qt::Key_F11);
    QCOMPARE(script.shown().size(), 0);
    QCOMPARE(column(f.shell(), "CAMPO_2", number), QStringLiteral("Segunda bis"));

    QCOMPARE(
        otherStation(f.shell(), {"box", f.shell().databaseFile(), number, "CAMPO_1", "De ellos"}),
        QStringList{"ok"});
    typeInto(f, w.Campo(2), QStringLiteral("Tercera"));
    script.answer(ui::vbOK);
    f.pulsar(Qt::Key_F11);
    QCOMPARE(script.shown().size(), 1);
    QVERIFY2(script.last().prompt.contains(QStringLiteral("modificado en otro puesto")) &&
                 script.last().prompt.contains(QStringLiteral("se conserva")),
             qPrintable(script.last().prompt));
    QCOMPARE(column(f.shell(), "CAMPO_1", number), QStringLiteral("De ellos"));
    QCOMPARE(column(f.shell(), "CAMPO_2", number), QStringLiteral("Segunda bis"));
    QTRY_COMPARE(shown(w.Campo(1)), QStringLiteral("De ellos"));
    QCOMPARE(shown(w.Campo(2)), QStringLiteral("Tercera"));

    w.Campo(2)->setFocus();
    f.pulsar(Qt::Key_F11);
    QCOMPARE(script.shown().size(), 1);
    QCOMPARE(column(f.shell(), "CAMPO_1", number), QStringLiteral("De ellos"));
    QCOMPARE(column(f.shell(), "CAMPO_2", number), QStringLiteral("Tercera"));
    w.Cancela->click();
}

QTEST_MAIN(TestHeaderStations)
#include "tst_HeaderStations.moc"
