#pragma once

#include <QString>
#include <QStringList>

// The forms-fix utility: registers every component of the suite's component folder without
// asking, then confirms in a box that closes by itself.
namespace Vantrel {

struct Corrida {
    int archivos = 0;      // component files found
    QStringList fallidos;  // "file: reason" for each registration that failed
};

// Registers every component file of `carpeta`, waiting for each run of the tool. With no
// file there it registers nothing and shows nothing. When every registration succeeded it
// shows the self-closing confirmation; otherwise it lists the failures in a box.
Corrida RegistrarCommonlib(const QString& carpeta);

// Shows a message box with the text, a line telling it closes in `segundos` seconds, the
// caption and the style, and closes it (as its OK button does) when the time is up.
void MensajeTemporal(int segundos, const QString& texto, const QString& caption, int estilo);

}  // namespace Vantrel
