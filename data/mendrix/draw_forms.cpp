// Draws the blank faces of the import value declaration ("templateimpA.crn", the front;
// "templateimpB.crn", the back; "templateimpBMOR.crn", the back with the wording line of box
// 19 (d)) and of the export declaration ("templateexpA.crn", "templateexpB.crn"), 203 x 269 mm
// each, and writes "MENDRIX.INI" (the position, font, size and
// orientation of every printed field, and the printable area), from one layout, so pictures
// and positions always agree. Not part of the build; after changing the layout:
//   g++ -std=c++20 -fPIC draw_forms.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_forms
//   QT_QPA_PLATFORM=offscreen /tmp/draw_forms data/mendrix
// Millimetres from the picture's top-left corner, which is the printable area's: the area is
// as wide as the picture, so the print library shifts nothing. Positions are whole millimetres
// (the library rounds them). Every field prints in Courier New 8 (1.693 mm a character, a
// line about 3.4 mm high); a text's Y is its top.
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>

namespace {

// 150 dots an inch over 25.4 mm an inch gives about 5.906 dots a millimetre. The picture's size is
// cut to whole dots: 203 mm is 1198.8, so 1198 wide, and 269 mm is 1588.6, so 1588 high.
constexpr double kDpm = 150 / 25.4;
constexpr double kWidth = 203, kHeight = 269;

// One face of a form while it is being drawn. The image is declared before the painter, so it is
// built first and destroyed last: a painter must not outlive the image it paints on. Drawing goes
// in millimetres until save() closes the painter.
struct Sheet {
    QImage image{int(kWidth * kDpm), int(kHeight* kDpm), QImage::Format_Grayscale8};
    QPainter p;
    Sheet() {
        // A QImage made from a size alone holds undefined pixels, so the white ground has to be
        // painted before anything else.
        image.fill(Qt::white);
        p.begin(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // From here on coordinates and pen widths are millimetres: the 0.3 pen below comes out at
        // about 1.8 dots. text() is the one place that leaves this scale for a moment.
        p.scale(kDpm, kDpm);
        p.setPen(QPen(Qt::black, 0.3));
        p.drawRect(QRectF(2, 2, kWidth - 4, kHeight - 4));
    }
    // `y` is the text's baseline.
    void text(double x, double y, const QString& s, double size, bool bold = false) {
        QFont f(QStringLiteral("Liberation Sans"));
        f.setBold(bold);
        // Points to whole dots: 7 points are 2.47 mm, or 14.58 dots, cut to 14. The lower limit of
        // 1 is there because Qt refuses a pixel size of zero.
        f.setPixelSize(qMax(1, int(size * 25.4 / 72 * kDpm)));
        p.save();
        // The font size is already in dots, so the millimetre scale is taken off while the text is
        // drawn; otherwise the letters would come out almost six times too big. The position is
        // turned into dots by hand for the same reason, and restore() brings the millimetres back
        // for the next caller.
        p.scale(1 / kDpm, 1 / kDpm);
        p.setFont(f);
        p.drawText(QPointF(x * kDpm, y * kDpm), s);
        p.restore();
    }
    // The caption's baseline lies 2.8 mm under the box's top edge, so a value printed in the same
    // box has to start below that. Without a caption only the frame is drawn, as the rows of the
    // back need.
    void box(double x, double y, double w, double h, const QString& label = QString()) {
        p.drawRect(QRectF(x, y, w, h));
        if (!label.isEmpty())
            text(x + 1, y + 2.8, label, 6.5, true);
    }
    void square(double x, double y) { p.drawRect(QRectF(x, y, 4.5, 4.5)); }
    // The painter is closed before the image is written, so this must be the last call on a sheet.
    // The format is named because Qt cannot tell it from the ".crn" ending.
    void save(const QString& file) {
        p.end();
        image.save(file, "PNG");
    }
};

// INI lines of the import declaration, filled side by side by key() in the order the faces are
// drawn; main() later writes each list under its own section heading.
QStringList positions, fonts, sizes, orients;
// The export sheet's keys: the same INI, its own sections.
QStringList expoPositions, expoFonts, expoSizes, expoOrients;
// Chooses the set of lists key() writes to. Both declarations use names such as SC01A for
// different places, so main() must turn this on after the import faces and before the export ones,
// or the two would mix in one section.
bool drawingExport = false;

// Records one printed field in four lists. For SC12A at 6, 207 it adds SC12AX=6 and SC12AY=207 to
// the positions, then SC12AX=Courier New, SC12AX=8 and SC12AX=0 to the fonts, sizes and
// orientations. Those three also use the X ending; only the section tells them apart.
void key(const QString& name, int x, int y) {
    QStringList& pos = drawingExport ? expoPositions : positions;
    pos << QStringLiteral("%1X=%2").arg(name).arg(x) << QStringLiteral("%1Y=%2").arg(name).arg(y);
    (drawingExport ? expoFonts : fonts) << QStringLiteral("%1X=Courier New").arg(name);
    (drawingExport ? expoSizes : sizes) << QStringLiteral("%1X=8").arg(name);
    (drawingExport ? expoOrients : orients) << QStringLiteral("%1X=0").arg(name);
}

// A labelled line for a text field, from the caption's end to `end`: its key placed 1 mm right
// of the caption.
void field(Sheet& s, const char* caption, const char* name, double x, double y, double end) {
    // The caption's baseline is 3 mm below `y` and the rule 3.8 mm below it, so a text about 3.4
    // mm high with its top at `y` stands just above the rule.
    s.text(x, y + 3, QString::fromUtf8(caption), 7);
    // An estimate of 1.35 mm a character plus 1 mm, not a measurement. The characters are counted
    // after decoding, since an accented letter takes two bytes in UTF-8. "Nombre" at x 6 gives 6 *
    // 1.35 + 1 = 9.1, so the rule starts at 15.1 and the key is cut from 16.1 to 16.
    const double captionWidth = QString::fromUtf8(caption).size() * 1.35 + 1;
    s.p.drawLine(QPointF(x + captionWidth, y + 3.8), QPointF(end, y + 3.8));
    key(QString::fromLatin1(name), int(x + captionWidth + 1), int(y));
}

// A caption and its check square, the mark "X" placed in it.
void mark(Sheet& s, const char* caption, const char* name, double x, double y) {
    s.text(x, y + 3.4, QString::fromUtf8(caption), 7);
    // Must stay the same font and size that text() uses for the caption above, or the measured
    // width no longer matches what was drawn. Here the width is measured, as the square has to
    // stand right behind the words.
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(qMax(1, int(7 * 25.4 / 72 * kDpm)));
    // The metrics answer in dots, so the width is divided back to millimetres before the 1.5 mm
    // gap is added.
    const double sx =
        x + QFontMetricsF(f).horizontalAdvance(QString::fromUtf8(caption)) / kDpm + 1.5;
    s.square(sx, y);
    // Cutting to whole millimetres leaves the mark between 0.5 and 1.5 mm from the square's left
    // side. One character is 1.7 mm wide, so it ends at most 3.2 mm in and stays inside the 4.5 mm
    // square. The added 0.5 rounds a half millimetre up: 152.5 becomes 153.
    key(QString::fromLatin1(name), int(sx + 1.5), int(y + 0.5));
}

// The import front. Neighbouring boxes share their edges: box 1 runs from x 4 to 102, where box 2
// starts, and both end at y 46, where boxes 3 and 4 begin. Moving or resizing one therefore means
// moving its neighbours and the fields inside it.
void front(Sheet& s) {
    s.text(6, 9, QStringLiteral("DIRECCIÓN GENERAL DE ADUANAS"), 8, true);
    s.text(6, 15, QStringLiteral("DECLARACIÓN DEL VALOR EN ADUANA - IMPORTACIÓN (ANVERSO)"), 10,
           true);
    s.box(4, 19, 98, 27, QStringLiteral("1. IMPORTADOR / COMPRADOR"));
    field(s, "Nombre", "SC01A", 6, 23, 98);
    field(s, "Domicilio", "SC01F", 6, 30, 98);
    s.text(6, 40, QStringLiteral("Nivel:"), 7);
    // The four marks are spaced by hand. A caption's width, the 1.5 mm gap and the 4.5 mm square
    // must all fit before the next mark's x, so a longer word here needs the following ones moved.
    mark(s, "Usuario", "SC01B", 14, 37);
    mark(s, "Revend.", "SC01C", 35, 37);
    mark(s, "Mayorista", "SC01D", 56, 37);
    mark(s, "Minorista", "SC01E", 79, 37);
    s.box(102, 19, 97, 27, QStringLiteral("2. VENDEDOR"));
    field(s, "Nombre", "SC02A", 104, 23, 197);
    field(s, "Domicilio", "SC02E", 104, 30, 197);
    s.text(104, 40, QStringLiteral("Nivel:"), 7);
    mark(s, "Fabricante", "SC02B", 112, 37);
    mark(s, "Productor", "SC02C", 139, 37);
    mark(s, "Revendedor", "SC02D", 165, 37);

    s.box(4, 46, 98, 24, QStringLiteral("3. FACTURA"));
    field(s, "Nº", "SC03A", 6, 50, 58);
    field(s, "Fecha", "SC03B", 60, 50, 100);
    s.text(6, 62, QStringLiteral("¿Hay descuentos?"), 7);
    mark(s, "SI", "SC03C", 40, 59);
    mark(s, "NO", "SC03D", 56, 59);
    s.box(102, 46, 97, 24, QStringLiteral("4. CONTRATO"));
    field(s, "Nº", "SC04A", 104, 50, 156);
    field(s, "Fecha", "SC04B", 157, 50, 197);
    field(s, "Lugar", "SC04C", 104, 56, 197);
    s.text(104, 66, QStringLiteral("¿El precio es revisable?"), 7);
    mark(s, "SI", "SC04D", 150, 63);
    mark(s, "NO", "SC04E", 168, 63);

    s.box(4, 70, 98, 18, QStringLiteral("5. CONDICIÓN DE VENTA"));
    mark(s, "FOB", "SC05A", 6, 74);
    mark(s, "CIF", "SC05B", 26, 74);
    field(s, "Otra", "SC05C", 6, 81, 100);
    s.box(102, 70, 97, 18, QStringLiteral("6. CONSULTA CLASIFICATORIA"));
    mark(s, "SI", "SC06A", 104, 74);
    mark(s, "NO", "SC06B", 122, 74);
    field(s, "Res./Disp. Nº", "SC06C", 104, 81, 197);

    s.box(4, 88, 195, 20, QStringLiteral("7. RESOLUCIÓN SOBRE LOS PUNTOS 8 A 10"));
    field(s, "Nº", "SC07A", 6, 92, 70);
    field(s, "Fecha", "SC07B", 72, 92, 110);
    s.text(6, 104, QStringLiteral("¿Embarque escalonado?"), 7);
    mark(s, "SI", "SC07C", 40, 101);
    mark(s, "NO", "SC07D", 56, 101);
    field(s, "Disposición Nº", "SC07E", 112, 101, 197);

    s.box(4, 108, 195, 62, QStringLiteral("8 A 10. VINCULACIÓN, RESTRICCIONES Y PAGOS"));
    const struct {
        const char* question;
        const char* si;
        const char* no;
    } questions[] = {
        {"8 (a) ¿Existe vinculación entre comprador y vendedor?", "SC08A", "SC08B"},
        {"8 (b) ¿Influyó la vinculación en el precio?", "SC08C", "SC08D"},
        {"8 (c) ¿El valor se aproxima a un valor criterio?", "SC08E", "SC08F"},
        {"9 (a) ¿Hay restricciones a la cesión o utilización?", "SC09A", "SC09B"},
        {"9 (b) ¿Depende la venta de condiciones o contraprestaciones?", "SC09C", "SC09D"},
        {"10 (a) ¿Hay cánones o derechos de licencia a pagar?", "SC10A", "SC10B"},
        {"10 (b) ¿Revierte al vendedor parte del producto de la reventa?", "SC10C", "SC10D"}};
    // Seven questions at 8 mm each start at 113, so the last is at 161 and its squares end at
    // 165.5, inside the box that closes at 170. An eighth would start at 169 and run over the
    // edge.
    double y = 113;
    for (const auto& q : questions) {
        s.text(6, y + 3.4, QString::fromUtf8(q.question), 7);
        mark(s, "SI", q.si, 160, y);
        mark(s, "NO", q.no, 178, y);
        y += 8;
    }

    s.box(4, 170, 195, 30, QStringLiteral("11. OTROS DATOS"));
    for (int line = 0; line < 5; ++line) {
        // The painter is shared by the whole sheet, so the thin grey pen is set for the rule alone
        // and the black one put back at once; the boxes drawn afterwards rely on it.
        s.p.setPen(QPen(Qt::gray, 0.15));
        s.p.drawLine(QPointF(6, 178.5 + 5 * line), QPointF(197, 178.5 + 5 * line));
        s.p.setPen(QPen(Qt::black, 0.3));
        key(QStringLiteral("SC11L%1").arg(line), 7, 175 + 5 * line);
    }
    // Enter always breaks a line of the box, even past its fifth: the lines it adds are
    // empty and print as blanks below the fifth.
    for (int line = 5; line < 10; ++line)
        key(QStringLiteral("SC11L%1").arg(line), 7, 175 + 5 * line);

    s.box(4, 200, 110, 20, QStringLiteral("12. LUGAR Y FECHA"));
    // Placed by hand rather than with field(), as the box's title already serves as caption; the
    // rule below keeps the same 3.8 mm distance from the text's top.
    key(QStringLiteral("SC12A"), 6, 207);
    s.p.drawLine(QPointF(6, 210.8), QPointF(112, 210.8));
    s.box(114, 200, 85, 20, QStringLiteral("FIRMA DEL DECLARANTE"));

    s.box(4, 220, 195, 44, QStringLiteral("PARA USO DE LA ADUANA"));
    field(s, "Declaración de importación Nº", "SCIMA", 6, 228, 140);
    field(s, "Fecha de registro", "SCIMB", 6, 238, 140);
}

// The back: one row a line of the value's computation, columns for the currency, the foreign
// amount, the rate and the local amount.
void back(Sheet& s, bool withWording) {
    s.text(6, 9, QStringLiteral("DIRECCIÓN GENERAL DE ADUANAS"), 8, true);
    s.text(6, 15, QStringLiteral("DECLARACIÓN DEL VALOR EN ADUANA - IMPORTACIÓN (REVERSO)"), 10,
           true);
    // Six edges bound five columns: column c runs from cols[c] to cols[c + 1], which is why the
    // loops stop at 5. The key positions further down are plain numbers, so changing an edge means
    // changing them too.
    const double cols[] = {4, 76, 92, 124, 154, 199};
    const char* heads[] = {"CONCEPTO", "DIVISA", "IMPORTE EN DIVISAS", "TIPO DE CAMBIO",
                           "IMPORTE EN MONEDA LOCAL"};
    for (int c = 0; c < 5; ++c) {
        s.box(cols[c], 19, cols[c + 1] - cols[c], 7);
        s.text(cols[c] + 1, 23.8, QString::fromLatin1(heads[c]), 6, true);
    }
    // A row has either a stem or a total, and the other is null. The drawing loop decides by the
    // stem alone and reads the total only when there is none, so a row must fill exactly one of
    // the two.
    const struct {
        const char* label;
        const char* stem;  // a four-key line; none: a total
        const char* total;
    } rows[] = {{"13 (a) Precio pagado o por pagar", "SC13a", nullptr},
                {"13 (b) Pagos indirectos", "SC13b", nullptr},
                {"14 Subtotal (13)", nullptr, "SC14m"},
                {"15 (a) Comisiones de venta", "SC15a", nullptr},
                {"15 (b) Gastos de corretaje", "SC15b", nullptr},
                {"", "SC15bb", nullptr},
                {"15 (c) Envases y embalajes", "SC15c", nullptr},
                {"16 (a) Materiales y piezas", "SC16a", nullptr},
                {"16 (b) Herramientas y moldes", "SC16b", nullptr},
                {"16 (c) Materiales consumidos", "SC16c", nullptr},
                {"16 (d) Ingeniería y diseño", "SC16d", nullptr},
                {"17 Cánones y derechos de licencia", "SC17", nullptr},
                {"18 Producto de la reventa", "SC18", nullptr},
                {"19 (a) Transporte (flete)", "SC19a", nullptr},
                {"19 (b) Carga y descarga", "SC19b", nullptr},
                {"19 (c) Seguro", "SC19c", nullptr},
                {"19 (d)", "SC19d", nullptr},
                {"20 Total de las adiciones (15 a 19)", nullptr, "SC20m"},
                {"21 Gastos posteriores a la importación", "SC21", nullptr},
                {"22 Transporte posterior", "SC22", nullptr},
                {"23 Derechos e impuestos", "SC23", nullptr},
                {"24 Intereses", "SC24", nullptr},
                {"25 Otras deducciones", "SC25", nullptr},
                {"26 Total de las deducciones (21 a 25)", nullptr, "SC26m"},
                {"27 VALOR EN ADUANA (14 + 20 - 26)", nullptr, "SC27m"}};
    // The 25 rows take 26 heights of 8 mm, because the 19 (d) row counts double: 26 + 208 = 234
    // when the loop ends. The last box then runs from 238 to 248, inside the frame that ends at
    // 267, which leaves room for two more rows.
    double y = 26;
    const double h = 8;
    for (const auto& r : rows) {
        const bool wording = QByteArray(r.stem ? r.stem : "") == "SC19d";
        // Both backs share one layout; only one of them rules the wording's line.
        const double rowHeight = wording ? 2 * h : h;
        for (int c = 0; c < 5; ++c)
            s.box(cols[c], y, cols[c + 1] - cols[c], rowHeight);
        // The totals, which have no stem, are set in bold.
        s.text(cols[0] + 1, y + 5, QString::fromUtf8(r.label), 7, !r.stem);
        const int top = int(y + 2.5);
        if (r.stem) {
            const QString stem = QString::fromLatin1(r.stem);
            // The stem plus an ending names the cell: SC13a gives SC13adc, SC13adi, SC13at and
            // SC13am for currency, foreign amount, rate and local amount. They stand 2 to 4 mm
            // inside the column edges 76, 92, 124 and 154.
            key(stem + QStringLiteral("dc"), 79, top);
            key(stem + QStringLiteral("di"), 95, top);
            key(stem + QStringLiteral("t"), 126, top);
            key(stem + QStringLiteral("m"), 158, top);
            if (stem == QLatin1String("SC19d")) {
                // These two names share the places of SC19dt and SC19dm just above, so a change to
                // one pair should be made to the other.
                key(QStringLiteral("SC19ddt"), 126, top);
                key(QStringLiteral("SC19ddm"), 158, top);
                // The wording goes in the second half of the double row. Sixteen rows come before
                // it, so y is 154, the key falls at 164 and the rule below at 168.5. The key is
                // written for both backs and only the rule depends on `withWording`, which keeps
                // their positions equal.
                key(QStringLiteral("SC19"), 12, int(y + h + 2.5));
                if (withWording)
                    s.p.drawLine(QPointF(11, y + 2 * h - 1.5),
                                 QPointF(cols[1] - 2, y + 2 * h - 1.5));
            }
            if (stem == QLatin1String("SC15bb")) {
                // The table leaves this row's label empty, so its short caption is drawn here, in
                // normal weight, with the description's key to the right of it at 17.
                s.text(cols[0] + 1, y + 5, QStringLiteral("15 (b)"), 7);
                key(QStringLiteral("SC15bbdesc"), 17, top);
            }
        } else {
            // A total has only a local amount, at the same x as the rows' local amounts so that
            // the figures line up.
            key(QString::fromLatin1(r.total), 158, top);
        }
        // Moves on by the height this row really had; a fixed 8 mm would draw row 20 over the
        // wording of 19 (d).
        y += rowHeight;
    }
    s.box(4, y + 4, 195, 10, QStringLiteral("LUGAR DE IMPORTACIÓN"));
    key(QStringLiteral("SCLIA"), 6, int(y + 8));
}

// The export declaration's front: boxes 1 to 10 and 12.
void frontExport(Sheet& s) {
    s.text(6, 9, QStringLiteral("DIRECCIÓN GENERAL DE ADUANAS"), 8, true);
    s.text(6, 15, QStringLiteral("DECLARACIÓN DE LOS ELEMENTOS RELATIVOS AL VALOR DE EXPORTACIÓN"),
           9, true);
    // The export front reuses many names of the import front for other places, SC01A being a level
    // here and the importer's name there. The key lists stay apart only because main() has
    // switched `drawingExport` by now.
    s.box(102, 18, 97, 12, QStringLiteral("CORRESPONDE AL AÑO / AD / TIPO / Nº REG. / DC"));
    key(QStringLiteral("SCCRA"), 104, 23);
    s.box(4, 30, 98, 32, QStringLiteral("1 - EXPORTADOR / VENDEDOR"));
    field(s, "Nombre", "SC01Z", 6, 34, 100);
    s.text(6, 45, QStringLiteral("Nivel:"), 7);
    const struct {
        const char* word;
        const char* name;
        int x;
    } levels[] = {
        {"PRODUCTOR", "SC01A", 18}, {"REVENDEDOR", "SC01B", 45}, {"FABRICANTE", "SC01C", 74}};
    for (const auto& l : levels) {
        s.text(l.x, 45, QString::fromLatin1(l.word), 7);
        // These levels have no check square. The key takes the word's own x and a top 3 mm above
        // its baseline, so whatever is printed there falls on the word itself.
        key(QString::fromLatin1(l.name), l.x, 42);
    }
    field(s, "Domicilio", "SC01D", 6, 51, 100);
    s.box(102, 30, 97, 32, QStringLiteral("5 - IMPORTADOR / OPTATIVO"));
    field(s, "Nombre", "SC05A", 104, 34, 197);
    field(s, "Domicilio", "SC05B", 104, 51, 197);

    s.box(4, 62, 98, 28, QStringLiteral("2 - NÚMERO Y FECHA DE LA FACTURA"));
    field(s, "Nº y fecha", "SC02A", 6, 66, 100);
    mark(s, "PROFORMA", "SC02B", 6, 73);
    mark(s, "CONFIRMADA", "SC02C", 40, 73);
    field(s, "Emitida en", "SC02D", 6, 81, 100);
    s.box(102, 62, 97, 28, QStringLiteral("6 - NÚMERO / FECHA DEL CONTRATO / VENTA"));
    field(s, "Nº y fecha", "SC06A", 104, 66, 197);
    field(s, "Confirmación", "SC06B", 104, 73, 197);
    s.text(104, 84, QStringLiteral("Financiación bancaria:"), 7);
    mark(s, "SI", "SC06C", 140, 81);
    mark(s, "NO", "SC06D", 158, 81);

    s.box(4, 90, 98, 14, QStringLiteral("3 - CONDICIÓN DE VENTA PACTADA"));
    // No rule or caption inside the box: the title's baseline is at 92.8, so a text from 96 down
    // is clear of it.
    key(QStringLiteral("SC03A"), 6, 96);
    s.box(102, 90, 97, 14, QStringLiteral("7 - RESOLUCIÓN ADUANERA (9a y 9b)"));
    key(QStringLiteral("SC07A"), 104, 96);

    s.box(4, 104, 98, 36, QStringLiteral("4 - CONSULTA CLASIFICATORIA"));
    mark(s, "SI", "SC04A", 6, 109);
    mark(s, "NO", "SC04B", 24, 109);
    field(s, "Resolución / Dictamen Nº", "SC04C", 6, 117, 100);
    s.box(102, 104, 97, 36, QStringLiteral("8 - EMBARQUES"));
    s.text(104, 112, QStringLiteral("Escalonado"), 7);
    mark(s, "SI", "SC08A", 130, 109);
    mark(s, "NO", "SC08B", 148, 109);
    s.text(104, 119, QStringLiteral("Fraccionado"), 7);
    mark(s, "SI", "SC08C", 130, 116);
    mark(s, "NO", "SC08D", 148, 116);
    field(s, "Disposición", "SC08E", 104, 123, 197);
    field(s, "Inicio", "SC08F", 104, 130, 150);
    field(s, "Fin estimado", "SC08G", 152, 130, 197);

    s.box(4, 140, 195, 74, QStringLiteral("9 Y 10 - PRECIO Y VINCULACIÓN"));
    const struct {
        const char* question;
        const char* si;
        const char* no;
    } questions[] = {
        {"9 (a)", "SC09A", "SC09B"},  {"9 (b)", "SC09C", "SC09D"},
        {"10 (a)", "SC10A", "SC10B"}, {"10 (b)", "SC10C", "SC10D"},
        {"10 (c)", "SC10E", "SC10F"}, {"10 (d) Comisiones al exterior", "SC10G", "SC10H"},
        {"10 (e)", "SC10I", "SC10J"}, {"10 (f)", "SC10K", "SC10L"},
        {"10 (g)", "SC10M", "SC10N"}};
    // Nine questions at 7.5 mm go from 145 to 205, and the last squares end at 209.5, above the
    // box's bottom at 214. Every second row lies on a half millimetre, which mark() rounds up for
    // the key.
    double y = 145;
    for (const auto& q : questions) {
        s.text(6, y + 3.4, QString::fromUtf8(q.question), 7);
        mark(s, "SI", q.si, 160, y);
        mark(s, "NO", q.no, 178, y);
        y += 7.5;
    }
    s.box(4, 214, 110, 20, QStringLiteral("12 - LUGAR Y FECHA"));
    key(QStringLiteral("SC12A"), 6, 221);
    s.p.drawLine(QPointF(6, 224.8), QPointF(112, 224.8));
    s.box(114, 214, 85, 20, QStringLiteral("FIRMA DEL DECLARANTE"));
}

// The export declaration's back: the commissions abroad and the other elements.
void backExport(Sheet& s) {
    s.text(6, 9, QStringLiteral("DIRECCIÓN GENERAL DE ADUANAS"), 8, true);
    s.text(6, 15,
           QStringLiteral("DECLARACIÓN DE LOS ELEMENTOS RELATIVOS AL VALOR DE EXPORTACIÓN (DORSO)"),
           9, true);
    s.box(4, 20, 195, 16, QStringLiteral("COMISIONES AL EXTERIOR"));
    // Three values share one line. The second and third have a rule and start 2 mm after its left
    // end, 76 to 78 and 150 to 152; the first has none.
    key(QStringLiteral("SCBBA"), 6, 28);
    s.p.drawLine(QPointF(76, 31.8), QPointF(120, 31.8));
    key(QStringLiteral("SCBBB"), 78, 28);
    s.p.drawLine(QPointF(150, 31.8), QPointF(197, 31.8));
    key(QStringLiteral("SCBBC"), 152, 28);
    s.box(4, 38, 195, 100, QStringLiteral("OTROS ELEMENTOS RELATIVOS AL VALOR"));
    for (int line = 1; line <= 15; ++line) {
        s.p.setPen(QPen(Qt::gray, 0.15));
        // `line` starts at 1, so the rules go from 50.5 to 134.5, within the box from 38 to 138,
        // and the texts' tops from 47 to 131, again 3.5 mm above their rules.
        s.p.drawLine(QPointF(6, 44.5 + 6 * line), QPointF(197, 44.5 + 6 * line));
        s.p.setPen(QPen(Qt::black, 0.3));
        // The number is padded to two digits, LOE01 to LOE15, unlike the SC11L names of the import
        // front, which have one digit and start at zero.
        key(QStringLiteral("LOE%1").arg(line, 2, 10, QChar(u'0')), 7, 41 + 6 * line);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Qt needs the application object before any font is used, and both drawing text and measuring
    // captions in mark() use one.
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    {
        // Each face gets its own block and sheet, so its image is freed before the next one is
        // made. The key lists live outside the sheets and go on growing from face to face.
        Sheet s;
        front(s);
        s.save(folder + QStringLiteral("/templateimpA.crn"));
    }
    {
        Sheet s;
        // The first back drawn is the one whose keys stay in the lists; the second only adds a
        // picture.
        back(s, true);
        s.save(folder + QStringLiteral("/templateimpBMOR.crn"));
    }
    {
        // The same positions again: only the first drawing of each face is kept.
        const QStringList kept[] = {positions, fonts, sizes, orients};
        Sheet s;
        back(s, false);
        s.save(folder + QStringLiteral("/templateimpB.crn"));
        // Drawing the second back has added the same keys again, so the lists are put back to the
        // copies taken before it. The indexes must follow the order in which `kept` was filled.
        positions = kept[0];
        fonts = kept[1];
        sizes = kept[2];
        orients = kept[3];
    }
    // The import lists are complete at this point; everything drawn from here on goes to the
    // export lists.
    drawingExport = true;
    {
        Sheet s;
        frontExport(s);
        s.save(folder + QStringLiteral("/templateexpA.crn"));
    }
    {
        Sheet s;
        backExport(s);
        s.save(folder + QStringLiteral("/templateexpB.crn"));
    }
    QStringList ini;
    // Each heading must come directly before its own list, since an INI line belongs to the last
    // heading above it. The sheet's 203 and 269 are written out here as text, so a change to
    // kWidth or kHeight has to be repeated in these lines.
    ini << QStringLiteral(
               "; Print positions of the value declarations, in millimetres from the "
               "top-left corner of the blank form's picture.")
        << QStringLiteral("[PRINTER]") << QStringLiteral("HOJACARTAX=203")
        << QStringLiteral("HOJACARTAY=269") << QStringLiteral("HOJAYOFFSET=269")
        << QStringLiteral("[IMPO]") << positions << QStringLiteral("[IMPOFONT]") << fonts
        << QStringLiteral("[IMPOSIZE]") << sizes << QStringLiteral("[IMPOORIENT]") << orients
        << QStringLiteral("[EXPO]") << expoPositions << QStringLiteral("[EXPOFONT]") << expoFonts
        << QStringLiteral("[EXPOSIZE]") << expoSizes << QStringLiteral("[EXPOORIENT]")
        << expoOrients;
    QFile out(folder + QStringLiteral("/MENDRIX.INI"));
    // Opening for writing only empties an existing file, so each run replaces the whole INI. Text
    // mode is left off, which keeps the line ends exactly as they are joined below.
    out.open(QIODevice::WriteOnly);
    // join() puts line ends only between the lines, so the last one gets its own here. The text
    // goes out as Latin-1, which has room for the plain names and numbers used; a character
    // outside it would be lost.
    out.write(ini.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
    return 0;
}
