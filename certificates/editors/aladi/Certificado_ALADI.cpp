/*
 * Lays out the header page of one certificate editor on top of the shared items-and-norms window,
 * and adds a declaration date with its own checks. The base constructor builds the pages, the
 * observations and the item boxes from the design returned here; this constructor then places the
 * header and links the focus order through both pages. The date box takes part in loading and
 * saving through cajasPropias, while the text kept at loading lets ValidarGuardado tell an old
 * value from a newly typed one. The print layout is chosen from the current type.
 */
#include "aladi/Certificado_ALADI.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "editorkit/Membrete.h"
#include "shell/ModIni.h"
#include "ui/ControlEvents.h"
#include "ui/Fonts.h"
#include "ui/ListView.h"
#include "ui/MsgBox.h"
#include "ui/MultiLineBox.h"
#include "ui/TabStrip.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"
#include "vb/Dates.h"
#include "vb/Format.h"

namespace {

// The figures here must agree with the constructor below: campos is 5 because it adds boxes 1 to
// 5, and the base class asks for exactly those when it loads and saves CAMPO_1 to CAMPO_5. With
// pesoValor false the base builds no weight, unit or value box, so nothing here may use them.
aladi::EditorItemsNormas::Diseno disenoAladi() {
    aladi::EditorItemsNormas::Diseno d;
    d.nombre = QStringLiteral("Certificado_ALADI");
    d.tabla = QStringLiteral("CERTIFICADOS");
    d.campos = 5;
    // The window opens on the items: its first activation turns to the header, a change of
    // tab, and so saves at once.
    d.paginaInicial = 1;
    d.pesoValor = false;
    d.ancho = 60;
    d.largoObs = 280;
    d.encabezadoItems = QStringLiteral(
        "   N° Orden          Naladisa                          Denominación de las Mercaderías"
        "            ");
    d.normas.titulo = QStringLiteral(" Normas de Origen");
    return d;
}

// Both letterheads take the same place on the page, so showing the two at once would lay one over
// the other.
QLabel* letterhead(QWidget* page, const QString& name, const QString& texto) {
    auto* picture = new QLabel(page);
    picture->setObjectName(name);
    picture->setPixmap(editors::membrete(QSize(220, 80), QColor(0x20, 0x30, 0x70), texto, 11));
    picture->setAlignment(Qt::AlignCenter);
    ui::setGeometryTwips(picture, 240, 480, 3300, 1200);
    picture->setVisible(false);
    return picture;
}

}  // namespace

