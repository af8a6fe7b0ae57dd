// The inbox another program fills, imported at start-up: mapping, print lines and pages, and
// runs that stop part way and are run again.

#include <QProgressBar>
#include <QtTest/QTest>

#include "ShellFixture.h"
#include "shell/BarraEspera.h"
#include "shell/FirstRun.h"
#include "shell/InboxImport.h"
#include "shell/ModIni.h"
#include "ui/DialogScript.h"
#include "ui/MsgBox.h"

namespace {

// Builds filler of an exact length, so that a test controls how many print lines a description
// takes.
QString text(int n, QChar c = u'x') {
    return QString(n, c);
}

}  // namespace

// Fills the inbox tables AUX_CERTIFICADOS (headers) and AUX_DENOMINACION (goods) through the
// fixture, starts the program and reads back the certificate tables. The inbox rows have to be in
// place before startWithInbox, because the import runs during the start. The two tests of
// interrupted runs then stop the program, repair the data and start again on the same fixture,
// which shows what a broken run leaves behind for the next one.
class TestInboxImport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void headerAndGoodsAreMapped();
    void linesAndPages();
    void sameNameTwiceAndSeveralTypes();
    void emptyInboxDropsOrphanGoods();
    void typeWithoutCounterStopsAndResumes();
    void databaseErrorStopsAndResumes();

private:
    bool startWithInbox();
    std::unique_ptr<ShellFixture> f_;
};

void TestInboxImport::init() {
    f_ = std::make_unique<ShellFixture>();
    // If this fails, QtTest skips the test body and goes on to cleanup.
    QVERIFY(shell::PrepararInstalacion());
}

void TestInboxImport::cleanup() {
    f_.reset();
}

// True when the program started and the wait bar is no longer loaded afterwards. A run that
// stopped part way also gives true, so those tests check the dialog and the tables themselves.
bool TestInboxImport::startWithInbox() {
    const bool started = f_->start(false);
    return started && !ui::isLoaded<BarraEspera>();
}

