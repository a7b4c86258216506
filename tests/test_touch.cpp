// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Playing with a finger: a tap on a card, a badge or a dialog's panel button counts once, on a
// touch screen whose taps also come as mouse events and on one whose taps do not.
#include "app/Lot.h"
#include "dialogs/AnoNep.h"
#include "platform/Image.h"
#include "platform/PanelButton.h"
#include "score/ScoreObr.h"
#include "score/frmScore.h"
#include "support/GameSupport.h"
#include "support/ModalDriver.h"
#include "support/TestFolders.h"
#include "support/TimerSupport.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPointingDevice>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <memory>

namespace {
// What the finger or the mouse does on the widget under test.
enum class Gesture
{
    // A single finger pressed and lifted at the widget's centre on the plain touch screen; whether
    // any mouse events follow depends only on Qt's synthesis attribute, which each data row sets.
    Tap,
    TwoTaps,
    TapWithSystemMouseAfter,  // the system sends a mouse click of its own after the touch
    TapWithSystemMouseBefore, // ... or before it
    TapWithQtMouseCopy,       // mouse events Qt made of the touch reach the widget as well
    SlideOff,                 // the finger leaves the widget and is lifted outside
    SlideOffAndBack,          // the finger leaves the widget and comes back before it is lifted
    SecondFinger,             // a second finger joins: a gesture, not a tap
    TouchPadTouchAndClick,    // a touch pad reports its fingers and its own click
    MouseClick,
    MouseReleasedOutside,
    RightMouseClick,
};

// The device is made once on first use and then shared by every gesture. It has the default
// capabilities, without MouseEmulation, so it stands for a screen whose system sends no mouse
// events of its own for touches.
QPointingDevice* TouchScreen()
{
    static QPointingDevice* device = QTest::createTouchDevice();
    return device;
}

// A touch screen whose system also makes mouse events of every touch.
QPointingDevice* EmulatingTouchScreen()
{
    // MouseEmulation marks the device as one whose platform itself produces mouse events for
    // touches; the system-mouse gestures pair their hand-sent mouse events with this device.
    static QPointingDevice* device = QTest::createTouchDevice(
        QInputDevice::DeviceType::TouchScreen,
        QInputDevice::Capability::Position | QInputDevice::Capability::MouseEmulation);
    return device;
}

QPointingDevice* TouchPad()
{
    // A touch pad's fingers point at no place on the screen, so in the touch-pad gesture only the
    // pad's own mouse click is expected to count.
    static QPointingDevice* device = QTest::createTouchDevice(QInputDevice::DeviceType::TouchPad);
    return device;
}

// A mouse event delivered to the widget's window as the system or Qt would deliver it.
void SendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseEventSource source,
               const QPointingDevice* device)
{
    // The event is sent to the top-level window's QWindow rather than to the widget, so Qt routes
    // it to the widget as it routes real input. The scene position is therefore relative to the
    // top-level widget: a target at (20,20) with at=(45,45) gives scene (65,65).
    QWidget* top = target->window();
    const QPointF scene = target->mapTo(top, QPointF(at));
    const QPointF global = target->mapToGlobal(QPointF(at));
    // On a press the left button is held; on a release no button is held any more, which matches
    // the state of a real click.
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonPress ? Qt::MouseButtons(Qt::LeftButton) : Qt::NoButton;
    // The source says whether the system or Qt produced the event, so the widget can tell a copy
    // of a tap from a real click. The device is the system pointer or the touch screen, depending
    // on the caller.
    QMouseEvent event(type, scene, scene, global, Qt::LeftButton, held, Qt::NoModifier, source,
                      device);
    QCoreApplication::sendEvent(top->windowHandle(), &event);
}

// The touch sequence commits its point when the temporary object is destroyed at the end of each
// statement. Press and release therefore go out as two separate events at the same point, with no
// move between them.
void Tap(QWidget* target, QPointingDevice* device = TouchScreen())
{
    const QPoint centre = target->rect().center();
    QTest::touchEvent(target, device).press(0, centre, target);
    QTest::touchEvent(target, device).release(0, centre, target);
}

