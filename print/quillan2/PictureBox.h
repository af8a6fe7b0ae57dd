#pragma once

#include <QFont>
#include <QImage>
#include <QObject>
#include <QString>
#include <QVariant>

namespace quillan2 {

// A picture box as an automation object (type name "PictureBox"): a white drawing surface of
// a given size in pixels, measured in twips (15 to the pixel) like a window's picture box,
// with a current position, a font, Print, TextWidth, TextHeight and PaintPicture. What is
// drawn stays in image().
class PictureBox : public QObject {
    Q_OBJECT
    Q_PROPERTY(double CurrentX READ CurrentX WRITE setCurrentX)
    Q_PROPERTY(double CurrentY READ CurrentY WRITE setCurrentY)
    Q_PROPERTY(QString FontName READ FontName WRITE setFontName)
    Q_PROPERTY(double FontSize READ FontSize WRITE setFontSize)
public:
    explicit PictureBox(int widthPx = 400, int heightPx = 300);

    double CurrentX() const { return x_; }
    void setCurrentX(double x) { x_ = x; }
    double CurrentY() const { return y_; }
    void setCurrentY(double y) { y_ = y; }
    QString FontName() const { return fontName_; }
    void setFontName(const QString& name) { fontName_ = name; }
    double FontSize() const { return fontSize_; }
    void setFontSize(double size);

    Q_INVOKABLE void Print(const QVariant& text = QVariant());
    Q_INVOKABLE double TextWidth(const QString& text) const;
    Q_INVOKABLE double TextHeight(const QString& text) const;
    // Draws a picture (a file name or an image) with its top-left corner at x, y, at its own
    // size unless a width and height are given; opcode &H8800C6 (SRCAND) ANDs it with what the
    // box shows, so white parts leave the box unchanged. Errors 53 and 481 as the printer.
    Q_INVOKABLE void PaintPicture(const QVariant& picture, double x, double y,
                                  const QVariant& width = QVariant(),
                                  const QVariant& height = QVariant(),
                                  const QVariant& opcode = QVariant());

    const QImage& image() const { return image_; }

    static constexpr int kSrcAnd = 0x8800C6;

private:
    QFont font() const;

    QImage image_;
    double x_ = 0;
    double y_ = 0;
    QString fontName_ = QStringLiteral("MS Sans Serif");
    double fontSize_ = 8.25;
};

}  // namespace quillan2
