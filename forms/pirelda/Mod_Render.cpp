/*
 * Prints a note: asks for the number of copies, gathers positions, text pages and column values,
 * and builds the print job field by field. imprimirNota sets the order: an optional save, then
 * TraerConfig, CargarPaginas and TraerRegistro, and CrearFormulario last, because it only reads
 * what those have left behind. That data lives in the single RenderState and in Paginas(). Each
 * field passes through UbicacionCampo, and one without a usable position is reported in the status
 * window and left out.
 */
#include "pirelda/Mod_Render.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QVector>

#include "automation/CreateObject.h"
#include "formkit/ErrorTrap.h"
#include "formkit/FieldPositions.h"
#include "paths/Paths.h"
#include "pirelda/Frm_CargaDatos.h"
#include "pirelda/Mod_Main.h"
#include "pirelda/cGetTimer.h"
#include "ui/MsgBox.h"
#include "vb/Constants.h"
#include "vb/Conversions.h"
#include "vb/DoEvents.h"
#include "vb/VbError.h"

namespace pirelda {

using automation::Arg;
using automation::Object;

namespace {

struct RenderState {
    std::optional<forms::FieldPositions> posiciones;  // none before the first successful load
    QHash<QString, QString> textos;                   // the note's printed columns
    QString totalPaginas;
    QSet<QString> faltantes;  // fields reported missing during this print
};

RenderState& render() {
    static RenderState state;
    return state;
}

// Multitexto is removed because its text is printed line by line from Paginas(), not as a single
// field.
const QStringList& columnasImpresas() {
    static const QStringList columns = [] {
        QStringList c = columnasNota();
        c.removeAll(QStringLiteral("Multitexto"));
        return c;
    }();
    return columns;
}

// Adds one text at the position configured for its field, or nothing when there is none. The
// arguments are local variables because the library takes them by reference; this also keeps the
// caller's strings from being changed.
void agregarTexto(const Object& doc, const QString& campo, const QString& texto) {
    const std::optional<Posicion> where = UbicacionCampo(campo);
    if (!where)
        return;
    QString text = texto, x = textoPosicion(where->X), y = textoPosicion(where->Y),
            font = QStringLiteral("Courier New"), size = QStringLiteral("9"), orientation,
            errorName;
    bool errorOccurred = false;
    doc.call(QStringLiteral("SET_AgregoTexto"),
             {Arg::byRef(text), Arg::byRef(x), Arg::byRef(y), Arg::byRef(font), Arg::byRef(size),
              Arg::byRef(orientation), Arg::byRef(errorName), Arg::byRef(errorOccurred)});
}

}  // namespace

// Writes a number with a sign place in front, a blank or a minus, and without the zero before the
// point: 12.5 becomes " 12.5", 0.5 becomes " .5" and -0.25 becomes "-.25".
QString textoPosicion(float value) {
    QString digits = QString::number(double(value), 'g', 7);
    // Very small or large values come out with an exponent, so they are written again in plain
    // decimals and trimmed: 0.00001 goes from "1e-05" to "0.0000100", then "0.00001", and ends as
    // " .00001".
    if (digits.contains(u'e')) {
        digits = QString::number(double(value), 'f', 7);
        while (digits.contains(u'.') && digits.endsWith(u'0'))
            digits.chop(1);
        if (digits.endsWith(u'.'))
            digits.chop(1);
    }
    const bool negative = digits.startsWith(u'-');
    if (negative)
        digits.remove(0, 1);
    if (digits.startsWith(QLatin1String("0.")))
        digits.remove(0, 1);
    return (negative ? QStringLiteral("-") : QStringLiteral(" ")) + digits;
}

// Only S prints a cross; N, D, L and an empty code all print a blank.
QString MarcaCasilla(const QString& code) {
    return code == QLatin1String("S") ? QStringLiteral("X") : QStringLiteral(" ");
}

// Finds a background image: first in the given forms folder, then in the component's defaults. The
// folder and the name are joined as they are, so the folder must bring its own separator. When
// neither file exists the first path is returned, not an empty one.
QString fondo(const QString& formsFolder, const QString& name) {
    const QString own = formsFolder + name;
    if (!formsFolder.isEmpty() && QFileInfo::exists(paths::resolve(own)))
        return own;
    const QString drawn =
        paths::join(paths::join(paths::defaultsFolder(), QStringLiteral("pirelda")), name);
    return QFileInfo::exists(drawn) ? drawn : own;
}

// The positions are read into a local first, so an error during the read leaves the earlier ones
// in place.
void TraerConfig() {
    forms::trapErrors(QStringLiteral(" Mod_RENDER[TraerConfig] "), [] {
        forms::FieldPositions positions = forms::FieldPositions::fromTable(
            module().db, {QStringLiteral("FormConfig")}, [](qint32 row, qint32 count) {
                estado(QStringLiteral("Procesando registro %1 de %2").arg(row).arg(count));
            });
        // An empty FormConfig keeps the positions read before.
        if (!positions.isEmpty())
            render().posiciones = std::move(positions);
    });
}

std::optional<Posicion> UbicacionCampo(const QString& campo) {
    RenderState& s = render();
    if (s.posiciones) {
        if (const std::optional<forms::FieldPosition> p = s.posiciones->find(campo))
            return Posicion{p->field, float(p->x), float(p->y)};
    }
    // Printing it at the sheet's corner would spoil the form; the clerk reads what to mend in
    // FormConfig instead, once per field.
    if (!s.faltantes.contains(campo)) {
        s.faltantes.insert(campo);
        // Tells two cases apart: a field that FormConfig has but with a problem, whose text is
        // shown, and a field with no entry, which is also the answer when no positions have been
        // loaded yet.
        const std::optional<QString> problem =
            s.posiciones ? s.posiciones->problemOf(campo) : std::nullopt;
        estado(problem ? QStringLiteral("En FormConfig, del campo ") + campo +
                             QStringLiteral(": ") + *problem + QStringLiteral(", no se imprime")
                       : QStringLiteral("Falta la posicion del campo ") + campo +
                             QStringLiteral(" en FormConfig, no se imprime"));
    }
    return std::nullopt;
}

void TraerRegistro(const QString& key) {
    forms::trapErrors(QStringLiteral(" Mod_RENDER[TraerRegistro] "), [&] {
        estado(QStringLiteral("Procesando datos del registro ") + key);
        const Object rs =
            consulta(QStringLiteral("SELECT * FROM Pirelda WHERE IdPirelda = ?"), {key});
        if (rs.isNothing()) {
            ui::MsgBox(QStringLiteral("Error en consulta..."), ui::vbOKOnly);
            return;
        }
        if (filas(rs) > 1) {
            ui::MsgBox(QStringLiteral("Registro Duplicado"), ui::vbOKOnly);
            return;
        }
        // Values are written over those of the note printed before; each column in the list is
        // assigned, so a completed load leaves none of the old ones.
        RenderState& s = render();
        for (const QString& column : columnasImpresas())
            s.textos[column] = columna(rs, column);
    });
}

void CrearFormulario(qint16& pages, qint16 copies) {
    forms::trapErrors(QStringLiteral(" Mod_RENDER[CrearFormulario] "), [&] {
        RenderState& s = render();
        Object doc = automation::CreateObject(QStringLiteral("Quillan2.Cls_Main"));
        QString printer = module().printerName, errorName;
        bool errorOccurred = false;
        doc.call(QStringLiteral("SET_Printer"),
                 {Arg::byRef(printer), Arg::byRef(errorName), Arg::byRef(errorOccurred)});
        const QVector<PaginaTexto>& lines = Paginas();
        // Copies are made page by page, not set by set: 2 pages in 3 copies come out as 1, 1, 1,
        // 2, 2, 2.
        for (int p = 1; p <= pages; ++p) {
            for (int copy = 1; copy <= copies; ++copy) {
                doc.call(QStringLiteral("SET_NewPage"));
                double width = 204, height = 285;
                doc.call(QStringLiteral("SET_AreaImpresion"),
                         {Arg::byRef(width), Arg::byRef(height), Arg::byRef(errorName),
                          Arg::byRef(errorOccurred)});
                estado(p == 1 ? QStringLiteral("Cargando diseño pirelda 1")
                              : QStringLiteral("Cargando diseño pirelda 2"));
                QString image = fondo(module().formsFolder, p == 1 ? QStringLiteral("prld1.crn")
                                                                   : QStringLiteral("prld2.crn"));
                QString x = QStringLiteral("0"), y = QStringLiteral("0"), w = QStringLiteral("177"),
                        h = QStringLiteral("256");
                doc.call(QStringLiteral("SET_AgregarImagen"),
                         {Arg::byRef(image), Arg::byRef(x), Arg::byRef(y), Arg::byRef(w),
                          Arg::byRef(h), Arg::byRef(errorName), Arg::byRef(errorOccurred)});
                // Page numbers start at 1 and match the index in Paginas(). A number beyond the
                // end gives a blank page instead of reading out of range.
                const PaginaTexto& page = p < lines.size() ? lines.at(p) : PaginaTexto();
                if (p == 1) {
                    estado(QStringLiteral("Preparando formulario..."));
                    // Each name is both a column of the note and a field in FormConfig, except
                    // TotPages, which is computed. Descripcion and Estado are loaded with the rest
                    // but are not listed, so they are not printed.
                    static const char* const fields[] = {
                        "Aduana",      "ChCertOrig", "ChCertOtr",     "ChCopyDestExp",
                        "ChDocTransp", "ChFactComp", "ChManiExp",     "ChOm213233",
                        "CntFsAdj",    "CodTramSol", "DestExpImpNro", "DocTransNro",
                        "ManeManiNro", "OfDestino",  "PresCar",       "PresCuit",
                        "PresDom",     "PresNomApe", "PresNroReg",    "PresTel",
                        "ReprCar",     "ReprCuit",   "ReprNomApe",    "ReprNroReg",
                        "TotPages",    "TxtOtraDoc", "TxtOtros1",     "TxtOtros2"};
                    for (const char* f : fields) {
                        const QString field = QString::fromLatin1(f);
                        QString text;
                        if (field == QLatin1String("TotPages"))
                            text = s.totalPaginas;
                        else if (esColumnaCheck(field))
                            text = MarcaCasilla(s.textos.value(field));
                        else
                            text = s.textos.value(field);
                        agregarTexto(doc, field, text);
                    }
                    // The limits here and in the loop for later pages are those of RepartirLineas,
                    // 15 and 25; if one changes, lines would be lost or printed blank.
                    for (int n = 1; n <= 15; ++n)
                        agregarTexto(doc, QStringLiteral("AnxLine%1").arg(n), page.Linea[n]);
                } else {
                    agregarTexto(doc, QStringLiteral("AnxContCuit"),
                                 s.textos.value(QStringLiteral("PresCuit")));
                    agregarTexto(doc, QStringLiteral("AnxContNroReg"),
                                 s.textos.value(QStringLiteral("PresNroReg")));
                    // The sheet number goes through textoPosicion and so gets a leading blank, "
                    // 2" for page 2, while the total beside it has none.
                    agregarTexto(doc, QStringLiteral("AnxContHoja"), textoPosicion(float(p)));
                    agregarTexto(doc, QStringLiteral("AnxContDe"), s.totalPaginas);
                    for (int n = 1; n <= 25; ++n)
                        agregarTexto(doc, QStringLiteral("AnxContLine%1").arg(n), page.Linea[n]);
                }
                estado(QStringLiteral("Enviando trabajo a impresora..."));
            }
        }
        QString program = QStringLiteral("Pirelda");
        bool samePaper = true;
        // Called once, after the loops, so all pages and copies go out as one job.
        doc.call(QStringLiteral("ImprimirINICFGPROG"),
                 {Arg::byRef(program), Arg::byRef(samePaper)});
        // The library has told any failure in its own box; the status only must not claim
        // a job that never left.
        estado(doc.call(QStringLiteral("TrabajoEnviado")).toBool()
                   ? QStringLiteral("Trabajo enviado a impresora.")
                   : QStringLiteral("No se envió el trabajo a la impresora."));
        doc.reset();
    });
}

// Asks its questions first and does the work after them, so the time reported at the end leaves
// out the wait for the clerk's answers.
void imprimirNota(Frm_CargaDatos& window, QString& key) {
    cGetTimer watch;
    watch.TimerType(0);
    forms::trapErrors(QStringLiteral(" Frm_CargaDatos [Imprimiendo] "), [&] {
        const int save = ui::MsgBox(
            QStringLiteral("Es necesario guardar los cambios que haya realizado antes de "
                           "imprimir, ") +
                vb::vbCrLf +
                QStringLiteral("si ya lo ha hecho haga click en el boton NO, de lo contrario haga "
                               "click ") +
                vb::vbCrLf + QStringLiteral("en el boton SI"),
            ui::vbYesNo | ui::vbInformation, QStringLiteral("Imprimir"));
        qint16 copies = 0;
        // The loop ends only with a number from 1 to 9. Fractions are rounded before the check, so
        // "2.4" gives 2 copies, while "0", "12" or a text leave copies at 0 and the question is
        // asked again.
        while (copies == 0) {
            const QString answer = ui::InputBox(QStringLiteral("¿Cuantas copias desea realizar?"),
                                                QStringLiteral("Impresión"), QStringLiteral("1"));
            if (vb::IsNumeric(answer)) {
                const double n = vb::Round(vb::Val(answer));
                if (n >= 1 && n <= 9)
                    copies = qint16(n);
            }
            if (copies == 0)
                ui::MsgBox(QStringLiteral("El valor ingresado no es correcto,") + vb::vbCrLf +
                               QStringLiteral("debe ser un valor entre 1 y 9 inclusive"),
                           ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Error al Imprimir. "));
        }
        // The save has to come before the reads below, because the print takes the note from the
        // database and not from the boxes.
        if (save == ui::vbYes)
            window.GuardarCambios();
        watch.StartTimer();
        // Clearing the set lets a field still missing be reported again in this print.
        render().faltantes.clear();
        estado(QStringLiteral("Leyendo configuracion..."));
        TraerConfig();
        qint16 pages = CargarPaginas(key);
        // The total must be set before CrearFormulario, which prints it on the first page and on
        // each later one.
        render().totalPaginas = QString::number(pages);
        TraerRegistro(key);
        vb::DoEvents();
        CrearFormulario(pages, copies);
        estado(QStringLiteral("Finalizando..."));
    });
    // Outside the trap, so the time is reported also when the print stopped on a trapped error.
    watch.StopTimer();
    qint32 interval = 0;
    estado(QStringLiteral("Tiempo de proceso: ") + watch.ElapsedTime(interval) +
           QStringLiteral(" Segundos."));
}

}  // namespace pirelda
