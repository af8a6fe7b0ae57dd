// Draws the blank multi-purpose note ("prld1.crn", first page; "prld2.crn", continuation page)
// and writes the FormConfig rows that put every field on it, from one layout, so pictures and
// positions always agree. Not part of the build; after changing the layout:
//   g++ -std=c++20 -fPIC draw_forms.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_forms
//   QT_QPA_PLATFORM=offscreen /tmp/draw_forms data/pirelda
// Millimetres from the picture's top-left corner; a field's Y is the top of its text. The print
// library places texts at whole millimetres, so every position is whole: a line pitch with
// decimals would be rounded into uneven steps, lines touching one another and the rules.
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

namespace {

constexpr double kDpm = 150 / 25.4;  // dots per millimetre
constexpr double kWidth = 177, kHeight = 256;
// A character of this fixed-pitch font advances 0.6 of its size. The width only sets the length of
// the dotted lines; no text is drawn in Courier New here.
constexpr double kCharWidth = 9 * 0.6 * 25.4 / 72;  // Courier New 9: 1.905 mm a character

// One page in the making: the drawing calls paint on the image, while `field`, `check` and
// `position` also collect the SQL rows for the same coordinates. The image is declared before the
// painter, so it is built first and destroyed last, as a painter needs its device alive.
struct Sheet {
    // The conversion drops fractions: 177 mm gives 1045 dots and 256 mm gives 1511.
    QImage image{int(kWidth * kDpm), int(kHeight* kDpm), QImage::Format_Grayscale8};
    QPainter p;
    QStringList rows;

