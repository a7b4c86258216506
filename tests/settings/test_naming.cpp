// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog that asks who plays: its checks, what it offers, what it hands back and saves.
#include "look/frmGrafika.h"
#include "platform/Error.h"
#include "platform/Image.h"
#include "platform/IniFile.h"
#include "platform/PanelButton.h"
#include "settings/NastHraceAkt.h"
#include "support/ModalDriver.h"
#include "support/TestFolders.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolTip>

using Names = std::array<QString, 5>;
// Lets the five-slot name array serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Names)

namespace {

// Warnings are compared verbatim with what the dialog shows, trailing spaces included.
const QString kFirstMissing = QStringLiteral("Není vyplněno jméno prvního hráče. ");
const QString kSecondMissing =
    QStringLiteral("Není vyplněno jméno druhého hráče (vorizi mohou hrát minimálně 2 hráči) ");
const QString kSameName = QStringLiteral("Hráči nesmí mít stejné jméno. Opravte! ");
const QString kThirdMissing = QStringLiteral(
    "Není vyplněno jméno třetího hráče, ale je vyplněno jmeno 4. hráče. Je třeba hráče "
    "pojmenovávat postupně, proto napište jméno k třetímu hráči.  ");

// Item index equals set number, with 0 the children's set. A 40-card picture game keeps only that
// first item.
const QStringList kAllSets = {QStringLiteral("Dětské vorizi s náboženskou tématikou"),
                              QStringLiteral("Adventní vorizi"), QStringLiteral("Vánoční vorizi"),
                              QStringLiteral("Velikonoční vorizi")};

// A background the dialog cannot mistake for a picture of its own.
QImage Handed()
{
    // One flat colour over the whole image, so comparing with == tells it apart from any other
    // picture the dialog might show.
    QImage image(600, 400, QImage::Format_RGB32);
    image.fill(QColor(200, 30, 160));
    return image;
}

// Slot 0 stays empty so that names[1] to names[4] are players 1 to 4, matching the boxes xe1 to
// xe4.
Names Slots(const QString& a, const QString& b, const QString& c = QString(),
            const QString& d = QString())
{
    return {QString(), a, b, c, d};
}

// The game the dialog is opened for, and what it hands back.
struct Game
{
    // Defaults describe a 20-card picture game for two people, set 0, named Eva and Adam.
    int cards = 20;
    bool computer = false;
    bool picture = true;
    int set = 0;
    int count = 2;
    Names names = Slots(QStringLiteral("Eva"), QStringLiteral("Adam"));
    bool confirmed = false;

    void Show(const QImage& background = Handed())
    {
        // Afterwards the tests read count, set and names as the values the dialog handed back; on
        // cancel they keep what went in. If ShowPlayerNaming throws, the assignment never happens
        // and confirmed keeps its previous value.
        confirmed = ShowPlayerNaming(background, cards, count, computer, picture, set, names);
    }
};

// Runs `act` on the next dialog to open and closes that dialog by its close box afterwards
// if it is still open, also when a check in `act` failed, so that no dialog is left waiting.
void OnNext(std::function<void(QWidget*)> act)
{
    OnNextModal([act](QWidget* dialog) {
        // The QPointer becomes null if act deleted the dialog. A failed check returns only from
        // act, so the close below still runs.
        QPointer<QWidget> alive(dialog);
        act(dialog);
        if (alive && alive->isVisible())
            CloseBox(dialog);
    });
}

void OnNaming(std::function<void(TNastHraceAktF*)> act)
{
    OnNext([act](QWidget* dialog) {
        auto* naming = qobject_cast<TNastHraceAktF*>(dialog);
        // A failed cast fails the test and returns, and OnNext then closes whatever dialog did
        // open.
        QVERIFY2(naming, "the naming dialog did not open");
        act(naming);
    });
}

// What the warnings opened from the naming dialog showed.
struct Warning
{
    // Number of warnings answered; the checks expect exactly one, or none when the names pass.
    int count = 0;
    QString caption;
    QString text;
    // The picture on the warning, checked to be the background handed to the naming dialog.
    QImage background;
};

// Answers with its Ok every warning that the naming dialog opens while this object lives, and
// remembers the last one. Unlike OnNextModal, which serves one dialog each time it is armed,
// it serves any number of warnings, and none once its scope has ended.
class WarningWatch
{
public:
    // Polling starts at once, so the watch must exist before the action that opens a warning. The
    // timer fires every 5 ms inside the warning's own modal loop.
    explicit WarningWatch(QWidget* naming) : naming_(naming)
    {
        // The lambda captures this. poll_ is a member, so the timer and its connection end when
        // the watch is destroyed.
        QObject::connect(&poll_, &QTimer::timeout, [this] { Look(); });
        poll_.start(5);
    }
    // Only the last warning's caption, text and picture are kept, while count adds up all of them.
    Warning seen;

private:
    void Look()
    {
        QWidget* message = QApplication::activeModalWidget();
        // The naming dialog is modal too, so it is skipped; any other visible modal widget is
        // taken for a warning.
        if (!message || message == naming_ || !message->isVisible())
            return;
        ++seen.count;
        seen.caption = message->windowTitle();
        auto* text = message->findChild<QLabel*>(QStringLiteral("Label1"));
        auto* img = message->findChild<TImage*>(QStringLiteral("img"));
        // Placeholders mark a message without the expected label or picture, so a wrong dialog
        // fails the comparisons instead of crashing.
        seen.text = text ? text->text() : QStringLiteral("<no text>");
        seen.background = img ? img->Picture() : QImage();
        auto* panel = message->findChild<QWidget*>(QStringLiteral("Panel1"));
        // A shown Ok panel answers the warning; otherwise its close box ends it. Either way a
        // warning never blocks the test.
        if (panel && panel->isVisible())
            Press(message, QStringLiteral("Panel1"));
        else
            CloseBox(message);
    }

