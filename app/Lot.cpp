// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Lot.h"

#include "app/func.h"
#include "dialogs/About.h"
#include "dialogs/WebCommands.h"
#include "dialogs/Zpravap.h"
#include "look/MenuStyle.h"
#include "look/NastavMotivy.h"
#include "look/PictureSets.h"
#include "look/Themes.h"
#include "look/frmGrafika.h"
#include "look/frmGrafika2.h"
#include "platform/Accessible.h"
#include "platform/Error.h"
#include "platform/ErrorGuard.h"
#include "platform/Folders.h"
#include "platform/IniFile.h"
#include "platform/Shell.h"
#include "platform/WorkingFolder.h"
#include "score/frmScore.h"
#include "game/Layouts.h"
#include "config/SettingsKeys.h"
#include "settings/Levels.h"
#include "settings/MediaLists.h"
#include "tables/Query.h"
#include "tables/Table.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>

std::optional<QDate> TLotF::TodayForTests;

namespace {

constexpr QSize kWindowSize(855, 799);

// The eight layout items of every game submenu: caption and card count.
struct LayoutItem {
    const char* caption;
    int cards;
};
constexpr std::array<LayoutItem, kLayoutCount> kLayoutItems = {{
    {QT_TRANSLATE_NOOP("TLotF", "&12 Kartiček 4x3"), 12},
    {QT_TRANSLATE_NOOP("TLotF", "1&6 kartiček 4x4"), 16},
    {QT_TRANSLATE_NOOP("TLotF", "&20 kartiček 5x4"), 20},
    {QT_TRANSLATE_NOOP("TLotF", "&30 kartiček 6x5"), 30},
    {QT_TRANSLATE_NOOP("TLotF", "36 &kartiček 6x6"), 36},
    {QT_TRANSLATE_NOOP("TLotF", "&40 kartiček 8x5"), 40},
    {QT_TRANSLATE_NOOP("TLotF", "4&8 kartiček 8x6"), 48},
    {QT_TRANSLATE_NOOP("TLotF", "&56 kartiček 8x7"), 56},
}};

// Only ten songs come with the game, so the sound game offers at most 20 cards from the menu.
constexpr int kMostSoundMenuCards = 20;

TImage* HiddenImage(QWidget* parent, const char* name, QSize size)
{
    auto* image = new TImage(parent);
    image->setObjectName(QString::fromLatin1(name));
    image->resize(size);
    image->hide();
    return image;
}

QImage BlackSquare()
{
    QImage square(97, 97, QImage::Format_RGB32);
    square.fill(Qt::black);
    return square;
}

} // namespace

void ConnectGuarded(QAction* action, std::function<void()> handler)
{
    QObject::connect(action, &QAction::triggered, action,
                     [handler = std::move(handler)] { Guarded(handler); });
}

TLotF::TLotF(QWidget* parent) : QMainWindow(parent)
{
    CreateComponents();
    CreateMenu();
    Guarded([this] { FormCreate(); });
}

TLotF::~TLotF()
{
    FormDestroy();
}

void TLotF::CreateComponents()
{
    setObjectName(QStringLiteral("LotF"));
    setWindowTitle(QStringLiteral("Rodinné vorizi"));

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::NoFrame);
    setCentralWidget(Panel1);
    Panel1->installEventFilter(this); // the background follows the panel's size
    SetAccessibleGrid(Panel1, 0, 0); // the cards are its cells once they are dealt
    Panel1->setAccessibleName(QCoreApplication::translate("TLotF", "Hrací plocha"));
    Announcer = new TAnnouncer(this);

    Image1 = new TImage(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->lower();

    imgKarta = HiddenImage(Panel1, "imgKarta", {97, 97});
    imgKartaNota = HiddenImage(Panel1, "imgKartaNota", {97, 97});
    imgHrac = HiddenImage(Panel1, "imgHrac", {206, 56});
    imgHracAkt = HiddenImage(Panel1, "imgHracAkt", {206, 56});
    panelCB1 = HiddenImage(Panel1, "panelCB1", {90, 90});
    panelCB2 = HiddenImage(Panel1, "panelCB2", {90, 90});
    for (TImage* backdrop : {panelCB1, panelCB2}) {
        backdrop->Proportional = true;
        backdrop->SetPicture(BlackSquare());
    }

    // The holder panels exist from the start, so that no command meets them missing even when
    // start-up stopped early; their pictures are decoded only when first used.
    Frame1 = std::make_unique<TFrame1>();
    Frame2 = std::make_unique<TFrame2>();
    MediaList = std::make_unique<QStringList>();

    Timer1Audio = new TTimer(this, 5000);
    Timer2Karta = new TTimer(this, 2000);
    TimerPC = new TTimer(this, 1000);
    TimerPC2 = new TTimer(this, 1000);
    Timer1Audio->setObjectName(QStringLiteral("Timer1Audio"));
    Timer2Karta->setObjectName(QStringLiteral("Timer2Karta"));
    TimerPC->setObjectName(QStringLiteral("TimerPC"));
    TimerPC2->setObjectName(QStringLiteral("TimerPC2"));
    Timer1Audio->OnTimer = [this] { Timer1AudioTimer(); };
    Timer2Karta->OnTimer = [this] { Timer2KartaTimer(); };
    TimerPC->OnTimer = [this] { TimerPCTimer(); };
    TimerPC2->OnTimer = [this] { TimerPC2Timer(); };
    Q1 = std::make_unique<TQuery>();
}

