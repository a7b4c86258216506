// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's game: dealing a board, the badges, the turn of two cards and its
// evaluation, and the end of a game.
#include "app/Lot.h"

#include "app/func.h"
#include "game/BoardTable.h"
#include "game/Deal.h"
#include "game/Random.h"
#include "dialogs/Zpravap.h"
#include "look/PictureFile.h"
#include "look/PictureSets.h"
#include "platform/Accessible.h"
#include "platform/Error.h"
#include "platform/ErrorGuard.h"
#include "look/frmGrafika.h"
#include "score/ScoreAudio.h"
#include "score/ZobrazScore.h"
#include "score/frmScore.h"
#include "game/Layouts.h"
#include "tables/Table.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <cmath>

namespace {
// Side of a card at the designed size; the grid step of 95 leaves 5 pixels between cards.
constexpr int kCardSize = 90;
} // namespace

void TLotF::ReseedFromClock()
{
    // Called by DealBoard before dealing, so each board is shuffled from a new seed taken from
    // NextSeed.
    Random.seed(NextSeed());
}

void TLotF::ResetScores(bool labelsOnly)
{
    // labelsOnly touches only the counters of up to four badges; otherwise the game's own scores
    // are reset.
    if (labelsOnly) {
        for (int p = 1; p <= PlayerCount && p <= 4; ++p)
            if (Badge[size_t(p)])
                Badge[size_t(p)]->SetCount(0);
        return;
    }
    Game.ResetScores(PlayerCount);
}

void TLotF::FreeBoard()
{
    // Always clears slots 1 to 56, not just CardCount, so cards of a larger earlier board are
    // deleted too. Each slot is left null, which OnBoard and TurnBack test.
    for (int i = 1; i <= 56; ++i) {
        delete CardImage[size_t(i)];
        CardImage[size_t(i)] = nullptr;
    }
}

void TLotF::FreeBadges()
{
    // Each slot is nulled after deleting, so the null checks on Badge skip players with no badge.
    for (TfrmScoreF*& badge : Badge) {
        delete badge;
        badge = nullptr;
    }
}

void TLotF::CreateCards(int layout, bool visible)
{
    // The origin depends on the layout and on the window's outer size.
    const QPoint origin =
        CardGridOrigin(layout, ColumnCount, CardCount, frameGeometry().size());
    for (int i = 1; i <= CardCount; ++i) {
        auto* card = new TImage(Panel1);
        card->setObjectName(QStringLiteral("Karta%1").arg(i));
        card->Tag = i;
        // With 4 columns, card 6 lies in column 5%4 = 1 and row 5/4 = 1, so at the origin plus
        // (95, 95).
        card->setGeometry(origin.x() + ((i - 1) % ColumnCount) * 95,
                          origin.y() + ((i - 1) / ColumnCount) * 95, kCardSize, kCardSize);
        card->SetPicture(imgKarta->Picture());
        card->setCursor(Qt::PointingHandCursor);
        // The kind of game is fixed when the card is dealt: a command that reads other
        // settings and is then cancelled must not change how the card plays.
        const bool pictureCard = PictureGame;
        // Each click goes through Guarded and picks the picture or song handler captured when the
        // card was dealt.
        connect(card, &TImage::Clicked, this, [this, card, pictureCard] {
            Guarded([this, card, pictureCard] {
                pictureCard ? Image1Click(card) : Image1aClick(card);
            });
        });
        card->setVisible(visible);
        CardImage[size_t(i)] = card;
        MakeCardPlayableByKeyboard(card);
        // A new card is face down, so its name gives only row and column.
        DescribeCard(i, false);
    }
}