    QWidget* naming_;
    QTimer poll_;
};

// Presses the named button of the naming dialog, or sends Enter to a box, and tells what the
// check warned about, if anything.
Warning PressWatched(QWidget* dialog, const QString& button)
{
    // The warning opens inside Press and must be answered before Press can return, so the watch is
    // created first.
    WarningWatch watch(dialog);
    Press(dialog, button);
    // Copied out before the watch goes out of scope and stops polling.
    return watch.seen;
}

Warning EnterWatched(QWidget* dialog, QWidget* box)
{
    WarningWatch watch(dialog);
    QTest::keyClick(box, Qt::Key_Return);
    return watch.seen;
}

// Confirms names that must pass the check.
void Confirm(QWidget* dialog, const QString& button = QStringLiteral("Panel2"))
{
    const Warning seen = PressWatched(dialog, button);
    // Names that pass close the dialog without any warning. A warning fails the test and shows its
    // text in the message.
    QVERIFY2(seen.count == 0, qPrintable(QStringLiteral("unexpected warning: ") + seen.text));
}

// Types like a keyboard, one character after another, into a given box (QTest::keyClicks
// passes only Latin-1, so it cannot type "Š" or "ř").
void Type(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Goes QChar by QChar. A surrogate pair, such as an emoji, is joined and sent as one key
        // event so the box gets the whole character.
        QString character(text[i]);
        if (text[i].isHighSurrogate() && i + 1 < text.size())
            character += text[++i];
        // Key_unknown with text passes each character through the box's own key handling one at a
        // time, which is how refusedCharacters sees single characters refused.
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, character, Qt::NoModifier);
    }
}

void Retype(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    // Select all followed by Delete empties the box through key events, then the new text is
    // typed.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    Type(edit, text);
}

QLineEdit* Box(QWidget* dialog, int field)
{
    // The name boxes are named xe1 to xe4, for players 1 to 4.
    return dialog->findChild<QLineEdit*>(QStringLiteral("xe%1").arg(field));
}

QString FocusName(QWidget* dialog)
{
    // "none" stands for no focused widget and is compared with the expected box name.
    return dialog->focusWidget() ? dialog->focusWidget()->objectName() : QStringLiteral("none");
}

QString Stored(const TestFolders& folders, const QString& key)
{
    // "<missing>" tells an absent key apart from one saved empty, such as Hrac3= in writesTheFile.
    return TIniFile(folders.Ini())
        .ReadString(QStringLiteral("Hraci"), key, QStringLiteral("<missing>"));
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    // "<no file>" makes a missing file fail the byte comparison visibly instead of comparing as
    // empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

QStringList List(const Names& names)
{
    // Drops the unused slot 0, so comparisons show only the four players.
    return {names[1], names[2], names[3], names[4]};
}

QStringList Items(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

} // namespace

// Each _data method fills rows that its namesake runs once per row. Every test opens the dialog
// through Game::Show with its own TestFolders and drives it from an OnNaming callback.
class TestNaming : public DialogTest
{
    Q_OBJECT
private slots:
    void captionsAndItems();
    void checks_data();
    void checks();
    void computerChecks_data();
    void computerChecks();
    void pictureSetChooser_data();
    void pictureSetChooser();
    void computerLevel_data();
    void computerLevel();
    void writesTheFile_data();
    void writesTheFile();
    void cancelLeavesEverything_data();
    void cancelLeavesEverything();
    void enterWalksThroughTheBoxes_data();
    void enterWalksThroughTheBoxes();
    void themeDress_data();
    void themeDress();
    void refusedCharacters_data();
    void refusedCharacters();
    void writeErrorAfterTheValuesWereHandedOut();
};

void TestNaming::captionsAndItems()
{
    TestFolders folders;
    Game game;
    OnNaming([](TNastHraceAktF* dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Pojmenování hráčů"));
        QCOMPARE(dialog->size(), QSize(492, 243));
        QCOMPARE(dialog->Label5->text(), QStringLiteral("Pojmenování hráčů pro následující hru"));
        QCOMPARE(dialog->lblMax->text(),
                 QStringLiteral("Adventní, vánoční a velikonoční vorizi je k dispozici pouze v "
                                "max. 36 kartičkách"));
        // Hidden for the default 20 cards; themeDress shows it with 40.
        QVERIFY(!dialog->lblMax->isVisible());
        QCOMPARE(dialog->Label6->text(), QStringLiteral("Jaké vorizi?"));
        QCOMPARE(Items(dialog->cmbVyber), kAllSets);
        const QStringList labels = {
            QStringLiteral("Pojmenování 1. hráče"), QStringLiteral("Pojmenování 2. hráče"),
            QStringLiteral("Pojmenování 3. hráče"), QStringLiteral("Pojmenování 4. hráče")};
        const std::array<QLabel*, 4> shownLabels = {dialog->Label1, dialog->Label2, dialog->Label3,
                                                    dialog->Label4};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(shownLabels[size_t(i)]->text(), labels[i]);
            QLineEdit* box = Box(dialog, i + 1);
            QVERIFY(box && box->isVisible());
            QCOMPARE(box->maxLength(), 15);
            QCOMPARE(box->accessibleName(), QStringLiteral("Jméno %1. hráče").arg(i + 1));
        }
        QCOMPARE(Items(dialog->cmbPC),
                 (QStringList{QStringLiteral("Amatér"), QStringLiteral("Mírně pokročilý"),
                              QStringLiteral("Pokročilý"), QStringLiteral("Profesionál"),
                              QStringLiteral("Podvodník")}));
        // Only a computer game shows the level chooser, as computerLevel checks.
        QVERIFY(!dialog->cmbPC->isVisible());
        // Panel2 and Button1 both read Ok. The theme decides which of them is visible, as
        // themeDress shows.
        QCOMPARE(dialog->Panel2->text(), QStringLiteral("Ok"));
        QCOMPARE(dialog->Button1->text(), QStringLiteral("&Ok"));
        QCOMPARE(dialog->Panel2->accessibleName(), QStringLiteral("OK"));
        QCOMPARE(dialog->Button1->accessibleName(), QStringLiteral("OK"));
        // Found by the names the game gives them.
        for (const char* name :
             {"Image1", "Label5", "lblMax", "Label6", "cmbVyber", "Label1", "Label2", "Label3",
              "Label4", "xe1", "xe2", "xe3", "xe4", "cmbPC", "Panel2", "Button1"})
            QVERIFY2(dialog->findChild<QWidget*>(QLatin1String(name)), name);
    });
    // The callback only looks; OnNext then closes the dialog by its close box, so nothing is
    // confirmed.
    game.Show();
    QVERIFY(!game.confirmed);
}

