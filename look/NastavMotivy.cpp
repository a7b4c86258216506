// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "look/NastavMotivy.h"

#include "look/Themes.h"
#include "platform/Folders.h"
#include "platform/IniFile.h"
#include "config/SettingsKeys.h"

#include <QCoreApplication>
#include <QFrame>

namespace {
constexpr int kTile = 115;
constexpr std::array<int, 3> kTileLefts = {48, 182, 316};
constexpr std::array<int, 2> kTileTops = {32, 175};
} // namespace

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

    for (int theme = 0; theme < 6; ++theme) {
        auto* tile = new QFrame(this);
        tile->setFrameStyle(QFrame::Panel | QFrame::Raised);
        tile->setLineWidth(2);
        tile->setGeometry(kTileLefts[theme % 3], kTileTops[theme / 3], kTile, kTile);
        tile->setStyleSheet(QStringLiteral("QFrame { background-color: palette(button); }"));
        if (theme == 0) { // a bevel inside the first tile
            auto* bevel = new QFrame(tile);
            bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
            bevel->setGeometry(1, 1, kTile - 2, kTile - 2);
        }
        auto* image = new TImage(tile);
        image->setObjectName(QStringLiteral("imgMotiv%1").arg(theme));
        image->setGeometry(3, 3, kTile - 6, kTile - 6);
        image->SetPicture(backgrounds_[size_t(theme)]);
        image->setCursor(Qt::PointingHandCursor);
        image->Tag = theme;
        image->setAccessibleName(QCoreApplication::translate("Themes", "Motiv %1").arg(theme));
        connect(image, &TImage::Clicked, this, [this, image] { Dress(image->Tag); });
        preview[size_t(theme)] = image;
    }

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
    chkRostou->setGeometry(kTileLefts[0], 360, kTileLefts[2] + kTile - kTileLefts[0], 22);
    chkRostou->setToolTip(QCoreApplication::translate(
        "Themes", "Ve zvětšeném okně, na celé obrazovce nebo na televizi jsou kartičky větší."));
    btnUloz->setAutoDefault(false);
    btnZpet->setAutoDefault(false);
    connect(pnlUloz, &TPanelButton::Clicked, this, [this] { done(mrOk); });
    connect(btnUloz, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(pnlZpet, &TPanelButton::Clicked, this, [this] { done(mrCancel); });
    connect(btnZpet, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

void TNastavMotivyF::Dress(int theme)
{
    chosen_ = theme;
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

bool ShowThemeDialog(const std::array<QImage, 6>& backgrounds, int& theme, bool& grow)
{
    TIniFile ini(ConfigFilePath());
    TNastavMotivyF dialog(backgrounds);
    dialog.Dress(ReadSetting(ini, Keys::Theme::DefaultInThemeDialog));
    const bool grown = ReadSetting(ini, Keys::GrowWithWindow::DefaultInThemeDialog) != 0;
    dialog.chkRostou->setChecked(grown);
    if (dialog.exec() != mrOk)
        return false;
    WriteSetting(ini, Keys::Theme::Key, dialog.ChosenTheme());
    // Written only when it changes, so that a file without the key stays as it was.
    const bool growing = dialog.chkRostou->isChecked();
    if (growing != grown)
        WriteSetting(ini, Keys::GrowWithWindow::Key, growing ? 1 : 0);
    theme = dialog.ChosenTheme();
    grow = growing;
    return true;
}
