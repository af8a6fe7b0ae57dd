#pragma once

#include <QString>
#include <QVariant>

#include "quillan2/Document.h"

namespace quillan2 {

struct LibraryState;

// The members of the document class, written once for both builds of the library; each
// build's Cls_Main publishes the members it has and hands them on to these. Out-parameters
// are the callers' by-reference DErrorName and DErrorOcurred.
class MainMembers {
public:
    explicit MainMembers(Edition edition);

    LibraryState& state() const;

    // Creation and termination of a document object.
    void initialize();
    void terminate();

    void SET_NewPage();
    bool SET_Printer(const QString& printerName, const QVariant& paperSize);
    float GET_AnchoTexto(const QString& textData, float posX, QString& errorName,
                         bool& errorOccurred);
    void SET_AgregoTexto(QString& texto, const QString& posX, const QString& posY,
                         const QString& fontType, const QString& fontSize,
                         const QString& fontOrientation, QString& errorName, bool& errorOccurred,
                         const QVariant& limX = QVariant(), const QVariant& limY = QVariant(),
                         const QVariant& vSpace = QVariant());
    void GET_MostrarTexto(qint16 index, QString& texto, QString& posX, QString& posY,
                          QString& fontType, QString& fontSize, QString& errorName,
                          bool& errorOccurred);
    void SET_AgregarImagen(const QString& image, const QString& posX, const QString& posY,
                           const QString& posX1, const QString& posY1, QString& errorName,
                           bool& errorOccurred);
    void GET_MostrarImagen(qint16 index, QString& image, QString& posX, QString& posY,
                           QString& posX1, QString& posY1, QString& errorName, bool& errorOccurred);
    void SET_ModificarTexto(qint16 index, const QString& texto, const QString& posX,
                            const QString& posY, const QString& fontType, const QString& fontSize,
                            QString& errorName, bool& errorOccurred);
    void SET_ModificarImagen(qint16 index, const QString& image, const QString& posX,
                             const QString& posY, const QString& posX1, const QString& posY1,
                             QString& errorName, bool& errorOccurred);
    void SET_AreaImpresion(double width, double height, QString& errorName, bool& errorOccurred);
    void SET_AreaImprimibleMM();
    void OLDImprimir2(const QString& usoImpresora, QString& errorName, bool& errorOccurred);
    void ImprimirINICFGPROG(const QString& appName, bool samePaperSize);
    void Imprimir(QString& errorName, bool& errorOccurred, bool samePaperSize);
    void InicializaArray();
    // Whether the last print of this object sent its job: false after a cancelled dialog, a
    // paper size the printer lacks, or an error (each already told by the library's own box).
    bool jobSent() const { return jobSent_; }

private:
    // Prints the document (with the dialog first unless noDialog) and reports a failure into
    // the out-parameters when the caller gave them.
    void print(bool noDialog, const QString& member, QString* errorName, bool* errorOccurred);

    Edition edition_;
    bool jobSent_ = false;
};

// An optional argument: its text, or "" when the caller left it out.
QString optionalText(const QVariant& value);

}  // namespace quillan2
