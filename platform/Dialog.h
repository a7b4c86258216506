// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QApplication>
#include <QDialog>
#include <QPointer>

/// Modal results as the game knows them.
enum ModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

/// A modal dialog whose close box (and Escape) ends it with mrCancel, as the game expects.
/// When it closes, the keyboard goes back to where it was before, if that is still there.
class TModalDialog : public QDialog {
public:
    using QDialog::QDialog;
    void reject() override { done(mrCancel); }
    int exec() override
    {
        const QPointer<QWidget> before = QApplication::focusWidget();
        const int result = QDialog::exec();
        if (before && before->isVisible() && before->isEnabled() && before->window() != this)
            before->setFocus(Qt::OtherFocusReason);
        return result;
    }
};
