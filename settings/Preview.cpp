// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Preview.h"

#include "dialogs/DialogParts.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

QSize PreviewSize(QSize picture, int screenHeight)
{
    if (picture.width() <= 0 || picture.height() <= 0)
        return QSize();
    const int side = qMin(screenHeight, picture.height());
    // The ratio as a real number, as the game has always divided: 600 × 900 on a 768-pixel
    // screen becomes 512 × 768.
    if (picture.height() > picture.width()) {
        const double ratio = double(picture.height()) / side;
        return {qMax(1, int(picture.width() / ratio)), side};
    }
    const double ratio = double(picture.width()) / side;
    return {side, qMax(1, int(picture.height() / ratio))};
}

TPreviewF::TPreviewF(int width, int height, const QImage& picture, QWidget* parent)
    : TModalDialog(parent), picture_(picture)
{
    setObjectName(QStringLiteral("PreviewF"));
    setWindowTitle(QCoreApplication::translate("Preview", "Náhled"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(qMax(1, width), qMax(1, height));
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(QCoreApplication::translate("Preview", "Náhled obrázku; kliknutím se zavře"));
}

void TPreviewF::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), picture_);
}

void TPreviewF::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        done(mrOk);
}

void ShowPreview(int width, int height, const QImage& picture)
{
    // A big photo is drawn from a copy no larger than the window: every repaint stays quick.
    const QSize size(qMax(1, width), qMax(1, height));
    QImage shown = picture;
    if (picture.width() > size.width() * 2 || picture.height() > size.height() * 2)
        shown = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    TPreviewF preview(size.width(), size.height(), shown);
    CentreOnScreen(&preview);
    preview.exec();
}
