// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/Dialog.h"
#include "platform/MediaPlayer.h"
#include "settings/MediaLists.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;
class TTable;

/// What the OK check of the settings dialog looks at: the chosen kind of game, and for each
/// list the cards of its layout, its auto-pick option, its entries and its marked entries.
struct SettingsCounts
{
    bool soundGame = false;
    int pictureCards = 0;
    bool autoPickPictures = false;
    int pictures = 0;
    int markedPictures = 0;
    int songCards = 0;
    bool autoPickSongs = false;
    int songs = 0;
    int markedSongs = 0;
};

/// Which layout list the family is sent to after a warning.
enum class SettingsFocus
{
    None,
    PictureLayout,
    SongLayout
};

/// The first warning of the OK check (empty when the counts fit) and where the focus goes.
struct SettingsCheck
{
    QString warning;
    SettingsFocus focus = SettingsFocus::None;
};

/// Checks that the lists can fill the chosen layouts. An empty list without auto-pick
/// passes; the marked songs are checked only for the sound game.
SettingsCheck CheckSettingsCounts(const SettingsCounts& counts);

/// The dialog's height on a screen with this much usable height: 742 as designed, less on a
/// small screen so that the whole window and its caption fit, but never below 550.
int SettingsDialogHeight(int availableScreenHeight);

/// The value of a number box: its text as a whole number brought into the box's range; text
/// that is no number counts as the minimum.
int NumberBoxValue(const QSpinBox* box);

/// Asks for files to add to a list: returns the chosen full paths, nothing when cancelled.
using TMediaFileChooser =
    std::function<QStringList(QWidget* parent, const QString& caption, const QString& filter)>;
/// For tests: another chooser instead of the standard multi-select file dialog (an empty
/// function restores the file dialog).
void SetMediaFileChooser(TMediaFileChooser chooser);

/// The settings dialog: kind of game, opponent, layouts and timing of the game "Nová hra"
/// starts, and the family's own picture and song lists.
class TNastavPrgF : public TModalDialog
{
    Q_OBJECT
public:
    /// Opens its own cursor on the media table (creating the file when missing) and loads the
    /// two lists.
    explicit TNastavPrgF(QWidget* parent = nullptr);
    ~TNastavPrgF() override;

    QCheckBox* xchRunApp = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QRadioButton* rbProti1 = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* cmbSKym = nullptr;
    QRadioButton* rbProti2 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QRadioButton* rbDruh1 = nullptr;
    QLabel* Label2 = nullptr;
    QSpinBox* seDelkaObr = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QComboBox* cmbObrPocet = nullptr;
    QRadioButton* rbDruh2 = nullptr;
    QLabel* Label5 = nullptr;
    QSpinBox* seDelkaAudio = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QComboBox* cmbAudioPocet = nullptr;

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr; // own pictures
    QWidget* TabSheet2 = nullptr; // own songs

    QGroupBox* GroupBox3 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QPushButton* btnVybObr = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QToolButton* sbtnDelObr = nullptr;
    QToolButton* sbtnDelObrVse = nullptr;
    QToolButton* sbtnOznObr = nullptr;
    QCheckBox* xchOznObr = nullptr;
    QLabel* lblOznObr = nullptr; // the caption of xchOznObr, wrapped beside it
    QListWidget* chboxObr = nullptr;
    QMenu* pmOznObr = nullptr;
    QAction* actOznVseObr = nullptr;
    QAction* actOdznVseObr = nullptr;

    QGroupBox* GroupBox4 = nullptr;
    QLabel* Label10 = nullptr;
    QPushButton* btnVybAudio = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* sbtnStop = nullptr;
    QToolButton* sbtnDelAudio = nullptr;
    QToolButton* sbtnDelAudioVse = nullptr;
    QToolButton* sbtnOznAudio = nullptr;
    QCheckBox* xchOznAudio = nullptr;
    QLabel* lblOznAudio = nullptr; // the caption of xchOznAudio
    QListWidget* chboxAudio = nullptr;
    QMenu* pmOznAudio = nullptr;
    QAction* actOznVseAudio = nullptr;
    QAction* actOdznVseAudio = nullptr;
    QLabel* lblSeznamy = nullptr; // says why the lists are missing, when they cannot be used

    QPushButton* Button1 = nullptr; // OK
    QPushButton* Button3 = nullptr; // help
    QPushButton* Button2 = nullptr; // back

    TMediaPlayer MediaPlayer1; // plays the song chosen on the song page

    /// Fills the controls from vorizi.ini with the dialog's own defaults and shows the picture
    /// page; `background` is what its warnings wear.
    void Fill(const QImage& background);
    /// Writes the 13 keys of the dialog into vorizi.ini, in their order.
    void WriteSettings() const;

    /// The entries a list shows, with their full paths and marks, in list order.
    static std::vector<TMediaEntry> ListEntries(const QListWidget* list);
    /// The player count the dialog writes back (1..3).
    int PlayerCount() const { return playerCount_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildTop(QWidget* top);
    QWidget* BuildListPage(bool pictures);
    void ConnectHandlers();
    void NameWithoutPadding();

    void LoadList(QListWidget* list, int set);
    void AppendEntry(QListWidget* list, const QString& path, bool marked);
    void SetAllMarks(QListWidget* list, bool marked);

    void Button1Click();
    void Button3Click();
    void AddFiles(QListWidget* list, QCheckBox* autoPick, bool pictures);
    void RemoveSelected(QListWidget* list);
    void RemoveAll(QListWidget* list);
    void MarkAll(QListWidget* list, QCheckBox* autoPick, bool marked);
    void PopUpAt(QMenu* menu, QToolButton* button);
    void EntryTicked(QCheckBox* autoPick);
    void AutoPickClick(QListWidget* list, bool ticked);
    void SpeedButton3Click();
    void SpeedButton1Click();
    void StopClick();

    QImage background_;
    int playerCount_ = 2;
    bool filling_ = false; // marks set by the dialog itself are not the user's ticks
    std::unique_ptr<TTable> tblPisne; // null when the lists cannot be used
};

/// Shows the settings dialog for one showing; returns 1 when it was closed with OK (the lists
/// and then the settings saved), 2 when closed with "Zpět" or its close box (nothing saved).
/// A refused write of vorizi.ini raises VoriziError after the lists were saved.
int ShowSettings(const QImage& background);
