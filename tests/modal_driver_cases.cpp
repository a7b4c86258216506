// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Cases of the modal-dialog helper that fail on purpose. Not a test of its own:
// test_modal_driver runs this program and reads which case failed, where and why.
#include "support/ModalDriver.h"

#include <QDialog>
#include <QTest>

namespace {
bool staleActionRan = false;
bool failedTestGotOn = false;
int firstResult = -1;
int secondResult = -1;

// A dialog as the game opens one: modal, waiting for an answer.
int Ask(const QString& name)
{
    QDialog dialog;
    dialog.setObjectName(name);
    return dialog.exec();
}
} // namespace

class ModalDriverCases : public DialogTest
{
    Q_OBJECT
private slots:
    void dialogThatNeverOpens();
    void laterDialogIsServedByItsOwnTest();
    void failingCheckInTheAction();
    void failedTestEndedItsDialogs();
    void dialogLateBeyondItsTime();
};

void ModalDriverCases::dialogThatNeverOpens()
{
    OnNextModal([](QWidget* dialog) {
        staleActionRan = true;
        CloseBox(dialog);
    });
}

void ModalDriverCases::laterDialogIsServedByItsOwnTest()
{
    QString served;
    OnNextModal([&](QWidget* dialog) {
        served = dialog->objectName();
        CloseBox(dialog);
    });
    Ask(QStringLiteral("later"));
    QCOMPARE(served, QStringLiteral("later"));
    QVERIFY(!staleActionRan);
}

void ModalDriverCases::failingCheckInTheAction()
{
    OnNextModal([](QWidget*) { QVERIFY2(false, "a check inside the dialog"); });
    firstResult = Ask(QStringLiteral("first"));
    // What the program does next may ask again, unaware of the failure.
    secondResult = Ask(QStringLiteral("second"));
    failedTestGotOn = true;
}

void ModalDriverCases::failedTestEndedItsDialogs()
{
    QVERIFY(failedTestGotOn);
    QCOMPARE(firstResult, int(QDialog::Rejected));
    QCOMPARE(secondResult, int(QDialog::Rejected));
}

void ModalDriverCases::dialogLateBeyondItsTime()
{
    bool served = false;
    OnNextModal(
        [&](QWidget* dialog) {
            served = true;
            CloseBox(dialog);
        },
        20);
    // The helper's time runs out long before this wait's; its failure is the verdict.
    QVERIFY(QTest::qWaitFor([&] { return served || QTest::currentTestFailed(); }, 2000));
}

QTEST_MAIN(ModalDriverCases)
#include "modal_driver_cases.moc"
