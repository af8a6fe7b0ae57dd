#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

namespace printing {
class Printer;
}

namespace quillan2 {

// The printer object as an automation object (its type name is "Printer"), so that it can be
// handed to the text-layout class, which draws on it by member name. It drives the printer
// object of the library copy that creates it (by default that copy's current printer).
class Printer : public QObject {
    Q_OBJECT
    Q_PROPERTY(double CurrentX READ CurrentX WRITE setCurrentX)
    Q_PROPERTY(double CurrentY READ CurrentY WRITE setCurrentY)
    Q_PROPERTY(int ScaleMode READ ScaleMode WRITE setScaleMode)
    Q_PROPERTY(QString FontName READ FontName WRITE setFontName)
    Q_PROPERTY(double FontSize READ FontSize WRITE setFontSize)
    Q_PROPERTY(bool FontBold READ FontBold WRITE setFontBold)
    Q_PROPERTY(QString DeviceName READ DeviceName)
    Q_PROPERTY(int PaperSize READ PaperSize WRITE setPaperSize)
public:
    Printer();
    explicit Printer(printing::Printer& printer);

    double CurrentX() const;
    void setCurrentX(double x);
    double CurrentY() const;
    void setCurrentY(double y);
    int ScaleMode() const;
    void setScaleMode(int mode);
    QString FontName() const;
    void setFontName(const QString& name);
    double FontSize() const;
    void setFontSize(double size);
    bool FontBold() const;
    void setFontBold(bool bold);
    QString DeviceName() const;
    int PaperSize() const;
    void setPaperSize(int size);

    Q_INVOKABLE void Print(const QVariant& text = QVariant());
    Q_INVOKABLE double TextWidth(const QString& text) const;
    Q_INVOKABLE double TextHeight(const QString& text) const;
    Q_INVOKABLE void PaintPicture(const QString& file, double x, double y, double width,
                                  double height);
    Q_INVOKABLE void NewPage();
    Q_INVOKABLE void EndDoc();
    Q_INVOKABLE void KillDoc();

private:
    printing::Printer& printer_;
};

}  // namespace quillan2
