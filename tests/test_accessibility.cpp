// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader learns from the game through Qt's accessibility interfaces: the roles,
// names and states of the board, the badges and the dialogs' buttons, and what is announced
// while a game is played.
#include "app/Lot.h"
#include "dialogs/About.h"
#include "dialogs/AnoNep.h"
#include "dialogs/UkazAudio.h"
#include "dialogs/Zpravap.h"
#include "look/NastavMotivy.h"
#include "platform/Accessible.h"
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
#include "support/TimerSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {
// Looks up Qt's accessibility interface for any object; every check in this file reads roles,
// names, states and actions from what it returns, so each one sees what a screen reader would.
QAccessibleInterface* Told(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Presses a widget as a screen reader does, through its press action.
void PressThroughAccessibility(QWidget* widget)
{
    // A failing QVERIFY here returns only from this helper. The test still records the failure,
    // but the caller goes on to its next step.
    QAccessibleActionInterface* actions = Told(widget)->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // Triggers the press action as assistive software does, not a synthetic mouse click. This
    // proves the widget's action interface is wired to the same handling as a click.
    actions->doAction(QAccessibleActionInterface::pressAction());
}

// A fresh two-player board for each test: the test folders, the main window shown, and a list that
// records each announcement in order.
struct Game
{
    // Declared before window, so it is constructed first and destroyed last, and the test folders
    // exist for the window's whole lifetime.
    TestFolders folders;
    TLotF window;
    // Filled by the connection made in the constructor; the tests compare it with the exact
    // sentences expected.
    QStringList announced;
    Game()
    {
        window.show();
        // Deals for Eva and Adam. The tests below rely on Eva, shown by badge 1, being on turn
        // first.
        DealForPeople(window, 0, {QStringLiteral("Eva"), QStringLiteral("Adam")}, true);
        // Connected after dealing, so anything said while the board is dealt is not collected and
        // announced starts empty.
        QObject::connect(window.Announcer, &TAnnouncer::Announced,
                         [this](const QString& text) { announced << text; });
    }
    // Clicks the two cards in order, then fires Timer2Karta by hand so the pair is judged without
    // waiting; the checks after each call see the state once the turn is resolved.
    void TurnPair(int first, int second)
    {
        // Indices go straight into CardImage and run from 1 to 12 on a board of 3 rows by 4
        // columns, row by row: card 6 is row 1, column 1 counted from 0, and card 12 is row 2,
        // column 3.
        window.CardImage[size_t(first)]->Clicked();
        window.CardImage[size_t(second)]->Clicked();
        QVERIFY(FireTimer(*window.Timer2Karta));
    }
};
} // namespace

// Each slot builds its own game or dialog, so the tests share no state. Each _data slot feeds its
// rows to the test of the same name.
class TestAccessibility : public DialogTest
{
    Q_OBJECT
private slots:
    void badgesTellWhoIsOnTurn();
    void turnsAreAnnounced();
    void cardsArePressableCellsOfANamedBoard();
    void themedButtonsArePushButtons_data();
    void themedButtonsArePushButtons();
    void panelButtonsPressedByTheirAltKey_data();
    void panelButtonsPressedByTheirAltKey();
    void messageDialogIsAnAlertWithItsText();
    void winnersLineIsOneItem();
    void settingsButtonsAreNamedAsShown();
    void namingDialogTabsAsItReads();
    void focusReturnsAfterADialog();
    void themePreviewsAreAGroupOfRadioButtons();
    void themeChosenByKeyboard_data();
    void themeChosenByKeyboard();
    void foundPairsStripTellsWhoseAndWhat();
    void foundPairsOfASoundGameArePressable();
    void songListEntriesAreItems();
    void hallOfFameTablesHaveHeadersAndTheChartItsValues();
    void focusReturnsAfterTheOtherWindows_data();
    void focusReturnsAfterTheOtherWindows();
};