void TestInboxImport::headerAndGoodsAreMapped() {
    // The import takes the last number issued plus one: 7 becomes 8, and type 1 gives the
    // certificate number 1/8 used in the queries below.
    f_->exec("UPDATE TIPO_CERTIFICADOS SET ULTIMO_NRO_EMITIDO = 7 WHERE COD_TIPO = 1");
    f_->inboxHeader(1, "Embarque D'Angelo", QDate(2026, 3, 5), "Exportadora \"La Uno\"", "Imp");
    const QString longDescription = "  " + text(40, u'a') + text(40, u'b') + text(15, u'c');
    // Item 2 goes in before item 1, so the expected order below proves sorting by item number and
    // not by arrival. The blanks around TN must be trimmed on the way.
    f_->inboxItem(1, "Embarque D'Angelo", 2, "0201.30.00", text(40, u'd'), "7.5", 1200, " TN ");
    f_->inboxItem(1, "Embarque D'Angelo", "1", "1005.90.10", longDescription, "12.5", 300.25, "KG");
    // Same type but another name: these goods must not end up in 1/8, although they too are gone
    // from the inbox at the end.
    f_->inboxItem(1, "Otro", 1, "x", "no es de este", 1, 1, "KG");
    QVERIFY(startWithInbox());

    QCOMPARE(
        f_->scalar("SELECT ULTIMO_NRO_EMITIDO FROM TIPO_CERTIFICADOS WHERE COD_TIPO = 1").toInt(),
        8);
    // One string covers seven columns. In SQL a null operand makes the whole || result null, so a
    // single column left null fails the comparison as well. The one date appears in two forms, ISO
    // in FECHA and day/month/year in FECHA_DECLARACION.
    QCOMPARE(f_->scalar("SELECT DESCRIPCION || '|' || FECHA || '|' || CAMPO_1 || '|' || CAMPO_7 "
                        "|| '|' || OBSERVACIONES || '|' || PAIS_DECLARACION || '|' || "
                        "FECHA_DECLARACION FROM CERTIFICADOS WHERE NRO_CERTIFICADO = '1/8'")
                 .toString(),
             QStringLiteral("Embarque D'Angelo|2026-03-05|Exportadora \"La Uno\"|c7|obs|Argentina|"
                            "05/03/2026"));

    // Item 1 (95 characters once trimmed, 97 as stored): three lines; item 2 (exactly 40):
    // two lines, the second empty and carrying weight, value and unit.
    struct Line {
        QVariant orden;
        QString codigo, denominacion;
        double peso, valor;
        int pagina, grupo;
        QString unidad;
    };
    // The order number and code stand on the first line of an item; weight, value and unit stand
    // on its last. The lines between carry text alone, with zeros and an empty unit.
    const QList<Line> expected = {
        {1, "1005.90.10", text(40, u'a'), 0, 0, 1, 1, ""},
        {QVariant(), "", text(40, u'b'), 0, 0, 1, 1, ""},
        {QVariant(), "", text(15, u'c'), 12.5, 300.25, 1, 1, "KG"},
        {2, "0201.30.00", text(40, u'd'), 0, 0, 1, 2, ""},
        {QVariant(), "", "", 7.5, 1200, 1, 2, "TN"},
    };
    // Compared before the loop, which reads just the expected offsets and would not notice surplus
    // rows.
    QCOMPARE(f_->count("SELECT COUNT(*) FROM DETALLE_DENOMINACION WHERE NRO_CERTIFICADO = '1/8'"),
             expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const QString where = QStringLiteral(
                                  " FROM DETALLE_DENOMINACION WHERE NRO_CERTIFICADO = '1/8' "
                                  "ORDER BY INGRESO LIMIT 1 OFFSET %1")
                                  .arg(i);
        const Line& e = expected[i];
        // Null is checked apart from the value, because toInt() turns a null into 0 and would hide
        // the difference.
        QCOMPARE(f_->scalar("SELECT NRO_ORDEN" + where).isNull(), e.orden.isNull());
        if (!e.orden.isNull()) {
            QCOMPARE(f_->scalar("SELECT NRO_ORDEN" + where).toInt(), e.orden.toInt());
        }
        QCOMPARE(f_->scalar("SELECT CODIGOS" + where).toString(), e.codigo);
        QCOMPARE(f_->scalar("SELECT DENOMINACION" + where).toString(), e.denominacion);
        QCOMPARE(f_->scalar("SELECT PESO" + where).toDouble(), e.peso);
        QCOMPARE(f_->scalar("SELECT VALOR" + where).toDouble(), e.valor);
        QCOMPARE(f_->scalar("SELECT PAGINA" + where).toInt(), e.pagina);
        QCOMPARE(f_->scalar("SELECT GRUPO_ORDEN" + where).toInt(), e.grupo);
        QCOMPARE(f_->scalar("SELECT UNIDAD" + where).toString(), e.unidad);
    }
    // One norm row per item, with a null description. Without ifnull the concatenation would be
    // null and group_concat would drop the row; the ordered subquery fixes the sequence.
    QCOMPARE(f_->scalar("SELECT group_concat(NRO_ORDEN || ':' || PAGINA || ':' || "
                        "ifnull(DESCRIPCION, 'null'), ',') FROM (SELECT * FROM DETALLE_NORMAS "
                        "WHERE NRO_CERTIFICADO = '1/8' ORDER BY INGRESO)")
                 .toString(),
             QStringLiteral("1:1:null,2:1:null"));
    QCOMPARE(f_->count("SELECT COUNT(*) FROM AUX_CERTIFICADOS"), 0);
    QCOMPARE(f_->count("SELECT COUNT(*) FROM AUX_DENOMINACION"), 0);
}

// A description of n characters takes n / 40 + 1 lines here: 50 gives 2, 95 gives 3, 170 gives 5.
// That makes 22 + 3 + 5 = 30 lines, of which page 1 holds 24.
void TestInboxImport::linesAndPages() {
    f_->inboxHeader(3, "Largo");
    for (int i = 1; i <= 11; ++i) {
        f_->inboxItem(3, "Largo", i, "c", text(50), 1, 1, "KG");  // two lines each: 1-22
    }
    f_->inboxItem(3, "Largo", 12, "c", text(95), 1, 1, "KG");   // lines 23-25
    f_->inboxItem(3, "Largo", 13, "c", text(170), 1, 1, "KG");  // lines 26-30
    QVERIFY(startWithInbox());
    QCOMPARE(f_->count("SELECT COUNT(*) FROM DETALLE_DENOMINACION"), 30);
    QCOMPARE(f_->count("SELECT COUNT(*) FROM DETALLE_DENOMINACION WHERE PAGINA = 1"), 24);
    QCOMPARE(f_->count("SELECT COUNT(*) FROM DETALLE_DENOMINACION WHERE PAGINA = 2"), 6);
    QCOMPARE(f_->scalar("SELECT group_concat(PAGINA, '') FROM (SELECT PAGINA FROM "
                        "DETALLE_DENOMINACION WHERE GRUPO_ORDEN = 12 ORDER BY INGRESO)")
                 .toString(),
             QStringLiteral("112"));
    // The norm row follows the page of its item's first line, so the split item 12 stays on page
    // 1.
    QCOMPARE(f_->scalar("SELECT PAGINA FROM DETALLE_NORMAS WHERE NRO_ORDEN = '12'").toInt(), 1);
    QCOMPARE(f_->scalar("SELECT PAGINA FROM DETALLE_NORMAS WHERE NRO_ORDEN = '13'").toInt(), 2);
}

