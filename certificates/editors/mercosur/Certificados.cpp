/*
 * Builds the Mercosur certificate editor on top of EditorMercosur: it adds the annexes as a second
 * tab strip inside the fourth page, and the choice of annexes to print on the fifth. CargaAnexos
 * fills the annex boxes from two tables and notes in cargados_ what was stored and shown;
 * filasGuardadas hands the same boxes back as rows, asking cargados_ for their values. Boxes and
 * columns are paired by position only, annexI with kColumnasI and annexII with kColumnasII.
 * Printing saves first and goes on only when the save succeeds.
 */
#include "mercosur/Certificados.h"
#include "shell/EditorRegistry.h"

#include "impresion/ImpresionAnexos.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "editorkit/HeaderStore.h"
#include "shell/ModIni.h"
#include "ui/ControlEvents.h"
#include "ui/Fonts.h"
#include "ui/MsgBox.h"
#include "ui/MultiLineBox.h"
#include "ui/TabStrip.h"
#include "ui/Tag.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"
#include "vb/TypedNumber.h"

namespace mercosur {

namespace {

// Index of the last annex tab, which follows from the order of the addPage calls in crearAnexos; a
// tab added before it moves this number.
constexpr int kTabAnexoIII = 5;

// Builds the layout handed to the base constructor, so it is a free function: no member of
// Certificados exists yet when it runs. The order of the tab titles fixes the numbers given to
// pagina(): 3 is the observations page, 4 the print page.
EditorMercosur::Diseno disenoExportadores() {
    EditorMercosur::Diseno d;
    d.nombre = QStringLiteral("Certificados");
    d.comercio = false;
    d.pestanas = {QStringLiteral("&1. Encabezado"),
                  QStringLiteral("&2. Detalle de las Denominaciones"),
                  QStringLiteral("&3. Nomras de Origen"),
                  QStringLiteral("&4. Observaciones y Declaración del Producto Final"),
                  QStringLiteral("&5. Control de Impresión")};
    d.paginaInicial = 1;
    d.tabLeft = 60;
    d.tabTop = 870;
    d.tabWidth = 12180;
    d.tabHeight = 7575;
    d.okLeft = 10035;
    d.cancelaLeft = 11190;
    return d;
}

// Makes the coloured panel behind an annex tab. Qt stacks later siblings above earlier ones, so it
// must be created before the heading and boxes of its page or it would cover them.
QLabel* fondo(QWidget* page) {
    auto* label = new QLabel(page);
    label->setAutoFillBackground(true);
    ui::setBackColor(label, 0xFFC0C0);
    ui::setGeometryTwips(label, 180, 465, 11715, 4000);
    return label;
}

// Puts the heading in the strip at the panel's top. It runs from 525 to 810 twips, so it ends
// where the highest box, FechaFactura, begins.
QLabel* encabezado(QWidget* page, const QString& text, bool centred) {
    auto* label = new QLabel(text, page);
    label->setFont(ui::vbFont(QStringLiteral("Verdana"), centred ? 9 : 8.25, centred));
    label->setAlignment(centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    ui::setGeometryTwips(label, 285, 525, 11400, 285);
    return label;
}

// The blank lines between paragraphs are the only fixed breaks; the label's word wrap makes the
// others.
const QString kAnexoIII = QStringLiteral(
    "ANEXO III\n\nACUERDOS MERCOSUR - ALADI\n\n"
    "PARA CONOCIMIENTO DE LA ASOCIACION DE IMPORTADORES Y EXPORTADORES DE LA REPUBLICA "
    "ARGENTINA, A.I.E.R.A.:\n\n"
    "Hemos tomado conocimiento fehaciente del Régimen de Procedimientos y Sanciones "
    "Administrativas establecido en los Acuerdos referidos aceptando los términos de los mismos "
    "y sujetándonos a las disposiciones establecidas.\n\n"
    "Por otra parte nos comprometemos a suministrar a esa Entidad toda la información que nos "
    "sea solicitada, en los plazos requeridos, vinculada a los Procedimientos de Verificación y "
    "Control establecidos en el Régimen de Origen de los Acuerdos citados y facultamos a que se "
    "realicen visitas de verificación con el objeto de examinar los procesos productivos, las "
    "instalaciones utilizadas en la producción del bien en cuestión, como así también otras "
    "acciones que contribuyan a la verificación del origen.\n\n"
    "Asimismo facultamos a esa Entidad a realizar inspecciones para confrontar la información "
    "de la declaración correspondiente a la presente certificación, asumiendo los costos "
    "correspondientes a dicha acción.\n\n"
    "Por otra parte, se deja constancia que en virtud de la documentación que se acompaña, el "
    "que suscribe el presente documento se encuentra legalmente habilitado para hacerlo en "
    "nombre de la empresa a quien representa.");

}  // namespace

Certificados::Certificados() : EditorMercosur(disenoExportadores()) {
    QWidget* page = pagina(3);
    auto* declaracion = new QLabel(QStringLiteral("DECLARACION JURADA"), page);
    declaracion->setObjectName(QStringLiteral("Label3_8"));
    declaracion->setFont(ui::vbFont(QStringLiteral("Verdana"), 12));
    declaracion->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // As high as its line, so that it ends above the annex tabs.
    ui::setGeometryTwips(declaracion, 60, 2505, 12060, 405);
    // The strip has to exist before crearAnexos, which adds its pages to it. Its top at 2910 is
    // where the heading above ends, 2505 + 405.
    TabAnexos = new ui::TabStrip(page);
    TabAnexos->setObjectName(QStringLiteral("TabAnexos"));
    ui::setGeometryTwips(TabAnexos, 60, 2910, 12060, 4605);
    crearAnexos(page);
    despacharTeclas(TabAnexos);

    QWidget* print = pagina(4);
    crearControlImpresion(print, 945, 465, 615, 3195, 2625, 7035, 3120,
                          QStringLiteral(" Seleccione los reportes que desea imprimir "));
    // The three boxes differ only in name, text and top, and start checked, so a print covers all
    // three annexes unless the user clears one.
    const auto check = [print](const QString& name, const QString& text, int top) {
        auto* box = new QCheckBox(text, print);
        box->setObjectName(name);
        box->setChecked(true);
        box->setFont(ui::vbFont(QStringLiteral("Verdana"), 9.75));
        box->setAutoFillBackground(true);
        ui::setBackColor(box, 0xFFC0C0);
        ui::setGeometryTwips(box, 3135, top, 2610, 285);
        return box;
    };
    Check2 = check(QStringLiteral("Check2"), QStringLiteral("Imprimir Anexo I"), 4200);
    Check3 = check(QStringLiteral("Check3"), QStringLiteral("Imprimir Anexo II"), 4740);
    Check4 = check(QStringLiteral("Check4"), QStringLiteral("Imprimir Anexo III"), 5265);
    ImpreD = new QPushButton(QStringLiteral("I&mprimir"), print);
    ImpreD->setObjectName(QStringLiteral("ImpreD"));
    ui::setGeometryTwips(ImpreD, 7050, 5115, 1785, 345);
    connect(ImpreD, &QPushButton::clicked, this,
            [this] { trapped(QStringLiteral("ImpreD_Click"), [this] { ImpreD_Click(); }); });
    // The list mixes check boxes and a button, so the casts give the braces the single element
    // type the loop needs.
    for (QWidget* control : {static_cast<QWidget*>(Check2), static_cast<QWidget*>(Check3),
                             static_cast<QWidget*>(Check4), static_cast<QWidget*>(ImpreD)}) {
        despacharTeclas(control);
    }
}

// Goes by the exact text shown in lblTitulo: this one title gives 25 rows a page, any other text
// 20. Rewording the label, even by a letter, would change the page size.
int Certificados::filasPorPagina() const {
    return lblTitulo->text() == QLatin1String("Certificado de Origen del Mercosur") ? 25 : 20;
}

// Makes one annex box with its caption, binds it and hands its keys to the dispatch, so the
// callers only give position and size, in twips within the page. A maxLength of 0 leaves a
// one-line box at Qt's own limit, while a multi-line box is given the 0 as it is. An empty label
// makes no caption, as for ADescrip, BDescrip and CDescrip.
QWidget* Certificados::caja(QWidget* page, const QString& name, const QString& label, int left,
                            int top, int width, int height, bool multiLine, int maxLength) {
    QWidget* box = nullptr;
    if (multiLine) {
        auto* multi = new ui::MultiLineBox(page);
        multi->setMaxLength(maxLength);
        multi->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box = multi;
    } else {
        auto* line = new QLineEdit(page);
        if (maxLength > 0) {
            line->setMaxLength(maxLength);
        }
        box = line;
    }
    box->setObjectName(name);
    // Multi-line boxes higher than 2000 twips keep the font they came with: ADescrip at 3300 does,
    // BreveDescrip at 1515 takes Courier New.
    if (!(multiLine && height > 2000)) {
        box->setFont(ui::vbFont(QStringLiteral("Courier New"), 9));
    }
    ui::setGeometryTwips(box, left, top, width, height);
    if (!label.isEmpty()) {
        auto* caption = new QLabel(label, page);
        caption->setFont(ui::vbFont(QStringLiteral("Verdana"), 8.25));
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        caption->setWordWrap(true);
        // As wide as its text, up to 2200 twips; a longer one takes two lines, centred on a
        // one-line box or from the top of a larger one.
        const int needed =
            ui::pxToTwips(QFontMetrics(caption->font()).horizontalAdvance(label.trimmed()) + 4);
        // The bound of left - 200 keeps the caption on the page: for a box at 1605 it allows 1405,
        // and with the gap of 60 the caption then starts at 140.
        const int width0 = std::min({2200, left - 200, needed});
        const int lines = needed > width0 ? 2 : 1;
        const int captionHeight =
            std::max(330, ui::pxToTwips(lines * QFontMetrics(caption->font()).height() + 2));
        // Beside a one-line box, a caption higher than 330 moves up by half the excess: at height
        // 450 and a box top of 2325 it starts at 2265.
        const int captionTop = height > 330 ? top : top - (captionHeight - 330) / 2;
        if (height > 330) {
            caption->setAlignment(Qt::AlignRight | Qt::AlignTop);
        }
        ui::setGeometryTwips(caption, left - width0 - 60, captionTop, width0, captionHeight);
    }
    vincular(box);
    despacharTeclas(box);
    return box;
}

// Creates the six annex tabs and their boxes. The order of the addPage calls gives the tab numbers
// 0 to 5 used further down and in ValidarGuardado, so a tab put in between shifts those after it.
// The page argument is not needed, since TabAnexos makes the pages.
void Certificados::crearAnexos(QWidget*) {
    QWidget* p0 = TabAnexos->addPage(QStringLiteral("ANEXO I"));
    QWidget* p1 = TabAnexos->addPage(QStringLiteral("Anexo I - A"));
    QWidget* p2 = TabAnexos->addPage(QStringLiteral("Anexo I - B"));
    QWidget* p3 = TabAnexos->addPage(QStringLiteral("Anexo I - C"));
    QWidget* p4 = TabAnexos->addPage(QStringLiteral("ANEXO II"));
    QWidget* p5 = TabAnexos->addPage(QStringLiteral("ANEXO III"));
    for (QWidget* p : {p0, p1, p2, p3, p4, p5}) {
        fondo(p);
    }
    encabezado(p0, QStringLiteral("DECARACION JURADA"), true);
    encabezado(p1,
               QStringLiteral(" A. Denominación de los Materiales, Componentes y/o Partes y "
                              "Piezas Nacionales"),
               false);
    encabezado(p2,
               QStringLiteral(" B. Materiales, Componentes y/o Partes y Piezas Originarios del "
                              "Pais o Paises Signatarios del Acuerdo"),
               false);
    encabezado(p3,
               QStringLiteral(" C. Materiales, Componentes y/o Partes y Piezas no Originarios "
                              "del o los Paises Signatarios"),
               false);
    encabezado(p4, QStringLiteral("PRODUCTOS EXPORTADOS REGULARMENTE"), true);

    FacturaNro = caja(p0, "FacturaNro", "Factura Comercial Nº", 2370, 825, 5055, 1020, true, 166);
    Producto = caja(p0, "Producto", "Nombre del Producto", 2355, 1935, 5055, 330, false, 100);
    LugarProd = caja(p0, "LugarProd", "Lugar de Producción", 2355, 2340, 5055, 330, false, 100);
    FechaFactura = caja(p0, "FechaFactura", "Fecha", 8355, 810, 3435, 630, true, 74);
    Acuerdo = caja(p0, "Acuerdo", "Acuerdo", 9195, 1530, 2600, 330, false, 50);
    IdentAra = caja(p0, "IdentAra", "Ident. Arancelaria", 9195, 1935, 2600, 330, false, 50);
    ValorFOB = caja(p0, "ValorFOB", "Valor FOB", 9195, 2325, 2600, 330, false, 20);
    BreveDescrip = caja(p0, "BreveDescrip", "Breve Descripción Proceso Productivo ", 2355, 2745,
                        9435, 1515, true, 0);
    ADescrip = caja(p1, "ADescrip", QString(), 480, 855, 11250, 3300, true, 0);
    BDescrip = caja(p2, "BDescrip", QString(), 480, 855, 11250, 2385, true, 0);
    BPais = caja(p2, "BPais", "Pais de Procedencia", 2280, 3330, 4185, 330, false, 0);
    BCodigo = caja(p2, "BCodigo", "Código N.C.M. / NALADISA", 9120, 3330, 2600, 330, false, 20);
    BValor =
        caja(p2, "BValor", "Valor CIF Puerto de Embarque en U$S", 4470, 3735, 2000, 330, false, 20);
    BPorcent = caja(p2, "BPorcent", "Porcentaje de Participación en el total", 9130, 3735, 2600,
                    330, false, 20);
    CDescrip = caja(p3, "CDescrip", QString(), 480, 855, 11250, 2385, true, 0);
    CPais = caja(p3, "CPais", "Pais de Procedencia", 2280, 3330, 4185, 330, false, 50);
    CCodigo = caja(p3, "CCodigo", "Código N.C.M. / NALADISA", 9130, 3330, 2600, 330, false, 20);
    CValor = caja(p3, "CValor",
                  "Valor CIF Puerto de Embarque en U$S o Valor de compra en el mercado local, "
                  "sin IVA",
                  4470, 3735, 2000, 330, false, 20);
    CPorcent = caja(p3, "CPorcent", "Porcentaje de Participación en el total", 9130, 3735, 2600,
                    330, false, 20);
    AcuII = caja(p4, "AcuII", "Acuerdo", 1605, 1245, 4230, 330, false, 50);
    FechaPresent = caja(p4, "FechaPresent", "Fecha Presentación", 1605, 1860, 4230, 1000, true, 70);
    FactComercial =
        caja(p4, "FactComercial", "Factura Comercial Nº", 1605, 3135, 5000, 1000, true, 166);
    PaisDestino = caja(p4, "PaisDestino", "País Destino", 7500, 1245, 4230, 330, false, 100);
    FechaVto = caja(p4, "FechaVto", "Fecha Vencimiento", 7500, 1860, 4230, 1000, true, 50);
    FechaFac = caja(p4, "FechaFac", "Fecha", 7500, 3135, 4260, 1000, true, 64);
    for (QWidget* code : {IdentAra, BCodigo, CCodigo}) {
        ui::setTag(code, QStringLiteral("#NCM"));
    }
    auto* anexoIII = new QLabel(kAnexoIII, p5);
    anexoIII->setObjectName(QStringLiteral("AnexoIII"));
    anexoIII->setWordWrap(true);
    anexoIII->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    anexoIII->setFont(ui::vbFont(QStringLiteral("Verdana"), 7));
    ui::setGeometryTwips(anexoIII, 300, 560, 11500, 3850);

    // Enter at the end of an annex tab's boxes shows the next annex tab.
    const QList<QPair<QWidget*, int>> next = {
        {BreveDescrip, 1}, {ADescrip, 2}, {BPorcent, 3}, {CPorcent, 4}, {FechaFac, 5}};
    for (const auto& [box, tab] : next) {
        // Copied because a lambda cannot capture a structured binding in C++17; the lambda then
        // holds its own value after the loop has ended.
        const int target = tab;
        // keyCode comes by reference, so a change to it reaches whatever handles the key next. It
        // stays Return for tabs 1 to 4, which lets the focus move on as usual.
        connect(ui::events(box), &ui::ControlEvents::KeyDown, this,
                [this, target](int& keyCode, int) {
                    if (keyCode == ui::vbKeyReturn) {
                        TabAnexos->setTab(target);
                        // "ANEXO III" has no box for the Enter to move on to: the focus stays
                        // where its tab change put it.
                        if (target == kTabAnexoIII) {
                            keyCode = 0;
                        }
                    }
                });
    }
    // "ANEXO III" only shows its text: the focus goes to "&Guardar", never to a box of another
    // page, where typing would overwrite it.
    connect(TabAnexos, &ui::TabStrip::Click, this, [this](int) {
        if (TabAnexos->Tab() == kTabAnexoIII) {
            Ok->setFocus(Qt::OtherFocusReason);
        }
    });
    // A double click on a tab goes to its first box. The list follows the tab order, with Ok in
    // the place of ANEXO III; value() also falls back to Ok when Tab() is outside the list.
    connect(TabAnexos, &QTabWidget::tabBarDoubleClicked, this, [this](int) {
        const QList<QWidget*> primeras = {FacturaNro, ADescrip, BDescrip, CDescrip, AcuII, Ok};
        primeras.value(TabAnexos->Tab(), Ok)->setFocus(Qt::MouseFocusReason);
    });
}

// Reads one-line and multi-line boxes alike through the base pointer, which lets annexI and
// annexII mix both kinds in one list.
QString Certificados::texto(const QWidget* box) {
    return shell::textoDe(box);
}

void Certificados::setTexto(QWidget* box, const QString& text) {
    shell::setTextoDe(box, text);
}

// The boxes in the order of kColumnasI: position 12 is BValor here and B_VALOR there. Adding or
// moving a box needs the same change in the column list, or texts would be loaded into and saved
// from the wrong boxes.
QList<QWidget*> Certificados::annexI() const {
    return {FacturaNro,   FechaFactura, Acuerdo,  Producto, IdentAra, LugarProd, ValorFOB,
            BreveDescrip, ADescrip,     BDescrip, BPais,    BCodigo,  BValor,    BPorcent,
            CDescrip,     CPais,        CCodigo,  CValor,   CPorcent};
}

// Follows kColumnasII, not the order in which crearAnexos makes the boxes: PaisDestino is second
// here and fourth there.
QList<QWidget*> Certificados::annexII() const {
    return {AcuII, PaisDestino, FechaPresent, FechaVto, FactComercial, FechaFac};
}

namespace {

// These names serve both reading and writing. The key column is left out, and filasGuardadas puts
// it in front.
const QStringList kColumnasI = {
    "FACTURA_NRO",       "FACTURA_FECHA",    "ACUERDO",       "NOMBRE_PRODUCTO",
    "IDENT_ARANCELARIA", "LUGAR_PRODUCCION", "VALOR_FOB",     "BREVE_DESCRIPCION",
    "A_DESCRIPCION",     "B_DESCRIPCION",    "B_PAIS",        "B_CODIGO",
    "B_VALOR",           "B_PORCENTAJE",     "C_DESCRIPCION", "C_PAIS",
    "C_CODIGO",          "C_VALOR",          "C_PORCENTAJE"};
// ACUERDO, FACTURA_NRO and FACTURA_FECHA stand in both lists, so cargados_ is given the table name
// along with the column.
const QStringList kColumnasII = {"ACUERDO",   "PAIS_DESTINO", "FECHA_PRESENTACION",
                                 "FECHA_VTO", "FACTURA_NRO",  "FACTURA_FECHA"};

}  // namespace

// Shows the stored annexes of the current certificate. When readRow gives an empty list the loop
// does not run, and nothing is noted for that table.
void Certificados::CargaAnexos() {
    const QVariantList first = editors::readRow(ModIni::gConexion, QStringLiteral("DETALLE_DDJJ"),
                                                kColumnasI, ModIni::gNroCertificado);
    const QList<QWidget*> boxesI = annexI();
    for (int i = 0; i < first.size(); ++i) {
        const QVariant& value = first.at(i);
        setTexto(boxesI.at(i), value.isValid() ? value.toString() : QString());
        // Notes the stored value beside the text read back from the box, not the text sent to it,
        // so that anything the box did to the text is part of the note. filasGuardadas later
        // passes the shown text for the same table and column.
        cargados_.anotar(QStringLiteral("DETALLE_DDJJ"), kColumnasI.at(i), value,
                         texto(boxesI.at(i)), boxesI.at(i));
    }
    const QVariantList second = editors::readRow(
        ModIni::gConexion, QStringLiteral("DETALLE_ANEXOII"), kColumnasII, ModIni::gNroCertificado);
    const QList<QWidget*> boxesII = annexII();
    for (int i = 0; i < second.size(); ++i) {
        setTexto(boxesII.at(i), second.at(i).toString());
        cargados_.anotar(QStringLiteral("DETALLE_ANEXOII"), kColumnasII.at(i), second.at(i),
                         texto(boxesII.at(i)), boxesII.at(i));
    }
}

bool Certificados::ValidarGuardado() {
    // The annex values are numbers in the database: a text that is none is refused here,
    // before anything stored is touched.
    const QList<QPair<QWidget*, int>> values = {{ValorFOB, 0}, {BValor, 2}, {CValor, 3}};
    // The number is the annex tab of the box: ValorFOB on 0, BValor on 2, CValor on 3. The first
    // bad value ends the loop, so the user meets one message at a time.
    for (const auto& [box, tab] : values) {
        if (!vb::typedNumber(texto(box))) {
            ui::MsgBox(QStringLiteral("Solo se permiten valores numericos, o coloque 0 "),
                       ui::vbExclamation);
            // The tab comes to the front before the focus is set, since a box on a hidden page
            // could not show the cursor.
            TabAnexos->setTab(tab);
            box->setFocus();
            return false;
        }
    }
    return true;
}

// Adds one row for each annex table after the rows of the base editor. The key goes first in both
// columns and values, which keeps the two lists aligned: 20 entries each for DETALLE_DDJJ, 7 for
// DETALLE_ANEXOII.
QList<editors::StoredRow> Certificados::filasGuardadas() const {
    QList<editors::StoredRow> rows = EditorMercosur::filasGuardadas();
    editors::StoredRow first;
    first.table = QStringLiteral("DETALLE_DDJJ");
    first.columns = QStringList{QStringLiteral("NRO_CERTIFICADO")} + kColumnasI;
    first.values = {ModIni::gNroCertificado};
    const QList<QWidget*> boxesI = annexI();
    for (int i = 0; i < boxesI.size(); ++i) {
        const QString& column = kColumnasI.at(i);
        const QString shown = texto(boxesI.at(i));
        // Picks out the three numeric columns: B_VALOR and C_VALOR by their ending, VALOR_FOB by
        // its name because it ends otherwise. They are the ones ValidarGuardado checks, so a new
        // amount column has to be added there too.
        if (column.endsWith(QLatin1String("VALOR")) || column == QLatin1String("VALOR_FOB")) {
            // The typed text goes along as a number; the 0.0 takes effect only for a text that
            // ValidarGuardado refuses.
            first.values << cargados_.valor(first.table, column, shown,
                                            db::Param(vb::typedNumber(shown).value_or(0.0)));
        } else {
            first.values << cargados_.valor(first.table, column, shown);
        }
    }
    editors::StoredRow second;
    second.table = QStringLiteral("DETALLE_ANEXOII");
    second.columns = QStringList{QStringLiteral("NRO_CERTIFICADO")} + kColumnasII;
    second.values = {ModIni::gNroCertificado};
    const QList<QWidget*> boxesII = annexII();
    for (int i = 0; i < boxesII.size(); ++i) {
        // All six values go in as shown text, dates included; the date boxes are multi-line, so
        // nothing here takes their content for a single date.
        second.values << cargados_.valor(second.table, kColumnasII.at(i), texto(boxesII.at(i)));
    }
    rows << first << second;
    return rows;
}

// The annex print gets only the certificate number and the three check marks, not the texts of the
// boxes, so what is on screen must be stored first. A save that returns false prints nothing.
void Certificados::ImpreD_Click() {
    if (Ok_Click()) {
        ImprimirAnexos();
    }
}

void Certificados::ImprimirAnexos() {
    // The namespace is spelled out because the plain name would find this member function, which
    // hides the free one. The marks go in the order Anexo I, II, III.
    mercosur::ImprimirAnexos(ModIni::gNroCertificado,
                             {Check2->isChecked(), Check3->isChecked(), Check4->isChecked()});
}

}  // namespace mercosur
