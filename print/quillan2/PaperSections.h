#pragma once

#include <QString>
#include <QStringList>

// Where the print library keeps its settings, and the paper sections a printer needs before
// anything can be printed on it. The outside printer configuration utility that wrote those
// sections on Windows is not delivered, so the suite writes them itself: the first start for
// every printer the system has, and the library for a printer added later, when it is first
// chosen. A section that exists is never touched: a clerk's own paper numbers stay.
namespace quillan2::papers {

// The folder of the print settings: the programs folder named by the per-user setting
// VELTROSA/GENERAL/PATHPRGS when it is set, else the suite's programs folder; then "Quillan".
QString settingsFolder();
// "Quillan2Cfg.ini" in that folder.
QString settingsFile();

// Gives the printer `device` its section (CARTA, A4 and OFICIO with the Windows paper sizes
// of letter, A4 and legal) when the settings file has no section of that name. True when the
// section is in place afterwards; false when the file could not be written.
bool addPrinterSection(const QString& device);

// addPrinterSection for every printer of the system and the PDF printer; the files that
// could not be written, each named once.
QStringList addEveryPrinter();

}  // namespace quillan2::papers