// Goods are matched to headers by type and name. Two equal headers therefore each receive both
// goods rows, which must still be in the inbox when the second header is handled.
void TestInboxImport::sameNameTwiceAndSeveralTypes() {
    f_->exec("UPDATE TIPO_CERTIFICADOS SET ULTIMO_NRO_EMITIDO = 10 WHERE COD_TIPO = 3");
    f_->inboxHeader(1, "Mismo");
    f_->inboxHeader(1, "Mismo");
    f_->inboxHeader(3, "Sin mercaderias");
    f_->inboxItem(1, "Mismo", 1, "c", "uno", 1, 1, "KG");
    f_->inboxItem(1, "Mismo", 2, "c", "dos", 1, 1, "KG");
    QVERIFY(startWithInbox());
    QCOMPARE(f_->scalar("SELECT group_concat(NRO_CERTIFICADO, ' ') FROM (SELECT NRO_CERTIFICADO "
                        "FROM CERTIFICADOS ORDER BY NRO_CERTIFICADO)")
                 .toString(),
             QStringLiteral("1/1 1/2 3/11"));
    QCOMPARE(f_->count("SELECT COUNT(*) FROM DETALLE_DENOMINACION WHERE NRO_CERTIFICADO = '1/1'"),
             2);
    QCOMPARE(f_->count("SELECT COUNT(*) FROM DETALLE_DENOMINACION WHERE NRO_CERTIFICADO = '1/2'"),
             2);
    // A header without goods still becomes a certificate, numbered from its own type's counter: 10
    // + 1 = 11.
    QCOMPARE(f_->count("SELECT COUNT(*) FROM DETALLE_DENOMINACION WHERE NRO_CERTIFICADO = '3/11'"),
             0);
}

void TestInboxImport::emptyInboxDropsOrphanGoods() {
    f_->inboxItem(2, "huerfano", 1, "c", "sin cabecera", 1, 1, "KG");
    QVERIFY(startWithInbox());
    QCOMPARE(f_->count("SELECT COUNT(*) FROM AUX_DENOMINACION"), 0);
    QCOMPARE(f_->count("SELECT COUNT(*) FROM CERTIFICADOS"), 0);
}

