// Draws the blank SENASA sworn declaration on wooden packaging ("templsen1.crn", 202 x 310 mm)
// and writes the print settings of the output folder ("Wendrick.ini": offsets, every position,
// font and size) and the host folder's printable area ("Wendrick.INI"), from one layout, so
// picture and positions always agree. Not part of the build; after changing the layout:
//   g++ -std=c++20 -fPIC draw_senasa.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_senasa
//   QT_QPA_PLATFORM=offscreen /tmp/draw_senasa data/wendrick
// The picture is printed 10 mm below the top of the page, across the whole printable width:
// a position is the page's millimetres, the picture's plus 10 in Y. Every text prints in
// Courier New 8 (1.693 mm a character, about 3.4 mm high); a text's Y is its top.
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>

namespace {

constexpr double kDpm = 150 / 25.4;
constexpr double kWidth = 202, kHeight = 310, kTop = 10;

struct Sheet {
    QImage image{int(kWidth * kDpm), int(kHeight* kDpm), QImage::Format_Grayscale8};
    QPainter p;
    Sheet() {
        image.fill(Qt::white);
        p.begin(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(kDpm, kDpm);
        p.setPen(QPen(Qt::black, 0.3));
        p.drawRect(QRectF(2, 2, kWidth - 4, kHeight - 4));
    }
    void text(double x, double y, const QString& s, double size, bool bold = false) {
        QFont f(QStringLiteral("Liberation Sans"));
        f.setBold(bold);
        f.setPixelSize(qMax(1, int(size * 25.4 / 72 * kDpm)));
        p.save();
        p.scale(1 / kDpm, 1 / kDpm);
        p.setFont(f);
        p.drawText(QPointF(x * kDpm, y * kDpm), s);
        p.restore();
    }
    void save(const QString& file) {
        p.end();
        image.save(file, "PNG");
    }
};

QStringList coords, fonts, sizes;

void key(const QString& name, double x, double y, bool withFont = true) {
    // Whole millimetres: the settings are read in the clerk's number format, and the library
    // rounds.
    coords << QStringLiteral("%1x=%2").arg(name).arg(qRound(x))
           << QStringLiteral("%1y=%2").arg(name).arg(qRound(y + kTop));
    if (withFont) {
        fonts << QStringLiteral("%1x=Courier New").arg(name);
        sizes << QStringLiteral("%1x=8").arg(name);
    }
}

// A captioned box `w` wide: its text starts 1 mm inside, 1.8 mm below the caption.
void field(Sheet& s, const char* caption, const char* name, double x, double y, double w) {
    s.p.drawRect(QRectF(x, y, w, 8));
    s.text(x + 0.8, y + 2.2, QString::fromUtf8(caption), 5.5);
    key(QString::fromLatin1(name), x + 1, y + 3.4);
}

// A square with its caption; the mark "X" inside it.
void square(Sheet& s, const char* caption, const char* name, double x, double y, bool font) {
    s.p.drawRect(QRectF(x, y, 5, 5));
    s.text(x + 6, y + 3.8, QString::fromUtf8(caption), 6.5);
    key(QString::fromLatin1(name), x + 1.2, y + 0.8, font);
}

void section(Sheet& s, double y, const char* title) {
    s.p.fillRect(QRectF(4, y, kWidth - 8, 5), QColor(210, 210, 210));
    s.text(6, y + 3.8, QString::fromUtf8(title), 7.5, true);
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    Sheet s;
    s.text(6, 9, QStringLiteral("SERVICIO NACIONAL DE SANIDAD Y CALIDAD AGROALIMENTARIA"), 8, true);
    s.text(6, 15,
           QStringLiteral("DECLARACIÓN JURADA DE EMBALAJES DE MADERA, MADERA DE SOPORTE Y "
                          "ACOMODACIÓN"),
           9, true);
    s.text(6, 20, QStringLiteral("Resolución 19/02"), 7);

    const char* personas[2][7] = {
        {"1. IMPORTADOR", "1a", "1b", "1c", "1d", "1e", "1f"},
        {"2. DESPACHANTE / AGENTE DE TRANSPORTE ADUANERO", "2a", "2b", "2c", "2d", "2e", "2f"}};
    for (int g = 0; g < 2; ++g) {
        const double y = 24 + g * 36;
        section(s, y, personas[g][0]);
        field(s, "Apellido y Nombre / Razón Social", personas[g][1], 4, y + 6, 194);
        field(s, "Dirección", personas[g][2], 4, y + 15, 150);
        field(s, "Código Postal", personas[g][3], 155, y + 15, 43);
        field(s, "Teléfono", personas[g][4], 4, y + 24, 60);
        field(s, "Fax", personas[g][5], 65, y + 24, 60);
        field(s, "E-Mail", personas[g][6], 126, y + 24, 72);
    }

    section(s, 96, "3. MERCADERÍA IMPORTADA");
    const char* mercaderia[8][2] = {{"Nº de transporte o conocimiento", "3a"},
                                    {"País de origen", "3b"},
                                    {"País de procedencia", "3c"},
                                    {"Punto de ingreso", "3d"},
                                    {"Medio de transporte", "3e"},
                                    {"Mercadería importada", "3f"},
                                    {"Lugar de destino", "3g"},
                                    {"Dirección de destino", "3h"}};
    for (int i = 0; i < 8; ++i)
        field(s, mercaderia[i][0], mercaderia[i][1], i % 2 == 0 ? 4 : 101, 102 + (i / 2) * 9,
              i % 2 == 0 ? 96 : 97);

    section(s, 140, "4. EMBALAJES Y MADERAS DE SOPORTE");
    s.text(80, 149, QStringLiteral("SI"), 6.5, true);
    s.text(100, 149, QStringLiteral("NO"), 6.5, true);
    s.text(120, 149, QStringLiteral("CANTIDAD"), 6.5, true);
    const char* embalajes[6][4] = {{"Pallet o plataforma", "4a", "4b", "4c"},
                                   {"Caja o cajón", "4d", "4e", "4f"},
                                   {"Carretel o bobina", "4g", "4h", "4i"},
                                   {"Bins", "4j", "4k", "4l"},
                                   {"Contenedor", "4m", "4n", "4o"},
                                   {"Madera de soporte y acomodación", "4p", "4q", "4r"}};
    for (int i = 0; i < 6; ++i) {
        const double y = 152 + i * 9;
        s.text(6, y + 4, QString::fromUtf8(embalajes[i][0]), 7);
        square(s, "", embalajes[i][1], 80, y, true);
        square(s, "", embalajes[i][2], 100, y, false);
        field(s, "", embalajes[i][3], 120, y - 1.5, 78);
    }
    s.text(6, 212, QStringLiteral("Cumple con la Resolución SAGPyA Nº 685/05"), 7);
    square(s, "Si", "4s", 80, 208, true);
    square(s, "No", "4s1", 100, 208, false);

    section(s, 218, "5. DECLARACIÓN");
    s.text(6, 228,
           QStringLiteral("Declaro bajo juramento que los datos consignados son correctos."), 7);
    s.text(6, 236, QStringLiteral("Fecha"), 7);
    field(s, "Día", "4t", 20, 231, 14);
    field(s, "Mes", "4u", 35, 231, 14);
    field(s, "Año", "4v", 50, 231, 20);
    s.text(110, 236, QStringLiteral("Nº"), 7);
    field(s, "", "NA", 118, 231, 16);
    field(s, "", "NB", 135, 231, 16);
    field(s, "", "NC", 152, 231, 22);
    s.p.drawLine(QPointF(110, 250), QPointF(198, 250));
    s.text(140, 253, QStringLiteral("Firma"), 6.5);
    field(s, "Aclaración", "Aclar", 4, 255, 120);
    field(s, "D.N.I. Nº", "DNI", 126, 255, 72);

    // Everything printed stays on the top 285 mm of the page, so a sheet of any size holds it.
    section(s, 266, "PARA USO DEL SENASA");
    s.text(6, 277, QStringLiteral("Fecha de recepción"), 7);
    field(s, "Día", "FRdia1", 40, 272, 14);
    field(s, "Mes", "FRmes1", 55, 272, 14);
    field(s, "Año", "FRano1", 70, 272, 20);
    s.save(folder + QStringLiteral("/templsen1.crn"));

    QFile ini(folder + QStringLiteral("/Wendrick.ini"));
    ini.open(QIODevice::WriteOnly | QIODevice::Truncate);
    const QString text =
        QStringLiteral(
            "; Print positions of the SENASA declaration, in millimetres on the page: "
            "the blank form's picture starts 10 mm below its top.\r\n[PRINTER]\r\n"
            "XOffset=0\r\nYOffset=0\r\n[COORD]\r\nDESPX=0\r\nDESPY=0\r\n") +
        coords.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n[FONT]\r\n") +
        fonts.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n[SIZE]\r\n") +
        sizes.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    ini.write(text.toLatin1());
    QFile host(folder + QStringLiteral("/Wendrick_host.INI"));
    host.open(QIODevice::WriteOnly | QIODevice::Truncate);
    host.write(
        "; The printable area of the SENASA declaration and the blank form's extra height.\r\n"
        "[PRINTER]\r\nHojaCartaX=202\r\nHojaCartaY=330\r\nHojaYOffset=0\r\n");
    return 0;
}
