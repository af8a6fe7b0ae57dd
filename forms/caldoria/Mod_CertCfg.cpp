/*
 * Reads a model's print settings from an INI file into one shared ConfCalibrado. The file is
 * reached through an automation object that ini() creates once and through paths built from the
 * module's base folder. CargaConfCalibradoGlobal overwrites the shared settings, so they describe
 * the model loaded last.
 */
#include "caldoria/Mod_CertCfg.h"

#include "automation/CreateObject.h"
#include "caldoria/Mod_Main.h"
#include "ui/MsgBox.h"
#include "vb/Conversions.h"
#include "vb/VbError.h"

namespace caldoria {

using automation::Arg;
using automation::Object;

ConfCalibrado& ConfCalibradoGlobal() {
    static ConfCalibrado settings;
    return settings;
}

// Created on first use and kept. If the creation throws, object is still nothing and the next call
// tries again.
const Object& ini() {
    static Object object;
    if (object.isNothing())
        object = automation::CreateObject(QStringLiteral("Kettrin.clINI"));
    return object;
}

QString archivoCeoFrm() {
    return module().gDBCorvane + QStringLiteral("\\Cfg\\CeoFrm.ini");
}

QString archivoTemplates() {
    return module().gDBCorvane + QStringLiteral("\\Cfg\\TemplatesCeo.ini");
}

// An empty code stands for the first model, and case does not matter: ceo2 gives CEO2.
QString seccionModelo(const QString& codigo) {
    return codigo.isEmpty() ? QStringLiteral("CEO1") : codigo.toUpper();
}

// Errors are shown here and not passed on, so the caller cannot tell; fields read before the error
// keep their new values.
void CargaConfCalibradoGlobal(const QString& codigo) {
    ConfCalibrado& c = ConfCalibradoGlobal();
    try {
        const QString section = seccionModelo(codigo);
        auto read = [&section](const char* key) {
            const QString text = ini()
                                     .call(QStringLiteral("LeerINI"),
                                           {section, QString::fromLatin1(key), archivoCeoFrm()})
                                     .toString();
            return module().gFormato.call(QStringLiteral("EsNumero"), {Arg(text)}).toDouble();
        };
        c.XOffset = qint16(vb::CInt(read("XOffset")));
        c.YOffset = qint16(vb::CInt(read("YOffset")));
        c.LineasxPag = vb::CLng(read("LineasxPag"));
        c.AnchoDesc = vb::CLng(read("AnchoDesc"));
        // A zero line count or width is replaced by a default, while a zero offset is a valid
        // setting and stays.
        if (c.LineasxPag == 0)
            c.LineasxPag = 18;
        if (c.AnchoDesc == 0)
            c.AnchoDesc = 32;
    } catch (const vb::Error& e) {
        ui::MsgBox(e.description() + QStringLiteral("\r\n\r\n") + QString::number(e.number()) +
                       QStringLiteral(" - seccion[Caldoria.Mod_CertCfg.CargaConfCalibradoGlobal]"),
                   ui::vbCritical);
    }
}

}  // namespace caldoria