void TestAccessibility::badgesTellWhoIsOnTurn()
{
    // Badge 1 is Eva's and badge 2 Adam's. The player on turn carries ", na tahu" in the name and
    // the selected state; the other is only selectable.
    Game game;
    QAccessibleInterface* eva = Told(game.window.Badge[1]);
    QAccessibleInterface* adam = Told(game.window.Badge[2]);
    QCOMPARE(eva->role(), QAccessible::Button);
    QCOMPARE(eva->text(QAccessible::Name), QStringLiteral("Eva, na tahu"));
    QVERIFY(eva->state().selected);
    QCOMPARE(adam->text(QAccessible::Name), QStringLiteral("Adam"));
    QVERIFY(adam->state().selectable);
    QVERIFY(!adam->state().selected);
    // Eva misses: the turn, and what the badges tell, pass to Adam.
    const auto [a, b] = TwoDifferentCards(game.window);
    game.TurnPair(a, b);
    QCOMPARE(eva->text(QAccessible::Name), QStringLiteral("Eva"));
    QVERIFY(!eva->state().selected);
    QCOMPARE(adam->text(QAccessible::Name), QStringLiteral("Adam, na tahu"));
    QVERIFY(adam->state().selected);
    // The description carries the badge's count of found pairs; nobody has found one yet, so it
    // reads 0.
    QCOMPARE(adam->text(QAccessible::Description), QStringLiteral("Nalezené dvojice: 0"));
}

void TestAccessibility::turnsAreAnnounced()
{
    Game game;
    // Remembered so the test can show that announcing leaves the keyboard where it was.
    const QWidget* focusedBefore = QApplication::focusWidget();
    const auto [a, b] = TwoDifferentCards(game.window);
    game.TurnPair(a, b);
    // A miss yields exactly one sentence, naming the next player.
    QCOMPARE(game.announced, QStringList{QStringLiteral("Vedle. Na tahu je Adam.")});
    // The announcer presents itself as a status bar whose name holds the latest sentence.
    QCOMPARE(Told(game.window.Announcer)->role(), QAccessible::StatusBar);
    QCOMPARE(Told(game.window.Announcer)->text(QAccessible::Name),
             QStringLiteral("Vedle. Na tahu je Adam."));
    QCOMPARE(QApplication::focusWidget(), focusedBefore); // the announcement takes no focus
    // Adam is on turn now; card 1 and its partner give him his first pair.
    game.TurnPair(1, PartnerOf(game.window, 1));
    QCOMPARE(game.announced.last(), QStringLiteral("Dvojice! Adam má 1."));
    // Registered before the loop, so the modal window shown when the game ends is closed and the
    // loop can finish.
    OnNextModal([](QWidget* dialog) { CloseBox(dialog); });
    // Walks cards 2 to 12 and turns each with its partner unless it is already found, so no pair
    // is turned twice. Every turn is a hit, so Adam keeps the turn.
    for (int p = 2; p <= 12; ++p)
        if (!game.window.Game.IsFound(p))
            game.TurnPair(p, PartnerOf(game.window, p));
    // Seven sentences: the miss, then Adam's six pairs of the twelve cards. The last also tells
    // the end of the game and the winner with his 6.
    QCOMPARE(game.announced.size(), 7);
    QCOMPARE(game.announced.last(),
             QStringLiteral("Dvojice! Adam má 6. Konec hry. Vyhrává Adam (6)."));
}

