/*
 * Passes the current build's document calls on to the shared members and makes the library's
 * objects by name. A caller opens a page with SET_NewPage, fills it, and prints with Imprimir or
 * ImprimirINICFGPROG. TrabajoEnviado is asked after that, as it reads what the print left in the
 * members.
 */
#include "quillan2/Cls_Main.h"

#include "automation/Value.h"
#include "quillan2/Cls_PictureBoxUtilities.h"
#include "quillan2/Cls_PrinterUtilities.h"
#include "quillan2/Version.h"

namespace quillan2 {

Cls_Main::Cls_Main() : MainClass(Edition::Current) {}

QString Cls_Main::GetVersion() {
    return kVersionMajorMinor + QStringLiteral(" - ") + kVersionComments;
}

void Cls_Main::SET_NewPage() {
    members().SET_NewPage();
}

void Cls_Main::SET_Printer_INI(QString& sPrograma) {
    Q_UNUSED(sPrograma);
}

void Cls_Main::SET_AgregoTexto(QString& DTexto, QString& DPosX, QString& DPosY, QString& DFontType,
                               QString& DFontSize, QString& DFontOrientation, QString& DErrorName,
                               bool& DErrorOcurred, const QVariant& LimX, const QVariant& LimY,
                               const QVariant& VSpace) {
    // The limits and the spacing go on as QVariants, so an omitted one can still be told from an
    // empty text.
    members().SET_AgregoTexto(DTexto, DPosX, DPosY, DFontType, DFontSize, DFontOrientation,
                              DErrorName, DErrorOcurred, LimX, LimY, VSpace);
}

void Cls_Main::ImprimirINICFGPROG(QString& sAppName, bool& SAMEPAPERSIZE) {
    members().ImprimirINICFGPROG(sAppName, SAMEPAPERSIZE);
}

void Cls_Main::Imprimir(QString& UsoImpresora, QString& DErrorName, bool& DErrorOcurred,
                        const QVariant& Pagina, const QVariant& SAMEPAPERSIZE) {
    Q_UNUSED(UsoImpresora);
    Q_UNUSED(Pagina);
    // An omitted SAMEPAPERSIZE is an invalid QVariant and counts as false; the validity test keeps
    // it from being converted.
    const bool samePaperSize = SAMEPAPERSIZE.isValid() && automation::Value(SAMEPAPERSIZE).toBool();
    members().Imprimir(DErrorName, DErrorOcurred, samePaperSize);
}

bool Cls_Main::TrabajoEnviado() {
    return members().jobSent();
}

QObject* createClass(const QString& className) {
    if (className.compare(QLatin1String("Cls_Main"), Qt::CaseInsensitive) == 0)
        return new Cls_Main;
    // No parent is given to the new object, so deleting it is left to the receiver.
    if (className.compare(QLatin1String("Cls_PrinterUtilities"), Qt::CaseInsensitive) == 0)
        return new Cls_PrinterUtilities;
    if (className.compare(QLatin1String("Cls_PictureBoxUtilities"), Qt::CaseInsensitive) == 0)
        return new Cls_PictureBoxUtilities;
    return nullptr;
}

}  // namespace quillan2
