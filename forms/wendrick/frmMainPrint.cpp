// F12: the declaration as one page of the print library over the blank form's picture, every
// field at its calibrated place, printed once per copy.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "automation/CreateObject.h"
#include "formkit/basGlobal.h"
#include "printing/Printer.h"
#include "ui/MsgBox.h"
#include "vb/Constants.h"
#include "vb/Conversions.h"
#include "vb/Format.h"
#include "vb/VbError.h"
#include "wendrick/Declaraciones.h"
#include "wendrick/frmMain.h"

namespace wendrick {

using automation::Arg;
using automation::Object;

namespace {

// One printed text: its box, its X key (also its FONT and SIZE key) and Y key, and the steps
// the error box names for reading X, reading Y and adding it.
struct Item {
    // A pointer to the member rather than to a widget, so the tables can be constants that exist
    // before any window does; lpImprimir turns it into the live box with this->*box.
    QLineEdit* frmMain::*box;
    const char* x;
    const char* y;
    // The step of reading X; Pagina::item derives the other two by adding 10 and 20. The 200 of
    // IMPDireccion means X at 200, Y at 210 and the text added at 220.
    int step;
};

// A mark: "X" at the first position when ticked, else at the second, always in the first
// position's font and size.
struct Marca {
    QCheckBox* frmMain::*check;
    const char* x1;
    const char* y1;
    const char* x2;
    const char* y2;
    // ticked and unticked each cover two reads, X at the step itself and Y ten later. In the
    // pallet row 780 stands for 780 and 790, 810 for 810 and 820, and both paths add the mark at
    // 840.
    int test, ticked, unticked, add;
};

// A mark and the quantity that goes with it, printed in that order. The steps run on from one to
// the other: the pallet mark ends at 840, its quantity takes 850, 860 and 870, and the next row
// tests at 880.
struct Cantidad {
    Marca marca;
    Item cantidad;
};

// IMPNombre must stay first: lpImprimir prints it by hand and starts its loop at index 1, so an
// entry placed before it would be skipped and the name printed twice.
const Item kPersonas[] = {
    {&frmMain::IMPNombre, "1ax", "1ay", 170}, {&frmMain::IMPDireccion, "1bx", "1by", 200},
    {&frmMain::IMPCP, "1cx", "1cy", 230},     {&frmMain::IMPTelefono, "1dx", "1dy", 260},
    {&frmMain::IMPFax, "1ex", "1ey", 290},    {&frmMain::IMPEmail, "1fx", "1fy", 320},
    {&frmMain::DSPNombre, "2ax", "2ay", 350}, {&frmMain::DSPDireccion, "2bx", "2by", 380},
    {&frmMain::DSPCP, "2cx", "2cy", 410},     {&frmMain::DSPTelefono, "2dx", "2dy", 440},
    {&frmMain::DSPFax, "2ex", "2ey", 470},    {&frmMain::DSPEmail, "2fx", "2fy", 500},
    {&frmMain::txtDAT3A, "3ax", "3ay", 530},  {&frmMain::txtDAT3B, "3bx", "3by", 560},
    {&frmMain::txtDAT3C, "3cx", "3cy", 590},  {&frmMain::txtDAT3D, "3dx", "3dy", 620},
    {&frmMain::txtDAT3E, "3ex", "3ey", 650},  {&frmMain::txtDAT3F, "3fx", "3fy", 680},
    {&frmMain::txtDAT3G, "3gx", "3gy", 710},  {&frmMain::txtDAT3H, "3hx", "3hy", 740},
};

// The steps only label the error box; changing one alters the number reported, not the page. The
// key strings are what place and style the text.
const Cantidad kEmbalajes[] = {
    {{&frmMain::EMBcboPallet, "4ax", "4ay", "4bx", "4by", 770, 780, 810, 840},
     {&frmMain::EMBtxtPalletCantidad, "4cx", "4cy", 850}},
    {{&frmMain::EMBcboCaja, "4dx", "4dy", "4ex", "4ey", 880, 890, 920, 950},
     {&frmMain::EMBtxtCajonCantidad, "4fx", "4fy", 960}},
    {{&frmMain::EMBcboCarretel, "4gx", "4gy", "4hx", "4hy", 990, 1000, 1030, 1060},
     {&frmMain::EMBtxtCarretelCantidad, "4ix", "4iy", 1070}},
    {{&frmMain::EMBcboBins, "4jx", "4jy", "4kx", "4ky", 1100, 1110, 1140, 1170},
     {&frmMain::EMBtxtBinsCantidad, "4lx", "4ly", 1180}},
    {{&frmMain::EMBcboContenedor, "4mx", "4my", "4nx", "4ny", 1210, 1220, 1250, 1280},
     {&frmMain::EMBtxtContenedorCantidad, "4ox", "4oy", 1290}},
    {{&frmMain::EMBcboSoporte, "4px", "4py", "4qx", "4qy", 1320, 1330, 1360, 1390},
     {&frmMain::EMBtxtSoporteCantidad, "4rx", "4ry", 1400}},
};

// Printed last, after the OptRes_Si mark. The final entry uses 1830, 1840 and 1850, just below the
// 1860 that lpImprimir sets when it turns to the copies.
const Item kFinales[] = {
    {&frmMain::txtFDia, "4tx", "4ty", 1530},
    {&frmMain::txtFMes, "4ux", "4uy", 1560},
    {&frmMain::txtFYear, "4vx", "4vy", 1590},
    {&frmMain::txtFRDia, "FRdia1x", "FRdia1y", 1620},
    {&frmMain::txtFRMes, "FRmes1x", "FRmes1y", 1650},
    {&frmMain::txtFRAno, "FRano1x", "FRano1y", 1680},
    {&frmMain::txtNA, "NAx", "NAy", 1710},
    {&frmMain::txtNB, "NBx", "NBy", 1740},
    {&frmMain::txtNC, "NCx", "NCy", 1770},
    {&frmMain::Txt_DNINro, "DNIx", "DNIy", 1800},
    {&frmMain::Txt_FirmaAclaracion, "Aclarx", "Aclary", 1830},
};

// The print run's document and the settings it reads.
class Pagina {
public:
    // linea is kept by reference, so the caller's variable must outlive this object; the steps set
    // here are what the caller's catch shows.
    Pagina(Object doc, QString cfg, double xOffset, double yOffset, int& linea)
        : doc_(std::move(doc)),
          cfg_(std::move(cfg)),
          xOffset_(xOffset),
          yOffset_(yOffset),
          linea_(linea) {}

