// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "look/PictureFile.h"

#include "look/Jpeg.h"
#include "platform/Error.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <cmath>

namespace {
// Files larger than this are not pictures a family would put on a card.
constexpr qint64 kLargestFile = 256LL * 1024 * 1024;

bool LooksLikeJpeg(const QByteArray& head)
{
    return head.startsWith("\xFF\xD8\xFF");
}

qreal ScreenRatio()
{
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

QSize TimesRatio(QSize size, qreal ratio)
{
    if (!size.isValid())
        return size;
    return QSize(int(std::ceil(size.width() * ratio)), int(std::ceil(size.height() * ratio)));
}

// The picture keeps the size it has on a plain screen wherever it has the pixels for it: its
// ratio is the screen's when it covers the physical size, less when the file is smaller, and
// 1 for a picture smaller than the size asked for (shown at its own size, as designed).
QImage WithScreenRatio(QImage image, QSize atLeast, qreal ratio)
{
    if (ratio <= 1 || !atLeast.isValid() || atLeast.isEmpty())
        return image;
    const qreal covers =
        qMin(qreal(image.width()) / atLeast.width(), qreal(image.height()) / atLeast.height());
    image.setDevicePixelRatio(qBound(qreal(1), covers, ratio));
    return image;
}

QImage DecodeFile(const QString& path, QSize atLeast)
{
    auto refuse = [&path] {
        return VoriziError(
            QCoreApplication::translate("Pictures", "Obrázek %1 nelze načíst.").arg(path));
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kLargestFile)
        throw refuse();
    if (LooksLikeJpeg(file.peek(3))) {
        const uchar* mapped = file.map(0, file.size());
        QImage image = mapped ? DecodeJpeg(QByteArrayView(mapped, file.size()), atLeast)
                              : DecodeJpeg(file.readAll(), atLeast);
        if (image.isNull())
            throw refuse();
        return image;
    }
    QImageReader reader(&file);
    reader.setAutoTransform(true);
    const QSize full = reader.size();
    if (full.isValid() && atLeast.isValid() && reader.supportsOption(QImageIOHandler::ScaledSize)) {
        const QSize scaled = full.scaled(atLeast, Qt::KeepAspectRatioByExpanding);
        if (scaled.width() < full.width())
            reader.setScaledSize(scaled);
    }
    QImage image = reader.read();
    if (image.isNull())
        throw refuse();
    return image;
}

} // namespace

QImage LoadPictureFile(const QString& path, QSize atLeast)
{
    return LoadPictureFile(path, atLeast, ScreenRatio());
}

QImage LoadPictureFile(const QString& path, QSize atLeast, qreal screenRatio)
{
    const qreal ratio = qMax(qreal(1), screenRatio);
    return WithScreenRatio(DecodeFile(path, TimesRatio(atLeast, ratio)), atLeast, ratio);
}

bool PictureFileLooksReadable(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0 || file.size() > kLargestFile)
        return false;
    // A camera's header with its thumbnail comes well within the first 256 kB.
    const QByteArray head = file.peek(256 * 1024);
    if (LooksLikeJpeg(head))
        return ReadJpegInfo(head).size.isValid();
    QImageReader reader(&file);
    return reader.canRead() && reader.size().isValid();
}

QImage MissingPictureFace(const QString& path, QSize size)
{
    return MissingPictureFace(path, size, ScreenRatio());
}

QImage MissingPictureFace(const QString& path, QSize size, qreal screenRatio)
{
    // Drawn in the screen's pixels; the painter measures in the designed ones.
    const qreal ratio = qMax(qreal(1), screenRatio);
    QImage face(TimesRatio(size, ratio), QImage::Format_RGB32);
    face.setDevicePixelRatio(ratio);
    face.fill(QColor(0xF4, 0xF1, 0xEA));
    QPainter painter(&face);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(2, 2, -2, -2);
    painter.setPen(QPen(QColor(0xB0, 0x30, 0x30), 2, Qt::DashLine));
    painter.drawRoundedRect(card, 6, 6);

    // A small landscape picture, crossed out.
    const qreal w = size.width();
    const QRectF frame(w * 0.3, size.height() * 0.1, w * 0.4, size.height() * 0.3);
    painter.setPen(QPen(QColor(0x55, 0x55, 0x55), 1.5));
    painter.setBrush(QColor(0xDD, 0xE8, 0xF0));
    painter.drawRect(frame);
    painter.setBrush(QColor(0x7A, 0x9A, 0x5A));
    painter.drawPolygon(QPolygonF({frame.bottomLeft(), frame.center() + QPointF(-2, 0),
                                   frame.bottomRight()}));
    painter.setPen(QPen(QColor(0xB0, 0x30, 0x30), 2.5));
    painter.drawLine(frame.topLeft(), frame.bottomRight());
    painter.drawLine(frame.topRight(), frame.bottomLeft());

    painter.setPen(Qt::black);
    QFont bold(QStringLiteral("DejaVu Sans"));
    bold.setPixelSize(qMax(8, size.height() / 9));
    bold.setBold(true);
    painter.setFont(bold);
    const QRectF caption(4, size.height() * 0.44, w - 8, size.height() * 0.2);
    painter.drawText(caption, Qt::AlignCenter,
                     QCoreApplication::translate("Pictures", "Obrázek chybí"));

    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(qMax(7, size.height() / 11));
    painter.setFont(small);
    const QRectF name(4, size.height() * 0.64, w - 8, size.height() * 0.32);
    const QString fileName = QFileInfo(path).fileName();
    // Two lines of the name at most; a long one keeps its start and its end.
    const QFontMetrics metrics(small);
    const QString shown = metrics.horizontalAdvance(fileName) > 2 * name.width()
                              ? metrics.elidedText(fileName, Qt::ElideMiddle, int(2 * name.width()))
                              : fileName;
    painter.drawText(name, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWrapAnywhere, shown);
    return face;
}
