// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/Image.h"

#include <QLabel>

/// A coloured panel that acts as a button: the themed dialogs show these instead of push
/// buttons. Keyboard users reach it with Tab and press it with Space or Enter; a finger taps it.
class TPanelButton : public QLabel {
    Q_OBJECT
public:
    explicit TPanelButton(const QString& caption, QWidget* parent = nullptr);

    /// The panel's colour as the game stores colours (red in the lowest byte); a negative
    /// value shows the system's button colour.
    void SetColorValue(int value);
    int ColorValue() const { return colorValue_; }
    void SetTextColor(const QColor& color);
    /// Takes the Alt key of the push button it stands for (`caption` such as "&OK"): the key
    /// presses the panel while the panel is shown, and a screen reader tells it.
    void TakeMnemonicOf(const QString& caption);

signals:
    void Clicked();

protected:
    bool event(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Restyle();

    TTapClick tap_{this};
    int colorValue_ = 16759389;
    QColor textColor_ = Qt::black;
};
