/*
 * Small helpers for the component: date text in both directions, null defaults, box colours and
 * keys, INI reads, picture buttons and printing a request by its id. The date 01/01/1900 stands
 * for "no date": nullToDefault puts it in for a null date, and printRequestById turns it back into
 * empty text before printing. formatDateDMY itself still writes it out like another date. The box
 * colours are read from the shared settings each time paintFocus runs.
 */
#include "brovel/modFunciones.h"

#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QToolButton>

#include "brovel/clsABMBrovenza.h"
#include "brovel/clsMessageBox.h"
#include "brovel/modGlobal.h"
#include "brovel/modImprimir.h"
#include "ini/Ini.h"
#include "ui/SendKeys.h"
#include "ui/Twips.h"
#include "vb/Dates.h"
#include "vb/Locale.h"
#include "vb/VbError.h"

namespace brovel {

QString formatDateDMY(const QDate& date) {
    const QChar sep = vb::dateSeparator();
    auto two = [](int n) { return QString::number(n).rightJustified(2, u'0'); };
    // An invalid date has day, month and year 0, so it comes out as zeros: 00/00/0000 when the
    // separator is "/".
    return two(date.day()) + sep + two(date.month()) + sep +
           QString::number(date.year()).rightJustified(4, u'0');
}

QString parseTypedDate(const QString& typed) {
    QString text = typed;
    text.remove(u'-');
    text = text.trimmed();
    text.remove(u'/');
    text = text.trimmed();
    // Only bare digits are read: a sign, separator or exponent is no date a clerk typed.
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    // Six to eight digits pass this check and the next, so the year has two to four. "31042024"
    // gives day 31, month 4, year 2024, which DateSerial carries over to 01/05/2024.
    if (text.size() <= 5 || !digits.match(text).hasMatch())
        return QString();
    const QString yearPart = text.mid(4);
    if (yearPart.size() > 4)
        return QString();
    try {
        const QDate date =
            vb::DateSerial(yearPart.toInt(), text.mid(2, 2).toInt(), text.left(2).toInt());
        return formatDateDMY(date);
    } catch (const vb::Error&) {
        return QString();
    }
}

QVariant nullToDefault(const QVariant& value, const QVariant& defaultValue, bool isDate) {
    if (value.isValid() && !value.isNull())
        return value;
    // For dates the caller's defaultValue is ignored.
    return isDate ? QVariant(QDate(1900, 1, 1)) : defaultValue;
}

void selectAllText(QWidget* box) {
    // A box of another class, or a null pointer, is left alone, since both casts then give null.
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->selectAll();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
        plain->selectAll();
}

void paintFocus(QWidget* box, bool hasFocus) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, ui::vbColor(hasFocus ? settings().gColorOnFocus
                                                          : settings().gColorOnLostFocus));
    box->setPalette(palette);
}

void enterAsTab(int& keyAscii) {
    if (keyAscii != 13)
        return;
    keyAscii = 0;
    ui::sendKeys(QStringLiteral("{TAB}"), true);
}

QString readIniValue(const QString& file, const QString& section, const QString& key,
                     const QString& defaultValue) {
    return ini::readString(file, section, key, defaultValue, 1000);
}

// printRequest reports its own errors, so the catch here serves loading the request and converting
// GuardaFecha to a date.
void printRequestById(qint32 id) {
    try {
        clsABMBrovenza storage;
        const clsBrovenza b = storage.GetById(id);
        auto dateText = [](const QDate& d) {
            return d == QDate(1900, 1, 1) ? QString() : formatDateDMY(d);
        };
        printRequest(dateText(b.Fecha), b.ImportadorNombre, b.ImportadorRegistro,
                     b.DespachanteNombre, b.DespachanteRegistro, b.Solicita, b.MotivoSolicitud,
                     b.MercaderiaConocimiento, b.MercaderiaRegistro, b.BuqueAvion, b.Bandera,
                     b.Arribo, b.Zarpo, b.DatosAdicionales, dateText(b.ResolucionFecha),
                     b.ResolucionDeniega, b.ResolucionConcede, b.ResolucionNumero,
                     b.ResolucionCustodia, dateText(vb::CDate(b.GuardaFecha).date()),
                     b.GuardaNombre, b.GuardaLegajo, b.Items);
    } catch (const vb::Error& e) {
        clsMessageBox().showErrorSimple(e.description());
    }
}

QToolButton* pictureButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon,
                           const QString& tip, int iconSize, bool takesFocus) {
    // The parent owns the button and must not be null, as its style supplies the icon.
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(parent->style()->standardIcon(icon));
    button->setIconSize(QSize(iconSize, iconSize));
    button->setAutoRaise(true);
    button->setToolTip(tip);
    if (!takesFocus) {
        button->setCursor(Qt::PointingHandCursor);
        button->setFocusPolicy(Qt::NoFocus);
    }
    return button;
}

}  // namespace brovel