void TLotF::DealBoard(int layout, bool visible)
{
    // The layout is checked before anything is torn down, so an unknown number leaves the current
    // board as it was.
    if (CardCountForLayout(layout) == 0)
        throw VoriziError(
            QCoreApplication::translate("TLotF", "Rozmístění kartiček číslo %1 neznám.")
                .arg(layout));
    StopSong();
    // With BoardBuilt false, LayOutBoard does nothing while the board is rebuilt.
    BoardBuilt = false;
    FreeBoard(); // no card of an earlier board may stay behind on the panel
    ResetScores(false);
    if (tblHra && tblHra->Active())
        EmptyBoardTable(*tblHra);
    ClickLock = false;
    Timer2Karta->SetEnabled(false);
    TimerPC->SetEnabled(false);
    TimerPC2->SetEnabled(false);
    // Tag 0 means neither of the computer's cards has been turned yet.
    TimerPC->Tag = 0;
    // Only level 4 sets the computer's timers, to 100 ms each; other levels keep their intervals.
    if (Level == 4) {
        TimerPC->SetInterval(100);
        TimerPC2->SetInterval(100);
    }
    CardCount = CardCountForLayout(layout);
    ColumnCount = ColumnCountForLayout(layout);
    FreeFacePictures();
    ReportedPictures.clear();
    ReseedFromClock();

    // pool is the number of distinct pairs that can be dealt.
    int pool = 10; // the built-in songs
    if (PictureGame) {
        // A seasonal set has pictures for 36 cards at most; a larger board takes set 0.
        int set = PictureSetSize(PictureSet) == 18 ? PictureSet : ChildrenSet;
        if (PictureSetSize(set) < CardCount / 2)
            set = ChildrenSet;
        DealtSet = set;
        pool = PictureSetSize(set);
        for (int n = 1; n <= pool; ++n)
            BuildSetPicture(n, set);
    }
    // A game from the settings deals its own pairs and skips this check.
    if (!SettingsGame && pool < CardCount / 2) // a board with cards that have no song
        throw VoriziError(
            QCoreApplication::translate("TLotF", "Pro %1 kartiček nemá hra dost vestavěných písní.")
                .arg(CardCount));
    const std::vector<int> deck = SettingsGame ? DealSettingsPairs(CardCount, Random)
                                               : DealMenuPairs(CardCount, pool, Random);
    CreateCards(layout, visible);
    // Rows round up: 10 cards in 4 columns make 3 rows.
    SetAccessibleGrid(Panel1, (CardCount + ColumnCount - 1) / ColumnCount, ColumnCount);
    Game.Deal(deck, CardCount);

    FreeBadges();
    for (int p = 1; p <= PlayerCount && p <= 4; ++p) {
        auto* badge = new TfrmScoreF(Panel1);
        badge->setFocusPolicy(Qt::StrongFocus); // Tab reaches the badges after the cards
        connect(badge, &TfrmScoreF::Clicked, this,
                [this, p] { Guarded([this, p] { BadgeClick(p); }); });
        // Badges sit 211 apart: player 1 at x 5, 2 at 216, 3 at 427, 4 at 638, each 116 above the
        // window's lower edge.
        badge->move(211 * p - 206, frameGeometry().height() - 116);
        badge->SetName(PlayerName[size_t(p)]);
        badge->show();
        Badge[size_t(p)] = badge;
    }
    // The board table is filled only after Game.Deal has set the pairs.
    if (tblHra && tblHra->Active())
        FillBoardTable(*tblHra, PairOfCard, CardCount);
    // Zeroes the counters of the badges just made.
    ResetScores(true);
    panelCB1->hide();
    panelCB2->hide();
    GameInProgress = true;
    StartRecording();
    // Player 0 shows as badge 1 with 0, and next becomes 1, so player 1 is marked as on turn.
    ShowScoreAndNext(0, 0);
    // Set only now, so the LayOutBoard just below lays the new cards out.
    BoardBuilt = true;
    BoardScaled = false; // the cards were dealt at the designed size
    BoardScaleNow = 1.0;
    LayOutBoard();
    // The keyboard starts on the first card.
    if (visible)
        CardImage[1]->setFocus(Qt::OtherFocusReason);
}

void TLotF::ShowScoreAndNext(int player, int score)
{
    // player 0 or less stands for badge 1.
    const int shown = player <= 0 ? 1 : player;
    if (shown > 4 || !Badge[size_t(shown)])
        return;
    for (int p = 1; p <= PlayerCount && p <= 4; ++p)
        if (Badge[size_t(p)])
            Badge[size_t(p)]->SetOnTurn(false, imgHrac->Picture(), ShownTheme);
    Badge[size_t(shown)]->SetCount(score);
    // After the last player the turn wraps: with 2 players, player 2 passes to 1.
    const int next = player < PlayerCount ? player + 1 : 1;
    if (next >= 1 && next <= 4 && Badge[size_t(next)])
        Badge[size_t(next)]->SetOnTurn(true, imgHracAkt->Picture(), ShownTheme);
}

