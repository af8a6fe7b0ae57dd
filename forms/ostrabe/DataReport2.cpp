/*
 * Turns a recordset into a printed table. DataReport2 first reads the rows into string lists, and
 * Hoja then draws them, both following the order of kColumnas, so a row's cell i belongs to column
 * i. While printing, y_ holds the top of the next row: encabezado sets it below the captions and
 * imprimir moves it down row by row.
 */
#include "ostrabe/DataReport2.h"

#include <QColor>
#include <QImage>

#include "formkit/Consultas.h"
#include "ostrabe/Mod_Main.h"
#include "printing/Printer.h"
#include "printing/Printers.h"

namespace ostrabe {

namespace {

constexpr double kAnchoFila = 11055;  // a row, in twips
// banda and texto add this to the left position themselves; for the top, the caller includes it in
// the value passed.
constexpr double kMargen = 567;       // left and top, in twips

struct Columna {
    const char* caption;
    const char* field;
    double left, width;  // of the caption; the field's own below
    double fieldLeft, fieldWidth;
    bool centred;
};

// Captions carry accents and are read as UTF-8. Adding an entry here adds both a field to read and
// a column to print.
const Columna kColumnas[] = {
    {"Id - Operación", "IdOperacion", 0, 1361, 0, 1361, false},
    {"Nombre Descriptivo", "NombreDescr", 1474, 5102, 1474, 5102, false},
    {"Estado", "Estado", 6684, 1140, 6684, 1140, true},
    {"Fecha", "Fecha", 7931, 1140, 7935, 1140, true},
    {"Nro Destinac.", "NroDestinacion", 9185, 1867, 9189, 1881, true},
};

class Hoja {
public:
    Hoja() : printer_(printing::DefaultPrinter()) {
        printer_.setDocumentName(QStringLiteral("DataReport2"));
        printer_.setScaleMode(printing::Printer::Twips);
        printer_.setPaperSize(9);
    }

    // A one-pixel image stretched over the rectangle serves as a solid fill, for the grey bands
    // and the thin black rules alike.
    void banda(double left, double top, double width, double height, QRgb color) {
        QImage fill(1, 1, QImage::Format_RGB32);
        fill.fill(color);
        printer_.paintPicture(fill, kMargen + left, top, width, height);
    }
    void texto(const QString& text, double left, double top, double width, bool centred) {
        // The text width depends on the current font, so fuente must be called before texto. A
        // text 500 wide in a column of 1140 starts 320 from the column's left.
        const double x = centred ? left + (width - printer_.textWidth(text)) / 2 : left;
        printer_.setCurrentX(kMargen + x);
        printer_.setCurrentY(top);
        printer_.print(text, false);
    }
    void fuente(double size, bool bold) {
        printer_.setFontName(QStringLiteral("Tahoma"));
        printer_.setFontSize(size);
        printer_.setFontBold(bold);
    }

    // The page header: the column captions, each centred on its light grey band.
    void encabezado(double top) {
        fuente(9, true);
        for (const Columna& c : kColumnas) {
            banda(c.left, top, c.width, 285, qRgb(0xE0, 0xE0, 0xE0));
            texto(QString::fromUtf8(c.caption), c.left, top + 30, c.width, true);
        }
        y_ = top + 285;
    }

    void imprimir(const QList<QStringList>& filas) {
        banda(0, kMargen, kAnchoFila, 453, qRgb(0xC0, 0xC0, 0xC0));
        fuente(14.25, true);
        texto(QStringLiteral("BOLETAS EMITIDAS / EN PROCESO"), 0, kMargen + 60, kAnchoFila, true);
        // On the first page the captions start at 1020 and the rows at 1305; later pages have no
        // title, so their rows start at 852.
        encabezado(kMargen + 453);
        const double fin = printer_.scaleHeight() - 111;
        for (const QStringList& fila : filas) {
            // Tested before drawing, so that a row is not split between pages.
            if (y_ + 342 > fin) {
                printer_.newPage();
                encabezado(kMargen);
            }
            // Set again for each row because encabezado leaves the font bold.
            fuente(9, false);
            for (int i = 0; i < int(std::size(kColumnas)); ++i) {
                const Columna& c = kColumnas[i];
                texto(fila.value(i), c.fieldLeft, y_ + 45, c.fieldWidth, c.centred);
            }
            banda(0, y_ + 283, kAnchoFila, 15, qRgb(0, 0, 0));
            y_ += 342;
        }
        printer_.endDoc();
    }

private:
    printing::Printer printer_;
    double y_ = 0;
};

}  // namespace

void DataReport2(const automation::Object& rs) {
    QList<QStringList> filas;
    // Reading starts at the recordset's current row and leaves it at the end. An empty recordset
    // still prints the title and the captions.
    while (!rs.get(QStringLiteral("EOF")).toBool()) {
        QStringList fila;
        for (const Columna& c : kColumnas)
            fila << forms::columna(module().fmt, rs, QString::fromLatin1(c.field));
        filas << fila;
        rs.call(QStringLiteral("MoveNext"));
    }
    // The printer object is made only now, so an error while reading the rows comes before any
    // printing.
    Hoja().imprimir(filas);
}

}  // namespace ostrabe
