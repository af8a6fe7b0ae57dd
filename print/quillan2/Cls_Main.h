#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include "quillan2/MainMembers.h"

namespace quillan2 {

// The print document of the library ("Quillan2.Cls_Main"): pages of pictures and texts at
// millimetre positions, printed page by page on the printer and paper chosen for the calling
// program. Every object of the process works on the one document of the library; creating or
// releasing an object empties it. Arguments are by reference unless they are by value in the
// signature; DErrorName and DErrorOcurred receive each member's status.
class Cls_Main : public QObject {
    Q_OBJECT
public:
    Cls_Main();
    ~Cls_Main() override;

    Q_INVOKABLE QString GetVersion();
    Q_INVOKABLE void SET_NewPage();
    Q_INVOKABLE void SET_Printer_INI(QString& sPrograma);
    Q_INVOKABLE bool SET_Printer(QString& PrinterName, QString& DErrorName, bool& DErrorOcurred,
                                 const QVariant& PrinterPaperSize = QVariant());
    Q_INVOKABLE float GET_AnchoTexto(QString& TextData, float& PosX, QString& DErrorName,
                                     bool& DErrorOcurred);
    Q_INVOKABLE void SET_AgregoTexto(QString& DTexto, QString& DPosX, QString& DPosY,
                                     QString& DFontType, QString& DFontSize,
                                     QString& DFontOrientation, QString& DErrorName,
                                     bool& DErrorOcurred, const QVariant& LimX = QVariant(),
                                     const QVariant& LimY = QVariant(),
                                     const QVariant& VSpace = QVariant());
    Q_INVOKABLE void GET_MostrarTexto(qint16 Indice, QString& DTexto, QString& DPosX,
                                      QString& DPosY, QString& DFontType, QString& DFontSize,
                                      QString& DErrorName, bool& DErrorOcurred);
    Q_INVOKABLE void SET_AgregarImagen(QString& DImage, QString& DPosX, QString& DPosY,
                                       QString& DPosX1, QString& DPosY1, QString& DErrorName,
                                       bool& DErrorOcurred);
    Q_INVOKABLE void GET_MostrarImagen(qint16 Indice, QString& DImage, QString& DPosX,
                                       QString& DPosY, QString& DPosX1, QString& DPosY1,
                                       QString& DErrorName, bool& DErrorOcurred);
    Q_INVOKABLE void SET_ModificarTexto(qint16 Indice, QString& DTexto, QString& DPosX,
                                        QString& DPosY, QString& DFontType, QString& DFontSize,
                                        QString& DErrorName, bool& DErrorOcurred);
    Q_INVOKABLE void SET_ModificarImagen(qint16 Indice, QString& DImage, QString& DPosX,
                                         QString& DPosY, QString& DPosX1, QString& DPosY1,
                                         QString& DErrorName, bool& DErrorOcurred);
    Q_INVOKABLE void SET_AreaImpresion(double& SetAreaImpresionX, double& SetAreaImpresionY,
                                       QString& DErrorName, bool& DErrorOcurred);
    Q_INVOKABLE void SET_AreaImprimibleMM(double& CoordX, double& CoordY, double& CoordZ,
                                          QString& DErrorName, bool& DErrorOcurred);
    Q_INVOKABLE void OLDImprimir2(QString& UsoImpresora, QString& DErrorName, bool& DErrorOcurred,
                                  const QVariant& Pagina = QVariant());
    Q_INVOKABLE void ImprimirINICFGPROG(QString& sAppName, bool& SAMEPAPERSIZE);
    Q_INVOKABLE void Imprimir(QString& UsoImpresora, QString& DErrorName, bool& DErrorOcurred,
                              const QVariant& Pagina = QVariant(),
                              const QVariant& SAMEPAPERSIZE = QVariant());
    Q_INVOKABLE void setDataStruct(QString& DTexto, QString& DPosX, QString& DPosY,
                                   QString& DFontType, QString& DFontSize, double& ScaleX,
                                   double& ScaleY);
    Q_INVOKABLE void SetAgregaImagen();
    Q_INVOKABLE void setModificaImagen();
    Q_INVOKABLE void lImprimir();
    Q_INVOKABLE void InicializaArray();

private:
    MainMembers members_{Edition::Current};
};

// The library's public class without members, which cannot be created.
class Cls_Common : public QObject {
    Q_OBJECT
};

// Creates the class a "Quillan2.<name>" identifier names; nullptr for any other name (and for
// Cls_Common, which cannot be created).
QObject* createClass(const QString& className);

}  // namespace quillan2
