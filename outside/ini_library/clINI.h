#pragma once

#include <QObject>
#include <QString>

// Reads and writes single values of INI files for the suite's components, which create it
// as "Kettrin.clINI" and call it by member name. Files are the suite's INI files, read and
// written through its one INI engine, so values written here are what every other reader of
// the same file sees.
//
// Values are text and come back exactly as written. A value the INI format cannot hold on one
// line (a template text with line breaks) is stored escaped behind a marker, and given back
// as it was written.
class clINI : public QObject {
    Q_OBJECT

public:
    explicit clINI(QObject* parent = nullptr);

    // The value under `clave` of `seccion` in `archivo` (names compared without regard to
    // case); the empty text when the file, the section or the key is missing.
    Q_INVOKABLE QString LeerINI(const QString& seccion, const QString& clave,
                                const QString& archivo) const;

    // Stores `valor` under `clave` of `seccion`, creating the file, the section and the key as
    // needed and replacing an earlier value. Raises 5 for a section or key name a line of the
    // file cannot hold, 52 for an empty file name, 76 when the file's folder does not exist
    // and 75 when the file cannot be written; the source is "Kettrin.clINI".
    Q_INVOKABLE void GuardarINI(const QString& seccion, const QString& clave, const QString& valor,
                                const QString& archivo) const;

    // The form a value takes in the file, and back.
    static QString encodeValue(const QString& value);
    static QString decodeValue(const QString& stored);
};
