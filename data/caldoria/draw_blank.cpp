// Draws the blank MERCOSUR certificate of origin ("blank.crn", 190 x 278 mm: the part of the
// A4 form the certificate's pages print on) and prints the CeoConfig rows that put every field
// in its box, from one layout, so picture and positions always agree. Not part of the build;
// after changing the layout:
//   g++ -std=c++20 -fPIC draw_blank.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_blank
//   QT_QPA_PLATFORM=offscreen /tmp/draw_blank data/caldoria > /tmp/rows.sql
// and put the rows into schema.sql. Millimetres from the picture's top-left corner; a field's
// Y is the top of its text (Courier 10: 2.117 mm a character, about 4.2 mm a line).
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

namespace {

constexpr double kDpm = 150 / 25.4;
constexpr double kWidth = 190, kHeight = 278;
constexpr double kChar = 10 * 0.6 * 25.4 / 72;  // Courier 10

struct Field {
    const char* name;
    double x, y;
};
// The article block starts at SubGlobalPag; its columns follow the 89-character line.
constexpr Field kFields[] = {
    {"ProdFinExp", 2, 5},      {"Importador", 2, 27},   {"Consignatario", 2, 47},
    {"PuertoEmbarque", 2, 68}, {"PaisDest", 50, 68},    {"MedioTransp", 97, 68},
    {"FactComer", 144, 68},    {"FcNro", 152, 73.5},    {"FcFecha", 156, 78.5},
    {"SubGlobalPag", 1, 96},   {"NroOrden", 2, 176},    {"Observaciones", 2, 210},
    {"DeclProdFin", 2, 246},   {"DeclAcuerdo", 2, 257}, {"Fecha", 16, 268}};

struct Sheet {
    QImage image{int(kWidth * kDpm), int(kHeight* kDpm), QImage::Format_Grayscale8};
    QPainter p;
    Sheet() {
        image.fill(Qt::white);
        p.begin(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(kDpm, kDpm);
        p.setPen(QPen(Qt::black, 0.3));
    }
    void box(double x, double y, double w, double h) { p.drawRect(QRectF(x, y, w, h)); }
    void label(double x, double y, const QString& s, double points = 5.5, bool bold = false) {
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPointSizeF(points * 25.4 / 96);
        f.setBold(bold);
        p.setFont(f);
        p.drawText(QPointF(x, y + points * 25.4 / 72 * 0.8), s);
    }
};

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    Sheet s;
    // Top block: boxes 1 to 3 on the left, the certificate's number and the entity on the right.
    s.box(0, 0, 100, 22);
    s.label(1, 0.8, QStringLiteral("1. Productor Final o Exportador (nombre, dirección, país)"));
    s.box(0, 22, 100, 20);
    s.label(1, 22.8, QStringLiteral("2. Importador (nombre, dirección, país)"));
    s.box(0, 42, 100, 20);
    s.label(1, 42.8, QStringLiteral("3. Consignatario (nombre, país)"));
    s.box(100, 0, 90, 62);
    s.label(104, 8, QStringLiteral("CERTIFICADO DE ORIGEN"), 9, true);
    s.label(104, 14, QStringLiteral("MERCOSUR"), 9, true);
    s.label(104, 26, QStringLiteral("Nº"), 7, true);
    s.label(104, 40, QStringLiteral("Nombre de la entidad emisora:"));
    s.label(104, 48, QStringLiteral("Dirección:"));
    s.label(104, 56, QStringLiteral("País:"));
    // Middle row: boxes 4 to 7.
    s.box(0, 62, 48, 22);
    s.label(1, 62.8, QStringLiteral("4. Puerto o lugar de embarque previsto"));
    s.box(48, 62, 47, 22);
    s.label(49, 62.8, QStringLiteral("5. País de destino de las mercaderías"));
    s.box(95, 62, 47, 22);
    s.label(96, 62.8, QStringLiteral("6. Medio de transporte previsto"));
    s.box(142, 62, 48, 22);
    s.label(143, 62.8, QStringLiteral("7. Factura comercial"));
    s.label(143, 73.5, QStringLiteral("Nº"), 6);
    s.label(143, 78.5, QStringLiteral("Fecha"), 6);
    // Goods: boxes 8 to 12 with their column rules on the article line.
    const double goodsTop = 84, goodsBottom = 172;
    s.box(0, goodsTop, 190, goodsBottom - goodsTop);
    s.p.drawLine(QPointF(0, 94), QPointF(190, 94));
    const double start = 1;  // SubGlobalPag's X
    const double rules[] = {10, 24, 59.5, 72.5};
    for (double c : rules)
        s.p.drawLine(QPointF(start + c * kChar, goodsTop), QPointF(start + c * kChar, goodsBottom));
    s.label(1, 85, QStringLiteral("8. Nº de"));
    s.label(1, 88.5, QStringLiteral("Orden"));
    s.label(start + 10.5 * kChar, 85, QStringLiteral("9. Código NCM"));
    s.label(start + 24.5 * kChar, 85, QStringLiteral("10. Denominación de las Mercaderías"));
    s.label(start + 60 * kChar, 85, QStringLiteral("11. Peso líquido"));
    s.label(start + 60 * kChar, 88.5, QStringLiteral("o cantidad"));
    s.label(start + 73 * kChar, 85, QStringLiteral("12. Valor FOB en"));
    s.label(start + 73 * kChar, 88.5, QStringLiteral("dólares (U$S)"));
    // Box 13, 14, and 15 and 16 side by side.
    s.box(0, 172, 190, 33);
    s.label(1, 172.8, QStringLiteral("13. Normas de Origen"));
    s.box(0, 205, 190, 25);
    s.label(1, 205.8, QStringLiteral("14. Observaciones"));
    s.box(0, 230, 95, 48);
    s.label(1, 230.8, QStringLiteral("15. Declaración del Productor Final o del Exportador"), 5.5,
            true);
    s.label(1, 235, QStringLiteral("Declaramos que las mercaderías mencionadas en el presente"));
    s.label(1, 238, QStringLiteral("formulario fueron producidas en"));
    s.label(1, 251.5,
            QStringLiteral("y están de acuerdo con las condiciones de origen del acuerdo"));
    s.label(1, 268.5, QStringLiteral("Fecha:"));
    s.label(50, 273, QStringLiteral("Sello y firma"));
    s.box(95, 230, 95, 48);
    s.label(96, 230.8, QStringLiteral("16. Certificación de la Entidad Habilitada"), 5.5, true);
    s.label(96, 268.5, QStringLiteral("Fecha:"));
    s.label(145, 273, QStringLiteral("Sello y firma"));
    s.p.end();
    if (!s.image.save(folder + QStringLiteral("/blank.crn"), "PNG"))
        return 1;
    for (const char* code : {"", "CEO2", "CEO3"})
        for (const Field& f : kFields)
            std::printf(
                "INSERT INTO CeoConfig (Campo, ValorX, ValorY) VALUES ('%s%s', %.1f, %.1f);\n",
                code, f.name, f.x, f.y);
    return 0;
}
