#pragma once

#include <QString>

namespace quillan2 {

struct LibraryState;

// The library's printer and paper settings, Quillan2Cfg.ini: per calling program the printer
// and paper type chosen last (keys PRINTER and PAPER of the program's section), and per
// printer the Windows paper-size number of each paper type (keys CARTA, A4 and OFICIO of the
// printer's section, the number between the first and second "#" of the value; written by
// the outside printer configuration utility). Read and written through the library's INI
// reader, an object of the outside INI library.
namespace printer_settings {

// The paper type names, indexed by TipoPapel (1 CARTA, 2 A4, 3 OFICIO; "" otherwise).
QString paperTypeName(int tipoPapel);

// The folder of the print settings: the programs folder named by the per-user setting
// VELTROSA/GENERAL/PATHPRGS when it is set, else the suite's programs folder; then "Quillan".
QString settingsFolder();
QString settingsFile();

// The paper-size number of `paperType` on the printer `deviceName`, as text: "" when the
// printer has no entry for it (after a warning box); "#ERROR PRINTER NOT DETECTED#" when no
// printer is installed. An empty device name with printers installed makes the first one the
// library's printer, puts its name into `deviceName` and gives "". An entry with fewer than two
// "#" raises error 5.
QString ObtenerTamanoPapel(LibraryState& state, QString& deviceName, const QString& paperType);

// The program's stored printer and paper type; both must come in empty. Failures are shown in
// boxes of its own.
void GetPrinterINICFG(LibraryState& state, const QString& program, QString& printer,
                      QString& paper);

// Stores the program's printer and paper type. Failures are shown in boxes of its own.
void SetPrinterINICFGPROG(LibraryState& state, const QString& program, const QString& printer,
                          const QString& paperType);

}  // namespace printer_settings

}  // namespace quillan2
