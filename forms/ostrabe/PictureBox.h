#pragma once

#include <QImage>
#include <QWidget>

namespace ostrabe {

// A picture box as the on-screen slip uses it: a picture shown at its own size (the box takes
// the picture's size), drawn on in millimetres of the screen, and keeping what is drawn on it.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    // The screen's scale: 15 twips a pixel.
    static constexpr double kPixelsPerMm = 1440 / 25.4 / 15;

    explicit PictureBox(QWidget* parent = nullptr);

    // The picture in `file` (any format, told from its content); raises 53 when the file is
    // missing and 481 when it holds no picture. The box takes its size.
    void loadPicture(const QString& file);
    // The picture and size of another drawing.
    void setImage(const QImage& image);
    // What the box shows: the picture and everything drawn on it.
    const QImage& image() const { return image_; }
    // The whole box in its back colour, nothing drawn.
    void clear();

    // The box's size in millimetres.
    double scaleWidth() const { return width() / kPixelsPerMm; }
    double scaleHeight() const { return height() / kPixelsPerMm; }

    // `picture` at its own size, its top-left corner at x, y (mm), over what is there.
    void paintPicture(const QImage& picture, double x, double y);

Q_SIGNALS:
    // The pointer over the box, and a click on it, in pixels of the box.
    void mouseMoved(QPoint at);
    void clicked(QPoint at);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage image_;
};

}  // namespace ostrabe