void TLotF::BadgeClick(int player)
{
    TfrmScoreF* badge = Badge[size_t(player)];
    // A badge with no found pairs opens nothing.
    if (!badge || badge->FoundCount == 0)
        return;
    // The strip opens on the screen under the click, or on the primary screen if none is found
    // there.
    QScreen* screen = QGuiApplication::screenAt(badge->ClickedAt());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QPoint at = FoundPairsStripPosition(badge->ClickedAt(), screen->geometry().size(),
                                              badge->FoundCount);
    ShowFoundPairs(PictureGame, at, badge->lblJmeno->text(), badge->FoundList, badge->FoundCount,
                   ExcerptMs, badge->FoundCaptions);
}

void TLotF::RedrawBadges()
{
    // A CurrentPlayer outside 1 to 4 has no badge slot, so nothing is redrawn.
    if (CurrentPlayer < 1 || CurrentPlayer > 4)
        return;
    for (int p = 1; p <= PlayerCount && p <= 4; ++p)
        if (Badge[size_t(p)])
            Badge[size_t(p)]->SetOnTurn(false, imgHrac->Picture(), ShownTheme);
    if (TfrmScoreF* badge = Badge[size_t(CurrentPlayer)]) {
        badge->SetOnTurn(true, imgHracAkt->Picture(), ShownTheme);
        badge->SetCount(Score[size_t(CurrentPlayer)]);
    }
}

void TLotF::RecordCardTurn(int pair, int position, int player, bool found)
{
    // Writes to the board table only while it is open; otherwise the turn goes unrecorded.
    if (tblHra && tblHra->Active())
        ::RecordCardTurn(*tblHra, pair, position, player, found);
}

void TLotF::FitOwnPicture(TImage* card, const QString& file, TImage* backdrop)
{
    QImage picture;
    try {
        // The file is loaded to fit a square of the current card side.
        picture = LoadPictureFile(file, QSize(CardSide(), CardSide()));
    } catch (const VoriziError&) {
        // Still a card of the game: it turns, stays until its pair is found, and counts.
        picture = MissingPictureFace(file, QSize(CardSide(), CardSide()));
        ReportUnreadablePictures({file});
    }
    card->SetPicture(picture);
    // The backdrop fills the whole cell under the card, so TurnBack can restore the card's full
    // cell from it.
    backdrop->setGeometry(card->x(), card->y(), CardSide(), CardSide());
    backdrop->show();
    backdrop->stackUnder(card);
    // The card shrinks and moves by the fitted offset, so a picture that is not square sits inside
    // the backdrop.
    const FittedPicture fitted = FitPictureInCell(card->Picture().size(), CardSide());
    card->setGeometry(QRect(card->pos() + fitted.offset, fitted.size));
}

void TLotF::ReportUnreadablePictures(const QStringList& files)
{
    // ReportedPictures is cleared in DealBoard, so a file is reported at most once per board.
    QStringList news;
    for (const QString& file : files)
        if (!ReportedPictures.contains(file)) {
            ReportedPictures.insert(file);
            news << file;
        }
    if (news.isEmpty())
        return;
    const QString text =
        QCoreApplication::translate(
            "TLotF", "Tyto obrázky nejdou zobrazit, a tak jejich kartičky ukazují „Obrázek "
                     "chybí“ a jméno souboru. Hrát se dá dál, dvojice se pozná podle jména.\n\n") +
        news.join(QLatin1Char('\n'));
    // After the click or the deal has done its work, once for each file in a game.
    QTimer::singleShot(0, this, [this, text] {
        // The zero-delay timer shows the dialog only after the current handler returns.
        Guarded([this, text] { ShowMessageDialog(Image1->Picture(), text, 0); });
    });
}

void TLotF::ShowPictureFace(TImage* card, int position, TImage* backdrop)
{
    const int pair = PairOfCard[size_t(position)];
    // Own pictures are 1-based indexes into MediaList: pair 3 takes entry 2.
    if (SettingsGame && PictureSource != 0) {
        if (pair < 1 || pair > MediaList->size())
            throw VoriziError(
                QCoreApplication::translate("TLotF", "Obrázek dvojice %1 není v seznamu.")
                    .arg(pair));
        FitOwnPicture(card, MediaList->at(pair - 1), backdrop);
        DescribeCard(position, true);
        return;
    }
    // FacePicture has slots 1 to 56; any other pair number has no face and throws.
    TImage* face = pair >= 1 && pair <= 56 ? FacePicture[size_t(pair)].get() : nullptr;
    if (!face)
        throw VoriziError(
            QCoreApplication::translate("TLotF", "Obrázek dvojice %1 chybí.").arg(pair));
    card->SetPicture(face->Picture());
    DescribeCard(position, true);
}

