// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader learns from the game through Qt's accessibility interfaces: the roles,
// names and states of the board, the badges and the dialogs' buttons, and what is announced
// while a game is played.
#include "app/Lot.h"
#include "dialogs/About.h"
#include "dialogs/AnoNep.h"
#include "dialogs/Zpravap.h"
#include "platform/Accessible.h"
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
#include <QPushButton>
#include <QTest>

namespace {
QAccessibleInterface* Told(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Presses a widget as a screen reader does, through its press action.
void PressThroughAccessibility(QWidget* widget)
{
    QAccessibleActionInterface* actions = Told(widget)->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
}

struct Game
{
    TestFolders folders;
    TLotF window;
    QStringList announced;
    Game()
    {
        window.show();
        DealForPeople(window, 0, {QStringLiteral("Eva"), QStringLiteral("Adam")}, true);
        QObject::connect(window.Announcer, &TAnnouncer::Announced,
                         [this](const QString& text) { announced << text; });
    }
    void TurnPair(int first, int second)
    {
        window.CardImage[size_t(first)]->Clicked();
        window.CardImage[size_t(second)]->Clicked();
        QVERIFY(FireTimer(*window.Timer2Karta));
    }
};
} // namespace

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
};

void TestAccessibility::badgesTellWhoIsOnTurn()
{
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
    QCOMPARE(adam->text(QAccessible::Description), QStringLiteral("Nalezené dvojice: 0"));
}

void TestAccessibility::turnsAreAnnounced()
{
    Game game;
    const QWidget* focusedBefore = QApplication::focusWidget();
    const auto [a, b] = TwoDifferentCards(game.window);
    game.TurnPair(a, b);
    QCOMPARE(game.announced, QStringList{QStringLiteral("Vedle. Na tahu je Adam.")});
    QCOMPARE(Told(game.window.Announcer)->role(), QAccessible::StatusBar);
    QCOMPARE(Told(game.window.Announcer)->text(QAccessible::Name),
             QStringLiteral("Vedle. Na tahu je Adam."));
    QCOMPARE(QApplication::focusWidget(), focusedBefore); // the announcement takes no focus
    game.TurnPair(1, PartnerOf(game.window, 1));
    QCOMPARE(game.announced.last(), QStringLiteral("Dvojice! Adam má 1."));
    OnNextModal([](QWidget* dialog) { CloseBox(dialog); });
    for (int p = 2; p <= 12; ++p)
        if (!game.window.Game.IsFound(p))
            game.TurnPair(p, PartnerOf(game.window, p));
    QCOMPARE(game.announced.size(), 7);
    QCOMPARE(game.announced.last(),
             QStringLiteral("Dvojice! Adam má 6. Konec hry. Vyhrává Adam (6)."));
}

void TestAccessibility::cardsArePressableCellsOfANamedBoard()
{
    Game game;
    QAccessibleInterface* board = Told(game.window.Panel1);
    QCOMPARE(board->text(QAccessible::Name), QStringLiteral("Hrací plocha"));
    QCOMPARE(board->role(), QAccessible::Table);
    QAccessibleTableInterface* table = board->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->columnCount(), 4);
    QAccessibleInterface* card = Told(game.window.CardImage[6]);
    QCOMPARE(card->role(), QAccessible::Cell);
    QCOMPARE(card->text(QAccessible::Name), QStringLiteral("Kartička, řádek 2, sloupec 2"));
    QCOMPARE(card->parent()->object(), game.window.Panel1);
    QAccessibleTableCellInterface* cell = card->tableCellInterface();
    QVERIFY(cell);
    QCOMPARE(cell->rowIndex(), 1);
    QCOMPARE(cell->columnIndex(), 1);
    QCOMPARE(table->cellAt(2, 3), Told(game.window.CardImage[12]));
    // A found card leaves an empty place in the table.
    game.window.CardImage[12]->hide();
    QCOMPARE(table->cellAt(2, 3), nullptr);
    PressThroughAccessibility(game.window.CardImage[6]);
    QTRY_COMPARE(game.window.FirstCard, 6); // pressed as a click turns it
}

void TestAccessibility::themedButtonsArePushButtons_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key"); // the push button's Alt key, lent to the panel
    QTest::newRow("message dialog") << "message"
                                    << "Panel1"
                                    << "OK"
                                    << "Alt+O";
    QTest::newRow("winners' window") << "winners"
                                     << "Panel1"
                                     << "Zpět"
                                     << "";
    QTest::newRow("About") << "about"
                           << "Panel1"
                           << "Zpět"
                           << "Alt+Z";
}

void TestAccessibility::themedButtonsArePushButtons()
{
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(QString, name);
    QFETCH(QString, key);
    TestFolders folders;
    bool closed = false;
    OnNextModal([&](QWidget* dialog) {
        auto* panel = dialog->findChild<QWidget*>(button);
        QVERIFY(panel && panel->isVisible());
        QAccessibleInterface* told = Told(panel);
        QCOMPARE(told->role(), QAccessible::Button);
        QCOMPARE(told->text(QAccessible::Name), name);
        QVERIFY(told->state().focusable);
        const QStringList keys = told->actionInterface()->keyBindingsForAction(
            QAccessibleActionInterface::pressAction());
        QCOMPARE(keys, key.isEmpty() ? QStringList() : QStringList{key});
        QObject::connect(qobject_cast<QDialog*>(dialog), &QDialog::finished,
                         [&] { closed = true; });
        PressThroughAccessibility(panel);
    });
    if (window == QLatin1String("message"))
        QCOMPARE(ShowMessageDialog(QImage(), QStringLiteral("Pozor"), 0), int(mrOk));
    else if (window == QLatin1String("winners"))
        ShowWinners(QImage(), 2, {QStringLiteral("Bob (5)"), QStringLiteral("Eva (1)")});
    else
        ShowAbout(QImage());
    QVERIFY(closed);
}

void TestAccessibility::panelButtonsPressedByTheirAltKey_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("result");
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
        QTRY_VERIFY(dialog->isActiveWindow());
        QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
    });
    QCOMPARE(AskYesNo(QImage(), QStringLiteral("Opravdu?")), result);
}

void TestAccessibility::messageDialogIsAnAlertWithItsText()
{
    TestFolders folders;
    OnNextModal([](QWidget* dialog) {
        QAccessibleInterface* told = Told(dialog);
        QCOMPARE(told->role(), QAccessible::AlertMessage);
        QCOMPARE(told->text(QAccessible::Description),
                 QStringLiteral("Hráči nesmí mít stejné jméno. Opravte!"));
        CloseBox(dialog);
    });
    ShowMessageDialog(QImage(), QStringLiteral("Hráči nesmí mít stejné jméno. Opravte! "), 0);
}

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
        dialog->findChild<QWidget*>(QStringLiteral("cmbVyber"))->setFocus();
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
    game.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&game.window));
    card->setFocus();
    OnNextModal([](QWidget* dialog) { CloseBox(dialog); });
    ShowMessageDialog(QImage(), QStringLiteral("Pozor"), 0);
    QCOMPARE(game.window.focusWidget(), card);
    game.window.activateWindow();
    QTRY_COMPARE(QApplication::focusWidget(), card);
}

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