void TestNaming::checks_data()
{
    QTest::addColumn<Names>("typed");
    QTest::addColumn<QString>("warning"); // empty: the names are accepted
    QTest::addColumn<QString>("focus");   // where the warning puts the focus
    QTest::addColumn<int>("count");       // players when accepted

    const QString none;
    // An empty first slot is reported first and sends focus back to xe1. The count column is 0 in
    // every row that expects a warning.
    QTest::newRow("first name empty") << Slots("", "Adam") << kFirstMissing << "xe1" << 0;
    QTest::newRow("second name empty") << Slots("Eva", "") << kSecondMissing << "xe2" << 0;
    // Per these rows, names that differ only in the case of a-z or in spaces at their ends clash.
    // Accented capitals do not fold, so "Šárka" and "šárka" pass.
    QTest::newRow("first and second equal but for the case of a-z")
        << Slots("eva", "EVA") << kSameName << "xe1" << 0;
    QTest::newRow("accented letters count as they are: Š and š differ")
        << Slots("Šárka", "šárka") << none << "" << 2;
    QTest::newRow("spaces at the ends are no difference")
        << Slots("Eva", "  Eva ") << kSameName << "xe1" << 0;
    // A blank third slot is a gap only when the fourth is named, and the focus goes to the gap.
    QTest::newRow("fourth named without the third")
        << Slots("Eva", "Adam", "", "Věra") << kThirdMissing << "xe3" << 0;
    QTest::newRow("third of spaces only while the fourth is named")
        << Slots("Eva", "Adam", "   ", "Věra") << kThirdMissing << "xe3" << 0;
    // A name of spaces only is no player, so the count stays 2 and no gap is reported. The name is
    // still handed back and saved as typed.
    QTest::newRow("third of spaces only is accepted and counts no player")
        << Slots("Eva", "Adam", "   ", "") << none << "" << 2;
    // When a later name repeats an earlier one, the focus goes to the later box, xe3 or xe4. Only
    // the first–second clash focuses xe1.
    QTest::newRow("third equal to the first")
        << Slots("Eva", "Adam", "EVA ") << kSameName << "xe3" << 0;
    QTest::newRow("third equal to the second")
        << Slots("Eva", "Adam", "adam") << kSameName << "xe3" << 0;
    QTest::newRow("fourth equal to the first")
        << Slots("Eva", "Adam", "Věra", " eva") << kSameName << "xe4" << 0;
    QTest::newRow("fourth equal to the third")
        << Slots("Eva", "Adam", "Věra", "Věra") << kSameName << "xe4" << 0;
    QTest::newRow("three players") << Slots("Eva", "Adam", "Věra", "") << none << "" << 3;
    QTest::newRow("four players") << Slots("Eva", "Adam", "Věra", "Jiří") << none << "" << 4;
    QTest::newRow("fourth of spaces only counts no player")
        << Slots("Eva", "Adam", "Věra", "  ") << none << "" << 3;
}

