// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/Image.h"

#include <QFrame>
#include <QLabel>
#include <QPoint>
#include <QSize>
#include <optional>
#include <vector>

/// A player's score badge at the lower edge of the board: name, pairs found, and the pairs
/// themselves (the first card of each), which the found-pairs strip shows.
class TfrmScoreF : public QFrame {
    Q_OBJECT
public:
    explicit TfrmScoreF(QWidget* parent = nullptr);

    TImage* Image1 = nullptr;
    QLabel* lblJmeno = nullptr;
    QLabel* lblUhod = nullptr;

    /// Pairs found by the player; FoundList[k] (1-based) is the first card of pair k.
    int FoundCount = 0;
    std::vector<TImage*> FoundList = std::vector<TImage*>(29, nullptr);
    /// What the picture of pair k shows, as its cards are told when face up; the same indices.
    std::vector<QString> FoundCaptions = std::vector<QString>(29);

    void SetName(const QString& name);
    void SetCount(int count);
    /// Dresses the badge as the player on turn (larger name, other background) or not, with
    /// the text colour of the theme saved in vorizi.ini.
    void SetOnTurn(bool onTurn, const QImage& background);
    /// The same for a theme the caller knows.
    void SetOnTurn(bool onTurn, const QImage& background, int theme);
    void AddFoundPair(int number, TImage* firstCard, const QString& caption = {});
    /// Draws the badge at a scale of the designed 206 x 56 (the board grows with the window).
    void SetScale(double scale);
    double Scale() const { return scale_; }
    /// Where the last click or tap on the badge landed, in screen coordinates; for a key, or
    /// before any click, where the mouse pointer is.
    QPoint ClickedAt() const;

signals:
    /// A click or a tap on the background, the name or the count.
    void Clicked();

protected:
    bool event(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetTextColor(const QColor& color);
    void Arrange();
    void TellTurn();
    QColor textColor_;
    double scale_ = 1.0;
    bool onTurn_ = false;
    TTapClick tap_{this};
    std::optional<QPoint> clickedAt_; // none: the mouse pointer
};

/// Where the found-pairs strip of a badge opens: near the click or tap, kept on the screen.
QPoint FoundPairsStripPosition(QPoint cursor, QSize screen, int foundCount);
