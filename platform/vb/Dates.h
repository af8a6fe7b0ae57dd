#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

#include "PlatformExport.h"

// VB's date functions. Dates with a time are QDateTime in local time; typed dates are read day
// first (dd/mm/yyyy, d/m/yy, 05-DIC-2024), as the system's windows show them.
namespace COMEX_PLATFORM_EXPORT vb {

// A year as VB reads it: 0-29 are 2000-2029, 30-99 are 1930-1999, others stay as they are.
int fullYear(int year);

// The date of year, month and day with VB's carry-over: month 13 is January of the next year,
// month 0 December of the previous one, day 0 the last day of the previous month, day 32 of
// January the 1st of February. Two-digit years follow fullYear. Raises 5 (Invalid procedure
// call or argument) when the result falls outside the years 100 to 9999.
QDate DateSerial(int year, int month, int day);

// Reads a typed date and/or time: day, month and year separated by "/", "-", "." or blanks,
// the month in figures or by name (Spanish or English, full or abbreviated, any case), a year
// of 1-2 digits (fullYear) or 3-4 digits, or year first when it has 4 digits (2024-12-05);
// day and month alone take the current year; an optional time "h:mm[:ss]" [AM/PM], alone or
// after the date. nullopt when the text is no such date or names an impossible day (31/02).
std::optional<QDateTime> parseDate(const QString& text);

// True for date values and for texts parseDate reads; false for Null, Empty and numbers.
bool IsDate(const QVariant& value);

// The date of a value: date values as they are, texts through parseDate, numbers as serial
// dates (days since 30/12/1899, the fraction being the time), Empty as 30/12/1899. Raises 13
// (Type mismatch) for anything else and 94 (Invalid use of Null) for Null.
QDateTime CDate(const QVariant& value);

int Day(const QVariant& value);
int Month(const QVariant& value);
int Year(const QVariant& value);
int Hour(const QVariant& value);
int Minute(const QVariant& value);
int Second(const QVariant& value);

// The current moment to the second (VB's Now) and today's date (VB's Date).
QDateTime Now();
QDate Date();

// Serial dates: days since 30/12/1899, the time as the fraction of a day. Before that day
// the whole part counts back and the fraction still counts forward from midnight (-1.25 is
// 29/12/1899 06:00), as VB does.
double toSerial(const QDateTime& value);
QDateTime fromSerial(double serial);

// The short date: dd/mm/yyyy, followed by " hh:mm:ss" when the time is not midnight; a
// time alone when the date is 30/12/1899 (serial 0), as VB shows dates in text.
QString dateText(const QDateTime& value);

// Spanish month and day names as the system's Spanish locale gives them: "ene" .. "dic",
// "enero" .. "diciembre" (month 1-12); "dom" .. "sáb", "domingo" .. "sábado" (Qt's day of
// week 1 = Monday .. 7 = Sunday).
QString monthAbbreviation(int month);
QString monthName(int month);
QString dayAbbreviation(int dayOfWeek);
QString dayName(int dayOfWeek);

}  // namespace vb
