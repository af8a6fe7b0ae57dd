/*
 * Lets a test call a print document object by method name through typed C++ methods, and adds
 * helpers to draw a sample form, measure text and pick items from a recorded page. The calls that
 * report a status share errorName and errorOccurred, so a test looks at them before making the
 * next such call; newPage and imprimirIni do not pass them. The free functions need no
 * DocumentCalls object.
 */
#pragma once

#include <QImage>
#include <QPainter>
#include <QString>
#include <QVariant>

#include "automation/Object.h"
#include "automation/Value.h"
#include "printing/FontMap.h"
#include "printing/PrintedDocument.h"

// Late-bound calls on a print document object, as the form components make them: every
// argument a variable passed by reference, the two status variables read back after each call.
class DocumentCalls {
public:
    explicit DocumentCalls(automation::Object document) : doc_(std::move(document)) {}

    const automation::Object& object() const { return doc_; }

    // Nothing here clears these two between calls: a value stays until the document object writes
    // a new one.
    QString errorName;
    bool errorOccurred = false;

    void newPage() { doc_.call(QStringLiteral("SET_NewPage")); }

    // Adds a text; the optional limits are passed only when not null.
    QString addText(QString text, QString x, QString y, QString font = QStringLiteral("Arial"),
                    QString size = QStringLiteral("10"), QString orientation = QString(),
                    const QString& limX = QString(), const QString& limY = QString(),
                    const QString& vSpace = QString()) {
        // The parameters are taken by value so that each has a variable of its own to pass by
        // reference; what the document writes into them does not reach the caller's strings.
        QList<automation::Arg> args{
            automation::Arg::byRef(text),      automation::Arg::byRef(x),
            automation::Arg::byRef(y),         automation::Arg::byRef(font),
            automation::Arg::byRef(size),      automation::Arg::byRef(orientation),
            automation::Arg::byRef(errorName), automation::Arg::byRef(errorOccurred)};
        // The limits go by position, so one given limit fills all three places. With only vSpace
        // the list is missing, missing, vSpace, eleven arguments in all; with none it stops at
        // eight. An empty string is not null and is passed.
        if (!limX.isNull() || !limY.isNull() || !vSpace.isNull()) {
            args.append(limX.isNull() ? automation::Arg::missing() : automation::Arg(limX));
            args.append(limY.isNull() ? automation::Arg::missing() : automation::Arg(limY));
            args.append(vSpace.isNull() ? automation::Arg::missing() : automation::Arg(vSpace));
        }
        doc_.call(QStringLiteral("SET_AgregoTexto"), args);
        // The text was passed by reference, so this is its value after the call, changed or not.
        return text;
    }

    void addImage(QString file, QString x, QString y, QString width, QString height) {
        doc_.call(
            QStringLiteral("SET_AgregarImagen"),
            {automation::Arg::byRef(file), automation::Arg::byRef(x), automation::Arg::byRef(y),
             automation::Arg::byRef(width), automation::Arg::byRef(height),
             automation::Arg::byRef(errorName), automation::Arg::byRef(errorOccurred)});
    }

    void area(double width, double height) {
        doc_.call(QStringLiteral("SET_AreaImpresion"),
                  {automation::Arg::byRef(width), automation::Arg::byRef(height),
                   automation::Arg::byRef(errorName), automation::Arg::byRef(errorOccurred)});
    }

    // An invalid paperSize goes as a missing argument, which lets a test tell "not given" from any
    // actual value.
    void setPrinter(QString name, const QVariant& paperSize = QVariant()) {
        doc_.call(QStringLiteral("SET_Printer"),
                  {automation::Arg::byRef(name), automation::Arg::byRef(errorName),
                   automation::Arg::byRef(errorOccurred),
                   paperSize.isValid() ? automation::Arg(paperSize) : automation::Arg::missing()});
    }

    void imprimir(const QVariant& samePaperSize = QVariant()) {
        // Fills the printer's place in the argument list; it is a named variable because a
        // reference needs one that lasts through the call.
        QString printer = QStringLiteral("ignored");
        doc_.call(QStringLiteral("Imprimir"),
                  {automation::Arg::byRef(printer), automation::Arg::byRef(errorName),
                   automation::Arg::byRef(errorOccurred), 1,
                   samePaperSize.isValid() ? automation::Arg(samePaperSize)
                                           : automation::Arg::missing()});
    }

    // Reports nothing through errorName or errorOccurred, which keep the values of an earlier
    // call.
    void imprimirIni(QString program, bool samePaperSize) {
        doc_.call(QStringLiteral("ImprimirINICFGPROG"),
                  {automation::Arg::byRef(program), automation::Arg::byRef(samePaperSize)});
    }

private:
    automation::Object doc_;
};

// A scanned blank form stand-in: a white sheet with a black frame and a rule.
inline void writeFormPicture(const QString& path, const char* format = "PNG") {
    QImage image(400, 560, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 6));
    painter.drawRect(10, 10, 380, 540);
    painter.drawLine(10, 120, 390, 120);
    // Ends the drawing before the image is written. The format comes from the argument, whatever
    // the file's suffix says.
    painter.end();
    image.save(path, format);
}

// Width of a text in millimetres in a font, as the printer measures it.
inline double textWidthMm(const QString& font, double size, const QString& text) {
    return printing::textSizeMm(printing::makeFont(font, size), text).width();
}
inline double lineHeightMm(const QString& font, double size) {
    return printing::textSizeMm(printing::makeFont(font, size), QStringLiteral("A")).height();
}

// The texts and pictures of a recorded page.
inline QList<printing::PrintedItem> itemsOf(const printing::PrintedPage& page,
                                            printing::PrintedItem::Kind kind) {
    // Keeps the page's own order, so a test can address items by index.
    QList<printing::PrintedItem> list;
    for (const printing::PrintedItem& item : page.items) {
        if (item.kind == kind)
            list.append(item);
    }
    return list;
}