    // A coordinate that must be a number in the clerk's locale: anything else is a type
    // mismatch at the step that read it.
    double coordenada(const char* key) const {
        const QString text = LeerINI(QStringLiteral("COORD"), QString::fromLatin1(key), cfg_);
        return vb::CDbl(text);
    }

    // Takes finished positions: the offsets have already been added by the caller. Font and size
    // are looked up again for each text under the X key, so the text placed by 2bx uses FONT 2bx
    // and SIZE 2bx. The values sit in local variables because byRef needs something the library
    // can write to.
    void agregar(QString text, double x, double y, const char* fontKey) {
        QString posX = vb::Str(x), posY = vb::Str(y);
        QString font =
            forms::gf_LeerINI(QStringLiteral("FONT"), QString::fromLatin1(fontKey), cfg_);
        QString size =
            forms::gf_LeerINI(QStringLiteral("SIZE"), QString::fromLatin1(fontKey), cfg_);
        QString orientation, errorName;
        bool errorOccurred = false;
        doc_.call(QStringLiteral("SET_AgregoTexto"),
                  {Arg::byRef(text), Arg::byRef(posX), Arg::byRef(posY), Arg::byRef(font),
                   Arg::byRef(size), Arg::byRef(orientation), Arg::byRef(errorName),
                   Arg::byRef(errorOccurred)});
    }

