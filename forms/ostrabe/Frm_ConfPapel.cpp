/*
 * Lets the clerk choose a paper size and a tray from two fixed lists and keeps each choice in an
 * INI file. On load, mostrar fills a list and finds the stored entry; a double click or Enter
 * sends the list to elegir, which shows the entry and writes it at once. There is no confirming
 * step, so Esc closes the window without undoing a choice. What is stored is the constant's name
 * at the end of the entry, so the texts in the tables serve as both display and data.
 */
#include "ostrabe/Frm_ConfPapel.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "formkit/Controls.h"
#include "formkit/basGlobal.h"
#include "ostrabe/Mod_Main.h"
#include "ui/Fonts.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"

namespace ostrabe {

namespace {

// Each entry must end in "-vbPRPS" and the rest of the name, which elegir looks for. The order
// matters too, because mostrar takes the first entry containing the stored name: "vbPRPSA4" is
// also part of "vbPRPSA4Small", so the shorter name has to come first.
const char* const kTamanos[] = {
    "1 Carta, 216 x 279 mm -vbPRPSLetter",
    "2 Carta pequeña, 216 x 279 mm -vbPRPSLetterSmall",
    "3 Tabloide, 279 x 432 mm -vbPRPSTabloid",
    "4 Doble carta, 432 x 280 mm -vbPRPSLedger",
    "5 Oficio, 216 x 356 mm -vbPRPSLegal",
    "6 Estamento, 140 x 216 mm -vbPRPSStatement",
    "7 Ejecutivo, 190 x 254 mm -vbPRPSExecutive",
    "8 A3, 297 x 420 mm -vbPRPSA3",
    "9 A4, 210 x 297 mm -vbPRPSA4",
    "10 A4 pequeño, 210 x 297 mm -vbPRPSA4Small",
    "11 A5, 148 x 210 mm -vbPRPSA5",
    "12 B4, 250 x 354 mm -vbPRPSB4",
    "13 B5, 182 x 257 mm -vbPRPSB5",
    "14 Folio, 216 x 330 mm -vbPRPSFolio",
    "15 Cuarto, 215 x 275 mm -vbPRPSQuarto",
    "16 254 x 356 mm -vbPRPS10x14",
    "17 279 x 431 mm -vbPRPS11x17",
    "18 Nota, 216 x 279 mm -vbPRPSNote",
    "19 Sobre Nº 9, 98 x 225 mm -vbPRPSEnv9",
    "20 Sobre Nº 10, 105 x 241 mm -vbPRPSEnv10",
    "21 Sobre Nº 11, 114 x 264 mm -vbPRPSEnv11",
    "22 Sobre Nº 12, 114 x 279 mm -vbPRPSEnv12",
    "23 Sobre Nº 14, 127 x 292 mm -vbPRPSEnv14",
    "24 Hoja tamaño C -vbPRPSCSheet",
    "25 Hoja tamaño D -vbPRPSDSheet",
    "26 Hoja tamaño E -vbPRPSESheet",
    "27 Sobre DL, 110 x 220 mm -vbPRPSEnvDL",
    "29 Sobre C3, 324 x 458 mm -vbPRPSEnvC3",
    "30 Sobre C4, 229 x 324 mm -vbPRPSEnvC4",
    "28 Sobre C5, 162 x 229 mm -vbPRPSEnvC5",
    "31 Sobre C6, 114 x 162 mm -vbPRPSEnvC6",
    "32 Sobre C65, 114 x 229 mm -vbPRPSEnvC65",
    "33 Sobre B4, 250 x 353 mm -vbPRPSEnvB4",
    "34 Sobre B5, 176 x 250 mm -vbPRPSEnvB5",
    "35 Sobre B6, 176 x 125 mm -vbPRPSEnvB6",
    "36 Sobre, 110 x 230 mm -vbPRPSEnvItaly",
    "37 Sobre monarca, 98 x 190 mm -vbPRPSEnvMonarch",
    "38 Sobre, 6 3/4 (92 x165 mm). -vbPRPSEnvPersonal",
    "39 Continuo USA estándar, 310 x 280 mm -vbPRPSFanfoldUS",
    "40 Continuo alemán estándar, 216 x 305 mm -vbPRPSFanfoldStdGerman",
    "41 Continuo alemán oficio, 216 x 330 mm -vbPRPSFanfoldLglGerman",
    "256 Definido por el usuario -vbPRPSUser",
};

// The same form with "-vbPRBN"; that prefix is how elegir finds the name to store for a tray.
const char* const kBandejas[] = {
    "1 Bandeja superior. -vbPRBNUpper",
    "2 Bandeja inferior. -vbPRBNLower",
    "3 Bandeja intermedia. -vbPRBNMiddle",
    "4 Esperar a la inserción manual de cada hoja. -vbPRBNManual",
    "5 Alimentador de sobres. -vbPRBNEnvelope",
    "6 Alimentador de sobres, pero esperar a la inserción manual. -vbPRBNEnvManual",
    "7 Bandeja predeterminada actual. -vbPRBNAuto",
    "8 Alimentador por tracción. -vbPRBNTractor",
    "9 Alimentador de papel pequeño. -vbPRBNSmallFmt",
    "10 Bandeja de papel grande. -vbPRBNLargeFmt",
    "11 Alimentador de gran capacidad. -vbPRBNLargeCapacity",
    "14 Cartucho de cassette adjunto. -vbPRBNCassette",
};

// "CFG" is joined on directly, so TraerUbicacion has to answer a path that already ends in a
// separator.
QString archivo() {
    return TraerUbicacion() + QStringLiteral("CFG\\BOLDEP.INI");
}

const QString kSeccion = QStringLiteral("PRINTERINFO");

QLabel* titulo(QWidget* parent, const QString& text, int top) {
    QLabel* label = forms::etiqueta(parent, text, 120, top, 3660, 255);
    label->setFont(ui::vbFont(QStringLiteral("Verdana"), 9.75, true));
    return label;
}

// Read-only, so the text changes only through mostrar and elegir and matches an entry of the list.
QLineEdit* actual(QWidget* parent, const char* name, int top) {
    QLineEdit* box = forms::caja(parent, name, 120, top, 3660, 300);
    box->setReadOnly(true);
    return box;
}

QListWidget* lista(QWidget* parent, const char* name, int top, int height) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    ui::setGeometryTwips(list, 120, top, 3660, height);
    return list;
}

// Fills `list` and shows in `box` the first entry whose text holds the stored value; none
// leaves the box empty and the last entry selected.
void mostrar(QListWidget* list, QLineEdit* box, const char* const* entries, int count,
             const QString& key) {
    list->clear();
    for (int i = 0; i < count; ++i)
        list->addItem(QString::fromUtf8(entries[i]));
    const QString stored = forms::gf_LeerINI(kSeccion, key, archivo());
    for (int i = 0; i < count; ++i) {
        // The row is selected before it is tested, so on a match the selection already stands on
        // the entry shown in the box.
        list->setCurrentRow(i);
        if (list->item(i)->text().contains(stored)) {
            box->setText(list->item(i)->text());
            return;
        }
    }
}

}  // namespace