QMenu* TLotF::AddLayoutMenu(QMenu* parent, const QString& caption, const QString& prefix,
                            bool allLayouts)
{
    QMenu* menu = parent->addMenu(caption);
    for (const LayoutItem& item : kLayoutItems) {
        QAction* action = menu->addAction(QCoreApplication::translate("TLotF", item.caption));
        action->setObjectName(prefix + QString::number(item.cards));
        action->setVisible(allLayouts || item.cards <= kMostSoundMenuCards);
    }
    return menu;
}

void TLotF::CreateMenu()
{
    ActionMainMenuBar1 = menuBar();
    ActionMainMenuBar1->setObjectName(QStringLiteral("ActionMainMenuBar1"));
    ActionMainMenuBar1->setFont(QFont(QStringLiteral("DejaVu Sans"), 8));

    auto named = [](QAction* action, const char* name) {
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };

    QMenu* own =
        ActionMainMenuBar1->addMenu(QCoreApplication::translate("TLotF", "&Vlastní vorizi"));
    Action1 = named(own->addAction(QCoreApplication::translate("TLotF", "&Nová hra")), "Action1");
    Action2 = named(own->addAction(QCoreApplication::translate("TLotF", "N&astavení")), "Action2");
    Action4 =
        named(own->addAction(QCoreApplication::translate("TLotF", "Na&stavení motivů")), "Action4");
    ConnectGuarded(Action1, [this] { Action1Execute(); });
    ConnectGuarded(Action2, [this] { Action2Execute(); });
    ConnectGuarded(Action4, [this] { Action4Execute(); });

    QMenu* pictures =
        ActionMainMenuBar1->addMenu(QCoreApplication::translate("TLotF", "&Obrázkové vorizi"));
    AddLayoutMenu(pictures, QCoreApplication::translate("TLotF", "&Chci hrát proti jinému hráči"),
                  QStringLiteral("act_obr_hrac_"), true);
    AddLayoutMenu(pictures, QCoreApplication::translate("TLotF", "C&hci hrát proti počítači"),
                  QStringLiteral("act_obr_PC_"), true);

    QMenu* sound =
        ActionMainMenuBar1->addMenu(QCoreApplication::translate("TLotF", "&Audio vorizi"));
    AddLayoutMenu(sound, QCoreApplication::translate("TLotF", "&Hrát proti jinému hráči"),
                  QStringLiteral("act_zvuk_hrac_"), false);
    AddLayoutMenu(sound, QCoreApplication::translate("TLotF", "H&rát proti počítači"),
                  QStringLiteral("act_zvuk_PC_"), false);

    QMenu* help = ActionMainMenuBar1->addMenu(QCoreApplication::translate("TLotF", "&Nápověda"));
    Action6 = named(help->addAction(QCoreApplication::translate("TLotF", "&Uživatelská příručka")),
                    "Action6");
    Action5 =
        named(help->addAction(QCoreApplication::translate("TLotF", "&O programu")), "Action5");
    Action7 = named(help->addAction(QCoreApplication::translate("TLotF", "&Aktualizace programu")),
                    "Action7");
    Action9 = named(help->addAction(QCoreApplication::translate("TLotF", "&Domovská stránka ") +
                                    Web::MakerSite),
                    "Action9");
    Action10 = named(help->addAction(QCoreApplication::translate(
                         "TLotF", "Domovská stránka hudební skupiny Dudlanci")),
                     "Action10");
    // The family's records come after the designed items.
    actSinSlavy = named(help->addAction(QCoreApplication::translate("TLotF", "&Síň slávy")),
                        "actSinSlavy");

    // Each help command first ends a song excerpt that is playing.
    ConnectGuarded(Action5, [this] {
        StopSong();
        ShowAbout(Image1->Picture());
    });
    ConnectGuarded(Action6, [this] {
        StopSong();
        OpenUserManual(ProgramFolder);
    });
    ConnectGuarded(actSinSlavy, [this] { ShowHallOfFameCommand(); });
    ConnectGuarded(Action7, [this] {
        StopSong();
        OpenUpdatePage();
    });
    ConnectGuarded(Action9, [this] {
        StopSong();
        OpenMakerHomePage();
    });
    ConnectGuarded(Action10, [this] {
        StopSong();
        OpenBandPage();
    });

    Action3 = named(ActionMainMenuBar1->addAction(QCoreApplication::translate("TLotF", "&Konec")),
                    "Action3");

    // One style draws the bar and every menu; a menu repaints itself each time it opens.
    MenuStyle = new TMenuStyle;
    MenuStyle->setParent(this);
    ActionMainMenuBar1->setStyle(MenuStyle);
    for (QMenu* menu : ActionMainMenuBar1->findChildren<QMenu*>())
        menu->setStyle(MenuStyle);
    ConnectGuarded(Action3, [this] { Action3Execute(); });
    ConnectLayoutActions();

    // The board zooms like a web page. Not in the menu, which stays as designed.
    const struct {
        const char* name;
        QList<QKeySequence> keys;
        int direction;
    } zooms[] = {
        {"actZoomIn", {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)}, 1},
        {"actZoomOut", {QKeySequence::ZoomOut}, -1},
        {"actZoomReset", {QKeySequence(Qt::CTRL | Qt::Key_0)}, 0},
    };
    for (const auto& zoom : zooms) {
        auto* action = new QAction(this);
        action->setObjectName(QString::fromLatin1(zoom.name));
        action->setShortcuts(zoom.keys);
        addAction(action);
        const int direction = zoom.direction;
        ConnectGuarded(action, [this, direction] { ZoomBoard(direction); });
    }
}