void TestAccessibility::cardsArePressableCellsOfANamedBoard()
{
    Game game;
    // Panel1 is the board. It presents as a table so a screen reader can move by row and column.
    QAccessibleInterface* board = Told(game.window.Panel1);
    QCOMPARE(board->text(QAccessible::Name), QStringLiteral("Hrací plocha"));
    QCOMPARE(board->role(), QAccessible::Table);
    QAccessibleTableInterface* table = board->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->columnCount(), 4);
    // Names count rows and columns from 1, while the cell interface counts from 0: card 6 is
    // "řádek 2, sloupec 2" and index (1, 1).
    QAccessibleInterface* card = Told(game.window.CardImage[6]);
    QCOMPARE(card->role(), QAccessible::Cell);
    QCOMPARE(card->text(QAccessible::Name), QStringLiteral("Kartička, řádek 2, sloupec 2"));
    QCOMPARE(card->parent()->object(), game.window.Panel1);
    QAccessibleTableCellInterface* cell = card->tableCellInterface();
    QVERIFY(cell);
    QCOMPARE(cell->rowIndex(), 1);
    QCOMPARE(cell->columnIndex(), 1);
    // Card 12 is the last place of the 3 by 4 grid, at row 2, column 3 counted from 0.
    QCOMPARE(table->cellAt(2, 3), Told(game.window.CardImage[12]));
    // A found card leaves an empty place in the table.
    game.window.CardImage[12]->hide();
    QCOMPARE(table->cellAt(2, 3), nullptr);
    PressThroughAccessibility(game.window.CardImage[6]);
    // QTRY_COMPARE polls the event loop until FirstCard shows card 6, turned as the first of a
    // pair.
    QTRY_COMPARE(game.window.FirstCard, 6); // pressed as a click turns it
}

void TestAccessibility::themedButtonsArePushButtons_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key"); // the push button's Alt key, lent to the panel
    // An empty key means the button offers no Alt shortcut, as for the winners' Zpět and the
    // themes' Ulož.
    QTest::newRow("message dialog") << "message"
                                    << "Panel1"
                                    << "OK"
                                    << "Alt+O";
    QTest::newRow("winners' window") << "winners"
                                     << "Panel1"
                                     << "Zpět"
                                     << "";
    QTest::newRow("winners' hall of fame") << "winners"
                                           << "pnlSinSlavy"
                                           << "Síň slávy"
                                           << "Alt+S";
    QTest::newRow("About") << "about"
                           << "Panel1"
                           << "Zpět"
                           << "Alt+Z";
    QTest::newRow("themes: save") << "themes"
                                  << "pnlUloz"
                                  << "Ulož"
                                  << "";
    QTest::newRow("hall of fame: delete") << "hall"
                                          << "pnlSmazat"
                                          << "Smazat hráče"
                                          << "Alt+S";
    QTest::newRow("hall of fame: back") << "hall"
                                        << "pnlZpet"
                                        << "Zpět"
                                        << "Alt+Z";
}

// Opens the window named by the row, and while it is modal checks the named panel and presses it
// through accessibility. The press must finish the dialog, which sets closed.
void TestAccessibility::themedButtonsArePushButtons()
{
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(QString, name);
    QFETCH(QString, key);
    TestFolders folders;
    bool closed = false;
    OnNextModal([&](QWidget* dialog) {
        // Found by object name, so the row's button column must match the widget's objectName.
        auto* panel = dialog->findChild<QWidget*>(button);
        QVERIFY(panel && panel->isVisible());
        QAccessibleInterface* told = Told(panel);
        QCOMPARE(told->role(), QAccessible::Button);
        QCOMPARE(told->text(QAccessible::Name), name);
        QVERIFY(told->state().focusable);
        // The keys the panel offers for its press action: a single Alt shortcut, or an empty list
        // when the row gives none.
        const QStringList keys = told->actionInterface()->keyBindingsForAction(
            QAccessibleActionInterface::pressAction());
        QCOMPARE(keys, key.isEmpty() ? QStringList() : QStringList{key});
        // Connected before the press, so the finished signal the press causes is caught.
        QObject::connect(qobject_cast<QDialog*>(dialog), &QDialog::finished,
                         [&] { closed = true; });
        PressThroughAccessibility(panel);
        // With no player chosen, the delete button leaves the dialog open. The test lets queued
        // events run, checks closed is still false, and closes the box itself so the final check
        // holds.
        if (button == QLatin1String("pnlSmazat")) { // no player is selected: nothing to delete
            QTest::qWait(0);
            QVERIFY(!closed);
            CloseBox(dialog);
        }
    });
    if (window == QLatin1String("themes")) {
        // These arguments only serve to open the theme dialog; its return value must be true.
        std::array<QImage, 6> backgrounds;
        int theme = 1;
        bool grow = false;
        QVERIFY(ShowThemeDialog(backgrounds, theme, grow));
    } else if (window == QLatin1String("hall")) {
        // The hall of fame needs an opened record store; its file lives in the test's program
        // folder.
        TRecordStore store(folders.Program() + QStringLiteral("zaznamy.dat"));
        store.Open();
        ShowHallOfFame(QImage(), store);
    } else if (window == QLatin1String("message"))
        QCOMPARE(ShowMessageDialog(QImage(), QStringLiteral("Pozor"), 0), int(mrOk));
    else if (window == QLatin1String("winners"))
        ShowWinners(QImage(), 2, {QStringLiteral("Bob (5)"), QStringLiteral("Eva (1)")});
    else
        ShowAbout(QImage());
    // Every row must end with the dialog finished, the delete row included.
    QVERIFY(closed);
}

