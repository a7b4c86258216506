// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "look/NastavMotivy.h"

#include "look/Themes.h"
#include "platform/Folders.h"
#include "platform/IniFile.h"
#include "config/SettingsKeys.h"
#include "platform/Accessible.h"

#include <QCoreApplication>
#include <QFrame>
#include <QFocusEvent>
#include <QKeyEvent>
#include <algorithm>

namespace {
// The six tiles form a 3 x 2 grid of 115-pixel squares. Theme t takes column t % 3 and row t / 3.
// For example, theme 4 sits at left 182, top 175.
constexpr int kTile = 115;
constexpr std::array<int, 3> kTileLefts = {48, 182, 316};
constexpr std::array<int, 2> kTileTops = {32, 175};
} // namespace

// The picture behind the dialog starts as theme 1's, which matches chosen_'s initial value of 1.
// The real theme is applied when Dress is called.
TNastavMotivyF::TNastavMotivyF(const std::array<QImage, 6>& backgrounds, QWidget* parent)
    : TModalDialog(parent), backgrounds_(backgrounds)
{
    setObjectName(QStringLiteral("NastavMotivyF"));
    setWindowTitle(QCoreApplication::translate("Themes", "Nastavení motivů"));
    setFixedSize(480, 400);

    img = new TImage(this);
    img->setObjectName(QStringLiteral("img"));
    img->setGeometry(rect());
    img->SetPicture(backgrounds_[1]); // the designed look is that of theme 1

    // The tiles stand where they were designed; their holder only groups them.
    const QPoint groupAt(kTileLefts[0], kTileTops[0]);
    grpMotivy = new QWidget(this);
    grpMotivy->setObjectName(QStringLiteral("grpMotivy"));
    // The holder spans from the first tile's top-left corner (48, 32) to the last tile's
    // bottom-right corner (430, 289).
    grpMotivy->setGeometry(
        QRect(groupAt, QPoint(kTileLefts[2] + kTile - 1, kTileTops[1] + kTile - 1)));
    grpMotivy->setAccessibleName(QCoreApplication::translate("Themes", "Motivy"));
    SetAccessibleRole(grpMotivy, QAccessible::Grouping);
    for (int theme = 0; theme < 6; ++theme) {
        auto* tile = new QFrame(grpMotivy);
        tile->setFrameStyle(QFrame::Panel | QFrame::Raised);
        tile->setLineWidth(2);
        // Tile positions are relative to the holder, so groupAt is subtracted. Theme 0 lands at
        // (0, 0) and theme 5 at (268, 143).
        tile->setGeometry(QRect(QPoint(kTileLefts[theme % 3], kTileTops[theme / 3]) - groupAt,
                                QSize(kTile, kTile)));
        tile->setStyleSheet(QStringLiteral("QFrame { background-color: palette(button); }"));
        if (theme == 0) { // a bevel inside the first tile
            auto* bevel = new QFrame(tile);
            bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
            bevel->setGeometry(1, 1, kTile - 2, kTile - 2);
        }
        auto* image = new TImage(tile);
        image->setObjectName(QStringLiteral("imgMotiv%1").arg(theme));
        // The picture sits 3 pixels inside its tile, within the 2-pixel raised frame.
        image->setGeometry(3, 3, kTile - 6, kTile - 6);
        image->SetPicture(backgrounds_[size_t(theme)]);
        image->setCursor(Qt::PointingHandCursor);
        // Tag carries the theme number. Dress compares it to choose the checked preview, and
        // eventFilter counts the arrow neighbours from it.
        image->Tag = theme;
        image->setAccessibleName(QCoreApplication::translate("Themes", "Motiv %1").arg(theme));
        SetAccessibleRole(image, QAccessible::RadioButton);
        SetAccessiblePress(image);
        // Before Dress is called, only the preview of chosen_ (theme 1) is checked and reachable
        // by Tab.
        SetAccessibleChecked(image, theme == chosen_);
        image->setFocusPolicy(theme == chosen_ ? Qt::StrongFocus : Qt::ClickFocus);
        // The frame of the keyboard's preview shows once the keyboard is used (see
        // eventFilter): the dialog opened by mouse looks as designed.
        image->installEventFilter(this);
        // The lambda reads the Tag at click time, so a click and Space or Enter both end in Dress
        // with that theme.
        connect(image, &TImage::Clicked, this, [this, image] { Dress(image->Tag); });
        // The array is filled in theme order, so preview[t]->Tag is t. eventFilter depends on this
        // when it focuses preview[next].
        preview[size_t(theme)] = image;
    }

    // Two pairs of buttons share one place. The panel buttons serve the coloured themes, and the
    // push buttons serve plain theme 0. Dress shows one pair and hides the other, and until then
    // only the panel pair is visible.
    pnlUloz = new TPanelButton(QCoreApplication::translate("Themes", "Ulož"), this);
    pnlUloz->setObjectName(QStringLiteral("pnlUloz"));
    pnlUloz->setGeometry(174, 316, 65, 25);
    pnlZpet = new TPanelButton(QCoreApplication::translate("Themes", "Zpět"), this);
    pnlZpet->setObjectName(QStringLiteral("pnlZpet"));
    pnlZpet->setGeometry(246, 316, 65, 25);
    btnUloz = new QPushButton(QCoreApplication::translate("Themes", "Ulož"), this);
    btnUloz->setObjectName(QStringLiteral("btnUloz"));
    btnUloz->setGeometry(168, 324, 75, 25);
    btnUloz->hide();
    btnZpet = new QPushButton(QCoreApplication::translate("Themes", "Zpět"), this);
    btnZpet->setObjectName(QStringLiteral("btnZpet"));
    btnZpet->setGeometry(247, 324, 75, 25);
    btnZpet->hide();
    chkRostou =
        new QCheckBox(QCoreApplication::translate("Themes", "&Kartičky rostou s oknem"), this);
    chkRostou->setObjectName(QStringLiteral("chkRostou"));
    // The check box is as wide as the tile grid: 316 + 115 - 48 = 383 pixels.
    chkRostou->setGeometry(kTileLefts[0], 360, kTileLefts[2] + kTile - kTileLefts[0], 22);
    chkRostou->setToolTip(QCoreApplication::translate(
        "Themes", "Ve zvětšeném okně, na celé obrazovce nebo na televizi jsou kartičky větší."));
    // With autoDefault off, a push button does not become the dialog's default button when it gets
    // focus.
    btnUloz->setAutoDefault(false);
    btnZpet->setAutoDefault(false);
    // Each Ulož control ends the dialog with mrOk and each Zpět control with mrCancel;
    // ShowThemeDialog tests for mrOk.
    connect(pnlUloz, &TPanelButton::Clicked, this, [this] { done(mrOk); });
    connect(btnUloz, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(pnlZpet, &TPanelButton::Clicked, this, [this] { done(mrCancel); });
    connect(btnZpet, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

// chosen_ is set first, so ChosenTheme reports the theme even when it lies outside 0 to 5.
void TNastavMotivyF::Dress(int theme)
{
    chosen_ = theme;
    // As in a group of radio buttons, Tab reaches only the chosen preview; the arrows the others.
    for (TImage* image : preview) {
        const bool chosen = image->Tag == theme;
        SetAccessibleChecked(image, chosen);
        // When the theme is outside 0 to 5, no preview matches it, so all six take Tab focus and
        // the group can still be reached.
        image->setFocusPolicy(chosen || (theme < 0 || theme > 5) ? Qt::StrongFocus
                                                                  : Qt::ClickFocus);
    }
    for (TPanelButton* button : {pnlUloz, pnlZpet}) {
        button->SetColorValue(ThemeColor(theme));
        button->SetTextColor(PanelCaptionColor(theme));
    }
    const bool plain = theme == 0;
    chkRostou->setStyleSheet(
        plain ? QString()
              : QStringLiteral("QCheckBox { color: %1; }").arg(ThemeTextColor(theme).name()));
    pnlUloz->setVisible(!plain);
    pnlZpet->setVisible(!plain);
    btnUloz->setVisible(plain);
    btnZpet->setVisible(plain);
    // The plain theme hides the background picture altogether. A theme outside 0 to 5 leaves the
    // picture as it was.
    if (plain) {
        img->Stretch = true;
        img->SetPicture(backgrounds_[0]);
        img->hide();
    } else if (theme >= 1 && theme <= 5) {
        // Theme 1 fills the dialog; the others show a part of their picture at its own size.
        img->Stretch = theme == 1;
        img->SetPicture(backgrounds_[size_t(theme)]);
        img->show();
    }
}

namespace {
// Only a key press or focus arriving by Tab or Shift+Tab counts. Focus from a mouse click has
// another reason, so it gives false.
bool ReachedByKeyboard(const QEvent* event)
{
    if (event->type() == QEvent::KeyPress)
        return true;
    if (event->type() != QEvent::FocusIn)
        return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
}
} // namespace

// Only the six previews are handled here. Any other watched object goes straight to the base
// dialog.
bool TNastavMotivyF::eventFilter(QObject* watched, QEvent* event)
{
    auto* image = qobject_cast<TImage*>(watched);
    if (!image || std::find(preview.begin(), preview.end(), image) == preview.end())
        return TModalDialog::eventFilter(watched, event);
    // The first keyboard contact turns on the focus frame of all six previews and repaints them.
    // The flag check keeps later events from doing it again.
    if (ReachedByKeyboard(event) && !image->ShowFocusFrame)
        for (TImage* each : preview) {
            each->ShowFocusFrame = true;
            each->update();
        }
    if (event->type() != QEvent::KeyPress)
        return TModalDialog::eventFilter(watched, event);
    int next = -1;
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit image->Clicked();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Up:
        // The arrows wrap around: from theme 0, Left or Up gives (0 + 5) % 6 = 5, and from theme
        // 5, Right or Down gives (5 + 1) % 6 = 0. Up and Down move along the order, not between
        // rows.
        next = (image->Tag + 5) % 6;
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        next = (image->Tag + 1) % 6;
        break;
    default:
        return TModalDialog::eventFilter(watched, event);
    }
    // Dress runs before the focus moves, so the new preview is already the one Tab reaches.
    // Focusing it with TabFocusReason counts as keyboard use when the filter sees the FocusIn.
    Dress(next);
    preview[size_t(next)]->setFocus(Qt::TabFocusReason);
    // The arrow key is consumed, so it does not also reach the image.
    return true;
}

// The dialog opens on the theme and grow setting stored in the ini file. On any result other than
// mrOk, nothing is written and neither output is touched.
bool ShowThemeDialog(const std::array<QImage, 6>& backgrounds, int& theme, bool& grow)
{
    TIniFile ini(ConfigFilePath());
    TNastavMotivyF dialog(backgrounds);
    dialog.Dress(ReadSetting(ini, Keys::Theme::DefaultInThemeDialog));
    const bool grown = ReadSetting(ini, Keys::GrowWithWindow::DefaultInThemeDialog) != 0;
    dialog.chkRostou->setChecked(grown);
    if (dialog.exec() != mrOk)
        return false;
    // The theme is written on every confirmation, even when it did not change.
    WriteSetting(ini, Keys::Theme::Key, dialog.ChosenTheme());
    // Written only when it changes, so that a file without the key stays as it was.
    const bool growing = dialog.chkRostou->isChecked();
    if (growing != grown)
        WriteSetting(ini, Keys::GrowWithWindow::Key, growing ? 1 : 0);
    // The outputs are set only after the ini file has been written.
    theme = dialog.ChosenTheme();
    grow = growing;
    return true;
}
