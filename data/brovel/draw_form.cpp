// Draws the blank official private-request form ("brovel.crn", 200 x 287 mm: the part of the
// A4 sheet the request prints on) and writes the [Brovenza] section of "formularios.ini" that
// puts every field in its box, from one layout, so picture and positions always agree. Not
// part of the build; after changing the layout:
//   g++ -std=c++20 -fPIC draw_form.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_form
//   QT_QPA_PLATFORM=offscreen /tmp/draw_form data/brovel > data/brovel/formularios.ini
// Millimetres from the picture's top-left corner. The sheet is 210 mm wide and the printable
// area as wide, so the library centres the picture 5 mm from the left edge and moves every
// text by the same 5 mm; the picture is placed 5 mm from the top, and the Y of the texts
// counts from the sheet's top, so kTop is added to them. A text's Y is its top (Courier 10:
// 2.117 mm a character, about 4.2 mm a line).
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <cstdio>

namespace {

constexpr double kDpm = 150 / 25.4;
constexpr double kWidth = 200, kHeight = 287;
constexpr double kTop = 5;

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
    void text(double x, double y, const QString& s, double size, bool bold = false) {
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(1);
        f.setPointSizeF(size);
        f.setBold(bold);
        QFont scaled = f;
        scaled.setPixelSize(qMax(1, int(size * 25.4 / 72 * kDpm)));
        p.save();
        p.scale(1 / kDpm, 1 / kDpm);
        p.setFont(scaled);
        p.drawText(QPointF(x * kDpm, y * kDpm), s);
        p.restore();
    }
    void box(double x, double y, double w, double h, const QString& label = QString()) {
        p.drawRect(QRectF(x, y, w, h));
        if (!label.isEmpty())
            text(x + 1, y + 2.6, label, 6);
    }
};

void key(const char* name, double x, double y) {
    std::printf("%sX=%d\r\n%sY=%d\r\n", name, int(x + 0.5), name, int(y + kTop + 0.5));
}