QAction* TLotF::LayoutAction(const QString& name) const
{
    return ActionMainMenuBar1->findChild<QAction*>(name);
}

void TLotF::FormCreate()
{
    BoardBuilt = false;
    // The built-in songs and the manual: beside the program, or in the shared folder of an
    // installed game.
    ProgramFolder = GameFilesFolder();
    SetApplicationHelpFile(UserManualPath(ProgramFolder));
    WorkingFolder = std::make_unique<TWorkingFolder>();
    TempFolder = WorkingFolder->Path();
    LoadSettings();
    PlaceWindow();
    OpenTables();
    for (int n = 1; n <= 28; ++n)
        BuildSetPicture(n, PictureSet);
    DealBoard(0, false);
    // A theme number the game does not know (a hand-edited file) starts in the designed look:
    // without a card back the cards would be invisible.
    constexpr int kDesignedTheme = 1;
    ApplyTheme(ThemePictures(ThemeNumber) ? ThemeNumber : kDesignedTheme);
    GameInProgress = false;
    FreeBadges();
}

void TLotF::OpenTables()
{
    tblHra = std::make_unique<TTable>(HraTable(), TempFolder + QStringLiteral("hra.dat"));
    OpenWorkingTable(*tblHra);
    OpenMediaListTable();
}

void TLotF::OpenMediaListTable()
{
    // The family's own lists: a file that cannot be read is theirs, so it is left exactly as
    // it is, and only the games that need the lists go without them.
    tblPisne = std::make_unique<TTable>(PisneTable(), DataFolder() + QStringLiteral("pisne.dat"));
    try {
        if (!tblPisne->Exists())
            tblPisne->CreateTable();
        tblPisne->Open();
    } catch (const VoriziError& error) {
        tblPisne.reset();
        ReportUnusableMediaList(error.Text());
    }
}

