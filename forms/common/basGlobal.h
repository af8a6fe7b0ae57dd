#pragma once

#include <QString>
#include <QVariant>

// The INI and number helpers the value declarations wrote once and the deposit slip and
// SENASA forms carry: one INI key read or written, a value turned into text or a number, a
// number right-aligned in a field, and the host product's folder.
//
// The number helpers work on a value passed in and out: where a helper rewrites its argument
// (a text that is no number becomes "0"), the caller's variable holds the rewritten value.
// A value that cannot become text or a number is told in a box (critical icon, the error
// number, " - ", the description, two line breaks and "Sección [MendrixDLL.basGlobal.<name>]")
// and gives "" or 0.
namespace forms {

// The value of `key` (looked up in lower case) in `section` of `file`: "" when the file, the
// section or the key is missing; at most 749 characters. Names compare without regard to case.
QString gf_LeerINI(const QString& section, const QString& key, const QString& file);

// Writes `value` under `key` (in upper case) in `section` of `file`, creating what is missing.
// False when the file could not be written (its folder missing or read-only, the value holding
// a line break): the carriers that never looked may ignore it.
bool gf_GrabarINI(const QString& section, const QString& key, const QString& value,
                  const QString& file);

// Null gives ""; any other value its text without blanks around it. The argument is rewritten.
QString gf_NULLex(QVariant& value);

// A value that is not a number in the locale becomes "0" (in the argument too); the number.
double gf_NUMEROex(QVariant& value);

// The number of a value written with "." or "," as its decimal mark, whatever the locale: a
// value that is not a number becomes "0"; every "." and "," becomes the decimal separator (the
// argument is rewritten so); with `decimals` above 0 the number is rounded to that many
// decimals through the mask "00.0..0". A text with both marks (a thousands mark and a decimal
// one) is no number after the rewrite: its box, and 0.
double gf_VALORex(QVariant& value, qint16 decimals);

// The decimal separator gf_VALORex writes: the locale's until a carrier sets another (the
// value declarations set the one their Mostrar settled).
QString gf_SeparadorDecimal();
void gf_SetSeparadorDecimal(const QString& separator);

// `text` right-aligned in a field of `width` characters (blanks in front); a longer text is
// cut to its first `width` characters.
QString gf_ALINEARex(const QString& text, int width);

// "CORVANE", "DEFAULT", "UBICACION": the host product's folder, ending with "\" as the host
// writes it. Empty: the box "Error, No se ha podido establecer la ruta de acceso al programa"
// first.
QString gf_Ubicacion();

}  // namespace forms
