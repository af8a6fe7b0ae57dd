// The print status window's log, as the note form shows it and the certificate of origin keeps
// it hidden for as long as its host runs: lines in order, no break before the first, the newest
// in view, and each line costing the same however long the log already is.
#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTextDocument>
#include <QtTest/QTest>

#include "TestEnv.h"
#include "formkit/Frm_Preview.h"
#include "ui/Timer.h"

namespace {

// The characters the log's document rewrites, added up over every change.
struct Rewritten {
    qint64 chars = 0;
    QMetaObject::Connection counting;
    explicit Rewritten(QTextDocument* document) {
        counting =
            QObject::connect(document, &QTextDocument::contentsChange, document,
                             [this](int, int removed, int added) { chars += removed + added; });
    }
    ~Rewritten() { QObject::disconnect(counting); }
    Rewritten(const Rewritten&) = delete;
    Rewritten& operator=(const Rewritten&) = delete;
};

}  // namespace

class TestFrmPreview : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env_;

private Q_SLOTS:
    void init() { env_ = std::make_unique<TestEnv>(); }
    void cleanup() { env_.reset(); }

    void linesInOrderNewestInView() {
        auto& window = *new forms::Frm_Preview(QStringLiteral("Pirelda"));
        window.Timer1->setEnabled(false);
        window.Show();
        for (int i = 1; i <= 60; ++i)
            window.AgregaStatus(QStringLiteral("Procesando registro %1 de 60").arg(i));
        const QStringList lines = window.txt_Status->toPlainText().split(u'\n');
        QCOMPARE(lines.size(), 60);
        QCOMPARE(lines.first(), QStringLiteral("Procesando registro 1 de 60"));
        QCOMPARE(lines.last(), QStringLiteral("Procesando registro 60 de 60"));
        QCoreApplication::processEvents();
        QScrollBar* bar = window.txt_Status->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum());
        window.Unload();
    }

    // When the print is done the clerk's Enter closes the window: the focus is on "Cerrar".
    void enterClosesOnceThePrintIsDone() {
        QPointer<forms::Frm_Preview> window = new forms::Frm_Preview(QStringLiteral("Pirelda"));
        window->Show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTRY_VERIFY_WITH_TIMEOUT(window->Cmd_Close->isEnabled(), 10000);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!window || !window->isVisible());
    }

    // Ten prints of 300 position rows into the hidden log: the tenth print rewrites no more of
    // the log than the first.
    void eachLineCostsTheSameInALongLog() {
        auto& window = *new forms::Frm_Preview(QStringLiteral("Certificados de Origen"));
        window.Timer1->setEnabled(false);
        QList<qint64> perPrint;
        for (int print = 1; print <= 10; ++print) {
            Rewritten work(window.txt_Status->document());
            qint64 appended = 0;
            for (int row = 1; row <= 300; ++row) {
                const QString line = QStringLiteral("Procesando registro %1 de 300").arg(row);
                appended += line.size() + 1;
                window.AgregaStatus(line);
            }
            QVERIFY2(work.chars <= appended,
                     qPrintable(QStringLiteral("print %1 rewrote %2 characters for %3 appended")
                                    .arg(print)
                                    .arg(work.chars)
                                    .arg(appended)));
            perPrint << work.chars;
        }
        QCOMPARE(perPrint.last(), perPrint.at(1));
        QCOMPARE(window.txt_Status->document()->blockCount(), 3000);
        QVERIFY(!window.txt_Status->document()->isUndoAvailable());
        window.Unload();
    }

    void emptyLinesKeepTheirPlace() {
        auto& window = *new forms::Frm_Preview(QStringLiteral("Pirelda"));
        window.Timer1->setEnabled(false);
        window.AgregaStatus(QStringLiteral("uno"));
        window.AgregaStatus(QString());
        window.AgregaStatus(QStringLiteral("tres"));
        QCOMPARE(window.txt_Status->toPlainText(), QStringLiteral("uno\n\ntres"));
        window.Unload();
    }
};

QTEST_MAIN(TestFrmPreview)
#include "tst_Frm_Preview.moc"
