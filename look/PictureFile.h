#pragma once
#include <QImage>
#include <QSize>
#include <QString>

/// Loads one of the user's picture files: JPEG through libjpeg, the other formats through
/// Qt's image readers. A big picture is decoded only as large as `atLeast` needs. Raises an
/// error naming the file when it cannot be read as a picture.
QImage LoadPictureFile(const QString& path, QSize atLeast);