void TLotF::ReportUnusableMediaList(const QString& why)
{
    const QString text = UnusableMediaListText(DataFolder() + QStringLiteral("pisne.dat"), why);
    // Told once, when the window is on the screen, not before it.
    QTimer::singleShot(0, this, [this, text] {
        Guarded([this, text] { ShowMessageDialog(Image1->Picture(), text, 0); });
    });
}

void TLotF::PlaceWindow()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(QPoint(0, 0), kWindowSize);
    if (FullScreenStart) {
        // Only at start-up: a later change of the setting waits for the next start.
        setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        setMinimumSize(kWindowSize.boundedTo(area.size()));
        setGeometry(area);
        return;
    }
    // The designed size is also the smallest; a screen smaller than that still shows it all.
    const QRect available = screen ? screen->availableGeometry() : area;
    setMinimumSize(kWindowSize.boundedTo(available.size()));
    resize(kWindowSize.boundedTo(available.size()));
    move(available.center() - rect().center());
}

void TLotF::ReadPlayerNames(const TIniFile& ini)
{
    for (size_t i = 0; i < Keys::PlayerNames.size(); ++i)
        PlayerName[i + 1] = ReadSetting(ini, Keys::PlayerNames[i]);
}

void TLotF::LoadSettings()
{
    TIniFile ini(ConfigFilePath());
    PictureGame = ReadSetting(ini, Keys::GameKind::DefaultAtStartup) == 0;
    AgainstComputer = ReadSetting(ini, Keys::AgainstComputer::DefaultAtStartup) != 0;
    ClickLock = false;
    Level = ReadSetting(ini, Keys::Level::DefaultAtStartup);
    PictureLayout = ReadSetting(ini, Keys::PictureLayout::DefaultAtStartup);
    PictureShowMs = ReadSetting(ini, Keys::PictureShowSeconds::DefaultAtStartup) * 1000;
    SoundLayout = ReadSetting(ini, Keys::SoundLayout::DefaultAtStartup);
    ExcerptMs = ReadSetting(ini, Keys::ExcerptSeconds::DefaultAtStartup) * 1000;
    PictureSource = ReadSetting(ini, Keys::PictureSource::DefaultAtStartup);
    SongSource = ReadSetting(ini, Keys::SongSource::DefaultAtStartup);
    ThemeNumber = ReadSetting(ini, Keys::Theme::DefaultAtStartup);
    Scaling.grow = ReadSetting(ini, Keys::GrowWithWindow::DefaultAtStartup) != 0;
    ReadPlayerNames(ini);
    const QDate today = TodayForTests.value_or(QDate::currentDate());
    PictureSet = ReadSetting(ini, Keys::PictureSet::Key, SeasonalPictureSet(today));
    FullScreenStart = ReadSetting(ini, Keys::FullScreenStart::DefaultAtStartup) == 1;
    AutoPickPictures = ReadSetting(ini, Keys::AutoPickPictures::DefaultAtStartup) == 1;
    AutoPickSongs = ReadSetting(ini, Keys::AutoPickSongs::DefaultAtStartup) == 1;

    PlayerCount = 0;
    for (int i = 1; i <= 4; ++i)
        if (!PlayerName[i].trimmed().isEmpty())
            ++PlayerCount;
    if (AgainstComputer) {
        PlayerCount = 2;
        PlayerName[2] = ComputerPlayerName(Level);
        PlayerName[3].clear();
        PlayerName[4].clear();
    }

    ApplyTimerIntervals(false);
}

void TLotF::FormResize()
{
    if (!BoardBuilt || !CardImage[1])
        return;
    if (!BoardScaled && !Scaling.grow && Scaling.zoom == 1.0) {
        const QSize outer = frameGeometry().size();
        for (int i = 1; i <= CardCount; ++i)
            if (CardImage[i])
                CardImage[i]->move(CardPositionAfterResize(i, ColumnCount, CardCount, outer));
    }
    LayOutBoard();
}

bool TLotF::FormCloseQuery()
{
    if (tblPisne)
        tblPisne->Close();
    if (tblHra)
        tblHra->Close();
    Q1->Close();
    return true;
}

void TLotF::FormDestroy()
{
    if (destroyed_)
        return;
    destroyed_ = true;
    // Nothing here may stop the window from going away.
    try {
        Timer2Karta->SetEnabled(false);
        TimerPC->SetEnabled(false);
        TimerPC2->SetEnabled(false);
        StopSong();
        // The cards and badges go with their panel, the holders, lists and face pictures
        // with the window's members.
    } catch (...) {
    }
}

