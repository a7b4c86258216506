#include "platform/Image.h"

#include <QMouseEvent>
#include <QPainter>

TImage::TImage(QWidget* parent) : QWidget(parent) {}

const QImage& TImage::Picture() const
{
    if (pending_) {
        picture_ = pending_();
        pending_ = nullptr;
    }
    return picture_;
}

void TImage::SetPicture(const QImage& picture)
{
    pending_ = nullptr;
    picture_ = picture;
    update();
}

void TImage::SetPictureLater(std::function<QImage()> source)
{
    picture_ = QImage();
    pending_ = std::move(source);
    update();
}

void TImage::paintEvent(QPaintEvent*)
{
    const QImage& picture = Picture();
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QRect target = rect();
    if (!Stretch) {
        target = QRect(QPoint(0, 0), picture.size());
    } else if (Proportional) {
        QSize fitted = picture.size().scaled(size(), Qt::KeepAspectRatio);
        target = QRect(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2),
                       fitted);
    }
    painter.drawImage(target, picture);
}

void TImage::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Clicked();
}
