// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>
#include <QSize>
#include <QString>

/// Loads one of the user's picture files: JPEG through libjpeg, the other formats through
/// Qt's image readers. A big picture is decoded only as large as `atLeast` needs on the
/// program's screens (in physical pixels, never larger than the file). Raises an error naming
/// the file when it cannot be read as a picture.
QImage LoadPictureFile(const QString& path, QSize atLeast);
/// The same for a screen of that device pixel ratio: decoded for `atLeast` times the ratio,
/// with the picture's ratio set so that it keeps its size in logical pixels.
QImage LoadPictureFile(const QString& path, QSize atLeast, qreal screenRatio);

/// Whether the file can be expected to load as a picture, judged from its header alone (quick
/// enough to check a whole game's files at once); a damaged body is found only when loading.
bool PictureFileLooksReadable(const QString& path);

/// The face of a card whose picture file cannot be shown: a card of the game's own with a
/// crossed-out picture, "Obrázek chybí" and the file's name, so that its pair can still be
/// found.
QImage MissingPictureFace(const QString& path, QSize size);
/// The same drawn for a screen of that device pixel ratio.
QImage MissingPictureFace(const QString& path, QSize size, qreal screenRatio);