void TLotF::BuildSetPicture(int number, int set)
{
    if (number < 1 || number > 28)
        return;
    FacePicture[size_t(number)] = std::make_unique<TImage>();
    TImage* face = FacePicture[size_t(number)].get();
    face->resize(90, 90);
    const QString name = SetPictureName(set, number);
    if (name.isEmpty())
        return;
    // The holder panels live as long as the window, longer than any face picture.
    THolderPanel* holder =
        set == ChildrenSet ? static_cast<THolderPanel*>(Frame1.get()) : Frame2.get();
    // Decoded when first turned, as fine as the board is drawn then.
    face->SetPictureLater(
        [this, holder, name] { return holder->Picture(name, CardPictureRatio()); });
}

void TLotF::FreeFacePictures()
{
    for (auto& face : FacePicture)
        face.reset();
}

void TLotF::ApplyTheme(int theme)
{
    const auto pictures = ThemePictures(theme);
    if (!pictures)
        return;
    ShownTheme = theme;
    MenuStyle->SetColors(*MenuColorsOfTheme(theme));
    ActionMainMenuBar1->update();
    Image1->SetPicture(Frame1->Picture(pictures->background));
    FetchCardPictures();
}

void TLotF::FetchCardPictures()
{
    const auto pictures = ThemePictures(ShownTheme);
    if (!pictures)
        return;
    const qreal ratio = CardPictureRatio();
    fetchedRatio_ = ratio;
    imgKarta->SetPicture(Frame1->Picture(pictures->cardBack, ratio));
    imgKartaNota->SetPicture(Frame1->Picture(pictures->noteFace, ratio));
    imgHrac->SetPicture(Frame1->Picture(pictures->badge, ratio));
    imgHracAkt->SetPicture(Frame1->Picture(pictures->badgeOnTurn, ratio));
}

std::array<QImage, 6> TLotF::ThemeBackgrounds() const
{
    // The dialog's six backgrounds come from the designed files: at three times the size they
    // would hold some 130 MB on a scaled desktop. The theme worn now is the window's own.
    std::array<QImage, 6> backgrounds;
    for (int theme = 0; theme < 6; ++theme)
        backgrounds[size_t(theme)] = theme == ShownTheme
                                         ? Image1->Picture()
                                         : Frame1->Picture(ThemeBackgroundName(theme), 1.0);
    return backgrounds;
}

void TLotF::Action4Execute()
{
    StopSong();
    int chosen = ThemeNumber;
    bool grow = Scaling.grow;
    ShowThemeDialog(ThemeBackgrounds(), chosen, grow);
    if (chosen != ThemeNumber)
        ApplyTheme(chosen);
    if (grow != Scaling.grow) {
        Scaling.grow = grow;
        LayOutBoard();
    }
    // Also after "Zpět": a card turned up in the running turn shows its back again.
    for (int i = 1; i <= CardCount; ++i)
        if (CardImage[i]) {
            CardImage[i]->SetPicture(imgKarta->Picture());
            DescribeCard(i, false);
        }
    // The badges take the theme's backgrounds; the player on turn keeps the highlight.
    RedrawBadges();
    ThemeNumber = chosen;
}

void TLotF::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    Guarded([this] { FormResize(); });
}

void TLotF::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    Guarded([this] { LayOutBoard(); });
}

void TLotF::closeEvent(QCloseEvent* event)
{
    bool canClose = true;
    Guarded([&] { canClose = FormCloseQuery(); });
    if (canClose)
        event->accept();
    else
        event->ignore();
}

bool TLotF::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress)
        if (auto* card = qobject_cast<TImage*>(watched); card && PositionOfCard(card))
            if (CardKeyPress(card, static_cast<QKeyEvent*>(event)))
                return true;
    if (watched == Panel1 && event->type() == QEvent::Resize) {
        Image1->setGeometry(Panel1->rect());
        // Badges keep their distance from the bottom edge.
        const auto* resize = static_cast<QResizeEvent*>(event);
        if (resize->oldSize().isValid()) {
            const int grown = resize->size().height() - resize->oldSize().height();
            for (TfrmScoreF* badge : Badge)
                if (badge)
                    badge->move(badge->x(), badge->y() + grown);
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
