// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Image.h"

#include <QCache>
#include <QMouseEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QTouchEvent>

TTapClick::TTapClick(QWidget* widget) : widget_(widget)
{
    widget->setAttribute(Qt::WA_AcceptTouchEvents);
}

bool TTapClick::IsTouch(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        return true;
    default:
        return false;
    }
}

bool TTapClick::OnWidget(QPointF position) const
{
    return widget_->rect().contains(position.toPoint());
}

bool TTapClick::TouchEnds(QTouchEvent* event)
{
    // A touch pad's fingers come with the pad's own clicks, and a touch made of a mouse click
    // with that click: only a finger on the screen is a tap.
    const QPointingDevice* device = event->pointingDevice();
    if (!device || device->type() != QInputDevice::DeviceType::TouchScreen) {
        event->ignore();
        return false;
    }
    const QList<QEventPoint>& points = event->points();
    const bool oneFinger = points.size() == 1;
    switch (event->type()) {
    case QEvent::TouchBegin:
        finger_ = oneFinger ? points.first().id() : -1;
        spoiled_ = !oneFinger || !OnWidget(points.first().position());
        event->accept(); // also keeps Qt from making mouse events of this touch
        return false;
    case QEvent::TouchUpdate:
        // A second finger or a finger that slides off makes it a gesture, not a tap, even if
        // the finger comes back.
        if (!oneFinger || points.first().id() != finger_ || !OnWidget(points.first().position()))
            spoiled_ = true;
        return false;
    case QEvent::TouchEnd: {
        const bool tapped = !spoiled_ && oneFinger && points.first().id() == finger_ &&
                            OnWidget(points.first().position());
        finger_ = -1;
        spoiled_ = false;
        return tapped;
    }
    default: // cancelled: the system took the finger over
        finger_ = -1;
        spoiled_ = false;
        return false;
    }
}

bool TTapClick::MouseClicks(const QMouseEvent* event) const
{
    if (event->button() != Qt::LeftButton || !OnWidget(event->position()))
        return false;
    // The system's or Qt's mouse copy of a touch: a finger on the screen is counted by
    // itself, and a touch pad sends clicks of its own.
    if (event->source() == Qt::MouseEventSynthesizedBySystem)
        return false;
    const QPointingDevice* device = event->pointingDevice();
    return !device || (device->type() != QInputDevice::DeviceType::TouchScreen &&
                       device->type() != QInputDevice::DeviceType::TouchPad);
}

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

bool TImage::event(QEvent* event)
{
    if (!TTapClick::IsTouch(event))
        return QWidget::event(event);
    if (tap_.TouchEnds(static_cast<QTouchEvent*>(event)))
        emit Clicked();
    return true;
}

void TImage::mouseReleaseEvent(QMouseEvent* event)
{
    if (tap_.MouseClicks(event))
        emit Clicked();
}