void Perform(QWidget* target, Gesture gesture)
{
    const QPoint centre = target->rect().center();
    // This point lies 30 px past the right edge on the centre row. The Host window is 400 px wide
    // and each widget ends near x=110, so the point is still inside the window.
    const QPoint outside(target->width() + 30, centre.y());
    switch (gesture) {
    case Gesture::Tap:
        Tap(target);
        break;
    case Gesture::TwoTaps:
        Tap(target);
        Tap(target);
        break;
    case Gesture::TapWithSystemMouseAfter:
        // The system's mouse press follows the touch press, and its release follows the touch
        // release. One tap arrives as two kinds of events, and only one click is expected.
        QTest::touchEvent(target, EmulatingTouchScreen()).press(0, centre, target);
        SendMouse(target, QEvent::MouseButtonPress, centre, Qt::MouseEventSynthesizedBySystem,
                  QPointingDevice::primaryPointingDevice());
        QTest::touchEvent(target, EmulatingTouchScreen()).release(0, centre, target);
        SendMouse(target, QEvent::MouseButtonRelease, centre, Qt::MouseEventSynthesizedBySystem,
                  QPointingDevice::primaryPointingDevice());
        break;
    // The whole system click comes before the touch. Its data row turns Qt's synthesis off, so
    // only these two copies of the tap reach the widget.
    case Gesture::TapWithSystemMouseBefore:
        SendMouse(target, QEvent::MouseButtonPress, centre, Qt::MouseEventSynthesizedBySystem,
                  QPointingDevice::primaryPointingDevice());
        SendMouse(target, QEvent::MouseButtonRelease, centre, Qt::MouseEventSynthesizedBySystem,
                  QPointingDevice::primaryPointingDevice());
        Tap(target, EmulatingTouchScreen());
        break;
    // These are the mouse events Qt would make of the touch, sent by hand with Qt's source and the
    // touch device. If the widget counted both the touch and its copy, it would report two clicks.
    case Gesture::TapWithQtMouseCopy:
        QTest::touchEvent(target, TouchScreen()).press(0, centre, target);
        SendMouse(target, QEvent::MouseButtonPress, centre, Qt::MouseEventSynthesizedByQt,
                  TouchScreen());
        QTest::touchEvent(target, TouchScreen()).release(0, centre, target);
        SendMouse(target, QEvent::MouseButtonRelease, centre, Qt::MouseEventSynthesizedByQt,
                  TouchScreen());
        break;
    case Gesture::SlideOff:
        QTest::touchEvent(target, TouchScreen()).press(0, centre, target);
        QTest::touchEvent(target, TouchScreen()).move(0, outside, target);
        QTest::touchEvent(target, TouchScreen()).release(0, outside, target);
        break;
    // The finger returns before it is lifted, yet the data expects no click. Leaving the widget
    // cancels the tap, even though the finger ends on it.
    case Gesture::SlideOffAndBack:
        QTest::touchEvent(target, TouchScreen()).press(0, centre, target);
        QTest::touchEvent(target, TouchScreen()).move(0, outside, target);
        QTest::touchEvent(target, TouchScreen()).move(0, centre, target);
        QTest::touchEvent(target, TouchScreen()).release(0, centre, target);
        break;
    case Gesture::SecondFinger:
        QTest::touchEvent(target, TouchScreen()).press(0, centre, target);
        // stationary(0) keeps the first finger in the event while the second one presses; the
        // widget then sees two points at once.
        QTest::touchEvent(target, TouchScreen())
            .stationary(0)
            .press(1, centre + QPoint(3, 0), target);
        QTest::touchEvent(target, TouchScreen())
            .stationary(0)
            .release(1, centre + QPoint(3, 0), target);
        QTest::touchEvent(target, TouchScreen()).release(0, centre, target);
        break;
    case Gesture::TouchPadTouchAndClick:
        QTest::touchEvent(target, TouchPad()).press(0, centre, target);
        QTest::touchEvent(target, TouchPad()).release(0, centre, target);
        // A plain mouse click, not a synthesized one: this is the pad's own click.
        QTest::mouseClick(target, Qt::LeftButton, {}, centre);
        break;
    case Gesture::MouseClick:
        QTest::mouseClick(target, Qt::LeftButton, {}, centre);
        break;
    case Gesture::MouseReleasedOutside:
        QTest::mousePress(target, Qt::LeftButton, {}, centre);
        QTest::mouseRelease(target, Qt::LeftButton, {}, outside);
        break;
    case Gesture::RightMouseClick:
        QTest::mouseClick(target, Qt::RightButton, {}, centre);
        break;
    }
}