    // linea_ moves on before each read, so a failure is pinned to the right key: a 2bx that is not
    // a number stops the run at 380, a bad 2by at 390. The exception leaves lpImprimir's try block
    // before its copy loop, so no copy is requested.
    void item(const QString& text, const Item& it) {
        linea_ = it.step;
        const double x = xOffset_ + coordenada(it.x);
        linea_ = it.step + 10;
        const double y = yOffset_ + coordenada(it.y);
        linea_ = it.step + 20;
        agregar(text, x, y, it.x);
    }

    // Only the chosen position is read, so a bad coordinate in the other pair stays unnoticed
    // until the box changes state. An unticked pallet prints its X at 4bx and 4by, yet with the
    // font and size of 4ax.
    void marca(bool ticked, const char* x1, const char* y1, const char* x2, const char* y2,
               int test, int stepTicked, int stepUnticked, int add) {
        linea_ = test;
        double x = 0, y = 0;
        if (ticked) {
            linea_ = stepTicked;
            x = xOffset_ + coordenada(x1);
            linea_ = stepTicked + 10;
            y = yOffset_ + coordenada(y1);
        } else {
            linea_ = stepUnticked;
            x = xOffset_ + coordenada(x2);
            linea_ = stepUnticked + 10;
            y = yOffset_ + coordenada(y2);
        }
        linea_ = add;
        agregar(QStringLiteral("X"), x, y, x1);
    }

private:
    Object doc_;
    QString cfg_;
    double xOffset_, yOffset_;
    int& linea_;
};

}  // namespace

void frmMain::lpImprimir() {
    // Declared outside the try so that the catch can still read the last step reached.
    int linea = 0;
    Object doc;
    try {
        linea = 20;
        doc = automation::CreateObject(QStringLiteral("Quillan2.Cls_Main"));
        doc.call(QStringLiteral("SET_NewPage"));
        linea = 30;
        const QString host = forms::gf_Ubicacion();
        // The path is joined without a separator, so gf_Ubicacion has to end in one. This file
        // supplies the sheet's measures only; offsets, coordinates, fonts and sizes come from
        // archivoConfiguracion's file.
        const QString hostIni = host + QStringLiteral("CFG\\Wendrick.INI");
        linea = 40;
        double ancho = gf_VALORex(
            forms::gf_LeerINI(QStringLiteral("PRINTER"), QStringLiteral("HojaCartaX"), hostIni));
        linea = 50;
        double alto = gf_VALORex(
            forms::gf_LeerINI(QStringLiteral("PRINTER"), QStringLiteral("HojaCartaY"), hostIni));
        linea = 60;
        const double yOffsetHoja = gf_VALORex(
            forms::gf_LeerINI(QStringLiteral("PRINTER"), QStringLiteral("HojaYOffset"), hostIni));
        linea = 70;
        QString errorName;
        bool errorOccurred = false;
        doc.call(QStringLiteral("SET_AreaImpresion"),
                 {Arg::byRef(ancho), Arg::byRef(alto), Arg::byRef(errorName),
                  Arg::byRef(errorOccurred)});
        linea = 110;
        const QString cfg = archivoConfiguracion();
        linea = 120;
        QString fondo = host + QStringLiteral("forms\\templsen1.crn");
        // The picture's height grows with the sheet's offset: a HojaYOffset of 5 gives 315.
        QString x0 = QStringLiteral("0"), y0 = QStringLiteral("10"), w = QStringLiteral("202"),
                h = vb::Str(yOffsetHoja + 310);
        doc.call(QStringLiteral("SET_AgregarImagen"),
                 {Arg::byRef(fondo), Arg::byRef(x0), Arg::byRef(y0), Arg::byRef(w), Arg::byRef(h),
                  Arg::byRef(errorName), Arg::byRef(errorOccurred)});
        linea = 130;
        // Both displacement boxes are saved before the texts are placed, so they stay saved when a
        // later step fails or no copy is asked for. The positions below are built from XOffset and
        // YOffset of the PRINTER section, not from these two keys.
        GuardarINI(QStringLiteral("COORD"), QStringLiteral("DESPX"),
                   vb::Format(EsNumero(txtDESPX->text())), cfg);
        linea = 140;
        GuardarINI(QStringLiteral("COORD"), QStringLiteral("DESPY"),
                   vb::Format(EsNumero(txtDESPY->text())), cfg);
        linea = 150;
        // CDbl, unlike the EsNumero used for the name below, makes a bad offset an error, which
        // ends the run before the first text is added.
        const double xOffset =
            vb::CDbl(LeerINI(QStringLiteral("PRINTER"), QStringLiteral("XOffset"), cfg));
        linea = 160;
        const double yOffset =
            vb::CDbl(LeerINI(QStringLiteral("PRINTER"), QStringLiteral("YOffset"), cfg));

        // pagina adds texts through its own Object while the copies are requested through doc, so
        // both must stand for the same library page.
        Pagina pagina(doc, cfg, xOffset, yOffset, linea);
        // The importer's name alone may lack its place: it then prints at the offsets.
        linea = 170;
        // With an XOffset of 2 and a 1ax of 15 the name starts at 17.
        const double x1 =
            xOffset + EsNumero(LeerINI(QStringLiteral("COORD"), QStringLiteral("1ax"), cfg));
        linea = 180;
        const double y1 =
            yOffset + EsNumero(LeerINI(QStringLiteral("COORD"), QStringLiteral("1ay"), cfg));
        linea = 190;
        pagina.agregar(IMPNombre->text(), x1, y1, "1ax");
        // Starts at 1 because index 0, the importer's name, was added just above.
        for (size_t i = 1; i < std::size(kPersonas); ++i)
            pagina.item((this->*kPersonas[i].box)->text(), kPersonas[i]);
        for (const Cantidad& c : kEmbalajes) {
            const Marca& mk = c.marca;
            pagina.marca((this->*mk.check)->isChecked(), mk.x1, mk.y1, mk.x2, mk.y2, mk.test,
                         mk.ticked, mk.unticked, mk.add);
            pagina.item((this->*c.cantidad.box)->text(), c.cantidad);
        }
        // Yes prints at 4sx and 4sy with steps 1440, 1450 and 1460; its second pair only repeats
        // the first and is not read. No prints at 4s1x and 4s1y with 1480, 1490 and 1500, still in
        // the font of 4sx.
        if (OptRes_Si->isChecked())
            pagina.marca(true, "4sx", "4sy", "4sx", "4sy", 1430, 1440, 1440, 1460);
        else
            pagina.marca(false, "4sx", "4sy", "4s1x", "4s1y", 1430, 1480, 1480, 1500);
        for (const Item& it : kFinales)
            pagina.item((this->*it.box)->text(), it);

        linea = 1860;
        // Val gives 0 for text that does not begin with a number, and the loop below then makes no
        // pass: the page is built but not printed.
        const int copias = int(vb::Round(vb::Val(cboCopias->currentText())));
        linea = 1870;
        for (int copia = 1; copia <= copias; ++copia) {
            // The settings section is the program's, whatever the plugin file is called.
            QString programa = QStringLiteral("WENDRICK");
            // True for the first copy only: three copies pass true, false, false. Both variables
            // are made afresh on each pass, so anything the library writes into them cannot reach
            // the next copy.
            bool primera = copia == 1;
            doc.call(QStringLiteral("ImprimirINICFGPROG"),
                     {Arg::byRef(programa), Arg::byRef(primera)});
        }
        linea = 1890;
        doc.reset();
    } catch (const vb::Error& e) {
        // Shows the error with the step from linea, such as 200 for a bad 1bx. Only vb::Error is
        // handled here; another kind of exception would go on to the caller without killDoc.
        ui::MsgBox(QString::number(e.number()) + QStringLiteral(" / ") + e.description() +
                       vb::vbCrLf + QStringLiteral("Linea:") + QString::number(linea) + vb::vbCrLf +
                       QStringLiteral(" seccion [Wendrick.lpImprimir]::") + e.source(),
                   ui::vbCritical);
        printing::CurrentPrinter().killDoc();
    }
}

}  // namespace wendrick
