// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/func.h"
#include "game/Game.h"
#include "game/GameRecord.h"
#include "platform/Image.h"
#include "platform/MediaPlayer.h"
#include "platform/Timer.h"

#include <QDate>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QRandomGenerator>
#include <QSet>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>

class QAction;
class TAnnouncer;
class TFrame1;
class TMenuStyle;
class TFrame2;
class TfrmScoreF;
class TIniFile;
class TQuery;
class TTable;
class TWorkingFolder;
class TComputerChoice;
class QFrame;
class QMenu;
class QMenuBar;
class QKeyEvent;

/// Runs a menu command's handler inside the error guard whenever the action is triggered.
void ConnectGuarded(QAction* action, std::function<void()> handler);

/// The main window: owns the board, the players, the timers, the media player and the game
/// state, and is the only place where a click or a timer changes the game.
class TLotF : public QMainWindow {
    Q_OBJECT
public:
    /// Set for a test to fix "today" for the seasonal picture set.
    static std::optional<QDate> TodayForTests;

    explicit TLotF(QWidget* parent = nullptr);
    ~TLotF() override;

    // Components.
    QMenuBar* ActionMainMenuBar1 = nullptr;
    TMenuStyle* MenuStyle = nullptr; // draws the bar and menus in the theme's colours
    QFrame* Panel1 = nullptr;
    /// Tells a screen reader what happens on the board: a pair, a miss, whose turn, the end.
    TAnnouncer* Announcer = nullptr;
    TImage* Image1 = nullptr;
    TImage* imgKarta = nullptr;
    TImage* imgKartaNota = nullptr;
    TImage* imgHrac = nullptr;
    TImage* imgHracAkt = nullptr;
    TImage* panelCB1 = nullptr;
    TImage* panelCB2 = nullptr;
    TMediaPlayer MediaPlayer1;
    TTimer* Timer1Audio = nullptr;
    TTimer* Timer2Karta = nullptr;
    TTimer* TimerPC = nullptr;
    TTimer* TimerPC2 = nullptr;
    // Holder panels of the built-in pictures, never shown; they outlive the face pictures,
    // which read from them (declared first, destroyed last).
    std::unique_ptr<TFrame1> Frame1;
    std::unique_ptr<TFrame2> Frame2;
    // This copy's own working folder; it goes after the tables that live in it.
    std::unique_ptr<TWorkingFolder> WorkingFolder;
    std::unique_ptr<TTable> tblHra;   // the board state table in the working folder
    std::unique_ptr<TTable> tblPisne; // the user's media lists beside the program
    std::unique_ptr<TQuery> Q1;       // the computer opponent's queries

    // Menu commands (the layout items are found by their names, e.g. "act_obr_hrac_12").
    QAction* Action1 = nullptr;
    QAction* Action2 = nullptr;
    QAction* Action3 = nullptr;
    QAction* Action4 = nullptr;
    QAction* Action5 = nullptr;
    QAction* Action6 = nullptr;
    QAction* Action7 = nullptr;
    QAction* Action9 = nullptr;
    QAction* Action10 = nullptr;
    QAction* actSinSlavy = nullptr; // "Síň slávy" in the help menu
    QAction* LayoutAction(const QString& name) const;

    // The game itself: cards, turns and scores, kept without widgets. The fields below name
    // its state as the window has always named it.
    TGame Game;
    /// The running game's account for the family's records, and how long it has lasted.
    TGameRecorder Recorder;
    QElapsedTimer GameClock;
    /// Stores a game played to its end in the records; a damaged record file is set aside
    /// with a message. Never raises: the winners are announced whatever the records say.
    void RecordFinishedGame();
    /// Opens the hall of fame over the records.
    void ShowHallOfFameCommand();
    /// Opens the account of a game just dealt.
    void StartRecording();

    // Window state; arrays are indexed from 1, position 0 means no card.
    QString ProgramFolder;
    QString TempFolder;
    bool PictureGame = true;
    bool AgainstComputer = false;
    bool SettingsGame = false;
    bool& ClickLock = Game.ClickLock;
    bool GameInProgress = false;
    bool BoardBuilt = false;
    int Level = 0;
    int& PlayerCount = Game.PlayerCount;
    std::array<QString, 5> PlayerName;
    std::array<int, 5>& Score = Game.Score;
    int& PairsFound = Game.PairsFound;
    int& CurrentPlayer = Game.CurrentPlayer;
    int& FirstCard = Game.FirstCard;
    int& SecondCard = Game.SecondCard;
    int& CardCount = Game.CardCount;
    int ColumnCount = 0;
    std::array<int, 57>& PairOfCard = Game.PairOfCard;
    std::array<TImage*, 57> CardImage{};
    std::unique_ptr<QStringList> MediaList;
    /// Stores of the pictures of the dealt set, never shown: the cards copy their faces.
    std::array<std::unique_ptr<TImage>, 57> FacePicture;
    std::array<TfrmScoreF*, 5> Badge{};
    QRandomGenerator Random;
    int PictureSet = 0;
    int DealtSet = 0; // the built-in set whose pictures the board shows
    int PictureLayout = 4;
    int SoundLayout = 4;
    int PictureShowMs = 3000;
    int ExcerptMs = 8000;
    int PictureSource = 0;
    int SongSource = 0;
    int ThemeNumber = 1;
    int ShownTheme = 1; // the theme whose pictures the window wears
    bool FullScreenStart = false;
    /// The cards' size: the designed one, or grown with the window, and the zoom.
    BoardScaling Scaling;
    /// Whether the board is drawn scaled (not at the designed positions), and at what scale.
    bool BoardScaled = false;
    double BoardScaleNow = 1.0;
    bool AutoPickPictures = false;
    bool AutoPickSongs = false;