// The base constructor has already run, so the pages, Obs and the item boxes exist and can be
// placed and linked here.
Certificado_ALADI::Certificado_ALADI() : aladi::EditorItemsNormas(disenoAladi()) {
    QWidget* page = pagina(0);
    Picture1 = letterhead(page, QStringLiteral("Picture1"),
                          QStringLiteral("CÁMARA DE EXPORTADORES\nCertificados de Origen"));
    Picture2 = letterhead(page, QStringLiteral("Picture2"),
                          QStringLiteral("CÁMARA DE COMERCIO\nCertificados de Origen"));

    const QFont titular = ui::vbFont(QStringLiteral("Arial"), 12, true);
    QLabel* aladiLabel = rotulo(QStringLiteral("ALADI"), 3720, 480, 4500, Qt::AlignHCenter);
    aladiLabel->setFont(titular);
    // rotulo makes a label 270 twips high; the larger bold font needs 330, so the geometry is set
    // again.
    ui::setGeometryTwips(aladiLabel, 3720, 450, 4500, 330);
    rotulo(QStringLiteral("ASOCIACION LATINOAMERICANA DE INTEGRACION"), 3720, 810, 4500,
           Qt::AlignHCenter);
    QLabel* certificado =
        rotulo(QStringLiteral("CERTIFICADO DE ORIGEN"), 3720, 1110, 4500, Qt::AlignHCenter);
    certificado->setFont(titular);
    ui::setGeometryTwips(certificado, 3720, 1110, 4500, 330);

    rotulo(QStringLiteral("Certificado Nº"), 8340, 630, 1380, Qt::AlignRight);
    // The last figure is the most characters the box takes, and the first is its column: box 1 is
    // stored in CAMPO_1.
    agregarCampo(1, 9780, 600, 2100, 20);
    rotulo(QStringLiteral("País Exportador"), 240, 1890, 1500);
    agregarCampo(2, 1800, 1860, 4080, 70);
    rotulo(QStringLiteral("País Importador"), 6000, 1890, 1500);
    agregarCampo(3, 7560, 1860, 4320, 70);

    marco(120, 2400, 11880, 2040);
    QLabel* tituloDeclaracion =
        rotulo(QStringLiteral("DECLARACION DE ORIGEN"), 240, 2460, 11640, Qt::AlignHCenter);
    tituloDeclaracion->setFont(ui::vbFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    rotulo(QStringLiteral("DECLARAMOS que las mercaderías indicadas en el presente formulario, "
                          "correspondientes a la factura "),
           240, 2820, 11640);
    rotulo(QStringLiteral("comercial Nº "), 240, 3210, 1260);
    agregarCampo(4, 1560, 3180, 5160, 70);
    rotulo(QStringLiteral("cumplen con lo establecido en las"), 6840, 3210, 5040);
    rotulo(QStringLiteral("normas de origen del Acuerdo(2)"), 240, 3630, 2880);
    agregarCampo(5, 3180, 3600, 4560, 70);
    rotulo(QStringLiteral("de conformidad"), 7860, 3630, 1800);
    rotulo(QStringLiteral("con el siguiente desglose"), 240, 4050, 4000);

    marco(120, 4560, 11880, 1920);
    rotulo(QStringLiteral("Observaciones"), 240, 4620, 3000);
    ui::setGeometryTwips(Obs, 240, 4920, 11640, 1440);

    rotulo(QStringLiteral("Fecha"), 8760, 6720, 840, Qt::AlignRight);
    Fecha = new QLineEdit(page);
    Fecha->setObjectName(QStringLiteral("Fecha"));
    Fecha->setFont(ui::vbFont(QStringLiteral("Courier New"), 9));
    // Eleven characters hold exactly the form Form_Load writes: two for the day, three for the
    // month, four for the year and two hyphens.
    Fecha->setMaxLength(11);
    Fecha->setAlignment(Qt::AlignCenter);
    ui::setGeometryTwips(Fecha, 9660, 6690, 2220, 330);

    // The date leads on to the items in their own order: moving the code box alone behind the
    // date would take it out of that order, and Enter in it would send the focus out of the
    // window, the description typed next lost.
    QWidget* anterior = Campo(0);
    QList<QWidget*> orden;
    for (int i = 1; i <= 5; ++i) {
        orden << Campo(i);
    }
    orden << Obs << Fecha << NCM << Denominacion << btnCarga << btnModif << btnEliminar << btnCancel
          << lvDetalles;
    for (QWidget* w : orden) {
        // Qt links two widgets at a time, so the pairs must be made in sequence: box 0 to box 1,
        // box 1 to box 2, and on to the list.
        QWidget::setTabOrder(anterior, w);
        anterior = w;
    }

    // Typed letters are turned to capitals to match the form the date is filled in with: "d" (100)
    // becomes "D" (68). A key already set to zero by another handler is left alone.
    connect(ui::events(Fecha), &ui::ControlEvents::KeyPress, this, [](int& keyAscii) {
        if (keyAscii > 0) {
            keyAscii = QChar(keyAscii).toUpper().unicode();
        }
    });
    connect(ui::events(Fecha), &ui::ControlEvents::Validate, this, [this](bool& cancel) {
        // cancel is captured by reference, so the check has to run before this handler returns.
        trapped(QStringLiteral("Fecha_Validate"), [this, &cancel] { Fecha_Validate(cancel); });
    });
    // Enter in the date goes on to the items, a change of tab that saves, into the code box:
    // the key is spent here, so the control helper's move does not carry the focus past it.
    // A date that is none stays in its box, unsaved.
    connect(ui::events(Fecha), &ui::ControlEvents::KeyDown, this, [this](int& keyCode, int) {
        if (keyCode != ui::vbKeyReturn) {
            return;
        }
        keyCode = 0;
        bool cancel = false;
        trapped(QStringLiteral("Fecha_Validate"), [this, &cancel] { Fecha_Validate(cancel); });
        if (!cancel) {
            irAlCodigo();
        }
    });
    // These calls stay after the connections above: Qt runs handlers in the order they were
    // connected, and the Enter handler must have zeroed the key before the helpers see it.
    vincular(Fecha);
    despacharTeclas(Fecha);
}

// Both dates start as today's, in two forms: the label as 17/12/2026 and the box as 17-DIC-2026.
void Certificado_ALADI::Form_Load() {
    aladi::EditorItemsNormas::Form_Load();
    lblFecha->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    Fecha->setText(vb::Format(QDate::currentDate(), QStringLiteral("dd-mmm-yyyy")).toUpper());
}

// The flag is raised on a bad date and otherwise left as it came, so a caller has to start it at
// false, as the Enter handler does.
void Certificado_ALADI::Fecha_Validate(bool& cancel) {
    if (!vb::IsDate(Fecha->text())) {
        ui::MsgBox(QStringLiteral("Ingrese una fecha valida!"), ui::vbCritical);
        cancel = true;
    }
}

// The copy must follow the base load, which fills Fecha as one of the header boxes; taken earlier,
// it would hold the text of before the load.
void Certificado_ALADI::CargarCertificado() {
    aladi::EditorItemsNormas::CargarCertificado();
    fechaCargada_ = Fecha->text();
}

// The text is compared before it is judged: a certificate loaded with "31-FEB-2020" saves as long
// as that text is untouched, but once it is edited the new text must pass IsDate.
bool Certificado_ALADI::ValidarGuardado() {
    // An impossible date is never stored; one the certificate already held is kept as it is.
    if (Fecha->text() == fechaCargada_ || vb::IsDate(Fecha->text())) {
        return true;
    }
    ui::MsgBox(QStringLiteral("Ingrese una fecha valida!"), ui::vbCritical);
    // A save can start while another page is shown; the box is then not visible and is not given
    // the focus.
    if (Fecha->isVisible()) {
        Fecha->setFocus();
    }
    return false;
}

// The base class uses this list both to load and to save, so the one entry here covers both
// directions.
QList<editors::EditorWindow::CajaCabecera> Certificado_ALADI::cajasPropias() const {
    return {CajaCabecera(QStringLiteral("FECHA_DECLARACION"), Fecha)};
}

// The values reach cargarPropias in this order, which is why it reads the date at position 0; a
// column added here needs its own position there.
QStringList Certificado_ALADI::columnasPropias() const {
    return {QStringLiteral("FECHA")};
}

void Certificado_ALADI::cargarPropias(const QVariantList& valores) {
    lblFecha->setText(valores.at(0).isValid() ? vb::dateText(valores.at(0).toDateTime()).trimmed()
                                              : QString());
}

// The type is read at each call, so one class serves both layouts and gTipo must still be this
// certificate's when it is printed.
aladi::Formato Certificado_ALADI::formato() const {
    return aladi::formatoAladi(ModIni::gTipo);
}
