#include "registration/Frm_Main.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "registration/Registrador.h"
#include "ui/Fonts.h"
#include "ui/MsgBox.h"
#include "ui/Twips.h"
#include "vb/VbError.h"

namespace {

QLabel* rotulo(QWidget* parent, const QString& text, int left, int top) {
    auto* label = new QLabel(text, parent);
    label->setFont(ui::vbFont(QStringLiteral("Tahoma"), 8.25, true));
    label->adjustSize();
    label->move(ui::twipsToPx(left), ui::twipsToPx(top));
    return label;
}

QPushButton* boton(QWidget* parent, const QString& name, const QString& text, int top) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    ui::setGeometryTwips(button, 180, top, 5235, 915);
    return button;
}

const QString kSource = QStringLiteral("Pellimore");

}  // namespace

int Frm_Main::Ejecutar() {
    Frm_Main& w = ui::defaultInstance<Frm_Main>();
    QObject::connect(&w, &ui::Form::Unloaded, qApp, &QCoreApplication::quit);
    w.Show(ui::vbModeless);
    return QApplication::exec();
}

Frm_Main::Frm_Main() {
    setObjectName(QStringLiteral("Frm_Main"));
    setCaption(QStringLiteral("Pellimore"));
    setBorderStyle(FixedDialog);
    setMinMaxButtons(false, false);
    setShowInTaskbar(false);
    setStartUpPosition(CenterScreen);
    setClientSizeTwips(5610, 5175);

    rotulo(this, QStringLiteral("Commonlib Path"), 210, 180);
    Txt_CLPath = new QLineEdit(this);
    Txt_CLPath->setObjectName(QStringLiteral("Txt_CLPath"));
    ui::setGeometryTwips(Txt_CLPath, 180, 540, 5235, 375);
    Cmd_BackAndUnReg = boton(this, QStringLiteral("Cmd_BackAndUnReg"),
                             QStringLiteral("Backup y Desregistrar"), 1080);
    Cmd_Reg = boton(this, QStringLiteral("Cmd_Reg"), QStringLiteral("Registrar"), 2340);
    rotulo(this, QStringLiteral("Log View"), 180, 3525);
    Lst_Log = new QListWidget(this);
    Lst_Log->setObjectName(QStringLiteral("Lst_Log"));
    ui::setGeometryTwips(Lst_Log, 165, 3825, 5250, 1230);
    setTabOrder(Cmd_BackAndUnReg, Cmd_Reg);
    setTabOrder(Cmd_Reg, Txt_CLPath);
    setTabOrder(Txt_CLPath, Lst_Log);

    connect(Cmd_Reg, &QPushButton::clicked, this, [this] { Cmd_Reg_Click(); });
    connect(Cmd_BackAndUnReg, &QPushButton::clicked, this, [this] { Cmd_BackAndUnReg_Click(); });
}

bool Frm_Main::faltaCarpeta() {
    if (!Txt_CLPath->text().isEmpty())
        return false;
    ui::MsgBox(QStringLiteral("Falta el path del CommonLib"), ui::vbCritical | ui::vbOKOnly);
    return true;
}

void Frm_Main::Cmd_Reg_Click() {
    if (!faltaCarpeta())
        RegistrarCarpeta();
}

void Frm_Main::Cmd_BackAndUnReg_Click() {
    if (!faltaCarpeta())
        RespaldarCarpeta();
}

void Frm_Main::AgregarLog(const QString& texto) {
    Lst_Log->addItem(QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) +
                     QStringLiteral(" | ") + texto);
    Lst_Log->scrollToBottom();
}

QStringList Frm_Main::ComponentesDeLaCarpeta() {
    carpeta_ = Txt_CLPath->text();
    if (!QDir(carpeta_).exists())
        throw vb::Error::standard(vb::kPathNotFound, kSource);
    const QStringList files = registro::archivosDeComponentes(carpeta_);
    if (files.isEmpty())
        AgregarLog(QStringLiteral("No hay DLLs en ") + carpeta_);
    return files;
}

bool Frm_Main::Registrar(const QString& name, bool desregistrar) {
    const registro::Resultado r =
        registro::ejecutarRegistrador(carpeta_ + QLatin1Char('/') + name, desregistrar);
    AgregarLog((desregistrar ? QStringLiteral("Unregister ") : QStringLiteral("Registering ")) +
               name);
    if (!r.ok)
        AgregarLog((desregistrar ? QStringLiteral("Error desregistrando ")
                                 : QStringLiteral("Error registrando ")) +
                   name + QStringLiteral(": ") + r.error);
    QCoreApplication::processEvents();
    return r.ok;
}

void Frm_Main::RegistrarCarpeta() {
    try {
        const QStringList files = ComponentesDeLaCarpeta();
        if (files.isEmpty())
            return;
        for (const QString& name : files)
            Registrar(name, false);
    } catch (const vb::Error& e) {
        AgregarLog(QStringLiteral("%1 %2 %3").arg(e.description()).arg(e.number()).arg(e.source()));
    }
}

void Frm_Main::RespaldarCarpeta() {
    try {
        const QStringList files = ComponentesDeLaCarpeta();
        if (files.isEmpty())
            return;
        const QString respaldo = carpeta_ + QStringLiteral("/bckCommonLib");
        if (QFileInfo::exists(respaldo))
            throw vb::Error::standard(vb::kFileAlreadyExists, kSource);
        if (!QDir().mkdir(respaldo))
            throw vb::Error::standard(vb::kPathFileAccessError, kSource);
        QStringList desregistrados;
        for (const QString& name : files) {
            if (Registrar(name, true))
                desregistrados << name;
        }
        for (const QString& name : files) {
            const QString copia = respaldo + QLatin1Char('/') + name;
            QFile::remove(copia);
            if (!QFile::copy(carpeta_ + QLatin1Char('/') + name, copia))
                throw vb::Error::standard(vb::kPathFileAccessError, kSource);
        }
        // A file stays in the folder unless its registration is gone: deleting a registered
        // component would leave its identifiers pointing at nothing.
        for (const QString& name : std::as_const(desregistrados)) {
            if (!QFile::remove(carpeta_ + QLatin1Char('/') + name))
                throw vb::Error::standard(vb::kPermissionDenied, kSource);
        }
    } catch (const vb::Error& e) {
        AgregarLog(QStringLiteral("%1 %2 %3").arg(e.description()).arg(e.number()).arg(e.source()));
    }
}
