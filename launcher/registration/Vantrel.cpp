#include "registration/Vantrel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "registration/Registrador.h"
#include "ui/MsgBox.h"

namespace Vantrel {

namespace {

const QString kCaption = QStringLiteral("Vantrel");

// The box of that caption, if it is up, is closed the way its OK button closes it.
void CerrarMensaje(const QString& caption) {
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (box && box->isVisible() && box->windowTitle() == caption) {
            if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                ok->click();
            else
                box->accept();
            return;
        }
    }
}

}  // namespace

void MensajeTemporal(int segundos, const QString& texto, const QString& caption, int estilo) {
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [caption] { CerrarMensaje(caption); });
    timer.start(segundos * 1000);
    ui::MsgBox(texto + QStringLiteral("\r\nEl mensaje se cerrara en ") + QString::number(segundos) +
                   QStringLiteral(" segundos"),
               estilo, caption);
}

Corrida RegistrarCommonlib(const QString& carpeta) {
    Corrida corrida;
    const QStringList files = registro::archivosDeComponentes(carpeta);
    corrida.archivos = static_cast<int>(files.size());
    if (files.isEmpty())
        return corrida;
    for (const QString& name : files) {
        const registro::Resultado r =
            registro::ejecutarRegistrador(carpeta + QLatin1Char('/') + name);
        if (!r.ok)
            corrida.fallidos << name + QStringLiteral(": ") + r.error;
    }
    if (corrida.fallidos.isEmpty()) {
        MensajeTemporal(2, QStringLiteral("Las librerias se han registrado satisfactoriamente"),
                        kCaption, ui::vbQuestion | ui::vbOKOnly);
    } else {
        ui::MsgBox(QStringLiteral("No se pudieron registrar las siguientes librerias:\r\n") +
                       corrida.fallidos.join(QStringLiteral("\r\n")),
                   ui::vbCritical | ui::vbOKOnly, kCaption);
    }
    return corrida;
}

}  // namespace Vantrel
