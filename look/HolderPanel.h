// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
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

    /// The picture of a holder image for the screens the program runs on; a null image for a
    /// name the panel does not hold.
    QImage Picture(const QString& name) const;
    /// The picture for a screen of that device pixel ratio. Above 1 a picture that has a file
    /// drawn at three times its size ("<name>@3x.jpg") comes from that file, decoded as large
    /// as the ratio needs, with its own ratio set so that it keeps the designed size.
    QImage Picture(const QString& name, qreal screenRatio) const;
    /// Whether the panel holds an image of that name.
    bool Holds(const QString& name) const { return pictures_.contains(name); }
    const QStringList& Names() const { return names_; }

    /// These pictures are never shown larger than `shown`: they are decoded only that large
    /// (libjpeg scales while decoding, which makes start-up quicker).
    void DecodeForSize(const QStringList& names, QSize shown);

private:
    struct Decoded {
        QImage image;
        qreal screenRatio = 0; // the ratio it was decoded for; 0 before the first use
    };

    QStringList names_;
    QHash<QString, QSize> shownSize_;
    mutable QHash<QString, Decoded> pictures_;
};

/// Path of an embedded picture.
QString EmbeddedPicturePath(const QString& name);
/// Path of the embedded picture drawn at three times the designed size.
QString EmbeddedHiResPicturePath(const QString& name);
