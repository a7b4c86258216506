#pragma once
#include <QHash>
#include <QImage>
#include <QStringList>
#include <QWidget>

/// A hidden panel that holds pictures embedded in the program, by name. It is never shown;
/// pictures are copied out of it. Each picture is decoded from its JPEG at its first use.
class THolderPanel : public QWidget {
    Q_OBJECT
public:
    /// The names of the pictures; each is the embedded file ":/pictures/<name>.jpg".
    explicit THolderPanel(const QStringList& names);

    /// The picture of a holder image; a null image for a name the panel does not hold.
    QImage Picture(const QString& name) const;
    /// Whether the panel holds an image of that name.
    bool Holds(const QString& name) const { return pictures_.contains(name); }
    const QStringList& Names() const { return names_; }

    /// These pictures are never shown larger than `shown`: they are decoded only that large
    /// (libjpeg scales while decoding, which makes start-up quicker).
    void DecodeForSize(const QStringList& names, QSize shown);

private:
    QStringList names_;
    QHash<QString, QSize> shownSize_;
    mutable QHash<QString, QImage> pictures_;
};

/// Path of an embedded picture.
QString EmbeddedPicturePath(const QString& name);