void TLotF::Image1Click(TImage* card)
{
    // ClickLock shuts out clicks while the computer plays or after a human miss against it.
    if (ClickLock)
        return;
    // A click during the wait evaluates the waiting pair first, so the new click starts from a
    // settled board.
    if (Timer2Karta->Enabled())
        Timer2KartaTimer();
    const int position = card->Tag;
    // Game.ClickTurns decides whether the click turns a first card, a second card, or nothing.
    const TClickTurns turns = Game.ClickTurns(position);
    if (turns == TClickTurns::FirstCard) {
        Game.TurnFirst(position);
        try {
            ShowPictureFace(card, position, panelCB1);
            RecordCardTurn(PairOfCard[size_t(position)], FirstCard, CurrentPlayer, false);
        } catch (const std::exception&) {
            // The card counts as turned and keeps its back; the turn goes on.
        }
    } else if (turns == TClickTurns::SecondCard) {
        // Against the computer the second card locks clicks; a match lifts the lock at once,
        // because the same player goes on.
        if (AgainstComputer)
            ClickLock = true;
        Game.TurnSecond(position);
        try {
            ShowPictureFace(card, position, panelCB2);
        } catch (const std::exception&) {
            // Without its face the card shows its back, and the turn still reaches its
            // evaluation after the usual wait.
            card->SetPicture(imgKarta->Picture());
        }
        if (Game.SecondMatchesFirst())
            ClickLock = false;
        RecordCardTurn(PairOfCard[size_t(position)], SecondCard, CurrentPlayer, false);
        // The pair stays face up until Timer2Karta fires and Timer2KartaTimer evaluates it.
        Timer2Karta->SetEnabled(true);
    }
}

void TLotF::Image1aClick(TImage* card)
{
    // While locked, a click evaluates a waiting pair at once if both cards are set.
    if (ClickLock) {
        if (FirstCard != 0 && SecondCard != 0)
            Timer2KartaTimer();
        return;
    }
    const int position = card->Tag;
    const TClickTurns turns = Game.ClickTurns(position);
    if (turns == TClickTurns::FirstCard) {
        Game.TurnFirst(position);
        PlayCardSong(PairOfCard[size_t(position)]);
        card->SetPicture(imgKartaNota->Picture());
        DescribeCard(position, true);
        RecordCardTurn(PairOfCard[size_t(position)], FirstCard, CurrentPlayer, false);
    } else if (turns == TClickTurns::SecondCard) {
        if (AgainstComputer)
            ClickLock = true;
        Game.TurnSecond(position);
        // Timer1Audio is switched off before the second card's song starts.
        Timer1Audio->SetEnabled(false);
        PlayCardSong(PairOfCard[size_t(position)]);
        card->SetPicture(imgKartaNota->Picture());
        DescribeCard(position, true);
        if (Game.SecondMatchesFirst())
            ClickLock = false;
        RecordCardTurn(PairOfCard[size_t(position)], SecondCard, CurrentPlayer, false);
        Timer2Karta->SetEnabled(true);
    } else {
        // A click on the turned card, or while two wait, evaluates at once.
        Timer2KartaTimer();
    }
}

void TLotF::TurnBack(int position, TImage* backdrop, bool ownPictures)
{
    TImage* card = CardImage[size_t(position)];
    if (!card)
        return;
    // A found card keeps its picture; Timer2KartaTimer has already hidden it.
    const bool found = Game.IsFound(position);
    if (!found)
        card->SetPicture(imgKarta->Picture());
    DescribeCard(position, false);
    // Own pictures may have shrunk the card, so its full cell comes back from the backdrop's
    // geometry.
    if (ownPictures)
        card->setGeometry(backdrop->x(), backdrop->y(), CardSide(), CardSide());
    else if (!found)
        card->resize(CardSide(), CardSide());
}

qreal TLotF::CardPictureRatio() const
{
    const qreal screen = devicePixelRatioF();
    // Only a board grown past 1 asks for finer pictures: device ratio 2 at scale 1.5 gives 3; a
    // shrunk board uses the device ratio.
    return BoardScaled && BoardScaleNow > 1.0 ? screen * BoardScaleNow : screen;
}

