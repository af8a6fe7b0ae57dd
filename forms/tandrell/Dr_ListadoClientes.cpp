#include "tandrell/Dr_ListadoClientes.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>

#include "printing/Backend.h"
#include "printing/Printers.h"
#include "tandrell/basGlobalDeclaracion.h"
#include "ui/Fonts.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"
#include "vb/VbError.h"

namespace tandrell {

namespace {

constexpr double kPageWidth = 210;
constexpr double kPageHeight = 297;
constexpr double kMargin = 15;
constexpr double kGap = 1.5;

struct ReportColumn {
    const char* caption;
    double left;   // millimetres from the left margin
    double width;  // millimetres
};
// "Nombre", "C.U.I.T", "Dirección", "Email", "Teléfono" over the 180 millimetres of the page.
const ReportColumn kColumns[] = {{"Nombre", 0, 48},
                                 {"C.U.I.T", 49, 21},
                                 {"Dirección", 71, 42},
                                 {"Email", 114, 42},
                                 {"Teléfono", 157, 23}};

QFont reportFont(double points, bool bold = false) {
    QFont f = ui::vbFont(QStringLiteral("Arial"), points, bold);
    return f;
}

const int kWrap = Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere;

}  // namespace

void Dr_ListadoClientes::showReport() {
    const automation::Object rs =
        query(QStringLiteral("PERSONAL"),
              QStringLiteral("SELECT Nombre, Cuit, Domicilio, Email, Telefonos FROM clientes "
                             "ORDER BY Nombre"));
    Rows rows;
    for (; !rs.isNothing() && !atEnd(rs); moveNext(rs)) {
        QStringList row;
        for (const char* name : {"Nombre", "Cuit", "Domicilio", "Email", "Telefonos"})
            row << EsNull(field(rs, QString::fromLatin1(name)));
        rows << row;
    }
    auto* window = new Dr_ListadoClientes(rows);
    window->Show(ui::vbModal);
}

Dr_ListadoClientes::~Dr_ListadoClientes() = default;

Dr_ListadoClientes::Dr_ListadoClientes(Rows rows) : rows_(std::move(rows)) {
    setObjectName(QStringLiteral("Dr_ListadoClientes"));
    setCaption(QStringLiteral("Listado de Clientes"));
    setKeyPreview(true);
    setStartUpPosition(CenterScreen);
    setClientSizeTwips(11000, 9000);
    cmdImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    cmdImprimir->setObjectName(QStringLiteral("cmdImprimir"));
    ui::setGeometryTwips(cmdImprimir, 60, 60, 1500, 375);
    cmdExportar = new QPushButton(QStringLiteral("&Exportar PDF"), this);
    cmdExportar->setObjectName(QStringLiteral("cmdExportar"));
    ui::setGeometryTwips(cmdExportar, 1620, 60, 1500, 375);
    previewPrinter_ = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
    QPrinter* printer = previewPrinter_.get();
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageMargins(QMarginsF(0, 0, 0, 0));
    preview_ = new QPrintPreviewWidget(printer, this);
    preview_->setObjectName(QStringLiteral("preview"));
    ui::setGeometryTwips(preview_, 60, 495, 10880, 8445);
    connect(preview_, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* p) { render(*p); });
    connect(cmdImprimir, &QPushButton::clicked, this, [this] { print(); });
    connect(cmdExportar, &QPushButton::clicked, this, [this] {
        const QString file = QFileDialog::getSaveFileName(
            this, QStringLiteral("Exportar PDF"),
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                QStringLiteral("/Listado de Clientes.pdf"),
            QStringLiteral("PDF (*.pdf)"));
        if (!file.isEmpty())
            exportPdf(file);
    });
}

void Dr_ListadoClientes::Form_KeyDown(int& keyCode, int shift) {
    Q_UNUSED(shift);
    if (keyCode == ui::vbKeyEscape) {
        keyCode = 0;
        Unload();
    }
}

int Dr_ListadoClientes::pageCount() const {
    return layOut(nullptr, 1);
}

