#include "quillan2/Cls_Main.h"

#include "automation/Value.h"
#include "quillan2/Cls_PictureBoxUtilities.h"
#include "quillan2/Cls_PrinterUtilities.h"
#include "quillan2/Version.h"

namespace quillan2 {

Cls_Main::Cls_Main() {
    members_.initialize();
}

Cls_Main::~Cls_Main() {
    members_.terminate();
}

QString Cls_Main::GetVersion() {
    return kVersionMajorMinor + QStringLiteral(" - ") + kVersionComments;
}

void Cls_Main::SET_NewPage() {
    members_.SET_NewPage();
}

void Cls_Main::SET_Printer_INI(QString& sPrograma) {
    Q_UNUSED(sPrograma);
}

bool Cls_Main::SET_Printer(QString& PrinterName, QString& DErrorName, bool& DErrorOcurred,
                           const QVariant& PrinterPaperSize) {
    Q_UNUSED(DErrorName);
    Q_UNUSED(DErrorOcurred);
    return members_.SET_Printer(PrinterName, PrinterPaperSize);
}

float Cls_Main::GET_AnchoTexto(QString& TextData, float& PosX, QString& DErrorName,
                               bool& DErrorOcurred) {
    return members_.GET_AnchoTexto(TextData, PosX, DErrorName, DErrorOcurred);
}

void Cls_Main::SET_AgregoTexto(QString& DTexto, QString& DPosX, QString& DPosY, QString& DFontType,
                               QString& DFontSize, QString& DFontOrientation, QString& DErrorName,
                               bool& DErrorOcurred, const QVariant& LimX, const QVariant& LimY,
                               const QVariant& VSpace) {
    members_.SET_AgregoTexto(DTexto, DPosX, DPosY, DFontType, DFontSize, DFontOrientation,
                             DErrorName, DErrorOcurred, LimX, LimY, VSpace);
}

void Cls_Main::GET_MostrarTexto(qint16 Indice, QString& DTexto, QString& DPosX, QString& DPosY,
                                QString& DFontType, QString& DFontSize, QString& DErrorName,
                                bool& DErrorOcurred) {
    members_.GET_MostrarTexto(Indice, DTexto, DPosX, DPosY, DFontType, DFontSize, DErrorName,
                              DErrorOcurred);
}

void Cls_Main::SET_AgregarImagen(QString& DImage, QString& DPosX, QString& DPosY, QString& DPosX1,
                                 QString& DPosY1, QString& DErrorName, bool& DErrorOcurred) {
    members_.SET_AgregarImagen(DImage, DPosX, DPosY, DPosX1, DPosY1, DErrorName, DErrorOcurred);
}

void Cls_Main::GET_MostrarImagen(qint16 Indice, QString& DImage, QString& DPosX, QString& DPosY,
                                 QString& DPosX1, QString& DPosY1, QString& DErrorName,
                                 bool& DErrorOcurred) {
    members_.GET_MostrarImagen(Indice, DImage, DPosX, DPosY, DPosX1, DPosY1, DErrorName,
                               DErrorOcurred);
}

void Cls_Main::SET_ModificarTexto(qint16 Indice, QString& DTexto, QString& DPosX, QString& DPosY,
                                  QString& DFontType, QString& DFontSize, QString& DErrorName,
                                  bool& DErrorOcurred) {
    members_.SET_ModificarTexto(Indice, DTexto, DPosX, DPosY, DFontType, DFontSize, DErrorName,
                                DErrorOcurred);
}

void Cls_Main::SET_ModificarImagen(qint16 Indice, QString& DImage, QString& DPosX, QString& DPosY,
                                   QString& DPosX1, QString& DPosY1, QString& DErrorName,
                                   bool& DErrorOcurred) {
    members_.SET_ModificarImagen(Indice, DImage, DPosX, DPosY, DPosX1, DPosY1, DErrorName,
                                 DErrorOcurred);
}

void Cls_Main::SET_AreaImpresion(double& SetAreaImpresionX, double& SetAreaImpresionY,
                                 QString& DErrorName, bool& DErrorOcurred) {
    members_.SET_AreaImpresion(SetAreaImpresionX, SetAreaImpresionY, DErrorName, DErrorOcurred);
}

void Cls_Main::SET_AreaImprimibleMM(double& CoordX, double& CoordY, double& CoordZ,
                                    QString& DErrorName, bool& DErrorOcurred) {
    Q_UNUSED(CoordX);
    Q_UNUSED(CoordY);
    Q_UNUSED(CoordZ);
    Q_UNUSED(DErrorName);
    Q_UNUSED(DErrorOcurred);
    members_.SET_AreaImprimibleMM();
}

void Cls_Main::OLDImprimir2(QString& UsoImpresora, QString& DErrorName, bool& DErrorOcurred,
                            const QVariant& Pagina) {
    Q_UNUSED(Pagina);
    members_.OLDImprimir2(UsoImpresora, DErrorName, DErrorOcurred);
}

void Cls_Main::ImprimirINICFGPROG(QString& sAppName, bool& SAMEPAPERSIZE) {
    members_.ImprimirINICFGPROG(sAppName, SAMEPAPERSIZE);
}

void Cls_Main::Imprimir(QString& UsoImpresora, QString& DErrorName, bool& DErrorOcurred,
                        const QVariant& Pagina, const QVariant& SAMEPAPERSIZE) {
    Q_UNUSED(UsoImpresora);
    Q_UNUSED(Pagina);
    const bool samePaperSize = SAMEPAPERSIZE.isValid() && automation::Value(SAMEPAPERSIZE).toBool();
    members_.Imprimir(DErrorName, DErrorOcurred, samePaperSize);
}

void Cls_Main::setDataStruct(QString& DTexto, QString& DPosX, QString& DPosY, QString& DFontType,
                             QString& DFontSize, double& ScaleX, double& ScaleY) {
    Q_UNUSED(DTexto);
    Q_UNUSED(DPosX);
    Q_UNUSED(DPosY);
    Q_UNUSED(DFontType);
    Q_UNUSED(DFontSize);
    Q_UNUSED(ScaleX);
    Q_UNUSED(ScaleY);
}

void Cls_Main::SetAgregaImagen() {}
void Cls_Main::setModificaImagen() {}
void Cls_Main::lImprimir() {}

void Cls_Main::InicializaArray() {
    members_.InicializaArray();
}

QObject* createClass(const QString& className) {
    if (className.compare(QLatin1String("Cls_Main"), Qt::CaseInsensitive) == 0)
        return new Cls_Main;
    if (className.compare(QLatin1String("Cls_PrinterUtilities"), Qt::CaseInsensitive) == 0)
        return new Cls_PrinterUtilities;
    if (className.compare(QLatin1String("Cls_PictureBoxUtilities"), Qt::CaseInsensitive) == 0)
        return new Cls_PictureBoxUtilities;
    return nullptr;
}

}  // namespace quillan2
