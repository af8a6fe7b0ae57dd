// Two clerks on one SENASA data set: the test's declaration window and another station's, a
// process of its own on the same output folder, each saving with F11; the other station's
// picker deleting the data set this one has open, and two pickers creating one name at once.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest/QTest>

#include "ComponentFixture.h"
#include "OtherProgram.h"
#include "PireldaDriver.h"
#include "ini/Ini.h"
#include "paths/Paths.h"
#include "ui/DialogScript.h"
#include "ui/Form.h"
#include "ui/MsgBox.h"

using automation::Object;
using pireldadriver::child;
using pireldadriver::key;
using pireldadriver::onShown;

namespace {

const QString kStation = QStringLiteral(FORMS_STATION);
const QString kSalida = QStringLiteral("C:\\Formularios\\out");
const QString kDataSet = QStringLiteral("Compartido");
const QString kChangedElsewhere =
    QStringLiteral("El registro fue modificado en otro puesto; no se guarda.");
const QString kDeletedElsewhere =
    QStringLiteral("El registro fue eliminado en otro puesto; no se guarda.");
const QString kNoMessage = QStringLiteral("(no message)");

QString carpetaDatos() {
    return paths::resolve(kSalida + QStringLiteral("\\out"));
}
QString archivo(const QString& nombre) {
    return carpetaDatos() + u'/' + nombre + QStringLiteral(".dat");
}
QString guardado(const char* key) {
    return ini::readString(archivo(kDataSet), QStringLiteral("DATOS"), QString::fromLatin1(key));
}
void escribir(QWidget* w, const char* name, const QString& text) {
    auto* box = child<QLineEdit>(w, name);
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}
void elegir(QWidget* picker, const QString& nombre) {
    auto* lista = child<QListWidget>(picker, "List1");
    lista->setFocus();
    QTest::keyClick(lista, Qt::Key_Home);
    while (lista->currentItem()->text() != nombre)
        QTest::keyClick(lista, Qt::Key_Down);
    QTest::keyClick(lista, Qt::Key_Return);
}

}  // namespace

class TestWendrickStations : public QObject {
    Q_OBJECT
    std::unique_ptr<ComponentFixture> fixture_;

    // Mostrar as the launcher calls it, the picker answered by `picker` and, when that opens a
    // data set, the declaration window by `main`.
    void mostrar(std::function<void(QWidget*)> picker, std::function<void(QWidget*)> main = {}) {
        Object o = fixture_->create(QStringLiteral("Wendrick.Aplicacion"));
        o.let(QStringLiteral("Ubicación"), kSalida);
        onShown("frmSEL", [picker, main](QWidget* w) {
            if (main)
                onShown("frmMain", [main](QWidget* m) {
                    main(m);
                    if (m->isVisible())
                        key(m, Qt::Key_Escape);
                });
            picker(w);
            if (w->isVisible())
                key(w, Qt::Key_Escape);
        });
        o.call(QStringLiteral("Mostrar"));
    }
    // The shared data set, created in the picker and saved once with both names filled in.
    void compartido() {
        ui::DialogScript script;
        script.type(kDataSet);
        mostrar(
            [](QWidget* w) {
                key(w, Qt::Key_Insert);
                elegir(w, kDataSet);
            },
            [](QWidget* m) {
                escribir(m, "IMPNombre", QStringLiteral("Importador original"));
                escribir(m, "DSPNombre", QStringLiteral("Despachante original"));
                key(m, Qt::Key_F11);
            });
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(guardado("1a"), QStringLiteral("Importador original"));
    }
    static QStringList run(const QStringList& args) {
        OtherProgram station(kStation, args);
        const int code = station.finish(60000);
        if (code != 0)
            qWarning("station: %d %s %s", code, qPrintable(station.errors()),
                     qPrintable(station.lines().join(u'|')));
        return station.lines();
    }

private Q_SLOTS:
    void init() {
        fixture_ = std::make_unique<ComponentFixture>(u',');
        QVERIFY2(fixture_->ready(), qPrintable(fixture_->problems().join(u'\n')));
    }
    void cleanup() { fixture_.reset(); }

