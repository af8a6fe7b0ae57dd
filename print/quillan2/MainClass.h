#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include "quillan2/MainMembers.h"

namespace quillan2 {

// The members both builds' document classes publish with the same signature, declared once.
// Each build's Cls_Main derives from this and adds the members it has on its own or whose
// parameters differ. Arguments are by reference unless they are by value in the signature;
// DErrorName and DErrorOcurred receive each member's status. Creating or releasing an object
// empties the library's one document.
class MainClass : public QObject {
    Q_OBJECT
public:
    ~MainClass() override;

    Q_INVOKABLE bool SET_Printer(QString& PrinterName, QString& DErrorName, bool& DErrorOcurred,
                                 const QVariant& PrinterPaperSize = QVariant());
    Q_INVOKABLE float GET_AnchoTexto(QString& TextData, float& PosX, QString& DErrorName,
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
    Q_INVOKABLE void setDataStruct(QString& DTexto, QString& DPosX, QString& DPosY,
                                   QString& DFontType, QString& DFontSize, double& ScaleX,
                                   double& ScaleY);
    Q_INVOKABLE void SetAgregaImagen();
    Q_INVOKABLE void setModificaImagen();
    Q_INVOKABLE void lImprimir();
    Q_INVOKABLE void InicializaArray();

protected:
    explicit MainClass(Edition edition);

    MainMembers& members() { return members_; }

private:
    MainMembers members_;
};

}  // namespace quillan2