void TestNaming::checks()
{
    QFETCH(Names, typed);
    QFETCH(QString, warning);
    QFETCH(QString, focus);
    QFETCH(int, count);

    TestFolders folders;
    const QImage handed = Handed();
    Game game;
    // Old names and a count of 4 go in, so a refused check can be seen to hand back nothing.
    game.names = Slots("Old1", "Old2", "Old3", "Old4");
    game.count = 4;
    Warning shown;
    OnNaming([&](TNastHraceAktF* dialog) {
        for (int i = 1; i <= 4; ++i)
            Retype(Box(dialog, i), typed[size_t(i)]);
        shown = PressWatched(dialog, QStringLiteral("Panel2"));
        // Accepted names close the dialog, so the checks below apply only to refused ones.
        if (warning.isEmpty())
            return;
        QVERIFY(dialog->isVisible());
        QCOMPARE(FocusName(dialog), focus);
        for (int i = 1; i <= 4; ++i) // the family's typing stays to be corrected
            QCOMPARE(Box(dialog, i)->text(), typed[size_t(i)]);
    });
    game.Show(handed);

    if (!warning.isEmpty()) {
        QCOMPARE(shown.count, 1);
        QCOMPARE(shown.text, warning);
        QCOMPARE(shown.caption, QStringLiteral("Upozornění"));
        QVERIFY(shown.background == handed);
        QVERIFY(!game.confirmed);
        QCOMPARE(List(game.names), List(Slots("Old1", "Old2", "Old3", "Old4")));
        QCOMPARE(game.count, 4);
        // A refused check saves nothing; the ini file is not even created.
        QVERIFY(!QFile::exists(folders.Ini()));
        return;
    }
    QCOMPARE(shown.text, QString());
    QVERIFY(game.confirmed);
    QCOMPARE(game.count, count);
    QCOMPARE(List(game.names), List(typed)); // as typed, spaces and all
    // Saved as well (writesTheFile shows every key byte by byte).
    QCOMPARE(Stored(folders, QStringLiteral("Hrac")), typed[1]);
    QCOMPARE(Stored(folders, QStringLiteral("Hrac1")), typed[2]);
}

void TestNaming::computerChecks_data()
{
    QTest::addColumn<QString>("computerIn"); // slot 2 handed in
    QTest::addColumn<QString>("typed");      // the player's own name
    QTest::addColumn<QString>("level");      // chosen in cmbPC; empty: left as it opened
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("computerOut");

    const QString none;
    // In a computer game only xe1 is typed. Slot 2 carries the computer's name in, and computerOut
    // is what comes back.
    QTest::newRow("own name empty") << "PC-amatér"
                                    << "" << none << kFirstMissing << none;
    // The clash is with the computer's name for the level chosen at Ok, "PC-podvodník", from which
    // the typed name differs only in a-z case.
    QTest::newRow("named like the computer at the chosen level, but for the case of a-z")
        << "PC-amatér"
        << "pc-PODVODNíK"
        << "Podvodník" << kSameName << none;
    // The old computer name is no clash once another level is chosen, because the new level gives
    // the computer a new name.
    QTest::newRow("named like the computer's old level, while another level is chosen")
        << "PC-amatér"
        << "PC-amatér"
        << "Profesionál" << none << "PC-profesionál";
    // An empty computer name opens the chooser at Amatér and comes back as "PC-amatér".
    QTest::newRow("no computer name handed in does not lock the dialog")
        << ""
        << "Jiří" << none << none << "PC-amatér";
    QTest::newRow("accepted: the computer named by its level")
        << "PC-pokročilý"
        << "Jiří" << none << none << "PC-pokročilý";
}

void TestNaming::computerChecks()
{
    QFETCH(QString, computerIn);
    QFETCH(QString, typed);
    QFETCH(QString, level);
    QFETCH(QString, warning);
    QFETCH(QString, computerOut);

    TestFolders folders;
    Game game;
    game.computer = true;
    // Names left in the third and fourth slots are nobody's business in this game.
    game.names = Slots("Old", computerIn, "Věra", "Věra");
    Warning shown;
    OnNaming([&](TNastHraceAktF* dialog) {
        Retype(dialog->xe1, typed);
        if (!level.isEmpty())
            dialog->cmbPC->setCurrentIndex(dialog->cmbPC->findText(level));
        shown = PressWatched(dialog, QStringLiteral("Panel2"));
        if (!warning.isEmpty()) {
            QVERIFY(dialog->isVisible());
            // Every computer-game warning puts the focus back into xe1, the only name box shown.
            QCOMPARE(FocusName(dialog), QStringLiteral("xe1"));
        }
    });
    game.Show();

    QCOMPARE(shown.text, warning);
    QCOMPARE(game.confirmed, warning.isEmpty());
    if (!game.confirmed)
        return;
    QCOMPARE(game.count, 2);
    // The third and fourth slots come back empty, even though "Věra" was handed in twice without
    // any warning.
    QCOMPARE(List(game.names), List(Slots(typed, computerOut, "", "")));
}

void TestNaming::pictureSetChooser_data()
{
    QTest::addColumn<int>("cards");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<int>("setIn");
    QTest::addColumn<QString>("storedSet"); // Hraci Druh before; empty: no such key
    QTest::addColumn<int>("choose");        // item chosen; -1: left as it opened
    QTest::addColumn<bool>("chooser");
    QTest::addColumn<bool>("limit"); // lblMax
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("selected"); // when the dialog opens
    QTest::addColumn<int>("setOut");
    QTest::addColumn<QString>("storedAfter");

    const QStringList children = {kAllSets[0]};
    // 40 cards cut the items down to the children's set, so set 2 cannot stay: the dialog opens at
    // 0, hands back 0 and saves Druh=0.
    QTest::newRow("40 cards with the Christmas set stored: children's set only")
        << 40 << true << 2 << "2" << -1 << true << true << children << 0 << 0 << "0";
    QTest::newRow("36 cards keep every set")
        << 36 << true << 2 << "2" << -1 << true << false << kAllSets << 2 << 2 << "2";
    QTest::newRow("choosing the Easter set")
        << 20 << true << 0 << "0" << 3 << true << false << kAllSets << 0 << 3 << "3";
    // A sound game hides the chooser and the limit but still writes the set handed in as Druh.
    QTest::newRow("sound game: no chooser, the set handed in is written back")
        << 20 << false << 3 << "" << -1 << false << false << kAllSets << 3 << 3 << "3";
    QTest::newRow("sound game of 40 cards: no chooser and no limit")
        << 40 << false << 1 << "" << -1 << false << false << kAllSets << 1 << 1 << "1";
    // Set 99 hides the chooser and leaves no item selected. The set handed back is -1, while Druh
    // keeps its stored value.
    QTest::newRow("own media (99): no chooser, no limit, Druh kept")
        << 40 << true << 99 << "2" << -1 << false << false << kAllSets << -1 << -1 << "2";
    QTest::newRow("own media (99) in a sound game")
        << 20 << false << 99 << "1" << -1 << false << false << kAllSets << -1 << -1 << "1";
    // A set outside the items gives the same result as 99, but the chooser stays visible.
    QTest::newRow("a set that is no item: no selection, Druh kept")
        << 20 << true << 7 << "7" << -1 << true << false << kAllSets << -1 << -1 << "7";
}