void TestAccessibility::panelButtonsPressedByTheirAltKey_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("result");
    // Alt with the first letter of each answer: A for yes, N for no. The result is the value
    // AskYesNo returns.
    QTest::newRow("Alt+A: yes") << Qt::Key_A << int(mrYes);
    QTest::newRow("Alt+N: no") << Qt::Key_N << int(mrNo);
}

void TestAccessibility::panelButtonsPressedByTheirAltKey()
{
    QFETCH(Qt::Key, key);
    QFETCH(int, result);
    TestFolders folders;
    OnNextModal([&](QWidget* dialog) {
        QVERIFY(dialog->findChild<QWidget*>(QStringLiteral("Panel1"))->isVisible());
        // The key goes to whatever holds focus, so the test waits until the dialog is the active
        // window.
        QTRY_VERIFY(dialog->isActiveWindow());
        // Sent to the focused widget rather than to Panel1, so the Alt key must work from anywhere
        // in the dialog.
        QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
    });
    QCOMPARE(AskYesNo(QImage(), QStringLiteral("Opravdu?")), result);
}

void TestAccessibility::messageDialogIsAnAlertWithItsText()
{
    TestFolders folders;
    OnNextModal([](QWidget* dialog) {
        QAccessibleInterface* told = Told(dialog);
        // The message dialog is an alert whose description is its text. The trailing space of the
        // text passed is dropped, so "Opravte! " is read as "Opravte!".
        QCOMPARE(told->role(), QAccessible::AlertMessage);
        QCOMPARE(told->text(QAccessible::Description),
                 QStringLiteral("Hráči nesmí mít stejné jméno. Opravte!"));
        CloseBox(dialog);
    });
    ShowMessageDialog(QImage(), QStringLiteral("Hráči nesmí mít stejné jméno. Opravte! "), 0);
}

// Each place label carries its player's name for a screen reader, while the player's own label is
// hidden from it, so every line is read once, whole.
void TestAccessibility::winnersLineIsOneItem()
{
    TestFolders folders;
    OnNextModal([](QWidget* dialog) {
        auto* place = dialog->findChild<QLabel*>(QStringLiteral("lbl1"));
        auto* player = dialog->findChild<QLabel*>(QStringLiteral("L1"));
        QCOMPARE(place->text(), QStringLiteral("1. místo: ")); // the look is kept
        QCOMPARE(Told(place)->text(QAccessible::Name), QStringLiteral("1. místo: Bob (5)"));
        QVERIFY(Told(player)->state().invisible);
        QCOMPARE(Told(dialog->findChild<QLabel*>(QStringLiteral("lbl2")))->text(QAccessible::Name),
                 QStringLiteral("2. místo: Eva (1)"));
        CloseBox(dialog);
    });
    ShowWinners(QImage(), 2, {QStringLiteral("Bob (5)"), QStringLiteral("Eva (1)")});
}

