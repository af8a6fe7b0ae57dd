#pragma once

#include <QString>

// The certificate is plain text in Columnas character columns: each paragraph is cut at
// spaces into lines of at most that width and every line but the last is justified to it;
// the mode word says what becomes of the last one. Only the space character separates
// words; tabs and line ends are ordinary characters.
namespace mineria {

// Appends the lines of `text` to TextoCertificado, cut at `width` characters. Mode "NOJUS":
// the last line as it is; "CCP": filled with dots up to Columnas, then justified; any other
// mode: justified. A width below 1 appends nothing.
void AgregarParrafo(const QString& text, qint32 width, const QString& mode);
// Appends the piece of `window` up to its last space (the whole window when it has none),
// justified, and answers the characters it consumed.
qint32 CortarEnUltimoEspacio(const QString& window);
void AgregarLinea(const QString& line, bool justify);
// Trimmed of spaces at both ends, then each gap doubled from left to right, again and again,
// until the line has Columnas characters. A line without a space stays as it is.
QString JustificarLinea(const QString& line);
QString CompletarConPuntos(const QString& line);

}  // namespace mineria
