// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>

/// Modal results as the game knows them.
enum ModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

/// A modal dialog whose close box (and Escape) ends it with mrCancel, as the game expects.
class TModalDialog : public QDialog {
public:
    using QDialog::QDialog;
    void reject() override { done(mrCancel); }
};