void TestAccessibility::settingsButtonsAreNamedAsShown()
{
    TestFolders folders;
    OnNextModal([](QWidget* dialog) {
        for (auto [name, shown] :
             {std::pair{"Button1", "OK"}, {"Button3", "Pomoc"}, {"Button2", "Zpět"}}) {
            auto* button = dialog->findChild<QPushButton*>(QString::fromLatin1(name));
            QCOMPARE(Told(button)->text(QAccessible::Name), QString::fromUtf8(shown));
        }
        // No child's accessible name may start or end with whitespace. The failure message quotes
        // the name so stray spaces are visible.
        for (QWidget* widget : dialog->findChildren<QWidget*>()) {
            const QString told = Told(widget)->text(QAccessible::Name);
            QVERIFY2(told == told.trimmed(), qPrintable(widget->objectName() + ": '" + told + "'"));
        }
        CloseBox(dialog);
    });
    ShowSettings(QImage());
}

void TestAccessibility::namingDialogTabsAsItReads()
{
    TestFolders folders;
    QStringList order;
    OnNextModal([&](QWidget* dialog) {
        // Focus starts on the choice of set, and Tab is pressed six times.
        dialog->findChild<QWidget*>(QStringLiteral("cmbVyber"))->setFocus();
        // The focused name is read before each Tab, so order holds the starting widget and the
        // next five.
        for (int step = 0; step < 6; ++step) {
            order << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        CloseBox(dialog);
    });
    int players = 2;
    int set = 0;
    std::array<QString, 5> names;
    ShowPlayerNaming(QImage(), 12, players, false, true, set, names);
    // "Jaké vorizi?" first, as it stands on top; then the names and OK.
    QCOMPARE(order, (QStringList{"cmbVyber", "xe1", "xe2", "xe3", "xe4", "Panel2"}));
}

void TestAccessibility::focusReturnsAfterADialog()
{
    Game game;
    QWidget* card = game.window.CardImage[5];
    // Focus only takes effect in an active window, so the test waits for activation before it sets
    // focus on the card.
    game.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&game.window));
    card->setFocus();
    OnNextModal([](QWidget* dialog) { CloseBox(dialog); });
    ShowMessageDialog(QImage(), QStringLiteral("Pozor"), 0);
    // The window remembers its focus widget even before it is active again. QTRY_COMPARE then
    // waits for activation to give the keyboard back to the card.
    QCOMPARE(game.window.focusWidget(), card);
    game.window.activateWindow();
    QTRY_COMPARE(QApplication::focusWidget(), card);
}

void TestAccessibility::themePreviewsAreAGroupOfRadioButtons()
{
    TestFolders folders;
    // Blank backgrounds are enough; Dress(2) marks theme 2 as chosen.
    TNastavMotivyF dialog{std::array<QImage, 6>()};
    dialog.Dress(2);
    for (int theme = 0; theme < 6; ++theme) {
        QAccessibleInterface* told = Told(dialog.preview[size_t(theme)]);
        QCOMPARE(told->role(), QAccessible::RadioButton);
        // Names count themes from 0, so the first tile reads "Motiv 0".
        QCOMPARE(told->text(QAccessible::Name), QStringLiteral("Motiv %1").arg(theme));
        QVERIFY(told->state().checkable);
        QCOMPARE(bool(told->state().checked), theme == 2);
        // Its tile sits in the group of the themes.
        QCOMPARE(dialog.preview[size_t(theme)]->parentWidget()->parentWidget(), dialog.grpMotivy);
    }
    QCOMPARE(Told(dialog.grpMotivy)->role(), QAccessible::Grouping);
    QCOMPARE(Told(dialog.grpMotivy)->text(QAccessible::Name), QStringLiteral("Motivy"));
    QCOMPARE(Told(dialog.chkRostou)->role(), QAccessible::CheckBox);
    QCOMPARE(Told(dialog.chkRostou)->text(QAccessible::Name),
             QStringLiteral("Kartičky rostou s oknem"));
    // A screen reader's press chooses the theme as a click does.
    PressThroughAccessibility(dialog.preview[4]);
    // QTRY_COMPARE lets the event loop deliver the press before the chosen theme is read.
    QTRY_COMPARE(dialog.ChosenTheme(), 4);
    QVERIFY(Told(dialog.preview[4])->state().checked);
    QVERIFY(!Told(dialog.preview[2])->state().checked);
}

