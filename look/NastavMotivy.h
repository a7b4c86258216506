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
    std::array<TImage*, 6> preview{};
    TPanelButton* pnlUloz = nullptr;
    TPanelButton* pnlZpet = nullptr;
    QPushButton* btnUloz = nullptr;
    QPushButton* btnZpet = nullptr;
    QCheckBox* chkRostou = nullptr; // the cards grow with the window

    int ChosenTheme() const { return chosen_; }
    /// Dresses the dialog for a theme and makes it the chosen one.
    void Dress(int theme);

private:
    std::array<QImage, 6> backgrounds_;
    int chosen_ = 1;
};

/// Shows the theme dialog. On "Ulož" the chosen theme and whether the cards grow with the
/// window are written to vorizi.ini and handed back in `theme` and `grow`; otherwise both stay
/// as they were. Returns whether it was confirmed.
bool ShowThemeDialog(const std::array<QImage, 6>& backgrounds, int& theme, bool& grow);
