// The storage-cost estimate printed on paper as a clerk prints it: both windows created by
// identifier as the launcher does, on the sample tariff the first run wrote, every box filled to
// the most it holds, F11, F12, and the preview's "Imprimir" on the suite's PDF printer. Every
// character typed into a box the page shows must come out of the PDF, inside the page.
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolBar>
#include <QToolButton>
#include <QtTest/QTest>

#include "ComponentFixture.h"
#include "DialogDriver.h"
#include "PdfProbe.h"
#include "TestHelpers.h"
#include "automation/Value.h"
#include "ui/DialogScript.h"
#include "ui/MsgBox.h"

using automation::Object;

namespace {

template <class T>
T* control(QWidget* window, const char* name) {
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// A text as long as `length`, built from `pattern` over and over.
QString filled(const QString& pattern, int length) {
    QString text;
    text.reserve(length);
    while (text.size() < length)
        text += pattern;
    return text.left(length);
}

// A number a box holds at its full length: the value behind as many leading zeros as fit.
QString paddedNumber(const QString& value, int length) {
    return QString(length - value.size(), u'0') + value;
}

// The box emptied and `text` put in as a clerk puts a long text in: typed when short, pasted
// (Ctrl+V) when long. The box keeps what its limit lets in.
void fill(QWidget* window, const char* name, const QString& text) {
    auto* box = control<QLineEdit>(window, name);
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    if (text.size() <= 20) {
        QTest::keyClicks(box, text);
        return;
    }
    QApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

// What the PDF's pages hold, as pdftotext reads it, and whether any word runs past a page's
// edge.
struct PrintedText {
    QString text;
    int pages = 0;
    QStringList outside;
};

PrintedText readPdf(const QString& file) {
    PrintedText printed;
    // Each page ends with its number, which the printing adds: not part of the estimate.
    static const QRegularExpression pageNumber(QStringLiteral("\\s*\\d+\\s*$"));
    const QStringList pages =
        pdfprobe::run(QStringLiteral("pdftotext"), {file, QStringLiteral("-")}).split(u'\f');
    for (QString text : pages)
        printed.text += text.remove(pageNumber);
    const QString boxes = pdfprobe::run(QStringLiteral("pdftotext"),
                                        {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    static const QRegularExpression page(
        QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">"));
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    double width = 0, height = 0;
    for (const QString& line : boxes.split(u'\n')) {
        const QRegularExpressionMatch p = page.match(line);
        if (p.hasMatch()) {
            ++printed.pages;
            width = p.captured(1).toDouble();
            height = p.captured(2).toDouble();
        }
        const QRegularExpressionMatch w = word.match(line);
        if (w.hasMatch() && (w.captured(1).toDouble() < 0 || w.captured(2).toDouble() < 0 ||
                             w.captured(3).toDouble() > width || w.captured(4).toDouble() > height))
            printed.outside << w.captured(5);
    }
    return printed;
}

QString withoutSpaces(QString text) {
    static const QRegularExpression space(QStringLiteral("\\s+"));
    return text.remove(space);
}

// Letters of the client's language, the page's markup characters, a character Latin-1 lacks,
// and one long run without a blank where the line has to break inside the word.
const QString kClientPattern = QStringLiteral("Peña & Hijos <S.A.> € Ñandú Acopio Ltda. ") +
                               QString(120, u'W') + QStringLiteral(" ");
const QString kMailPattern = QStringLiteral("compras.importaciones@acopio-ñandu.com.ar;");

}  // namespace

class TestFenwoldPrint : public QObject {
    Q_OBJECT
    std::unique_ptr<ComponentFixture> f_;

    QString tariffFile() const {
        return f_->env().path(QStringLiteral("Formularios/db/fenwold.mdb"));
    }

private Q_SLOTS:
    void init() {
        f_ = std::make_unique<ComponentFixture>(u',');
        QVERIFY2(f_->ready(), qPrintable(f_->problems().join(u'\n')));
    }
    void cleanup() { f_.reset(); }

    void everyBoxAtItsMaximumIsPrinted_data() {
        QTest::addColumn<QString>("progId");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("dateBoxes");
        QTest::addColumn<QString>("weightBox");
        // What the page shows of the weight: as typed (import), or rewritten by F11 (export).
        QTest::addColumn<bool>("weightAsTyped");
        QTest::newRow("export") << QStringLiteral("oFenwold.clEXPO") << QStringLiteral("frmEXPO")
                                << QStringList{QStringLiteral("txtEntrada"),
                                               QStringLiteral("txtSalida")}
                                << QStringLiteral("txtKGBrutos") << false;
        QTest::newRow("import") << QStringLiteral("oFenwold.clIMPO") << QStringLiteral("frmIMPO")
                                << QStringList{QStringLiteral("txtDesde"),
                                               QStringLiteral("txtHasta")}
                                << QStringLiteral("txtKgBrutos") << true;
    }

    void everyBoxAtItsMaximumIsPrinted() {
        QFETCH(QString, progId);
        QFETCH(QString, window);
        QFETCH(QStringList, dateBoxes);
        QFETCH(QString, weightBox);
        QFETCH(bool, weightAsTyped);

        ui::DialogScript script;  // the preview's warnings about the mail settings
        for (int i = 0; i < 4; ++i)
            script.answer(ui::vbOK);
        Object estimate = f_->create(progId);
        Object conn = f_->create(QStringLiteral("Plimsoy.clManejo"));
        conn.let(QStringLiteral("CadenaConexion"),
                 QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + tariffFile());
        estimate.call(QStringLiteral("setCorvaneConn"), {QVariant::fromValue(conn)});
        QVERIFY(estimate.call(QStringLiteral("ConectarDB")).toBool());

        QString client, weight, printedWeight;
        QStringList dates{QStringLiteral("01/03/2024"), QStringLiteral("10/03/2024")};
        bool printed = false;
        whenActive(qPrintable(window), [&](QWidget* w) {
            auto* clientBox = control<QLineEdit>(w, "txtCliente");
            fill(w, "txtCliente", filled(kClientPattern, clientBox->maxLength()));
            client = clientBox->text();
            auto* mailBox = control<QLineEdit>(w, "txtEMAIL");
            fill(w, "txtEMAIL", filled(kMailPattern, mailBox->maxLength()));
            for (int i = 0; i < 2; ++i)
                fill(w, qPrintable(dateBoxes.at(i)), dates.at(i));
            auto* weightLine = control<QLineEdit>(w, qPrintable(weightBox));
            fill(w, qPrintable(weightBox),
                 paddedNumber(QStringLiteral("1500,125"), weightLine->maxLength()));
            weight = weightLine->text();
            if (QLineEdit* rate = w->findChild<QLineEdit*>(QStringLiteral("txtPASE")))
                fill(w, "txtPASE", paddedNumber(QStringLiteral("950,5"), rate->maxLength()));
            if (QLineEdit* percent = w->findChild<QLineEdit*>(QStringLiteral("txtIngBrutPorc")))
                fill(w, "txtIngBrutPorc",
                     paddedNumber(QStringLiteral("3,5"), percent->maxLength()));
            typeKey(w, Qt::Key_F11);
            printedWeight = weightLine->text();
            whenActive("frmPreview", [&](QWidget* p) {
                // The print dialog opens on the suite's PDF printer; Enter prints.
                testing::onNextModal([&](QWidget* d) {
                    QVERIFY2(qobject_cast<QDialog*>(d), d->metaObject()->className());
                    QTest::keyClick(d, Qt::Key_Return);
                    printed = true;
                });
                auto* bar = control<QToolBar>(p, "TbMenu");
                for (QAction* a : bar->actions())
                    if (a->text() == QLatin1String("Imprimir"))
                        QTest::mouseClick(bar->widgetForAction(a), Qt::LeftButton);
                typeKey(p, Qt::Key_Escape);
            });
            typeKey(w, Qt::Key_F12);
            typeKey(w, Qt::Key_Escape);
        });
        estimate.call(QStringLiteral("Mostrar"));

        QVERIFY(printed);
        for (const ui::ShownDialog& box : script.shown())
            QVERIFY2(box.icon != int(ui::vbCritical), qPrintable(box.prompt));
        // The boxes held all that was put in them: their own limit, nothing shorter.
        QCOMPARE(client.size(), QLineEdit().maxLength());
        QCOMPARE(weight.size(), QLineEdit().maxLength());

        const QStringList pdfs = pdfprobe::files(f_->env().pdfDir());
        QCOMPARE(pdfs.size(), 1);
        if (!qEnvironmentVariableIsEmpty("COMEX_SCREENSHOTS")) {
            QDir().mkpath(QStringLiteral(COMEX_TEST_SCREENSHOT_DIR));
            pdfprobe::run(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"),
                           QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                           QStringLiteral("3"), pdfs.first(),
                           QStringLiteral(COMEX_TEST_SCREENSHOT_DIR "/fenwold-print-") + window});
        }
        const PrintedText pdf = readPdf(pdfs.first());
        QVERIFY2(pdf.outside.isEmpty(), qPrintable(pdf.outside.join(u' ')));
        const QString text = withoutSpaces(pdf.text);
        QStringList missing;
        const QStringList shown{client, dates.at(0), dates.at(1),
                                weightAsTyped ? weight : printedWeight};
        for (const QString& value : shown)
            if (!text.contains(withoutSpaces(value)))
                missing << value.left(60);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));
    }
};

QTEST_MAIN(TestFenwoldPrint)
#include "tst_FenwoldPrint.moc"