void Dr_ListadoClientes::exportPdf(const QString& file) const {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setDocName(QStringLiteral("Listado de Clientes"));
    render(printer);
    if (!QFileInfo(file).isFile() || QFileInfo(file).size() == 0)
        throw printing::printerError(QStringLiteral("no se pudo escribir ") + file);
}

QString Dr_ListadoClientes::print() {
    if (printing::printingToPdfFolder()) {
        const QString file =
            printing::reservePdfPath(printing::pdfFolder(), QStringLiteral("Listado de Clientes"));
        exportPdf(file);
        return file;
    }
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    render(printer);
    return printer.outputFileName();
}

void Dr_ListadoClientes::render(QPrinter& printer) const {
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer))
        throw printing::printerError(QStringLiteral("no se pudo abrir la impresora"));
    layOut(&painter, printer.resolution() / 25.4);
    painter.end();
}

int Dr_ListadoClientes::layOut(QPainter* painter, double dotsPerMm) const {
    // Measured on the device drawn on (the screen when only counting), so the height given to
    // an entry is the height its wrapped text takes there.
    QPaintDevice* device = painter ? painter->device() : nullptr;
    if (!painter)
        dotsPerMm = QFontMetricsF(reportFont(8)).fontDpi() / 25.4;
    auto mm = [dotsPerMm](double v) { return v * dotsPerMm; };
    const QFont title = reportFont(14, true);
    const QFont caption = reportFont(8, true);
    const QFont detail = reportFont(8);
    auto metrics = [device](const QFont& f) {
        return device ? QFontMetricsF(f, device) : QFontMetricsF(f);
    };
    auto textHeight = [&](const QFont& f, const QString& text, double widthMm) {
        const QFontMetricsF m = metrics(f);
        const double one = m.lineSpacing();
        const double h = text.isEmpty()
                             ? one
                             : m.boundingRect(QRectF(0, 0, mm(widthMm), 1e9), kWrap, text).height();
        return qMax(one, h) / dotsPerMm;
    };
    auto drawText = [&](const QFont& f, double x, double y, double w, double h, const QString& text,
                        int flags) {
        if (!painter)
            return;
        painter->setFont(f);
        painter->drawText(QRectF(mm(x), mm(y), mm(w), mm(h)), flags, text);
    };

    int pages = 1;
    double y = kMargin;
    auto pageHeader = [&] {
        const double h = textHeight(caption, QStringLiteral("X"), 50);
        for (const ReportColumn& c : kColumns)
            drawText(caption, kMargin + c.left, y, c.width, h, QString::fromUtf8(c.caption),
                     Qt::AlignLeft | Qt::AlignTop);
        y += h + kGap;
        if (painter) {
            painter->setPen(QPen(Qt::black, mm(0.2)));
            painter->drawLine(QPointF(mm(kMargin), mm(y - kGap / 2)),
                              QPointF(mm(kPageWidth - kMargin), mm(y - kGap / 2)));
        }
    };
    const double titleHeight = textHeight(title, QStringLiteral("X"), 180);
    drawText(title, kMargin, y, kPageWidth - 2 * kMargin, titleHeight,
             QStringLiteral("Listado de Clientes"), Qt::AlignHCenter | Qt::AlignTop);
    y += titleHeight + 3;
    pageHeader();
    for (const QStringList& row : rows_) {
        double height = 0;
        for (int i = 0; i < 5; ++i)
            height = qMax(height, textHeight(detail, row.value(i), kColumns[i].width));
        if (y + height > kPageHeight - kMargin) {
            ++pages;
            if (painter)
                static_cast<QPrinter*>(device)->newPage();
            y = kMargin;
            pageHeader();
        }
        for (int i = 0; i < 5; ++i)
            drawText(detail, kMargin + kColumns[i].left, y, kColumns[i].width, height, row.value(i),
                     kWrap);
        y += height + 0.5;
    }
    return pages;
}

}  // namespace tandrell