int TLotF::CardSide() const
{
    // Rounded to the nearest pixel: at scale 1.25 the side is 112.5, which std::lround makes 113.
    return BoardScaled ? int(std::lround(kCardSize * BoardScaleNow)) : kCardSize;
}

bool TLotF::DesignedCardsFit() const
{
    // Every card inside the panel and above the badges, which stand 116 above the window's
    // lower edge.
    const int badgeTop = frameGeometry().height() - 116;
    // The room is the panel, cut at the badges' top if that is higher.
    const QRect room(0, 0, Panel1->width(), std::min(Panel1->height(), badgeTop));
    for (int i = 1; i <= CardCount; ++i)
        if (CardImage[size_t(i)] && !room.contains(CardImage[size_t(i)]->geometry()))
            return false;
    return true;
}

void TLotF::PlaceBadgesAsDesigned()
{
    // Same positions DealBoard gives the badges, at scale 1.
    for (int p = 1; p <= 4; ++p)
        if (TfrmScoreF* badge = Badge[size_t(p)]) {
            badge->SetScale(1.0);
            badge->move(211 * p - 206, frameGeometry().height() - 116);
        }
}

void TLotF::LayOutBoard()
{
    // A window not yet shown has no size to lay out in; showing it lays the board out.
    if (!BoardBuilt || CardCount == 0 || !isVisible())
        return;
    // Designed size means no growing and a zoom of 1.
    const bool designedSize = !Scaling.grow && Scaling.zoom == 1.0;
    if (designedSize) {
        // The cards go back to their designed cells for the current outer size, then the badges
        // and pictures follow.
        if (BoardScaled) { // back from a scaled board to the designed one
            BoardScaled = false;
            BoardScaleNow = 1.0;
            const QSize outer = frameGeometry().size();
            for (int i = 1; i <= CardCount; ++i)
                if (TImage* card = CardImage[size_t(i)])
                    card->setGeometry(QRect(
                        CardPositionAfterResize(i, ColumnCount, CardCount, outer),
                        QSize(kCardSize, kCardSize)));
            PlaceBadgesAsDesigned();
            RefreshCardPictures();
        }
        // A window smaller than designed (a small screen) shrinks the board instead.
        if (DesignedCardsFit())
            return;
    }
    // players becomes the highest slot that holds a badge, not the number of badges.
    int players = 0;
    for (int p = 1; p <= 4; ++p)
        if (Badge[size_t(p)])
            players = p;
    const QSize panel = Panel1->size();
    BoardScaled = true;
    // The scale comes from the panel size, the grid, the number of badge slots and the scaling
    // settings.
    BoardScaleNow = BoardScale(panel, ColumnCount, CardCount, players, Scaling);
    for (int i = 1; i <= CardCount; ++i)
        if (TImage* card = CardImage[size_t(i)])
            card->setGeometry(ScaledCardRect(i, ColumnCount, CardCount, panel, BoardScaleNow));
    for (int p = 1; p <= 4; ++p)
        if (TfrmScoreF* badge = Badge[size_t(p)]) {
            badge->SetScale(BoardScaleNow);
            badge->setGeometry(ScaledBadgeRect(p, panel, BoardScaleNow));
        }
    RefreshCardPictures();
}

void TLotF::RefreshCardPictures()
{
    // Grown cards take the finer pictures, and give them back when they shrink.
    if (CardPictureRatio() == fetchedRatio_)
        return;
    FetchCardPictures();
    // Only face-down cards take the new back; turned and found cards keep their faces.
    for (int i = 1; i <= CardCount; ++i)
        if (TImage* card = CardImage[size_t(i)]; card && Game.State(i) == TCardState::FaceDown)
            card->SetPicture(imgKarta->Picture());
    RedrawBadges();
}

void TLotF::ZoomBoard(int direction)
{
    // Direction 0 resets the zoom to 1; any other direction steps from the current zoom.
    Scaling.zoom = direction == 0 ? 1.0 : NextZoom(Scaling.zoom, direction);
    LayOutBoard();
}

