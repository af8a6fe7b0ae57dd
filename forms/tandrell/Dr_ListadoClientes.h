#pragma once

#include <QList>
#include <QStringList>
#include <memory>

#include "ui/Form.h"

class QPainter;
class QPrinter;
class QPrintPreviewWidget;
class QPushButton;

namespace tandrell {

// The client list report: "Listado de Clientes" once at the top, the column captions on every
// page and one entry per client (name, CUIT, address, e-mail, telephones), A4 portrait. A
// value longer than its column wraps inside it: nothing is cut. Shown modally in a preview
// that prints (the printer dialog; with the suite's print-to-PDF setting, a new file in that
// folder) and exports a PDF.
class Dr_ListadoClientes : public ui::Form {
    Q_OBJECT
public:
    using Rows = QList<QStringList>;

    // The report's statement on "PERSONAL", its rows, and the preview shown modally.
    static void showReport();

    explicit Dr_ListadoClientes(Rows rows);
    ~Dr_ListadoClientes() override;

    const Rows& rows() const { return rows_; }
    // Writes the report to a PDF file; vb::Error 482 when it cannot be written.
    void exportPdf(const QString& file) const;
    // Prints on the printer the dialog gives, or into the print-to-PDF folder when the suite
    // prints there; the file written, if any.
    QString print();

    // The pages the rows make (for the preview and the tests).
    int pageCount() const;

protected:
    void Form_KeyDown(int& keyCode, int shift) override;

private:
    void render(QPrinter& printer) const;
    // Draws the report; with painter null only counts the pages.
    int layOut(QPainter* painter, double dotsPerMm) const;

    Rows rows_;
    std::unique_ptr<QPrinter> previewPrinter_;
    QPrintPreviewWidget* preview_;
    QPushButton* cmdImprimir;
    QPushButton* cmdExportar;
};

}  // namespace tandrell
