// The storage-cost estimate through its programmatic identifiers, as the launcher creates it
// (setCorvaneConn, ConectarDB, Mostrar), over a small tariff written into the database the
// first run made; every window driven from the keyboard.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest/QTest>

#include "ComponentFixture.h"
#include "DialogDriver.h"
#include "LayoutCheck.h"
#include "TestHelpers.h"
#include "automation/Registry.h"
#include "automation/Value.h"
#include "paths/Paths.h"
#include "ui/DialogScript.h"
#include "ui/MsgBox.h"

using automation::Arg;
using automation::Object;

namespace {

// Finds a control by its object name. A missing one ends the whole run with its name in the
// message, where a null pointer would crash in the caller without saying which control was meant.
template <class T>
T* child(QWidget* window, const char* name) {
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// Queue the steps before the action that opens the window. A click or Mostrar comes back only when
// the window is closed, so steps queued after it would come too late.
void onShown(const char* window, std::function<void(QWidget*)> steps) {
    whenActive(window, std::move(steps));
}

void key(QWidget* window, Qt::Key k) {
    typeKey(window, k);
}

// Replaces the box's text through key events, as a clerk would. Taking the focus also makes the
// box before it lose it, with whatever check it runs then. An empty text leaves the box empty,
// which the row with no gross-income rate relies on.
void type(QWidget* window, const char* box, const QString& text) {
    auto* b = child<QLineEdit>(window, box);
    b->setFocus();
    b->selectAll();
    QTest::keyClick(b, Qt::Key_Backspace);
    // Letters beyond ASCII arrive as the keyboard sends them: a key event carrying the text.
    for (const QChar c : text) {
        // Of the client name "Peña & Hijos <S.A.> €", only ñ and € go the second way; the rest are
        // ASCII key clicks.
        if (c.unicode() < 0x80)
            QTest::keyClick(b, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, b, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Space toggles: on a box that is already ticked this clears it. Callers that want a known state
// look at isChecked first.
void tick(QWidget* window, const char* box) {
    auto* c = child<QCheckBox>(window, box);
    c->setFocus();
    QTest::keyClick(c, Qt::Key_Space);
}

// The window as the clerk sees it, kept for a look when screenshots are asked for.
void snap(QWidget* window, const char* name) {
    // Without the variable no picture is taken. With it, the folder is made if needed and the
    // picture is named after the window, for instance fenwold-frmEXPO.png.
    const QByteArray folder = qgetenv("COMEX_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(QString::fromLocal8Bit(folder));
    window->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/fenwold-") +
                        QLatin1String(name) + QStringLiteral(".png"));
}

// The special goods of earlier estimates stay while the component is loaded: unticked here.
void noSpecialGoods(QWidget* window, const char* button) {
    // The steps wait for the dialog that the click below opens. Each box is looked at first
    // because tick would set one that is clear.
    onShown("frmME", [](QWidget* d) {
        for (const char* box : {"chPrensaExt", "chInfEcon", "chFolletos"})
            if (child<QCheckBox>(d, box)->isChecked())
                tick(d, box);
        key(d, Qt::Key_Escape);
    });
    QTest::mouseClick(child<QPushButton>(window, button), Qt::LeftButton);
}

QString label(QWidget* window, const char* name) {
    return child<QLabel>(window, name)->text();
}

}  // namespace

// A band table's rows: lower, upper, value.
struct Band {
    // A weight on a bound shared by two bands belongs to the lower one: with bands 0 to 1000 and
    // 1000 to 5000, 1000 kg takes the value of the first. The fields are stored by position, so
    // their order is the order of the table's columns.
    double lower, upper, value;
};
using Codes = QMap<QString, double>;
using Labels = QMap<QString, QString>;

class TestFenwoldComponent : public QObject {
    Q_OBJECT
private:
    // Holds the environment, the created components and the databases of one test.
    std::unique_ptr<ComponentFixture> f_;
    ui::DialogScript* script_ = nullptr;

    QString tariffFile() const {
        return f_->env().path(QStringLiteral("Formularios/db/fenwold.mdb"));
    }
    SqlProbe& db() { return f_->database(tariffFile()); }
    // A failed statement marks the test as failed, but QVERIFY2 returns only from this function;
    // the caller goes on with its next line.
    void exec(const QString& sql, const QVariantList& values = {}) {
        QSqlQuery q = db().exec(sql, values);
        QVERIFY2(!q.lastError().isValid(), qPrintable(q.lastError().text()));
    }

    void start() {
        // The old fixture is destroyed before the new one is built; assignment alone would build
        // the new one while the old was still alive.
        f_.reset();
        // The comma as decimal separator is what the typed amounts, such as 2,0002, and the
        // calculated labels, such as 50,00, depend on.
        f_ = std::make_unique<ComponentFixture>(u',');
        QVERIFY2(f_->ready(), qPrintable(f_->problems().join(u'\n')));
    }

    // The case's tariff in place of the sample one.
    void tariff(const Codes& codes, const QList<Band>& dm, const QList<Band>& estImpo,
                const QList<Band>& estExpo) {
        // All four tables are emptied even when a case gives no rows for them, so an empty list
        // means no tariff at all and not the sample one.
        for (const char* t : {"SYSTABLAS", "DMKGIMPO", "ESTKGIMPO", "ESTKGEXPO"})
            exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        for (auto it = codes.begin(); it != codes.end(); ++it)
            exec(QStringLiteral("INSERT INTO SYSTABLAS (SYSNRO, SYSNVR) VALUES (?, ?)"),
                 {it.key(), it.value()});
        for (const Band& b : dm)
            exec(QStringLiteral("INSERT INTO DMKGIMPO VALUES (?, ?, ?)"),
                 {b.lower, b.upper, b.value});
        for (const Band& b : estImpo)
            exec(QStringLiteral("INSERT INTO ESTKGIMPO VALUES (?, ?, ?)"),
                 {b.lower, b.upper, b.value});
        for (const Band& b : estExpo)
            exec(QStringLiteral("INSERT INTO ESTKGEXPO VALUES (?, ?, ?)"),
                 {b.lower, b.upper, b.value});
        // The test's own connection is closed before the component opens the same file.
        f_->closeDatabases();
    }

    // The class created and shown as the launcher does; `steps` must close the window (Esc).
    void show(const char* progId, const char* window, std::function<void(QWidget*)> steps,
              const QString& cliente = QString()) {
        // Each call makes a new object, so two calls in one test open two windows one after the
        // other. The order is the launcher's: connection, ConectarDB, client name, Mostrar.
        Object o = f_->create(QString::fromLatin1(progId));
        Object conn = f_->create(QStringLiteral("Plimsoy.clManejo"));
        conn.let(QStringLiteral("CadenaConexion"),
                 QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + tariffFile());
        o.call(QStringLiteral("setCorvaneConn"), {QVariant::fromValue(conn)});
        QVERIFY(o.call(QStringLiteral("ConectarDB")).toBool());
        // Tests for null, not for empty: with the default argument the property is not touched at
        // all, while an empty text that is not null would still be assigned.
        if (!cliente.isNull())
            o.let(QStringLiteral("NombreCliente"), cliente);
        // Has to be queued before Mostrar, which returns once these steps have closed the window.
        // Callers rely on that, since their steps write into local variables.
        onShown(window, std::move(steps));
        o.call(QStringLiteral("Mostrar"));
    }

    // F12 with the preview closed at once; its e-mail warning answered.
    void preview(QWidget* w) {
        onShown("frmPreview", [](QWidget* p) { key(p, Qt::Key_Escape); });
        key(w, Qt::Key_F12);
    }

    // Reads a report page from the tmp folder of the component. A file that is not there gives
    // empty bytes, which staleAmountsAreNotReported takes as proof that no report was written.
    QByteArray page(const char* name) {
        QFile file(paths::join(
            paths::join(paths::ownFolder(QStringLiteral("Fenwold")), QStringLiteral("tmp")),
            QString::fromLatin1(name)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // An amount in pesos: 12 at an exchange rate of 4 gives the 3,00 of waste disposal in the
    // worked example.
    const Codes kImport = {{QStringLiteral("018"), 12}};
    const QList<Band> kDm = {{0, 1000, 50}, {1000, 5000, 120}};
    const QList<Band> kEst = {{0, 1000, 2}, {1000, 5000, 6}};

private Q_SLOTS:
    void init() {
        start();
        script_ = new ui::DialogScript;
        // Enough answers for the test with the most boxes. Unused ones do no harm: shown() lists
        // the boxes that appeared, not the answers waiting.
        for (int i = 0; i < 8; ++i)
            script_->answer(ui::vbOK);
    }
    // The script goes before the fixture, the reverse of the order in which init made them.
    void cleanup() {
        delete script_;
        script_ = nullptr;
        f_.reset();
    }

    void importCalculation_data();
    void importCalculation();
    void exportCalculation_data();
    void exportCalculation();
    void specialGoodsFromTheOtherWindow();
    void staleAmountsAreNotReported();
    void exportPageEscapesAndIsLatin1();
    void importPage();
    void zeroChargesGiveAnEmptyTable();
    void dialogDatabaseFailure();
    void picker();
    void versionLabelAndStartingClient();
    void exportDateCheckAndEnterOnTheFees();
    void escOverABadDateClosesWithoutABox();
    void pickerNotInstalled_data();
    void pickerNotInstalled();
    void pickerFailure();
    void previewFailsAtLoad();
    void layout();
};

void TestFenwoldComponent::importCalculation_data() {
    QTest::addColumn<Codes>("codes");
    QTest::addColumn<QList<Band>>("dm");
    QTest::addColumn<QList<Band>>("est");
    QTest::addColumn<QStringList>("inputs");  // desde, hasta, kg, cambio, % ing. brutos
    QTest::addColumn<QStringList>("checks");
    QTest::addColumn<Labels>("labels");
    QTest::addColumn<QString>("box");  // the message, when the calculation stops

    // Both ends count, so 1 to 10 March is ten days. At 500 kg storage is then 10 x 2 = 20.
    const QStringList tenDays = {QStringLiteral("01/03/2024"), QStringLiteral("10/03/2024"),
                                 QStringLiteral("500"), QStringLiteral("4"), QStringLiteral("3")};
    auto with = [](Codes c, const QString& k, double v) {
        c.insert(k, v);
        return c;
    };
    // The ten-day inputs with one of them replaced, by its position in the list: 0 and 1 are the
    // dates, 2 the weight, 3 the exchange rate, 4 the gross-income percentage.
    auto inputs = [&](int i, const QString& v) {
        QStringList l = tenDays;
        l[i] = v;
        return l;
    };
    const QString outside = QStringLiteral(
        "No se encontro relación entre el Peso ingresado y la tabla de Valores\r\n, "
        "por favor verifique los datos ingresados.");

    // 50 unloading + 20 storage + 3 waste disposal = 73. Gross income is 3% of that, 2,19, and IVA
    // 21%, 15,33, together 90,52. At 4 pesos the total is 362,08 and the unloading 200,00.
    QTest::newRow("worked example")
        << kImport << kDm << kEst << tenDays << QStringList{QStringLiteral("chkIngBrutos")}
        << Labels{{"lbDESMAN", "50,00"}, {"lbDispFinRes", "03,00"},  {"lbESTADIA", "20,00"},
                  {"lbTOTALP", "73,00"}, {"lbINGBRU", "02,19"},      {"lbIVA", "15,33"},
                  {"lbTOTALG", "90,52"}, {"lbTOTALG_ARS", "362,08"}, {"lbDESMAN_ARS", "200,00"},
                  {"lbGasto8207", "3"},  {"lbGastoSDFR", "03,00"}}
        << QString();
    QTest::newRow("same day") << kImport << kDm << kEst << inputs(1, QStringLiteral("01/03/2024"))
                              << QStringList() << Labels{{"lbESTADIA", "02,00"}} << QString();
    // Code 009 is a percentage off: 50 becomes 25, and 30 days x 2 = 60 becomes 30. The thirtieth
    // day is the last that earns it; one day more, in the next row, and both amounts are charged
    // in full.
    QTest::newRow("health discount at 30 days")
        << with(kImport, "009", 50) << kDm << kEst << inputs(1, QStringLiteral("30/03/2024"))
        << QStringList{QStringLiteral("chSANHUMA")}
        << Labels{{"lbDESMAN", "25,00"}, {"lbESTADIA", "30,00"}} << QString();
    QTest::newRow("no health discount at 31 days")
        << with(kImport, "009", 50) << kDm << kEst << inputs(1, QStringLiteral("31/03/2024"))
        << QStringList{QStringLiteral("chSANHUMA")}
        << Labels{{"lbDESMAN", "50,00"}, {"lbESTADIA", "62,00"}} << QString();
    // Code 010 is a percentage with a floor of 20 and a ceiling of 120 on what it adds. Here 10%
    // of 50 is 5 and 10% of 20 is 2, so each amount gets 20 instead.
    QTest::newRow("surcharge giving 5 adds 20")
        << with(kImport, "010", 10) << kDm << kEst << tenDays
        << QStringList{QStringLiteral("chMERCPEL")}
        << Labels{{"lbDESMAN", "70,00"}, {"lbESTADIA", "40,00"}} << QString();
    // 300% of 50 is 150, cut to 120, which gives 170. For storage 300% of 20 is 60, between the
    // limits, so it is added as it is and gives 80.
    QTest::newRow("surcharge giving 150 adds 120")
        << with(kImport, "010", 300) << kDm << kEst << tenDays
        << QStringList{QStringLiteral("chMERCPEL")}
        << Labels{{"lbDESMAN", "170,00"}, {"lbESTADIA", "80,00"}} << QString();
    QTest::newRow("surcharge giving 0 adds 20")
        << with(kImport, "010", 0) << kDm << kEst << tenDays
        << QStringList{QStringLiteral("chMERCPEL")}
        << Labels{{"lbDESMAN", "70,00"}, {"lbESTADIA", "40,00"}} << QString();
    // The three percentages are taken from the full 50, giving 5, 10 and 1, although the label for
    // unloading shows 25 after the discount. Taken from 25 they would be 2,50, 5 and 0,50.
    QTest::newRow("019 to 021 before the discount")
        << with(with(with(with(kImport, "009", 50), "019", 10), "020", 20), "021", 2) << kDm << kEst
        << tenDays
        << QStringList{QStringLiteral("chSANHUMA"), QStringLiteral("chkCanalRojo"),
                       QStringLiteral("chkManipuleoDAP"), QStringLiteral("Chk_TomaContenido")}
        << Labels{{"lbDESMAN", "25,00"},
                  {"lbCanalRojo", "05,00"},
                  {"lbDESMANDAP", "10,00"},
                  {"lbTomaContenido", "01,00"}}
        << QString();
    // 500 kg x 2 plus 20 makes 1020.
    QTest::newRow("couriers") << with(kImport, "014", 2) << kDm << kEst << tenDays
                              << QStringList{QStringLiteral("chCOURIER")}
                              << Labels{{"lbCouriers", "1020,00"}} << QString();
    // Threshold base 40 + 10 = 50: at 2 pesos it is exactly 100, at 2,0002 it is 100.01.
    QTest::newRow("rate by base 100")
        << Codes{} << QList<Band>{{0, 1000, 40}} << QList<Band>{{0, 1000, 1}}
        << inputs(3, QStringLiteral("2")) << QStringList{QStringLiteral("chkIngBrutos")}
        << Labels{{"lbINGBRU", "00,00"}, {"lbTOTALG", "60,50"}} << QString();
    // Just over the threshold the 3% applies: 1,50 on a base of 50. The total is 50 + 10,50 of IVA
    // + 1,50 = 62,00, against 60,50 in the row before.
    QTest::newRow("rate by base 100.01")
        << Codes{} << QList<Band>{{0, 1000, 40}} << QList<Band>{{0, 1000, 1}}
        << inputs(3, QStringLiteral("2,0002")) << QStringList{QStringLiteral("chkIngBrutos")}
        << Labels{{"lbINGBRU", "01,50"}, {"lbTOTALG", "62,00"}} << QString();
    // The point in 00.00 matters: calculated amounts carry a comma, so this is the text the label
    // had before, and it shows that the stopped calculation wrote nothing there.
    QTest::newRow("exchange rate 0")
        << kImport << kDm << kEst << inputs(3, QStringLiteral("00")) << QStringList()
        << Labels{{"lbTOTALG", "00.00"}, {"lbDESMAN", "00.00"}}
        << QStringLiteral("Sección [oFenwoldxDLL.frmIMPO.lpCalcular]");
    QTest::newRow("weight on a lower bound")
        << kImport << kDm << kEst << inputs(2, QStringLiteral("1000")) << QStringList()
        << Labels{{"lbDESMAN", "50,00"}, {"lbESTADIA", "20,00"}} << QString();
    QTest::newRow("weight outside DMKGIMPO")
        << kImport << kDm << kEst << inputs(2, QStringLiteral("6000")) << QStringList()
        << Labels{{"lbDESMAN", "00.00"}} << outside;
    // The unloading band reaches 10000 here, so 6000 kg is found in it and the storage table is
    // the one that fails. The unloading label still keeps its old text.
    QTest::newRow("weight outside ESTKGIMPO")
        << kImport << QList<Band>{{0, 10000, 50}} << kEst << inputs(2, QStringLiteral("6000"))
        << QStringList() << Labels{{"lbDESMAN", "00.00"}} << outside;
    // The gross-income box is not ticked in this row, yet an empty percentage stops the
    // calculation all the same.
    QTest::newRow("gross-income rate empty")
        << kImport << kDm << kEst << inputs(4, QString()) << QStringList()
        << Labels{{"lbTOTALG", "00.00"}}
        << QStringLiteral("Sección [oFenwoldxDLL.frmIMPO.lpCalcular]");
    QTest::newRow("exit before entry")
        << kImport << kDm << kEst << inputs(1, QStringLiteral("28/02/2024")) << QStringList()
        << Labels{{"lbTOTALG", "00.00"}}
        << QStringLiteral(
               "FECHA DESDE debe ser menor o igual a FECHA HASTA\r\n, por favor "
               "verifique los datos ingresados.");
}

void TestFenwoldComponent::importCalculation() {
    QFETCH(Codes, codes);
    QFETCH(QList<Band>, dm);
    QFETCH(QList<Band>, est);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, checks);
    QFETCH(Labels, labels);
    QFETCH(QString, box);
    tariff(codes, dm, est, {});
    // Read while the window is open and compared after it has closed. A failed QCOMPARE inside the
    // steps would return from them before Esc, and the window would stay open.
    Labels seen;
    show("oFenwold.clIMPO", "frmIMPO", [&](QWidget* w) {
        noSpecialGoods(w, "cmdME");
        // In the order of the inputs column: the two are matched by index.
        const char* boxes[] = {"txtDesde", "txtHasta", "txtKgBrutos", "txtPASE", "txtIngBrutPorc"};
        for (int i = 0; i < 5; ++i)
            type(w, boxes[i], inputs.at(i));
        for (const QString& c : checks)
            tick(w, qPrintable(c));
        key(w, Qt::Key_F11);
        // Reads just the labels the row names, so the maps can be compared whole.
        for (auto it = labels.begin(); it != labels.end(); ++it)
            seen.insert(it.key(), label(w, qPrintable(it.key())));
        key(w, Qt::Key_Escape);
    });
    QCOMPARE(seen, labels);
    if (box.isEmpty()) {
        QCOMPARE(script_->shown().size(), 0);
    } else {
        QCOMPARE(script_->shown().size(), 1);
        // Compares the end of the prompt, because the box may put text of its own before the
        // message.
        QVERIFY2(script_->last().prompt.endsWith(box), qPrintable(script_->last().prompt));
    }
}

void TestFenwoldComponent::exportCalculation_data() {
    QTest::addColumn<QStringList>("inputs");  // entrada, salida, kg
    QTest::addColumn<QStringList>("checks");
    QTest::addColumn<Labels>("labels");
    QTest::addColumn<QString>("weightAfter");

    const QString d1 = QStringLiteral("01/03/2024");
    // Weighing is 1000 kg x 0,05 = 50 and storage 5 days x 3 = 15. With 10 of administration that
    // makes 75, plus 21% IVA of 15,75, so 90,75.
    QTest::newRow("worked example")
        << QStringList{d1, QStringLiteral("05/03/2024"), QStringLiteral("1000")} << QStringList()
        << Labels{{"lbGastosAdm", "10,00"}, {"lbGastosPesaje", "50,00"},
                  {"lbEstadia", "15,00"},   {"lbTOTALPARC", "75,00"},
                  {"lbTOTALIVA", "15,75"},  {"lbTotalGeneral", "90,75"}}
        << QStringLiteral("1000,00");
    QTest::newRow("1 day") << QStringList{d1, d1, QStringLiteral("1000")} << QStringList()
                           << Labels{{"lbEstadia", "00,00"}} << QStringLiteral("1000,00");
    QTest::newRow("3 days") << QStringList{d1, QStringLiteral("03/03/2024"), QStringLiteral("1000")}
                            << QStringList() << Labels{{"lbEstadia", "00,00"}}
                            << QStringLiteral("1000,00");
    // Up to three days are free, but the fourth makes all of them count: 4 x 3 = 12, not 3 for the
    // one day over.
    QTest::newRow("4 days count every day")
        << QStringList{d1, QStringLiteral("04/03/2024"), QStringLiteral("1000")} << QStringList()
        << Labels{{"lbEstadia", "12,00"}} << QStringLiteral("1000,00");
    // No band covers 9000 kg, yet no message is expected: within the free days storage is zero
    // whatever the weight. Weighing is still charged, 9000 x 0,05 = 450.
    QTest::newRow("3 days outside the bands")
        << QStringList{d1, QStringLiteral("03/03/2024"), QStringLiteral("9000")} << QStringList()
        << Labels{{"lbEstadia", "00,00"}, {"lbGastosPesaje", "450,00"}}
        << QStringLiteral("9000,00");
    // The weight is rounded to two decimals and written back to its box, 100,005 becoming 100,01.
    QTest::newRow("three-decimal weight")
        << QStringList{d1, QStringLiteral("05/03/2024"), QStringLiteral("100,005")} << QStringList()
        << Labels{{"lbGastosPesaje", "05,00"}} << QStringLiteral("100,01");
    // With no weight and one day, the fixed charges are left: 10 + 6 + 7 + 8 = 31.
    QTest::newRow("fees ticked") << QStringList{d1, d1, QStringLiteral("0")}
                                 << QStringList{QStringLiteral("chGAReingreso"),
                                                QStringLiteral("chGAfueraplazo"),
                                                QStringLiteral("chGATransferencia")}
                                 << Labels{{"lbGAReingeso", "06,00"},
                                           {"lbGAplazo", "07,00"},
                                           {"lbGATransf", "08,00"},
                                           {"lbTOTALPARC", "31,00"}}
                                 << QStringLiteral("00,00");
}

void TestFenwoldComponent::exportCalculation() {
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, checks);
    QFETCH(Labels, labels);
    QFETCH(QString, weightAfter);
    tariff({{QStringLiteral("004"), 10},
            {QStringLiteral("005"), 0.05},
            {QStringLiteral("006"), 6},
            {QStringLiteral("007"), 7},
            {QStringLiteral("008"), 8}},
           {}, {}, {{0, 5000, 3}});
    Labels seen;
    QString weight;
    show("oFenwold.clEXPO", "frmEXPO", [&](QWidget* w) {
        noSpecialGoods(w, "Command1");
        type(w, "txtEntrada", inputs.at(0));
        type(w, "txtSalida", inputs.at(1));
        type(w, "txtKGBrutos", inputs.at(2));
        for (const QString& c : checks)
            tick(w, qPrintable(c));
        key(w, Qt::Key_F11);
        for (auto it = labels.begin(); it != labels.end(); ++it)
            seen.insert(it.key(), label(w, qPrintable(it.key())));
        // Read after F11, since the calculation rewrites the box with two decimals.
        weight = child<QLineEdit>(w, "txtKGBrutos")->text();
        key(w, Qt::Key_Escape);
    });
    QCOMPARE(seen, labels);
    QCOMPARE(weight, weightAfter);
    QCOMPARE(script_->shown().size(), 0);
}

void TestFenwoldComponent::specialGoodsFromTheOtherWindow() {
    // Code 016 has a price as well, so a total of 78 also shows that only the ticked good was
    // charged; 018 is left out, so there is no waste disposal in it.
    tariff({{QStringLiteral("015"), 8}, {QStringLiteral("016"), 9}}, kDm, kEst, {{0, 5000, 3}});
    show("oFenwold.clEXPO", "frmEXPO", [&](QWidget* w) {
        onShown("frmME", [](QWidget* d) {
            tick(d, "chPrensaExt");
            QVERIFY(!child<QCheckBox>(d, "chValidaFunerarias")->isEnabled());
            key(d, Qt::Key_Escape);
        });
        QTest::mouseClick(child<QPushButton>(w, "Command1"), Qt::LeftButton);
        key(w, Qt::Key_Escape);
    });
    bool ticked = false;
    QString me, total;
    // noSpecialGoods is not called here on purpose: the good ticked in the export window has to be
    // still in force in the import window.
    show("oFenwold.clIMPO", "frmIMPO", [&](QWidget* w) {
        type(w, "txtDesde", QStringLiteral("01/03/2024"));
        type(w, "txtHasta", QStringLiteral("10/03/2024"));
        type(w, "txtKgBrutos", QStringLiteral("500"));
        type(w, "txtPASE", QStringLiteral("4"));
        key(w, Qt::Key_F11);
        // The charge is read before this window's own dialog is opened, so it cannot come from
        // opening it. The dialog is then used to see that the box itself is ticked as well.
        me = label(w, "lbME");
        total = label(w, "lbTOTALP");
        onShown("frmME", [&](QWidget* d) {
            ticked = child<QCheckBox>(d, "chPrensaExt")->isChecked();
            key(d, Qt::Key_Escape);
        });
        QTest::mouseClick(child<QPushButton>(w, "cmdME"), Qt::LeftButton);
        key(w, Qt::Key_Escape);
    });
    QCOMPARE(me, QStringLiteral("08,00"));
    QCOMPARE(total, QStringLiteral("78,00"));  // 50 + 20 + 8
    QVERIFY(ticked);
}

void TestFenwoldComponent::staleAmountsAreNotReported() {
    tariff(kImport, kDm, kEst, {});
    const QString refusal = QStringLiteral("Antes de Generar el informe debe calcular [F11]");
    // Four causes, one refusal each: nothing calculated, a changed date, a changed box, a changed
    // special good. F11 between them brings the amounts up to date, so that each refusal has a
    // single cause.
    show("oFenwold.clIMPO", "frmIMPO", [&](QWidget* w) {
        key(w, Qt::Key_F12);  // never calculated
        type(w, "txtDesde", QStringLiteral("01/03/2024"));
        type(w, "txtHasta", QStringLiteral("10/03/2024"));
        type(w, "txtKgBrutos", QStringLiteral("500"));
        type(w, "txtPASE", QStringLiteral("4"));
        key(w, Qt::Key_F11);
        type(w, "txtHasta", QStringLiteral("20/03/2024"));  // a new date, old amounts
        key(w, Qt::Key_F12);
        key(w, Qt::Key_F11);
        tick(w, "chTRANSIT");
        key(w, Qt::Key_F12);
        key(w, Qt::Key_F11);
        onShown("frmME", [](QWidget* d) {
            tick(d, "chFolletos");
            key(d, Qt::Key_Escape);
        });
        QTest::mouseClick(child<QPushButton>(w, "cmdME"), Qt::LeftButton);
        key(w, Qt::Key_F12);
        key(w, Qt::Key_Escape);
    });
    // Exactly four: a fifth box would mean that a calculation failed, and one fewer that a change
    // went unnoticed.
    QCOMPARE(script_->shown().size(), 4);
    for (const ui::ShownDialog& d : script_->shown()) {
        QCOMPARE(d.prompt, refusal);
        QCOMPARE(d.icon, int(ui::vbInformation));
    }
    QVERIFY(page("prvimpo.htm").isEmpty());
}

void TestFenwoldComponent::exportPageEscapesAndIsLatin1() {
    tariff({{QStringLiteral("004"), 10}, {QStringLiteral("005"), 0.05}}, {}, {}, {{0, 5000, 3}});
    const QString client = QStringLiteral("Peña & Hijos <S.A.> €");
    show("oFenwold.clEXPO", "frmEXPO", [&](QWidget* w) {
        noSpecialGoods(w, "Command1");
        type(w, "txtCliente", client);
        type(w, "txtEMAIL", QStringLiteral("pena@example.com"));
        type(w, "txtEntrada", QStringLiteral("01/03/2024"));
        type(w, "txtSalida", QStringLiteral("05/03/2024"));
        type(w, "txtKGBrutos", QStringLiteral("1000"));
        key(w, Qt::Key_F11);
        snap(w, "frmEXPO");
        preview(w);
        key(w, Qt::Key_Escape);
    });
    const QByteArray bytes = page("prvexpo.htm");
    QVERIFY(!bytes.isEmpty());
    const QString text = QString::fromLatin1(bytes);
    // The literal is split after the escape because a hex escape takes every hex digit that
    // follows; the "a" of the name would become part of it.
    QVERIFY2(bytes.contains("Pe\xf1"
                            "a &amp; Hijos &lt;S.A.&gt; &#8364;"),
             bytes.constData());
    // Latin-1 has no euro sign. It must go out as a numeric entity and not as byte 80, its place
    // in Windows-1252.
    QVERIFY(!bytes.contains("\x80"));
    QVERIFY(text.contains(QStringLiteral("charset=iso-8859-1")));
    QVERIFY(
        text.contains(QStringLiteral("Total de D&iacute;as</font></td>\r\n<td align=\"right\">"
                                     "<font face=\"Tahoma, Verdana, Arial\" size=\"2\">5<")));
    // Charges in order, totals from the labels.
    const qsizetype adm = text.indexOf(QStringLiteral(">Gastos Administrativos<"));
    // indexOf gives -1 for a missing text, so the chain of comparisons below proves that all three
    // charges are present as well as their order.
    const qsizetype pesaje = text.indexOf(QStringLiteral(">Gastos por Pesaje<"));
    const qsizetype estadia = text.indexOf(QStringLiteral(">Estadia<"));
    QVERIFY(adm > 0 && adm < pesaje && pesaje < estadia);
    QVERIFY(!text.contains(QStringLiteral("Reingreso")));
    QVERIFY(text.contains(QStringLiteral(">15,75<")) && text.contains(QStringLiteral(">90,75<")));
    QVERIFY(text.contains(QStringLiteral("Total IVA 21<")));
}

void TestFenwoldComponent::importPage() {
    tariff({{QStringLiteral("018"), 12}, {QStringLiteral("017"), 7}}, kDm, kEst, {});
    show("oFenwold.clIMPO", "frmIMPO", [&](QWidget* w) {
        type(w, "txtDesde", QStringLiteral("01/03/2024"));
        type(w, "txtHasta", QStringLiteral("10/03/2024"));
        type(w, "txtKgBrutos", QStringLiteral("500"));
        type(w, "txtPASE", QStringLiteral("4"));
        // Dangerous goods are ticked before health goods, while the page is expected to list
        // health first: its order is fixed and does not follow the clerk's.
        tick(w, "chMERCPEL");
        tick(w, "chSANHUMA");
        onShown("frmME", [](QWidget* d) {
            tick(d, "chFolletos");
            snap(d, "frmME");
            key(d, Qt::Key_Escape);
        });
        QTest::mouseClick(child<QPushButton>(w, "cmdME"), Qt::LeftButton);
        key(w, Qt::Key_F11);
        snap(w, "frmIMPO");
        onShown("frmPreview", [](QWidget* p) {
            snap(p, "preview-impo");
            key(p, Qt::Key_Escape);
        });
        key(w, Qt::Key_F12);
        key(w, Qt::Key_Escape);
    });
    const QString text = QString::fromLatin1(page("prvimpo.htm"));
    QVERIFY(!text.isEmpty());
    const qsizetype health = text.indexOf(QStringLiteral("Destinadas a Sanidad Humana"));
    const qsizetype dangerous = text.indexOf(QStringLiteral(">Mercaderias peligrosas<"));
    QVERIFY(health > 0 && health < dangerous);
    QVERIFY(!text.contains(QStringLiteral("IVA Estimado")));
    // No mark of the form #name# may be left over, which would be a field of the page that nobody
    // filled in.
    QVERIFY(!text.contains(QRegularExpression(QStringLiteral("#[a-z%]+#"))));
    // Dollar amounts: 50 unloading, 3 waste disposal, 20 storage; the special-goods heading with
    // an empty value and the one good chosen.
    QVERIFY(text.contains(QStringLiteral(">50,00<")) && !text.contains(QStringLiteral(">200,00<")));
    const qsizetype heading = text.indexOf(QStringLiteral(">Mercaderias de Tratamiento especial<"));
    const qsizetype folletos = text.indexOf(QStringLiteral(">Folletos y Revistas<"));
    QVERIFY(heading > 0 && heading < folletos);
    QVERIFY(!text.contains(QStringLiteral("Prensa Extranjera")));
    QVERIFY(text.contains(QStringLiteral(">07,00<")));
    QVERIFY(text.contains(QStringLiteral("<!-- fin resto html -->")));
}

// One day and no tariff: storage is free, so the missing bands raise nothing, and the charges are
// all zero. The two comment marks must then stand next to each other with no row between them.
void TestFenwoldComponent::zeroChargesGiveAnEmptyTable() {
    tariff({}, {}, {}, {});
    show("oFenwold.clEXPO", "frmEXPO", [&](QWidget* w) {
        noSpecialGoods(w, "Command1");
        type(w, "txtEntrada", QStringLiteral("01/03/2024"));
        type(w, "txtSalida", QStringLiteral("01/03/2024"));
        type(w, "txtKGBrutos", QStringLiteral("10"));
        key(w, Qt::Key_F11);
        preview(w);
        key(w, Qt::Key_Escape);
    });
    const QString text = QString::fromLatin1(page("prvexpo.htm"));
    QVERIFY(text.contains(QStringLiteral("<!--conceptos-->\r\n<!-- fin conceptos-->")));
}

void TestFenwoldComponent::dialogDatabaseFailure() {
    tariff({{QStringLiteral("015"), 8}}, {}, {}, {});
    // Both flags start with the value that fails the test, so steps that never run are noticed.
    bool closed = false;
    bool tickedAgain = true;
    show("oFenwold.clEXPO", "frmEXPO", [&](QWidget* w) {
        onShown("frmME", [&](QWidget* d) {
            tick(d, "chPrensaExt");
            // Dropped while the dialog is open: it has loaded without trouble, and the failure
            // comes when Esc makes it save.
            exec(QStringLiteral("DROP TABLE SYSTABLAS"));
            f_->closeDatabases();
            // Esc unloads the dialog, which may be deleted at once: only a guarded pointer
            // may look at it afterwards.
            const QPointer<QWidget> dialog(d);
            key(d, Qt::Key_Escape);
            QCoreApplication::processEvents();
            closed = !dialog || !dialog->isVisible();
        });
        QTest::mouseClick(child<QPushButton>(w, "Command1"), Qt::LeftButton);
        // Opened a second time to see what was kept: the tick that could not be saved must be
        // gone.
        onShown("frmME", [&](QWidget* d) {
            tickedAgain = child<QCheckBox>(d, "chPrensaExt")->isChecked();
            key(d, Qt::Key_Escape);
        });
        QTest::mouseClick(child<QPushButton>(w, "Command1"), Qt::LeftButton);
        key(w, Qt::Key_Escape);
    });
    QVERIFY(closed);
    QVERIFY(!tickedAgain);
    // At least one, since opening the dialog again on the dropped table may bring more boxes. The
    // first is the one from saving.
    QVERIFY(script_->shown().size() >= 1);
    QCOMPARE(script_->shown().at(0).icon, int(ui::vbCritical));
    QVERIFY(script_->shown().at(0).prompt.endsWith(
        QStringLiteral("Sección [oFenwoldxDLL.frmME.Guardar]")));
}

void TestFenwoldComponent::picker() {
    QStringList boxes;
    show("oFenwold.clEXPO", "frmEXPO", [&](QWidget* w) {
        // Typed first so that the choice is seen to replace it.
        type(w, "txtCliente", QStringLiteral("tipeado"));
        onShown("FrmABMClientes", [](QWidget* list) {
            auto* search = child<QLineEdit>(list, "txtBuscar");
            search->setFocus();
            QTest::keyClicks(search, QStringLiteral("hidra"));
            key(list, Qt::Key_Return);
        });
        QTest::mouseClick(child<QPushButton>(w, "cmdCliente"), Qt::LeftButton);
        boxes << child<QLineEdit>(w, "txtCliente")->text()
              << child<QLineEdit>(w, "txtEMAIL")->text();
        // Leaving the list with Esc empties both boxes, even though a client was chosen just
        // before; hence the two empty texts at the end of the expected list.
        onShown("FrmABMClientes", [](QWidget* list) { key(list, Qt::Key_Escape); });
        QTest::mouseClick(child<QPushButton>(w, "cmdCliente"), Qt::LeftButton);
        boxes << child<QLineEdit>(w, "txtCliente")->text()
              << child<QLineEdit>(w, "txtEMAIL")->text();
        key(w, Qt::Key_Escape);
    });
    QCOMPARE(boxes,
             (QStringList{QStringLiteral("HIDRAULICA RIOPLATENSE S.R.L."),
                          QStringLiteral("compras@hidrioplatense.com.ar"), QString(), QString()}));
}

// Both windows are given the same starting client, but only the import window shows it; the export
// window opens with the box empty.
void TestFenwoldComponent::versionLabelAndStartingClient() {
    QString version, importClient, exportClient;
    show(
        "oFenwold.clIMPO", "frmIMPO",
        [&](QWidget* w) {
            version = label(w, "lbVersion");
            importClient = child<QLineEdit>(w, "txtCliente")->text();
            key(w, Qt::Key_Escape);
        },
        QStringLiteral("ACME"));
    show(
        "oFenwold.clEXPO", "frmEXPO",
        [&](QWidget* w) {
            exportClient = child<QLineEdit>(w, "txtCliente")->text();
            key(w, Qt::Key_Escape);
        },
        QStringLiteral("ACME"));
    QCOMPARE(version, QStringLiteral("01.00.00"));
    QCOMPARE(importClient, QStringLiteral("ACME"));
    QCOMPARE(exportClient, QString());
}

void TestFenwoldComponent::exportDateCheckAndEnterOnTheFees() {
    QString focusAfterEnter, kept;
    show("oFenwold.clEXPO", "frmEXPO", [&](QWidget* w) {
        type(w, "txtEntrada", QStringLiteral("31/02/2024"));
        // The single box expected below comes from here: leaving the bad date warns once, does not
        // hold the focus and does not change the text. The good date after it must add nothing.
        key(w, Qt::Key_Tab);  // the box is left: the warning, and the focus goes on
        type(w, "txtSalida", QStringLiteral("05/03/2024"));
        key(w, Qt::Key_Tab);  // a good date: nothing
        kept = child<QLineEdit>(w, "txtEntrada")->text();
        auto* first = child<QCheckBox>(w, "chGAReingreso");
        first->setFocus();
        // Enter on a fee moves on to the next one, as Tab would.
        QTest::keyClick(first, Qt::Key_Return);
        focusAfterEnter = QApplication::focusWidget()->objectName();
        key(w, Qt::Key_Escape);
    });
    QCOMPARE(script_->shown().size(), 1);
    QCOMPARE(script_->last().prompt, QStringLiteral("Fecha Invalida"));
    QCOMPARE(script_->last().icon, int(ui::vbExclamation));
    QCOMPARE(kept, QStringLiteral("31/02/2024"));
    QCOMPARE(focusAfterEnter, QStringLiteral("chGAfueraplazo"));
}

void TestFenwoldComponent::escOverABadDateClosesWithoutABox() {
    bool closed = false;
    show("oFenwold.clEXPO", "frmEXPO", [&](QWidget* w) {
        type(w, "txtSalida", QStringLiteral("05/03/2024"));
        // Typed last, so that the focus is still in the bad date when Esc comes. Closing makes
        // that box lose the focus too, and this must not bring up the warning.
        type(w, "txtEntrada", QStringLiteral("31/02/2024"));
        // Esc may destroy the window, so it is looked at afterwards through a guarded pointer that
        // turns null with it.
        const QPointer<QWidget> window(w);
        key(w, Qt::Key_Escape);  // still in the bad date
        QCoreApplication::processEvents();
        closed = !window || !window->isVisible();
    });
    QVERIFY(closed);
    QCOMPARE(script_->shown().size(), 0);
}

// The client register not installed: the first click on "..." disables it without a word and
// leaves the boxes as typed; the window opened again offers it again.
void TestFenwoldComponent::pickerNotInstalled_data() {
    QTest::addColumn<QString>("progId");
    QTest::addColumn<QString>("window");
    QTest::newRow("export") << QStringLiteral("oFenwold.clEXPO") << QStringLiteral("frmEXPO");
    QTest::newRow("import") << QStringLiteral("oFenwold.clIMPO") << QStringLiteral("frmIMPO");
}

void TestFenwoldComponent::pickerNotInstalled() {
    QFETCH(QString, progId);
    QFETCH(QString, window);
    const QString picker = automation::pluginForProgId(QStringLiteral("TANDRELL.clListado"));
    // Removed before the window opens, so the first click on the button is what finds the register
    // missing.
    QVERIFY(automation::unregisterComponent(picker).ok);
    // Each starts as the opposite of what is expected, so that steps which do not run fail the
    // test.
    bool enabledBefore = false, enabledAfter = true, enabledAgain = false;
    QString client, mail;
    show(qPrintable(progId), qPrintable(window), [&](QWidget* w) {
        type(w, "txtCliente", QStringLiteral("TIPEADO S.A."));
        type(w, "txtEMAIL", QStringLiteral("tipeado@example.com"));
        auto* button = child<QPushButton>(w, "cmdCliente");
        enabledBefore = button->isEnabled();
        QTest::mouseClick(button, Qt::LeftButton);
        enabledAfter = button->isEnabled();
        // The second click falls on a disabled button and must neither bring a box nor change the
        // texts.
        QTest::mouseClick(button, Qt::LeftButton);
        client = child<QLineEdit>(w, "txtCliente")->text();
        mail = child<QLineEdit>(w, "txtEMAIL")->text();
        key(w, Qt::Key_Escape);
    });
    // A new object and a new window: the disabled button belongs to the window before, not to the
    // component.
    show(qPrintable(progId), qPrintable(window), [&](QWidget* w) {
        enabledAgain = child<QPushButton>(w, "cmdCliente")->isEnabled();
        key(w, Qt::Key_Escape);
    });
    QVERIFY(enabledBefore);
    QVERIFY(!enabledAfter);
    QVERIFY(enabledAgain);
    QCOMPARE(client, QStringLiteral("TIPEADO S.A."));
    QCOMPARE(mail, QStringLiteral("tipeado@example.com"));
    QCOMPARE(script_->shown().size(), 0);
}

// The client register cannot fill its list (the host's client table is gone): its failure is
// shown in the picker's critical box, the boxes keep what was typed, and the window stays.
void TestFenwoldComponent::pickerFailure() {
    SqlProbe& host = f_->database(f_->env().path(QStringLiteral("Corvane/DB/personal.mdb")));
    // The register stays installed and only its table is out of reach, so creating it works and
    // filling its list fails.
    QSqlQuery q = host.exec(QStringLiteral("ALTER TABLE Clientes RENAME TO ClientesAparte"));
    QVERIFY2(!q.lastError().isValid(), qPrintable(q.lastError().text()));
    f_->closeDatabases();
    QString client;
    bool open = false;
    show("oFenwold.clIMPO", "frmIMPO", [&](QWidget* w) {
        type(w, "txtCliente", QStringLiteral("TIPEADO S.A."));
        QTest::mouseClick(child<QPushButton>(w, "cmdCliente"), Qt::LeftButton);
        client = child<QLineEdit>(w, "txtCliente")->text();
        // Unlike a register that is not installed, one that fails leaves the button enabled for
        // another try.
        open = w->isVisible() && child<QPushButton>(w, "cmdCliente")->isEnabled();
        key(w, Qt::Key_Escape);
    });
    QCOMPARE(client, QStringLiteral("TIPEADO S.A."));
    QVERIFY(open);
    QCOMPARE(script_->shown().size(), 1);
    const ui::ShownDialog& box = script_->last();
    QCOMPARE(box.icon, int(ui::vbCritical));
    // The number at the start and the section at the end are fixed here; the error text between
    // them is left open.
    QVERIFY2(box.prompt.startsWith(QStringLiteral("11111 - ")), qPrintable(box.prompt));
    QVERIFY2(box.prompt.endsWith(QStringLiteral(" - LINEA 150\r\n\r\nSección [OFenwold.IMPO]")),
             qPrintable(box.prompt));
}

// The preview and mail sender not installed: Mostrar raises the creation's failure and no
// window opens; installed again, the next Mostrar opens the window and F12 reaches the preview.
void TestFenwoldComponent::previewFailsAtLoad() {
    tariff({{QStringLiteral("004"), 10}}, {}, {}, {{0, 5000, 3}});
    const QString preview = automation::pluginForProgId(QStringLiteral("Sorvenna.Aplicacion"));
    QVERIFY(automation::unregisterComponent(preview).ok);
    // Called without show, whose steps would stay queued for a window that does not open.
    Object failing = f_->create(QStringLiteral("oFenwold.clEXPO"));
    const vb::Error e = testing::raised([&] { failing.call(QStringLiteral("Mostrar")); });
    // 429 is Visual Basic's error for a component that cannot be created. The source names the
    // component that is missing, not the estimate that asked for it.
    QCOMPARE(e.number(), 429L);
    QCOMPARE(e.source(), QStringLiteral("Sorvenna.Aplicacion"));
    // A window that exists but is hidden is allowed; a visible one is not.
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY(w->objectName() != QLatin1String("frmEXPO") || !w->isVisible());
    failing.reset();

    QVERIFY(automation::registerComponent(preview).ok);
    bool previewShown = false;
    // A new object after the component is registered again: the earlier failure must not have left
    // anything behind that blocks it.
    show("oFenwold.clEXPO", "frmEXPO", [&](QWidget* w) {
        type(w, "txtEntrada", QStringLiteral("01/03/2024"));
        type(w, "txtSalida", QStringLiteral("05/03/2024"));
        type(w, "txtKGBrutos", QStringLiteral("1000"));
        key(w, Qt::Key_F11);
        onShown("frmPreview", [&](QWidget* p) {
            previewShown = true;
            key(p, Qt::Key_Escape);
        });
        key(w, Qt::Key_F12);
        key(w, Qt::Key_Escape);
    });
    QVERIFY(previewShown);
}

// Every window as the clerk sees it: captions that fit, nothing outside or over another.
void TestFenwoldComponent::layout() {
    tariff({{QStringLiteral("004"), 10}, {QStringLiteral("015"), 8}}, kDm, kEst, {{0, 5000, 3}});
    QStringList problems;
    show("oFenwold.clEXPO", "frmEXPO", [&](QWidget* w) {
        // Checked now with the starting texts and again after F11, when the calculated amounts
        // fill the labels.
        problems << LayoutCheck().problems(w);
        onShown("frmME", [&](QWidget* d) {
            problems << LayoutCheck().problems(d);
            key(d, Qt::Key_Escape);
        });
        QTest::mouseClick(child<QPushButton>(w, "Command1"), Qt::LeftButton);
        type(w, "txtEntrada", QStringLiteral("01/03/2024"));
        type(w, "txtSalida", QStringLiteral("05/03/2024"));
        type(w, "txtKGBrutos", QStringLiteral("1000"));
        key(w, Qt::Key_F11);
        problems << LayoutCheck().problems(w);
        onShown("frmPreview", [&](QWidget* p) {
            problems << LayoutCheck().problems(p);
            key(p, Qt::Key_Escape);
        });
        key(w, Qt::Key_F12);
        key(w, Qt::Key_Escape);
    });
    show("oFenwold.clIMPO", "frmIMPO", [&](QWidget* w) {
        problems << LayoutCheck().problems(w);
        type(w, "txtDesde", QStringLiteral("01/03/2024"));
        type(w, "txtHasta", QStringLiteral("10/03/2024"));
        type(w, "txtKgBrutos", QStringLiteral("500"));
        // At a rate of 1000, the 50 of unloading and 20 of storage become 50000 and 20000 pesos,
        // which tests the width of that column.
        type(w, "txtPASE", QStringLiteral("1000"));
        key(w, Qt::Key_F11);  // the widest amounts the peso column shows
        problems << LayoutCheck().problems(w);
        key(w, Qt::Key_Escape);
    });
    // The same window is checked before and after its calculation, so one problem can be found
    // twice.
    problems.removeDuplicates();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

QTEST_MAIN(TestFenwoldComponent)
#include "tst_FenwoldComponent.moc"
