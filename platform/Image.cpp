#include "platform/Image.h"

#include <QCache>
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

namespace {

// The picture as drawn on a screen that scales the desktop: one with more pixels than its
// place has physical pixels is reduced by averaging them (a plain smooth draw skips pixels
// at a large reduction and loses fine lines). The copies are shared by every image showing
// the same picture at the same size: the backs of a whole board are one copy.
QImage ForScreen(const QImage& picture, QSize physical, qreal ratio)
{
    if (physical.isEmpty() ||
        (picture.width() <= physical.width() && picture.height() <= physical.height()))
        return picture;
    static QCache<QString, QImage> copies(48 * 1024 * 1024); // cost: bytes
    const QString key = QStringLiteral("%1/%2x%3")
                            .arg(picture.cacheKey())
                            .arg(physical.width())
                            .arg(physical.height());
    if (const QImage* copy = copies.object(key))
        return *copy;
    QImage copy = picture.scaled(physical, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    copy.setDevicePixelRatio(ratio);
    copies.insert(key, new QImage(copy), copy.sizeInBytes());
    return copy;
}

} // namespace

void TImage::paintEvent(QPaintEvent*)
{
    const QImage& picture = Picture();
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A picture with more pixels than its designed size keeps that size (its own ratio says it).
    const QSize shown = picture.deviceIndependentSize().toSize();
    QRect target = rect();
    if (!Stretch) {
        target = QRect(QPoint(0, 0), shown);
    } else if (Proportional) {
        QSize fitted = shown.scaled(size(), Qt::KeepAspectRatio);
        target = QRect(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2),
                       fitted);
    }
    const qreal ratio = devicePixelRatioF();
    if (ratio == 1 && picture.devicePixelRatio() == 1) {
        painter.drawImage(target, picture);
    } else {
        const QSize physical(qRound(target.width() * ratio), qRound(target.height() * ratio));
        painter.drawImage(target, ForScreen(picture, physical, ratio));
    }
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