    void FormCreate();
    void LoadSettings();
    void FormResize();
    /// Places the cards and badges of the board at the size the window and the settings give.
    void LayOutBoard();
    /// Ctrl+plus (1), Ctrl+minus (-1), Ctrl+0 (0).
    void ZoomBoard(int direction);
    bool FormCloseQuery();
    void FormDestroy();

    void BuildSetPicture(int number, int set);
    void DealBoard(int layout, bool visible);
    void ResetScores(bool labelsOnly);
    void ShowScoreAndNext(int player, int score);
    /// A click on a player's badge opens the strip of the pairs the player has found.
    void BadgeClick(int player);
    void Image1Click(TImage* card);
    void Image1aClick(TImage* card);
    void Timer2KartaTimer();
    void RecordCardTurn(int pair, int position, int player, bool found);
    void FitOwnPicture(TImage* card, const QString& file, TImage* backdrop);
    /// Tells once per game, in one message, which of the family's pictures cannot be shown.
    void ReportUnreadablePictures(const QStringList& files);
    QSet<QString> ReportedPictures; // files already reported in the running game
    void PlayCardSong(int pair);
    QString CardSongPath(int pair) const;
    void Timer1AudioTimer();
    /// Stops the song of a turned sound card: excerpt timer off, player closed.
    void StopSong();
    void ApplyTheme(int theme);

    void LoadPlayersGameSettings();
    void LoadComputerGameSettings();
    /// Starts a game of a layout item: picture or sound game, people or the computer, cards.
    void StartMenuGame(bool pictureGame, bool againstComputer, int cards);

    // The computer opponent.
    void TimerPCTimer();
    void TimerPC2Timer();
    void ComputerFirstCard();
    void ComputerSecondCard();
    /// A card on the board chosen at random; for the second card never the first one.
    int PickRandomCard(bool forFirst);
    /// The card a draw r (1..CardCount) gives: for the first card the nearest card below r
    /// (card 1 itself at r = 1), else the nearest at or above r; 0 when the draw finds none.
    int PickCardFromDraw(int r, bool forFirst);
    void FirstCardLevel1();
    void FirstCardLevel2();
    void FirstCardLevel3();
    void FirstCardLevel4();
    void SecondCardLevel1();
    void SecondCardLevel2();
    void SecondCardLevel3();
    void SecondCardLevel4();
    /// The partner of the first card from the rows of its pair; random when there is none.
    int PartnerCard(int pair, bool withCountTest);

    void Action1Execute();
    void Action2Execute();
    void Action3Execute();
    void Action4Execute();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What "Nová hra" reads into the window before its naming dialog is confirmed; a cancelled
    // dialog puts it back (SetupBackup), so that the game on the board goes on as it was.
    auto GameSetupFields()
    {
        return std::tie(PictureGame, AgainstComputer, SettingsGame, Game.ClickLock, Level,
                        Game.PlayerCount,
                        Game.CardCount, PlayerName, PictureSet, PictureLayout, SoundLayout,
                        PictureShowMs, ExcerptMs, PictureSource, SongSource, ThemeNumber,
                        FullScreenStart, AutoPickPictures, AutoPickSongs);
    }
    class SetupBackup;

    void CreateComponents();
    void CreateMenu();
    QMenu* AddLayoutMenu(QMenu* parent, const QString& caption, const QString& prefix,
                         bool allLayouts);
    void PlaceWindow();
    void OpenTables();
    void OpenMediaListTable();
    void ReportUnusableMediaList(const QString& why);
    QString BoardReference() const;
    TComputerChoice ComputerChoice();
    bool OnBoard(int position) const;
    void ReseedFromClock();
    int PositionOfCard(const QObject* card) const;
    QString WhatTheCardShows(int position) const;
    void DescribeCard(int position, bool faceUp);
    void MakeCardPlayableByKeyboard(TImage* card);
    int NextCardByKey(int position, int key, Qt::KeyboardModifiers modifiers) const;
    void FocusNearestCard(int position);
    bool CardKeyPress(TImage* card, QKeyEvent* event);
    void ShowComputerCard(int position, TImage* backdrop);
    void ReadPlayerNames(const TIniFile& ini);
    QStringList BuildSettingsMediaList();
    QString ShortMediaListText(int pairs, int available) const;
    void ConnectLayoutActions();
    void ApplyTimerIntervals(bool computerTimers);
    void StopTurnTimers();
    void FreeBoard();
    void FreeBadges();
    void RedrawBadges();
    void CreateCards(int layout, bool visible);
    void ShowPictureFace(TImage* card, int position, TImage* backdrop);
    void TurnBack(int position, TImage* backdrop, bool ownPictures);
    int CardSide() const;
    /// How fine the pictures of the cards and badges must be: the screen's ratio, times the
    /// board's scale where the cards have grown.
    qreal CardPictureRatio() const;
    void FetchCardPictures();
    void RefreshCardPictures();
    qreal fetchedRatio_ = 0; // the ratio the card and badge pictures were fetched for
    bool DesignedCardsFit() const;
    void PlaceBadgesAsDesigned();
    void EndGame();
    /// Tells a screen reader how a turn of two cards ended: a pair and the score, or a miss and
    /// who plays next; after the last pair, the winner too.
    void AnnounceTurn(const TTurnResult& turn);
    QString WinnerAnnouncement() const;
    QString SongPathOf(int pair) const;
    void FreeFacePictures();
    std::array<QImage, 6> ThemeBackgrounds() const;

    bool destroyed_ = false;
};
