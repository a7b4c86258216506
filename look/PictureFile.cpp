#include "look/PictureFile.h"

#include "look/Jpeg.h"
#include "platform/Error.h"

#include <QFile>
#include <QImageReader>

namespace {
// Files larger than this are not pictures a family would put on a card.
constexpr qint64 kLargestFile = 256LL * 1024 * 1024;

bool LooksLikeJpeg(const QByteArray& head)
{
    return head.startsWith("\xFF\xD8\xFF");
}
} // namespace

QImage LoadPictureFile(const QString& path, QSize atLeast)
{
    auto refuse = [&path] {
        return VoriziError(QStringLiteral("Obrázek %1 nelze načíst.").arg(path));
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
