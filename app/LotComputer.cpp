// The computer opponent: the timers that pace its turn, and how each level chooses its two
// cards. Levels 1 to 3 remember only what the board table says was turned; level 4 cheats.
#include "app/Lot.h"

#include "app/Strategies.h"
#include "tables/Query.h"
#include "tables/Table.h"


namespace {
constexpr int kComputer = 2; // the computer is always player 2
} // namespace

QString TLotF::BoardReference() const
{
    return QLatin1Char('"') + TempFolder + QStringLiteral("HRA.DAT\"");
}

bool TLotF::RunQuery(const QStringList& lines)
{
    Q1->ClearSQL();
    for (const QString& line : lines)
        Q1->AddLine(line);
    Q1->Open();
    return !Q1->Eof();
}

int TLotF::PositionOfPair(int pair)
{
    if (!tblHra || !tblHra->Active())
        return 0;
    tblHra->SetRange(pair);
    const int position = tblHra->Eof() ? 0 : tblHra->FieldAsInteger(QStringLiteral("CISLO_PORADI"));
    tblHra->CancelRange();
    return position;
}

bool TLotF::OnBoard(int position) const
{
    return position >= 1 && position <= CardCount && CardImage[size_t(position)] &&
           CardImage[size_t(position)]->Tag > 0;
}

int TLotF::PickCardFromDraw(int r, bool forFirst) const
{
    if (forFirst) {
        // The nearest card below the draw; at 1, card 1 itself.
        for (int p = r == 1 ? 1 : r - 1; p >= 1; --p)
            if (OnBoard(p))
                return p;
    }
    for (int p = r; p <= CardCount; ++p)
        if (OnBoard(p))
            return (!forFirst && p == FirstCard) ? 0 : p;
    return 0;
}

int TLotF::PickRandomCard(bool forFirst)
{
    // A board without a card to pick would draw forever; a turn always has two cards left.
    int eligible = 0;
    for (int p = 1; p <= CardCount; ++p)
        if (OnBoard(p) && (forFirst || p != FirstCard))
            ++eligible;
    if (eligible == 0)
        return 0;
    for (;;) {
        ReseedFromClock();
        const int r = 1 + int(Random.bounded(CardCount));
        if (const int card = PickCardFromDraw(r, forFirst))
            return card;
    }
}

int TLotF::RememberedFirstCard(int level)
{
    if (!RunQuery(Strategy::PairSummary(BoardReference(), Strategy::FirstCardHaving(level))))
        return 0;
    return PositionOfPair(Q1->FieldAsInteger(QStringLiteral("CISLO_PARU")));
}

void TLotF::FirstCardLevel1()
{
    const int card = RememberedFirstCard(1);
    FirstCard = card ? card : PickRandomCard(true);
}

void TLotF::FirstCardLevel2()
{
    const int card = RememberedFirstCard(2);
    FirstCard = card ? card : PickRandomCard(true);
}

void TLotF::FirstCardLevel3()
{
    if (const int card = RememberedFirstCard(3)) {
        FirstCard = card;
        return;
    }
    // Nothing remembered: open a card nobody has seen, early in the game one whose partner
    // is unseen as well.
    const int seen = RunQuery(Strategy::SeenCardCount(BoardReference()))
                         ? Q1->FieldAsInteger(QStringLiteral("POC"))
                         : 0;
    if (seen + 1 < CardCount / 2) {
        FirstCard = RunQuery(Strategy::UnseenPairs(BoardReference()))
                        ? Q1->FieldAsInteger(QStringLiteral("PORADI"))
                        : PickRandomCard(true);
    } else {
        FirstCard = RunQuery(Strategy::UnseenCards(BoardReference()))
                        ? Q1->FieldAsInteger(QStringLiteral("CISLO_PORADI"))
                        : PickRandomCard(true);
    }
}

void TLotF::FirstCardLevel4()
{
    for (int p = 1; p <= CardCount; ++p)
        if (OnBoard(p)) {
            FirstCard = p;
            return;
        }
}