// The widget under test in a window of its own, with room beside it for a finger to slide to.
struct Host
{
    // The window owns the target through Qt parenting. The spy is created only once the kind is
    // known, which is why it is held by pointer.
    QWidget window;
    QWidget* target = nullptr;
    std::unique_ptr<QSignalSpy> clicks;

    // "card" and "badge" are matched by name; any other text builds a panel button, which the data
    // rows request as "panel button".
    explicit Host(const QString& kind)
    {
        window.resize(400, 200);
        if (kind == QLatin1String("card")) {
            auto* card = new TImage(&window);
            card->setGeometry(20, 20, 90, 90);
            // The card gets a solid back exactly the size of its 90×90 geometry.
            QImage back(90, 90, QImage::Format_RGB32);
            back.fill(Qt::darkBlue);
            card->SetPicture(back);
            clicks = std::make_unique<QSignalSpy>(card, &TImage::Clicked);
            target = card;
        } else if (kind == QLatin1String("badge")) {
            auto* badge = new TfrmScoreF(&window);
            badge->move(20, 20);
            badge->SetName(QStringLiteral("Eva")); // the finger lands on the name
            clicks = std::make_unique<QSignalSpy>(badge, &TfrmScoreF::Clicked);
            target = badge;
        } else {
            auto* panel = new TPanelButton(QStringLiteral("OK"), &window);
            panel->setGeometry(20, 20, 75, 25);
            clicks = std::make_unique<QSignalSpy>(panel, &TPanelButton::Clicked);
            target = panel;
        }
    }
};

// The tests pass board positions from 1 up to the card count, and these index CardImage unchanged.
TImage* Card(TLotF& window, int position)
{
    return window.CardImage[size_t(position)];
}
} // namespace

// Registering the type lets Gesture serve as a QTest data column, for both addColumn and QFETCH.
Q_DECLARE_METATYPE(Gesture)

class TestTouch : public DialogTest
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void tapCountsOnce_data();
    void tapCountsOnce();
    void tapTurnsACardOfTheBoard_data();
    void tapTurnsACardOfTheBoard();
    void tapOnABadgeOpensTheFoundPairs_data();
    void tapOnABadgeOpensTheFoundPairs();
    void tapOnAPanelButtonAnswers_data();
    void tapOnAPanelButtonAnswers();
    void wholeGameOf56CardsByTaps();
};

void TestTouch::init()
{
    QCoreApplication::setAttribute(Qt::AA_SynthesizeMouseForUnhandledTouchEvents, true);
    QCoreApplication::setAttribute(Qt::AA_SynthesizeTouchForUnhandledMouseEvents, false);
}

// The application attributes are global and the data rows change them, so each test is reset to
// the values init sets before the base class's cleanup runs.
void TestTouch::cleanup()
{
    init(); // Qt's own defaults for the next test
    DialogTest::cleanup();
}