void TestInboxImport::typeWithoutCounterStopsAndResumes() {
    // Without its counter row type 2 cannot be numbered, so the run breaks at the second of three
    // headers.
    f_->exec("DELETE FROM TIPO_CERTIFICADOS WHERE COD_TIPO = 2");
    f_->inboxHeader(1, "A");
    f_->inboxHeader(2, "B");
    f_->inboxHeader(3, "C");
    for (const char* name : {"A", "B", "C"}) {
        f_->inboxItem(QString(name) == "A"   ? 1
                      : QString(name) == "B" ? 2
                                             : 3,
                      name, 1, "c", "mercaderia", 1, 1, "KG");
    }
    ui::DialogScript script;
    int barMaximum = 0;
    bool barShown = false;
    // The bar is inspected while the message is up, since it is already unloaded when
    // startWithInbox returns. isLoaded comes first so that the instance is used only if the window
    // exists.
    script.answerWith([&](const ui::ShownDialog&) {
        barShown = ui::isLoaded<BarraEspera>() && ui::defaultInstance<BarraEspera>().isVisible();
        barMaximum = barShown ? ui::defaultInstance<BarraEspera>().Barra->maximum() : 0;
        return QVariant(int(ui::vbOK));
    });
    QVERIFY(startWithInbox());
    QCOMPARE(script.shown().size(), 1);
    QCOMPARE(script.last().prompt, QStringLiteral("Error en el Tipo de Certificado a Importar"));
    QCOMPARE(script.last().title, QStringLiteral("Importa Certificado"));
    QCOMPARE(script.last().icon, int(ui::vbCritical));
    QVERIFY(barShown);
    // The bar's range is the number of headers waiting, here three.
    QCOMPARE(barMaximum, 3);
    QCOMPARE(f_->count("SELECT COUNT(*) FROM CERTIFICADOS"), 1);
    // A's header is removed once imported, while B and the untried C stay.
    QCOMPARE(f_->count("SELECT COUNT(*) FROM AUX_CERTIFICADOS"), 2);
    // Goods outlive their header: A's row is still here and is cleared with the others when a run
    // gets to the end.
    QCOMPARE(f_->count("SELECT COUNT(*) FROM AUX_DENOMINACION"), 3);

    // The counter row is put back and the program started again: the rest is imported, and
    // the certificate imported the first time is not imported a second time.
    f_->stop();
    f_->exec("INSERT INTO TIPO_CERTIFICADOS (COD_TIPO, ULTIMO_NRO_EMITIDO) VALUES (2, 0)");
    QVERIFY(startWithInbox());
    QCOMPARE(f_->scalar("SELECT group_concat(NRO_CERTIFICADO || '=' || DESCRIPCION, ' ') FROM "
                        "(SELECT * FROM CERTIFICADOS ORDER BY NRO_CERTIFICADO)")
                 .toString(),
             QStringLiteral("1/1=A 2/1=B 3/1=C"));
    QCOMPARE(f_->count("SELECT COUNT(*) FROM DETALLE_DENOMINACION"), 3);
    QCOMPARE(f_->count("SELECT COUNT(*) FROM DETALLE_NORMAS"), 3);
    QCOMPARE(f_->count("SELECT COUNT(*) FROM AUX_CERTIFICADOS"), 0);
    QCOMPARE(f_->count("SELECT COUNT(*) FROM AUX_DENOMINACION"), 0);
}

void TestInboxImport::databaseErrorStopsAndResumes() {
    f_->inboxHeader(1, "Bueno");
    // The text cannot be read as a date, so the second of three headers fails after the first has
    // been imported.
    f_->inboxHeader(1, "Fecha mala", QStringLiteral("no es una fecha"));
    f_->inboxHeader(1, "Tercero");
    f_->inboxItem(1, "Fecha mala", 1, "c", "mercaderia", 1, 1, "KG");
    ui::DialogScript script;
    script.answer(ui::vbOK);
    QVERIFY(startWithInbox());
    QCOMPARE(script.shown().size(), 1);
    // Only the start and end of the message are compared; the text in the brackets is left open,
    // and the whole prompt is printed on failure.
    QVERIFY2(script.last().prompt.startsWith(QStringLiteral("Error 13 (")),
             qPrintable(script.last().prompt));
    QVERIFY(script.last().prompt.endsWith(
        QStringLiteral("in procedure MDIForm_Load of Formulario MDI - 60")));
    // The failing certificate left nothing behind: neither its number nor its rows.
    QCOMPARE(f_->count("SELECT COUNT(*) FROM CERTIFICADOS"), 1);
    // Bueno took number 1. Had the failed certificate kept its number, the counter would read 2.
    QCOMPARE(
        f_->scalar("SELECT ULTIMO_NRO_EMITIDO FROM TIPO_CERTIFICADOS WHERE COD_TIPO = 1").toInt(),
        1);
    QCOMPARE(f_->count("SELECT COUNT(*) FROM DETALLE_DENOMINACION"), 0);
    QCOMPARE(f_->count("SELECT COUNT(*) FROM AUX_CERTIFICADOS"), 2);

    f_->stop();
    f_->exec("UPDATE AUX_CERTIFICADOS SET FECHA = '2026-04-01' WHERE DESCRIPCION = 'Fecha mala'");
    QVERIFY(startWithInbox());
    // Sorting by number shows that the repaired header is imported in its old place, before
    // Tercero.
    QCOMPARE(f_->scalar("SELECT group_concat(DESCRIPCION, ',') FROM (SELECT DESCRIPCION FROM "
                        "CERTIFICADOS ORDER BY NRO_CERTIFICADO)")
                 .toString(),
             QStringLiteral("Bueno,Fecha mala,Tercero"));
    QCOMPARE(f_->count("SELECT COUNT(*) FROM DETALLE_DENOMINACION"), 1);
}

QTEST_MAIN(TestInboxImport)
#include "tst_InboxImport.moc"
