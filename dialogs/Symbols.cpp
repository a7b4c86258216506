// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/Symbols.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {
QImage Canvas(int size)
{
    // The transparent fill keeps every pixel outside the drawn shapes see-through, so the corners
    // show whatever lies behind the image.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// A disc filling the square up to a thin margin, lighter at the top like a lit button.
void Disc(QPainter& painter, qreal size, const QColor& light, const QColor& dark)
{
    // For size 57 the margin is 2.85, so the disc is 51.3 across and its outline pen is 1.71 wide.
    const qreal margin = size * 0.05;
    const QRectF disc(margin, margin, size - 2 * margin, size - 2 * margin);
    QLinearGradient fill(disc.topLeft(), disc.bottomLeft());
    fill.setColorAt(0, light);
    fill.setColorAt(1, dark);
    painter.setBrush(fill);
    painter.setPen(QPen(dark.darker(130), size * 0.03));
    painter.drawEllipse(disc);
}

QPen Stroke(const QColor& color, qreal width)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}
} // namespace

QImage ErrorSymbol(int size)
{
    if (size < 1)
        return QImage();
    QImage image = Canvas(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    Disc(painter, s, QColor(0xE8, 0x4A, 0x3F), QColor(0xB5, 0x1F, 0x16));
    painter.setPen(Stroke(Qt::white, s * 0.12));
    // For size 57, near = 18.24 and far = 38.76, so both strokes of the cross run between these
    // points through the centre.
    const qreal near = s * 0.32;
    const qreal far = s - near;
    painter.drawLine(QPointF(near, near), QPointF(far, far));
    painter.drawLine(QPointF(far, near), QPointF(near, far));
    return image;
}

QImage WarningSymbol(int size)
{
    if (size < 1)
        return QImage();
    QImage image = Canvas(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    // A wide pen in the fill colour rounds the corners of the triangle.
    const QColor amber(0xF7, 0xB5, 0x16);
    const qreal round = s * 0.08;
    QPainterPath triangle;
    // Each corner is pulled inward by half the rounding pen's width, so the pen's round edge
    // reaches back out toward 0.06 s, 0.96 s and 0.04 s.
    triangle.moveTo(s * 0.5, s * 0.06 + round / 2);
    triangle.lineTo(s * 0.96 - round / 2, s * 0.90 - round / 2);
    triangle.lineTo(s * 0.04 + round / 2, s * 0.90 - round / 2);
    triangle.closeSubpath();
    // The outline is stroked first with a pen 0.03 s wider and darker. The amber pen and fill
    // drawn over it then leave a rim 0.015 s wide showing around the triangle.
    painter.setPen(Stroke(amber.darker(125), round + s * 0.03));
    painter.drawPath(triangle);
    painter.setPen(Stroke(amber, round));
    painter.setBrush(amber);
    painter.drawPath(triangle);

    const QColor ink(0x33, 0x26, 0x00);
    painter.setPen(Stroke(ink, s * 0.11));
    // The exclamation mark is a stem from 0.36 s to 0.60 s and a dot at 0.75 s with radius 0.065
    // s, all on the vertical centre line.
    painter.drawLine(QPointF(s * 0.5, s * 0.36), QPointF(s * 0.5, s * 0.60));
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawEllipse(QPointF(s * 0.5, s * 0.75), s * 0.065, s * 0.065);
    return image;
}

QImage QuestionSymbol(int size)
{
    if (size < 1)
        return QImage();
    QImage image = Canvas(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    Disc(painter, s, QColor(0x4A, 0x96, 0xE8), QColor(0x1B, 0x5B, 0xB0));

    // The hook: an arc from the upper left over the top and down to the middle, then the stem.
    const qreal radius = s * 0.15;
    const QRectF bow(s * 0.5 - radius, s * 0.36 - radius, 2 * radius, 2 * radius);
    QPainterPath hook;
    // Qt measures angles counter-clockwise from three o'clock. 165° starts just above the left end
    // of the circle, and the −255° sweep runs clockwise over the top to −90°, the bottom point at
    // (0.5 s, 0.51 s).
    hook.arcMoveTo(bow, 165);
    hook.arcTo(bow, 165, -255);
    // The stem continues straight down from the arc's end at 0.51 s to 0.60 s.
    hook.lineTo(s * 0.5, s * 0.60);
    painter.setPen(Stroke(Qt::white, s * 0.11));
    // Without NoBrush the Disc gradient would still be the brush, and it would fill the open hook
    // path.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(hook);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(s * 0.5, s * 0.76), s * 0.065, s * 0.065);
    return image;
}