void TestNaming::pictureSetChooser()
{
    QFETCH(int, cards);
    QFETCH(bool, picture);
    QFETCH(int, setIn);
    QFETCH(QString, storedSet);
    QFETCH(int, choose);
    QFETCH(bool, chooser);
    QFETCH(bool, limit);
    QFETCH(QStringList, items);
    QFETCH(int, selected);
    QFETCH(int, setOut);
    QFETCH(QString, storedAfter);

    TestFolders folders;
    // The Hraci section is written with or without a Druh key, following the storedSet column.
    folders.WriteIni(storedSet.isEmpty() ? QByteArray("[Hraci]\r\n")
                                         : "[Hraci]\r\nDruh=" + storedSet.toLatin1() + "\r\n");
    Game game;
    game.cards = cards;
    game.picture = picture;
    game.set = setIn;
    OnNaming([&](TNastHraceAktF* dialog) {
        QCOMPARE(dialog->cmbVyber->isVisible(), chooser);
        QCOMPARE(dialog->Label6->isVisible(), chooser);
        QCOMPARE(dialog->lblMax->isVisible(), limit);
        QCOMPARE(Items(dialog->cmbVyber), items);
        QCOMPARE(dialog->cmbVyber->currentIndex(), selected);
        // -1 keeps the opening selection.
        if (choose >= 0)
            dialog->cmbVyber->setCurrentIndex(choose);
        // Every row must pass the check with the default names.
        Confirm(dialog);
    });
    game.Show();

    QVERIFY(game.confirmed);
    QCOMPARE(game.set, setOut);
    QCOMPARE(Stored(folders, QStringLiteral("Druh")), storedAfter);
}

void TestNaming::computerLevel_data()
{
    QTest::addColumn<QString>("computerIn");
    QTest::addColumn<QString>("opensAt");
    QTest::addColumn<QString>("choose"); // empty: left as it opened
    QTest::addColumn<QString>("computerOut");

    // Each level has its own computer name, e.g. Profesionál gives "PC-profesionál" and Podvodník
    // "PC-podvodník".
    QTest::newRow("professional, then the cheat") << "PC-profesionál"
                                                  << "Profesionál"
                                                  << "Podvodník"
                                                  << "PC-podvodník";
    // The shortened "PC-mírně pokr." opens at Mírně pokročilý. With no new choice it comes back
    // unchanged.
    QTest::newRow("level 1 is not read as level 2") << "PC-mírně pokr."
                                                    << "Mírně pokročilý"
                                                    << ""
                                                    << "PC-mírně pokr.";
    // A name that matches no level opens at Amatér.
    QTest::newRow("a name without a level opens at Amatér") << "Bob"
                                                            << "Amatér"
                                                            << "Pokročilý"
                                                            << "PC-pokročilý";
}

void TestNaming::computerLevel()
{
    QFETCH(QString, computerIn);
    QFETCH(QString, opensAt);
    QFETCH(QString, choose);
    QFETCH(QString, computerOut);

    TestFolders folders;
    // Hrac is stored beforehand so the last check can show that a computer game leaves the
    // people's keys alone.
    folders.WriteIni("[Hraci]\r\nHrac=Eva\r\n");
    Game game;
    game.computer = true;
    // Slots 3 and 4 hold names so the test can show that a computer game returns them empty.
    game.names = Slots("Jiří", computerIn, "Věra", "Adam");
    OnNaming([&](TNastHraceAktF* dialog) {
        for (QWidget* hidden : std::array<QWidget*, 5>{dialog->xe2, dialog->xe3, dialog->xe4,
                                                       dialog->Label3, dialog->Label4})
            QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName()));
        QVERIFY(dialog->cmbPC->isVisible());
        // The chooser takes exactly the place of the second name box.
        QCOMPARE(dialog->cmbPC->geometry(), dialog->xe2->geometry());
        QCOMPARE(dialog->Label2->text(), QStringLiteral("PC"));
        QCOMPARE(dialog->cmbPC->currentText(), opensAt);
        if (!choose.isEmpty())
            dialog->cmbPC->setCurrentIndex(dialog->cmbPC->findText(choose));
        Confirm(dialog);
    });
    game.Show();

    QVERIFY(game.confirmed);
    QCOMPARE(game.count, 2);
    QCOMPARE(List(game.names), List(Slots("Jiří", computerOut, "", "")));
    // A computer game saves its two names under HracPC1 and HracPC2.
    QCOMPARE(Stored(folders, QStringLiteral("HracPC1")), QStringLiteral("Jiří"));
    QCOMPARE(Stored(folders, QStringLiteral("HracPC2")), computerOut);
    QCOMPARE(Stored(folders, QStringLiteral("Hrac")), QStringLiteral("Eva")); // not touched
}

