// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "dialogs/DialogParts.h"
#include "platform/Dialog.h"
#include "platform/Image.h"
#include "platform/PanelButton.h"

#include <QPushButton>

/// The program's own yes/no question in the theme's dress.
class TAnoNe : public TThemedDialog
{
    Q_OBJECT
public:
    explicit TAnoNe(QWidget* parent = nullptr);

    QWidget* Panel2 = nullptr;
    TImage* img = nullptr;
    TMessageLabel* Label1 = nullptr;
    TImage* Image1 = nullptr;       // the question symbol
    QPushButton* Button1 = nullptr; // "&Ano"
    QPushButton* Button2 = nullptr; // "&Ne"
    TPanelButton* Panel1 = nullptr; // "Ano"
    TPanelButton* Panel3 = nullptr; // "Ne"

    /// Dresses the dialog for a theme; `background` is the caller's picture.
    void Dress(int theme, const QImage& background);
};

/// Asks a question dressed by the theme saved in vorizi.ini, with the caller's picture as its
/// background. Returns 6 for yes, 7 for no, 2 when closed by the close box.
int AskYesNo(const QImage& background, const QString& question);
