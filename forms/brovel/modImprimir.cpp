/*
 * Prints a request by placing each value as text on the pages of an automation document, at
 * coordinates read from the calibration file. printRequest works out the number of pages and, for
 * each one, starts the page, sets printer and print area, then adds the texts and the form image;
 * Imprimir is called once, after the last page. Page carries the document and the two error
 * variables that the calls take by reference. A vb::Error raised on the way ends in a message box,
 * and nothing is sent to print if it comes before Imprimir.
 */
#include "brovel/modImprimir.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include "automation/CreateObject.h"
#include "automation/Object.h"
#include "brovel/clsMessageBox.h"
#include "brovel/modFunciones.h"
#include "brovel/modGlobal.h"
#include "printing/Printers.h"
#include "vb/Conversions.h"
#include "vb/Format.h"
#include "vb/VbError.h"

using automation::Arg;
using automation::Object;

namespace brovel {

namespace {

const QString kPrinter = QStringLiteral("PDFCreator");
constexpr int kA4 = 9;
constexpr int kRowsPerPage = 8;

// Names only, so that two calls can be compared to find the files added in between.
QSet<QString> pdfFiles() {
    const QStringList names =
        QDir(printing::pdfFolder()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    return QSet<QString>(names.begin(), names.end());
}

// Writes on the current page of a document it does not own, so doc must outlive it. The error
// variables are public because printRequest hands the same two to its own calls.
class Page {
public:
    explicit Page(Object& doc) : doc_(doc) {}

    void text(const QString& value, const QString& x, const QString& y) {
        // Arg::byRef takes variables the call may change, so the constant parameters are copied
        // first.
        QString t = value, px = x, py = y, font = QStringLiteral("Courier New"),
                size = QStringLiteral("10"), orientation = QStringLiteral("1");
        doc_.call(
            QStringLiteral("SET_AgregoTexto"),
            {Arg::byRef(t), Arg::byRef(px), Arg::byRef(py), Arg::byRef(font), Arg::byRef(size),
             Arg::byRef(orientation), Arg::byRef(errorName_), Arg::byRef(errorOccurred_)});
    }
    // The key names the position: "Bandera" is placed at BanderaX and BanderaY, each 0 when the
    // calibration lacks it.
    void field(const QString& key, const QString& value) {
        text(value, readCalibration(key + QStringLiteral("X")),
             readCalibration(key + QStringLiteral("Y")));
    }
    // Day, month and year each in its own box; nothing for an empty date.
    void date(const QString& key, const QString& value) {
        if (value.isEmpty())
            return;
        // Any non-digit separates, because formatDateDMY uses the system's separator. "05/03/2024"
        // fills Dia with 05, Mes with 03 and Anio with 2024. A number of parts other than three
        // raises error 13 (type mismatch), which ends the whole print.
        const QStringList parts = value.split(QRegularExpression(QStringLiteral("[^0-9]")));
        if (parts.size() != 3)
            throw vb::Error::standard(13);
        field(key + QStringLiteral("Dia"), vb::Format(parts.at(0).toInt(), QStringLiteral("00")));
        field(key + QStringLiteral("Mes"), vb::Format(parts.at(1).toInt(), QStringLiteral("00")));
        field(key + QStringLiteral("Anio"), QString::number(parts.at(2).toInt()));
    }

    QString errorName_;
    bool errorOccurred_ = false;

private:
    Object& doc_;
};

// Line feeds dropped, split at carriage returns; missing lines are empty.
QStringList lines(const QString& text, int count) {
    // With count 2, three lines "a", "b" and "c" ending in CR LF give "a" and "b", and the rest is
    // cut; a lone line feed does not split. The result has exactly count entries, so the callers
    // can index it without checking.
    QString plain = text;
    plain.remove(QChar(10));
    QStringList parts = plain.split(QChar(13));
    while (parts.size() < count)
        parts << QString();
    return parts.mid(0, count);
}

}  // namespace

QString calibrationFile() {
    QString folder = settings().gFormImagePath;
    static const QRegularExpression lastForms(QStringLiteral("(^|[\\\\/])forms([\\\\/]*)$"),
                                              QRegularExpression::CaseInsensitiveOption);
    // "C:\app\Forms\" becomes "C:\app\cfg\": the two groups keep the separators around the name,
    // and a folder such as "myforms" does not match. The file name is then appended without a
    // separator, so the folder has to end in one.
    folder.replace(lastForms, QStringLiteral("\\1cfg\\2"));
    return folder + QStringLiteral("formularios.ini");
}

QString readCalibration(const QString& key) {
    return readIniValue(calibrationFile(), QStringLiteral("Brovenza"), key, QStringLiteral("0"));
}

void printRequest(const QString& Fecha, const QString& ImportadorNombre,
                  const QString& ImportadorRegistro, const QString& DespachanteNombre,
                  const QString& DespachanteRegistro, const QString& Solicita,
                  const QString& MotivoSolicitud, const QString& MercaderiaConocimiento,
                  const QString& MercaderiaRegistro, const QString& BuqueAvion,
                  const QString& Bandera, const QString& Arribo, const QString& Zarpo,
                  const QString& DatosAdicionales, const QString& ResolucionFecha,
                  const QString& ResolucionDeniega, const QString& ResolucionConcede,
                  const QString& ResolucionNumero, const QString& ResolucionCustodia,
                  const QString& GuardaFecha, const QString& GuardaNombre,
                  const QString& GuardaLegajo, const QList<clsBrovenzaItem>& Items) {
    try {
        const int n = int(Items.size());
        // Rounded up: 9 items give (9 + 7) / 8 = 2 pages. Without items one page is still printed
        // for the header data.
        const int pages = n == 0 ? 1 : (n + kRowsPerPage - 1) / kRowsPerPage;
        // "PDFCreator" asks for a PDF: where no printer has that name, the suite's own PDF
        // printer writes it, and the clerk is told which file it is.
        const bool named = printing::findPrinter(kPrinter).has_value();
        // Taken before anything is printed, as the new file is found by difference afterwards; not
        // needed when the named printer exists.
        const QSet<QString> before = named ? QSet<QString>() : pdfFiles();

        Object doc = automation::CreateObject(QStringLiteral("Quillan2.Cls_Main"));
        Page page(doc);
        // Split once, as every page repeats the same lines.
        const QStringList solicita = lines(Solicita, 2);
        const QStringList datos = lines(DatosAdicionales, 3);
        for (int p = 0; p < pages; ++p) {
            doc.call(QStringLiteral("SET_NewPage"));
            // A fresh copy for each page, since the call takes it by reference and could change
            // it.
            QString printer = named ? kPrinter : printing::pdfPrinterName();
            doc.call(QStringLiteral("SET_Printer"),
                     {Arg::byRef(printer), Arg::byRef(page.errorName_),
                      Arg::byRef(page.errorOccurred_), kA4});
            double areaX = vb::CDbl(readCalibration(QStringLiteral("AreaX")));
            double areaY = vb::CDbl(readCalibration(QStringLiteral("AreaY")));
            doc.call(QStringLiteral("SET_AreaImpresion"),
                     {Arg::byRef(areaX), Arg::byRef(areaY), Arg::byRef(page.errorName_),
                      Arg::byRef(page.errorOccurred_)});

            page.date(QStringLiteral("Fecha"), Fecha);
            page.field(QStringLiteral("ImportadorNombre"), ImportadorNombre);
            page.field(QStringLiteral("ImportadorRegistro"), ImportadorRegistro);
            page.field(QStringLiteral("DespachanteNombre"), DespachanteNombre);
            page.field(QStringLiteral("DespachanteRegistro"), DespachanteRegistro);
            page.field(QStringLiteral("Solicita1"), solicita.at(0));
            page.field(QStringLiteral("Solicita2"), solicita.at(1));
            page.field(QStringLiteral("MotivoSolicitud"), MotivoSolicitud);
            page.field(QStringLiteral("MercaderiaConocimiento"), MercaderiaConocimiento);
            page.field(QStringLiteral("MercaderiaRegistro"), MercaderiaRegistro);
            page.field(QStringLiteral("BuqueAvion"), BuqueAvion);
            page.field(QStringLiteral("Bandera"), Bandera);
            page.field(QStringLiteral("Arribo"), Arribo);
            page.field(QStringLiteral("Zarpo"), Zarpo);

            for (int j = 0; j < kRowsPerPage && n > 0; ++j) {
                // Page p starts at item 8 * p: with 9 items the second page prints index 8 and
                // stops at index 9, leaving its other rows blank.
                const int index = kRowsPerPage * p + j;
                if (index == n)
                    break;
                const clsBrovenzaItem& item = Items.at(index);
                auto cell = [&](const char* column, const QString& value) {
                    const QString key = QStringLiteral("ItemsPrimero") + QLatin1String(column);
                    // Only the first row is calibrated; each further row adds 5 to Y, so a
                    // calibrated Y of 100 puts the third row (j = 2) at 110.
                    const double y = vb::Val(readCalibration(key + QStringLiteral("Y"))) + 5.0 * j;
                    page.text(value, readCalibration(key + QStringLiteral("X")),
                              QString::number(y));
                };
                cell("Cantidad", vb::CStr(item.Cantidad));
                cell("TipoBulto", item.TipoBulto);
                cell("Marca", item.Marca);
                cell("Contenido", item.Contenido);
                cell("PesoBruto", vb::Format(item.PesoBruto, QStringLiteral("##0.00")));
                cell("PesoNeto", vb::Format(item.PesoNeto, QStringLiteral("##0.00")));
            }

            page.field(QStringLiteral("DatosAdicionales1"), datos.at(0));
            page.field(QStringLiteral("DatosAdicionales2"), datos.at(1));
            page.field(QStringLiteral("DatosAdicionales3"), datos.at(2));
            page.date(QStringLiteral("ResolucionFecha"), ResolucionFecha);
            page.field(QStringLiteral("ResolucionDeniega"), ResolucionDeniega);
            page.field(QStringLiteral("ResolucionConcede"), ResolucionConcede);
            page.field(QStringLiteral("ResolucionConcedeNumero"), ResolucionNumero);
            // Any other value marks neither box.
            if (ResolucionCustodia == QLatin1String("1"))
                page.field(QStringLiteral("ResolucionConcedeCustodiaSi"), QStringLiteral("X"));
            else if (ResolucionCustodia == QLatin1String("0"))
                page.field(QStringLiteral("ResolucionConcedeCustodiaNo"), QStringLiteral("X"));
            page.date(QStringLiteral("GuardaFecha"), GuardaFecha);
            page.field(QStringLiteral("GuardaNombre"), GuardaNombre);
            page.field(QStringLiteral("GuardaLegajo"), GuardaLegajo);

            QString folder = settings().gFormImagePath;
            // Trailing separators go first, so that the one added with the file name is not
            // doubled.
            while (folder.endsWith(u'/') || folder.endsWith(u'\\'))
                folder.chop(1);
            QString image = folder + QStringLiteral("\\brovel.crn");
            QString x = readCalibration(QStringLiteral("MargenIzquierdo")),
                    y = readCalibration(QStringLiteral("MargenSuperior")),
                    w = readCalibration(QStringLiteral("ImagenAncho")),
                    h = readCalibration(QStringLiteral("ImagenAlto"));
            doc.call(QStringLiteral("SET_AgregarImagen"),
                     {Arg::byRef(image), Arg::byRef(x), Arg::byRef(y), Arg::byRef(w), Arg::byRef(h),
                      Arg::byRef(page.errorName_), Arg::byRef(page.errorOccurred_)});
        }
        QString printer = kPrinter;
        doc.call(QStringLiteral("Imprimir"), {Arg::byRef(printer), Arg::byRef(page.errorName_),
                                              Arg::byRef(page.errorOccurred_), kA4});
        // Asked before the reset, which lets go of the document; neither doc nor page may be used
        // after that.
        const bool sent = doc.call(QStringLiteral("TrabajoEnviado")).toBool();
        doc.reset();
        if (!named && sent) {
            // If b.pdf is new beside an old a.pdf, b.pdf is left. A file written over an existing
            // name leaves nothing here, and then no message appears.
            const QSet<QString> written = pdfFiles() - before;
            if (!written.isEmpty())
                clsMessageBox().showInformation(
                    QStringLiteral("No hay una impresora llamada \"%1\": la solicitud se "
                                   "guardó en el archivo PDF %2")
                        .arg(kPrinter,
                             QDir::toNativeSeparators(
                                 QDir(printing::pdfFolder()).filePath(*written.begin()))));
        }
    } catch (const vb::Error& e) {
        clsMessageBox().showErrorSimple(e.description());
    }
}

}  // namespace brovel
