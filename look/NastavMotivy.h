// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/Dialog.h"
#include "platform/Image.h"
#include "platform/PanelButton.h"

#include <QCheckBox>
#include <QImage>
#include <QPushButton>
#include <array>

/// The theme dialog: six previews; a click dresses the dialog itself in that theme.
class TNastavMotivyF : public TModalDialog {
    Q_OBJECT
public:
    explicit TNastavMotivyF(const std::array<QImage, 6>& backgrounds, QWidget* parent = nullptr);

    TImage* img = nullptr;
    QWidget* grpMotivy = nullptr; // holds the six tiles: one group of choices
    std::array<TImage*, 6> preview{};
    TPanelButton* pnlUloz = nullptr;
    TPanelButton* pnlZpet = nullptr;
    QPushButton* btnUloz = nullptr;
    QPushButton* btnZpet = nullptr;
    QCheckBox* chkRostou = nullptr; // the cards grow with the window

    int ChosenTheme() const { return chosen_; }
    /// Dresses the dialog for a theme and makes it the chosen one.
    void Dress(int theme);

protected:
    /// The previews are a group of radio buttons to the keyboard: the arrows move to the
    /// previous or next theme and choose it, Space or Enter chooses the one with the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::array<QImage, 6> backgrounds_;
    int chosen_ = 1;
};

/// Shows the theme dialog. On "Ulož" the chosen theme and whether the cards grow with the
/// window are written to vorizi.ini and handed back in `theme` and `grow`; otherwise both stay
/// as they were. Returns whether it was confirmed.
bool ShowThemeDialog(const std::array<QImage, 6>& backgrounds, int& theme, bool& grow);
