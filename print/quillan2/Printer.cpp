/*
 * Forwards every property and call to one printing::Printer and keeps no state besides the
 * reference to it. A font, scale or position set through this object is therefore also what the
 * library's own drawing finds on that printer, and the reverse.
 */
#include "quillan2/Printer.h"

#include "automation/Value.h"
#include "printing/Printer.h"

namespace quillan2 {

Printer::Printer() : Printer(printing::CurrentPrinter()) {}
// Only a reference is kept, so the given printer must outlive this object.
Printer::Printer(printing::Printer& printer) : printer_(printer) {}

double Printer::CurrentX() const {
    return printer_.currentX();
}
void Printer::setCurrentX(double x) {
    printer_.setCurrentX(x);
}
double Printer::CurrentY() const {
    return printer_.currentY();
}
void Printer::setCurrentY(double y) {
    printer_.setCurrentY(y);
}
int Printer::ScaleMode() const {
    return printer_.scaleMode();
}
void Printer::setScaleMode(int mode) {
    printer_.setScaleMode(mode);
}
QString Printer::FontName() const {
    return printer_.fontName();
}
void Printer::setFontName(const QString& name) {
    printer_.setFontName(name);
}
double Printer::FontSize() const {
    return printer_.fontSize();
}
void Printer::setFontSize(double size) {
    printer_.setFontSize(size);
}
bool Printer::FontBold() const {
    return printer_.fontBold();
}
void Printer::setFontBold(bool bold) {
    printer_.setFontBold(bold);
}
QString Printer::DeviceName() const {
    return printer_.deviceName();
}
int Printer::PaperSize() const {
    return printer_.paperSize();
}
void Printer::setPaperSize(int size) {
    printer_.setPaperSize(size);
}

// An omitted argument arrives as an invalid QVariant and prints an empty string; other values are
// turned into text by automation::Value first.
void Printer::Print(const QVariant& text) {
    printer_.print(text.isValid() ? automation::Value(text).toString() : QString());
}

double Printer::TextWidth(const QString& text) const {
    return printer_.textWidth(text);
}
double Printer::TextHeight(const QString& text) const {
    return printer_.textHeight(text);
}

void Printer::PaintPicture(const QString& file, double x, double y, double width, double height) {
    printer_.paintPicture(file, x, y, width, height);
}

void Printer::NewPage() {
    printer_.newPage();
}
void Printer::EndDoc() {
    printer_.endDoc();
}
// Drops the open job, whereas EndDoc finishes it.
void Printer::KillDoc() {
    printer_.killDoc();
}

}  // namespace quillan2