void TestTouch::tapCountsOnce_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<bool>("qtMakesMouseOfTouch");
    QTest::addColumn<bool>("qtMakesTouchOfMouse");
    QTest::addColumn<int>("clicks");
    struct Case
    {
        const char* name;
        Gesture gesture;
        bool mouseOfTouch;
        bool touchOfMouse;
        int clicks;
    };
    // Each case gives its expected count of Clicked signals. The two cases that turn mouse
    // synthesis off are the ones where a Qt copy would muddle what is tested: the system click
    // that comes first, and the second finger.
    const Case cases[] = {
        {"tap, Qt makes mouse events of touches", Gesture::Tap, true, false, 1},
        {"tap, no mouse events of touches", Gesture::Tap, false, false, 1},
        {"two taps are two clicks", Gesture::TwoTaps, true, false, 2},
        {"tap, the system's mouse click after it", Gesture::TapWithSystemMouseAfter, true, false,
         1},
        {"tap, the system's mouse click before it", Gesture::TapWithSystemMouseBefore, false, false,
         1},
        {"tap, Qt's mouse copy of it arrives too", Gesture::TapWithQtMouseCopy, true, false, 1},
        {"finger slides off and is lifted outside", Gesture::SlideOff, true, false, 0},
        {"finger slides off and comes back", Gesture::SlideOffAndBack, true, false, 0},
        {"a second finger joins", Gesture::SecondFinger, false, false, 0},
        {"touch pad: its own click counts, its fingers do not", Gesture::TouchPadTouchAndClick,
         true, false, 1},
        {"mouse click", Gesture::MouseClick, true, false, 1},
        {"mouse click, Qt makes touches of mouse events", Gesture::MouseClick, true, true, 1},
        {"mouse released outside", Gesture::MouseReleasedOutside, true, false, 0},
        {"right mouse button", Gesture::RightMouseClick, true, false, 0},
    };
    // Fourteen cases for each of three kinds give 42 rows, named like "card: mouse click".
    for (const char* kind : {"card", "badge", "panel button"})
        for (const Case& c : cases)
            QTest::addRow("%s: %s", kind, c.name) << QString::fromLatin1(kind) << c.gesture
                                                  << c.mouseOfTouch << c.touchOfMouse << c.clicks;
}

void TestTouch::tapCountsOnce()
{
    QFETCH(QString, kind);
    QFETCH(Gesture, gesture);
    QFETCH(bool, qtMakesMouseOfTouch);
    QFETCH(bool, qtMakesTouchOfMouse);
    QFETCH(int, clicks);
    // The attributes are set before the Host is built, so the widget sees them from its first
    // event.
    QCoreApplication::setAttribute(Qt::AA_SynthesizeMouseForUnhandledTouchEvents,
                                   qtMakesMouseOfTouch);
    QCoreApplication::setAttribute(Qt::AA_SynthesizeTouchForUnhandledMouseEvents,
                                   qtMakesTouchOfMouse);
    Host host(kind);
    host.window.show();
    // SendMouse sends to the window's QWindow, so the window must be shown and exposed before any
    // gesture.
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));

    Perform(host.target, gesture);
    // Lets events still queued from the gesture arrive before the spy is read.
    QCoreApplication::processEvents();
    QCOMPARE(host.clicks->count(), clicks);
}

void TestTouch::tapTurnsACardOfTheBoard_data()
{
    QTest::addColumn<bool>("qtMakesMouseOfTouch");
    QTest::newRow("Qt makes mouse events of touches") << true;
    QTest::newRow("no mouse events of touches") << false;
}

void TestTouch::tapTurnsACardOfTheBoard()
{
    QFETCH(bool, qtMakesMouseOfTouch);
    QCoreApplication::setAttribute(Qt::AA_SynthesizeMouseForUnhandledTouchEvents,
                                   qtMakesMouseOfTouch);
    TestFolders folders;
    TLotF window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    DealForPeople(window, 0, {QStringLiteral("Eva"), QStringLiteral("Adam")}, true);

    const auto [a, b] = TwoDifferentCards(window);
    Tap(Card(window, a));
    // SecondCard of 0 means that no second card is turned yet.
    QCOMPARE(window.FirstCard, a);
    QCOMPARE(window.SecondCard, 0);
    // Matching cache keys show that the tapped card now displays the face picture of its own pair.
    QCOMPARE(Card(window, a)->Picture().cacheKey(),
             window.FacePicture[size_t(window.PairOfCard[size_t(a)])]->Picture().cacheKey());
    // The same card tapped again turns nothing more: a doubled tap would have done the same.
    Tap(Card(window, a));
    QCOMPARE(window.SecondCard, 0);
    Tap(Card(window, b));
    QCOMPARE(window.SecondCard, b);
    // After the second card the turn waits on this timer before it is judged.
    QVERIFY(window.Timer2Karta->Enabled());
}

