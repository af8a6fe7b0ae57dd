#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include "quillan2/MainClass.h"

namespace quillan {

// The print document of the older build ("Quillan.Cls_Main"), which two components still
// create: one page, printed on the current printer as it stands, with no printer and paper
// settings. Its members are those of the current build that it has, with the older defaults
// (Letter paper; text items without limits).
class Cls_Main : public quillan2::MainClass {
    Q_OBJECT
public:
    Cls_Main();

    Q_INVOKABLE void SET_AgregoTexto(QString& DTexto, QString& DPosX, QString& DPosY,
                                     QString& DFontType, QString& DFontSize,
                                     QString& DFontOrientation, QString& DErrorName,
                                     bool& DErrorOcurred);
    Q_INVOKABLE void Imprimir(QString& UsoImpresora, QString& DErrorName, bool& DErrorOcurred,
                              const QVariant& Pagina = QVariant());
};

// Creates the class a "Quillan.<name>" identifier names (the text-layout classes are the
// current build's); nullptr for any other name.
QObject* createClass(const QString& className);

}  // namespace quillan
