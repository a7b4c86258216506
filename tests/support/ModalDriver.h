// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QString>
#include <functional>
#include <source_location>

class QWidget;

/// Base of a test class that drives modal dialogs with OnNextModal. After each test function
/// it fails that test when a dialog armed in it never opened, and forgets what was armed, so
/// that an arming can neither pass unnoticed nor act on a later test's dialog. A class with a
/// cleanup() of its own calls DialogTest::cleanup() from it.
class DialogTest : public QObject
{
    Q_OBJECT
public:
    DialogTest();
    ~DialogTest() override;

protected slots:
    void cleanup();
};

/// Acts on the next modal dialog as soon as it opens (the action runs inside the dialog's own
/// event loop); dialogs armed together are served in the order they were armed. The test fails
/// at the arming line when no dialog opens within the time while the test waits, or at all
/// before the test function returns. When a check fails in the action, the dialog is rejected,
/// and so is every modal dialog that opens later in the failed test, so that it ends at once.
void OnNextModal(std::function<void(QWidget* dialog)> action, int timeoutMs = 5000,
                 std::source_location armedAt = std::source_location::current());

/// Types a text into the named text box of a dialog, replacing what was there.
void TypeInto(QWidget* dialog, const QString& name, const QString& text);
/// Presses a named button (or a button whose caption, without '&', is the given text).
void Press(QWidget* dialog, const QString& nameOrCaption);
/// Closes the dialog by its close box.
void CloseBox(QWidget* dialog);
