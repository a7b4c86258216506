// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArrayView>
#include <QImage>
#include <QSize>

/// What a JPEG's header tells without decoding the picture.
struct JpegInfo {
    QSize size;
    bool progressive = false;
};

/// Reads the header of a JPEG; an invalid size when the data are no readable JPEG.
JpegInfo ReadJpegInfo(QByteArrayView data);

/// Decodes a JPEG through libjpeg into an RGB32 image. With `atLeast`, the decoder may scale
/// the picture down (by 1/2, 1/4 or 1/8) as long as it still covers that size, which makes big
/// photos quick to show on a small card. A null image when the data cannot be decoded or the
/// picture would be unreasonably large.
QImage DecodeJpeg(QByteArrayView data, QSize atLeast = QSize());