    // Both stations have the data set open; the other one saves first. A box only the other
    // changed keeps its text after this station's save; a box both changed is refused at this
    // save, which keeps the clerk's text on screen and the other station's in the file, unless
    // both typed the same text.
    void twoStationsSaveOneDataSet_data() {
        QTest::addColumn<QString>("theirBox");
        QTest::addColumn<QString>("theirText");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("stored1a");
        QTest::addColumn<QString>("stored2a");
        QTest::newRow("other boxes") << "DSPNombre"
                                     << "Su texto" << QString() << "Maderera del Sur SA"
                                     << "Su texto";
        QTest::newRow("same box") << "IMPNombre"
                                  << "Su texto" << kChangedElsewhere << "Su texto"
                                  << "Despachante original";
        QTest::newRow("same box, same text")
            << "IMPNombre"
            << "Maderera del Sur SA" << QString() << "Maderera del Sur SA"
            << "Despachante original";
    }
    void twoStationsSaveOneDataSet() {
        QFETCH(QString, theirBox);
        QFETCH(QString, theirText);
        QFETCH(QString, prompt);
        QFETCH(QString, stored1a);
        QFETCH(QString, stored2a);
        compartido();
        ui::DialogScript script;
        if (!prompt.isEmpty())
            script.answer(ui::vbOK);
        QStringList theirs;
        QString shown;
        mostrar(
            [](QWidget* w) { elegir(w, kDataSet); },
            [&](QWidget* m) {
                theirs = run({QStringLiteral("senasa"), kSalida, kDataSet, theirBox, theirText});
                escribir(m, "IMPNombre", QStringLiteral("Maderera del Sur SA"));
                key(m, Qt::Key_F11);
                shown = child<QLineEdit>(m, "IMPNombre")->text();
            });
        QCOMPARE(theirs, QStringList{kNoMessage});
        QCOMPARE(script.shown().size(), prompt.isEmpty() ? 0 : 1);
        if (!prompt.isEmpty()) {
            QCOMPARE(script.last().prompt, prompt);
            QCOMPARE(script.last().icon, int(ui::vbExclamation));
        }
        QCOMPARE(shown, QStringLiteral("Maderera del Sur SA"));
        QCOMPARE(guardado("1a"), stored1a);
        QCOMPARE(guardado("2a"), stored2a);
        // The file keeps its 44 keys in their order, for the other programs that read it.
        const QStringList keys = ini::readKeys(archivo(kDataSet), QStringLiteral("DATOS"));
        QCOMPARE(keys.size(), 44);
        QCOMPARE(keys.first(), QStringLiteral("1a"));
        QCOMPARE(keys.last(), QStringLiteral("Aclar"));
    }

    // The other station's picker deletes the data set this one has open: its Delete goes
    // through unasked, and this station's save is refused, the file not made again, the clerk's
    // text left on screen.
    void dataSetDeletedByAnotherStation() {
        compartido();
        ui::DialogScript script;
        script.answer(ui::vbOK);
        QStringList theirs;
        QString shown;
        mostrar([](QWidget* w) { elegir(w, kDataSet); },
                [&](QWidget* m) {
                    theirs = run({QStringLiteral("senasa-delete"), kSalida, kDataSet});
                    escribir(m, "IMPNombre", QStringLiteral("Maderera del Sur SA"));
                    key(m, Qt::Key_F11);
                    shown = child<QLineEdit>(m, "IMPNombre")->text();
                });
        QCOMPARE(theirs, QStringList{kNoMessage});
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.last().prompt, kDeletedElsewhere);
        QCOMPARE(script.last().icon, int(ui::vbExclamation));
        QCOMPARE(shown, QStringLiteral("Maderera del Sur SA"));
        QVERIFY(!QFile::exists(archivo(kDataSet)));
        QCOMPARE(QDir(carpetaDatos()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // Two pickers creating the same names at once, one in capitals: each name is created by
    // one of them, the other told it exists; the file one created is never made again.
    void twoStationsCreateOneName() {
        mostrar([](QWidget* w) { key(w, Qt::Key_Escape); });  // the folder "out" made
        constexpr int kNames = 20;
        OtherProgram one(kStation, {QStringLiteral("senasa-new"), kSalida, QString::number(kNames),
                                    QStringLiteral("Nuevo")});
        OtherProgram two(kStation, {QStringLiteral("senasa-new"), kSalida, QString::number(kNames),
                                    QStringLiteral("NUEVO")});
        QVERIFY(one.waitForLine(QStringLiteral("ready")));
        QVERIFY(two.waitForLine(QStringLiteral("ready")));
        one.closeInput();
        two.closeInput();
        QVERIFY2(one.finish(60000) == 0, qPrintable(one.errors() + one.lines().join(u'|')));
        QVERIFY2(two.finish(60000) == 0, qPrintable(two.errors() + two.lines().join(u'|')));
        const QStringList said = one.lines().mid(1) + two.lines().mid(1);
        QCOMPARE(said.size(), 2 * kNames);
        QStringList folded;
        for (const QString& line : said)
            folded << line.toCaseFolded();
        for (int i = 1; i <= kNames; ++i) {
            const QString name = QStringLiteral("Nuevo") + QString::number(i);
            const auto times = [&](const QString& what) {
                return folded.count((name + u' ' + what).toCaseFolded());
            };
            QVERIFY2(times(QStringLiteral("(created)")) == 1 &&
                         times(QStringLiteral("Este nombre ya existe")) == 1,
                     qPrintable(said.join(u'|')));
        }
        QCOMPARE(QDir(carpetaDatos()).entryList(QDir::Files | QDir::Hidden).size(), kNames);
    }
};

QTEST_MAIN(TestWendrickStations)
#include "tst_WendrickStations.moc"
