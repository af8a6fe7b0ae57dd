#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include "quillan2/MainMembers.h"

namespace quillan {

// The print document of the older build ("Quillan.Cls_Main"), which two components still
// create: one page, printed on the current printer as it stands, with no printer and paper
// settings. Its members are those of the current build that it has, with the older defaults
// (Letter paper; text items without limits).
class Cls_Main : public QObject {
    Q_OBJECT
public:
    Cls_Main();
    ~Cls_Main() override;

    Q_INVOKABLE bool SET_Printer(QString& PrinterName, QString& DErrorName, bool& DErrorOcurred,
                                 const QVariant& PrinterPaperSize = QVariant());
    Q_INVOKABLE float GET_AnchoTexto(QString& TextData, float& PosX, QString& DErrorName,
                                     bool& DErrorOcurred);
    Q_INVOKABLE void SET_AgregoTexto(QString& DTexto, QString& DPosX, QString& DPosY,
                                     QString& DFontType, QString& DFontSize,
                                     QString& DFontOrientation, QString& DErrorName,
                                     bool& DErrorOcurred);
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
    Q_INVOKABLE void Imprimir(QString& UsoImpresora, QString& DErrorName, bool& DErrorOcurred,
                              const QVariant& Pagina = QVariant());
    Q_INVOKABLE void setDataStruct(QString& DTexto, QString& DPosX, QString& DPosY,
                                   QString& DFontType, QString& DFontSize, double& ScaleX,
                                   double& ScaleY);
    Q_INVOKABLE void SetAgregaImagen();
    Q_INVOKABLE void setModificaImagen();
    Q_INVOKABLE void lImprimir();
    Q_INVOKABLE void InicializaArray();

private:
    quillan2::MainMembers members_{quillan2::Edition::Older};
};

// Creates the class a "Quillan.<name>" identifier names (the text-layout classes are the
// current build's); nullptr for any other name.
QObject* createClass(const QString& className);

}  // namespace quillan
