/*
 * Keeps one image that holds both the loaded picture and whatever is stamped on it, and paints
 * that image on screen. loadPicture and setImage replace it and resize the box; paintPicture draws
 * into it, so marks last until clear or a new picture.
 */
#include "ostrabe/PictureBox.h"

#include <QFileInfo>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

#include "paths/Paths.h"
#include "vb/VbError.h"

namespace ostrabe {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    // Qt no longer erases behind the box, so paintEvent has to fill the whole rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::loadPicture(const QString& file) {
    const QString path = paths::resolve(file);
    if (!QFileInfo(path).isFile())
        throw vb::Error::standard(53);
    QImageReader reader(path);
    // The extension cannot be relied on: the blank slip is named "tp01.crn".
    reader.setDecideFormatFromContent(true);
    const QImage picture = reader.read();
    if (picture.isNull())
        throw vb::Error::standard(481);
    setImage(picture);
}

void PictureBox::setImage(const QImage& image) {
    image_ = image.convertToFormat(QImage::Format_RGB32);
    resize(image_.size());
    update();
}

void PictureBox::clear() {
    image_.fill(Qt::white);
    update();
}

void PictureBox::paintPicture(const QImage& picture, double x, double y) {
    if (picture.isNull())
        return;
    QPainter painter(&image_);
    // Millimetres become pixels here: x = 10 lands at about 37.8.
    painter.drawImage(QPointF(x * kPixelsPerMm, y * kPixelsPerMm), picture);
    painter.end();
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawImage(0, 0, image_);
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    Q_EMIT mouseMoved(event->position().toPoint());
    QWidget::mouseMoveEvent(event);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    // A button released outside the box is no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked(event->position().toPoint());
    QWidget::mouseReleaseEvent(event);
}

}  // namespace ostrabe
