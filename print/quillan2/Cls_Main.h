#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include "quillan2/MainClass.h"

namespace quillan2 {

// The print document of the library ("Quillan2.Cls_Main"): pages of pictures and texts at
// millimetre positions, printed page by page on the printer and paper chosen for the calling
// program. Every object of the process works on the one document of the library; creating or
// releasing an object empties it. The members shared with the older build are MainClass's.
class Cls_Main : public MainClass {
    Q_OBJECT
public:
    Cls_Main();

    Q_INVOKABLE QString GetVersion();
    Q_INVOKABLE void SET_NewPage();
    Q_INVOKABLE void SET_Printer_INI(QString& sPrograma);
    Q_INVOKABLE void SET_AgregoTexto(QString& DTexto, QString& DPosX, QString& DPosY,
                                     QString& DFontType, QString& DFontSize,
                                     QString& DFontOrientation, QString& DErrorName,
                                     bool& DErrorOcurred, const QVariant& LimX = QVariant(),
                                     const QVariant& LimY = QVariant(),
                                     const QVariant& VSpace = QVariant());
    Q_INVOKABLE void ImprimirINICFGPROG(QString& sAppName, bool& SAMEPAPERSIZE);
    Q_INVOKABLE void Imprimir(QString& UsoImpresora, QString& DErrorName, bool& DErrorOcurred,
                              const QVariant& Pagina = QVariant(),
                              const QVariant& SAMEPAPERSIZE = QVariant());
    // Whether the last print sent its job. ImprimirINICFGPROG gives nothing back, and its
    // failures are told in the library's own boxes: a caller asks this before telling the
    // clerk that the job went to the printer.
    Q_INVOKABLE bool TrabajoEnviado();
};

// The library's public class without members, which cannot be created.
class Cls_Common : public QObject {
    Q_OBJECT
};

// Creates the class a "Quillan2.<name>" identifier names; nullptr for any other name (and for
// Cls_Common, which cannot be created).
QObject* createClass(const QString& className);

}  // namespace quillan2