void TLotF::Timer2KartaTimer()
{
    // Runs from the timer and also directly from the click handlers, so it turns the timer off
    // first to keep the pair from being evaluated twice.
    Timer2Karta->SetEnabled(false);
    if (!PictureGame)
        StopSong();
    // With no pair waiting there is nothing to evaluate.
    if (FirstCard == 0 || SecondCard == 0)
        return;
    TImage* first = CardImage[size_t(FirstCard)];
    TImage* second = CardImage[size_t(SecondCard)];
    const TTurnResult turn = Game.Evaluate();
    AnnounceTurn(turn);
    Recorder.Turn(turn.player, turn.first, turn.second);
    if (turn.pair) {
        // Focus is read before the cards are hidden, because hiding a focused card moves focus
        // away.
        const bool hadFocus = first->hasFocus() || second->hasFocus();
        first->hide();
        second->hide();
        if (hadFocus) // the keyboard stays on the board
            FocusNearestCard(turn.second);
        RecordCardTurn(turn.pairNumber, turn.first, turn.player, true);
        RecordCardTurn(turn.pairNumber, turn.second, turn.player, true);
        if (TfrmScoreF* badge = Badge[size_t(turn.player)])
            badge->AddFoundPair(turn.score, first, WhatTheCardShows(turn.first));
        if (!PictureGame)
            first->Hint = CardSongPath(turn.pairNumber);
    }
    if (turn.gameOver) {
        EndGame();
        return;
    }
    // Only own pictures in a picture game from the settings change card geometry, so only these
    // are restored from the backdrops.
    const bool ownPictures = PictureGame && SettingsGame && PictureSource > 0;
    TurnBack(turn.first, panelCB1, ownPictures);
    TurnBack(turn.second, panelCB2, ownPictures);
    if (ownPictures) {
        panelCB1->hide();
        panelCB2->hide();
    }
    if (!turn.pair) { // a miss: the turn has passed on
        ShowScoreAndNext(turn.player, Score[size_t(turn.player)]);
        if (AgainstComputer) {
            // Tag 0 means a human just missed, so the computer's turn starts.
            if (TimerPC->Tag == 0) {
                TimerPC->Tag = 1;
                TimerPC->SetEnabled(true);
            }
            // Tag 2 means the computer just missed its second card: its turn ends and clicks are
            // allowed again.
            if (TimerPC->Tag == 2) {
                TimerPC->Tag = 0;
                ClickLock = false;
            }
        }
        return;
    }
    // A pair: the same player goes on.
    if (TfrmScoreF* badge = Badge[size_t(CurrentPlayer)])
        badge->SetCount(Score[size_t(CurrentPlayer)]);
    // A human match has already lifted ClickLock in the click handler, so a lock still held here
    // means the computer found a pair and plays again.
    if (AgainstComputer && ClickLock)
        TimerPC->SetEnabled(true);
}

QString TLotF::WinnerAnnouncement() const
{
    // ranked[0] is the winner's entry.
    const std::array<RankedPlayer, 4> ranked = RankPlayers(PlayerName, Score, PlayerCount);
    return QCoreApplication::translate("TLotF", "Konec hry. Vyhrává %1.")
        .arg(PlaceText(ranked[0].name, ranked[0].score));
}

void TLotF::AnnounceTurn(const TTurnResult& turn)
{
    QString text;
    // A pair names turn.player; a miss names CurrentPlayer as it stands after Game.Evaluate.
    if (turn.pair)
        text = QCoreApplication::translate("TLotF", "Dvojice! %1 má %2.")
                   .arg(PlayerName[size_t(turn.player)])
                   .arg(Score[size_t(turn.player)]);
    else
        text = QCoreApplication::translate("TLotF", "Vedle. Na tahu je %1.")
                   .arg(PlayerName[size_t(CurrentPlayer)]);
    if (turn.gameOver)
        text += QLatin1Char(' ') + WinnerAnnouncement();
    Announcer->Announce(text);
}

void TLotF::EndGame()
{
    GameInProgress = false;
    if (TfrmScoreF* badge = Badge[size_t(CurrentPlayer)])
        badge->SetCount(Score[size_t(CurrentPlayer)]);
    if (SettingsGame) {
        panelCB1->hide();
        panelCB2->hide();
    }
    const std::array<RankedPlayer, 4> ranked = RankPlayers(PlayerName, Score, PlayerCount);
    std::array<QString, 4> places;
    // Place texts are made for all four slots, whatever PlayerCount is.
    for (size_t i = 0; i < 4; ++i)
        places[i] = PlaceText(ranked[i].name, ranked[i].score);
    RecordFinishedGame();
    // The winners dialog can lead straight on to the hall of fame.
    if (ShowWinners(Image1->Picture(), Frame1->Picture(QStringLiteral("imgPoz1")), PlayerCount,
                    places) == mrHallOfFame)
        ShowHallOfFameCommand();
}
