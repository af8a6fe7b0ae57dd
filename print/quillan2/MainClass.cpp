/*
 * Passes the published document calls on to one MainMembers object, which holds the edition and
 * reaches the state shared by the objects of that edition. The constructor prepares that state
 * before a caller can use the object, and the destructor clears it while the member object still
 * exists. In between, the methods hand over their arguments in order and keep nothing themselves,
 * so what one call adds is found by later calls through the shared state.
 */
#include "quillan2/MainClass.h"

namespace quillan2 {

MainClass::MainClass(Edition edition) : members_(edition) {
    // members_ already knows its edition here, which decides whose state is prepared. An exception
    // from this call leaves the constructor, and then the destructor, with its terminate(), does
    // not run.
    members_.initialize();
}

MainClass::~MainClass() {
    members_.terminate();
}

bool MainClass::SET_Printer(QString& PrinterName, QString& DErrorName, bool& DErrorOcurred,
                            const QVariant& PrinterPaperSize) {
    // The error arguments keep whatever values they came in with; nothing about the printer choice
    // is reported through them.
    Q_UNUSED(DErrorName);
    Q_UNUSED(DErrorOcurred);
    return members_.SET_Printer(PrinterName, PrinterPaperSize);
}

float MainClass::GET_AnchoTexto(QString& TextData, float& PosX, QString& DErrorName,
                                bool& DErrorOcurred) {
    // PosX goes on by value, so measuring cannot move the caller's position.
    return members_.GET_AnchoTexto(TextData, PosX, DErrorName, DErrorOcurred);
}

void MainClass::GET_MostrarTexto(qint16 Indice, QString& DTexto, QString& DPosX, QString& DPosY,
                                 QString& DFontType, QString& DFontSize, QString& DErrorName,
                                 bool& DErrorOcurred) {
    // The five text arguments are written on a failed read too, so look at DErrorOcurred before
    // using them.
    members_.GET_MostrarTexto(Indice, DTexto, DPosX, DPosY, DFontType, DFontSize, DErrorName,
                              DErrorOcurred);
}

void MainClass::SET_AgregarImagen(QString& DImage, QString& DPosX, QString& DPosY, QString& DPosX1,
                                  QString& DPosY1, QString& DErrorName, bool& DErrorOcurred) {
    members_.SET_AgregarImagen(DImage, DPosX, DPosY, DPosX1, DPosY1, DErrorName, DErrorOcurred);
}

void MainClass::GET_MostrarImagen(qint16 Indice, QString& DImage, QString& DPosX, QString& DPosY,
                                  QString& DPosX1, QString& DPosY1, QString& DErrorName,
                                  bool& DErrorOcurred) {
    members_.GET_MostrarImagen(Indice, DImage, DPosX, DPosY, DPosX1, DPosY1, DErrorName,
                               DErrorOcurred);
}

void MainClass::SET_ModificarTexto(qint16 Indice, QString& DTexto, QString& DPosX, QString& DPosY,
                                   QString& DFontType, QString& DFontSize, QString& DErrorName,
                                   bool& DErrorOcurred) {
    members_.SET_ModificarTexto(Indice, DTexto, DPosX, DPosY, DFontType, DFontSize, DErrorName,
                                DErrorOcurred);
}

void MainClass::SET_ModificarImagen(qint16 Indice, QString& DImage, QString& DPosX, QString& DPosY,
                                    QString& DPosX1, QString& DPosY1, QString& DErrorName,
                                    bool& DErrorOcurred) {
    members_.SET_ModificarImagen(Indice, DImage, DPosX, DPosY, DPosX1, DPosY1, DErrorName,
                                 DErrorOcurred);
}

void MainClass::SET_AreaImpresion(double& SetAreaImpresionX, double& SetAreaImpresionY,
                                  QString& DErrorName, bool& DErrorOcurred) {
    members_.SET_AreaImpresion(SetAreaImpresionX, SetAreaImpresionY, DErrorName, DErrorOcurred);
}

void MainClass::SET_AreaImprimibleMM(double& CoordX, double& CoordY, double& CoordZ,
                                     QString& DErrorName, bool& DErrorOcurred) {
    Q_UNUSED(CoordX);
    Q_UNUSED(CoordY);
    Q_UNUSED(CoordZ);
    Q_UNUSED(DErrorName);
    Q_UNUSED(DErrorOcurred);
    // The coordinates go no further than this call, and the stored printable area stays as it was.
    members_.SET_AreaImprimibleMM();
}

void MainClass::OLDImprimir2(QString& UsoImpresora, QString& DErrorName, bool& DErrorOcurred,
                             const QVariant& Pagina) {
    Q_UNUSED(Pagina);
    // Pagina has no influence on what is printed.
    members_.OLDImprimir2(UsoImpresora, DErrorName, DErrorOcurred);
}

void MainClass::setDataStruct(QString& DTexto, QString& DPosX, QString& DPosY, QString& DFontType,
                              QString& DFontSize, double& ScaleX, double& ScaleY) {
    Q_UNUSED(DTexto);
    Q_UNUSED(DPosX);
    Q_UNUSED(DPosY);
    Q_UNUSED(DFontType);
    Q_UNUSED(DFontSize);
    Q_UNUSED(ScaleX);
    Q_UNUSED(ScaleY);
}

void MainClass::SetAgregaImagen() {}
void MainClass::setModificaImagen() {}
void MainClass::lImprimir() {}

void MainClass::InicializaArray() {
    // Empties the document without ending the object: the printable area, the calling program and
    // the paper type remain for the next document.
    members_.InicializaArray();
}

}  // namespace quillan2
