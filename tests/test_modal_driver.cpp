// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The modal-dialog helper of the tests: which dialog an arming takes, and that a failure in or
// around a dialog lands in the test that armed it and ends the dialog instead of leaving it open.
#include "support/ModalDriver.h"

#include <QDialog>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

namespace {

struct Incident
{
    QString type;
    QString file;
    QString description;
};

// The incidents of each test function in a Qt Test XML report.
QMap<QString, QList<Incident>> ReadReport(const QByteArray& xml)
{
    QMap<QString, QList<Incident>> report;
    QXmlStreamReader reader(xml);
    QString function;
    bool inIncident = false; // a Message has a Description too
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement() && reader.name() == QLatin1String("Incident"))
            inIncident = false;
        if (!reader.isStartElement())
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        if (reader.name() == QLatin1String("TestFunction")) {
            function = attributes.value(QLatin1String("name")).toString();
        } else if (reader.name() == QLatin1String("Incident")) {
            inIncident = true;
            report[function] << Incident{attributes.value(QLatin1String("type")).toString(),
                                         attributes.value(QLatin1String("file")).toString(),
                                         QString()};
        } else if (reader.name() == QLatin1String("Description") && inIncident) {
            report[function].last().description = reader.readElementText();
        }
    }
    return report;
}

// A dialog as the game opens one: modal, waiting for an answer.
int Ask(const QString& name)
{
    QDialog dialog;
    dialog.setObjectName(name);
    return dialog.exec();
}

} // namespace

class TestModalDriver : public DialogTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void armingsAreServedInTurn();
    void armingInsideAnActionTakesTheDialogItOpens();
    void failuresLandInTheTestThatArmed_data();
    void failuresLandInTheTestThatArmed();

private:
    QMap<QString, QList<Incident>> cases_;
};

void TestModalDriver::initTestCase()
{
    // The cases fail on purpose, so they run as a program of their own.
    QTemporaryDir dir;
    const QString report = dir.filePath(QStringLiteral("cases.xml"));
    QProcess cases;
    cases.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    cases.start(QStringLiteral(VORIZI_MODAL_CASES), {QStringLiteral("-o"), report + ",xml"});
    // Generous: the cases take well under a second, unless a dialog is left waiting.
    if (!cases.waitForFinished(60000)) {
        cases.kill();
        cases.waitForFinished();
        QFAIL("the cases did not end: a dialog was left waiting");
    }
    QCOMPARE(cases.exitStatus(), QProcess::NormalExit);
    QFile file(report);
    QVERIFY(file.open(QIODevice::ReadOnly));
    cases_ = ReadReport(file.readAll());
    QCOMPARE(cases.exitCode(), 3); // Qt Test's exit code counts the failed functions
}

void TestModalDriver::armingsAreServedInTurn()
{
    QStringList served;
    OnNextModal([&](QWidget* dialog) {
        served << QStringLiteral("A ") + dialog->objectName();
        // Answered a moment later, as a window that fades out: it is still open meanwhile,
        // and the second arming must not take it.
        QTimer::singleShot(50, dialog, [dialog] { CloseBox(dialog); });
    });
    OnNextModal([&](QWidget* dialog) {
        served << QStringLiteral("B ") + dialog->objectName();
        CloseBox(dialog);
    });
    Ask(QStringLiteral("first"));
    Ask(QStringLiteral("second"));
    QCOMPARE(served, (QStringList{QStringLiteral("A first"), QStringLiteral("B second")}));
}

void TestModalDriver::armingInsideAnActionTakesTheDialogItOpens()
{
    QStringList served;
    OnNextModal([&](QWidget* outer) {
        served << outer->objectName();
        OnNextModal([&](QWidget* inner) {
            served << inner->objectName();
            CloseBox(inner);
        });
        Ask(QStringLiteral("inner")); // as a button of the dialog opens another one
        CloseBox(outer);
    });
    Ask(QStringLiteral("outer"));
    QCOMPARE(served, (QStringList{QStringLiteral("outer"), QStringLiteral("inner")}));
}

void TestModalDriver::failuresLandInTheTestThatArmed_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("failure"); // empty: the case passes
    QTest::newRow("an armed dialog that never opens fails its own test")
        << "dialogThatNeverOpens"
        << "the modal dialog armed here never opened";
    QTest::newRow("and the next test's dialog is not taken by that arming")
        << "laterDialogIsServedByItsOwnTest"
        << "";
    QTest::newRow("a failed check in the action fails the test") << "failingCheckInTheAction"
                                                                 << "a check inside the dialog";
    QTest::newRow("and that dialog and the next one were rejected, the test went on")
        << "failedTestEndedItsDialogs"
        << "";
    QTest::newRow("a dialog that does not come in time fails once")
        << "dialogLateBeyondItsTime"
        << "no modal dialog opened within 20 ms";
}

void TestModalDriver::failuresLandInTheTestThatArmed()
{
    QFETCH(QString, function);
    QFETCH(QString, failure);
    QVERIFY2(cases_.contains(function), qPrintable(function + " did not run"));
    QStringList failures;
    for (const Incident& incident : cases_.value(function))
        if (incident.type == QLatin1String("fail")) {
            failures << incident.description;
            // Reported at the line of the case that armed, not somewhere in the helper.
            QCOMPARE(QFileInfo(incident.file).fileName(), QStringLiteral("modal_driver_cases.cpp"));
        }
    QCOMPARE(failures.size(), failure.isEmpty() ? 0 : 1);
    if (!failure.isEmpty())
        QVERIFY2(failures[0].contains(failure), qPrintable(failures[0]));
}

QTEST_MAIN(TestModalDriver)
#include "test_modal_driver.moc"