void TestAccessibility::themeChosenByKeyboard_data()
{
    QTest::addColumn<int>("start");   // the theme chosen when the dialog opens
    QTest::addColumn<int>("focused"); // the preview with the keyboard
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("chosen");
    // Arrow keys step through the six themes and wrap round at both ends. Space and Enter choose
    // the preview the keyboard is on, which may differ from the starting theme.
    QTest::newRow("Right: the next") << 2 << 2 << Qt::Key_Right << 3;
    QTest::newRow("Down: the next") << 3 << 3 << Qt::Key_Down << 4;
    QTest::newRow("Left: the previous") << 1 << 1 << Qt::Key_Left << 0;
    // From 5, Right wraps to 0; from 0, Up wraps to 5.
    QTest::newRow("Right from the last: the first") << 5 << 5 << Qt::Key_Right << 0;
    QTest::newRow("Up from the first: the last") << 0 << 0 << Qt::Key_Up << 5;
    QTest::newRow("Space: the one with the keyboard") << 1 << 4 << Qt::Key_Space << 4;
    QTest::newRow("Enter: the one with the keyboard") << 1 << 0 << Qt::Key_Return << 0;
}

void TestAccessibility::themeChosenByKeyboard()
{
    QFETCH(int, start);
    QFETCH(int, focused);
    QFETCH(Qt::Key, key);
    QFETCH(int, chosen);
    TestFolders folders;
    TNastavMotivyF dialog{std::array<QImage, 6>()};
    dialog.Dress(start);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // The focused preview may differ from the chosen one, as in the Space and Enter rows.
    dialog.preview[size_t(focused)]->setFocus();
    // Opened by mouse the dialog looks as designed: no preview wears the keyboard's frame.
    QVERIFY(!dialog.preview[size_t(focused)]->ShowFocusFrame);
    QTest::keyClick(dialog.preview[size_t(focused)], key);
    QCOMPARE(dialog.ChosenTheme(), chosen);
    // The keyboard follows the choice, so the next arrow key starts from the chosen preview.
    QCOMPARE(dialog.focusWidget(), dialog.preview[size_t(chosen)]);
    for (int theme = 0; theme < 6; ++theme) {
        TImage* preview = dialog.preview[size_t(theme)];
        QCOMPARE(bool(Told(preview)->state().checked), theme == chosen);
        // As in a group of radio buttons, Tab comes to the chosen one only.
        QCOMPARE(bool(preview->focusPolicy() & Qt::TabFocus), theme == chosen);
        // Once the keyboard is used, the preview it is on shows a frame.
        QVERIFY(preview->ShowFocusFrame);
    }
}