void TestNaming::writesTheFile_data()
{
    QTest::addColumn<bool>("computer");
    QTest::addColumn<Names>("names");
    QTest::addColumn<int>("set");
    QTest::addColumn<QByteArray>("file"); // Windows-1250, in the order the keys are written

    // Each expected byte string is the whole file after one Ok: the section header, then the keys
    // in write order, each line ended by CRLF.
    QTest::newRow("people: four keys, an unnamed player empty, then the set")
        << false << Slots("Šárka", "Adam", "Věra", "") << 1
        << QByteArray("[Hraci]\r\nHrac=\x8a\xe1rka\r\nHrac1=Adam\r\nHrac2=V\xecra\r\nHrac3=\r\n"
                      "Druh=1\r\n");
    QTest::newRow("people: a third name of spaces only is saved as typed")
        << false << Slots("Eva", "Adam", "   ", "") << 0
        << QByteArray("[Hraci]\r\nHrac=Eva\r\nHrac1=Adam\r\nHrac2=   \r\nHrac3=\r\nDruh=0\r\n");
    // A computer game writes only HracPC1, HracPC2 and Druh; the third name handed in is not
    // saved.
    QTest::newRow("computer: the human and the computer, then the set")
        << true << Slots("Jiří", "PC-podvodník", "Věra", "") << 2
        << QByteArray("[Hraci]\r\nHracPC1=Ji\xf8\xed\r\nHracPC2=PC-podvodn\xed"
                      "k\r\nDruh=2\r\n");
}

void TestNaming::writesTheFile()
{
    QFETCH(bool, computer);
    QFETCH(Names, names);
    QFETCH(int, set);
    QFETCH(QByteArray, file);

    TestFolders folders; // no vorizi.ini: the first write creates it
    Game game;
    game.computer = computer;
    game.names = names;
    game.set = set;
    // Confirms without typing, so the names handed in are the names checked and saved.
    OnNaming([](TNastHraceAktF* dialog) { Confirm(dialog); });
    game.Show();

    QVERIFY(game.confirmed);
    QCOMPARE(FileBytes(folders.Ini()), file);
}

void TestNaming::cancelLeavesEverything_data()
{
    QTest::addColumn<bool>("computer");
    QTest::addColumn<int>("theme");
    QTest::addColumn<QString>("how");

    // Covers themes where the Ok is a panel and theme 0, where themeDress shows a push button
    // instead.
    QTest::newRow("people, close box") << false << 1 << "close box";
    QTest::newRow("people, close box in theme 0") << false << 0 << "close box";
    QTest::newRow("computer, close box") << true << 3 << "close box";
    QTest::newRow("people, Escape") << false << 2 << "Escape";
}

void TestNaming::cancelLeavesEverything()
{
    QFETCH(bool, computer);
    QFETCH(int, theme);
    QFETCH(QString, how);

    TestFolders folders;
    // Holds keys for both kinds of game, so a write by either kind would change these bytes.
    const QByteArray before = "[Vorizi]\r\nMotiv=" + QByteArray::number(theme) +
                              "\r\n[Hraci]\r\nHrac=Eva\r\nHrac1=Adam\r\nHrac2=\r\nHrac3=\r\n"
                              "HracPC1=Eva\r\nHracPC2=PC-amat\xe9r\r\nDruh=1\r\n";
    folders.WriteIni(before);
    Game game;
    game.computer = computer;
    game.set = 1;
    game.count = 2;
    game.names = Slots("Eva", computer ? "PC-amatér" : "Adam");
    OnNaming([&](TNastHraceAktF* dialog) {
        // Every field is changed before cancelling, the set included; a cancel must hand none of
        // it back.
        Retype(dialog->xe1, QStringLiteral("Zdeněk"));
        if (computer) {
            // Index 4 of cmbPC is Podvodník.
            dialog->cmbPC->setCurrentIndex(4);
        } else {
            Retype(dialog->xe2, QStringLiteral("Ondřej"));
            Retype(dialog->xe3, QStringLiteral("Marie"));
        }
        // Index 3 of cmbVyber is the Easter set.
        dialog->cmbVyber->setCurrentIndex(3);
        if (how == QLatin1String("Escape"))
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            CloseBox(dialog);
    });
    game.Show();

    QVERIFY(!game.confirmed);
    QCOMPARE(List(game.names), List(Slots("Eva", computer ? "PC-amatér" : "Adam")));
    QCOMPARE(game.count, 2);
    QCOMPARE(game.set, 1);
    // The file must be byte for byte the same as before.
    QCOMPARE(FileBytes(folders.Ini()), before);
}

