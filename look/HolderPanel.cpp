// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "look/HolderPanel.h"

#include "look/Jpeg.h"

#include <QFile>
#include <QGuiApplication>
#include <cmath>

namespace {

// Embedded files are mapped, not copied, by the resource system.
QImage DecodeEmbedded(const QString& path, QSize atLeast)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    // When the file cannot be mapped, the bytes are read into memory instead.
    const uchar* bytes = file.map(0, file.size());
    return bytes ? DecodeJpeg(QByteArrayView(bytes, file.size()), atLeast)
                 : DecodeJpeg(file.readAll(), atLeast);
}

QSize EmbeddedSize(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QSize();
    // Returns an empty size when the file cannot be opened. Otherwise the size comes from
    // ReadJpegInfo over the whole file.
    return ReadJpegInfo(file.readAll()).size;
}

QSize TimesRatio(QSize size, qreal ratio)
{
    // Rounding up keeps a fractional size from falling short: 100 x 75 at ratio 1.5 gives 150 x
    // 113.
    return QSize(int(std::ceil(size.width() * ratio)), int(std::ceil(size.height() * ratio)));
}

} // namespace

QString EmbeddedPicturePath(const QString& name)
{
    return QStringLiteral(":/pictures/") + name + QStringLiteral(".jpg");
}

QString EmbeddedHiResPicturePath(const QString& name)
{
    return QStringLiteral(":/pictures/") + name + QStringLiteral("@3x.jpg");
}

THolderPanel::THolderPanel(const QStringList& names) : names_(names)
{
    // Every name starts with ratio 0, which matches no real ratio, so the first Picture call
    // always decodes.
    setAttribute(Qt::WA_DontShowOnScreen);
    for (const QString& name : names)
        pictures_.insert(name, Decoded());
}

QImage THolderPanel::Picture(const QString& name) const
{
    // Without a GUI application the ratio is 1.
    return Picture(name, qGuiApp ? qGuiApp->devicePixelRatio() : 1.0);
}

QImage THolderPanel::Picture(const QString& name, qreal screenRatio) const
{
    auto it = pictures_.find(name);
    if (it == pictures_.end())
        return QImage();
    // Ratios below 1 count as 1. Only the last ratio is cached, so changing ratio decodes again.
    const qreal ratio = screenRatio > 1 ? screenRatio : 1.0;
    if (it->screenRatio == ratio)
        return it->image;
    // The ratio is stored before decoding, so a failed decode is kept as a null image until the
    // ratio changes.
    it->screenRatio = ratio;
    const QSize shown = shownSize_.value(name);
    const QString hiRes = EmbeddedHiResPicturePath(name);
    if (ratio > 1 && QFile::exists(hiRes)) {
        const QSize designed = EmbeddedSize(EmbeddedPicturePath(name));
        // For example, a designed size of 200 x 150 at ratio 2 asks for at least 400 x 300. If the
        // decoded image is 600 wide, its ratio is set to 3, and it is still drawn at 200 logical
        // pixels.
        it->image = DecodeEmbedded(hiRes, TimesRatio(designed, ratio));
        // Decoded at a half or a quarter when the ratio needs no more: the picture's own ratio
        // follows, so that it is always drawn at its designed size.
        if (!it->image.isNull() && designed.width() > 0)
            it->image.setDevicePixelRatio(qreal(it->image.width()) / designed.width());
        if (!it->image.isNull())
            return it->image;
    }
    // This is also reached when the high-resolution decode is null. A name never passed to
    // DecodeForSize gives an empty size hint.
    it->image = DecodeEmbedded(EmbeddedPicturePath(name), TimesRatio(shown, ratio));
    return it->image;
}

void THolderPanel::DecodeForSize(const QStringList& names, QSize shown)
{
    // Only the sizes are stored. A picture already decoded for the current ratio keeps its earlier
    // size until the ratio changes.
    for (const QString& name : names)
        shownSize_.insert(name, shown);
}
