// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The one-shot timer that paces every turn.
#include "platform/Error.h"
#include "platform/ErrorGuard.h"
#include "platform/Timer.h"
#include "support/TimerSupport.h"

#include <QTest>

namespace {
// Applies one step of a timer's life: "enable", "disable", "elapse" or "interval <ms>".
void Apply(TTimer& timer, const QString& step)
{
    if (step == QLatin1String("enable"))
        timer.SetEnabled(true);
    else if (step == QLatin1String("disable"))
        timer.SetEnabled(false);
    else if (step == QLatin1String("elapse"))
        timer.Elapse();
    else if (step.startsWith(QLatin1String("interval ")))
        timer.SetInterval(step.mid(9).toInt());
    else
        QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
}
} // namespace

class TestTimer : public QObject {
    Q_OBJECT
private slots:
    void firesOnceAndDisablesItself();
    void countsOnlyWhileEnabled_data();
    void countsOnlyWhileEnabled();
    void runningTimerRestartsOnlyForANewInterval_data();
    void runningTimerRestartsOnlyForANewInterval();
    void handlerErrorIsShownByTheGuard();
    void helperRunsOnlyAnEnabledTimer();
};

// The one check that waits for real time: the system timer does reach the handler.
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
    QVERIFY(!timer.Enabled());
    QCOMPARE(timer.RemainingTime(), -1); // nothing is left that could fire a second time
}

void TestTimer::countsOnlyWhileEnabled_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("counting");
    QTest::newRow("enabled, it counts") << QStringList{"enable"} << true << true;
    QTest::newRow("disabled, it stops") << QStringList{"enable", "disable"} << false << false;
    QTest::newRow("a new interval does not start a disabled timer")
        << QStringList{"enable", "disable", "interval 10"} << false << false;
    QTest::newRow("a new interval keeps an enabled timer counting")
        << QStringList{"enable", "interval 10"} << true << true;
    QTest::newRow("without an interval an enabled timer never runs")
        << QStringList{"interval 0", "enable"} << true << false;
    QTest::newRow("elapsed, it is off") << QStringList{"enable", "elapse"} << false << false;
    QTest::newRow("enabled again after elapsing, it counts anew")
        << QStringList{"enable", "elapse", "enable"} << true << true;
}

void TestTimer::countsOnlyWhileEnabled()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, enabled);
    QFETCH(bool, counting);
    TTimer timer(nullptr, 60000);
    int fired = 0;
    timer.OnTimer = [&] { ++fired; };
    for (const QString& step : steps)
        Apply(timer, step);
    QCOMPARE(timer.Enabled(), enabled);
    QCOMPARE(timer.RemainingTime() >= 0, counting);
    QCOMPARE(fired, int(steps.count(QStringLiteral("elapse"))));
}

void TestTimer::runningTimerRestartsOnlyForANewInterval_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("restarted");
    QTest::newRow("enabling a running timer keeps its count") << "enable" << false;
    QTest::newRow("a new interval starts the count anew") << "interval 1001" << true;
}

void TestTimer::runningTimerRestartsOnlyForANewInterval()
{
    QFETCH(QString, step);
    QFETCH(bool, restarted);
    TTimer timer(nullptr, 1000);
    timer.SetEnabled(true);
    const int before = timer.RemainingTime();
    // No event is processed while asleep, so the timer cannot fire meanwhile; a slow machine
    // only sleeps longer, which widens the gap below.
    QTest::qSleep(200);
    Apply(timer, step);
    const int after = timer.RemainingTime();
    // A kept count has lost the 200 ms; a new one lies within the system's rounding (at most
    // 5 %, 50 ms here) of a full second.
    QVERIFY2((after > before - 100) == restarted,
             qPrintable(QStringLiteral("%1 ms before, %2 ms after").arg(before).arg(after)));
    QVERIFY(timer.Enabled());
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