Frm_ConfPapel::Frm_ConfPapel() {
    setObjectName(QStringLiteral("Frm_ConfPapel"));
    setCaption(QStringLiteral("Bandeja y Tamaño de Papel"));
    // Key preview lets Form_KeyDown see Esc and Enter while one of the lists has the focus.
    setKeyPreview(true);
    setBorderStyle(FixedSingle);
    setMinMaxButtons(false, false);
    setStartUpPosition(CenterOwner);
    setClientSizeTwips(3930, 3945);
    forms::fuenteVentana(this);
    titulo(this, QStringLiteral("Tamaño de Papel"), 90);
    Txt_TPCurrentSelected = actual(this, "Txt_TPCurrentSelected", 375);
    Lst_TamPaper = lista(this, "Lst_TamPaper", 705, 1200);
    titulo(this, QStringLiteral("Bandeja de Salida"), 1980);
    Txt_BPCurrentSelected = actual(this, "Txt_BPCurrentSelected", 2265);
    Lst_BanPaper = lista(this, "Lst_BanPaper", 2595, 960);
    QLabel* keys = forms::etiqueta(this, QStringLiteral("[ESC] - Salir"), 120, 3630, 3660, 255,
                                   "Lbl_Opciones");
    keys->setFont(ui::vbFont(QStringLiteral("Tahoma"), 9, true));
    keys->setAlignment(Qt::AlignCenter);
    // The list pointer is captured by value, because the loop variable is gone by the time a
    // double click arrives.
    for (QListWidget* list : {Lst_TamPaper, Lst_BanPaper})
        connect(list, &QListWidget::itemDoubleClicked, this, [this, list] { elegir(list); });
}

void Frm_ConfPapel::Form_Load() {
    mostrar(Lst_BanPaper, Txt_BPCurrentSelected, kBandejas, int(std::size(kBandejas)),
            QStringLiteral("PaperBin"));
    mostrar(Lst_TamPaper, Txt_TPCurrentSelected, kTamanos, int(std::size(kTamanos)),
            QStringLiteral("PaperSize"));
}

void Frm_ConfPapel::Form_KeyDown(int& keyCode, int shift) {
    Q_UNUSED(shift);
    if (keyCode == ui::vbKeyEscape) {
        // Setting the code to 0 marks the key as used, so the focused control does not act on it
        // as well.
        keyCode = 0;
        Unload();
        return;
    }
    // The cast gives null when nothing or another kind of control has the focus; Enter is then
    // left unchanged.
    auto* list = qobject_cast<QListWidget*>(QApplication::focusWidget());
    if (keyCode == ui::vbKeyReturn && list) {
        keyCode = 0;
        elegir(list);
    }
}

void Frm_ConfPapel::elegir(QListWidget* list) {
    const QListWidgetItem* item = list->currentItem();
    if (!item)
        return;
    // This one comparison picks the box, the prefix and the INI key, so the three stay matched to
    // the list. A list other than the tray list counts as paper sizes.
    const bool bandeja = list == Lst_BanPaper;
    const QString text = item->text();
    (bandeja ? Txt_BPCurrentSelected : Txt_TPCurrentSelected)->setText(text);
    // In "9 A4, 210 x 297 mm -vbPRPSA4" the dash is at position 19, and the text from 20 on,
    // "vbPRPSA4", is stored. Searching for the prefix rather than a bare dash keeps a dash in the
    // description from being taken for it.
    const int dash = text.indexOf(bandeja ? QStringLiteral("-vbPRBN") : QStringLiteral("-vbPRPS"));
    forms::gf_GrabarINI(kSeccion,
                        bandeja ? QStringLiteral("PaperBin") : QStringLiteral("PaperSize"),
                        text.mid(dash + 1), archivo());
}

}  // namespace ostrabe