void TestNaming::enterWalksThroughTheBoxes_data()
{
    QTest::addColumn<bool>("computer");
    QTest::addColumn<int>("theme");
    QTest::addColumn<Names>("names");
    QTest::addColumn<QStringList>("trace"); // where the focus is before each Enter, then the end

    const Names fine = Slots("Eva", "Adam", "Věra", "");
    // Enter in xe1 to xe3 moves the focus to the next box. Enter in xe4 runs the Ok check, which
    // closes the dialog when the names pass.
    QTest::newRow("people: box by box, the last one checks")
        << false << 1 << fine << QStringList{"xe1", "xe2", "xe3", "xe4", "confirmed"};
    QTest::newRow("theme 0: Enter never presses the push button")
        << false << 0 << fine << QStringList{"xe1", "xe2", "xe3", "xe4", "confirmed"};
    // The warning from the last box sends the focus back to xe1, as the first–second clash does in
    // checks.
    QTest::newRow("the check from the last box warns and leaves the dialog open")
        << false << 1 << Slots("Eva", "eva")
        << QStringList{"xe1", "xe2", "xe3", "xe4", "warning", "xe1"};
    // In a computer game xe1 is the only box, so Enter there confirms.
    QTest::newRow("computer: Enter in the own name checks at once")
        << true << 1 << Slots("Eva", "PC-amatér") << QStringList{"xe1", "confirmed"};
}

void TestNaming::enterWalksThroughTheBoxes()
{
    QFETCH(bool, computer);
    QFETCH(int, theme);
    QFETCH(Names, names);
    QFETCH(QStringList, trace);

    TestFolders folders;
    folders.WriteIni("[Vorizi]\r\nMotiv=" + QByteArray::number(theme) + "\r\n");
    Game game;
    game.computer = computer;
    game.names = names;
    QStringList seen;
    Warning shown;
    OnNaming([&](TNastHraceAktF* dialog) {
        // At most four Enters, one per box; the loop stops early once an Enter has closed the
        // dialog.
        for (int step = 0; step < 4 && dialog->isVisible(); ++step) {
            QWidget* focus = dialog->focusWidget();
            QVERIFY(focus);
            seen << focus->objectName();
            // Enter goes to whichever widget holds the focus, and the watch catches any warning
            // that Enter opens.
            shown = EnterWatched(dialog, focus);
            if (shown.count > 0) {
                seen << QStringLiteral("warning") << FocusName(dialog);
                break;
            }
        }
        if (!dialog->isVisible())
            seen << QStringLiteral("confirmed");
    });
    game.Show();

    QCOMPARE(seen, trace);
    // A confirmed trace ends with "confirmed"; a warned one ends with the box that got the focus
    // back.
    QCOMPARE(game.confirmed, trace.last() == QLatin1String("confirmed"));
    if (shown.count > 0)
        QCOMPARE(shown.text, kSameName);
}

void TestNaming::themeDress_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QString>("picture");  // "none", "handed" or "designed"
    QTest::addColumn<QString>("okButton"); // the one visible
    QTest::addColumn<int>("panelColor");
    QTest::addColumn<QColor>("panelCaption");
    QTest::addColumn<QColor>("heading");
    QTest::addColumn<QColor>("labels");

    // Label colours are compared through the WindowText palette role, and the panel caption
    // through its name in the style sheet.
    const QColor yellow(255, 255, 0), black(0, 0, 0), blue(0, 0, 255), navy(0, 0, 128);
    QTest::newRow("theme 0: no picture, push button, black texts")
        << 0 << "none"
        << "Button1" << 0 << QColor() << black << black;
    QTest::newRow("theme 1: handed picture, light blue panel, yellow texts")
        << 1 << "handed"
        << "Panel2" << 16759389 << navy << yellow << yellow;
    QTest::newRow("theme 2: dark green panel") << 2 << "handed"
                                               << "Panel2" << 25600 << yellow << yellow << yellow;
    QTest::newRow("theme 4: pale panel, black texts")
        << 4 << "handed"
        << "Panel2" << 16445923 << black << black << black;
    // An unknown Motiv gives the designed look: the picture from TFrame1's imgPoz1 instead of the
    // handed one, with blue labels.
    QTest::newRow("unknown theme 9: the designed look, blue labels")
        << 9 << "designed"
        << "Panel2" << 16759389 << navy << yellow << blue;
}

