/*
 * Forwards the older build's document calls to the shared members, built for Edition::Older, and
 * creates an object from its class name. A print here passes false for the wish to keep the paper
 * size.
 */
#include "quillan/Cls_Main.h"

#include "quillan2/Cls_Main.h"

namespace quillan {

Cls_Main::Cls_Main() : MainClass(quillan2::Edition::Older) {}

void Cls_Main::SET_AgregoTexto(QString& DTexto, QString& DPosX, QString& DPosY, QString& DFontType,
                               QString& DFontSize, QString& DFontOrientation, QString& DErrorName,
                               bool& DErrorOcurred) {
    members().SET_AgregoTexto(DTexto, DPosX, DPosY, DFontType, DFontSize, DFontOrientation,
                              DErrorName, DErrorOcurred);
}

void Cls_Main::Imprimir(QString& UsoImpresora, QString& DErrorName, bool& DErrorOcurred,
                        const QVariant& Pagina) {
    // Neither argument has any effect on the print.
    Q_UNUSED(UsoImpresora);
    Q_UNUSED(Pagina);
    members().Imprimir(DErrorName, DErrorOcurred, false);
}

QObject* createClass(const QString& className) {
    // This test has to come first: quillan2::createClass knows the same name and would return the
    // current build's class.
    if (className.compare(QLatin1String("Cls_Main"), Qt::CaseInsensitive) == 0)
        return new Cls_Main;
    // The text-layout classes are the same in both builds.
    return quillan2::createClass(className);
}

}  // namespace quillan
