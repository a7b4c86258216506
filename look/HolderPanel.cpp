#include "look/HolderPanel.h"

#include "look/Jpeg.h"

#include <QFile>

QString EmbeddedPicturePath(const QString& name)
{
    return QStringLiteral(":/pictures/") + name + QStringLiteral(".jpg");
}

THolderPanel::THolderPanel(const QStringList& names) : names_(names)
{
    setAttribute(Qt::WA_DontShowOnScreen);
    for (const QString& name : names)
        pictures_.insert(name, QImage());
}

QImage THolderPanel::Picture(const QString& name) const
{
    auto it = pictures_.find(name);
    if (it == pictures_.end())
        return QImage();
    if (it->isNull()) {
        QFile file(EmbeddedPicturePath(name));
        if (file.open(QIODevice::ReadOnly)) {
            // Embedded files are mapped, not copied, by the resource system.
            const uchar* bytes = file.map(0, file.size());
            const QSize shown = shownSize_.value(name);
            *it = bytes ? DecodeJpeg(QByteArrayView(bytes, file.size()), shown)
                        : DecodeJpeg(file.readAll(), shown);
        }
    }
    return *it;
}

void THolderPanel::DecodeForSize(const QStringList& names, QSize shown)
{
    for (const QString& name : names)
        shownSize_.insert(name, shown);
}