void TestNaming::themeDress()
{
    QFETCH(int, theme);
    QFETCH(QString, picture);
    QFETCH(QString, okButton);
    QFETCH(int, panelColor);
    QFETCH(QColor, panelCaption);
    QFETCH(QColor, heading);
    QFETCH(QColor, labels);

    TestFolders folders;
    folders.WriteIni("[Vorizi]\r\nMotiv=" + QByteArray::number(theme) + "\r\n");
    const QImage handed = Handed();
    const QImage designed = TFrame1().Picture(QStringLiteral("imgPoz1"));
    // The row for the unknown theme compares Image1 against this picture, so it must not be empty.
    QVERIFY(!designed.isNull());
    Game game;
    game.cards = 40; // shows the red limit line too
    game.set = 2;
    OnNaming([&](TNastHraceAktF* dialog) {
        QCOMPARE(dialog->Image1->isVisible(), picture != QLatin1String("none"));
        if (picture == QLatin1String("handed"))
            QVERIFY(dialog->Image1->Picture() == handed);
        if (picture == QLatin1String("designed"))
            QVERIFY(dialog->Image1->Picture() == designed);
        QCOMPARE(dialog->Panel2->isVisible(), okButton == QLatin1String("Panel2"));
        QCOMPARE(dialog->Button1->isVisible(), okButton == QLatin1String("Button1"));
        if (dialog->Panel2->isVisible()) {
            QCOMPARE(dialog->Panel2->ColorValue(), panelColor);
            // QColor::name gives the "#rrggbb" form, which must appear in the panel's style sheet.
            QCOMPARE(dialog->Panel2->styleSheet().contains(panelCaption.name()), true);
        }
        QCOMPARE(dialog->Label5->palette().color(QPalette::WindowText), heading);
        for (QLabel* label :
             {dialog->Label1, dialog->Label2, dialog->Label3, dialog->Label4, dialog->Label6})
            QCOMPARE(label->palette().color(QPalette::WindowText), labels);
        QVERIFY(dialog->lblMax->isVisible());
        QCOMPARE(dialog->lblMax->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QVERIFY(dialog->lblMax->font().bold());
        QVERIFY(dialog->Label5->font().bold());
        QCOMPARE(dialog->Label5->font().pixelSize(), 15);
        QCOMPARE(dialog->Label5->font().family(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(dialog->font().family(), QStringLiteral("DejaVu Sans"));
        // Confirms through the Ok that this theme shows.
        Confirm(dialog, okButton); // the visible button confirms
    });
    game.Show(handed);
    QVERIFY(game.confirmed);
}

void TestNaming::refusedCharacters_data()
{
    QTest::addColumn<QString>("how"); // "type" or "paste"
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("refused");

    // Pasting text that contains any refused character, a line break included, leaves the box as
    // it was.
    QTest::newRow("pasting a Greek word leaves the box unchanged") << "paste"
                                                                   << "Anna"
                                                                   << "Ωmega"
                                                                   << "Anna" << true;
    QTest::newRow("pasting an emoji leaves the box unchanged") << "paste"
                                                               << "Anna"
                                                               << "😀"
                                                               << "Anna" << true;
    QTest::newRow("pasting two lines leaves the box unchanged") << "paste"
                                                                << "Anna"
                                                                << "Eva\nAdam"
                                                                << "Anna" << true;
    // Typing drops only the refused character, so "Ωmega" becomes "mega".
    QTest::newRow("a typed Greek letter is refused, the rest is typed") << "type"
                                                                        << ""
                                                                        << "Ωmega"
                                                                        << "mega" << true;
    QTest::newRow("Czech letters are pasted as they are") << "paste"
                                                          << ""
                                                          << "Šárka Žďárská"
                                                          << "Šárka Žďárská" << false;
    QTest::newRow("the euro sign is typed") << "type"
                                            << ""
                                            << "€ Ťoupalík"
                                            << "€ Ťoupalík" << false;
    // The box holds 15 characters. "Příliš žluťoučký" has 16, so the final "ý" is refused and the
    // hint shows.
    QTest::newRow("a sixteenth character is refused") << "type"
                                                      << ""
                                                      << "Příliš žluťoučký"
                                                      << "Příliš žluťoučk" << true;
}

void TestNaming::refusedCharacters()
{
    QFETCH(QString, how);
    QFETCH(QString, before);
    QFETCH(QString, input);
    QFETCH(QString, after);
    QFETCH(bool, refused);

    TestFolders folders;
    // A tooltip left over from an earlier row would otherwise be taken for this row's hint.
    QToolTip::hideText();
    Game game;
    game.names = Slots(before, "Adam");
    bool hintShown = false;
    OnNaming([&](TNastHraceAktF* dialog) {
        QLineEdit* box = dialog->xe1;
        box->setFocus();
        // Moves the cursor to the end without selecting, so a paste appends to "Anna" instead of
        // replacing it.
        box->end(false);
        if (how == QLatin1String("paste")) {
            QApplication::clipboard()->setText(input);
            QTest::keySequence(box, QKeySequence::Paste);
        } else {
            Type(box, input);
        }
        QCOMPARE(box->text(), after);
        // Read before Confirm, while the hint for a refused character is still showing.
        hintShown = QToolTip::isVisible() &&
                    QToolTip::text().startsWith(QStringLiteral("Tento znak do jména napsat "
                                                               "nelze."));
        Confirm(dialog);
    });
    game.Show();
    QToolTip::hideText();

    QCOMPARE(hintShown, refused);
    QVERIFY(game.confirmed);
    // What the box shows is what the game and the file keep.
    QCOMPARE(game.names[1], after);
    QCOMPARE(Stored(folders, QStringLiteral("Hrac")), after);
}

void TestNaming::writeErrorAfterTheValuesWereHandedOut()
{
    TestFolders folders;
    // A folder at the ini file's path makes the write fail.
    QVERIFY(QDir().mkpath(folders.Ini())); // a folder where the file should be: no write
    Game game;
    game.set = 1;
    OnNaming([](TNastHraceAktF* dialog) {
        // Naming a third player and choosing set 2 makes the handed-out values differ from those
        // that went in.
        Retype(dialog->xe3, QStringLiteral("Věra"));
        dialog->cmbVyber->setCurrentIndex(2);
        Confirm(dialog);
    });
    QString error;
    // The write error leaves Show as a VoriziError, so confirmed is never assigned.
    try {
        game.Show();
    } catch (const VoriziError& e) {
        error = e.Text();
    }
    QCOMPARE(error, QStringLiteral("Unable to write to ") + folders.Ini());
    // Names, count and set were handed out before the failing write, so they hold the new values
    // even though Show threw.
    QCOMPARE(List(game.names), List(Slots("Eva", "Adam", "Věra", "")));
    QCOMPARE(game.count, 3);
    QCOMPARE(game.set, 2);
}

QTEST_MAIN(TestNaming)
#include "test_naming.moc"
