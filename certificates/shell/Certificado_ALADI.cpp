/*
 * Describes an editor window as a filled-in Diseno, which the EditorBase constructor receives, and
 * adds two hidden labels of its own.
 */
#include "shell/Certificado_ALADI.h"

#include <QLabel>

#include "ui/Twips.h"

namespace {

shell::EditorBase::Diseno diseno() {
    shell::EditorBase::Diseno d;
    d.nombre = QStringLiteral("Certificado_ALADI");
    d.tablaCabecera = QStringLiteral("CERTIFICADOS");
    d.columnaCampo2 = QStringLiteral("CAMPO_2");
    d.pestanas = {QStringLiteral("&1. Encabezado"),
                  QStringLiteral("&2. Detalle de las Denominaciones"),
                  QStringLiteral("&3. Nomras de Origen")};
    d.botonImprimir = true;
    d.imprimeConF12 = true;
    d.listaNormas = true;
    d.encabezadoItems = false;
    d.cuadrosMultilinea = false;
    return d;
}

}  // namespace

// The design is built before the base class exists, so diseno() is a free function that uses
// nothing of the object.
Certificado_ALADI::Certificado_ALADI() : shell::EditorBase(diseno()) {
    Picture1 = new QLabel(QStringLiteral("ALADI"), this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    ui::setGeometryTwips(Picture1, 10035, 420, 1500, 300);
    Picture1->setVisible(false);
    Picture2 = new QLabel(QStringLiteral("Cámara de Comercio - ALADI"), this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    // Both labels start at the same point, so showing one calls for the other to stay hidden.
    ui::setGeometryTwips(Picture2, 10035, 420, 2200, 300);
    Picture2->setVisible(false);
}
