// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/Dialog.h"

#include <QImage>
#include <QSize>

/// The size a picture is previewed at: its longer side becomes the smaller of the screen
/// height and the picture's own height, the other side follows the picture's proportions
/// (truncated, but never below one pixel, so that the window can always be clicked away).
QSize PreviewSize(QSize picture, int screenHeight);

/// A borderless window that shows one picture stretched over the whole window; a click on
/// the picture (or Esc) closes it.
class TPreviewF : public TModalDialog
{
    Q_OBJECT
public:
    TPreviewF(int width, int height, const QImage& picture, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
};

/// Shows a picture in a borderless modal window of exactly width × height pixels, centred on
/// the screen, until it is clicked.
void ShowPreview(int width, int height, const QImage& picture);
