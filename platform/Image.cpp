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
    if (ShowFocusFrame && hasFocus()) {
        painter.setPen(QPen(QColor(255, 200, 0), 4));
        painter.drawRect(rect().adjusted(2, 2, -2, -2));
    }
}

void TImage::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void TImage::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void TImage::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Clicked();
}
