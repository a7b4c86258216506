#pragma once
#include <QString>
#include <functional>

class QWidget;

/// Acts on the next modal dialog as soon as it opens (the action runs inside the dialog's own
/// event loop). Fails the running test if no dialog opens within the time.
void OnNextModal(std::function<void(QWidget* dialog)> action, int timeoutMs = 5000);

/// Types a text into the named text box of a dialog, replacing what was there.
void TypeInto(QWidget* dialog, const QString& name, const QString& text);
/// Presses a named button (or a button whose caption, without '&', is the given text).
void Press(QWidget* dialog, const QString& nameOrCaption);
/// Closes the dialog by its close box.
void CloseBox(QWidget* dialog);
