#pragma once

#include <QDate>
#include <QString>
#include <QStyle>
#include <QVariant>

class QToolButton;

class QWidget;

namespace brovel {

// The date as dd/mm/yyyy with the system's date separator; 01/01/1900 comes out as such.
QString formatDateDMY(const QDate& date);
// What a clerk typed into a date box, as dd/mm/yyyy, or empty text when it is no date: "-" and
// "/" are dropped, then two digits of day, two of month and the rest as the year, with VB's
// carry-over (32/01 is 01/02) and two-digit-year window. Never fails.
QString parseTypedDate(const QString& typed);
// A value read from the database, or its default when Null (01/01/1900 for dates).
QVariant nullToDefault(const QVariant& value, const QVariant& defaultValue, bool isDate);
void selectAllText(QWidget* box);
// The back colour of a box from the colours the component was shown with.
void paintFocus(QWidget* box, bool hasFocus);
// Enter (13) is swallowed and becomes a Tab to the active window; other keys pass.
void enterAsTab(int& keyAscii);
// A key of an INI file, cut to 999 characters; the default when it is missing.
QString readIniValue(const QString& file, const QString& section, const QString& key,
                     const QString& defaultValue);

// Loads the stored request and prints it; tells its own failures.
void printRequestById(qint32 id);

// A flat picture button of the windows' banners and item bars: a standard icon of `iconSize`
// pixels with its tooltip; `takesFocus` false leaves it to the mouse alone, with a hand pointer.
QToolButton* pictureButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon,
                           const QString& tip, int iconSize, bool takesFocus);

}  // namespace brovel