// A date in three small boxes: day, month, year.
void dateBoxes(Sheet& s, const char* name, double x, double y) {
    s.box(x, y, 44, 10, QStringLiteral("Fecha"));
    const char* parts[] = {"Dia", "Mes", "Anio"};
    const double at[] = {x + 2, x + 13, x + 24};
    const double width[] = {9, 9, 14};
    for (int i = 0; i < 3; ++i) {
        s.p.drawRect(QRectF(at[i] - 1, y + 3.5, width[i], 5.8));
        key((QString::fromLatin1(name) + QString::fromLatin1(parts[i])).toLatin1().constData(),
            at[i], y + 4.3);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    Sheet s;
    std::printf("; Positions of the private request on the official form, in millimetres.\r\n");
    std::printf(
        "[Brovenza]\r\nAreaX=210\r\nAreaY=297\r\nMargenIzquierdo=0\r\nMargenSuperior=%d\r\n"
        "ImagenAncho=%d\r\nImagenAlto=%d\r\n",
        int(kTop), int(kWidth), int(kHeight));

    s.p.drawRect(QRectF(1, 1, kWidth - 2, kHeight - 2));
    s.text(4, 7, QStringLiteral("DIRECCIÓN GENERAL DE ADUANAS"), 8, true);
    s.text(4, 17, QStringLiteral("SOLICITUD PARTICULAR"), 16, true);
    dateBoxes(s, "Fecha", 150, 7);

    s.box(3, 23, 120, 10, QStringLiteral("Importador/Exportador"));
    key("ImportadorNombre", 5, 27);
    s.box(125, 23, 72, 10, QStringLiteral("Registro N°"));
    key("ImportadorRegistro", 127, 27);
    s.box(3, 35, 120, 10, QStringLiteral("Despachante/Agente Marítimo"));
    key("DespachanteNombre", 5, 39);
    s.box(125, 35, 72, 10, QStringLiteral("Registro N°"));
    key("DespachanteRegistro", 127, 39);
    s.box(3, 47, 194, 15, QStringLiteral("SOLICITA"));
    key("Solicita1", 5, 51);
    key("Solicita2", 5, 56);
    s.box(3, 64, 194, 10, QStringLiteral("Motivo de la solicitud"));
    key("MotivoSolicitud", 5, 68);

    s.text(4, 79, QStringLiteral("DATOS DE LA MERCADERÍA"), 7, true);
    s.box(3, 81, 60, 10, QStringLiteral("Conocimiento/Guía Aérea N°"));
    key("MercaderiaConocimiento", 5, 85);
    s.box(65, 81, 60, 10, QStringLiteral("Registro N°"));
    key("MercaderiaRegistro", 67, 85);
    s.box(3, 93, 50, 10, QStringLiteral("Buque/Avión"));
    key("BuqueAvion", 5, 97);
    s.box(55, 93, 102, 10, QStringLiteral("Bandera"));
    key("Bandera", 57, 97);
    s.box(3, 105, 50, 10, QStringLiteral("Arribará/Arribó"));
    key("Arribo", 5, 109);
    s.box(55, 105, 102, 10, QStringLiteral("Zarpará/Zarpó"));
    key("Zarpo", 57, 109);

    // The packages: a title row and eight rows of 5 mm.
    struct Column {
        const char* key;
        const char* title;
        double x, w;
    };
    const Column columns[] = {
        {"Cantidad", "Cantidad", 3, 19},      {"TipoBulto", "Tipo bulto", 22, 20},
        {"Marca", "Marca", 42, 31},           {"Contenido", "Contenido", 73, 55},
        {"PesoBruto", "Peso bruto", 128, 34}, {"PesoNeto", "Peso neto", 162, 35}};
    const double head = 116.4, first = 123;
    // The rows start a little above the texts' cells, so the capitals sit inside the lines.
    const double rowTop = first - 0.6;
    for (const Column& c : columns) {
        s.box(c.x, head, c.w, 6);
        s.text(c.x + 1, head + 4.2, QString::fromUtf8(c.title), 7, true);
        for (int j = 0; j < 8; ++j)
            s.p.drawRect(QRectF(c.x, rowTop + 5 * j, c.w, 5));
        key((QStringLiteral("ItemsPrimero") + QString::fromLatin1(c.key)).toLatin1().constData(),
            c.x + 1.5, first + 0.3);
    }

    s.box(3, 166, 194, 20, QStringLiteral("Datos adicionales"));
    key("DatosAdicionales1", 5, 170);
    key("DatosAdicionales2", 5, 175);
    key("DatosAdicionales3", 5, 180);

    s.text(4, 192, QStringLiteral("RESOLUCIÓN (uso exclusivo de la Aduana)"), 7, true);
    dateBoxes(s, "ResolucionFecha", 3, 194);
    s.box(50, 194, 38, 10, QStringLiteral("Se DENIEGA"));
    s.p.drawRect(QRectF(75, 197, 9, 6));
    key("ResolucionDeniega", 76, 198);
    s.box(90, 194, 38, 10, QStringLiteral("Se CONCEDE"));
    s.p.drawRect(QRectF(115, 197, 9, 6));
    key("ResolucionConcede", 116, 198);
    s.box(130, 194, 67, 10, QStringLiteral("Resolución Nº"));
    key("ResolucionConcedeNumero", 152, 198);
    s.box(3, 206, 80, 10, QStringLiteral("Custodia"));
    s.text(25, 213, QStringLiteral("SI"), 8, true);
    s.p.drawRect(QRectF(30, 208.5, 7, 6));
    key("ResolucionConcedeCustodiaSi", 32, 209.5);
    s.text(50, 213, QStringLiteral("NO"), 8, true);
    s.p.drawRect(QRectF(56, 208.5, 7, 6));
    key("ResolucionConcedeCustodiaNo", 58, 209.5);
    s.box(130, 206, 67, 24, QStringLiteral("Firma y sello del funcionario"));

    s.text(4, 236, QStringLiteral("DESIGNACIÓN DEL GUARDA"), 7, true);
    dateBoxes(s, "GuardaFecha", 3, 238);
    s.box(50, 238, 147, 10, QStringLiteral("Pase al Guarda Sr."));
    key("GuardaNombre", 52, 242);
    s.box(3, 250, 80, 10, QStringLiteral("Legajo Nº"));
    key("GuardaLegajo", 5, 254);
    s.box(130, 250, 67, 24, QStringLiteral("Firma del guarda"));
    s.box(3, 262, 120, 12, QStringLiteral("Firma del solicitante"));

    s.p.end();
    s.image.save(folder + QStringLiteral("/brovel.crn"), "PNG");
    return 0;
}
