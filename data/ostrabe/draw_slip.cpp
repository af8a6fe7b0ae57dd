// Draws the blank deposit slip twice, one part under the other ("Bdp.Crn", 177 x 274 mm), and
// once on the screen's scale for the on-screen layout ("tp01.crn", 177 x 145 mm, its field
// positions written as the default rows of FormConfig at the end of "schema.sql"), the
// list window's three corner pictures ("min.crn", "max.crn", "cls.crn"), and
// writes the slip's layout file ("BolDep.INI": printable area, field count, the second part's
// offset, every field's position, font, size and alignment) from one layout, so picture and
// positions always agree. Not part of the build; after changing the layout:
//   g++ -std=c++20 -fPIC draw_slip.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_slip
//   QT_QPA_PLATFORM=offscreen /tmp/draw_slip data/ostrabe
// Positions are millimetres from the picture's top-left corner; a text's Y is its top. Texts
// print in Courier New 8 (1.693 mm a character, 3.2 mm high), the customs code and the amount
// in words in Courier New 7 (1.482 mm a character), its second line in 5.5 (1.164 mm); amounts
// end at their X.
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <map>

namespace {

constexpr double kDpm = 150 / 25.4;
constexpr double kWidth = 177, kPart = 137, kScreenHeight = 145;

struct Place {
    int x, y;
    double size;
    bool right;
};
std::map<int, Place> places;

struct Sheet {
    double dpm;
    QImage image;
    QPainter p;
    double top = 0;
    Sheet(double height, double dotsPerMm = kDpm)
        : dpm(dotsPerMm), image(int(kWidth * dpm), int(height * dpm), QImage::Format_Grayscale8) {
        image.fill(Qt::white);
        p.begin(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(dpm, dpm);
        p.setPen(QPen(Qt::black, 0.3));
    }
    void text(double x, double y, const QString& s, double size, bool bold = false) {
        QFont f(QStringLiteral("Liberation Sans"));
        f.setBold(bold);
        f.setPixelSize(qMax(1, int(size * 25.4 / 72 * dpm)));
        p.save();
        p.scale(1 / dpm, 1 / dpm);
        p.setFont(f);
        p.drawText(QPointF(x * dpm, (top + y) * dpm), s);
        p.restore();
    }
    void rect(double x, double y, double w, double h) { p.drawRect(QRectF(x, top + y, w, h)); }
    void line(double x1, double y1, double x2, double y2) {
        p.drawLine(QPointF(x1, top + y1), QPointF(x2, top + y2));
    }
    void shade(double x, double y, double w, double h) {
        p.fillRect(QRectF(x, top + y, w, h), QColor(215, 215, 215));
        rect(x, y, w, h);
    }
    void save(const QString& file) {
        p.end();
        image.save(file, "PNG");
    }
};

void place(int field, int x, int y, double size = 8, bool right = false) {
    places[field] = Place{x, y, size, right};
}

// A captioned box 8 mm high: its text starts 2 mm inside, 4 mm below its top.
void box(Sheet& s, const char* caption, int field, int x, int y, int w, int size = 8) {
    s.rect(x, y, w, 8);
    s.text(x + 0.8, y + 2.2, QString::fromUtf8(caption), 5);
    place(field, x + 2, y + 4, size);
}

// One line of the deposit's detail, 7 mm high: its caption, its text and its amount.
void detail(Sheet& s, int row, const char* caption, int field, int x, int amount) {
    const int y = 62 + 7 * row;
    s.line(3, y + 7, 173, y + 7);
    if (*caption)
        s.text(4, y + 4.5, QString::fromUtf8(caption), 6.5);
    if (field)
        place(field, x, y + 2);
    place(amount, 171, y + 2, 8, true);
}

void part(Sheet& s) {
    s.rect(2, 2, 173, 133);
    s.text(5, 7.5, QStringLiteral("BOLETA DE DEPOSITO"), 11, true);
    s.text(5, 11, QStringLiteral("Recaudación aduanera - Depósito en pesos"), 6);
    box(s, "Ejemplar", 34, 100, 3, 13);
    box(s, "Destino del ejemplar", 36, 114, 3, 59);
    place(35, 116, 7);

    box(s, "NOTA DE CREDITO PARA LA CUENTA Nº RECAUDACION A EFECTUAR", 1, 3, 13, 89);
    box(s, "Fecha", 37, 136, 13, 37);
    box(s, "Aduana de", 2, 3, 22, 89);
    box(s, "Código", 3, 92, 22, 81, 7);
    box(s, "Importador / Exportador", 4, 3, 31, 59);
    box(s, "CUIT Nº", 5, 62, 31, 28);
    box(s, "Despachante", 6, 90, 31, 58);
    box(s, "CUIT Nº", 7, 148, 31, 25);
    s.text(4, 43, QStringLiteral("DOCUMENTO (*)"), 6, true);
    box(s, "Apellido y Nombre (*)", 8, 3, 44, 88);
    box(s, "Tipo", 9, 91, 44, 13);
    box(s, "Número", 10, 104, 44, 22);
    box(s, "País Emisor", 11, 126, 44, 47);
    s.text(4, 55.5,
           QStringLiteral("(*) Integrar solamente si el depositante no tiene Nº de C.U.I.T"), 5.5);

    s.shade(3, 57, 133, 5);
    s.shade(136, 57, 37, 5);
    s.text(5, 60.8, QStringLiteral("DETALLE DEL DEPOSITO EN PESOS"), 6.5, true);
    s.text(147, 60.8, QStringLiteral("IMPORTE"), 6.5, true);
    detail(s, 0, "Efectivo", 12, 22, 13);
    detail(s, 1, "Cheque Certificado Nº", 14, 34, 15);
    detail(s, 2, "Cheque o Giro Nº", 16, 34, 17);
    s.text(100, 76 + 4.5, QStringLiteral("A c/de la casa"), 6.5);
    detail(s, 3, "", 18, 5, 19);
    detail(s, 4, "Cheque (24 Hs.) Nº", 20, 34, 21);
    detail(s, 5, "Cheque (48 Hs.) Nº", 24, 34, 25);
    for (int row : {4, 5}) {
        const int y = 62 + 7 * row;
        s.text(90, y + 4.5, QStringLiteral("Bco"), 6.5);
        place(row == 4 ? 22 : 26, 97, y + 2);
        place(row == 4 ? 23 : 27, 134, y + 2);
    }
    detail(s, 6, "Otros", 28, 22, 29);
    s.text(120, 111 + 4.5, QStringLiteral("TOTAL  $"), 7, true);
    place(30, 171, 113, 8, true);
    s.rect(3, 57, 170, 61);
    s.line(136, 57, 136, 118);

    s.rect(3, 119, 170, 15);
    s.text(4, 121.5, QStringLiteral("Importe total depositado (en letras): PESOS"), 5);
    place(31, 5, 123, 7);
    // The rest of the words runs the whole width: the longest total's words fit in 5.5 points.
    place(32, 5, 128, 5.5);
    place(33, 5, 119);
}

// The list window's stand-ins for the title-bar buttons it lacks: minimise, restore, close.
void corner(const QString& file, int kind) {
    QImage image(21, 21, QImage::Format_ARGB32);
    image.fill(QColor(212, 208, 200));
    QPainter p(&image);
    p.setPen(QPen(Qt::white, 1));
    p.drawLine(0, 0, 20, 0);
    p.drawLine(0, 0, 0, 20);
    p.setPen(QPen(QColor(64, 64, 64), 1));
    p.drawLine(20, 0, 20, 20);
    p.drawLine(0, 20, 20, 20);
    p.setPen(QPen(Qt::black, 2));
    if (kind == 0)
        p.drawLine(6, 15, 14, 15);
    else if (kind == 1)
        p.drawRect(5, 5, 10, 10);
    else {
        p.setRenderHint(QPainter::Antialiasing);
        p.drawLine(6, 6, 15, 15);
        p.drawLine(15, 6, 6, 15);
    }
    p.end();
    image.save(file, "PNG");
}

QString three(int field) {
    return QStringLiteral("%1").arg(field, 3, 10, QLatin1Char('0'));
}

// The on-screen slip's field positions, the default rows of table FormConfig: each field at
// the place of the printed field it stands for, the slip's number in the copy's box.
bool writeFormConfig(const QString& schema) {
    const std::pair<const char*, int> fields[] = {
        {"Aduanade", 2},
        {"ApellidoYNombre", 8},
        {"Bco24hs", 22},
        {"Bco48hs", 26},
        {"Cheque24hs", 20},
        {"Cheque48hs", 24},
        {"ChequeCertNro", 14},
        {"ChequeOGiroNro", 16},
        {"Codigo", 3},
        {"CuentaNro", 1},
        {"CuitDespachante", 7},
        {"CuitImpExp", 5},
        {"DescLineaBlanca", 18},
        {"Despachante", 6},
        {"DocuNumero", 10},
        {"DocuPaisEmisor", 11},
        {"DocuTipo", 9},
        {"Efectivo", 12},
        {"ImporteBco24hs", 21},
        {"ImporteBco48hs", 25},
        {"ImporteCheque24hs", 21},
        {"ImporteCheque48hs", 25},
        {"ImporteChequeCert", 15},
        {"ImporteChequeOGiro", 17},
        {"ImporteEfectivo", 13},
        {"ImporteLetras", 31},
        {"ImporteLetras2", 32},
        {"ImporteLineaBlanca", 19},
        {"ImporteOtros", 29},
        {"ImporteTotal", 30},
        {"ImportExport", 4},
        {"Otros", 28},
    };
    QFile file(schema);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QString text = QString::fromUtf8(file.readAll());
    file.close();
    const QString marker = QStringLiteral("-- Field positions of the on-screen layout");
    const int at = text.indexOf(marker);
    if (at < 0)
        return false;
    text.truncate(at);
    text += marker + QStringLiteral(
                         " of the slip, in millimetres from the top-left\n-- corner of "
                         "\"tp01.crn\" (177 x 145 mm), drawn by draw_slip.cpp from the printed "
                         "slip's layout.\n"
                         "CREATE TABLE FormConfig (\n    Campo VARCHAR(50) NOT NULL PRIMARY KEY,\n"
                         "    ValorX REAL NOT NULL,\n    ValorY REAL NOT NULL\n);\n");
    const auto row = [&](const QString& name, int x, int y) {
        text += QStringLiteral(
                    "INSERT INTO FormConfig (Campo, ValorX, ValorY) VALUES ('%1', %2, "
                    "%3);\n")
                    .arg(name)
                    .arg(x)
                    .arg(y);
    };
    for (const auto& [name, field] : fields)
        row(QString::fromLatin1(name), places.at(field).x, places.at(field).y);
    row(QStringLiteral("BoletaImpar"), 103, 3);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(text.toUtf8());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    Sheet s(2 * kPart);
    part(s);
    s.top = kPart;
    part(s);
    s.save(folder + QStringLiteral("/Bdp.Crn"));
    // The on-screen slip: one part on the screen's scale (15 twips a pixel), 177 x 145 mm.
    Sheet screen(kScreenHeight, 1440 / 25.4 / 15);
    part(screen);
    screen.save(folder + QStringLiteral("/tp01.crn"));
    if (!writeFormConfig(folder + QStringLiteral("/schema.sql")))
        return 3;
    corner(folder + QStringLiteral("/min.crn"), 0);
    corner(folder + QStringLiteral("/max.crn"), 1);
    corner(folder + QStringLiteral("/cls.crn"), 2);

    QStringList ini;
    ini << QStringLiteral(
               "; The deposit slip's three parts: printable area, field count, the "
               "second part's offset")
        << QStringLiteral(
               "; and every field's place on the blank slip (mm from its top-left "
               "corner), font, size")
        << QStringLiteral("; and alignment.") << QStringLiteral("[PRINTER]")
        << QStringLiteral("HOJACARTAX=197") << QStringLiteral("HOJACARTAY=284") << QString()
        << QStringLiteral("[GENERAL]") << QStringLiteral("COUNT=37") << QString()
        << QStringLiteral("[FORMPARTE2]") << QStringLiteral("OFFSET=%1").arg(kPart) << QString();
    const auto section = [&](const char* name, auto value) {
        ini << QStringLiteral("[%1]").arg(QLatin1String(name));
        for (const auto& [field, p] : places)
            ini << value(field, p);
        ini << QString();
    };
    section("CFG", [](int field, const Place& p) {
        return QStringLiteral("p%1x=%2\r\np%1y=%3").arg(three(field)).arg(p.x).arg(p.y);
    });
    section("Font", [](int field, const Place&) {
        return QStringLiteral("f%1=Courier New").arg(three(field));
    });
    section("Size", [](int field, const Place& p) {
        return QStringLiteral("s%1=%2").arg(three(field)).arg(p.size);
    });
    section("ALINEA", [](int field, const Place& p) {
        return QStringLiteral("a%1=%2").arg(three(field),
                                            p.right ? QStringLiteral("R") : QStringLiteral("L"));
    });
    QFile file(folder + QStringLiteral("/BolDep.INI"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    file.write(ini.join(QStringLiteral("\r\n")).toLatin1());
    return places.size() == 37 ? 0 : 2;
}
