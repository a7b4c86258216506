// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "dialogs/DialogParts.h"
#include "platform/Dialog.h"
#include "platform/Image.h"
#include "platform/PanelButton.h"

#include <QPushButton>

/// The program's own message dialog: a warning or an error in the theme's dress.
class TZprava : public TThemedDialog
{
    Q_OBJECT
public:
    explicit TZprava(QWidget* parent = nullptr);

    QWidget* Panel2 = nullptr;
    TImage* img = nullptr;
    TMessageLabel* Label1 = nullptr;
    TImage* Image1 = nullptr; // the error symbol
    TImage* Image2 = nullptr; // the warning symbol
    QPushButton* Button1 = nullptr;
    TPanelButton* Panel1 = nullptr;

    /// 0 a warning, 1 an error; any other kind keeps the designed caption and both symbols.
    void SetKind(int kind);
    /// Dresses the dialog for a theme; `background` is the caller's picture.
    void Dress(int theme, const QImage& background);
    /// Shows the text; a text longer than the designed box makes the dialog taller, so that
    /// no part of it is cut off.
    void SetText(const QString& text);
};

/// Shows a message (kind 0 warning, 1 error) dressed by the theme saved in vorizi.ini, with the
/// caller's picture as its background. Returns 1 for OK, 2 when closed by the close box.
int ShowMessageDialog(const QImage& background, const QString& text, int kind);