int TLotF::PartnerCard(int pair, bool withCountTest)
{
    if (!tblHra || !tblHra->Active()) // without its table the cheat cannot read the board
        return PickRandomCard(false);
    auto acceptable = [&] {
        return tblHra->FieldAsInteger(QStringLiteral("CISLO_PORADI")) != FirstCard &&
               tblHra->FieldAsInteger(QStringLiteral("UHADNUTA")) == 0 &&
               (!withCountTest || tblHra->FieldAsInteger(QStringLiteral("POCET_OTOC")) > 0);
    };
    int card = 0;
    tblHra->SetRange(pair);
    if (!tblHra->Eof() && acceptable()) {
        card = tblHra->FieldAsInteger(QStringLiteral("CISLO_PORADI"));
    } else if (!tblHra->Eof()) {
        tblHra->Next();
        if (!tblHra->Eof() && acceptable())
            card = tblHra->FieldAsInteger(QStringLiteral("CISLO_PORADI"));
    }
    tblHra->CancelRange();
    return card ? card : PickRandomCard(false);
}

void TLotF::SecondCardOfLevel(int level)
{
    const int pair = PairOfCard[size_t(FirstCard)];
    if (RunQuery(Strategy::PairSummary(BoardReference(), Strategy::SecondCardHaving(level, pair)))) {
        SecondCard = PartnerCard(pair, true);
        return;
    }
    if (level < 3) {
        SecondCard = PickRandomCard(false);
        return;
    }
    // Level 3 does not open an unknown card when the partner is unseen: it spends the turn on
    // a card it has seen before, chosen at random.
    if (!RunQuery(Strategy::SeenCardsBesides(BoardReference(), FirstCard))) {
        SecondCard = PickRandomCard(false);
        return;
    }
    const int rows = Q1->RecordCount();
    const int k = int(Random.bounded(rows));
    for (int i = 0; i < k; ++i)
        Q1->Next();
    SecondCard = Q1->FieldAsInteger(QStringLiteral("CISLO_PORADI"));
}

void TLotF::SecondCardLevel1()
{
    SecondCardOfLevel(1);
}

void TLotF::SecondCardLevel2()
{
    SecondCardOfLevel(2);
}

void TLotF::SecondCardLevel3()
{
    SecondCardOfLevel(3);
}

void TLotF::SecondCardLevel4()
{
    SecondCard = PartnerCard(PairOfCard[size_t(FirstCard)], false);
}

void TLotF::ShowComputerCard(int position, TImage* backdrop)
{
    TImage* card = CardImage[size_t(position)];
    if (!PictureGame) {
        PlayCardSong(PairOfCard[size_t(position)]);
        card->SetPicture(imgKartaNota->Picture());
        DescribeCard(position, true);
        return;
    }
    try {
        ShowPictureFace(card, position, backdrop);
    } catch (const std::exception&) {
        // A picture that cannot be shown must not stop the computer's turn halfway.
        card->SetPicture(imgKarta->Picture());
    }
}

void TLotF::ComputerFirstCard()
{
    switch (Level) {
    case 1:
        FirstCardLevel1();
        break;
    case 2:
        FirstCardLevel2();
        break;
    case 3:
        FirstCardLevel3();
        break;
    case 4:
        FirstCardLevel4();
        break;
    default:
        FirstCard = PickRandomCard(true);
        break;
    }
    if (!OnBoard(FirstCard))
        return;
    ShowComputerCard(FirstCard, panelCB1);
    RecordCardTurn(PairOfCard[size_t(FirstCard)], FirstCard, kComputer, false);
    TimerPC->Tag = 1;
}

void TLotF::ComputerSecondCard()
{
    switch (Level) {
    case 1:
        SecondCardLevel1();
        break;
    case 2:
        SecondCardLevel2();
        break;
    case 3:
        SecondCardLevel3();
        break;
    case 4:
        SecondCardLevel4();
        break;
    default:
        SecondCard = PickRandomCard(false);
        break;
    }
    if (!OnBoard(SecondCard))
        return;
    if (!PictureGame)
        Timer1Audio->SetEnabled(false);
    ShowComputerCard(SecondCard, panelCB2);
    RecordCardTurn(PairOfCard[size_t(SecondCard)], SecondCard, kComputer, false);
    TimerPC->Tag = 2;
}

void TLotF::TimerPCTimer()
{
    TimerPC->SetEnabled(false);
    ComputerFirstCard();
    TimerPC2->SetEnabled(true);
}

void TLotF::TimerPC2Timer()
{
    TimerPC2->SetEnabled(false);
    Timer1Audio->SetEnabled(false);
    ComputerSecondCard();
    Timer2Karta->SetEnabled(true);
}
