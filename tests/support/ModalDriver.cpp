// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ModalDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

namespace {

struct Armed
{
    std::function<void(QWidget*)> action;
    QPointer<QWidget> before; // the modal dialog open when armed is not the next one
    QElapsedTimer clock;
    int timeoutMs = 0;
    std::source_location armedAt;
    QTimer* poll = nullptr;
};

DialogTest* runningTest = nullptr;
// Armings still waiting for their dialog, the first armed first.
std::deque<std::shared_ptr<Armed>> waiting;
// Dialogs handed to an action and still open, which a later arming must not take again.
std::vector<QPointer<QWidget>> handedOut;
QTimer* sweeper = nullptr;

void Disarm(const std::shared_ptr<Armed>& armed)
{
    armed->poll->stop();
    armed->poll->deleteLater(); // we may be inside its own signal
}

void ForgetEveryArming()
{
    for (const auto& armed : waiting)
        Disarm(armed);
    waiting.clear();
    handedOut.clear();
}

void End(QDialog* dialog)
{
    dialog->reject();
    if (dialog->isVisible()) // a reject() that keeps the dialog open
        dialog->done(QDialog::Rejected);
}

void End(QWidget* window)
{
    if (auto* dialog = qobject_cast<QDialog*>(window))
        End(dialog);
    else
        window->close();
}

// Ends every modal dialog that is or comes open while the running test has failed: nobody will
// answer it, and the test would otherwise sit there until the ctest timeout.
void EndDialogsOfFailedTests()
{
    if (!sweeper) {
        sweeper = new QTimer(qApp);
        QObject::connect(sweeper, &QTimer::timeout, [] {
            if (!QTest::currentTestFailed())
                return;
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal->isVisible())
                End(modal);
        });
    }
    if (!sweeper->isActive())
        sweeper->start(5);
}

bool IsHandedOut(QWidget* dialog)
{
    std::erase_if(handedOut, [](const QPointer<QWidget>& d) { return !d || !d->isVisible(); });
    return std::any_of(handedOut.begin(), handedOut.end(),
                       [dialog](const QPointer<QWidget>& d) { return d == dialog; });
}

void Serve(const std::shared_ptr<Armed>& armed)
{
    if (QTest::currentTestFailed()) {
        ForgetEveryArming(); // the sweeper ends the dialogs
        return;
    }
    if (waiting.empty() || waiting.front() != armed)
        return; // an earlier arming takes the next dialog
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != armed->before && modal->isVisible() && !IsHandedOut(modal)) {
        waiting.pop_front();
        Disarm(armed);
        handedOut.emplace_back(modal);
        QPointer<QWidget> alive(modal);
        armed->action(modal);
        if (QTest::currentTestFailed() && alive && alive->isVisible())
            End(alive);
        return;
    }
    if (armed->clock.elapsed() > armed->timeoutMs) {
        waiting.pop_front();
        Disarm(armed);
        const QByteArray message =
            "no modal dialog opened within " + QByteArray::number(armed->timeoutMs) + " ms";
        QTest::qFail(message.constData(), armed->armedAt.file_name(), int(armed->armedAt.line()));
    }
}

} // namespace

DialogTest::DialogTest()
{
    runningTest = this;
}

DialogTest::~DialogTest()
{
    if (runningTest == this)
        runningTest = nullptr;
}

void DialogTest::cleanup()
{
    const bool failed = QTest::currentTestFailed();
    for (const auto& armed : waiting)
        if (!failed)
            QTest::qFail("the modal dialog armed here never opened", armed->armedAt.file_name(),
                         int(armed->armedAt.line()));
    ForgetEveryArming();
    if (sweeper)
        sweeper->stop();
}

void OnNextModal(std::function<void(QWidget*)> action, int timeoutMs, std::source_location armedAt)
{
    EndDialogsOfFailedTests();
    if (!runningTest) {
        // Without the check after each test an arming could outlive its test.
        QTest::qFail("OnNextModal needs a test class derived from DialogTest", armedAt.file_name(),
                     int(armedAt.line()));
        return;
    }
    auto armed = std::make_shared<Armed>();
    armed->action = std::move(action);
    armed->before = QApplication::activeModalWidget();
    armed->clock.start();
    armed->timeoutMs = timeoutMs;
    armed->armedAt = armedAt;
    // Each arming polls with a timer of its own: an action runs inside its timer's signal,
    // a timer does not fire again while that runs, and the dialogs the action opens must be
    // served all the same.
    armed->poll = new QTimer(qApp);
    QObject::connect(armed->poll, &QTimer::timeout, [armed] { Serve(armed); });
    waiting.push_back(armed);
    armed->poll->start(5);
}

void TypeInto(QWidget* dialog, const QString& name, const QString& text)
{
    auto* edit = dialog->findChild<QLineEdit*>(name);
    QVERIFY2(edit, qPrintable(QStringLiteral("no text box ") + name));
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    // Key events that carry their text, so that Czech letters (and characters beyond them,
    // two halves at once) are typed as a keyboard would.
    for (qsizetype i = 0; i < text.size(); ++i) {
        QString character(text[i]);
        if (text[i].isHighSurrogate() && i + 1 < text.size())
            character += text[++i];
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, character, Qt::NoModifier);
    }
}

void Press(QWidget* dialog, const QString& nameOrCaption)
{
    QWidget* target = dialog->findChild<QWidget*>(nameOrCaption);
    if (!target) {
        for (auto* button : dialog->findChildren<QAbstractButton*>())
            if (button->text().remove(QLatin1Char('&')) == nameOrCaption)
                target = button;
    }
    QVERIFY2(target, qPrintable(QStringLiteral("no button ") + nameOrCaption));
    QTest::mouseClick(target, Qt::LeftButton);
}

void CloseBox(QWidget* dialog)
{
    dialog->close();
}
