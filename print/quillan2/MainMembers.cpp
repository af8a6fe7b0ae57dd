/*
 * Carries out the document calls for both editions on the shared LibraryState. Calls that add,
 * read or change items go to its Document, and the resulting Status is copied into the caller's
 * error arguments. The printing calls set up what they need, such as the printer or the calling
 * program, and then meet in print(), which picks the edition's print routine and turns its
 * RunResult into jobSent_ and, where wanted, an error text. The printer is the process's current
 * one, so choosing it affects later measuring and printing.
 */
#include "quillan2/MainMembers.h"

#include "automation/CreateObject.h"
#include "automation/Value.h"
#include "printing/Printer.h"
#include "printing/Printers.h"
#include "quillan2/LibraryState.h"
#include "quillan2/PrintLoop.h"
#include "quillan2/Rendering.h"
#include "ui/MsgBox.h"
#include "vb/Constants.h"
#include "vb/Conversions.h"
#include "vb/VbError.h"

namespace quillan2 {

namespace {

// For member "Imprimir" the text is "Error en Funcion Imprimir", a line break and the error's
// description. It is used only on failure, so it sets the flag and never clears it.
void memberFailed(const QString& member, const vb::Error& e, QString& errorName,
                  bool& errorOccurred) {
    errorName = QStringLiteral("Error en Funcion ") + member + vb::vbCrLf + e.description();
    errorOccurred = true;
}

// Writes both values on success as well, so an error flag left from an earlier call is cleared
// here.
void report(const Status& status, QString& errorName, bool& errorOccurred) {
    errorName = status.text;
    errorOccurred = status.failed;
}

}  // namespace

QString optionalText(const QVariant& value) {
    // A left-out argument is an invalid QVariant. An empty string that was passed is valid and
    // takes the conversion below.
    if (!value.isValid())
        return QString();
    return automation::Value(value).toString();
}

MainMembers::MainMembers(Edition edition) : edition_(edition) {}

LibraryState& MainMembers::state() const {
    return quillan2::state(edition_);
}

void MainMembers::initialize() {
    LibraryState& s = state();
    // Only the Current edition gets a settings reader. If creating it throws, the shared reader
    // and document are still as they were, because both are changed afterwards.
    if (edition_ == Edition::Current) {
        // No error handling: without the INI library the object cannot be created.
        automation::Object reader = automation::CreateObject(QStringLiteral("Kettrin.clINI"));
        s.settingsReader = reader;
    }
    s.document.reset();
}

void MainMembers::terminate() {
    LibraryState& s = state();
    // The paper type is cleared so that a choice made for this object does not carry over to the
    // next one. The printable area and the calling program's name are kept.
    s.tipoPapel = 0;
    s.document.reset();
    s.settingsReader.reset();
}

void MainMembers::SET_NewPage() {
    state().document.newPage();
}

bool MainMembers::SET_Printer(const QString& printerName, const QVariant& paperSize) {
    try {
        // An unknown name ends the call before the current printer or its paper is touched.
        const std::optional<printing::PrinterInfo> found = printing::findPrinter(printerName);
        if (!found)
            return false;
        printing::Printer& printer = printing::CurrentPrinter();
        printer.setDevice(*found);
        // A missing size and an explicit 0 both mean the edition's default: 1, letter, for Older
        // and 5, legal, for Current. A passed 9, A4, is used as it is. The device has been set by
        // now, so an error from here on leaves the new printer chosen.
        int size = paperSize.isValid() ? vb::CInt(paperSize) : 0;
        if (size == 0)
            size = edition_ == Edition::Older ? 1 : 5;
        printer.setPaperSize(size);
    } catch (const vb::Error&) {
        // The caller hears nothing of a printer that cannot be chosen.
    }
    return false;
}

float MainMembers::GET_AnchoTexto(const QString& textData, float posX, QString& errorName,
                                  bool& errorOccurred) {
    try {
        // The width is measured on the current printer, so choose the printer before measuring for
        // a layout.
        return anchoTextoInterno(printing::CurrentPrinter(), textData, posX, errorName,
                                 errorOccurred);
    } catch (const vb::Error& e) {
        memberFailed(QStringLiteral("GET_AnchoTexto"), e, errorName, errorOccurred);
        // A result of 0 does not by itself tell a failure; errorOccurred does.
        return 0;
    }
}

void MainMembers::SET_AgregoTexto(QString& texto, const QString& posX, const QString& posY,
                                  const QString& fontType, const QString& fontSize,
                                  const QString& fontOrientation, QString& errorName,
                                  bool& errorOccurred, const QVariant& limX, const QVariant& limY,
                                  const QVariant& vSpace) {
    try {
        // texto is a reference, so an empty string also becomes one space in the variable that was
        // passed.
        if (texto.isEmpty())
            texto = QStringLiteral(" ");
        // The values are matched to the fields of TextItem by position, so a change in its field
        // order must be followed here and in SET_ModificarTexto. The optional conversions stay
        // inside the try so that their errors reach the caller as text.
        TextItem item{texto,
                      posX,
                      posY,
                      fontType,
                      fontSize,
                      fontOrientation,
                      optionalText(limX),
                      optionalText(limY),
                      optionalText(vSpace)};
        report(state().document.addText(item), errorName, errorOccurred);
    } catch (const vb::Error& e) {
        memberFailed(QStringLiteral("SET_AgregoTexto"), e, errorName, errorOccurred);
    }
}

void MainMembers::GET_MostrarTexto(qint16 index, QString& texto, QString& posX, QString& posY,
                                   QString& fontType, QString& fontSize, QString& errorName,
                                   bool& errorOccurred) {
    // Starts from a fresh item, whose fields are copied out whatever the status. Orientation,
    // limits and spacing are not handed back, so reading a text and writing it back with
    // SET_ModificarTexto loses them.
    TextItem item;
    report(state().document.readText(index, item), errorName, errorOccurred);
    texto = item.texto;
    posX = item.posX;
    posY = item.posY;
    fontType = item.fontType;
    fontSize = item.fontSize;
}

void MainMembers::SET_AgregarImagen(const QString& image, const QString& posX, const QString& posY,
                                    const QString& posX1, const QString& posY1, QString& errorName,
                                    bool& errorOccurred) {
    report(state().document.addImage(ImageItem{image, posX, posY, posX1, posY1}), errorName,
           errorOccurred);
}

void MainMembers::GET_MostrarImagen(qint16 index, QString& image, QString& posX, QString& posY,
                                    QString& posX1, QString& posY1, QString& errorName,
                                    bool& errorOccurred) {
    ImageItem item;
    report(state().document.readImage(index, item), errorName, errorOccurred);
    image = item.image;
    posX = item.posX;
    posY = item.posY;
    posX1 = item.posX1;
    posY1 = item.posY1;
}

void MainMembers::SET_ModificarTexto(qint16 index, const QString& texto, const QString& posX,
                                     const QString& posY, const QString& fontType,
                                     const QString& fontSize, QString& errorName,
                                     bool& errorOccurred) {
    // The replacement has no orientation and no limits: it prints left-aligned, unbroken.
    TextItem item{texto,     posX,      posY,      fontType, fontSize,
                  QString(), QString(), QString(), QString()};
    report(state().document.modifyText(index, item), errorName, errorOccurred);
}

void MainMembers::SET_ModificarImagen(qint16 index, const QString& image, const QString& posX,
                                      const QString& posY, const QString& posX1,
                                      const QString& posY1, QString& errorName,
                                      bool& errorOccurred) {
    // Replaces the whole image entry, position and corners included; a caller changing one value
    // must pass the others again.
    report(state().document.modifyImage(index, ImageItem{image, posX, posY, posX1, posY1}),
           errorName, errorOccurred);
}

void MainMembers::SET_AreaImpresion(double width, double height, QString& errorName,
                                    bool& errorOccurred) {
    Q_UNUSED(errorName);
    Q_UNUSED(errorOccurred);
    LibraryState& s = state();
    // Both values are stored before the check, so the message is a warning and not a refusal: 0 by
    // 279 is kept as given and shows the box.
    s.areaWidth = width;
    s.areaHeight = height;
    if (width == 0 || height == 0)
        ui::MsgBox(QStringLiteral(
                       "Area de impresion no establecido, la impresion no saldra correctamente"),
                   ui::vbCritical);
}

void MainMembers::SET_AreaImprimibleMM() {
    ui::MsgBox(QStringLiteral("Function Inactiva "), ui::vbOKOnly);
}

void MainMembers::OLDImprimir2(const QString& usoImpresora, QString& errorName,
                               bool& errorOccurred) {
    try {
        // The paper size stays as the printer has it.
        if (const std::optional<printing::PrinterInfo> found = printing::findPrinter(usoImpresora))
            printing::CurrentPrinter().setDevice(*found);
    } catch (const vb::Error& e) {
        ui::MsgBox(QStringLiteral("Error: ") + e.description() + vb::vbCrLf + e.source(),
                   ui::vbOKOnly);
        memberFailed(QStringLiteral("OLDImprimir2"), e, errorName, errorOccurred);
        return;
    }
    // Reached with an unknown printer name too, in which case the current printer is used. An
    // error while choosing the device returns above, before anything is printed.
    print(false, QStringLiteral("OLDImprimir2"), &errorName, &errorOccurred);
}

void MainMembers::ImprimirINICFGPROG(const QString& appName, bool samePaperSize) {
    // Must be set before print(), since the dialog looks up the stored printer and paper by this
    // name.
    state().programaActual = appName;
    // The flag is passed on negated: samePaperSize false gives noDialog true and prints directly.
    // With null error pointers a failure shows to the caller only through jobSent().
    print(!samePaperSize, QStringLiteral("ImprimirINICFGPROG"), nullptr, nullptr);
}

void MainMembers::Imprimir(QString& errorName, bool& errorOccurred, bool samePaperSize) {
    print(!samePaperSize, QStringLiteral("Imprimir"), &errorName, &errorOccurred);
}

void MainMembers::InicializaArray() {
    state().document.reset();
}

void MainMembers::print(bool noDialog, const QString& member, QString* errorName,
                        bool* errorOccurred) {
    LibraryState& s = state();
    // noDialog matters for the Current edition only; the Older routine does not receive it.
    const RunResult result =
        edition_ == Edition::Older ? printOlderPage(s) : CrearFormulario3_0(s, noDialog);
    // Set before the early return so that each outcome is recorded. A cancelled run gives false
    // here but is no failure, so the error arguments stay untouched, as they do after a successful
    // print.
    jobSent_ = result.outcome == RunResult::Printed;
    if (result.outcome != RunResult::Failed || !errorName || !errorOccurred)
        return;
    *errorName =
        QStringLiteral("Error en Funcion ") + member + vb::vbCrLf + result.errorDescription;
    *errorOccurred = true;
}

}  // namespace quillan2
