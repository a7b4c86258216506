// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// A netbook's screen of 1024 x 600: the window fits, every card of the largest board is on
// it, and every dialog fits with its buttons within reach.
#include "app/Lot.h"
#include "dialogs/About.h"
#include "dialogs/UkazAudio.h"
#include "look/NastavMotivy.h"
#include "platform/Folders.h"
#include "records/RecordStore.h"
#include "records/SinSlavy.h"
#include "score/ScoreAudio.h"
#include "score/ZobrazScore.h"
#include "score/frmScore.h"
#include "settings/NastHraceAkt.h"
#include "settings/NastavF.h"
#include "support/GameSupport.h"
#include "support/ModalDriver.h"
#include "support/TestFolders.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <functional>

namespace {
QImage Background()
{
    // Taller than the 600-pixel screen, so each dialog is handed a background larger than the
    // screen.
    QImage image(855, 799, QImage::Format_RGB32);
    image.fill(QColor(40, 90, 160));
    return image;
}

// What of a dialog lies outside the screen: the dialog itself, or one of its buttons.
QString OffTheScreen(QWidget* dialog)
{
    // The available area leaves out the desktop's panels, so a dialog under a panel counts as off
    // the screen.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    if (!screen.contains(dialog->frameGeometry()))
        return QStringLiteral("the dialog at %1,%2 %3x%4")
            .arg(dialog->x())
            .arg(dialog->y())
            .arg(dialog->width())
            .arg(dialog->height());
    for (QWidget* child : dialog->findChildren<QWidget*>()) {
        // Any QAbstractButton counts as a button, and so does any widget whose name starts with
        // pnl.
        const bool button = qobject_cast<QAbstractButton*>(child) ||
                            child->objectName().startsWith(QLatin1String("pnl"));
        // Hidden buttons are skipped, since they cannot be reached anyway.
        if (!button || !child->isVisibleTo(dialog))
            continue;
        // The button's rectangle is taken in the dialog's own coordinates, so it can be checked
        // against the dialog's area.
        const QRect shown(child->mapTo(dialog, QPoint(0, 0)), child->size());
        if (!dialog->rect().contains(shown))
            return QStringLiteral("the button %1").arg(child->objectName());
    }
    // An empty result means the dialog and all its buttons fit.
    return {};
}
} // namespace

class TestSmallScreen : public DialogTest
{
    Q_OBJECT
private slots:
    void theScreenIsSmall();
    void windowAndLargestBoardFit();
    void dialogsFit_data();
    void dialogsFit();
};

void TestSmallScreen::theScreenIsSmall()
{
    // The other tests only mean something when the run has a 1024 x 600 screen, and this one fails
    // otherwise.
    QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(1024, 600));
}

void TestSmallScreen::windowAndLargestBoardFit()
{
    TestFolders folders;
    TLotF window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(window.frameGeometry()));
    // Size 7 is the largest board, 56 cards; four players show four badges.
    DealForPeople(window, 7,
                  {QStringLiteral("Eva"), QStringLiteral("Adam"), QStringLiteral("Ema"),
                   QStringLiteral("Petr")},
                  true);
    const QRect panel = window.Panel1->rect();
    // Every card has to end above the badge row, whose top is taken from the first badge.
    const int badgeTop = window.Badge[1]->y();
    for (int p = 1; p <= 4; ++p)
        QVERIFY2(panel.contains(window.Badge[size_t(p)]->geometry()),
                 qPrintable(QString::number(p)));
    // Cards are numbered from 1, so slot 0 is not checked.
    for (int i = 1; i <= 56; ++i) {
        const QRect card = window.CardImage[size_t(i)]->geometry();
        QVERIFY2(panel.contains(card) && card.bottom() < badgeTop,
                 qPrintable(QStringLiteral("card %1").arg(i)));
    }
}

void TestSmallScreen::dialogsFit_data()
{
    QTest::addColumn<std::function<void()>>("open");
    QTest::newRow("settings") << std::function<void()>([] { ShowSettings(Background()); });
    QTest::newRow("naming four players") << std::function<void()>([] {
        int players = 4;
        int set = 0;
        std::array<QString, 5> names;
        ShowPlayerNaming(Background(), 56, players, false, true, set, names);
    });
    QTest::newRow("themes") << std::function<void()>([] {
        std::array<QImage, 6> backgrounds;
        backgrounds.fill(Background());
        int theme = 1;
        bool grow = false;
        ShowThemeDialog(backgrounds, theme, grow);
    });
    QTest::newRow("About") << std::function<void()>([] { ShowAbout(Background()); });
    QTest::newRow("song list") << std::function<void()>([] { ShowSongList(Background()); });
    QTest::newRow("winners") << std::function<void()>([] {
        ShowWinners(Background(), Background(), 4,
                    {QStringLiteral("Eva (8)"), QStringLiteral("Adam (8)"),
                     QStringLiteral("Ema (7)"), QStringLiteral("Petr (5)")});
    });
    QTest::newRow("hall of fame") << std::function<void()>([] {
        TRecordStore store(DataFolder() + QStringLiteral("zaznamy.dat"));
        store.Open();
        ShowHallOfFame(Background(), store);
    });
    QTest::newRow("strip of all 28 pairs") << std::function<void()>([] {
        static TImage card;
        card.SetPicture(Background());
        // 29 slots, with slot 0 empty, hold pairs 1 to 28, all showing the same card.
        std::vector<TImage*> found(29, &card);
        found[0] = nullptr;
        // Opened from a click at the lower right corner, where the game places it.
        const QPoint at = FoundPairsStripPosition(QPoint(1000, 580), QSize(1024, 600), 28);
        ShowFoundPairs(true, at, QStringLiteral("Eva"), found, 28, 8000);
    });
}

void TestSmallScreen::dialogsFit()
{
    QFETCH(std::function<void()>, open);
    TestFolders folders;
    // This text stays when no modal dialog opens, so a missing dialog fails the test.
    QString problem = QStringLiteral("no dialog came");
    OnNextModal([&problem](QWidget* dialog) {
        problem = OffTheScreen(dialog);
        CloseBox(dialog);
    });
    open();
    QCOMPARE(problem, QString());
}

QTEST_MAIN(TestSmallScreen)
#include "test_small_screen.moc"
