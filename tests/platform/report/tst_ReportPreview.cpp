// The report preview as a clerk uses it: shown modally over a report bound to rows, "Imprimir"
// clicked (under the suite's print-to-PDF setting the job's file), "Exportar PDF" clicked and
// a file named in its dialog, Esc to close; the PDF files read back.
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include "DialogDriver.h"
#include "PdfProbe.h"
#include "TestEnv.h"
#include "TestHelpers.h"
#include "db/Recordset.h"
#include "report/ReportJob.h"
#include "report/ReportPreview.h"
#include "ui/DialogScript.h"
#include "ui/MsgBox.h"

using report::ReportJob;
using report::ReportPreview;

namespace {

// A title once, a caption a page, and `count` rows named "FILA<n>" four to a page.
std::unique_ptr<ReportJob> listJob(const QString& templatePath, int count) {
    std::vector<QVariant> values;
    for (int i = 1; i <= count; ++i) {
        values.emplace_back(QStringLiteral("FILA%1").arg(i, 2, 10, QChar(u'0')));
        values.emplace_back(i % 2 ? QVariant() : QVariant(QStringLiteral("par")));
    }
    auto job = std::make_unique<ReportJob>();
    job->setReportFileName(templatePath);
    job->setDataSource(db::Recordset(db::Recordset::Kind::Static, {"Nombre", "Nota"}, values));
    return job;
}

QPushButton* button(QWidget* window, const char* name) {
    auto* b = window->findChild<QPushButton*>(QString::fromLatin1(name));
    if (!b)
        qFatal("no button %s", name);
    return b;
}

// The file's name typed into the save dialog and Enter: the list of names the dialog offers
// while typing is closed first, as the clerk's Esc closes it.
void typeFileName(QWidget* dialog, const QString& path) {
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!name)
        qFatal("no file name box");
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, path);
    if (QWidget* offered = QApplication::activePopupWidget())
        QTest::keyClick(offered, Qt::Key_Escape);
    QTest::keyClick(name, Qt::Key_Return);
}

int wordCount(const QString& pdf, const QString& text) {
    int n = 0;
    for (const pdfprobe::Word& w : pdfprobe::words(pdf))
        n += w.text == text;
    return n;
}

}  // namespace

class ReportPreviewTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup() { env_.reset(); }
    void printsAndExportsWhatItShows();
    void exportErrorKeepsTheWindowOpen();

private:
    std::unique_ptr<TestEnv> env_;
    QString template_;
};

void ReportPreviewTest::init() {
    env_ = std::make_unique<TestEnv>(QLatin1Char(','));
    template_ = env_->path(QStringLiteral("rpt/LISTA.RPT"));
    TestEnv::writeFile(template_,
                       "page A4\n"
                       "header height=10\n"
                       "text 20 15 \"Listado\" size=14 bold\n"
                       "end\n"
                       "text 20 15 \"Nombre\"\n"
                       "detail filas top=22 height=60 bottom=265\n"
                       "column 20 {filas.nombre}\n"
                       "column 80 {filas.NOTA}\n"
                       "end\n");
}

void ReportPreviewTest::printsAndExportsWhatItShows() {
    const QString exported = env_->path(QStringLiteral("exportado/lista.pdf"));
    QDir().mkpath(QFileInfo(exported).absolutePath());
    int shownPages = 0;
    QString printed;
    whenActive("LISTA", [&](QWidget* w) {
        testing::saveScreenshot(w, QStringLiteral("report-preview"));
        shownPages = static_cast<ReportPreview*>(w)->pageCount();
        QTest::mouseClick(button(w, "cmdImprimir"), Qt::LeftButton);
        const QStringList pdfs = pdfprobe::files(env_->pdfDir());
        printed = pdfs.value(0);
        whenActive("dlgExportar", [&](QWidget* d) { typeFileName(d, exported); });
        QTest::mouseClick(button(w, "cmdExportar"), Qt::LeftButton);
        typeKey(w, Qt::Key_Escape);
    });
    ReportPreview::showModal(listJob(template_, 9), QStringLiteral("LISTA"),
                             QStringLiteral("Lista"));

    // Nine rows of 60 mm: four on the first page (from 32), four on the second, one on the
    // third.
    QCOMPARE(shownPages, 3);
    QVERIFY2(QFileInfo(printed).isFile(), qPrintable(printed));
    QCOMPARE(pdfprobe::files(env_->pdfDir()).size(), 1);
    QVERIFY2(QFileInfo(exported).isFile(), qPrintable(exported));
    for (const QString& pdf : {printed, exported}) {
        const QList<pdfprobe::PageSize> pages = pdfprobe::pageSizes(pdf);
        QCOMPARE(pages.size(), 3);
        QVERIFY(qAbs(pages.first().widthMm - 210) < 1 && qAbs(pages.first().heightMm - 297) < 1);
        QCOMPARE(wordCount(pdf, QStringLiteral("Listado")), 1);
        QCOMPARE(wordCount(pdf, QStringLiteral("Nombre")), 3);
        QCOMPARE(wordCount(pdf, QStringLiteral("par")), 4);
        QString all;
        for (const pdfprobe::Word& word : pdfprobe::words(pdf))
            all += word.text + u' ';
        for (int i = 1; i <= 9; ++i)
            QVERIFY2(all.contains(QStringLiteral("FILA%1").arg(i, 2, 10, QChar(u'0'))),
                     qPrintable(pdf));
        // The first row sits below the header on the first page, in both files alike.
        for (const pdfprobe::Word& word : pdfprobe::words(pdf)) {
            if (word.text == QStringLiteral("FILA01"))
                QVERIFY2(word.yMin > 31 && word.yMin < 36, qPrintable(QString::number(word.yMin)));
        }
    }
}

void ReportPreviewTest::exportErrorKeepsTheWindowOpen() {
    // A file in a folder that does not exist cannot be written.
    const QString nowhere = env_->path(QStringLiteral("no/such/folder/lista.pdf"));
    ui::DialogScript script;
    script.answer(ui::vbOK);
    bool openAfter = false;
    whenActive("LISTA", [&](QWidget* w) {
        QVERIFY(testing::raised([&] {
                    static_cast<ReportPreview*>(w)->exportPdf(nowhere);
                }).number() == 482);
        whenActive("dlgExportar", [&](QWidget* d) { typeFileName(d, nowhere); });
        QTest::mouseClick(button(w, "cmdExportar"), Qt::LeftButton);
        openAfter = w->isVisible();
        typeKey(w, Qt::Key_Escape);
    });
    ReportPreview::showModal(listJob(template_, 2), QStringLiteral("LISTA"),
                             QStringLiteral("Lista"));
    QVERIFY(openAfter);
    QVERIFY(!QFileInfo::exists(nowhere));
    QCOMPARE(script.shown().size(), 1);
    QVERIFY2(script.shown().first().prompt.startsWith(QStringLiteral("482 - ")),
             qPrintable(script.shown().first().prompt));
    QCOMPARE(script.shown().first().title, QStringLiteral("Lista"));
}

QTEST_MAIN(ReportPreviewTest)
#include "tst_ReportPreview.moc"
