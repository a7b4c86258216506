// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "dialogs/DialogParts.h"
#include "platform/Dialog.h"

#include <QImage>
#include <QString>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TImage;
class TPanelButton;

/// The longest player name a text box takes.
inline constexpr int kPlayerNameLength = 15;

/// What the check of the player names found: a warning and the text box (1..4) that gets the
/// focus, or no warning and the number of players.
struct PlayerNameCheck
{
    QString warning;
    int focusField = 0;
    int playerCount = 0;
};

/// Whether two player names are the same: spaces at the ends do not count, nor does the case
/// of the letters a–z; every other character (accented letters too) counts as it is.
bool SamePlayerName(const QString& a, const QString& b);

/// Checks the names of the four text boxes (index 1..4; index 0 unused) in the order the
/// family is told about a mistake. Against the computer only the first two names are looked
/// at; the second is then the computer's name.
PlayerNameCheck CheckPlayerNames(const std::array<QString, 5>& names, bool againstComputer);

/// Whether a player name can be kept as typed: vorizi.ini holds names in Windows-1250, and a
/// line break would split the name's line in the file.
bool StorablePlayerName(const QString& name);

/// The dialog that asks who plays the coming game.
class TNastHraceAktF : public TThemedDialog
{
    Q_OBJECT
public:
    explicit TNastHraceAktF(QWidget* parent = nullptr);

    TImage* Image1 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* lblMax = nullptr;
    QLabel* Label6 = nullptr;
    QComboBox* cmbVyber = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* xe1 = nullptr;
    QLineEdit* xe2 = nullptr;
    QLineEdit* xe3 = nullptr;
    QLineEdit* xe4 = nullptr;
    QComboBox* cmbPC = nullptr;
    TPanelButton* Panel2 = nullptr;
    QPushButton* Button1 = nullptr;

    /// Fills the dialog for the coming game: which choices it offers, the theme's dress and
    /// the names of the last game. A picture set of 99 marks a game with the user's own media.
    void Prepare(const QImage& background, int cardCount, bool againstComputer, bool pictureGame,
                 int pictureSet, const std::array<QString, 5>& names);
    /// Dresses the dialog for a theme (0 plain, 1..5 themed, any other the designed look).
    void Dress(int theme, const QImage& background);

    /// The texts of the four boxes (index 1..4).
    std::array<QString, 5> Names() const;
    /// The computer's name for the level chosen in cmbPC.
    QString ComputerName() const;
    /// The number of players the last successful check found.
    int PlayerCountFound() const { return playerCount_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Panel2Click();
    void Button1Click();
    /// Closes with OK when the names pass; otherwise warns and puts the focus where to fix.
    void Check();
    /// Enter in box 1..4: on to the next box, or the check from the last one.
    void EnterIn(int field);
    QLineEdit* Field(int field) const;

    bool againstComputer_ = false;
    int playerCount_ = 0;
};

/// Asks who plays the coming game. On confirmation it hands back the names (slots 1..4; index
/// 0 unused), the player count and the picture set (-1 when none was offered or chosen), and
/// then saves them in vorizi.ini; returns whether it was confirmed. A failed write raises
/// VoriziError after the values were handed back. pictureGame: whether the coming game is a
/// picture game.
bool ShowPlayerNaming(const QImage& background, int cardCount, int& playerCount,
                      bool againstComputer, bool pictureGame, int& pictureSet,
                      std::array<QString, 5>& names);