void TestAccessibility::foundPairsStripTellsWhoseAndWhat()
{
    Game game;
    // Eva finds a pair and stays on turn; what its first card says face up is remembered.
    game.window.CardImage[1]->Clicked();
    const QString caption =
        Told(game.window.CardImage[1])->text(QAccessible::Name).section(QStringLiteral(": "), 1);
    QVERIFY(!caption.isEmpty());
    game.window.CardImage[size_t(PartnerOf(game.window, 1))]->Clicked();
    QVERIFY(FireTimer(*game.window.Timer2Karta));
    // A hit adds one to Eva's count and leaves her on turn.
    QCOMPARE(game.window.Badge[1]->FoundCount, 1);
    TfrmScoreF* badge = game.window.Badge[1];
    game.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&game.window));
    // The strip is opened from the badge by the keyboard, so the badge must hold focus in an
    // active window.
    badge->setFocus();
    bool seen = false;
    OnNextModal([&](QWidget* window) {
        auto* strip = qobject_cast<TFoundPairsStrip*>(window);
        QVERIFY(strip);
        QCOMPARE(Told(strip)->text(QAccessible::Name),
                 QStringLiteral("Nalezené dvojice hráče Eva"));
        QCOMPARE(strip->Pictures.size(), size_t(1));
        QAccessibleInterface* picture = Told(strip->Pictures[0]);
        QCOMPARE(picture->role(), QAccessible::Graphic);
        QCOMPARE(picture->text(QAccessible::Name), caption);
        QVERIFY(picture->state().focusable);
        QCOMPARE(strip->focusWidget(), strip->Pictures[0]); // a screen reader starts there
        QCOMPARE(Told(strip->Image2)->role(), QAccessible::Button);
        QCOMPARE(Told(strip->Image2)->text(QAccessible::Name), QStringLiteral("Zavřít"));
        seen = true;
        QTest::keyClick(strip->Pictures[0], Qt::Key_Escape); // it lets the keyboard go
    });
    // Space on the focused badge opens the strip. Its handler must have run by the time keyClick
    // returns, which seen checks.
    QTest::keyClick(badge, Qt::Key_Space);
    QVERIFY(seen);
    // Escape closed the strip, and focus came back to the badge.
    QCOMPARE(game.window.focusWidget(), badge);
}

void TestAccessibility::foundPairsOfASoundGameArePressable()
{
    TestFolders folders;
    TImage first;
    TImage second;
    bool seen = false;
    OnNextModal([&](QWidget* window) {
        auto* strip = qobject_cast<TFoundPairsStrip*>(window);
        QVERIFY(strip && strip->Pictures.size() == 2);
        const std::array<QString, 2> names = {QStringLiteral("píseň Jaro"),
                                              QStringLiteral("Dvojice 2")}; // told no caption
        for (size_t k = 0; k < 2; ++k) {
            QAccessibleInterface* note = Told(strip->Pictures[k]);
            QCOMPARE(note->role(), QAccessible::Button);
            QCOMPARE(note->text(QAccessible::Name), names[k]);
            QVERIFY(note->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::pressAction()));
        }
        // Tab goes through the pairs to the close symbol; Space there closes the strip.
        QTest::keyClick(strip->Pictures[0], Qt::Key_Tab);
        QCOMPARE(strip->focusWidget(), strip->Pictures[1]);
        QTest::keyClick(strip->Pictures[1], Qt::Key_Tab);
        QCOMPARE(strip->focusWidget(), strip->Image2);
        seen = true;
        QTest::keyClick(strip->Image2, Qt::Key_Space);
    });
    // Index 0 of the pictures and the captions is left empty, because pairs count from 1; the
    // single-space caption at index 2 gives "Dvojice 2".
    ShowFoundPairs(false, QPoint(40, 40), QStringLiteral("Eva"), {nullptr, &first, &second}, 2,
                   5000, {QString(), QStringLiteral("píseň Jaro"), QStringLiteral(" ")});
    QVERIFY(seen);
}

void TestAccessibility::songListEntriesAreItems()
{
    TestFolders folders;
    OnNextModal([](QWidget* dialog) {
        auto* list = dialog->findChild<QListWidget*>(QStringLiteral("ListBox1"));
        QAccessibleInterface* told = Told(list);
        QCOMPARE(told->role(), QAccessible::List);
        QCOMPARE(told->text(QAccessible::Name), QStringLiteral("Seznam písní"));
        const QStringList titles = BuiltInSongTitles();
        QVERIFY(told->childCount() >= titles.size());
        // Checks the first and the last built-in title. Each entry is read with its number, so the
        // first is "1. " and its title.
        for (int n : {1, int(titles.size())}) {
            QAccessibleInterface* item = told->child(n - 1);
            QCOMPARE(item->role(), QAccessible::ListItem);
            QCOMPARE(item->text(QAccessible::Name), QStringLiteral("%1. ").arg(n) + titles[n - 1]);
        }
        // The empty line after the songs is not read as nothing.
        QCOMPARE(list->item(list->count() - 1)->text(), QString());
        QCOMPARE(told->child(list->count() - 1)->text(QAccessible::Name),
                 QStringLiteral("Žádná píseň"));
        for (auto [name, shown] : {std::pair{"btnPlay", "Přehrát"}, {"btnStop", "Zastavit"}})
            QCOMPARE(Told(dialog->findChild<QWidget*>(QString::fromLatin1(name)))
                         ->text(QAccessible::Name),
                     QString::fromUtf8(shown));
        CloseBox(dialog);
    });
    ShowSongList(QImage());
}

