#include "platform/Image.h"

#include <QMouseEvent>
#include <QPainter>

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::SetPicture(const QImage& picture)
{
    picture_ = picture;
    update();
}

void TImage::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QRect target = rect();
    if (!Stretch) {
        target = QRect(QPoint(0, 0), picture_.size());
    } else if (Proportional) {
        QSize fitted = picture_.size().scaled(size(), Qt::KeepAspectRatio);
        target = QRect(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2),
                       fitted);
    }
    painter.drawImage(target, picture_);
}

void TImage::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Clicked();
}