void TestTouch::tapOnABadgeOpensTheFoundPairs_data()
{
    QTest::addColumn<bool>("qtMakesMouseOfTouch");
    QTest::newRow("Qt makes mouse events of touches") << true;
    QTest::newRow("no mouse events of touches") << false;
}

void TestTouch::tapOnABadgeOpensTheFoundPairs()
{
    QFETCH(bool, qtMakesMouseOfTouch);
    QCoreApplication::setAttribute(Qt::AA_SynthesizeMouseForUnhandledTouchEvents,
                                   qtMakesMouseOfTouch);
    TestFolders folders;
    TLotF window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    DealForPeople(window, 0, {QStringLiteral("Eva"), QStringLiteral("Adam")}, true);
    const auto [a, b] = PositionsOfPair(window, window.PairOfCard[1]);
    Tap(Card(window, a));
    Tap(Card(window, b));
    // Firing the timer judges the turn; the matched pair counts for the first badge's player.
    QVERIFY(FireTimer(*window.Timer2Karta));
    QCOMPARE(window.Badge[1]->FoundCount, 1);

    // A finger does not move the mouse pointer, which stays in the far corner.
    QCursor::setPos(QPoint(1300, 20));
    // The check makes sure the platform really moved the pointer. If the cursor stayed near the
    // badge, the check on where the strip opens could pass for the wrong reason.
    QCOMPARE(QCursor::pos(), QPoint(1300, 20));
    const QPoint finger = window.Badge[1]->mapToGlobal(window.Badge[1]->rect().center());

    int opened = 0;
    QString title;
    int pictures = -1;
    QPoint at;
    // The handler records the strip's title, its picture count and its position, then closes it so
    // the test can go on.
    OnNextModal([&](QWidget* dialog) {
        ++opened;
        auto* strip = qobject_cast<TScoreObrF*>(dialog);
        QVERIFY(strip);
        title = strip->Label1->text();
        pictures = int(strip->Pictures.size());
        at = strip->pos();
        CloseBox(dialog);
    });
    Tap(window.Badge[1]);
    QCOMPARE(opened, 1);
    QCOMPARE(title, QStringLiteral("Eva"));
    QCOMPARE(pictures, 1);
    // The strip opens above the finger, as it opens above a mouse click.
    QVERIFY2(qAbs(at.x() - finger.x()) <= 100 && at.y() < finger.y() && at.y() >= finger.y() - 200,
             qPrintable(QStringLiteral("strip at %1,%2, finger at %3,%4")
                            .arg(at.x())
                            .arg(at.y())
                            .arg(finger.x())
                            .arg(finger.y())));
}

void TestTouch::tapOnAPanelButtonAnswers_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<bool>("qtMakesMouseOfTouch");
    QTest::addColumn<int>("answer");
    // Panel1 is expected to yield 6 and Panel3 to yield 7 from AskYesNo.
    QTest::newRow("Ano, Qt makes mouse events of touches") << QStringLiteral("Panel1") << true << 6;
    QTest::newRow("Ano, no mouse events of touches") << QStringLiteral("Panel1") << false << 6;
    QTest::newRow("Ne, no mouse events of touches") << QStringLiteral("Panel3") << false << 7;
}

void TestTouch::tapOnAPanelButtonAnswers()
{
    QFETCH(QString, panel);
    QFETCH(bool, qtMakesMouseOfTouch);
    QFETCH(int, answer);
    QCoreApplication::setAttribute(Qt::AA_SynthesizeMouseForUnhandledTouchEvents,
                                   qtMakesMouseOfTouch);
    TestFolders folders;
    folders.WriteIni("[Vorizi]\r\nMotiv=1\r\n"); // a theme with panel buttons
    QImage background(200, 100, QImage::Format_RGB32);
    background.fill(Qt::darkGreen);

    bool tapped = false;
    // The handler finds the named panel button in the open dialog and taps it.
    OnNextModal([&](QWidget* dialog) {
        auto* button = dialog->findChild<TPanelButton*>(panel);
        QVERIFY(button);
        QVERIFY(button->isVisible());
        // The QPointer turns null if the tap destroys the dialog, so the check below never touches
        // a deleted widget.
        QPointer<QWidget> open(dialog);
        Tap(button);
        tapped = true;
        if (open && open->isVisible()) // the tap did nothing: the close box ends the test
            CloseBox(dialog);
    });
    QCOMPARE(AskYesNo(background, QStringLiteral("Opravdu?")), answer);
    QVERIFY(tapped);
}

