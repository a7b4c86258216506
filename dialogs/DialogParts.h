#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLabel>

#include <QList>

#include "look/Themes.h"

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

/// The parts of a message or yes/no dialog that its theme dresses.
struct ThemedParts
{
    TImage* background = nullptr;
    QLabel* text = nullptr;
    QList<TPanelButton*> panels;
    QList<QPushButton*> pushButtons;
};

/// Dresses a message or yes/no dialog for a theme. Theme 0: push buttons, no background, text
/// in normal weight and the system's text colour. Themes 1 to 5: panel buttons in the theme's
/// colour, the caller's background (stretched in theme 1 only, elsewhere at its own size from
/// the top left corner), text in the theme's text colour. Any other number keeps the designed
/// look.
void DressThemedDialog(const ThemedParts& parts, int theme, const QImage& background);

/// A text label of a fixed area that shows the caller's text as it is (never as markup) and
/// wraps it inside its area; a word too long for one line, such as a file path, is broken
/// where it must instead of running out of sight.
class TMessageLabel;

/// What a message and a yes/no dialog start with: a fixed client size, the panel that fills it,
/// the designed background over the panel and the bold navy text area.
struct MessageParts
{
    QWidget* panel = nullptr;
    TImage* background = nullptr;
    TMessageLabel* text = nullptr;
};
MessageParts BuildMessageParts(QDialog* dialog, QSize clientSize, QRect textArea);

class TMessageLabel : public QLabel
{
    Q_OBJECT
public:
    explicit TMessageLabel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
