// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLabel>

#include <QList>

#include "look/Themes.h"
#include "platform/Dialog.h"

class QDialog;
class QPushButton;
class TImage;
class TPanelButton;

// What the program's own themed dialogs share: their font, their designed look and how they
// stand on the screen.

/// The panel button colour the dialogs are designed with (light blue, as in theme 1).
inline constexpr int kDesignedPanelColor = 16759389;

/// The dialogs' font: DejaVu Sans, 11 pixels high, in place of MS Sans Serif 8 pt.
QFont DialogFont();

/// The picture the themed dialogs wear as designed: the board background of theme 1. Decoded
/// from the embedded picture once; a null picture when the program carries none.
QImage DesignedDialogBackground();

/// Gives a dialog a fixed client size, a caption with only the close box, no resizing.
void FixDialogSize(QDialog* dialog, int width, int height);

/// Moves a window so that it stands in the middle of the primary screen.
void CentreOnScreen(QWidget* window);

/// Sets the colour a label writes its text in.
void SetTextColor(QWidget* label, const QColor& color);

/// The skeleton of the program's themed dialogs: a modal dialog of a fixed client size in the
/// dialogs' font, the panel that fills it and, lowest on the panel, the background picture over
/// the whole client area, wearing the designed picture until a theme dresses it. The dialog's
/// own controls lie on Ground().
class TThemedDialog : public TModalDialog
{
    Q_OBJECT
protected:
    /// An empty `panelName` leaves out the panel: the background and the controls then lie on
    /// the dialog itself.
    TThemedDialog(QWidget* parent, const QString& name, const QString& title, QSize clientSize,
                  const QString& panelName, const QString& backgroundName);

    /// The panel, or the dialog itself when it has none.
    QWidget* Ground() const { return ground_; }
    TImage* Background() const { return background_; }

    /// A panel button on the ground in the designed colour.
    TPanelButton* AddPanelButton(const QString& name, const QString& caption, const QRect& area);
    /// A push button on the ground, hidden until the plain look (theme 0) shows it.
    QPushButton* AddPushButton(const QString& name, const QString& caption, const QRect& area,
                               const QString& accessibleName);

    /// Shows `picture` behind the controls, stretched over the whole client area or at its own
    /// size from the top left corner.
    void ShowBackground(const QImage& picture, bool stretch);
    /// Theme 0 hides the background, themes 1 to 5 show `picture` on it; any other number
    /// keeps the designed picture.
    void DressBackground(int theme, const QImage& picture, bool stretch);
    /// Theme 0 shows the push buttons instead of the panel buttons, themes 1 to 5 the panel
    /// buttons in the theme's colours; any other number keeps the designed look.
    void DressButtons(int theme, const QList<TPanelButton*>& panels,
                      const QList<QPushButton*>& pushButtons);
    /// A new fixed client size; the panel and the background keep filling it.
    void ResizeClientArea(QSize clientSize);

private:
    QWidget* ground_ = nullptr;
    TImage* background_ = nullptr;
};

/// Gives a panel button the colour and the caption colour of a theme 1 to 5.
void DressPanelButton(TPanelButton* panel, int theme);

/// A text label of a fixed area that shows the caller's text as it is (never as markup) and
/// wraps it inside its area; a word too long for one line, such as a file path, is broken
/// where it must instead of running out of sight.
class TMessageLabel;

/// The bold navy text area of a message or yes/no dialog, on `ground`.
TMessageLabel* AddMessageText(QWidget* ground, const QRect& area);

/// Dresses the text of a message or yes/no dialog for a theme: theme 0 in normal weight and the
/// system's text colour, themes 1 to 5 in the theme's text colour; any other number keeps the
/// designed look.
void DressMessageText(QLabel* text, int theme);

class TMessageLabel : public QLabel
{
    Q_OBJECT
public:
    explicit TMessageLabel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