void TestTouch::wholeGameOf56CardsByTaps()
{
    // With synthesis off, every card must respond to the touch alone.
    QCoreApplication::setAttribute(Qt::AA_SynthesizeMouseForUnhandledTouchEvents, false);
    TestFolders folders;
    TLotF window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    DealForPeople(window, 7, {QStringLiteral("Eva"), QStringLiteral("Adam")}, true);
    QCOMPARE(window.CardCount, 56);
    // Every one of the 56 cards must lie wholly inside the window, or some could not be tapped.
    for (int i = 1; i <= 56; ++i) {
        const QRect onWindow(Card(window, i)->mapTo(&window, QPoint(0, 0)),
                             Card(window, i)->size());
        QVERIFY2(window.rect().contains(onWindow), qPrintable(QString::number(i)));
    }

    // Every turn is two taps: the first card turns, the second turns and waits to be judged.
    auto turn = [&](int first, int second) {
        Tap(Card(window, first));
        QCOMPARE(window.FirstCard, first);
        QCOMPARE(window.SecondCard, 0);
        Tap(Card(window, second));
        QCOMPARE(window.SecondCard, second);
        // Fires the judging timer, which ends the turn; the check fails if the timer was not
        // running.
        QVERIFY(FireTimer(*window.Timer2Karta));
    };
    // Turns the lowest unfound position together with its partner, one pair per call.
    auto findPair = [&] {
        for (int i = 1; i <= 56; ++i)
            if (!window.Game.IsFound(i)) {
                turn(i, PartnerOf(window, i));
                return;
            }
    };
    // Turns two cards that do not match, which passes the turn to the other player.
    auto miss = [&] {
        const auto [x, y] = TwoDifferentCards(window);
        turn(x, y);
    };

    // Eva finds ten pairs and misses; Adam finds three and misses; Eva misses; Adam finds the
    // other fifteen.
    for (int k = 0; k < 10; ++k)
        findPair();
    // Ten pairs found by Eva, the first player, give her ten points.
    QCOMPARE(window.Score[1], 10);
    miss();
    QCOMPARE(window.CurrentPlayer, 2);
    for (int k = 0; k < 3; ++k)
        findPair();
    miss();
    QCOMPARE(window.CurrentPlayer, 1);
    miss();
    QCOMPARE(window.CurrentPlayer, 2);

    // The result dialog's labels are read before it closes. A hidden or missing label gives an
    // empty string, so with two players the last two places stay empty.
    QStringList places;
    OnNextModal([&](QWidget* dialog) {
        for (const char* name : {"L1", "L2", "L3", "L4"}) {
            auto* label = dialog->findChild<QLabel*>(QString::fromLatin1(name));
            places << (label && !label->isHidden() ? label->text() : QString());
        }
        CloseBox(dialog);
    });
    // The last of these pairs ends the game and opens the result dialog: 10 + 3 + 15 = 28 pairs,
    // which covers all 56 cards.
    for (int k = 0; k < 15; ++k)
        findPair();
    QVERIFY(!window.GameInProgress);
    QCOMPARE(window.PairsFound, 28);
    QCOMPARE(window.Score[1], 10);
    // Adam's score is his 3 earlier pairs plus the final 15, which makes 18.
    QCOMPARE(window.Score[2], 18);
    QCOMPARE(places, (QStringList{QStringLiteral("Adam (18)"), QStringLiteral("Eva (10)"),
                                  QString(), QString()}));
}

// This test builds widgets, so it needs the full application main rather than the GUI-less one
// used for the timer.
QTEST_MAIN(TestTouch)
#include "test_touch.moc"
