// The one-shot timer that paces every turn.
#include "platform/Error.h"
#include "platform/ErrorGuard.h"
#include "platform/Timer.h"
#include "support/TimerSupport.h"

#include <QTest>

class TestTimer : public QObject {
    Q_OBJECT
private slots:
    void firesOnceAndDisablesItself();
    void enablingARunningTimerDoesNotRestartIt();
    void disablingStopsIt();
    void handlerErrorIsShownByTheGuard();
    void helperRunsOnlyAnEnabledTimer();
};

void TestTimer::firesOnceAndDisablesItself()
{
    TTimer timer(nullptr, 10);
    int fired = 0;
    timer.OnTimer = [&] {
        QVERIFY(!timer.Enabled()); // the handler finds its timer off
        ++fired;
    };
    timer.SetEnabled(true);
    QTRY_COMPARE(fired, 1);
    QTest::qWait(60);
    QCOMPARE(fired, 1);
    QVERIFY(!timer.Enabled());
}

void TestTimer::enablingARunningTimerDoesNotRestartIt()
{
    TTimer timer(nullptr, 300);
    QElapsedTimer clock;
    qint64 firedAfter = -1;
    timer.OnTimer = [&] { firedAfter = clock.elapsed(); };
    clock.start();
    timer.SetEnabled(true);
    QTest::qWait(200);
    timer.SetEnabled(true); // a restart would push the event to 500 ms
    QTRY_VERIFY_WITH_TIMEOUT(firedAfter >= 0, 2000);
    QVERIFY2(firedAfter < 450, qPrintable(QString::number(firedAfter)));
}

void TestTimer::disablingStopsIt()
{
    TTimer timer(nullptr, 20);
    int fired = 0;
    timer.OnTimer = [&] { ++fired; };
    timer.SetEnabled(true);
    timer.SetEnabled(false);
    QTest::qWait(80);
    QCOMPARE(fired, 0);
    // A changed interval does not start a disabled timer either.
    timer.SetInterval(10);
    QTest::qWait(40);
    QCOMPARE(fired, 0);
}

void TestTimer::handlerErrorIsShownByTheGuard()
{
    QStringList shown;
    SetErrorSink([&](const QString& text) { shown << text; });
    TTimer timer(nullptr, 5);
    timer.OnTimer = [] { throw VoriziError(QStringLiteral("chyba v časovači")); };
    timer.SetEnabled(true);
    QTRY_COMPARE(shown.size(), 1);
    SetErrorSink({});
    QCOMPARE(shown.front(), QStringLiteral("chyba v časovači"));
}

void TestTimer::helperRunsOnlyAnEnabledTimer()
{
    TTimer timer(nullptr, 60000);
    int fired = 0;
    timer.OnTimer = [&] { ++fired; };
    QVERIFY(!FireTimer(timer));
    timer.SetEnabled(true);
    QVERIFY(FireTimer(timer));
    QVERIFY(!FireTimer(timer));
    QCOMPARE(fired, 1);
    QVERIFY(!timer.Enabled());
}

QTEST_GUILESS_MAIN(TestTimer)
#include "test_timer.moc"