    Sheet() {
        image.fill(Qt::white);
        p.begin(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // From here on coordinates and pen widths are millimetres; the 0.25 pen comes out about
        // 1.5 dots wide.
        p.scale(kDpm, kDpm);
        p.setPen(QPen(Qt::black, 0.25));
    }
    void text(double x, double y, const QString& s, double points = 6.5, bool bold = false) {
        QFont f(QStringLiteral("Liberation Sans"));
        // Qt turns a point size into size * dpi / 72 units, so at the image's 96 dpi the 96
        // cancels out: 6.5 points become 6.5 * 25.4 / 72 = 2.29 mm.
        f.setPointSizeF(points * 25.4 / 96);  // user units are millimetres
        f.setBold(bold);
        p.setFont(f);
        // `drawText` with a point takes the baseline, while callers pass the top, so the text is
        // lowered by 0.8 of its height, 1.83 mm at 6.5 points.
        p.drawText(QPointF(x, y + points * 25.4 / 72 * 0.8), s);
    }
    void centred(double y, const QString& s, double points, bool bold) {
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPointSizeF(points * 25.4 / 96);
        f.setBold(bold);
        p.setFont(f);
        // The rectangle spans the whole picture, so the text centres on the page whatever its
        // length; its height of 1.3 times the font size leaves room for descenders.
        p.drawText(QRectF(0, y, kWidth, points * 25.4 / 72 * 1.3), Qt::AlignHCenter, s);
    }
    void frame(double x, double y, double w, double h, const QString& title = QString()) {
        p.drawRect(QRectF(x, y, w, h));
        if (!title.isEmpty()) {
            // The grey title bar is filled over the outline just drawn, so its own border is drawn
            // after it and the title last.
            p.fillRect(QRectF(x, y, w, 4.2), QColor(225, 225, 225));
            p.drawRect(QRectF(x, y, w, 4.2));
            text(x + 1.5, y + 0.9, title, 7, true);
        }
    }
    // A field: its label, the dotted line its text sits on, and its FormConfig row.
    void field(const QString& key, double labelX, double x, double y, int chars,
               const QString& label) {
        if (!label.isEmpty())
            text(labelX, y + 0.6, label);
        // The dotted pen is set between `save` and `restore`, otherwise later frames and check
        // boxes would be dotted too.
        QPen dotted(Qt::black, 0.2, Qt::DotLine);
        p.save();
        p.setPen(dotted);
        // The line runs half a millimetre past both ends of `chars` characters: 13 of them from x
        // = 14 give 13.5 to 39.3. `chars` does not reach the SQL row, so it limits nothing when
        // the text is printed.
        p.drawLine(QPointF(x - 0.5, y + 3.8), QPointF(x + chars * kCharWidth + 0.5, y + 3.8));
        p.restore();
        position(key, x, y);
    }
    void check(const QString& key, double x, double y, const QString& label) {
        p.drawRect(QRectF(x, y - 0.2, 3.6, 3.6));
        text(x + 5, y + 0.4, label);
        // The mark starts 1 mm inside the box, which puts a 1.905 mm character near the middle of
        // its 3.6 mm.
        position(key, x + 1, y);
    }
    // Records a row without drawing anything. `Campo` is the table's primary key and both pages
    // share the table, so a key must be unique across the two pages.
    void position(const QString& key, double x, double y) {
        rows << QStringLiteral(
                    "INSERT INTO FormConfig (Campo, ValorX, ValorY) VALUES ('%1', %2, %3);")
                    .arg(key, QString::number(x, 'f', 1), QString::number(y, 'f', 1));
    }
    void save(const QString& file) {
        // The painter has to let go of the image before it is written; nothing can be drawn on the
        // sheet afterwards. The format is named because the extension ".crn" does not tell Qt
        // which one to use.
        p.end();
        image.save(file, "PNG");
    }
};

void header(Sheet& s, const QString& subtitle) {
    s.frame(0.5, 0.5, kWidth - 1, 18);
    s.centred(2.5, QStringLiteral("NOTA MÚLTIPLE"), 14, true);
    s.centred(10, subtitle, 8, false);
}

void firstPage(Sheet& s) {
    header(s, QStringLiteral("Presentación ante el servicio aduanero"));
    s.frame(0.5, 22, kWidth - 1, 42, QStringLiteral("DATOS DEL PRESENTANTE"));
    s.field("PresCuit", 2, 14, 29, 13, QStringLiteral("CUIT:"));
    s.field("PresNroReg", 46, 66, 29, 10, QStringLiteral("Nº de Registro:"));
    s.field("PresTel", 94, 120, 29, 18, QStringLiteral("Tel / Fax / E-mail:"));
    s.field("PresNomApe", 2, 56, 37, 44, QStringLiteral("Apellido y Nombre o Razón Social:"));
    s.field("PresDom", 2, 18, 45, 35, QStringLiteral("Domicilio:"));
    s.field("PresCar", 2, 22, 53, 30, QStringLiteral("Carácter (1):"));
    s.text(2, 59.5, QStringLiteral("(1) Despachante, apoderado, importador, exportador, otro."),
           5.5);

    s.frame(0.5, 67, kWidth - 1, 30, QStringLiteral("DATOS DEL REPRESENTADO"));
    s.field("ReprCuit", 2, 14, 74, 13, QStringLiteral("CUIT:"));
    s.field("ReprNroReg", 46, 66, 74, 10, QStringLiteral("Nº de Registro:"));
    s.field("ReprNomApe", 2, 56, 82, 44, QStringLiteral("Apellido y Nombre o Razón Social:"));
    s.field("ReprCar", 2, 22, 90, 30, QStringLiteral("Carácter (1):"));

    s.frame(0.5, 100, kWidth - 1, 38, QStringLiteral("DATOS DE LA OPERACIÓN"));
    s.field("Aduana", 2, 16, 107, 32, QStringLiteral("Aduana:"));
    s.field("OfDestino", 82, 110, 107, 27, QStringLiteral("Oficina de destino:"));
    s.field("CodTramSol", 2, 44, 115, 35, QStringLiteral("Código del trámite solicitado:"));
    s.field("CntFsAdj", 120, 162, 115, 2, QStringLiteral("Cantidad de fs. adjuntas:"));
    s.field("DestExpImpNro", 2, 38, 123, 20, QStringLiteral("Destinación Exp./Imp. Nº:"));
    s.field("ManeManiNro", 82, 108, 123, 20, QStringLiteral("MANE / MANI Nº:"));
    s.field("DocTransNro", 2, 38, 131, 20, QStringLiteral("Doc. de Transporte Nº:"));

    s.frame(0.5, 141, kWidth - 1, 42, QStringLiteral("DOCUMENTACIÓN QUE SE ACOMPAÑA"));
    s.check("ChDocTransp", 3, 148, QStringLiteral("Documento de transporte"));
    s.check("ChFactComp", 3, 155, QStringLiteral("Factura de compra / venta / proforma"));
    s.check("ChManiExp", 3, 162, QStringLiteral("Manifiesto de exportación"));
    s.check("ChCertOrig", 62, 148, QStringLiteral("Certificado de origen"));
    s.check("ChCertOtr", 62, 155, QStringLiteral("Certificado de otros organismos"));
    s.check("ChOm213233", 62, 162, QStringLiteral("OM 2132 / 33"));
    s.check("ChCopyDestExp", 118, 148, QStringLiteral("Copia destinación de exportación"));
    s.field("TxtOtros1", 2, 28, 169, 17, QStringLiteral("Otros (detallar):"));
    // Continues "TxtOtros1" on the same line: that one's dots end at 60.9 mm and these begin at
    // 64.5, with no label between.
    s.field("TxtOtros2", 2, 65, 169, 27, QString());
    s.field("TxtOtraDoc", 2, 32, 176, 60, QStringLiteral("Otra documentación:"));

    s.frame(0.5, 186, kWidth - 1, 69, QStringLiteral("TEXTO"));
    s.text(2, 191.6, QStringLiteral("Señor/a Jefe/a de:"), 6.5, true);
    for (int n = 1; n <= 15; ++n) {
        const double y = 191 + (n - 1) * 4;
        // The first line starts after the printed "Señor/a Jefe/a de:" and takes 78 characters
        // instead of 89, so that all lines end near 174 mm. With a pitch of 4 mm the fifteenth is
        // at y = 247, its dots at 250.8, just above the sheet count.
        const double x = n == 1 ? 25 : 3;
        s.field(QStringLiteral("AnxLine%1").arg(n), 0, x, y, n == 1 ? 78 : 89, QString());
    }
    s.text(120, 251.6, QStringLiteral("Cantidad de hojas:"), 6.5, true);
    // Only a position, without a dotted line, beside the caption drawn above.
    s.position("TotPages", 142, 251);
}

void continuation(Sheet& s) {
    header(s, QStringLiteral("Hoja de continuación"));
    s.frame(0.5, 22, kWidth - 1, 11);
    s.field("AnxContCuit", 2, 14, 26, 13, QStringLiteral("CUIT:"));
    s.field("AnxContNroReg", 46, 66, 26, 10, QStringLiteral("Nº de Registro:"));
    s.field("AnxContHoja", 118, 128, 26, 3, QStringLiteral("Hoja"));
    s.field("AnxContDe", 140, 146, 26, 3, QStringLiteral("de"));
    s.frame(0.5, 36, kWidth - 1, 219, QStringLiteral("TEXTO (continuación)"));
    // A pitch of 8 mm puts the last line at y = 43 + 24 * 8 = 235, inside the frame that ends at
    // 255.
    for (int n = 1; n <= 25; ++n)
        s.field(QStringLiteral("AnxContLine%1").arg(n), 0, 3, 43 + (n - 1) * 8, 89, QString());
}

}  // namespace

int main(int argc, char** argv) {
    // Qt needs the application object before fonts can be used, so it precedes the sheets.
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    Sheet first, next;
    // Drawing also fills `rows`, so both pages must be complete before the SQL is written.
    firstPage(first);
    continuation(next);
    first.save(folder + QStringLiteral("/prld1.crn"));
    next.save(folder + QStringLiteral("/prld2.crn"));
    QFile sql(folder + QStringLiteral("/FormConfig.sql"));
    // The folder must already exist, as opening a file does not create it. An earlier file is
    // replaced; on failure the program ends with 1, after the pictures were saved.
    if (!sql.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    // Declared after the file, the stream is destroyed first and flushes its buffer while the file
    // is still open.
    QTextStream out(&sql);
    out << "-- Positions of the printed fields of the multi-purpose note, in millimetres from the\n"
           "-- top-left corner of the background pictures prld1.crn and prld2.crn (the top of\n"
           "-- the text). Written by draw_forms.cpp with the pictures; a new database gets them.\n"
           "CREATE TABLE FormConfig (\n"
           "    Campo VARCHAR(50) NOT NULL PRIMARY KEY,\n"
           "    ValorX REAL NOT NULL,\n"
           "    ValorY REAL NOT NULL\n"
           ");\n";
    for (const QString& row : first.rows + next.rows)
        out << row << "\n";
    return 0;
}