void TestAccessibility::hallOfFameTablesHaveHeadersAndTheChartItsValues()
{
    TestFolders folders;
    TRecordStore store(folders.Program() + QStringLiteral("zaznamy.dat"));
    store.Open();
    TSinSlavyF hall(store, QImage());
    // Both tables must expose more than one column, each with a header equal to the one shown, not
    // empty and with no surrounding whitespace.
    for (QTableWidget* table : {hall.tblHraci, hall.tblUrovne}) {
        QAccessibleTableInterface* told = Told(table)->tableInterface();
        QVERIFY(told);
        QVERIFY(told->columnCount() > 1);
        for (int column = 0; column < told->columnCount(); ++column) {
            const QString header = told->columnDescription(column);
            QCOMPARE(header, table->horizontalHeaderItem(column)->text());
            QVERIFY2(!header.isEmpty() && header == header.trimmed(), qPrintable(header));
        }
    }
    QCOMPARE(Told(hall.tblHraci)->text(QAccessible::Name), QStringLiteral("Hráči"));
    QCOMPARE(Told(hall.tblUrovne)->text(QAccessible::Name), QStringLiteral("Úrovně počítače"));
    QAccessibleInterface* chart = Told(hall.Graf);
    QCOMPARE(chart->role(), QAccessible::Chart);
    QCOMPARE(chart->text(QAccessible::Name),
             QStringLiteral("Zapomenuté chyby v posledních hrách"));
    // With no games the chart's description says so. After SetValues it lists the values oldest
    // first, in the order given.
    QCOMPARE(chart->text(QAccessible::Description), QStringLiteral("Žádné hry"));
    hall.Graf->SetValues({3, 0, 12});
    QCOMPARE(chart->text(QAccessible::Description), QStringLiteral("Od nejstarší hry: 3, 0, 12"));
}

void TestAccessibility::focusReturnsAfterTheOtherWindows_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("found pairs") << "pairs";
    QTest::newRow("themes") << "themes";
    QTest::newRow("song list") << "songs";
    QTest::newRow("hall of fame") << "hall";
}

// Does what focusReturnsAfterADialog does, for each of the other windows; opened proves that the
// window came up modal and was closed by the handler.
void TestAccessibility::focusReturnsAfterTheOtherWindows()
{
    QFETCH(QString, window);
    Game game;
    QWidget* card = game.window.CardImage[5];
    game.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&game.window));
    card->setFocus();
    bool opened = false;
    OnNextModal([&](QWidget* dialog) {
        opened = true;
        CloseBox(dialog);
    });
    if (window == QLatin1String("pairs")) {
        TImage first;
        ShowFoundPairs(true, QPoint(40, 40), QStringLiteral("Eva"), {nullptr, &first}, 1, 5000);
    } else if (window == QLatin1String("themes")) {
        std::array<QImage, 6> backgrounds;
        int theme = 1;
        bool grow = false;
        ShowThemeDialog(backgrounds, theme, grow);
    } else if (window == QLatin1String("songs")) {
        ShowSongList(QImage());
    } else {
        TRecordStore store(game.folders.Program() + QStringLiteral("zaznamy.dat"));
        store.Open();
        ShowHallOfFame(QImage(), store);
    }
    QVERIFY(opened);
    QCOMPARE(game.window.focusWidget(), card);
    game.window.activateWindow();
    QTRY_COMPARE(QApplication::focusWidget(), card);
}

// QTEST_MAIN creates a QApplication, which the widgets and the accessibility interfaces need.
QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
