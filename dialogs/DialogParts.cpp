// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/DialogParts.h"

#include "look/HolderPanel.h"
#include "look/Jpeg.h"
#include "look/Themes.h"
#include "platform/Image.h"
#include "platform/PanelButton.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTextOption>

QFont DialogFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    // A pixel size keeps the text the same number of pixels high whatever the screen's DPI, which
    // the fixed control rectangles of the dialogs rely on.
    font.setPixelSize(11);
    return font;
}

QImage DesignedDialogBackground()
{
    // The static local is initialised once, on the first call. If the file cannot be opened the
    // result is a null QImage, and every later call returns that same null picture.
    static const QImage picture = [] {
        QFile file(EmbeddedPicturePath(QStringLiteral("imgPoz1")));
        return file.open(QIODevice::ReadOnly) ? DecodeJpeg(file.readAll()) : QImage();
    }();
    return picture;
}

void FixDialogSize(QDialog* dialog, int width, int height)
{
    // Only the title and the close box are requested, so the window offers no minimise or
    // maximise. setFixedSize then keeps the user from resizing it.
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    dialog->setFixedSize(width, height);
}

void CentreOnScreen(QWidget* window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen the window keeps its position.
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // Integer division centres the window. For a 1920×1040 area at (0,0) and a 370×157 window, x =
    // 775 and y = (1040 − 157) / 2 = 441. A window larger than the area gets negative offsets.
    window->move(area.x() + (area.width() - window->width()) / 2,
                 area.y() + (area.height() - window->height()) / 2);
}

void SetTextColor(QWidget* label, const QColor& color)
{
    QPalette palette = label->palette();
    // WindowText is the role a QLabel paints its text with, so changing only this role recolours
    // the text and nothing else.
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

TThemedDialog::TThemedDialog(QWidget* parent, const QString& name, const QString& title,
                             QSize clientSize, const QString& panelName,
                             const QString& backgroundName)
    : TModalDialog(parent)
{
    setObjectName(name);
    setWindowTitle(title);
    // The size is fixed before rect() is read below, so the panel and the background get the full
    // client size rather than a default size.
    FixDialogSize(this, clientSize.width(), clientSize.height());
    setFont(DialogFont());

    // ground_ stays the dialog itself when panelName is empty; Ground(), the buttons and
    // ResizeClientArea all work from this choice.
    ground_ = this;
    if (!panelName.isEmpty()) {
        ground_ = new QWidget(this);
        ground_->setObjectName(panelName);
        ground_->setGeometry(rect());
    }

    // The background is the first child of the ground. Children created later stack above it,
    // which keeps it behind every control.
    background_ = new TImage(ground_);
    background_->setObjectName(backgroundName);
    background_->setGeometry(rect());
    background_->SetPicture(DesignedDialogBackground());
}

TPanelButton* TThemedDialog::AddPanelButton(const QString& name, const QString& caption,
                                            const QRect& area)
{
    auto* panel = new TPanelButton(caption, ground_);
    panel->setObjectName(name);
    panel->setGeometry(area);
    panel->SetColorValue(kDesignedPanelColor);
    // The caption colour of theme 1 goes with the designed panel colour until DressPanelButton
    // replaces both.
    panel->SetTextColor(PanelCaptionColor(1));
    return panel;
}

QPushButton* TThemedDialog::AddPushButton(const QString& name, const QString& caption,
                                          const QRect& area, const QString& accessibleName)
{
    auto* button = new QPushButton(caption, ground_);
    button->setObjectName(name);
    button->setGeometry(area);
    button->setAccessibleName(accessibleName);
    // DressButtons shows these buttons only for theme 0.
    button->hide();
    return button;
}

void TThemedDialog::ShowBackground(const QImage& picture, bool stretch)
{
    background_->Stretch = stretch;
    background_->SetPicture(picture);
    // show() is needed because DressBackground hides the background for theme 0.
    background_->show();
}

void TThemedDialog::DressBackground(int theme, const QImage& picture, bool stretch)
{
    if (theme == 0)
        background_->hide();
    else if (theme >= 1 && theme <= 5)
        ShowBackground(picture, stretch);
}

void TThemedDialog::DressButtons(int theme, const QList<TPanelButton*>& panels,
                                 const QList<QPushButton*>& pushButtons)
{
    if (theme == 0) {
        for (TPanelButton* panel : panels)
            panel->hide();
        for (QPushButton* button : pushButtons)
            button->show();
    } else if (theme >= 1 && theme <= 5) {
        for (TPanelButton* panel : panels) {
            DressPanelButton(panel, theme);
            panel->show();
        }
        for (QPushButton* button : pushButtons)
            button->hide();
    }
}

void TThemedDialog::ResizeClientArea(QSize clientSize)
{
    FixDialogSize(this, clientSize.width(), clientSize.height());
    // When the ground is the dialog, FixDialogSize has already sized it.
    if (ground_ != this)
        ground_->resize(clientSize);
    background_->resize(clientSize);
}

void DressPanelButton(TPanelButton* panel, int theme)
{
    panel->SetColorValue(ThemeColor(theme));
    panel->SetTextColor(PanelCaptionColor(theme));
}

void DressMessageText(QLabel* text, int theme)
{
    if (theme == 0) {
        QFont font = text->font();
        font.setBold(false);
        text->setFont(font);
        // Theme 0 undoes both parts of the designed look from AddMessageText: the bold weight, and
        // the navy colour, which gives way to the application palette's text colour.
        SetTextColor(text, QApplication::palette().color(QPalette::WindowText));
    } else if (theme >= 1 && theme <= 5) {
        SetTextColor(text, ThemeTextColor(theme));
    }
}

TMessageLabel::TMessageLabel(QWidget* parent) : QLabel(parent)
{
    // With plain text, a caller's string such as "<b>x</b>" shows its angle brackets instead of
    // being read as markup.
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

void TMessageLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    QTextOption option(alignment());
    // Plain QLabel wrapping breaks only between words. Painting the text here with
    // WrapAtWordBoundaryOrAnywhere also splits a single long word at the area's edge, while
    // keeping the label's alignment and contents rectangle.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    painter.drawText(QRectF(contentsRect()), text(), option);
}

TMessageLabel* AddMessageText(QWidget* ground, const QRect& area)
{
    auto* text = new TMessageLabel(ground);
    // Every message text gets the object name "Label1", whichever dialog it is in.
    text->setObjectName(QStringLiteral("Label1"));
    text->setGeometry(area);
    text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont bold = DialogFont();
    bold.setBold(true);
    text->setFont(bold);
    SetTextColor(text, QColor(0x00, 0x00, 0x80));
    return text;
}
